#pragma once

#include "Engine.h"
#include "Ext/HVRSafeObject.h"
#include "Ext/HVRSingleton.h"

// The social mine: keeps the login section "mine" for its screens.
class HVRSocialController {
public:
    HVR_SINGLETON(HVRSocialController, getInstance, purgeData)

    void parse(engine::Dictionary* mine) { m_mine = mine; }
    engine::Dictionary* getMineData() const { return m_mine.get(); }
    // A dig's reply; kept until the treasure mine's records read it.
    void parseCollect(engine::Dictionary* collect) { m_collect = collect; }
    engine::Dictionary* getCollectData() const { return m_collect.get(); }
    // The treasure mine: its time (world seconds; 0 none) and its miners.
    double mineTime = 0;
    int minerCount = 0;

private:
    HVRSocialController() = default;

    HVRSafeObject<engine::Dictionary> m_mine;
    HVRSafeObject<engine::Dictionary> m_collect;
};
