#pragma once

#include <map>
#include <string>
#include <vector>

#include "Engine.h"
#include "Ext/HVRSafeObject.h"
#include "Ext/HVRSingleton.h"
#include "model/HVRDailyActBoxInfo.h"
#include "model/HVRDailyActItemInfo.h"

// The daily activity: the tasks of the database group "daily_quest" with the day's counters, the
// reward boxes at their point thresholds, the day's points and the claims. Every request and every
// report of claimable work needs the open flag 1.
class HVRDailyActiveController : public engine::Ref {
public:
    // Destroys the singleton; the next shared() starts empty.
    HVR_SINGLETON(HVRDailyActiveController, shared, purge)

    virtual int getActivePoints() const { return m_activePoints; }
    virtual void setActivePoints(int points) { m_activePoints = points; }
    virtual double getTomorrowTime() const { return m_tomorrowTime; }
    virtual void setTomorrowTime(double time) { m_tomorrowTime = time; }
    virtual int getDailyActiveOpenFlag() const { return m_openFlag; }
    virtual void setDailyActiveOpenFlag(int flag) { m_openFlag = flag; }
    // The main building reached a new level: the next view shows the tasks it unlocked.
    virtual bool getHasUnlockItem() const { return m_hasUnlockItem; }
    virtual void setHasUnlockItem(bool unlocked) { m_hasUnlockItem = unlocked; }
    virtual bool getHasInit() const { return m_hasInit; }
    virtual int getPreActPoint() const { return m_preActPoint; }
    virtual void setPreActPoint(int points) { m_preActPoint = points; }

    // When open: empties everything and sends "daily.quest.ls".
    void getDataFormServer();
    // The reply of "daily.quest.ls": "dailyQuest", "curReward", "rewardList".
    void init(engine::Dictionary* params);
    void initItemInfo(engine::Array* records);
    void updateItemInfo(const std::string& id, engine::Dictionary* record, bool fromPush);
    void initBoxInfo(engine::Array* boxes);
    void updateActivePoint();
    // Recomputes the box states (at most one claimable) and posts "DAILYQEUST_BOX_INIT".
    void updateBoxInfo(engine::Dictionary* unused);
    void updateCurReward() { m_curReward = m_pendingRewardPoint; }
    // The end of the day: counters, points, boxes and the last claim back to zero.
    void resetAllData();
    // Claims the box of that threshold; unknown thresholds are ignored.
    void getBoxReward(const std::string& point);
    bool canGetReward() const;
    bool needShow() const;
    // The highest box's threshold; 0 without boxes.
    int getTotalPoint() const;

    // The shown tasks' ids in display order; a pure query. The unlock mark of a new main-building
    // level (tasks of exactly that level first, marked new) holds until takeSortItemArr().
    std::vector<std::string> getSortItemArr();
    // The same, then the unlock mark is spent (the daily view's list).
    std::vector<std::string> takeSortItemArr();
    // Orders ids by falling completion ratio (times / totalTimes; 0 for 0 total), in place.
    void sortArray(std::vector<std::string>& ids) const;
    // Takes the player to where the task is done.
    void goActTarget(const std::string& id);

    HVRDailyActItemInfo* getItem(const std::string& id);
    const std::map<std::string, HVRDailyActItemInfo>& getItems() const { return m_items; }
    HVRDailyActBoxInfo* getBox(int point) const;
    const std::map<int, HVRSafeObject<HVRDailyActBoxInfo>>& getBoxes() const { return m_boxes; }
    int getCurReward() const { return m_curReward; }

private:
    HVRDailyActiveController() = default;
    float ratio(const std::string& id) const;

    std::map<std::string, HVRDailyActItemInfo> m_items;
    std::map<int, HVRSafeObject<HVRDailyActBoxInfo>> m_boxes;
    int m_activePoints = 0;
    double m_tomorrowTime = 0;
    int m_openFlag = 0;  ///< "function_on3" k3
    bool m_hasUnlockItem = false;
    bool m_hasInit = false;
    int m_preActPoint = 0;
    int m_pendingRewardPoint = 0;
    int m_curReward = 0;
};
