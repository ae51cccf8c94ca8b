// Fuzzes the record parsers: any JSON object, turned into engine dictionaries, is fed to every
// chat, equipment, activity, alliance war and small-record parser, whole and by its parts (each
// value that is a dictionary is parsed too). Invalid JSON is ignored; the input text itself also
// goes to the fight-log reader, which reads JSON of its own.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "Engine.h"
#include "JsonToDict.h"
#include "../support/RunFolder.h"
#include "Ext/HVRCommonUtils.h"
#include "Ext/HVRSafeObject.h"
#include "controller/HVRActivityController.h"
#include "controller/HVRCompTimeForPlayController.h"
#include "controller/HVREQUMController.h"
#include "controller/HVREquipmentController.h"
#include "controller/HVRGoldMineController.h"
#include "controller/HVRSocialController.h"
#include "model/HVRAchievementInfo.h"
#include "model/HVRActivityEventInfo.h"
#include "model/HVRActivityEventObj.h"
#include "model/HVRActivityInfo.h"
#include "model/HVRAffairInfo.h"
#include "model/HVRAllianceActInfo.h"
#include "model/HVRAllianceDonateInfo.h"
#include "model/HVRAllianceFightInfo.h"
#include "model/HVRAllianceGiftInfo.h"
#include "model/HVRAllianceRankInfo.h"
#include "model/HVRAllianceTeamInfo.h"
#include "model/HVRAllianceTerritoryInfo.h"
#include "model/HVRChatInfo.h"
#include "model/HVRChatMailInfo.h"
#include "model/HVRChatShieldInfo.h"
#include "model/HVRDailyActBoxInfo.h"
#include "model/HVRDailyActItemInfo.h"
#include "model/HVRDictReader.h"
#include "model/HVREQUMinfo.h"
#include "model/HVREnemyInfo.h"
#include "model/HVREquipSuitInfo.h"
#include "model/HVREquipmentInfo.h"
#include "model/HVREquipmentRankInfo.h"
#include "model/HVRFirstPayInfo.h"
#include "model/HVRGlobalData.h"
#include "model/HVRMailDialogInfo.h"
#include "model/HVRMailInfo.h"
#include "model/HVRYuanJunInfo.h"

