#pragma once

#include "controller/HVRNotices.h"

// The notices of the controller layer as confirmation dialogs (HVRYesNoDlg). One instance lives
// for the process; the dialog controller attaches it when it is made.
class HVRNoticePresenter : public HVRNotices {
public:
    static HVRNoticePresenter* shared();

    engine::Node* gotoPayTips() override;
    engine::Node* showYesDialog(const std::string& message, bool flag, Callback yes, bool flag2) override;
    engine::Node* showVariableTitle(const std::string& message, Callback yes, const std::string& buttonTitle,
                                    bool alsoOnClose, int seconds, bool networkCheck) override;
    engine::Node* show(const std::string& message, Callback yes, int gold, bool flag, Callback no) override;
    engine::Node* show2BtnsDiaLog(const std::string& message, Callback yes, Callback no, const std::string& okTitle,
                                  const std::string& cancelTitle) override;
    engine::Node* showConfirmCloseAllView(const std::string& message, const std::string& buttonTitle) override;
    void showCancelButton(engine::Node* notice) override;
    void setCancelTitle(engine::Node* notice, const std::string& title) override;
    engine::Node* showLevelUp() override;
    engine::Node* showAllianceConfirm(const std::string& message, const std::string& buttonTitle) override;

private:
    HVRNoticePresenter() = default;
};
