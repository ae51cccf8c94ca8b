/*
 * Runs the dialog for one monster camp, identified by its tile index, with a countdown and four
 * buttons for different attack lengths. The camp's end is not cached: each refresh reads it again
 * from the world's tile table, so a changed or vanished tile takes effect at the next tick.
 * updateViewTime is the hub, reached from init, from a one-second schedule and from update notices
 * for this camp. The same tick can end the dialog, either because the camp has expired or because
 * the table of stationed marches holds an entry for it.
 */
#include "view/world/HVRMonsterDetailDlg.h"

#include "Ext/AutoSafeRef.h"
#include "Ext/GUI/CCBLoadFile.h"
#include "Ext/GUI/HVRBindMember.h"
#include "Ext/GUI/HVRCommonUtilsVisual.h"
#include "Ext/GUI/HVRLabel.h"
#include "Ext/GUI/HVRTouchUtils.h"
#include "Ext/HVRCityNotifications.h"
#include "Ext/HVRCommonUtils.h"
#include "Ext/HVRLoadSprite.h"
#include "Ext/HVRNotificationCenter.h"
#include "Ext/HVRWorldNotifications.h"
#include "controller/HVRDialogController.h"
#include "controller/HVRWorldSeam.h"
#include "model/HVRGlobalData.h"
#include "model/HVRRecordHelpers.h"
#include "scene/world/HVRWorldController.h"
#include "view/dialog/HVRMonsterAttackDetailDlg.h"
#include "view/dialog/tip/HVRTipsDlg.h"

using namespace engine;
namespace H = HVRRecordHelpers;

namespace {

// init requests these sheets and the destructor gives back the same list, so a sheet added here is
// covered at both ends.
constexpr int kCampSheets[] = {8, 305, 313};
// Indexed by option - 1, so the order must match the buttons and there must be kOptions entries.
constexpr const char* kOptionKeys[] = {"108669", "108670", "108671", "108672"};

Label* campRichLabel(const std::string& markup) { return HVRCommonUtils::markupLabel(markup, 20, 510); }

}  // namespace

HVRMonsterDetailDlg* HVRMonsterDetailDlg::create(int mainIndex) {
    auto* dialog = new (std::nothrow) HVRMonsterDetailDlg();
    if (!dialog) return nullptr;
    return autoreleasedOrNull(dialog, dialog->init(mainIndex));
}

HVRMonsterDetailDlg::~HVRMonsterDetailDlg() {
    for (int sheet : kCampSheets) HVRLoadSprite::doResourceByCommonIndex(sheet, false);
}

int HVRMonsterDetailDlg::attackMinutes(int option) {
    const auto& minutes = HVRGlobalData::shared()->worldConfig.pveTimes;
    // Options count from 1 and the list from 0. The lower bound is tested before the cast, so a
    // zero or negative option cannot turn into a huge index. With lengths {10, 60}, option 2 gives
    // 60 and option 3 gives 0.
    return option >= 1 && static_cast<size_t>(option) <= minutes.size() ? minutes[static_cast<size_t>(option - 1)] : 0;
}

double HVRMonsterDetailDlg::campEnd() const {
    const auto& tiles = HVRWorldController::getInstance()->cityTable;
    const auto tile = tiles.find(static_cast<uint32_t>(m_mainIndex));
    // The 0 for a missing tile lies before any current server time, so updateViewTime treats a
    // vanished camp like an expired one.
    return tile != tiles.end() ? tile->second.monsterRefreshTime : 0;
}

std::string HVRMonsterDetailDlg::countdownText(double endMs) {
    const double left = (endMs - HVRWorldController::getInstance()->getTime()) / 1000;
    // The upper bound keeps the cast within the range of int, and negative time becomes 0.
    // Fractions are cut off: 90500 ms left is 90.5 s and is shown as 90.
    const int seconds = left > 0 && left < 2e9 ? static_cast<int>(left) : 0;
    return "[color=FF5EEAEF]" + H::text("108657") + "[/color]" + "[color=FFFFFFFF]" +
           HVRCommonUtils::timeLeftToCountDown(seconds, ":") + "[/color]";
}

std::string HVRMonsterDetailDlg::timerText() const { return countdownText(campEnd()); }

