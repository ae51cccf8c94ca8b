#pragma once

#include "view/dialog/HVRArcBaseDlg.h"

// The material workshop: the products made in the workshop building's queue. This form keeps
// the workshop building and opens its layout; the products come with the items feature.
class HVRToolCreateDlg : public HVRArcBaseDlg {
public:
    static constexpr const char* kLayout = "ToolCreateView";
    static constexpr int kWorkshopType = 430000;

    // Null when the city has no workshop building.
    static HVRToolCreateDlg* create();
    int getWorkshopKey() const { return m_workshopKey; }
    std::string getDescription() const override { return "HVRToolCreateDlg"; }

private:
    HVRToolCreateDlg() = default;
    bool initWorkshop();

    int m_workshopKey = 0;
};
