#pragma once

#include "view/dialog/HVRArcBaseDlg.h"

// The build list of a free position: the buildings that may stand there. This form keeps the
// position and opens its layout; the list itself comes with the building dialogs.
class HVRBuildListDlg : public HVRArcBaseDlg {
public:
    static constexpr const char* kLayout = "QELBuildView";

    static HVRBuildListDlg* create(int position);
    int getPosition() const { return m_position; }
    std::string getDescription() const override { return "HVRBuildListDlg"; }

private:
    HVRBuildListDlg() = default;
    bool initList(int position);

    int m_position = 0;
};
