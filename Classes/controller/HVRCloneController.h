#pragma once

#include "Engine.h"
#include "Ext/HVRSafeObject.h"
#include "Ext/HVRSingleton.h"

// The lord's revival cooldown at the clone centre; for now it keeps the clone centre's building
// node of the own city (null in another player's city). Main thread only.
class HVRCloneController : public engine::Ref {
public:
    HVR_SINGLETON_ACCESSOR(HVRCloneController, getInstance)

    // The clone centre's node, retained; null detaches it.
    void setCloneBuild(engine::Node* building) { m_building = building; }
    engine::Node* getCloneBuild() const { return m_building.get(); }

private:
    HVRCloneController() = default;
    HVRSafeObject<engine::Node> m_building;
};
