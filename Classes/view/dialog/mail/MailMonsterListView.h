#pragma once

#include "Ext/HVRSafeObject.h"
#include "model/HVRMailMonsterCellInfo.h"
#include "view/dialog/HVRBaseDialog.h"

// The monster folder's list: for now it keeps the record it opens; its content comes with the reports.
class MailMonsterListView : public HVRBaseDialog {
public:
    // Null without a record.
    static MailMonsterListView* create(HVRMailMonsterCellInfo* mail);
    HVRMailMonsterCellInfo* getMail() const { return m_mail.get(); }
    std::string getDescription() const override { return "MailMonsterListView"; }

private:
    MailMonsterListView() = default;
    HVRSafeObject<HVRMailMonsterCellInfo> m_mail;
};
