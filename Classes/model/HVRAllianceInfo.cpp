#include "model/HVRAllianceInfo.h"


#include "controller/HVRScienceController.h"
#include "model/HVRDictReader.h"
#include "model/HVRGlobalData.h"
#include "model/HVRPlayerInfo.h"
#include "model/HVRRecordHelpers.h"

using namespace engine;

namespace {

using R = HVRDictReader;

// A power value with its fraction dropped, kept within the unsigned range.
uint32_t toUnsigned(const Dictionary* dict, const char* key) {
    double value = R::getDouble(dict, key);
    if (!(value > 0)) return 0;
    if (value >= 4294967295.0) return UINT32_MAX;
    return static_cast<uint32_t>(value);
}


void readInt(const Dictionary* dict, const char* key, int& field) {
    if (R::has(dict, key)) field = R::getInt(dict, key);
}

void readText(const Dictionary* dict, const char* key, std::string& field) {
    if (R::has(dict, key)) field = R::getString(dict, key);
}

const char* const kRankKeys[5] = {"rankone", "ranktwo", "rankthree", "rankfour", "rankfive"};
const char* const kGiftExpKeys[6] = {"giftexp1", "giftexp2", "giftexp3", "giftexp4", "giftexp5", "giftexp6"};

}  // namespace

HVRAllianceInfo::HVRAllianceInfo() = default;
HVRAllianceInfo::HVRAllianceInfo(const HVRAllianceInfo& other) = default;
HVRAllianceInfo& HVRAllianceInfo::operator=(const HVRAllianceInfo& other) = default;
HVRAllianceInfo::~HVRAllianceInfo() = default;

std::string HVRAllianceInfo::defaultTerritoryName(int count) {
    return HVRRecordHelpers::text("115312", {std::to_string(count)});
}

