#pragma once

#include "view/dialog/HVRBaseDialog.h"

// The activity centre; its content comes with its screen.
class ActivityListView : public HVRBaseDialog {
public:
    static ActivityListView* create();
    std::string getDescription() const override { return "ActivityListView"; }

private:
    ActivityListView() = default;
};
