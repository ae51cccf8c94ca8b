/*
 * Turns server dictionaries into a player's record and derives power, VIP effects, statistics and
 * pay level from it. The login path fills the record from "user", hands "playerInfo" to the update
 * path, and then settles the proposed faction, the local settings and the VIP state. The update
 * path also works alone and touches mainly the fields whose keys were sent. VIP effects are
 * written to the shared game data rather than to the record, which is why an update rebuilds them
 * only for the player's own uid.
 */
#include "model/HVRPlayerInfo.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "Ext/HVRCommonUtils.h"
#include "Ext/HVRGameDataNotifications.h"
#include "Ext/HVRIniParser.h"
#include "Ext/HVRNotificationCenter.h"
#include "Ext/HVRXMLParser.h"
#include "Ext/VipUtil.h"
#include "controller/HVRLocalController.h"
#include "model/HVRDictReader.h"
#include "model/HVRGeneralInfo.h"
#include "model/HVRGlobalData.h"
#include "model/HVRRecordHelpers.h"
#include "platform/Log.h"

using namespace engine;

namespace {

using R = HVRDictReader;

// "ndr" arrives in milliseconds when above 1.
int nextDayReward(double value) { return HVRRecordHelpers::truncToInt(value <= 1 ? value : value / 1000 + 1); }

// Stores a text setting when it differs from the stored one.
void storeIfChanged(UserDefault* store, const std::string& key, const std::string& value) {
    if (store->getStringForKey(key) != value) store->setStringForKey(key, value);
}

}  // namespace

HVRPlayerInfo::HVRPlayerInfo() = default;
HVRPlayerInfo::HVRPlayerInfo(const HVRPlayerInfo& other) = default;
HVRPlayerInfo& HVRPlayerInfo::operator=(const HVRPlayerInfo& other) = default;
HVRPlayerInfo::~HVRPlayerInfo() = default;

std::string HVRPlayerInfo::getAllianceId() const { return m_allianceId; }
void HVRPlayerInfo::setAllianceId(const std::string& allianceId) { m_allianceId = allianceId; }

Array* HVRPlayerInfo::getGenerals() const { return m_generals.get(); }
void HVRPlayerInfo::setGenerals(Array* generals) { m_generals = generals; }

Array* HVRPlayerInfo::getClickZombieRw() const { return m_clickZombieRw.get(); }
void HVRPlayerInfo::setClickZombieRw(Array* rewards) {
    if (rewards == m_clickZombieRw.get()) return;
    m_clickZombieRw = rewards;
}

// The seventh character from the end decides by parity: for "123456789" it is '3', and 3 % 2 + 1
// gives 2. A uid shorter than seven characters, or another character in that place, leaves the
// digit at 0 and so gives 1.
int HVRPlayerInfo::recommendedShiliFromUid(const std::string& uid) {
    int digit = 0;
    if (uid.size() >= 7) {
        char c = uid[uid.size() - 7];
        if (c >= '0' && c <= '9') digit = c - '0';
    }
    return digit % 2 + 1;
}

bool HVRPlayerInfo::setGold(int64_t value, bool announce) {
    if (value < 0) {
        engine::logMessage("gold: %lld is below 0; %d kept", static_cast<long long>(value), gold);
        return false;
    }
    // Clamping comes before the comparison, so a value above the int range does not count as a
    // change when the stored gold is already at the limit. The new gold is stored before the post,
    // so observers that read it get the new amount.
    const int stored = HVRRecordHelpers::clampInt(value);
    if (stored == gold) return false;
    gold = stored;
    if (announce) HVRNotificationCenter::sharedNotificationCenter()->postNotification(notice::kPlayerGoldChange);
    return true;
}

