#pragma once

#include <string>

#include "view/dialog/HVRBaseDialog.h"

// A facility lord's gifts for the facility of a tile type (21 to 24); it keeps the type it is
// handed. Its content comes with the king's screens.
class LittleKingsGiftView : public HVRBaseDialog {
public:
    static constexpr const char* kLayout = "LittleKingsGiftView";
    static LittleKingsGiftView* create(int type);
    std::string getDescription() const override { return "LittleKingsGiftView"; }
    int getType() const { return m_type; }

private:
    explicit LittleKingsGiftView(int type) : m_type(type) {}
    int m_type;
};
