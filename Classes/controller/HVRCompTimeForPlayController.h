#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "Engine.h"
#include "Ext/HVRSingleton.h"

// One play-time activity of the database group "deseno_activity".
struct _CompTimeForPlayInfo {
    std::string id;                    ///< "id"
    std::string activity_name;         ///< "activity_name": text key
    std::string activity_icon;         ///< "activity_icon": picture
    std::string activity_text;         ///< "activity_text": text key
    std::vector<std::string> taskIds;  ///< "task_id" split at "|"
};

// One reward of a task.
struct _rewardItemIdCount {
    int count = 0;
    std::string itemId;
};

// One task: its definition ("deseno_task") and its server state and window.
struct _taskInfo {
    int type = 0;           ///< 0 the main building level, 30 a power chosen by para1
    double startTime = 0;   ///< window start, server seconds; 0 when not above 0
    double stopTime = 0;    ///< window end, server seconds
    int state = 0;          ///< server state; 4 and 5 are finished
    int para2Value = 0;     ///< target value
    int thisAsk = 0;        ///< current value
    int index = -1;         ///< the id's last digit: place in its activity
    std::string id;
    std::string des;        ///< description key
    std::string para1;
    std::string para2;
    std::vector<_rewardItemIdCount> rewards;  ///< "reward": "item;count" parts at "|"
};

// The play-time (seven-day task) activities: definitions from the database, task states from the
// server, the has-a-reward flags and the tasks whose window runs (the city's task timer). The
// logout reload purges it.
class HVRCompTimeForPlayController : public engine::Ref {
public:
    HVR_SINGLETON(HVRCompTimeForPlayController, getInstance, purgeData)
    ~HVRCompTimeForPlayController() override = default;

    static constexpr int kFinishedState = 4;  ///< 4 and 5: no timer
    static constexpr int kClaimedState = 5;

    const _CompTimeForPlayInfo* getCompTimeForPlayInfo(const std::string& actId) const;
    const std::vector<std::string>* getCompTimeForPlayActTask(const std::string& actId) const;
    _taskInfo* getCompTimeForPlayTaskInfoById(const std::string& taskId);
    // The first activity (in id order) listing the task; empty when none.
    std::string getActIdByTaskId(const std::string& taskId) const;
    // The task's current value as text; empty for an unknown task or kind.
    std::string getParaValue(const std::string& taskId) const;
    // A power of the player: 0 total, 1 lord, 2 troops, 3 buildings, 4 science, 5 traps; else 0.
    int getValueByType(int kind) const;
    std::string getPngNameByIndex(int) const { return "8_excitingEvents_3.png"; }
    bool isHaveRward() const;
    void setActIconIsReward(const std::string& actId, bool flag);
    bool isNeedRequestData(const std::string& actId) const;
    void setIsNeedRequestData(const std::string& actId, bool flag) { needRequestMap[actId] = flag; }
    void clearNeedRequestData() { needRequestMap.clear(); }
    std::vector<std::string>& getTaskTimer() { return taskTimer; }
    // Lists a non-empty task id once.
    void setTaskTimer(const std::string& taskId);
    // The server states of "retSrr"; posts "comp.time.for.paly.refresh".
    void changeActInfo(const engine::Dictionary* dict);
    // After "show.task7day.info": the activity needs no new request, its running tasks are timed.
    void onActInfo(const std::string& actId, const engine::Dictionary* params);
    // "push.task7day.complete": each {"taskId", "state"} of "pushTask7DayArr"; unknown tasks are
    // skipped.
    void pushTaskComplete(const engine::Dictionary* params);

    std::vector<std::pair<std::string, bool>> actRewardFlags;  ///< (activity id, has a reward)
    std::map<std::string, _CompTimeForPlayInfo> actInfoMap;     ///< activity definitions by id
    std::map<std::string, _taskInfo> taskInfoMap;               ///< tasks by id
    std::map<std::string, bool> needRequestMap;                 ///< activity id: request again
    std::vector<std::string> taskTimer;                         ///< tasks whose window runs

private:
    HVRCompTimeForPlayController();
};
