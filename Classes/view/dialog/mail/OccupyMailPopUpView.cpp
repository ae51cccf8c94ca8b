/*
 * Shows the report mail of an occupied tile in a scrolling dialog. initWith() loads the layout,
 * moves its body into a scroll view and records the loaded positions; it then draws at once or
 * asks the server for the detail. The answer comes back as a notice to refresh(), which draws only
 * for this mail's uid. Each draw() first undoes the previous one, then fills in player and troops
 * while adding up the content height, and placeContent() sizes the scroll view to it. The button
 * handlers pass delete, save and jump on to HVRReportActions.
 */
#include "view/dialog/mail/OccupyMailPopUpView.h"

#include <algorithm>
#include <new>

#include "Ext/GUI/CCBLoadFile.h"
#include "Ext/GUI/HVRBindMember.h"
#include "Ext/GUI/HVRLabel.h"
#include "Ext/HVRCommonUtils.h"
#include "Ext/HVRGameDataNotifications.h"
#include "Ext/HVRLoadSprite.h"
#include "Ext/HVRNotificationCenter.h"
#include "controller/HVRMailController.h"
#include "model/HVRDictReader.h"
#include "model/HVRRecordHelpers.h"
#include "scene/world/HVRWorldController.h"
#include "view/dialog/mail/DetectArmyCell.h"
#include "view/dialog/mail/HVRReportActions.h"
#include "view/guiExt/HVRHeadImgNode.h"
#include "view/guiExt/MailPaperList.h"

using namespace engine;
using HVRRecordHelpers::text;
using R = HVRDictReader;

namespace {

// Index of the common resource sheet that initWith() loads and the destructor releases.
constexpr int kSheet = 204;
// These two point types have their own caption and picture, and draw() lists no troops for them.
constexpr int kThrone = 10;
constexpr int kTrebuchet = 12;
// Tag by which draw() finds the paper of the previous drawing in m_listBG and removes it.
constexpr int kPaperTag = 2001;

HVRNotificationCenter* notices() { return HVRNotificationCenter::sharedNotificationCenter(); }

// Cuts off the decimals, so a coordinate of 512 reads "512" and not "512.000000", as
// std::to_string would print the float.
std::string whole(float value) { return std::to_string(static_cast<int>(value)); }

}  // namespace

OccupyMailPopUpView* OccupyMailPopUpView::create(HVRMailInfo* mail) {
    if (!mail) return nullptr;
    auto* dialog = new (std::nothrow) OccupyMailPopUpView();
    if (!dialog) return nullptr;
    return autoreleasedOrNull(dialog, dialog->initWith(mail));
}

OccupyMailPopUpView::OccupyMailPopUpView() = default;

// The flag is still false if the base init() failed, so the sheet is released only after it was
// loaded.
OccupyMailPopUpView::~OccupyMailPopUpView() {
    if (m_sheetLoaded) HVRLoadSprite::doResourceByCommonIndex(kSheet, false);
}

