/*
 * Copies one row of the alliance member list from a dictionary into the record and empties it
 * again, leaving head picture decisions to HVRCommonUtils. Every field that parse reads is
 * overwritten, so a dictionary with only some of the keys does not keep the older values; the
 * alliance id and the open flag are not read there and stay as they were.
 */
#include "model/HVRAllianceMemberInfo.h"

#include "Ext/HVRCommonUtils.h"
#include "model/HVRDictReader.h"

using R = HVRDictReader;

void HVRAllianceMemberInfo::parse(const engine::Dictionary* d) {
    m_uid = R::getString(d, "uid");
    m_rank = R::getInt(d, "rank");
    m_name = R::getString(d, "name");
    m_pic2 = R::getString(d, "pic");
    m_shili = R::getInt(d, "shili");
    m_power = R::getInt64(d, "power");
    // Copies the power read just above, so it has to come after it.
    m_points = m_power;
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
    m_isTodayLogin = R::getBool(d, "alsign");
}

void HVRAllianceMemberInfo::reset() {
    // Lies outside the real ranks 1 to 5, so a cleared record belongs to no rank.
    m_rank = -1;
    m_lang.clear();
    m_name.clear();
    m_uid.clear();
    m_pic2.clear();
    m_allianceId.clear();
    m_shili = 0;
    m_kills = 0;
    m_pointId = 0;
    m_points = 0;
    m_open = false;
    m_online = false;
    m_mainCityLv = 0;
    m_isManager = false;
}

bool HVRAllianceMemberInfo::isUseCustomPic() const { return HVRCommonUtils::isUseCustomPic(m_picVer); }

std::string HVRAllianceMemberInfo::getCustomPicUrl() const { return HVRCommonUtils::getCustomPicUrl(m_uid, m_picVer); }
