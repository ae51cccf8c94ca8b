#pragma once

#include <functional>

#include "view/dialog/HVRBaseDialog.h"

// The confirmation dialog; its texts, layout and variants come with the dialog framework.
class HVRYesNoDlg : public HVRBaseDialog {
public:
    using Callback = std::function<void()>;

    static HVRYesNoDlg* create(Callback yes, Callback no);
    // The quit question with a bind button (yes) and a quit button (no); tagged 100001.
    static HVRYesNoDlg* showQuitDialog(Callback yes, Callback no, bool flag);
    // The quit notice with only the quit button.
    static HVRYesNoDlg* showQuitDialog(Callback yes, bool flag);

    void keyPressedBtnOk();
    void keypressedBtnCancel();
    void keyPressedBtnClose();
    std::string getDescription() const override { return "HVRYesNoDlg"; }

private:
    HVRYesNoDlg() = default;
    void close();

    Callback m_yes;
    Callback m_no;
};
