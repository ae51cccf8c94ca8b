/*
 * Keeps the explore state in containers the controller owns. The task and reward arrays are
 * created once and refilled in place, so a pointer from their getters sees the new contents after
 * each set. The current reward instead gets a new dictionary on each non-null set, so an earlier
 * pointer does not follow it.
 */
#include "controller/HVRExploreTaskController.h"

#include "model/HVRDictReader.h"
#include "model/HVRRecordHelpers.h"

using namespace engine;

namespace {

// The list emptied, then the elements of the array added to it.
void refill(Array* list, Array* elements) {
    list->removeAllObjects();
    // Without the identity test the loop would append to the array it is walking.
    if (!elements || elements == list) return;
    for (Ref* element : *elements)
        if (element) list->addObject(element);
}

}  // namespace

HVRExploreTaskController::HVRExploreTaskController()
    : m_taskItems(Array::create()), m_rewardList(Array::create()) {}

HVRExploreTaskController::~HVRExploreTaskController() {
    m_taskItems->removeAllObjects();
    m_rewardList->removeAllObjects();
}

void HVRExploreTaskController::setTaskItems(Array* tasks) {
    // A list handed back to itself stays as it is.
    if (tasks == m_taskItems.get()) return;
    refill(m_taskItems.get(), tasks);
}

void HVRExploreTaskController::removeTask(const std::string& taskId) {
    Array* tasks = m_taskItems.get();
    for (size_t i = 0; i < tasks->count(); ++i) {
        auto* task = dynamic_cast<Dictionary*>(tasks->objectAtIndex(i));
        if (task && HVRDictReader::getString(task, "taskId") == taskId) {
            // Removal shifts later indexes, so the loop must end here; a second task with the same
            // id stays.
            tasks->removeObjectAtIndex(i);
            return;
        }
    }
}

void HVRExploreTaskController::setCurRewardDict(Dictionary* reward) {
    m_curReward = nullptr;
    if (!reward) return;
    Dictionary* copy = Dictionary::create();
    // Shallow copy: the keys are the caller's, and the values are the same objects.
    for (const auto& entry : *reward) copy->setObject(entry.second, entry.first);
    m_curReward = copy;
}

void HVRExploreTaskController::setRewardList(Array* rewards) {
    if (rewards == m_rewardList.get()) return;
    refill(m_rewardList.get(), rewards);
}

void HVRExploreTaskController::setSavedHeros(const std::string& heroes) {
    m_savedHeroes.clear();
    // Tested after the clear, so "SOS" also drops earlier ids; "12,7" gives 12, then 7.
    if (heroes == "SOS") return;
    for (const std::string& piece : HVRRecordHelpers::split(heroes, ","))
        m_savedHeroes.push_back(HVRRecordHelpers::parseInt(piece));
}
