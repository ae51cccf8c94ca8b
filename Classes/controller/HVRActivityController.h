#pragma once

#include "Engine.h"
#include "Ext/HVRSafeObject.h"
#include "Ext/HVRSingleton.h"
#include "model/HVRActivityEventInfo.h"

// The timed events: the score activity and the list of activities.
class HVRActivityController {
public:
    HVR_SINGLETON(HVRActivityController, getInstance, purgeData)

    // Replaces the activity list by one HVRActivityEventObj per dictionary of the array.
    void paraseEventObj(const engine::Array* list);

    HVRActivityEventInfo& getScoreActivity() { return m_scoreActivity; }
    // HVRActivityEventObj entries in display order, or null before the first list.
    engine::Array* getActivityList() const { return m_activityList.get(); }
    // Whether the activity centre is open (it then stands in the city); set with the events.
    bool activityIsOpen() const { return m_activityOpen; }
    void setActivityOpen(bool open) { m_activityOpen = open; }
    // Clears the game data's flags that open a view on entering the game.
    void enterGameOpenView();

private:
    HVRActivityController() = default;

    HVRActivityEventInfo m_scoreActivity;
    HVRSafeObject<engine::Array> m_activityList;
    bool m_activityOpen = false;  ///< the activity centre is open
};
