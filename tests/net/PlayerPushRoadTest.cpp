#include <climits>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Ext/HVRCityNotifications.h"
#include "Ext/HVRGameDataNotifications.h"
#include "Ext/HVRStoreNotifications.h"
#include "Ext/HVRSettings.h"
#include "controller/HVRBuildingController.h"
#include "controller/HVRGeneralManager.h"
#include "jni/JvmEnvironment.h"
#include "model/HVRDictReader.h"
#include "model/HVRGoldExchangeItem.h"
#include "net/NetFixture.h"
#include "scene/HVRSceneContainer.h"
#include "scene/world/HVRWorldController.h"
#include "support/HintCards.h"
#include "support/LocalTables.h"
#include "support/SessionFixture.h"

using namespace engine;
using nlohmann::json;

namespace {

constexpr int kNow = 1700000000;

// Keeps the object of each post beside its name.
class ObjectLog : public PostLog {
public:
    using PostLog::PostLog;
    std::vector<HVRSafeObject<Ref>> objects;

protected:
    void onPost(Ref* object, const std::string& name) override {
        PostLog::onPost(object, name);
        objects.emplace_back(object);
    }
};

// The player's pushes as the development server sends them over TCP to the Java client, routed by
// the push dispatcher on the main thread.
class PlayerPushRoadTest : public NetFixture {
protected:
    void SetUp() override {
        NetFixture::SetUp();
        setReplyHook(nullptr);  // messages go to the session controller and the push dispatcher
        HVRSettings::reload();
        HVRSettings::set("webHost", "http://127.0.0.1:9");
        HVRGlobalData::purgeData();
        HVRNetController::purgeShared();
        HVRClock::setMonotonicSource([] { return int64_t{5000000}; });
        writeLocalTables(writableDir, "4100005=Your picture waits for review\n",
                         "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<tables>\n"
                         "  <Group id=\"level\"><ItemSpec id=\"100105\" level_item=\"200001\"/>"
                         "<ItemSpec id=\"100106\" level_item=\"\"/></Group>\n</tables>\n");
        FileUtils::getInstance()->setSearchPaths({writableDir, HVR_RESOURCES_DIR});
        Director::getInstance()->replaceScene(HVRSceneContainer::create());
        step();
        server.setPushInitOnLogin(false);
        net()->setIp("127.0.0.1");
        net()->setPort(server.port());
        net()->setZone("HVR0");
        ASSERT_TRUE(openSession());
        HVRGlobalData* data = HVRGlobalData::shared();
        data->setWorldTime(kNow, 0);
        data->playerInfo.uid = "p-1";
        data->playerInfo.level = 5;
        data->playerInfo.exp = 40;
        data->energy = 10;
        data->energyConfig[0] = 50;
        data->resources.wood = 100;
        Dictionary* lord = Dictionary::create();
        lord->setObject(String::create("g-lord"), "uuid");
        lord->setObject(String::create("50001"), "generalId");
        lord->setObject(String::create("5"), "level");
        HVRGeneralManager::getInstance()->addGeneral(lord);
    }
    void TearDown() override {
        HVRClock::setMonotonicSource(nullptr);
        HVRSettings::reload();
        jvmtest::writeSettings("market_global", "en", "1.0.0");
        NetFixture::TearDown();
    }

    static HVRNetController* net() { return HVRNetController::shared(); }
    static HVRGlobalData* data() { return HVRGlobalData::shared(); }

