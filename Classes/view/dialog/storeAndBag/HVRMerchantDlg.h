#pragma once

#include "view/dialog/HVRBaseDialog.h"

// The travelling merchant; its content comes with the store.
class HVRMerchantDlg : public HVRBaseDialog {
public:
    static HVRMerchantDlg* create();
    std::string getDescription() const override { return "HVRMerchantDlg"; }

private:
    HVRMerchantDlg() = default;
};