namespace {

// Parsers of the blocks appended at the end register here; each runs on every dictionary that
// parseAll sees and leaves nothing behind between inputs.
using ExtraParser = void (*)(engine::Dictionary*);
// The list is a local static, built on the first call. The registrars further down are globals
// that call this while the program is still starting, so the list has to exist as soon as one of
// them asks for it.
std::vector<ExtraParser>& extraParsers() {
    static std::vector<ExtraParser> parsers;
    return parsers;
}
// Constructing an object of this type is the registration. A block defines one as a
// namespace-scope constant, which puts its parser in the list before the first input is run, so a
// new block needs no change to parseAll.
struct RegisterParser {
    explicit RegisterParser(ExtraParser parser) { extraParsers().push_back(parser); }
};

// Feeds one dictionary to the parsers as if it were each kind of record in turn. Results are
// mostly dropped, since the point is that reading and the getters after it survive odd values. It
// can run several times for one input, and the controllers purged in LLVMFuzzerTestOneInput keep
// their state between those runs.
void parseAll(engine::Dictionary* d) {
    HVRChatInfo chat(d);
    HVRChatMailInfo::create(chat, true);
    HVRChatShieldInfo shield;
    shield.maxCount = 3;
    shield.addToList(d);
    // The cast gives null when "list" is missing or holds something other than an array, so parse
    // has to cope with null as well as with a real list.
    shield.parse(dynamic_cast<engine::Array*>(d->objectForKey("list")));
    shield.isReachLimit();

    // Only the dialog is filled from the dictionary. The mail stays as created, so the chat mail
    // is built from an empty mail joined with a fuzzed dialog.
    HVRMailInfo* mail = HVRMailInfo::create();
    HVRMailDialogInfo* dialog = HVRMailDialogInfo::create();
    dialog->parse(d);
    HVRChatMailInfo::create(mail, dialog, true, 0);

    HVREquipmentInfo equipment(d);
    std::string shown;
    float value = 0;
    equipment.getPartDiasValues(shown, value);
    HVREquipSuitInfo suit(d);
    // The workshop's data set and one owned piece, with a worn piece's totals.
    HVREquipmentController* workshop = HVREquipmentController::getInstance();
    // The order matters: the data set is loaded first, then a piece is parsed and the owned pieces
    // are added, and only then are the totals and the bag list worked out from them. The workshop
    // is shared, so a nested dictionary meets what the outer one left in it.
    workshop->retInitData(d);
    workshop->parseEquip(d);
    workshop->addEquip(HVRDictReader::findArray(d, "equipArray"));
    workshop->makeEffectValue();
    workshop->getAllBagEquipments();
    HVREquipmentRankInfo::create()->update(d);
    HVREQUMinfo piece(d);
    piece.getShowEffect();
    piece.getQualityByColor();
    // Reads the same dictionary a second time through the constructor's other mode, chosen by the
    // flag, so both ways of building the record see the same values.
    HVREQUMinfo definition(d, true);

    HVRActivityEventInfo score;
    score.parse(d);
    HVRActivityEventObj* entry = HVRActivityEventObj::create();
    entry->parse(d);
    entry->toDic();
    HVRActivityInfo::create()->parse(d);
    HVRAchievementInfo achievement;
    achievement.updateData(d);
    // Set by hand so that updateNumData starts on a visible achievement, whatever updateData made
    // of the input.
    achievement.visible = true;
    achievement.updateNumData(d);
    HVRDailyActItemInfo task;
    task.initData(d);
    // Applies the dictionary again to a task that initData has already filled, which covers the
    // update of an existing record and not just a first read.
    task.updateData(d, true);
    task.getIcon();
    HVRDailyActBoxInfo::create()->updateData(d);
    HVRFirstPayInfo firstPay;
    firstPay.parse(d);
    HVRCommonUtils::initActivity(d);
    HVRCommonUtils::initAct7DayTaskInfo(d, true);

    HVRYuanJunInfo::create()->parseInfo(d);
    HVRAllianceTeamInfo::create()->parseInfo(d);
    HVRAllianceTerritoryInfo::create()->parseInfo(d);
    HVRAllianceActInfo siege;
    siege.parse(d);
    HVRAllianceGiftInfo::create()->updateInfo(d);
    // The refresh time is passed separately but comes from the same dictionary, so it is as
    // arbitrary as the rest of the record.
    HVRAllianceDonateInfo::create()->update(d, HVRDictReader::getDouble(d, "refreshTime"));
    HVRAllianceRankInfo::create()->update(d);

    HVRAffairInfo::create()->parse(d);
    HVREnemyInfo::create(d);

    // The registered blocks run last, in the order of their registrars in the source, once for
    // each dictionary given to parseAll. One that fills shared data has to empty it before
    // returning, or the next dictionary starts on its leftovers.
    for (ExtraParser parser : extraParsers()) parser(d);
}

}  // namespace

// Runs once, before the first input. HVRGlobalData is set up here and is not purged between
// inputs, so these settings carry over, and so does whatever a parser writes there unless it is
// cleared by hand.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::setLogSink([](const std::string&) {});
    // The key-value store, should a parser open it, keeps its file in a folder of the run's own.
    static RunFolder run("hvr-records-fuzz");
    // With an empty path the engine keeps the writable path it already had.
    if (!run.path.empty()) engine::FileUtils::getInstance()->setWritablePath(run.path);
    HVRGlobalData::shared()->setWorldTime(1450000000, 8);
    // A force above 0 keeps the text table from reading the key-value store (a file).
    HVRGlobalData::shared()->setPlayerForce(2);
    // Gives the player an alliance id, so that a parser looking at it finds a non-empty one.
    HVRGlobalData::shared()->playerInfo.allianceInfo.uid = "al1";
    return 0;
}

