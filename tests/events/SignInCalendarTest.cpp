// The port's sign-in calendars, opened as the port controller opens them, against the development
// server through the Java client: the days claimed before today, the claim with its spinner and
// paying flag, the reply, the refusal, the winter dress and the bad records.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Ext/GUI/HVRLabel.h"
#include "Ext/GUI/HVRWaitView.h"
#include "Ext/HVRActBuildingNotifications.h"
#include "Ext/HVRAppLibHelper.h"
#include "Ext/HVRGATrackingController.h"
#include "Ext/HVRLoadSprite.h"
#include "controller/HVRDialogController.h"
#include "controller/PortActController.h"
#include "logincommands/LoginCommandsFixture.h"
#include "net/CityRoadFixture.h"
#include "support/HintCards.h"
#include "support/PostLog.h"
#include "view/dialog/Christmas/ChristmasDailyRwdView.h"
#include "view/dialog/Christmas/ChristmasQiandaoCell.h"
#include "view/dialog/activity/DailyRwdCell.h"
#include "view/dialog/activity/DailyRwdView.h"

using namespace engine;
using json = nlohmann::json;

namespace {

// Each line pairs a text key with the words shown, and {0} takes the number, so 111051 with 3
// reads "Signed in 3 days". The tests compare labels, button titles and hints with these exact
// words, so a change here must be matched in the expectations below.
const char* const kTexts =
    "111051=Signed in {0} days\n"
    "170057=Claimed\n"
    "133251=Claim\n"
    "170061=Day {0}\n"
    "111055=Signed in\n"
    "111056=All seven days signed\n"
    "si_crate=Wood crate\n"
    "si_crate_des=Opens into wood\n"
    "si_panda=Panda\n"
    "si_panda_des=A brave hero\n"
    "E100001=Something went wrong\n";

// Item 200001 of quality 2 with a picture, item 200002 without a colour or picture, hero 300001.
const char* const kDatabase =
    "<Database>"
    "<Group name=\"goods\">"
    "<ItemSpec id=\"200001\" name=\"si_crate\" icon=\"si_crate\" color=\"2\" description=\"si_crate_des\"/>"
    "<ItemSpec id=\"200002\" name=\"si_crate\" icon=\"si_missing\"/>"
    "</Group>"
    "<Group name=\"general\">"
    "<ItemSpec id=\"300001\" name=\"si_panda\" des=\"si_panda_des\"/>"
    "</Group>"
    "</Database>";

// Builds a reward list with one entry of type 7. The id and the amount stay text, as in every
// record here, so "5" reaches the cell as a string.
json goods(const char* id, const char* num) {
    return json::array({{{"type", "7"}, {"value", {{"id", id}, {"num", num}}}}});
}

// Days 1 to count: goods 200001 "5" on days 1 to 6, day 7 the given reward.
json days(int count, const json& lastDay = json::array({{{"type", "0"}, {"value", "1,000"}}})) {
    // The day is sent as text too. With a count below 7 lastDay goes unused: days(5) gives days 1
    // to 5, all with crates, which is how a short calendar is made.
    json all = json::array();
    for (int day = 1; day <= count; ++day)
        all.push_back({{"day", std::to_string(day)}, {"reward", day == 7 ? lastDay : goods("200001", "5")}});
    return all;
}

// The calendars live in shared singletons: the port controller holds the days, the dialog
// controller the open view, and the global data the hero's status and the paying flag. The fixture
// therefore resets them around each test, and a test sets the hero's status before it loads any
// records, because the choice of dress depends on it.
class SignInCalendarTest : public CityRoadFixture {
protected:
    SignInCalendarTest() : CityRoadFixture(kTexts, kDatabase) {}

