/*
 * Keeps one alliance's record in step with the server. updateAllianceInfo merges partial
 * dictionaries, so a sent field changes only when its key came, and for the player's own alliance
 * it also passes the science list on. A record counts as the own alliance when its uid equals the
 * one in the shared player record; getSelfAllianceNum uses the same test. reset takes the record
 * back to having no alliance and also changes shared state outside it.
 */
#include "model/HVRAllianceInfo.h"

#include "Ext/HVRCommonUtils.h"
#include "model/HVRAllianceSciences.h"
#include "model/HVRDictReader.h"
#include "model/HVRGlobalData.h"
#include "model/HVRPlayerInfo.h"
#include "model/HVRRecordHelpers.h"
#include "platform/Log.h"

using namespace engine;

namespace {

using R = HVRDictReader;

// The position in each table is the index in rankNames or giftexp: "rankone" fills rankNames[0]
// and "giftexp1" fills giftexp[0]. The loops in updateAllianceInfo run to 5 and 6 and must change
// together with the tables.
const char* const kRankKeys[5] = {"rankone", "ranktwo", "rankthree", "rankfour", "rankfive"};
const char* const kGiftExpKeys[6] = {"giftexp1", "giftexp2", "giftexp3", "giftexp4", "giftexp5", "giftexp6"};

}  // namespace

HVRAllianceInfo::HVRAllianceInfo() = default;
HVRAllianceInfo::HVRAllianceInfo(const HVRAllianceInfo& other) = default;
HVRAllianceInfo& HVRAllianceInfo::operator=(const HVRAllianceInfo& other) = default;
HVRAllianceInfo::~HVRAllianceInfo() = default;

std::string HVRAllianceInfo::defaultTerritoryName(int count) {
    // The labels number the text's one placeholder {0}, the records' readers {1}: the number
    // stands in either.
    const std::string number = std::to_string(count);
    return HVRRecordHelpers::text("115312", {number, number});
}

