#pragma once

#include "Engine.h"
#include "Ext/HVRSafeObject.h"

// The quests; the quest lists come with the quests and achievements.
class HVRTaskController : public engine::Ref {
public:
    static HVRTaskController* getInstance();
    // Deletes the singleton (the logout reload); the next getInstance() starts empty.
    static void purgeData();

    // Login step 39: the "task" array (null when the data set has none).
    void initQuest(engine::Array* tasks) { m_tasks = tasks; }
    engine::Array* getQuests() const { return m_tasks.get(); }

private:
    HVRTaskController() = default;
    HVRSafeObject<engine::Array> m_tasks;
};
