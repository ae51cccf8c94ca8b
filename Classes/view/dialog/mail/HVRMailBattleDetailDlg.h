#pragma once

#include "Ext/HVRSafeObject.h"
#include "model/HVRMailInfo.h"
#include "view/dialog/HVRBaseDialog.h"

// The battle detail of a battle report: for now it holds the record it opens; its rows come with
// the battle detail view.
class HVRMailBattleDetailDlg : public HVRBaseDialog {
public:
    // Null without a record.
    static HVRMailBattleDetailDlg* create(HVRMailInfo* mail);
    HVRMailInfo* getMail() const { return m_mail.get(); }
    std::string getDescription() const override { return "HVRMailBattleDetailDlg"; }

private:
    HVRMailBattleDetailDlg() = default;
    HVRSafeObject<HVRMailInfo> m_mail;
};
