/*
 * Plays a list of retained sprite frames through an engine Animate action. play builds the action
 * from the frames, rate and loop count, and for a counted run also sets the seconds that update
 * counts down until it calls stop. Setters that change the frames, rate or loops stop the run
 * first, so new values take effect at the next play.
 */
#include "Ext/GUI/HVRAnimationFrame.h"

#include <algorithm>

#include "Ext/HVRCommonUtils.h"

using namespace engine;

HVRAnimationFrame* HVRAnimationFrame::create() {
    auto* sprite = new (std::nothrow) HVRAnimationFrame();
    if (!sprite) return nullptr;
    return autoreleasedOrNull(sprite, sprite->init());
}

HVRAnimationFrame::~HVRAnimationFrame() {
    if (m_animate) m_animate->release();
    clearFrames();
}

void HVRAnimationFrame::clearFrames() {
    for (SpriteFrame* frame : m_frames) frame->release();
    m_frames.clear();
}

// The index must be within the list; callers check for an empty list and clamp.
void HVRAnimationFrame::showFrame(int index) {
    m_currentFrame = index;
    setSpriteFrame(m_frames[static_cast<size_t>(index)]);
}

void HVRAnimationFrame::setAnimFrames(const std::vector<std::string>& names) {
    // Must come before the frames are released, as stopping shows the last frame of the old list.
    stop();
    if (m_animate) {
        m_animate->release();
        m_animate = nullptr;
    }
    clearFrames();
    SpriteFrameCache* cache = SpriteFrameCache::getInstance();
    for (const std::string& name : names) {
        if (SpriteFrame* frame = cache->getSpriteFrameByName(name)) {
            // Keeps the frame alive even if the cache drops it; clearFrames gives the reference
            // back.
            frame->retain();
            m_frames.push_back(frame);
        }
    }
    m_currentFrame = 0;
    if (!m_frames.empty()) showFrame(0);
}

void HVRAnimationFrame::setAnimFrames(const char* pattern, int first, int last) {
    std::vector<std::string> names;
    if (pattern) {
        // The wide counter lets the loop end even when last is the largest int. "a_%d.png" from 1
        // to 3 gives a_1.png, a_2.png and a_3.png.
        for (long long n = first; n <= last; ++n) {
            std::string name = HVRCommonUtils::format(pattern, static_cast<int>(n), last);
            if (name.size() > kMaxFrameNameLength) name.resize(kMaxFrameNameLength);
            names.push_back(std::move(name));
        }
    }
    setAnimFrames(names);
}

void HVRAnimationFrame::play() {
    if (m_playing || m_frames.empty()) return;
    if (m_animate) m_animate->release();
    Animation* animation = Animation::createWithSpriteFrames(m_frames, 1.0f / static_cast<float>(m_fps));
    const bool forever = m_loopCount < 0;
    if (!forever) {
        // The run lasts exactly its loops of all frames.
        const int loops = std::max(1, m_loopCount);
        animation->setLoops(static_cast<unsigned int>(loops));
        // 2 loops of 6 frames at 12 frames a second last 1 s.
        m_lifecycle = static_cast<double>(loops) * static_cast<double>(m_frames.size()) / m_fps;
    }
    m_animate = Animate::create(animation);
    m_animate->retain();
    Action* running = forever ? static_cast<Action*>(RepeatForever::create(m_animate)) : m_animate;
    // The tag lets stop find the action whether it is the bare animation or the endless wrapper.
    running->setTag(kActionTag);
    runAction(running);
    m_playing = true;
    // The run changes the picture but not this index, which does not follow the frames while
    // playing.
    m_currentFrame = 0;
    scheduleUpdate();
}

void HVRAnimationFrame::stop() {
    if (!m_playing) return;
    m_playing = false;
    unscheduleUpdate();
    stopActionByTag(kActionTag);
    if (m_animate) {
        m_animate->release();
        m_animate = nullptr;
    }
    if (!m_frames.empty()) showFrame(static_cast<int>(m_frames.size()) - 1);
}

void HVRAnimationFrame::update(float dt) {
    if (!m_playing) return;
    m_lifecycle -= dt;
    // The small margin ends the run even when the summed frame times leave a rounding rest.
    if (m_lifecycle <= 0.001) {
        unscheduleUpdate();
        stop();
    }
}

void HVRAnimationFrame::setFPS(int fps) {
    // -5 gives 12 and 60 gives 40. The limited value is compared, so asking for 60 while at 40
    // does not stop the run.
    const int value = fps <= 0 ? kDefaultFps : std::min(fps, kMaxFps);
    if (value == m_fps) return;
    stop();
    m_fps = value;
}

void HVRAnimationFrame::setLoopCount(int count) {
    if (count == m_loopCount) return;
    stop();
    m_loopCount = count;
}

void HVRAnimationFrame::setLifecycle(double seconds) {
    // A later counted play replaces this value with its own length.
    m_lifecycle = seconds;
    stop();
}

void HVRAnimationFrame::setAnimFrame(SpriteFrame* frame) {
    stop();
    if (frame) setSpriteFrame(frame);
}

void HVRAnimationFrame::setCurrentFrame(int index) {
    if (index == m_currentFrame || m_frames.empty()) return;
    // With 10 frames, index 25 shows and stores frame 9.
    showFrame(std::clamp(index, 0, static_cast<int>(m_frames.size()) - 1));
}

void HVRAnimationFrame::gotoAndStop(int index) {
    // Stopping shows the last frame, so the wanted frame has to be set afterwards.
    stop();
    setCurrentFrame(index);
}

SpriteFrame* HVRAnimationFrame::getCurrentSpriteFrame() const {
    if (m_frames.empty()) return nullptr;
    return m_frames[static_cast<size_t>(std::clamp(m_currentFrame, 0, static_cast<int>(m_frames.size()) - 1))];
}

void HVRAnimationFrame::onExit() {
    stop();
    stopAllActions();
    Sprite::onExit();
}