bool HVRPlayerInfo::readPayTotal(const Dictionary* d) {
    if (!R::has(d, "payTotal")) return false;
    // A value that is no number becomes -1 and so fails the range test below, which gives it the
    // same log line and refusal as a negative total.
    const double value = R::hasNumber(d, "payTotal") ? R::getDouble(d, "payTotal") : -1;
    // The negated range test also refuses NaN, for which both comparisons are false. The floor
    // test refuses fractions: 12.5 differs from 12, while 12.0 passes. The cast further down
    // relies on both tests.
    if (!(value >= 0 && value <= INT_MAX) || value != std::floor(value)) {
        engine::logMessage("payTotal: \"%s\" is no paid total; %d kept", R::getString(d, "payTotal").c_str(), payTotal);
        return false;
    }
    payTotal = static_cast<int>(value);
    return true;
}

void HVRPlayerInfo::parseLogin(const Dictionary* d) {
    HVRGlobalData* data = HVRGlobalData::shared();
    const Dictionary* u = R::getDict(d, "user");

    data->newAccount = R::getBool(d, "newAccount");
    data->showCdKey = R::getBool(d, "isShowCDkey");

    R::readIfValue(u, "serverId", serverId);
    // A login after a return from the background keeps the server whose world was being viewed; -1
    // means none was chosen yet. serverId must be read first, because it is the value copied here.
    if (!data->resumedFromBackground || viewServerId == -1) viewServerId = serverId;

    R::readIfValue(u, "chNameCount", chNameCount);
    // The get readers overwrite the field even when the key is missing, so nothing of an earlier
    // login stays in it. Fields read with readIfValue keep their former value instead; choose the
    // reader with that difference in mind.
    level = R::getInt(u, "level");
    exp = R::getInt(u, "exp");
    maxExp = R::getInt(u, "maxExp");
    setGold(R::getInt64(u, "gold"), false);
    // readPayTotal keeps the stored total when the key is missing or refused, so the reset makes
    // such a login end at 0 and not at the total of an earlier login.
    payTotal = 0;
    readPayTotal(u);
    name = R::getString(u, "name");
    nickName = R::getString(u, "nickName");
    uid = R::getString(u, "uid");
    pic = R::getString(u, "pic");
    country = R::getInt(u, "country");
    countryFlag = R::getString(u, "countryflag");
    openedSystem = R::getString(u, "openedSystem");
    gmFlag = R::getInt(u, "gmFlag");
    isfirstJoin = R::getInt(u, "isfirstJoin");
    bindFlag = R::getBool(u, "bindFlag");
    inviCode = R::getString(u, "inviCode");
    regCountry = R::getString(u, "regCountry");
    officer = R::getString(u, "officer");
    relinquishFlag = R::getBool(u, "relinquishFlag");
    relinquishEndTime = R::getDouble(u, "relinquishEndTime");
    payDollerTotal = R::getDouble(u, "payDollerTotal");
    regTime = R::getInt(u, "regTime");
    alivedays = R::getInt(u, "alivedays");
    thismonthsigndays = R::getString(u, "thismonthsigndays");
    currentday = R::getInt(u, "currentday");
    alsignrewardlog = R::getString(u, "alsignrewardlog");
    todayLoginTimes = R::getInt(u, "todayLoginTimes");

    // Without the key the earlier alliance id stays; an empty text that is sent clears it, and
    // isInAlliance then turns false.
    if (R::has(u, "allianceId")) setAllianceId(R::getString(u, "allianceId"));

    // The server sends the three rewards rotated by one; a missing one reads "0".
    std::string zombieLog = R::getString(u, "zombieEventLog");
    Array* rewards = Array::create();
    if (zombieLog.empty()) {
        for (int i = 0; i < 3; ++i) rewards->addObject(String::create("0"));
    } else {
        std::vector<std::string> parts;
        HVRIniParser::splitString(zombieLog, ",", parts);
        // Padding to three parts makes the fixed indexes below valid. "a,b,c" is stored as b, c,
        // a, and "5,6" as "6", "0", "5"; parts after the third are ignored.
        parts.resize(std::max<size_t>(parts.size(), 3));
        for (size_t index : {1u, 2u, 0u}) rewards->addObject(String::create(parts[index].empty() ? "0" : parts[index]));
    }
    setClickZombieRw(rewards);

    R::readIfValue(u, "lastUpdateTime", lastUpdateTime);
    R::readIfValue(u, "picVer", picVer);
    R::readIfValue(u, "deviceBindTimes", data->deviceBindTimes);

    if (auto* alliance = dynamic_cast<const Dictionary*>(d ? d->objectForKey("alliance") : nullptr))
        allianceInfo.updateAllianceInfo(alliance);

    const auto* playerData = dynamic_cast<const Dictionary*>(d ? d->objectForKey("playerInfo") : nullptr);
    // This runs after the "user" fields and the alliance, so keys of "playerInfo" have the last
    // word, including "rank", which is written into allianceInfo. The steps below then use the uid
    // and shili it leaves.
    if (playerData) updateInfo(playerData);

    // The reset keeps a proposal from an earlier login away from an existing account. For a new
    // account a value from the server wins, and 0 or a missing key falls back to the uid, which
    // has to be read by now.
    data->recommendShiLi = 0;
    if (data->newAccount) {
        R::readIfValue(d, "recommendShiLi", data->recommendShiLi);
        if (data->recommendShiLi == 0) data->recommendShiLi = recommendedShiliFromUid(uid);
    }

    UserDefault* store = UserDefault::getInstance();
    if (store->getIntegerForKey("user_shili") != shili) store->setIntegerForKey("user_shili", shili);
    storeIfChanged(store, "googlePlayID", R::getString(u, "googlePlay"));
    storeIfChanged(store, "googlePlayName", R::getString(u, "googleAccountName"));
    storeIfChanged(store, "facebookUserID", R::getString(u, "facebook"));
    storeIfChanged(store, "FaceBook_Name", R::getString(u, "facebookAccountName"));
    storeIfChanged(store, "device_uid", R::getString(u, "deviceId"));
    storeIfChanged(store, "custom_uid", R::getString(u, "email"));
    int emailConfirm = R::getInt(u, "emailConfirm");
    if (store->getIntegerForKey("email_Confirm") != emailConfirm) store->setIntegerForKey("email_Confirm", emailConfirm);

    // Cleared first, because readIfValue would otherwise leave the room of the previous login in
    // place.
    roomName.clear();
    R::readIfValue(d, "roomName", roomName);
    data->attentionTarget = -1;
    data->artStyle = 2;
    store->setStringForKey("account_uuid", R::getString(u, "uuid"));
    // An empty uid is not written, so the last known "game_uid" survives a login without one,
    // while "account_uuid" is replaced in every case. The flush comes after all the settings have
    // been set.
    if (!uid.empty()) store->setStringForKey("game_uid", uid);
    store->flush();

    if (const auto* vip = dynamic_cast<const Dictionary*>(d ? d->objectForKey("vip") : nullptr)) {
        vipPoints = R::getInt(vip, "score");
        // Milliseconds become whole seconds, so 5999 gives 5 and anything below 1000 gives 0. Zero
        // or less is stored as 0 without passing through changeTime, which keeps 0 as the mark for
        // no VIP end.
        int64_t endSeconds = R::getInt64(vip, "vipEndTime") / 1000;
        vipEndTime = endSeconds > 0 ? HVRRecordHelpers::clampInt(data->changeTime(endSeconds)) : 0;
        nextDayScore = R::getInt(vip, "nextDayScore");
        vipLoginDays = R::getInt(vip, "loginDays");
        // vipPoints must already hold the new score, since the VIP level is worked out from it.
        // The login is the place that also reloads the definitions; updateInfo rebuilds the
        // effects alone.
        updateVipEffect(true);
    }
    if (R::has(d, "firstPayReward")) data->firstPay.parse(d);

    // Unlike updateInfo, the login keeps the earlier value for an "ndr" of 1 or less.
    if (playerData && R::has(playerData, "ndr")) {
        double value = R::getDouble(playerData, "ndr");
        if (value > 1) ndr = nextDayReward(value);
    }
}

