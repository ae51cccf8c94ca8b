#pragma once

#include <string>

#include "Engine.h"

// The events hub's pages by the index their choice carries.
enum EventsHubPage {
    kHubMonthCard = 0,   ///< ExcitingMonthCard
    kHubPlayTime = 1,    ///< CompTimeForPlay, with an activity id
    kHubRepay = 2,       ///< HVRRepayDlg
    kHubFirstPay = 3,    ///< ExcitingEventsFirstValue
    kHubNextDay = 4,     ///< NextDayReward
};

// A page choice of "exciting_events_choose_index": [page, show flag] or [1, activity id].
struct EventsHubChoice {
    int page = -1;
    bool show = false;       ///< pages 0, 2, 3, 4
    std::string activityId;  ///< page 1

    // The choice an object carries: an engine array of an integer and then an integer, or, for page
    // 1, a text (a missing text reads as empty). False, with nothing read, for anything else.
    static bool read(engine::Ref* object, EventsHubChoice& choice);
    static engine::Array* make(int page, bool show);
    static engine::Array* makePlayTime(const std::string& activityId);
};
