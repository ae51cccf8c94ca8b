/*
 * Plays named animations on numbered tracks and reports each completed pass to a listener. A node
 * hands its calls to its AnimationState, and its scheduled per-frame update drives the clock that
 * moves each TrackEntry on. A track slot owns one reference to its entry, so callers get borrowed
 * pointers. The node retains the data that the state merely points to.
 */
#include "skeleton/SkeletonAnimation.h"

#include <algorithm>
#include <cmath>

#include "skeleton/SkeletonData.h"

namespace engine {

void TrackEntry::setTimeScale(float scale) {
    if (std::isfinite(scale) && scale >= 0) _timeScale = scale;
}

AnimationState::~AnimationState() { clearTracks(); }

TrackEntry* AnimationState::setAnimation(int trackIndex, const std::string& name, bool loop) {
    if (!_data || trackIndex < 0 || trackIndex >= kMaxTracks) return nullptr;
    const SkeletonData::AnimationInfo* animation = _data->findAnimation(name);
    if (!animation) return nullptr;
    // The slot takes over the reference from new, so nothing is retained here and the returned
    // pointer is only borrowed.
    auto* entry = new TrackEntry();
    entry->_trackIndex = trackIndex;
    entry->_animationName = animation->name;
    entry->_duration = animation->duration;
    entry->_loop = loop;
    // Starting on track 3 first makes four slots, with 0 to 2 left null.
    if (_tracks.size() <= static_cast<size_t>(trackIndex)) _tracks.resize(static_cast<size_t>(trackIndex) + 1);
    TrackEntry*& slot = _tracks[static_cast<size_t>(trackIndex)];
    if (slot) slot->release();
    slot = entry;
    return entry;
}

TrackEntry* AnimationState::getCurrent(int trackIndex) const {
    if (trackIndex < 0 || static_cast<size_t>(trackIndex) >= _tracks.size()) return nullptr;
    return _tracks[static_cast<size_t>(trackIndex)];
}

// The slot is emptied but the vector never shrinks, so clearing from a listener leaves the indexes
// of a running update valid.
void AnimationState::clearTrack(int trackIndex) {
    if (trackIndex < 0 || static_cast<size_t>(trackIndex) >= _tracks.size()) return;
    TrackEntry*& slot = _tracks[static_cast<size_t>(trackIndex)];
    if (slot) slot->release();
    slot = nullptr;
}

void AnimationState::clearTracks() {
    for (TrackEntry*& slot : _tracks) {
        if (slot) slot->release();
        slot = nullptr;
    }
}

void AnimationState::setTimeScale(float scale) {
    if (std::isfinite(scale) && scale >= 0) _timeScale = scale;
}

void AnimationState::update(float dt) {
    if (!std::isfinite(dt) || dt <= 0) return;
    // Goes by index and reads the size afresh, because a listener's setAnimation may resize the
    // vector and move its storage.
    for (size_t index = 0; index < _tracks.size(); ++index) {
        TrackEntry* entry = _tracks[index];
        if (!entry) continue;
        // Keeps the entry alive while the listener may replace or clear it.
        entry->retain();
        const double advanced = static_cast<double>(entry->_trackTime) +
                                static_cast<double>(dt) * _timeScale * entry->_timeScale;
        // The cap keeps the time finite as a float.
        entry->_trackTime = static_cast<float>(std::min(advanced, 1e12));
        // Passes completed by now: every duration of time, or one at the end without looping.
        int due = entry->_completed;
        if (entry->_duration > 0) {
            // With a duration of 2 and a track time of 5, passes is 2: due is 2 when looping, 1
            // otherwise.
            const double passes = std::floor(static_cast<double>(entry->_trackTime) / entry->_duration);
            due = entry->_loop ? static_cast<int>(std::min(passes, 2e9)) : (passes >= 1 ? 1 : 0);
        } else {
            // Without a length, a looping entry completes one pass per update and any other
            // completes just once.
            due = entry->_loop ? entry->_completed + 1 : 1;
        }
        int reports = 0;
        while (entry->_completed < due) {
            // With 2500 passes newly due from 0, the listener hears 1 to 1000, then the count
            // jumps to 2500.
            if (!_listener || reports >= kMaxReportsPerUpdate) {
                entry->_completed = due;
                break;
            }
            // Counted before the call, so getCompletedLoops agrees with the number the listener
            // receives.
            ++entry->_completed;
            ++reports;
            // Calls a copy, since the listener may set another listener and so destroy the stored
            // function while it runs.
            CompleteListener listener = _listener;
            listener(static_cast<int>(index), entry->_completed);
            // The reference held above keeps this address from being reused, so a new entry cannot
            // pass for the old one.
            if (index >= _tracks.size() || _tracks[index] != entry) break;
        }
        entry->release();
    }
}

void PolygonBatch::flush() {
    _lastFlush.swap(_pending);
    _pending.clear();
    ++_flushes;
}

SkeletonAnimation* SkeletonAnimation::createWithData(SkeletonData* data) {
    if (!data) return nullptr;
    auto* node = new SkeletonAnimation();
    return autoreleasedOrNull(node, node->initWithData(data, nullptr));
}

SkeletonAnimation* SkeletonAnimation::createWithFile(const std::string& jsonPath, const std::string& atlasPath,
                                                     float scale) {
    SkeletonAtlas* atlas = SkeletonAtlas::createFromFile(atlasPath);
    if (!atlas) return nullptr;
    SkeletonData* data = SkeletonData::createFromFile(jsonPath, scale);
    if (!data) {
        atlas->release();
        return nullptr;
    }
    auto* node = new SkeletonAnimation();
    const bool ok = node->initWithData(data, atlas);
    // The node has retained what it keeps, so the creation references are given up whether or not
    // init succeeded.
    data->release();
    atlas->release();
    return autoreleasedOrNull(node, ok);
}

SkeletonAnimation::~SkeletonAnimation() {
    // The state goes first because it holds an unretained pointer to the data.
    delete _state;
    if (_data) _data->release();
    if (_atlas) _atlas->release();
}

bool SkeletonAnimation::initWithData(SkeletonData* data, SkeletonAtlas* atlas) {
    // Fails before any member is set, leaving the destructor nothing to release.
    if (!data || !Node::init()) return false;
    data->retain();
    _data = data;
    if (atlas) atlas->retain();
    _atlas = atlas;
    _state = new AnimationState(data);
    return true;
}

TrackEntry* SkeletonAnimation::setAnimation(int trackIndex, const std::string& name, bool loop) {
    return _state->setAnimation(trackIndex, name, loop);
}

void SkeletonAnimation::setCompleteListener(AnimationState::CompleteListener listener) {
    _state->setCompleteListener(std::move(listener));
}

void SkeletonAnimation::onEnter() {
    Node::onEnter();
    scheduleUpdate();
}

// Tracks are kept, so a node that enters again goes on from the time it had reached.
void SkeletonAnimation::onExit() {
    unscheduleUpdate();
    Node::onExit();
}

void SkeletonAnimation::update(float dt) { _state->update(dt); }

}  // namespace engine
