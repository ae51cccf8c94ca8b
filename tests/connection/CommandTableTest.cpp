/*
 * Holds a large table of server commands to two shared rules: a command claims only replies that
 * are its own, and an error reply takes the road its row names. Both parameterised tests run once
 * per row of kRows. A test builds a new command through the row's factory, puts one result log
 * into the success and the fail slot, feeds in hand-made replies and reads the claim, the log and
 * the game controller's spinner. Because the controllers are global, TearDown lets delayed work
 * finish and then clears up before the next row.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <string>

#include "Ext/ChatService/ChatServiceTarvel.h"
#include "command/AllianceMembershipCommands.h"
#include "command/AccountCommands.h"
#include "command/AllianceCooperationCommands.h"
#include "command/AllianceEconomyCommands.h"
#include "command/AllianceRankCommands.h"
#include "command/BuildingCommands.h"
#include "command/ChatCommands.h"
#include "command/AchievementCommands.h"
#include "command/CommonCommands.h"
#include "command/EquipmentCommands.h"
#include "command/EventCommands.h"
#include "command/FriendCommands.h"
#include "command/GeneralCommands.h"
#include "command/KingdomCommands.h"
#include "command/LoginCommands.h"
#include "command/MailSendCommands.h"
#include "command/MissileCommands.h"
#include "command/PlayerCityCommands.h"
#include "command/QueueCommands.h"
#include "command/QuestNoticeCommands.h"
#include "command/RewardCommands.h"
#include "command/ToolCommands.h"
#include "command/UpdatePicCommand.h"
#include "controller/HVRGameController.h"
#include "controller/HVRLuaController.h"
#include "controller/HVRMailController.h"
#include "logincommands/LoginCommandsFixture.h"
#include "model/HVRGlobalData.h"
#include "model/HVRMailInfo.h"

using namespace engine;

namespace {

// What a reply of the command's name with a non-empty "errorCode" does.
enum class OnError {
    // In the log this road has two shapes. "al.join" has the fail code kServerError, so its log
    // holds that one code; "user.lv" has -1, so its log stays empty although the reply is claimed
    // and the spinner goes. A repeated error reply is claimed as well and adds nothing to the log.
    kErrorRoad,  ///< claimed as an error: spinner removed, the fail callback as the row says
    // The reply with "errorCode" gets true from handleRecieve like a plain one, and a code that
    // reaches the log has to be kSuccess. "logout" and "build.move" are such rows. The spinner
    // check runs the other way round here: the test fails if the spinner is gone, so a command
    // that gains an error test must have its row changed to kErrorRoad.
    kSuccess,    ///< the command has no error test: claimed as a success, the spinner stays
    // For the claim and the log this equals kSuccess; it is a value of its own because the spinner
    // is expected to be gone afterwards. The rows "al.science.donate" and "hvr.friend.apply" use
    // it.
    kHandedOn,   ///< no error test either; its controller takes the spinner the request showed
    // Refusing an error is not the same as refusing the name: "login.init", the row that uses this
    // value, must still claim a reply with empty parameters. With an "errorCode" its handleRecieve
    // returns false and nothing reaches the log.
    kUnclaimed,  ///< not the command's reply: offered on, the spinner stays
};

// One command class: how it is built, the name it is sent with, what an error reply does and,
// where it has one, a reply of its name that its extra match refuses.
struct CommandRow {
    // Compared with getCommand() character by character, so case counts: "Get.King.Present.Info"
    // and "feedReward" have to be written just as the commands send them. It also goes into the
    // "cmd" of the replies the tests build, and it names the test unless label is set. It need not
    // be unique; "al.rank" stands in three rows with three classes.
    const char* name;
    // A plain function pointer, so a factory lambda can capture nothing and writes its constructor
    // arguments out. The command is built when a test calls it, not when the table is filled. That
    // matters because a command takes its base time from the server clock at construction, and the
    // "chat.room.msg" factory writes to global controllers. It runs once per test, so twice per
    // row, and each result carries a creation reference that the caller must release.
    CommandBase* (*make)();
    // Drives three expectations of the error test at once: whether the reply is claimed, whether
    // the spinner is gone and whether failCode is looked at. The claim test does not read it, so a
    // wrong value shows up only in ErrorReplyEndsOnTheOneErrorRoad.
    OnError onError;
    // Nobody is marked by -1 and not by 0 because 0 is a real outcome: "skill.use" and
    // "hero.puton" call the fail callback with kSuccess, so their log must hold one 0, while
    // "user.lv" with -1 must leave it empty. The value is read only for kErrorRoad; rows of the
    // other kinds carry -1 to fill the place.
    int failCode;               ///< the fail callback's code on the error road; -1: nobody is called
    // Two kinds occur. For "lua.shop.buy", "user.update.picVer" and "activation.code" the reply
    // lacks "params" altogether; for others, such as "pay", it carries the parameters of another
    // order or operation. The "cmd" inside has to equal name, or the reply would be refused for
    // its name and prove nothing about the extra match. The text must be valid JSON, since
    // json::parse throws on anything else.
    const char* refusedReply;   ///< JSON of a reply of the name that is not the command's, or null
    // The default lets a row with a name of its own end after refusedReply. Where a name is
    // shared, one row may go without a label: "user.hero" stands plain for HeroCommand and as
    // "user_hero_rename" for ChangeHeroName. Labels also tell apart two rows of one class with
    // different arguments, as in "lottery_start_wheel" and "lottery_start_cards".
    const char* label = nullptr;  ///< the case's name where several classes share the command name
};

// GoogleTest finds this overload through argument-dependent lookup, so it has to stay in the
// namespace of CommandRow. Without it a failing case would print the struct as raw bytes, pointers
// included, which can change from run to run; with it the report says, for example, al.join. It
// prints the name and not the label, so for rows that share a name the test's own name makes the
// difference.
void PrintTo(const CommandRow& row, std::ostream* out) { *out << row.name; }

// A new row gives its values in the order of CommandRow: name, factory, handling of an error, fail
// code, refused reply and, if the name is already taken, a label. The order of the rows only sets
// the order of the tests. One class may fill several rows: CountryChatCommand appears as
// "chat.country" and "al.msg", HVREQUMCommand as "hero.puton" and "hero.takeoff", and each object
// must then claim the name it was built to send.
const CommandRow kRows[] = {
    {"login", []() -> CommandBase* { return new LoginCommand(5, false); }, OnError::kSuccess, -1, nullptr},
    {"login.init", []() -> CommandBase* { return new InitCommand(); }, OnError::kUnclaimed, -1, nullptr},
    {"loginAward.receive", []() -> CommandBase* { return new LoginRewardCommand(); }, OnError::kErrorRoad,
     NetResult::kServerError, nullptr},
    {"logout", []() -> CommandBase* { return new LogoutCommand(); }, OnError::kSuccess, -1, nullptr},
    {"new_account", []() -> CommandBase* { return new NewACCCommand(0, 1); }, OnError::kErrorRoad, -1, nullptr},
    {"user.clean.post", []() -> CommandBase* { return new UserCleanPostCommand(); }, OnError::kSuccess, -1, nullptr},
    {"lua.shop.buy", []() -> CommandBase* { return new LuaCommand("lua.shop.buy", nullptr); }, OnError::kSuccess, -1,
     R"({"cmd": "lua.shop.buy"})"},
    {"alliance.sign", []() -> CommandBase* { return new SimpleCommand("alliance.sign"); }, OnError::kErrorRoad,
     NetResult::kServerError, nullptr},
    {"bind.gaid", []() -> CommandBase* { return new UserBindGaidCommand("ad-1"); }, OnError::kSuccess, -1, nullptr},
    {"user.update.picVer", []() -> CommandBase* { return new UpdatePicCommand(); }, OnError::kErrorRoad, -1,
     R"({"cmd": "user.update.picVer"})"},
    {"stat.tt", []() -> CommandBase* { return new GuideRecordCommand("step-1"); }, OnError::kSuccess, -1, nullptr},
    {"mCard.reward", []() -> CommandBase* { return new MonthCardRewardCommand("406001"); }, OnError::kErrorRoad, 4,
     nullptr},
    {"push.record", []() -> CommandBase* { return new PushRecordCommand("", "tap"); }, OnError::kSuccess, -1, nullptr},
    {"suggestion.get", []() -> CommandBase* { return new TestFeedBackCommand(); }, OnError::kErrorRoad, -1, nullptr},
    {"world.user.rcr", []() -> CommandBase* { return new RebuildCommand(); }, OnError::kErrorRoad,
     NetResult::kServerError, nullptr},
    {"suggestion.save", []() -> CommandBase* { return new TestFeedBackSaveCommand("1.0.53", 3, "ok", "tester", 7); },
     OnError::kSuccess, -1, nullptr},
    {"visit.other", []() -> CommandBase* { return new VisitOtherCommand("u-7"); }, OnError::kErrorRoad, -1, nullptr},
    {"user.bind", []() -> CommandBase* { return new UserBindCommand("", "fb-1", "", "", "", 1, "", "Ann"); },
     OnError::kErrorRoad, -1, nullptr},
    {"bind.cancel", []() -> CommandBase* { return new UserBindCancelCommand("1"); }, OnError::kErrorRoad, -1, nullptr},
    {"levelUp.reward", []() -> CommandBase* { return new UserLevelRewardCommand(3); }, OnError::kErrorRoad, -1,
     nullptr},
    // A refused altar hero reaches the fail callback with code 4.
    {"altar.unlock", []() -> CommandBase* { return new UnlockAltarHeroCommand("300002"); }, OnError::kErrorRoad,
     NetResult::kServerError, nullptr},
    {"general.recruit", []() -> CommandBase* { return new GeneralRecruitCommand(); }, OnError::kSuccess, -1, nullptr},
    {"general.pick", []() -> CommandBase* { return new GamblePickCommand(); }, OnError::kSuccess, -1, nullptr},
    // A refused gift code fails without data; a reply without params is not the command's.
    {"activation.code", []() -> CommandBase* { return new CDkeyRewardCommand("CODE-1"); }, OnError::kErrorRoad,
     NetResult::kServerError, R"({"cmd": "activation.code"})"},
    {"gm.ch.sv", []() -> CommandBase* { return new GMCommand("", "", 0, ""); }, OnError::kErrorRoad, -1, nullptr},
    // A refused lord skill reaches the fail callback with code 0.
    {"skill.use", []() -> CommandBase* { return new UseSkillCommand("601000", "g-1"); }, OnError::kErrorRoad,
     NetResult::kSuccess, nullptr},
    {"user.lv", []() -> CommandBase* { return new UserLevelCommand(); }, OnError::kErrorRoad, -1, nullptr},
    {"get.leader.pt", []() -> CommandBase* { return new GetLeaderPointCommand(); }, OnError::kErrorRoad, -1,
     nullptr},
    {"get.monster.point", []() -> CommandBase* { return new HVRAllianceExploreCommand(); }, OnError::kErrorRoad, -1,
     nullptr},
    {"show.task7day.info", []() -> CommandBase* { return new CompTimeForPlayInfoCommand("1001"); },
     OnError::kErrorRoad, -1, nullptr},
    {"act.ls", []() -> CommandBase* { return new WorldActivityGetCommand(); }, OnError::kErrorRoad, -1, nullptr},
    {"show.status.item", []() -> CommandBase* { return new ShowStatusItemCommand(); }, OnError::kErrorRoad,
     NetResult::kServerError, nullptr},
    {"achieve.ls", []() -> CommandBase* { return new AchieveGetCommand(); }, OnError::kErrorRoad, -1, nullptr},
    {"medal.list", []() -> CommandBase* { return new MedalInitCommand(); }, OnError::kErrorRoad, -1, nullptr},
    {"daily.quest.ls", []() -> CommandBase* { return new DailyAcitveInitCmd(); }, OnError::kErrorRoad, -1, nullptr},
    // Achievements, medals, the activity score, the affairs and the daily boxes.
    {"medal.save", []() -> CommandBase* { return new MedalSaveCommand("3"); }, OnError::kErrorRoad, -1, nullptr},
    {"achieve.find", []() -> CommandBase* { return new AchieveFindCmd(); }, OnError::kSuccess, -1, nullptr},
    {"achieve.reward", []() -> CommandBase* { return new AchieveGetRewardCommand("a-1"); }, OnError::kErrorRoad, -1,
     nullptr},
    {"achieve.receive", []() -> CommandBase* { return new AchieveReceiveCommand("a-1"); }, OnError::kErrorRoad, -1,
     nullptr},
    {"score.login", []() -> CommandBase* { return new ActivityEventCommand(); }, OnError::kErrorRoad,
     NetResult::kServerError, nullptr},
    {"score.history", []() -> CommandBase* { return new ActivityScoreHistoryCommand(); }, OnError::kErrorRoad,
     NetResult::kServerError, nullptr},
    {"score.top.history", []() -> CommandBase* { return new ActivityLastHistoryCommand(); }, OnError::kErrorRoad,
     NetResult::kServerError, nullptr},
    {"affair.deal", []() -> CommandBase* { return new AffairDealCommand("u-1"); }, OnError::kErrorRoad, -1, nullptr},
    {"affair.refresh", []() -> CommandBase* { return new AffairRefreshCommand(1, 1); }, OnError::kErrorRoad, -1,
     nullptr},
    {"affair.reward", []() -> CommandBase* { return new AffairRewardCommand("u-1", 1); }, OnError::kErrorRoad, -1,
     nullptr},
    {"daily.quest.reward", []() -> CommandBase* { return new DailyActiveRewardCmd(); }, OnError::kErrorRoad, -1,
     nullptr},
    {"cross.server.ls", []() -> CommandBase* { return new GetAllServerListCommand(); }, OnError::kErrorRoad, -1,
     nullptr},
    // The city: building jobs hand every reply, errors included, to the building controller.
    {"build.upgrade", []() -> CommandBase* { return new FunBuildCommand("b-1", "build.upgrade", 0, 400000000); },
     OnError::kSuccess, -1, nullptr},
    {"build.collect", []() -> CommandBase* { return new FunBuildCommand("b-1", "build.collect", 0, 412000020); },
     OnError::kSuccess, -1, nullptr},
    {"build.destroy", []() -> CommandBase* { return new FunBuildCommand("b-1", "build.destroy", 0, 412000020); },
     OnError::kSuccess, -1, nullptr},
    {"build.create", []() -> CommandBase* { return new FunBuildCreate(423000, 6, "build.create", 0); },
     OnError::kSuccess, -1, nullptr},
    {"build.move", []() -> CommandBase* { return new FunBuildMove(6, 7, 0); }, OnError::kSuccess, -1, nullptr},
    // Its reply without a list removes the spinner as an error does.
    {"build.info", []() -> CommandBase* { return new FunBuildAllCommand(); }, OnError::kErrorRoad, -1, nullptr},
    {"tile.open", []() -> CommandBase* { return new TileOpenCommand(3, "tile.open", 0); }, OnError::kSuccess, -1,
     nullptr},
    {"animal.refresh", []() -> CommandBase* { return new HVRAnimalRefreshCommand(); }, OnError::kSuccess, -1,
     nullptr},
    {"animal.kill", []() -> CommandBase* { return new HVRAnimalKillCommand(1, 4); }, OnError::kSuccess, -1, nullptr},
    {"update.buildingcolor", []() -> CommandBase* { return new HVRUpdateBuildingColor(2); }, OnError::kErrorRoad, -1,
     nullptr},
    {"update.shili", []() -> CommandBase* { return new HVRUpdateShili(2); }, OnError::kErrorRoad, -1, nullptr},
    // Errors end the boost and give the item back; nobody is called.
    {"building.addOutPut", []() -> CommandBase* { return new BuildingAddOutPutCommand("b-1", 412000020, "", 0); },
     OnError::kErrorRoad, -1, nullptr},
    {"guider.reward", []() -> CommandBase* { return new HVRBuildingGuideGetResourceCommand(); },
     OnError::kErrorRoad, NetResult::kSuccess, nullptr},
    {"init.troops", []() -> CommandBase* { return new HVRInitTroopCommand(); }, OnError::kErrorRoad, -1, nullptr},
    // A refused training order reaches the training dialog's fail road.
    {"fort.build", []() -> CommandBase* { return new FortStartCommand("300001", 2, false); }, OnError::kErrorRoad,
     NetResult::kServerError, nullptr},
    {"fort.cd", []() -> CommandBase* { return new FortStartUseGoldCommand("300001", 2, 1); }, OnError::kErrorRoad,
     NetResult::kServerError, nullptr},
    {"fort.build.done", []() -> CommandBase* { return new FortEndCommand("300001", "q-1"); }, OnError::kErrorRoad,
     -1, nullptr},
    {"fort.cancel", []() -> CommandBase* { return new FortCancelCommand("300001"); }, OnError::kErrorRoad, -1,
     nullptr},
    {"fort.destory", []() -> CommandBase* { return new FortDismissCommand("300001", 1); }, OnError::kErrorRoad, -1,
     nullptr},
    {"army.fire", []() -> CommandBase* { return new fireandcomman("107001", 3, "army.fire"); }, OnError::kErrorRoad,
     -1, nullptr},
    {"get.airplaneSearch", []() -> CommandBase* { return new ExploreQuestCommand("t-1", 1, 0); },
     OnError::kErrorRoad, -1, nullptr},
    // Queues, training, healing, the wall and research.
    {"queue.open", []() -> CommandBase* { return new QueueOpenCommand("q-1"); }, OnError::kSuccess, -1, nullptr},
    {"queue.ccd", []() -> CommandBase* { return new QueueCCDCommand("queue.ccd", "q-1", "", 10, 1, ""); },
     OnError::kErrorRoad, NetResult::kServerError, nullptr},
    {"queue.finish", []() -> CommandBase* { return new QueueFinishCommand("q-1"); }, OnError::kSuccess, -1, nullptr},
    {"queue.cancel", []() -> CommandBase* { return new QueueCancelCommand("q-1"); }, OnError::kSuccess, -1, nullptr},
    {"queue.rent", []() -> CommandBase* { return new QueueRentCommand("q-1", 900); }, OnError::kSuccess, -1, nullptr},
    // A refused training order reaches the training dialog's fail road.
    {"army.add", []() -> CommandBase* { return new TrainSoldierCommand("107001", 5, false); }, OnError::kErrorRoad,
     NetResult::kServerError, nullptr},
    {"army.cd", []() -> CommandBase* { return new TrainSoldierWithCommand("107001", 5, 0); }, OnError::kErrorRoad,
     NetResult::kServerError, nullptr},
    {"army.complete", []() -> CommandBase* { return new TrainSoldiertimeCommand("107001", "q-1"); },
     OnError::kErrorRoad, -1, nullptr},
    {"hospital.cure", []() -> CommandBase* { return new TreatStartCommand(nullptr, 0); }, OnError::kErrorRoad, -1,
     nullptr},
    {"hospital.cd", []() -> CommandBase* { return new TreatStartUseGoldCommand(nullptr); }, OnError::kErrorRoad, -1,
     nullptr},
    {"hospital.cure.done", []() -> CommandBase* { return new TreatEndCommand("q-1"); }, OnError::kErrorRoad, -1,
     nullptr},
    {"hospital.cancel", []() -> CommandBase* { return new TreatCancelCommand(); }, OnError::kErrorRoad, -1, nullptr},
    {"wall.defence", []() -> CommandBase* { return new TroopsCommand("wall.defence", "107001:5", 0); },
     OnError::kSuccess, -1, nullptr},
    // The same class sent under the wall's other name claims that name.
    {"wall.prepare", []() -> CommandBase* { return new TroopsCommand("wall.prepare", "107001:5", -1); },
     OnError::kSuccess, -1, nullptr},
    {"wall.auto.def", []() -> CommandBase* { return new TroopsAutoCommand(1); }, OnError::kSuccess, -1, nullptr},
    {"science.research", []() -> CommandBase* { return new ScienceResearchCommand("450100", 0); },
     OnError::kSuccess, -1, nullptr},
    {"science.directly", []() -> CommandBase* { return new ScienceDirectlyCommand("450100"); }, OnError::kSuccess,
     -1, nullptr},
    {"science.upgrade", []() -> CommandBase* { return new ScienceResearchFinishCommand("450100", "q-1"); },
     OnError::kSuccess, -1, nullptr},
    {"science.data.init", []() -> CommandBase* { return new ScienceDataInitCommand(); }, OnError::kErrorRoad, -1,
     nullptr},
    // Its replies name the research they finish.
    {"science.cd.clear", []() -> CommandBase* { return new ScienceInstantFinishCommand(""); }, OnError::kErrorRoad,
     -1, R"({"cmd": "science.cd.clear", "params": {"itemId": "450100"}})"},
    // The alliance's sciences hand every reply to the science controller.
    {"al.science.research", []() -> CommandBase* { return new AllScienceResearchCommand(900100); },
     OnError::kSuccess, -1, nullptr},
    {"al.science.donate", []() -> CommandBase* { return new AllScienceDonateCommand(900100, 1); },
     OnError::kHandedOn, -1, nullptr},
    {"al.science.fresh", []() -> CommandBase* { return new AllScienceDonateRefreshCommand(900100); },
     OnError::kSuccess, -1, nullptr},
    {"al.science.donate.cd", []() -> CommandBase* { return new AllScienceDonateCDCommand(); }, OnError::kSuccess, -1,
     nullptr},
    {"missile.build.done", []() -> CommandBase* { return new MissileEndCommand("500001", "q-1"); },
     OnError::kErrorRoad, -1, nullptr},
    {"altar.complete", []() -> CommandBase* { return new InvokeAltarHerotimeCommand("2001", "q-1"); },
     OnError::kErrorRoad, -1, nullptr},
    // A refused zombie reward changes nothing and shows nothing.
    {"zombie.event", []() -> CommandBase* { return new ZombieClickRewardCommand(0, 7, 3); }, OnError::kErrorRoad, -1,
     nullptr},
    // The cafeteria, the rescue helicopter and the lords.
    {"build.consume.food.upgrade", []() -> CommandBase* { return new FoodUseCommand("b-460"); },
     OnError::kErrorRoad, -1, nullptr},
    {"get.airplane", []() -> CommandBase* { return new RescueCommand(1); }, OnError::kErrorRoad, -1, nullptr},
    {"user.hero", []() -> CommandBase* { return new HeroCommand("u-2", 0); }, OnError::kErrorRoad, -1, nullptr},
    // The generals, the lord and the talents; the skill dialogs' commands fail with code 4, "skill.save" with 0.
    {"user.hero", []() -> CommandBase* { return new ChangeHeroName("u-2", 7, "Ann"); }, OnError::kErrorRoad, -1,
     R"({"cmd": "user.hero", "params": {"type": "6"}})", "user_hero_rename"},
    {"g.lv.up", []() -> CommandBase* { return new GeneralLevelUpCommand("g-1"); }, OnError::kErrorRoad, -1, nullptr},
    {"general.fire", []() -> CommandBase* { return new GeneralFireCommand("g-1"); }, OnError::kErrorRoad, -1, nullptr},
    {"ability.confirm", []() -> CommandBase* { return new GeneralAbilityChooseCommand("g-1", 0, "70001"); },
     OnError::kErrorRoad, NetResult::kServerError, nullptr},
    {"skill.save", []() -> CommandBase* { return new GeneralSkillSaveCommand("g-1", "50000", nullptr, false, ""); },
     OnError::kErrorRoad, NetResult::kSuccess, nullptr},
    {"skill.clear", []() -> CommandBase* { return new GeneralSkillResetCommand("g-1", "50000", ""); },
     OnError::kErrorRoad, NetResult::kServerError, nullptr},
    {"ability.random", []() -> CommandBase* { return new GeneralAbilityResetCommand("g-1", "50000", -1, ""); },
     OnError::kErrorRoad, NetResult::kServerError, nullptr},
    {"get.power.info", []() -> CommandBase* { return new GetPowerInfoCommand(); }, OnError::kErrorRoad, -1, nullptr},
    {"lord.accept.energy", []() -> CommandBase* { return new GetStableEnergyCommand(); }, OnError::kErrorRoad, -1,
     nullptr},
    {"talent.save", []() -> CommandBase* { return new TalentSaveCommand("2;1"); }, OnError::kErrorRoad, -1, nullptr},
    {"talent.clear", []() -> CommandBase* { return new TalentClearCommand("u-1"); }, OnError::kErrorRoad, -1, nullptr},
    // The equipment: the workshop hands every reply of its own operation to its controller; the
    // hero equipment fails with code 0.
    {"user.equip", []() -> CommandBase* { return new EquipRecycleCommand(); }, OnError::kSuccess, -1,
     R"({"cmd": "user.equip", "params": {"method": "7"}})"},
    {"equipment.break", []() -> CommandBase* { return new HVREQUManalysisCommand("e-1"); }, OnError::kErrorRoad,
     NetResult::kSuccess, nullptr},
    {"equipment.break.all", []() -> CommandBase* { return new HVREQUManalysisAllByColorCommand(3); },
     OnError::kErrorRoad, NetResult::kSuccess, nullptr},
    {"hero.puton", []() -> CommandBase* { return new HVREQUMCommand("on", "7", "e-1", ""); }, OnError::kErrorRoad,
     NetResult::kSuccess, nullptr},
    {"hero.takeoff", []() -> CommandBase* { return new HVREQUMCommand("off", "7", "e-1", ""); }, OnError::kErrorRoad,
     NetResult::kSuccess, nullptr},
    {"equipment.create", []() -> CommandBase* { return new HVREQUMForgingCommand("1000301", nullptr, nullptr); },
     OnError::kErrorRoad, NetResult::kSuccess, nullptr},
    {"equip.q.finish", []() -> CommandBase* { return new HVREQUMObtainEquipmentCommand("q-1"); }, OnError::kErrorRoad,
     NetResult::kSuccess, nullptr},
    {"material.compose", []() -> CommandBase* { return new HVREQUMSynthesisCommand("300012"); }, OnError::kErrorRoad,
     NetResult::kSuccess, nullptr},
    // The city's national flag and the social page's like.
    {"set.countryflag", []() -> CommandBase* { return new SetCountryFlagCommand("DE"); }, OnError::kErrorRoad, -1,
     nullptr},
    {"user.pray.like", []() -> CommandBase* { return new SacrificeLikeCommand(); }, OnError::kSuccess, -1, nullptr},
    // The wishing pool: its state, a pray (whose error frees the pool) and a share.
    {"user.pray.info", []() -> CommandBase* { return new SacrificeGetCommand(); }, OnError::kErrorRoad, -1, nullptr},
    {"user.pray", []() -> CommandBase* { return new SacrificeBuyCommand(0, 0, 1000); }, OnError::kErrorRoad,
     NetResult::kServerError, nullptr},
    {"user.pray.share", []() -> CommandBase* { return new SacrificeShareCommand(); }, OnError::kSuccess, -1, nullptr},
    // The main screen's join guide accepts an invitation; its error reaches the waiting screen.
    {"al.acceptinvite", []() -> CommandBase* { return new AllianceAcceptInviteCommand("m-1"); }, OnError::kErrorRoad,
     NetResult::kServerError, nullptr},
    // The missile building's orders and the rest of their family.
    {"missile.build", []() -> CommandBase* { return new MissileStartCommand("500001", 2, false); },
     OnError::kErrorRoad, NetResult::kServerError, nullptr},
    {"missile.cd", []() -> CommandBase* { return new MissileStartUseGoldCommand("500001", 2, 1); },
     OnError::kErrorRoad, NetResult::kServerError, nullptr},
    {"missile.cancel", []() -> CommandBase* { return new MissileCancelCommand("500001"); }, OnError::kErrorRoad, -1,
     nullptr},
    {"missile.destory", []() -> CommandBase* { return new MissileDismissCommand("500001", 1); }, OnError::kErrorRoad,
     -1, nullptr},
    {"mod.choose", []() -> CommandBase* { return new MODCommand("de"); }, OnError::kErrorRoad, NetResult::kServerError,
     nullptr},
    {"modlang.list.get", []() -> CommandBase* { return new MODLanGetCommand(); }, OnError::kErrorRoad, NetResult::kServerError,
     nullptr},
    {"mod.search.mod", []() -> CommandBase* { return new MODGetServerModInfoCommand(3); }, OnError::kErrorRoad,
     NetResult::kServerError, nullptr},
    {"mod.search.user", []() -> CommandBase* { return new MODGetUserInfoCommand(3, "Ann"); }, OnError::kErrorRoad,
     NetResult::kServerError, nullptr},
    {"mod.set", []() -> CommandBase* { return new MODSetCommand(3, "u-1"); }, OnError::kErrorRoad, NetResult::kServerError,
     nullptr},
    {"mod.get.gold.info", []() -> CommandBase* { return new MODRewardInfoCommand(); }, OnError::kErrorRoad,
     NetResult::kServerError, nullptr},
    {"mod.get.gold", []() -> CommandBase* { return new MODRewardCommand(); }, OnError::kErrorRoad, NetResult::kServerError,
     nullptr},
    {"mine.help.info", []() -> CommandBase* { return new MineHelpInfoCommand(); }, OnError::kErrorRoad,
     NetResult::kServerError, nullptr},
    {"chat.room.name", []() -> CommandBase* { return new ModifyChatRoomNameCommand("Friends", "room-1"); },
     OnError::kErrorRoad, NetResult::kServerError, nullptr},
    {"monster.siege.start", []() -> CommandBase* { return new MonsterSiegeStartCommand(); }, OnError::kErrorRoad, -1,
     nullptr},
    {"monster.siege.reward.info", []() -> CommandBase* { return new MonsterSiegeRewardInfoCommand(); },
     OnError::kErrorRoad, -1, nullptr},
    {"monster.siege.activity.info", []() -> CommandBase* { return new HVRMonsterSiegeActInfoCmd(); },
     OnError::kErrorRoad, NetResult::kServerError, nullptr},
    {"get.user.info", []() -> CommandBase* { return new GetUserInfoCommand("u-1"); }, OnError::kErrorRoad,
     NetResult::kServerError, nullptr},
    // The fort's level-up guide asks its zombie attack; every reply is claimed and changes nothing.
    {"get.zombie", []() -> CommandBase* { return new ZombiePushCommand("9100001"); }, OnError::kSuccess, -1, nullptr},
    {"world.user.rcd", []() -> CommandBase* { return new AddDefenseCommand(); }, OnError::kErrorRoad,
     NetResult::kServerError, nullptr},
    {"buy.citydef", []() -> CommandBase* { return new BuyCityDefCommand(); }, OnError::kErrorRoad, NetResult::kSuccess,
     nullptr},
    // Items, the merchant, the workshop: a purchase's, a use's and the merchant's offers' errors
    // reach their fail road, the others call nobody.
    {"item.buy", []() -> CommandBase* { return new ToolBuyCommand("item.buy", 200050, 1, false, 0); },
     OnError::kErrorRoad, NetResult::kServerError, nullptr},
    {"hot.item.buy", []() -> CommandBase* { return new ToolHotBuyCommand("hot.item.buy", 200050, 1, 10); },
     OnError::kErrorRoad, -1, nullptr},
    {"item.use", []() -> CommandBase* { return new ToolUseCommand("item.use", "goods-1", 1, -1); },
     OnError::kErrorRoad, NetResult::kServerError, nullptr},
    {"hot.item.v2.buy", []() -> CommandBase* { return new ToolMerchantBuyCommand(200050, 1, 1, 100, 0); },
     OnError::kErrorRoad, -1, nullptr},
    {"hot.item.v2.get", []() -> CommandBase* { return new ToolMerchantGetCommand(); }, OnError::kErrorRoad,
     NetResult::kServerError, nullptr},
    {"hot.item.refresh", []() -> CommandBase* { return new ToolMerchantRefreshCommand(); }, OnError::kErrorRoad,
     NetResult::kServerError, nullptr},
    {"hot.item.get", []() -> CommandBase* { return new ToolHotGetCommand(); }, OnError::kErrorRoad, -1, nullptr},
    {"create.tool", []() -> CommandBase* { return new ToolCreateCommand(200050); }, OnError::kErrorRoad, -1, nullptr},
    {"havest.tool", []() -> CommandBase* { return new ToolHavestCommand("q-1"); }, OnError::kErrorRoad, -1, nullptr},
    // The rename and the head picture show their errors and call nobody.
    {"user.modify.nickName", []() -> CommandBase* { return new ChangeNickNameCommand("Rider", "goods-9"); },
     OnError::kErrorRoad, -1, nullptr},
    {"pic.change", []() -> CommandBase* { return new ChangePicCommand("g015"); }, OnError::kErrorRoad, -1, nullptr},
    {"user.check.nickName", []() -> CommandBase* { return new CheckNickNameCommand("Rider"); }, OnError::kErrorRoad,
     -1, nullptr},
    {"pic.buy", []() -> CommandBase* { return new BuyPicCommand(); }, OnError::kErrorRoad, -1, nullptr},
    {"sign.set", []() -> CommandBase* { return new ChangeSignSetCommand(); }, OnError::kErrorRoad, -1, nullptr},
    {"lord.buy.energy", []() -> CommandBase* { return new BuyEnergyCommand(); }, OnError::kErrorRoad, -1, nullptr},
    {"army.cancel", []() -> CommandBase* { return new ArmyCancelCommand(); }, OnError::kErrorRoad, -1, nullptr},
    {"fight.test", []() -> CommandBase* { return new BattleReportCommand(7, 5); }, OnError::kErrorRoad, -1, nullptr},
    {"general.def.ch", []() -> CommandBase* { return new CityDefenceCommand(); }, OnError::kSuccess, -1, nullptr},
    {"chat.shield.list", []() -> CommandBase* { return new ChatLockInfoCommand(); }, OnError::kErrorRoad, -1, nullptr},
    // The seasonal events show their errors in hint cards and call nobody.
    {"activity.exchange.info", []() -> CommandBase* { return new AprilFoolActCommand(); }, OnError::kErrorRoad, -1,
     nullptr},
    {"christmas.tree", []() -> CommandBase* { return new ChristmasActTimeCommand(); }, OnError::kErrorRoad, -1,
     nullptr},
    // The April-fool exchange and the winter pages' requests: the error also reaches the fail
    // callback, so the page lets go.
    {"activity.exchange.reward", []() -> CommandBase* { return new AprilFoolRewardCommand(2); }, OnError::kErrorRoad,
     NetResult::kServerError, nullptr},
    {"christmas.exchange.init", []() -> CommandBase* { return new ChristmasExchangeInitCommand(0); },
     OnError::kErrorRoad, NetResult::kServerError, nullptr},
    {"christmas.exchange", []() -> CommandBase* { return new ChristmasExchangeCommand(1); }, OnError::kErrorRoad,
     NetResult::kServerError, nullptr},
    {"login14.info", []() -> CommandBase* { return new ChristmasLogin14Command(); }, OnError::kErrorRoad,
     NetResult::kServerError, nullptr},
    {"login14.checkin", []() -> CommandBase* { return new ChristmasLogin14CheckInCommand(); }, OnError::kErrorRoad,
     NetResult::kServerError, nullptr},

    // The alliance families: every error reaches the fail callback as a server error.
    {"al.search", []() -> CommandBase* { return new GetAllianceListCommand("North", 1, 1); }, OnError::kErrorRoad,
     NetResult::kServerError, nullptr},
    {"al.searchuser", []() -> CommandBase* { return new SearchUserAllianceCommand("Ann", "en", 1); },
     OnError::kErrorRoad, NetResult::kServerError, nullptr},
    {"hvr.friend.search", []() -> CommandBase* { return new HVRFriendSearchCmd("Ann", "en", 1); }, OnError::kSuccess,
     -1, nullptr},
    {"kingdom.king.exec", []() -> CommandBase* { return new KingdomExecCommand(); }, OnError::kErrorRoad,
     NetResult::kServerError, nullptr},
    // The kingdom's offices, banner, name and war records fail as server errors; the gifts'
    // packs and records show a hint and call nobody; the nearest tile has no error.
    {"kingdom.officers", []() -> CommandBase* { return new KingdomOfficersCommand(); }, OnError::kErrorRoad,
     NetResult::kServerError, nullptr},
    {"kingdom.banner", []() -> CommandBase* { return new KingdomBannerCommand(); }, OnError::kErrorRoad,
     NetResult::kServerError, nullptr},
    {"kingdom.check.name", []() -> CommandBase* { return new KingdomCheckNameCommand(); }, OnError::kErrorRoad,
     NetResult::kServerError, nullptr},
    {"Get.King.Present.Info", []() -> CommandBase* { return new KingsGiftGetInfoCommand(); }, OnError::kErrorRoad, -1,
     nullptr},
    {"Get.King.Present.Record", []() -> CommandBase* { return new GetKingsGiftHistoryCommand(); },
     OnError::kErrorRoad, -1, nullptr},
    {"Get.King.Facilities.Present.Info", []() -> CommandBase* { return new LittleKingsGiftGetInfoCommand(22); },
     OnError::kErrorRoad, -1, nullptr},
    {"Get.King.Facilities.Present.Record", []() -> CommandBase* { return new LittleGetKingsGiftHistoryCommand(22); },
     OnError::kErrorRoad, -1, nullptr},
    {"Get.FightOfKing.Record", []() -> CommandBase* { return new GetFightOfKingRecord(1, 1); }, OnError::kErrorRoad,
     NetResult::kServerError, nullptr},
    {"Get.FightOfFacilities.Record", []() -> CommandBase* { return new GetLittleFightOfKingRecord(21, 1); },
     OnError::kErrorRoad, NetResult::kServerError, nullptr},
    {"kingdom.throne.info", []() -> CommandBase* { return new CrossWorldActivityGetCommand(1, 721201); },
     OnError::kErrorRoad, -1, nullptr},
    {"kingdom.facilities.info", []() -> CommandBase* { return new FacilitiesWorldActivityGetCommand(21); },
     OnError::kErrorRoad, -1, nullptr},
    {"kingdom.fight.bulletin", []() -> CommandBase* { return new GetFightInfoCommand(0, 39, 721201); },
     OnError::kErrorRoad, -1, nullptr},
    {"kingdom.facilities.fight.bulletin", []() -> CommandBase* { return new GetFacilitiesFightInfoCommand(0, 39, 721201); },
     OnError::kErrorRoad, -1, nullptr},
    {"point.nearest.find", []() -> CommandBase* { return new GetNearestPointCommand("m-1", 240601); },
     OnError::kSuccess, -1, nullptr},
    {"Send.King.Present", []() -> CommandBase* { return new KingsGiftPostCommand("u-2", "7", "Ann", "Gift"); },
     OnError::kErrorRoad, -1, nullptr},
    {"Send.King.Facilities.Present",
     []() -> CommandBase* { return new LittleKingsGiftPostCommand("u-2", "7", "Ann", "Gift", 22); },
     OnError::kErrorRoad, -1, nullptr},
    {"al.apply", []() -> CommandBase* { return new ApplyAllianceCommand("al-9"); }, OnError::kErrorRoad,
     NetResult::kServerError, nullptr},
    {"al.join", []() -> CommandBase* { return new JoinAllianceCommand("al-9"); }, OnError::kErrorRoad,
     NetResult::kServerError, nullptr},
    {"al.cancelapply", []() -> CommandBase* { return new CancelAllianceApplyCommand("al-9"); }, OnError::kErrorRoad,
     NetResult::kServerError, nullptr},
    {"al.invite", []() -> CommandBase* { return new InvitesAllianceCommand("u-5"); }, OnError::kErrorRoad,
     NetResult::kServerError, nullptr},
    {"al.cancelinvite", []() -> CommandBase* { return new CancelInviteAllianceCommand("u-5"); }, OnError::kErrorRoad,
     NetResult::kServerError, nullptr},
    {"al.refuseinvite", []() -> CommandBase* { return new RefuseInviteCommand("m-1"); }, OnError::kErrorRoad,
     NetResult::kServerError, nullptr},
    {"al.acceptapply", []() -> CommandBase* { return new AcceptAllianceApplyCommand("u-5", ""); },
     OnError::kErrorRoad, NetResult::kServerError, nullptr},
    {"al.refuseapply", []() -> CommandBase* { return new RefuseAllianceApplyCommand("u-5", "m-1"); },
     OnError::kErrorRoad, NetResult::kServerError, nullptr},
    {"al.applylist", []() -> CommandBase* { return new AllianceApplylistCommand(1); }, OnError::kErrorRoad,
     NetResult::kServerError, nullptr},
    {"al.userapplylist", []() -> CommandBase* { return new UserApplyListCommand(1); }, OnError::kErrorRoad,
     NetResult::kServerError, nullptr},
    {"al.userinvitelist", []() -> CommandBase* { return new UserInviteListCommand(1); }, OnError::kErrorRoad,
     NetResult::kServerError, nullptr},
    {"al.kick", []() -> CommandBase* { return new AllianceKickMemberCommand(); }, OnError::kErrorRoad,
     NetResult::kServerError, nullptr},
    {"al.leave", []() -> CommandBase* { return new LeaveAllianceCommand(); }, OnError::kErrorRoad,
     NetResult::kServerError, nullptr},
    {"al.dismiss", []() -> CommandBase* { return new DismissAllianceCommand(); }, OnError::kErrorRoad,
     NetResult::kServerError, nullptr},
    {"al.name", []() -> CommandBase* { return new CheckAllianceNameCommand(); }, OnError::kErrorRoad,
     NetResult::kServerError, nullptr},
    {"al.abbr", []() -> CommandBase* { return new CheckAllianceTagCommand(); }, OnError::kErrorRoad,
     NetResult::kServerError, nullptr},
    {"al.create", []() -> CommandBase* { return new CreateAllianceCommand(); }, OnError::kErrorRoad,
     NetResult::kServerError, nullptr},
    {"al.attr", []() -> CommandBase* { return new ChangeAllianceAttributesCommand(); }, OnError::kErrorRoad,
     NetResult::kServerError, nullptr},
    {"al.check", []() -> CommandBase* { return new ChatIsInAllanceCommand("u-5"); }, OnError::kErrorRoad,
     NetResult::kServerError, nullptr},
    {"al.rank", []() -> CommandBase* { return new GetAllianceMembersCommand(); }, OnError::kErrorRoad,
     NetResult::kServerError, nullptr, "al_rank_members"},
    {"al.rank", []() -> CommandBase* { return new GetAllianceRankCommand("al-7"); }, OnError::kErrorRoad,
     NetResult::kServerError, nullptr, "al_rank_table"},
    {"al.rank", []() -> CommandBase* { return new ChangeAllianceRankCommand(); }, OnError::kErrorRoad,
     NetResult::kServerError, nullptr, "al_rank_list"},
    {"al.setrank", []() -> CommandBase* { return new ChangeRankCommand(); }, OnError::kErrorRoad,
     NetResult::kServerError, nullptr, "al_setrank_plain"},
    {"al.setrank", []() -> CommandBase* { return new SetAllianceRankCommand("u-5", 3, 0); }, OnError::kErrorRoad,
     NetResult::kServerError, nullptr, "al_setrank_member"},
    {"al.rankname.set", []() -> CommandBase* { return new AllianceSetRankNameCommand("a", "b", "c", "d", "e"); },
     OnError::kErrorRoad, NetResult::kServerError, nullptr},
    {"al.leader.trans", []() -> CommandBase* { return new AllianceLeaderTransCommand("u-5"); }, OnError::kErrorRoad,
     NetResult::kServerError, nullptr},
    {"al.leader.replace", []() -> CommandBase* { return new AllianceLeaderReplaceCommand(); }, OnError::kErrorRoad,
     NetResult::kServerError, nullptr},
    {"al.offical.apply", []() -> CommandBase* { return new ApplyAllianceOffical("al-7", 2); }, OnError::kErrorRoad,
     NetResult::kServerError, nullptr},
    {"al.offical.process",
     []() -> CommandBase* { return new AllianceProcessOfficalCommand("al-7", 4, 2, "u-5", ""); },
     OnError::kErrorRoad, NetResult::kServerError, nullptr},
    {"ms.get.top.info", []() -> CommandBase* { return new GeAlliancetRankInfoCommand(); }, OnError::kErrorRoad,
     NetResult::kServerError, nullptr},
    {"ms.get.user.top.info", []() -> CommandBase* { return new GetUserRankInfoCommand(); }, OnError::kErrorRoad,
     NetResult::kServerError, nullptr},
    {"al.event", []() -> CommandBase* { return new AllianceEventCommand("0"); }, OnError::kErrorRoad,
     NetResult::kServerError, nullptr},
    {"al.commentview", []() -> CommandBase* { return new GetAllianceCommentsCommand("al-7", 1, "en"); },
     OnError::kErrorRoad, NetResult::kServerError, nullptr},
    {"al.comment", []() -> CommandBase* { return new AllianceSendCommentCommand("al-7", "hi", "en"); },
     OnError::kErrorRoad, NetResult::kServerError, nullptr},
    {"al.comment.check", []() -> CommandBase* { return new AllianceCommentCheck("al-7"); }, OnError::kErrorRoad,
     NetResult::kServerError, nullptr},
    {"al.comment.shield.add", []() -> CommandBase* { return new AllianceCommentShieldAdd("u-5", ""); },
     OnError::kErrorRoad, NetResult::kServerError, nullptr},
    {"al.comment.shield.list", []() -> CommandBase* { return new AllianceCommentShieldList(); }, OnError::kErrorRoad,
     NetResult::kServerError, nullptr},
    {"al.comment.shield.remove", []() -> CommandBase* { return new AllianceCommentShieldRemove("b-1"); },
     OnError::kErrorRoad, NetResult::kServerError, nullptr},
    {"al.callhelp", []() -> CommandBase* { return new AllianceCallHelpCommand("q-77", 0, "423000"); },
     OnError::kErrorRoad, NetResult::kServerError, nullptr},
    {"al.helpall", []() -> CommandBase* { return new AllianceHelpAllCommand(); }, OnError::kErrorRoad,
     NetResult::kServerError, nullptr},
    {"al.renderhelp", []() -> CommandBase* { return new AllianceRenderHelpCommand("h-1"); }, OnError::kErrorRoad,
     NetResult::kServerError, nullptr},
    {"al.showhelp", []() -> CommandBase* { return new AllianceShowHelpCommand(); }, OnError::kErrorRoad,
     NetResult::kServerError, nullptr},
    {"al.showgift", []() -> CommandBase* { return new AllianceShowGiftCommand(); }, OnError::kErrorRoad,
     NetResult::kServerError, nullptr},
    {"al.opengift", []() -> CommandBase* { return new OpenAllianceGiftCommand("g-1"); }, OnError::kErrorRoad,
     NetResult::kServerError, nullptr},
    {"al.cleargift", []() -> CommandBase* { return new ClearAllianceGiftCommand("g-1"); }, OnError::kErrorRoad,
     NetResult::kServerError, nullptr},
    {"al.fight.bulletin", []() -> CommandBase* { return new AllianceFightBulletinCommand(0, 20); },
     OnError::kErrorRoad, NetResult::kServerError, nullptr},
    {"alliance.team.ls", []() -> CommandBase* { return new GetAllianceWarListCommand(); }, OnError::kErrorRoad,
     NetResult::kServerError, nullptr},
    {"alliance.team.join", []() -> CommandBase* { return new JoinAllianceTeamCommand(); }, OnError::kErrorRoad,
     NetResult::kServerError, nullptr},
    {"alliance.team.cancel", []() -> CommandBase* { return new CancelAllianceTeamCommand("t-1"); },
     OnError::kErrorRoad, NetResult::kServerError, nullptr},
    {"al.ref.list", []() -> CommandBase* { return new AllianceRallyListCommand(); }, OnError::kErrorRoad,
     NetResult::kServerError, nullptr},
    {"al.ref.cnt", []() -> CommandBase* { return new AllianceReinforceSoldier(); }, OnError::kErrorRoad,
     NetResult::kServerError, nullptr},
    {"al.ref.return", []() -> CommandBase* { return new YuanYunReturnCommand("r-1"); }, OnError::kErrorRoad,
     NetResult::kServerError, nullptr},
    {"al.territory.place", []() -> CommandBase* { return new AllianceTerritoryPlaceCommand("3"); },
     OnError::kErrorRoad, NetResult::kServerError, nullptr},
    {"al.territory.withdraw", []() -> CommandBase* { return new AllianceTerritoryWithdrawCommand("3"); },
     OnError::kErrorRoad, NetResult::kServerError, nullptr},
    {"territory.check",
     []() -> CommandBase* {
         // This command needs a step after its construction, so the lambda has a body instead of a
         // single return. The return type CommandBase* in the signature is required here as in the
         // other rows: a deduced type would be a pointer to the derived class, and such a lambda
         // does not convert to the type of the make field.
         auto* command = new AllianceTerritoryShowCommand();
         // Set before the command leaves the factory, so the claim test and the error test both
         // offer their replies to a command whose flag is on.
         command->setClaimFlag(true);
         return command;
     },
     OnError::kErrorRoad, NetResult::kServerError, nullptr},
    {"territory.detail", []() -> CommandBase* { return new AllianceTerritoryDetailCommand(240601); },
     OnError::kErrorRoad, NetResult::kServerError, nullptr},
    {"al.territoryname.set",
     []() -> CommandBase* {
         // Both arrays end with the factory call, while the tests go on using the command. Nothing
         // in the command may point into them afterwards.
         const std::string names[5] = {"a", "b", "c", "d", "e"};
         const std::string uids[5] = {"t1", "t2", "t3", "t4", "t5"};
         return new AllianceSetTerritoryNameCommand(names, uids);
     },
     OnError::kErrorRoad, NetResult::kServerError, nullptr},
    {"al.donate.rank.all", []() -> CommandBase* { return new AllianceDonateAllCommand(); }, OnError::kErrorRoad,
     NetResult::kServerError, nullptr},
    {"al.donate.rank.today", []() -> CommandBase* { return new AllianceDonateTodayCommand(); }, OnError::kErrorRoad,
     NetResult::kServerError, nullptr},
    {"al.donate.rank.week", []() -> CommandBase* { return new AllianceDonateWeekCommand(); }, OnError::kErrorRoad,
     NetResult::kServerError, nullptr},
    {"al.shop.show", []() -> CommandBase* { return new AllianceShopShowCommand(); }, OnError::kErrorRoad,
     NetResult::kServerError, nullptr},
    {"al.shop.buy.al", []() -> CommandBase* { return new AllianceShopLeaderBuyCommand("200101", 1); },
     OnError::kErrorRoad, NetResult::kServerError, nullptr},
    {"al.shop.buy.usr", []() -> CommandBase* { return new AllianceShopUserBuyCommand("200101", 1); },
     OnError::kErrorRoad, NetResult::kServerError, nullptr},
    {"alliance.sign", []() -> CommandBase* { return new AllianceSignCommand(); }, OnError::kErrorRoad,
     NetResult::kServerError, nullptr, "alliance_sign_command"},
    {"alliance.sign.getgift", []() -> CommandBase* { return new AllianceSignGetGiftCommand(); }, OnError::kErrorRoad,
     NetResult::kServerError, nullptr},
    {"al.signreward", []() -> CommandBase* { return new AllianceSignReceiveRewardCommand("3"); }, OnError::kErrorRoad,
     NetResult::kServerError, nullptr},
    {"al.contribution.accept", []() -> CommandBase* { return new AllianceContriReceiveRewardCommand(1); },
     OnError::kErrorRoad, NetResult::kServerError, nullptr},
    {"mail.send", []() -> CommandBase* { return new MailUnSignSendCommand("n", "t", "c", "al-7", "", 31, true); },
     OnError::kErrorRoad, NetResult::kServerError, nullptr},
    // The teleport invitation hands its error's params to the fail callback as a server error.
    {"al.invite.move", []() -> CommandBase* { return new InviteTeleportCommand("u2", "al-7", -1); },
     OnError::kErrorRoad, NetResult::kServerError, nullptr},
    // The chat family.
    {"chat.get", []() -> CommandBase* { return new GetChatCommand(0, 0, 14); }, OnError::kErrorRoad, -1, nullptr},
    {"chat.country", []() -> CommandBase* { return new CountryChatCommand("chat.country", "hi", 0, "", "", nullptr, ""); },
     OnError::kErrorRoad, NetResult::kServerError, nullptr},
    {"al.msg", []() -> CommandBase* { return new CountryChatCommand("al.msg", "hi", 0, "", "", nullptr, ""); },
     OnError::kErrorRoad, NetResult::kServerError, nullptr},
    {"chat.notice", []() -> CommandBase* { return new NoticeChatCommand("hi", true, 200011, ""); }, OnError::kErrorRoad,
     -1, nullptr},
    {"chat.get.new", []() -> CommandBase* { return new GetNewMsgCommand("0|1"); }, OnError::kErrorRoad, -1, nullptr},
    {"chat.get.new.mails", []() -> CommandBase* { return new GetNewMailMsgCommand("0|1", ""); }, OnError::kErrorRoad, -1,
     nullptr},
    {"chat.get.by.seq", []() -> CommandBase* { return new GetMsgBySeqIdCommand(0, 20, 0, "0"); }, OnError::kErrorRoad,
     -1, nullptr},
    {"get.user.info.multi", []() -> CommandBase* { return new GetMultiUserInfoCommand({"u1"}); }, OnError::kErrorRoad,
     NetResult::kServerError, nullptr},
    {"contact.get.server.current", []() -> CommandBase* { return new GetFriendListCommand(); }, OnError::kErrorRoad, -1,
     nullptr},
    {"chat.room.invitee", []() -> CommandBase* { return new GetInviteeCommand(); }, OnError::kErrorRoad, -1, nullptr},
    {"chat.room.mk", []() -> CommandBase* { return new CreateChatRoomCommand("", nullptr, "Friends", ""); },
     OnError::kErrorRoad, -1, nullptr},
    {"chat.room.user.rooms", []() -> CommandBase* { return new GetChatRoomListCommand(); }, OnError::kSuccess, -1,
     nullptr},
    {"chat.room.members", []() -> CommandBase* { return new GetChatRoomMemberCommand("room-1"); }, OnError::kSuccess,
     -1, nullptr},
    {"chat.room.msg",
     []() -> CommandBase* {
         // Its replies are its own only while rooms are on and the room is held.
         HVRMailController::getInstance()->setChatRoomEnable(true);
         // The key has to equal the room id handed to the command in the next statement, "room-1";
         // under another key the room would not count as held. Both settings are made in the
         // factory and not in SetUp, so they are made only in this row's tests, and anew for each
         // of the two.
         HVRGlobalData::shared()->mails["room-1"] = HVRMailInfo::create();
         return new GetChatRoomMsgCommand(false, 1, 20, "room-1");
     },
     OnError::kSuccess, -1, nullptr},
    {"chat.room.member.invite", []() -> CommandBase* { return new InviteChatRoomMemberCommand("", nullptr, "room-1"); },
     OnError::kErrorRoad, -1, nullptr},
    {"chat.room.member.kick", []() -> CommandBase* { return new KickChatRoomMemberCommand("", nullptr, "room-1"); },
     OnError::kErrorRoad, -1, nullptr},
    {"chat.get.update.mails", []() -> CommandBase* { return new GetUpdateMailCommand("0"); }, OnError::kErrorRoad, -1,
     nullptr},
    {"chat.get.system.mails", []() -> CommandBase* { return new GetNewSystemMailMsg_iOS_Command(); },
     OnError::kErrorRoad, -1, nullptr},
    {"chat.report", []() -> CommandBase* { return new ReportPlayChatCommand("u5", "spam"); }, OnError::kErrorRoad, -1,
     nullptr},
    {"report.picVer", []() -> CommandBase* { return new ReportCustomHeadPicCommand("u5"); }, OnError::kErrorRoad, -1,
     nullptr},
    {"chat.translate.improve",
     []() -> CommandBase* { return new TranslateOptimizeCommand("addtranslate", "es", "en", "hola", "hi"); },
     OnError::kErrorRoad, -1, nullptr},
    {"chat.lock", []() -> CommandBase* { return new ChatLockCommand("u5"); }, OnError::kErrorRoad, -1, nullptr},
    {"chat.unlock", []() -> CommandBase* { return new ChatUnLockCommand("b5"); }, OnError::kErrorRoad, -1, nullptr},
    {"chat.ban", []() -> CommandBase* { return new ChatBanCommand("u5", 3600); }, OnError::kErrorRoad, -1, nullptr},
    {"chat.unban", []() -> CommandBase* { return new ChatUnBanCommand("u5"); }, OnError::kErrorRoad, -1, nullptr},
    // Quests, notices, chat rooms and translations.
    {"task.reward.get", []() -> CommandBase* { return new QuestRewardCommand("q-1"); }, OnError::kErrorRoad, -1, nullptr},
    {"task.submit", []() -> CommandBase* { return new QuestSubmitCommand(String::create("q-1")); }, OnError::kSuccess,
     -1, nullptr},
    {"task.reward.info", []() -> CommandBase* { return new QuestRewardInfoGetCommand(); }, OnError::kErrorRoad, -1,
     nullptr},
    {"praise.receive", []() -> CommandBase* { return new FSTaskCommand(1); }, OnError::kErrorRoad,
     NetResult::kServerError, nullptr},
    {"parse.push.set", []() -> CommandBase* { return new PushSettingCommand(3, 1, 0); }, OnError::kErrorRoad,
     NetResult::kServerError, nullptr},
    {"chat.room.member.quit", []() -> CommandBase* { return new QuitChatRoomCommand("room-1"); }, OnError::kSuccess, -1,
     nullptr},
    {"chat.room.member.quitmult", []() -> CommandBase* { return new QuitChatRoomArrayCommand(nullptr); },
     OnError::kSuccess, -1, nullptr},
    {"chat.room.send", []() -> CommandBase* { return new SendChatRoomMsgCommand("hi", "room-1", ""); },
     OnError::kErrorRoad, -1, nullptr},
    {"search.alliance", []() -> CommandBase* { return new SearchAllianceCommand(); }, OnError::kSuccess, -1, nullptr},
    {"search.player", []() -> CommandBase* { return new SearchPlayerCommand(); }, OnError::kSuccess, -1, nullptr},
    {"translate", []() -> CommandBase* { return new TranslateCommand(); }, OnError::kErrorRoad, -1, nullptr},
    // The events, their rewards, the receipts and the lotteries. A receipt is its order's only.
    {"receive.task7day.the.award", []() -> CommandBase* { return new CompTimeForPlayReceiveCommand("1001", "t-1"); },
     OnError::kErrorRoad, NetResult::kSuccess, nullptr},
    {"score.info", []() -> CommandBase* { return new GetActivityDetailCommand(); }, OnError::kErrorRoad,
     NetResult::kSuccess, nullptr},
    {"activity.accept.reward", []() -> CommandBase* { return new GCMRewardCommand("a1"); }, OnError::kSuccess, -1,
     nullptr},
    {"first.pay.reward", []() -> CommandBase* { return new FirstPayRewardCommand(); }, OnError::kErrorRoad, 4,
     nullptr},
    {"exchange.info", []() -> CommandBase* { return new GoldExchangeInfoCommand(); }, OnError::kErrorRoad, -1,
     nullptr},
    {"pay.action", []() -> CommandBase* { return new PayRecordCommand("9001", "android"); }, OnError::kSuccess, -1,
     nullptr},
    {"feedReward", []() -> CommandBase* { return new FeedRewardCommand("123", 1); }, OnError::kErrorRoad,
     NetResult::kServerError, nullptr},
    {"pay", []() -> CommandBase* { return new PaymentCommand("", "0", "zuanshi_1", "", "", "9001"); },
     OnError::kErrorRoad, NetResult::kServerError, R"({"cmd": "pay", "params": {"orderId": "o-2"}})"},
    {"pay.ios", []() -> CommandBase* { return new PaymentIOSCommand("", "", "zuanshi_1", "9001", ""); },
     OnError::kErrorRoad, NetResult::kServerError, R"({"cmd": "pay.ios", "params": {"orderId": "o-2"}})"},
    {"pay.tstore", []() -> CommandBase* { return new PaymentTstoreCommand("", "", "9001"); }, OnError::kErrorRoad,
     NetResult::kServerError, R"({"cmd": "pay.tstore", "params": {"orderId": "o-2"}})"},
    {"pay.amazon", []() -> CommandBase* { return new PaymentAmazonCommand("", "0", "zuanshi_1", "a-1", "", "9001", ""); },
     OnError::kErrorRoad, NetResult::kServerError, R"({"cmd": "pay.amazon", "params": {"orderId": "o-2"}})"},
    {"pay.android", []() -> CommandBase* { return new PaymentAndroidCommand("", "9001"); }, OnError::kErrorRoad,
     NetResult::kServerError, R"({"cmd": "pay.android", "params": {"orderId": "o-2"}})"},
    {"mycard.start", []() -> CommandBase* { return new MycardTestCommand(); }, OnError::kSuccess, -1, nullptr},
    {"cargo.reward", []() -> CommandBase* { return new TimeRwdCommand(); }, OnError::kSuccess, -1, nullptr},
    {"online.info", []() -> CommandBase* { return new TimeExchangeInitCommand(1); }, OnError::kErrorRoad, -1,
     nullptr},
    {"online.reward", []() -> CommandBase* { return new TimeExchangeCommand(1, 300); }, OnError::kSuccess, -1,
     nullptr},
    {"signIn.info", []() -> CommandBase* { return new DailyRewardInitCommand(); }, OnError::kErrorRoad, -1, nullptr},
    {"signIn.reward", []() -> CommandBase* { return new DailyRewardCheckInCommand(false, 1, 2, 1); },
     OnError::kSuccess, -1, nullptr},
    {"nextday.reward", []() -> CommandBase* { return new NextDayRwdCommand(); }, OnError::kSuccess, -1, nullptr},
    {"lottery.start", []() -> CommandBase* { return new LotteryActCommand(1, 0, 0); }, OnError::kSuccess, -1,
     nullptr, "lottery_start_wheel"},
    {"lottery.start", []() -> CommandBase* { return new LotteryActCommand(2, 4, 1); }, OnError::kSuccess, -1,
     nullptr, "lottery_start_cards"},
    {"lottery.buy", []() -> CommandBase* { return new LotteryBuyCmd(); }, OnError::kSuccess, -1, nullptr},
    {"lottery.cancel", []() -> CommandBase* { return new LotteryCanCelCmd(); }, OnError::kSuccess, -1, nullptr},
    {"snowball.get", []() -> CommandBase* { return new SnowBallActivityGetCommand(); }, OnError::kErrorRoad,
     NetResult::kSuccess, nullptr},
    {"snowball.throw", []() -> CommandBase* { return new SnowBallActivityThrowCommand(10); }, OnError::kErrorRoad,
     NetResult::kSuccess, nullptr},
    {"snowball.buy", []() -> CommandBase* { return new SnowBallActivityBuyCommand(50); }, OnError::kErrorRoad,
     NetResult::kSuccess, nullptr},
    // The sign-in dialog's record of a finished social-network request.
    {"feed.record", []() -> CommandBase* { return new FeedRecordCommand("req-9"); }, OnError::kErrorRoad,
     NetResult::kServerError, nullptr},
    // The in-game friends hand every reply to the gold-mine controller; the apply reply's removes
    // the spinner. The social-network mines and the invitations fail with code 4.
    {"hvr.friend.apply", []() -> CommandBase* { return new HVRFriendApplyCmd("u1"); }, OnError::kHandedOn, -1,
     nullptr},
    {"hvr.friend.accept", []() -> CommandBase* { return new HVRFriendAcceptCmd("u1"); }, OnError::kSuccess, -1,
     nullptr},
    {"hvr.friend.delete", []() -> CommandBase* { return new HVRFriendDeleteCmd("u1", 0); }, OnError::kSuccess, -1,
     nullptr, "hvr_friend_delete_friend"},
    {"hvr.friend.delete", []() -> CommandBase* { return new HVRFriendDeleteCmd("u1", 1); }, OnError::kSuccess, -1,
     nullptr, "hvr_friend_delete_reject"},
    {"hvr.friend.get", []() -> CommandBase* { return new HVRFriendGetCmd(); }, OnError::kSuccess, -1, nullptr},
    {"hvr.friend.work", []() -> CommandBase* { return new HVRFriendWorkCmd("u1|u2"); }, OnError::kSuccess, -1,
     nullptr},
    {"hvr.friend.help", []() -> CommandBase* { return new HVRFriendHelpCmd("u1"); }, OnError::kSuccess, -1, nullptr},
    {"hvr.friend.call.back", []() -> CommandBase* { return new HVRFriendCallBackCmd(); }, OnError::kSuccess, -1,
     nullptr},
    {"hvr.friend.goldmine.reward", []() -> CommandBase* { return new HVRGoldMineGetRewardCmd(); },
     OnError::kSuccess, -1, nullptr},
    {"mine.bind", []() -> CommandBase* { return new FBGetGlodMineCommand(); }, OnError::kErrorRoad,
     NetResult::kServerError, nullptr},
    {"mine.dig", []() -> CommandBase* { return new FBMineDigCommand(); }, OnError::kErrorRoad,
     NetResult::kServerError, nullptr},
    {"mine.self", []() -> CommandBase* { return new FBSendWorkerCommand(); }, OnError::kErrorRoad,
     NetResult::kServerError, nullptr},
    {"mine.invite", []() -> CommandBase* { return new FBMineInviteCommand(); }, OnError::kErrorRoad,
     NetResult::kServerError, nullptr},
    {"mine.friend", []() -> CommandBase* { return new FBMineFriendsCommand("11,12"); }, OnError::kErrorRoad,
     NetResult::kServerError, nullptr},
    {"mine.callHelp", []() -> CommandBase* { return new FBMineCallHelpCommand("11", "7", "Ann"); },
     OnError::kErrorRoad, NetResult::kServerError, nullptr},
    {"mine.help", []() -> CommandBase* { return new FBMineHelpCommand(7, "g1", "Ann"); }, OnError::kErrorRoad,
     NetResult::kServerError, nullptr},
    {"fbId.confirm", []() -> CommandBase* { return new FBCheckRequestCommand("11,12"); }, OnError::kErrorRoad, -1,
     nullptr},
    {"invite.accept", []() -> CommandBase* { return new InviteAcceptCommand("CODE1"); }, OnError::kSuccess, -1,
     nullptr},
    {"invite.fbId.accept", []() -> CommandBase* { return new InviteFBIdAcceptCommand("11"); }, OnError::kErrorRoad,
     NetResult::kServerError, nullptr},
    {"invite.info", []() -> CommandBase* { return new InviteInfoCommand(); }, OnError::kErrorRoad,
     NetResult::kServerError, nullptr},
    {"invite.reward", []() -> CommandBase* { return new InviteRewardCommand(5); }, OnError::kErrorRoad,
     NetResult::kServerError, nullptr},
    {"stat.log", []() -> CommandBase* { return new DataRecordCommand(17, nullptr, nullptr); }, OnError::kSuccess, -1,
     nullptr},
};

// Joins the table to the command fixture: GetParam() yields the row of the running test, and the
// helpers turn that row into a command and its replies. Neither test sends a request; replies go
// straight into handleRecieve. The class adds no fields of its own, so what one row could pass on
// to the next lies in global controllers and not in the fixture object.
class CommandTableTest : public CommandsTest, public ::testing::WithParamInterface<CommandRow> {
protected:
    // The order matters. Delayed work has to run while the controllers it uses still hold their
    // data; with the step left out, a reload scheduled by the "new_account" row could still be
    // waiting when the controllers are cleared. The step of 0.1 s is longer than that wait of 0.02
    // s.
    void TearDown() override {
        // A new account's reload runs 0.02 s after its reply.
        step(0.1f, 3);
        HVRLuaController::backCMD("", nullptr);
        // Rows marked kSuccess or kUnclaimed finish the error test with the spinner still up. The
        // game controller is global, so its data is dropped here instead of being carried into the
        // next row.
        HVRGameController::purgeData();
        // Comes last because the lines above still work on the ground the base fixture prepared.
        CommandsTest::TearDown();
    }

    // A new command of the row with a result log as both callbacks.
    CommandBase* make(ResultLog* log) const {
        // GetParam() is valid only while a test of this suite runs, so the helper cannot be used
        // outside a TEST_P body. The command comes back with the reference from new, which passes
        // to the caller; both tests release it in their closing lines.
        CommandBase* command = GetParam().make();
        // With one receiver in both slots the log sees a call whichever callback the command
        // picks, and the recorded code tells the outcome. Each slot fires at most once, so a
        // single error reply can add one entry, and a second one finds the fail slot empty.
        command->setCallback(log->callback());
        return command;
    }
    // Both tests pass an object for "params", if only an empty one, so a reply made here has that
    // key. A row whose refused reply leaves "params" out cannot be served by this helper and is
    // parsed from its own text.
    static Dictionary* reply(const std::string& cmd, const nlohmann::json& params) {
        // The JSON library reads a braced list of pairs that each start with a string as an
        // object, so this is {"cmd": ..., "params": ...} and not an array of arrays. The same
        // reading turns the pair {"errorCode", "E100001"} in the error test into an object with
        // one field.
        return makeReply({{"cmd", cmd}, {"params", params}});
    }
    // Asked for at each use instead of being kept in a member, so no stored pointer has to survive
    // the purge in TearDown.
    static HVRGameController* game() { return HVRGameController::getInstance(); }
};

// Goes from the refusals to the claim. The order is needed because callbacks are used up when they
// fire: after a claimed reply, a refused one that wrongly called back could find its slot empty
// and leave no trace in the log. The command is the same object throughout, so the test also shows
// that a refusal does not keep it from claiming the right reply later.
TEST_P(CommandTableTest, ClaimsTheRepliesOfItsNameOnly) {
    const CommandRow& row = GetParam();
    // Created with a reference of its own that is dropped in the last line of the test, so the log
    // is still there for as long as the command's callbacks name it.
    auto* log = new ResultLog();
    CommandBase* command = make(log);
    // The name is the key of the replies below, so it is first compared with the name the command
    // itself reports.
    EXPECT_EQ(command->getCommand(), row.name);

    // An upper-case copy: "login.init" becomes "LOGIN.INIT", while digits, dots and underscores
    // stay as they are. It differs from the name as long as the name has a lower-case letter,
    // which holds for every row. For a name without one, the copy would be the command's own name
    // and the refusal expected below would fail.
    std::string shouted = row.name;
    // toupper takes an int within the range of unsigned char or EOF, so a char that may be
    // negative is converted first and the result is cut back to char. The loop writes through a
    // reference into the copy; row.name keeps its spelling for the checks that follow.
    for (char& c : shouted) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    // Each foreign name catches a different loose match: the suffix a comparison of the beginning
    // only, the upper-case copy one that ignores case, the empty string one that accepts a
    // nameless reply. The first is a real danger in this table: matched by its beginning,
    // "get.user.info" would also take the replies of "get.user.info.multi". row.name is made a
    // std::string first because two character pointers cannot be added. The parameters equal those
    // of the reply claimed below, so the name alone makes the difference.
    for (const std::string& other : {std::string(row.name) + ".other", shouted, std::string()})
        EXPECT_FALSE(command->handleRecieve(reply(other, nlohmann::json::object()))) << '"' << other << '"';
    // A null reply is an ordinary refusal, so handleRecieve has to test the pointer before it
    // looks for the name.
    EXPECT_FALSE(command->handleRecieve(nullptr));
    // Rows without such a reply hold null and skip the check. Where it is set, the name is right
    // and the command must refuse all the same: the "pay" command is built with order "9001" and
    // is offered "o-2", and "user.equip" is offered method "7".
    if (row.refusedReply) {
        // The text is a whole message and goes to makeReply directly, because the reply helper
        // would add the "params" that some of these texts leave out on purpose.
        EXPECT_FALSE(command->handleRecieve(makeReply(nlohmann::json::parse(row.refusedReply))));
    }
    // Covers all the refusals above at once. The log sits in both slots, so neither a success nor
    // a failure was reported for a reply that belongs to another command.
    EXPECT_TRUE(log->codes.empty());

    // The first reply that must be claimed. Its empty "params" separates absent from different:
    // "pay" claims it although no order is named, while the same command has just refused order
    // "o-2"; "activation.code" claims empty parameters but refuses a reply without the "params"
    // key. "login.init" claims it too, though it refuses an error. A command that reads fields
    // therefore has to get by with none of them present.
    EXPECT_TRUE(command->handleRecieve(reply(row.name, nlohmann::json::object())));
    // The number of calls is left open, so a command may call back or leave the log empty. What is
    // fixed is the code: kServerError here, for example, would mean that a reply without
    // "errorCode" was taken for an error.
    for (int code : log->codes) EXPECT_EQ(code, NetResult::kSuccess);
    // Gives up the reference that came from make(). The command goes before the log, since a
    // callback that has not fired still points at the log.
    command->release();
    log->release();
}

// Reads three traces of an error reply: the return value, the spinner and the log. Unlike the
// claim test it needs a spinner on the screen first, because taking it away is part of what the
// error road has to do. Rows on the error road get the reply twice, the others once.
TEST_P(CommandTableTest, ErrorReplyEndsOnTheOneErrorRoad) {
    const CommandRow& row = GetParam();
    auto* log = new ResultLog();
    // A new command with both slots filled; one taken over from the claim test might have used up
    // its success callback already, and the log could no longer show a wrong success.
    CommandBase* command = make(log);
    // No request is sent in this test, so the spinner that a request would have shown is put up by
    // hand.
    game()->showWaitInterface();
    // Guards the spinner check below: with no spinner to start from, the null expected after the
    // error would hold without the command doing anything. As an ASSERT it stops the test here,
    // before a result that means nothing is compared.
    ASSERT_NE(game()->getWaitView(), nullptr);

    // Kept in a variable because it is used twice, for the row's expectation and for the branch
    // that demands an empty log; offering the reply again just to ask would touch the callbacks
    // and the spinner under test. The code matters for "al.search", which takes "115299" as an
    // empty result and a success; "E100001" is an error there too, as its kErrorRoad row expects.
    const bool claimed = command->handleRecieve(reply(row.name, {{"errorCode", "E100001"}}));
    // Three of the four kinds claim the error, though for different reasons; only kUnclaimed
    // expects false.
    EXPECT_EQ(claimed, row.onError != OnError::kUnclaimed);
    // Named because two checks depend on it: the spinner below, and the choice between an exact
    // log and the mere absence of failure codes.
    const bool errorRoad = row.onError == OnError::kErrorRoad;
    // Compares two truth values, so it fails in both directions: for a spinner left up on the
    // error road and for one removed by a command marked kSuccess or kUnclaimed. For "al.join" it
    // reads true against true, for "logout" false against false, and for "hvr.friend.apply" the
    // right side is true through kHandedOn. A plain check for null would say nothing about the
    // rows whose spinner has to stay.
    EXPECT_EQ(game()->getWaitView() == nullptr, errorRoad || row.onError == OnError::kHandedOn);
    if (errorRoad) {
        // Once, and only the fail callback: setCallback put the log in both slots.
        EXPECT_EQ(log->codes, row.failCode < 0 ? std::vector<int>{} : std::vector<int>{row.failCode});
        // A second error reply finds the fail callback used.
        EXPECT_TRUE(command->handleRecieve(reply(row.name, {{"errorCode", "E100001"}})));
        // The size is enough here, since the contents were compared after the first reply and
        // nothing clears the log in between. "altar.unlock" counts 1 and then 1, "user.lv" 0 and
        // then 0. "skill.use" also counts 1 both times although its code is 0, because the test is
        // for a negative failCode and not for zero.
        EXPECT_EQ(log->codes.size(), row.failCode < 0 ? 0u : 1u);
    } else {
        // Taken as a success, or left to the next command: the fail callback never runs.
        for (int code : log->codes) EXPECT_EQ(code, NetResult::kSuccess);
        // Needed on top of the loop above, which lets a success code pass. After a refusal the log
        // has to be empty: a kSuccess in it would mean that the command had acted on a reply it
        // then left to others.
        if (!claimed) {
            EXPECT_TRUE(log->codes.empty());
        }
    }
    // Also ends the callbacks that have not fired: on the error road the success slot still holds
    // the log, which is therefore released after the command.
    command->release();
    log->release();
}

// Makes one test per row out of each TEST_P, so "al.join" runs as al_join under both test names.
// ValuesIn copies the rows when the tests are registered, before a fixture exists; a row can
// therefore hold a factory but not a finished command. Without the naming function the tests would
// carry the index of their row, and a row inserted in the middle would shift the names of those
// after it.
INSTANTIATE_TEST_SUITE_P(EveryCommand, CommandTableTest, ::testing::ValuesIn(kRows),
                         [](const ::testing::TestParamInfo<CommandRow>& info) {
                             // GoogleTest requires these names to be unique within the suite and
                             // to consist of ASCII letters, digits and underscores; a name that
                             // breaks the rule stops the program at registration, before a test
                             // has run.
                             std::string name;
                             // Without labels the three "al.rank" rows would all be called al_rank
                             // and collide. The labels are already written in the final spelling
                             // and pass through the loop below unchanged.
                             const char* label = info.param.label ? info.param.label : info.param.name;
                             // Walks up to the terminating zero and turns each character that is
                             // no letter or digit into an underscore: "Get.King.Present.Info"
                             // becomes Get_King_Present_Info, and the underscore in "new_account"
                             // is replaced by itself. The mapping can merge names, since "a.b" and
                             // "a_b" give the same result, so a new row that clashes in this way
                             // needs a label even if its command name is new. The cast keeps
                             // isalnum defined where char is signed and the value negative.
                             for (const char* c = label; *c; ++c)
                                 name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
                             return name;
                         });

}  // namespace
