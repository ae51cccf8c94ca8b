#pragma once

#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "base/Geometry.h"
#include "base/Ref.h"

namespace engine {

class Action;
class Node;

// Runs a layout file's named timelines on the nodes the layout built. One manager per loaded
// file, kept by the file's root node (its user object), so it lives as long as the loaded tree;
// owners keep a plain pointer. Tracks are driven by engine actions on the director's time:
// nothing moves while the tree is not running.
//
// Starting a timeline stops the running one where it stands, puts every property that another
// timeline animates but this one does not back to its value in the layout, and sets each track
// to its first keyframe (at once, or over the tween duration). Keyframe callbacks fire at their
// times in time order; when the timeline's duration is over every track is put on its last
// keyframe, the completion callback runs, and the timeline's "next" one (if any, and if the
// callback did not start another) starts.
class AnimationManager : public Ref {
public:
    // The animatable properties.
    enum class Property {
        Position,  ///< Vec2 in points
        Scale,     ///< Vec2 (sx, sy)
        Opacity,   ///< number 0 to 255
        Rotation,  ///< number, degrees clockwise; turns the way the keyframes say, whole turns too
        Visible,   ///< flag; changes at the keyframe's time
        Color,     ///< Color3B
    };

    // How the value goes from a keyframe to the next.
    enum class Easing {
        Linear,      ///< even speed
        Instant,     ///< holds, then jumps at the next keyframe
        In,          ///< slow start, t^rate
        Out,         ///< slow end
        InOut,       ///< slow start and end
        SineIn,      ///< sine-shaped slow start
        SineOut,     ///< sine-shaped slow end
        SineInOut,   ///< sine-shaped slow start and end
        BackIn,      ///< pulls back before going
        BackOut,     ///< overshoots and comes back
        ElasticOut,  ///< overshoots in dying swings
        BounceOut,   ///< bounces at the end
    };

    struct Value {
        Vec2 vec;           ///< Position, Scale
        float number = 0;   ///< Opacity, Rotation
        bool flag = false;  ///< Visible
        Color3B color;      ///< Color
    };

    struct Keyframe {
        float time = 0;  ///< seconds from the timeline's start
        Value value;
        Easing easing = Easing::Linear;  ///< of the move from this keyframe to the next
        float rate = 2;                  ///< of In, Out and InOut
    };

    struct Track {
        Node* node = nullptr;
        Property property = Property::Position;
        std::vector<Keyframe> keyframes;  ///< at least one, in time order
    };

    struct Callback {
        float time = 0;
        std::string selector;  ///< the name given to setCallFunc or resolved by the owner
    };

    struct Timeline {
        std::string name;
        float duration = 0;
        std::vector<Track> tracks;
        std::vector<Callback> callbacks;
        std::string next;  ///< the timeline that starts when this one ends (itself to loop)
    };

    static AnimationManager* create();
    AnimationManager() = default;
    ~AnimationManager() override;

    // The node that runs the timeline clock (the layout's root); not retained.
    void setRootNode(Node* root);
    Node* getRootNode() const { return _root; }

    // Adds a timeline; its id is its place in the order of adding. False (nothing added) for an
    // empty or taken name, a track without node or keyframes, keyframes out of time order, or a
    // time outside [0, duration]. The tracked nodes (except the root) are retained; their current
    // values become the layout values that timelines not animating them go back to.
    bool addTimeline(const Timeline& timeline);
    const std::vector<Timeline>& getTimelines() const { return _timelines; }
    // -1 when there is no timeline of that name.
    int getSequenceId(const std::string& name) const;
    std::vector<std::string> getSequenceNames() const;
    // 0 for an unknown name.
    float getSequenceDuration(const std::string& name) const;

    // False (and logged, nothing changes) for an unknown timeline.
    bool runAnimationsForSequenceNamed(const std::string& name);
    bool runAnimationsForSequenceNamedTweenDuration(const std::string& name, float tween);
    bool runAnimationsForSequenceIdTweenDuration(int id, float tween);
    // Stops the running timeline where it stands, without completion.
    void stopAnimations();
    // Empty while no timeline runs.
    const std::string& getRunningSequenceName() const { return _runningName; }
    const std::string& getLastCompletedSequenceName() const { return _lastCompletedName; }

    // The timeline the layout starts with (empty for none).
    void setAutoPlaySequence(const std::string& name) { _autoPlay = name; }
    const std::string& getAutoPlaySequence() const { return _autoPlay; }

    // Runs after every timeline that reaches its end; getLastCompletedSequenceName() tells which.
    void setAnimationCompletedCallback(std::function<void()> callback) { _completed = std::move(callback); }
    // The function of a keyframe callback by its selector name; replaces one resolved at load.
    void setCallFunc(const std::string& selector, std::function<void()> function);
    bool hasCallFunc(const std::string& selector) const;

    // A node's current value of a property, and setting it.
    static Value valueOf(const Node* node, Property property);
    static void apply(Node* node, Property property, const Value& value);

private:
    struct Base {
        Node* node;
        Property property;
        Value value;
    };

    void runOn(Node* node, Action* action);
    void runTrack(const Track& track, float tween);
    void tweenTo(Node* node, Property property, const Value& value, float tween);
    void fireCallback(const std::string& selector);
    void onTimelineEnd(size_t index);
    bool animates(const Timeline& timeline, const Node* node, Property property) const;

    Node* _root = nullptr;
    std::vector<Timeline> _timelines;
    std::vector<Base> _bases;       // layout value of every animated (node, property)
    std::vector<Node*> _retained;   // tracked nodes other than the root
    std::vector<Action*> _running;  // actions of the running timeline, retained
    std::map<std::string, std::function<void()>> _callFuncs;
    std::function<void()> _completed;
    std::string _runningName;
    std::string _lastCompletedName;
    std::string _autoPlay;
    unsigned int _runs = 0;  // counts timeline starts and stops
};

}  // namespace engine
