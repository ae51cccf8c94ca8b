#include "view/guiExt/HVRHarvestSkillAni.h"

using namespace engine;

HVRHarvestSkillAni* HVRHarvestSkillAni::create(int kind) {
    auto* node = new HVRHarvestSkillAni();
    node->m_kind = kind;
    return autoreleasedOrNull(node, node->init());
}
