#pragma once

#include <map>
#include <string>

#include "Engine.h"
#include "Ext/HVRSafeObject.h"
#include "Ext/HVRSingleton.h"

// The city's troops. So far it keeps the wall settings of the login data set and counts the
// generals of the march being composed; training and the wall defence come with the city economy.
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

    // The generals of the march line-up, at most the game data's marchGeneralMax ("march" k1).
    // Counts delta generals in (or out): false, and nothing changes, beyond the limit; otherwise
    // "msg_troops_battle" is posted.
    bool selHero(int delta);
    bool isFullHero() const;
    // Empties the general slots 0 to the limit - 1 (creating them when missing), at most
    // kMaxGeneralSlots of them.
    void resetGeneralToSend();
    static constexpr int kMaxGeneralSlots = 100;
    int getSelectedGenerals() const { return m_selectedGenerals; }
    // Slot index to general uid; an empty uid for an empty slot.
    std::map<int, std::string> generalSlots;

    // The replies of the wall line-up and the automatic wall mode, kept until the wall defence
    // applies them.
    void retSaveDefence(engine::Dictionary* params) { m_lastDefenceReply = params; }
    void retSaveAutoDefence(engine::Dictionary* params) { m_lastAutoDefenceReply = params; }
    engine::Dictionary* getLastDefenceReply() const { return m_lastDefenceReply.get(); }
    engine::Dictionary* getLastAutoDefenceReply() const { return m_lastAutoDefenceReply.get(); }

private:
    HVRTroopsController() = default;
    HVRSafeObject<engine::Dictionary> m_lastDefenceReply;
    HVRSafeObject<engine::Dictionary> m_lastAutoDefenceReply;
    HVRSafeObject<engine::Dictionary> m_defence;
    int m_selectedGenerals = 0;  ///< generals counted in by selHero
};
