#pragma once

#include "view/dialog/HVRBaseDialog.h"

// The kingdom management view of the king's gift entry; it comes with the kingdom and throne.
class ManagerKingdomView : public HVRBaseDialog {
public:
    static ManagerKingdomView* create();
    std::string getDescription() const override { return "ManagerKingdomView"; }

private:
    ManagerKingdomView() = default;
};
