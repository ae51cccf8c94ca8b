#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>

#include "base/Geometry.h"

namespace engine {

class ActionManager;
class EventDispatcher;
class GLView;
class Renderer;
class Scene;
class Scheduler;

// The main loop. Tests drive it with mainLoop(dt); run() is the wall-clock loop of a real process.
class Director {
public:
    using CrashLogHook = std::function<void(const std::string& key, const std::string& value)>;

    static Director* getInstance();

    GLView* getOpenGLView() const { return _view; }
    void setOpenGLView(GLView* view);
    // The window in points: the design size after the resolution policy.
    Size getWinSize() const;
    Size getVisibleSize() const { return getWinSize(); }
    Vec2 getVisibleOrigin() const { return Vec2::ZERO; }

    double getAnimationInterval() const { return _animationInterval; }
    void setAnimationInterval(double interval) { _animationInterval = interval; }

    // The scene enters at once and stays until replaced or end(). The old scene exits at once and
    // is released with the frame's pool, so its own callbacks may replace it.
    void runWithScene(Scene* scene);
    void replaceScene(Scene* scene);
    Scene* getRunningScene() const { return _runningScene; }

    // A paused director still drains its queues but runs no callbacks or actions.
    void pause();
    void resume();
    bool isPaused() const { return _paused; }
    // Without animation no frame is stepped.
    void stopAnimation() { _animating = false; }
    void startAnimation() { _animating = true; }
    bool isAnimating() const { return _animating; }

    // One frame: scheduler, actions, run-on-main-thread work, autorelease pool, then the release
    // queue for at most kReleaseBudget. Nothing is drawn.
    void mainLoop(float dt);
    static constexpr std::chrono::microseconds kReleaseBudget{500};
    // A draw pass of the running scene into the headless renderer (see Renderer); the main loop
    // does not draw, so whoever wants to see what would show calls it.
    void drawScene();
    Renderer* getRenderer() const { return _renderer.get(); }
    // Steps frames at the animation interval in real time for the given seconds.
    void run(double seconds);
    unsigned int getTotalFrames() const { return _totalFrames; }
    // Sum of the deltas stepped so far.
    double getTotalTime() const { return _totalTime; }

    Scheduler* getScheduler() const { return _scheduler.get(); }
    ActionManager* getActionManager() const { return _actionManager.get(); }
    EventDispatcher* getEventDispatcher() const { return _eventDispatcher.get(); }

    // Key and value pairs the engine reports for crash reports.
    void setCrashLogHook(CrashLogHook hook) { _crashLogHook = std::move(hook); }
    void crashLog(const std::string& key, const std::string& value) const;

    // Leaves the running scene, drops every callback, action, listener and the view, and
    // drains the pool and the release queue: the state of a fresh process, for the next test.
    void end();

private:
    Director();
    ~Director();

    GLView* _view = nullptr;
    Scene* _runningScene = nullptr;
    double _animationInterval = 1.0 / 60;
    bool _paused = false;
    bool _animating = true;
    unsigned int _totalFrames = 0;
    double _totalTime = 0;
    std::unique_ptr<Scheduler> _scheduler;
    std::unique_ptr<ActionManager> _actionManager;
    std::unique_ptr<EventDispatcher> _eventDispatcher;
    std::unique_ptr<Renderer> _renderer;
    CrashLogHook _crashLogHook;
};

}  // namespace engine
