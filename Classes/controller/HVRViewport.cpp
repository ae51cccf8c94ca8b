/*
 * Moves and scales one target node in answer to touches and to calls from other code. The touch
 * handlers keep up to two fingers in m_fingerMap, and m_viewTouchMode decides whether they drag,
 * pinch or leave the target to an automatic movement. After release, named timers carry on the
 * glide and the spring back of the scale, while programmed scrolls run as tagged actions. A new
 * touch or scroll first calls unscheduleAll, so that old movements do not fight the new one.
 * Drags, glides and zooms are limited by boundPos, the scroll methods by clampToScene.
 */
#include "controller/HVRViewport.h"

#include <algorithm>
#include <cmath>

#include "Ext/GUI/HVRTouchUtils.h"
#include "controller/HVRCitySeam.h"
#include "controller/HVRDialogController.h"
#include "controller/HVRGuideController.h"
#include "controller/HVRSceneController.h"
#include "model/HVRClock.h"
#include "model/HVRGlobalData.h"

using namespace engine;

namespace {

constexpr float kFarDrag = 20;                     // a drag this far sets hasScrolledFar
constexpr float kMinFlingInches = 0.0033333334f;   // a drag sample shorter than this does not count
// The first step is the distance divided by this, and each later step is 5% shorter. Such steps
// add up to at most 20 first steps, more than the 19 needed, so the edge is reached, on about the
// 59th tick. A kStepDecay of 0.94 would add up to less than 17 and stop short.
constexpr double kSpringFrames = 18.999996376037597;
constexpr double kAutoMoveFrames = 22.499988555908203;
// Applied once per tick, whatever time has passed. A velocity of 10 falls below 0.5 after 74
// ticks, having covered about 238 units.
constexpr float kGlideDecay = 0.96f;
constexpr float kStepDecay = 0.95f;
constexpr float kSettled = 0.5f;

// Keys under which the timers are scheduled; unschedule needs the same key to stop them.
const char kMoveTimer[] = "HVRViewport.intervalMove";
const char kZoomTimer[] = "HVRViewport.intervalZoom";
const char kAutoZoomTimer[] = "HVRViewport.zoomInOut";

Size windowSize() { return Director::getInstance()->getWinSize(); }

bool inOwnCity() { return HVRSceneController::getInstance()->getCurrentSceneId() == HVRSceneController::kCitySceneId; }

bool tutorialBattleRunning() { return HVRGlobalData::shared()->firstBattleRunning; }

// Both axes must be slow; exactly 0.5 already counts as settled.
bool settled(const Vec2& v) { return std::fabs(v.x) <= kSettled && std::fabs(v.y) <= kSettled; }

// A cap of zero or less means no limit. With a cap of 30, -45 becomes -30.
float capped(float value, int cap) {
    if (cap <= 0) return value;
    return std::max(-static_cast<float>(cap), std::min(static_cast<float>(cap), value));
}

}  // namespace

HVRViewport* HVRViewport::create() {
    auto* viewport = new HVRViewport();
    return autoreleasedOrNull(viewport, viewport->init());
}

HVRViewport::~HVRViewport() {
    if (m_listener) getEventDispatcher()->removeRetainedListener(m_listener);
}

bool HVRViewport::init() {
    if (!Layer::init()) return false;
    // Zero takes the default and any other value is squared in place, so 3 becomes 9. A second
    // init would square it again.
    m_touchSlot = m_touchSlot == 0 ? 6.25f : m_touchSlot * m_touchSlot;
    m_curZoomScale = 1.0f;
    m_forceStopScroll = false;
    m_movable = true;
    m_touchable = true;
    m_mapSize = Size::ZERO;
    m_touchBeginLocation = Vec2::ZERO;
    hasScrolledFar = false;
    touchMoveLocked = false;
    use3DProjection = false;
    return true;
}

void HVRViewport::onEnter() {
    if (!m_listener) {
        m_listener = EventListenerTouchAllAtOnce::create();
        // The viewport's own reference, given back through removeRetainedListener.
        m_listener->retain();
        bindTouchesHandlers(m_listener, this);
        getEventDispatcher()->addEventListenerWithSceneGraphPriority(m_listener, this);
    }
    Layer::onEnter();
}

