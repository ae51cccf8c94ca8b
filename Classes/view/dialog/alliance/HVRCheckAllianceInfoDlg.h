#pragma once

#include <string>

#include "view/dialog/HVRBaseDialog.h"

class HVRAllianceInfo;

// Another alliance's page; its content comes with the alliance membership. Keeps the alliance's
// id and name.
class HVRCheckAllianceInfoDlg : public HVRBaseDialog {
public:
    static HVRCheckAllianceInfoDlg* create(const HVRAllianceInfo& alliance);
    const std::string& getAllianceUid() const { return m_uid; }
    const std::string& getAllianceName() const { return m_name; }
    std::string getDescription() const override { return "HVRCheckAllianceInfoDlg"; }

private:
    HVRCheckAllianceInfoDlg() = default;
    std::string m_uid, m_name;
};
