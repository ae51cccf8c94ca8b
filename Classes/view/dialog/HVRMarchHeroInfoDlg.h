#pragma once

#include <string>

#include "view/dialog/HVRBaseDialog.h"

// The attributes of the general a march is composed with. So far it keeps what it is opened with.
class HVRMarchHeroInfoDlg : public HVRBaseDialog {
public:
    static HVRMarchHeroInfoDlg* create(const std::string& generalId, int flag);
    const std::string& getGeneralId() const { return m_generalId; }
    int getFlag() const { return m_flag; }
    std::string getDescription() const override { return "HVRMarchHeroInfoDlg"; }

private:
    HVRMarchHeroInfoDlg() = default;
    std::string m_generalId;
    int m_flag = 0;
};
