/*
 * Turns a server dictionary into a blocked commenter's record and builds the name shown for it.
 */
#include "model/AllianceShieldInfo.h"

#include "model/HVRDictReader.h"

using R = HVRDictReader;

AllianceShieldInfo* AllianceShieldInfo::create(const engine::Dictionary* dict) {
    auto* info = new AllianceShieldInfo();
    info->parse(dict);
    info->autorelease();
    return info;
}

void AllianceShieldInfo::parse(const engine::Dictionary* dict) {
    // Null leaves the fields as they are, which for create means their defaults.
    if (!dict) return;
    uuid = R::getString(dict, "uuid");
    allianceId = R::getString(dict, "allianceId");
    type = R::getInt(dict, "type");
    icon = R::getString(dict, "icon");
    abbr = R::getString(dict, "abbr");
    name = R::getString(dict, "name");
    uid = R::getString(dict, "uid");
    picVer = R::getInt(dict, "picVer");
}

// Tag "ABC" and name "Tom" give "(ABC) Tom".
std::string AllianceShieldInfo::shownName() const { return abbr.empty() ? name : "(" + abbr + ") " + name; }
