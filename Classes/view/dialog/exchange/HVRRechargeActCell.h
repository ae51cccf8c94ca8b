#pragma once

#include "view/dialog/HVRBaseDialog.h"

// The recharge activity view, opened as a pop-up; its offers come with the purchases. It keeps
// its kind.
class HVRRechargeActCell : public HVRBaseDialog {
public:
    static HVRRechargeActCell* create(int kind);
    int getKind() const { return m_kind; }
    std::string getDescription() const override { return "HVRRechargeActCell"; }

private:
    HVRRechargeActCell() = default;
    int m_kind = 0;
};
