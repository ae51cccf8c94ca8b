/*
 * Builds a picture-and-content card that shares its layer, height and life action with FlyHint
 * through that class's static helpers. create() stores the arguments, init() loads and fills the
 * layout, and show() puts the card on the layer and starts the action that ends in its removal.
 * Because the card kinds answer the same removal notice, showing this one also clears the other
 * kinds. The content is set as given, without a search for colour markers.
 */
#include "view/guiExt/FlyHintNew.h"

#include <algorithm>

#include "Ext/GUI/CCBLoadFile.h"
#include "Ext/GUI/HVRBindMember.h"
#include "Ext/GUI/HVRLabel.h"
#include "Ext/HVRNotificationCenter.h"
#include "Ext/HVRScreenNotifications.h"
#include "controller/HVRDialogController.h"
#include "view/guiExt/FlyHint.h"
#include "view/guiExt/HVRHeadImgNode.h"

using namespace engine;

FlyHintNew* FlyHintNew::create(const std::string& icon, const std::string& title, const std::string& content,
                               float time, bool packFlag, bool headPicture) {
    auto* card = new (std::nothrow) FlyHintNew();
    if (!card) return nullptr;
    card->m_icon = icon;
    card->m_title = title;
    card->m_content = content;
    card->m_time = time;
    card->m_headPicture = headPicture;
    return autoreleasedOrNull(card, card->init(packFlag));
}

bool FlyHintNew::init(bool packFlag) {
    if (!Node::init()) return false;
    if (!CCBLoadFile(kLayout, this, this)) return false;
    m_packFlag = packFlag;
    m_shown = false;
    if (m_titleText) {
        m_titleText->setString(m_title);
        // The title is stored but hidden; here it only decides whether the content moves to 0 or
        // keeps the layout's height.
        m_titleText->setVisible(false);
    }
    if (m_contentText) {
        m_contentText->setString(m_content);
        if (m_title.empty()) m_contentText->setPositionY(0);
    }
    if (!m_icon.empty() && m_picNode) {
        if (m_headPicture) {
            // The head node lives with the card and puts the picture into the picture node.
            HVRHeadImgNode* head = HVRHeadImgNode::create();
            addChild(head);
            head->initHeadImgUrl2(m_picNode.get(), m_icon, 1, kHeadSize, true, Vec2::ZERO);
        } else if (Node* picture = FlyHint::makePicture(m_icon, m_packFlag)) {
            const Size& size = picture->getContentSize();
            // A 141 by 94 picture gets min(0.4, 0.6) = 0.4 and becomes 56.4 by 37.6. An empty size
            // keeps its scale, which avoids a division by zero.
            if (size.width > 0 && size.height > 0)
                picture->setScale(std::min(kPictureSide / size.width, kPictureSide / size.height));
            m_picNode->addChild(picture);
        }
    }
    show();
    return true;
}

void FlyHintNew::show() {
    m_shown = true;
    // Without a layer the card gets no position and no life action, and stays without a parent.
    if (!FlyHint::present(this)) return;
    const float y = FlyHint::cardHeight(HVRDialogController::getInstance()->getTouchPoint().y, 0);
    setPosition(Director::getInstance()->getWinSize().width / 2, y);
    setScaleY(0);
    runAction(FlyHint::makeLife(m_time, CallFunc::create(this, &FlyHintNew::removeSelfNow)));
}

void FlyHintNew::removeSelfNow() { removeSelf(nullptr); }

void FlyHintNew::removeSelf(Ref*) { removeFromParentAndCleanup(true); }

void FlyHintNew::onEnter() {
    Node::onEnter();
    HVRNotificationCenter::sharedNotificationCenter()->addObserver(this, &FlyHintNew::removeSelf,
                                                                   notice::kRemoveAllHint);
}

// Ends the listening that onEnter() began, so a card off the scene gets no removal notice.
void FlyHintNew::onExit() {
    HVRNotificationCenter::sharedNotificationCenter()->removeObserver(this, notice::kRemoveAllHint);
    Node::onExit();
}

bool FlyHintNew::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_picNode", Node*, m_picNode);
    HVR_BIND_MEMBER("m_titleText", HVRLabel*, m_titleText);
    HVR_BIND_MEMBER("m_contentText", HVRLabel*, m_contentText);
    return false;
}
