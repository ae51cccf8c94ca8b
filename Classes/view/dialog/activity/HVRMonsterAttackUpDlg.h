#pragma once

#include "view/dialog/HVRBaseDialog.h"

// The monster-attack warning of the watchtower during the zombie guide; its content comes with the monster attacks.
class HVRMonsterAttackUpDlg : public HVRBaseDialog {
public:
    static HVRMonsterAttackUpDlg* create();
    std::string getDescription() const override { return "HVRMonsterAttackUpDlg"; }

private:
    HVRMonsterAttackUpDlg() = default;
};
