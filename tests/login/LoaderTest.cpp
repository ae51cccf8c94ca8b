#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Ext/HVRCommonUtils.h"
#include "Ext/HVRCityNotifications.h"
#include "Ext/HVRConnectionNotifications.h"
#include "Ext/HVRGameDataNotifications.h"
#include "Ext/HVRNotificationCenter.h"
#include "command/PushInit.h"
#include "controller/HVRCloneController.h"
#include "controller/HVRDialogController.h"
#include "controller/HVRFoodShopController.h"
#include "controller/HVRHelicopterController.h"
#include "controller/HVRMailController.h"
#include "controller/HVRPrisonController.h"
#include "controller/HVRSceneController.h"
#include "layout/LayoutDocuments.h"
#include "login/LoginFixture.h"
#include "model/HVRMailInfo.h"
#include "scene/HVRSceneContainer.h"
#include "support/PostLog.h"
#include "view/HVRGameUI.h"

using namespace engine;

namespace {

const char* const kWatched[] = {notice::kLoginInit, notice::kInitFinish, notice::kCityResourcesUpdate};

class LoaderTest : public LoginTest {
protected:
    void SetUp() override {
        LoginTest::SetUp();
        HVRSceneController::purge();
        for (const char* name : kWatched) posts.observe(name);
    }
    void TearDown() override {
        HVRDialogController::getInstance()->removeAllDialog();
        LoginTest::TearDown();
    }
    void push(Dictionary* params) {
        Dictionary* message = Dictionary::create();
        message->setObject(params, "params");
        PushInit::handleResponse(message);
    }
    PostLog posts;
};

TEST_F(LoaderTest, PushRunsOneStepPerFrameAndReleasesOnTheFrameAfterTheLast) {
    push(loadFixture("full.json"));
    ASSERT_NE(DataParse::getRunning(), nullptr);
    EXPECT_TRUE(data()->initPending);
    EXPECT_EQ(posts.count(notice::kLoginInit), 1);

    step(1.f / 48, 16);  // steps 1 to 16
    EXPECT_EQ(data()->resources.silver, 0);
    EXPECT_EQ(data()->gaid, "ad-1234");  // step 5 ran
    step();                               // step 17
    EXPECT_EQ(data()->resources.silver, 1500);
    EXPECT_FALSE(data()->scoreSwitch);
    step(1.f / 48, 24);  // steps 18 to 41
    EXPECT_TRUE(data()->scoreSwitch);
    step(1.f / 48, 2);  // steps 42, 43: completion waits for the last step
    EXPECT_TRUE(posts.names.size() == 1);
    EXPECT_FALSE(data()->initFinished);
    step(1.f / 48, 3);  // steps 44 to 46
    EXPECT_EQ(posts.count(notice::kCityResourcesUpdate), 1);
    EXPECT_TRUE(data()->initFinished);
    EXPECT_TRUE(data()->allPushesEnabled);
    EXPECT_FALSE(data()->initPending);
    EXPECT_NE(DataParse::getRunning(), nullptr);
    step();  // the 47th frame
    EXPECT_EQ(DataParse::getRunning(), nullptr);
    step(1.f / 48, 3);
    EXPECT_EQ(posts.count(notice::kCityResourcesUpdate), 1);
}

// The main screen is made in one frame of the road (step 44): the layout files it reads are parsed
// in the frames before, one a frame, so that its frame reads kept documents and parses none.
TEST_F(LoaderTest, TheMainScreensLayoutsAreParsedInTheFramesBeforeItIsMade) {
    LayoutDocuments::clear();
    ASSERT_EQ(HVRSingleton<HVRGameUI>::existing(), nullptr);
    push(loadFixture("full.json"));
    step(1.f / 48, 39);  // steps 1 to 39
    const uint64_t before = LayoutDocuments::parses();
    for (int frame = 40; frame <= 43; ++frame) {
        const uint64_t parses = LayoutDocuments::parses();
        step();
        EXPECT_LE(LayoutDocuments::parses(), parses + 1) << "step " << frame << " parses one layout file at most";
    }
    EXPECT_EQ(LayoutDocuments::parses(), before + 3);  // the screen's, the gold counter's, the reward view's
    ASSERT_EQ(DataParse::getRunning()->getStep(), 44);
    const uint64_t parses = LayoutDocuments::parses();
    step();  // step 44
    HVRGameUI* screen = HVRSingleton<HVRGameUI>::existing();
    ASSERT_NE(screen, nullptr);
    EXPECT_GT(screen->getChildrenCount(), 0u);
    EXPECT_EQ(LayoutDocuments::parses(), parses);
}

TEST_F(LoaderTest, ReplyRoadRunsEveryStepInOneCall) {
    Dictionary* full = loadFixture("full.json");
    const unsigned int references = full->getReferenceCount();
    HVRCommonUtils::parseData(full);
    // The controllers keep the sections they read, never the whole data set: it goes with its reply.
    EXPECT_EQ(full->getReferenceCount(), references);
    HVRQueueController* queues = HVRQueueController::getInstance();
    ASSERT_NE(queues->getQueueData(), nullptr);
    EXPECT_EQ(queues->getQueueData()->objectForKey("queue"), full->objectForKey("queue"));
    EXPECT_EQ(queues->getQueueData()->count(), 1u);
    ASSERT_NE(HVRBuildingController::getInstance()->getLoginData(), nullptr);
    EXPECT_EQ(HVRBuildingController::getInstance()->getLoginData()->objectForKey("building"), full->objectForKey("building"));
    EXPECT_EQ(HVRBuildingController::getInstance()->getLoginData()->count(), 1u);
    EXPECT_EQ(data()->queues.size(), dynamic_cast<Array*>(full->objectForKey("queue"))->count());
    EXPECT_TRUE(HVRBuildingController::getInstance()->isDataLoaded());
    EXPECT_FALSE(data()->buildings.empty());
    EXPECT_EQ(DataParse::getRunning(), nullptr);
    EXPECT_EQ(data()->resources.food, 5000);
    EXPECT_EQ(data()->pushSettings.size(), 2u);
    EXPECT_EQ(data()->treats.count("107000"), 1u);
    EXPECT_TRUE(data()->initFinished);
    EXPECT_FALSE(data()->initPending);
    EXPECT_EQ(posts.count(notice::kCityResourcesUpdate), 1);

    // A second reply applies again; lists are replaced, not appended to.
    HVRCommonUtils::parseData(loadFixture("full.json"));
    EXPECT_EQ(data()->pushSettings.size(), 2u);
    EXPECT_EQ(posts.count(notice::kCityResourcesUpdate), 2);
}

TEST_F(LoaderTest, PushWhileDataAppliedOnlyPostsLoginInit) {
    data()->initFinished = true;
    push(loadFixture("full.json"));
    EXPECT_EQ(DataParse::getRunning(), nullptr);
    EXPECT_FALSE(data()->initPending);
    EXPECT_EQ(data()->resources.silver, 0);
    EXPECT_EQ(posts.names, std::vector<std::string>{notice::kLoginInit});
}

TEST_F(LoaderTest, SecondDataSetDuringALoadDoesNotRestartIt) {
    push(loadFixture("full.json"));
    DataParse* driver = DataParse::getRunning();
    step(1.f / 48, 20);
    ASSERT_EQ(data()->resources.silver, 1500);

    push(loadFixture("minimal.json"));
    HVRCommonUtils::parseData(loadFixture("minimal.json"));
    EXPECT_EQ(DataParse::getRunning(), driver);
    EXPECT_EQ(data()->resources.silver, 1500);
    EXPECT_EQ(posts.count(notice::kLoginInit), 2);

    step(1.f / 48, 26);  // steps 21 to 46 of the first load
    EXPECT_TRUE(data()->initFinished);
    EXPECT_EQ(posts.count(notice::kCityResourcesUpdate), 1);
    step();
    EXPECT_EQ(DataParse::getRunning(), nullptr);
}

TEST_F(LoaderTest, CompletionPostsInitFinishOnlyInTheLoadingScene) {
    Director::getInstance()->replaceScene(HVRSceneContainer::create());
    HVRSceneController::getInstance()->gotoLoading(false);
    ASSERT_EQ(HVRSceneController::getInstance()->getCurrentSceneId(), 0);
    HVRCommonUtils::parseData(loadFixture("minimal.json"));
    EXPECT_EQ(posts.count(notice::kInitFinish), 1);
    EXPECT_EQ(posts.count(notice::kCityResourcesUpdate), 0);
    EXPECT_TRUE(data()->initFinished);

    // A lone step 43 completes at once.
    data()->initFinished = false;
    HVRCommonUtils::initOperation(43, loadFixture("minimal.json"));
    EXPECT_EQ(posts.count(notice::kInitFinish), 2);
    EXPECT_TRUE(data()->initFinished);
    EXPECT_TRUE(data()->allPushesEnabled);
}

// A large account's mails take a few frames of their own; the steps keep their order and
// "InitFinish" still follows the last step.
TEST_F(LoaderTest, ALongMailListTakesSeveralFramesInOrder) {
    Director::getInstance()->replaceScene(HVRSceneContainer::create());
    HVRSceneController::getInstance()->gotoLoading(false);
    posts.observe("mailListChange");
    Dictionary* d = loadFixture("full.json");
    const size_t mails = 2 * DataParse::kEntriesPerFrame + 5;
    Array* list = Array::create();
    for (size_t i = 0; i < mails; ++i) {
        Dictionary* mail = Dictionary::create();
        mail->setObject(String::create("mail-" + std::to_string(i)), "uid");
        list->addObject(mail);
    }
    d->setObject(list, "mails");
    d->retain();  // applied again below, after its load has let go of it
    push(d);
    step(1.f / 48, 14);  // steps 1 to 14
    ASSERT_EQ(DataParse::getRunning()->getStep(), 15);
    step();
    EXPECT_EQ(data()->mails.size(), DataParse::kEntriesPerFrame);
    EXPECT_EQ(posts.count("mailListChange"), 0);
    step();
    EXPECT_EQ(DataParse::getRunning()->getStep(), 15);
    EXPECT_EQ(data()->resources.silver, 0);
    step();  // the last part: the counts and the notification
    EXPECT_EQ(data()->mails.size(), mails);
    EXPECT_EQ(posts.count("mailListChange"), 1);
    EXPECT_EQ(DataParse::getRunning()->getStep(), 16);
    step(1.f / 48, 2);  // steps 16 and 17
    EXPECT_EQ(data()->resources.silver, 1500);
    step(1.f / 48, 28);  // steps 18 to 45
    EXPECT_EQ(posts.count(notice::kInitFinish), 0);
    step();  // step 46
    EXPECT_EQ(posts.count(notice::kInitFinish), 1);
    EXPECT_EQ(posts.names.back(), notice::kInitFinish);
    step();
    EXPECT_EQ(DataParse::getRunning(), nullptr);

    // The reply road still applies the whole list in one call.
    data()->initFinished = false;
    HVRCommonUtils::parseData(d);
    EXPECT_EQ(data()->mails.size(), mails);
    EXPECT_EQ(posts.count("mailListChange"), 2);
    d->release();
}

// A data set that replaces a large account's mails lets the old records go in the frames after
// its load, not in the frame that empties the mail map.
TEST_F(LoaderTest, ALargeAccountsOldMailsGoInTheFramesAfterTheLoad) {
    Director::getInstance()->replaceScene(HVRSceneContainer::create());
    HVRSceneController::getInstance()->gotoLoading(false);
    auto withMails = [](const std::string& prefix) {
        Dictionary* d = loadFixture("full.json");
        Array* list = Array::create();
        for (size_t i = 0; i < ReleaseQueue::kLargeContainer + 44; ++i) {
            Dictionary* mail = Dictionary::create();
            mail->setObject(String::create(prefix + std::to_string(i)), "uid");
            list->addObject(mail);
        }
        d->setObject(list, "mails");
        return d;
    };
    auto runLoad = [this](Dictionary* d) {
        (new DataParse())->parseObject(d);
        for (int frames = 0; DataParse::getRunning() && frames < 200; ++frames) step();
        ASSERT_EQ(DataParse::getRunning(), nullptr);
    };
    runLoad(withMails("old-"));
    for (int frames = 0; ReleaseQueue::getInstance()->size() > 0 && frames < 1000; ++frames) step();
    HVRSafeObject<HVRMailInfo> old(data()->mails.at("old-7").get());
    ASSERT_EQ(old->getReferenceCount(), 2u) << "the map and this test";

    (new DataParse())->parseObject(withMails("new-"));
    EXPECT_EQ(data()->mails.count("old-7"), 0u);
    EXPECT_EQ(old->getReferenceCount(), 2u) << "waiting in the release queue";
    EXPECT_GE(ReleaseQueue::getInstance()->size(), ReleaseQueue::kLargeContainer + 44);
    for (int frames = 0; data()->initPending && frames < 200; ++frames) {
        EXPECT_EQ(old->getReferenceCount(), 2u) << "still waiting while the steps run";
        step();
    }
    EXPECT_FALSE(data()->initPending);
    EXPECT_EQ(data()->mails.size(), ReleaseQueue::kLargeContainer + 44);
    for (int frames = 0; ReleaseQueue::getInstance()->size() > 0 && frames < 1000; ++frames) step();
    EXPECT_EQ(old->getReferenceCount(), 1u) << "let go after the load";
}

// The city's tables as text, one line per record, for comparing two loads of the same data set.
std::vector<std::string> cityRecords() {
    std::vector<std::string> lines;
    for (const auto& [key, b] : HVRGlobalData::shared()->buildings)
        lines.push_back("building " + std::to_string(key) + " type " + std::to_string(b.itemId) + " pos " +
                        std::to_string(b.pos) + " level " + std::to_string(b.level) + " state " +
                        std::to_string(b.state) + " until " + std::to_string(b.updateTime) + " " + b.uuid);
    for (const auto& [qid, q] : HVRGlobalData::shared()->queues)
        lines.push_back("queue " + std::to_string(qid) + " key " + q.key + " until " + std::to_string(q.updateTime) +
                        " " + q.uuid);
    for (const auto& [key, b] : HVRGlobalData::shared()->buildingsUnderWay)
        lines.push_back("under way " + std::to_string(key) + " level " + std::to_string(b.level));
    return lines;
}

// Long queue and building lists take frames of their own, each step's parts in order before the
// next step, and leave the city the reply road makes of the same data set in one call: every
// building with a running job in its queue's state, whichever frame applied the queue.
TEST_F(LoaderTest, LongQueueAndBuildingListsTakeSeveralFramesAndEndAsOneCall) {
    posts.observe(notice::kTransitionFinished);
    const size_t buildings = 2 * DataParse::kBuildingsPerFrame + 3;
    const size_t queues = 2 * DataParse::kQueuesPerFrame + 3;
    Dictionary* d = loadFixture("full.json");
    Array* buildingList = Array::create();
    for (size_t i = 0; i < buildings; ++i)
        buildingList->addObject(parseJson(R"({"itemId": "400000", "level": "3", "uuid": "b-)" + std::to_string(i) +
                                          R"(", "pos": ")" + std::to_string(i) + R"("})"));
    d->setObject(buildingList, "building");
    // Queue i works on building i (the last queue's job on the last building); every job ends in an hour.
    Array* queueList = Array::create();
    for (size_t i = 0; i < queues; ++i) {
        const size_t pos = i < buildings ? i : buildings - 1;
        queueList->addObject(parseJson(R"({"qid": ")" + std::to_string(i + 1) + R"(", "type": "0", "uuid": "q-)" +
                                       std::to_string(i) + R"(", "updateTime": ")" +
                                       std::to_string(1700003600000LL + 1000LL * static_cast<long long>(i)) +
                                       R"(", "itemObj": {"itemId": "400000", "pos": ")" + std::to_string(pos) +
                                       R"(", "level": "4"}})"));
    }
    d->setObject(queueList, "queue");
    d->retain();  // applied again below, after its load has let go of it

    push(d);
    step(1.f / 48, 22);  // steps 1 to 22
    ASSERT_EQ(DataParse::getRunning()->getStep(), 23);
    step();
    EXPECT_EQ(data()->queues.size(), DataParse::kQueuesPerFrame);
    step();
    EXPECT_EQ(DataParse::getRunning()->getStep(), 23);
    step();  // the last part
    EXPECT_EQ(data()->queues.size(), queues);
    EXPECT_EQ(DataParse::getRunning()->getStep(), 24);
    step();  // step 24
    for (size_t part = 1; part <= 2; ++part) {
        step();
        EXPECT_EQ(data()->buildings.size(), part * DataParse::kBuildingsPerFrame);
        EXPECT_EQ(DataParse::getRunning()->getStep(), 25);
        EXPECT_EQ(posts.count(notice::kTransitionFinished), 0);
    }
    step();  // the last part: the sums and the notification, then the lords of step 25
    EXPECT_EQ(data()->buildings.size(), buildings);
    EXPECT_EQ(posts.count(notice::kTransitionFinished), 1);
    EXPECT_EQ(data()->leaders.size(), 2u);
    EXPECT_EQ(DataParse::getRunning()->getStep(), 26);
    step(1.f / 48, 22);  // steps 26 to 46 and the release
    EXPECT_EQ(DataParse::getRunning(), nullptr);
    EXPECT_TRUE(data()->initFinished);
    const std::vector<std::string> perFrame = cityRecords();
    ASSERT_EQ(data()->buildings.at(400000000).state, FUN_BUILD_UPGRADING);
    EXPECT_EQ(data()->buildings.at(400000000).updateTime, data()->queues.begin()->second.updateTime);

    resetSingletons();
    HVRCommonUtils::parseData(d);
    EXPECT_EQ(cityRecords(), perFrame);
    d->release();
}