// Fails without the layout, m_listContainer or m_moveNode; every other bound member may be null
// and is tested before use.
bool OccupyMailPopUpView::initWith(HVRMailInfo* mail) {
    if (!HVRBaseDialog::init()) return false;
    m_mail = mail;
    HVRLoadSprite::doResourceByCommonIndex(kSheet, true);
    // Set right after the load, so that the destructor releases the sheet even if a later step
    // here fails.
    m_sheetLoaded = true;
    // Loading calls onAssignCCBMemberVariable() for the named nodes, so the bound members are null
    // before this line.
    Node* root = CCBLoadFile(kLayout, this, this);
    if (!root) return false;
    setContentSize(root->getContentSize());
    m_contentNode = Node::create();

    // Holds only until onEnter(), which puts the mail's sender label in its place.
    setTitleName(text("105513"));
    if (m_timeText) m_timeText->setString(HVRCommonUtils::timeStampToDate(mail->createTime));
    if (m_titleText) m_titleText->setString(text("105536"));
    // The picture is chosen once here; draw() changes the caption but not the picture.
    std::string picture = "Mail_zhaying_succeed.png";
    if (m_occupyText) {
        if (mail->pointType == kThrone || mail->pointType == kTrebuchet) {
            picture = "Mail_darksoil.png";
            m_occupyText->setString(text(mail->pointType == kThrone ? "105712" : "105713"));
        } else {
            // The caption without coordinates; draw() sets the same text again with the tile's x
            // and y.
            m_occupyText->setString(text("105538", {""}));
        }
    }

    // Whole points by which changeBGHeight() stretches the background: from 700 to 850 gives 150.
    // The list container grows by this amount and m_downNode moves down by it.
    int d = 0;
    if (m_buildBG) {
        const float before = m_buildBG->getPreferredSize().height;
        changeBGHeight(m_buildBG.get());
        d = static_cast<int>(m_buildBG->getPreferredSize().height) - static_cast<int>(before);
    }
    if (!m_listContainer || !m_moveNode) return false;
    const Size list = m_listContainer->getContentSize();
    m_listContainer->setContentSize(Size(list.width, list.height + static_cast<float>(d)));
    // Made only after the container has its final size, since the view copies that size here.
    m_scrollView = ScrollView::create(m_listContainer->getContentSize());
    m_scrollView->setDirection(ScrollView::Direction::VERTICAL);
    m_scrollView->setAnchorPoint(Vec2(0, 0));
    m_listContainer->addChild(m_scrollView.get());
    if (m_battlePicNode)
        if (Sprite* sprite = HVRLoadSprite::createSprite(picture)) m_battlePicNode->addChild(sprite);
    if (m_downNode) m_downNode->setPositionY(m_downNode->getPositionY() - static_cast<float>(d));

    HVRSafeObject<Node> body(m_moveNode.get());
    // Without cleanup the body keeps its running actions and callbacks while it changes parents.
    body->removeFromParentAndCleanup(false);
    m_scrollView->getContainer()->addChild(m_contentNode.get());
    // The body hangs kStartHeight below m_contentNode, whose y placeContent() sets to the content
    // height. At 666 the body stands at 0; at 886 it stands at 220, which leaves 220 points below
    // it for further troop rows.
    body->setPosition(Vec2(0, -static_cast<float>(kStartHeight)));
    m_contentNode->addChild(body.get());
    // Recorded before the first draw(), which moves these nodes and stretches the list background.
    // Later drawings return to these values, otherwise shift and growth would add up.
    if (m_armsName) m_armsNamePos = m_armsName->getPosition();
    if (m_armsNun) m_armsNunPos = m_armsNun->getPosition();
    if (m_armsListNode) m_armsListPos = m_armsListNode->getPosition();
    if (m_listBG) m_listBGSize = m_listBG->getPreferredSize();
    m_headImgNode = HVRHeadImgNode::create();
    if (m_headImgNode) addChild(m_headImgNode.get());

    // Without the detail the first drawing waits for kMailContentRead, which onEnter() subscribes
    // to.
    if (mail->isDetailLoaded)
        draw();
    else
        getData();
    return true;
}

void OccupyMailPopUpView::onEnter() {
    HVRBaseDialog::onEnter();
    notices()->addObserver(this, &OccupyMailPopUpView::refresh, notice::kMailContentRead);
    setTitleName(m_mail->senderLabel);
}

// Removes the observer that onEnter() added, so the dialog gets this notice only while it is on
// stage.
void OccupyMailPopUpView::onExit() {
    notices()->removeObserver(this, notice::kMailContentRead);
    HVRBaseDialog::onExit();
}

void OccupyMailPopUpView::getData() {
    HVRMailController::getInstance()->readMailFromServer(m_mail->uid, std::to_string(m_mail->type));
}

// A sender that is a String carries the uid of the mail just read. With null or another kind of
// object the report is drawn again without a uid test.
void OccupyMailPopUpView::refresh(Ref* sender) {
    if (auto* uid = dynamic_cast<String*>(sender)) {
        // One side is a std::string, so this compares the characters and not the pointers.
        if (uid->getCString() != m_mail->uid) return;
        // The detail lands in the record the box holds, which may be newer than ours.
        HVRMailController::getInstance()->refreshHeldMail(m_mail);
    }
    draw();
}

