#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "Engine.h"
#include "Ext/HVRSingleton.h"
#include "model/HVRAchievementInfo.h"
#include "model/HVRMedalInfo.h"

// The achievements and medals: per series the achievement that is current for the player, the
// claimed ids, the player's medal wall and another player's, and the reports to the game service.
class HVRAchievementController : public engine::Ref {
public:
    HVR_SINGLETON_ACCESSOR(HVRAchievementController, getInstance)
    void initSingleton();
    static void destroySingleton(HVRAchievementController* controller);
    // Forgets every achievement and medal (data not ready, first open again); the open flag of the
    // configuration stays.
    static void purgeData();

    virtual int getOpenFlag() const { return m_openFlag; }
    virtual void setOpenFlag(int flag) { m_openFlag = flag; }

    // Send "achieve.ls", "medal.list"; the first also "achieve.find", once.
    void getDataFromServer();
    void getMedalDataFormServer();
    void firstOpenPopup();

    // Server records: the array form applies each quietly, then posts "achievementStateChange".
    void updateAchievement(engine::Dictionary* record, bool post);
    void updateAchievement(engine::Array* records);
    // The series key of an achievement id (its database "series"); empty when unknown.
    static std::string getKeyByItemId(const std::string& id);
    // The held achievement of a series; null when none.
    HVRAchievementInfo* getAchievement(const std::string& seriesKey);
    const std::map<std::string, HVRAchievementInfo>& getSeries() const { return m_series; }
    // The series keys whose held achievement is visible, in key order.
    std::vector<std::string> getVisbleAchievement() const;
    // The series whose held achievement is claimable.
    int getRewardAchieve() const;
    bool isClaimed(const std::string& id) const { return m_claimed.count(id) != 0; }
    // A granted claim: the series of the id is claimed and the id joins the claimed ones.
    void markClaimed(const std::string& id);
    // Reports the achievement to the game service, then sends "achieve.reward".
    void getReward(const std::string& id);

    // The player's medal wall from "medal.list" ({"id", "level"}), and its levels from the series.
    void initMedalInfo(engine::Array* medals);
    void updateMyMedalInfo();
    std::vector<std::string> getMyMedalInfo() const;
    HVRMedalInfo* getMyMedal(const std::string& id);
    // Another player's wall from a profile's medal list, and its ids.
    void getOtherMedalInfo(engine::Array* medals);
    std::vector<std::string> getOtherMedalInfo() const;
    HVRMedalInfo* getOtherMedal(const std::string& id);
    static std::string getMedalIconName(const std::string& id);
    // Particle colours of a medal by its colour grade under 1 and 2; empty for an unknown medal.
    void getMedalIconColor(const std::string& id, std::map<int, std::vector<float>>& out) const;
    // Sends "medal.save" with the medal to show; the shown medal changes on the server's yes.
    void changePlayerMedalId(const std::string& medalId);

    // The game service (the "market_global" region only).
    void doOpenGooglePlay();
    void doOpenGooglePlayAchievement();
    void doWhenComplete(const std::string& id);
    // Reports the main building's level and every claimed id once the list is here; until then
    // the report waits.
    void postCompleteAchievementToGoogle();
    void postCompleteAchievement(engine::Ref* message);

    bool isDataReady() const { return m_dataReady; }
    void setDataReady(bool ready) { m_dataReady = ready; }
    bool isReportPending() const { return m_reportPending; }

private:
    HVRAchievementController() = default;
    void loadSeries(const std::string& key, const std::string& id, engine::Dictionary* record, bool post);

    std::map<std::string, HVRAchievementInfo> m_series;
    std::map<std::string, HVRMedalInfo> m_myMedals;
    std::map<std::string, HVRMedalInfo> m_otherMedals;
    std::set<std::string> m_claimed;
    bool m_dataReady = false;
    bool m_reportPending = false;
    bool m_firstOpen = true;
    int m_openFlag = 1;  ///< "function_on" k9
};