void HVRAllianceInfo::updateAllianceInfo(const Dictionary* d) {
    if (!d) return;
    if (firstUpdateStamp == 0) firstUpdateStamp = HVRGlobalData::shared()->getTimeStamp();

    readText(d, "alliancename", name);
    readText(d, "abbr", abbr);
    readInt(d, "curMember", curMember);
    readText(d, "language", language);
    if (R::has(d, "applied")) applied = R::getInt(d, "applied") != 0;
    if (R::has(d, "fightpower")) fightpower = R::getInt(d, "fightpower");
    for (int i = 0; i < 6; ++i) readInt(d, kGiftExpKeys[i], giftexp[i]);
    readText(d, "uid", uid);
    readText(d, "icon", icon);
    readText(d, "country", country);
    readInt(d, "recruit", recruit);
    readText(d, "learderUid", leaderUid);
    readText(d, "learderName", leaderName);
    readText(d, "learderPic", leaderPic);
    readInt(d, "learderPicVer", leaderPicVer);
    readInt(d, "rank", rank);
    readInt(d, "giftlevel", giftlevel);
    readInt(d, "giftlevel", giftlevelCopy);
    readInt(d, "currentlevel", currentlevel);
    readInt(d, "nextlevel", nextlevel);
    readText(d, "intro", intro);
    readText(d, "announce", announce);
    if (R::has(d, "fightpower")) power = toUnsigned(d, "fightpower");
    if (R::has(d, "apr")) apr = toUnsigned(d, "apr");
    readInt(d, "maxMember", maxMember);
    readInt(d, "abbrRename", abbrRename);
    readInt(d, "helpcount", helpcount);
    readInt(d, "reicon", reicon);
    for (int i = 0; i < 5; ++i) readText(d, kRankKeys[i], rankNames[i]);
    readInt(d, "militaryNum", militaryNum);
    readInt(d, "allianceWageNum", allianceWageNum);
    readInt(d, "allianceActiveRewardNum", allianceActiveRewardNum);
    readInt(d, "allianceActiveGroupMissionNum", allianceActiveGroupMissionNum);
    readInt(d, "yellow", yellow);
    readInt(d, "allianceContributionRewardNum", allianceContributionRewardNum);
    readInt(d, "allianceContributionNum", allianceContributionNum);
    readInt(d, "green", green);
    readInt(d, "allianceCurrentContribution", allianceCurrentContribution);
    readText(d, "allianceContributionList", allianceContributionList);
    readText(d, "allianceContributionRewardList", allianceContributionRewardList);
    readInt(d, "greenState", greenState);
    readInt(d, "serverId", serverId);
    readInt(d, "point", point);
    readInt(d, "accPoint", accPoint);
    readInt(d, "donateAvailable", donateAvailable);
    if (R::has(d, "donateCDTime")) donateCDTime = HVRRecordHelpers::worldTimeFromMs(R::getInt64(d, "donateCDTime"));
    if (R::has(d, "jointime")) jointime = HVRRecordHelpers::worldTimeFromMs(R::getInt64(d, "jointime"));
    readInt(d, "alliancepoint", alliancepoint);
    readInt(d, "color", color);
    readInt(d, "shili", shili);
    readInt(d, "honor", honor);

    // The territory names are replaced only when the server sends them.
    if (R::has(d, "territory")) {
        territory.clear();
        for (Ref* item : *R::getArray(d, "territory")) {
            auto* entry = dynamic_cast<Dictionary*>(item);
            if (!entry || !R::has(entry, "uid")) continue;
            int count = R::getInt(entry, "count");
            std::string territoryName = R::getString(entry, "name");
            if (territoryName.empty()) territoryName = defaultTerritoryName(count);
            territory.emplace(count, std::make_pair(R::getString(entry, "uid"), territoryName));
        }
    }

    if (R::has(d, "allianceScience")) {
        const std::string& ownAllianceUid = HVRGlobalData::shared()->playerInfo.allianceInfo.uid;
        if (!uid.empty() && uid == ownAllianceUid)
            HVRScienceController::getInstance()->initAllianceScienceData(R::getArray(d, "allianceScience"));
    }

    if (R::has(d, "signcount")) signcount = HVRRecordHelpers::clampInt(R::getInt64(d, "signcount"));
    if (R::has(d, "signrewards")) {
        auto* rewards = dynamic_cast<Dictionary*>(d->objectForKey("signrewards"));
        signrewards = rewards ? rewards : Dictionary::create();
    }
}

void HVRAllianceInfo::clearFields() {
    name.clear();
    abbr.clear();
    uid.clear();
    language.clear();
    icon.clear();
    leaderUid.clear();
    leaderName.clear();
    leaderPic.clear();
    country.clear();
    intro.clear();
    announce.clear();
    allianceContributionList.clear();
    fightpower = 0;
    curMember = 0;
    maxMember = 0;
    power = 0;
    helpcount = 0;
    rank = 0;
    leaderPicVer = 0;
    allianceWageNum = 0;
    allianceActiveRewardNum = 0;
    allianceActiveGroupMissionNum = 0;
    allianceContributionRewardNum = 0;
    allianceContributionNum = 0;
    allianceCurrentContribution = 0;
    firstUpdateStamp = 0;
    signcount = 0;
    color = 0;
    honor = 0;
    applied = true;
    recruit = 1;
    yellow = 1;
    green = 1;
    leaderPointId = -1;
    serverId = -1;
    territory.clear();
}

void HVRAllianceInfo::reset() {
    clearFields();
    HVRScienceController::getInstance()->onQuitAlliance();
    HVRGlobalData::shared()->playerInfo.isfirstJoin = 0;
    if (signrewards) signrewards->removeAllObjects();
}

std::string HVRAllianceInfo::getAllianceIcon() const { return icon.empty() ? "Sun" : icon; }

int HVRAllianceInfo::getSelfAllianceNum() const {
    // Effect 500 (extra members of the own alliance) joins here with the effect values.
    return maxMember;
}