// The raw text goes to the fight-log reader first, whether or not it is valid JSON. The record
// parsers run only if it is a JSON object. The cleanup at the end is reached in both cases, so a
// refused input also leaves the shared state emptied.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string text(reinterpret_cast<const char*>(data), size);
    // The holder keeps a reference of its own, so the one that came with new is given back at once
    // and the object lives until line goes out of scope. Without that release one object would
    // leak per input.
    HVRSafeObject<HVRAllianceFightInfo> line(new HVRAllianceFightInfo());
    line->release();
    line->parseInfo(text);
    if (engine::Dictionary* d = jsonTextToDict(text)) {
        // The whole dictionary comes first, then its direct values that are dictionaries, one
        // level down. For {"a":{"b":{}}} parseAll runs on the outer object and on the value of
        // "a", but not on the value of "b".
        parseAll(d);
        for (const auto& item : *d)
            if (auto* inner = dynamic_cast<engine::Dictionary*>(item.second)) parseAll(inner);
    }
    // Nothing may pile up between inputs.
    HVRGlobalData::shared()->playerInfo.allianceInfo.territory.clear();
    // These controllers are purged once per input, after the outer and the nested dictionaries
    // have all been parsed. The registered blocks purge the controllers they use themselves, at
    // the end of each call.
    HVREquipmentController::purgeData();
    HVRActivityController::purgeData();
    HVRCompTimeForPlayController::purgeData();
    HVRGoldMineController::purgeData();
    HVRSocialController::purgeData();
    // Has to come after the loop and the purges: the dictionary tree is autoreleased and goes away
    // here, along with whatever the parsers and the purging left in the pool.
    engine::AutoreleasePool::getInstance()->clear();
    return 0;
}

// ---------------------------------------------------------------------------------------------
// Gold-store offers, month cards, small records, player updates, ranking and search rows, quests,
// queues, resources, reward items and push settings.
// ---------------------------------------------------------------------------------------------

#include "controller/HVRBuildingController.h"
#include "controller/HVRQueueController.h"
#include "model/HVRGCMRewardInfo.h"
#include "model/HVRGoldExchangeItem.h"
#include "model/HVRMaterialInfo.h"
#include "model/HVRMedalInfo.h"
#include "model/HVRMonthCardInfo.h"
#include "model/HVROfficeInfo.h"
#include "model/HVRPlayerInfo.h"
#include "model/HVRPlayerRankInfo.h"
#include "model/HVRPlayerSearchInfo.h"
#include "model/HVRPushSettingInfo.h"
#include "model/HVRQuestInfo.h"
#include "model/HVRQueueInfo.h"
#include "model/HVRResourceInfo.h"
#include "model/HVRRewardItem.h"

namespace {

// Reads the dictionary as offers, cards, players, quests, queues and rewards, then calls the
// getters that work on the parsed fields. Most records are local or autoreleased; the controllers
// these calls may have brought to life are purged at the end.
void parseOffersAndSmallRecords(engine::Dictionary* d) {
    HVRGoldExchangeItem* offer = HVRGoldExchangeItem::create(d);
    offer->toString();
    offer->toJson();
    HVRMonthCardInfo* card = HVRMonthCardInfo::create(d);
    card->addTime();
    card->resetCard();
    card->isAlreadyReward();
    card->buyCard();
    // Comes after the other calls, so that they work on the card as parsed from the dictionary,
    // and the card is then made to take a null record.
    card->setServerInfo(nullptr);
    HVRFirstPayInfo::create()->parse(d);

    HVRMaterialInfo material(d);
    material.getQualityByColor();
    HVRMedalInfo medal;
    medal.setXmlData(d);
    HVROfficeInfo::create()->parse(d);
    HVRGCMRewardInfo notice(d);

    HVRPlayerInfo player;
    // The record is applied to a separate local player that already has an id, and not to the
    // playerInfo in HVRGlobalData.
    player.uid = "someone else";
    player.updateInfo(d);
    for (const char* key : {"win_rate", "power_sum", "war_win"}) player.getAttributeByKey(key);
    player.getPayLevel();
    HVRPlayerRankInfo::create()->update(d, 0);
    HVRPlayerSearchInfo::create(d);

    HVRQuestInfo* quest = HVRQuestInfo::create();
    quest->parse(d);
    quest->parseServerDic(d);
    // The repeat is intended: the second call meets a quest that already carries the values of the
    // first.
    quest->parseServerDic(d);
    quest->getName();
    quest->getIcon1();
    HVRQueueInfo queue(d);
    // Asking the copy for its time, and not the original, puts the copied fields to use.
    HVRQueueInfo copy(queue);
    copy.getTime();
    HVRGlobalData::shared()->resources.setResourceData(d);
    // Type and id both come from the input, so a name is also asked for pairs that match no known
    // reward.
    HVRRewardItem::create(HVRDictReader::getInt(d, "type"), HVRDictReader::getInt(d, "itemId"))->getItemName();
    HVRPushSettingInfo::create()->parse(d);

    // Purging here, and not at the end of the input, gives the next dictionary fresh controllers.
    HVRBuildingController::purgeData();
    HVRQueueController::purgeData();
}

const RegisterParser registerOffersAndSmallRecords(parseOffersAndSmallRecords);

}  // namespace

