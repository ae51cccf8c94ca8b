#pragma once

#include <string>

#include "Engine.h"

class HVRPlotView;

// What the guide's step machine does with its overlay (view/guide/HVRGuideLayer implements it):
// the cover and its hole, the arrow, the step's dialogue or explanation, and the lock during a
// camera move. The guide makes it by its registry row ("HVRGuideLayer") through the dialog
// controller and holds it as a node.
class HVRGuideOverlay {
public:
    static constexpr const char* kClassName = "HVRGuideLayer";
    static constexpr int kCoverOpacity = 180;  ///< a cover with a hole

    // The cover over the window at the opacity (0 to 255, clamped), emptied of what it holds.
    virtual void setModelLayerOpacity(int opacity) = 0;
    // Takes the cover away.
    virtual void removeModelLayer() = 0;
    // The cover with a hole over the rectangle (the overlay's space) and, with fire, its border.
    virtual void addCover(const engine::Rect& hole, bool fire) = 0;
    // Points the arrow at the rectangle; direction 0 hides it. The last argument is not used.
    virtual void setArrow(const engine::Vec2& point, float width, float height, int direction, bool unused) = 0;
    // The step's dialogue (plot id) or explanation card (text key); nothing for an empty one.
    virtual void doPlot(const std::string& plotId, bool withCover) = 0;
    virtual void doPlot1(const std::string& textKey, bool withCover) = 0;
    // The idle-building marker's dialogue.
    virtual void buildingGuideDoPlot(const std::string& plotId, bool withCover) = 0;
    // The dialogue view shown, or null.
    virtual HVRPlotView* getCurrentPlot() const = 0;
    // The shown dialogue's automatic click; nothing without one.
    virtual void autoClickPlot() = 0;
    // The guide target inside the dialogue, or null.
    virtual engine::Node* getGuideNode() const = 0;
    // While locked (a camera move to the target) the end of a touch is ignored.
    virtual void setLocked(bool locked) = 0;

protected:
    ~HVRGuideOverlay() = default;
};
