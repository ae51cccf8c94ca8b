#pragma once

#include <string>

#include "Engine.h"
#include "model/HVRRecordProperty.h"

// One open help request of the player's alliance ("al.showhelp" and "push.al.help.new").
class HVRAllianceHelpInfo {
public:
    HVRAllianceHelpInfo() = default;
    virtual ~HVRAllianceHelpInfo() = default;
    HVRAllianceHelpInfo(const HVRAllianceHelpInfo&) = default;
    HVRAllianceHelpInfo(HVRAllianceHelpInfo&&) = default;
    HVRAllianceHelpInfo& operator=(const HVRAllianceHelpInfo&) = default;
    HVRAllianceHelpInfo& operator=(HVRAllianceHelpInfo&&) = default;

    // Reads a request dictionary; stats is "stats", or, when `ownUid` is given, 1 for another
    // member's request and 0 for the player's own. Numbers that are no numbers read 0.
    void parse(const engine::Dictionary* dict, const std::string* ownUid = nullptr);

    HVR_PROPERTY(int, rank, Rank)
    HVR_PROPERTY_TEXT(icon, Icon)
    HVR_PROPERTY_TEXT(name, Name)
    HVR_PROPERTY(bool, isValid, IsValid)
    HVR_PROPERTY(int, currentHelp, CurrentHelp)
    HVR_PROPERTY(int, level, Level)
    HVR_PROPERTY(int, stats, Stats)
    HVR_PROPERTY_TEXT(itemId, ItemId)
    HVR_PROPERTY_TEXT(pic, Pic)
    HVR_PROPERTY(int, picVer, PicVer)
    HVR_PROPERTY_TEXT(helpId, HelpId)
    HVR_PROPERTY_TEXT(senderId, SenderId)
    HVR_PROPERTY_TEXT(allianceId, AllianceId)
    HVR_PROPERTY_TEXT(buildingName, BuildingName)
    HVR_PROPERTY(int, amount, Amount)
    HVR_PROPERTY(int, allianceHelpType, AllianceHelpType)
};
