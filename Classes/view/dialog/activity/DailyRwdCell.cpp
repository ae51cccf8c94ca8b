/*
 * Reads the first reward of a sign-in day and shows it as a calendar cell in one of two dresses.
 * readDayReward and rewardIcon are static and touch no cell state, so the other calendar views
 * share them. An instance runs loadLayout and then setData, which clears the old day, reads the
 * reward and hands it to showIcon with the nodes of the right dress. The name and description key
 * wait in members until a touch schedules setDesLabel to write them into the bubble.
 */
#include "view/dialog/activity/DailyRwdCell.h"

#include "Ext/GUI/CCBLoadFile.h"
#include "Ext/GUI/HVRBindMember.h"
#include "Ext/GUI/HVRCommonUtilsVisual.h"
#include "Ext/GUI/HVRLabel.h"
#include "Ext/GUI/HVRTouchUtils.h"
#include "Ext/HVRCommonUtils.h"
#include "Ext/HVREventNotifications.h"
#include "Ext/HVRLoadSprite.h"
#include "Ext/HVRNotificationCenter.h"
#include "controller/HVRRewardController.h"
#include "controller/HVRToolController.h"
#include "controller/PortActController.h"
#include "model/HVRDictReader.h"
#include "model/HVRRecordHelpers.h"

using namespace engine;
using R = HVRDictReader;
using HVRRecordHelpers::text;

namespace {

constexpr int kCellSheet = 11;
constexpr int kGoodsType = 7;
constexpr int kEquipmentType = 14;
constexpr int kHeroType = 16;
// One key for scheduling and cancelling, so a pending bubble can be stopped from the touch and
// exit handlers.
constexpr char kDesKey[] = "daily-rwd-des";
const Vec2 kFramePlace(52, 72);

}  // namespace

// Callers must test found before using the rest: a record that fails halfway returns with type
// already set but found still false.
DailyRwdCell::DayReward DailyRwdCell::readDayReward(int day, bool heroes) {
    DayReward shown;
    const auto& days = PortActController::getInstance()->dailyRwdMap;
    auto found = days.find(day);
    // The count is tested before objectAtIndex(0), so an empty reward list ends here as not found.
    if (found == days.end() || !found->second->reward || found->second->reward->count() == 0) return shown;
    auto* first = dynamic_cast<Dictionary*>(found->second->reward->objectAtIndex(0));
    if (!first) return shown;
    shown.type = R::getInt(first, "type");
    // The shape of "value" depends on the type: for these it is a dictionary with "id" and "num",
    // for the others it is the count itself. With num 5, a type 7 reward gives the text "5" and a
    // picture looked up by id. Type 16 without the heroes flag takes the other branch.
    if (shown.type == kGoodsType || shown.type == kEquipmentType || (heroes && shown.type == kHeroType)) {
        Dictionary* value = R::findDict(first, "value");
        if (!value) return shown;
        shown.id = R::getString(value, "id");
        shown.countText = R::getString(value, "num");
        shown.name = HVRCommonUtils::getNameById(shown.id, 0);
        // A hero gets a description but no colour or icon, so a caller that passes heroes must
        // find the picture itself.
        if (shown.type == kHeroType) {
            shown.desKey = HVRCommonUtils::getPropById(shown.id, "des");
        } else {
            shown.colour = HVRCommonUtils::getPropById(shown.id, "color");
            shown.icon = HVRCommonUtils::getIcon(shown.id);
            // Type 14 keeps an empty desKey, which later shows as a name with a blank description.
            if (shown.type == kGoodsType) {
                if (HVRToolInfo* tool = HVRToolController::getInstance()->getToolInfoById(R::getInt(value, "id")))
                    shown.desKey = tool->des;
            }
        }
    } else {
        HVRRewardController* rewards = HVRRewardController::getInstance();
        // No id here, so picture and name come from the type alone; colour and desKey stay empty.
        shown.icon = rewards->getPicByType(shown.type, 0);
        shown.name = rewards->getNameByType(shown.type, 0);
        shown.countText = R::getString(first, "value");
    }
    shown.found = true;
    return shown;
}

Sprite* DailyRwdCell::rewardIcon(const std::string& picture, bool scaled) {
    Sprite* icon = picture.empty() ? nullptr : HVRLoadSprite::createSprite(picture);
    // Covers an empty name, a sprite that could not be made and one that came back with the
    // loader's fallback texture.
    if (!icon || icon->getTextureName() == HVRLoadSprite::kFallbackTexture) icon = HVRLoadSprite::createSprite("no_iconFlag.png");
    if (scaled) HVRCommonUtils::setSpriteMaxSize(icon, kIconSize, true);
    return icon;
}

