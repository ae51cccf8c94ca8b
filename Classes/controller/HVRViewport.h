#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "Engine.h"

// What the touch camera tells its scene. Points are in the target's node space unless said
// otherwise; every call has an empty default.
class ITouchDelegate {
public:
    virtual ~ITouchDelegate() = default;
    // The answer is not used.
    virtual bool onBeginScroll(const engine::Vec2& point) { (void)point; return true; }
    // delta: the drag so far, divided by the target's scale.
    virtual void onStepScroll(const engine::Vec2& point, const engine::Vec2& delta) { (void)point, (void)delta; }
    virtual void onEndScroll(const engine::Vec2& point) { (void)point; }
    virtual void onSingleTouchBegin(const engine::Vec2& point) { (void)point; }
    virtual void onSingleTouchEnd(const engine::Vec2& point) { (void)point; }
    // Window points of the two fingers.
    virtual void onBeginZoom(const engine::Vec2& point1, const engine::Vec2& point2) { (void)point1, (void)point2; }
    virtual void onStepZoom(const engine::Vec2& point1, const engine::Vec2& point2) { (void)point1, (void)point2; }
    virtual void onSetScale(float scale) { (void)scale; }
    // The scale the target settles at (the edge of the comfortable range it springs back to).
    virtual void onEndZoom(float scale) { (void)scale; }
    // A glide has stopped.
    virtual void autoMoveEnd() {}
    virtual void onSingleTouchBegin(engine::Touch* touch) { (void)touch; }
    virtual void onSingleTouchEnd(engine::Touch* touch) { (void)touch; }
};

// The state of the touch camera.
enum TouchMode {
    kTouchModeIdle = 0,        ///< no gesture
    kTouchModeSingle = 1,      ///< one finger down: a drag or a tap
    kTouchModeAutoMove = 3,    ///< the target moves by itself (glide or programmatic scroll)
    kTouchModeZoom = 4,        ///< two fingers: a pinch
    kTouchModeAutoScale = 5,   ///< the scale changes by itself (spring back or auto zoom)
};

// The camera of the big scrolling scenes: a full-window layer that hears every touch no
// one-by-one listener swallowed (all at once), and moves and scales one target node. One finger
// drags with a glide after release, two fingers pinch-zoom about their midpoint within the zoom
// limits with a spring back into the comfortable range (0.85 of the largest, 1.15 of the
// smallest scale), taps go to the delegate. The target's position is always clamped so that its
// world bound covers the window. Timers run only while the target moves or scales by itself.
// The target and the delegate are not owned: the owning scene sets both before the camera enters
// and outlives them. Main thread only.
class HVRViewport : public engine::Layer {
public:
    static constexpr int kAutoMoveActionTag = 10000;  ///< the target's programmatic moves
    static constexpr float kSlop = 15;                 ///< points a finger may wander and still tap
    static constexpr int kRestBeforeReleaseMs = 80;    ///< a finger resting this long does not fling

    static HVRViewport* create();
    ~HVRViewport() override;
    bool init() override;

