#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Ext/GUI/HVRLabel.h"
#include "Ext/HVRCityNotifications.h"
#include "controller/HVRBuildingController.h"
#include "controller/HVRDialogController.h"
#include "model/HVRClock.h"
#include "net/CityRoadFixture.h"
#include "scene/world/HVRWorldController.h"
#include "view/HVRGameUI.h"
#include "view/dialog/HVRBuyResConfirmDlg.h"
#include "view/dialog/HVRYesNoDlg.h"
#include "view/dialog/clone/CloneView.h"
#include "view/dialog/prison/PrisonCatchCell.h"
#include "view/dialog/prison/PrisonScrollView.h"
#include "view/dialog/prison/PrisonView.h"
#include "view/guiExt/HVRPrisonScrollTableView.h"

using namespace engine;
using nlohmann::json;

namespace {

constexpr int kPrison = 461000001;
constexpr int kCloneBuilding = 462000001;

// The prison and the clone building of a player "me" through their views, the real Java client,
// TCP and the development server, which answers "user.hero" as each test scripts it. The device
// and world clocks stand at kNow.
class PrisonRoadTest : public CityRoadFixture {
protected:
    static constexpr double kNowMs = double{kNow} * 1000;

    PrisonRoadTest() : CityRoadFixture(kTexts, kDatabase) {}

    void SetUp() override {
        CityRoadFixture::SetUp();
        HVRClock::setDeviceTime(kNow);
        data()->setWorldTime(kNow, 0);
        HVRWorldController::getInstance()->resetTime(kNowMs);
        data()->playerInfo.uid = "me";
        data()->leaders["me"].heroUid = "me";
        HVRFunBuildInfo& prison = data()->buildings[kPrison];
        prison.key = kPrison;
        prison.itemId = prison.type = 461000;
        prison.level = 1;
        prison.state = FUN_BUILD_IDLE;
        // Level 1: a lash waits 60 s.
        prison.information = "head|a;b;c;78000130,60";
        HVRGameUI::getInstance();
    }
    void TearDown() override {
        HVRDialogController::getInstance()->removeAllDialog();
        pumpFrames(2);
        HVRClock::useSystemClock();
        CityRoadFixture::TearDown();
    }

    static HVRDialogController* dialogs() { return HVRDialogController::getInstance(); }

    static HVRLeaderInfo& captive(const std::string& uid, const std::string& name) {
        HVRLeaderInfo& lord = data()->leaders[uid];
        lord.heroUid = uid;
        lord.name = name;
        lord.pic = "g044";
        lord.heroState = 1;
        return lord;
    }

    PrisonView* openPrison() {
        PrisonView* view = PrisonView::create(kPrison);
        if (!view) return nullptr;
        view->seedSpeech(7);
        dialogs()->addDialogInView(view, true, false, false);
        pumpFrames(3);
        return view;
    }

    static std::string textOf(HVRLabel* label) { return label ? label->getString() : std::string("<none>"); }
    // The "user.hero" frames the server received, as {targetUid, type}.
    std::vector<std::pair<std::string, std::string>> heroFrames() const {
        std::vector<std::pair<std::string, std::string>> frames;
        for (const json& frame : framesOf("user.hero"))
            frames.emplace_back(frame["params"].value("targetUid", ""), frame["params"].value("type", ""));
        return frames;
    }
    bool waitForHeroFrames(size_t count) {
        return pumpUntil([&] { return framesOf("user.hero").size() >= count && idle(); });
    }

    static void touch(const Vec2& from, const Vec2& to) {
        GLView* glView = Director::getInstance()->getOpenGLView();
        glView->touchBegan(1, from);
        if (from != to) glView->touchMoved(1, to);
        glView->touchEnded(1, to);
    }

