#pragma once

#include <string>

#include "Ext/HVRSafeObject.h"
#include "model/HVRGeneralInfo.h"
#include "view/dialog/HVRBaseDialog.h"

// The talent tree of a general: for now it keeps the general, the ability id to show and the
// text it is opened with; its trees come with the lord's profile.
class HVRGeneralSkillListDlg : public HVRBaseDialog {
public:
    // Null without a general.
    static HVRGeneralSkillListDlg* create(HVRGeneralInfo* general, const std::string& id, const std::string& text);

    HVRGeneralInfo* getGeneral() const { return m_general.get(); }
    const std::string& getAbilityId() const { return m_id; }
    const std::string& getText() const { return m_text; }
    std::string getDescription() const override { return "HVRGeneralSkillListDlg"; }

private:
    HVRGeneralSkillListDlg() = default;
    HVRSafeObject<HVRGeneralInfo> m_general;
    std::string m_id;
    std::string m_text;
};
