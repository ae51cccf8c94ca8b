/*
 * Remaps the progress of an interval action through a curve before the wrapped action sees it.
 * Plain functions compute the curves on 0..1, and small action classes each bind one of them by
 * overriding ease(). ActionEase holds a reference to the inner action, shares its duration and
 * forwards start, stop and update to it, tracking in _innerStarted whether the inner action has a
 * start still to be matched by a stop. On each update the raw progress goes through ease() and the
 * result goes on to the inner action, unclamped.
 */
#include "action/ActionEase.h"

#include <cmath>

namespace engine {

namespace {

constexpr double kPi = 3.14159265358979323846;
// Sets how deep the back curves swing: with this value backIn dips to about -0.1 near x = 0.42.
constexpr double kBackOvershoot = 1.70158;

// Every curve runs from exactly 0 to exactly 1; `curve` is only asked about the inside.
template <typename Curve>
float clampedEnds(float t, Curve curve) {
    // Some formulas miss the end values: 2^(10 (x - 1)) is about 0.001 at 0, not 0. Answering the
    // ends here hides that and also holds progress outside 0..1 to the nearest end.
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    return static_cast<float>(curve(static_cast<double>(t)));
}

}  // namespace

namespace easing {

float in(float t, float rate) {
    // With rate 2, progress 0.5 gives 0.25.
    return clampedEnds(t, [rate](double x) { return std::pow(x, static_cast<double>(rate)); });
}

float out(float t, float rate) {
    // The inverse of in() for the same rate: with rate 2, 0.25 gives 0.5. The division needs a
    // rate other than 0, which EaseRateAction ensures for its subclasses.
    return clampedEnds(t, [rate](double x) { return std::pow(x, 1.0 / static_cast<double>(rate)); });
}

float inOut(float t, float rate) {
    return clampedEnds(t, [rate](double x) {
        double twice = x * 2;
        // Each half is a power curve scaled to half size, and both meet at 0.5. With rate 2, 0.25
        // gives 0.5 * 0.5^2 = 0.125 and 0.75 gives 1 - 0.5 * 0.5^2 = 0.875.
        if (twice < 1) return 0.5 * std::pow(twice, static_cast<double>(rate));
        return 1.0 - 0.5 * std::pow(2.0 - twice, static_cast<double>(rate));
    });
}

float sineIn(float t) {
    return clampedEnds(t, [](double x) { return 1.0 - std::cos(x * kPi / 2); });
}

float sineOut(float t) {
    return clampedEnds(t, [](double x) { return std::sin(x * kPi / 2); });
}

float sineInOut(float t) {
    return clampedEnds(t, [](double x) { return 0.5 * (1.0 - std::cos(x * kPi)); });
}

float exponentialIn(float t) {
    // Every further tenth of progress doubles the result; halfway it is only 2^-5, about 0.03.
    return clampedEnds(t, [](double x) { return std::pow(2.0, 10 * (x - 1)); });
}

float exponentialOut(float t) {
    return clampedEnds(t, [](double x) { return 1.0 - std::pow(2.0, -10 * x); });
}

float backIn(float t) {
    // Negative while x is below 1.70158 / 2.70158, about 0.63, so the inner action is driven
    // backwards first.
    return clampedEnds(t, [](double x) { return x * x * ((kBackOvershoot + 1) * x - kBackOvershoot); });
}

float backOut(float t) {
    return clampedEnds(t, [](double x) {
        // u runs from -1 to 0, which makes this backIn mirrored: 1 - backIn(1 - x), with a peak of
        // about 1.1.
        double u = x - 1;
        return u * u * ((kBackOvershoot + 1) * u + kBackOvershoot) + 1;
    });
}

float elasticIn(float t, float period) {
    // The period is a divisor below, so zero or a negative value falls back to 0.3.
    double p = period > 0 ? period : 0.3;
    return clampedEnds(t, [p](double x) {
        // x now runs from -1 to 0. The p / 4 shift puts the sine at -1 when x is 0, so the curve
        // arrives at 1 for whatever period is used.
        x -= 1;
        return -std::pow(2.0, 10 * x) * std::sin((x - p / 4) * 2 * kPi / p);
    });
}

float elasticOut(float t, float period) {
    double p = period > 0 ? period : 0.3;
    return clampedEnds(t, [p](double x) {
        // Starts at 1 * sin(-pi / 2) + 1 = 0 and first crosses 1 at a quarter period. With period
        // 0.3, progress 0.15 gives about 1.35.
        return std::pow(2.0, -10 * x) * std::sin((x - p / 4) * 2 * kPi / p) + 1;
    });
}

float bounceOut(float t) {
    return clampedEnds(t, [](double x) {
        // k is 2.75 squared, so the first parabola reaches exactly 1 at x = 1 / 2.75.
        constexpr double k = 7.5625;
        if (x < 1 / 2.75) return k * x * x;
        if (x < 2 / 2.75) {
            // Recentres x on the middle of this arc, where the curve is lowest at 0.75. At the
            // arc's edges the offset is 0.5 / 2.75, which adds 0.25 and joins the neighbours at 1.
            // The later arcs work alike with smaller dips.
            x -= 1.5 / 2.75;
            return k * x * x + 0.75;
        }
        if (x < 2.5 / 2.75) {
            x -= 2.25 / 2.75;
            return k * x * x + 0.9375;
        }
        x -= 2.625 / 2.75;
        return k * x * x + 0.984375;
    });
}

}  // namespace easing

// --- ActionEase ---

ActionEase::~ActionEase() {
    if (_inner) _inner->release();
}

bool ActionEase::initWithAction(ActionInterval* action) {
    if (!action) return false;
    action->retain();
    // Stored before the duration is set, so the destructor balances the retain even if
    // initWithDuration() fails.
    _inner = action;
    return initWithDuration(action->getDuration());
}

void ActionEase::startWithTarget(Node* target) {
    // A restart first ends the inner action's previous run.
    stop();
    ActionInterval::startWithTarget(target);
    // Set before the call, so a stop() made from inside the inner start still reaches the inner
    // action.
    _innerStarted = true;
    _inner->startWithTarget(target);
}

void ActionEase::stop() {
    if (_innerStarted) {
        // Cleared first, so a nested stop() can't stop the inner action twice.
        _innerStarted = false;
        _inner->stop();
    }
    ActionInterval::stop();
}

void ActionEase::update(float t) {
    // The back and elastic curves pass values below 0 or above 1 here, so an inner action must
    // cope with them.
    if (_innerStarted) _inner->update(ease(t));
}

bool EaseRateAction::initWithAction(ActionInterval* action, float rate) {
    // Written as a negation so that NaN is refused too.
    if (!(rate > 0)) return false;
    _rate = rate;
    return ActionEase::initWithAction(action);
}

// --- curves ---

EaseIn* EaseIn::create(ActionInterval* action, float rate) {
    auto* ease = new EaseIn();
    return autoreleasedOrNull(ease, ease->initWithAction(action, rate));
}

float EaseIn::ease(float t) const { return easing::in(t, _rate); }

EaseOut* EaseOut::create(ActionInterval* action, float rate) {
    auto* ease = new EaseOut();
    return autoreleasedOrNull(ease, ease->initWithAction(action, rate));
}

float EaseOut::ease(float t) const { return easing::out(t, _rate); }

EaseInOut* EaseInOut::create(ActionInterval* action, float rate) {
    auto* ease = new EaseInOut();
    return autoreleasedOrNull(ease, ease->initWithAction(action, rate));
}

float EaseInOut::ease(float t) const { return easing::inOut(t, _rate); }

EaseSineIn* EaseSineIn::create(ActionInterval* action) {
    auto* ease = new EaseSineIn();
    return autoreleasedOrNull(ease, ease->initWithAction(action));
}

float EaseSineIn::ease(float t) const { return easing::sineIn(t); }

EaseSineOut* EaseSineOut::create(ActionInterval* action) {
    auto* ease = new EaseSineOut();
    return autoreleasedOrNull(ease, ease->initWithAction(action));
}

float EaseSineOut::ease(float t) const { return easing::sineOut(t); }

EaseSineInOut* EaseSineInOut::create(ActionInterval* action) {
    auto* ease = new EaseSineInOut();
    return autoreleasedOrNull(ease, ease->initWithAction(action));
}

float EaseSineInOut::ease(float t) const { return easing::sineInOut(t); }

EaseExponentialIn* EaseExponentialIn::create(ActionInterval* action) {
    auto* ease = new EaseExponentialIn();
    return autoreleasedOrNull(ease, ease->initWithAction(action));
}

float EaseExponentialIn::ease(float t) const { return easing::exponentialIn(t); }

EaseExponentialOut* EaseExponentialOut::create(ActionInterval* action) {
    auto* ease = new EaseExponentialOut();
    return autoreleasedOrNull(ease, ease->initWithAction(action));
}

float EaseExponentialOut::ease(float t) const { return easing::exponentialOut(t); }

EaseBackIn* EaseBackIn::create(ActionInterval* action) {
    auto* ease = new EaseBackIn();
    return autoreleasedOrNull(ease, ease->initWithAction(action));
}

float EaseBackIn::ease(float t) const { return easing::backIn(t); }

EaseBackOut* EaseBackOut::create(ActionInterval* action) {
    auto* ease = new EaseBackOut();
    return autoreleasedOrNull(ease, ease->initWithAction(action));
}

float EaseBackOut::ease(float t) const { return easing::backOut(t); }

EaseElasticIn* EaseElasticIn::create(ActionInterval* action, float period) {
    auto* ease = new EaseElasticIn();
    // Stored as given; elasticIn() replaces a period that isn't positive.
    ease->_period = period;
    return autoreleasedOrNull(ease, ease->initWithAction(action));
}

float EaseElasticIn::ease(float t) const { return easing::elasticIn(t, _period); }

EaseElasticOut* EaseElasticOut::create(ActionInterval* action, float period) {
    auto* ease = new EaseElasticOut();
    ease->_period = period;
    return autoreleasedOrNull(ease, ease->initWithAction(action));
}

float EaseElasticOut::ease(float t) const { return easing::elasticOut(t, _period); }

EaseBounceOut* EaseBounceOut::create(ActionInterval* action) {
    auto* ease = new EaseBounceOut();
    return autoreleasedOrNull(ease, ease->initWithAction(action));
}

float EaseBounceOut::ease(float t) const { return easing::bounceOut(t); }

}  // namespace engine
