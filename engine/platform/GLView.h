#pragma once

#include <map>
#include <string>
#include <vector>

#include "base/Geometry.h"
#include "base/Ref.h"
#include "event/Event.h"

namespace engine {

class Touch;

enum class ResolutionPolicy {
    EXACT_FIT,     ///< design size as given, stretched
    FIXED_WIDTH,   ///< width as given, height follows the frame's aspect ratio
    FIXED_HEIGHT,  ///< height as given, width follows the frame's aspect ratio
};

// The window: frame size in pixels and the design resolution in points. Headless; it also
// turns injected touches and keys into events.
class GLView : public Ref {
public:
    static GLView* create(const std::string& viewName);
    ~GLView() override;

    const std::string& getViewName() const { return _viewName; }

    void setFrameSize(float width, float height);
    const Size& getFrameSize() const { return _frameSize; }
    void setDesignResolutionSize(float width, float height, ResolutionPolicy policy);
    // The design size after the policy (the window size in points).
    const Size& getDesignResolutionSize() const { return _designSize; }
    ResolutionPolicy getResolutionPolicy() const { return _policy; }
    float getScaleX() const { return _scaleX; }
    float getScaleY() const { return _scaleY; }

    // Touches in points (origin bottom-left). Each id is one finger.
    void touchBegan(int id, const Vec2& point);
    void touchMoved(int id, const Vec2& point);
    void touchEnded(int id, const Vec2& point);
    void touchCancelled(int id, const Vec2& point);
    // A full tap: began and ended at one point.
    void tap(const Vec2& point, int id = 0);
    // Several fingers in one event, as a device reports them (a pinch moves both at once). Fingers
    // that cannot take part (a began of a finger already down, any other of a finger not down)
    // are left out; nothing is sent when none is left.
    struct TouchPoint {
        int id;
        Vec2 point;
    };
    void touchesBegan(const std::vector<TouchPoint>& touches);
    void touchesMoved(const std::vector<TouchPoint>& touches);
    void touchesEnded(const std::vector<TouchPoint>& touches);
    void touchesCancelled(const std::vector<TouchPoint>& touches);

    // Dots per inch of the screen (160 unless set).
    int getDPI() const { return _dpi; }
    void setDPI(int dpi) { _dpi = dpi > 0 ? dpi : 160; }

    // The on-screen keyboard: opened and closed by the text fields that attach to it.
    void setIMEKeyboardState(bool open) { _imeKeyboardOpen = open; }
    bool isIMEKeyboardOpen() const { return _imeKeyboardOpen; }

    void keyPressed(KeyCode code);
    void keyReleased(KeyCode code);

private:
    explicit GLView(std::string viewName);
    void updateDesignResolution();
    void dispatchTouches(EventTouch::EventCode code, const std::vector<TouchPoint>& touches);

    std::string _viewName;
    Size _frameSize{640, 852};
    Size _requestedDesignSize{640, 852};
    Size _designSize{640, 852};
    ResolutionPolicy _policy = ResolutionPolicy::EXACT_FIT;
    float _scaleX = 1;
    float _scaleY = 1;
    std::map<int, Touch*> _touches;
    int _dpi = 160;
    bool _imeKeyboardOpen = false;
};

}  // namespace engine