// A nonzero save shows m_addSaveBtn and hides m_unSaveBtn; zero does the reverse. Both draw() and
// onSaveChanged() rely on it.
void OccupyMailPopUpView::showSaveState() {
    const bool saved = m_mail->save != 0;
    if (m_addSaveBtn) m_addSaveBtn->setVisible(saved);
    if (m_unSaveBtn) m_unSaveBtn->setVisible(!saved);
}

void OccupyMailPopUpView::draw() {
    const HVRMailInfo& mail = *m_mail;
    // A drawing starts from the body as loaded.
    m_contentHeight = kStartHeight;
    // Rows and pictures of the previous drawing go first, or the new ones would be stacked on
    // them.
    if (m_armsListNode) m_armsListNode->removeAllChildren();
    if (m_picHeadNode) m_picHeadNode->removeAllChildren();
    if (m_headImgNode) m_headImgNode->cancelHeadImg();
    if (m_armsName) m_armsName->setPosition(m_armsNamePos);
    if (m_armsNun) m_armsNun->setPosition(m_armsNunPos);
    if (m_armsListNode) m_armsListNode->setPosition(m_armsListPos);
    // The paper goes and the loaded size returns, as the growth for troop rows below starts from
    // the current size.
    if (m_listBG) {
        m_listBG->removeChildByTag(kPaperTag);
        m_listBG->setPreferredSize(m_listBGSize);
    }

    showSaveState();
    const Vec2 point = HVRWorldController::getInstance()->getPointByIndex(mail.occupyPointId);
    const bool normal = mail.pointType != kThrone && mail.pointType != kTrebuchet;
    if (m_occupyText)
        m_occupyText->setString(normal ? text("105538", {"", whole(point.x), whole(point.y)})
                                       : text(mail.pointType == kThrone ? "105712" : "105713"));
    // Without a player the player block is hidden and the troop captions and rows move up by 100;
    // with a player they stay where the layout put them.
    float shift = 100;
    if (Dictionary* user = mail.user.get()) {
        if (m_playLv) m_playLv->setString(text("10000030", {R::getString(user, "lv")}));
        if (m_palyName) m_palyName->setString(R::getString(user, "name"));
        if (m_picHeadNode) {
            if (Sprite* head = HVRLoadSprite::createSprite(HVRCommonUtils::getUserHeadPic(R::getString(user, "pic")))) {
                const float width = head->getContentSize().width;
                // Only shrinks: a picture 184 wide gets scale 0.5, one 60 wide keeps 1. The width
                // test avoids a division by zero.
                if (width > 0) head->setScale(std::min(1.0f, 92 / width));
                m_picHeadNode->addChild(head);
            }
            // The version tells whether the player has a custom picture; the standard one added
            // above stays in the node either way.
            const int version = R::getInt(user, "picVer");
            if (m_headImgNode && HVRCommonUtils::isUseCustomPic(version))
                m_headImgNode->initHeadImgUrl2(m_picHeadNode.get(),
                                               HVRCommonUtils::getCustomPicUrl(R::getString(user, "uid"), version), 1.0f,
                                               90, true, Vec2::ZERO);
        }
        if (m_playerNode) m_playerNode->setVisible(true);
        shift = 0;
    } else if (m_playerNode) {
        m_playerNode->setVisible(false);
    }

    // Troops are listed only for a mail with an arms array on an ordinary tile. An array without
    // usable entries leads to the fail text if no player was met either.
    if (mail.arms && normal) {
        std::vector<Dictionary*> troops;
        // Entries that are not dictionaries are dropped here, so that rows and height count the
        // same troops.
        for (Ref* object : *mail.arms)
            if (auto* troop = dynamic_cast<Dictionary*>(object)) troops.push_back(troop);
        if (!troops.empty()) {
            if (m_failNode) m_failNode->setVisible(false);
            if (m_armsName) m_armsName->setString(text("108557"));
            if (m_armsNun) m_armsNun->setString(text("105558"));
            // The casts give the braced list one element type; a null node is skipped.
            for (Node* moved : {static_cast<Node*>(m_armsName.get()), static_cast<Node*>(m_armsNun.get()),
                                m_armsListNode.get()})
                if (moved) moved->setPositionY(moved->getPositionY() + shift);
            for (size_t i = 0; i < troops.size(); ++i) {
                DetectArmyCell* row = DetectArmyCell::create(R::getString(troops[i], "armyId"), 0,
                                                             R::getInt(troops[i], "armyNum"), false, "");
                // A row that can't be made leaves its place empty, because positions follow the
                // index.
                if (!row || !m_armsListNode) continue;
                row->setAnchorPoint(Vec2(0, 0));
                // Rows go downwards from the node: the third one, index 2, stands at -220.
                row->setPosition(Vec2(0, -kRowHeight * static_cast<float>(i)));
                m_armsListNode->addChild(row);
            }
            // The loaded height already has room for one row, so only the further ones add to it:
            // three troops add 220 and make the content 886 high.
            if (troops.size() > 1) {
                const int grow = static_cast<int>(kRowHeight) * static_cast<int>(troops.size() - 1);
                if (m_listBG) {
                    const Size size = m_listBG->getPreferredSize();
                    m_listBG->setPreferredSize(Size(size.width, size.height + static_cast<float>(grow)));
                }
                m_contentHeight += grow;
            }
        } else if (!mail.user) {
            if (m_failNode) m_failNode->setVisible(true);
            if (m_failText) m_failText->setString(text("114009"));
            // Replaces the caption with coordinates that was set above.
            if (m_occupyText) m_occupyText->setString(text("105588"));
        }
        if (m_listBG) {
            // Read after the growth, so that the paper covers the final height of the list.
            const float height = m_listBG->getPreferredSize().height;
            if (MailPaperList* paper = MailPaperList::create(height, 612)) {
                paper->setPosition(Vec2(310, height - 10));
                m_listBG->addChild(paper, 0, kPaperTag);
            }
        }
    } else {
        if (m_failNode) m_failNode->setVisible(false);
        if (m_armsName) m_armsName->setString("");
        if (m_armsNun) m_armsNun->setString("");
        // With no troops to list, the background keeps its width and gets a fixed height.
        if (m_listBG) m_listBG->setPreferredSize(Size(m_listBG->getPreferredSize().width, 430));
    }
    // Must come last, since m_contentHeight is final only now.
    placeContent();
}

