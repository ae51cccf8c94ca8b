/*
 * Lets the player choose a unit, set a count and order it, for soldiers, traps or missiles
 * depending on the building's type. Loading the layout fills a name-to-node table, and later code
 * reaches the layout through it, where missing names do nothing. Slider, number box and plus and
 * minus buttons meet in setCount, which clamps the count and redraws costs and buttons. Both order
 * buttons end in train, which checks again and sends a command whose callbacks update the unit and
 * clear the busy state. While a job runs, update drives a countdown bar in place of the order
 * controls.
 */
#include "view/dialog/soldier/HVRProduceSoldierDlg.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdio>

#include "Ext/HVRCountEntry.h"
#include "Ext/GUI/CCBLoadFile.h"
#include "Ext/GUI/CCSliderBar.h"
#include "Ext/GUI/HVRBindMember.h"
#include "Ext/GUI/HVRClipNode.h"
#include "Ext/GUI/HVRLabel.h"
#include "Ext/GUI/HVRWaitView.h"
#include "Ext/HVRCityNotifications.h"
#include "Ext/HVRCommonUtils.h"
#include "Ext/HVRDevice.h"
#include "Ext/HVRGameDataNotifications.h"
#include "Ext/HVRLoadSprite.h"
#include "Ext/HVRNotificationCenter.h"
#include "Ext/HVRNumberText.h"
#include "Ext/HVRSingleton.h"
#include "Ext/HVRTextHelpers.h"
#include "command/BuildingCommands.h"
#include "command/LoginCommands.h"
#include "command/MissileCommands.h"
#include "command/NetResult.h"
#include "command/QueueCommands.h"
#include "controller/HVRArmyController.h"
#include "controller/HVRBuildingController.h"
#include "controller/HVRDialogController.h"
#include "controller/HVRGameController.h"
#include "controller/HVRGuideController.h"
#include "controller/HVRNotices.h"
#include "controller/HVRParticleController.h"
#include "controller/HVRQueueController.h"
#include "controller/HVRSoundController.h"
#include "controller/HVRTaskController.h"
#include "model/Army.h"
#include "model/HVRDictReader.h"
#include "model/HVRGlobalData.h"
#include "model/HVRRecordHelpers.h"
#include "view/HVRGameUI.h"
#include "view/dialog/HVRBuyResConfirmDlg.h"
#include "view/dialog/tip/HVRTipsDlg.h"
#include "view/guiExt/ArmyScrollView.h"

using namespace engine;
using R = HVRDictReader;
namespace H = HVRRecordHelpers;

