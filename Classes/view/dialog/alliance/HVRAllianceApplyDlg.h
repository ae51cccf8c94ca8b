#pragma once

#include <string>

#include "view/dialog/HVRBaseDialog.h"

// The join applications of an alliance; the list and its answers come with the alliance
// membership. It keeps what it is handed.
class HVRAllianceApplyDlg : public HVRBaseDialog {
public:
    static HVRAllianceApplyDlg* create(const std::string& allianceId, bool flag);
    const std::string& getAllianceId() const { return m_allianceId; }
    bool getFlag() const { return m_flag; }
    std::string getDescription() const override { return "HVRAllianceApplyDlg"; }

private:
    HVRAllianceApplyDlg() = default;
    std::string m_allianceId;
    bool m_flag = false;
};