void HVRAllianceInfo::updateAllianceInfo(const Dictionary* d) {
    if (!d) return;
    // 0 means not updated yet. clearFields sets it back to 0, so the first update after a reset
    // stamps the record again.
    if (firstUpdateStamp == 0) firstUpdateStamp = HVRGlobalData::shared()->getTimeStamp();

    R::readIfPresent(d, "alliancename", name);
    R::readIfPresent(d, "abbr", abbr);
    R::readIfPresent(d, "curMember", curMember);
    R::readIfPresent(d, "language", language);
    if (R::has(d, "applied")) applied = R::getInt(d, "applied") != 0;
    R::readIfPresent(d, "fightpower", fightpower);
    for (int i = 0; i < 6; ++i) R::readIfPresent(d, kGiftExpKeys[i], giftexp[i]);
    // Must be read before "allianceScience" is handled below, where uid is compared with the own
    // alliance's id.
    R::readIfPresent(d, "uid", uid);
    R::readIfPresent(d, "icon", icon);
    R::readIfPresent(d, "country", country);
    R::readIfPresent(d, "recruit", recruit);
    // Keys are matched exactly as spelled, so the leader's fields are filled only from the
    // "learder" keys.
    R::readIfPresent(d, "learderUid", leaderUid);
    R::readIfPresent(d, "learderName", leaderName);
    R::readIfPresent(d, "learderPic", leaderPic);
    R::readIfPresent(d, "learderPicVer", leaderPicVer);
    if (R::has(d, "rank")) {
        // With rank 3 stored, a sent 7 is logged and 3 stays. A sent 0 is refused too, so the 0
        // set by clearFields marks a record that has had no valid rank since.
        const int given = R::getInt(d, "rank");
        if (R::hasNumber(d, "rank") && given >= 1 && given <= 5) rank = given;
        else engine::logMessage("alliance: \"rank\" %s is not 1 to 5; %d kept", R::getString(d, "rank").c_str(), rank);
    }
    R::readIfPresent(d, "giftlevel", giftlevel);
    R::readIfPresent(d, "giftlevel", giftlevelCopy);
    R::readIfPresent(d, "currentlevel", currentlevel);
    R::readIfPresent(d, "nextlevel", nextlevel);
    R::readIfPresent(d, "intro", intro);
    R::readIfPresent(d, "announce", announce);
    // The same key has already filled the signed fightpower. It is read again as a double because
    // the unsigned power has room for a value such as 3000000000, which an int cannot hold.
    if (R::has(d, "fightpower")) power = HVRRecordHelpers::toUnsigned(R::getDouble(d, "fightpower"));
    if (R::has(d, "apr")) apr = HVRRecordHelpers::toUnsigned(R::getDouble(d, "apr"));
    R::readIfPresent(d, "maxMember", maxMember);
    R::readIfPresent(d, "abbrRename", abbrRename);
    R::readIfPresent(d, "helpcount", helpcount);
    R::readIfPresent(d, "reicon", reicon);
    for (int i = 0; i < 5; ++i) R::readIfPresent(d, kRankKeys[i], rankNames[i]);
    R::readIfPresent(d, "militaryNum", militaryNum);
    R::readIfPresent(d, "allianceWageNum", allianceWageNum);
    R::readIfPresent(d, "allianceActiveRewardNum", allianceActiveRewardNum);
    R::readIfPresent(d, "allianceActiveGroupMissionNum", allianceActiveGroupMissionNum);
    R::readIfPresent(d, "yellow", yellow);
    R::readIfPresent(d, "allianceContributionRewardNum", allianceContributionRewardNum);
    R::readIfPresent(d, "allianceContributionNum", allianceContributionNum);
    R::readIfPresent(d, "green", green);
    R::readIfPresent(d, "allianceCurrentContribution", allianceCurrentContribution);
    R::readIfPresent(d, "allianceContributionList", allianceContributionList);
    R::readIfPresent(d, "allianceContributionRewardList", allianceContributionRewardList);
    R::readIfPresent(d, "greenState", greenState);
    R::readIfPresent(d, "serverId", serverId);
    R::readIfPresent(d, "point", point);
    R::readIfPresent(d, "accPoint", accPoint);
    R::readIfPresent(d, "donateAvailable", donateAvailable);
    if (R::has(d, "donateCDTime")) donateCDTime = HVRRecordHelpers::worldTimeFromMs(R::getInt64(d, "donateCDTime"));
    if (R::has(d, "jointime")) jointime = HVRRecordHelpers::worldTimeFromMs(R::getInt64(d, "jointime"));
    R::readIfPresent(d, "alliancepoint", alliancepoint);
    R::readIfPresent(d, "color", color);
    R::readIfPresent(d, "shili", shili);
    R::readIfPresent(d, "honor", honor);

    // The territory names are replaced only when the server sends them.
    if (R::has(d, "territory")) {
        // The sent list replaces the old one as a whole, so an empty list leaves no territory.
        territory.clear();
        for (Ref* item : *R::getArray(d, "territory")) {
            auto* entry = dynamic_cast<Dictionary*>(item);
            if (!entry || !R::has(entry, "uid")) continue;
            int count = R::getInt(entry, "count");
            std::string territoryName = R::getString(entry, "name");
            if (territoryName.empty()) territoryName = defaultTerritoryName(count);
            // emplace does not overwrite: of two entries with count 2, the first keeps its uid and
            // name.
            territory.emplace(count, std::make_pair(R::getString(entry, "uid"), territoryName));
        }
    }

    if (R::has(d, "allianceScience")) {
        const std::string& ownAllianceUid = HVRGlobalData::shared()->playerInfo.allianceInfo.uid;
        // When this is the record inside the player record, both sides are the same string and any
        // non-empty uid passes. The empty test keeps a record without an id from matching a player
        // without an alliance.
        if (!uid.empty() && uid == ownAllianceUid)
            HVRAllianceSciences::shared()->applyStates(R::getArray(d, "allianceScience"));
    }

    // Read as 64 bits and then clamped, so a count beyond the range of int is not cut to its low
    // bits.
    if (R::has(d, "signcount")) signcount = HVRRecordHelpers::clampInt(R::getInt64(d, "signcount"));
    if (R::has(d, "signrewards")) {
        auto* rewards = dynamic_cast<Dictionary*>(d->objectForKey("signrewards"));
        // A value that is no dictionary is stored as an empty one, so readers find a dictionary
        // once the key has come.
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
    // A cleared record differs from a new one: applied becomes true and recruit 1 here, while
    // construction gives false and 0.
    applied = true;
    recruit = 1;
    yellow = 1;
    green = 1;
    // Clearing also ends the -2 state of a leader position that is still being asked for.
    leaderPointId = -1;
    serverId = -1;
    territory.clear();
}

// For the player's own alliance only: the sciences and isfirstJoin are shared, so a call on a
// record from an alliance list would change them for the player as well.
void HVRAllianceInfo::reset() {
    clearFields();
    HVRAllianceSciences::shared()->leaveAlliance();
    HVRGlobalData::shared()->playerInfo.isfirstJoin = 0;
    // The dictionary is emptied in place and the pointer kept, so after a reset signrewards is
    // null only if it was null before.
    if (signrewards) signrewards->removeAllObjects();
}

std::string HVRAllianceInfo::getAllianceIcon() const { return icon.empty() ? "Sun" : icon; }

// Another alliance's record gives plain maxMember, as does each record while the player has no
// alliance. For the own alliance a limit of 50 and an effect value of 10 give 60.
int HVRAllianceInfo::getSelfAllianceNum() const {
    const HVRPlayerInfo& player = HVRGlobalData::shared()->playerInfo;
    if (!player.isInAlliance() || uid.empty() || uid != player.allianceInfo.uid) return maxMember;
    // Effect 500: extra members of the own alliance.
    const int64_t extra = static_cast<int64_t>(HVRRecordHelpers::truncToInt(HVRCommonUtils::getEffectValueByNum(500, true)));
    // The sum is made in 64 bits, so it cannot overflow before clampInt brings it back to int.
    return HVRRecordHelpers::clampInt(static_cast<int64_t>(maxMember) + extra);
}