bool HVRMonsterDetailDlg::init(int mainIndex) {
    if (!HVRBaseDialog::init()) return false;
    for (int sheet : kCampSheets) HVRLoadSprite::doResourceByCommonIndex(sheet, true);
    setTitleName(H::text("108610"));
    Node* root = CCBLoadFile(kLayout, this, this);
    if (!root) return false;
    setContentSize(root->getContentSize());
    // Has to be set before timerText and requestDetail below, since both look the camp up by this
    // index.
    m_mainIndex = mainIndex;
    if (m_titleText) m_titleText->setString(H::text("1000108"));
    if (m_richTTFNode) {
        m_timerLabel = campRichLabel(timerText());
        m_timerLabel->setAnchorPoint(Vec2(0, 0.5f));
        m_richTTFNode->addChild(m_timerLabel.get());
        m_introLabel = campRichLabel("[color=FF5EEAEF]" + H::text("1000125") + ": " + "[/color]" + "[color=FFFFFFFF]" +
                                     H::text("1000109") + "[/color]");
        m_introLabel->setAnchorPoint(Vec2(0, 1));
        // The timer is anchored at its vertical middle and the intro at its top, so half the
        // timer's height plus 20 leaves a gap of 20 between them. For a timer at y 0 with height
        // 24, the intro's top is at -32.
        m_introLabel->setPosition(m_timerLabel->getPositionX(),
                                  m_timerLabel->getPositionY() - m_timerLabel->getContentSize().height / 2 - 20);
        m_richTTFNode->addChild(m_introLabel.get());
    }
    requestDetail();
    schedule([this](float dt) { updateViewTime(dt); }, 1.0f, "updateViewTime");
    return true;
}

void HVRMonsterDetailDlg::onEnter() {
    HVRBaseDialog::onEnter();
    setTouchEnabled(true);
    // Paired with the removal in onExit, so update notices reach the dialog only while it is on
    // stage.
    HVRNotificationCenter::sharedNotificationCenter()->addObserver(this, &HVRMonsterDetailDlg::updateView,
                                                                   notice::kMonsterUpdate);
}

void HVRMonsterDetailDlg::onExit() {
    setTouchEnabled(false);
    HVRNotificationCenter::sharedNotificationCenter()->removeObserver(this, notice::kMonsterUpdate);
    unscheduleAllCallbacks();
    HVRBaseDialog::onExit();
}

void HVRMonsterDetailDlg::requestDetail() { onDetailCallback(); }

// Labels the buttons first, then refreshes at once instead of waiting up to a second for the
// schedule; the time argument is ignored there.
void HVRMonsterDetailDlg::onDetailCallback(Ref*) {
    addButton();
    updateViewTime(0);
}

void HVRMonsterDetailDlg::addButton() {
    for (int option = 1; option <= kOptions; ++option) {
        ControlButton* button = m_buttons[option - 1].get();
        if (!button) continue;
        // The first option in minutes, the others in hours.
        const int minutes = attackMinutes(option);
        // The division drops the remainder, so lengths after the first should be full hours: 120
        // minutes reads 2, but 90 would read 1.
        const std::string title = H::text(kOptionKeys[option - 1], {std::to_string(option == 1 ? minutes : minutes / 60)});
        for (Control::State state : {Control::State::NORMAL, Control::State::HIGHLIGHTED, Control::State::DISABLED})
            button->setTitleForState(title, state);
    }
}

// Compares the seconds left with each attack length and only ever disables; nothing here enables a
// button again. With 3000 s left, a 60-minute option (3600 s) goes off while a 30-minute one (1800
// s) stays.
void HVRMonsterDetailDlg::setButtonState() {
    const double left = (campEnd() - HVRWorldController::getInstance()->getTime()) / 1000;
    for (int option = kOptions; option >= 1; --option)
        if (m_buttons[option - 1] && left < attackMinutes(option) * 60.0) m_buttons[option - 1]->setEnabled(false);
}

