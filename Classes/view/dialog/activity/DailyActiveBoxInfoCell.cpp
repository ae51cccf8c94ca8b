/*
 * Builds one reward box of the points bar and keeps its picture in step with the box state held by
 * the shared HVRDailyActiveController. The state isn't cached here: state() looks the box up again
 * on each redraw and at the end of each tap. init draws the box once, and while the node is on
 * stage the box-init notification runs updateInfo again. A touch shrinks the picture, and its end
 * restores the scale and then leads to a hint or to DailyActiveBoxInfoView. An empty m_point skips
 * both the state drawing and the touch handling.
 */
#include "view/dialog/activity/DailyActiveBoxInfoCell.h"

#include <cstdlib>

#include "Ext/GUI/CCBLoadFile.h"
#include "Ext/GUI/HVRBindMember.h"
#include "Ext/GUI/HVRCommonUtilsVisual.h"
#include "Ext/GUI/HVRTouchUtils.h"
#include "Ext/HVRCommonUtils.h"
#include "Ext/HVRLoadSprite.h"
#include "Ext/HVRNotificationCenter.h"
#include "Ext/HVRQuestNotifications.h"
#include "controller/HVRDailyActiveController.h"
#include "controller/HVRDialogController.h"
#include "controller/HVRParticleController.h"
#include "model/HVRRecordHelpers.h"
#include "view/dialog/activity/DailyActiveBoxInfoView.h"

using namespace engine;
namespace H = HVRRecordHelpers;

namespace {

// Any other state, including the 0 that state() returns for an unknown box, is drawn as out of
// reach.
constexpr int kClaimable = 1;
constexpr int kClaimed = 2;
constexpr float kStartLabelX = 30;
const Vec2 kTickPosition(3, 4);
constexpr float kTickScale = 0.8f;

// A null holder or a particle that can't be created is skipped, so the box still draws without its
// glow.
void addRelativeParticle(Node* holder, const std::string& name) {
    if (!holder) return;
    if (SelfParticle* particle = HVRParticleController::createParticle(name)) {
        particle->setPositionType(ParticleSystem::PositionType::RELATIVE);
        holder->addChild(particle);
    }
}

}  // namespace

DailyActiveBoxInfoCell* DailyActiveBoxInfoCell::create(const std::string& point) {
    auto* cell = new (std::nothrow) DailyActiveBoxInfoCell();
    if (!cell) return nullptr;
    return autoreleasedOrNull(cell, cell->init(point));
}

bool DailyActiveBoxInfoCell::init(const std::string& point) {
    if (!HVRAniNode::init()) return false;
    m_point = point;
    // The layout has to load before the members are used, because loading fills them through
    // onAssignCCBMemberVariable. A part the layout lacks stays null, hence the checks further
    // down.
    if (Node* root = CCBLoadFile(kLayout, this, this)) setContentSize(root->getContentSize());
    setAnchorPoint(Vec2(0.5f, 0.5f));
    if (m_btnTTF) {
        m_btnTTF->setVisible(false);
        m_btnTTF->setString(H::text("133107"));
    }
    if (point.empty()) {
        if (m_pointTTF) {
            m_pointTTF->setString("0");
            m_pointTTF->setPositionX(kStartLabelX);
        }
        // The start marker keeps only its label, so the picture and decorations are hidden and
        // init returns without asking for a state.
        for (Node* part : {m_allNode.get(), m_particleNode.get(), static_cast<Node*>(m_rewardSp.get()),
                           static_cast<Node*>(m_spr.get())})
            if (part) part->setVisible(false);
        return true;
    }
    for (Node* part : {m_allNode.get(), m_particleNode.get(), static_cast<Node*>(m_spr.get())})
        if (part) part->setVisible(true);
    if (m_pointTTF) m_pointTTF->setString(point);
    updateInfo();
    return true;
}

// The threshold text is the lookup key once turned into a number: "40" finds box 40, and text
// without leading digits becomes 0.
int DailyActiveBoxInfoCell::state() const {
    const HVRDailyActBoxInfo* box = HVRDailyActiveController::shared()->getBox(std::atoi(m_point.c_str()));
    return box ? box->state : 0;
}