void HVRPlayerInfo::updateInfo(const Dictionary* d) {
    if (!d) return;
    // Taken before any field changes; together with powerAfterUpdate at the end it gives the gain
    // or loss of this update. A null dictionary returns earlier and leaves both values as they
    // were.
    powerBeforeUpdate = getTotalPower();
    int oldVipPoints = vipPoints;

    R::readIfValue(d, "serverName", serverName);
    R::readIfValue(d, "serverId", serverId);
    R::readIfValue(d, "sciencePower", sciencePower);
    R::readIfValue(d, "battleLose", battleLose);
    R::readIfValue(d, "armyDead", armyDead);
    R::readIfValue(d, "armyPower", armyPower);
    R::readIfValue(d, "fortPower", fortPower);
    R::readIfValue(d, "equipPower", equipPower);
    R::readIfValue(d, "heroEquipPower", heroEquipPower);
    R::readIfValue(d, "armyCure", armyCure);
    R::readIfValue(d, "zombieBattleWin", zombieBattleWin);
    R::readIfValue(d, "moveCityTotal", moveCityTotal);
    R::readIfValue(d, "battleWin", battleWin);
    R::readIfValue(d, "playerPower", playerPower);
    R::readIfValue(d, "armyKill", armyKill);
    R::readIfValue(d, "buildingPower", buildingPower);
    R::readIfValue(d, "defenseWin", defenseWin);
    R::readIfValue(d, "heroPower", heroPower);
    R::readIfValue(d, "attackLose", attackLose);
    R::readIfValue(d, "detectNum", detectNum);
    R::readIfValue(d, "cityDes", cityDes);
    R::readIfValue(d, "attackWin", attackWin);
    R::readIfValue(d, "questpower", questpower);
    R::readIfValue(d, "name", name);
    R::readIfValue(d, "uid", uid);
    R::readIfValue(d, "alivedays", alivedays);
    R::readIfValue(d, "score", vipPoints);
    R::readIfValue(d, "power", power);
    if (R::hasValue(d, "isApplied")) isApplied = R::getInt(d, "isApplied") != 0;
    R::readIfValue(d, "rank", allianceInfo.rank);
    R::readIfValue(d, "pointId", pointId);
    R::readIfValue(d, "invited", invited);
    // "playerName" and "playerId" fill the same fields as "name" and "uid" above. When both forms
    // are sent, the later read wins, so the order matters.
    R::readIfValue(d, "playerName", name);
    R::readIfValue(d, "playerId", uid);
    R::readIfValue(d, "exp", exp);
    R::readIfValue(d, "maxExp", maxExp);
    // The level is read into a local first, so that a refused one never reaches the record. The
    // database is searched only when a level was actually sent.
    int sentLevel = level;
    if (R::readIfValue(d, "level", sentLevel) && isKnownLevel(sentLevel)) level = sentLevel;
    R::readIfValue(d, "mainCityLv", mainCityLv);
    R::readIfValue(d, "pic", pic);
    R::readIfValue(d, "countryFlag", countryFlag);
    R::readIfValue(d, "regCountry", regCountry);

    // Any change of the own points rebuilds the effects: a fall (expired points) lowers the level too.
    if (vipPoints != oldVipPoints && uid == HVRGlobalData::shared()->playerInfo.uid) updateVipEffect(false);
    // This also applies when "pic" was not sent, so an empty or "0" picture taken over from the
    // login's "user" section is replaced here as well.
    if (pic.empty() || pic == "0") pic = "g044";

    if (auto* sent = dynamic_cast<const Array*>(d->objectForKey("userGenerals"))) {
        // A new list, so copies of this record keep theirs.
        Array* generals = Array::create();
        for (Ref* item : *sent) {
            // Items that are no dictionaries are skipped. An empty array still installs an empty
            // list here, whereas parseGenerals ignores one.
            if (auto* general = dynamic_cast<Dictionary*>(item)) generals->addObject(HVRGeneralInfo::create(general));
        }
        setGenerals(generals);
    }
    R::readIfValue(d, "picVer", picVer);
    // The faction is always 1 after an update, whatever "shili" says.
    shili = 1;
    R::readIfValue(d, "buildingColor", buildingColor);
    R::readIfValue(d, "honor", honor);
    // 2500 gives 2500 / 1000 + 1 = 3.5, stored as 3; a value of 1 or less is only cut to a whole
    // number.
    if (R::hasValue(d, "ndr")) ndr = nextDayReward(R::getDouble(d, "ndr"));

    powerAfterUpdate = getTotalPower();
}