    // Pushes the messages, then an energy push as a marker, and waits until that one is applied:
    // every message before it has been handled.
    bool pushAll(const std::vector<json>& messages) {
        for (const json& message : messages) server.push(message);
        server.push({{"cmd", "lord.recover.energy"}, {"params", {{"energy", ++m_marker + 1000}}}});
        const int marker = m_marker + 1000;
        const bool done = pumpUntil([&] { return data()->energy == marker; });
        return done;
    }
    int m_marker = 0;
};

TEST_F(PlayerPushRoadTest, UserUpdateAppliesOnlyWhatItCarries) {
    ObjectLog levels({notice::kPlayerLevelup});
    // The same level: experience and resources only, the energy gift is not given.
    server.push({{"cmd", "push.user.update"},
                 {"params", {{"level", 5}, {"gift_AP", 30}, {"exp", 120}, {"maxExp", 500},
                             {"cityResource", {{"wood", 700}}}}}});
    server.push({{"cmd", "lord.recover.energy"}, {"params", {{"nextEnergyRecoverTime", 1.5}}}});
    ASSERT_TRUE(pumpUntil([&] { return data()->nextEnergyRecoverTime == 1.5; }));
    EXPECT_EQ(data()->energy, 10);
    EXPECT_EQ(levels.count(), 0);
    EXPECT_EQ(data()->playerInfo.exp, 120);
    EXPECT_EQ(data()->playerInfo.maxExp, 500);
    EXPECT_EQ(data()->generals.at("g-lord").exp, 120);
    EXPECT_EQ(data()->resources.wood, 700);

    // Without "level" the level stays (it is not read as 0).
    ASSERT_TRUE(pushAll({{{"cmd", "push.user.update"}, {"params", {{"exp", 130}}}}}));
    EXPECT_EQ(data()->playerInfo.level, 5);
    EXPECT_EQ(data()->playerInfo.exp, 130);
    EXPECT_EQ(data()->playerInfo.maxExp, 500);
    EXPECT_EQ(levels.count(), 0);
}

TEST_F(PlayerPushRoadTest, LevelUpGiftFillsEnergyToTheMaximum) {
    ObjectLog levels({notice::kPlayerLevelup});
    server.push({{"cmd", "push.user.update"},
                 {"params", {{"level", 6}, {"gift_AP", 100}, {"has_gift", 1}, {"att", 30}, {"defence", 20}}}});
    ASSERT_TRUE(pumpUntil([&] { return data()->playerInfo.level == 6; }));
    EXPECT_EQ(data()->energy, 50);  // 10 + 100 capped at exactly the maximum
    ASSERT_EQ(levels.count(), 1);
    auto* levelUp = dynamic_cast<Dictionary*>(levels.objects[0].get());
    ASSERT_NE(levelUp, nullptr);
    EXPECT_EQ(HVRDictReader::getInt(levelUp, "gift2"), 100);
    EXPECT_TRUE(HVRDictReader::getBool(levelUp, "has_gift"));
    const HVRGeneralInfo& lord = data()->generals.at("g-lord");
    EXPECT_EQ(lord.level, 6);
    EXPECT_EQ(lord.attack, 30);
    EXPECT_EQ(lord.defence, 20);

    // A level without a reward item counts as claimed instead of posting.
    data()->levelUpReward = 5;
    server.push({{"cmd", "push.user.update"}, {"params", {{"level", 7}}}});
    ASSERT_TRUE(pumpUntil([&] { return data()->playerInfo.level == 7; }));
    EXPECT_EQ(levels.count(), 1);
    EXPECT_EQ(data()->levelUpReward, 6);  // item 100106 has no reward item: counted as claimed
}

// A level the database does not know (its level items reach level 7) is refused from either push:
// the level, the lord's level and the level-up notices stay as they were.
TEST_F(PlayerPushRoadTest, LevelsOutsideTheDatabaseAreRefused) {
    ObjectLog levels({notice::kPlayerLevelup});
    data()->levelUpReward = 5;
    const struct {
        const char* cmd;
        json level;
    } cases[] = {
        {"push.user.update", -1},      {"push.user.update", INT_MIN}, {"push.user.update", INT_MAX},
        {"push.user.update", 0},       {"push.user.update", 8},       {"player.info", -1},
        {"player.info", INT_MIN},      {"player.info", INT_MAX},      {"player.info", 0},
        {"player.info", 8},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.cmd) + " " + c.level.dump());
        ASSERT_TRUE(pushAll({{{"cmd", c.cmd}, {"params", {{"level", c.level}, {"exp", 77}}}}}));
        EXPECT_EQ(data()->playerInfo.level, 5);
        EXPECT_EQ(data()->playerInfo.exp, 77);  // the rest of the push still counts
        EXPECT_EQ(data()->generals.at("g-lord").level, 5);
        EXPECT_EQ(levels.count(), 0);
        EXPECT_EQ(data()->levelUpReward, 5);
        data()->playerInfo.exp = 40;
    }
    // The database's own levels still come through.
    ASSERT_TRUE(pushAll({{{"cmd", "player.info"}, {"params", {{"level", 7}}}}}));
    EXPECT_EQ(data()->playerInfo.level, 7);
    ASSERT_TRUE(pushAll({{{"cmd", "push.user.update"}, {"params", {{"level", 1}}}}}));
    EXPECT_EQ(data()->playerInfo.level, 1);
}

