#pragma once

#include <string>

#include "Ext/HVRSafeObject.h"
#include "model/HVRActivityEventObj.h"
#include "view/dialog/HVRBaseDialog.h"

// The reward view of an event designed in the Lua pack (type 6): of the window's size, its only
// content the node the pack's "createActivityRwdView" draws for the event. It keeps its event and
// binds nothing.
class ActivityRwdView : public HVRBaseDialog {
public:
    // Null when the Lua pack cannot draw the event (the check may start the pack's download) or
    // the script draws nothing (no node, or one without children).
    static ActivityRwdView* create(HVRActivityEventObj* event);
    // The listed event of this id (the activity controller's list); null when the list is empty,
    // an empty slot comes before a match, or no event has the id.
    static ActivityRwdView* createByActId(const std::string& id);
    HVRActivityEventObj* getEvent() const { return m_event.get(); }
    std::string getDescription() const override { return "ActivityRwdView"; }

private:
    ActivityRwdView() = default;
    bool initWithEvent(HVRActivityEventObj* event);
    HVRSafeObject<HVRActivityEventObj> m_event;
};
