#pragma once

#include <string>

#include "Engine.h"
#include "model/HVRWorldCityInfo.h"
#include "view/dialog/HVRBaseDialog.h"

// The missile choice against one tile (layout "QELMissileSelect"). So far it keeps a copy of the
// target's tile record; the missile rows and the fire button come with the missiles.
class HVRMissileSelectDlg : public HVRBaseDialog {
public:
    static constexpr const char* kLayout = "QELMissileSelect";

    static HVRMissileSelectDlg* create(const HVRWorldCityInfo& target);

    const HVRWorldCityInfo& getTarget() const { return m_target; }

    // The tutorial's target: the fire button for "attack"; none until the content comes.
    engine::Node* getGuideNode(const std::string& name) const { (void)name; return nullptr; }

    std::string getDescription() const override { return "HVRMissileSelectDlg"; }

private:
    HVRMissileSelectDlg() = default;
    HVRWorldCityInfo m_target;
};