    // --- accessors ---
    float getCurZoomScale() const { return m_curZoomScale; }
    void setCurZoomScale(float scale) { m_curZoomScale = scale; }
    float getTouchSlot() const { return m_touchSlot; }
    void setTouchSlot(float slot) { m_touchSlot = slot; }
    bool getForceStopScroll() const { return m_forceStopScroll; }
    void setForceStopScroll(bool stop) { m_forceStopScroll = stop; }
    bool getMovable() const { return m_movable; }
    void setMovable(bool movable) { m_movable = movable; }
    bool getTouchable() const { return m_touchable; }
    void setTouchable(bool touchable) { m_touchable = touchable; }
    float getZoomLimitationMin() const { return m_zoomLimitationMin; }
    void setZoomLimitationMin(float scale) { m_zoomLimitationMin = scale; }
    float getZoomLimitationMax() const { return m_zoomLimitationMax; }
    void setZoomLimitationMax(float scale) { m_zoomLimitationMax = scale; }
    TouchMode getViewTouchMode() const { return m_viewTouchMode; }
    void setViewTouchMode(TouchMode mode) { m_viewTouchMode = mode; }
    const engine::Vec2& getScrollStartPoint() const { return m_scrollStartPoint; }
    void setScrollStartPoint(const engine::Vec2& point) { m_scrollStartPoint = point; }
    const engine::Vec2& getOperationStartPostition() const { return m_operationStartPostition; }
    void setOperationStartPostition(const engine::Vec2& point) { m_operationStartPostition = point; }
    float getZoomFingersDistance() const { return m_zoomFingersDistance; }
    void setZoomFingersDistance(float distance) { m_zoomFingersDistance = distance; }
    const engine::Vec2& getNSZoomCenter() const { return m_NSZoomCenter; }
    void setNSZoomCenter(const engine::Vec2& point) { m_NSZoomCenter = point; }
    const engine::Vec2& getWSZoomCenter() const { return m_WSZoomCenter; }
    void setWSZoomCenter(const engine::Vec2& point) { m_WSZoomCenter = point; }
    float getZoomOldScale() const { return m_zoomOldScale; }
    void setZoomOldScale(float scale) { m_zoomOldScale = scale; }
    bool getIsProcessingScroll() const { return m_isProcessingScroll; }
    bool getIsProcessingZoom() const { return m_isProcessingZoom; }
    bool getIsLongClickCheckingScheduled() const { return m_isLongClickCheckingScheduled; }
    bool getIsScrollBegan() const { return m_isScrollBegan; }
    void setIsScrollBegan(bool began) { m_isScrollBegan = began; }
    ITouchDelegate* getTouchDelegate() const { return m_touchDelegate; }
    void setTouchDelegate(ITouchDelegate* delegate) { m_touchDelegate = delegate; }
    bool getIsAutoZoom() const { return m_isAutoZoom; }
    void setIsAutoZoom(bool autoZoom) { m_isAutoZoom = autoZoom; }
    const engine::Rect& getWorldBound() const { return m_worldBound; }
    void setWorldBound(const engine::Rect& bound) { m_worldBound = bound; }
    // The unscaled map size times the current scale.
    engine::Size getMapSize() const { return m_mapSize * m_curZoomScale; }
    void setMapSize(const engine::Size& size) { m_mapSize = size; }
    std::map<int, engine::Vec2> getFingerMap() const { return m_fingerMap; }
    void setFingerMap(const std::map<int, engine::Vec2>& fingers) { m_fingerMap = fingers; }
    void setViewPortTarget(engine::Node* target) { m_target = target; }
    engine::Node* getViewPortTarget() const { return m_target; }
    void setSceneSize(int width, int height) { m_sceneWidth = width; m_sceneHeight = height; }
    const engine::Vec2& getVelocity() const { return m_velocity; }
    const engine::Vec2& getLowerBound() const { return m_lowerBound; }
    const engine::Vec2& getUpperBound() const { return m_upperBound; }

    // Members the scenes set directly.
    bool inertiaEnabled = true;     ///< after a drag the target glides on
    bool springBackEnabled = true;  ///< after a pinch the scale returns into the comfortable range
    bool hasScrolledFar = false;    ///< a drag went over 20 points from its start, or two fingers came down
    bool touchMoveLocked = false;   ///< finger moves are ignored
    bool zoomEnabled = true;        ///< pinch zoom allowed
    bool use3DProjection = false;   ///< touches are mapped onto the target's plane through the camera
    bool isDiamondBound = false;    ///< the view also stays inside the map's diamond
    int maxSpeedX = 0;              ///< cap of the glide per frame along x; 0: none
    int maxSpeedY = 0;              ///< the same along y

    void onEnter() override;
    void onExit() override;

    virtual void onTouchesBegan(const std::vector<engine::Touch*>& touches, engine::Event* event);
    virtual void onTouchesMoved(const std::vector<engine::Touch*>& touches, engine::Event* event);
    virtual void onTouchesEnded(const std::vector<engine::Touch*>& touches, engine::Event* event);
    virtual void onTouchesCancelled(const std::vector<engine::Touch*>& touches, engine::Event* event);

    // The smallest scale at which the world bound still covers the window; 1 without a target.
    float getMinZoom();
    void alignWithTargetCenter();
    // The target point under the window centre.
    engine::Vec2 getCurrentCenterGridPoint();
    // Seconds the target needs to reach the position at 1500 points a second.
    float caculateTimeToPos(const engine::Vec2& point);
    void stopUpdatePosition();
    // Clamps the position in place (always true).
    bool boundPos(engine::Vec2& position);
    void centOnPoint(const engine::Vec2& point, bool animated);
    void updatePosition(engine::Vec2 position, bool animated, float duration, bool clamp);
    void scrollTo(engine::Vec2 position, const std::function<void()>& callback, bool animated);
    void scrollBy(const engine::Vec2& delta, const std::function<void()>& callback, float duration);
    void scrollToSmooth(engine::Vec2 position, const std::function<void()>& callback, float duration);

