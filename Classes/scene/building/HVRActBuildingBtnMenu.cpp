/*
 * Turns a building id into a row of buttons and a button press into a dialog, tied together by
 * m_keys. onShow wipes what the previous opening left, picks the entries for the id and lays them
 * out; the harbour ship branches off to addSignBoxInfo, which has its own layout. Both paths store
 * one text key per shown button and end in openRing. A press goes through onClickFunc, which
 * closes the ring first and then chooses the action by key, not by button number. The stored
 * activity id also steers the closing steps, so it has to be set before the rest runs.
 */
#include "scene/building/HVRActBuildingBtnMenu.h"

#include "Ext/GUI/HVRCommonUtilsVisual.h"
#include "Ext/GUI/HVRLabel.h"
#include "Ext/HVRActBuildingNotifications.h"
#include "Ext/HVRCommonUtils.h"
#include "Ext/HVRLoadSprite.h"
#include "Ext/HVRNotificationCenter.h"
#include "controller/HVRAprilFoolActController.h"
#include "controller/HVRDailyActiveController.h"
#include "controller/HVRDialogController.h"
#include "controller/HVRLotteryController.h"
#include "controller/HVRSceneController.h"
#include "controller/PortActController.h"
#include "model/HVRGlobalData.h"
#include "model/HVRRecordHelpers.h"
#include "scene/building/HVRActBuilding.h"
#include "scene/building/HVRBuildingScene.h"
#include "view/dialog/Lottery/LotteryAct2View.h"
#include "view/dialog/Lottery/LotteryActView.h"
#include "view/dialog/facebook/BaoZangView.h"
#include "view/dialog/activity/HVRAprilFoolActDlg.h"
#include "view/dialog/activity/HVRMonthCardDlg.h"

using namespace engine;

namespace {

// Given to the five buttons again on each onShow.
constexpr int kButtonPriority = 4;
constexpr int kGlowTag = 110;
constexpr float kPictureSide = 90;

constexpr const char* kDailyActiveKey = "133190";
constexpr const char* kAprilFoolKey = "133076";
constexpr const char* kTreasureKey = "107050";
constexpr const char* kLotteryKey = "111100";
constexpr const char* kSignInKey = "105081";
constexpr const char* kMonthCardKey = "101283";
constexpr const char* kForumKey = "105329";

// Button places by the number of shown buttons.
constexpr float kPlaces[5][5][2] = {
    {{0, -21}},
    {{-100, -12}, {100, -12}},
    {{-161, 22}, {0, -21}, {161, 22}},
    {{-234, 90}, {-100, -12}, {100, -12}, {234, 90}},
    {{-234, 90}, {-132, 4}, {0, -21}, {132, 4}, {234, 90}},
};

bool isCommonChannel() { return HVRGlobalData::shared()->publishRegion == "common"; }
bool dailyActiveOpen() { return HVRDailyActiveController::shared()->getDailyActiveOpenFlag() == 1; }
// Two conditions must hold: the flag equals 1 and the publish region is not "common". The country
// check is separate and comes only at the tap, in onClickFunc.
bool lotteryShown() { return HVRLotteryController::getInstance()->getOpenFlag2() == 1 && !isCommonChannel(); }

}  // namespace

HVRActBuildingBtnMenu* HVRActBuildingBtnMenu::create() {
    auto* menu = new (std::nothrow) HVRActBuildingBtnMenu();
    if (!menu) return nullptr;
    return autoreleasedOrNull(menu, menu->init());
}

HVRActBuildingBtnMenu::~HVRActBuildingBtnMenu() = default;

// The layout has to be loaded before the fonts are set, since the labels are tested for null and a
// missing one is skipped silently. The ring stays hidden until openRing.
bool HVRActBuildingBtnMenu::init() {
    if (!HVRAniNode::init()) return false;
    loadLayout();
    for (auto label : kName)
        if (this->*label) (this->*label)->setFntFile(kFont);
    for (HVRLabel* label : {m_msg5.get(), m_msgV5.get(), m_goldLabel.get()})
        if (label) label->setFntFile(kFont);
    followTimelines();
    setVisible(false);
    return true;
}

