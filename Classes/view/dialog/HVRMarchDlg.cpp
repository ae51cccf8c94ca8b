#include "view/dialog/HVRMarchDlg.h"

#include "Ext/GUI/CCBLoadFile.h"

HVRMarchDlg* HVRMarchDlg::create(uint32_t startIndex, uint32_t targetIndex, uint32_t haveOwner, int troopLimit,
                                 int marchType, int wtIndex, const std::string& team, int targetCityType) {
    auto* dialog = new (std::nothrow) HVRMarchDlg();
    if (!dialog) return nullptr;
    dialog->m_startIndex = startIndex;
    dialog->m_targetIndex = targetIndex;
    dialog->m_haveOwner = haveOwner;
    dialog->m_troopLimit = troopLimit;
    dialog->m_marchType = marchType;
    dialog->m_wtIndex = wtIndex;
    dialog->m_team = team;
    dialog->m_targetCityType = targetCityType;
    if (!dialog->init() || !CCBLoadFile(kLayout, dialog, dialog)) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}
