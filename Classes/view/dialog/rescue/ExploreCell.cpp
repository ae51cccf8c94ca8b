/*
 * Fills and runs one mission row from two dictionaries: the task gives the id, the state and the
 * item rewards, and the mission group gives the quality, crew, text, duration and resource rewards
 * under that id. A new row goes through init and a reused one through setZIVQuestInfo; both set
 * m_questId first, then call initZIVQuestInfo and later updateBtnLabel. The buttons send an
 * ExploreQuestCommand to start or to claim, and its success callback closes the wait screen and
 * carries on.
 */
#include "view/dialog/rescue/ExploreCell.h"

#include <algorithm>

#include "Ext/GUI/CCBLoadFile.h"
#include "Ext/GUI/HVRBindMember.h"
#include "Ext/GUI/HVRLabel.h"
#include "Ext/HVRCommonUtils.h"
#include "Ext/HVRLoadSprite.h"
#include "Ext/HVRTextHelpers.h"
#include "command/BuildingCommands.h"
#include "controller/HVRCitySeam.h"
#include "controller/HVRDialogController.h"
#include "controller/HVRExploreTaskController.h"
#include "controller/HVRGameController.h"
#include "controller/HVRRewardController.h"
#include "model/HVRRecordHelpers.h"
#include "view/HVRGameUI.h"
#include "view/dialog/rescue/ExploreQuestDetailView.h"
#include "view/dialog/rescue/HVRRescuePictures.h"

using namespace engine;
using R = HVRDictReader;

namespace {

// The keys copied from the mission into m_rewards. Their order does not affect the list, which
// ExploreQuestDetailView orders by its own table. A new resource also needs an entry there, and a
// picture and name in ExploreQuestDetailCell.
constexpr const char* kResourceKeys[] = {"food", "wood", "gold", "exp", "iron", "stone"};
constexpr float kCrewScale = 0.6f;

// One row of the fold table: the value when unfolded and when folded.
struct Fold {
    float unfolded, folded;
    float at(bool open) const { return open ? unfolded : folded; }
};
// These values belong together: unfolding makes the background 205 taller (170 to 375) and lifts
// the cell node by the same 205, while the list background grows by 210 (40 to 250) and the label,
// list and arrow rise by 210 (19 to 229, -3 to 207).
constexpr Fold kCellNodeY{205, 0};
constexpr Fold kBgHeight{375, 170};
constexpr Fold kListBgHeight{250, 40};
constexpr Fold kRewardLabelY{229, 19};
constexpr Fold kRewardListY{207, -3};
constexpr Fold kArrowY{229, 19};
constexpr Fold kArrowRotation{90, 0};
constexpr float kBgWidth = 620;
constexpr float kListBgWidth = 600;

}  // namespace

ExploreCell* ExploreCell::create(Dictionary* task, Dictionary* missions, int index) {
    auto* cell = new (std::nothrow) ExploreCell();
    if (!cell) return nullptr;
    return autoreleasedOrNull(cell, cell->init(task, missions, index));
}

ExploreCell::~ExploreCell() = default;

// The order matters: initZIVQuestInfo finds the mission by m_questId, draws portraits from
// m_people and writes to nodes that are bound only once CCBLoadFile has run; before that, the null
// checks would skip them. updateBtnLabel comes last because it prints the m_duration just read.
bool ExploreCell::init(Dictionary* task, Dictionary* missions, int index) {
    if (!CCTableViewTouchIFCell::init()) return false;
    m_people = HVRRescuePictures::people("8000003");
    m_questId = R::getString(task, "taskId");
    CCBLoadFile(kLayout, this, this);
    m_index = index;
    if (m_rewardLabel) m_rewardLabel->setString(HVRRecordHelpers::text("102139"));
    initZIVQuestInfo(task, missions);
    updateBtnLabel(task);
    return true;
}

void ExploreCell::onEnter() {
    // The base enters before touch is switched on, and onExit undoes this in reverse order.
    CCTableViewTouchIFCell::onEnter();
    setTouchEnabled(true);
}

void ExploreCell::onExit() {
    setTouchEnabled(false);
    CCTableViewTouchIFCell::onExit();
}

