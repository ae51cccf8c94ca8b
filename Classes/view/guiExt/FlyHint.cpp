/*
 * Builds a hint card that shows itself, and holds the static helpers that FlyHintNew and
 * FlyHint_new reuse. create() stores the arguments before init(), since init() reads them, fills
 * the layout and ends in show(). show() goes through present(), which clears earlier cards, and
 * then runs the makeLife() action that finally removes the card. A card listens for the removal
 * notice only between onEnter() and onExit(), so the notice it posts before joining the layer
 * cannot remove it.
 */
#include "view/guiExt/FlyHint.h"

#include <algorithm>
#include <cstdlib>

#include "Ext/GUI/CCBLoadFile.h"
#include "Ext/GUI/HVRBindMember.h"
#include "Ext/GUI/HVRLabel.h"
#include "Ext/HVRLoadSprite.h"
#include "Ext/HVRNotificationCenter.h"
#include "Ext/HVRScreenNotifications.h"
#include "controller/HVRDialogController.h"
#include "controller/HVRLotteryController.h"
#include "controller/HVRSceneController.h"
#include "controller/HVRSoundController.h"
#include "model/HVRRecordHelpers.h"

using namespace engine;

namespace {

// Shared length of the three markers below, a # and six digits. startsWith() compares and init()
// erases exactly this many characters, so a marker of another length would break both.
constexpr size_t kMarkerLength = 7;
constexpr const char* kRed = "#FF0000";
constexpr const char* kYellow = "#FFFF00";
constexpr const char* kGreen = "#00FF00";
constexpr const char* kDisabledSound = "ui_click_disabled";
constexpr float kOpenSeconds = 0.2f;
constexpr float kCloseSeconds = 0.4f;
constexpr float kClosedScaleY = 0.1f;

// A text shorter than seven characters, even an empty one, compares unequal and gives false.
bool startsWith(const std::string& text, const char* marker) { return text.compare(0, kMarkerLength, marker) == 0; }

}  // namespace

FlyHint* FlyHint::create(const std::string& icon, const std::string& title, const std::string& content, int type,
                         float time, float offset, bool packFlag) {
    auto* card = new (std::nothrow) FlyHint();
    if (!card) return nullptr;
    card->m_icon = icon;
    card->m_title = title;
    card->m_content = content;
    card->m_type = type;
    card->m_time = time;
    card->m_offset = offset;
    return autoreleasedOrNull(card, card->init(packFlag));
}

FlyHint::~FlyHint() {
    // Only a card that took the sheet gives it back, which keeps loads and releases paired.
    if (m_holdsSheet203) HVRLoadSprite::doResourceByCommonIndex(203, false);
}

bool FlyHint::init(bool packFlag) {
    if (!Node::init()) return false;
    if (!CCBLoadFile(kLayout, this, this)) return false;
    m_packFlag = packFlag;
    m_shown = false;

    // The first marker that matches decides the frame; the text that carries it loses it.
    bool red = false, green = false, yellow = false;
    bool showTitle = true, showContent = true;
    const char* const markers[] = {kRed, kYellow, kGreen};
    bool decided = false;
    // The content is tested against all three markers before the title, so a marker in the content
    // wins. Content "#FF0000Not enough" becomes "Not enough" in a red frame.
    for (std::string* text : {&m_content, &m_title}) {
        for (const char* marker : markers) {
            if (!startsWith(*text, marker)) continue;
            text->erase(0, kMarkerLength);
            red = marker == kRed;
            yellow = marker == kYellow;
            green = marker == kGreen;
            // Only the text that carried the marker is shown.
            showTitle = text == &m_title;
            showContent = text == &m_content;
            decided = true;
            break;
        }
        if (decided) break;
    }
    if (!decided) yellow = true;
    if (showTitle && m_titleText) m_titleText->setString(m_title);
    if (showContent && m_contentText) m_contentText->setString(m_content);
    if (m_rednode) m_rednode->setVisible(red);
    if (m_greennode) m_greennode->setVisible(green);
    if (m_yelnode) m_yelnode->setVisible(yellow);

    if (m_contentText) m_contentText->setPositionY(m_title.empty() ? 0 : -14);

    if (!m_icon.empty()) {
        if (m_icon.find("1079") != std::string::npos) {
            HVRLoadSprite::doResourceByCommonIndex(203, true);
            m_holdsSheet203 = true;
            // Overrides the height set above, so these cards have the content at 0 even with a
            // title.
            if (m_contentText) m_contentText->setPosition(-30, 0);
        }
        // Sheet 204 stays for the other cards: read when missing, not held by this one.
        HVRLoadSprite::doLoadResourceUnheld(HVRLoadSprite::kCommonFormat, 204);
        Node* picture = makePicture(m_icon, m_packFlag);
        if (picture && m_picContainer) {
            const Size& size = picture->getContentSize();
            // One factor keeps the proportions: a 200 by 50 picture gets min(0.5, 2) = 0.5 and
            // becomes 100 by 25. The size test avoids dividing by zero.
            if (size.width > 0 && size.height > 0)
                picture->setScale(std::min(kPictureSide / size.width, kPictureSide / size.height));
            m_picContainer->addChild(picture);
        }
    }
    if (m_picNode) m_picNode->setVisible(!m_icon.empty());
    show();
    return true;
}