void HVRViewport::onExit() {
    getEventDispatcher()->removeRetainedListener(m_listener);
    // The timers call into this object and move the target, so they end when the viewport leaves
    // the scene.
    unschedule(kMoveTimer);
    unschedule(kZoomTimer);
    unschedule(kAutoZoomTimer);
    Layer::onExit();
}

// Returns true when the target is missing, so callers can leave at once. The function and line
// logged are the caller's.
bool HVRViewport::reportMissingTarget(const char* function, int line) const {
    if (m_target) return false;
    logMessage("Assert failed: the viewport has no target (Classes/controller/HVRViewport %s:%d)", function, line);
    return true;
}

// Callers unschedule the key first, which restarts the timer instead of adding to a running one.
void HVRViewport::scheduleTimer(void (HVRViewport::*timer)(float), const char* key) {
    schedule([this, timer](float dt) { (this->*timer)(dt); }, key);
}

// The 3D conversion yields a point in the space of the target's parent, so one more transform
// leads into the target. Without a target the window point comes back unchanged.
Vec2 HVRViewport::toTargetSpace(const Vec2& windowPoint) const {
    if (!m_target) return windowPoint;
    if (use3DProjection) {
        const Vec2 inParent = get3DLocalPostionFrom2DGLSpace(m_target, windowPoint);
        return m_target->getParentToNodeTransform().apply(inParent);
    }
    return m_target->convertToNodeSpace(windowPoint);
}

bool HVRViewport::isTracked(const Touch* touch) const { return touch && m_fingerMap.count(touch->getID()); }

Touch* HVRViewport::getAnyTouchObject(const std::vector<Touch*>& touches) {
    for (Touch* touch : touches)
        if (touch) return touch;
    return nullptr;
}

// The cut to 32 bits wraps after about 49.7 days. Compare two values only by unsigned subtraction,
// as onTouchesEnded does.
int HVRViewport::getNowTime() {
    return static_cast<int32_t>(static_cast<uint32_t>(HVRClock::monotonicMilliseconds()));
}

// Either axis alone is enough, and a distance of exactly kSlop counts as a move. Below that the
// touch is still a tap.
bool HVRViewport::moveableCheck(Touch* touch) const {
    if (!touch) return false;
    const Vec2 location = touch->getLocation();
    return std::fabs(location.x - m_touchBeginLocation.x) >= kSlop ||
           std::fabs(location.y - m_touchBeginLocation.y) >= kSlop;
}

// --- touches ---

void HVRViewport::onTouchesBegan(const std::vector<Touch*>& touches, Event*) {
    // Comes before the early returns, so even a touch that is then ignored stops a running glide
    // or spring.
    unscheduleAll();
    if (inOwnCity() && HVRDialogController::getInstance()->getCurrDlgCount() > 0) return;
    // A third finger is not tracked; it only marks the gesture as more than a tap.
    if (m_fingerMap.size() >= 2) {
        hasScrolledFar = true;
        return;
    }
    if (m_viewTouchMode == kTouchModeAutoMove && m_target) m_target->stopActionByTag(kAutoMoveActionTag);
    m_viewTouchMode = kTouchModeIdle;
    // In the new guide a single finger is tracked, so no pinch can begin.
    const size_t most = HVRGuideController::getInstance()->isInNewGuide() ? 1 : 2;
    Touch* first = nullptr;
    for (Touch* touch : touches) {
        if (!touch || m_fingerMap.size() >= most) continue;
        // emplace refuses an id already in the map, so first is a finger that was newly added by
        // this event.
        if (m_fingerMap.emplace(touch->getID(), touch->getLocation()).second && !first) first = touch;
    }
    if (m_fingerMap.size() == 1) {
        Touch* touch = first ? first : getAnyTouchObject(touches);
        if (!touch) return;
        m_hasMoved = false;
        m_viewTouchMode = kTouchModeSingle;
        if (dragAllowed() && m_touchDelegate) {
            m_touchDelegate->onSingleTouchBegin(toTargetSpace(touch->getLocation()));
            m_touchDelegate->onSingleTouchBegin(touch);
        }
        m_touchBeginLocation = touch->getLocation();
    } else if (m_fingerMap.size() == 2) {
        // Set even when zooming is disabled, so that two fingers do not go on dragging: a drag
        // needs kTouchModeSingle.
        m_viewTouchMode = kTouchModeZoom;
        if (!zoomEnabled) return;
        auto it = m_fingerMap.begin();
        const Vec2 point1 = it->second;
        const Vec2 point2 = (++it)->second;
        beginZoom(point1, point2);
        hasScrolledFar = true;
    }
}

