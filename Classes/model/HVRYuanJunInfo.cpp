/*
 * Holds one army's record and refills it from a server dictionary. parseInfo mixes two rules: some
 * fields keep their old value when the key is missing, others return to a default, so a record can
 * be parsed repeatedly.
 */
#include "model/HVRYuanJunInfo.h"

#include "model/HVRDictReader.h"
#include "model/HVRRecordHelpers.h"

using R = HVRDictReader;

HVRYuanJunInfo* HVRYuanJunInfo::create() { return engine::autoreleasedOrNull(new HVRYuanJunInfo(), true); }

HVRYuanJunInfo::HVRYuanJunInfo() : m_soldiers(engine::Array::create()), m_generals(engine::Array::create()) {}

void HVRYuanJunInfo::parseInfo(const engine::Dictionary* d) {
    m_isLeader = false;
    m_canUse = true;
    R::readIfPresent(d, "uid", m_uid);
    R::readIfPresent(d, "uuid", m_uuid);
    R::readIfPresent(d, "name", m_name);
    R::readIfPresent(d, "pic", m_pic);
    // A missing version resets to 0, unlike the picture name above, which stays.
    m_picVer = R::has(d, "picVer") ? R::getInt(d, "picVer") : 0;
    R::readIfPresent(d, "power", m_power);
    R::readIfPresent(d, "totalTroops", m_num);
    m_arrivalTime = R::has(d, "arrivalTime") ? HVRRecordHelpers::worldTimeFromMs(R::getInt64(d, "arrivalTime")) : 0;
    m_startTime = R::has(d, "startTime") ? HVRRecordHelpers::worldTimeFromMs(R::getInt64(d, "startTime")) : 0;
    R::readIfPresent(d, "state", m_state);
    if (R::has(d, "soldiers")) m_soldiers = R::getArray(d, "soldiers");
    if (R::has(d, "generals")) m_generals = R::getArray(d, "generals");
    // Guarantees that both lists exist after a parse, even if the dictionary yielded none.
    if (!m_soldiers) m_soldiers = engine::Array::create();
    if (!m_generals) m_generals = engine::Array::create();
    if (m_pic.empty() || m_pic == "0") m_pic = "g044";
    m_open = false;
    m_index = 0;
}

std::string HVRYuanJunInfo::getTeamPic() const {
    // Repeats the fallback for a picture not set through parseInfo; "g010" gives "g010_team.png".
    return (m_pic.empty() || m_pic == "0" ? std::string("g044") : m_pic) + "_team.png";
}