// Counts its destruction.
class EndMark : public Ref {
public:
    explicit EndMark(int* ended) : m_ended(ended) {}
    ~EndMark() override { ++*m_ended; }

private:
    int* m_ended;
};

// A re-login replaces the previous data set step by step; what that lets go waits until the
// load has posted "InitFinish" and is released in the frames after it. Nothing keeps the whole
// data set once its load is over.
TEST_F(LoaderTest, WhatAReloginReplacesIsLetGoAfterInitFinish) {
    Director::getInstance()->replaceScene(HVRSceneContainer::create());
    HVRSceneController::getInstance()->gotoLoading(false);
    int ended = 0;
    const size_t items = ReleaseQueue::kLargeContainer + 44;
    Dictionary* first = loadFixture("full.json");
    Array* list = Array::create();
    for (size_t i = 0; i < items; ++i) {
        Dictionary* item = Dictionary::create();
        item->setObject(String::create(std::to_string(200000 + i)), "itemId");
        auto* mark = new EndMark(&ended);
        item->setObject(mark, "mark");
        mark->release();
        list->addObject(item);
    }
    first->setObject(list, "items");
    first->retain();
    push(first);
    step(1.f / 48, 47);
    ASSERT_EQ(DataParse::getRunning(), nullptr);
    EXPECT_FALSE(ReleaseQueue::getInstance()->isHeld());
    EXPECT_EQ(first->getReferenceCount(), 1u);  // only this test holds the root
    first->release();
    ASSERT_EQ(ended, 0);  // the item sections are still held where step 35 put them

    data()->initFinished = false;
    Director::getInstance()->replaceScene(HVRSceneContainer::create());
    HVRSceneController::getInstance()->gotoLoading(false);
    push(loadFixture("full.json"));
    for (int frame = 1; frame <= 45; ++frame) {
        step();
        ASSERT_EQ(ended, 0) << "frame " << frame;
        ASSERT_TRUE(ReleaseQueue::getInstance()->isHeld()) << "frame " << frame;
    }
    EXPECT_EQ(posts.count(notice::kInitFinish), 1);  // the first load's
    step();  // step 46
    EXPECT_EQ(posts.count(notice::kInitFinish), 2);
    EXPECT_FALSE(ReleaseQueue::getInstance()->isHeld());
    for (int frame = 0; frame < 1000 && (ended < static_cast<int>(items) || DataParse::getRunning()); ++frame) step();
    EXPECT_EQ(ended, static_cast<int>(items));
    EXPECT_EQ(DataParse::getRunning(), nullptr);
}