void HVRViewport::onTouchesMoved(const std::vector<Touch*>& touches, Event*) {
    if (touchMoveLocked) return;
    std::vector<Touch*> tracked;
    for (Touch* touch : touches)
        if (isTracked(touch)) tracked.push_back(touch);
    if (tracked.size() == 1) {
        Touch* touch = tracked.front();
        // m_hasMoved latches. Once a drag has left the slop area, small moves and moves back
        // towards the start are followed too.
        if ((m_hasMoved || moveableCheck(touch)) && m_viewTouchMode == kTouchModeSingle && dragAllowed()) {
            stepScroll(touch);
            m_lastMoveTime = getNowTime();
            const Vec2 here = convertToNodeSpace(touch->getLocation());
            Vec2 delta = here - m_lastMoveLocation;
            if (!m_isProcessingScroll) m_lastMoveLocation = Vec2::ZERO;
            GLView* view = Director::getInstance()->getOpenGLView();
            const float pointScale = view ? (view->getScaleX() + view->getScaleY()) / 2 : 1.0f;
            const float dpi = view ? static_cast<float>(view->getDPI()) : 160.0f;
            // The length is turned into inches to behave alike on different screens. At 160 dpi
            // and a view scale of 1 a sample needs about 0.53 units. Shorter ones leave
            // m_lastMoveLocation alone, so slow movement adds up until it counts.
            if (delta.length() * pointScale / dpi >= kMinFlingInches) {
                // The first sample has no earlier point of this drag to measure from, so its delta
                // is dropped.
                if (!m_hasMoved) delta = Vec2::ZERO;
                m_lastMoveLocation = here;
                m_hasMoved = true;
                m_velocity = delta;
            }
        }
    } else if (tracked.size() == 2) {
        // The 0 asks stepZoom to work out the scale from the fingers. An event carrying just one
        // of the two changes nothing, as the mode is not kTouchModeSingle.
        if (m_viewTouchMode == kTouchModeZoom) stepZoom(tracked[0]->getLocation(), tracked[1]->getLocation(), 0);
    } else {
        m_fingerMap.clear();
    }
}

void HVRViewport::onTouchesEnded(const std::vector<Touch*>& touches, Event*) {
    if (tutorialBattleRunning()) return;
    m_isAutoZooming = false;
    if (touches.empty()) {
        m_hasMoved = false;
        return;
    }
    if (m_fingerMap.size() == 1) {
        Touch* touch = nullptr;
        for (Touch* t : touches)
            if (isTracked(t)) touch = t;
        if (!touch) return;  // another finger than the one tracked
        // The pinch lost its first finger earlier and ends only now, with the last one. The mode
        // is set after endZoom, which may have changed it to kTouchModeAutoScale.
        if (m_zoomFingerLifted) {
            endZoom();
            m_zoomFingerLifted = false;
            m_viewTouchMode = kTouchModeSingle;
        }
        if (inOwnCity())
            if (HVRCitySeam* city = HVRCitySeam::current()) city->hideBuildName();
        // A tap: the delegate hears of the end, and neither endScroll nor a glide follows.
        if (!m_hasMoved && !moveableCheck(touch)) {
            if (m_touchDelegate) {
                m_touchDelegate->onSingleTouchEnd(toTargetSpace(touch->getLocation()));
                m_touchDelegate->onSingleTouchEnd(touch);
            }
            m_fingerMap.clear();
            return;
        }
        if (m_viewTouchMode == kTouchModeSingle) {
            // endScroll may start the glide before the rest check below clears the velocity. The
            // first intervalMove tick then finds it settled, stops the timer and still reports
            // autoMoveEnd.
            if (!m_forceStopScroll) endScroll(touch);
            m_isScrollBegan = false;
            // A finger that rested before it was lifted does not fling.
            if (static_cast<int32_t>(static_cast<uint32_t>(getNowTime()) - static_cast<uint32_t>(m_lastMoveTime)) >=
                kRestBeforeReleaseMs)
                m_velocity = Vec2::ZERO;
        }
        m_fingerMap.clear();
    } else if (m_fingerMap.size() == 2) {
        for (Touch* touch : touches)
            if (touch) m_fingerMap.erase(touch->getID());
        if (m_fingerMap.size() == 1) {
            // The end of the zoom is put off until the remaining finger lifts. The mode stays
            // kTouchModeZoom, so that finger cannot drag the target meanwhile.
            m_zoomFingerLifted = true;
            m_viewTouchMode = kTouchModeZoom;
            m_isScrollBegan = false;
        } else if (m_fingerMap.empty()) {
            endZoom();
        }
    } else {
        // No finger is tracked here, for instance after onTouchesMoved cleared the map, but a
        // postponed end of zoom is still due.
        if (m_zoomFingerLifted) {
            endZoom();
            m_zoomFingerLifted = false;
        }
        m_isScrollBegan = false;
    }
}

