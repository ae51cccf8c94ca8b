/*
 * Turns the text of a battle report into the shared battle objects that the replay reads, and
 * opens the battle scene. parseBattleReport takes the text from a reply and keeps it once it has
 * been read without complaint; requestBattleInfo plays the kept text. Both read the whole report
 * before touching any battle object, so a refused one changes none of them. apply fills the
 * objects and goToBattle switches the scene, in that order.
 */
#include "scene/battle/HVRBattleManager.h"

#include "Ext/HVRCityNotifications.h"
#include "Ext/HVRCommonUtils.h"
#include "Ext/HVRGameDataNotifications.h"
#include "Ext/HVRNotificationCenter.h"
#include "command/MailCommands.h"
#include "controller/HVRGameController.h"
#include "controller/HVRMainScreenSeam.h"
#include "controller/HVRSceneController.h"
#include "model/HVRGlobalData.h"
#include "platform/Log.h"
#include "scene/battle/HVRBattleObjectManager.h"

using namespace engine;

namespace {

// The array held by `get`, made when absent, emptied.
template <typename Get, typename Set>
Array* emptied(Get get, Set set) {
    // An array that exists is emptied in place and not replaced, so whoever already holds it sees
    // the new battle's content.
    Array* array = get();
    if (!array) {
        array = Array::create();
        set(array);
    }
    array->removeAllObjects();
    return array;
}

HVRBattleHero* hero(const HVRBattleReport::Unit& unit, bool general) {
    HVRBattleHero* record = HVRBattleHero::create();
    record->setPostion(unit.postion);
    record->setArm(unit.arm);
    record->setInitForces(unit.initForces);
    // The current troops start at the initial number, and the replay counts them down from there
    // in BattleUnit::loseTroops.
    record->setCurrForces(unit.initForces);
    record->setMaxForces(unit.maxForces);
    // A general gets a level and no grid, a troop unit a grid and no level.
    if (general) record->setLevel(unit.level);
    else record->setGrid(HVRBattleGrid::create(unit.col, unit.row));
    return record;
}

}  // namespace

void HVRBattleManager::refuse(const std::string& why) {
    // The reason goes to the log only; the player sees one fixed text whatever went wrong.
    logMessage("HVRBattleManager: battle report refused: %s", why.c_str());
    HVRCommonUtils::flyText(kNoReportText);
}

bool HVRBattleManager::parseBattleReport(Dictionary* reply) {
    // Without a reply, the report kept from an earlier call is applied again.
    std::string text = m_reportText;
    if (reply) {
        const String* value = dynamic_cast<const String*>(reply->objectForKey("report"));
        // A reply whose "report" is absent or not a string hands an empty text to the reader and
        // does not fall back on the kept one.
        text = value ? value->getString() : std::string();
    }
    HVRBattleReport report;
    // An empty answer means success; anything else is the reason for the refusal.
    const std::string why = HVRBattleReport::read(text, report);
    if (!why.empty()) {
        refuse(why);
        return false;
    }
    // Stored only after a good read, so a refused reply leaves the earlier report in place for
    // requestBattleInfo.
    if (reply) m_reportText = std::move(text);
    apply(report);
    return true;
}

HVRBattlePlayer* HVRBattleManager::createBPlayer(const HVRBattleReport::Player* player, int side) {
    if (!player) return nullptr;
    HVRBattlePlayer* record = HVRBattlePlayer::create();
    record->setPlayerid(player->playerid);
    record->setPlayername(player->playername);
    record->setPlayerlevel(player->playerlevel);
    record->setPic(player->pic);
    record->setReputation(player->reputation);
    // The side is the caller's choice, not part of the player's record: apply gives 0 to the
    // attacker and 1 to the defender.
    record->setSide(side);
    Array* members = Array::createWithCapacity(player->members.size());
    for (const HVRBattleReport::Unit& unit : player->members) members->addObject(hero(unit, false));
    record->setMember(members);
    Array* generals = Array::createWithCapacity(player->generals.size());
    for (const HVRBattleReport::Unit& unit : player->generals) generals->addObject(hero(unit, true));
    record->setGenerals(generals);
    return record;
}

