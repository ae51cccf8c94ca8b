/*
 * Shows one online-time box and lets the player claim it. setData rebuilds the row from
 * PortActController: it compares the box with the claimed level to choose chest, glow and button,
 * starts a one-second countdown if time is still missing, and fills up to two reward slots. A
 * touch on an item slot opens a description bubble, after a notice that closes the bubbles of the
 * rows in the scene. A click on the button passes the box's level to the controller, which runs
 * the exchange.
 */
#include "view/dialog/activity/TimeExchangeCell.h"

#include "Ext/GUI/CCBLoadFile.h"
#include "Ext/GUI/HVRBindMember.h"
#include "Ext/GUI/HVRCommonUtilsVisual.h"
#include "Ext/GUI/HVRLabel.h"
#include "Ext/GUI/HVRTouchUtils.h"
#include "Ext/HVRCommonUtils.h"
#include "Ext/HVREventNotifications.h"
#include "Ext/HVRLoadSprite.h"
#include "Ext/HVRNotificationCenter.h"
#include "Ext/HVRNumberText.h"
#include "Ext/HVRTextHelpers.h"
#include "controller/HVRParticleController.h"
#include "controller/HVRRewardController.h"
#include "controller/HVRToolController.h"
#include "controller/PortActController.h"
#include "model/HVRGlobalData.h"
#include "model/HVRRecordHelpers.h"
#include "model/HVRScoreEventDetail.h"

using namespace engine;
namespace H = HVRRecordHelpers;

namespace {

constexpr int kSheet = 11;
constexpr const char* kTimerKey = "time.exchange.countdown";
constexpr float kChestSize = 120;
constexpr float kIconSize = 100;
constexpr float kFrameSize = 107;
constexpr int kOtherQuality = 3;
// The bubble's x for reward slot 0 and slot 1.
const float kDesX[2] = {160, 300};
const Color3B kNameColour(255, 233, 190);

PortActController* port() { return PortActController::getInstance(); }
// The highest box already claimed; the box after it is the next one to claim.
int claimed() { return port()->getLvByTime(port()->use); }
// The stored online time plus the seconds since it was stamped: 500 stored at stamp 1000 gives 560
// at time 1060.
int onlineNow() { return port()->online + HVRGlobalData::shared()->getTimeStamp() - port()->onlineStamp; }
// The online seconds a box needs; -1 for a box without a step.
int needed(int box) {
    const std::vector<int>& steps = port()->timeDivs;
    // Boxes count from 1 and the steps from 0, so box 1 reads the first step. Steps are in
    // minutes: a step of 5 gives 300 seconds.
    if (box < 1 || static_cast<size_t>(box) > steps.size()) return -1;
    return steps[static_cast<size_t>(box - 1)] * 60;
}

void addScaledSprite(Node* holder, const std::string& name, float size) {
    // A missing holder or an empty name adds nothing, so callers need not check either.
    if (!holder || name.empty()) return;
    if (Sprite* sprite = HVRLoadSprite::createSprite(name)) {
        HVRCommonUtils::setSpriteMaxSize(sprite, size);
        holder->addChild(sprite);
    }
}

}  // namespace

TimeExchangeCell* TimeExchangeCell::create(int box) {
    auto* cell = new (std::nothrow) TimeExchangeCell();
    if (!cell) return nullptr;
    return autoreleasedOrNull(cell, cell->init(box));
}

TimeExchangeCell::~TimeExchangeCell() { HVRLoadSprite::doReleaseResource(HVRLoadSprite::kCommonFormat, kSheet); }

bool TimeExchangeCell::init(int box) {
    if (!CCTableViewTouchIFCell::init()) return false;
    // Loaded before the layout and setData create their sprites; the destructor releases the
    // sheet.
    HVRLoadSprite::doLoadResource(HVRLoadSprite::kCommonFormat, kSheet);
    CCBLoadFile(kLayout, this, this);
    setContentSize(Size(kWidth, kHeight));
    setData(box);
    return true;
}

void TimeExchangeCell::onEnter() {
    CCTableViewTouchIFCell::onEnter();
    // Registered only while in the scene, so a row outside it does not react to the notice.
    HVRNotificationCenter::sharedNotificationCenter()->addObserver(this, &TimeExchangeCell::hideDes, notice::kHideRwdDesNode);
}

void TimeExchangeCell::onExit() {
    HVRNotificationCenter::sharedNotificationCenter()->removeObserver(this, notice::kHideRwdDesNode);
    CCTableViewTouchIFCell::onExit();
}