    static constexpr const char* kTexts =
        "78000123=Nobody is held\n"
        "78000170=Term {0}\n"
        "78000201=Your lord is well\n"
        "78000209=Nothing to do\n"
        "78000226=Revive within {0}\n"
        "78000227=Too late to revive\n"
        "78000210=Your lord fell\n"
        "78000211=Your lord is held\n"
        "t1=Mercy\nt2=Please stop\nt3=I give up\n";
    static constexpr const char* kDatabase =
        "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
        "<tables>\n"
        "  <Group id=\"thrash_talk\">\n"
        "    <ItemSpec id=\"7700001\" thrash_talk_content=\"t1\"/>\n"
        "    <ItemSpec id=\"7700002\" thrash_talk_content=\"t2\"/>\n"
        "    <ItemSpec id=\"7700003\" thrash_talk_content=\"t3\"/>\n"
        "  </Group>\n"
        "</tables>\n";
};

TEST_F(PrisonRoadTest, ThePickerStartsWithTheFirstCaptiveInTheMiddle) {
    struct Case {
        int captives;
        float tableX;
        const char* counts;
    };
    for (const Case& c : {Case{1, -63, "1/1"}, Case{2, -189, "2/2"}}) {
        SCOPED_TRACE(c.captives);
        for (int i = 0; i < c.captives; ++i) captive("cap-" + std::to_string(i + 1), "Captive " + std::to_string(i + 1));
        PrisonView* view = openPrison();
        ASSERT_NE(view, nullptr);
        ASSERT_NE(view->getPicker(), nullptr);
        EXPECT_EQ(view->getCaptives().size(), static_cast<size_t>(c.captives)) << "the own lord is left out";
        EXPECT_FLOAT_EQ(view->getPicker()->getTable()->getPositionX(), c.tableX);
        EXPECT_EQ(textOf(view->getCountsLabel()), c.counts);
        EXPECT_EQ(view->chosenUid(), "cap-1");
        EXPECT_EQ(textOf(view->getNameLabel()), "Captive 1");
        // The first captive sits at the right.
        EXPECT_EQ(view->getPicker()->getCells().back()->getInfo()->uid, "cap-1");
        dialogs()->removeAllDialog();
        pumpFrames(2);
    }
}

TEST_F(PrisonRoadTest, WithoutCaptivesTheViewExplainsAndOffersNothing) {
    PrisonView* view = openPrison();
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->getCaptives().empty());
    EXPECT_EQ(textOf(view->getExplainLabel()), "Nobody is held");
    EXPECT_FALSE(view->getBarNode()->isVisible());
    view->onLashesClick(nullptr, Control::EventType::TOUCH_UP_INSIDE);
    view->onShifangClick(nullptr, Control::EventType::TOUCH_UP_INSIDE);
    pumpFrames(10);
    EXPECT_TRUE(heroFrames().empty());
    EXPECT_EQ(dialogs()->getCurrentDialog(), view) << "no confirmation";
}

TEST_F(PrisonRoadTest, ALashSendsTheCaptiveAndSpeaksByTheLashesGivenBefore) {
    HVRLeaderInfo& held = captive("cap-1", "Captive");
    // The reply leaves no wait, so the next lash may follow at once.
    server.setReply("user.hero", {{"type", "6"}, {"heroUid", "cap-1"}, {"thrashTime", "0"}, {"thrashNum", "1"}});
    PrisonView* view = openPrison();
    ASSERT_NE(view, nullptr);
    struct Case {
        int before;
        const char* speech;
    };
    const Case cases[] = {{4, ""}, {5, "t1"}, {10, "t1"}, {11, "t2"}, {14, "t2"}, {15, "t3"}};
    size_t sent = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.before);
        held.thrashNum = c.before;
        view->onLashesClick(nullptr, Control::EventType::TOUCH_UP_INSIDE);
        EXPECT_EQ(view->getLastSpeechKey(), c.speech);
        EXPECT_EQ(view->getLashWait(), 60) << "the building's cooldown until the next tick";
        ASSERT_TRUE(waitForHeroFrames(++sent));
        EXPECT_EQ(heroFrames().back(), std::make_pair(std::string("cap-1"), std::string("6")));
        EXPECT_EQ(held.thrashNum, 1) << "the reply's count";
        EXPECT_EQ(view->getLashWait(), 0) << "the reply's record shows no wait";
    }
    EXPECT_EQ(textOf(view->getContentText()), "I give up");
}

