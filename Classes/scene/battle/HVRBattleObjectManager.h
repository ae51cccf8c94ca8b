#pragma once

#include "Engine.h"
#include "Ext/HVRSafeObject.h"
#include "Ext/HVRSingleton.h"

// The objects of a battle replay. So far it holds the sprite sheets the replay loaded (by sheet
// file, as keys), which are released when the battle scene is left; the replay comes with the
// battles.
class HVRBattleObjectManager : public engine::Ref {
public:
    HVR_SINGLETON_ACCESSOR(HVRBattleObjectManager, shared)

    engine::Dictionary* getResourceDict() const { return m_resourceDict.get(); }

private:
    HVRBattleObjectManager() : m_resourceDict(engine::Dictionary::create()) {}

    HVRSafeObject<engine::Dictionary> m_resourceDict;
};