// The hit area is the background, so it follows the fold: 620 by 170 when folded, 620 by 375 when
// unfolded.
bool ExploreCell::onTouchBegan(Touch* touch, Event*) { return m_bg && isTouchInside(m_bg.get(), touch); }

void ExploreCell::onTouchEnded(Touch*, Event*) {}

// The refill comes before expand, which builds its list from the new m_rewards. Either expand or
// collapse runs each time, so a reused row does not keep the fold of its former position. The
// reward callback is left as it was.
void ExploreCell::setZIVQuestInfo(Dictionary* task, Dictionary* missions, int index, int rowState) {
    m_questId = R::getString(task, "taskId");
    initZIVQuestInfo(task, missions);
    if (rowState > 0)
        expand();
    else
        collapse();
    m_index = index;
    updateBtnLabel(task);
}

void ExploreCell::initZIVQuestInfo(Dictionary* task, Dictionary* missions) {
    auto* definition = missions ? dynamic_cast<Dictionary*>(missions->objectForKey(m_questId)) : nullptr;
    // A missing mission counts as an empty one, so the fields below are still overwritten and a
    // reused row does not keep the former mission's values.
    if (!definition) definition = Dictionary::create();
    m_quality = R::getInt(definition, "quality");
    m_crew = R::getString(definition, "member");
    m_desKey = R::getString(definition, "des");
    m_duration = R::getDouble(definition, "time");
    if (m_colorDot) m_colorDot->setSpriteFrame(getDotQuality(m_quality));
    if (m_colorLine) {
        m_colorLine->setSpriteFrame(getLineQuality(m_quality));
        m_colorLine->setPreferredSize(Size(600, 24));
    }
    if (m_nameLabel) m_nameLabel->setString(m_desKey.empty() ? std::string() : HVRRecordHelpers::text(m_desKey));
    initHeroPics();
    if (!m_rewards) m_rewards = Dictionary::create();
    // The same dictionary is emptied and refilled, so a resource this mission lacks cannot linger
    // from the last one.
    m_rewards->removeAllObjects();
    for (const char* key : kResourceKeys)
        if (Ref* value = definition->objectForKey(key)) m_rewards->setObject(value, key);
    if (Ref* goods = task ? task->objectForKey("goods") : nullptr) m_rewards->setObject(goods, "goods");
}

// State "0" offers the start button and the duration, state "1" the claim button without a time.
// Any other state changes nothing. m_duration must already belong to this task.
void ExploreCell::updateBtnLabel(Dictionary* task) {
    const std::string state = R::getString(task, "state");
    if (state == "0") {
        if (m_btnLabel) {
            m_btnLabel->setString(HVRRecordHelpers::text("77004018"));
            m_btnLabel->setPosition(Vec2(524, 105));
        }
        if (m_questBtn) m_questBtn->setVisible(true);
        if (m_rwdBtn) m_rwdBtn->setVisible(false);
        if (m_timeLabel) {
            m_timeLabel->setVisible(true);
            m_timeLabel->setString(CC_SECTOA(HVRRecordHelpers::truncToInt(m_duration)));
        }
    } else if (state == "1") {
        if (m_btnLabel) {
            m_btnLabel->setString(HVRRecordHelpers::text("77004019"));
            m_btnLabel->setPosition(Vec2(524, 93));
        }
        if (m_questBtn) m_questBtn->setVisible(false);
        if (m_rwdBtn) m_rwdBtn->setVisible(true);
        if (m_timeLabel) m_timeLabel->setVisible(false);
    }
}

