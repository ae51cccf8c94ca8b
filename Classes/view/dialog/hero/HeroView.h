#pragma once

#include "view/dialog/HVRBaseDialog.h"

// The hero screen; its content comes with the heroes.
class HeroView : public HVRBaseDialog {
public:
    static HeroView* create();
    // Opened on a page (0 the first).
    static HeroView* create(int page);
    int getPage() const { return m_page; }
    std::string getDescription() const override { return "HeroView"; }

private:
    HeroView() = default;
    int m_page = 0;
};
