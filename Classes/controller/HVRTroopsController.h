#pragma once

#include "Engine.h"
#include "Ext/HVRSafeObject.h"
#include "Ext/HVRSingleton.h"

// The city's troops. So far it keeps the wall settings of the login data set; training and the
// wall defence come with the city economy.
class HVRTroopsController : public engine::Ref {
public:
    // Destroys the singleton; the next getInstance() starts empty.
    HVR_SINGLETON(HVRTroopsController, getInstance, purgeData)

    // Login step 21: the wall's "defense" dictionary.
    void initDefenceData(engine::Dictionary* defence) { m_defence = defence; }
    engine::Dictionary* getDefenceData() const { return m_defence.get(); }
    // Login step 21: "wall": "autoType" when present sets autoWallType, "defense" when present
    // (an empty dictionary for a value of another kind) goes to initDefenceData.
    void initWall(const engine::Dictionary* wall);

    int autoWallType = 0;  ///< "wall" "autoType": the automatic wall mode

private:
    HVRTroopsController() = default;
    HVRSafeObject<engine::Dictionary> m_defence;
};
