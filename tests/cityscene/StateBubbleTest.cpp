/*
 * Drives HVRBuildingState bubbles over a fake city and checks what they show, collect, send and
 * post. Each test first writes building and queue records into the shared data singletons, then
 * creates the bubble, so that its starting state comes from those records. Clicks, timer steps,
 * notifications or touches follow, and the results are read back from the same records, from the
 * sent commands and from the posts recorded by the fixture. Four fixtures build on each other:
 * plain upgrade bubbles, production jobs on one side, and resource bubbles with window touches on
 * the other. Controllers, tables and the clock are shared, so loops remove their bubble and reset
 * what they changed before the next pass.
 */
#include <algorithm>

#include "Ext/HVRGATrackingController.h"
#include "cityscene/CitySceneFixture.h"
#include "controller/HVRAllianceManager.h"
#include "controller/HVRDialogController.h"
#include "controller/HVRParticleController.h"
#include "Ext/HVRTextHelpers.h"
#include "controller/HVRGuideController.h"
#include "controller/HVRNetController.h"
#include "controller/HVRSceneController.h"
#include "controller/HVRSoundController.h"
#include "scene/building/HVRBuildingState.h"
#include "support/HintCards.h"
#include "support/ParticleFiles.h"
#include "view/guiExt/FlyHint_new.h"
#include "view/dialog/HVRToolCreateDlg.h"
#include "view/dialog/building/HVRUnlockBuildingTipDlg.h"
#include "view/dialog/HVRSacrificeDlg.h"

using namespace engine;

namespace {

// Bubbles made straight from the city table, on the running scene, with the world clock moved by
// hand; the free speed-up threshold is five minutes.
class StateBubbleTest : public CitySceneTest {
protected:
    // Building keys are the type times 1000 plus the position: type 423000 at position 3 gives
    // 423000003. The literal keys in the tests below are put together the same way.
    static constexpr int kBarracks = 423000003;

    void SetUp() override {
        CitySceneTest::SetUp();
        // With both values at 300, a job with 600 s left is outside the free range, and one with
        // exactly 300 s left is already inside it.
        city()->freeSpeedUpTime = 300;  // the base the city's pass keeps the threshold at
        city()->freeSpeedUpThreshold = 300;
    }

    // A barracks upgrade that began 400 s ago and ends in 600 s, on build queue 1.
    static HVRQueueInfo& upgradeBarracks() {
        // The reference points into the shared building table, so the assignments below change the
        // very record the bubble reads.
        HVRFunBuildInfo& record = putBuilding(423000, 3, 4, "barracks");
        record.state = FUN_BUILD_UPGRADING;
        record.time = 1000;
        record.updateTime = kNow + 600;
        // The queue dictionary takes its finish through ms(), as the server's text fields do,
        // while the fields of the finished record count in seconds. That is why other tests can
        // assign kNow + 900 to updateTime directly.
        HVRQueueInfo& queue = putQueue({{"qid", "1"}, {"type", "0"}, {"uuid", "q1"}, {"updateTime", ms(kNow + 600)}});
        // The start is not part of the dictionary and is set on the record afterwards. With 400 s
        // gone and 600 s to go the whole job comes to 1000 s, the same as the building record's
        // time.
        queue.startTime = kNow - 400;
        // The key ties the queue to its building, written as the decimal building key; the bubble
        // reaches its times through this queue.
        queue.key = std::to_string(kBarracks);
        return queue;
    }

    // Returns null when create() makes no bubble, so callers assert on the result before using it.
    // The scene owns the bubble once it is added; the pointer stays good until removeFromParent()
    // or the scene's teardown.
    HVRBuildingState* bubbleOn(int key, const Vec2& at = Vec2(200, 200)) {
        HVRBuildingState* bubble = HVRBuildingState::create(key);
        if (bubble) {
            bubble->setPosition(at);
            scene()->addChild(bubble);
        }
        return bubble;
    }

    // Moves the world clock only. Tests that move it under a live bubble then run step() or
    // onEnterFrame(), which make the bubble work out its left time anew.
    static void setNow(double seconds) { data()->setWorldTime(seconds, 0); }

