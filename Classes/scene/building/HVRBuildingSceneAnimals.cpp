#include "scene/building/HVRBuildingScene.h"

void HVRBuildingScene::addHVRAnimal(int spot, int kind) { m_animalsPlaced.push_back({spot, kind}); }
