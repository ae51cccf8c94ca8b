#include "platform/GLView.h"

#include <cmath>

#include "event/EventDispatcher.h"
#include "event/Touch.h"
#include "platform/Director.h"

namespace engine {

GLView::GLView(std::string viewName) : _viewName(std::move(viewName)) {}

GLView::~GLView() {
    for (auto& [id, touch] : _touches) touch->release();
}

GLView* GLView::create(const std::string& viewName) {
    auto* view = new GLView(viewName);
    view->autorelease();
    return view;
}

void GLView::setFrameSize(float width, float height) {
    _frameSize = Size(width, height);
    updateDesignResolution();
}

void GLView::setDesignResolutionSize(float width, float height, ResolutionPolicy policy) {
    _requestedDesignSize = Size(width, height);
    _policy = policy;
    updateDesignResolution();
}

void GLView::updateDesignResolution() {
    _designSize = _requestedDesignSize;
    if (_designSize.width <= 0 || _designSize.height <= 0) return;
    _scaleX = _frameSize.width / _designSize.width;
    _scaleY = _frameSize.height / _designSize.height;
    switch (_policy) {
        case ResolutionPolicy::FIXED_WIDTH:
            _scaleY = _scaleX;
            _designSize.height = std::ceil(_frameSize.height / _scaleX);
            break;
        case ResolutionPolicy::FIXED_HEIGHT:
            _scaleX = _scaleY;
            _designSize.width = std::ceil(_frameSize.width / _scaleY);
            break;
        case ResolutionPolicy::EXACT_FIT:
            break;
    }
}

void GLView::dispatchTouch(EventTouch::EventCode code, int id, const Vec2& point) {
    Touch* touch = nullptr;
    auto it = _touches.find(id);
    if (code == EventTouch::EventCode::BEGAN) {
        if (it != _touches.end()) return;  // that finger is already down
        touch = new Touch();
        touch->setTouchInfo(id, point, true);
        _touches[id] = touch;
    } else {
        if (it == _touches.end()) return;
        touch = it->second;
        touch->setTouchInfo(id, point, false);
    }
    EventTouch event(code, {touch});
    Director::getInstance()->getEventDispatcher()->dispatchEvent(&event);
    if (code == EventTouch::EventCode::ENDED || code == EventTouch::EventCode::CANCELLED) {
        _touches.erase(id);
        touch->release();
    }
}

void GLView::touchBegan(int id, const Vec2& point) { dispatchTouch(EventTouch::EventCode::BEGAN, id, point); }
void GLView::touchMoved(int id, const Vec2& point) { dispatchTouch(EventTouch::EventCode::MOVED, id, point); }
void GLView::touchEnded(int id, const Vec2& point) { dispatchTouch(EventTouch::EventCode::ENDED, id, point); }
void GLView::touchCancelled(int id, const Vec2& point) {
    dispatchTouch(EventTouch::EventCode::CANCELLED, id, point);
}

void GLView::tap(const Vec2& point, int id) {
    touchBegan(id, point);
    touchEnded(id, point);
}

void GLView::keyPressed(KeyCode code) {
    EventKeyboard event(code, true);
    Director::getInstance()->getEventDispatcher()->dispatchEvent(&event);
}

void GLView::keyReleased(KeyCode code) {
    EventKeyboard event(code, false);
    Director::getInstance()->getEventDispatcher()->dispatchEvent(&event);
}

}  // namespace engine
