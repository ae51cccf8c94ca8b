#pragma once

#include <string>

#include "Engine.h"
#include "model/HVRRecordProperty.h"

// One line of the alliance fight bulletin, read from its JSON text.
class HVRAllianceFightInfo : public engine::Ref {
public:
    static HVRAllianceFightInfo* create();
    ~HVRAllianceFightInfo() override = default;

    HVR_PROPERTY(double, m_time, Time)                 ///< "time": ms of server time
    HVR_PROPERTY(int, m_win, Win)                      ///< "win": 0 the attacker won, 1 the defender
    HVR_PROPERTY(int, m_type, Type)                    ///< "type"
    HVR_PROPERTY(int, m_role, Role)                    ///< "att"."role"
    HVR_PROPERTY_TEXT(m_attackName, AttackName)        ///< "att"."name"
    HVR_PROPERTY_TEXT(m_attackAID, AttackAID)          ///< "att"."aid"
    HVR_PROPERTY_TEXT(m_attackAlliance, AttackAlliance)  ///< "att"."asn"
    HVR_PROPERTY(int, m_attackKill, AttackKill)        ///< not sent: 0
    HVR_PROPERTY_TEXT(m_defName, DefName)              ///< "def"."name"
    HVR_PROPERTY_TEXT(m_defAlliance, defAlliance)      ///< "def"."asn"
    HVR_PROPERTY_TEXT(m_defAID, DefAID)                ///< "def"."defAID"
    HVR_PROPERTY_TEXT(m_reward, Reward)                ///< "att"."res" as "name:1,500" joined by ","; "0" for none
    HVR_PROPERTY_TEXT(m_attAsn, AttAsn)                ///< "att"."asn"
    HVR_PROPERTY_TEXT(m_defAsn, DefAsn)                ///< "def"."asn"
    HVR_PROPERTY(int, m_defKill, DefKill)              ///< "def"."kill"
    HVR_PROPERTY(bool, m_selfIsAtt, SelfIsAtt)         ///< the attacker is the player's alliance
    HVR_PROPERTY_TEXT(m_monsterId, MonsterId)          ///< "att"."monsterId"

public:
    // Reads a JSON object; missing fields read as empty or 0. False when the text is not a JSON
    // object (then nothing changes).
    bool parseInfo(const std::string& json);
};
