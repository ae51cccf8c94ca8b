#pragma once

#include <string>

#include "view/dialog/HVRBaseDialog.h"

// The rename dialog (layout "ChangeNickName"), for the player or for a captive lord: the text key
// of the kind of name and the target it renames ("200021" and the captive's uid from the prison).
// So far it keeps what it is handed; the name field and its live check come with the profile.
class HVRChangeNickNameDlg : public HVRBaseDialog {
public:
    static constexpr const char* kLayout = "ChangeNickName";

    static HVRChangeNickNameDlg* create(const std::string& kind, const std::string& target);

    const std::string& getKind() const { return m_kind; }
    const std::string& getTarget() const { return m_target; }
    std::string getDescription() const override { return "HVRChangeNickNameDlg"; }

protected:
    HVRChangeNickNameDlg() = default;

private:
    bool initWith(const std::string& kind, const std::string& target);

    std::string m_kind;
    std::string m_target;
};
