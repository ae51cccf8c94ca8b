#pragma once

#include "Ext/HVRSafeObject.h"
#include "model/HVRActivityEventObj.h"
#include "view/dialog/HVRBaseDialog.h"

// The detail page of a Lua-drawn event; its content comes with the score event screens. Null
// without an event.
class ActivityView : public HVRBaseDialog {
public:
    static ActivityView* create(HVRActivityEventObj* event);
    HVRActivityEventObj* getEvent() const { return m_event.get(); }
    std::string getDescription() const override { return "ActivityView"; }

private:
    ActivityView() = default;

    HVRSafeObject<HVRActivityEventObj> m_event;
};
