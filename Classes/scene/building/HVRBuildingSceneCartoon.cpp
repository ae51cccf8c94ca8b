#include "scene/building/HVRBuildingScene.h"

void HVRBuildingScene::showMainShip() { m_cartoonCalls.push_back("showMainShip"); }
void HVRBuildingScene::watchFirstBattle() { m_cartoonCalls.push_back("watchFirstBattle"); }
void HVRBuildingScene::watchBase() { m_cartoonCalls.push_back("watchBase"); }
void HVRBuildingScene::showFlyToBaseOnShip() { m_cartoonCalls.push_back("showFlyToBaseOnShip"); }
void HVRBuildingScene::troopMove() { m_cartoonCalls.push_back("troopMove"); }
void HVRBuildingScene::showPowerBuild() { m_cartoonCalls.push_back("showPowerBuild"); }
void HVRBuildingScene::moveToCollectHero() { m_cartoonCalls.push_back("moveToCollectHero"); }
void HVRBuildingScene::showFirstHero() { m_cartoonCalls.push_back("showFirstHero"); }
void HVRBuildingScene::showSkipCartoon() { m_cartoonCalls.push_back("showSkipCartoon"); }
void HVRBuildingScene::showAllHideBuilding() { m_cartoonCalls.push_back("showAllHideBuilding"); }
void HVRBuildingScene::moveToMainShip() { m_cartoonCalls.push_back("moveToMainShip"); }
void HVRBuildingScene::launchMissle() { m_cartoonCalls.push_back("launchMissle"); }
void HVRBuildingScene::afterZombieKilled() { m_cartoonCalls.push_back("afterZombieKilled"); }
void HVRBuildingScene::watchSoldier1() { m_cartoonCalls.push_back("watchSoldier1"); }
void HVRBuildingScene::watchSoldier2() { m_cartoonCalls.push_back("watchSoldier2"); }
void HVRBuildingScene::newGuideEnd() { m_cartoonCalls.push_back("newGuideEnd"); }
void HVRBuildingScene::playArrowOnAvailableTroopBuilding() { m_cartoonCalls.push_back("playArrowOnAvailableTroopBuilding"); }
void HVRBuildingScene::guideBuild(int step) { m_cartoonCalls.push_back("guideBuild " + std::to_string(step)); }
void HVRBuildingScene::showExploreBaseEffect(int area) {
    m_cartoonCalls.push_back("showExploreBaseEffect " + std::to_string(area));
}
