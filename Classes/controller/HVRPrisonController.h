#pragma once

#include "Engine.h"
#include "Ext/HVRSafeObject.h"
#include "Ext/HVRSingleton.h"

// The prison's gain period; for now it keeps the prison's building node of the own city (null in
// another player's city). Main thread only.
class HVRPrisonController : public engine::Ref {
public:
    HVR_SINGLETON_ACCESSOR(HVRPrisonController, getInstance)

    // The prison's node, retained; null detaches it.
    void setPrisonShopBuild(engine::Node* building) { m_building = building; }
    engine::Node* getPrisonShopBuild() const { return m_building.get(); }

private:
    HVRPrisonController() = default;
    HVRSafeObject<engine::Node> m_building;
};
