#pragma once

#include "view/dialog/HVRBaseDialog.h"

// The alliance search and join list; its content comes with the alliance membership.
class HVRJoinAllianceDlg : public HVRBaseDialog {
public:
    // `type` chooses the list (11: the search opened from the main screen).
    static HVRJoinAllianceDlg* create(int type);
    int getType() const { return m_type; }
    std::string getDescription() const override { return "HVRJoinAllianceDlg"; }

private:
    HVRJoinAllianceDlg() = default;
    int m_type = 0;
};
