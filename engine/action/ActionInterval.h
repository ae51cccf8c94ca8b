#pragma once

#include <cstdint>
#include <vector>

#include "action/Action.h"
#include "base/Geometry.h"

namespace engine {

// Waits.
class DelayTime : public ActionInterval {
public:
    static DelayTime* create(float duration);
    void update(float t) override;

protected:
    DelayTime() = default;
};

// Base of the actions that run others over a timeline of their own. An inner action starts when
// its time is reached and is finished (update(1), then stop) exactly once when its time is over;
// when one step spans several inner actions, each is finished before the next starts. A container
// stopped or restarted from inside an inner action (a callback that stops it) does nothing more.
// Time only moves forward through the inner actions: an easing that goes back leaves finished
// ones finished. Done once every inner action has finished, however it was driven.
class ActionGroup : public ActionInterval {
public:
    void startWithTarget(Node* target) override;
    void step(float dt) override;
    void update(float t) override;

protected:
    ActionGroup() = default;
    // Brings the inner actions to `time` seconds from the start, within [0, duration].
    virtual void advanceTo(float time) = 0;
    // Still the run that began at startWithTarget, counted by _run.
    bool isRun(unsigned int run) const { return _target && _run == run; }

    unsigned int _run = 0;
};

// Runs actions one after another; its duration is the sum of theirs.
class Sequence : public ActionGroup {
public:
    // Null when the list is empty or holds a null action. The same action may appear twice.
    static Sequence* create(const std::vector<FiniteTimeAction*>& actions);
    ~Sequence() override;

    bool isDone() const override { return _index >= _actions.size(); }
    void startWithTarget(Node* target) override;
    void stop() override;
    const std::vector<FiniteTimeAction*>& getActions() const { return _actions; }

protected:
    Sequence() = default;
    bool initWithActions(const std::vector<FiniteTimeAction*>& actions);
    void advanceTo(float time) override;

    std::vector<FiniteTimeAction*> _actions;
    std::vector<float> _ends;  // end time of each action from the start of the sequence
    size_t _index = 0;         // the action running or next to start
    bool _indexStarted = false;
};

// Runs actions together; its duration is the longest of theirs. Each is finished when its own
// time is over, in list order within a step.
class Spawn : public ActionGroup {
public:
    // Null when the list is empty, holds a null action or the same action twice.
    static Spawn* create(const std::vector<FiniteTimeAction*>& actions);
    ~Spawn() override;

    bool isDone() const override;
    void startWithTarget(Node* target) override;
    void stop() override;
    const std::vector<FiniteTimeAction*>& getActions() const { return _actions; }

protected:
    enum class State : uint8_t {
        Idle,      ///< not started in this run
        Running,   ///< started, not finished
        Finished,  ///< finished and stopped
    };

    Spawn() = default;
    bool initWithActions(const std::vector<FiniteTimeAction*>& actions);
    void advanceTo(float time) override;

    std::vector<FiniteTimeAction*> _actions;
    std::vector<State> _states;
};

// Runs an action a number of times back to back.
class Repeat : public ActionGroup {
public:
    // Null for a null action or zero times.
    static Repeat* create(FiniteTimeAction* action, unsigned int times);
    ~Repeat() override;

    bool isDone() const override { return _loop >= _times; }
    void startWithTarget(Node* target) override;
    void stop() override;
    FiniteTimeAction* getInnerAction() const { return _inner; }
    unsigned int getTimes() const { return _times; }

protected:
    Repeat() = default;
    bool initWithAction(FiniteTimeAction* action, unsigned int times);
    void advanceTo(float time) override;

    FiniteTimeAction* _inner = nullptr;
    unsigned int _times = 0;
    unsigned int _loop = 0;  // the loop running or next to start
    bool _innerStarted = false;
};

// Runs an action again and again and never finishes; time past the end of a loop goes into the
// next. An action that takes no time runs once per step.
class RepeatForever : public Action {
public:
    static RepeatForever* create(FiniteTimeAction* action);
    ~RepeatForever() override;

    bool isDone() const override { return false; }
    void startWithTarget(Node* target) override;
    void stop() override;
    void step(float dt) override;
    FiniteTimeAction* getInnerAction() const { return _inner; }

protected:
    RepeatForever() = default;

