/*
 * Maps a building type to the timed-state node that serves it and attaches that node to the
 * building through addFunBuildNode.
 */
#include "scene/building/HVRBuilding.h"

#include "controller/HVRCloneController.h"
#include "controller/HVRFoodShopController.h"
#include "controller/HVRPrisonController.h"
#include "scene/building/CloneUpdateNode.h"
#include "scene/building/FoodShopUpdateNode.h"
#include "scene/building/PrisonGainUpdateNode.h"

HVRTimerNode* HVRBuilding::addTimerNode(int buildingType) {
    HVRTimedStateNode* node = nullptr;
    switch (buildingType) {
        case HVRFoodShopController::kBuildingType: node = FoodShopUpdateNode::create(); break;
        case HVRPrisonController::kBuildingType: node = PrisonGainUpdateNode::create(); break;
        case HVRCloneController::kBuildingType: node = CloneUpdateNode::create(); break;
        default: break;
    }
    // Covers both a type without a timed node and a failed create(), so callers must expect
    // nullptr; nothing is attached then.
    if (!node) return nullptr;
    addFunBuildNode(node);
    return node;
}