namespace {

// Names the one-shot timer that train starts. The callbacks unschedule it by the same key, so a
// reply in time stops the reload prompt from appearing.
constexpr const char* kReloadKey = "produce.soldier.reload";
// Tags the delayed settle action, so that the next touch end can find and stop the one still
// waiting.
constexpr int kSettleActionTag = 321;

HVRGlobalData* data() { return HVRGlobalData::shared(); }
HVRGameUI* mainScreen() { return HVRSingleton<HVRGameUI>::existing(); }
void post(const char* name, Ref* object = nullptr) {
    HVRNotificationCenter::sharedNotificationCenter()->postNotification(name, object);
}

// The sum of "para1" (or "para2") over the player's buildings of a type.
int sumPara(int type, bool second) {
    // Building keys carry the type in front of the last three digits: 419000002 / 1000 gives
    // 419000. The sum is 64 bits wide, so adding several large values cannot overflow before the
    // clamp brings it back to int.
    int64_t sum = 0;
    for (const auto& entry : data()->buildings)
        if (entry.first / 1000 == type) sum += second ? entry.second.para2 : entry.second.para1;
    return H::clampInt(sum);
}

// Joins two numbers by a format: "%d;%d" with 423000001 and 1 gives "423000001;1". Two ints and a
// separator need at most 23 characters, well within the buffer.
std::string keyCount(const char* format, int a, int b) {
    char text[48];
    std::snprintf(text, sizeof text, format, a, b);
    return text;
}

// One number by a printf format, so "%.2f" turns 1.5 into "1.50". Output beyond 47 characters
// would be cut off, not written past the buffer.
std::string formatFloat(const char* format, double value) {
    char text[48];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

// The digits of a text as a count (at most INT_MAX); -1 when it has none.
int64_t digitsValue(const std::string& text) {
    const std::string digits = hvr_count::digitsOnly(text);
    // The -1 keeps an empty box apart from a typed 0. Callers rely on the upper limit of INT_MAX
    // when they cast the result to int.
    return digits.empty() ? -1 : hvr_count::countOf(digits, INT_MAX);
}

const HVRArmyInfo& emptyUnit() {
    static const HVRArmyInfo* empty = new HVRArmyInfo();
    return *empty;
}

// The class that a layout node must have to be accepted under a name. Node is the loosest and
// takes whatever is not null.
enum class Kind { Node, Label, Button, Sprite, Scale9 };

// The name is a bare pointer, so it must point to text that outlives the static table, as the
// string literals below do.
struct Row {
    const char* name;
    Kind kind;
};

// The members of the layout "QELProductionSoldierView".
const std::vector<Row>& firstLayoutRows() {
    // Built on the first call and reused by later dialogs. A name has to be spelled as the layout
    // spells it, odd spellings included, and one that is missing here is not bound by bindCommon.
    static const std::vector<Row> rows = [] {
        std::vector<Row> list;
        for (const char* name : {"m_bottomNodeAll", "m_bg", "m_have", "m_arcNode", "m_resNode", "m_makeResNode",
                                 "m_bottomNode", "m_soldierNode", "m_soldierIconNode", "m_particleNode",
                                 "m_sliderNode", "m_useEditNode", "m_cdBarNode", "m_infoNode", "m_armyValueNode",
                                 "m_missileValueNode"})
            list.push_back({name, Kind::Node});
        for (const char* name : {"m_infoBtn", "m_immediateBtn", "m_trainBtn", "m_fortHelpBtn", "m_clearCDBtn"})
            list.push_back({name, Kind::Button});
        for (const char* name : {"m_numTxt", "m_numValueTxt", "m_numValueTxt2", "m_woodTxt", "m_useWoodTxt",
                                 "m_stoneTxt", "m_useStoneTxt", "m_ironTxt", "m_useIronTxt", "m_foodTxt",
                                 "m_useFoodTxt", "m_useMoneyTxt", "m_timeTxt", "m_btnTitle1", "m_btnUseGoldTxt",
                                 "m_btnTitle2", "m_lockTxt", "m_fortLimitTxt", "m_nameText", "m_timeText",
                                 "m_cdBtnTxt", "m_cdGoldTxt", "m_unitName"})
            list.push_back({name, Kind::Label});
        list.push_back({"m_progrossBar", Kind::Sprite});
        for (const char* name :
             {"m_att_name1", "m_att_name2", "m_att_name3", "m_att_num1", "m_att_num2", "m_att_num3",
              "m_missile_value1", "m_missile_value2", "m_missile_value3", "m_missle_des1", "m_missle_des2",
              "m_missle_des3", "m_att_Text1", "m_att_Text2", "m_att_Text3", "m_att_Text4", "m_att_Text5",
              "m_label_att", "m_label_def", "m_label_life", "m_text_att", "m_text_def", "m_text_life"})
            list.push_back({name, Kind::Label});
        for (const char* name : {"m_att_bar1", "m_att_bar2", "m_att_bar3", "m_skill_bg1", "m_skill_bg2",
                                 "m_skill_bg3", "m_skill_icon1", "m_skill_icon2", "m_skill_icon3"})
            list.push_back({name, Kind::Sprite});
        for (const char* name : {"m_skill_iconNode1", "m_skill_iconNode2", "m_skill_iconNode3",
                                 "m_build_info_bg1", "m_build_info_bg2", "m_build_info_bg3"})
            list.push_back({name, Kind::Node});
        return list;
    }();
    return rows;
}

// A dynamic_cast of null gives null, so a null node fails for whichever kind is asked, without a
// separate test. Subclasses of the wanted class pass.
bool kindMatches(Kind kind, Node* node) {
    switch (kind) {
        case Kind::Node: return node != nullptr;
        case Kind::Label: return dynamic_cast<HVRLabel*>(node) != nullptr;
        case Kind::Button: return dynamic_cast<ControlButton*>(node) != nullptr;
        case Kind::Sprite: return dynamic_cast<Sprite*>(node) != nullptr;
        case Kind::Scale9: return dynamic_cast<Scale9Sprite*>(node) != nullptr;
    }
    return false;
}

}  // namespace

// This observer lasts as long as the object, unlike the resource observer, which comes and goes
// with onEnter and onExit. The harvest notice therefore clears the busy state even when the dialog
// is off the stage.
HVRProduceSoldierDlg::HVRProduceSoldierDlg() {
    HVRNotificationCenter::sharedNotificationCenter()->addObserver(
        this, &HVRProduceSoldierDlg::immediatelyHarvestFinish, notice::kQuickTroopsHarvest);
}

// Undoes what the constructor and initDialog set up. The flag matters when init failed before the
// sheets were loaded: releasing them then would upset the balance of loads and releases.
// m_spriteSheet must still hold the value it was loaded with.
HVRProduceSoldierDlg::~HVRProduceSoldierDlg() {
    removeWaitView();
    if (m_sheetsLoaded)
        for (int sheet : {312, 502, m_spriteSheet}) HVRLoadSprite::doResourceByCommonIndex(sheet, false);
    HVRNotificationCenter::sharedNotificationCenter()->removeObserver(this, notice::kQuickTroopsHarvest);
}

// The arguments are stored before initDialog because the building type, the sprite sheet and the
// unit list all depend on the key. If init fails, delete runs the destructor, which gives back
// sheets already loaded, and the caller gets null. On success the dialog is autoreleased, so a
// caller that wants to keep it must retain it or add it to a parent.
HVRProduceSoldierDlg* HVRProduceSoldierDlg::create(int buildingKey, int guideNum, bool showLight) {
    auto* dialog = new (std::nothrow) HVRProduceSoldierDlg();
    if (!dialog) return nullptr;
    dialog->m_buildingKey = buildingKey;
    dialog->m_guideNum = guideNum;
    dialog->m_showLight = showLight;
    if (!dialog->initDialog()) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

// --- members ---

Node* HVRProduceSoldierDlg::member(const std::string& name) const {
    // A linear search that gives null both for an unknown name and for a name stored with null,
    // which is why the callers test the result.
    for (const auto& entry : m_members)
        if (entry.first == name) return entry.second.get();
    return nullptr;
}

Node* HVRProduceSoldierDlg::getMember(const std::string& name) const { return member(name); }

// Null also when the member exists but is not an HVRLabel.
HVRLabel* HVRProduceSoldierDlg::label(const std::string& name) const { return dynamic_cast<HVRLabel*>(member(name)); }

// A name without a label is passed over silently, so the shared code can set texts that a given
// layout does not have.
void HVRProduceSoldierDlg::setLabel(const std::string& name, const std::string& text) const {
    if (HVRLabel* found = label(name)) found->setString(text);
}

void HVRProduceSoldierDlg::setVisible(const std::string& name, bool visible) const {
    if (Node* found = member(name)) found->setVisible(visible);
}

// Keeps one entry per name. Binding a name again replaces its node in place, so member never meets
// an older node first.
void HVRProduceSoldierDlg::storeMember(const std::string& name, Node* node) {
    for (auto& entry : m_members)
        if (entry.first == name) {
            entry.second = node;
            return;
        }
    m_members.emplace_back(name, node);
}

// Returns true as soon as the name is known, even if the node is of the wrong class. In that case
// the mismatch is reported and null is stored, so later code sees a missing member and not a node
// that it would misuse. False tells the caller that the name does not belong to this table.
bool HVRProduceSoldierDlg::bindCommon(const std::string& memberName, Node* node) {
    for (const Row& row : firstLayoutRows()) {
        hvr_bind::noteRow(row.name);
        if (!hvr_bind::sameName(memberName, row.name)) continue;
        const bool fits = kindMatches(row.kind, node);
        if (!fits)
            hvr_bind::reportBadMember(memberName, node, "Classes/view/dialog/HVRProduceSoldierDlg",
                                      "onAssignCCBMemberVariable", __LINE__);
        storeMember(memberName, fits ? node : nullptr);
        return true;
    }
    return false;
}

bool HVRProduceSoldierDlg::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    return bindCommon(memberName, node);
}

SelectorResolver::MenuItemHandler HVRProduceSoldierDlg::onResolveCCBCCMenuItemSelector(Ref*, const std::string&) {
    return {};
}

SelectorResolver::ControlHandler HVRProduceSoldierDlg::onResolveCCBCCControlSelector(Ref* target,
                                                                                   const std::string& selectorName) {
    HVR_BIND_SELECTOR_TARGET_CHECK();
    HVR_BIND_CONTROL_SELECTOR("onImmediateBtnClick", onImmediateBtnClick);
    HVR_BIND_CONTROL_SELECTOR("onTrainBtnClick", onTrainBtnClick);
    HVR_BIND_CONTROL_SELECTOR("onInfoBtnClick", onInfoBtnClick);
    HVR_BIND_CONTROL_SELECTOR("onFortHelpClick", onFortHelpClick);
    HVR_BIND_CONTROL_SELECTOR("onAddClick", onAddClick);
    HVR_BIND_CONTROL_SELECTOR("onReduceClick", onReduceClick);
    HVR_BIND_CONTROL_SELECTOR("onClearCDClick", onClearCDClick);
    return {};
}

// The writable counterpart of currentUnit, with the same choice of table: traps first, then
// missiles, otherwise soldiers. It gives null for an unknown id instead of the shared empty unit,
// which must not be written to.
HVRArmyInfo* HVRProduceSoldierDlg::currentUnitRecord() {
    auto& table = m_isTrap ? data()->forts : m_isMissile ? data()->missiles : data()->soldiers;
    auto found = table.find(m_currentId);
    return found == table.end() ? nullptr : &found->second;
}

// Doesn't fail: an empty or unknown id gives the shared empty unit, so callers can read costs and
// levels without a test.
const HVRArmyInfo& HVRProduceSoldierDlg::currentUnit() const {
    const auto& table = m_isTrap ? data()->forts : m_isMissile ? data()->missiles : data()->soldiers;
    auto found = table.find(m_currentId);
    return found == table.end() ? emptyUnit() : found->second;
}

// --- init ---

bool HVRProduceSoldierDlg::initDialog() {
    if (!HVRBaseDialog::init()) return false;
    // The two flags choose the table, texts and commands for the rest of the dialog's life, so
    // they are set before anything else asks for them.
    const int type = buildingType();
    m_isTrap = type == kTrapBuilding;
    m_isMissile = type == kMissileBuilding;
    // Traps and missiles share sheet 204 and a negative key uses 200. Otherwise the sheet follows
    // from the key's leading digits: 425000001 / 1000000 is 425, and 425 - 223 gives 202.
    m_spriteSheet = m_isTrap || m_isMissile ? 204 : (m_buildingKey < 0 ? 200 : m_buildingKey / 1000000 - 223);
    // The sheets come first, because the layout and the sprites below look up their frames by
    // name. The flag after the loop is set before the layout can fail, so the destructor releases
    // them on that path too.
    for (int sheet : {m_spriteSheet, 312, 502}) HVRLoadSprite::doResourceByCommonIndex(sheet, true);
    m_sheetsLoaded = true;

    // Loading calls back into onAssignCCBMemberVariable and the control selector resolver. The
    // member table is empty before this call, so no member or label lookup may move above it.
    Node* layout = CCBLoadFile(layoutName(), this, this);
    if (!layout) return false;
    setContentSize(layout->getContentSize());
    // Lowers the bottom group by the extra screen height that getExtendHeight reports.
    if (Node* bottom = member("m_bottomNodeAll")) bottom->setPositionY(bottom->getPositionY() - getExtendHeight());
    afterLayout();
    // These pointers are kept because they are used often or on each frame. They may be null when
    // the layout lacks the node or has another class there, hence the tests wherever they are
    // used.
    m_trainBtn = dynamic_cast<ControlButton*>(member("m_trainBtn"));
    m_immediateBtn = dynamic_cast<ControlButton*>(member("m_immediateBtn"));
    m_infoBtn = dynamic_cast<ControlButton*>(member("m_infoBtn"));
    m_fortHelpBtn = dynamic_cast<ControlButton*>(member("m_fortHelpBtn"));
    m_clearCDBtn = dynamic_cast<ControlButton*>(member("m_clearCDBtn"));
    m_progrossBar = member("m_progrossBar");
    m_cdGoldLabel = label("m_cdGoldTxt");
    m_timeLabel = label("m_timeText");

    // The slider.
    Scale9Sprite* track = Scale9Sprite::createWithSpriteFrameName("bar2_bg.png");
    Sprite* progress = Sprite::createWithSpriteFrameName("bar2_bar.png");
    Sprite* thumb = Sprite::createWithSpriteFrameName("bar2_btn.png");
    // If a frame is missing, an empty sprite takes its place, so the setters and the slider below
    // still have an object to work on.
    if (!track) track = Scale9Sprite::create();
    if (!progress) progress = Sprite::create();
    if (!thumb) thumb = Sprite::create();
    track->setAnchorPoint(Vec2(0.5f, 0.5f));
    track->setPosition(145, 18);
    track->setContentSize(Size(290, 20));
    m_slider = CCSliderBar::createSlider(track, progress, thumb);
    if (m_slider) {
        m_slider->setMinimumValue(0);
        // The slider holds a fraction from 0 to 1, not a count. A change of the largest count
        // therefore needs no new range: moveSlider multiplies by the maximum and
        // setSliderFromCount divides by it.
        m_slider->setMaximumValue(1.0f);
        const float width = progress->getContentSize().width;
        m_slider->setProgressScaleX(width > 0 ? 280 / width : 0);
        m_slider->setTag(1);
        m_slider->setPosition(-100, -57);
        m_slider->addTargetWithActionForControlEvents(
            this, [this](Ref* sender, Control::EventType event) { moveSlider(sender, event); },
            Control::EventType::VALUE_CHANGED);
        if (Node* holder = member("m_sliderNode")) holder->addChild(m_slider.get(), 1);
    }

    // The number box.
    Scale9Sprite* frame = Scale9Sprite::createWithSpriteFrameName("frame_text2.png");
    if (!frame) frame = Scale9Sprite::create();
    frame->setInsetLeft(10);
    frame->setInsetRight(10);
    frame->setInsetTop(10);
    frame->setInsetBottom(10);
    // The frame gives the box its size and touch area but is itself invisible.
    frame->setOpacity(0);
    m_editBox = EditBox::create(Size(122, 32), frame);
    m_editBox->setInputMode(EditBox::InputMode::NUMERIC);
    m_editBox->setMaxLength(12);
    m_editBox->setReturnType(EditBox::KeyboardReturnType::DONE);
    // Makes this dialog receive editBoxTextChanged while the player types and editBoxReturn when
    // the entry is finished.
    m_editBox->setDelegate(this);
    if (Node* holder = member("m_useEditNode")) {
        m_editBox->setPosition(holder->getContentSize().width / 2, holder->getContentSize().height / 2);
        holder->addChild(m_editBox.get());
    }

    // The building and its units.
    HVRBuildingController* city = HVRBuildingController::getInstance();
    std::string openArms;
    m_buildingName.clear();
    // Key -1 stands for no building at all: the units come from the database item and the level is
    // fixed at 5. The building name stays empty, and refresh tests for that.
    if (m_buildingKey == -1) {
        openArms = R::getString(H::dbItem("423000"), "open_arms");
        m_buildingLevel = 5;
    } else {
        // Units and level come from the building of this type that the city controller picks as
        // the highest, not from the building under m_buildingKey. With none, the list of open
        // units is empty.
        const int key = city->getMaxLvBuildByType(type, 999);
        if (key > 0 && city->hasBuilding(key)) {
            const HVRFunBuildInfo& building = city->getFunbuildById(key);
            m_buildingLevel = building.level;
            openArms = building.openArms;
            m_buildingName = building.name;
        }
    }
    m_unitIds = HVRArmyController::getInstance()->getCreateSoldierIds(openArms, m_isTrap, m_isMissile);
    const auto& table = m_isTrap ? data()->forts : m_isMissile ? data()->missiles : data()->soldiers;
    int best = 0;
    m_selectedIndex = 0;
    // Picks the unit with the highest unlock level that the building reaches. With unlock levels
    // 1, 4, 7, 10 and building level 8, index 3 is refused, index 2 sets best to 7, and the lower
    // ones no longer qualify, so index 2 wins. Running from the end with >= gives a tie to the
    // lower index. If nothing qualifies, index 0 stays and is shown as locked.
    for (int i = static_cast<int>(m_unitIds.size()) - 1; i >= 0; --i) {
        auto found = table.find(m_unitIds[i]);
        const int unlock = found == table.end() ? 0 : found->second.unlockLevel;
        if (unlock <= m_buildingLevel && unlock >= best) {
            m_selectedIndex = i;
            best = unlock;
        }
    }
    // Without units the id is empty. currentUnit then returns the empty unit and canOrder refuses.
    m_currentId = m_unitIds.empty() ? std::string() : m_unitIds[m_selectedIndex];

    // Labels and panels by kind.
    setLabel("m_numTxt", H::text("104907", {""}));
    if (m_isTrap || m_isMissile) {
        setLabel("m_btnTitle1", H::text("102128"));
        if (m_trainBtn) m_trainBtn->setTitleForState(H::text("102126"), Control::State::NORMAL);
        if (m_isTrap)
            setLabel("m_fortLimitTxt", H::text("102143", {std::to_string(currentUnit().free),
                                                          std::to_string(getMaxFort())}));
    } else {
        setLabel("m_btnTitle1", H::text("102132"));
        if (m_trainBtn) m_trainBtn->setTitleForState(H::text("102131"), Control::State::NORMAL);
    }
    showValuePanels();
    if (m_fortHelpBtn) m_fortHelpBtn->setVisible(false);
    setVisible("m_cdBarNode", false);

    // The clip of the queue bar.
    if (m_progrossBar && m_progrossBar->getParent()) {
        // Moves the bar into a clip node that takes its old place, with the bar at the clip's
        // origin, so it looks unmoved. Changing the clip's width in update then reveals more or
        // less of it without stretching the picture.
        Node* bar = m_progrossBar.get();
        m_progressClip = HVRClipNode::create(bar->getContentSize());
        m_progressClip->setAnchorPoint(Vec2::ZERO);
        m_progressClip->setPosition(bar->getPosition());
        bar->getParent()->addChild(m_progressClip.get());
        // Holds the bar between leaving the old parent and joining the clip, when the parent's
        // reference is gone. The release after addChild balances it. Removing without cleanup
        // leaves its actions and timers alone.
        bar->retain();
        bar->removeFromParentAndCleanup(false);
        bar->setPosition(Vec2::ZERO);
        m_progressClip->addChild(bar);
        bar->release();
    }

    // The building's running job.
    m_shownQueueId = kNoQueue;
    const int queueType = HVRCommonUtils::getQueueTypeByBuildType(type);
    HVRQueueController* queues = HVRQueueController::getInstance();
    // Type -1 means the building has no queue, and the id stays at kNoQueue, which tells update
    // and refresh that no countdown is shown.
    if (queueType != -1) m_shownQueueId = queues->getMinTimeQidByType(queueType, "");
    if (m_shownQueueId != kNoQueue) {
        if (HVRQueueInfo* queue = queues->getQueue(m_shownQueueId))
            setLabel("m_nameText",
                     HVRCommonUtils::getNameById(std::to_string(HVRQueueController::getItemId(queue->key))));
        setLabel("m_cdBtnTxt", H::text("104903"));
        setVisible("m_cdBarNode", true);
        setVisible("m_bottomNode", false);
        setVisible("m_resNode", false);
    }
    // Fills in time, price and bar before the dialog is first drawn. If the job has already ended,
    // update switches back to the order controls. It does not close the dialogs here, because the
    // dialog has no parent yet.
    update(1.0f);
    finishInit();
    return true;
}

void HVRProduceSoldierDlg::afterLayout() {
    setVisible("m_infoNode", false);
    for (const char* name : {"m_skill_icon1", "m_skill_icon2", "m_skill_icon3"})
        if (Node* icon = member(name)) icon->setScale(0.5f);
}

// The missile figures and the army figures share the screen, so one of the two panels is visible
// at a time. The info button opens details that missiles don't have.
void HVRProduceSoldierDlg::showValuePanels() {
    setVisible("m_missileValueNode", m_isMissile);
    setVisible("m_armyValueNode", !m_isMissile);
    if (m_infoBtn) m_infoBtn->setVisible(!m_isMissile);
}

// Has to run after showValuePanels, which makes the info button visible for traps. Hiding it here
// leaves it to soldiers alone.
void HVRProduceSoldierDlg::finishInit() {
    for (const char* name : {"m_text_att", "m_text_def", "m_text_life"})
        if (HVRLabel* text = label(name)) text->setDimensions(Size(350, 0));
    if (m_isTrap && m_infoBtn) m_infoBtn->setVisible(false);
}

// --- life ---

void HVRProduceSoldierDlg::AsyLoadRes2(Ref*) {
    // The picker is made on the first entry and kept, so coming back to the dialog preserves its
    // selection. The refresh after it runs on each entry.
    if (!m_picker) {
        Array* entries = Array::create();
        const auto& table = m_isTrap ? data()->forts : m_isMissile ? data()->missiles : data()->soldiers;
        for (size_t i = 0; i < m_unitIds.size(); ++i) {
            auto found = table.find(m_unitIds[i]);
            if (found == table.end()) continue;
            Army* army = Army::create();
            // The index is the position in m_unitIds, not in the picker's list. If a unit without
            // a record is skipped, the later ones keep their true positions: skipping position 1
            // of three leaves the indices 0 and 2.
            army->index = static_cast<int>(i);
            army->name = found->second.getName();
            army->picture = found->second.getHeadIcon(0);
            army->locked = m_buildingLevel < found->second.unlockLevel;
            army->sheetIndex = 204;
            army->id = m_unitIds[i];
            entries->addObject(army);
        }
        m_picker = ArmyScrollView::create(entries, 2, m_selectedIndex, m_buildingKey);
        if (m_picker) {
            m_picker->setCallback(this, &HVRProduceSoldierDlg::arcButtonClick);
            if (Node* holder = member("m_arcNode")) holder->addChild(m_picker.get());
        }
    }
    refresh(nullptr);
}

// The picker and the first refresh come before the resource observer and the per-frame update, so
// both find a filled panel. The observer, update and touches are switched off again in onExit.
void HVRProduceSoldierDlg::onEnter() {
    HVRBaseDialog::onEnter();
    AsyLoadRes2(nullptr);
    HVRNotificationCenter::sharedNotificationCenter()->addObserver(this, &HVRProduceSoldierDlg::refreshResource,
                                                                 notice::kCityResourcesUpdate);
    scheduleUpdate();
    setTouchEnabled(true);
    HVRGuideController* guide = HVRGuideController::getInstance();
    if (guide->isInQuestGuide() && m_trainBtn) {
        if (HVRQuestInfo* quest = HVRTaskController::getInstance()->getRecommendQuest(false)) {
            const std::string id = quest->itemId;
            const int type = buildingType();
            // Lights the train button when the recommended quest fits this building: quest 2403001
            // with type 423000, or quest 2403002 with type 425000.
            if ((id == "2403001" && type == 423000) || (id == "2403002" && type == 425000))
                guide->showGuideLightOnNode(m_trainBtn.get(), 2);
        }
    }
    if (m_showLight) showGuideLight();
}

// Takes back what onEnter switched on. Unscheduling the callbacks also cancels a pending reload
// check. The direct call to the harvest handler removes the wait view and clears m_busy, so a
// dialog that is entered again accepts orders.
void HVRProduceSoldierDlg::onExit() {
    HVRGuideController::getInstance()->removeGuideLightNode();
    unscheduleAllCallbacks();
    unscheduleUpdate();
    HVRNotificationCenter::sharedNotificationCenter()->removeObserver(this, notice::kCityResourcesUpdate);
    if (HVRGameUI* screen = mainScreen()) screen->showResourceBar(false);
    immediatelyHarvestFinish(nullptr);
    setTouchEnabled(false);
    HVRBaseDialog::onExit();
}

// --- the picker and the panel ---

void HVRProduceSoldierDlg::arcButtonClick() {
    if (!m_picker) return;
    const int index = m_picker->getSelectedIndex();
    const std::string before = m_currentId;
    // An index outside the list leaves the current unit as it was, which leads into the branch for
    // an unchanged unit.
    if (index >= 0 && index < static_cast<int>(m_unitIds.size())) m_currentId = m_unitIds[index];
    HVRSoundController::sharedSound()->playEffects("ui_confirm");
    // Choosing the same unit again keeps the count the player has set and just brings the picture
    // back from the pressed state of pressUnitPicture. A different unit gets a full refresh and a
    // new starting count.
    if (m_currentId == before && m_unitPicture) {
        m_unitPicture->setOpacity(20);
        m_unitPicture->runAction(Spawn::create({ScaleTo::create(0.1f, m_pictureScale), FadeTo::create(0.1f, 255)}));
        return;
    }
    refresh(nullptr);
}

// The empty dictionary is a mere marker: refresh tests whether its argument is null and does not
// look inside. Passing one makes it keep the player's count when resources change.
void HVRProduceSoldierDlg::refreshResource(Ref*) { refresh(Dictionary::create()); }

void HVRProduceSoldierDlg::addSoldierIcon(const HVRArmyInfo& unit) {
    // Traps have no body picture in use here, so their small head icon is shown 2.5 times
    // enlarged. The scale is kept because the press and release animations must return to it.
    m_pictureScale = m_isTrap ? 2.5f : 1.0f;
    const std::string picture = m_isTrap ? unit.getHeadIcon(0) : unit.getBodyIcon(0);
    Sprite* sprite = Sprite::createWithSpriteFrameName(picture);
    if (!sprite) sprite = Sprite::create();
    sprite->setAnchorPoint(Vec2(0.5f, 0));
    sprite->setScale(m_pictureScale);
    // Grey marks a unit whose unlock level is above the building's level.
    if (m_buildingLevel < unit.unlockLevel) sprite->setColor(Color3B::GRAY);
    sprite->setOpacity(20);
    sprite->runAction(Spawn::create({ScaleTo::create(0.1f, m_pictureScale), FadeTo::create(0.1f, 255)}));
    // Remembered so that presses can animate it. The method doesn't remove an older picture, so
    // refresh has to empty the holder first.
    m_unitPicture = sprite;
    if (Node* holder = member("m_soldierIconNode")) holder->addChild(sprite);
}

void HVRProduceSoldierDlg::fillFigures(const HVRArmyInfo& unit) {
    const auto& maxima = data()->soldierStatMaxima;
    // Turns a figure into a bar scale between none and full: attack 30 with a largest attack of
    // 120 gives 0.25. An unknown or zero maximum gives an empty bar and avoids a division by zero.
    auto ratio = [](double value, double most) { return most > 0 ? static_cast<float>(value / most) : 0.f; };
    // A lookup that gives 0 for a missing key, which ratio then turns into an empty bar.
    auto largest = [](const std::map<std::string, int>& table, const char* key) {
        auto found = table.find(key);
        return found == table.end() ? 0 : found->second;
    };
    setLabel("m_unitName", unit.getName());
    setLabel("m_att_name1", H::text("103600") + ": ");
    if (m_isTrap) {
        setLabel("m_att_name2", H::text("103603") + ": ");
        setLabel("m_att_name3", H::text("102163") + ": ");
        setLabel("m_att_num1", std::to_string(unit.attack));
        setLabel("m_att_num2", "1");
        setLabel("m_att_num3", formatFloat("%.2f", unit.power));
        if (Node* bar = member("m_att_bar1")) bar->setScaleX(ratio(unit.attack, largest(data()->fortStatMaxima, "attack")));
        // Trap power is measured against a fixed 7 and not a table maximum, so a power of 3.5
        // fills half the bar.
        if (Node* bar = member("m_att_bar3")) bar->setScaleX(ratio(unit.power, 7));
    } else if (m_isMissile) {
        // Clears the attack caption set above for all kinds, since missiles have their own three
        // captions and values.
        setLabel("m_att_name1", "");
        setLabel("m_missile_value1", H::text("88100002"));
        setLabel("m_missile_value2", H::text("88100003"));
        setLabel("m_missile_value3", H::text("88100004"));
        setLabel("m_missle_des1", formatFloat("%.1f", unit.power));
        setLabel("m_missle_des2", std::to_string(unit.distance));
        setLabel("m_missle_des3", H::text(R::getString(H::dbItem(unit.id), "description1")));
    } else {
        setLabel("m_att_name2", H::text("103601") + ": ");
        setLabel("m_att_name3", H::text("103605") + ": ");
        setLabel("m_att_num1", CC_CMDITOA(unit.attack));
        setLabel("m_att_num2", CC_CMDITOA(unit.defence));
        setLabel("m_att_num3", CC_CMDITOA(unit.health));
        if (Node* bar = member("m_att_bar1")) bar->setScaleX(ratio(unit.attack, largest(maxima, "attack")));
        if (Node* bar = member("m_att_bar2")) bar->setScaleX(ratio(unit.defence, largest(maxima, "defence")));
        if (Node* bar = member("m_att_bar3")) bar->setScaleX(ratio(unit.health, largest(maxima, "health")));
    }
}

void HVRProduceSoldierDlg::refresh(Ref* argument) {
    // Empties both holders first, because the pictures and particles are added anew on each
    // refresh and would pile up. The picture pointer is dropped with them, so that no animation
    // runs on the removed sprite.
    if (Node* holder = member("m_soldierIconNode")) holder->removeAllChildren();
    if (Node* holder = member("m_particleNode")) holder->removeAllChildren();
    m_unitPicture = nullptr;
    HVRBuildingController* city = HVRBuildingController::getInstance();
    const int mainLevel = city->getMainCityLv(true);
    setVisible("m_stoneNode", mainLevel >= city->stoneOpenLevel());
    setVisible("m_ironNode", mainLevel >= city->ironOpenLevel());

    const HVRArmyInfo& unit = currentUnit();
    fillFigures(unit);

    // A locked unit shows its picture in grey and the level it needs, hides the costs and count
    // controls, disables both order buttons and stops here. The count is left as it is.
    if (m_buildingLevel < unit.unlockLevel) {
        const std::string name = m_buildingName.empty() ? std::string() : H::text(m_buildingName);
        const std::string level = std::to_string(unit.unlockLevel);
        setLabel("m_lockTxt", H::text(m_isMissile ? "88100020" : "102119", {name, level}));
        setVisible("m_makeResNode", false);
        setVisible("m_bottomNode", false);
        setVisible("m_sliderNode", false);
        setLabel("m_numValueTxt", "0");
        addSoldierIcon(unit);
        setVisible("m_lockTxt", true);
        if (m_trainBtn) m_trainBtn->setEnabled(false);
        if (m_immediateBtn) m_immediateBtn->setEnabled(false);
        return;
    }
    addSoldierIcon(unit);
    if (m_isTrap) {
        if (Node* holder = member("m_particleNode")) {
            HVRParticleController::addParticleTo(holder, "construct_1");
            HVRParticleController::addParticleTo(holder, "construct_2");
        }
    }
    setVisible("m_makeResNode", true);
    // Shows the order controls again after a locked unit. A running job must hide them once more,
    // which the end of this method does.
    setVisible("m_bottomNode", true);
    setVisible("m_sliderNode", true);
    setLabel("m_lockTxt", "");

    const int most = getTrainMax();
    if (!m_isTrap && !m_isMissile) {
        // Without an argument soldiers start at the largest count, except that building type
        // 423000 with quest 2202101 suggests 15. With one, the current count is set again, which
        // clamps it to a changed maximum and redraws the costs.
        if (!argument) {
            int count = most;
            if (buildingType() == 423000) {
                HVRQuestInfo* quest = HVRTaskController::getInstance()->getRecommendQuest(false);
                if (quest && quest->itemId == "2202101") count = 15;
            }
            setCount(count);
        } else {
            setCount(m_count);
        }
    } else if (argument) {
        setCount(m_count);
    } else {
        const int stored = UserDefault::getInstance()->getIntegerForKey(("trap_" + m_currentId).c_str(), 0);
        // With nothing stored, the start is what the resources can pay for, limited by the
        // maximum: enough for 40 with a maximum of 25 gives 25. If they pay for none, setCount
        // still raises the result to 1.
        setCount(stored > 0 ? 1 : std::min(getFortResourceTrainMax(), most));
    }

    const HVRResourceInfo& stock = data()->resources;
    setLabel("m_woodTxt", HVRCommonUtils::ITOA_K(stock.wood));
    setLabel("m_stoneTxt", HVRCommonUtils::ITOA_K(stock.stone));
    setLabel("m_ironTxt", HVRCommonUtils::ITOA_K(stock.iron));
    setLabel("m_foodTxt", HVRCommonUtils::ITOA_K(stock.food));
    if (m_isTrap) {
        int owned = 0;
        for (const auto& entry : data()->forts) owned += entry.second.free;
        setLabel("m_fortLimitTxt", H::text("102143", {std::to_string(owned), std::to_string(getMaxFort())}));
    }
    setLabel("m_numValueTxt", std::to_string(unit.free + unit.march));
    if (m_isTrap) {
        setLabel("m_numValueTxt2", H::text("102185") + std::to_string(HVRArmyController::getInstance()->getTotalFortNum()) +
                                       "/" + std::to_string(getMaxFort()));
        setVisible("m_numValueTxt2", true);
    } else {
        setVisible("m_numValueTxt2", false);
    }
    // The job's countdown takes the place of the order controls made visible further up, so this
    // has to come last.
    if (m_shownQueueId != kNoQueue) {
        setVisible("m_cdBarNode", true);
        setVisible("m_bottomNode", false);
        setVisible("m_resNode", false);
    }
}

// --- counts ---

int HVRProduceSoldierDlg::getMaxFort() const {
    // Added as double so that a fractional bonus counts before the cut to a whole number: 500 from
    // the buildings and a bonus of 20.5 give 520.
    const double capacity = static_cast<double>(sumPara(419000, false)) + HVRCommonUtils::getEffectValueByNum(88, true);
    return H::truncToInt(capacity);
}

int HVRProduceSoldierDlg::getFortRecommandCount() const {
    const int time = currentUnit().trainTime;
    // A unit that takes no time sets no limit, and the early return avoids dividing by zero.
    if (time <= 0) return INT_MAX;
    const double bonus = 1 + HVRCommonUtils::getEffectValueByNum(67, true) / 100.0;
    // Both percentages raise the count and a longer training time lowers it. With time 60 and no
    // bonuses it is 36000 / 60 = 600. With 20 from the effect and 10 from the buildings it is 1.2
    // * 36000 * 1.1 / 60 = 792.
    const double count = bonus * 36000 * (1 + sumPara(kTrapBuilding, true) / 100.0) / time;
    return H::truncToInt(count);
}

int HVRProduceSoldierDlg::getTrainMax() const {
    const HVRArmyInfo& unit = currentUnit();
    if (m_isMissile || unit.isMissile) return sumPara(kMissileBuilding, false);
    if (m_isTrap) {
        int owned = 0;
        for (const auto& entry : data()->forts) owned += entry.second.free;
        // The smaller of the free room and the recommended count: room for 500 with 480 owned
        // leaves 20, if the recommendation is higher. A full store still gives 1, so a positive
        // result does not prove that there is room. canOrder tests that separately.
        return std::max(1, std::min(getMaxFort() - owned, getFortRecommandCount()));
    }
    // Added in 64 bits, since two large int values could overflow. The soldier limit combines the
    // buildings' para1, a base value and a bonus, and is cut to int at the end.
    const int64_t sum = static_cast<int64_t>(sumPara(410000, false)) + HVRBuildingController::getInstance()->buildingBase[1];
    return H::truncToInt(static_cast<double>(sum) + HVRCommonUtils::getEffectValueByNum(131, true));
}

int HVRProduceSoldierDlg::getFortResourceTrainMax() const {
    const HVRArmyInfo& unit = currentUnit();
    const HVRResourceInfo& stock = data()->resources;
    if (m_guideNum > 0) {
        if (unit.food <= 0) return INT_MAX;
        return std::min(m_guideNum, stock.food) / unit.food;
    }
    int most = INT_MAX;
    const std::pair<int, int> costs[] = {{stock.food, unit.food}, {stock.iron, unit.iron}, {stock.wood, unit.wood},
                                         {stock.stone, unit.stone}};
    // The scarcest resource decides: 1000 food at 30 each allows 33, and 500 iron at 20 each
    // allows 25, so the result is 25. Resources the unit doesn't need are skipped, which also
    // avoids a division by zero. A unit without costs gives INT_MAX, which the caller limits.
    for (const auto& cost : costs)
        if (cost.second > 0) most = std::min(most, cost.first / cost.second);
    return most;
}

void HVRProduceSoldierDlg::setSliderFromCount() {
    if (!m_slider) return;
    const int most = getTrainMax();
    // Setting the value can raise the same event as a drag. The flag makes moveSlider ignore it,
    // as otherwise the two methods would call each other.
    m_settingSlider = true;
    // The count as a share of the maximum: 25 of 100 sets 0.25. Without a maximum the slider
    // stands at its full end.
    m_slider->setValue(most > 0 ? std::min(1.0f, static_cast<float>(m_count) / most) : 1.0f);
    m_settingSlider = false;
}

// The one place that changes m_count, so slider, number box, costs and buttons stay in step. The
// result lies between 1 and the maximum: with a maximum of 100, 0 becomes 1 and 250 becomes 100. A
// maximum of 0 or less still gives 1, and canOrder then refuses the order.
void HVRProduceSoldierDlg::setCount(int count) {
    const int most = getTrainMax();
    m_count = std::max(1, most > 0 ? std::min(count, most) : 1);
    setSliderFromCount();
    refreshTrainNumText(m_count);
}

// A drag: the nearest whole count, at least 1; the slider moved onto it without a second event.
void HVRProduceSoldierDlg::moveSlider(Ref*, Control::EventType) {
    if (m_settingSlider || !m_slider) return;
    const int most = getTrainMax();
    const double value = static_cast<double>(m_slider->getValue()) * std::max(most, 0);
    // The large case is caught before rounding, so the cast to int cannot overflow. At a maximum
    // of 100, a slider at 0.256 gives 25.6 and so 26, after which setCount moves the slider to
    // 0.26.
    const int count = value >= INT_MAX ? INT_MAX : static_cast<int>(std::lround(value));
    setCount(count);
}

void HVRProduceSoldierDlg::onAddClick(Ref*, Control::EventType) {
    // Adding 1 to INT_MAX would overflow, so the click is ignored there. Going beyond the maximum
    // is left to setCount.
    if (m_count < INT_MAX) setCount(m_count + 1);
}

// At a count of 1 this asks for 0, which setCount raises back to 1.
void HVRProduceSoldierDlg::onReduceClick(Ref*, Control::EventType) { setCount(m_count - 1); }

void HVRProduceSoldierDlg::editBoxTextChanged(EditBox* editBox, const std::string& text) {
    // Cleans and regroups the text while the player types: "12a3" is read as 123. m_count, the
    // slider and the costs do not change until the entry ends or an order is made.
    const std::string digits = hvr_count::digitsOnly(text);
    const int64_t value = digitsValue(digits);
    // Up to twelve digits; beyond what a count can be the box shows the largest count.
    editBox->setText(value < 0 ? "0" : CC_CMDITOA(static_cast<int>(value)));
}

void HVRProduceSoldierDlg::editBoxReturn(EditBox*) { setCount(countFromBox()); }

int HVRProduceSoldierDlg::countFromBox() const {
    if (!m_editBox) return m_count;
    const int64_t value = digitsValue(m_editBox->getText());
    const int most = getTrainMax();
    // Brings the typed number into the range from 1 to the maximum. An empty box arrives as -1 and
    // becomes 1, and so does a typed 0. The cast is in range because digitsValue stops at INT_MAX.
    return std::max(1, std::min(static_cast<int>(std::max<int64_t>(value, 1)), std::max(most, 1)));
}

int HVRProduceSoldierDlg::resourceGold(int count) const {
    const HVRArmyInfo& unit = currentUnit();
    const HVRResourceInfo& stock = data()->resources;
    // Each entry pairs the resource type used for pricing with the missing amount, computed in 64
    // bits because count times cost can exceed int. For 100 units at 50 wood with 3200 in stock,
    // 5000 - 3200 leaves 1800 to be priced as type 0.
    const std::pair<int, int64_t> lacks[] = {{0, int64_t{count} * unit.wood - stock.wood},
                                             {1, int64_t{count} * unit.stone - stock.stone},
                                             {2, int64_t{count} * unit.iron - stock.iron},
                                             {3, int64_t{count} * unit.food - stock.food}};
    int64_t gold = 0;
    for (const auto& lack : lacks)
        if (lack.second > 0) gold += HVRCommonUtils::getResGlodByType(lack.first, H::clampInt(lack.second));
    return H::clampInt(gold);
}

int HVRProduceSoldierDlg::getTrainTime(int count) const {
    // The two tutorial steps of isInGuide use a fixed short time, whatever the count. The price
    // for instant training follows from it as well.
    if (isInGuide()) return 3;
    return HVRArmyController::getInstance()->getTrainTime(count, currentUnit());
}

// Called through setCount after each change of the count. Besides the texts it sets
// m_resourcesShort, from which onTrainBtnClick decides whether to ask about buying resources, so a
// stale redraw would mean a wrong decision.
void HVRProduceSoldierDlg::refreshTrainNumText(int count) {
    ++m_costRedraws;
    m_resourcesShort = false;
    const HVRArmyInfo& unit = currentUnit();
    const HVRResourceInfo& stock = data()->resources;
    struct Cost {
        const char* label;
        int type;
        int perUnit;
        int stock;
    } costs[] = {{"m_useWoodTxt", 0, unit.wood, stock.wood},
                 {"m_useStoneTxt", 1, unit.stone, stock.stone},
                 {"m_useIronTxt", 2, unit.iron, stock.iron},
                 {"m_useFoodTxt", 3, unit.food, stock.food}};
    int64_t gold = 0;
    for (const Cost& cost : costs) {
        const int64_t need = int64_t{count} * cost.perUnit;
        HVRLabel* text = label(cost.label);
        if (text) text->setString(HVRCommonUtils::ITOA_K(static_cast<double>(need)));
        // Needing exactly what is in stock counts as affordable. A shortage adds to the gold price
        // even if the layout has no label for that resource.
        if (need > cost.stock) {
            if (text) text->setColor(Color3B::RED);
            m_resourcesShort = true;
            gold += HVRCommonUtils::getResGlodByType(cost.type, H::clampInt(need - cost.stock));
        } else if (text) {
            text->setColor(Color3B::WHITE);
        }
    }
    // Writes the clamped count back into the box, so a typed number that was too high is visibly
    // corrected.
    if (m_editBox) m_editBox->setText(CC_CMDITOA(count));
    const int time = getTrainTime(count);
    setLabel("m_timeTxt", HVRCommonUtils::timeLeftToCountDown(time, ":"));
    setLabel("m_numValueTxt", std::to_string(unit.free + unit.march));
    // The instant price is the gold for the missing resources plus the gold for the whole training
    // time, added in 64 bits and then clamped.
    setLabel("m_btnUseGoldTxt", std::to_string(H::clampInt(gold + HVRCommonUtils::getGoldByTime(time))));
    const bool enabled = canOrder();
    if (m_immediateBtn) m_immediateBtn->setEnabled(enabled);
    if (m_trainBtn) m_trainBtn->setEnabled(enabled);
}

// --- orders ---

bool HVRProduceSoldierDlg::canOrder() const {
    // Shared by the button states and by train. It refuses when there is no unit, when nothing can
    // be trained or when the unit is still locked.
    if (m_currentId.empty() || getTrainMax() <= 0 || m_buildingLevel < currentUnit().unlockLevel) return false;
    if (!m_isTrap) return true;
    // Traps need their own test for a full store, because getTrainMax reports at least 1 for them
    // even when no room is left.
    int owned = 0;
    for (const auto& entry : data()->forts) owned += entry.second.free;
    return owned < getMaxFort();
}

// True when the building can take a new job. Otherwise it shows a notice, whose button closes the
// dialog through gotoCDPanel, and returns false even if no notice could be shown. Building types
// that are not listed use queue type 1.
bool HVRProduceSoldierDlg::checkEmptyQuene() {
    int queueType = 1;
    switch (buildingType()) {
        case 416000: queueType = 2; break;
        case 424000: queueType = 8; break;
        case 425000: queueType = 9; break;
        case 426000: queueType = 10; break;
        case 431000: queueType = 14; break;
        default: break;
    }
    bool busy = false;
    for (const auto& entry : data()->queues) {
        const HVRQueueInfo& queue = entry.second;
        // A job counts as running while its end lies after the queue's own current time, so
        // finished entries that are still in the table do not block a new order.
        if (queue.type == queueType && queue.updateTime > queue.getTime()) {
            busy = true;
            break;
        }
    }
    if (!busy) return true;
    if (HVRNotices* notices = HVRNotices::current()) {
        // The callback holds a reference, so the dialog still exists if the player answers the
        // notice after it was closed.
        HVRSafeObject<HVRProduceSoldierDlg> keep(this);
        notices->showVariableTitle(H::text("102106"), [keep] { keep->gotoCDPanel(); }, H::text("101507"));
    }
    return false;
}

void HVRProduceSoldierDlg::onTrainBtnClick(Ref*, Control::EventType) {
    if (m_busy) return;
    if (!checkEmptyQuene()) return;
    // Takes over a number that was typed but not confirmed. This must come before the test of
    // m_resourcesShort, because setCount works that flag out again for the new count.
    if (m_editBox && countFromBox() != m_count) setCount(countFromBox());
    if (!m_resourcesShort) {
        train(0);
        return;
    }
    const HVRArmyInfo& unit = currentUnit();
    const HVRResourceInfo& stock = data()->resources;
    // The missing amount, or 0 when the stock is enough, so the confirmation dialog receives no
    // negative figures.
    auto lack = [this](int perUnit, int have) {
        return H::clampInt(std::max<int64_t>(0, int64_t{m_count} * perUnit - have));
    };
    const int food = lack(unit.food, stock.food), wood = lack(unit.wood, stock.wood);
    const int iron = lack(unit.iron, stock.iron), stone = lack(unit.stone, stock.stone);
    // Widening the first term to 64 bits makes the whole sum 64 bits wide. The type numbers are
    // those of resourceGold: 0 wood, 1 stone, 2 iron, 3 food.
    const int64_t gold = int64_t{HVRCommonUtils::getResGlodByType(3, food)} + HVRCommonUtils::getResGlodByType(0, wood) +
                         HVRCommonUtils::getResGlodByType(2, iron) + HVRCommonUtils::getResGlodByType(1, stone);
    const bool soldier = !m_isTrap && !m_isMissile;
    HVRBuyResConfirmDlg* confirm =
        HVRBuyResConfirmDlg::create(food, wood, iron, stone, 0, H::clampInt(gold), this,
                                    &HVRProduceSoldierDlg::confirmCallBack, soldier ? "" : H::text("102180"),
                                    soldier ? "" : H::text("102126"));
    if (confirm) HVRDialogController::getInstance()->addDialog(confirm, false, true);
}

// The city may have changed while the confirmation was open. train therefore tests the queue, the
// unit and the count again before it sends anything.
void HVRProduceSoldierDlg::confirmCallBack() { train(0); }

void HVRProduceSoldierDlg::onImmediateBtnClick(Ref*, Control::EventType) {
    if (m_busy) return;
    removeWaitView();
    // The wait view goes up before train has decided anything, so the paths on which train refuses
    // have to remove it.
    if (m_immediateBtn) m_waitView = HVRGameController::getInstance()->showWaitInterface(m_immediateBtn.get(), 64);
    train(1);
}

// Mode 0 puts the order into the building's queue and so needs a free one. Mode 1 pays gold to
// finish at once and skips the queue test.
void HVRProduceSoldierDlg::train(int mode) {
    if (mode == 0 && !checkEmptyQuene()) return;
    // What the disabled buttons refuse, the tutorial's click and the confirmations refuse too.
    if (!canOrder()) {
        removeWaitView();
        return;
    }
    // One count for the price and the order: the box's, within [1, maximum].
    if (countFromBox() != m_count) setCount(countFromBox());
    const int count = m_count;
    if (count <= 0 || getTrainMax() <= 0) {
        removeWaitView();
        return;
    }
    const int gold = resourceGold(count);
    const int time = getTrainTime(count);
    // Keeps the dialog alive to the end of the method, since the tutorial path closes it from
    // within fakeTrain.
    HVRSafeObject<HVRProduceSoldierDlg> keep(this);
    if (mode == 0) {
        // Set before the command goes out, so a second tap is ignored until a callback or onExit
        // clears it.
        m_busy = true;
        // The player can still move the slider while the order is under way. The callbacks use
        // this copy, which is the count that was really ordered.
        m_lastOrderCount = count;
        if ((m_isTrap || m_isMissile) && gold > 0)
            UserDefault::getInstance()->setIntegerForKey(("trap_" + m_currentId).c_str(), count);
        m_awaitingReply = true;
        // During the new player's guide soldiers are not ordered from the server. A local job is
        // entered and the method ends before a command is made.
        if (!m_isTrap && !m_isMissile && HVRGuideController::getInstance()->isInNewGuide()) {
            fakeTrain();
            return;
        }
        CommandBase* command = nullptr;
        // The last argument shared by the three commands is true when some resource is short and
        // has to be covered with gold.
        if (m_isMissile)
            command = new MissileStartCommand(m_currentId, count, gold > 0);
        else if (m_isTrap)
            command = new FortStartCommand(m_currentId, count, gold > 0);
        else
            command = new TrainSoldierCommand(m_currentId, count, gold > 0, isInGuide());
        // The callbacks are attached before sending. After sendAndRelease the pointer is given up
        // and must not be used again.
        command->setSuccessCallback(CallFuncO::create(this, &HVRProduceSoldierDlg::onOrderAccepted, nullptr));
        command->setFailCallback(CallFuncO::create(this, &HVRProduceSoldierDlg::onOrderFailed, nullptr));
        command->sendAndRelease();
        // A one-shot check for an order that gets no answer. The accepted and failed paths both
        // cancel it by its key.
        scheduleOnce([this](float dt) { startRefreshGame(dt); }, kReloadCheckSeconds, kReloadKey);
        HVRSoundController::sharedSound()->playEffects("city_train");
    } else {
        const int price = H::clampInt(int64_t{gold} + HVRCommonUtils::getGoldByTime(time));
        // Tested before anything is stored or sent. When the gold is not enough, the wait view
        // goes, the payment hint appears and m_busy stays false, so the player can try again.
        if (!HVRCommonUtils::isEnoughResourceByType(5, price)) {
            removeWaitView();
            if (HVRNotices* notices = HVRNotices::current()) notices->gotoPayTips();
            return;
        }
        if (m_isTrap || m_isMissile)
            UserDefault::getInstance()->setIntegerForKey(("trap_" + m_currentId).c_str(), count);
        m_lastOrderCount = count;
        CommandBase* command = nullptr;
        if (m_isMissile)
            command = new MissileStartUseGoldCommand(m_currentId, count, 1);
        else if (m_isTrap)
            command = new FortStartUseGoldCommand(m_currentId, count, 1);
        else
            command = new TrainSoldierWithCommand(m_currentId, count, 1);
        command->setSuccessCallback(CallFuncO::create(this, &HVRProduceSoldierDlg::immediatelyFinishHandle, nullptr));
        command->setFailCallback(CallFuncO::create(this, &HVRProduceSoldierDlg::onInstantFailed, nullptr));
        command->sendAndRelease();
        HVRSoundController::sharedSound()->playEffects("city_train");
        // Stays set after a successful reply as well: immediatelyFinishHandle does not clear it.
        // The harvest notice, a failure or leaving the stage does.
        m_busy = true;
    }
    HVRDevice::fabricTriggeringEvent("TrainSoldiers", "", "", "", "");
}

void HVRProduceSoldierDlg::setTrainCount(int count) {
    auto& table = m_isTrap ? data()->forts : m_isMissile ? data()->missiles : data()->soldiers;
    auto found = table.find(m_currentId);
    // Changes an existing record alone. Going through operator[] would add an empty unit to the
    // table for an unknown id.
    if (found != table.end()) found->second.train = count;
}

void HVRProduceSoldierDlg::onOrderAccepted(Ref*) {
    // Once the reload prompt is up, a late reply no longer closes the dialog underneath it.
    if (m_reloadPromptShown) return;
    setTrainCount(m_lastOrderCount);
    gotoCDPanel();
}

void HVRProduceSoldierDlg::onOrderFailed(Ref*) {
    // The command showed the server's error; a time-out is the network controller's to tell.
    m_busy = false;
    m_awaitingReply = false;
    // Without this the pending check would still fire later. Clearing m_awaitingReply alone would
    // make it do nothing, and a new order sets that flag again.
    unschedule(kReloadKey);
    removeWaitView();
}

void HVRProduceSoldierDlg::gotoCDPanel() {
    if (m_reloadPromptShown) return;
    // goBackDialog can drop the last reference to the dialog, yet m_buildingKey is read after it.
    HVRSafeObject<HVRProduceSoldierDlg> keep(this);
    m_awaitingReply = false;
    m_busy = false;
    unschedule(kReloadKey);
    HVRDialogController::getInstance()->goBackDialog(nullptr);
    // The notice carries the building key and a flag after the semicolon: 0 for an order placed in
    // the queue, 1 from immediatelyFinishHandle for an instant one, as in "423000001;0".
    post(notice::kQuickTroops, String::create(keyCount("%d;%d", m_buildingKey, 0)));
    post(notice::kGuideIndexChange, String::create("SO_train"));
}

// The success callback of an instant order. Unlike gotoCDPanel it leaves the dialog open and keeps
// the wait view, which goes when the harvest notice arrives.
void HVRProduceSoldierDlg::immediatelyFinishHandle(Ref*) {
    post(notice::kGuideIndexChange, String::create("SO_train"));
    setTrainCount(m_lastOrderCount);
    post(notice::kQuickTroops, String::create(keyCount("%d;%d", m_buildingKey, 1)));
}

void HVRProduceSoldierDlg::onInstantFailed(Ref*) {
    m_busy = false;
    removeWaitView();
}

// Serves the harvest notice and onExit alike, so it has to work when nothing is waiting, and its
// argument is not used.
void HVRProduceSoldierDlg::immediatelyHarvestFinish(Ref*) {
    removeWaitView();
    m_busy = false;
}

void HVRProduceSoldierDlg::removeWaitView() {
    // Can be called repeatedly. The pointer is cleared after the removal, so a second call, or the
    // one in the destructor, finds nothing to do.
    if (m_waitView) m_waitView->removeFromParent();
    m_waitView = nullptr;
}

void HVRProduceSoldierDlg::startRefreshGame(float) {
    if (!m_awaitingReply || m_reloadPromptShown) return;
    HVRNotices* notices = HVRNotices::current();
    if (!notices) return;
    // Set once it is certain that a notice can be shown. Setting it earlier would make
    // onOrderAccepted and gotoCDPanel return early with no prompt on screen.
    m_reloadPromptShown = true;
    HVRSafeObject<HVRProduceSoldierDlg> keep(this);
    notices->showVariableTitle(H::text("E100048"), [keep] { keep->refreshGame(); }, H::text("105248"), true, 0, true);
}

void HVRProduceSoldierDlg::refreshGame() {
    m_reloadPromptShown = false;
    (new LogoutCommand())->sendAndRelease();
}

// Builds a queue record locally, with its fields as strings, and feeds it to the queue controller,
// then closes the dialog as an accepted order would.
void HVRProduceSoldierDlg::fakeTrain() {
    HVRSafeObject<HVRProduceSoldierDlg> keep(this);
    Dictionary* record = Dictionary::create();
    Dictionary* item = Dictionary::create();
    item->setObject(String::create(m_currentId), "itemId");
    record->setObject(item, "itemObj");
    record->setObject(String::create("1"), "qid");
    // The record's times are in milliseconds: a time stamp of 1000 seconds gives "1000000" as
    // start and "1001000" as update time, a job of one second. The "%.0f" format writes such large
    // numbers out in full, without an exponent.
    const double start = static_cast<double>(data()->getTimeStamp()) * 1000;
    record->setObject(String::create(formatFloat("%.0f", start)), "startTime");
    record->setObject(String::create(formatFloat("%.0f", start + 1000)), "updateTime");
    record->setObject(String::create("0"), "isHelped");
    record->setObject(String::create("0"), "endTime");
    if (m_currentId == "107000") {
        // The queue types agree with checkEmptyQuene, where 1 is the default and 9 belongs to
        // building type 425000. Other units get neither a type nor a uuid.
        record->setObject(String::create("1"), "type");
        record->setObject(String::create("50ac8cebcbf56350d03b9a94f9acb3b5"), "uuid");
    } else if (m_currentId == "107200") {
        record->setObject(String::create("9"), "type");
        record->setObject(String::create("fc399e39948d361d45e31245897b208a"), "uuid");
    }
    // The job is entered before gotoCDPanel posts its notices, so whoever reacts to them finds it
    // in the queue.
    HVRQueueController::getInstance()->addQueueInfo(record, 0);
    setTrainCount(m_lastOrderCount);
    gotoCDPanel();
    HVRSoundController::sharedSound()->playEffects("city_train");
}

// --- the queue panel ---

void HVRProduceSoldierDlg::update(float) {
    // No job is shown, so a frame costs nothing more. The same test stops the closing step at the
    // end from running twice.
    if (m_shownQueueId == kNoQueue) return;
    HVRQueueInfo* queue = HVRQueueController::getInstance()->getQueue(m_shownQueueId);
    int total = 1;
    int remaining = 0;
    // A job that has vanished from the controller leaves remaining at 0 and is treated as
    // finished.
    if (queue) {
        const double now = queue->getTime();
        if (queue->startTime == 0) queue->startTime = now;
        if (queue->updateTime > 0) {
            // Start 200, end 500 and now 350 give a total of 300 and 150 remaining. The total is
            // at least 1 because it is a divisor below, and a time past the end counts as 0
            // remaining.
            total = std::max(1, H::truncToInt(queue->finishSeconds() - queue->startSeconds()));
            remaining = std::max(0, H::truncToInt(queue->finishSeconds() - queue->toWorldSeconds(now)));
        }
    }
    // The texts and the bar change once a second; the frames between redraw nothing.
    if (remaining != m_shownRemaining || total != m_shownTotal) {
        m_shownRemaining = remaining;
        m_shownTotal = total;
        m_speedUpGold = HVRCommonUtils::getGoldByTime(remaining);
        if (m_cdGoldLabel) m_cdGoldLabel->setString(std::to_string(m_speedUpGold));
        if (m_timeLabel) m_timeLabel->setString(CC_SECTOA(remaining));
        if (m_progressClip && m_progrossBar) {
            // The visible width grows from 0 to 300 as the job goes on: 150 of 300 remaining gives
            // 300 - 0.5 * 300 = 150. The limit of 1 keeps the width from going negative if more
            // time remains than the total.
            const float done = 300 - std::min(1.0f, static_cast<float>(remaining) / total) * 300;
            m_progressClip->setContentSize(Size(done, m_progrossBar->getContentSize().height));
        }
    }
    if (remaining == 0) {
        // Cleared before the dialogs are closed, so a further update does not repeat this step.
        m_shownQueueId = kNoQueue;
        setVisible("m_cdBarNode", false);
        setVisible("m_bottomNode", true);
        setVisible("m_resNode", true);
        if (getParent()) {
            // Closing the dialogs may release this one while its own method is still running, so a
            // reference is held until the end.
            HVRSafeObject<HVRProduceSoldierDlg> keep(this);
            HVRDialogController::getInstance()->removeAllDialog();
        }
    }
}

void HVRProduceSoldierDlg::onClearCDClick(Ref*, Control::EventType) {
    // m_speedUpGold is the price that update last showed, so the player is tested against and
    // charged what the button displayed. A price of 0 passes whatever gold the player has.
    if (m_speedUpGold > 0 && m_speedUpGold > data()->playerInfo.gold) {
        if (HVRNotices* notices = HVRNotices::current()) notices->gotoPayTips();
        return;
    }
    HVRSafeObject<HVRProduceSoldierDlg> keep(this);
    // Runs before the dialogs are closed, with the job's id and the displayed price.
    HVRQueueController::getInstance()->startCCDQueue(m_shownQueueId, "", false, m_speedUpGold, "", 2, 1);
    HVRDialogController::getInstance()->removeAllDialog();
}

// --- the detail panel, the help, touches ---

void HVRProduceSoldierDlg::onInfoBtnClick(Ref*, Control::EventType) {
    const HVRArmyInfo& unit = currentUnit();
    // Opens the detail panel over the unit's figures, which are hidden at the end. onTouchBegan
    // reverses both steps on the next touch.
    setVisible("m_infoNode", true);
    const char* icons[] = {"m_skill_icon1", "m_skill_icon2", "m_skill_icon3"};
    const char* names[] = {"m_label_att", "m_label_def", "m_label_life"};
    const char* texts[] = {"m_text_att", "m_text_def", "m_text_life"};
    for (int n = 0; n < 3; ++n) {
        auto* icon = dynamic_cast<Sprite*>(member(icons[n]));
        if (!icon) continue;
        icon->setTag(n);
        const std::string picture = unit.getAttrIcon(n);
        // An attribute without a picture is not in use for this unit, so its icon is hidden and
        // its texts are not looked up.
        if (picture.empty()) {
            icon->setVisible(false);
            continue;
        }
        icon->setVisible(true);
        std::vector<std::string> keys;
        unit.getAttrDesc(n, keys);
        // getAttrDesc has to deliver a title key and a description key. With fewer than two, or an
        // empty title key, nothing is changed, and keys[1] is not read beyond the end.
        if (keys.size() >= 2 && !keys[0].empty()) {
            setLabel(names[n], H::text(keys[0]));
            setLabel(texts[n], H::text(keys[1]));
            HVRLoadSprite::setTexture(icon, picture + ".png");
        }
    }
    setLabel("m_att_Text1", H::text("103602") + ": " + std::to_string(unit.speed));
    // Shows the range in tenths, cut to a whole number but at least 1: 35 becomes 3 and 7 becomes
    // 1.
    setLabel("m_att_Text2", H::text("103603") + ": " + std::to_string(unit.range < 10 ? 1 : unit.range / 10));
    setLabel("m_att_Text3",
             H::text("103604") + ": " +
                 std::to_string(H::truncToInt(HVRArmyController::getInstance()->getLoad(unit, true, 1, ""))));
    setLabel("m_att_Text4", H::text("103606") + ": " + formatFloat("%.2f", unit.upkeep));
    setLabel("m_att_Text5", H::text("105034") + ": " + formatFloat("%.1f", unit.power));
    if (Node* values = member("m_armyValueNode"))
        if (values->isVisible()) values->setVisible(false);
}

void HVRProduceSoldierDlg::onFortHelpClick(Ref*, Control::EventType) {
    if (HVRTipsDlg* tip = HVRTipsDlg::create(H::text("102466"), TextHAlignment::CENTER))
        HVRDialogController::getInstance()->addDialog(tip, false, true);
}

void HVRProduceSoldierDlg::pressUnitPicture(Touch* touch) {
    Node* area = m_picker ? m_picker->getTouchArea() : nullptr;
    if (!area || !m_unitPicture || !touch) return;
    // The touch is converted into the picker area's own coordinates, where the area starts at 0,0.
    // The comparison then holds wherever the picker stands on the screen.
    const Vec2 local = area->convertToNodeSpace(touch->getLocation());
    if (Rect(0, 0, area->getContentSize().width, area->getContentSize().height).containsPoint(local))
        m_unitPicture->runAction(Spawn::create({ScaleTo::create(0.1f, 0.9f * m_pictureScale), FadeTo::create(0.1f, 30)}));
}

bool HVRProduceSoldierDlg::onTouchBegan(Touch* touch, Event*) {
    pressUnitPicture(touch);
    if (Node* info = member("m_infoNode")) {
        // A touch anywhere closes the open detail panel and shows the army figures again. The
        // method returns true in either case, so that onTouchEnded is called for this touch.
        if (info->isVisible()) {
            info->setVisible(false);
            setVisible("m_armyValueNode", true);
        }
    }
    return true;
}

void HVRProduceSoldierDlg::onTouchEnded(Touch*, Event*) {
    // Drops a settle action still waiting from the previous touch, so quick taps leave one pending
    // and not several.
    stopActionByTag(kSettleActionTag);
    HVRSafeObject<ArmyScrollView> picker = m_picker;
    Action* settle = Sequence::create({DelayTime::create(0.2f), CallFunc::create([this] {
                                           // Tested when the 0.2 seconds are over and not at the
                                           // touch, because by then the dialog may be hidden or
                                           // off the stage, or the picker may have dealt with the
                                           // scroll itself.
                                           if (isRunning() && isVisible() && m_picker && !m_picker->isScrollHandled())
                                               m_picker->scrollViewDidScroll(m_picker->getTable());
                                       })});
    settle->setTag(kSettleActionTag);
    runAction(settle);
}

// --- the tutorial ---

bool HVRProduceSoldierDlg::isInGuide() const {
    // True in two steps of the tutorial. It fixes the training time at 3 and is passed on with the
    // soldier order.
    const std::string& step = HVRGuideController::getInstance()->getCurrentId();
    return step == "4084200" || step == "4089500";
}

Node* HVRProduceSoldierDlg::getGuideNode(const std::string&) const {
    // The name is ignored, as the train button is the sole target here. Null while it is disabled
    // keeps the guide from pointing at a button that would not react.
    return m_trainBtn && m_trainBtn->isEnabled() ? m_trainBtn.get() : nullptr;
}

void HVRProduceSoldierDlg::autoClickTrain() {
    // Counts the calls, including those where the button is disabled and no click follows.
    ++m_guideAutoTrains;
    // Goes through the normal click handler, so the tutorial's order meets the same busy, queue
    // and resource checks as a tap.
    if (m_trainBtn && m_trainBtn->isEnabled()) onTrainBtnClick(m_trainBtn.get(), Control::EventType::TOUCH_UP_INSIDE);
}

void HVRProduceSoldierDlg::showGuideLight() {
    if (!m_trainBtn || !m_trainBtn->getParent()) return;
    Node* parent = m_trainBtn->getParent();
    // The bounding box is in the coordinates of the button's parent, so the particles are added to
    // that parent to line up with the button. Hence the test for a parent at the top.
    HVRParticleController::createFireBorder(m_trainBtn->getBoundingBox(),
                                            [parent](SelfParticle* particle) { parent->addChild(particle); });
}