    FiniteTimeAction* _inner = nullptr;
    float _loopTime = 0;  // seconds into the current loop
    bool _innerStarted = false;
    unsigned int _run = 0;
};

// Moves from the position at start to a point.
class MoveTo : public ActionInterval {
public:
    static MoveTo* create(float duration, const Vec2& position);
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    MoveTo() = default;
    Vec2 _start;
    Vec2 _end;
};

// Moves by an offset from the position at start.
class MoveBy : public ActionInterval {
public:
    static MoveBy* create(float duration, const Vec2& delta);
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    MoveBy() = default;
    Vec2 _start;
    Vec2 _delta;
};

// Moves by an offset in `jumps` arcs of the given height.
class JumpBy : public ActionInterval {
public:
    static JumpBy* create(float duration, const Vec2& delta, float height, unsigned int jumps);
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    JumpBy() = default;
    Vec2 pointAt(float t) const;

    Vec2 _start;
    Vec2 _delta;
    float _height = 0;
    unsigned int _jumps = 0;
};

// Jumps to a point.
class JumpTo : public JumpBy {
public:
    static JumpTo* create(float duration, const Vec2& position, float height, unsigned int jumps);
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    JumpTo() = default;
    Vec2 _end;
};

// A cubic curve: two control points and the end.
struct BezierConfig {
    Vec2 controlPoint1;
    Vec2 controlPoint2;
    Vec2 endPosition;
};

// Moves along a curve whose points are offsets from the position at start.
class BezierBy : public ActionInterval {
public:
    static BezierBy* create(float duration, const BezierConfig& config);
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    BezierBy() = default;
    Vec2 pointAt(float t) const;

    BezierConfig _config;  // relative to _start while running
    Vec2 _start;
};

// Moves along a curve whose points are positions in the parent.
class BezierTo : public BezierBy {
public:
    static BezierTo* create(float duration, const BezierConfig& config);
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    BezierTo() = default;
    BezierConfig _absolute;
};

// Scales from the scale at start to a scale.
class ScaleTo : public ActionInterval {
public:
    static ScaleTo* create(float duration, float scale);
    static ScaleTo* create(float duration, float scaleX, float scaleY);
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    ScaleTo() = default;
    float _startX = 1, _startY = 1;
    float _endX = 1, _endY = 1;
};

// Multiplies the scale at start by a factor.
class ScaleBy : public ScaleTo {
public:
    static ScaleBy* create(float duration, float factor);
    static ScaleBy* create(float duration, float factorX, float factorY);
    void startWithTarget(Node* target) override;

protected:
    ScaleBy() = default;
    float _factorX = 1, _factorY = 1;
};

// Turns to an angle in degrees, clockwise like Node::setRotation, the shorter way: the start is
// taken within one turn and the difference folded by one turn into [-180, 180]. A destination a
// whole turn beyond (720 from 0) therefore spins one full turn. Ends exactly at the angle.
class RotateTo : public ActionInterval {
public:
    static RotateTo* create(float duration, float angle);
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    RotateTo() = default;
    float _angle = 0;
    float _start = 0;
    float _diff = 0;
};

// Turns by an angle in degrees, clockwise.
class RotateBy : public ActionInterval {
public:
    static RotateBy* create(float duration, float delta);
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    RotateBy() = default;
    float _delta = 0;
    float _start = 0;
};

// Fades from the opacity at start to an opacity.
class FadeTo : public ActionInterval {
public:
    static FadeTo* create(float duration, uint8_t opacity);
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    FadeTo() = default;
    uint8_t _to = 255;
    uint8_t _from = 255;
};

// Fades to full opacity.
class FadeIn : public FadeTo {
public:
    static FadeIn* create(float duration);

protected:
    FadeIn() = default;
};

// Fades to transparent.
class FadeOut : public FadeTo {
public:
    static FadeOut* create(float duration);

protected:
    FadeOut() = default;
};

// Tints from the colour at start to a colour.
class TintTo : public ActionInterval {
public:
    static TintTo* create(float duration, const Color3B& color);
    static TintTo* create(float duration, uint8_t red, uint8_t green, uint8_t blue);
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    TintTo() = default;
    Color3B _to;
    Color3B _from;
};

// Changes the colour at start by signed amounts per channel, each kept within 0 to 255.
class TintBy : public ActionInterval {
public:
    static TintBy* create(float duration, int16_t deltaRed, int16_t deltaGreen, int16_t deltaBlue);
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    TintBy() = default;
    int16_t _deltaR = 0, _deltaG = 0, _deltaB = 0;
    Color3B _from;
};

// Hides and shows the target `times` times (hidden for the first half of each blink) and gives
// back its visibility at start when it ends or is stopped.
class Blink : public ActionInterval {
public:
    // Null for zero times.
    static Blink* create(float duration, unsigned int times);
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;

protected:
    Blink() = default;
    unsigned int _times = 1;
    bool _originalVisible = true;
};

}  // namespace engine
