#pragma once

#include "Engine.h"
#include "Ext/HVRSafeObject.h"

// The city's troops. So far it keeps the wall settings of the login data set; training and the
// wall defence come with the city economy.
class HVRTroopsController : public engine::Ref {
public:
    static HVRTroopsController* getInstance();
    // Destroys the singleton; the next getInstance() starts empty.
    static void purgeData();

    // Login step 21: the wall's "defense" dictionary.
    void initDefenceData(engine::Dictionary* defence) { m_defence = defence; }
    engine::Dictionary* getDefenceData() const { return m_defence.get(); }

    int autoWallType = 0;  ///< "wall" "autoType": the automatic wall mode

private:
    HVRTroopsController() = default;
    HVRSafeObject<engine::Dictionary> m_defence;
};
