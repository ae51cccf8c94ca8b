#include "scene/world/HVRCloudView.h"

#include "controller/HVRSceneController.h"

using namespace engine;

namespace {
constexpr int kVisitSceneId = 10;
}  // namespace

HVRCloudView* HVRCloudView::createTransition(int sceneId, bool keep, bool cleanup, bool playEnd, int index) {
    Scene* running = Director::getInstance()->getRunningScene();
    if (!running || running->getChildByTag(kTag)) return nullptr;
    auto* view = new HVRCloudView();
    view->m_sceneId = sceneId;
    view->m_keep = keep;
    view->m_cleanup = cleanup;
    view->m_playEnd = playEnd;
    view->m_index = index;
    if (!autoreleasedOrNull(view, view->init())) return nullptr;
    running->addChild(view, kZOrder, kTag);
    return view;
}

HVRCloudView* HVRCloudView::getRunningTransition() {
    Scene* running = Director::getInstance()->getRunningScene();
    return running ? dynamic_cast<HVRCloudView*>(running->getChildByTag(kTag)) : nullptr;
}

bool HVRCloudView::init() {
    if (!Node::init()) return false;
    Size win = Director::getInstance()->getWinSize();
    setContentSize(win);
    // Each bank covers half the screen, waiting outside it.
    m_leftCloud = Node::create();
    m_leftCloud->setContentSize(Size(win.width / 2, win.height));
    m_leftCloud->setName("cloudLeft");
    addChild(m_leftCloud);
    m_rightCloud = Node::create();
    m_rightCloud->setContentSize(Size(win.width / 2, win.height));
    m_rightCloud->setName("cloudRight");
    addChild(m_rightCloud);
    moveClouds(false, 0);
    return true;
}

void HVRCloudView::moveClouds(bool closing, float duration) {
    float half = getContentSize().width / 2;
    Vec2 left = closing ? Vec2(0, 0) : Vec2(-half, 0);
    Vec2 right = closing ? Vec2(half, 0) : Vec2(2 * half, 0);
    if (duration <= 0) {
        m_leftCloud->setPosition(left);
        m_rightCloud->setPosition(right);
        return;
    }
    m_leftCloud->runAction(MoveTo::create(duration, left));
    m_rightCloud->runAction(MoveTo::create(duration, right));
}

void HVRCloudView::start() {
    if (m_started || m_ended) return;
    m_started = true;
    moveClouds(true, kCloseDuration);
    runAction(Sequence::create({DelayTime::create(kCloseDuration), CallFunc::create(this, &HVRCloudView::onCovered)}));
}

void HVRCloudView::onCovered() {
    if (m_ended) return;
    m_covering = true;
    if (m_sceneId == kVisitSceneId && HVRSceneController::getInstance()->isVisitReplyPending()) {
        m_waitingForReply = true;
        return;
    }
    switchScene();
}

void HVRCloudView::onVisitReply() {
    if (!m_waitingForReply || m_ended) return;
    m_waitingForReply = false;
    switchScene();
}

void HVRCloudView::switchScene() {
    // Kept alive through the switch: its notifications may end the transition.
    retain();
    HVRSceneController* scenes = HVRSceneController::getInstance();
    scenes->doLastSceneClear(m_sceneId);
    if (!m_ended) scenes->doSceneInit(m_sceneId, m_keep, m_cleanup, true, m_index);
    if (!m_ended) {
        if (m_playEnd) {
            m_covering = false;
            moveClouds(false, kOpenDuration);
            runAction(Sequence::create({DelayTime::create(kOpenDuration), CallFunc::create(this, &HVRCloudView::finish)}));
        } else {
            finish();
        }
    }
    release();
}

void HVRCloudView::finish() {
    if (m_ended) return;
    m_ended = true;
    m_covering = false;
    retain();
    removeFromParentAndCleanup(true);
    HVRSceneController::getInstance()->transitionEnded();
    release();
}

void HVRCloudView::cancel() {
    if (m_ended) return;
    m_ended = true;
    m_covering = false;
    m_waitingForReply = false;
    retain();
    removeFromParentAndCleanup(true);
    release();
}
