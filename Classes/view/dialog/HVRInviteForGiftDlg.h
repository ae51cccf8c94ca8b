#pragma once

#include "view/dialog/HVRBaseDialog.h"

// The invite-friends-for-gifts screen opened from the gold store's invite row; its contents come
// with the social features.
class HVRInviteForGiftDlg : public HVRBaseDialog {
public:
    static HVRInviteForGiftDlg* create();
    std::string getDescription() const override { return "HVRInviteForGiftDlg"; }

private:
    HVRInviteForGiftDlg() = default;
};