DailyRwdCell* DailyRwdCell::create(int day, bool claimed) {
    auto* cell = new (std::nothrow) DailyRwdCell();
    if (!cell) return nullptr;
    return autoreleasedOrNull(cell, cell->init(day, claimed));
}

DailyRwdCell::~DailyRwdCell() {
    // Gives back once each sheet that loadLayout took.
    for (int sheet : m_sheets) HVRLoadSprite::doResourceByCommonIndex(sheet, false);
}

bool DailyRwdCell::init(int day, bool claimed) {
    // Must precede setData, which writes into the nodes that the layout load binds.
    loadLayout(kLayout, {kCellSheet});
    setData(day, claimed);
    return true;
}

void DailyRwdCell::loadLayout(const char* layout, std::initializer_list<int> sheets) {
    for (int sheet : sheets) {
        HVRLoadSprite::doResourceByCommonIndex(sheet, true);
        // Noted as soon as it is taken, so the destructor's releases match the loads.
        m_sheets.push_back(sheet);
    }
    m_touchStart = Vec2::ZERO;
    CCBLoadFile(layout, this, this);
    setContentSize(Size(606, 200));
}

// Clears only the stored texts; the bubble's labels keep their old words until setDesLabel
// rewrites them, which is why the bubble is hidden here.
void DailyRwdCell::resetShown(int day, bool claimed) {
    m_day = day;
    m_claimed = claimed;
    m_name.clear();
    m_desKey.clear();
    if (m_desNode) m_desNode->setVisible(false);
    if (m_particleNode) m_particleNode->setVisible(false);
}

void DailyRwdCell::addFrame(const std::string& colour) {
    // Removes the frame of an earlier call, so repeated setData calls do not stack frames. Colour
    // "3", for example, picks "tool_3.png".
    if (m_frame) m_frame->removeFromParent();
    m_frame = HVRLoadSprite::createSprite("tool_" + colour + ".png");
    if (!m_frame) return;
    m_frame->setPosition(kFramePlace);
    addChild(m_frame.get(), -1);
}

// Works for either dress through the nodes passed in, but takes the day and the claimed state from
// the members, so resetShown must run first. m_icon keeps the sprite for refreshRd to grey later.
void DailyRwdCell::showIcon(Sprite* icon, Node* holder, HVRLabel* count, HVRLabel* title, Sprite* background,
                            Sprite* mark, const DayReward& reward) {
    m_icon = icon;
    if (holder) {
        // Without this a second setData would lay the new icon over the old one.
        holder->removeAllChildren();
        if (icon) holder->addChild(icon);
    }
    setLabelText(count, reward.countText);
    setLabelText(title, text("170061", {std::to_string(m_day)}));
    if (!m_claimed) return;
    if (mark) mark->setVisible(true);
    HVRCommonUtils::setSpriteGray(icon, true);
    HVRCommonUtils::setSpriteGray(background, true);
    if (m_particleNode) m_particleNode->setVisible(false);
}

void DailyRwdCell::setData(int day, bool claimed) {
    resetShown(day, claimed);
    // A cell that showed day 7 goes back to the dress of days 1 to 6 before the new day is read.
    if (m_lastDayNode && m_lastDayNode->isVisible()) {
        m_lastDayNode->setVisible(false);
        if (m_allDayNode) m_allDayNode->setVisible(true);
    }
    const DayReward reward = readDayReward(day, false);
    if (!reward.found) return;
    m_name = reward.name;
    m_desKey = reward.desKey;
    Sprite* icon = rewardIcon(reward.icon, true);
    // Day 7 swaps to its own dress and returns before addFrame, so it gets no quality frame from
    // this call.
    if (day == 7) {
        if (m_allDayNode) m_allDayNode->setVisible(false);
        if (m_lastDayNode) m_lastDayNode->setVisible(true);
        showIcon(icon, m_picNode2.get(), m_numLabel2.get(), m_titleLabel2.get(), m_picBG2.get(), m_havePic2.get(), reward);
        return;
    }
    showIcon(icon, m_picNode1.get(), m_numLabel1.get(), m_titleLabel1.get(), m_picBG1.get(), m_havePic1.get(), reward);
    addFrame(reward.colour);
}