// ---------------------------------------------------------------------------------------------
// Pray, science, alliance science and scrolls; server list, talents, tavern and city tiles; the
// titan; items, merchant offers and item rewards; training, hospital, reinforcement and
// equipment definitions.
// ---------------------------------------------------------------------------------------------

#include "controller/HVRArmyController.h"
#include "controller/HVRScienceController.h"
#include "controller/HVRTalentController.h"
#include "controller/HVRToolController.h"
#include "model/EquipmentInfo.h"
#include "model/HVRAllianceScienceInfo.h"
#include "model/HVRBigTileInfo.h"
#include "model/HVRSacrificeInfo.h"
#include "model/HVRScienceInfo.h"
#include "model/HVRScienceItemInfo.h"
#include "model/HVRScrollsInfo.h"
#include "model/HVRServerInfo.h"
#include "model/HVRTalentInfo.h"
#include "model/HVRTavernConfig.h"
#include "model/HVRTavernInfo.h"
#include "model/HVRTileInfo.h"
#include "model/HVRTitanHeroInfo.h"
#include "model/HVRTitanLevelInfo.h"
#include "model/HVRTitanSkillInfo.h"
#include "model/HVRToolInfo.h"
#include "model/HVRTrainInfo.h"
#include "model/HVRTreatInfo.h"
#include "model/MerchantToolInfo.h"
#include "model/ToolRewardInfo.h"
#include "scene/Titan/HVRTitanController.h"