TEST_F(PlayerPushRoadTest, APaymentPushSetsTheGoldThroughTheRecordAndNeverBelowZero) {
    ObjectLog golds({notice::kPlayerGoldChange});
    ASSERT_TRUE(pushAll({{{"cmd", "push.pay"}, {"params", {{"gold", 300}, {"payTotal", 20}}}}}));
    EXPECT_EQ(data()->playerInfo.gold, 300);
    EXPECT_EQ(golds.count(), 1) << "the screen hears of the new gold";
    for (const json& gold : {json(-500), json("-1"), json(INT_MIN), json(int64_t{-1000000000000000})}) {
        SCOPED_TRACE(gold.dump());
        ASSERT_TRUE(pushAll({{{"cmd", "push.pay"}, {"params", {{"gold", gold}}}}}));
        EXPECT_EQ(data()->playerInfo.gold, 300);
        EXPECT_EQ(golds.count(), 1);
    }
}

TEST_F(PlayerPushRoadTest, PictureVersionOffersAndBadPushes) {
    // Version above 3,000,000: the picture waits for review.
    server.push({{"cmd", "push.picVer.update"}, {"params", {{"picVer", 3000001}, {"uid", "p-1"}}}});
    ASSERT_TRUE(pumpUntil([&] { return data()->playerInfo.picVer == 3000001; }));
    EXPECT_EQ(shownHintText(), "Your picture waits for review");
    removeHintCards();

    // An offer replaced while a view holds the old one: the old object lives on for the view.
    Dictionary* old = Dictionary::create();
    old->setObject(String::create("9001"), "id");
    HVRGoldExchangeItem* held = HVRGoldExchangeItem::create(old);
    data()->goldExchange["9001"] = held;
    held->retain();  // the view's reference
    ObjectLog offers({notice::kGoldExchangeChange});
    ASSERT_TRUE(pushAll({{{"cmd", "exchange.new"},
                          {"params", {{"exchange", json::array({{{"id", "9001"}, {"gold_doller", "200"}},
                                                                {{"id", "9002"}}})}}}}}));
    EXPECT_EQ(offers.count(), 1);
    ASSERT_EQ(data()->goldExchange.size(), 2u);
    EXPECT_NE(data()->goldExchange.at("9001").get(), held);
    EXPECT_EQ(held->getReferenceCount(), 1u);  // only the view's
    EXPECT_EQ(held->id, "9001");
    held->release();

    // Pushes without "params", with values of the wrong kind, or for someone else change nothing.
    const int exp = data()->playerInfo.exp;
    const int stamina = HVRWorldController::getInstance()->staminaValue;
    ASSERT_TRUE(pushAll({
        {{"cmd", "push.user.update"}},
        {{"cmd", "push.user.update"}, {"params", "level 9"}},
        {{"cmd", "push.user.update"}, {"params", {{"level", {{"x", 1}}}, {"exp", "lots"}}}},
        {{"cmd", "lord.recover.energy"}, {"params", {{"energy", json::array({1})}}}},
        {{"cmd", "push.stamina.rollback"}, {"params", {{"stamina", "full"}}}},
        {{"cmd", "push.pay"}, {"params", {{"gold", "abc"}}}},
        {{"cmd", "push.picVer.update"}, {"params", {{"picVer", 7}, {"uid", "p-2"}}}},
        {{"cmd", "push.city.refresh"}, {"params", {{"wood", {{"a", 1}}}}}},
        {{"cmd", "push.bs"}},
    }));
    EXPECT_EQ(data()->playerInfo.level, 5);
    EXPECT_EQ(data()->playerInfo.exp, exp);
    EXPECT_EQ(data()->playerInfo.gold, 0);
    EXPECT_EQ(data()->playerInfo.picVer, 3000001);
    EXPECT_EQ(data()->resources.wood, 100);
    EXPECT_EQ(HVRWorldController::getInstance()->staminaValue, stamina);
    EXPECT_EQ(UserDefault::getInstance()->getIntegerForKey("email_Confirm", 0), 0);

    // The payment and the e-mail binding with their parameters.
    ASSERT_TRUE(pushAll({{{"cmd", "push.pay"}, {"params", {{"gold", 300}, {"payTotal", 999}}}},
                         {{"cmd", "push.bs"}, {"params", json::object()}},
                         {{"cmd", "push.stamina.rollback"}, {"params", {{"stamina", 12}, {"lastStaminaTime", 5.5}}}}}));
    EXPECT_EQ(data()->playerInfo.gold, 300);
    EXPECT_EQ(data()->playerInfo.payTotal, 999);
    EXPECT_EQ(UserDefault::getInstance()->getIntegerForKey("email_Confirm", 0), 1);
    EXPECT_EQ(HVRWorldController::getInstance()->staminaValue, 12);
}

}  // namespace
