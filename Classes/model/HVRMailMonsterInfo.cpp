/*
 * Turns one battle report dictionary into plain fields. The monster's figures come from the nested
 * "def" and the player's from "att", while the tile is derived from its index. The outcome is
 * chosen last because it depends on fields read before it. Experience is kept as a number and also
 * joins the reward list as a record.
 */
#include "model/HVRMailMonsterInfo.h"

#include "model/HVRDictReader.h"
#include "model/HVRRecordHelpers.h"
#include "model/HVRWorldMapData.h"

using namespace engine;
using R = HVRDictReader;

HVRMailMonsterInfo::HVRMailMonsterInfo() : rateReward(Array::create()) {}

HVRMailMonsterInfo* HVRMailMonsterInfo::create() {
    auto* info = new HVRMailMonsterInfo();
    return autoreleasedOrNull(info, info->init());
}

void HVRMailMonsterInfo::parse(const Dictionary* report) {
    uid = R::getString(report, "uid");
    createTime = HVRRecordHelpers::secondsFromMs(R::getInt64(report, "createTime"));
    // A missing key leaves the earlier reportUid in place, unlike uid, which is assigned on each
    // parse.
    if (R::has(report, "reportUid")) reportUid = R::getString(report, "reportUid");
    Dictionary* def = R::getDict(report, "def");
    Dictionary* att = R::getDict(report, "att");
    monsterHp = R::getInt(def, "mchp");
    monsterMaxHp = R::getInt(def, "mmhp");
    monsterId = R::getString(def, "id");
    if (monsterId.empty()) monsterId = R::getString(def, "ID");
    monsterDead = R::getInt(def, "dead");
    monsterPowerLost = R::getInt(def, "powerLost");
    exp = R::getInt(att, "exp");
    hurt = R::getInt(att, "hurt");
    survived = R::getInt(att, "survived");
    dead = R::getInt(att, "dead");
    total = R::getInt(att, "total");
    powerLost = R::getInt(att, "powerLost");
    xy = R::getInt(report, "xy");
    point = HVRWorldMapData::tileOfIndex(xy);
    firstKill = R::has(report, "firstKill");
    if (R::has(report, "zombieSiegeMail")) zombieSiegeMail = R::getString(report, "zombieSiegeMail");
    // A fresh array keeps the experience record out of the server's own list, so parsing the same
    // dictionary twice does not add it twice.
    Array* rewards = Array::create();
    for (Ref* record : *R::getArray(report, "rateReward"))
        if (dynamic_cast<Dictionary*>(record)) rewards->addObject(record);
    if (exp > 0) {
        Dictionary* expRecord = Dictionary::create();
        // Type and value are stored as strings: experience 250 gives type "6" and value "250".
        expRecord->setObject(String::create(std::to_string(kExpRewardType)), "type");
        expRecord->setObject(String::create(std::to_string(exp)), "value");
        rewards->addObject(expRecord);
    }
    rateReward = rewards;
    // The order ranks the outcomes: "stat" beats a first kill, and a first kill beats the hit
    // points. A report with "firstKill" and "mchp" 0 gives 1, not 3; with neither key, "mchp" 40
    // gives 2.
    if (R::has(report, "stat"))
        result = kStat;
    else if (firstKill)
        result = kFirstKill;
    else if (monsterHp < 1)
        result = kVictory;
    else
        result = kDefeat;
}