void DailyRwdCell::refreshRd(Ref* object) {
    auto* day = dynamic_cast<Integer*>(object);
    if (!day || day->getValue() != m_day) return;
    if (m_picBG1) {
        if (m_havePic1) m_havePic1->setVisible(true);
        HVRCommonUtils::setSpriteGray(m_picBG1.get(), true);
    } else if (m_picBG2) {
        if (m_havePic2) m_havePic2->setVisible(true);
        HVRCommonUtils::setSpriteGray(m_picBG2.get(), true);
    }
    HVRCommonUtils::setSpriteGray(m_icon.get(), true);
    if (m_particleNode) m_particleNode->setVisible(false);
}

// The float is only there to fit the scheduler's callback. An empty key gives an empty label
// instead of a text lookup.
void DailyRwdCell::setDesLabel(float) {
    if (!m_desNode) return;
    m_desNode->setVisible(true);
    setLabelText(m_desName.get(), m_name);
    setLabelText(m_desLabel.get(), m_desKey.empty() ? std::string() : text(m_desKey));
}

void DailyRwdCell::onEnter() {
    CCTableViewTouchIFCell::onEnter();
    setTouchEnabled(true);
    HVRNotificationCenter::sharedNotificationCenter()->addObserver(this, &DailyRwdCell::refreshRd, notice::kPortLoginRdEnd);
}

void DailyRwdCell::onExit() {
    setTouchEnabled(false);
    // Cancels a bubble still waiting to open, since its callback captures this cell.
    unschedule(kDesKey);
    HVRNotificationCenter::sharedNotificationCenter()->removeObserver(this, notice::kPortLoginRdEnd);
    CCTableViewTouchIFCell::onExit();
}

bool DailyRwdCell::onTouchBegan(Touch* touch, Event*) {
    if (!m_touchNode || !isTouchInside(m_touchNode.get(), touch)) return false;
    m_touchStart = touch->getLocation();
    unschedule(kDesKey);
    // A delay of 0 means the next scheduler tick, not at once: a touch released before that tick
    // shows no bubble. Cancelling first leaves at most one call pending.
    scheduleOnce([this](float dt) { setDesLabel(dt); }, 0, kDesKey);
    return true;
}

// Handles both cases, a bubble already open and one still scheduled.
void DailyRwdCell::onTouchEnded(Touch*, Event*) {
    if (m_desNode) m_desNode->setVisible(false);
    unschedule(kDesKey);
}

SelectorResolver::ControlHandler DailyRwdCell::onResolveCCBCCControlSelector(Ref* target, const std::string& selectorName) {
    HVR_BIND_SELECTOR_TARGET_CHECK();
    HVR_BIND_CONTROL_SELECTOR("onClickRwdBtn", onClickRwdBtn);
    return {};
}

// Names ending in 1 belong to days 1 to 6 and those ending in 2 to day 7; the touch, particle and
// bubble nodes serve both dresses.
bool DailyRwdCell::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_touchNode", Node*, m_touchNode);
    HVR_BIND_MEMBER("m_particleNode", Node*, m_particleNode);
    HVR_BIND_MEMBER("m_allDayNode", Node*, m_allDayNode);
    HVR_BIND_MEMBER("m_picBG1", Sprite*, m_picBG1);
    HVR_BIND_MEMBER("m_picNode1", Node*, m_picNode1);
    HVR_BIND_MEMBER("m_numLabel1", HVRLabel*, m_numLabel1);
    HVR_BIND_MEMBER("m_titleLabel1", HVRLabel*, m_titleLabel1);
    HVR_BIND_MEMBER("m_havePic1", Sprite*, m_havePic1);
    HVR_BIND_MEMBER("m_lastDayNode", Node*, m_lastDayNode);
    HVR_BIND_MEMBER("m_picBG2", Sprite*, m_picBG2);
    HVR_BIND_MEMBER("m_picNode2", Node*, m_picNode2);
    HVR_BIND_MEMBER("m_numLabel2", HVRLabel*, m_numLabel2);
    HVR_BIND_MEMBER("m_titleLabel2", HVRLabel*, m_titleLabel2);
    HVR_BIND_MEMBER("m_havePic2", Sprite*, m_havePic2);
    HVR_BIND_MEMBER("m_desNode", Node*, m_desNode);
    HVR_BIND_MEMBER("m_desName", HVRLabel*, m_desName);
    HVR_BIND_MEMBER("m_desLabel", HVRLabel*, m_desLabel);
    return false;
}
