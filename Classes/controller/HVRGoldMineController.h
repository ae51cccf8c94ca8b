#pragma once

#include "Engine.h"
#include "Ext/HVRSafeObject.h"

// The friends' gold mine: keeps the login section "goldmine" for its screens.
class HVRGoldMineController {
public:
    static HVRGoldMineController* getInstance();
    static void purgeData();

    void parseGoldMine(engine::Dictionary* goldMine) { m_goldMine = goldMine; }
    engine::Dictionary* getGoldMineData() const { return m_goldMine.get(); }

    bool friendSwitch = false;    ///< "friend_gold" k1
    bool goldMineSwitch = false;  ///< "friend_gold" k3

private:
    HVRGoldMineController() = default;

    HVRSafeObject<engine::Dictionary> m_goldMine;
};