// Rebuilds the portraits from m_crew, then decides m_canStart. The check covers the whole crew
// even when there is no hero node or a picture fails to load.
void ExploreCell::initHeroPics() {
    if (m_heroNode) m_heroNode->removeAllChildrenWithCleanup(true);
    const std::vector<std::string> crew = HVRRecordHelpers::split(m_crew, ";");
    if (m_heroNode) {
        for (size_t i = 0; i < crew.size(); ++i) {
            Sprite* frame = HVRLoadSprite::createSprite("icon_kuang.png");
            if (!frame) continue;
            // Frames are placed by crew index: the third stands at 78.4 * 2 = 156.8, and a skipped
            // one leaves its gap.
            frame->setPosition(Vec2(kCrewStep * static_cast<float>(i), 0));
            m_heroNode->addChild(frame);
            if (Sprite* picture = HVRLoadSprite::createSprite(getHeroPic(HVRRecordHelpers::parseInt(crew[i])))) {
                const Size size = frame->getContentSize();
                // The portrait is a child of the frame, so it is centred in the frame's unscaled
                // size, and the scale of 0.6 set below shrinks both together.
                picture->setPosition(Vec2(size.width / 2, size.height / 2));
                frame->addChild(picture);
            }
            frame->setScale(kCrewScale);
        }
    }
    const std::vector<int>& rescued = HVRExploreTaskController::getInstance()->getSavedHeros();
    // Fewer rescued heroes than crew entries means no start, for example two rescued for a crew of
    // three. Otherwise each id has to be found, and all_of is true for an empty list.
    if (rescued.size() < crew.size()) {
        m_canStart = false;
        return;
    }
    m_canStart = std::all_of(crew.begin(), crew.end(), [&rescued](const std::string& id) {
        return std::find(rescued.begin(), rescued.end(), HVRRecordHelpers::parseInt(id)) != rescued.end();
    });
}

std::string ExploreCell::getHeroPic(int heroId) const {
    return HVRRescuePictures::picture(m_people.get(), heroId, "_icon");
}

// Qualities 1 to 5 have a picture; other values give an empty name. getLineQuality covers the same
// range, so a new quality needs a case in both.
std::string ExploreCell::getDotQuality(int quality) {
    switch (quality) {
        case 1: return "gray_dot.png";
        case 2: return "green_dot.png";
        case 3: return "blue_dot.png";
        case 4: return "purple_dot.png";
        case 5: return "orange_dot.png";
        default: return "";
    }
}

std::string ExploreCell::getLineQuality(int quality) {
    switch (quality) {
        case 1: return "graydot_line.png";
        case 2: return "greendot_line.png";
        case 3: return "bluedot_line.png";
        case 4: return "purpledot_line.png";
        case 5: return "orangedot_line.png";
        default: return "";
    }
}

void ExploreCell::expand() {
    m_expanded = true;
    if (m_cellNode) m_cellNode->setPositionY(kCellNodeY.at(true));
    if (m_bg) m_bg->setPreferredSize(Size(kBgWidth, kBgHeight.at(true)));
    if (m_rewardListBg) m_rewardListBg->setContentSize(Size(kListBgWidth, kListBgHeight.at(true)));
    if (m_rewardLabel) m_rewardLabel->setPositionY(kRewardLabelY.at(true));
    if (m_arrow) {
        m_arrow->setPositionY(kArrowY.at(true));
        m_arrow->setRotation(kArrowRotation.at(true));
    }
    if (m_rewardListNode) {
        m_rewardListNode->setPositionY(kRewardListY.at(true));
        // The old list goes first, since expand can run again on an open row and the lists would
        // pile up. The new one takes its size from this node.
        m_rewardListNode->removeAllChildrenWithCleanup(true);
        if (ExploreQuestDetailView* list = ExploreQuestDetailView::create(m_rewards.get(), m_rewardListNode.get()))
            m_rewardListNode->addChild(list);
    }
}

// Sets back each property that expand changes, because an open row can be reused as a folded one.
void ExploreCell::collapse() {
    m_expanded = false;
    if (m_cellNode) m_cellNode->setPositionY(kCellNodeY.at(false));
    if (m_bg) m_bg->setPreferredSize(Size(kBgWidth, kBgHeight.at(false)));
    if (m_rewardListBg) m_rewardListBg->setContentSize(Size(kListBgWidth, kListBgHeight.at(false)));
    if (m_rewardLabel) m_rewardLabel->setPositionY(kRewardLabelY.at(false));
    if (m_arrow) {
        m_arrow->setPositionY(kArrowY.at(false));
        m_arrow->setRotation(kArrowRotation.at(false));
    }
    if (m_rewardListNode) {
        m_rewardListNode->setPositionY(kRewardListY.at(false));
        m_rewardListNode->removeAllChildrenWithCleanup(true);
    }
}

