#pragma once

#include <functional>
#include <string>
#include <vector>

#include "scene/Node.h"

namespace engine {

class SkeletonAtlas;
class SkeletonData;

// One animation playing on a track: its time, how many passes it completed, its time scale.
class TrackEntry : public Ref {
public:
    int getTrackIndex() const { return _trackIndex; }
    const std::string& getAnimationName() const { return _animationName; }
    // One pass in seconds of animation time.
    float getDuration() const { return _duration; }
    bool getLoop() const { return _loop; }
    // Animation seconds per second of the track; non-finite or negative values are ignored.
    float getTimeScale() const { return _timeScale; }
    void setTimeScale(float scale);
    // Animation seconds played.
    float getTrackTime() const { return _trackTime; }
    // Completed passes (one at most without looping).
    int getCompletedLoops() const { return _completed; }

private:
    friend class AnimationState;
    TrackEntry() = default;

    int _trackIndex = 0;
    std::string _animationName;
    float _duration = 0;
    bool _loop = false;
    float _timeScale = 1;
    float _trackTime = 0;
    int _completed = 0;
};

// The tracks of a skeleton, each playing one named animation. A completion listener hears of
// every completed pass: the track and the number of passes completed so far. The listener may set
// or clear animations; a track whose entry it replaced hears nothing more of the old entry.
class AnimationState {
public:
    using CompleteListener = std::function<void(int trackIndex, int loopCount)>;
    static constexpr int kMaxTracks = 16;
    // Passes reported in one update at most (the rest are counted silently).
    static constexpr int kMaxReportsPerUpdate = 1000;

    explicit AnimationState(const SkeletonData* data) : _data(data) {}
    ~AnimationState();
    AnimationState(const AnimationState&) = delete;
    AnimationState& operator=(const AnimationState&) = delete;

    // The new entry of the track (replacing the one playing); null, with the track unchanged,
    // for a name the skeleton lacks or a track outside 0 to kMaxTracks - 1.
    TrackEntry* setAnimation(int trackIndex, const std::string& name, bool loop);
    // Null when the track plays nothing.
    TrackEntry* getCurrent(int trackIndex) const;
    void clearTrack(int trackIndex);
    void clearTracks();
    // Seconds of every track per second; non-finite or negative values are ignored.
    float getTimeScale() const { return _timeScale; }
    void setTimeScale(float scale);
    void setCompleteListener(CompleteListener listener) { _listener = std::move(listener); }

    // Advances every track by dt seconds times the time scales.
    void update(float dt);

private:
    const SkeletonData* _data;  ///< kept alive by the owner
    std::vector<TrackEntry*> _tracks;  ///< retained entries by track index; null for an empty track
    float _timeScale = 1;
    CompleteListener _listener;
};

// What a batch of skeletons would draw: the nodes that added their triangles since the last
// flush, and how often it was flushed. Nothing is drawn.
class PolygonBatch {
public:
    explicit PolygonBatch(size_t capacity) : _capacity(capacity) {}
    size_t getCapacity() const { return _capacity; }
    void add(const Node* node, const Vec2& position) { _pending.push_back({node, position}); }
    // Moves the pending entries to the last flush.
    void flush();

    struct Entry {
        const Node* node;
        Vec2 position;
    };
    const std::vector<Entry>& getLastFlush() const { return _lastFlush; }
    unsigned int getFlushCount() const { return _flushes; }

private:
    size_t _capacity;
    std::vector<Entry> _pending;
    std::vector<Entry> _lastFlush;
    unsigned int _flushes = 0;
};

// A node that plays a skeleton's animations. Its data (retained) may be shared by many nodes;
// each node has its own tracks. Advanced by its per-frame update while it runs. Draws nothing
// itself; a batch may take its triangles.
class SkeletonAnimation : public Node {
public:
    // Null for null data.
    static SkeletonAnimation* createWithData(SkeletonData* data);
    // Loads data and atlas of its own; null when either cannot be read.
    static SkeletonAnimation* createWithFile(const std::string& jsonPath, const std::string& atlasPath, float scale);
    ~SkeletonAnimation() override;

    SkeletonData* getSkeletonData() const { return _data; }
    SkeletonAtlas* getAtlas() const { return _atlas; }
    AnimationState& getState() { return *_state; }

    TrackEntry* setAnimation(int trackIndex, const std::string& name, bool loop);
    TrackEntry* getCurrent(int trackIndex = 0) const { return _state->getCurrent(trackIndex); }
    void clearTracks() { _state->clearTracks(); }
    void setTimeScale(float scale) { _state->setTimeScale(scale); }
    float getTimeScale() const { return _state->getTimeScale(); }
    void setCompleteListener(AnimationState::CompleteListener listener);
    // Puts bones and slots in their set-up pose (counted: no pose is computed).
    void setToSetupPose() { ++_setupPoses; }
    unsigned int getSetupPoseCount() const { return _setupPoses; }

    // Adds its triangles at the position to the batch.
    void addToBatch(PolygonBatch& batch, const Vec2& position) const { batch.add(this, position); }

    void onEnter() override;
    void onExit() override;
    void update(float dt) override;

    std::string getDescription() const override { return "SkeletonAnimation"; }

protected:
    SkeletonAnimation() = default;
    bool initWithData(SkeletonData* data, SkeletonAtlas* atlas);

private:
    SkeletonData* _data = nullptr;    ///< retained
    SkeletonAtlas* _atlas = nullptr;  ///< retained; null when the data came without one
    AnimationState* _state = nullptr;
    unsigned int _setupPoses = 0;
};

}  // namespace engine