    // Gives the newest command of that name, or null if none was sent since clearSent(). The
    // pointer belongs to the sent list, so read it before that list is cleared.
    static const CommandBase* lastSent(const std::string& name) {
        const std::vector<CommandBase*> commands = sent();
        // Walking backwards makes the first match the latest one, which matters when the same
        // command went out more than once.
        for (auto it = commands.rbegin(); it != commands.rend(); ++it)
            if ((*it)->getCommand() == name) return *it;
        return nullptr;
    }
};

TEST_F(StateBubbleTest, AnUpgradeFillsItsBarUpToTheFreeThresholdThenOffersTheFreeFinish) {
    upgradeBarracks();
    std::vector<std::string> logLines;
    // The sink holds logLines by reference and is needed only while the bubble's layout loads. It
    // is taken away right after creation, so no later log line can reach the vector once the test
    // has ended.
    setLogSink([&](const std::string& line) { logLines.push_back(line); });
    HVRBuildingState* bubble = bubbleOn(kBarracks);
    setLogSink(nullptr);
    ASSERT_NE(bubble, nullptr);
    for (const std::string& line : logLines)
        EXPECT_EQ(line.find("is not bound"), std::string::npos) << "the layout binds every member: " << line;
    ASSERT_NE(bubble->getTimeBar(), nullptr);
    EXPECT_EQ(bubble->getTotalTime(), 1000);
    EXPECT_EQ(bubble->getLeftTime(), 600);
    // The bar measures progress towards the free threshold, not towards the finish. Of the 600 s
    // left, 300 are free, so 300 of 1000 still count and the bar stands at 70 percent.
    EXPECT_FLOAT_EQ(bubble->getTimeBar()->getPercentage(), (1 - 300.0f / 1000) * 100);
    EXPECT_FALSE(bubble->isFreeNodeVisible());
    EXPECT_EQ(bubble->getTimeLabel()->getString(), CC_SECTOA(600));

    // The one-second timer follows the clock: full bar once only the free seconds remain.
    setNow(kNow + 150);
    // At 150 s on, 450 s are left, of which 150 lie before the threshold, so the bar reaches 85
    // percent. A full one-second step is needed for the timer to fire once.
    step(1.0f);
    EXPECT_FLOAT_EQ(bubble->getTimeBar()->getPercentage(), (1 - 150.0f / 1000) * 100);
    EXPECT_FALSE(bubble->isFreeNodeVisible());
    // Exactly 300 s are left now, equal to the threshold, which checks that the boundary itself
    // already counts as free.
    setNow(kNow + 300);
    step(1.0f);
    EXPECT_TRUE(bubble->isFreeNodeVisible());
    EXPECT_FALSE(bubble->getBarNode()->isVisible());
    EXPECT_FALSE(bubble->getTimeLabel()->isVisible());
    // Asking twice must give the same node, since the guide may look it up again at any time; a
    // target made anew per call would fail here.
    EXPECT_EQ(bubble->getGuideNode("cd"), bubble->getGuideNode("cd")) << "stable";
    EXPECT_NE(bubble->getGuideNode("cd"), nullptr);
    EXPECT_TRUE(bubble->isCanClick());
}

TEST_F(StateBubbleTest, TheFreeFinishCompletesTheUpgradeOnceNoDialogIsOpen) {
    upgradeBarracks();
    // The clock moves before the bubble exists, so the free target is there from creation and no
    // timer step is needed.
    setNow(kNow + 300);
    HVRBuildingState* bubble = bubbleOn(kBarracks);
    ASSERT_NE(bubble, nullptr);
    ASSERT_TRUE(bubble->isFreeNodeVisible());
    clearSent();

    // The open dialog must make ClickState() do nothing at all: the building keeps its upgrading
    // state and no command leaves. The same click is repeated after the dialogs are gone, so the
    // dialog is the only thing that differs.
    dialogs()->addDialog(HVRUnlockBuildingTipDlg::create(9990008), false, true);
    ASSERT_GT(dialogs()->getCurrDlgCount(), 0);
    bubble->ClickState();
    EXPECT_EQ(data()->buildings.at(kBarracks).state, FUN_BUILD_UPGRADING) << "a dialog is open";
    EXPECT_EQ(lastSent("queue.ccd"), nullptr);
    dialogs()->removeAllDialog();
    ASSERT_EQ(dialogs()->getCurrDlgCount(), 0);

    bubble->ClickState();
    EXPECT_EQ(data()->buildings.at(kBarracks).state, FUN_BUILD_UPGRADE_DONE);
    // The building record has already changed when the command is looked up, so the finish takes
    // effect locally without a reply from the server.
    const CommandBase* ccd = lastSent("queue.ccd");
    ASSERT_NE(ccd, nullptr);
    // The cast gives null both for a missing entry and for one of another type, so the assertion
    // below covers the two together. The value 0 says the finish is not paid for with gold.
    auto* isGold = dynamic_cast<Integer*>(ccd->getData()->objectForKey("isGold"));
    ASSERT_NE(isGold, nullptr);
    EXPECT_EQ(isGold->getValue(), 0);
    EXPECT_EQ(posts.objectsOf(notice::kGuideIndexChange).back(), "BU_423000_cd");
}

TEST_F(StateBubbleTest, AFreeFinishRefusedByTheCityPostsNothing) {
    upgradeBarracks();
    HVRBuildingState* bubble = bubbleOn(kBarracks);
    ASSERT_NE(bubble, nullptr);
    clearSent();
    // Calling the handler directly goes past the hidden target, so it is the city's own threshold
    // test that has to refuse: 600 s left is more than 300.
    bubble->onFreeBtnClick();  // 600 s left: outside the threshold
    EXPECT_EQ(data()->buildings.at(kBarracks).state, FUN_BUILD_UPGRADING);
    EXPECT_EQ(lastSent("queue.ccd"), nullptr);
    const auto triggers = posts.objectsOf(notice::kGuideIndexChange);
    // The posts are counted instead of read with back(), because after a refusal the list may well
    // be empty.
    EXPECT_EQ(std::count(triggers.begin(), triggers.end(), "BU_423000_cd"), 0);
}

TEST_F(StateBubbleTest, TheFreeFinishNeverShowsDuringTheTutorialStepsThatExplainTheTimer) {
    // The first eight ids must hide the free target. The last two entries are the counterexamples,
    // among them 6071401, which differs from the hidden 6071400 in its last digit only and so
    // rules out a match by prefix.
    for (const char* step : {"6071400", "4072300", "6072800", "6074800", "6071300", "6072200", "6072700", "6074700",
                             "6071401", ""}) {
        SCOPED_TRACE(step);
        // Derives the expectation from the id itself: a seven-character id hides the target unless
        // it is 6071401.
        const bool hidden = std::string(step).size() == 7 && std::string(step) != "6071401";
        HVRGuideController::getInstance()->setCurrentStepId(step);
        upgradeBarracks();
        setNow(kNow + 300);
        HVRBuildingState* bubble = bubbleOn(kBarracks);
        ASSERT_NE(bubble, nullptr);
        EXPECT_EQ(bubble->isFreeNodeVisible(), !hidden);
        // A second look one second later, through onEnterFrame(), makes sure the running update
        // keeps to the same rule as creation and does not bring the target back.
        setNow(kNow + 301);
        bubble->onEnterFrame();
        EXPECT_EQ(bubble->isFreeNodeVisible(), !hidden);
        // The guide node has to follow the visible target, so a hidden one is not handed out for
        // the guide to point at.
        EXPECT_EQ(bubble->getGuideNode("cd") != nullptr, !hidden);
        EXPECT_FALSE(bubble->getBarNode()->isVisible()) << "the bar goes either way";
        bubble->removeFromParent();
        // Back to the base time, since upgradeBarracks() counts its times from kNow and the next
        // bubble has to start from the same 600 s.
        setNow(kNow);
    }
}

TEST_F(StateBubbleTest, AQueueWithoutStartTimeStartsNowAndAFinishedJobDropsItsTargets) {
    // A start of 0 stands for a queue that came without one. Taken literally it would make the job
    // as long as the whole clock value; the bubble writes the current time into the queue instead,
    // so the total is the 600 s still to go.
    upgradeBarracks().startTime = 0;
    HVRBuildingState* bubble = bubbleOn(kBarracks);
    ASSERT_NE(bubble, nullptr);
    EXPECT_DOUBLE_EQ(queues()->getQueue(bubble->getQid())->startTime, kNow);
    EXPECT_EQ(bubble->getTotalTime(), 600);
    // The job has run out exactly. No time left is below the free threshold too, yet the free
    // target must not appear, because there is nothing more to speed up.
    setNow(kNow + 600);
    bubble->onEnterFrame();
    EXPECT_EQ(bubble->getLeftTime(), 0);
    EXPECT_FALSE(bubble->getUpNode()->isVisible());
    EXPECT_FALSE(bubble->isFreeNodeVisible());
    EXPECT_FALSE(bubble->isCanClick());
}

TEST_F(StateBubbleTest, CheckTimeTakesTheNewFinishOfItsOwnBuildingOnly) {
    upgradeBarracks();
    HVRBuildingState* bubble = bubbleOn(kBarracks);
    ASSERT_NE(bubble, nullptr);
    // Only the queue changes here. The bubble keeps its own copy of the times and goes on
    // reporting 600 s until it is told to look again.
    queues()->getQueue(bubble->getQid())->updateTime = kNow + 900;
    HVRNotificationCenter* center = HVRNotificationCenter::sharedNotificationCenter();
    // Three payloads that must be ignored: the key of the neighbouring position, the right digits
    // in a String instead of an Integer, and no object at all. Each of them reaches the bubble's
    // handler, so it has to check the type and the null before comparing keys.
    for (Ref* other : {static_cast<Ref*>(Integer::create(423000004)), static_cast<Ref*>(String::create("423000003")),
                       static_cast<Ref*>(nullptr)})
        center->postNotification(notice::kCheckTime, other);
    EXPECT_EQ(bubble->getLeftTime(), 600);
    // The left time becomes 900 s, and with the 400 s already gone the total grows to 1300 s: the
    // start stays where it was and only the finish moves.
    center->postNotification(notice::kCheckTime, Integer::create(kBarracks));
    EXPECT_EQ(bubble->getLeftTime(), 900);
    EXPECT_EQ(bubble->getTotalTime(), 1300);
}

TEST_F(StateBubbleTest, TheHelpBuildingWithOpenMemberRequestsHelpsThemAllAtOnce) {
    putBuilding(402000, 5, 1, "embassy");
    // With no open requests the bubble still exists but holds back its help target. It is removed
    // again, because the count is changed in the data and the second case is checked on a fresh
    // bubble.
    data()->playerInfo.allianceHelpCount = 0;
    HVRBuildingState* quiet = bubbleOn(402000005);
    ASSERT_NE(quiet, nullptr) << "the help building always has a bubble";
    EXPECT_FALSE(quiet->isHelpNodeVisible());
    quiet->removeFromParent();
    data()->playerInfo.allianceHelpCount = 3;
    HVRBuildingState* bubble = bubbleOn(402000005);
    ASSERT_NE(bubble, nullptr);
    ASSERT_TRUE(bubble->isHelpNodeVisible());
    // The help target goes at once on the click, without waiting for an answer to the request.
    bubble->ClickState();
    EXPECT_FALSE(bubble->isHelpNodeVisible());
    int helpAll = 0, callHelp = 0;
    // Looks at the net controller's request queue itself and adds one per match. Counting catches
    // a request sent twice, which a search for its presence would miss.
    for (const auto& command : HVRNetController::shared()->getRequestQueue()) {
        helpAll += command->getCommand() == "al.helpall";
        callHelp += command->getCommand() == "al.callhelp";
    }
    EXPECT_EQ(helpAll, 1);
    EXPECT_EQ(callHelp, 0) << "no own job to help";
}

// --- collecting a finished job ---

TEST_F(StateBubbleTest, TheRecTargetCollectsThroughTheQueueControllerAndLocallyInTheTutorial) {
    struct Case {
        bool tutorial;
        bool sendsFinish;  ///< the training end goes to the server
    };
    // The two ways differ in who finishes the job: outside the tutorial a command goes to the
    // server, while inside it the job ends locally and nothing is sent. The record and the queue
    // must come out the same in both.
    for (const Case& c : {Case{false, true}, Case{true, false}}) {
        SCOPED_TRACE(c.tutorial);
        HVRGuideController::getInstance()->setInNewGuide(c.tutorial);
        putBuilding(423000, 3, 4, "barracks");
        // A soldier record in training keeps its finish time until the units are collected;
        // collecting sets it back to 0, which is checked after the click.
        data()->soldiers["107001"].finishTime = kNow - 5;
        data()->soldiers["107001"].id = "107001";
        data()->soldiers["107001"].train = 12;
        HVRQueueInfo& queue = putQueue({{"qid", "2"}, {"type", "1"}, {"uuid", "t2"}, {"updateTime", ms(kNow - 5)}});
        queue.startTime = kNow - 100;
        // Production queues are keyed by item and queue type through getKey(), not by the building
        // key as an upgrade is.
        queue.key = HVRQueueController::getKey(107001, 1);
        // Kept as a plain number so that the queue can be looked up afresh after the collection
        // has emptied its key.
        const int qid = queue.qid;
        HVRBuildingState* bubble = bubbleOn(kBarracks);
        ASSERT_NE(bubble, nullptr);
        bubble->onShowRecState();  // as the building node does for a job that ended before
        ASSERT_TRUE(bubble->isRecNodeVisible()) << "a finished troop job";
        clearSent();

        // The key "troop" names the target to press, and the same word ends the guide trigger
        // BU_423000_troop posted afterwards.
        EXPECT_TRUE(bubble->autoClickKey("troop"));
        EXPECT_EQ(data()->soldiers.at("107001").finishTime, 0);
        EXPECT_TRUE(queues()->getQueue(qid)->key.empty()) << "the queue controller ended the job";
        // Once the key is gone the queue no longer counts as collectable for type 1, so a second
        // press finds no job to end.
        EXPECT_EQ(queues()->getCanRecQidByType(1), HVRQueueController::kNoQueue);
        EXPECT_EQ(!sent().empty(), c.sendsFinish);
        EXPECT_EQ(posts.objectsOf(notice::kGuideIndexChange).back(), "BU_423000_troop");
        // The tutorial tells of the trained units at once; outside it the reply does.
        const std::vector<FlyHint_new*> cards = shownHintCards<FlyHint_new>();
        ASSERT_EQ(cards.size(), c.tutorial ? 1u : 0u);
        if (c.tutorial) {
            EXPECT_EQ(cards[0]->getCountText()->getString(), "+12");
        }
        // Cards hang on the shared scene; one left over would be counted in the next case, which
        // expects its own number of them.
        for (FlyHint_new* card : cards) card->removeFromParent();
        bubble->removeFromParent();
    }
    // The guide controller is a singleton, so the tutorial flag would otherwise carry over into
    // the following tests.
    HVRGuideController::getInstance()->setInNewGuide(false);
}

// --- production jobs: labels, power, the other collections ---

// The production buildings with their unit, hero and item records, a job of each kind finished a
// moment ago, texts for their labels and the pictures their targets show.
class BubbleJobTest : public StateBubbleTest {
protected:
    void SetUp() override {
        StateBubbleTest::SetUp();
        loadLocalTables(kJobTexts, kJobDatabase);
        data()->publishRegion = "global";  // sounds play
        // Every name stands for the same 60 by 60 patch of one texture. The tests therefore tell
        // pictures apart by frame name, never by what they look like.
        for (const char* frame : {"icon_build.png", "icon_yanjiu.png", "icon_xiufu.png", "icon_fangyu.png",
                                  "icon_jungong.png", "icon_xunyangjian.png", "icon_qianting.png", "icon_quzhujian.png",
                                  "icon_zhanliejian.png", "icon_hero.png", "icon_forging.png", "tool_pic.png",
                                  "icon_up.png", "btn_icon_quest_1.png"})
            SpriteFrameCache::getInstance()->addSpriteFrame(SpriteFrame::create(kTexture, Rect(0, 0, 60, 60)), frame);
        // A notification is recorded only if it is observed, so counts of 0 for these names mean
        // something only after this registration.
        posts.observe(notice::kCollectSoldierAddPower);
        posts.observe(notice::kGuideShowHero);
        posts.observe(notice::kRemoveState);
        posts.observe(notice::kMainSceneSavePos);
    }
    // The guide state and the hint cards outlive a single test, so they are reset here before the
    // base fixture takes down the scene.
    void TearDown() override {
        HVRGuideController::getInstance()->setInNewGuide(false);
        HVRGuideController::getInstance()->setCurrentStepId("");
        for (FlyHint_new* card : shownHintCards<FlyHint_new>()) card->removeFromParent();
        StateBubbleTest::TearDown();
    }