void HVRActBuildingBtnMenu::onEnter() {
    HVRAniNode::onEnter();
    setTouchEnabled(true);
}

void HVRActBuildingBtnMenu::onExit() {
    setTouchEnabled(false);
    HVRAniNode::onExit();
}

// Reads the two flags that fill and hideButton switch as a pair. The visibility of the ring itself
// is not consulted.
bool HVRActBuildingBtnMenu::isButtonShown(int index) const {
    const ControlButton* button = getButton(index);
    const Node* holder = getButtonNode(index);
    return button && holder && holder->isVisible() && button->isEnabled();
}

void HVRActBuildingBtnMenu::setNodePos(int button, float x, float y) {
    if (Node* holder = getButtonNode(button)) holder->setPosition(Vec2(x, y));
}

// Hides and disables, but leaves picture, caption and position as they were; buttons count from 1.
void HVRActBuildingBtnMenu::hideButton(int button) {
    if (Node* holder = getButtonNode(button)) holder->setVisible(false);
    if (ControlButton* target = getButton(button)) target->setEnabled(false);
}

// Adds the picture without removing an earlier one, so the icon node must already be empty; onShow
// sees to that. Showing and enabling here undoes hideButton, hence callers hide first and fill
// afterwards.
void HVRActBuildingBtnMenu::fill(int button, const Entry& entry, const Size& captionSize) {
    if (Node* icon = getIconNode(button)) {
        Sprite* picture = HVRLoadSprite::createSprite(entry.picture);
        // An empty sprite stands in for a picture that cannot be loaded, so the button still gets
        // its caption and stays usable.
        if (!picture) picture = Sprite::create();
        HVRCommonUtils::setSpriteMaxSize(picture, kPictureSide, true);
        icon->addChild(picture);
    }
    if (Node* holder = getButtonNode(button)) holder->setVisible(true);
    if (ControlButton* target = getButton(button)) target->setEnabled(true);
    if (HVRLabel* caption = getCaption(button)) {
        caption->setDimensions(captionSize);
        caption->setString(HVRRecordHelpers::text(entry.key));
    }
}

// Making the tool node visible through onShowInfo matters beyond looks: onClickFunc closes the
// ring only while that node is visible.
void HVRActBuildingBtnMenu::openRing() {
    setVisible(true);
    onShowInfo();
    if (AnimationManager* manager = getAnimationManager()) manager->runAnimationsForSequenceNamed("FadeIn");
}