// Refills the row for a box. All state of the previous box is reset first, as the same cell may be
// used again.
void TimeExchangeCell::setData(int box) {
    m_box = box;
    m_glows = 0;
    // Left in place, old entries would let a touch open the bubble for the previous box's item.
    m_slotItems.clear();
    // Stops the previous box's countdown before the new one is decided.
    unschedule(kTimerKey);
    m_counting = false;
    for (Node* holder : {m_picNode.get(), m_picNode1.get(), m_picNode2.get()})
        if (holder) holder->removeAllChildren();
    setLabelText(m_numLabel1.get(), "");
    setLabelText(m_numLabel2.get(), "");
    // Hidden by default; fillReward shows again only the parts a filled slot needs.
    for (Node* part : {m_numBG1.get(), m_numBG2.get(), m_picBG1.get(), m_picBG2.get(), m_desNode.get()})
        if (part) part->setVisible(false);

    if (m_rwdBtn) HVRCommonUtils::setButtonTitle(m_rwdBtn.get(), H::text("105086"));
    if (m_nameLabel) {
        m_nameLabel->setString(H::text("105087", {std::to_string(box)}));
        m_nameLabel->setColor(kNameColour);
        if (m_nameLabelBg)
            m_nameLabelBg->setPreferredSize(Size(m_nameLabel->getContentSize().width * m_nameLabel->getScaleX() + 20,
                                                 m_nameLabelBg->getContentSize().height));
    }

    const int done = claimed();
    // With 2 boxes claimed, boxes 1 and 2 count as claimed, box 3 is next, box 4 shows its rewards
    // and box 5 hides them.
    const bool isClaimed = done + 1 > box;
    const bool isNext = done + 1 == box;
    addScaledSprite(m_picNode.get(), isClaimed ? kClaimedChest : kClosedChest, kChestSize);
    const int need = needed(box);
    // The next box glows even before its time is reached; later boxes glow once the online time is
    // enough.
    if (!isClaimed && (isNext || (need >= 0 && onlineNow() >= need))) {
        for (const char* glow : {"QueueGlow_1", "QueueGlow_2"})
            if (SelfParticle* particle = HVRParticleController::createParticle(glow)) {
                if (m_picNode) m_picNode->addChild(particle);
                ++m_glows;
            }
    }
    if (m_picNode) m_picNode->setVisible(true);
    if (m_rwdBtn) {
        m_rwdBtn->setVisible(isNext);
        // The button is visible on the next box only, and can be pressed once the controller's
        // highest reward level reaches this box.
        m_rwdBtn->setEnabled(isNext && port()->getMaxRwdLv() >= box);
    }
    // A claimed box or one without a step has nothing to count down, so no timer starts.
    if (isClaimed || need < 0) {
        setLabelText(m_timeLabel.get(), kNoTime);
    } else {
        m_counting = true;
        // Called once at once so that the label is right before the first tick. It clears
        // m_counting if the time is already up, and then no timer is scheduled.
        updateTime();
        if (m_counting) schedule([this](float dt) { updateTime(dt); }, 1.0f, kTimerKey);
    }

    auto held = port()->timeExMap.find(box);
    // The box may be absent from the map or have a null entry; the slots then stay empty.
    const Array* rewards = held != port()->timeExMap.end() && held->second ? held->second->reward.get() : nullptr;
    const bool hidden = done + 2 < box;
    for (int slot = 0; slot < 2; ++slot) {
        const Dictionary* reward = nullptr;
        // A box with one reward leaves the second slot blank, and an entry that is not a
        // dictionary is skipped.
        if (rewards && static_cast<ssize_t>(rewards->count()) > slot)
            reward = dynamic_cast<const Dictionary*>(rewards->objectAtIndex(static_cast<ssize_t>(slot)));
        if (reward) fillReward(slot, reward, hidden);
    }
}

void TimeExchangeCell::updateTime(float) {
    // Worked out anew from the clock on each tick instead of counted down, so late or skipped
    // ticks cause no drift.
    const int left = needed(m_box) - onlineNow();
    if (left > 0) {
        setLabelText(m_timeLabel.get(), CC_SECTOA(left));
        return;
    }
    setLabelText(m_timeLabel.get(), CC_SECTOA(0));
    m_counting = false;
    unschedule(kTimerKey);
}

// Fills one slot: a placeholder for a hidden reward, otherwise frame, icon and amount. Slot 0 uses
// the first set of nodes, any other value the second.
void TimeExchangeCell::fillReward(int slot, const Dictionary* reward, bool hidden) {
    Node* picture = slot == 0 ? m_picNode1.get() : m_picNode2.get();
    HVRLabel* amount = slot == 0 ? m_numLabel1.get() : m_numLabel2.get();
    Node* amountBg = slot == 0 ? m_numBG1.get() : m_numBG2.get();
    Node* pictureBg = slot == 0 ? m_picBG1.get() : m_picBG2.get();
    // Nothing is stored in m_slotItems here, so a hidden reward has no bubble to open.
    if (hidden) {
        if (pictureBg) pictureBg->setVisible(true);
        addScaledSprite(picture, kHiddenReward, kFrameSize);
        return;
    }
    const HVRScoreReward read = HVRScoreReward::parse(reward);
    // An item without its id (no "value" dictionary) leaves the slot bare.
    if (read.type == HVRScoreReward::kTypeItem && read.value == 0) return;
    if (pictureBg) pictureBg->setVisible(true);
    std::string icon;
    std::string frame;
    if (read.type == HVRScoreReward::kTypeItem) {
        icon = HVRCommonUtils::getIcon(std::to_string(read.value));
        frame = HVRCommonUtils::getToolBgByColor(HVRToolController::getInstance()->getToolInfoById(read.value)->color);
        // Only items are remembered, so touching another kind of reward opens no bubble.
        m_slotItems[slot] = read.value;
    } else {
        icon = HVRRewardController::getInstance()->getPicByType(read.type, read.value);
        frame = HVRCommonUtils::getToolBgByColor(kOtherQuality);
    }
    // Frame before icon, since the later child is drawn on top; the icon is limited to 100 inside
    // the frame's 107.
    addScaledSprite(picture, frame, kFrameSize);
    addScaledSprite(picture, icon, kIconSize);
    setLabelText(amount, CC_CMDITOA(read.count));
    if (amountBg) amountBg->setVisible(true);
}

