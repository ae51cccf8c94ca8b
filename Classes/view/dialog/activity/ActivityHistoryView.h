#pragma once

#include <string>

#include "view/dialog/HVRBaseDialog.h"

// The history of an activity's rankings (layout "ActivityHistoryView"): type 2 the members', 3 the
// alliances'. So far it keeps its type; the lists come with the activity centre.
class ActivityHistoryView : public HVRBaseDialog {
public:
    static constexpr const char* kLayout = "ActivityHistoryView";
    static ActivityHistoryView* create(int type);
    int getType() const { return m_type; }
    std::string getDescription() const override { return "ActivityHistoryView"; }

private:
    explicit ActivityHistoryView(int type) : m_type(type) {}
    int m_type;
};
