#pragma once

#include <string>

#include "view/dialog/HVRMonsterAttackDetailDlg.h"

// One line of the exploration log; the last line grows one to six dots every 8 frames.
class HVRTextCell2 : public HVRTextCell {
public:
    static HVRTextCell2* create(const std::string& text, bool last);
    bool isLast() const { return m_last; }
    void setData(const std::string& text, bool last);
    std::string getDescription() const override { return "HVRTextCell2"; }

private:
    HVRTextCell2() = default;
    bool m_last = false;
};
