#pragma once

#include <string>

#include "view/dialog/HVRBaseDialog.h"

// The honour dig view. So far it keeps the mode it is opened with; its screen comes with the
// rankings.
class HVRHonorDig : public HVRBaseDialog {
public:
    static HVRHonorDig* create(int mode);

    int getMode() const { return m_mode; }
    std::string getDescription() const override { return "HVRHonorDig"; }

private:
    HVRHonorDig() = default;

    int m_mode = 0;
};
