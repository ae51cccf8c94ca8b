/*
 * Covers a scene change with clouds: they close, the scene is switched behind them, and they open
 * again. start() runs the closing sequence, whose end leads through onSequenceEnd() to
 * onTransitionMiddleFinish(), where the scene controller clears the old scene and sets up the new
 * one. The scene-change notice then reaches handleFinishMsg(), which has the opening sequence
 * played after a delay, and doFinish() removes the view. Flags keep each step from running twice,
 * and once m_ended is set the later steps do nothing.
 */
#include "scene/world/HVRCloudView.h"

#include "Ext/GUI/CCBLoadFile.h"
#include "Ext/HVRCommonUtils.h"
#include "Ext/HVRLoadSprite.h"
#include "Ext/HVRNotificationCenter.h"
#include "Ext/HVRScreenNotifications.h"
#include "controller/HVRSceneController.h"
#include "controller/HVRSoundController.h"
#include "controller/HVRViewport.h"
#include "model/HVRGlobalData.h"
#include "view/HVRGameUI.h"

using namespace engine;

namespace {

constexpr int kVisitSceneId = HVRSceneController::kVisitSceneId;
constexpr int kWorldSceneId = HVRSceneController::kWorldSceneId;
constexpr char kEndKey[] = "cloudTransitionEnd";

HVRNotificationCenter* notices() { return HVRNotificationCenter::sharedNotificationCenter(); }

void slideMainScreen(bool in) {
    if (HVRGlobalData::shared()->hudCreated) HVRGameUI::getInstance()->UIMove(in);
}

}  // namespace

HVRCloudView* HVRCloudView::createTransition(int sceneId, bool keep, bool cleanup, bool withClouds, int tileIndex) {
    Scene* running = Director::getInstance()->getRunningScene();
    // The tag allows one transition per running scene; a second request gets null.
    if (!running || running->getChildByTag(kTag)) return nullptr;
    auto* view = new HVRCloudView();
    if (!autoreleasedOrNull(view, view->init(sceneId, keep, cleanup, withClouds, tileIndex))) return nullptr;
    running->addChild(view, kZOrder, kTag);
    return view;
}

HVRCloudView* HVRCloudView::getRunningTransition() {
    Scene* running = Director::getInstance()->getRunningScene();
    return running ? dynamic_cast<HVRCloudView*>(running->getChildByTag(kTag)) : nullptr;
}

bool HVRCloudView::init(int sceneId, bool keep, bool cleanup, bool withClouds, int tileIndex) {
    if (!HVRAniNode::init()) return false;
    HVRLoadSprite::doLoadResourceUnheld(HVRLoadSprite::kCommonFormat, kCloudSheet);  // not given back
    const Size win = Director::getInstance()->getWinSize();
    m_layout = CCBLoadFile("Cloud", this, this);
    if (m_layout) m_layout->setPosition(Vec2(win.width / 2, win.height / 2 + 100));
    m_sceneId = sceneId;
    m_keep = keep;
    m_cleanup = cleanup;
    m_withClouds = withClouds;
    m_tileIndex = tileIndex;
    m_middleReached = m_requestBack = false;
    m_isSendedFinishMsg = m_isTransitionMiddleFinished = false;
    if (AnimationManager* manager = getAnimationManager()) manager->setAnimationCompletedCallback([this] { onSequenceEnd(); });
    // Moved back in by handleFinishMsg() or abandon().
    slideMainScreen(false);
    return true;
}

void HVRCloudView::onEnter() {
    HVRAniNode::onEnter();
    notices()->addObserver(this, &HVRCloudView::handleFinishMsg, notice::kSceneChangeFinish);
    notices()->addObserver(this, &HVRCloudView::afterRequestBack, notice::kVisitRequestBack);
}

void HVRCloudView::onExit() {
    notices()->removeObserver(this, notice::kSceneChangeFinish);
    notices()->removeObserver(this, notice::kVisitRequestBack);
    unscheduleAllCallbacks();
    HVRAniNode::onExit();
}

Node* HVRCloudView::sceneLayer() {
    Node* level = HVRSceneController::getInstance()->getLevelNode(0);
    return level && level->getChildrenCount() > 0 ? level->getChildren().front() : nullptr;
}

bool HVRCloudView::runSequence(const char* day, const char* night) {
    AnimationManager* manager = getAnimationManager();
    // False means that no sequence runs and no end will be reported, so the callers go on to the
    // next step themselves.
    return manager && manager->runAnimationsForSequenceNamed(HVRCommonUtils::checkDayTime() ? day : night);
}

void HVRCloudView::onSequenceEnd() {
    AnimationManager* manager = getAnimationManager();
    const std::string ended = manager ? manager->getLastCompletedSequenceName() : "";
    // Matching the start of the name covers both the day and the night sequence.
    if (ended.rfind("FadeIn", 0) == 0)
        onTransitionMiddleFinish();
    else if (ended.rfind("FadeOut", 0) == 0)
        doFinish();
}

