#include "model/HVRYuanJunInfo.h"

#include "model/HVRDictReader.h"
#include "model/HVRRecordHelpers.h"

using R = HVRDictReader;

HVRYuanJunInfo* HVRYuanJunInfo::create() { return engine::autoreleasedOrNull(new HVRYuanJunInfo(), true); }

HVRYuanJunInfo::HVRYuanJunInfo() : m_soldiers(engine::Array::create()), m_generals(engine::Array::create()) {}

void HVRYuanJunInfo::parseInfo(const engine::Dictionary* d) {
    m_isLeader = false;
    m_canUse = true;
    if (R::has(d, "uid")) m_uid = R::getString(d, "uid");
    if (R::has(d, "uuid")) m_uuid = R::getString(d, "uuid");
    if (R::has(d, "name")) m_name = R::getString(d, "name");
    if (R::has(d, "pic")) m_pic = R::getString(d, "pic");
    m_picVer = R::has(d, "picVer") ? R::getInt(d, "picVer") : 0;
    if (R::has(d, "power")) m_power = R::getInt(d, "power");
    if (R::has(d, "totalTroops")) m_num = R::getInt(d, "totalTroops");
    m_arrivalTime = R::has(d, "arrivalTime") ? HVRRecordHelpers::worldTimeFromMs(R::getInt64(d, "arrivalTime")) : 0;
    m_startTime = R::has(d, "startTime") ? HVRRecordHelpers::worldTimeFromMs(R::getInt64(d, "startTime")) : 0;
    if (R::has(d, "state")) m_state = R::getInt(d, "state");
    if (R::has(d, "soldiers")) m_soldiers = R::getArray(d, "soldiers");
    if (R::has(d, "generals")) m_generals = R::getArray(d, "generals");
    if (!m_soldiers) m_soldiers = engine::Array::create();
    if (!m_generals) m_generals = engine::Array::create();
    if (m_pic.empty() || m_pic == "0") m_pic = "g044";
    m_open = false;
    m_index = 0;
}

std::string HVRYuanJunInfo::getTeamPic() const {
    return (m_pic.empty() || m_pic == "0" ? std::string("g044") : m_pic) + "_team.png";
}