// Sizes the scroll container to the drawn content and shows its top. With a list 700 high and
// content of 886 the offset is -186; the false makes it jump there without animation.
void OccupyMailPopUpView::placeContent() {
    if (!m_scrollView || !m_listContainer) return;
    const Size list = m_listContainer->getContentSize();
    const float height = static_cast<float>(m_contentHeight);
    m_contentNode->setPositionY(height);
    m_scrollView->setContainerSize(Size(list.width, height));
    m_scrollView->setContentOffset(Vec2(0, list.height - height), false);
}

// Unlike the scout report's jump, a pending return to the Java chat stays.
void OccupyMailPopUpView::onBtnPosClick(Ref*, Control::EventType) {
    HVRReportActions::jumpToTile(m_mail->occupyPointId);
}

void OccupyMailPopUpView::onDeleteClick(Ref*, Control::EventType) {
    // The captured self keeps the dialog alive until the question is answered. It may have left
    // the stage by then, hence the isRunning() test before deleting.
    HVRSafeObject<OccupyMailPopUpView> self(this);
    HVRReportActions::askDelete(m_mail.get(), [self]() {
        if (self->isRunning()) self->onOKDeleteMail();
    });
}

void OccupyMailPopUpView::onOKDeleteMail() { HVRReportActions::deleteMail(m_mail.get(), this); }

