#pragma once

#include "Ext/HVRSingleton.h"

namespace engine {
class Dictionary;
}

// The moderator's gold reward state, filled by the moderator view.
class HVRModController {
public:
    // Zeroes the figures and destroys the singleton.
    HVR_SINGLETON(HVRModController, getInstance, purgeData)

    // Does nothing: the moderator view fills the figures itself.
    void parseData(engine::Dictionary* data);

    double getNextGoldTime() const { return m_nextGoldTime; }
    void setNextGoldTime(double time) { m_nextGoldTime = time; }
    int getGoldAmount() const { return m_goldAmount; }
    void setGoldAmount(int amount) { m_goldAmount = amount; }
    int getSelectedKingdom() const { return m_selectedKingdom; }
    void setSelectedKingdom(int kingdom) { m_selectedKingdom = kingdom; }

private:
    HVRModController() = default;

    double m_nextGoldTime = 0;  ///< world time (ms) from which the gold can be collected again
    int m_goldAmount = 0;       ///< gold of one collection
    int m_selectedKingdom = 0;  ///< the kingdom chosen in the moderator management pop-up
};
