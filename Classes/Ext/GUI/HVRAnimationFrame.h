#pragma once

#include <string>
#include <vector>

#include "Engine.h"

// A sprite that plays a list of sprite frames at a frame rate, a number of times or for ever. A
// counted run ends by itself after loops x frames / fps seconds (its lifecycle) and then shows its
// last frame. The owner may keep a text on it with Node's setName.
class HVRAnimationFrame : public engine::Sprite {
public:
    static constexpr int kDefaultFps = 12;
    static constexpr int kMaxFps = 40;
    static constexpr double kNoLifecycle = 2147483647;  ///< seconds: never ends by itself
    static constexpr size_t kMaxFrameNameLength = 127;
    static constexpr int kActionTag = 0x414e;  ///< the running animation's tag

    static HVRAnimationFrame* create();
    ~HVRAnimationFrame() override;

    // Stops, drops the old frames and keeps the cached frames of the names (missing ones
    // skipped); shows the first one.
    void setAnimFrames(const std::vector<std::string>& names);
    // The same with the names of the printf pattern for each number from first to last (the last
    // number is a second value the pattern may use).
    void setAnimFrames(const char* pattern, int first, int last);

    // Nothing when playing or without frames.
    void play();
    // Shows the last frame when it was playing.
    void stop();
    void update(float dt) override;

    // 0 or less gives kDefaultFps, above kMaxFps gives kMaxFps; a change stops the animation.
    void setFPS(int fps);
    int getFPS() const { return m_fps; }
    // Negative: for ever; otherwise the frames run that many times (at least once). A change
    // stops the animation.
    void setLoopCount(int count);
    int getLoopCount() const { return m_loopCount; }
    // The seconds left of a counted run; stops the animation.
    void setLifecycle(double seconds);
    double getLifecycle() const { return m_lifecycle; }

    // Stops and shows the frame.
    void setAnimFrame(engine::SpriteFrame* frame);
    // Shows frame i (clamped) when it is not the current one and there are frames.
    void setCurrentFrame(int index);
    void gotoAndStop(int index);
    engine::SpriteFrame* getCurrentSpriteFrame() const;
    int getCurrentFrame() const { return m_currentFrame; }
    int getAnimFrameCount() const { return static_cast<int>(m_frames.size()); }
    bool isPlaying() const { return m_playing; }

    // Leaving the tree stops the animation and every action.
    void onExit() override;

    std::string getDescription() const override { return "HVRAnimationFrame"; }

protected:
    HVRAnimationFrame() = default;

private:
    void clearFrames();
    void showFrame(int index);

    bool m_playing = false;
    int m_fps = kDefaultFps;
    int m_loopCount = -1;
    int m_currentFrame = 0;
    double m_lifecycle = kNoLifecycle;
    std::vector<engine::SpriteFrame*> m_frames;  ///< retained
    engine::Animate* m_animate = nullptr;         ///< retained while playing
};