// A cancelled touch counts as a lifted one, so it can still end as a tap or start a glide.
void HVRViewport::onTouchesCancelled(const std::vector<Touch*>& touches, Event* event) {
    onTouchesEnded(touches, event);
}

// --- dragging ---

void HVRViewport::beginScroll(Touch* touch) {
    if (!touch || reportMissingTarget(__func__, __LINE__)) return;
    // Both starting points stay fixed for the whole drag. stepScroll measures from them, so limits
    // and rounding in one step do not carry into the next.
    m_scrollStartPoint = touch->getLocation();
    m_operationStartPostition = m_target->getPosition();
    if (m_touchDelegate) m_touchDelegate->onBeginScroll(toTargetSpace(touch->getLocation()));
}

void HVRViewport::stepScroll(Touch* touch) {
    if (!touch || tutorialBattleRunning() || reportMissingTarget(__func__, __LINE__)) return;
    if (!m_isScrollBegan) {
        beginScroll(touch);
        m_isScrollBegan = true;
    }
    m_isProcessingScroll = true;
    // With the target at (-100, 0) and a finger that went from (300, 200) to (330, 180), diff is
    // (30, -20) and the position before limiting is (-70, -20).
    const Vec2 diff = touch->getLocation() - m_scrollStartPoint;
    if (diff.length() > kFarDrag) hasScrolledFar = true;
    if (m_viewTouchMode != kTouchModeSingle) return;
    const float scale = m_target->getScale();
    // The delegate gets the movement in the target's own units: at scale 0.5, 30 units on screen
    // are 60 in the target. A zero scale would divide by zero.
    if (m_touchDelegate)
        m_touchDelegate->onStepScroll(toTargetSpace(touch->getLocation()), scale != 0 ? diff / scale : diff);
    Vec2 position = m_operationStartPostition + diff;
    boundPos(position);
    m_target->setPosition(position);
}

void HVRViewport::endScroll(Touch* touch) {
    if (inertiaEnabled) {
        unschedule(kMoveTimer);
        scheduleTimer(&HVRViewport::intervalMove, kMoveTimer);
        // This mode lets the next unscheduleAll recognise the glide and set the mode back to idle.
        m_viewTouchMode = kTouchModeAutoMove;
    }
    m_isProcessingScroll = false;
    if (m_touchDelegate && touch) m_touchDelegate->onEndScroll(toTargetSpace(touch->getLocation()));
}

void HVRViewport::intervalMove(float) {
    m_velocity.x = capped(m_velocity.x, maxSpeedX);
    m_velocity.y = capped(m_velocity.y, maxSpeedY);
    applyPos(m_velocity);
    // Slowed after the move, so the test below looks at the step the next tick would take.
    m_velocity = m_velocity * kGlideDecay;
    if (settled(m_velocity)) {
        unschedule(kMoveTimer);
        m_viewTouchMode = kTouchModeIdle;
        if (m_touchDelegate) m_touchDelegate->autoMoveEnd();
    }
}

void HVRViewport::applyPos(const Vec2& delta) {
    if (!m_target) return;
    Vec2 position = m_target->getPosition() + delta;
    boundPos(position);
    m_target->setPosition(position);
    // The zoom centre travels with the target. Its target-space twin is then recomputed from the
    // limited position, so both name the same point and a following applyZoom does not jump.
    m_WSZoomCenter += delta;
    m_NSZoomCenter = m_target->convertToNodeSpace(m_WSZoomCenter);
}

// --- pinching ---

