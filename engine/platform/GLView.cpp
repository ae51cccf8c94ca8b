/*
 * Keeps the design size and scales in step with the frame, and turns finger and key input into
 * events for the director's dispatcher. Either size setter runs the same recalculation, so they
 * may come in any order. The touch entry points all funnel into one routine, which shares a map
 * from finger id to touch object: a began adds an entry, an ended or cancelled removes it.
 */
#include "platform/GLView.h"

#include <algorithm>
#include <cmath>

#include "event/EventDispatcher.h"
#include "event/Touch.h"
#include "platform/Director.h"

namespace engine {

GLView::GLView(std::string viewName) : _viewName(std::move(viewName)) {}

GLView::~GLView() {
    // Fingers still down when the view goes hold a reference from their began, which no ended will
    // drop now.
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
    // Starts from the requested size, not the last result, so a side derived for an earlier frame
    // does not feed into the next one. A request with a zero or negative side is stored, but the
    // scales keep their old values.
    _designSize = _requestedDesignSize;
    if (_designSize.width <= 0 || _designSize.height <= 0) return;
    _scaleX = _frameSize.width / _designSize.width;
    _scaleY = _frameSize.height / _designSize.height;
    switch (_policy) {
        case ResolutionPolicy::FIXED_WIDTH:
            _scaleY = _scaleX;
            // Rounded up so the design area covers the frame: a 1080 x 1920 frame with a 640 x 852
            // request scales by 1.6875, and 1920 / 1.6875 = 1137.8 gives a height of 1138.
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

void GLView::dispatchTouches(EventTouch::EventCode code, const std::vector<TouchPoint>& points) {
    std::vector<Touch*> touches;
    for (const TouchPoint& p : points) {
        auto it = _touches.find(p.id);
        Touch* touch = nullptr;
        if (code == EventTouch::EventCode::BEGAN) {
            if (it != _touches.end()) continue;  // that finger is already down
            touch = new Touch();
            touch->setTouchInfo(p.id, p.point, true);
            // Stored at once, so the same id listed again in this batch is found above and
            // skipped.
            _touches[p.id] = touch;
        } else {
            if (it == _touches.end()) continue;
            touch = it->second;
            if (std::find(touches.begin(), touches.end(), touch) != touches.end()) continue;  // listed twice
            touch->setTouchInfo(p.id, p.point, false);
        }
        touches.push_back(touch);
    }
    if (touches.empty()) return;
    EventTouch event(code, touches);
    Director::getInstance()->getEventDispatcher()->dispatchEvent(&event);
    // Only after the dispatch returns are the touches dropped, so listeners can still read them
    // during the event. From then on the id is free for a new began.
    if (code == EventTouch::EventCode::ENDED || code == EventTouch::EventCode::CANCELLED) {
        for (Touch* touch : touches) {
            _touches.erase(touch->getID());
            touch->release();
        }
    }
}

void GLView::touchBegan(int id, const Vec2& point) { dispatchTouches(EventTouch::EventCode::BEGAN, {{id, point}}); }
void GLView::touchMoved(int id, const Vec2& point) { dispatchTouches(EventTouch::EventCode::MOVED, {{id, point}}); }
void GLView::touchEnded(int id, const Vec2& point) { dispatchTouches(EventTouch::EventCode::ENDED, {{id, point}}); }
void GLView::touchCancelled(int id, const Vec2& point) {
    dispatchTouches(EventTouch::EventCode::CANCELLED, {{id, point}});
}

void GLView::touchesBegan(const std::vector<TouchPoint>& touches) {
    dispatchTouches(EventTouch::EventCode::BEGAN, touches);
}
void GLView::touchesMoved(const std::vector<TouchPoint>& touches) {
    dispatchTouches(EventTouch::EventCode::MOVED, touches);
}
void GLView::touchesEnded(const std::vector<TouchPoint>& touches) {
    dispatchTouches(EventTouch::EventCode::ENDED, touches);
}
void GLView::touchesCancelled(const std::vector<TouchPoint>& touches) {
    dispatchTouches(EventTouch::EventCode::CANCELLED, touches);
}

void GLView::tap(const Vec2& point, int id) {
    // Sends two separate events. If the id is already down, the began is left out and the ended
    // lifts that finger.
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