void HVRActBuildingBtnMenu::onShow(int activityId) {
    m_activityId = activityId;
    if (m_toolNode) m_toolNode->setVisible(false);
    if (m_nameLabel) m_nameLabel->setString("");
    for (auto label : kName)
        if (this->*label) (this->*label)->setString("");
    if (m_msgV5) m_msgV5->setString("");
    for (auto icon : kIconNode)
        if (this->*icon) (this->*icon)->removeAllChildren();
    // Starts from the five-button row; the places for the real count are set further down, once it
    // is known.
    for (int button = 1; button <= 5; ++button)
        setNodePos(button, kPlaces[4][button - 1][0], kPlaces[4][button - 1][1]);
    if (m_spdNode) m_spdNode->setVisible(false);
    for (auto button : kBtn)
        if (this->*button) (this->*button)->setTouchPriority(kButtonPriority);
    for (Sprite* glow : {m_white.get(), m_white_2.get(), m_white_3.get()})
        if (glow) glow->setVisible(false);
    m_keys.clear();

    // Leaves only after the resets above, because addSignBoxInfo relies on the emptied icon nodes.
    if (activityId == HVRActBuilding::kHarbourShip) {
        addSignBoxInfo();
        return;
    }
    // The order of the entries is the order of the buttons. The tavern yields one to four, as the
    // treasure entry is unconditional; an id without a branch yields none and the ring opens with
    // no buttons.
    std::vector<Entry> entries;
    Size captionSize(0, 0);
    if (activityId == HVRActBuilding::kTavern) {
        if (m_nameLabel) m_nameLabel->setString(HVRRecordHelpers::text("102375"));
        if (dailyActiveOpen()) entries.push_back({"dailyActive_icon.png", kDailyActiveKey});
        if (HVRAprilFoolActController::getInstance()->getIsAprilFoolActOpen()) entries.push_back({"jester103.png", kAprilFoolKey});
        entries.push_back({"icon_binding_FB.png", kTreasureKey});
        if (lotteryShown()) entries.push_back({"icon_roulette_s.png", kLotteryKey});
        captionSize = Size(110, 0);
    } else if (activityId == HVRActBuilding::kHarbour) {
        if (m_nameLabel) m_nameLabel->setString(HVRRecordHelpers::text("105079"));
        entries.push_back({"qiandao_sevenDay.png", kSignInKey});
        entries.push_back({"yueka_yueduhaoli.png", kMonthCardKey});
    }
    int count = 0;
    // Hiding comes before the size check, so buttons past the last entry cannot keep their state
    // from an earlier opening. Keys are pushed in step, which makes button n match m_keys[n - 1].
    for (int button = 1; button <= 5; ++button) {
        hideButton(button);
        if (button > static_cast<int>(entries.size())) continue;
        const Entry& entry = entries[button - 1];
        // With the daily activity open, the tavern's first caption is 120 wide and the others 110;
        // without it all are 110. The harbour passes zero sizes.
        fill(button, entry, button == 1 && entry.key == kDailyActiveKey ? Size(120, 0) : captionSize);
        m_keys.push_back(entry.key);
        count = button;
    }
    // The row is picked by count, so zero must be kept out or the index would be -1. With two
    // entries, row 1 puts them at (-100, -12) and (100, -12).
    if (count > 0)
        for (int button = 1; button <= count; ++button)
            setNodePos(button, kPlaces[count - 1][button - 1][0], kPlaces[count - 1][button - 1][1]);
    if (Node* first = getButtonNode(1)) {
        if (Node* glow = first->getChildByTag(kGlowTag)) glow->removeFromParent();
        // The daily reward glow needs the daily activity's reward boxes, which come with it.
    }
    m_buttonCount = count;
    openRing();
}

// The month card sits on the left and the sign-in on the right in all three cases; what changes is
// which button carries which. Call it through onShow, which clears the icons and stores the id.
void HVRActBuildingBtnMenu::addSignBoxInfo() {
    if (m_nameLabel) m_nameLabel->setString(HVRRecordHelpers::text("170067"));
    m_keys.clear();
    const Vec2 a(-67, -10), b(57, -10);
    const Entry monthCard{"icon_month_card.png", kMonthCardKey};
    const Entry signIn{"icon_sign.png", kSignInKey};
    const bool rewardReady = HVRCommonUtils::isBuyMonthCard() && HVRCommonUtils::canRewardMonthCard();
    const bool signed_ = PortActController::getInstance()->isValid != 0;
    int firstButton = 1;
    Entry first = monthCard, second = signIn;
    // No month card reward to collect: button 1 is the month card, button 2 the sign-in.
    if (!rewardReady) {
        setNodePos(1, a.x, a.y);
        setNodePos(2, b.x, b.y);
    } else if (signed_) {
        // Button 4 takes the place of button 1 here, so its press must lead to index 0;
        // onBtn4Click does that mapping.
        firstButton = 4;
        setNodePos(4, a.x, a.y);
        setNodePos(2, b.x, b.y);
    } else {
        // The entries swap along with the places: button 1 is now the sign-in on the right, and
        // m_keys starts with the sign-in key to match.
        first = signIn;
        second = monthCard;
        setNodePos(1, b.x, b.y);
        setNodePos(2, a.x, a.y);
    }
    // Must run before the fills, as firstButton may be 1 or 4. Button 2 is left out because it is
    // filled in each case.
    for (int button : {1, 3, 4, 5}) hideButton(button);
    fill(firstButton, first, Size(0, 0));
    fill(2, second, Size(0, 0));
    m_keys = {first.key, second.key};
    m_buttonCount = 2;
    openRing();
}

