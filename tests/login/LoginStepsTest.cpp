/*
 * Runs the login steps that pass sections on to feature controllers, either singly through
 * initOperation and the init functions or together through parseData. A test feeds JSON in, then
 * reads the controller singletons, the shared game data, the queue of waiting commands or the list
 * of tracked platform calls. These singletons are shared state, so the fixture purges some of them
 * before each test, and several tests put flags and handed-over dictionaries back at their end.
 * Some steps also need local tables or a loading scene, which the test sets up before the call.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "Ext/ChatService/ChatServiceTarvel.h"
#include "Ext/HVRAppLibHelper.h"
#include "Ext/HVRCommonUtils.h"
#include "Ext/HVRNotificationCenter.h"
#include "Ext/HVRScreenNotifications.h"
#include "command/CommandBase.h"
#include "controller/HVRAchievementController.h"
#include "controller/HVRAffairsController.h"
#include "controller/HVRAprilFoolActController.h"
#include "controller/HVRCloneController.h"
#include "controller/HVRChatController.h"
#include "controller/HVRDailyActiveController.h"
#include "controller/HVREQUMController.h"
#include "controller/HVREnemyInfoController.h"
#include "controller/HVREquipmentController.h"
#include "controller/HVRFoodShopController.h"
#include "controller/HVRGCMRdController.h"
#include "controller/HVRGeneralManager.h"
#include "controller/HVRGuideController.h"
#include "controller/HVRHelicopterController.h"
#include "controller/HVRLotteryController.h"
#include "controller/HVRLuaController.h"
#include "controller/HVRMailController.h"
#include "controller/HVRNetController.h"
#include "controller/HVRPayController.h"
#include "controller/HVRPrisonController.h"
#include "controller/HVRSceneController.h"
#include "controller/HVRTaskController.h"
#include "controller/HVRTroopsController.h"
#include "controller/HVRUploadImageController.h"
#include "controller/PortActController.h"
#include "controller/RepayController.h"
#include "login/LoginFixture.h"
#include "model/HVRDictReader.h"
#include "model/HVRTrainInfo.h"
#include "support/LocalTables.h"
#include "scene/HVRSceneContainer.h"
#include "controller/HVRTimeUpMarchProcesser.h"
#include "scene/world/HVRWorldController.h"
#include "support/PostLog.h"
#include "view/HVRGameUI.h"

using namespace engine;

namespace {

// The steps of the login data set that hand their sections to feature controllers.
class LoginStepsTest : public LoginTest {
protected:
    // The queue and the tracked calls are emptied because tests compare them as whole lists, where
    // an entry left by an earlier test would fail the comparison.
    void SetUp() override {
        LoginTest::SetUp();
        HVRNetController::purgeShared();
        HVRAppLibHelper::clearTrackedCalls();
        HVRSceneController::purge();
        ChatServiceTarvel::enableNativeChat = false;
    }
    // The native chat flag is static, so a test that switched it on would otherwise pass it on to
    // whatever runs next.
    void TearDown() override {
        ChatServiceTarvel::enableNativeChat = false;
        LoginTest::TearDown();
    }
    // The names of the commands waiting to be sent, in order.
    static std::vector<std::string> queuedCommands() {
        std::vector<std::string> names;
        for (const auto& command : HVRNetController::shared()->getRequestQueue()) names.push_back(command->getCommand());
        return names;
    }
    // Puts a fresh scene container in place and goes to the loading scene, without which
    // doWhenInitComplete tracks no login. Call it before the completion step.
    static void showLoadingScene() {
        Director::getInstance()->replaceScene(HVRSceneContainer::create());
        HVRSceneController::getInstance()->gotoLoading(false);
    }
};

// Step 38 keeps the pending push rewards, not the data set: a replaced data set is not held here.
TEST_F(LoginStepsTest, PushRewardStepKeepsOnlyThePendingRewards) {
    PostLog posts({notice::kCityGcmRewardUpdate});
    Dictionary* d = parseJson(R"({"pushActivity": [{"actId": "a1", "title": "T", "contents": "C", "reward": "gold,,5"},
                                                    "not a reward", {"actId": "a2"}],
                                   "mails": [{"uid": "m1"}]})");
    // Taken before the step and compared after it, so a retain that the step left on the data set
    // would show as one more.
    const unsigned int references = d->getReferenceCount();
    HVRCommonUtils::initOperation(38, d);
    EXPECT_EQ(d->getReferenceCount(), references);
    const std::vector<HVRGCMRewardInfo>& rewards = HVRGCMRdController::getInstance()->getRewards();
    ASSERT_EQ(rewards.size(), 1u) << "the list stops at its first entry that is no dictionary";
    EXPECT_EQ(rewards[0].actId, "a1");
    EXPECT_EQ(rewards[0].title, "T");
    EXPECT_EQ(rewards[0].contents, "C");
    EXPECT_EQ(rewards[0].reward, "gold,,5");
    EXPECT_EQ(posts.count(notice::kCityGcmRewardUpdate), 1);
    // Each login's list replaces the last one's; a data set without the key leaves none.
    HVRCommonUtils::initOperation(38, parseJson(R"({"pushActivity": [{"actId": "a2"}]})"));
    ASSERT_EQ(HVRGCMRdController::getInstance()->getRewards().size(), 1u);
    EXPECT_EQ(HVRGCMRdController::getInstance()->getRewards()[0].actId, "a2");
    HVRCommonUtils::initOperation(38, parseJson("{}"));
    EXPECT_TRUE(HVRGCMRdController::getInstance()->getRewards().empty());
    // Each of the three runs posts once, also the last one, which leaves the list empty.
    EXPECT_EQ(posts.count(notice::kCityGcmRewardUpdate), 3);
}

// The definitions of the fixture's two quests.
const char kLoginQuestTables[] =
    "<Database><Group name=\"quest\"><ItemSpec id=\"2200101\" type=\"1\" Order=\"1\"/>"
    "<ItemSpec id=\"2200102\" type=\"2\" order2=\"1\"/></Group></Database>";

TEST_F(LoginStepsTest, ControllerStepsReceiveTheirSections) {
    // Loaded before the steps run, so that the quest step finds definitions for the two quests the
    // fixture names.
    loadLocalTables(nullptr, kLoginQuestTables);
    Dictionary* d = loadFixture("full.json");
    for (int step : {18, 20, 21, 34, 38, 39}) HVRCommonUtils::initOperation(step, d);

    // Compares pointers: the controller refers to the data set's own "world" dictionary and not to
    // a copy.
    EXPECT_EQ(HVREnemyInfoController::getInstance()->getEnemyData(), d->objectForKey("world"));
    HVRAffairsController* affairs = HVRAffairsController::getInstance();
    EXPECT_EQ(data()->personalAffairs.count("affair-1"), 1u);
    EXPECT_EQ(data()->allianceAffairs.count("affair-2"), 1u);  // type 4: an alliance affair
    EXPECT_EQ(affairs->reward, "food;100");
    EXPECT_EQ(affairs->people, 3);
    EXPECT_EQ(affairs->getRefreshTime(1), 1700003600);  // milliseconds truncated to seconds
    EXPECT_EQ(affairs->getRefreshTime(2), 1700003600);
    HVRTroopsController* troops = HVRTroopsController::getInstance();
    EXPECT_EQ(troops->autoWallType, 1);
    // The whole map is compared, so an extra key would fail the check just as a missing one would.
    EXPECT_EQ(troops->wallDefence, (std::map<std::string, int>{{"defValue", 900}, {"trap", 20}}));
    EXPECT_EQ(troops->defenceGenerals.size(), 2u);  // automatic defence: every key defends
    // The fixture's two pieces, one worn by hero 300001.
    EXPECT_EQ(HVREQUMController::getInstance()->getAllEquipmentsUUID(), (std::vector<std::string>{"eq-1", "eq-2"}));
    EXPECT_NE(HVREQUMController::getInstance()->getEQUMListByHeroId("300001"), nullptr);
    EXPECT_TRUE(HVRGCMRdController::getInstance()->getRewards().empty());  // the fixture has no push rewards
    EXPECT_EQ(HVRTaskController::getInstance()->getActiveQuests().size(), 2u);

    // Sections that are missing: an empty "world", no quests, the wall left as it was.
    Dictionary* empty = parseJson("{}");
    for (int step : {18, 21, 39}) HVRCommonUtils::initOperation(step, empty);
    // A missing "world" gives an empty dictionary and not null, so the count can be read without a
    // null check.
    EXPECT_EQ(HVREnemyInfoController::getInstance()->getEnemyData()->count(), 0u);
    EXPECT_TRUE(HVRTaskController::getInstance()->getActiveQuests().empty());
    EXPECT_EQ(troops->autoWallType, 1);
}

TEST_F(LoginStepsTest, GeneralsAreFilledOnlyWhileNoneAreHeld) {
    // A value the rebuild of the skills' effect values drops.
    auto& effects = HVRGeneralManager::getInstance()->skillEffectValues;
    effects[999] = 1.f;
    HVRCommonUtils::initGeneral(loadFixture("full.json"));
    // An ASSERT, because the lookup of "gen-1" below throws when the general is missing.
    ASSERT_EQ(data()->generals.size(), 2u);
    EXPECT_EQ(data()->generals.at("gen-1").level, 5);
    EXPECT_EQ(effects.count(999), 0u) << "the effect values were rebuilt";

    // A second data set keeps the first one's generals.
    effects[999] = 1.f;
    HVRCommonUtils::initGeneral(parseJson(R"({"userGenerals": [{"uuid": "gen-9", "level": "1"}]})"));
    EXPECT_EQ(data()->generals.size(), 2u);
    // The uuid "gen-9" is new, so the entry is refused because the map is already filled and not
    // because of a duplicate key.
    EXPECT_EQ(data()->generals.count("gen-9"), 0u);
    EXPECT_EQ(effects.count(999), 1u) << "nor rebuilt again";
}

// The research states of the login fixtures (the tests' and the development server's account) are
// read by their "itemId" into the research record.
TEST_F(LoginStepsTest, TheLoginFixturesResearchStatesReachTheResearchRecord) {
    loadLocalTables(nullptr, "<Database><Group name=\"science\"><ItemSpec id=\"700100\" name=\"n\"/>"
                             "<ItemSpec id=\"700200\" name=\"n\"/></Group></Database>");
    // The account file is reached by going two directories up from the fixtures and down into the
    // development server's tree. If it cannot be opened, the text stays empty and parseJson
    // throws.
    std::ifstream account(std::string(HVR_FIXTURES_DIR) + "/../../devserver/fixtures/account.json");
    std::stringstream text;
    text << account.rdbuf();
    for (Dictionary* d : {loadFixture("full.json"), parseJson(text.str())}) {
        ASSERT_NE(d, nullptr);
        // Levels go back to 0 for each data set, so the 1 found below was written by this round
        // and is not left from the one before.
        for (auto& entry : data()->science.scienceMap) entry.second.level = 0;
        HVRCommonUtils::initScience(d);
        ASSERT_EQ(data()->science.scienceMap.count(700100), 1u);
        EXPECT_EQ(data()->science.scienceMap.at(700100).level, 1);
        // The second id stays at 0, which shows that a state reaches the record of its own id and
        // not its neighbour's.
        EXPECT_EQ(data()->science.scienceMap.at(700200).level, 0);
    }
}

// Every training slot of the database is a fresh record at each data set; the login entries give
// the state of theirs by "trainId".
TEST_F(LoginStepsTest, TrainingSlotsComeFromTheDatabaseAndTheLoginGivesTheirState) {
    loadLocalTables(nullptr, "<Database><Group name=\"train\"><ItemSpec id=\"1\" cost=\"0\"/>"
                             "<ItemSpec id=\"2\" cost=\"100\"/></Group></Database>");
    // The list mixes a known slot, an id that the table does not define and an entry that is no
    // dictionary. Of the three, just the one for slot 2 changes a record.
    HVRCommonUtils::initTrain(parseJson(R"({"train": [{"trainId": "2", "genUid": "g-1", "end": "0"},
                                                      {"trainId": "9", "genUid": "g-9"}, "junk"]})"));
    ASSERT_EQ(data()->trains.size(), 2u) << "an unknown slot is skipped";
    EXPECT_EQ(data()->trains.at("2")->genUid, "g-1");
    // Slot 1 has no login entry and still has a record, since the records are made from the table
    // and not from the list.
    EXPECT_EQ(data()->trains.at("1")->genUid, "");
    EXPECT_TRUE(data()->trains.at("1")->open) << "a free slot is open";
    // The next data set without the entry: the slot's record is new, no general left in it.
    HVRCommonUtils::initTrain(parseJson("{}"));
    EXPECT_EQ(data()->trains.at("2")->genUid, "");
}

// The same fixture is passed both times, so the change from 1 to 12 has to come from the level set
// on the building controller in between.
TEST_F(LoginStepsTest, MainBuildingLevelIsReported) {
    HVRCommonUtils::initHVRAppLibHelper(loadFixture("full.json"));
    HVRBuildingController::getInstance()->setBuildingLevel(true, HVRBuildingController::kMainBuildingKey, 12);
    HVRCommonUtils::initHVRAppLibHelper(loadFixture("full.json"));
    // The calls of both reports add up in one list. Each report sends the level event first and
    // the platform score after it, both with the level at the time of the call.
    EXPECT_EQ(HVRAppLibHelper::trackedCalls(),
              (std::vector<std::string>{"fbEventMainBuildingLevel:1", "updatePlatformScore:1",
                                        "fbEventMainBuildingLevel:12", "updatePlatformScore:12"}));
}

TEST_F(LoginStepsTest, WorldStepEmptiesTimeUpMarchesAndKeepsTheMarches) {
    // The march is added again before the second call, because the list has to be emptied both
    // without a "world" section and with one.
    HVRTimeUpMarchProcesser::getInstance()->add("old");
    HVRCommonUtils::initWorld(parseJson("{}"));
    EXPECT_TRUE(HVRTimeUpMarchProcesser::getInstance()->getMarches().empty());

    HVRTimeUpMarchProcesser::getInstance()->add("old");
    HVRCommonUtils::initWorld(loadFixture("full.json"));
    HVRWorldController* world = HVRWorldController::getInstance();
    EXPECT_TRUE(HVRTimeUpMarchProcesser::getInstance()->getMarches().empty());
    ASSERT_NE(world->getMarchInfo(), nullptr);
    EXPECT_EQ(world->getMarchInfo()->count(), 1u);
    // The recorded main thread has to be the one that ran the step, here the test's own.
    EXPECT_EQ(world->mainThreadId, std::this_thread::get_id());
    EXPECT_EQ(world->staminaValue, 40);
}

TEST_F(LoginStepsTest, LordCountersAndNextDay) {
    // Time is read before the lord section, since the next-day time is stored after the shift of
    // changeTime, which uses the zone that initTime sets.
    HVRCommonUtils::initTime(loadFixture("full.json"));
    HVRCommonUtils::initLord(loadFixture("full.json"));
    HVRToolController* tools = HVRToolController::getInstance();
    EXPECT_EQ(data()->generalConfig.singleRndGenFreeNum, 1);
    EXPECT_EQ(data()->generalConfig.firstRndGenFlag, 1);
    EXPECT_EQ(data()->levelUpReward, 12);
    EXPECT_EQ(HVRWorldController::getInstance()->pveLevel, 8);
    // The stored value is the shifted one: 1700050000 plus the zone's hours times 3600, not the
    // raw stamp.
    EXPECT_EQ(tools->nextDayTime, data()->changeTime(1700050000));
    EXPECT_TRUE(tools->exchangeFlag);

    // Without "nextDay", or with 0, the next-day time stays.
    for (const char* lord : {R"({"lord": {}})", R"({"lord": {"nextDay": "0", "exchange": "0"}})"})
        HVRCommonUtils::initLord(parseJson(lord));
    EXPECT_EQ(tools->nextDayTime, data()->changeTime(1700050000));
    // A 0 is treated differently here: for "nextDay" it means no new time, while for "exchange" it
    // is a real value and turns the flag off.
    EXPECT_FALSE(tools->exchangeFlag);
}

TEST_F(LoginStepsTest, MailsGoToTheMailBox) {
    HVRMailController* mailBox = HVRMailController::getInstance();
    // The fixture is loaded with the new mail list on and the empty list below with it off, so the
    // two calls cover both settings of the switch.
    mailBox->setIsNewMailListEnable(true);
    HVRCommonUtils::initMails(loadFixture("full.json"));
    ASSERT_EQ(data()->mails.size(), 2u);
    EXPECT_EQ(data()->mails.count("mail-2"), 1u);

    // An empty list keeps what the box holds.
    mailBox->setIsNewMailListEnable(false);
    HVRCommonUtils::initMails(parseJson(R"({"mails": [], "mailCount": {"saveR": "7"}})"));
    EXPECT_EQ(data()->mails.size(), 2u);
    // The counts are read even when the list beside them is empty: "saveR" arrives as 7 although
    // no mail does.
    EXPECT_EQ(data()->mailCount.saveR, 7);
}

TEST_F(LoginStepsTest, BuildingStepFeedsFoodShopAndTutorialVisit) {
    HVRFoodShopController* shop = HVRFoodShopController::getInstance();
    // Null drops login data the shop may still hold. The null found after the next call then shows
    // that a data set without shop data gives it none.
    shop->initData(nullptr);
    HVRCommonUtils::initBuilding(parseJson(R"({"effectState": {"500001": "1"}})"));
    EXPECT_EQ(shop->getLoginData(), nullptr);
    EXPECT_TRUE(HVRBuildingController::getInstance()->getVisitedCity().empty());

    Dictionary* d = loadFixture("full.json");
    // The flag is raised for this one call and lowered straight after it, so the tutorial's visit
    // is prepared here and not by a later building step.
    HVRGuideController::getInstance()->setFirstStepPending(true);
    UserDefault::getInstance()->setStringForKey("Guide_Fake", "");
    HVRCommonUtils::initBuilding(d);
    HVRGuideController::getInstance()->setFirstStepPending(false);
    ASSERT_NE(shop->getLoginData(), nullptr);
    EXPECT_EQ(HVRDictReader::getInt(shop->getLoginData(), "currCost"), 10);
    ASSERT_NE(HVRBuildingController::getInstance()->getVisitData(), nullptr);
    // The same object is expected on both sides: the visit data refers to the data set's own
    // building list, so a change to that list would be seen through both.
    EXPECT_EQ(HVRBuildingController::getInstance()->getVisitData()->objectForKey("building"), d->objectForKey("building"));
    // The tutorial's visit shows the own city from the same list.
    EXPECT_FALSE(HVRBuildingController::getInstance()->getVisitedCity().empty());
    // Lets go of the login data again, so that the shop does not hold it past this test.
    shop->initData(nullptr);
}

TEST_F(LoginStepsTest, CompletionTracksLoginsOnlyInTheLoadingScene) {
    // Set before the first completion, because the uid becomes part of the tracked names, as in
    // "ryEventRegister:10001".
    data()->playerInfo.uid = "10001";
    HVRCommonUtils::doWhenInitComplete(parseJson(R"({"two_days_login": "1"})"));  // no scene yet: id -1
    EXPECT_TRUE(HVRAppLibHelper::trackedCalls().empty());
    // Finishing does not depend on the scene: without one the tracking is left out, and the flag
    // is set all the same.
    EXPECT_TRUE(data()->initFinished);

    showLoadingScene();
    struct Case {
        const char* json;
        std::vector<std::string> calls;
    } cases[] = {
        {R"({"first_login": "1"})", {"fbEventCompletedRegistration", "ryEventRegister:10001", "sendAdjustTrack:register"}},
        {R"({"two_days_login": "1"})",
         {"ryEventLoginSuccess:10001", "sendAdjustTrack:two_days_login", "fbEventTrack:two_days_login"}},
    };
    for (const Case& c : cases) {
        // Cleared for each case, since an expected list holds the calls of one completion in their
        // order.
        HVRAppLibHelper::clearTrackedCalls();
        HVRCommonUtils::doWhenInitComplete(parseJson(c.json));
        EXPECT_EQ(HVRAppLibHelper::trackedCalls(), c.calls) << c.json;
    }
    // Three completions have run by now without starting billing. The next one starts it, with the
    // region at "market_global" and Google Play available.
    EXPECT_EQ(HVRPayController::getInstance()->billingInits(), 0);
    data()->publishRegion = "market_global";
    HVRGlobalData::s_isGooglePlayAvailable = true;
    HVRCommonUtils::doWhenInitComplete(parseJson("{}"));
    // This flag is static and outlives the game data of the test, so it is lowered again right
    // after the one call that needs it.
    HVRGlobalData::s_isGooglePlayAvailable = false;
    EXPECT_EQ(HVRPayController::getInstance()->billingInits(), 1);
}

TEST_F(LoginStepsTest, AfterInitRequestsFollowTheLogin) {
    loadLocalTables(nullptr, "<Database><Group name=\"achieve\"><ItemSpec id=\"a-1\" series=\"s1\"/></Group></Database>");
    // Gives the controller one series to lose. Step 44 asks for the achievements anew with
    // "achieve.ls" and must leave the old series empty.
    HVRAchievementController::getInstance()->updateAchievement(parseJson(R"({"id": "a-1"})"), false);
    ASSERT_EQ(HVRAchievementController::getInstance()->getSeries().size(), 1u);
    // With the daily activity off, the exact list below has no "daily.quest.ls"; the second half
    // turns it on and finds the request.
    HVRDailyActiveController::shared()->setDailyActiveOpenFlag(0);
    HVRCommonUtils::initOperation(44, loadFixture("full.json"));
    // Comparing the whole list checks the order too, and fails on an additional or doubled
    // request.
    EXPECT_EQ(queuedCommands(),
              (std::vector<std::string>{"cross.server.ls", "act.ls", "show.status.item", "achieve.ls", "medal.list"}));
    EXPECT_TRUE(HVRAchievementController::getInstance()->getSeries().empty());
    const std::vector<std::string> first = queuedCommands();
    EXPECT_EQ(std::count(first.begin(), first.end(), "chat.get.new"), 0);

    // With the daily activity on and the Java chat in use, a player in an alliance.
    HVRNetController::purgeShared();
    HVRDailyActiveController::shared()->setDailyActiveOpenFlag(1);
    ChatServiceTarvel::enableNativeChat = true;
    // Starts at 0, so that the 1 checked below has to be set by the call in between.
    ChatServiceTarvel::m_channelType = 0;
    data()->playerInfo.setAllianceId("a1");
    // Called directly and not through step 44. The queue was purged above, so the commands found
    // in it come from this call alone.
    HVRCommonUtils::getGameDataAfterInit();
    const std::vector<std::string> queued = queuedCommands();
    EXPECT_NE(std::find(queued.begin(), queued.end(), "daily.quest.ls"), queued.end());
    EXPECT_EQ(queued.back(), "chat.get.new") << "the catch-up of the Java chat";
    EXPECT_EQ(ChatServiceTarvel::m_channelType, 1);
    // Puts the daily and achievement flags back to 0, since a raised flag changes which requests
    // are queued after a login.
    HVRDailyActiveController::shared()->setDailyActiveOpenFlag(0);
    HVRAchievementController::getInstance()->setOpenFlag(0);
}

// Each store first gets content or a value other than its reset state, so finding it empty or at
// its default afterwards is the work of resetData.
TEST_F(LoginStepsTest, ResetEmptiesChatMailAndPortState) {
    HVRChatController* chat = HVRChatController::getInstance();
    chat->kingdomMessages.emplace_back();
    chat->allianceMessages.emplace_back();
    chat->sentChatArrays[0] = Array::create();
    chat->allianceHasMore = false;
    ChatServiceTarvel::m_curSendChatIndex = 4;
    ChatServiceTarvel::m_curSendMailIndex = 2;
    HVRMailController::getInstance()->addMail(parseJson(R"({"uid": "m1"})"), false, false);
    PortActController::getInstance()->endGetDailyRwdData(parseJson(R"({"loginReward": [{"day": "1"}]})"));
    PortActController::getInstance()->timeExMap[2] = new TimeExInfo(nullptr, 2);
    // Gives up the reference that new created. It has to come after the assignment, when the map
    // already holds the object; released earlier, the object would be gone before the map took it.
    PortActController::getInstance()->timeExMap[2]->release();

    // The reset needs no data set: null is passed, and the stores filled above are emptied all the
    // same.
    HVRCommonUtils::resetData(nullptr);
    EXPECT_TRUE(chat->kingdomMessages.empty());
    EXPECT_TRUE(chat->allianceMessages.empty());
    EXPECT_TRUE(chat->sentChatArrays.empty());
    // A reset returns this flag to true, unlike the stores and indexes around it, which go to
    // empty or 0.
    EXPECT_TRUE(chat->allianceHasMore);
    EXPECT_EQ(ChatServiceTarvel::m_curSendChatIndex, 0);
    EXPECT_EQ(ChatServiceTarvel::m_curSendMailIndex, 0);
    EXPECT_EQ(data()->mails.size(), 0u);
    EXPECT_TRUE(PortActController::getInstance()->dailyRwdMap.empty());
    EXPECT_TRUE(PortActController::getInstance()->timeExMap.empty());
    data()->initPending = false;
}

// Loads a full configuration and checks it controller by controller, then loads one without the
// groups into the same controllers. The second half shows which values are reset and which are
// kept, so it depends on the first load having run.
TEST_F(LoginStepsTest, ConfigurationReachesTheOwningControllers) {
    HVRCommonUtils::initConfigData(loadFixture("full.json"));
    HVRBuildingController* buildings = HVRBuildingController::getInstance();
    EXPECT_EQ(buildings->buildingBase[1], 500);
    EXPECT_EQ(buildings->buildingBase[8], 9);
    // The levels that lock iron and stone on every screen come from "k3" and "k4".
    EXPECT_EQ(buildings->ironOpenLevel(), 3);
    EXPECT_EQ(buildings->stoneOpenLevel(), 4);
    EXPECT_EQ(buildings->freeSpeedUpTime, 300);
    EXPECT_EQ(buildings->freeSpeedUpThreshold, 300);
    EXPECT_EQ(HVRChatController::getInstance()->chatInterval, 5);
    EXPECT_EQ(HVRChatController::getInstance()->getNoticeShowTime(), 30);
    EXPECT_EQ(HVRChatController::getInstance()->getNoticeCharMax(), 120);
    EXPECT_EQ(HVRChatController::getInstance()->getNoticePrice(), 50);
    PortActController* port = PortActController::getInstance();
    EXPECT_EQ(port->timeDivs, (std::vector<int>{300, 900, 1800}));
    EXPECT_EQ(port->cargoRewardTime, 1700003600);
    EXPECT_EQ(port->cargoRewardInfo, "goods,200001,1");
    EXPECT_TRUE(port->cargoOn);
    HVRLotteryController* lottery = HVRLotteryController::shared();
    EXPECT_EQ(lottery->getOpenFlag(), 1);
    EXPECT_EQ(lottery->getOpenFlag2(), 1);
    EXPECT_EQ(lottery->getOpenFlag2_ko(), 0);
    EXPECT_EQ(lottery->actInfo.type, 2);
    EXPECT_EQ(lottery->actInfo.times1, 4);
    EXPECT_EQ(lottery->getLotteryReward()->count(), 2u);
    EXPECT_EQ(lottery->getSpinCost(), 10);
    EXPECT_EQ(HVRAchievementController::getInstance()->getOpenFlag(), 1);
    EXPECT_EQ(HVRDailyActiveController::shared()->getDailyActiveOpenFlag(), 1);
    EXPECT_EQ(HVRUploadImageController::shared()->getUploadImageFlag(), 1);
    EXPECT_EQ(HVRAprilFoolActController::getInstance()->getIsAprilFoolActOpen(), 1);
    EXPECT_EQ(HVRDictReader::getInt(HVREquipmentController::getInstance()->getConfig(), "k1"), 10);
    EXPECT_FLOAT_EQ(HVREQUMController::getInstance()->getChanceAbove(3), 8.f);  // "equip" "k2"
    EXPECT_FLOAT_EQ(HVREQUMController::getInstance()->getRankStep(1), 0.5f);     // "equip" "k9"
    EXPECT_EQ(HVRLuaController::getInstance()->getExchangeGifts().size(), 1u);
    EXPECT_DOUBLE_EQ(RepayController::getInstance()->getEndTime(), 1700500000) << "\"repayinfo\" read";
    EXPECT_EQ(ChatServiceTarvel::m_autoTranslateWithGoogle, 1);
    // The gifts and the two open flags are taken back before the second load, so that they carry
    // over neither into it nor into later tests.
    HVRLuaController::getInstance()->initExchangeGiftInfo(nullptr);
    HVRAchievementController::getInstance()->setOpenFlag(0);
    HVRDailyActiveController::shared()->setDailyActiveOpenFlag(0);

    // Without the groups: the pay-back event without server data, the read-as-empty ones at 0.
    HVRCommonUtils::initConfigData(loadFixture("config-without-dataconfig.json"));
    EXPECT_DOUBLE_EQ(RepayController::getInstance()->getEndTime(), 1700500000) << "no \"repayinfo\": nothing read";
    // A group that reads as empty overwrites what the first load set: this entry falls from 500 to
    // 0, the chat interval from 5 to 0 and the spin cost from 10 to 0.
    EXPECT_EQ(buildings->buildingBase[1], 0);
    EXPECT_EQ(HVRChatController::getInstance()->chatInterval, 0);
    EXPECT_TRUE(port->timeDivs.empty());
    EXPECT_EQ(lottery->getLotteryReward()->count(), 0u);
    EXPECT_EQ(lottery->getSpinCost(), 0);
    EXPECT_EQ(HVRDictReader::getInt(HVREquipmentController::getInstance()->getConfig(), "k1"), 0);
    EXPECT_EQ(HVRChatController::getInstance()->getNoticePrice(), 50);  // "notice" is tested: kept
}

// Both regions get the same "function_on" and "function_on2" values. The "google" run comes first
// and leaves native chat and image upload on, so the "common" run has to switch them off and
// cannot just find them off.
TEST_F(LoginStepsTest, MailScreensEndUpOffAndCommonHasNoNativeChat) {
    data()->publishRegion = "google";
    HVRCommonUtils::initConfigData(parseJson(R"({"dataConfig": {
        "chat_switch": {"k3": "1|x", "k6": "1", "k10": "1"}, "function_on": {"k2": "1"},
        "function_on2": {"k10": "1"}}})"));
    // The "chat_switch" group carries entries with 1 in this call, and the mail screens are off
    // afterwards all the same, while native chat is on.
    EXPECT_FALSE(HVRMailController::getInstance()->getIsNewMailUIEnable());
    EXPECT_FALSE(ChatServiceTarvel::enableNativeMail);
    EXPECT_TRUE(ChatServiceTarvel::enableNativeChat);
    EXPECT_EQ(HVRUploadImageController::shared()->getUploadImageFlag(), 1);

    data()->publishRegion = "common";
    HVRCommonUtils::initConfigData(parseJson(R"({"dataConfig": {"function_on": {"k2": "1"},
        "function_on2": {"k10": "1"}, "chat_switch": {"k10": "5"}}})"));
    EXPECT_FALSE(ChatServiceTarvel::enableNativeChat);
    // In this call "k10" of "chat_switch" is 5, yet the mail switch ends at 0.
    EXPECT_EQ(data()->nativeMailSwitch, 0);
    EXPECT_EQ(HVRUploadImageController::shared()->getUploadImageFlag(), 0);
}

TEST_F(LoginStepsTest, EffectTotalsAddGeneralSkillsOnlyWithAllAndEquipmentAlways) {
    data()->effects[30] = 10.f;
    HVRGeneralManager::getInstance()->skillEffectValues[30] = 4.f;
    HVREQUMController::getInstance()->retInitData(
        parseJson(R"({"heroEquips": [{"uuid": "eq-30", "heroid": "7", "sta": "1", "attr": "30,2.5"}]})"));
    EXPECT_FLOAT_EQ(HVRCommonUtils::getEffectValueByNum(30, true), 16.5f);
    EXPECT_FLOAT_EQ(HVRCommonUtils::getEffectValueByNum(30, false), 12.5f);
    // None of the three sources was given effect 31, so the total is 0 and the lookup needs no
    // entry for it.
    EXPECT_FLOAT_EQ(HVRCommonUtils::getEffectValueByNum(31, true), 0.f);
}

// Goes through parseData, so the steps run in its own order and not in one chosen by the test. The
// quest table and the loading scene are in place before the call, because steps inside it use
// them. The checks are samples from the controllers, not a full comparison.
TEST_F(LoginStepsTest, FullDataSetOnTheReplyRoadReachesEveryController) {
    loadLocalTables(nullptr, kLoginQuestTables);
    showLoadingScene();
    HVRCommonUtils::parseData(loadFixture("full.json"));
    EXPECT_TRUE(data()->initFinished);
    EXPECT_EQ(data()->generals.size(), 2u);
    EXPECT_FALSE(HVRTaskController::getInstance()->getActiveQuests().empty());
    EXPECT_EQ(HVRAffairsController::getInstance()->people, 3);
    EXPECT_EQ(data()->mails.size(), 2u);
    EXPECT_FLOAT_EQ(data()->effects.at(101), 25.f);
    // The stored value is 25 and the total is 40: the other 15 is added at lookup and is not
    // written into the stored effects.
    EXPECT_FLOAT_EQ(HVRCommonUtils::getEffectValueByNum(101, false), 40.f);  // status 410 still runs
    const std::vector<std::string> queued = queuedCommands();
    // The queue is searched and not compared as a whole, since a full data set may queue further
    // requests and just the presence of these two matters here.
    EXPECT_NE(std::find(queued.begin(), queued.end(), "act.ls"), queued.end());
    EXPECT_NE(std::find(queued.begin(), queued.end(), "daily.quest.ls"), queued.end());
    EXPECT_NE(HVRFoodShopController::getInstance()->getLoginData(), nullptr);
    // From here on the test takes back what the full data set handed over or switched on, since
    // these controllers are not part of the game data that is renewed for each test.
    HVRFoodShopController::getInstance()->initData(nullptr);
    HVRAchievementController::getInstance()->setOpenFlag(0);
    HVRDailyActiveController::shared()->setDailyActiveOpenFlag(0);
    HVRLuaController::getInstance()->initExchangeGiftInfo(nullptr);
}

// Values that are missing or of the wrong type read as 0. With a start of 0 nothing is flying, and
// the rescue reward stays on unless an explore task is set.
TEST_F(LoginStepsTest, PlayerStepFillsTheHelicopterFromNumbersOnly) {
    struct Case {
        const char* name;
        const char* json;
        int start;
        int flight;
        bool flying;
        bool rescue;
    };
    // The start is cut from milliseconds to seconds: 1700000100999 gives 1700000100, and with a
    // flight of 600 it ends at 1700000700, after the pinned device time 1700000000, so it is
    // flying. A "SearchTaskTime" of 900 takes the place of the 600 in "airplaneCdTime" and turns
    // the reward off; a 0 there leaves both as they were.
    const Case cases[] = {
        {"no player info", R"({})", 0, 0, false, true},
        {"player info not a dictionary", R"({"playerInfo": "x"})", 0, 0, false, true},
        {"wrong types", R"({"playerInfo": {"airplaneStartTime": "soon", "airplaneCdTime": {}, "SearchTaskTime": []}})",
         0, 0, false, true},
        {"start in milliseconds", R"({"playerInfo": {"airplaneStartTime": "1700000100999", "airplaneCdTime": "600"}})",
         1700000100, 600, true, true},
        {"explore task flies without the reward",
         R"({"playerInfo": {"airplaneCdTime": "600", "SearchTaskTime": "900"}})", 0, 900, false, false},
        {"no explore task", R"({"playerInfo": {"airplaneCdTime": "600", "SearchTaskTime": 0}})", 0, 600, false, true},
    };
    for (const Case& c : cases) {
        // Adds the case's name to a failure below, where the checks compare bare numbers.
        SCOPED_TRACE(c.name);
        // Each case gets a new controller. Otherwise the case after the one in milliseconds, which
        // expects a start of 0, could see its 1700000100.
        HVRHelicopterController::destroyInstance();
        HVRCommonUtils::initPlayerInfo(parseJson(c.json));
        HVRHelicopterController* helicopter = HVRHelicopterController::getInstance();
        EXPECT_EQ(helicopter->getStartTime(), c.start);
        EXPECT_EQ(helicopter->getCDTime(), c.flight);
        EXPECT_EQ(helicopter->isFlying(), c.flying);
        EXPECT_EQ(helicopter->isRescueReward(), c.rescue);
    }
}

// The "userHero" list feeds two places: an entry with a uid becomes a lord in the game data, and
// the last entry read also sets the clone's revival times. The prison likewise ends up with the
// times of the last "effectArr" entry read.
TEST_F(LoginStepsTest, BuildingStepFillsTheLordsTheCloneAndThePrison) {
    struct Case {
        const char* name;
        const char* json;
        std::vector<std::string> lords;
        double revivalTime, revivalCd;
        double prisonStart, prisonEnd;
    };
    // In the third case reading ends at "stop" and at 7, so lord 3 and the times 8 and 9 are not
    // reached, and the cooldown "bad" reads as 0. In the fourth, the entry without a uid adds no
    // lord, yet its 7000 replaces the 5000 in the clone, and its missing cooldown gives 0 in place
    // of 60000.
    const Case cases[] = {
        {"lists missing", R"({})", {}, 0, 0, 0, 0},
        {"lists of the wrong type", R"({"userHero": "x", "effectArr": {"startTime": "5"}})", {}, 0, 0, 0, 0},
        {"a list ends at its first entry that is no dictionary",
         R"({"userHero": [{"heroUid": "10001", "revivalTime": "5000", "revivalCD": "bad"}, "stop",
                          {"heroUid": "3", "revivalTime": "9"}],
             "effectArr": [{"startTime": "1000", "endTime": "3000"}, 7, {"startTime": "8", "endTime": "9"}]})",
         {"10001"}, 5000, 0, 1000, 3000},
        {"the last lord stays with the clone; one without a uid is no record",
         R"({"userHero": [{"heroUid": "1", "revivalTime": "5000", "revivalCD": "60000"}, {"revivalTime": "7000"}],
             "effectArr": [{"startTime": "1000", "endTime": "3000"}, {"startTime": "2000", "endTime": "6000"}]})",
         {"1"}, 7000, 0, 2000, 6000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both controllers are cleared before each case, so that times from the case before cannot
        // pass for the ones expected now.
        HVRCloneController::getInstance()->clearFoodShop();
        HVRPrisonController::getInstance()->clearFoodShop();
        // This lord has to be gone after each case, also where the list is missing or is a string,
        // so the step must empty the lords even when there is nothing to read.
        data()->leaders["stale"].heroState = 1;
        HVRCommonUtils::initBuilding(parseJson(c.json));
        std::vector<std::string> lords;
        for (const auto& entry : data()->leaders) lords.push_back(entry.first);
        EXPECT_EQ(lords, c.lords);
        EXPECT_EQ(HVRCloneController::getInstance()->getRevivalTime(), c.revivalTime);
        EXPECT_EQ(HVRCloneController::getInstance()->getRevivalCD(), c.revivalCd);
        EXPECT_EQ(HVRPrisonController::getInstance()->getStartTime(), c.prisonStart);
        EXPECT_EQ(HVRPrisonController::getInstance()->getEndTime(), c.prisonEnd);
    }
    // Lord 1 of the last case keeps his own cooldown, although the clone's was set to 0 by the
    // entry after his.
    EXPECT_EQ(data()->leaders["1"].revivalCd, 60000.0);
}

}  // namespace
