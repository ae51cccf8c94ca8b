/*
 * Refills one array in place, so getRewardList hands out the same object after each push.
 */
#include "controller/HVRWhipController.h"

using namespace engine;

HVRWhipController::HVRWhipController() : m_rewardList(Array::create()) {}

HVRWhipController::~HVRWhipController() { m_rewardList->removeAllObjects(); }

void HVRWhipController::setRewardList(Array* rewards) {
    Array* list = m_rewardList.get();
    // Clearing the held list would empty this argument too.
    if (rewards == list) return;
    list->removeAllObjects();
    if (!rewards) return;
    for (Ref* element : *rewards)
        if (element) list->addObject(element);
}