void TimeExchangeCell::hideDes(Ref*) {
    if (m_desNode) m_desNode->setVisible(false);
}

void TimeExchangeCell::cellTouchEnded(Touch* touch) {
    // Keeps the cell alive through the notice, as an observer might drop the row while it runs.
    HVRSafeObject<TimeExchangeCell> keep(this);
    HVRNotificationCenter::sharedNotificationCenter()->postNotification(notice::kHideRwdDesNode);
    // The same limit as for hidden rewards: with 2 claimed, box 4 answers and box 5 does not. The
    // bubbles are closed in either case.
    if (!touch || claimed() + 2 < m_box) return;
    if (m_touchNode1 && isTouchInside(m_touchNode1.get(), touch)) setDesNode(0);
    else if (m_touchNode2 && isTouchInside(m_touchNode2.get(), touch)) setDesNode(1);
}

void TimeExchangeCell::setDesNode(int slot) {
    auto item = m_slotItems.find(slot);
    // No stored item means an empty, hidden or non-item slot.
    if (item == m_slotItems.end() || !m_desNode) return;
    HVRToolInfo* info = HVRToolController::getInstance()->getToolInfoById(item->second);
    m_desNode->setPositionX(kDesX[slot]);
    setLabelText(m_desName.get(), HVRCommonUtils::getNameById(std::to_string(item->second)));
    setLabelText(m_desLabel.get(), H::text(info->des));
    m_desNode->setVisible(true);
}

void TimeExchangeCell::onClickRwdBtn(Ref*, Control::EventType) {
    // Checked again at the click, since the controller's state may have changed after the button
    // was enabled.
    if (port()->getMaxRwdLv() < m_box) return;
    auto held = port()->timeExMap.find(m_box);
    if (held == port()->timeExMap.end() || !held->second) return;
    // The row itself changes nothing here; a new state shows only after setData runs again.
    port()->startExchange(held->second->level);
}

SelectorResolver::ControlHandler TimeExchangeCell::onResolveCCBCCControlSelector(Ref* target,
                                                                                const std::string& selectorName) {
    HVR_BIND_SELECTOR_TARGET_CHECK();
    HVR_BIND_CONTROL_SELECTOR("onClickRwdBtn", onClickRwdBtn);
    return {};
}

bool TimeExchangeCell::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_nameLabel", HVRLabel*, m_nameLabel);
    HVR_BIND_MEMBER("m_timeLabel", HVRLabel*, m_timeLabel);
    HVR_BIND_MEMBER("m_numLabel1", HVRLabel*, m_numLabel1);
    HVR_BIND_MEMBER("m_numLabel2", HVRLabel*, m_numLabel2);
    HVR_BIND_MEMBER("m_picBG1", Node*, m_picBG1);
    HVR_BIND_MEMBER("m_picBG2", Node*, m_picBG2);
    HVR_BIND_MEMBER("m_numBG1", Node*, m_numBG1);
    HVR_BIND_MEMBER("m_numBG2", Node*, m_numBG2);
    HVR_BIND_MEMBER("m_desNode", Node*, m_desNode);
    HVR_BIND_MEMBER("m_desName", HVRLabel*, m_desName);
    HVR_BIND_MEMBER("m_desLabel", HVRLabel*, m_desLabel);
    HVR_BIND_MEMBER("m_picNode1", Node*, m_picNode1);
    HVR_BIND_MEMBER("m_picNode2", Node*, m_picNode2);
    HVR_BIND_MEMBER("m_touchNode1", Node*, m_touchNode1);
    HVR_BIND_MEMBER("m_touchNode2", Node*, m_touchNode2);
    HVR_BIND_MEMBER("m_picNode", Node*, m_picNode);
    HVR_BIND_MEMBER("m_nameLabelBg", Scale9Sprite*, m_nameLabelBg);
    HVR_BIND_MEMBER("m_rwdBtn", ControlButton*, m_rwdBtn);
    return false;
}