    // Empties the three records of past posts together and leaves the observers in place, so later
    // counts cover only what follows.
    void clearPosts() {
        posts.names.clear();
        posts.threads.clear();
        posts.objects.clear();
    }
    // A unit record of the table with its units in training.
    static HVRArmyInfo& unit(std::map<std::string, HVRArmyInfo>& table, const std::string& id, int train, float power) {
        // Finds the record or creates it, so a second call with the same id overwrites it in
        // place. The suffix is the id's last two digits: 107013 gives 13, and the soldier labels
        // build their level on it.
        HVRArmyInfo& record = table[id];
        record.id = id;
        record.idSuffix = HVRRecordHelpers::parseInt(id) % 100;
        record.train = train;
        record.power = power;
        return record;
    }
    // The building at position 3 and its job on the queue type's queue, ending at `finish`.
    static HVRQueueInfo& job(int type, int queueType, int itemId, double finish) {
        putBuilding(type, 3, 4, "b" + std::to_string(type));
        HVRQueueInfo& queue = putQueue({{"qid", "2"}, {"type", std::to_string(queueType)}, {"uuid", "job"},
                                        {"updateTime", ms(finish)}});
        // Each job lasts 100 s, counted back from its finish. A finish of kNow + 60 is a job 40 s
        // in; kNow - 5 is one that is over and waits to be collected.
        queue.startTime = finish - 100;
        queue.key = HVRQueueController::getKey(itemId, queueType);
        return queue;
    }
    // The holder may be the sprite itself or a node whose first child is the sprite. An empty
    // result stands for no holder, no children or a first child that is no sprite, which lets a
    // table row say "no picture".
    static std::string frameOf(Node* holder) {
        if (auto* sprite = dynamic_cast<Sprite*>(holder)) return sprite->getSpriteFrame()->getName();
        if (!holder || holder->getChildren().empty()) return "";
        auto* sprite = dynamic_cast<Sprite*>(holder->getChildren().front());
        return sprite ? sprite->getSpriteFrame()->getName() : "";
    }
    // The audio history stores file names, so the effect's name is first turned into its file the
    // way the sound controller does it.
    static bool played(const std::string& effect) {
        const auto& history = AudioEngine::getInstance()->history();
        return std::find(history.begin(), history.end(),
                         "playEffect " + HVRSoundController::getEffectFileName(effect)) != history.end();
    }
    // The own city shown as the scene container's city, its nodes placed.
    HVRBuildingScene* cityShown() {
        HVRBuildingScene* shown = HVRBuildingScene::create(1);
        Node* level = HVRSceneController::getInstance()->getLevelNode(0);
        if (!shown || !level) return nullptr;
        level->addChild(shown);
        pumpUntil([shown] { return shown->isBuildingsReady(); }, 10);
        return shown;
    }

