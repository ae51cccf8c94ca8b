#pragma once

#include "Engine.h"

// The button ring around a tapped building. The city makes one, hidden, in its ring layer and
// moves it to whichever building is tapped; its buttons come with the city's touch routing.
class HVRBuildingBtnMenu : public engine::Node {
public:
    static HVRBuildingBtnMenu* create();
    std::string getDescription() const override { return "HVRBuildingBtnMenu"; }
    // Opens the ring for the building with that key; the key is kept until the buttons come.
    void onShow(int key) { m_shownKey = key; }
    int getShownKey() const { return m_shownKey; }
    // Closes the ring; no key shows.
    void onHide() { m_shownKey = 0; }

protected:
    HVRBuildingBtnMenu() = default;

private:
    int m_shownKey = 0;
};
