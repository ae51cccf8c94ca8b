/*
 * Fills a friend record from a dictionary and lets later, partial dictionaries update it.
 * updateInfo sends each wire key through the readKey overload that fits the field's type. The
 * order of the reads matters for the uid, and the faction is settled last, with the player's own
 * record as the fallback.
 */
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

namespace {

// One look-up per key: the field is set only when the key is there (a dictionary or an array
// under it reads as 0 or empty, as HVRDictReader's readers do).
void readKey(const Dictionary* dict, const std::string& key, int& field) {
    // The test is on the stored object, not its value, so a sent 0 overwrites the field while an
    // absent key does not.
    if (const Ref* value = dict->objectForKey(key)) field = R::toInt(value);
}
void readKey(const Dictionary* dict, const std::string& key, double& field) {
    if (const Ref* value = dict->objectForKey(key)) field = R::toDouble(value);
}
void readKey(const Dictionary* dict, const std::string& key, std::string& field) {
    if (const Ref* value = dict->objectForKey(key)) field = R::toString(value);
}

}  // namespace

void HVRFriendInfo::updateInfo(const Dictionary* dict) {
    // A null dictionary returns before the faction fallback too, so a record created from null
    // keeps shili 0.
    if (!dict) return;
    // The wire keys, made once.
    static const std::string kPic = "pic", kPicVer = "picVer", kServerId = "serverId", kStat = "stat",
                             kVipEndTime = "vipEndTime", kAllianceId = "allianceId", kVipLevel = "vipLevel", kUid = "uid",
                             kFriendUid = "friendUid", kOffLineTime = "offLineTime", kGmFlag = "gmFlag", kName = "name",
                             kOnline = "online", kRank = "rank", kPower = "power", kAbbr = "abbr", kLang = "lang",
                             kMainBuildingLevel = "mainBuildingLevel", kShili = "shili", kState = "state";
    readKey(dict, kPic, pic);
    readKey(dict, kPicVer, picVer);
    readKey(dict, kServerId, serverId);
    readKey(dict, kStat, stat);
    readKey(dict, kVipEndTime, vipEndTime);
    readKey(dict, kAllianceId, allianceId);
    readKey(dict, kVipLevel, vipLevel);
    readKey(dict, kUid, uid);
    // Writes the same field as the read before it, so it must stay second: with "uid" "5" and
    // "friendUid" "9" the record keeps "9".
    readKey(dict, kFriendUid, uid);
    readKey(dict, kOffLineTime, offLineTime);
    readKey(dict, kGmFlag, gmFlag);
    readKey(dict, kName, name);
    readKey(dict, kOnline, online);
    readKey(dict, kRank, rank);
    readKey(dict, kPower, power);
    readKey(dict, kAbbr, abbr);
    readKey(dict, kLang, lang);
    readKey(dict, kMainBuildingLevel, mainBuildingLevel);
    readKey(dict, kShili, shili);
    readKey(dict, kState, state);
    // Tests the field rather than the key, after all reads: a record already holding 3 keeps it
    // when the key is missing, while a sent 0 is replaced. The player's value is copied at this
    // moment and does not follow later changes.
    if (shili == 0) shili = HVRRecordHelpers::ownPlayer().shili;
}
