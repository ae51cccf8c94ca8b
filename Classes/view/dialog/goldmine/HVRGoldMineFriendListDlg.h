#pragma once

#include "view/dialog/HVRBaseDialog.h"

// The friends' list of the gold mine; its rows come with the friends' gold mine.
class HVRGoldMineFriendListDlg : public HVRBaseDialog {
public:
    static HVRGoldMineFriendListDlg* create();
    std::string getDescription() const override { return "HVRGoldMineFriendListDlg"; }

private:
    HVRGoldMineFriendListDlg() = default;
};