void HVRViewport::beginZoom(const Vec2& point1, const Vec2& point2) {
    if (reportMissingTarget(__func__, __LINE__)) return;
    m_zoomFingersDistance = point1.distance(point2);
    const Size window = windowSize();
    // The point that stays in place while scaling: the middle between the fingers, or the middle
    // of the window when dragging is not allowed.
    m_WSZoomCenter = dragAllowed() ? (point1 + point2) * 0.5f : Vec2(window.width * 0.5f, window.height * 0.5f);
    m_NSZoomCenter = m_target->convertToNodeSpace(m_WSZoomCenter);
    m_zoomOldScale = m_target->getScale();
    m_operationStartPostition = m_target->getPosition();
    if (m_touchDelegate) m_touchDelegate->onBeginZoom(point1, point2);
}

// A forced value other than 0 is used as it is, past the zoom limits.
void HVRViewport::stepZoom(const Vec2& point1, const Vec2& point2, float forced) {
    if (!zoomEnabled) return;
    m_isProcessingZoom = true;
    float scale = forced;
    if (scale == 0) {
        // Two fingers that came down on one point give no ratio: the scale stays.
        scale = m_zoomFingersDistance > 0 ? point1.distance(point2) / m_zoomFingersDistance * m_zoomOldScale
                                          : m_zoomOldScale;
        // Fingers that go from 100 to 150 apart, starting at scale 0.8, ask for 1.2; the limits
        // then apply.
        scale = std::max(m_zoomLimitationMin, std::min(m_zoomLimitationMax, scale));
    }
    applyZoom(scale);
    if (m_touchDelegate) m_touchDelegate->onStepZoom(point1, point2);
}

void HVRViewport::applyZoom(float scale) {
    if (!zoomEnabled || reportMissingTarget(__func__, __LINE__)) return;
    // Scale first, because the conversion and boundPos below both read it. With the anchor at the
    // origin and an unscaled parent at the origin, a centre at 400 lands at 600 when the scale
    // goes from 1 to 1.5, so the target moves by -200 to hold it still.
    m_target->setScale(scale);
    Vec2 position = m_target->getPosition() + (m_WSZoomCenter - m_target->convertToWorldSpace(m_NSZoomCenter));
    boundPos(position);
    m_target->setPosition(position);
    m_curZoomScale = scale;
    if (m_touchDelegate) m_touchDelegate->onSetScale(scale);
}

void HVRViewport::endZoom() {
    if (reportMissingTarget(__func__, __LINE__)) return;
    const float scale = m_target->getScale();
    const double high = static_cast<double>(m_zoomLimitationMax) * 0.85;
    const double low = static_cast<double>(m_zoomLimitationMin) * 1.15;
    const bool above = scale >= high;
    const bool below = scale < low;
    float settleAt = scale;
    // With limits 0.5 and 2 the resting band runs from 0.575 to 1.7. Released at 1.9, the scale
    // springs back to 1.7 with a first step of about 0.0105.
    if (springBackEnabled && (above || below)) {
        m_springBackStep = static_cast<float>(above ? (scale - high) / kSpringFrames : (low - scale) / kSpringFrames);
        settleAt = static_cast<float>(above ? high : low);
        m_viewTouchMode = kTouchModeAutoScale;
        unschedule(kZoomTimer);
        scheduleTimer(&HVRViewport::intervalZoom, kZoomTimer);
    }
    m_isProcessingZoom = false;
    // The delegate learns the scale at which the spring will come to rest, before it gets there.
    if (m_touchDelegate) m_touchDelegate->onEndZoom(settleAt);
}

void HVRViewport::intervalZoom(float) {
    if (!zoomEnabled || !m_target) return;
    // The remaining velocity is used up here as well, so the target glides while its scale springs
    // back.
    applyPos(m_velocity);
    m_velocity = m_velocity * kGlideDecay;
    const float scale = m_target->getScale();
    // Exact comparison works because max and min below land on these very float values, computed
    // the same way on each tick.
    const float high = static_cast<float>(static_cast<double>(m_zoomLimitationMax) * 0.85);
    const float low = static_cast<float>(static_cast<double>(m_zoomLimitationMin) * 1.15);
    if ((scale == low || scale == high) && settled(m_velocity)) {
        unschedule(kZoomTimer);
        m_viewTouchMode = kTouchModeIdle;
        return;
    }
    float next = scale;
    if (scale > high)
        next = std::max(scale - m_springBackStep, high);
    else if (scale <= low)
        next = std::min(scale + m_springBackStep, low);
    // At the edge next equals scale, and the ticks that remain only finish the glide.
    if (next != scale) {
        applyZoom(next);
        m_springBackStep *= kStepDecay;
    }
}

