#pragma once

#include <cstdint>
#include <string>

#include "Engine.h"
#include "model/HVRRecordProperty.h"

// One row of an alliance member list. Text getters return copies.
class HVRAllianceMemberInfo : public engine::Ref {
public:
    HVRAllianceMemberInfo() = default;

    // Reads the member-list keys; a missing key gives 0, false or empty. "power" sets both the
    // power and the points.
    void parse(const engine::Dictionary* dict);
    // A record removed from the list: rank -1; texts, counts and flags cleared.
    void reset();
    // The uploaded head picture by the picture version (HVRCommonUtils).
    bool isUseCustomPic() const;
    std::string getCustomPicUrl() const;

    HVR_PROPERTY(int, m_rank, Rank)                          ///< "rank", 1 to 5
    HVR_PROPERTY(std::string, m_name, Name)                  ///< "name"
    HVR_PROPERTY(std::string, m_uid, Uid)                    ///< "uid"
    HVR_PROPERTY(std::string, m_pic2, Pic2)                  ///< "pic": head picture
    HVR_PROPERTY(int, m_shili, Shili)                        ///< "shili": faction
    HVR_PROPERTY(int, m_kills, Kills)                        ///< "kills"
public:
    int unnamed = 0;  ///< filled by nothing
    HVR_PROPERTY(double, m_offLineTime, OffLineTime)         ///< "offLineTime"
    HVR_PROPERTY(int, m_pointId, PointId)                    ///< "pointId": world tile
    HVR_PROPERTY(std::string, m_allianceId, AllianceId)      ///< alliance of the member
    HVR_PROPERTY(int64_t, m_points, Points)                  ///< "power" as well
    HVR_PROPERTY(int64_t, m_power, Power)                    ///< "power"
    HVR_PROPERTY(bool, m_open, Open)                         ///< row expanded in the list
    HVR_PROPERTY(bool, m_online, Online)                     ///< "online"
    HVR_PROPERTY(bool, m_isTodayLogin, IsTodayLogin)         ///< "alsign": signed in today
    HVR_PROPERTY(bool, m_isOverXmlPoint, isOverXmlPoint)     ///< "isOverXmlPoint"
    HVR_PROPERTY(bool, m_isOverContributionPoint, isOverContributionPoint)  ///< "isOverContributionPoint"
    HVR_PROPERTY(int, m_mainCityLv, MainCityLv)              ///< "mainCityLv"
    HVR_PROPERTY(bool, m_isManager, IsManager)               ///< manages the alliance
    HVR_PROPERTY(int, m_appNum, AppNum)                      ///< members of this rank
    HVR_PROPERTY(int, m_appOnlineNum, appOnlineNum)          ///< members of this rank online
    HVR_PROPERTY(std::string, m_lang, Lang)                  ///< "lang"
    HVR_PROPERTY(std::string, m_abbr, Abbr)                  ///< "abbr": alliance tag
    HVR_PROPERTY(int, m_officalType, officalType)            ///< official post 1 to 4, 0 none
    HVR_PROPERTY(int, m_picVer, PicVer)                      ///< "picVer"
    HVR_PROPERTY(std::string, m_allianceTitle, AllianceTitle)  ///< alliance title
    HVR_PROPERTY(bool, m_isTitle, IsTitle)                   ///< the row is a rank title
};
