/*
 * Steps the frame loop and holds the running scene. A frame runs scheduler callbacks and actions,
 * then the work queued for the main thread, and only then lets go of objects through the
 * autorelease pool and the release queue. Scenes and the view are reference counted: the director
 * retains what it holds and gives that reference back on replacement or in end(), which also
 * resets the shared state.
 */
#include "platform/Director.h"

#include <atomic>
#include <thread>

#include "action/ActionManager.h"
#include "base/AutoreleasePool.h"
#include "base/ReleaseQueue.h"
#include "event/EventDispatcher.h"
#include "platform/FrameStamp.h"
#include "platform/GLView.h"
#include "platform/MessageQueueThread.h"
#include "platform/Scheduler.h"
#include "renderer/Renderer.h"
#include "scene/Scene.h"

namespace engine {

namespace {
// Relaxed order is enough for a bare counter, but it publishes no other data: a thread that sees a
// new stamp may not rely on it to see what the frame wrote.
std::atomic<uint64_t> s_frameStamp{0};
void nextFrameStamp() { s_frameStamp.fetch_add(1, std::memory_order_relaxed); }
}  // namespace

uint64_t frameStamp() { return s_frameStamp.load(std::memory_order_relaxed); }

Director* Director::getInstance() {
    // Never destroyed: nodes may outlive static destruction order.
    static Director* director = new Director();
    return director;
}

Director::Director()
    : _scheduler(std::make_unique<Scheduler>()),
      _actionManager(std::make_unique<ActionManager>()),
      _eventDispatcher(std::make_unique<EventDispatcher>()),
      _renderer(std::make_unique<Renderer>()) {
    MessageQueueThread::mainThread();  // pins the main queue to this thread
}

Director::~Director() = default;

void Director::setOpenGLView(GLView* view) {
    if (view == _view) return;
    // The new view is retained before the old one is released, so it survives even if the old view
    // held its last other reference.
    if (view) view->retain();
    if (_view) _view->release();
    _view = view;
}

Size Director::getWinSize() const {
    return _view ? _view->getDesignResolutionSize() : Size(640, 852);
}

void Director::runWithScene(Scene* scene) { replaceScene(scene); }

void Director::replaceScene(Scene* scene) {
    // Replacing the running scene with itself does nothing: it neither exits nor enters again.
    if (!scene || scene == _runningScene) return;
    scene->retain();
    Scene* old = _runningScene;
    if (old) {
        // The old scene exits fully before the new one enters. During these callbacks
        // getRunningScene() still gives the old scene, and from onEnter() on it gives the new one.
        old->onExitTransitionDidStart();
        old->onExit();
        old->cleanup();
    }
    _runningScene = scene;
    scene->onEnter();
    scene->onEnterTransitionDidFinish();
    // Callbacks of the old scene may be what replaced it: it lives to the end of the frame.
    if (old) old->autorelease();
    crashLog("scene", scene->getDescription());
}

void Director::pause() { _paused = true; }

void Director::resume() { _paused = false; }

void Director::mainLoop(float dt) {
    if (!_animating) return;
    if (!_paused) {
        _scheduler->update(dt);
        _actionManager->update(dt);
    }
    // From here on a paused director works as usual, so the frame count and total time also
    // advance during a pause.
    _scheduler->runMainThreadFunctions();
    MessageQueueThread::mainThread()->drain();
    // Cleared after the callbacks and queues, so what they autoreleased stays alive until they are
    // done.
    AutoreleasePool::getInstance()->clear();
    ReleaseQueue::getInstance()->drain(kReleaseBudget);
    ++_totalFrames;
    nextFrameStamp();
    _totalTime += dt;
}

void Director::run(double seconds) {
    using Clock = std::chrono::steady_clock;
    auto start = Clock::now();
    auto last = start;
    // Time is checked between frames only, so the last frame and its sleep may run past the limit.
    while (std::chrono::duration<double>(Clock::now() - start).count() < seconds) {
        auto frameStart = Clock::now();
        float dt = std::chrono::duration<float>(frameStart - last).count();
        last = frameStart;
        mainLoop(dt);
        // The deadline counts from the frame's start: at 1/60 s, a frame that took 5 ms sleeps
        // about 11.7 ms. A longer frame gets no sleep, and its full length shows in the next
        // delta.
        auto next = frameStart + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(_animationInterval));
        std::this_thread::sleep_until(next);
    }
}

void Director::crashLog(const std::string& key, const std::string& value) const {
    if (_crashLogHook) _crashLogHook(key, value);
}

void Director::drawScene() { _renderer->render(_runningScene); }

void Director::end() {
    if (_runningScene) {
        Scene* scene = _runningScene;
        // Cleared first, so the exit callbacks find no running scene.
        _runningScene = nullptr;
        scene->onExitTransitionDidStart();
        scene->onExit();
        scene->cleanup();
        scene->release();
    }
    _scheduler->unscheduleAll();
    _actionManager->removeAllActions();
    _eventDispatcher->removeAllEventListeners();
    _renderer->clear();
    _scheduler->drainMainThreadFunctions();
    _scheduler->setMainThreadBudget(Scheduler::kDefaultMainThreadBudget);
    _scheduler->setMainThreadClock(nullptr);
    // What is still queued for the main thread is handled now, not in the next director's frame.
    MessageQueueThread::mainThread()->drain();
    AutoreleasePool::getInstance()->clear();
    setOpenGLView(nullptr);
    // Letting go of the view, and below of the queued releases, may autorelease further objects,
    // so the pool is cleared after each.
    AutoreleasePool::getInstance()->clear();
    ReleaseQueue::getInstance()->drainAll();
    AutoreleasePool::getInstance()->clear();
    _paused = false;
    _animating = true;
    _animationInterval = 1.0 / 60;
    _totalFrames = 0;
    // The stamp moves on although the frame count restarts at 0, so a value stamped before end()
    // does not pass for one of the next frame.
    nextFrameStamp();
    _totalTime = 0;
    // Dropped last, so reports made during the teardown still reach the hook.
    _crashLogHook = nullptr;
}

}  // namespace engine