namespace {

// Goes through research, tiles, the titan, items and training in turn. Many records are built from
// the dictionary and then given it again, so that an update over filled fields is covered as well
// as a first read. The controllers are shared and are purged at the end.
void parseScienceItemAndTrainingRecords(engine::Dictionary* d) {
    HVRSacrificeInfo pray;
    pray.parse(d);
    pray.getLeftFreeCount();
    pray.canPray();
    pray.canFreePray();

    HVRScienceItemInfo science(d);
    science.initItemInfo(d);
    science.getCondition();
    science.CanResearch();
    science.getPositionIndex();
    science.getLine();
    HVRScienceInfo tree;
    tree.initScienceState(HVRDictReader::getArray(d, "list"));
    HVRAllianceScienceInfo* alliance = HVRAllianceScienceInfo::create(d);
    // The same record is read with the flag off, changed by a push and read with the flag on, so
    // each step works on what the one before it left.
    alliance->SetInfoFromServer(d, false);
    alliance->UpdatePushInfo(d);
    alliance->SetInfoFromServer(d, true);
    HVRScrollsInfo::create(d)->getNamePng();

    HVRServerInfo server(d);
    HVRTalentInfo* talent = HVRTalentInfo::create(d);
    // The talent is entered under the id the input gave it before isLock is asked, so a lookup
    // through the controller can find it. The purge below takes it out again.
    HVRTalentController::getInstance()->talents[talent->id] = talent;
    talent->isLock();
    HVRTavernConfig tavern;
    tavern.parse(d);
    HVRTavernInfo hero;
    hero.parse(d);
    HVRTileInfo::create(d)->SetInfoFromXml(d);
    HVRBigTileInfo::create(d)->SetInfoFromXml(d);

    HVRTitanHeroInfo titan("fuzz");
    titan.initSkills(d);
    // The names come from the titan's own skill list, so only existing skills are levelled. This
    // is done before the two updates, which then work on a titan whose skills all have a level
    // set.
    for (const auto& entry : titan.getSkills()) titan.setSkillLevel(entry.first, 1);
    titan.updateDPS();
    titan.updateClickDamage();
    HVRTitanSkillInfo skill("fuzz");
    skill.initBuffs(d);
    skill.initPrices(d);
    skill.initBaseDamages(d);
    for (const auto& buff : skill.getBuffs()) buff->setUnlocked(true);
    // Buffs, prices and base damages are loaded before a level is chosen, since the calls below
    // depend on both. The cast lets a negative level through as a huge one: -1 becomes 4294967295,
    // so damage and price are also asked far beyond the end of a table.
    skill.setCurLevel(static_cast<unsigned>(HVRDictReader::getInt(d, "level")));
    skill.getDamage();
    skill.getPrice(skill.getCurLevel());
    HVRTitanLevelInfo level;
    level.init(HVRDictReader::getInt(d, "level"));

    HVRToolInfo* tool = HVRToolInfo::create(d);
    tool->SetInfoFromServer(d, false);
    tool->SetInfoFromServer(d, true);
    // The count is taken from the input as it is, negative or zero included, before the names and
    // the dictionary form are asked for.
    tool->setCNT(HVRDictReader::getInt(d, "cnt"));
    tool->getName();
    tool->getNameWithoutLv();
    tool->toDic();
    MerchantToolInfo::create(d)->SetBestFromServer(d);
    ToolRewardInfo::create(d);

    HVRTrainInfo::create(d)->updateTrainInfo(d);
    HVRTreatInfo treat(d);
    EquipmentInfo::create(d)->SetInfoFromServer(d);

    // Shared controllers may have been created by the parsers without being named above, so the
    // whole group is dropped and the next dictionary starts without old talents, items or
    // research.
    HVRScienceController::purgeData();
    HVRTalentController::purgeData();
    HVRToolController::purgeData();
    HVRArmyController::purgeData();
    HVRTitanController::destroyInstance();
}

const RegisterParser registerScienceItemAndTrainingRecords(parseScienceItemAndTrainingRecords);

}  // namespace

// ---------------------------------------------------------------------------------------------
// Building records, generals with their skills, cool-downs and attributes, altar heroes and
// captured lords.
// ---------------------------------------------------------------------------------------------

#include "controller/HVRGeneralManager.h"
#include "model/HVRAttributeInfo.h"
#include "model/HVRFunBuildInfo.h"
#include "model/HVRGeneralInfo.h"
#include "model/HVRGeneralSkillInfo.h"
#include "model/HVRHeroInfo.h"
#include "model/HVRLeaderInfo.h"
#include "model/HVRSkillCDInfo.h"

