#pragma once

#include "Ext/HVRSafeObject.h"
#include "model/HVRMailInfo.h"
#include "view/dialog/HVRBaseDialog.h"

// The missile report reader: for now it keeps the record it opens; its content comes with the reports.
class HVRMailMissileDlg : public HVRBaseDialog {
public:
    // Null without a record.
    static HVRMailMissileDlg* create(HVRMailInfo* mail);
    HVRMailInfo* getMail() const { return m_mail.get(); }
    std::string getDescription() const override { return "HVRMailMissileDlg"; }

private:
    HVRMailMissileDlg() = default;
    HVRSafeObject<HVRMailInfo> m_mail;
};
