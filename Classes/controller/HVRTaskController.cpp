#include "controller/HVRTaskController.h"

#include "model/HVRDictReader.h"


bool HVRTaskController::onCheckSpeTask(const std::string& questId) const {
    if ((questId != "2900101" && questId != "2900102") || !m_tasks) return false;
    for (engine::Ref* element : *m_tasks)
        if (HVRDictReader::getString(dynamic_cast<engine::Dictionary*>(element), "id") == questId) return true;
    return false;
}

engine::Array* HVRTaskController::getQuestReward(const std::string& key) const {
    auto found = m_questRewards.find(key);
    return found != m_questRewards.end() ? found->second.get() : nullptr;
}
