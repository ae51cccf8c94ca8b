#pragma once

#include "base/Geometry.h"
#include "base/Ref.h"

namespace engine {

// One finger. Locations are in points with the origin at the bottom left.
class Touch : public Ref {
public:
    Touch() = default;

    int getID() const { return _id; }
    Vec2 getLocation() const { return _point; }
    Vec2 getPreviousLocation() const { return _previousPoint; }
    Vec2 getStartLocation() const { return _startPoint; }
    Vec2 getDelta() const { return _point - _previousPoint; }

    void setTouchInfo(int id, const Vec2& point, bool start) {
        _id = id;
        _previousPoint = start ? point : _point;
        _point = point;
        if (start) _startPoint = point;
    }

private:
    int _id = 0;
    Vec2 _point;
    Vec2 _previousPoint;
    Vec2 _startPoint;
};

}  // namespace engine