    void SetUp() override {
        CityRoadFixture::SetUp();
        // Drops what an earlier user of the controller left in it, so the day a test reads comes
        // from its own records.
        PortActController::purgeData();
        SpriteFrameCache* frames = SpriteFrameCache::getInstance();
        // All the pictures are 220 by 110, which is what the scale checks rest on: an item picture
        // fitted to 110 gets 110 / 220 = 0.5. The names "si_missing.png" and "tool_.png" are left
        // out on purpose of this list, as the fallback checks need them to be absent.
        for (const char* name : {"si_crate.png", "no_iconFlag.png", "tool_2.png", "xiongmao-xiao.png"})
            frames->addSpriteFrame(SpriteFrame::create("sign-in-pictures", Rect(0, 0, 220, 110)), name);
        // Starts false so that the claim test can see the claim itself raise it.
        HVRGlobalData::shared()->outsideViewOpen = false;
    }
    void TearDown() override {
        // The open view goes first and a step runs before the controller is purged, so the view is
        // closed while the controller's data still exists. The base fixture is torn down last,
        // mirroring SetUp.
        HVRDialogController::getInstance()->removeAllDialog();
        step();
        PortActController::purgeData();
        CityRoadFixture::TearDown();
    }

    static PortActController* port() { return PortActController::getInstance(); }
    // Status 2 stands for an unlocked hero and 0 for a locked one. The hero is 300001, the same
    // one the day 7 rewards name.
    static void unlockPortHero(bool unlocked) {
        HVRGlobalData::shared()->heroes["300001"].setHeroStatus(unlocked ? 2 : 0);
    }
    // The "signIn.info" reply handled: the controller opens its calendar.
    HVRBaseDialog* load(const json& records, const char* currentDay, const char* isValid) {
        // The reply is handed straight to the controller, so opening a calendar sends no request
        // and the tests can count the claims alone. The step lets the dialog come up before it is
        // asked for.
        port()->endGetDailyRwdData(makeReply({{"currentDay", currentDay}, {"isValid", isValid}, {"loginReward", records}}));
        step();
        return HVRDialogController::getInstance()->getCurrentDialog();
    }
    DailyRwdView* openDaily(const json& records, const char* currentDay, const char* isValid) {
        // The hero is unlocked because a locked one brings the winter dress. The cast alone does
        // not prove the port dress, since the winter view is a DailyRwdView as well; a day 7
        // without a hero is needed too.
        unlockPortHero(true);
        return dynamic_cast<DailyRwdView*>(load(records, currentDay, isValid));
    }
    // Gives the cell in a slot, counted from 0, so index 3 is day 4. A missing slot, an empty one
    // or a cell of another class gives null, which the short calendars rely on.
    template <typename Cell = DailyRwdCell>
    static Cell* cellOf(DailyRwdView* view, unsigned index) {
        Node* slot = view->getSlot(index);
        return slot && !slot->getChildren().empty() ? dynamic_cast<Cell*>(slot->getChildren().front()) : nullptr;
    }
    // A claimed day's picture is told by the shader it is drawn with. A null sprite counts as not
    // gray, so a bare cell fails a gray check without crashing.
    static bool isGray(Sprite* sprite) {
        return sprite && sprite->getGLProgram() && sprite->getGLProgram()->getName() == GLProgram::SHADER_GRAY;
    }
    static std::string title(ControlButton* button) { return button->getTitleForState(Control::State::NORMAL); }
    // Claims and steps until the reply was handled.
    void claim(DailyRwdView* view) {
        // Counted before the tap, so that the wait is for this claim and not for an earlier one.
        // The assertion below only leaves this helper when it fails; the calling test runs on.
        const size_t before = framesOf("signIn.reward").size();
        view->onTrainBtnClick();
        ASSERT_TRUE(waitFor("signIn.reward", before + 1));
        pumpFrames(2);
    }
    // Looks at the newest event alone, so it has to be asked right after the tap, before anything
    // else is reported. The empty check comes first because back() on an empty list is undefined.
    static bool sevenDayGetReported() {
        const auto& events = HVRGATrackingController::sentCategoryEvents();
        return !events.empty() && events.back().category == "7dayGet" && events.back().action == "click" &&
               events.back().value == 1 && events.back().label.empty();
    }
    // The point is given in the node's own space and converted to world space, so a test can name
    // a place by the node's edges: (-10, 10) lies just left of it. The touch is autoreleased, so
    // the caller must not release it.
    static Touch* touchAt(Node* node, const Vec2& inside) {
        auto* touch = new Touch();
        touch->autorelease();
        touch->setTouchInfo(0, node->convertToWorldSpace(inside), true);
        return touch;
    }
};

// Either reason is enough for the winter dress: a locked hero with plain resources on day 7, or an
// altar hero on day 7 although the hero is unlocked. Only when both are absent does the port dress
// open.
TEST_F(SignInCalendarTest, ThePortControllerPicksTheDressByTheHeroAndTheLastDay) {
    // An altar hero is a reward of type 16 whose id names an entry of the "general" group in
    // kDatabase.
    const json hero = json::array({{{"type", "16"}, {"value", {{"id", "300001"}, {"num", "1"}}}}});
    const struct {
        const char* label;
        bool unlocked;
        json lastDay;
        bool winter;
    } cases[] = {
        {"hero unlocked, day 7 resources", true, json::array({{{"type", "0"}, {"value", "5"}}}), false},
        {"hero locked", false, json::array({{{"type", "0"}, {"value", "5"}}}), true},
        {"day 7 an altar hero", true, hero, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        unlockPortHero(c.unlocked);
        HVRBaseDialog* shown = load(days(7, c.lastDay), "3", "0");
        // This holds for both dresses, because the winter view derives from the port one. The
        // second cast is the one that tells them apart.
        ASSERT_NE(dynamic_cast<DailyRwdView*>(shown), nullptr);
        EXPECT_EQ(dynamic_cast<ChristmasDailyRwdView*>(shown) != nullptr, c.winter);
        // Closed within the loop, so that the next round's current dialog is the one it opened
        // itself.
        HVRDialogController::getInstance()->removeAllDialog();
        step();
    }
}

// A current day of "3" with isValid "0" means three days are signed and today's claim is still
// open.
TEST_F(SignInCalendarTest, TheDaysUpToTheCurrentOneShowClaimed) {
    DailyRwdView* view = openDaily(days(7), "3", "0");
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->getTextLabel()->getString(), "Signed in 3 days");
    // The open claim is for the day after the current one, 3 + 1 = 4. With isValid "1" the
    // expected day stays at 3, as TodayClaimedSendsNothing shows.
    EXPECT_EQ(view->getExpectedDay(), 4);
    EXPECT_TRUE(view->getTrainBtn()->isEnabled());
    EXPECT_EQ(title(view->getTrainBtn()), "Claim");
    for (unsigned index = 0; index < 7; ++index) {
        SCOPED_TRACE(index);
        DailyRwdCell* cell = cellOf(view, index);
        ASSERT_NE(cell, nullptr);
        // Indexes start at 0, so 0, 1 and 2 are the claimed days 1 to 3.
        const bool claimed = index < 3;
        // Day 7 has its own set of labels and claimed mark, number 2; days 1 to 6 use set 1.
        // Asking for the wrong set would read a label that the cell does not fill for that day.
        const int dress = index == 6 ? 2 : 1;
        EXPECT_EQ(cell->getDay(), static_cast<int>(index) + 1);
        EXPECT_EQ(cell->isClaimed(), claimed);
        EXPECT_EQ(cell->getHavePic(dress)->isVisible(), claimed);
        EXPECT_EQ(isGray(cell->getIcon()), claimed);
        EXPECT_EQ(cell->getTitleLabel(dress)->getString(), "Day " + std::to_string(index + 1));
    }
}

TEST_F(SignInCalendarTest, ACellShowsTheFirstRewardOfItsDay) {
    json records = days(7);
    // With no colour the frame's name comes out as "tool_.png", and "si_missing.png" is not
    // registered either, so this one item exercises both fallbacks.
    records[1]["reward"] = goods("200002", "12");                                    // no colour, no picture
    // The second entry has no value at all. The cell must show the first reward and not stumble
    // over the one behind it.
    records[2]["reward"] = json::array({{{"type", "0"}, {"value", "1,000"}}, {{"type", "7"}}});  // resources first
    DailyRwdView* view = openDaily(records, "0", "0");
    ASSERT_NE(view, nullptr);

    DailyRwdCell* crate = cellOf(view, 0);
    EXPECT_EQ(crate->getNumLabel(1)->getString(), "5");
    EXPECT_EQ(crate->getIcon()->getDisplayName(), "si_crate.png");
    EXPECT_FLOAT_EQ(crate->getIcon()->getScale(), 0.5f) << "the larger side is 110";
    ASSERT_NE(crate->getFrame(), nullptr);
    // The number in the frame's name is the item's colour from the database, here 2.
    EXPECT_EQ(crate->getFrame()->getDisplayName(), "tool_2.png");
    EXPECT_EQ(crate->getFrame()->getPosition(), Vec2(52, 72));
    // A negative order draws the frame behind the cell's own content, so it does not cover the
    // picture.
    EXPECT_EQ(crate->getFrame()->getLocalZOrder(), -1);

    DailyRwdCell* plain = cellOf(view, 1);
    EXPECT_EQ(plain->getIcon()->getDisplayName(), "no_iconFlag.png");
    EXPECT_EQ(plain->getFrame()->getTextureName(), HVRLoadSprite::kFallbackTexture) << "\"tool_.png\" is no picture";

    DailyRwdCell* resources = cellOf(view, 2);
    EXPECT_EQ(resources->getNumLabel(1)->getString(), "1,000") << "the server's text unchanged";

    DailyRwdCell* last = cellOf(view, 6);
    EXPECT_TRUE(last->getLastDayNode()->isVisible());
    EXPECT_FALSE(last->getAllDayNode()->isVisible());
    EXPECT_EQ(last->getNumLabel(2)->getString(), "1,000");
    EXPECT_EQ(last->getFrame(), nullptr) << "day 7 has no quality frame";

    // A touch on the cell shows its bubble at the next tick; its end hides it.
    Touch* touch = touchAt(crate, Vec2(52, 72));
    // The cell takes the touch, yet the bubble is still hidden on the next line; the step after it
    // is what brings it up.
    ASSERT_TRUE(crate->onTouchBegan(touch, nullptr));
    EXPECT_FALSE(crate->getDesNode()->isVisible());
    step();
    EXPECT_TRUE(crate->getDesNode()->isVisible());
    EXPECT_EQ(crate->getDesName()->getString(), "Wood crate");
    EXPECT_EQ(crate->getDesLabel()->getString(), "Opens into wood");
    crate->onTouchEnded(touch, nullptr);
    EXPECT_FALSE(crate->getDesNode()->isVisible());
    EXPECT_FALSE(crate->onTouchBegan(touchAt(crate, Vec2(500, 190)), nullptr)) << "outside its touch area";
}

TEST_F(SignInCalendarTest, AClaimShowsTheSpinnerAndTheReplyMarksTheDay) {
    // The reply's day moves the calendar on: 4 turns "Signed in 3 days" into "Signed in 4 days"
    // and marks index 3.
    server.setReply("signIn.reward", {{"day", "4"}, {"reward", json::array({{{"type", "5"}, {"total", "10"}}})}});
    DailyRwdView* view = openDaily(days(7), "3", "0");
    ASSERT_NE(view, nullptr);
    // The log starts after the view is open, so posts made while opening are not counted.
    PostLog posts({notice::kHarborParticle});
    view->onTrainBtnClick();
    // The checks up to the wait look at the time between the tap and the reply, so they must stay
    // ahead of waitFor; once the reply is handled the spinner is gone.
    EXPECT_TRUE(HVRGlobalData::shared()->outsideViewOpen) << "a return from the background keeps the dialog";
    EXPECT_NE(view->getWaitView(), nullptr);
    EXPECT_TRUE(sevenDayGetReported());
    ASSERT_TRUE(waitFor("signIn.reward", 1));
    pumpFrames(2);
    EXPECT_EQ(lastSent("signIn.reward"), (json{{"vip", 0}, {"num", 0}, {"newNum", 0}, {"oldNum", 0}}));

    EXPECT_EQ(view->getWaitView(), nullptr);
    EXPECT_FALSE(view->getTrainBtn()->isEnabled());
    EXPECT_EQ(title(view->getTrainBtn()), "Claimed");
    EXPECT_EQ(view->getTextLabel()->getString(), "Signed in 4 days");
    DailyRwdCell* today = cellOf(view, 3);
    EXPECT_TRUE(today->getHavePic(1)->isVisible());
    EXPECT_TRUE(isGray(today->getIcon()));
    // The neighbour is checked as well, to show that the reply marks a single day and not the ones
    // after it.
    EXPECT_FALSE(cellOf(view, 4)->getHavePic(1)->isVisible());
    EXPECT_EQ(posts.count(), 0) << "only the winter dress drops the harbour's particles";

    HVRDialogController::getInstance()->removeAllDialog();
    step();
    EXPECT_FALSE(HVRGlobalData::shared()->outsideViewOpen) << "closing clears the paying flag";
}

// After a refusal the claim must be possible again, so the day, the button and the cell have to be
// exactly as they were before the tap.
TEST_F(SignInCalendarTest, ARefusalEndsTheClaimWithTheButtonAsBefore) {
    ASSERT_TRUE(server.useScriptedError("signIn.reward", true));
    DailyRwdView* view = openDaily(days(7), "3", "0");
    ASSERT_NE(view, nullptr);
    claim(view);
    // Still 3: the day moves on with a granted claim, not with the tap.
    EXPECT_EQ(port()->currentDay, 3);
    EXPECT_EQ(view->getWaitView(), nullptr) << "the spinner goes with the refusal";
    EXPECT_TRUE(view->getTrainBtn()->isEnabled());
    EXPECT_EQ(title(view->getTrainBtn()), "Claim");
    EXPECT_FALSE(cellOf(view, 3)->getHavePic(1)->isVisible());
    EXPECT_EQ(shownHintText(), "Something went wrong");
}

// Both dresses: a tap while a claim waits for its answer sends no second claim; once it is
// answered (here refused) the next tap sends again.
TEST_F(SignInCalendarTest, ATapWhileAClaimIsAnsweredSendsNothing) {
    const json hero = json::array({{{"type", "16"}, {"value", {{"id", "300001"}, {"num", "1"}}}}});
    for (bool winter : {false, true}) {
        SCOPED_TRACE(winter ? "winter dress" : "port dress");
        DailyRwdView* view = nullptr;
        // The winter view is kept under its own type as well, so that tap names the winter class's
        // handler whether or not the base declares it virtual.
        ChristmasDailyRwdView* winterView = nullptr;
        if (winter) {
            unlockPortHero(false);
            view = winterView = dynamic_cast<ChristmasDailyRwdView*>(load(days(7, hero), "1", "0"));
        } else {
            view = openDaily(days(7), "3", "0");
        }
        ASSERT_NE(view, nullptr);
        auto tap = [view, winterView] {
            if (winterView) winterView->onTrainBtnClick();
            else view->onTrainBtnClick();
        };
        ASSERT_TRUE(server.useScriptedError("signIn.reward", true));
        // The delay holds back the first answer, so the second tap surely falls while the claim is
        // open. Without it the refusal might arrive in between and the second tap would rightly
        // send.
        server.setDelay("signIn.reward", 300);
        // Taken anew for each dress, so the claims of the first round do not disturb the count in
        // the second.
        const size_t before = framesOf("signIn.reward").size();
        tap();
        tap();
        ASSERT_TRUE(waitFor("signIn.reward", before + 1));
        pumpFrames(3);
        EXPECT_EQ(framesOf("signIn.reward").size(), before + 1) << "one claim in flight";
        server.setDelay("signIn.reward", 0);
        // The third tap proves that the block is lifted by the answer, even a refusal, and does
        // not last until the view is closed.
        tap();
        ASSERT_TRUE(waitFor("signIn.reward", before + 2)) << "the answer ended the claim";
        server.useScriptedError("signIn.reward", false);
        HVRDialogController::getInstance()->removeAllDialog();
        step();
    }
}

TEST_F(SignInCalendarTest, TodayClaimedSendsNothing) {
    DailyRwdView* view = openDaily(days(7), "3", "1");
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->getExpectedDay(), 3);
    EXPECT_FALSE(view->getTrainBtn()->isEnabled());
    // The handler is called directly, past the disabled button, so it has to refuse by itself. The
    // frames pumped afterwards give a wrongly sent claim time to show up.
    view->onTrainBtnClick();
    pumpFrames(3);
    EXPECT_TRUE(framesOf("signIn.reward").empty());
    EXPECT_EQ(view->getWaitView(), nullptr);
}