void ExploreCell::activateRewardCallBack() {
    // Calling an empty std::function throws std::bad_function_call, so a row without a callback
    // must skip it.
    if (m_rewardCallback) m_rewardCallback();
}

void ExploreCell::onQuestBtnClick(Ref*, Control::EventType) {
    if (!m_canStart) {
        HVRCommonUtils::flyHint("", "", HVRRecordHelpers::text("77004031"), 0, 3.0f, 0, false, 0);
        return;
    }
    HVRGameController::getInstance()->showWaitInterface();
    // The second argument tells the two uses apart: 0 starts the mission here, 1 claims its reward
    // in onRewardBtnClick.
    auto* command = new ExploreQuestCommand(m_questId, 0, 0);
    command->setSuccessCallback(CallFuncO::create(this, &ExploreCell::startSuccess, nullptr));
    command->sendAndRelease();
}

void ExploreCell::onRewardBtnClick(Ref*, Control::EventType) {
    HVRGameController::getInstance()->showWaitInterface();
    auto* command = new ExploreQuestCommand(m_questId, 1, 0);
    command->setSuccessCallback(CallFuncO::create(this, &ExploreCell::showTaskReward, nullptr));
    command->sendAndRelease();
}

void ExploreCell::startSuccess(Ref*) {
    HVRGameController::getInstance()->removeWaitInterface();
    // This can take down the dialog that holds the row, so nothing after it uses a member.
    HVRDialogController::getInstance()->removeAllDialog();
    if (HVRCitySeam* city = HVRCitySeam::current()) city->helicopterCall(2);
}

void ExploreCell::showTaskReward(Ref*) {
    HVRGameController::getInstance()->removeWaitInterface();
    HVRExploreTaskController* tasks = HVRExploreTaskController::getInstance();
    // m_questId is used before the callback at the end, because the dialog's reload may refill
    // this row with another task.
    tasks->removeTask(m_questId);
    if (HVRGameUI* screen = HVRSingleton<HVRGameUI>::existing()) screen->flyHelicopterReward();
    HVRRewardController::getInstance()->retReward(tasks->getRewardList(), true);
    activateRewardCallBack();
}

SelectorResolver::MenuItemHandler ExploreCell::onResolveCCBCCMenuItemSelector(Ref*, const std::string&) { return {}; }

SelectorResolver::ControlHandler ExploreCell::onResolveCCBCCControlSelector(Ref* target, const std::string& selectorName) {
    HVR_BIND_SELECTOR_TARGET_CHECK();
    HVR_BIND_CONTROL_SELECTOR("onQuestBtnClick", onQuestBtnClick);
    HVR_BIND_CONTROL_SELECTOR("onRewardBtnClick", onRewardBtnClick);
    return {};
}

// Matches the layout's node names to members while CCBLoadFile runs, so the texts must equal those
// in the layout. A name not listed here returns false.
bool ExploreCell::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_cellNode", Node*, m_cellNode);
    HVR_BIND_MEMBER("m_bg", Scale9Sprite*, m_bg);
    HVR_BIND_MEMBER("m_rewardListBg", LayerColor*, m_rewardListBg);
    HVR_BIND_MEMBER("m_arrow", Sprite*, m_arrow);
    HVR_BIND_MEMBER("m_rewardLabel", HVRLabel*, m_rewardLabel);
    HVR_BIND_MEMBER("m_rewardListNode", Node*, m_rewardListNode);
    HVR_BIND_MEMBER("m_colorLine", Scale9Sprite*, m_colorLine);
    HVR_BIND_MEMBER("m_heroNode", Node*, m_heroNode);
    HVR_BIND_MEMBER("m_colorDot", Sprite*, m_colorDot);
    HVR_BIND_MEMBER("m_nameLabel", HVRLabel*, m_nameLabel);
    HVR_BIND_MEMBER("m_questBtn", ControlButton*, m_questBtn);
    HVR_BIND_MEMBER("m_btnLabel", HVRLabel*, m_btnLabel);
    HVR_BIND_MEMBER("m_rwdBtn", ControlButton*, m_rwdBtn);
    HVR_BIND_MEMBER("m_timeLabel", HVRLabel*, m_timeLabel);
    return false;
}
