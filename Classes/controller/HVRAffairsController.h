#pragma once

#include <array>
#include <map>
#include <string>

#include "Engine.h"
#include "Ext/HVRSafeObject.h"
#include "Ext/HVRSingleton.h"

class HVRAffairInfo;

// The city affairs: small timed tasks with a reward, the personal list (list type 1) and the
// alliance list (list type 2) of the game data, keyed by the affair's uid. Keeps the people
// counter, the lists' refresh times and the speed-up of an affair's queue. Main thread only.
class HVRAffairsController : public engine::Ref {
public:
    static constexpr const char* kLocalAffairUid = "0";  ///< the affair added once people reach 100

    // Destroys the singleton; the next getInstance() starts empty.
    HVR_SINGLETON(HVRAffairsController, getInstance, purgeData)
    ~HVRAffairsController() override;

    // 1 (personal) for affair types 1 and 2, 2 (alliance) for every other type.
    static int getPanelTypeByAffairType(int type) { return type == 1 || type == 2 ? 1 : 2; }
    // The personal list for 1, the alliance list for any other list type.
    static std::map<std::string, HVRSafeObject<HVRAffairInfo>>& getAffairListByType(int listType);

    // One affair under its uid in the list of its type (an entry with the same uid is replaced);
    // a dictionary without a uid text is left out.
    void addAffairs(engine::Dictionary* dict);
    // Each dictionary element in order, up to the first element that is not one.
    void addAffairs(engine::Array* affairs);
    // The affair of the uid from the personal list, else the alliance list; nothing when absent.
    void removeAffair(const std::string& uid);
    // The affairs not started (rewardTime 0).
    void removeUnDoAffairs(int listType);
    // The affairs not started whose type is neither 2 nor 4 (a gold refresh).
    void removeAffairsWhenUseGold(int listType);
    void removeAllAffairs(int listType);
    // The reward time (world seconds) of the affair, personal list first.
    void refreshAffairRewardTime(const std::string& uid, int time);
    // After a speed-up of the list's queue: every started affair takes the new time.
    void changeCDTime(int time, int listType);
    // False while an affair of the list runs (its reward time lies ahead).
    bool canDealAffairs(int listType) const;
    // A speed-up of the affair type's queue, with an owned item when its id is given; 1 when done,
    // 0 when refused ("102198" shown without the item).
    int costCD(int affairType, const std::string& itemId);
    // Server seconds of the list's refresh (0 none) on the world clock; schedules the time-over
    // callback of the earlier of the two lists.
    void setRefreshTime(int serverSeconds, int listType);
    int getRefreshTime(int listType) const;
    // The people counter; from 100 on the personal list gets the local affair "0" once.
    void setPeople(int n);
    int getPeoPle() const { return people; }
    // After leaving the alliance: its affair queue and its not started affairs go.
    void quitLeague();
    // Login step 20: "affairsValue": "reward" (text), "people" and "time" (milliseconds, the
    // refresh time of both lists).
    void initAffairsValue(const engine::Dictionary* value);

    std::string reward;   ///< the reward text of the local affair
    int people = 0;       ///< the people counter
    int maxPeople = 100;  ///< the most people

private:
    HVRAffairsController() = default;
    static void destroySingleton(HVRAffairsController* controller);
    void refreshWhenTimeOver(float) {}
    void refreshWhenLeagueTimeOver(float) {}

    std::array<int, 2> m_refreshTimes{};  ///< lists 1 and 2, world seconds; 0 unset
};
