#pragma once

#include "Engine.h"
#include "Ext/HVRSafeObject.h"
#include "Ext/HVRSingleton.h"

// The quests; the quest lists come with the quests and achievements.
class HVRTaskController : public engine::Ref {
public:
    // Deletes the singleton (the logout reload); the next getInstance() starts empty.
    HVR_SINGLETON(HVRTaskController, getInstance, purgeData)

    // Login step 39: the "task" array (null when the data set has none).
    void initQuest(engine::Array* tasks) { m_tasks = tasks; }
    engine::Array* getQuests() const { return m_tasks.get(); }

private:
    HVRTaskController() = default;
    HVRSafeObject<engine::Array> m_tasks;
};
