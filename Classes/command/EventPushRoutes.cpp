/*
 * Maps the names of event, quest and reward pushes to the static handlers that apply them, and
 * returns the table as a pointer with its row count.
 */
#include "command/PushRoutes.h"

#include <iterator>

#include "command/EventPushes.h"

// The event, quest and reward pushes.
PushRouteRows eventPushRoutes() {
    // The array is static because the returned value points into it after the call has ended.
    static const PushRoute rows[] = {
        {"task.push", &QuestDataPush::handleResponse},
        {"achieve.push", &AchievementPush::handleResponse},
        {"affairs.push", &AffairsPush::handleResponse},
        {"alliance.affair", &LeagueAffairsPush::handleResponse},
        {"push.task.complete", &QuestDataPush::handleResponse},
        {"push.task.new", &QuestDataPush::handleResponse},
        {"act.score.gcm", &ActivityPush::handleResponse},
        {"push.score.update", &ActivityScorePush::handleResponse},
        {"push.act.time", &WorldActivityPush::handleResponse},
        {"push.sock.new", &ChristmasPush::handleResponse},
        {"push.achieve.complete", &AchieveCompletePush::handleResponse},
        {"push.daily.quest", &DailyActivePush::handleResponse},
        {"push.nextday.reward", &HVRNextDayRewardPush::handleResponse},
        {"push.task7day.complete", &CompTimeForPlayPush::handleResponse},
    };
    // The count comes from the array, 14 rows here, so a new row needs no other change.
    return {rows, std::size(rows)};
}
