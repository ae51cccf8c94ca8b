#pragma once

#include "Engine.h"
#include "Ext/HVRSafeObject.h"
#include "Ext/HVRSingleton.h"

#include <map>
#include <string>
#include <utility>
#include <vector>

// The 7-day task activities: which run and whether a reward waits in each.
class HVRCompTimeForPlayController {
public:
    HVR_SINGLETON(HVRCompTimeForPlayController, getInstance, purgeData)

    std::vector<std::pair<std::string, bool>> actRewardFlags;  ///< (activity id, reward waiting)
    // Whether any activity has a reward waiting.
    bool isHaveRward() const {
        for (const auto& flag : actRewardFlags)
            if (flag.second) return true;
        return false;
    }

    // A task's state and time window (server seconds); stopTime 0 until the server sent one.
    struct _taskInfo {
        int state = 0;
        double startTime = 0;
        double stopTime = 0;
        std::string id;
        std::string actId;
    };
    // The ids of the tasks whose window runs, for the city's task timer.
    std::vector<std::string>& getTaskTimer() { return m_taskTimer; }
    // Appends a non-empty id that is not yet listed.
    void setTaskTimer(const std::string& taskId) {
        if (taskId.empty()) return;
        for (const std::string& id : m_taskTimer)
            if (id == taskId) return;
        m_taskTimer.push_back(taskId);
    }
    // A task of an activity with its window's end; so far the tasks come only this way.
    void setTask(const std::string& taskId, double stopTime, const std::string& actId) {
        _taskInfo& task = m_tasks[taskId];
        task.id = taskId;
        task.stopTime = stopTime;
        task.actId = actId;
        auto& ids = m_actTasks[actId];
        for (const std::string& id : ids)
            if (id == taskId) return;
        ids.push_back(taskId);
    }
    // The task record; null for an unknown task.
    _taskInfo* getCompTimeForPlayTaskInfoById(const std::string& taskId) {
        auto found = m_tasks.find(taskId);
        return found == m_tasks.end() ? nullptr : &found->second;
    }
    std::string getActIdByTaskId(const std::string& taskId) const {
        auto found = m_tasks.find(taskId);
        return found == m_tasks.end() ? std::string() : found->second.actId;
    }
    // The activity's task ids; null for an unknown activity.
    const std::vector<std::string>* getCompTimeForPlayActTask(const std::string& actId) const {
        auto found = m_actTasks.find(actId);
        return found == m_actTasks.end() ? nullptr : &found->second;
    }
    // Sets the reward flag of every entry of the activity.
    void setActIconIsReward(const std::string& actId, bool flag) {
        for (auto& entry : actRewardFlags)
            if (entry.first == actId) entry.second = flag;
    }
    void setIsNeedRequestData(const std::string& actId, bool flag) { m_needRequest[actId] = flag; }
    bool isNeedRequestData(const std::string& actId) const {
        auto found = m_needRequest.find(actId);
        return found == m_needRequest.end() || found->second;
    }
    // The server's task states ("retSrr"); so far each dictionary handed is kept.
    void changeActInfo(engine::Dictionary* params) { stateReplies.emplace_back(params); }
    std::vector<HVRSafeObject<engine::Dictionary>> stateReplies;

private:
    HVRCompTimeForPlayController() = default;
    std::vector<std::string> m_taskTimer;
    std::map<std::string, _taskInfo> m_tasks;
    std::map<std::string, std::vector<std::string>> m_actTasks;
    std::map<std::string, bool> m_needRequest;
};