// --- automatic zoom ---

void HVRViewport::doAutoZoom(const Vec2& point) {
    if (reportMissingTarget(__func__, __LINE__)) return;
    m_isAutoZooming = true;
    m_viewTouchMode = kTouchModeAutoScale;
    // Two imagined fingers 100 apart around the point set up the zoom centre just as a real pinch
    // would.
    beginZoom(Vec2(point.x - 50, point.y), Vec2(point.x + 50, point.y));
    const float scale = m_target->getScale();
    // The goal is scale 1: from 0.62 the first step is 0.02.
    m_autoZoomStep = scale != 1.0f ? static_cast<float>(std::fabs(1.0 - scale) / kSpringFrames) : 0.0f;
    // The goal is position (0, 0): from (-225, 90) the first step is about (10, -4). boundPos may
    // stop the target earlier.
    m_autoMoveStep = dragAllowed() ? -m_target->getPosition() / static_cast<float>(kAutoMoveFrames) : Vec2::ZERO;
    unschedule(kAutoZoomTimer);
    scheduleTimer(&HVRViewport::zoomInOut, kAutoZoomTimer);
}

void HVRViewport::zoomInOut(float) {
    if (!m_target) return;
    const float scale = m_target->getScale();
    if (scale != 1.0f) {
        // min and max stop exactly at 1, which the equality test at the end relies on.
        const float next = scale < 1.0f ? std::min(scale + m_autoZoomStep, 1.0f) : std::max(scale - m_autoZoomStep, 1.0f);
        applyZoom(next);
        m_autoZoomStep *= kStepDecay;
    }
    if (!settled(m_autoMoveStep)) {
        applyPos(m_autoMoveStep);
        m_autoMoveStep = m_autoMoveStep * kGlideDecay;
    }
    if (m_target->getScale() == 1.0f && settled(m_autoMoveStep)) {
        unschedule(kAutoZoomTimer);
        m_viewTouchMode = kTouchModeIdle;
    }
}

void HVRViewport::changeSceneZoom() {
    if (reportMissingTarget(__func__, __LINE__)) return;
    const float scale = m_target->getScale();
    const float next = scale - 0.2f;
    if (scale <= 0 || next <= 0) return;  // no smaller step left
    const Vec2 oldPosition = m_target->getPosition();
    // The end state is found by really applying it: jump, zoom, read the limited result, put the
    // old state back and animate there. From scale 1 at (-500, -300) it aims at 0.8 and (-400,
    // -240) before limiting.
    scrollTo(oldPosition * (next / scale), nullptr, false);
    applyZoom(next);
    const Vec2 endPosition = m_target->getPosition();
    const float endScale = m_target->getScale();
    m_target->setScale(scale);
    m_target->setPosition(oldPosition);
    m_target->runAction(Spawn::create({MoveTo::create(0.2f, endPosition), ScaleTo::create(0.2f, endScale)}));
}

void HVRViewport::unscheduleAll() {
    // Only moves tagged by taggedMove are stopped. Untagged ones, such as those of centOnPoint and
    // updatePosition, run on until stopUpdatePosition.
    if (m_target && m_target->getActionByTag(kAutoMoveActionTag)) m_target->stopActionByTag(kAutoMoveActionTag);
    unschedule(kMoveTimer);
    unschedule(kZoomTimer);
    unschedule(kAutoZoomTimer);
    if (m_viewTouchMode == kTouchModeAutoMove || m_viewTouchMode == kTouchModeAutoScale || !m_isAutoZooming)
        m_viewTouchMode = kTouchModeIdle;
}

// --- position ---

float HVRViewport::getMinZoom() {
    if (reportMissingTarget(__func__, __LINE__)) return 1.0f;
    const Size window = windowSize();
    const Size& content = m_target->getContentSize();
    const float byWidth =
        content.width == 0 || m_worldBound.size.width <= 0 ? 1.0f : window.width / m_worldBound.size.width;
    const float byHeight =
        content.height == 0 || m_worldBound.size.height <= 0 ? 1.0f : window.height / m_worldBound.size.height;
    // The larger ratio makes the bound fill the window on both axes. A 1000 by 600 window over a
    // 2000 by 1000 bound gives 0.5 and 0.6, so 0.6. An empty size counts as 1.
    return std::max(byWidth, byHeight);
}

