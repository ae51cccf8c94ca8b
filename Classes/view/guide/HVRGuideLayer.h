#pragma once

#include <string>

#include "Engine.h"
#include "Ext/GUI/CCIFTouchNode.h"

class HVRPlotView;

// The guide step's overlay: a darkened cover with a hole over the target, a fire border, an arrow
// and the step's dialogue or explanation. Stores what it is handed for now.
class HVRGuideLayer : public CCIFTouchNode {
public:
    static HVRGuideLayer* create();

    void setModelLayerOpacity(int opacity) { m_opacity = opacity; }
    int getModelLayerOpacity() const { return m_opacity; }
    void removeModelLayer() { m_opacity = -1; }
    void addCover(const engine::Rect& hole, bool fire) {
        m_hole = hole;
        m_fire = fire;
    }
    const engine::Rect& getHole() const { return m_hole; }
    void setArrow(const engine::Vec2& point, float width, float height, int direction, bool unused) {
        (void)unused;
        m_arrowPoint = point;
        m_arrowSize = engine::Size(width, height);
        m_arrowDirection = direction;
    }
    void doPlot(const std::string& plotId, bool withCover) {
        m_plotId = plotId;
        m_withCover = withCover;
    }
    void doPlot1(const std::string& textKey, bool withCover) {
        m_tipKey = textKey;
        m_withCover = withCover;
    }
    void buildingGuideDoPlot(const std::string& plotId, bool withCover) { doPlot(plotId, withCover); }
    HVRPlotView* getCurrentPlot() const { return nullptr; }
    engine::Node* getGuideNode() const { return nullptr; }
    // Set by the controller while it moves the camera to a target.
    void setLocked(bool locked) { m_locked = locked; }
    bool isLocked() const { return m_locked; }

    std::string getDescription() const override { return "HVRGuideLayer"; }

protected:
    HVRGuideLayer() = default;

private:
    int m_opacity = -1;
    engine::Rect m_hole;
    bool m_fire = false;
    engine::Vec2 m_arrowPoint;
    engine::Size m_arrowSize;
    int m_arrowDirection = 0;
    std::string m_plotId;
    std::string m_tipKey;
    bool m_withCover = false;
    bool m_locked = false;
};
