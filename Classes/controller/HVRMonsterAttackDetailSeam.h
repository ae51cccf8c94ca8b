#pragma once

#include <cstdint>

#include "Ext/HVRSeam.h"

class HVRBaseDialog;

// The monster-attack (maze) detail of a camp tile while it is on screen (HVRMonsterAttackDetailDlg
// attaches itself on entering and detaches on leaving), so that the world controller can close and
// reopen it when the marches are read again. With none shown a caller does nothing.
//
// To add an operation: declare it here, implement it in HVRMonsterAttackDetailDlg (marked override)
// and call it through HVRMonsterAttackDetailSeam::current().
class HVRMonsterAttackDetailSeam : public HVRSeam<HVRMonsterAttackDetailSeam> {
public:
    // The dialog itself, to compare with the dialog controller's open dialogs and to close it.
    virtual HVRBaseDialog* getDetailDialog() = 0;
    // The camp tile it shows.
    virtual uint32_t getIndex() const = 0;

protected:
    ~HVRMonsterAttackDetailSeam() = default;
};
