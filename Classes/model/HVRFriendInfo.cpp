#include "model/HVRFriendInfo.h"

#include <new>

#include "model/HVRDictReader.h"
#include "model/HVRPlayerInfo.h"
#include "model/HVRRecordHelpers.h"

using namespace engine;
using R = HVRDictReader;

HVRFriendInfo* HVRFriendInfo::create() {
    auto* info = new (std::nothrow) HVRFriendInfo();
    if (!info) return nullptr;
    return autoreleasedOrNull(info, info->init());
}

HVRFriendInfo* HVRFriendInfo::create(const Dictionary* dict) {
    HVRFriendInfo* info = create();
    if (info) info->updateInfo(dict);
    return info;
}

void HVRFriendInfo::updateInfo(const Dictionary* dict) {
    if (!dict) return;
    R::readIfPresent(dict, "pic", pic);
    R::readIfPresent(dict, "picVer", picVer);
    R::readIfPresent(dict, "serverId", serverId);
    R::readIfPresent(dict, "stat", stat);
    R::readIfPresent(dict, "vipEndTime", vipEndTime);
    R::readIfPresent(dict, "allianceId", allianceId);
    R::readIfPresent(dict, "vipLevel", vipLevel);
    R::readIfPresent(dict, "uid", uid);
    R::readIfPresent(dict, "friendUid", uid);
    R::readIfPresent(dict, "offLineTime", offLineTime);
    R::readIfPresent(dict, "gmFlag", gmFlag);
    R::readIfPresent(dict, "name", name);
    R::readIfPresent(dict, "online", online);
    R::readIfPresent(dict, "rank", rank);
    R::readIfPresent(dict, "power", power);
    R::readIfPresent(dict, "abbr", abbr);
    R::readIfPresent(dict, "lang", lang);
    R::readIfPresent(dict, "mainBuildingLevel", mainBuildingLevel);
    R::readIfPresent(dict, "shili", shili);
    R::readIfPresent(dict, "state", state);
    if (shili == 0) shili = HVRRecordHelpers::ownPlayer().shili;
}