void HVRMonsterDetailDlg::updateViewTime(float) {
    // Removing the dialogs or closing this one can drop the last reference to it, yet m_mainIndex
    // is still read after removeAllDialog. The guard keeps the object alive until the method
    // returns.
    AutoSafeRef keep(this);
    HVRWorldController* world = HVRWorldController::getInstance();
    // Expiry is handled first and returns, so neither the label nor the buttons are refreshed for
    // a camp that is gone.
    if (world->getTime() > campEnd()) {
        HVRDialogController::getInstance()->removeAllDialog();
        if (HVRWorldSeam* scene = HVRWorldSeam::current()) scene->updateDynamicMap(world->getPointByIndex(m_mainIndex));
        return;
    }
    if (m_timerLabel) m_timerLabel->setString(timerText());
    setButtonState();
    const auto& tiles = world->cityTable;
    const auto tile = tiles.find(static_cast<uint32_t>(m_mainIndex));
    // A tile with a positive parentCityIndex stands for that parent, and the march is looked up
    // under the parent's index. If tile 5002 names 5001 as its parent, 5001 is searched; without a
    // parent the tile's own index is used.
    const int campMain = tile != tiles.end() && tile->second.parentCityIndex > 0 ? tile->second.parentCityIndex : m_mainIndex;
    if (campMain > 0 && world->stationedMarchTable.count(static_cast<uint32_t>(campMain))) {
        closeSelf();
        if (HVRBaseDialog* maze = HVRMonsterAttackDetailDlg::create(static_cast<uint32_t>(campMain)))
            HVRDialogController::getInstance()->addDialogInView(maze, true);
    }
}

void HVRMonsterDetailDlg::updateView(Ref* object) {
    auto* index = dynamic_cast<Integer*>(object);
    // Notices for other camps, and those whose payload is null or not an Integer, are ignored.
    if (index && index->getValue() == m_mainIndex) requestDetail();
}

void HVRMonsterDetailDlg::openMarchPanel(int option) {
    AutoSafeRef keep(this);
    if (option < 1 || option > kOptions) return;
    // The value handed over is one higher than the option, so options 1 to 4 arrive as 2 to 5.
    HVRWorldController::getInstance()->openMarchDeploy(static_cast<uint32_t>(m_mainIndex), static_cast<uint32_t>(option + 1),
                                                       0, 11, -1, "", 0);
    if (option == 1)
        HVRNotificationCenter::sharedNotificationCenter()->postNotification(notice::kGuideIndexChange, String::create("TX_15"));
    // Closing comes last, after the march panel has been requested and, for the first option, the
    // guide has been notified.
    closeSelf();
}

void HVRMonsterDetailDlg::onTipClick(Ref*, Control::EventType) {
    if (HVRTipsDlg* tips = HVRTipsDlg::create(H::text("1000134"), TextHAlignment::CENTER))
        HVRDialogController::getInstance()->addDialog(tips, false, true);
}

ControlButton* HVRMonsterDetailDlg::getButton(int option) const {
    return option >= 1 && option <= kOptions ? m_buttons[option - 1].get() : nullptr;
}

Node* HVRMonsterDetailDlg::getGuideNode(const std::string&) const {
    // The requested name plays no part: the answer is the first button, or null when it is unbound
    // or disabled.
    return m_buttons[0] && m_buttons[0]->isEnabled() ? m_buttons[0].get() : nullptr;
}

// Claiming every touch is what brings the matching onTouchEnded, where the decision to close is
// made.
bool HVRMonsterDetailDlg::onTouchBegan(Touch*, Event*) { return true; }

void HVRMonsterDetailDlg::onTouchEnded(Touch* touch, Event*) {
    // If the layout bound no m_bg, there is no inside area and any touch closes the dialog.
    if (!m_bg || !isTouchInside(m_bg.get(), touch)) closeSelf();
}

bool HVRMonsterDetailDlg::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_button1", ControlButton*, m_buttons[0]);
    HVR_BIND_MEMBER("m_button2", ControlButton*, m_buttons[1]);
    HVR_BIND_MEMBER("m_button3", ControlButton*, m_buttons[2]);
    HVR_BIND_MEMBER("m_button4", ControlButton*, m_buttons[3]);
    HVR_BIND_MEMBER("m_titleText", HVRLabel*, m_titleText);
    HVR_BIND_MEMBER("m_richTTFNode", Node*, m_richTTFNode);
    HVR_BIND_MEMBER("m_bg", Scale9Sprite*, m_bg);
    return false;
}

SelectorResolver::ControlHandler HVRMonsterDetailDlg::onResolveCCBCCControlSelector(Ref* target,
                                                                                    const std::string& selectorName) {
    HVR_BIND_SELECTOR_TARGET_CHECK();
    HVR_BIND_CONTROL_SELECTOR("onClickButton1", onClickButton1);
    HVR_BIND_CONTROL_SELECTOR("onClickButton2", onClickButton2);
    HVR_BIND_CONTROL_SELECTOR("onClickButton3", onClickButton3);
    HVR_BIND_CONTROL_SELECTOR("onClickButton4", onClickButton4);
    HVR_BIND_CONTROL_SELECTOR("onTipClick", onTipClick);
    return nullptr;
}
