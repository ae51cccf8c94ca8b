#include "model/HVRAllianceMemberInfo.h"

#include "model/HVRDictReader.h"
#include "model/HVRRecordHelpers.h"

using R = HVRDictReader;

void HVRAllianceMemberInfo::parse(const engine::Dictionary* d) {
    m_uid = R::getString(d, "uid");
    m_rank = R::getInt(d, "rank");
    m_name = R::getString(d, "name");
    m_pic2 = R::getString(d, "pic");
    m_shili = R::getInt(d, "shili");
    m_power = HVRRecordHelpers::clampInt(R::getInt64(d, "power"));
    m_kills = R::getInt(d, "kills");
    m_online = R::getBool(d, "online");
    m_pointId = R::getInt(d, "pointId");
    m_mainCityLv = R::getInt(d, "mainCityLv");
    m_picVer = R::getInt(d, "picVer");
    m_offLineTime = R::getDouble(d, "offLineTime");
    m_lang = R::getString(d, "lang");
    m_abbr = R::getString(d, "abbr");
    m_isOverXmlPoint = R::getBool(d, "isOverXmlPoint");
    m_isOverContributionPoint = R::getBool(d, "isOverContributionPoint");
}
