#pragma once

#include "Ext/HVRSafeObject.h"
#include "model/HVRMailInfo.h"
#include "view/dialog/HVRBaseDialog.h"

// The occupation report reader: for now it keeps the record it opens; its content comes with the reports.
class OccupyMailPopUpView : public HVRBaseDialog {
public:
    // Null without a record.
    static OccupyMailPopUpView* create(HVRMailInfo* mail);
    HVRMailInfo* getMail() const { return m_mail.get(); }
    std::string getDescription() const override { return "OccupyMailPopUpView"; }

private:
    OccupyMailPopUpView() = default;
    HVRSafeObject<HVRMailInfo> m_mail;
};