void HVRViewport::alignWithTargetCenter() {
    if (reportMissingTarget(__func__, __LINE__)) return;
    const Size window = windowSize();
    m_target->setScale(m_curZoomScale);
    // Uses the unscaled scene size and does not pass through boundPos: a scene 2000 wide in a
    // window of 1000 is placed at -500.
    m_target->setPosition((window.width - m_sceneWidth) * 0.5f, (window.height - m_sceneHeight) * 0.5f);
    if (m_touchDelegate) m_touchDelegate->onSetScale(m_curZoomScale);
}

Vec2 HVRViewport::getCurrentCenterGridPoint() {
    if (reportMissingTarget(__func__, __LINE__)) return Vec2::ZERO;
    const Size window = windowSize();
    const Vec2& position = m_target->getPosition();
    const float scale = m_target->getScale();
    if (scale == 0) return Vec2::ZERO;
    // The reverse of the formula in centOnPoint. With a window 1000 wide, position -300 and scale
    // 2, the centre is at 400 in the target's coordinates.
    return Vec2((window.width * 0.5f - position.x) / scale, (window.height * 0.5f - position.y) / scale);
}

float HVRViewport::caculateTimeToPos(const Vec2& point) {
    if (reportMissingTarget(__func__, __LINE__)) return 0;
    // Time at a constant speed of 1500 units: a distance of 3000 gives 2.
    return m_target->getPosition().distance(point) / 1500.0f;
}

void HVRViewport::stopUpdatePosition() {
    if (m_target) m_target->stopAllActions();
}

// Limits p in place, and also refreshes m_curZoomScale and both bound members from the target's
// current scale. Set the scale before calling it. The result is true on every path, so it says
// nothing about whether p was changed.
bool HVRViewport::boundPos(Vec2& p) {
    if (reportMissingTarget(__func__, __LINE__)) return true;
    const float s = m_target->getScale();
    m_curZoomScale = s;
    const Size& content = m_target->getContentSize();
    const Vec2& anchor = m_target->getAnchorPoint();
    // Makes up for scaling around the anchor; it is zero at scale 1 or with the anchor at the
    // origin.
    const Vec2 shift = Vec2(content.width * anchor.x, content.height * anchor.y) * (1 - s);
    const Size window = windowSize();
    const Rect& b = m_worldBound;
    const float grow = isDiamondBound ? 1.0f : 0.0f;
    const float bx = b.origin.x + grow * window.width / 2;
    const float by = b.origin.y + grow * window.height / 2;
    const float bw = b.size.width + grow * window.width / 2;
    const float bh = b.size.height + grow * window.height / 2;
    // Stored with its sign turned: p may lie between -m_lowerBound and m_upperBound. A plain bound
    // 2000 wide at origin 0, in a window of 1000 at scale 1, allows x from -1000 to 0.
    m_lowerBound = Vec2(bw * s - window.width + shift.x, bh * s - window.height + shift.y);
    m_upperBound = Vec2(bx * s - shift.x, by * s - shift.y);
    if (p.x > m_upperBound.x)
        p.x = m_upperBound.x;
    else if (p.x < -m_lowerBound.x)
        p.x = -m_lowerBound.x;
    if (p.y > m_upperBound.y)
        p.y = m_upperBound.y;
    else if (p.y < -m_lowerBound.y)
        p.y = -m_lowerBound.y;
    if (isDiamondBound) {
        // The view stays inside a diamond whose sides rise one unit per two.
        const Vec2 top(m_upperBound.x - b.size.width * 0.5f * s, m_upperBound.y);
        const Vec2 bottom(top.x, m_upperBound.y - b.size.height * s);
        const bool upperHalf = p.y > (top.y + bottom.y) / 2;
        const Vec2& corner = upperHalf ? top : bottom;
        const double dx = std::fabs(std::trunc(static_cast<double>(corner.x) - p.x));
        const double dy = std::fabs(std::trunc(static_cast<double>(corner.y) - p.y));
        // Too near the corner's height for its distance sideways. With the top corner at (0, 0)
        // and p at (-100, -30), dx is 100 and dy is 30, so y is moved to -50. Only y changes, as x
        // has been limited already.
        if (2 * dy < dx) {
            const double half = std::floor(dx / 2);
            p.y = static_cast<float>(upperHalf ? corner.y - half : corner.y + half);
        }
    }
    return true;
}