TEST_F(PrisonRoadTest, OnlyASwipeOfTwentyPointsLashesAndItWaitsTheCooldown) {
    captive("cap-1", "Captive");
    server.setSilent("user.hero", true);
    PrisonView* view = openPrison();
    ASSERT_NE(view, nullptr);
    struct Case {
        const char* what;
        Vec2 from, to;
        size_t frames;
    };
    const Case cases[] = {
        {"a touch without movement", Vec2(320, 500), Vec2(320, 500), 0},
        {"a move of 19 points", Vec2(320, 500), Vec2(339, 500), 0},
        {"a swipe of 20 points", Vec2(320, 500), Vec2(332, 516), 1},
        {"a second swipe within the cooldown", Vec2(320, 500), Vec2(420, 400), 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        touch(c.from, c.to);
        pumpFrames(20);
        EXPECT_EQ(framesOf("user.hero").size(), c.frames);
    }
    EXPECT_EQ(view->getLashWait(), 60);
}

TEST_F(PrisonRoadTest, AReleaseConfirmedTwiceGoesOnceAndItsSuccessRebuildsThePicker) {
    captive("cap-1", "First");
    captive("cap-2", "Second");
    server.setReply("user.hero", {{"type", "0"}, {"heroUid", "cap-1"}});
    server.setDelay("user.hero", 200);
    PrisonView* view = openPrison();
    ASSERT_NE(view, nullptr);
    HVRSafeObject<PrisonScrollView> before(view->getPicker());
    view->onShifangClick(nullptr, Control::EventType::TOUCH_UP_INSIDE);
    auto* confirm = dynamic_cast<HVRYesNoDlg*>(dialogs()->getCurrentDialog());
    ASSERT_NE(confirm, nullptr);
    confirm->keyPressedBtnOk();
    // A second confirmation while the first release is under way.
    view->onShifangOK();
    ASSERT_TRUE(waitForHeroFrames(1));
    pumpFrames(30);
    EXPECT_EQ(heroFrames(), (std::vector<std::pair<std::string, std::string>>{{"cap-1", "0"}}));
    EXPECT_EQ(data()->leaders.count("cap-1"), 0u);
    // The picker is rebuilt 2.5 s after the reply, with the second captive chosen.
    ASSERT_TRUE(pumpUntil([&] { return view->getPicker() != before.get(); }, 240));
    EXPECT_EQ(view->getCaptives(), std::vector<std::string>{"cap-2"});
    EXPECT_EQ(textOf(view->getCountsLabel()), "1/1");
    EXPECT_EQ(textOf(view->getNameLabel()), "Second");
}

TEST_F(PrisonRoadTest, AChosenIndexPastAShorterListShowsAnEmptySlotAndSendsNothing) {
    captive("cap-1", "First");
    captive("cap-2", "Second");
    PrisonView* view = openPrison();
    ASSERT_NE(view, nullptr);
    // The second captive to the middle.
    view->getPicker()->getTable()->moveOneCell(true);
    pumpFrames(30);
    ASSERT_EQ(view->getPicker()->getSelectedIndex(), 1);
    EXPECT_EQ(textOf(view->getNameLabel()), "Second");
    // Its record goes without a notice; a lash reply reads the list again.
    data()->leaders.erase("cap-2");
    view->updateConvict(nullptr);
    EXPECT_EQ(view->getCaptives(), std::vector<std::string>{"cap-1"});
    EXPECT_EQ(view->chosenUid(), "");
    EXPECT_EQ(textOf(view->getNameLabel()), "");
    EXPECT_EQ(textOf(view->getCountsLabel()), "");
    view->updateTime(1);
    view->onLashesClick(nullptr, Control::EventType::TOUCH_UP_INSIDE);
    pumpFrames(20);
    EXPECT_TRUE(heroFrames().empty());
}

TEST_F(PrisonRoadTest, TheTermBarIsFullOrEmptyWhenTheTermIsZero) {
    HVRLeaderInfo& held = captive("cap-1", "Captive");
    PrisonView* view = openPrison();
    ASSERT_NE(view, nullptr);
    struct Case {
        const char* what;
        double captureTime, cdTime;
        float scale;
        const char* text;
    };
    const Case cases[] = {
        {"no term running", 0, 600000, 0, "Term 00:00:00"},
        {"half the term left", kNowMs - 300000, 600000, 0.5f, "Term 00:05:00"},
        {"a term of 0 with time left", kNowMs + 60000, 0, 1, "Term 00:01:00"},
        {"a term of 0 ended", kNowMs - 60000, 0, 0, "Term 00:00:00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        held.captureTime = c.captureTime;
        held.cdTime = c.cdTime;
        view->updateTime(1);
        EXPECT_FLOAT_EQ(view->getTermBar()->getScaleX(), c.scale);
        EXPECT_EQ(textOf(view->getTimeText()), c.text);
    }
}

TEST_F(PrisonRoadTest, ALashWaitOfAPrisonWithoutCooldownShowsAnEmptyTimer) {
    struct Case {
        const char* information;
        int cooldown;
    };
    const Case cases[] = {
        {"head|a;b;c;78000130,60", 60},
        {"head|a;b;c;78000130", 0},   // one number
        {"head|a;b;c", 0},            // three columns
        {"head", 0},                  // no row of level 1
        {"", 0},
    };
    HVRLeaderInfo& held = captive("cap-1", "Captive");
    held.thrashTime = kNowMs + 30000;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.information);
        data()->buildings[kPrison].information = c.information;
        PrisonView* view = openPrison();
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(view->getLashCooldown(), c.cooldown);
        EXPECT_EQ(view->getLashWait(), 30);
        EXPECT_FALSE(view->getLashButton()->isVisible());
        EXPECT_FLOAT_EQ(view->getLashTimer()->getPercentage(), c.cooldown ? 50 : 0);
        dialogs()->removeAllDialog();
        pumpFrames(2);
    }
}

