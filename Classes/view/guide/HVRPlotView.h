#pragma once

#include <string>

#include "Engine.h"

// The dialogue box of a guide step, keyed by its plot id. Stores what it is handed for now.
class HVRPlotView : public engine::Layer {
public:
    static HVRPlotView* create(const std::string& plotId);

    const std::string& getPlotId() const { return m_plotId; }
    void setBuildingGuide(bool on) { m_buildingGuide = on; }
    bool isBuildingGuide() const { return m_buildingGuide; }
    // The guide's automatic click.
    void autoClick() { ++m_autoClicks; }
    int autoClicks() const { return m_autoClicks; }
    engine::Node* getGuideNode() { return this; }

    std::string getDescription() const override { return "HVRPlotView"; }

private:
    HVRPlotView() = default;
    std::string m_plotId;
    bool m_buildingGuide = false;
    int m_autoClicks = 0;
};

// The explanation card of a guide step.
class HVRGuidePlotTip : public engine::Layer {
public:
    static HVRGuidePlotTip* create(const std::string& textKey);
    const std::string& getTextKey() const { return m_textKey; }
    std::string getDescription() const override { return "HVRGuidePlotTip"; }

private:
    HVRGuidePlotTip() = default;
    std::string m_textKey;
};
