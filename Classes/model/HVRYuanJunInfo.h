#pragma once

#include <string>

#include "Engine.h"
#include "Ext/HVRSafeObject.h"
#include "model/HVRRecordProperty.h"

// One reinforcement army sent by an ally, or one member march of a rally.
class HVRYuanJunInfo : public engine::Ref {
public:
    static HVRYuanJunInfo* create();
    HVRYuanJunInfo();

    // Reads one member or reinforcement of the server.
    void parseInfo(const engine::Dictionary* dict);
    // The team picture: picture + "_team.png", "g044_team.png" without a picture.
    std::string getTeamPic() const;

    HVR_PROPERTY(int, m_rank, Rank)
    HVR_PROPERTY_TEXT(m_name, Name)
    HVR_PROPERTY_TEXT(m_uid, Uid)
    HVR_PROPERTY_TEXT(m_uuid, Uuid)
    HVR_PROPERTY_TEXT(m_pic, Pic)
    HVR_PROPERTY(int, m_picVer, picVer)
    HVR_PROPERTY(int, m_kills, Kills)
    HVR_PROPERTY(int, m_points, Points)
    HVR_PROPERTY(int, m_power, Power)
    HVR_PROPERTY(int, m_num, Num)
    HVR_PROPERTY(bool, m_open, Open)
    HVR_PROPERTY(int, m_index, Index)
    HVR_PROPERTY_TEXT(m_teamId, TeamId)
    HVR_PROPERTY(double, m_arrivalTime, ArrivalTime)
    HVR_PROPERTY(double, m_startTime, StartTime)
    HVR_PROPERTY(int, m_state, State)
    HVR_PROPERTY(int, m_teamSoldier, TeamSoldier)
    HVR_PROPERTY(bool, m_isLeader, IsLeader)
    HVR_PROPERTY(bool, m_canUse, CanUse)

public:
    engine::Array* getSoldiers() const { return m_soldiers.get(); }
    // Retains the new array and releases the old one.
    void setSoldiers(engine::Array* soldiers) { m_soldiers = soldiers; }
    engine::Array* getGenerals() const { return m_generals.get(); }
    void setGenerals(engine::Array* generals) { m_generals = generals; }

private:
    HVRSafeObject<engine::Array> m_soldiers;
    HVRSafeObject<engine::Array> m_generals;
};
