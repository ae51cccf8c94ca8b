/*
 * Runs the quest unlock panel as a small state machine driven by its layout's timelines. Entering
 * plays the show timeline; when that ends, touches begin to count and a stay timer starts. The
 * timer or a touch calls removeView, which plays the remove timeline, and the end of that one
 * leads to handOver. The flags m_shown, m_canContinue and m_removing let each stage happen once,
 * whichever trigger comes first.
 */
#include "view/guide/HVRQuestUnlockAniView.h"

#include "Ext/GUI/CCBLoadFile.h"
#include "Ext/GUI/HVRBindMember.h"
#include "model/HVRGlobalData.h"
#include "model/HVRRecordHelpers.h"
#include "view/HVRGameUI.h"

using namespace engine;

namespace {
// Names the stay timer so that removeView can cancel it: a touch after 2 s drops the remaining 3
// s.
constexpr char kRemoveKey[] = "quest_unlock_remove";
}  // namespace

HVRQuestUnlockAniView* HVRQuestUnlockAniView::create() {
    auto* view = new (std::nothrow) HVRQuestUnlockAniView();
    if (view && view->init()) {
        view->autorelease();
        return view;
    }
    delete view;
    return nullptr;
}

HVRQuestUnlockAniView::~HVRQuestUnlockAniView() = default;

bool HVRQuestUnlockAniView::init() {
    if (!HVRAniNode::init()) return false;
    CCBLoadFile(kLayout, this, this);
    // Exactly one of the two figures is hidden: m_lm_woman for shili 1, m_bl_woman for any other
    // value.
    const bool firstFaction = HVRGlobalData::shared()->playerInfo.shili == 1;
    if (m_lm_woman && firstFaction) m_lm_woman->setVisible(false);
    if (m_bl_woman && !firstFaction) m_bl_woman->setVisible(false);
    if (m_text_label) m_text_label->setString(HVRRecordHelpers::text("77776035"));
    if (m_click_continue_label) m_click_continue_label->setString(HVRRecordHelpers::text("77776843"));
    if (AnimationManager* manager = getAnimationManager())
        manager->setAnimationCompletedCallback([this] { onTimelineEnd(); });
    setSwallowsTouches(true);
    return true;
}

void HVRQuestUnlockAniView::onEnter() {
    HVRAniNode::onEnter();
    setTouchEnabled(true);
    AnimationManager* manager = getAnimationManager();
    // A panel that is taken out and entered again does not replay the timeline, because m_shown
    // stays set.
    if (!m_shown && manager) manager->runAnimationsForSequenceNamed(kShowTimeline);
    m_shown = true;
}

void HVRQuestUnlockAniView::onExit() {
    setTouchEnabled(false);
    HVRAniNode::onExit();
}

void HVRQuestUnlockAniView::onTimelineEnd() {
    AnimationManager* manager = getAnimationManager();
    // One callback serves both timelines, so the name of the finished one selects the next stage.
    // Without a manager the name is empty and matches neither.
    const std::string ended = manager ? manager->getLastCompletedSequenceName() : std::string();
    if (ended == kShowTimeline) {
        m_canContinue = true;
        scheduleOnce([this](float) { removeView(); }, kStaySeconds, kRemoveKey);
    } else if (ended == kRemoveTimeline) {
        handOver();
    }
}

void HVRQuestUnlockAniView::removeView() {
    if (m_removing) return;
    m_removing = true;
    m_canContinue = false;
    unschedule(kRemoveKey);
    AnimationManager* manager = getAnimationManager();
    // With no manager or no timeline started, no completion callback would come, so the handover
    // happens at once.
    if (!manager || !manager->runAnimationsForSequenceNamed(kRemoveTimeline)) handOver();
}

void HVRQuestUnlockAniView::handOver() {
    // Runs inside the layout's completion callback: the panel lives on to the end of the frame.
    retain();
    // Balances the retain above; the pool drops this reference later, after removeFromParent and
    // the callback have returned.
    autorelease();
    // A main screen purged meanwhile (logout) gets no flight.
    if (HVRGameUI* gui = HVRSingleton<HVRGameUI>::existing()) gui->questShowAni(0);
    removeFromParent();
}

bool HVRQuestUnlockAniView::onTouchBegan(Touch*, Event*) { return true; }

void HVRQuestUnlockAniView::onTouchEnded(Touch*, Event*) {
    if (m_canContinue) removeView();
}

// Called while init loads the layout, so the members are bound before init tests them.
bool HVRQuestUnlockAniView::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_text_label", engine::Label*, m_text_label);
    HVR_BIND_MEMBER("m_click_continue_label", engine::Label*, m_click_continue_label);
    HVR_BIND_MEMBER("m_questIcon_Node", engine::Node*, m_questIcon_Node);
    HVR_BIND_MEMBER("m_bl_woman", engine::Sprite*, m_bl_woman);
    HVR_BIND_MEMBER("m_lm_woman", engine::Sprite*, m_lm_woman);
    return false;
}

SelectorResolver::MenuItemHandler HVRQuestUnlockAniView::onResolveCCBCCMenuItemSelector(Ref*, const std::string&) {
    return {};
}

SelectorResolver::ControlHandler HVRQuestUnlockAniView::onResolveCCBCCControlSelector(Ref*, const std::string&) {
    return {};
}
