#pragma once

#include <map>

#include "Engine.h"

class HVRBaseDialog;

// The stack of open dialogs: pop-ups on level 4, full-screen views on level 2.
// The go-back stack and animations come with the dialog framework.
class HVRDialogController : public engine::Ref {
public:
    static HVRDialogController* getInstance();

    int addDialog(HVRBaseDialog* dialog, bool useAnimation, bool centre);
    int addDialogInView(HVRBaseDialog* dialog, bool fullScreen, bool flag2, bool flag3);
    void removeDialog(HVRBaseDialog* dialog, bool notify);
    void removeLastDialog();
    void removeAllDialog();
    int goBackDialog(HVRBaseDialog* dialog);

    HVRBaseDialog* getDlgById(int id) const;
    HVRBaseDialog* getCurrentDialog() const { return getDlgById(m_currentViewId); }
    int getCurrDlgCount() const { return static_cast<int>(m_dialogs.size()); }

private:
    HVRDialogController() = default;
    int open(HVRBaseDialog* dialog, int level);

    std::map<int, HVRBaseDialog*> m_dialogs;
    int m_currentViewId = -1;
    int m_nextViewId = 0;
};
