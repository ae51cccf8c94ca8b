// What the city answers the guide beside its building targets: the watch tower's targets, the
// tutorial steps' cartoons and the end of a framed building's shadow pulse.
#include "scene/building/HVRBuilding.h"
#include "scene/building/HVRBuildingScene.h"

namespace {

// A step's cartoon: the city's operation, after unlocking its camera for most.
struct GuideCartoon {
    // Compared byte for byte with the requested name, so a spelling changed here alone makes
    // runGuideCartoon return false for that step.
    const char* name;
    // When false, the camera lock stays as the scene left it: "go_hero", "close_goldmine" and
    // "zaobing1" run that way.
    bool unlocksCamera;
    // A plain function pointer, which the lambdas convert to because they capture nothing. Fixed
    // arguments, such as the 400000 of "move_to_mainbuild", therefore sit in the lambda bodies.
    void (*play)(HVRBuildingScene* city);
};

// Searched from the top and the first match wins, so a second row with a name already present
// would never run.
const GuideCartoon kGuideCartoons[] = {
    {"showShip", true, [](HVRBuildingScene* s) { s->showMainShip(); }},
    {"first_battle", true, [](HVRBuildingScene* s) { s->watchFirstBattle(); }},
    {"watch_base", true, [](HVRBuildingScene* s) { s->watchBase(); }},
    {"fly_to_base", true, [](HVRBuildingScene* s) { s->showFlyToBaseOnShip(); }},
    {"fix_base", true, [](HVRBuildingScene* s) { s->troopMove(); }},
    {"move_to_power", true, [](HVRBuildingScene* s) { s->showPowerBuild(); }},
    {"fix_power", true, [](HVRBuildingScene* s) { s->guideBuild(1); }},
    {"show_first_explore", true, [](HVRBuildingScene* s) { s->showExploreBaseEffect(1); }},
    {"show_second_explore", true, [](HVRBuildingScene* s) { s->showExploreBaseEffect(2); }},
    {"go_hero", false, [](HVRBuildingScene* s) { s->moveToCollectHero(); }},
    {"show_first_hero", true, [](HVRBuildingScene* s) { s->showFirstHero(); }},
    {"show_all_explore", true, [](HVRBuildingScene* s) { s->showSkipCartoon(); }},
    {"open_all_guide_build", true, [](HVRBuildingScene* s) { s->showAllHideBuilding(); }},
    {"kill_zombies", true, [](HVRBuildingScene* s) { s->moveToMainShip(); }},
    {"watch_missle", true, [](HVRBuildingScene* s) { s->launchMissle(); }},
    {"move_to_mainbuild", true, [](HVRBuildingScene* s) { s->onMoveToBuild(400000, false); }},
    {"camera_away", true, [](HVRBuildingScene* s) { s->afterZombieKilled(); }},
    {"watch_soldier_1", true, [](HVRBuildingScene* s) { s->watchSoldier1(); }},
    {"watch_soldier_2", true, [](HVRBuildingScene* s) { s->watchSoldier2(); }},
    {"close_goldmine", false, [](HVRBuildingScene* s) { s->newGuideEnd(); }},
    {"zaobing1", false, [](HVRBuildingScene* s) { s->playArrowOnAvailableTroopBuilding(); }},
};

}  // namespace

engine::Node* HVRBuildingScene::getGuideWatchTower() const { return getWatchTowerNode(); }

// Null when the city has no watch tower node; otherwise whatever the tower itself returns.
engine::Node* HVRBuildingScene::getFixRadarBubble() const {
    HVRBuilding* tower = getWatchTowerNode();
    return tower ? tower->getFixRadarBubble() : nullptr;
}

// True means the step was found and its operation called, not that the cartoon has ended. An
// unknown name returns false and leaves the camera alone.
bool HVRBuildingScene::runGuideCartoon(const std::string& name) {
    for (const GuideCartoon& cartoon : kGuideCartoons) {
        if (name != cartoon.name) continue;
        // Unlocking comes before play, so a lock set by the operation itself is not undone here.
        if (cartoon.unlocksCamera) setUnMoveScence(false);
        cartoon.play(this);
        return true;
    }
    return false;
}

void HVRBuildingScene::stopGuideShadow(engine::Node* target) {
    // The cast yields null for a null target or for a node that is no building, and the call then
    // does nothing.
    if (auto* building = dynamic_cast<HVRBuilding*>(target)) building->stopShadow();
}