// Finds the highest level from the item ids and then tests a range, so gaps between the ids do not
// matter. Item 100149 stands for level 50. An id that does not parse as a number counts as 0,
// falls below the base and cannot raise the maximum.
bool HVRPlayerInfo::isKnownLevel(int64_t level) {
    constexpr int64_t kLevelItemBase = 100099;  // item of a player level: 100099 + level
    int64_t highest = 0;
    if (HVRXMLParser* database = HVRLocalController::shared()->DBXMLManager()) {
        for (const auto& item : *database->getGroupByKey("level")) {
            const int64_t id = std::strtoll(item.first.c_str(), nullptr, 10);
            highest = std::max(highest, id - kLevelItemBase);
        }
    }
    // Reached when there is no database or no item above the base; the configured limit then
    // applies, so levels are not all refused.
    if (highest <= 0) {
        const int configured = HVRGlobalData::shared()->playerMax[0];
        highest = configured > 0 ? configured : 99999;
    }
    return level >= 1 && level <= highest;
}

void HVRPlayerInfo::updateVipEffect(bool reloadDefinitions) {
    HVRGlobalData* data = HVRGlobalData::shared();
    // Emptied first, so effects of the former VIP level do not linger when the new level lacks
    // them.
    data->vipEffects.clear();
    HVRXMLParser* database = HVRLocalController::shared()->DBXMLManager();
    int vipLevel = VipUtil::getVipLevel(vipPoints);
    // VIP level 3 reads item 7002. An effect text "101;5|102;10" yields 101 -> 5 and 102 -> 10.
    std::string effects = HVRCommonUtils::getPropById(std::to_string(vipLevel + 6999), "effect");
    std::vector<std::string> entries;
    HVRIniParser::splitString(effects, "|", entries);
    for (const std::string& entry : entries) {
        std::vector<std::string> parts;
        HVRIniParser::splitString(entry, ";", parts);
        // An entry that does not split into exactly two parts is skipped without affecting the
        // others. When an effect number occurs twice, the later value replaces the earlier one.
        if (parts.size() != 2) continue;
        data->vipEffects[String(parts[0]).intValue()] = String(parts[1]).intValue();
    }
    if (reloadDefinitions && database) {
        // Definitions are stored by id over the existing ones; the table is not emptied first,
        // unlike the effects.
        for (const auto& item : *database->getGroupByKey("vip")) {
            auto* definition = dynamic_cast<Dictionary*>(item.second);
            if (definition) data->vipItems[R::getInt(definition, "id")] = definition;
        }
    }
}