TEST_F(SignInCalendarTest, ShortAndBrokenCalendarsKeepTheirCellsBare) {
    struct Case {
        const char* label;
        json records;
        const char* currentDay;
        const char* isValid;
        int readDay;       ///< the controller's day after reading
        unsigned cells;    ///< cells built
        int bareIndex;     ///< a cell left with its bare layout; -1 none
    };
    // The three broken calendars each spoil records[1], which is day 2. The current day "0" leaves
    // that day unclaimed, and the days around it keep good rewards, so a fault that spreads to
    // other cells would show.
    json noReward = days(7);
    noReward[1].erase("reward");
    json valueText = days(7);
    valueText[1]["reward"] = json::array({{{"type", "7"}, {"value", "200001"}}});
    json notADict = days(7);
    notADict[1]["reward"] = json::array({"7"});
    // The day is brought into range as it is read. A "0" with today claimed means that a full
    // round is done and reads as 7, and "9" is held at 7, the last day; "2" stays 2 even with five
    // records.
    const Case cases[] = {
        {"five records", days(5), "2", "0", 2, 5, -1},
        {"day 0 claimed", days(7), "0", "1", 7, 7, -1},
        {"a day past the calendar", days(7), "9", "0", 7, 7, -1},
        {"a day without rewards", noReward, "0", "0", 0, 7, 1},
        {"an item whose value is no dictionary", valueText, "0", "0", 0, 7, 1},
        {"a reward that is no dictionary", notADict, "0", "0", 0, 7, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        DailyRwdView* view = openDaily(c.records, c.currentDay, c.isValid);
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(port()->currentDay, c.readDay);
        for (unsigned index = 0; index < 7; ++index) {
            DailyRwdCell* cell = cellOf(view, index);
            // Slots beyond the records stay empty: five records give cells at 0 to 4 and null at 5
            // and 6.
            EXPECT_EQ(cell != nullptr, index < c.cells) << index;
            if (!cell) continue;
            EXPECT_EQ(cell->isClaimed(), static_cast<int>(index) < c.readDay) << index;
            // A cell without a usable reward is still built and still knows whether it is claimed;
            // it merely has no picture and an empty number.
            if (static_cast<int>(index) == c.bareIndex) {
                EXPECT_EQ(cell->getIcon(), nullptr);
                EXPECT_EQ(cell->getNumLabel(1)->getString(), "");
            }
        }
        EXPECT_EQ(view->getTrainBtn()->isEnabled(), std::string(c.isValid) == "0");
        HVRDialogController::getInstance()->removeAllDialog();
        step();
    }
}

TEST_F(SignInCalendarTest, ATouchEndingOutsideTheFrameCloses) {
    DailyRwdView* view = openDaily(days(7), "1", "0");
    ASSERT_NE(view, nullptr);
    // Holds a reference, so that the pointer compared at the end still belongs to this view after
    // the dialog controller has let go of it.
    HVRSafeObject<DailyRwdView> keep(view);
    Node* frame = view->getTouchNode();
    ASSERT_TRUE(view->onTouchBegan(touchAt(frame, Vec2(10, 10)), nullptr));
    // The end of the touch decides: inside the frame the view stays, and ten points to the left of
    // it the view closes.
    view->onTouchEnded(touchAt(frame, Vec2(10, 10)), nullptr);
    EXPECT_EQ(HVRDialogController::getInstance()->getCurrentDialog(), view);
    view->onTouchEnded(touchAt(frame, Vec2(-10, 10)), nullptr);
    // Closing is not checked at once; the steps give it time to finish.
    step(1.0f / 48, 30);
    EXPECT_NE(HVRDialogController::getInstance()->getCurrentDialog(), view);
}

TEST_F(SignInCalendarTest, TheWinterDressShowsTheGrandPrizeAndDropsTheHarbourParticles) {
    const json hero = json::array({{{"type", "16"}, {"value", {{"id", "300001"}, {"num", "1"}}}}});
    json records = days(7, hero);
    // The same hero also stands on day 2, to show that the special picture belongs to day 7 and
    // not to the reward.
    records[1]["reward"] = hero;
    unlockPortHero(false);
    auto* view = dynamic_cast<ChristmasDailyRwdView*>(load(records, "1", "0"));
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->getSevenDay()->getString(), "Day 7");

    auto* grand = cellOf<ChristmasQiandaoCell>(view, 6);
    ASSERT_NE(grand, nullptr);
    EXPECT_EQ(grand->getIcon()->getDisplayName(), "xiongmao-xiao.png");
    // An item picture of this size would be halved, so a scale of 1 proves that the hero takes
    // another path.
    EXPECT_FLOAT_EQ(grand->getIcon()->getScale(), 1.0f) << "the hero picture is not scaled";
    EXPECT_FLOAT_EQ(grand->getIcon()->getPositionX(), 60);
    EXPECT_FLOAT_EQ(grand->getLabelBg()->getPositionX(), 100);
    EXPECT_TRUE(grand->getParticleNode()->isVisible());
    EXPECT_TRUE(grand->getFinalBg()->isVisible());
    EXPECT_TRUE(grand->getLargerBorder()->isVisible());
    EXPECT_FALSE(grand->getPicBg()->isVisible());
    // In this dress day 7 uses label set 1 like the other days, unlike the port dress, where it
    // uses set 2.
    EXPECT_EQ(grand->getNumLabel(1)->getString(), "1");

    // An altar hero on another day has no picture; its bubble names the hero.
    auto* heroDay = cellOf<ChristmasQiandaoCell>(view, 1);
    EXPECT_EQ(heroDay->getIcon()->getDisplayName(), "no_iconFlag.png");
    // Called directly, so that the bubble is filled without a touch.
    heroDay->setDesLabel(0);
    EXPECT_EQ(heroDay->getDesName()->getString(), "Panda");
    EXPECT_EQ(heroDay->getDesLabel()->getString(), "A brave hero");

    PostLog posts({notice::kHarborParticle});
    // This reply carries a day but no reward, and the claim must still end and mark day 2.
    server.setReply("signIn.reward", {{"day", "2"}});
    view->onTrainBtnClick();
    // Checked before the wait: the particles are dropped by the tap, not by the reply.
    EXPECT_EQ(posts.count(notice::kHarborParticle), 1);
    const auto& tracked = HVRAppLibHelper::trackedCalls();
    EXPECT_NE(std::find(tracked.begin(), tracked.end(), "setCustomEvent:DailyAttendanceAward"), tracked.end());
    EXPECT_TRUE(sevenDayGetReported());
    ASSERT_TRUE(waitFor("signIn.reward", 1));
    pumpFrames(2);
    EXPECT_EQ(view->getWaitView(), nullptr);
    EXPECT_TRUE(heroDay->getHavePic(1)->isVisible());
    EXPECT_FALSE(view->getTrainBtn()->isEnabled());
}

TEST_F(SignInCalendarTest, TheGrandPrizeClaimedHidesItsParticles) {
    const json hero = json::array({{{"type", "16"}, {"value", {{"id", "300001"}, {"num", "1"}}}}});
    unlockPortHero(false);
    // A "0" with today claimed reads as all seven days signed, which is the way to get a claimed
    // grand prize without sending a claim.
    auto* view = dynamic_cast<ChristmasDailyRwdView*>(load(days(7, hero), "0", "1"));
    ASSERT_NE(view, nullptr);
    auto* grand = cellOf<ChristmasQiandaoCell>(view, 6);
    ASSERT_NE(grand, nullptr);
    EXPECT_TRUE(grand->isClaimed());
    EXPECT_FALSE(grand->getParticleNode()->isVisible());
    EXPECT_TRUE(isGray(grand->getIcon()));
    EXPECT_TRUE(grand->getHavePic(1)->isVisible());
    view->onQuitBtnClick();
    step(1.0f / 48, 30);
    EXPECT_EQ(HVRDialogController::getInstance()->getCurrentDialog(), nullptr);
}

}  // namespace
