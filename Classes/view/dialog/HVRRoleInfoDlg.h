#pragma once

#include <string>

#include "view/dialog/HVRBaseDialog.h"

// A player's profile (layout "RoleInfoView"). So far it keeps the uid it is opened for; asking the
// server for the player's data and showing it come with the profile.
class HVRRoleInfoDlg : public HVRBaseDialog {
public:
    static constexpr const char* kLayout = "RoleInfoView";

    static HVRRoleInfoDlg* create(const std::string& uid);
    // Opens the profile of the player as a full-screen view; the dialog, or null.
    static HVRRoleInfoDlg* createInfoByUid(const std::string& uid);

    const std::string& getUid() const { return m_uid; }
    std::string getDescription() const override { return "HVRRoleInfoDlg"; }

protected:
    HVRRoleInfoDlg() = default;

private:
    bool initWith(const std::string& uid);

    std::string m_uid;
};