// --- the clone building ---

class CloneRoadTest : public PrisonRoadTest {
protected:
    void SetUp() override {
        PrisonRoadTest::SetUp();
        HVRFunBuildInfo& clone = data()->buildings[kCloneBuilding];
        clone.key = kCloneBuilding;
        clone.itemId = clone.type = 462000;
        clone.level = 1;
        clone.state = FUN_BUILD_IDLE;
        clone.rebirthTime = 600;
        clone.rebirthCostFood = 1000;
        clone.rebirthCostWood = 500;
        clone.cloneDiamond = 300;
        data()->resources.food = 5000;
        data()->resources.wood = 5000;
        data()->playerInfo.gold = 1000;
        data()->cloneSwitch = true;
    }

    CloneView* openClone() {
        CloneView* view = CloneView::create(kCloneBuilding);
        if (!view) return nullptr;
        dialogs()->addDialogInView(view, true, false, false);
        pumpFrames(3);
        return view;
    }
};

TEST_F(CloneRoadTest, EachStateOfTheOwnLordShowsItsPanel) {
    struct Case {
        const char* what;
        int state;
        bool cloneSwitch;
        const char* picture;
        const char* tomic;
        bool normal, clone, die, buttons;
    };
    const Case cases[] = {
        {"held, clones allowed", 2, true, "clone.png", "Your lord is held", false, true, false, true},
        {"held, clones switched off", 2, false, "cloneBase.png", "Your lord is well", true, false, false, false},
        {"dead", 3, true, "resurgence.png", "Your lord fell", false, false, true, true},
        {"well", 1, true, "cloneBase.png", "Your lord is well", true, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        data()->leaders["me"].heroState = c.state;
        data()->cloneSwitch = c.cloneSwitch;
        CloneView* view = openClone();
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(view->getPicture(), c.picture);
        EXPECT_EQ(textOf(view->getTomic()), c.tomic);
        EXPECT_EQ(view->getNormalGroup()->isVisible(), c.normal);
        EXPECT_EQ(view->getCloneGroup()->isVisible(), c.clone);
        EXPECT_EQ(view->getDieGroup()->isVisible(), c.die);
        EXPECT_EQ(view->getButtonGroup()->isVisible(), c.buttons);
        dialogs()->removeAllDialog();
        pumpFrames(2);
    }
}

TEST_F(CloneRoadTest, WithoutARecordOfItsOwnTheLordIsWell) {
    data()->leaders.erase("me");
    CloneView* view = openClone();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(data()->leaders.count("me"), 1u);
    EXPECT_EQ(view->getPicture(), "cloneBase.png");
    EXPECT_EQ(textOf(view->getTomic()), "Your lord is well");
    EXPECT_EQ(textOf(view->getUseTomic()), "Nothing to do");
}

TEST_F(CloneRoadTest, ARevivalWithEveryResourceOwnedGoesWithoutConfirmationAndClosesTheView) {
    data()->leaders["me"].heroState = 3;
    server.setReply("user.hero", {{"type", "4"}, {"heroUid", "me"}, {"heroState", "5"}, {"gold", "1000"}});
    CloneView* view = openClone();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->getResourceGold(), 0);
    EXPECT_EQ(view->getCostRows()->getChildrenCount(), 2u) << "food and wood";
    view->onCloneClick(nullptr, Control::EventType::TOUCH_UP_INSIDE);
    EXPECT_EQ(dialogs()->getCurrentDialog(), view) << "no confirmation";
    ASSERT_TRUE(waitForHeroFrames(1));
    EXPECT_EQ(heroFrames(), (std::vector<std::pair<std::string, std::string>>{{"me", "4"}}));
    ASSERT_TRUE(pumpUntil([&] { return dialogs()->getCurrDlgCount() == 0; }, 120)) << "the view closes";
    EXPECT_EQ(data()->leaders["me"].heroState, 5);
}