void HVRCloudView::start() {
    if (m_started || m_ended) return;
    m_started = true;
    HVRSoundController::sharedSound()->playEffects("world_cloud");
    if (!m_withClouds) {
        onTransitionMiddleFinish();
        return;
    }
    HVRSceneController* scenes = HVRSceneController::getInstance();
    Node* layer = sceneLayer();
    HVRViewport* viewport = nullptr;
    if (layer && m_sceneId == kWorldSceneId)
        for (Node* child : layer->getChildren())
            if ((viewport = dynamic_cast<HVRViewport*>(child))) break;
    if (viewport) {
        viewport->changeSceneZoom();
    } else if (layer && scenes->getCurrentSceneId() != HVRSceneController::kTutorialWorldSceneId &&
               scenes->getCurrentSceneId() != HVRSceneController::kTitanSceneId) {
        // abandon() needs the scale from before the zoom to restore it, and the tag to stop the
        // action.
        m_closeZoomFrom = layer->getScale();
        Action* zoom = ScaleTo::create(kCloseZoomTime, m_closeZoomFrom - kCloseZoomStep);
        zoom->setTag(kCloseZoomTag);
        layer->runAction(zoom);
    }
    // Without its layout the curtain has nothing to wait for.
    if (!runSequence("FadeIn", "FadeInwuyun")) onTransitionMiddleFinish();
}

void HVRCloudView::onTransitionMiddleFinish() {
    if (m_ended) return;
    // A visit needs two things, in either order: the closed clouds and the request's return. The
    // flag is set before the test so that afterRequestBack() knows it may go on.
    m_middleReached = true;
    if (m_switched || (m_sceneId == kVisitSceneId && !m_requestBack)) return;
    // Set before the controller is called, so that a notice arriving during the switch cannot
    // start it again.
    m_switched = true;
    // Kept alive through the switch: its notifications may end the transition.
    retain();
    HVRSceneController* scenes = HVRSceneController::getInstance();
    scenes->doLastSceneClear(m_sceneId);
    // Clearing the old scene may already have ended the transition, and then no new scene is set
    // up.
    if (!m_ended) scenes->doSceneInit(m_sceneId, m_keep, m_cleanup, true, m_tileIndex);
    release();
}

void HVRCloudView::afterRequestBack(Ref*) {
    if (m_ended) return;
    m_requestBack = true;
    if (m_middleReached) onTransitionMiddleFinish();
}

void HVRCloudView::handleFinishMsg(Ref*) {
    if (m_ended || m_finishHeard) return;
    m_finishHeard = true;
    notices()->removeObserver(this, notice::kSceneChangeFinish);
    slideMainScreen(true);
    if (m_withClouds)
        scheduleOnce([this](float dt) { playTransitionEnd(dt); }, kEndDelay, kEndKey);
    else
        doFinish();
}

void HVRCloudView::playTransitionEnd(float) {
    if (m_ended) return;
    m_opening = true;
    // Asked for again, since the layer zoomed in start() belonged to the scene before the switch.
    if (Node* layer = sceneLayer()) {
        layer->setScale(kOpenZoomFrom);
        layer->runAction(ScaleTo::create(kOpenZoomTime, 1.0f));
    }
    if (!runSequence("FadeOut", "FadeOutwuyun")) doFinish();
}

void HVRCloudView::doFinish() {
    if (m_ended) return;
    // Set first, because the removal runs onExit() and calls made from here on must find the
    // transition over.
    m_ended = true;
    // The parent may hold the last reference, so this one keeps the object alive past its removal.
    retain();
    removeFromParentAndCleanup(true);
    // Reported after the removal, when the tag is free again and a new transition can be created.
    HVRSceneController::getInstance()->transitionEnded();
    release();
}

void HVRCloudView::abandon() {
    if (m_ended || m_switched) return;
    slideMainScreen(true);
    Node* layer = sceneLayer();
    // The zoom must stop first, or its next step would overwrite the restored scale.
    if (layer && layer->getActionByTag(kCloseZoomTag)) layer->stopActionByTag(kCloseZoomTag);
    if (layer && m_closeZoomFrom > 0) layer->setScale(m_closeZoomFrom);
    doFinish();
}

// Ends at any phase without moving the main screen back, undoing the zoom or telling the scene
// controller, all of which abandon() does.
void HVRCloudView::cancel() {
    if (m_ended) return;
    m_ended = true;
    retain();
    removeFromParentAndCleanup(true);
    release();
}

std::string HVRCloudView::getPhase() const {
    // Flags stay set once reached, so the latest phase is tested first. "waiting" is a visit whose
    // clouds are closed but whose request has not come back; "closing" also covers the time before
    // start().
    if (m_ended) return "done";
    if (m_opening) return "opening";
    if (m_switched) return "switched";
    if (m_middleReached) return "waiting";
    return "closing";
}
