#pragma once

#include "view/dialog/HVRBaseDialog.h"

// The purchase of several units of one item; keeps what it is handed until the store comes.
class HVRBatchBuyItemDlg : public HVRBaseDialog {
public:
    static HVRBatchBuyItemDlg* create(int itemId, int countNeeded);
    int itemId() const { return m_itemId; }
    int countNeeded() const { return m_countNeeded; }
    std::string getDescription() const override { return "HVRBatchBuyItemDlg"; }

private:
    HVRBatchBuyItemDlg() = default;
    int m_itemId = 0;
    int m_countNeeded = 0;
};