    void applyZoom(float scale);
    void applyPos(const engine::Vec2& delta);
    void beginScroll(engine::Touch* touch);
    void stepScroll(engine::Touch* touch);
    void endScroll(engine::Touch* touch);
    void beginZoom(const engine::Vec2& point1, const engine::Vec2& point2);
    void stepZoom(const engine::Vec2& point1, const engine::Vec2& point2, float forced);
    void endZoom();
    void intervalMove(float dt);
    void intervalZoom(float dt);
    void zoomInOut(float dt);
    void doAutoZoom(const engine::Vec2& point);
    // One zoom-out step of 0.2 in 0.2 s about the current view.
    void changeSceneZoom();
    void unscheduleAll();
    // The touch is the slop or more away from where the first finger came down.
    bool moveableCheck(engine::Touch* touch) const;

    // Milliseconds of the device's steady clock (HVRClock's monotonic clock, so tests can set it).
    static int getNowTime();
    static engine::Touch* getAnyTouchObject(const std::vector<engine::Touch*>& touches);

    std::string getDescription() const override { return "HVRViewport"; }

protected:
    HVRViewport() = default;

private:
    bool dragAllowed() const { return !m_forceStopScroll && m_movable; }
    // A window point in the target's node space (through the camera with use3DProjection).
    engine::Vec2 toTargetSpace(const engine::Vec2& windowPoint) const;
    bool isTracked(const engine::Touch* touch) const;
    bool reportMissingTarget(const char* function, int line) const;
    void scheduleTimer(void (HVRViewport::*timer)(float), const char* key);
    // Clamps a programmatic scroll's end to the scene size (the window's origin side stays covered).
    engine::Vec2 clampToScene(engine::Vec2 position) const;

    float m_curZoomScale = 1;
    float m_touchSlot = 0;
    bool m_forceStopScroll = false;
    bool m_movable = true;
    bool m_touchable = true;
    float m_zoomLimitationMin = 1;
    float m_zoomLimitationMax = 1;
    TouchMode m_viewTouchMode = kTouchModeIdle;
    std::map<int, engine::Vec2> m_fingerMap;  ///< touch id -> window location at touch-down; at most two
    engine::Vec2 m_scrollStartPoint;
    engine::Vec2 m_operationStartPostition;
    float m_zoomFingersDistance = 0;
    engine::Vec2 m_NSZoomCenter;
    engine::Vec2 m_WSZoomCenter;
    float m_zoomOldScale = 1;
    engine::Vec2 m_lowerBound;  ///< magnitudes of the most negative allowed position
    engine::Vec2 m_upperBound;  ///< the largest allowed position
    engine::Rect m_worldBound;
    bool m_isProcessingScroll = false;
    bool m_isProcessingZoom = false;
    bool m_isLongClickCheckingScheduled = false;
    bool m_isScrollBegan = false;
    ITouchDelegate* m_touchDelegate = nullptr;  ///< not owned
    engine::Node* m_target = nullptr;           ///< not owned
    bool m_isAutoZoom = true;
    engine::Size m_mapSize;
    engine::Vec2 m_touchBeginLocation;  ///< window location of the first finger at touch-down
    int m_lastMoveTime = 0;             ///< getNowTime() of the last drag step
    engine::Vec2 m_lastMoveLocation;    ///< the last drag sample, in the viewport's space
    engine::Vec2 m_velocity;            ///< points per frame of the glide
    bool m_hasMoved = false;            ///< the finger has left its slop
    engine::Vec2 m_autoMoveStep;
    float m_autoZoomStep = 0;
    bool m_isAutoZooming = false;
    float m_springBackStep = 0;
    bool m_zoomFingerLifted = false;  ///< one of two pinching fingers was lifted
    int m_sceneWidth = 0;
    int m_sceneHeight = 0;
    engine::EventListenerTouchAllAtOnce* m_listener = nullptr;  ///< retained; registered while running
};