void HVRBattleManager::apply(const HVRBattleReport& report) {
    HVRBattleObjectManager* battle = HVRBattleObjectManager::shared();
    battle->setAttacker(createBPlayer(&report.attacker, 0));
    battle->setDefender(createBPlayer(&report.defender, 1));
    // These three lists are only cleared, so nothing from the battle before shows up in this one.
    emptied([&] { return battle->getRewardSpecialItems(); }, [&](Array* a) { battle->setRewardSpecialItems(a); });
    emptied([&] { return battle->getBattleRewardRes(); }, [&](Array* a) { battle->setBattleRewardRes(a); });
    emptied([&] { return battle->getDefGenerals(); }, [&](Array* a) { battle->setDefGenerals(a); });
    battle->setWinside(report.winside);
    battle->setBattleType(report.battleType);
    battle->setMaxRound(report.maxRound);
    battle->setFround(report.fround);
    battle->setAttForces(report.attForces);
    battle->setDefForces(report.defForces);
    battle->setAttRemainForces(report.attRemainForces);
    battle->setDefRemainForces(report.defRemainForces);

    Array* sequences = emptied([&] { return battle->getBattleSequences(); }, [&](Array* a) { battle->setBattleSequences(a); });
    sequences->reserve(static_cast<size_t>(report.sequenceCount));
    // Every round gets its sequence before any entry is placed, including rounds in which nothing
    // happens. A count of 3 makes rounds 0 to 2, and the index in the array is the round number.
    for (int round = 0; round < report.sequenceCount; ++round) {
        HVRBattleSequenceObject* sequence = HVRBattleSequenceObject::create();
        sequence->setResults(Array::create());
        sequences->addObject(sequence);
    }
    for (const HVRBattleReport::Entry& entry : report.entries) {
        HVRBattleResult* result = HVRBattleResult::create();
        result->actorSide = entry.actorSide;
        result->actorKind = entry.actorKind;
        result->actorPos = entry.actorPos;
        result->type = entry.type;
        result->value = entry.value;
        result->skillId = entry.skillId;
        result->duration = entry.duration;
        result->targetSide = entry.targetSide;
        result->targetKind = entry.targetKind;
        result->targetPos = entry.targetPos;
        result->round = entry.round;
        result->setAttackPos(HVRBattleGrid::create(entry.attackCol, entry.attackRow));
        // The entry owns the hits from hitBegin up to but not including hitEnd in one array shared
        // by all entries: 4 and 7 mean hits 4, 5 and 6. The end must not lie below the begin,
        // since the difference is unsigned.
        Array* hurts = Array::createWithCapacity(entry.hitEnd - entry.hitBegin);
        for (uint32_t i = entry.hitBegin; i < entry.hitEnd; ++i) {
            HVRSequenceResult* hit = HVRSequenceResult::create();
            hit->round = report.hits[i].round;
            hit->type = report.hits[i].type;
            hit->value = report.hits[i].value;
            hurts->addObject(hit);
        }
        // The replay takes hits out of this list as they land, so playing a battle again needs a
        // fresh apply.
        result->setHurtList(hurts);
        // Cut from the shared skillHits array in the same half-open way. Each of these names the
        // unit it strikes, which BattleUnit::skResultHandle compares with itself.
        Array* skillHurts = Array::createWithCapacity(entry.skillEnd - entry.skillBegin);
        for (uint32_t i = entry.skillBegin; i < entry.skillEnd; ++i) {
            const HVRBattleReport::SkillHit& from = report.skillHits[i];
            HVRSkillHurtResult* hit = HVRSkillHurtResult::create();
            hit->side = from.side;
            hit->kind = from.kind;
            hit->pos = from.pos;
            hit->type = from.type;
            hit->value = from.value;
            skillHurts->addObject(hit);
        }
        result->setSkillhHurtEffs(skillHurts);
        // An entry with a negative round belongs to no sequence and is left out. Any other round
        // must be below sequenceCount, because it is used directly as the index.
        if (entry.round >= 0) {
            auto* sequence = static_cast<HVRBattleSequenceObject*>(sequences->objectAtIndex(static_cast<size_t>(entry.round)));
            sequence->getResults()->addObject(result);
        }
    }
    // Posted last, so that observers find the battle objects complete.
    HVRNotificationCenter::sharedNotificationCenter()->postNotification(notice::kCityResourcesUpdate);
}

void HVRBattleManager::mailFightReport(const std::string& reportUid) {
    // Only an account with gmFlag 1 can open a report from a mail; for others the call ends
    // silently.
    if (HVRGlobalData::shared()->playerInfo.gmFlag != 1) return;
    auto* command = new MailFightReportCommand(reportUid);
    command->setSuccessCallback(CallFuncO::create(this, &HVRBattleManager::goToBattle, nullptr));
    // Gives up this method's reference, so the command must not be used after this call.
    command->sendAndRelease();
}

void HVRBattleManager::goToBattle(Ref*) {
    // Reads no report itself: the battle objects must be filled before the scene opens. The
    // argument exists only so that the method can serve as a command's callback.
    HVRGameController::getInstance()->removeWaitInterface();
    HVRSceneController::getInstance()->gotoScene(2, false, true, 1);
    HVRNotificationCenter::sharedNotificationCenter()->postNotification(notice::kTransitionFinished);
}

void HVRBattleManager::requestBattleInfo(int kind, int, int energyCost) {
    // The request count and the kind are recorded even when the report is then refused.
    ++m_battleRequests;
    m_lastBattleKind = kind;
    HVRBattleReport report;
    const std::string why = HVRBattleReport::read(m_reportText, report);
    if (!why.empty()) {
        refuse(why);
        return;
    }
    // Energy is charged only once the report has been read, so a refusal costs nothing.
    HVRGlobalData::shared()->energy -= energyCost;
    if (auto* screen = HVRMainScreenSeam::current()) screen->UIHide();
    // Must be read before goToBattle, which changes the current scene.
    m_returnSceneId = HVRSceneController::getInstance()->getCurrentSceneId();
    apply(report);
    goToBattle();
}

// Folds the three eastern directions onto their western mirrors and returns any other text
// unchanged. "E" and "W" both give "W", so a caller that mirrors the picture has to decide that
// from the original direction.
std::string HVRBattleManager::getWalkDirect(const std::string& direction) {
    if (direction == "NE") return "NW";
    if (direction == "SE") return "SW";
    if (direction == "E") return "W";
    return direction;
}