namespace {

// Works partly on the shared game data: the parsed building and general are stored there, so that
// calls which look them up by id can find them. The containers are emptied at the end.
void parseBuildingsGeneralsAndHeroes(engine::Dictionary* d) {
    HVRGlobalData* data = HVRGlobalData::shared();
    HVRFunBuildInfo building(d);
    // The main building writes the key-value store, a file: keep the fuzzed record off it.
    if (building.type == HVRFunBuildInfo::kMainBuildingType) building.type = 0;
    // Runs after the type has been replaced, so the update does not start from the main building's
    // type.
    building.SetInfoFromServer(d);
    building.isUnLock();
    building.getInfomationByLv(HVRDictReader::getInt(d, "level"));
    // Level 1 is asked as well, so that an ordinary level is covered even when the input names an
    // absurd one.
    building.getInfomationByLv(1);
    data->buildings[building.itemId] = building;
    HVRFunBuildInfo copy(building);
    copy.isUnLock();

    HVRGeneralInfo general(d);
    general.updateGeneralData(d);
    general.getAbilityIndex(HVRDictReader::getString(d, "id"));
    general.getUsePoint("50000");
    general.checkHaveStudy(HVRDictReader::getString(d, "skillId"));
    general.getAbilityBySkillId(HVRDictReader::getString(d, "skillId"));
    // Stored before the skills are walked, so that a skill which looks for its general through the
    // shared data finds one under this uuid.
    data->generals[general.uuid] = general;
    for (const auto& tree : general.skillTrees)
        for (const auto& skill : tree.second) {
            // Each skill of the local general is asked for its lock and whether it connects to the
            // skill id named in the input, which may belong to another tree or to no skill at all.
            skill.second->isLocked();
            skill.second->canConnect(HVRDictReader::getString(d, "skillId"));
        }
    // This general is filled from a definition id alone, with no server record, the opposite case
    // to the one above.
    HVRGeneralInfo unowned;
    unowned.setXMLGeneralInfo(HVRDictReader::getString(d, "generalId"));
    HVRGeneralInfo::parseCDTime(d);
    HVRSkillCDInfo::create()->parse(d);
    HVRAttributeInfo::create(d);

    HVRHeroInfo hero(d);
    hero.setHeroInfo(d);
    hero.setFinishiTime(d);
    hero.getHeroStatus();
    // The end time is set last, straight from the input, so it replaces whatever the earlier calls
    // worked out and the copy below is taken with it.
    hero.setEndTime(HVRDictReader::getDouble(d, "et"), true);
    HVRHeroInfo heroCopy(hero);
    heroCopy.isLock();
    HVRLeaderInfo leader(d);
    leader.update(d);

    // Without this, buildings and generals would pile up under whatever ids the inputs invent, and
    // a crash could depend on earlier inputs and not be repeatable from its own alone.
    data->buildings.clear();
    data->buildingsUnderWay.clear();
    data->generals.clear();
    HVRGeneralManager::purgeData();
    HVRBuildingController::purgeData();
}

const RegisterParser registerBuildingsGeneralsAndHeroes(parseBuildingsGeneralsAndHeroes);

}  // namespace

// ---------------------------------------------------------------------------------------------
// The login data set's sections: resources, mail counts, the login lottery, status effects, the
// world and general configuration and the game data's own section readers.
// ---------------------------------------------------------------------------------------------

#include "model/HVRGeneralConfig.h"
#include "model/HVRLoginLotteryInfo.h"
#include "model/HVRMailCountObj.h"
#include "model/HVRWorldConfig.h"
#include "model/stateEffect.h"

namespace {

// The first half parses into local objects. The second half hands the same dictionary to the
// readers of the shared game data, each of which takes it for its own section, so one input can
// carry keys for several sections at once.
void parseLoginSections(engine::Dictionary* d) {
    HVRResourceInfo resources(d);
    HVRMailCountObj counts(d);
    HVRLoginLotteryInfo lottery;
    lottery.update(d);
    HVRLoginLotteryInfo::newGenerals(d);
    stateEffect effect(d);
    HVRWorldConfig world;
    world.parse(d);
    HVRGeneralConfig general;
    general.parse(d);
    HVRGlobalData::GoldByTimeTable gold;
    gold.parse(d);
    HVRGlobalData::ResGoldTables tiers;
    tiers.parse(d);

    HVRGlobalData* data = HVRGlobalData::shared();
    data->parseLoginReply(d);
    data->parseLord(d);
    data->parseCityDefence(d);
    data->parseMixedInfo(d);
    data->parseEffects(d);
    data->parseEffectStates(d);
    data->parseStatusEffects(HVRDictReader::getArray(d, "status"));
    // The effect and status containers belong to the shared data and outlive this call, so they
    // are emptied here to keep entries of one dictionary from showing up while the next is read.
    data->effects.clear();
    data->statusEndTimes.clear();
    data->statusEffects.clear();
}

// As the last registrar in the source, this one puts its parser at the end of the list, so the
// login sections are read after the other blocks have cleaned up.
const RegisterParser registerLoginSections(parseLoginSections);

}  // namespace