double HVRPlayerInfo::getTotalPower() const {
    double total = buildingPower + sciencePower + armyPower + fortPower + questpower + playerPower + heroPower +
                   equipPower + heroEquipPower;
    return total > 0 ? total : 0;  // negative (or not a number) counts as none
}

int HVRPlayerInfo::getAttributeByKey(const std::string& key) const {
    if (key == "war_win") return battleWin;
    if (key == "war_lose") return battleLose;
    if (key == "attack_win") return attackWin;
    if (key == "attack_lose") return attackLose;
    if (key == "defense_win") return defenseWin;
    if (key == "win_rate") {
        int64_t divisor = static_cast<int64_t>(battleWin) + attackLose;
        // The multiplication runs in 64 bits because battleWin * 100 would overflow an int from
        // 21474837 wins on. A zero divisor yields 0 instead of a division by zero.
        return divisor == 0 ? 0 : HVRRecordHelpers::clampInt(static_cast<int64_t>(battleWin) * 100 / divisor);
    }
    if (key == "scout_num") return detectNum;
    if (key == "kill_troops") return armyKill;
    if (key == "loss_troops") return armyDead;
    if (key == "heal_troops") return armyCure;
    // Seven sources are added here; questpower and heroPower, which getTotalPower includes, are
    // left out, so the two sums can differ.
    if (key == "power_sum")
        return HVRRecordHelpers::truncToInt(playerPower + armyPower + buildingPower + sciencePower + fortPower + equipPower +
                          heroEquipPower);
    if (key == "power_lord") return HVRRecordHelpers::truncToInt(playerPower);
    if (key == "power_troops") return HVRRecordHelpers::truncToInt(armyPower);
    if (key == "power_build") return HVRRecordHelpers::truncToInt(buildingPower);
    if (key == "power_science") return HVRRecordHelpers::truncToInt(sciencePower);
    if (key == "power_trap") return HVRRecordHelpers::truncToInt(fortPower);
    if (key == "power_equip") return HVRRecordHelpers::truncToInt(equipPower);
    if (key == "power_hero_equip") return HVRRecordHelpers::truncToInt(heroEquipPower);
    return -1;
}