// Fades out, whereas onHideShadow hides at once. The id is kept, so the harbour ship can still be
// recognised after the fade has started.
void HVRActBuildingBtnMenu::onHide() {
    m_opened = false;
    fadeOut();
    if (m_activityId == HVRActBuilding::kHarbourShip)
        HVRNotificationCenter::sharedNotificationCenter()->postNotification(notice::kMonthCardPop);
}

void HVRActBuildingBtnMenu::onBtn1Click(Ref*, Control::EventType) { onClickFunc(0); }
void HVRActBuildingBtnMenu::onBtn2Click(Ref*, Control::EventType) { onClickFunc(1); }
void HVRActBuildingBtnMenu::onBtn3Click(Ref*, Control::EventType) { onClickFunc(2); }
void HVRActBuildingBtnMenu::onBtn4Click(Ref*, Control::EventType) {
    // The harbour ship has just two keys, so the usual index 3 would fail the range check in
    // onClickFunc and the press would do nothing.
    onClickFunc(m_activityId == HVRActBuilding::kHarbourShip ? 0 : 3);
}
void HVRActBuildingBtnMenu::onBtn5Click(Ref*, Control::EventType) { onClickFunc(4); }

// Index counts from 0 into m_keys. An index out of range still closes the ring but opens nothing.
void HVRActBuildingBtnMenu::onClickFunc(int index) {
    if (m_toolNode && m_toolNode->isVisible()) {
        m_toolNode->setVisible(false);
        onHideShadow(true);
    }
    if (index < 0 || index >= static_cast<int>(m_keys.size())) return;
    const std::string key = m_keys[index];
    HVRDialogController* dialogs = HVRDialogController::getInstance();
    // Month card and sign-in are handled ahead of the tavern check because the harbour and the
    // harbour ship offer them. Both do nothing while another dialog is open.
    if (key == kMonthCardKey) {
        if (!dialogs->getCurrentDialog()) dialogs->addDialogInView(HVRMonthCardDlg::create(), true);
        return;
    }
    if (key == kSignInKey) {
        // Opens no dialog itself; it only asks the controller for the sign-in data.
        if (!dialogs->getCurrentDialog()) PortActController::getInstance()->getDailySignData();
        return;
    }
    if (m_activityId != HVRActBuilding::kTavern) return;
    if (key == kLotteryKey) {
        const std::string country = HVRGlobalData::shared()->getCountry();
        HVRLotteryController* lottery = HVRLotteryController::getInstance();
        // For Korea a second flag must be set as well; otherwise a hint appears in place of the
        // lottery. Elsewhere the event type alone picks between the two views.
        if ((country == "KR" || country == "kr") && !lottery->getOpenFlag2_ko()) {
            HVRCommonUtils::flyHint("", "", HVRRecordHelpers::text("111126"), 0, 3.0f);
        } else if (lottery->actInfo.type == 2) {
            dialogs->addDialogInView(LotteryAct2View::create(), true);
        } else {
            dialogs->addDialogInView(LotteryActView::create(), true);
        }
    } else if (key == kTreasureKey) {
        dialogs->addDialogInView(BaoZangView::create(), true);
    } else if (key == kAprilFoolKey) {
        dialogs->addDialogInView(HVRAprilFoolActDlg::create(), true);
    } else if (key == kForumKey) {
        logMessage("HVRActBuildingBtnMenu: the forum comes with the chat");
    }
}

bool HVRActBuildingBtnMenu::onShowInfo() {
    if (m_toolNode) m_toolNode->setVisible(true);
    return true;
}

// The city may be absent, in which case only the ring is hidden. Passing false stops the
// building's shadow but leaves the city's last selected building as it is.
void HVRActBuildingBtnMenu::onHideShadow(bool resetSelection) {
    setVisible(false);
    if (HVRBuildingScene* city = HVRSceneController::getInstance()->getBuildingScene()) {
        city->stopShadow(m_activityId);
        if (resetSelection) city->onResetLastBuildId();
    }
}