void DailyActiveBoxInfoCell::updateInfo(Ref*) {
    // This method runs again on every notification, so the holders are emptied first; otherwise
    // particles and ticks would pile up with each redraw.
    for (Node* holder : {m_particleNode.get(), m_particleNode2.get(), m_receiverFlag.get()})
        if (holder) holder->removeAllChildren();
    if (m_btnTTF) m_btnTTF->setVisible(false);
    // The start marker has no box to show.
    if (m_point.empty()) return;
    const int boxState = state();
    if (m_rewardSp) {
        // A claimed draw hides the picture at the end of this method, so each redraw starts by
        // showing it again.
        m_rewardSp->setVisible(true);
        m_rewardSp->stopAllActions();
    }
    AnimationManager* timelines = getAnimationManager();
    if (boxState == kClaimable) {
        for (const char* name : {"Feedback_2", "Feedback_3", "Feedback_4"}) addRelativeParticle(m_particleNode.get(), name);
        addRelativeParticle(m_particleNode2.get(), "Feedback_1");
        if (timelines) timelines->runAnimationsForSequenceNamed("Action");
    } else if (timelines) {
        // Switching to "Default" takes the box off the "Action" timeline once it is no longer
        // claimable.
        timelines->runAnimationsForSequenceNamed("Default");
    }
    if (boxState == kClaimed) {
        if (Sprite* tick = HVRLoadSprite::createSprite("green_yes_2.png")) {
            tick->setPosition(kTickPosition);
            tick->setScale(kTickScale);
            if (m_receiverFlag) m_receiverFlag->addChild(tick);
        }
        if (m_rewardSp) m_rewardSp->setVisible(false);
    }
    // State 0 gives true and greys the picture; states 1 and 2 give false and restore its colours.
    if (m_rewardSp) HVRCommonUtils::setSpriteGray(m_rewardSp.get(), boxState != kClaimable && boxState != kClaimed);
}

void DailyActiveBoxInfoCell::onEnter() {
    HVRAniNode::onEnter();
    setTouchEnabled(true);
    // Paired with the removal in onExit, so the cell is notified only while it is on stage.
    HVRNotificationCenter::sharedNotificationCenter()->addObserver(this, &DailyActiveBoxInfoCell::updateInfo,
                                                                   notice::kDailyQuestBoxInit);
}

void DailyActiveBoxInfoCell::onExit() {
    HVRNotificationCenter::sharedNotificationCenter()->removeObserver(this, notice::kDailyQuestBoxInit);
    setTouchEnabled(false);
    HVRAniNode::onExit();
}

bool DailyActiveBoxInfoCell::onTouchBegan(Touch* touch, Event*) {
    // Refusing the touch here also means onTouchEnded never runs for the start marker.
    if (m_point.empty() || !m_rewardSp || !isTouchInside(m_rewardSp.get(), touch)) return false;
    m_touchStart = touch->getLocation();
    m_rewardSp->setScale(kPressedScale);
    return true;
}

void DailyActiveBoxInfoCell::onTouchEnded(Touch* touch, Event*) {
    // The scale is restored before the distance test, so a finger that slid away still releases
    // the picture. A move of exactly 10 counts as a tap, a move of 11 doesn't.
    if (m_rewardSp) m_rewardSp->setScale(kReleasedScale);
    if (touch->getLocation().distance(m_touchStart) > kTapSlack) return;
    if (state() == kClaimed) {
        HVRCommonUtils::flyHint("", "", H::text("133192"), 0, 3.0f);
        return;
    }
    // The node's tag is passed as the box's ordinal, so whoever places the cell has to set it; the
    // dialog prints it in the title of a box out of reach.
    if (DailyActiveBoxInfoView* contents = DailyActiveBoxInfoView::create(m_point, getTag()))
        HVRDialogController::getInstance()->addDialog(contents, false, true);
}

SelectorResolver::MenuItemHandler DailyActiveBoxInfoCell::onResolveCCBCCMenuItemSelector(Ref*, const std::string&) {
    return {};
}

SelectorResolver::ControlHandler DailyActiveBoxInfoCell::onResolveCCBCCControlSelector(Ref*, const std::string&) {
    return {};
}

// These strings have to match the names in the layout; renaming one side alone leaves the member
// unbound.
bool DailyActiveBoxInfoCell::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_allNode", Node*, m_allNode);
    HVR_BIND_MEMBER("m_particleNode", Node*, m_particleNode);
    HVR_BIND_MEMBER("m_particleNode2", Node*, m_particleNode2);
    HVR_BIND_MEMBER("m_rewardSp", Sprite*, m_rewardSp);
    HVR_BIND_MEMBER("m_pointTTF", Label*, m_pointTTF);
    HVR_BIND_MEMBER("m_btnTTF", Label*, m_btnTTF);
    HVR_BIND_MEMBER("m_spr", Sprite*, m_spr);
    HVR_BIND_MEMBER("m_receiverFlag", Node*, m_receiverFlag);
    return false;
}
