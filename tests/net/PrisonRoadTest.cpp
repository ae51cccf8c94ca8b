/*
 * Checks what two building dialogs show, which requests they send and how the replies change them.
 * A test writes records into the shared data(), scripts the server's answer, opens a view, calls
 * its button handlers or feeds it touches, pumps frames, and then compares labels, records and the
 * requests received. The clone tests derive from the prison fixture and so share its clocks, texts
 * and helpers. Records and received requests last for a whole test, so a test that runs through a
 * table of cases counts requests cumulatively, and closes its dialog between rounds if each round
 * opens a new one.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "Ext/GUI/HVRLabel.h"
#include "Ext/HVRCityNotifications.h"
#include "controller/HVRBuildingController.h"
#include "controller/HVRDialogController.h"
#include "model/HVRClock.h"
#include "model/HVRRecordHelpers.h"
#include "net/CityRoadFixture.h"
#include "scene/world/HVRWorldController.h"
#include "view/HVRGameUI.h"
#include "view/dialog/HVRBuyResConfirmDlg.h"
#include "view/dialog/HVRChangeNickNameDlg.h"
#include "view/dialog/HVRRoleInfoDlg.h"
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
    // Record times such as captureTime and thrashTime are compared in milliseconds, while the
    // device clock is set in seconds from kNow itself. Mixing the two puts a time off by a factor
    // of 1000.
    static constexpr double kNowMs = double{kNow} * 1000;

    PrisonRoadTest() : CityRoadFixture(kTexts, kDatabase) {}

    void SetUp() override {
        CityRoadFixture::SetUp();
        // Three clocks are set to the same moment, the last of them in milliseconds. The expected
        // countdowns are exact strings, so a clock that differed from the others would shift them.
        HVRClock::setDeviceTime(kNow);
        data()->setWorldTime(kNow, 0);
        HVRWorldController::getInstance()->resetTime(kNowMs);
        // The player's own lord stands in the same leaders container as the captives. It is
        // present in these tests so that the captive list has something to leave out.
        data()->playerInfo.uid = "me";
        data()->leaders["me"].heroUid = "me";
        // operator[] creates the building if it is absent, and the reference lets the fields be
        // filled in place. The prison must be there before openPrison() creates a view for it.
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
        // Dialogs are removed and two frames pumped while the fixed clock and the base fixture
        // still stand. The clock is set through static calls, so it would stay fixed for later
        // tests if it were not handed back here.
        HVRDialogController::getInstance()->removeAllDialog();
        pumpFrames(2);
        HVRClock::useSystemClock();
        CityRoadFixture::TearDown();
    }

    static HVRDialogController* dialogs() { return HVRDialogController::getInstance(); }

    // Adds a captive or, for a uid already present, overwrites the named fields of the same
    // record, so a loop may call it again without making duplicates. The reference points into
    // data()->leaders: tests change the record through it while a view is open, and it must not be
    // used once that uid is erased.
    static HVRLeaderInfo& captive(const std::string& uid, const std::string& name) {
        HVRLeaderInfo& lord = data()->leaders[uid];
        lord.heroUid = uid;
        lord.name = name;
        lord.pic = "g044";
        lord.heroState = 1;
        return lord;
    }

    // Returns null if the view cannot be created, so callers assert on it first. The pointer is
    // good only while the dialog is open; after removeAllDialog() a test has to open another view.
    PrisonView* openPrison() {
        PrisonView* view = PrisonView::create(kPrison);
        if (!view) return nullptr;
        // A fixed seed makes the choice among several speeches repeatable from run to run.
        view->seedSpeech(7);
        // The dialog controller has to hold the view before frames are pumped, as the tests later
        // find the view and the dialogs over it through that controller.
        dialogs()->addDialogInView(view, true, false, false);
        pumpFrames(3);
        return view;
    }

    static std::string textOf(HVRLabel* label) { return label ? label->getString() : std::string("<none>"); }
    // The "user.hero" frames the server received, as {targetUid, type}.
    std::vector<std::pair<std::string, std::string>> heroFrames() const {
        // The list covers the whole test in order of arrival, so back() is the latest request. A
        // missing targetUid or type becomes "", which shows up in a comparison instead of
        // throwing; "params" itself has to be present.
        std::vector<std::pair<std::string, std::string>> frames;
        for (const json& frame : framesOf("user.hero"))
            frames.emplace_back(frame["params"].value("targetUid", ""), frame["params"].value("type", ""));
        return frames;
    }
    // The count is a total since the test began, not the number of new requests, which is why
    // repeated sends wait for ++sent. The wait also asks for idle(), so tests whose server stays
    // silent look at the received frames directly.
    bool waitForHeroFrames(size_t count) {
        return pumpUntil([&] { return framesOf("user.hero").size() >= count && idle(); });
    }

    // Sends one finger's touch through the GL view, so it takes the same way as real input. Equal
    // points produce no move event, which makes the call a plain tap; different points make a
    // swipe with a single move.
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
        "78000225=Back in {0}\n"
        "78000210=Your lord fell\n"
        "78000211=Your lord is held\n"
        "t1=Mercy\nt1b=Have mercy\nt2=Please stop\nt2b=Stop it\nt3=I give up\nt3b=Enough\n";
    // Three speech entries, each a list of text keys split at ";". The third has an empty piece
    // between t3 and t3b, so a draw that did not skip empty pieces could yield an empty key.
    static constexpr const char* kDatabase =
        "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
        "<tables>\n"
        "  <Group id=\"thrash_talk\">\n"
        "    <ItemSpec id=\"7700001\" thrash_talk_content=\"t1;t1b\"/>\n"
        "    <ItemSpec id=\"7700002\" thrash_talk_content=\"t2;t2b\"/>\n"
        "    <ItemSpec id=\"7700003\" thrash_talk_content=\"t3;;t3b\"/>\n"
        "  </Group>\n"
        "</tables>\n";
};

TEST_F(PrisonRoadTest, ThePickerStartsWithTheFirstCaptiveInTheMiddle) {
    struct Case {
        int captives;
        float tableX;
        const char* counts;
    };
    // The second round adds one captive to the one left from the first, as the records outlive the
    // dialog. The table then stands at -189, which is 126 further left than -63, and that shift
    // brings the first captive back to the middle.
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
        // The name is checked beside the uid because the label could lag behind the choice even
        // when the index is right.
        EXPECT_EQ(textOf(view->getNameLabel()), "Captive 1");
        // The first captive sits at the right.
        EXPECT_EQ(view->getPicker()->getCells().back()->getInfo()->uid, "cap-1");
        // The next round needs a view of its own, built from the longer list, so this one is taken
        // down first.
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
    // The handlers are called directly although the bar is hidden. This shows that they check for
    // a chosen captive themselves and do not rely on the buttons being out of reach.
    view->onLashesClick(nullptr, Control::EventType::TOUCH_UP_INSIDE);
    view->onShifangClick(nullptr, Control::EventType::TOUCH_UP_INSIDE);
    // The frames give a wrongly sent request time to arrive before the list is found empty.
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
    // The counts sit on both sides of each change: 4 gives no speech, 5 to 10 the first entry, 11
    // to 14 the second, and 15 the third. Moving a limit by one in either direction makes one of
    // these cases fail.
    const Case cases[] = {{4, ""}, {5, "t1"}, {10, "t1"}, {11, "t2"}, {14, "t2"}, {15, "t3"}};
    size_t sent = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.before);
        // Set anew in each round, since the previous reply stored its own count of 1 in this same
        // record.
        held.thrashNum = c.before;
        view->onLashesClick(nullptr, Control::EventType::TOUCH_UP_INSIDE);
        // One of the entry's keys, never its empty piece.
        const std::string key = view->getLastSpeechKey();
        // Only the first two characters are compared because either key of an entry may be drawn:
        // t2 and t2b both pass as "t2". Below five lashes the key is empty and so is its prefix.
        EXPECT_EQ(key.substr(0, 2), c.speech);
        if (*c.speech) {
            EXPECT_EQ(textOf(view->getContentText()), HVRRecordHelpers::text(key));
        }
        EXPECT_EQ(view->getLashWait(), 60) << "the building's cooldown until the next tick";
        // The reply must be in before the next round. It replaces the wait of 60 with 0, and
        // without that the next lash would fall within the cooldown and send nothing.
        ASSERT_TRUE(waitForHeroFrames(++sent));
        EXPECT_EQ(heroFrames().back(), std::make_pair(std::string("cap-1"), std::string("6")));
        EXPECT_EQ(held.thrashNum, 1) << "the reply's count";
        EXPECT_EQ(view->getLashWait(), 0) << "the reply's record shows no wait";
    }
}

TEST_F(PrisonRoadTest, TheSpeechDrawsFromTheViewsOwnSeededSource) {
    HVRLeaderInfo& held = captive("cap-1", "Captive");
    server.setReply("user.hero", {{"type", "6"}, {"heroUid", "cap-1"}, {"thrashTime", "0"}, {"thrashNum", "15"}});
    PrisonView* view = openPrison();
    ASSERT_NE(view, nullptr);
    size_t sent = 0;
    // Reseeds the view, lashes eight times and returns the keys spoken. It counts in the outer
    // variable sent, so a second call goes on from the requests of the first.
    auto speeches = [&](unsigned int seed) {
        view->seedSpeech(seed);
        std::vector<std::string> keys;
        for (int i = 0; i < 8; ++i) {
            // Fifteen lashes select the third entry, which has two usable keys, so the draw has a
            // real choice to make.
            held.thrashNum = 15;
            view->onLashesClick(nullptr, Control::EventType::TOUCH_UP_INSIDE);
            keys.push_back(view->getLastSpeechKey());
            // EXPECT is needed here because the lambda returns a value, and an ASSERT macro can
            // only be used where the function returns void.
            EXPECT_TRUE(waitForHeroFrames(++sent)) << "answered";
        }
        return keys;
    };
    // The process-wide generator is left alone.
    srand48(11);
    // The first number after seed 11 is noted and the generator is put back to the same seed. If a
    // lash drew from lrand48(), the sequence would have moved on and the later call would give
    // another number.
    const long next = lrand48();
    srand48(11);
    const std::vector<std::string> first = speeches(3);
    EXPECT_EQ(lrand48(), next);
    // The same seed must give the same eight keys, even though the view has already drawn eight
    // times in between.
    EXPECT_EQ(speeches(3), first);
    for (const std::string& key : first) EXPECT_TRUE(key == "t3" || key == "t3b") << key;
}

TEST_F(PrisonRoadTest, OnlyASwipeOfTwentyPointsLashesAndItWaitsTheCooldown) {
    captive("cap-1", "Captive");
    // With no reply the cooldown begun by the lash stays in force, so the last swipe really falls
    // within it.
    server.setSilent("user.hero", true);
    PrisonView* view = openPrison();
    ASSERT_NE(view, nullptr);
    struct Case {
        const char* what;
        Vec2 from, to;
        // Requests received since the test began, so the 1 in the last case means that the second
        // swipe added none.
        size_t frames;
    };
    // Length counts, not one axis: from (320, 500) to (332, 516) is 12 across and 16 up, and the
    // root of 144 + 256 is exactly 20. The move of 19 points lies just below the limit, and the
    // last swipe is far above it, so only the cooldown can hold it back.
    const Case cases[] = {
        {"a touch without movement", Vec2(320, 500), Vec2(320, 500), 0},
        {"a move of 19 points", Vec2(320, 500), Vec2(339, 500), 0},
        {"a swipe of 20 points", Vec2(320, 500), Vec2(332, 516), 1},
        {"a second swipe within the cooldown", Vec2(320, 500), Vec2(420, 400), 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        touch(c.from, c.to);
        // Frames are pumped for the cases that expect nothing too, so that an unwanted request
        // would have time to show.
        pumpFrames(20);
        EXPECT_EQ(framesOf("user.hero").size(), c.frames);
    }
    EXPECT_EQ(view->getLashWait(), 60);
}

TEST_F(PrisonRoadTest, AReleaseConfirmedTwiceGoesOnceAndItsSuccessRebuildsThePicker) {
    captive("cap-1", "First");
    captive("cap-2", "Second");
    server.setReply("user.hero", {{"type", "0"}, {"heroUid", "cap-1"}});
    // The delay keeps the first release unanswered while the second confirmation is made; an
    // immediate reply could end it too early for the test to mean anything.
    server.setDelay("user.hero", 200);
    PrisonView* view = openPrison();
    ASSERT_NE(view, nullptr);
    // A rebuild is recognised by the view returning a different pointer. That comparison needs the
    // old picker to stay allocated, since a new one placed at a freed address would look
    // unchanged, so it is kept in a holder and not in a raw pointer.
    HVRSafeObject<PrisonScrollView> before(view->getPicker());
    view->onShifangClick(nullptr, Control::EventType::TOUCH_UP_INSIDE);
    auto* confirm = dynamic_cast<HVRYesNoDlg*>(dialogs()->getCurrentDialog());
    ASSERT_NE(confirm, nullptr);
    confirm->keyPressedBtnOk();
    // A second confirmation while the first release is under way.
    view->onShifangOK();
    ASSERT_TRUE(waitForHeroFrames(1));
    pumpFrames(30);
    // The whole list is compared, so a second release would fail the test even if it were
    // identical. The extra parentheses keep the commas inside the braces from splitting the
    // macro's arguments.
    EXPECT_EQ(heroFrames(), (std::vector<std::pair<std::string, std::string>>{{"cap-1", "0"}}));
    // The record goes with the reply, well before the picker is rebuilt, so for a time the view
    // still shows a captive who no longer has a record.
    EXPECT_EQ(data()->leaders.count("cap-1"), 0u);
    // The picker is rebuilt 2.5 s after the reply, with the second captive chosen.
    ASSERT_TRUE(pumpUntil([&] { return view->getPicker() != before.get(); }, 240));
    EXPECT_EQ(view->getCaptives(), std::vector<std::string>{"cap-2"});
    EXPECT_EQ(textOf(view->getCountsLabel()), "1/1");
    EXPECT_EQ(textOf(view->getNameLabel()), "Second");
}

TEST_F(PrisonRoadTest, AnExecutionShowsItsSceneAndRebuildsThePickerWithoutTheCaptive) {
    captive("cap-1", "First");
    captive("cap-2", "Second");
    server.setReply("user.hero", {{"type", "3"}, {"heroUid", "cap-1"}, {"effectArr", json::array()}});
    PrisonView* view = openPrison();
    ASSERT_NE(view, nullptr);
    HVRSafeObject<PrisonScrollView> before(view->getPicker());
    // Type "3" goes out only after the confirmation; the click itself just opens the dialog.
    view->onDieClick(nullptr, Control::EventType::TOUCH_UP_INSIDE);
    auto* confirm = dynamic_cast<HVRYesNoDlg*>(dialogs()->getCurrentDialog());
    ASSERT_NE(confirm, nullptr);
    confirm->keyPressedBtnOk();
    ASSERT_TRUE(waitForHeroFrames(1));
    EXPECT_EQ(heroFrames(), (std::vector<std::pair<std::string, std::string>>{{"cap-1", "3"}}));
    EXPECT_EQ(data()->leaders.count("cap-1"), 0u);
    // The speech bubble is already hidden when the scene starts, long before the picker changes.
    EXPECT_FALSE(view->getTalkNode()->isVisible());
    // The figure fades 0.9 s after the reply and the picker is rebuilt a second later.
    ASSERT_TRUE(pumpUntil([&] { return view->getPicker() != before.get(); }, 240));
    // The new picker reads the records again, so the list is down to the second captive, who moves
    // up to the first place and is chosen.
    EXPECT_EQ(view->getCaptives(), std::vector<std::string>{"cap-2"});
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
    // Index 1 is the precondition of the test: it is valid for two captives and one past the end
    // as soon as the list holds one.
    ASSERT_EQ(view->getPicker()->getSelectedIndex(), 1);
    EXPECT_EQ(textOf(view->getNameLabel()), "Second");
    // Its record goes without a notice; a lash reply reads the list again.
    data()->leaders.erase("cap-2");
    // Reading the list again shortens it but leaves the chosen index at 1. The view must then
    // treat the slot as empty, with no uid and blank labels, instead of reading past the end or
    // moving to the remaining captive.
    view->updateConvict(nullptr);
    EXPECT_EQ(view->getCaptives(), std::vector<std::string>{"cap-1"});
    EXPECT_EQ(view->chosenUid(), "");
    EXPECT_EQ(textOf(view->getNameLabel()), "");
    EXPECT_EQ(textOf(view->getCountsLabel()), "");
    // Both the tick and the click have to cope with having no chosen captive; the click must send
    // nothing, as there is no uid to send.
    view->updateTime(1);
    view->onLashesClick(nullptr, Control::EventType::TOUCH_UP_INSIDE);
    pumpFrames(20);
    EXPECT_TRUE(heroFrames().empty());
}

TEST_F(PrisonRoadTest, ALashOnACaptiveWhoseRecordWentSendsButNeitherCriesNorSpeaks) {
    HVRLeaderInfo& held = captive("cap-1", "Captive");
    // Twelve lashes would bring a speech from the second entry if the record were still there, so
    // the silence below comes from the missing record and not from a low count.
    held.thrashNum = 12;
    server.setSilent("user.hero", true);
    PrisonView* view = openPrison();
    ASSERT_NE(view, nullptr);
    // Gone between two refreshes: the tick leaves the slot as it is.
    data()->leaders.erase("cap-1");
    // The tick does not read the captive list again. The view's own list still holds cap-1, so the
    // lash has a target even though its record is gone, unlike the case of an index past a
    // shortened list.
    view->updateTime(1);
    EXPECT_EQ(textOf(view->getNameLabel()), "Captive");
    view->onLashesClick(nullptr, Control::EventType::TOUCH_UP_INSIDE);
    EXPECT_EQ(view->getLastSpeechKey(), "");
    EXPECT_FALSE(view->getTalkNode()->isVisible());
    // The server never answers here, so the test waits for the request to arrive and not for an
    // exchange to finish.
    ASSERT_TRUE(server.waitForReceived("user.hero", 5000));
    EXPECT_EQ(heroFrames(), (std::vector<std::pair<std::string, std::string>>{{"cap-1", "6"}}));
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
    // The bar shows the share of the term that is left. A capture 300 s ago with a term of 600 s
    // ends in 300 s, and 300 / 600 gives 0.5 and 00:05:00. With a term of 0 there is nothing to
    // divide by, so the bar is full while time remains and empty once it has run out.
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
        // The tick is called by hand after the record changes, so each case is computed at once
        // without waiting for a real second to pass.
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
    // The rows are split at "|", with level 1 at index 1 after the head. Its fourth column, split
    // at ";", holds a pair whose second number is the cooldown. Each case cuts off one more part,
    // and any missing part has to give 0.
    const Case cases[] = {
        {"head|a;b;c;78000130,60", 60},
        {"head|a;b;c;78000130", 0},   // one number
        {"head|a;b;c", 0},            // three columns
        {"head", 0},                  // no row of level 1
        {"", 0},
    };
    HVRLeaderInfo& held = captive("cap-1", "Captive");
    // thrashTime is the moment the next lash is allowed, so the wait is 30 s whatever the cooldown
    // is.
    held.thrashTime = kNowMs + 30000;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.information);
        // Written before the view is opened, so that each round's view starts from its own string.
        data()->buildings[kPrison].information = c.information;
        PrisonView* view = openPrison();
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(view->getLashCooldown(), c.cooldown);
        EXPECT_EQ(view->getLashWait(), 30);
        EXPECT_FALSE(view->getLashButton()->isVisible());
        // A wait of 30 s out of a cooldown of 60 s is 50 percent. Without a cooldown the share has
        // no base, so the timer stays at 0 although a wait is still running and the button stays
        // hidden.
        EXPECT_FLOAT_EQ(view->getLashTimer()->getPercentage(), c.cooldown ? 50 : 0);
        dialogs()->removeAllDialog();
        pumpFrames(2);
    }
}

TEST_F(PrisonRoadTest, ARefusedReleaseKeepsTheCaptiveAndALaterOneGoesAgain) {
    captive("cap-1", "First");
    ASSERT_TRUE(server.useScriptedError("user.hero", true));
    PrisonView* view = openPrison();
    ASSERT_NE(view, nullptr);
    HVRSafeObject<PrisonScrollView> before(view->getPicker());
    // The confirmation dialog is skipped, as only the handling of the refusal matters here.
    view->onShifangOK();
    ASSERT_TRUE(waitForHeroFrames(1));
    // The frames leave time for a delayed rebuild like the one that follows a success, so that its
    // absence means something.
    pumpFrames(180);
    EXPECT_EQ(data()->leaders.count("cap-1"), 1u);
    EXPECT_EQ(view->getPicker(), before.get()) << "not rebuilt";
    EXPECT_EQ(dialogs()->getDlgById(view->getViewID()), view) << "still open, under the error's notice";
    // The refused request is answered: the same release may go again.
    view->onShifangOK();
    // The guard against a second release must be lifted by an error as well as by a success. If it
    // were not, this request would never arrive and the captive could not be released from this
    // view.
    ASSERT_TRUE(waitForHeroFrames(2));
}

TEST_F(PrisonRoadTest, ExecutionIsOfferedOnlyOnceItsTimeIsReachedAndTheServerAllowsIt) {
    HVRLeaderInfo& held = captive("cap-1", "Captive");
    PrisonView* view = openPrison();
    ASSERT_NE(view, nullptr);
    struct Case {
        const char* what;
        double killCd;  ///< before the end of a term of 600 s that began now
        double canKill;
        bool enabled, visible, countdown;
    };
    // Execution opens at capture time plus term minus killCd. With 300 s that is 600 - 300 = 300 s
    // from now, so the countdown shows; with 600 s it is now. Once the time is reached, canKill
    // decides whether the button is seen, while it is enabled either way.
    const Case cases[] = {
        {"before the time", 300000, 1, false, true, true},
        {"reached, the server allows it", 600000, 1, true, true, false},
        {"reached, no word from the server", 600000, 0, true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        held.captureTime = kNowMs;
        held.cdTime = 600000;
        held.killCd = c.killCd;
        held.canKill = c.canKill;
        // Shown again before each tick, so that a hidden button in the result is the work of this
        // case's tick.
        view->getExecuteButton()->setVisible(true);
        view->updateTime(1);
        EXPECT_EQ(view->getExecuteButton()->isEnabled(), c.enabled);
        EXPECT_EQ(view->getExecuteButton()->isVisible(), c.visible);
        EXPECT_EQ(view->getTimeLabel()->isVisible(), c.countdown);
    }
    // The later cases hide the label without rewriting it, so the text of the first case is still
    // readable after the loop. This check depends on that case being the only one with a
    // countdown.
    EXPECT_EQ(textOf(view->getTimeLabel()), "00:05:00") << "the countdown of the first case";
}

TEST_F(PrisonRoadTest, ATouchEndingOnTheNameRenamesAndOneOnThePortraitAreaOpensTheProfile) {
    captive("cap-1", "Captive");
    PrisonView* view = openPrison();
    ASSERT_NE(view, nullptr);
    // Takes the centre in the node's own coordinates and converts it to world coordinates, so the
    // touch hits the target wherever the layout puts it.
    auto middleOf = [](Node* node) {
        return node->convertToWorldSpace(Vec2(node->getContentSize().width / 2, node->getContentSize().height / 2));
    };
    const Vec2 name = middleOf(view->getNameTouch());
    touch(name, name);
    auto* rename = dynamic_cast<HVRChangeNickNameDlg*>(dialogs()->getCurrentDialog());
    ASSERT_NE(rename, nullptr);
    EXPECT_EQ(rename->getKind(), "200021");
    EXPECT_EQ(rename->getTarget(), "cap-1");
    // The rename dialog has to go first, or it would lie over the view and the next touch would
    // not reach the portrait.
    dialogs()->removeDialog(rename, false);
    pumpFrames(30);

    const Vec2 portrait = middleOf(view->getProfileTouch());
    // Counted beforehand, so that the wait below is for a new request and not for one sent
    // earlier.
    const size_t asked = framesOf("get.user.info").size();
    touch(portrait, portrait);
    ASSERT_TRUE(waitFor("get.user.info", asked + 1)) << "the profile opens on the captive's record";
    EXPECT_EQ(lastSent("get.user.info"), (nlohmann::json{{"uid", "cap-1"}}));
    auto* profile = dynamic_cast<HVRRoleInfoDlg*>(dialogs()->getCurrentDialog());
    ASSERT_NE(profile, nullptr);
    EXPECT_EQ(profile->getUid(), "cap-1");
    EXPECT_TRUE(heroFrames().empty()) << "no lash";
}

// --- the clone building ---

class CloneRoadTest : public PrisonRoadTest {
protected:
    void SetUp() override {
        // The base runs first because it sets the clocks and the own lord's record, on which the
        // clone panels depend.
        PrisonRoadTest::SetUp();
        HVRFunBuildInfo& clone = data()->buildings[kCloneBuilding];
        clone.key = kCloneBuilding;
        clone.itemId = clone.type = 462000;
        clone.level = 1;
        clone.state = FUN_BUILD_IDLE;
        clone.rebirthTime = 600;
        // The stock of 5000 covers the costs of 1000 food and 500 wood, and 1000 gold covers the
        // clone's 300. Tests of a shortage therefore lower just the one amount they are about.
        clone.rebirthCostFood = 1000;
        clone.rebirthCostWood = 500;
        clone.cloneDiamond = 300;
        data()->resources.food = 5000;
        data()->resources.wood = 5000;
        data()->playerInfo.gold = 1000;
        data()->cloneSwitch = true;
    }

    // Has the same contract as openPrison(): null on failure, and a pointer that is good only
    // while the dialog is open.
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
    // The switch matters for a held lord, whose panel falls back to the one of a well lord when
    // clones are off. A dead lord gets the revival panel, and the buttons appear only with the
    // clone or the revival panel.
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
    // Opening the view puts a record for the player back where there was none, and its default
    // values count as a lord who is well.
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
    // The gold price covers only what is short. Food and wood are both in stock, so it is 0 and
    // the click sends the revival straight away.
    EXPECT_EQ(view->getResourceGold(), 0);
    EXPECT_EQ(view->getCostRows()->getChildrenCount(), 2u) << "food and wood";
    view->onCloneClick(nullptr, Control::EventType::TOUCH_UP_INSIDE);
    EXPECT_EQ(dialogs()->getCurrentDialog(), view) << "no confirmation";
    ASSERT_TRUE(waitForHeroFrames(1));
    EXPECT_EQ(heroFrames(), (std::vector<std::pair<std::string, std::string>>{{"me", "4"}}));
    // The view is looked for through the controller's count and not through its pointer, which may
    // no longer be valid once it has closed.
    ASSERT_TRUE(pumpUntil([&] { return dialogs()->getCurrDlgCount() == 0; }, 120)) << "the view closes";
    EXPECT_EQ(data()->leaders["me"].heroState, 5);
}

// A reply that comes while another dialog stands over the view closes the view, not that dialog.
TEST_F(CloneRoadTest, ALateReplyClosesTheViewAndLeavesTheDialogOverIt) {
    data()->leaders["me"].heroState = 3;
    server.setReply("user.hero", {{"type", "4"}, {"heroUid", "me"}, {"heroState", "5"}, {"gold", "1000"}});
    server.setDelay("user.hero", 300);
    CloneView* view = openClone();
    ASSERT_NE(view, nullptr);
    // The id is taken while the view is alive, so that its closing can be watched later without
    // touching the pointer.
    const int viewId = view->getViewID();
    view->onCloneClick(nullptr, Control::EventType::TOUCH_UP_INSIDE);
    // Opened between the click and the delayed reply, so the view is no longer the current dialog
    // when the reply comes. Closing whatever is on top would then remove the wrong one.
    HVRYesNoDlg::gotoPayTips();
    auto* over = dynamic_cast<HVRYesNoDlg*>(dialogs()->getCurrentDialog());
    ASSERT_NE(over, nullptr);
    ASSERT_TRUE(waitForHeroFrames(1));
    ASSERT_TRUE(pumpUntil([&] { return dialogs()->getDlgById(viewId) == nullptr; }, 240)) << "the view closes";
    pumpFrames(5);
    EXPECT_EQ(dialogs()->getCurrentDialog(), over) << "the dialog over it stays";
    EXPECT_EQ(data()->leaders["me"].heroState, 5);
}

TEST_F(CloneRoadTest, ARevivalShortOfResourcesOffersToBuyThem) {
    data()->leaders["me"].heroState = 3;
    // 400 of the 1000 food needed leaves 600 to be bought, so the price in gold is above 0 and the
    // click has to ask first.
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
        int foodAfter;  ///< a clone's reply stores only the gold
    };
    // A clone costs 300, so 299 is one short. The clone case has to run first: it expects the food
    // to be still 5000, and the reply to the revival sets it to 12.
    const Case cases[] = {{"a clone", 2, 299, "9", 5000}, {"an instant revival", 3, 0, "5", 12}};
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
        // The action has to be confirmed before the gold is checked, so a first dialog opens even
        // when there is too little, and the pay notice follows from its OK.
        confirm->keyPressedBtnOk();
        pumpFrames(10);
        EXPECT_EQ(heroFrames().size(), sent) << "nothing sent";
        auto* payNotice = dynamic_cast<HVRYesNoDlg*>(dialogs()->getCurrentDialog());
        ASSERT_NE(payNotice, nullptr) << "the pay notice";
        dialogs()->removeDialog(payNotice, false);
        pumpFrames(30);

        data()->playerInfo.gold = 100000;
        server.setReply("user.hero", {{"type", c.type}, {"heroUid", "me"}, {"gold", "777"}, {"food", "12"}});
        const int viewId = view->getViewID();
        // The same view tries again with enough gold, which shows that the failed attempt left
        // nothing behind that blocks the next one. The confirmation is skipped.
        view->onOkInstantUp();
        ASSERT_TRUE(waitForHeroFrames(++sent));
        EXPECT_EQ(heroFrames().back(), std::make_pair(std::string("me"), std::string(c.type)));
        EXPECT_EQ(data()->playerInfo.gold, 777) << "the reply's gold";
        EXPECT_EQ(data()->resources.food, c.foodAfter);
        ASSERT_TRUE(pumpUntil([&] { return dialogs()->getDlgById(viewId) == nullptr; }, 120))
            << "the view closes";
        dialogs()->removeAllDialog();
        pumpFrames(2);
    }
}

TEST_F(CloneRoadTest, EachCountdownBarIsFullOrEmptyWhenItsPeriodIsZero) {
    HVRLeaderInfo& lord = data()->leaders["me"];
    struct Case {
        const char* what;
        int state;
        double start, period;  ///< capture and term, kill time and rot time, revival start and length
        float bar;
        const char* text;
    };
    // These bars show the share that has passed, the reverse of the prison's term bar. For a held
    // lord with a term of 0 and 60 s left that gives 0, and with no term running it gives 1. A
    // death 900 s ago with 600 s to revive is over, so the bar is full and the text changes.
    const Case cases[] = {
        {"held, half the term left", 2, kNowMs - 300000, 600000, 0.5f, "Term 00:05:00"},
        {"held, a term of 0 with time left", 2, kNowMs + 60000, 0, 0, "Term 00:01:00"},
        {"held, no term running", 2, 0, 600000, 1, "Term 00:00:00"},
        {"dead, no time to revive", 3, kNowMs, 0, 1, "Too late to revive"},
        {"dead, half the time left", 3, kNowMs - 300000, 600000, 0.5f, "Revive within 00:05:00"},
        {"dead, the time is over", 3, kNowMs - 900000, 600000, 1, "Too late to revive"},
        {"reviving, half done", 5, kNowMs - 300000, 600000, 0.5f, "Back in 00:05:00"},
        {"reviving, a length of 0", 5, kNowMs, 0, 1, "Back in 00:00:00"},
    };
    // One view serves all the cases: each tick picks the bar by the lord's current state, so the
    // panel it was opened with does not matter.
    CloneView* view = openClone();
    ASSERT_NE(view, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Clears the times left by the previous case while the reference stays on the same record.
        // The uid is wiped as well and has to be written again.
        lord = HVRLeaderInfo();
        lord.heroUid = "me";
        lord.heroState = c.state;
        Scale9Sprite* bar = nullptr;
        HVRLabel* label = nullptr;
        if (c.state == 2) {
            lord.captureTime = c.start;
            lord.cdTime = c.period;
            bar = view->getCloneBar();
            label = view->getCloneTime();
        } else if (c.state == 3) {
            lord.killTime = c.start;
            lord.rotCd = static_cast<int>(c.period);
            bar = view->getLifeBar();
            label = view->getLifeTime();
        } else {
            lord.revivalTime = c.start;
            lord.revivalCd = c.period;
            bar = view->getAliveBar();
            label = view->getAliveTime();
        }
        // The tick computes the bar and its text from the record just written, with the clocks
        // standing still, so the expected values are exact.
        view->updateTime(1);
        EXPECT_FLOAT_EQ(bar->getScaleX(), c.bar);
        EXPECT_EQ(textOf(label), c.text);
    }
}

}  // namespace