    static constexpr const char* kJobTexts =
        "89200000=Infantry\n89200001=Shooters\n89200002=Vehicles\n89200003=Chariots\n102114=Healing\n"
        "103673=Training done\n103674=Trained {1}\nn107001=Spearmen\nn107102=Spikes\nn107305=Rocket\n"
        "n300001=Hero book\nn450100=Archery\nn200300=Glue\n";
    // Only the fields these tests rely on are given. The lag of guide entry 4074500 serves as the
    // zoom in the camera test, and the icon of goods item 200300 is the picture of a finished
    // workshop job.
    static constexpr const char* kJobDatabase =
        "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
        "<tables>\n"
        "  <Group id=\"building\">\n"
        "    <ItemSpec id=\"400000\" name=\"n400000\" pic=\"pic400000\" time=\"600\" num=\"1\"/>\n"
        "    <ItemSpec id=\"403000\" name=\"n403000\" pic=\"pic403000\" time=\"1000\" num=\"1\"/>\n"
        "    <ItemSpec id=\"430000\" name=\"n430000\" pic=\"pic403000\" time=\"200\" num=\"1\"/>\n"
        "  </Group>\n"
        "  <Group id=\"goods\">\n"
        "    <ItemSpec id=\"107001\" name=\"n107001\"/>\n"
        "    <ItemSpec id=\"107102\" name=\"n107102\"/>\n"
        "    <ItemSpec id=\"107305\" name=\"n107305\"/>\n"
        "    <ItemSpec id=\"300001\" name=\"n300001\"/>\n"
        "    <ItemSpec id=\"450100\" name=\"n450100\"/>\n"
        "    <ItemSpec id=\"200300\" name=\"n200300\" icon=\"tool_pic\"/>\n"
        "  </Group>\n"
        "  <Group id=\"guide\">\n"
        "    <ItemSpec id=\"4074500\" lag=\"0.8\"/>\n"
        "  </Group>\n"
        "</tables>\n";
};

TEST_F(BubbleJobTest, ARunningJobIsLabelledAndPicturedByItsBuildingType) {
    struct Case {
        int type, queueType, itemId;
        std::string label, icon, recIcon;
        int count;  ///< the training count kept for the type; -1: none kept
    };
    data()->heroes["300001"].name = "Aria";
    unit(data()->soldiers, "107001", 20, 1);  // level 1 of its kind
    unit(data()->soldiers, "107013", 7, 1);   // level 13
    unit(data()->forts, "107102", 30, 1);
    unit(data()->missiles, "107305", 2, 1);
    // For the four troop buildings the name comes from the building type, not from the unit:
    // 107001 reads Infantry, Shooters or Chariots depending on where it trains. Their level is the
    // suffix plus one, so 107013 shows as Lv.14, and a missing record gives Lv.1 with a count of
    // 0. Traps and missiles use the item's own name and stay at Lv.1 here, whatever their suffix.
    const std::vector<Case> cases = {
        {403000, 6, 450100, "Archery", "icon_yanjiu.png", "", -1},
        {411000, 3, 107001, "Healing", "icon_xiufu.png", "", -1},
        {427000, 13, 300001, "Aria", "icon_build.png", "icon_hero.png", -1},
        {429000, 11, 200300, "Glue", "icon_build.png", "icon_forging.png", -1},
        {430000, 12, 200300, "Glue", "icon_build.png", "tool_pic.png", -1},
        {416000, 2, 107102, "Lv.1 Spikes  30", "icon_fangyu.png", "icon_jungong.png", 30},
        {431000, 14, 107305, "Lv.1 Rocket  2", "icon_build.png", "icon_jungong.png", 2},
        {423000, 1, 107001, "Lv.2 Infantry  20", "icon_build.png", "icon_xunyangjian.png", 20},
        {424000, 8, 107013, "Lv.14 Vehicles  7", "icon_build.png", "icon_qianting.png", 7},
        {425000, 9, 107001, "Lv.2 Shooters  20", "icon_build.png", "icon_quzhujian.png", 20},
        {426000, 10, 107001, "Lv.2 Chariots  20", "icon_build.png", "icon_zhanliejian.png", 20},
        {423000, 1, 107099, "Lv.1 Infantry  0", "icon_build.png", "icon_xunyangjian.png", 0},  // no record
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // Buildings, queues and kept counts are emptied so that neither a job nor a count of the
        // previous row can satisfy this one.
        data()->buildings.clear();
        data()->queues.clear();
        city()->trainingCounts.clear();
        job(c.type, c.queueType, c.itemId, kNow + 60);
        HVRBuildingState* bubble = bubbleOn(c.type * 1000 + 3);
        ASSERT_NE(bubble, nullptr);
        EXPECT_EQ(bubble->getMsgLabel()->getString(), c.label);
        EXPECT_EQ(frameOf(bubble->getIcon()), c.icon);
        EXPECT_EQ(frameOf(bubble->getRecIcon()), c.recIcon);
        if (c.count < 0) {
            // Looked up with count(), since operator[] would create the entry whose absence is
            // being checked.
            EXPECT_EQ(city()->trainingCounts.count(c.type), 0u);
        } else {
            EXPECT_EQ(city()->trainingCounts[c.type], c.count);
        }
        bubble->removeFromParent();
    }
}

TEST_F(BubbleJobTest, CollectedUnitsAddTheirPowerBeforeTheCollectGoesOut) {
    struct Case {
        const char* what;
        int type, queueType;
        std::map<std::string, HVRArmyInfo>* table;  ///< null: no unit record
        float power;
        double army, fort;  ///< the player's powers after
        uint32_t gain;
        const char* command;
    };
    // The gain is the ten units times their power: 10 x 2.5 adds 25 to the army's 1000. Traps and
    // missiles go to the fort power instead, 10 x 50 raising 300 to 800. A missing record or a
    // negative power gives no gain, not a loss, yet the collect is still sent.
    const std::vector<Case> cases = {
        {"soldiers", 423000, 1, &data()->soldiers, 2.5f, 1025, 300, 25, "army.complete"},
        {"traps", 416000, 2, &data()->forts, 3, 1000, 330, 30, "fort.build.done"},
        {"missiles", 431000, 14, &data()->missiles, 50, 1000, 800, 500, "missile.build.done"},
        {"no record", 423000, 1, nullptr, 1, 1000, 300, 0, "army.complete"},
        {"a negative power", 423000, 1, &data()->soldiers, -4, 1000, 300, 0, "army.complete"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        data()->buildings.clear();
        data()->queues.clear();
        data()->soldiers.clear();
        data()->forts.clear();
        data()->missiles.clear();
        // The two totals start apart, 100 against 5000, so the check below can tell that the old
        // total was really overwritten by the current one.
        data()->previousPower = 100;
        data()->currentPower = 5000;
        HVRPlayerInfo& player = data()->playerInfo;
        player.armyPower = 1000;
        player.fortPower = 300;
        player.collectedArmyPower = 0;
        if (c.table) unit(*c.table, "107001", 10, c.power);
        job(c.type, c.queueType, 107001, kNow - 5);
        HVRBuildingState* bubble = bubbleOn(c.type * 1000 + 3);
        ASSERT_NE(bubble, nullptr);
        clearSent();
        clearPosts();

        bubble->autoClickRecBtn();
        EXPECT_EQ(data()->previousPower, 5000) << "the main screen counts from the total it shows";
        EXPECT_DOUBLE_EQ(player.armyPower, c.army);
        EXPECT_DOUBLE_EQ(player.fortPower, c.fort);
        // The gain is noted in this one field for traps and missiles as well, although their power
        // is added to the fort.
        EXPECT_DOUBLE_EQ(player.collectedArmyPower, c.gain) << "taken off again by the reply";
        EXPECT_EQ(posts.count(notice::kCollectSoldierAddPower), 1);
        // Compared as a whole list: the collect must be the only command, with nothing sent before
        // or after it.
        EXPECT_EQ(sentNames(), std::vector<std::string>{c.command});
        EXPECT_EQ(posts.objectsOf(notice::kGuideIndexChange).back(), "BU_" + std::to_string(c.type) + "_troop");
        EXPECT_EQ(posts.count(notice::kRemoveState), 1);
        bubble->removeFromParent();
    }
}

TEST_F(BubbleJobTest, TheTroopCollectOfTheTutorialStepMovesTheCameraToTheForcesGround) {
    struct Case {
        const char* step;
        int force;
        bool moves;
        Vec2 target;
        float zoom;        ///< the map's scale after the move
        bool withoutZoom;  ///< the next step's entry has no zoom
    };
    putBuilding(400000, 0, 5, "main");
    HVRBuildingScene* shown = cityShown();
    ASSERT_NE(shown, nullptr);
    ASSERT_EQ(HVRSceneController::getInstance()->getBuildingScene(), shown);
    // Past the tutorial's start (0.5 s): with no step to run it ends the chain, and that guide end
    // holds every move at the start scale for 2 s.
    step(0.1f, 26);
    // Step 4074400 moves the camera to a spot that depends on the player's force, at the zoom
    // found under the next id, 4074500. Step 4074300 must leave it where the reset below put it.
    for (const Case& c : {Case{"4074400", 1, true, Vec2(1065, 1642), 0.8f, false},
                          Case{"4074400", 2, true, Vec2(2957, 1122), 0.8f, false},
                          Case{"4074300", 1, false, Vec2(500, 500), 1.0f, false},
                          Case{"4074400", 1, true, Vec2(1065, 1642), 1.0f, true}}) {
        SCOPED_TRACE(std::string(c.step) + " force " + std::to_string(c.force) + (c.withoutZoom ? " no zoom" : ""));
        // Replaces the guide entry with one whose lag is empty. Nothing puts the 0.8 back, so the
        // rows that need it have to come before this one.
        if (c.withoutZoom)
            loadLocalTables(nullptr, "<tables><Group id=\"guide\"><ItemSpec id=\"4074500\" lag=\"\"/></Group></tables>");
        data()->setPlayerForce(c.force);
        HVRGuideController::getInstance()->setCurrentStepId(c.step);
        // Brings the camera to a known point and scale 1.0 before every row; without it a row
        // expecting no move could pass or fail on the previous target.
        shown->onMoveToPos(500, 500, 2, 0, 1.0f, false, false);
        unit(data()->soldiers, "107001", 10, 1);
        job(423000, 1, 107001, kNow - 5);
        HVRBuildingState* bubble = bubbleOn(423000003);
        ASSERT_NE(bubble, nullptr);
        bubble->autoClickRecBtn();
        // Gives the move 1.6 s to run its course, since the scale is reached over time and would
        // otherwise be read halfway.
        step(0.8f, 2);
        EXPECT_EQ(shown->getLastTargetPoint(), c.target);
        EXPECT_FLOAT_EQ(shown->getTouchLayerScale(), c.zoom) << "the zoom of the next step; none keeps the camera's";
        bubble->removeFromParent();
        step(0.5f);
    }
}

TEST_F(BubbleJobTest, TheAltarTellsTheTutorialOfItsHeroAndTheForgeSoundsItsHarvest) {
    // Only in the tutorial does the altar post its hero id and its guide trigger; the bubble goes
    // in both cases. The posts are cleared per pass because the expected lists are compared whole.
    for (bool tutorial : {false, true}) {
        SCOPED_TRACE(tutorial);
        HVRGuideController::getInstance()->setInNewGuide(tutorial);
        data()->buildings.clear();
        data()->queues.clear();
        clearPosts();
        job(427000, 13, 300001, kNow - 5);
        HVRBuildingState* altar = bubbleOn(427000003);
        ASSERT_NE(altar, nullptr);
        altar->autoClickRecBtn();
        EXPECT_EQ(posts.count(notice::kRemoveState), 1);
        const auto heroes = posts.objectsOf(notice::kGuideShowHero);
        EXPECT_EQ(heroes, tutorial ? std::vector<std::string>{"300001"} : std::vector<std::string>{});
        const auto triggers = posts.objectsOf(notice::kGuideIndexChange);
        EXPECT_EQ(std::count(triggers.begin(), triggers.end(), "BU_427000_troop"), tutorial ? 1 : 0);
        altar->removeFromParent();
    }
    // The loop ends with the tutorial on, so the forge is collected in that mode too; TearDown()
    // switches it off. The history is cleared so that a sound from before cannot count as the
    // harvest.
    AudioEngine::getInstance()->clearHistory();
    job(429000, 11, 200300, kNow - 5);
    HVRBuildingState* forge = bubbleOn(429000003);
    ASSERT_NE(forge, nullptr);
    forge->autoClickRecBtn();
    EXPECT_TRUE(played("harvest_equipment"));
    EXPECT_EQ(queues()->getCanRecQidByType(11), HVRQueueController::kNoQueue) << "collected";
}

TEST_F(BubbleJobTest, AWorkshopWithNothingToCollectCentresItselfInTheShownCityAndOpensItsMaking) {
    putBuilding(400000, 0, 5, "main");
    // With 600 s to go the press cannot collect, so it takes the other path, the one that opens
    // the workshop's making dialog.
    job(430000, 12, 200300, kNow + 600);  // still making: nothing to collect
    HVRBuildingState* loose = bubbleOn(430000003);
    ASSERT_NE(loose, nullptr);
    loose->autoClickRecBtn();
    EXPECT_EQ(posts.count(notice::kMainSceneSavePos), 0) << "no city shown";
    EXPECT_EQ(dialogs()->getCurrDlgCount(), 0);
    loose->removeFromParent();

    HVRBuildingScene* shown = cityShown();
    ASSERT_NE(shown, nullptr);
    HVRBuilding* node = shown->getBuildingNode(430000003);
    ASSERT_NE(node, nullptr);
    HVRBuildingState* bubble = bubbleOn(430000003);
    ASSERT_NE(bubble, nullptr);
    // A known start point, away from the workshop, so that the target read afterwards can only
    // come from the bubble's own move.
    shown->onMoveToPos(500, 500, 2, 0, 1.0f, false, false);
    shown->setUnMoveScence(true);  // a move the workshop's own must not wait for
    bubble->autoClickRecBtn();
    EXPECT_EQ(posts.count(notice::kMainSceneSavePos), 1);
    EXPECT_NE(dynamic_cast<HVRToolCreateDlg*>(dialogs()->getCurrentDialog()), nullptr);
    const Vec2 origin = node->getParent()->getPosition();
    const Size size = node->getContentSize();
    // The camera takes whole numbers, so the expected middle drops its fractions as well: an
    // origin of 100.6 and a width of 61 give 131.1 and then 131. The position is the parent's,
    // because that is where the node is placed in the city.
    EXPECT_EQ(shown->getLastTargetPoint(), Vec2(static_cast<float>(static_cast<int>(origin.x + size.width / 2)),
                                                static_cast<float>(static_cast<int>(origin.y + size.height / 2))))
        << "the camera goes to the workshop";
    step(0.2f, 2);
    EXPECT_FLOAT_EQ(shown->getTouchLayerScale(), 1.3f);
}

TEST_F(BubbleJobTest, TheRescueSparksStandInOneBatchOnTheirTarget) {
    HVRParticleController::initParticle();
    particlefiles::writeEffects(writableDir, {"rescue_1", "rescue_2", "rescue_3", "rescue_4"});
    job(411000, 3, 107001, kNow + 60);
    HVRBuildingState* bubble = bubbleOn(411000003);
    ASSERT_NE(bubble, nullptr);
    // A null target must simply be let through; the real one below then still gets exactly one
    // batch.
    bubble->addTreatmentEffect(nullptr);  // nothing to hold them
    Sprite* target = Sprite::create();
    target->setPosition(Vec2(10, 20));
    bubble->addChild(target);
    bubble->addTreatmentEffect(target);
    ASSERT_EQ(target->getChildren().size(), 1u);
    auto* batch = dynamic_cast<ParticleBatchNode*>(target->getChildren().front());
    ASSERT_NE(batch, nullptr);
    // The scale sits on the batch and enlarges all its particles together. Their positions below
    // are in the batch's own space and so are not multiplied by it.
    EXPECT_FLOAT_EQ(batch->getScale(), 1.5f);
    std::vector<std::string> names;
    for (Node* particle : batch->getChildren()) {
        names.push_back(particle->getName());
        EXPECT_NEAR(particle->getPositionX(), 52.67f, 0.01f);
        EXPECT_FLOAT_EQ(particle->getPositionY(), 52);
    }
    // Comparing the ordered list checks both that no effect is missing or doubled and the order in
    // which they were added.
    EXPECT_EQ(names, (std::vector<std::string>{"rescue_1", "rescue_2", "rescue_3", "rescue_4"}));
}

TEST_F(BubbleJobTest, TheFreePrayerOpensThePoolAndReportsItsScreen) {
    putBuilding(428000, 3, 1, "pool");
    // One free prayer granted and none used is what makes the target show at all.
    data()->sacrifice.prayCountFree = 1;
    data()->sacrifice.prayCount = 0;
    HVRBuildingState* bubble = bubbleOn(428000003);
    ASSERT_NE(bubble, nullptr);
    ASSERT_TRUE(bubble->isShown(HVRBuildingState::kSacrifice));
    bubble->ClickState();
    EXPECT_NE(dynamic_cast<HVRSacrificeDlg*>(dialogs()->getCurrentDialog()), nullptr);
    ASSERT_FALSE(HVRGATrackingController::changedScreens().empty());
    EXPECT_EQ(HVRGATrackingController::changedScreens().back(), "Pop_Asstnt");
}

// --- resource bubbles ---

class ResourceBubbleTest : public StateBubbleTest {
protected:
    // A stone quarry at the position; full when its last collection lies an hour back.
    static void quarry(int position, bool full) {
        HVRFunBuildInfo& record = putBuilding(412000, position, 1, "stone" + std::to_string(position));
        // The stone grows by 3600 an hour, one each second, up to 1000. An hour since the last
        // collection would give 3600 and is capped, so the building is full; 600 s give 600, or 60
        // percent.
        record.para1 = 3600;
        record.para2 = 1000;
        record.refreshTime = full ? kNow - 3600 : kNow - 600;
    }
    // Sets the caller's touch to the middle of the bubble's get button and hands it back, so one
    // Touch can be led from bubble to bubble. This works for full buildings too, whose button is
    // hidden but keeps its place and size.
    static Touch* touchOn(HVRBuildingState* bubble, Touch& touch) {
        ControlButton* button = bubble->getGetButton();
        const Size size = button->getContentSize();
        touch.setTouchInfo(0, button->convertToWorldSpace(Vec2(size.width / 2, size.height / 2)), true);
        return &touch;
    }
    // Collecting sets the refresh time to the present, so equality with kNow is the sign of it. It
    // holds only while a test leaves the clock alone, as those using it do.
    static bool collected(int key) { return data()->buildings.at(key).refreshTime == kNow; }
};

TEST_F(ResourceBubbleTest, ASwipeFromOneFullBuildingCollectsEveryFullOneItCrosses) {
    const std::vector<int> positions = {20, 21, 22, 23};
    for (int position : positions) quarry(position, true);
    std::vector<HVRBuildingState*> bubbles;
    for (size_t i = 0; i < positions.size(); ++i) {
        // The bubbles stand 250 apart, at x 150, 400, 650 and 900, so that a touch on the middle
        // of one button meets no other.
        bubbles.push_back(bubbleOn(412000000 + positions[i], Vec2(150.0f + 250.0f * i, 300)));
        ASSERT_NE(bubbles.back(), nullptr);
        ASSERT_TRUE(bubbles.back()->isGetNodeVisible());
        EXPECT_FALSE(bubbles.back()->getGetButton()->isVisible()) << "the full mark stands in its place";
    }
    clearSent();

    Touch touch;
    ASSERT_TRUE(bubbles[0]->onTouchBegan(touchOn(bubbles[0], touch), nullptr));
    EXPECT_FALSE(bubbles[0]->isTouchReleased());
    EXPECT_TRUE(collected(412000020));
    // All moves go to the first bubble, the one that took the touch. It must find the others under
    // the finger by itself and collect them on their behalf.
    bubbles[0]->onTouchMoved(touchOn(bubbles[1], touch), nullptr);
    bubbles[0]->onTouchMoved(touchOn(bubbles[2], touch), nullptr);
    bubbles[0]->onTouchMoved(touchOn(bubbles[2], touch), nullptr);  // still on the third: once
    bubbles[0]->onTouchEnded(&touch, nullptr);
    EXPECT_TRUE(bubbles[0]->isTouchReleased());

    EXPECT_TRUE(collected(412000021));
    EXPECT_TRUE(collected(412000022));
    EXPECT_FALSE(collected(412000023)) << "not touched";
    EXPECT_TRUE(bubbles[3]->isGetNodeVisible());
    const std::vector<std::string> names = sentNames();
    // Three commands for the buildings at 20, 21 and 22. A fourth would mean that resting on the
    // third collected it again.
    EXPECT_EQ(std::count(names.begin(), names.end(), "build.collect"), 3);
    EXPECT_EQ(posts.objectsOf(notice::kGuideIndexChange).back(), "BU_412000_collect");
}

TEST_F(ResourceBubbleTest, ATouchIsTakenOnlyOnAShownGetButtonWithNoDialogOpen) {
    quarry(20, true);
    HVRBuildingState* bubble = bubbleOn(412000020);
    ASSERT_NE(bubble, nullptr);
    Touch touch;
    touch.setTouchInfo(0, Vec2(-500, -500), true);
    EXPECT_FALSE(bubble->onTouchBegan(&touch, nullptr)) << "outside";
    dialogs()->addDialog(HVRUnlockBuildingTipDlg::create(9990008), false, true);
    EXPECT_FALSE(bubble->onTouchBegan(touchOn(bubble, touch), nullptr)) << "a dialog is open";
    // A refused touch must not leave the bubble in its pressed state, or it would wait for an end
    // that never comes to it.
    EXPECT_TRUE(bubble->isTouchReleased());
    EXPECT_FALSE(collected(412000020));
}

TEST_F(ResourceBubbleTest, ACollectedBuildingSparksByItsResource) {
    struct Case {
        int type;
        std::vector<std::string> particles;
        Vec2 at;
    };
    HVRParticleController::initParticle();
    particlefiles::writeEffects(writableDir, {"Woodharvest_1", "Woodharvest_2", "foodharvest_1", "foodharvest_2"});
    // Types 412000 and 414000 share the wood effect and its place; 415000 has its own effect and a
    // different offset.
    for (const Case& c : {Case{412000, {"Woodharvest_1", "Woodharvest_2"}, Vec2(0, 50)},
                          Case{414000, {"Woodharvest_1", "Woodharvest_2"}, Vec2(0, 50)},
                          Case{415000, {"foodharvest_1", "foodharvest_2"}, Vec2(20, 45)}}) {
        SCOPED_TRACE(c.type);
        HVRFunBuildInfo& record = putBuilding(c.type, 20, 1, "r");
        record.para1 = 3600;
        record.para2 = 1000;
        record.refreshTime = kNow - 3600;
        HVRBuildingState* bubble = bubbleOn(c.type * 1000 + 20);
        ASSERT_NE(bubble, nullptr);
        bubble->onGetBtnClick();
        ParticleBatchNode* batch = nullptr;
        for (Node* child : bubble->getChildren())
            if (auto* found = dynamic_cast<ParticleBatchNode*>(child)) batch = found;
        ASSERT_NE(batch, nullptr);
        EXPECT_EQ(batch->getLocalZOrder(), 10);
        // The batch itself stays at the bubble's origin; the offset for the resource is carried by
        // each particle.
        EXPECT_EQ(batch->getPosition(), Vec2::ZERO);
        std::vector<std::string> names;
        for (Node* particle : batch->getChildren()) {
            names.push_back(particle->getName());
            EXPECT_EQ(particle->getPosition(), c.at);
            EXPECT_EQ(particle->getLocalZOrder(), 1);
        }
        EXPECT_EQ(names, c.particles);
        EXPECT_FALSE(bubble->isGetNodeVisible());
        bubble->removeFromParent();
        // The next row uses another type at the same position 20, so the old building has to go
        // first.
        data()->buildings.clear();
    }
}

TEST_F(ResourceBubbleTest, TheGaugeShowsTheStoredShareAndTheFullMarkAtTheCap) {
    // At one unit a second and a cap of 1000, 100 s fill 10 percent, 500 s half and 1000 s all of
    // it. The last row meets the cap exactly, where the full mark takes the button's place.
    for (const auto& [refresh, percent] : std::vector<std::pair<int, float>>{{100, 10}, {500, 50}, {1000, 100}}) {
        SCOPED_TRACE(refresh);
        quarry(20, false);
        data()->buildings.at(412000020).refreshTime = kNow - refresh;
        HVRBuildingState* bubble = bubbleOn(412000020);
        ASSERT_NE(bubble, nullptr);
        ASSERT_NE(bubble->getResBar(), nullptr);
        EXPECT_NEAR(bubble->getResBar()->getPercentage(), percent, 0.01f);
        EXPECT_EQ(bubble->getGetButton()->isVisible(), percent < 100);
        bubble->removeFromParent();
    }
}

// --- touches through the window ---

// Touches put in at window points go through the engine's dispatcher, the director stepped.
class BubbleTouchTest : public ResourceBubbleTest {
protected:
    void SetUp() override {
        ResourceBubbleTest::SetUp();
        data()->publishRegion = "global";
    }
    static Vec2 middleOf(Node* node) {
        const Size size = node->getContentSize();
        return node->convertToWorldSpace(Vec2(size.width / 2, size.height / 2));
    }
    // Press and release at one point, then a short step so that whatever the tap set off gets a
    // frame to run.
    void tapAt(const Vec2& point) {
        view()->touchBegan(0, point);
        view()->touchEnded(0, point);
        step(0.05f);
    }
};

TEST_F(BubbleTouchTest, ATapOnTheFreeTargetFinishesTheJobAndDoesNotReachTheCity) {
    putBuilding(400000, 0, 10, "main");
    HVRFunBuildInfo& record = putBuilding(403000, 1, 3, "inst");
    record.state = FUN_BUILD_UPGRADING;
    record.time = 1000;
    // 200 s left is already within the 300 s threshold, so the free target is due as soon as the
    // bubble is made.
    record.updateTime = kNow + 200;
    putQueue({{"qid", "1"}, {"type", "0"}, {"uuid", "q1"}, {"updateTime", ms(kNow + 200)}}).key = "403000001";
    HVRBuildingScene* shown = enterCity();
    // Set once more after the city has been entered and before the bubble is made, so the bubble
    // is judged against 300 whatever the entry did to the value.
    city()->freeSpeedUpThreshold = 300;
    HVRBuilding* node = shown->getBuildingNode(403000001);
    ASSERT_NE(node, nullptr);
    node->addFunBuildState();
    HVRBuildingState* bubble = node->getBuildingState();
    ASSERT_NE(bubble, nullptr);
    step(0.1f, 3);  // the free target slides into place
    ASSERT_TRUE(bubble->isFreeNodeVisible());
    auto* button = static_cast<ControlButton*>(bubble->getGuideNode("cd"));
    EXPECT_EQ(button->getTouchPriority(), HVRBuildingState::kTargetTouchPriority);
    EXPECT_TRUE(button->isSwallowTouches());
    // Counted before the tap: a touch that got through to the building underneath would open its
    // ring and raise the number.
    const size_t openings = shown->ringOpenings().size();
    clearSent();

    tapAt(middleOf(button));
    step(0.1f, 6);
    EXPECT_EQ(data()->buildings.at(403000001).state, FUN_BUILD_UPGRADE_DONE);
    EXPECT_NE(lastSent("queue.ccd"), nullptr);
    EXPECT_EQ(posts.objectsOf(notice::kGuideIndexChange).back(), "BU_403000_cd");
    EXPECT_EQ(shown->ringOpenings().size(), openings) << "the target kept the touch from the city";
}

TEST_F(BubbleTouchTest, ASwipeThroughTheWindowStartsOnAnyShownGetTargetAndCollectsWhatItCrosses) {
    // At 60 percent this one has a visible button, unlike the full ones. It is collected all the
    // same, since a swipe may begin on any shown get target.
    quarry(20, false);  // begun on one still filling: its button shows
    for (int position : {21, 22, 23}) quarry(position, true);
    std::vector<HVRBuildingState*> bubbles;
    for (int position : {20, 21, 22, 23}) {
        bubbles.push_back(bubbleOn(412000000 + position, Vec2(150.0f + 250.0f * (position - 20), 300)));
        ASSERT_NE(bubbles.back(), nullptr);
    }
    ASSERT_TRUE(bubbles[0]->getGetButton()->isVisible());
    clearSent();

    const Vec2 start = middleOf(bubbles[0]->getGetButton());
    view()->touchBegan(0, start);
    // Checked before any move or release, so the collection must belong to the touch going down
    // and not to a completed tap.
    EXPECT_TRUE(collected(412000020)) << "the bubble collects as the finger comes down";
    EXPECT_FALSE(bubbles[0]->isTouchReleased());
    // The finger passes the second and third buttons only, leaving the fourth as the control that
    // must stay uncollected.
    for (int i : {1, 2}) view()->touchMoved(0, middleOf(bubbles[i]->getGetButton()));
    view()->touchEnded(0, middleOf(bubbles[2]->getGetButton()));
    step(0.05f);
    EXPECT_TRUE(bubbles[0]->isTouchReleased());
    EXPECT_TRUE(collected(412000021));
    EXPECT_TRUE(collected(412000022));
    EXPECT_FALSE(collected(412000023)) << "not crossed";
    const std::vector<std::string> names = sentNames();
    EXPECT_EQ(std::count(names.begin(), names.end(), "build.collect"), 3);
}

TEST_F(BubbleTouchTest, AnOpenDialogTakesTheTouchBeforeAnyTarget) {
    quarry(20, true);
    HVRBuildingState* bubble = bubbleOn(412000020);
    ASSERT_NE(bubble, nullptr);
    dialogs()->addDialog(HVRUnlockBuildingTipDlg::create(9990008), false, true);
    // Unlike the direct call to onTouchBegan() above, this tap goes through the dispatcher, so it
    // also covers the order in which the dialog and the bubble are offered the touch.
    tapAt(middleOf(bubble->getGetButton()));
    EXPECT_FALSE(collected(412000020));
    EXPECT_TRUE(bubble->isGetNodeVisible());
}

}  // namespace
