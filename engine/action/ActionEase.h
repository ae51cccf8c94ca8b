#pragma once

#include "action/Action.h"

namespace engine {

// Easing curves from progress to eased progress. Each is exactly 0 at 0 and 1 at 1; the back and
// elastic curves overshoot in between.
namespace easing {
float in(float t, float rate);
float out(float t, float rate);
float inOut(float t, float rate);
float sineIn(float t);
float sineOut(float t);
float sineInOut(float t);
float exponentialIn(float t);
float exponentialOut(float t);
float backIn(float t);
float backOut(float t);
float elasticIn(float t, float period);
float elasticOut(float t, float period);
float bounceOut(float t);
}  // namespace easing

// Runs an interval action over its own duration with eased progress.
class ActionEase : public ActionInterval {
public:
    ~ActionEase() override;

    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;
    ActionInterval* getInnerAction() const { return _inner; }

protected:
    ActionEase() = default;
    bool initWithAction(ActionInterval* action);
    virtual float ease(float t) const = 0;

    ActionInterval* _inner = nullptr;
    bool _innerStarted = false;
};

// Curves with a rate, the power of the progress; null for a rate that is not positive.
class EaseRateAction : public ActionEase {
public:
    float getRate() const { return _rate; }

protected:
    EaseRateAction() = default;
    bool initWithAction(ActionInterval* action, float rate);

    float _rate = 2;
};

// Slow start: t^rate.
class EaseIn : public EaseRateAction {
public:
    static EaseIn* create(ActionInterval* action, float rate);

protected:
    EaseIn() = default;
    float ease(float t) const override;
};

// Slow end: t^(1/rate).
class EaseOut : public EaseRateAction {
public:
    static EaseOut* create(ActionInterval* action, float rate);

protected:
    EaseOut() = default;
    float ease(float t) const override;
};

// Slow start and end, halfway at half time.
class EaseInOut : public EaseRateAction {
public:
    static EaseInOut* create(ActionInterval* action, float rate);

protected:
    EaseInOut() = default;
    float ease(float t) const override;
};

class EaseSineIn : public ActionEase {
public:
    static EaseSineIn* create(ActionInterval* action);

protected:
    EaseSineIn() = default;
    float ease(float t) const override;
};

class EaseSineOut : public ActionEase {
public:
    static EaseSineOut* create(ActionInterval* action);

protected:
    EaseSineOut() = default;
    float ease(float t) const override;
};

class EaseSineInOut : public ActionEase {
public:
    static EaseSineInOut* create(ActionInterval* action);

protected:
    EaseSineInOut() = default;
    float ease(float t) const override;
};

// A very slow start that speeds up sharply: 2^(10 (t - 1)), exactly 0 at 0.
class EaseExponentialIn : public ActionEase {
public:
    static EaseExponentialIn* create(ActionInterval* action);

protected:
    EaseExponentialIn() = default;
    float ease(float t) const override;
};

// A sharp start that slows to a crawl: 1 - 2^(-10 t), exactly 1 at 1.
class EaseExponentialOut : public ActionEase {
public:
    static EaseExponentialOut* create(ActionInterval* action);

protected:
    EaseExponentialOut() = default;
    float ease(float t) const override;
};

// Pulls back a little before going.
class EaseBackIn : public ActionEase {
public:
    static EaseBackIn* create(ActionInterval* action);

protected:
    EaseBackIn() = default;
    float ease(float t) const override;
};

// Overshoots a little and comes back.
class EaseBackOut : public ActionEase {
public:
    static EaseBackOut* create(ActionInterval* action);

protected:
    EaseBackOut() = default;
    float ease(float t) const override;
};

// Starts in growing swings, one every `period` of the progress, and snaps to the end.
class EaseElasticIn : public ActionEase {
public:
    static EaseElasticIn* create(ActionInterval* action, float period = 0.3f);

protected:
    EaseElasticIn() = default;
    float ease(float t) const override;

    float _period = 0.3f;
};

// Overshoots and settles in dying swings, one every `period` of the progress.
class EaseElasticOut : public ActionEase {
public:
    static EaseElasticOut* create(ActionInterval* action, float period = 0.3f);

protected:
    EaseElasticOut() = default;
    float ease(float t) const override;

    float _period = 0.3f;
};

// Bounces at the end like a dropped ball.
class EaseBounceOut : public ActionEase {
public:
    static EaseBounceOut* create(ActionInterval* action);

protected:
    EaseBounceOut() = default;
    float ease(float t) const override;
};

}  // namespace engine