TEST_F(CloneRoadTest, ARevivalShortOfResourcesOffersToBuyThem) {
    data()->leaders["me"].heroState = 3;
    data()->resources.food = 400;
    CloneView* view = openClone();
    ASSERT_NE(view, nullptr);
    EXPECT_GT(view->getResourceGold(), 0);
    view->onCloneClick(nullptr, Control::EventType::TOUCH_UP_INSIDE);
    auto* confirm = dynamic_cast<HVRBuyResConfirmDlg*>(dialogs()->getCurrentDialog());
    ASSERT_NE(confirm, nullptr);
    pumpFrames(10);
    EXPECT_TRUE(heroFrames().empty());
}

TEST_F(CloneRoadTest, GoldActionsShortOfGoldShowThePayNoticeAndSendNothing) {
    struct Case {
        const char* what;
        int state;
        int gold;
        const char* type;  ///< sent with enough gold
    };
    const Case cases[] = {{"a clone", 2, 299, "9"}, {"an instant revival", 3, 0, "5"}};
    size_t sent = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        data()->leaders["me"].heroState = c.state;
        data()->playerInfo.gold = c.gold;
        CloneView* view = openClone();
        ASSERT_NE(view, nullptr);
        view->onCloneFastClick(nullptr, Control::EventType::TOUCH_UP_INSIDE);
        auto* confirm = dynamic_cast<HVRYesNoDlg*>(dialogs()->getCurrentDialog());
        ASSERT_NE(confirm, nullptr);
        confirm->keyPressedBtnOk();
        pumpFrames(10);
        EXPECT_EQ(heroFrames().size(), sent) << "nothing sent";
        EXPECT_NE(dynamic_cast<HVRYesNoDlg*>(dialogs()->getCurrentDialog()), nullptr) << "the pay notice";

        data()->playerInfo.gold = 100000;
        view->onOkInstantUp();
        ASSERT_TRUE(waitForHeroFrames(++sent));
        EXPECT_EQ(heroFrames().back(), std::make_pair(std::string("me"), std::string(c.type)));
        dialogs()->removeAllDialog();
        pumpFrames(2);
    }
}

TEST_F(CloneRoadTest, TheTimeToReviveReadsTooLateWhenItIsZero) {
    HVRLeaderInfo& lord = data()->leaders["me"];
    lord.heroState = 3;
    struct Case {
        const char* what;
        int rotCd;
        double killTime;
        float bar;
        const char* text;
    };
    const Case cases[] = {
        {"no time to revive", 0, kNowMs, 1, "Too late to revive"},
        {"half the time left", 600000, kNowMs - 300000, 0.5f, "Revive within 00:05:00"},
        {"the time is over", 600000, kNowMs - 900000, 1, "Too late to revive"},
    };
    CloneView* view = openClone();
    ASSERT_NE(view, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        lord.rotCd = c.rotCd;
        lord.killTime = c.killTime;
        view->updateTime(1);
        EXPECT_FLOAT_EQ(view->getLifeBar()->getScaleX(), c.bar);
        EXPECT_EQ(textOf(view->getLifeTime()), c.text);
    }
}

}  // namespace
