#pragma once

#include "view/dialog/HVRBaseDialog.h"

// The alliance donation ranking; it comes with the alliance cooperation duties; it keeps its type.
class HVRAllianceDonateRankDlg : public HVRBaseDialog {
public:
    static HVRAllianceDonateRankDlg* create(int type);
    int getType() const { return m_type; }
    std::string getDescription() const override { return "HVRAllianceDonateRankDlg"; }

private:
    HVRAllianceDonateRankDlg() = default;
    int m_type = 0;
};
