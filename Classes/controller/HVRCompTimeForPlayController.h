#pragma once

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

    // The timed tasks the city's refresh timer watches, in order, with each task's end (server
    // seconds) and activity id.
    struct TimedTask {
        int endTime = 0;
        std::string actId;
    };
    std::vector<std::string>& getTaskTimer() { return m_taskTimer; }
    void setTask(const std::string& taskId, int endTime, const std::string& actId) {
        m_tasks[taskId] = TimedTask{endTime, actId};
    }
    // The task's end; 0 for an unknown task.
    int getCompTimeForPlayTaskInfoById(const std::string& taskId) const {
        auto found = m_tasks.find(taskId);
        return found == m_tasks.end() ? 0 : found->second.endTime;
    }
    std::string getActIdByTaskId(const std::string& taskId) const {
        auto found = m_tasks.find(taskId);
        return found == m_tasks.end() ? std::string() : found->second.actId;
    }

private:
    HVRCompTimeForPlayController() = default;
    std::vector<std::string> m_taskTimer;
    std::map<std::string, TimedTask> m_tasks;
};