void OccupyMailPopUpView::onAddSaveClick(Ref*, Control::EventType) {
    // The result comes back through a callback made by m_alive, not through a held self as in
    // onDeleteClick().
    HVRReportActions::toggleSave(m_mail.get(), m_alive.callback(&OccupyMailPopUpView::onSaveChanged));
}

// The argument is ignored; the buttons follow m_mail->save as it stands now.
void OccupyMailPopUpView::onSaveChanged(Ref*) { showSaveState(); }

// Finds a label by its member name; null for an unlisted name or a label the layout didn't bind.
// The player's name is a plain Label and has its own getter.
HVRLabel* OccupyMailPopUpView::getText(const std::string& member) const {
    const std::pair<const char*, const HVRSafeObject<HVRLabel>*> rows[] = {
            {"m_titleText", &m_titleText}, {"m_timeText", &m_timeText}, {"m_occupyText", &m_occupyText},
            {"m_playLv", &m_playLv},       {"m_failText", &m_failText}, {"m_armsName", &m_armsName},
            {"m_armsNun", &m_armsNun},
    };
    for (const auto& row : rows)
        if (member == row.first) return row.second->get();
    return nullptr;
}

// Maps the layout's selector names to handlers; a name not listed gets an empty handler.
SelectorResolver::ControlHandler OccupyMailPopUpView::onResolveCCBCCControlSelector(Ref* target,
                                                                                   const std::string& selectorName) {
    HVR_BIND_SELECTOR_TARGET_CHECK();
    HVR_BIND_CONTROL_SELECTOR("onDeleteClick", onDeleteClick);
    HVR_BIND_CONTROL_SELECTOR("onBtnPosClick", onBtnPosClick);
    HVR_BIND_CONTROL_SELECTOR("onAddSaveClick", onAddSaveClick);
    return {};
}

// The strings must match the names in the layout, odd spellings such as "m_palyName" included, or
// the member stays null. The result is false for a name not listed.
bool OccupyMailPopUpView::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_titleText", HVRLabel*, m_titleText);
    HVR_BIND_MEMBER("m_timeText", HVRLabel*, m_timeText);
    HVR_BIND_MEMBER("m_occupyText", HVRLabel*, m_occupyText);
    HVR_BIND_MEMBER("m_playLv", HVRLabel*, m_playLv);
    HVR_BIND_MEMBER("m_failText", HVRLabel*, m_failText);
    HVR_BIND_MEMBER("m_armsName", HVRLabel*, m_armsName);
    HVR_BIND_MEMBER("m_armsNun", HVRLabel*, m_armsNun);
    HVR_BIND_MEMBER("m_palyName", Label*, m_palyName);
    HVR_BIND_MEMBER("m_listContainer", Node*, m_listContainer);
    HVR_BIND_MEMBER("m_failNode", Node*, m_failNode);
    HVR_BIND_MEMBER("m_downNode", Node*, m_downNode);
    HVR_BIND_MEMBER("m_picHeadNode", Node*, m_picHeadNode);
    HVR_BIND_MEMBER("m_playerNode", Node*, m_playerNode);
    HVR_BIND_MEMBER("m_listBG", Scale9Sprite*, m_listBG);
    HVR_BIND_MEMBER("m_totalNode", Node*, m_totalNode);
    HVR_BIND_MEMBER("m_moveNode", Node*, m_moveNode);
    HVR_BIND_MEMBER("m_armsListNode", Node*, m_armsListNode);
    HVR_BIND_MEMBER("m_battlePicNode", Node*, m_battlePicNode);
    HVR_BIND_MEMBER("m_buildBG", Scale9Sprite*, m_buildBG);
    HVR_BIND_MEMBER("m_paneBg", Scale9Sprite*, m_paneBg);
    HVR_BIND_MEMBER("m_deleteBtn", ControlButton*, m_deleteBtn);
    HVR_BIND_MEMBER("m_addSaveBtn", ControlButton*, m_addSaveBtn);
    HVR_BIND_MEMBER("m_unSaveBtn", ControlButton*, m_unSaveBtn);
    return false;
}
