#pragma once

#include <map>
#include <string>
#include <vector>

#include "Engine.h"
#include "Ext/HVRSafeObject.h"
#include "Ext/HVRSingleton.h"
#include "model/HVRActivityEventInfo.h"
#include "model/HVRActivityInfo.h"
#include "model/HVRAllianceActInfo.h"

// Places that show a month-card entry.
enum MONTH_CARD_ENTRY {
    MONTH_CARD_ANY = 0,         ///< always shown
    MONTH_CARD_BANNER = 1,      ///< the banners
    MONTH_CARD_PORT = 2,        ///< the city's port building
    MONTH_CARD_GOLD_STORE = 3,  ///< the gold store, offers and the login offer
};

// The player's timed events: the score event, the event and month-card lists of the login data,
// the server activities by type, the alliance monster siege, the login offer choice, invitation
// links and Open Graph posts. Lives for the process; a re-login resets only the score event.
class HVRActivityController : public engine::Ref {
public:
    HVR_SINGLETON(HVRActivityController, getInstance, purgeData)
    ~HVRActivityController() override;

    // Rebuilds eventList and monthCardEventList from the login data's "activity": types 1, 3, 4
    // and 8 and type 6 with exchange "0" to the events, type 2 to the month cards; both sorted. A
    // null list empties both and sorts nothing; the list stops at its first entry that is no
    // dictionary.
    void paraseEventObj(const engine::Array* list);
    // Running events first, then those not started, then the ended, each group in its order.
    void sortActivityArr();
    // The month cards by `sort`, larger first; equal weights keep their order.
    void sortSpeActivityArr();
    // The score event of "score.login" and "push.score.update".
    void updateCurrentEvent(const engine::Dictionary* event);

    // A pushed activity ("act.score.gcm"): dropped when already over, else it replaces the one of
    // its type; posts "activityNumChange".
    void addActivity(const engine::Dictionary* dict);
    void addActivity(const engine::Array* list);
    bool hasActivity(int type) const;
    // Sets the score of the listed activity of that type; posts "activityScoreChange".
    void updateCurrentScore(int type, int score);
    static bool isActivityTimeOver(const HVRActivityInfo* info);
    void removeActivity(HVRActivityInfo* info);
    // Removes the activities that are over and schedules itself for the earliest end to come.
    void doWhenTimeOver();

    // After the city is built: claims a stored invitation link, then asks for the score event when
    // the login data carried none.
    void loginEventData();
    // The claim of a stored invitation link ("fbAPPLink" over "iso_fbAPPLink"); both are emptied.
    void rewardRecordHandle();
    // The invitation key of a link and its kind (1 "request_ids", 0 "feed_key"): the query
    // parameter's value, "_feed" cut from a feed key; false for no key or one holding anything but
    // letters, digits, "_" and "-".
    static bool invitationKey(const std::string& link, std::string& key, int& type);

    // The offer the city opens after login: 0 none, 1 sign-in, 2 sale, 3 first purchase, 4 month card.
    int getLoginShowDlg();
    // Whether a month-card entry may be shown at that place (MONTH_CARD_ENTRY).
    bool showMonthCard(int entry);
    // The rolling text of the activity building: a random event's countdown; empty for none.
    std::string getActInfo();
    // Opens the activity centre.
    void openActivityView();
    // An Open Graph post for a share key, its placeholders {0}, {1}, ... filled by the arguments;
    // only with the share's named permission granted.
    void facebookPostMethod(const std::string& key, const std::vector<std::string>& arguments);
    // Clears the game data's two marks that open a view on entering the game.
    void enterGameOpenView();
    bool activityIsOpen() const { return true; }
    void activityRecord(int) {}
    int popUpViewWhenLogin(int) { return 0; }

    // The siege's reward tables: replaced by a reply's "msReward" ("gole", "allianceKill",
    // "memberKill"); entries that are no dictionary are dropped.
    void setSiegeRewards(const engine::Dictionary* msReward);
    HVRAllianceActInfo& getAllianceActInfo() { return allianceAct; }

    std::map<int, HVRSafeObject<HVRActivityInfo>> activityMap;  ///< server activities by type `t`
    HVRActivityEventInfo currentEvent;                          ///< the running score event
    HVRSafeObject<engine::Array> eventList;                     ///< HVRActivityEventObj; null before the first list
    HVRSafeObject<engine::Array> monthCardEventList;            ///< type-2 HVRActivityEventObj
    HVRSafeObject<engine::Array> siegeAllianceRankRewards;      ///< siege: by alliance kills
    HVRSafeObject<engine::Array> siegeGoalRewards;              ///< siege: kill goals
    HVRSafeObject<engine::Array> siegeMemberRankRewards;        ///< siege: by member kills
    HVRAllianceActInfo allianceAct;                             ///< the monster siege
    bool monthCardShown = false;                                ///< the last showMonthCard answer

private:
    HVRActivityController();
};
