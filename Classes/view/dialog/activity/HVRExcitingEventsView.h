#pragma once

#include "view/dialog/HVRBaseDialog.h"

// The events hub of the repay entry; its events come with the events.
class HVRExcitingEventsView : public HVRBaseDialog {
public:
    static HVRExcitingEventsView* create();
    std::string getDescription() const override { return "HVRExcitingEventsView"; }

private:
    HVRExcitingEventsView() = default;
};