// Each lower bound belongs to the higher level: 24.99 gives 1 and 25 gives 2. Zero, a negative
// amount and NaN match no range and give 0. The basis is payDollerTotal, not payTotal.
int HVRPlayerInfo::getPayLevel() const {
    double paid = payDollerTotal;
    if (paid > 0 && paid < 25) return 1;
    if (paid >= 25 && paid < 150) return 2;
    if (paid >= 150 && paid < 500) return 3;
    if (paid >= 500 && paid < 1000) return 4;
    if (paid >= 1000 && paid < 3000) return 5;
    if (paid >= 3000) return 6;
    return 0;
}

void HVRPlayerInfo::initFacilitiesBuffInfo(int32_t itemId, int slot, int effectId, float effectValue,
                                           int32_t endTime) {
    if (slot < 0 || slot >= kFacilitiesBuffSlots) return;
    // The whole slot is replaced, so storing zeros is how a slot is cleared.
    facilitiesBuff[slot] = HVRFacilitiesBuff{itemId, effectId, effectValue, endTime};
}

void HVRPlayerInfo::initFacilitiesBuffList(const Array* list) {
    int slot = 0;
    if (list) {
        for (Ref* item : *list) {
            if (slot >= kFacilitiesBuffSlots) break;
            auto* entry = dynamic_cast<Dictionary*>(item);
            initFacilitiesBuffInfo(static_cast<int32_t>(R::getInt64(entry, "itemId")), slot, R::getInt(entry, "effectId"),
                                   R::getFloat(entry, "effectVal"), static_cast<int32_t>(R::getInt64(entry, "effectEndTime")));
            ++slot;
        }
    }
    // Continues at the first slot the list did not fill: after two elements slots 2 and 3 are
    // cleared, and a null list clears all four. No buff of an earlier list remains.
    for (; slot < kFacilitiesBuffSlots; ++slot) initFacilitiesBuffInfo(0, slot, 0, 0, 0);
}

void HVRPlayerInfo::parseGenerals(const Array* generals) {
    if (!generals || generals->count() == 0) return;
    Array* list = Array::create();
    for (Ref* item : *generals) {
        if (auto* general = dynamic_cast<Dictionary*>(item)) list->addObject(HVRGeneralInfo::create(general));
    }
    // The new list replaces the old one only once it is complete, and the old array itself is not
    // modified.
    setGenerals(list);
}

std::string HVRPlayerInfo::getPic() const { return HVRCommonUtils::getUserHeadPic(pic); }
std::string HVRPlayerInfo::getBodyPic() const { return HVRCommonUtils::getUserMiddlePic(pic); }
// The address is built from uid and picVer, so changing pic alone does not affect it.
std::string HVRPlayerInfo::getCustomPicUrl() const { return HVRCommonUtils::getCustomPicUrl(uid, picVer); }
bool HVRPlayerInfo::isUseCustomPic() const { return HVRCommonUtils::isUseCustomPic(picVer); }