Node* FlyHint::makePicture(const std::string& icon, bool packFlag) {
    // atoi reads leading digits only: "203" gives the label, while "icon_203" gives 0 and goes to
    // the sprite.
    const int number = std::atoi(icon.c_str());
    if (number >= 200 && number <= 205) return HVRLotteryController::shared()->getLabelBMfont(number);
    return HVRLoadSprite::createSprite(icon, packFlag, 0);
}

float FlyHint::cardHeight(float touchY, float offset) {
    // In a window 1000 high the limit is 770: a touch at 500 puts the card at 640, while a touch
    // at 700 first gives 840 and then 560, below the finger.
    float y = touchY + offset + kRise;
    if (y > Director::getInstance()->getWinSize().height - kTopMargin) y -= kDrop;
    return y;
}

Node* FlyHint::hintLayer() {
    HVRSceneController* scenes = HVRSceneController::getInstance();
    if (scenes->getContainer())
        if (Node* layer = scenes->getCurrentLayerByLevel(kLayerLevel)) return layer;
    return Director::getInstance()->getRunningScene();
}

bool FlyHint::present(Node* card) {
    // Posted before addChild; after it, the new card would already be listening and would leave
    // too.
    HVRNotificationCenter::sharedNotificationCenter()->postNotification(notice::kRemoveAllHint);
    Node* layer = hintLayer();
    if (!layer || !card) return false;
    layer->addChild(card, kZOrder);
    return true;
}

Action* FlyHint::makeLife(float time, CallFunc* end) {
    // A time of 2 gives 0.2 + 2 + 0.4 = 2.6 seconds until end runs; a negative time counts as 0.
    return Sequence::create({EaseExponentialIn::create(ScaleTo::create(kOpenSeconds, 1, 1)),
                             DelayTime::create(std::max(0.f, time)),
                             EaseExponentialIn::create(ScaleTo::create(kCloseSeconds, 1, kClosedScaleY)), end});
}

void FlyHint::show() {
    m_shown = true;
    if (!present(this)) return;
    const float y = cardHeight(HVRDialogController::getInstance()->getTouchPoint().y, m_offset);
    // A text table without these keys makes no empty content sound.
    for (const char* key : {"102192", "E100008"}) {
        // m_content has already lost its marker here, so a coloured refusal still matches.
        const std::string refusal = HVRRecordHelpers::text(key);
        if (!refusal.empty() && m_content == refusal) {
            HVRSoundController::sharedSound()->playEffects(kDisabledSound);
            break;
        }
    }
    setPosition(Director::getInstance()->getWinSize().width / 2, y);
    setScaleY(0);
    runAction(makeLife(m_time, CallFunc::create(this, &FlyHint::removeSelfNow)));
}

void FlyHint::removeSelfNow() { removeSelf(nullptr); }

void FlyHint::removeSelf(Ref*) { removeFromParentAndCleanup(true); }

void FlyHint::onEnter() {
    Node::onEnter();
    HVRNotificationCenter::sharedNotificationCenter()->addObserver(this, &FlyHint::removeSelf, notice::kRemoveAllHint);
}

void FlyHint::onExit() {
    HVRNotificationCenter::sharedNotificationCenter()->removeObserver(this, notice::kRemoveAllHint);
    Node::onExit();
}

// The names are those used in the layout. A node the layout lacks stays null, hence the null tests
// in init().
bool FlyHint::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_titleText", HVRLabel*, m_titleText);
    HVR_BIND_MEMBER("m_contentText", HVRLabel*, m_contentText);
    HVR_BIND_MEMBER("m_picContainer", Node*, m_picContainer);
    HVR_BIND_MEMBER("m_picNode", Node*, m_picNode);
    HVR_BIND_MEMBER("m_greennode", Node*, m_greennode);
    HVR_BIND_MEMBER("m_rednode", Node*, m_rednode);
    HVR_BIND_MEMBER("m_yelnode", Node*, m_yelnode);
    HVR_BIND_MEMBER("m_flyHeadSpr", Sprite*, m_flyHeadSpr);
    return false;
}
