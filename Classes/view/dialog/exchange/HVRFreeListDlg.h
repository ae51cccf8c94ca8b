#pragma once

#include "view/dialog/HVRBaseDialog.h"

// The gift list of a bought offer; its rows come with the purchases. It keeps the offer id.
class HVRFreeListDlg : public HVRBaseDialog {
public:
    static HVRFreeListDlg* create(int offerId);
    int getOfferId() const { return m_offerId; }
    std::string getDescription() const override { return "HVRFreeListDlg"; }

private:
    HVRFreeListDlg() = default;
    int m_offerId = 0;
};