TEST_F(LoaderTest, StepsOutsideTheTableDoNothing) {
    Dictionary* d = loadFixture("full.json");
    for (int step : {-1, 0, 47, 100}) HVRCommonUtils::initOperation(step, d);
    HVRCommonUtils::initOperation(17, nullptr);
    EXPECT_EQ(data()->resources.silver, 0);
    EXPECT_TRUE(posts.names.empty());
}

TEST_F(LoaderTest, LoginDataReachesTheHelicopterTheTimedBuildingsAndTheLords) {
    HVRHelicopterController* helicopter = HVRHelicopterController::getInstance();
    helicopter->setRescueReward(false);
    HVRCommonUtils::parseData(loadFixture("full.json"));

    // "playerInfo": start in seconds, flight time; no explore task, so the rescue reward is back.
    EXPECT_EQ(helicopter->getStartTime(), 1700000100);
    EXPECT_EQ(helicopter->getCDTime(), 600);
    EXPECT_TRUE(helicopter->isFlying());
    EXPECT_TRUE(helicopter->isRescueReward());

    // "effectState" "20150820": the upkeep saved while the cafeteria's period runs.
    HVRFoodShopController* shop = HVRFoodShopController::getInstance();
    EXPECT_EQ(shop->getTimeLast(), 86400);
    EXPECT_EQ(shop->getFoodReduce(), 10);

    HVRPrisonController* prison = HVRPrisonController::getInstance();
    EXPECT_EQ(prison->getStartTime(), 1700000000000.0);
    EXPECT_EQ(prison->getEndTime(), 1700007200000.0);
    EXPECT_EQ(prison->getTimeLast(), 7200);

    // Every lord is kept under his uid; the clone holds the last one's revival.
    ASSERT_EQ(data()->leaders.size(), 2u);
    EXPECT_EQ(data()->leaders["10001"].heroState, 2);
    EXPECT_EQ(data()->leaders["10001"].revivalCd, 3600000.0);
    EXPECT_EQ(data()->leaders["20002"].ownerUid, "10001");
    HVRCloneController* clone = HVRCloneController::getInstance();
    EXPECT_EQ(clone->getRevivalTime(), 1700000000000.0);
    EXPECT_EQ(clone->getRevivalCD(), 3600000.0);
}

}  // namespace