void HVRViewport::centOnPoint(const Vec2& point, bool animated) {
    if (reportMissingTarget(__func__, __LINE__)) return;
    m_isProcessingScroll = true;
    const Size window = windowSize();
    const float scale = m_target->getScale();
    Vec2 position(window.width * 0.5f - point.x * scale, window.height * 0.5f - point.y * scale);
    // A point near the edge of the map therefore ends up off the middle of the window.
    boundPos(position);
    if (animated)
        m_target->runAction(MoveTo::create(0.3f, position));
    else
        m_target->setPosition(position);
}

void HVRViewport::updatePosition(Vec2 position, bool animated, float duration, bool clamp) {
    if (reportMissingTarget(__func__, __LINE__)) return;
    if (clamp) boundPos(position);
    if (!animated) {
        m_target->setPosition(position);
        return;
    }
    // Outside the tutorial a running action wins and the new move is dropped. In the tutorial the
    // move is started regardless.
    if (HVRGuideController::getInstance()->isInTutorial() || m_target->getNumberOfRunningActions() == 0)
        m_target->runAction(MoveTo::create(duration, position));
}

Vec2 HVRViewport::clampToScene(Vec2 p) const {
    const Size window = windowSize();
    // A request above 0 keeps the present coordinate instead of going to 0. The lower limit is
    // checked afterwards and so covers that coordinate too: a scene 2000 wide at scale 0.5 in a
    // window of 800 stops at -200.
    if (p.x > 0) p.x = m_target->getPositionX();
    const float lowestX = window.width - m_sceneWidth * m_target->getScaleX();
    if (p.x < lowestX) p.x = lowestX;
    if (p.y > 0) p.y = m_target->getPositionY();
    const float lowestY = window.height - m_sceneHeight * m_target->getScaleY();
    if (p.y < lowestY) p.y = lowestY;
    return p;
}

namespace {

// A move tagged as the camera's own, followed by the callback when there is one.
Action* taggedMove(ActionInterval* move, const std::function<void()>& callback) {
    std::vector<FiniteTimeAction*> steps{move};
    if (callback) steps.push_back(CallFunc::create(callback));
    Action* action = Sequence::create(steps);
    // The tag sits on the whole sequence, so stopping the move also drops its callback.
    action->setTag(HVRViewport::kAutoMoveActionTag);
    return action;
}

}  // namespace

void HVRViewport::scrollTo(Vec2 position, const std::function<void()>& callback, bool animated) {
    if (reportMissingTarget(__func__, __LINE__)) return;
    // Must come before the mode is set, since it can reset the mode to idle. It also stops an
    // earlier tagged move.
    unscheduleAll();
    m_isProcessingScroll = true;
    m_viewTouchMode = kTouchModeAutoMove;
    position = clampToScene(position);
    // Without animation the target jumps and the callback is not called.
    if (animated)
        m_target->runAction(taggedMove(EaseOut::create(MoveTo::create(0.4f, position), 3), callback));
    else
        m_target->setPosition(position);
    m_isProcessingScroll = false;
}

void HVRViewport::scrollBy(const Vec2& delta, const std::function<void()>& callback, float duration) {
    if (reportMissingTarget(__func__, __LINE__)) return;
    unscheduleAll();
    m_isProcessingScroll = true;
    m_viewTouchMode = kTouchModeAutoMove;
    // The delta is subtracted because it describes the view, which moves against the target: 100
    // to the right takes the target from -300 to -400.
    const Vec2 position = clampToScene(m_target->getPosition() - delta);
    // A negative duration jumps and skips the callback; zero still runs the action and its
    // callback.
    if (duration < 0)
        m_target->setPosition(position);
    else
        m_target->runAction(taggedMove(EaseOut::create(MoveTo::create(duration, position), 3), callback));
    m_isProcessingScroll = false;
}

void HVRViewport::scrollToSmooth(Vec2 position, const std::function<void()>& callback, float duration) {
    if (reportMissingTarget(__func__, __LINE__)) return;
    unscheduleAll();
    m_isProcessingScroll = true;
    m_viewTouchMode = kTouchModeAutoMove;
    position = clampToScene(position);
    // Unlike scrollTo and scrollBy this move has no easing and keeps an even speed.
    m_target->runAction(taggedMove(MoveTo::create(duration, position), callback));
    m_isProcessingScroll = false;
}
