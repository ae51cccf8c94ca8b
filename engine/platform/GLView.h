#pragma once

#include <map>
#include <string>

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

    void keyPressed(KeyCode code);
    void keyReleased(KeyCode code);

private:
    explicit GLView(std::string viewName);
    void updateDesignResolution();
    void dispatchTouch(EventTouch::EventCode code, int id, const Vec2& point);

    std::string _viewName;
    Size _frameSize{640, 852};
    Size _requestedDesignSize{640, 852};
    Size _designSize{640, 852};
    ResolutionPolicy _policy = ResolutionPolicy::EXACT_FIT;
    float _scaleX = 1;
    float _scaleY = 1;
    std::map<int, Touch*> _touches;
};

}  // namespace engine
