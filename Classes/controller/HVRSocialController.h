#pragma once

#include "Engine.h"
#include "Ext/HVRSafeObject.h"

// The social mine: keeps the login section "mine" for its screens.
class HVRSocialController {
public:
    static HVRSocialController* getInstance();
    static void purgeData();

    void parse(engine::Dictionary* mine) { m_mine = mine; }
    engine::Dictionary* getMineData() const { return m_mine.get(); }

private:
    HVRSocialController() = default;

    HVRSafeObject<engine::Dictionary> m_mine;
};
