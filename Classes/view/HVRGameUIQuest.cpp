#include <string>

#include "controller/HVRBuildingController.h"
#include "controller/HVRTaskController.h"
#include "view/HVRGameUI.h"

using namespace engine;

namespace {
std::string questId(const Dictionary* quest) { return quest ? quest->valueForKey("id")->getCString() : std::string(); }
}  // namespace

void HVRGameUI::onQuestStateUpdate(Ref*) {
    HVRTaskController* tasks = HVRTaskController::getInstance();
    const Dictionary* quest = tasks->getRecommendQuest(true);
    const std::string id = questId(quest);
    const bool changed = m_hasCurrentQuest && id != m_currentQuestId;
    m_currentQuestId = id;
    m_hasCurrentQuest = quest != nullptr;
    if (quest) checkShowQuestPrc();
    const int waiting = tasks->getCompleteQuestNum();
    m_questBadgeShown = waiting > 0;
    m_questBadgeText = waiting > 0 ? std::to_string(waiting) : std::string();
    if (changed) ++m_questChangeFlights;
}

void HVRGameUI::checkShowQuestPrc() {
    ++m_questPrcChecks;
    m_questProgressHint = false;
    if (!m_hasCurrentQuest) return;
    HVRBuildingController* city = HVRBuildingController::getInstance();
    if (city->getMainCityLv(true) > 4) return;
    m_questProgressHint = m_currentQuestId == "2200101" || city->getMaxLvBuildByType(423000, 999) > 0;
}

bool HVRGameUI::isQuestNeedGuide() const {
    if (!m_hasCurrentQuest) return false;
    for (const char* guided : {"2403001", "2300102", "2200602", "2200301", "2203101"})
        if (m_currentQuestId == guided) return true;
    return false;
}
