// The hero screen and the hero-equipment bag pop-up with their layouts: the picker's order and
// arrows, the posts, the property bars, the summon (the tutorial's without the server) and the
// countdown; the summon against the development server, refused and accepted.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Ext/GUI/HVRLabel.h"
#include "Ext/HVRCityNotifications.h"
#include "controller/HVRGuideController.h"
#include "forge/ForgeFixture.h"
#include "view/dialog/HVRYesNoDlg.h"
#include "view/dialog/equip/HVREQUMBagPopUpDlg.h"
#include "view/dialog/hero/HeroView.h"
#include "view/dialog/storeAndBag/HVREQUMBagPanle.h"

using namespace engine;
using nlohmann::json;

namespace {

// A touch at the world position of a node's local point.
void touchAt(Touch& touch, Node* node, const Vec2& local) { touch.setTouchInfo(0, node->convertToWorldSpace(local), true); }

// Returns an empty string when the front dialog is missing, is of another type or has no message
// label. dynamic_cast of a null pointer gives null, so no separate check is needed.
std::string yesNoText(HVRDialogController* dialogs) {
    auto* notice = dynamic_cast<HVRYesNoDlg*>(dialogs->getCurrentDialog());
    return notice && notice->getMessageLabel() ? notice->getMessageLabel()->getString() : std::string();
}

class HeroViewTest : public ForgeTest {
protected:
    // The guide controller outlives a test. Without this reset the tutorial mode switched on by
    // one test would make a later summon skip the server.
    void TearDown() override {
        HVRGuideController::getInstance()->setNewGuide(false);
        HVRGuideController::getInstance()->setCurrentStepId("");
        ForgeTest::TearDown();
    }
    // EXPECT is used because ASSERT cannot stand in a function that returns a value. A failed
    // creation therefore still returns null, and callers assert on the result before using it.
    HeroView* open() {
        HeroView* view = HeroView::create(0);
        EXPECT_NE(view, nullptr);
        if (view) dialogs()->addDialogInView(view, true);
        return view;
    }
    static std::string text(HeroView* view, const char* name) {
        auto* label = dynamic_cast<HVRLabel*>(view->getMember(name));
        return label ? label->getString() : "<none>";
    }
    static bool shown(HeroView* view, const char* name) { return view->members().isVisible(name); }
};

// Equipment power ranks first, and order breaks ties. 330001 and 310001 both wear 50, so order 2
// beats order 3; 320001 wears nothing and comes last although its order is 1.
TEST_F(HeroViewTest, HeroesGoByEquipmentPowerThenOrderAndThePickerSetsTheArrows) {
    hero("310001", 2, 3);
    hero("320001", 2, 1);
    hero("330001", 2, 2);
    // A piece counts as worn through heroid together with sta "1". Both pieces carry the same
    // power so that the tie is put to the test.
    pieces({{{"uuid", "a"}, {"itemId", "1100101"}, {"heroid", "330001"}, {"sta", "1"}, {"power", "50"}},
            {{"uuid", "b"}, {"itemId", "1100501"}, {"heroid", "310001"}, {"sta", "1"}, {"power", "50"}}});
    HeroView* view = open();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->getHeroIds(), (std::vector<std::string>{"330001", "310001", "320001"}));

    // Position p of n selects the hero at n - 1 - p; the left arrow while p < n - 1, the right while p > 0.
    const struct {
        int position;
        const char* hero;
        bool left, right;
    } cases[] = {{0, "320001", true, false}, {1, "310001", true, true}, {2, "330001", false, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.position);
        // Traced for three heroes: position 0 gives index 3 - 1 - 0 = 2, which is 320001, and
        // position 2 gives index 0, the strongest hero 330001.
        view->selectPosition(c.position);
        EXPECT_EQ(view->getCurrentHeroId(), c.hero);
        EXPECT_EQ(shown(view, "m_leftArrow"), c.left);
        EXPECT_EQ(shown(view, "m_rightArrow"), c.right);
        EXPECT_EQ(text(view, "m_unitName"), std::string("name_") + c.hero);
    }
    // The loop ended on position 2, so this is the power of the one piece that 330001 wears.
    EXPECT_EQ(text(view, "m_fightPower"), "50");
}

// With one hero the position is 0 and n - 1 is 0 too, so neither p < n - 1 nor p > 0 holds and
// both arrows stay hidden.
TEST_F(HeroViewTest, OneHeroHidesBothArrowsAndAHeroMissingFromTheTableShowsNothing) {
    hero("310001", 2, 1);
    HeroView* view = open();
    ASSERT_NE(view, nullptr);
    view->selectPosition(0);
    EXPECT_FALSE(shown(view, "m_leftArrow"));
    EXPECT_FALSE(shown(view, "m_rightArrow"));
    // The hero leaves the table while shown: no crash, the posts empty.
    data()->heroes.clear();
    // Each of these calls has to cope with a selected id that no longer has a record. The click
    // ends in the same hint as for a hero who is not summoned.
    view->refresh();
    view->refreshEqumInfo();
    view->heroStateClick(1);
    EXPECT_EQ(shownHintText(), "Not summoned");
}

// Row 1 sums effect 101 against "100;200;300", row 2 effects 102 and 103 against "10;20"; row 3
// lacks its thresholds and stays as it was; row 4 sums 105 against "50".
TEST_F(HeroViewTest, ThePropertyBarsSumTheWornEffectsAgainstTheirThresholds) {
    hero("310001", 2, 1);
    struct Case {
        const char* name;
        json worn;
        const char* attack;
        float attackBar;
        const char* defence;
        float defenceBar;
    } cases[] = {
        {"a value equal to a threshold reaches it", {{{"uuid", "w"}, {"itemId", "1100501"}, {"attr", "101,200"}}}, "200",
         2.f / 3, "0", 0.f},
        {"every threshold reached fills the bar", {{{"uuid", "w"}, {"itemId", "1100501"}, {"attr", "101,300"}}}, "300",
         1.f, "0", 0.f},
        {"two pieces add the same name",
         {{{"uuid", "w"}, {"itemId", "1100501"}, {"attr", "101,60"}}, {{"uuid", "h"}, {"itemId", "1100101"}, {"attr", "101,50|102,4"}}},
         "110", 1.f / 3, "4", 0.f},
        // Five effects: only the first four (101, 102, 103, 104) count; 105 is left out.
        {"a fifth effect is left out",
         {{{"uuid", "w"}, {"itemId", "1100501"}, {"attr", "101,1500|102,8|103,7|104,1|105,99"}}}, "1,500", 1.f, "15",
         1.f / 2},
    };
    // Taken by non-const reference because the loop completes each piece with the wearer, the worn
    // state and a power before handing it over.
    for (Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (auto& piece : c.worn) {
            piece["heroid"] = "310001";
            piece["sta"] = "1";
            piece["power"] = "10";
        }
        // Replaces the whole set, so pieces of the case before do not add to the sums. The view is
        // opened afterwards because the checks read what a fresh view shows.
        pieces(c.worn);
        HeroView* view = open();
        ASSERT_NE(view, nullptr);
        view->selectPosition(0);
        EXPECT_EQ(text(view, "m_attackNum"), c.attack);
        // The bar is the number of thresholds reached over the number there are, not the value
        // over the maximum. 200 reaches 100 and 200 of three, giving 2/3; 60 + 50 = 110 reaches
        // one, giving 1/3.
        EXPECT_FLOAT_EQ(view->getMember("m_attackSpr")->getScaleX(), c.attackBar);
        EXPECT_EQ(text(view, "m_defNum"), c.defence);
        // Row 2 adds both of its effects before comparing: 8 + 7 = 15 passes 10 but not 20, so the
        // bar stands at 1/2. A sum of 4 passes neither and gives 0.
        EXPECT_FLOAT_EQ(view->getMember("m_produceSpr")->getScaleX(), c.defenceBar);
        EXPECT_EQ(text(view, "m_attackDistanceNum"), "0") << "105 is the fifth effect or absent";
        EXPECT_TRUE(shown(view, "m_attackSpr"));
        // Closes the view of this case so that the next one is opened on an empty dialog stack.
        dialogs()->removeAllDialog();
    }
    // Nothing worn: the bars hidden and every value "0".
    pieces(json::array());
    // With an empty list there is no effect to sum, so the labels must be written as "0" and not
    // keep a layout text or an older value.
    HeroView* bare = open();
    bare->selectPosition(0);
    for (const char* bar : {"m_attackSpr", "m_produceSpr", "m_speedSpr", "m_collectionSpr"}) EXPECT_FALSE(shown(bare, bar)) << bar;
    for (const char* value : {"m_attackNum", "m_defNum", "m_hpNum", "m_attackDistanceNum"}) EXPECT_EQ(text(bare, value), "0");
}

TEST_F(HeroViewTest, PropertyLevelsAndMergedEffects) {
    const struct {
        float value;
        int level;
    } levels[] = {{0, 0}, {99.9f, 0}, {100, 1}, {200, 2}, {299, 2}, {300, 3}, {1e9f, 3}};
    // The level counts the thresholds that are reached, and equality is enough: 99.9 gives 0, 100
    // gives 1, 299 gives 2. Past the last threshold it stays at 3 however large the value is.
    for (const auto& c : levels) EXPECT_EQ(HeroView::propertyLevel(c.value, {100, 200, 300}), c.level) << c.value;
    // No thresholds means level 0 for a positive value as well.
    EXPECT_EQ(HeroView::propertyLevel(5, {}), 0);
    // The limit of four applies to each piece, not to the result. The first piece loses "e", its
    // fifth; the second adds 10 to "b", making 12, and still brings in "f", so the result holds
    // five names.
    const auto merged = HeroView::mergeEffects({{{"a", 1}, {"b", 2}, {"c", 3}, {"d", 4}, {"e", 5}}, {{"b", 10}, {"f", 1}}});
    EXPECT_EQ(merged, (std::vector<std::pair<std::string, float>>{{"a", 1}, {"b", 12}, {"c", 3}, {"d", 4}, {"f", 1}}));
}

TEST_F(HeroViewTest, APostOpensTheBagOnlyForASummonedHeroAndNeverOnCommon) {
    hero("310001", 2, 1);
    hero("320001", 1, 2);
    // Without heroid and sta the piece is unworn. Its table row has position 1, so it fits the
    // helmet post.
    pieces({{{"uuid", "free"}, {"itemId", "1100101"}, {"power", "5"}}});
    HeroView* view = open();
    ASSERT_NE(view, nullptr);
    // The summoning hero: hint, no pop-up.
    view->selectPosition(0);
    // Neither hero wears a piece, so order alone ranks them as 310001, 320001, and position 0 of
    // two selects index 1, the hero with status 1.
    ASSERT_EQ(view->getCurrentHeroId(), "320001");
    view->onToukuiBtnClick();
    EXPECT_EQ(shownHintText(), "Not summoned");
    EXPECT_EQ(dialogs()->getCurrentDialog(), view);
    // On "common" nothing at all.
    removeHintCards();
    // Old hint cards are gone by now, otherwise the check for an empty hint text below would read
    // the earlier one.
    data()->publishRegion = "common";
    // Moves to the summoned hero, so that the region alone is what keeps the bag shut.
    view->selectPosition(1);
    view->onToukuiBtnClick();
    EXPECT_EQ(dialogs()->getCurrentDialog(), view);
    EXPECT_EQ(shownHintText(), "");
    // Elsewhere the summoned hero's post opens the bag for that post and hero.
    data()->publishRegion = "market_global";
    view->onToukuiBtnClick();
    run(0.3f);
    auto* popUp = dynamic_cast<HVREQUMBagPopUpDlg*>(dialogs()->getCurrentDialog());
    ASSERT_NE(popUp, nullptr);
    // The button's post and the selected hero are both handed on: post 1 is the helmet position.
    EXPECT_EQ(popUp->getPost(), 1);
    EXPECT_EQ(popUp->getHeroId(), "310001");
    ASSERT_NE(popUp->getPanel(), nullptr);
    EXPECT_NE(popUp->getPanel()->getParent(), nullptr) << "in m_EQUMNode";
    // The empty helmet post offers the free piece.
    EXPECT_EQ(view->getMember("m_headNode")->getChildrenCount(), 1u) << "EQUM_install";
}

TEST_F(HeroViewTest, ATouchInsideThePopUpsAreaNeverClosesIt) {
    // The holder keeps the pop-up alive for the whole test, so it can still be compared and
    // touched whatever the dialog controller does with it.
    HVRSafeObject<HVREQUMBagPopUpDlg> popUp(HVREQUMBagPopUpDlg::create(5, "310001"));
    ASSERT_TRUE(popUp);
    ASSERT_GE(dialogs()->addDialog(popUp.get(), false, true), 0);
    run(0.2f);
    Node* area = popUp->getTouchNode();
    const Size size = area->getContentSize();
    Touch inside;
    touchAt(inside, area, Vec2(size.width / 2, size.height / 2));
    EXPECT_FALSE(popUp->onTouchBegan(&inside, nullptr)) << "left to the panel";
    // Waits as long as the outside case does below. Without the wait, a close that takes a few
    // frames would go unnoticed here.
    run(0.5f);
    EXPECT_EQ(dialogs()->getCurrentDialog(), popUp.get());
    Touch outside;
    // A negative y in the area's own coordinates lies 30 below its bottom edge, so this touch is
    // clearly outside.
    touchAt(outside, area, Vec2(size.width / 2, -30));
    EXPECT_TRUE(popUp->onTouchBegan(&outside, nullptr));
    run(0.5f);
    EXPECT_EQ(dialogs()->getCurrentDialog(), nullptr);
}

// Two summons of the same hero: first with a busy altar queue, then in the tutorial with an idle
// one. Neither sends a request, the first because it is refused and the second because it is
// carried out locally.
TEST_F(HeroViewTest, ASummonWhileAnAltarJobRunsIsRefusedAndTheTutorialsSummonStaysLocal) {
    building(427000);
    hero("310001", 0, 1, 600);
    const double now = data()->getWorldTime();
    // A type 13 queue whose finish lies 100 seconds ahead counts as busy.
    queue(1301, 13, now - 10, now + 100);
    HeroView* view = open();
    ASSERT_NE(view, nullptr);
    view->selectPosition(0);
    view->onInvokeBtnClick();
    EXPECT_EQ(yesNoText(dialogs()), "A summon runs");
    EXPECT_FALSE(view->isSummoning()) << "nothing sent";
    dialogs()->removeAllDialog();

    // The tutorial: the free altar queue is set for the hero's time, nothing is sent, the guide
    // hears "HERO_train" and every dialog closes.
    data()->queues.clear();
    // Start and finish 0 make the altar queue idle. The reference is kept because the tutorial's
    // summon writes into this very record.
    HVRQueueInfo& altar = queue(1301, 13, 0, 0);
    HVRGuideController::getInstance()->setNewGuide(true);
    // The log has to exist before the tap, since it can list only what is posted while it listens.
    PostLog posts({notice::kGuideIndexChange});
    HeroView* tutorial = open();
    ASSERT_NE(tutorial, nullptr);
    tutorial->selectPosition(0);
    tutorial->onInvokeBtnClick();
    // The job ends after the hero's own time of 600 seconds. `now` was read at the top of the test
    // and no frames are run in between, which is why an exact comparison works.
    EXPECT_DOUBLE_EQ(altar.updateTime, now + 600);
    EXPECT_EQ(altar.getKey(), "310001") << "the hero id as the job's key";
    EXPECT_EQ(posts.objectsOf(notice::kGuideIndexChange), std::vector<std::string>{"HERO_train"});
    // Closing the dialogs takes some frames, so the check for an empty stack comes after a run.
    run(0.5f);
    EXPECT_EQ(dialogs()->getCurrentDialog(), nullptr);
}

TEST_F(HeroViewTest, TheCountdownPricesTheRemainingTimeAndStopsAtZero) {
    hero("310001", 1, 1);
    const double now = data()->getWorldTime();
    // The job spans 600 seconds and 300 are over, hence "00:05:00" left and a bar at 300 / 600 =
    // 0.5.
    queue(1301, 13, now - 300, now + 300);
    HeroView* view = open();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->getAltarQueueId(), 1301);
    EXPECT_EQ(text(view, "m_timeTxt"), "00:05:00");
    EXPECT_FLOAT_EQ(view->getMember("m_progress")->getScaleX(), 0.5f);
    EXPECT_GT(view->getGoldCost(), 0);
    // The job's end reached: no gold, a full bar, the time area hidden and the countdown stopped.
    data()->queues.at(1301).updateTime = now;
    // A step of 0 is enough: the remaining time comes from the queue's finish and the world time,
    // not from adding up the steps.
    view->update(0);
    EXPECT_EQ(view->getGoldCost(), 0);
    EXPECT_FLOAT_EQ(view->getMember("m_progress")->getScaleX(), 1.f);
    EXPECT_FALSE(shown(view, "m_timeNode"));
    // The view lets go of the queue id at the end.
    EXPECT_EQ(view->getAltarQueueId(), HVRQueueController::kNoQueue);
}

// The summon against the development server.
class HeroViewRoadTest : public ForgeRoadTest {};

TEST_F(HeroViewRoadTest, ARefusedSummonKeepsTheViewAndAnAcceptedOneClosesEverything) {
    building(427000);
    hero("310001", 0, 1);
    PostLog posts({notice::kGuideIndexChange});
    // From here on the server answers this command with an error, until the script is switched off
    // further down.
    ASSERT_TRUE(server.useScriptedError("altar.unlock", true));
    HeroView* view = HeroView::create(0);
    ASSERT_NE(view, nullptr);
    HVRDialogController::getInstance()->addDialogInView(view, true);
    view->selectPosition(0);
    view->onInvokeBtnClick();
    // Must come before the replies are settled. After the reply the flag is cleared and another
    // tap would be a new request, as the second half of the test shows.
    view->onInvokeBtnClick();
    EXPECT_TRUE(view->isSummoning());
    settleReplies();
    EXPECT_EQ(framesOf("altar.unlock").size(), 1u) << "a second tap before the reply sends nothing";
    EXPECT_EQ(lastSent("altar.unlock"), (json{{"heroId", "310001"}}));
    EXPECT_FALSE(view->isSummoning()) << "the flag clears";
    EXPECT_EQ(posts.count(), 0) << "a refused summon tells the guide nothing";
    EXPECT_TRUE(view->isRunning()) << "the view stays under the error notice";
    // The error notice lies in front of the hero view, so removing the current dialog uncovers the
    // view again.
    HVRDialogController::getInstance()->removeDialog(HVRDialogController::getInstance()->getCurrentDialog());
    pumpFrames(30);

    ASSERT_TRUE(server.useScriptedError("altar.unlock", false));
    // The same view and hero are used again, which shows that a refusal leaves both ready for
    // another try.
    view->onInvokeBtnClick();
    settleReplies();
    EXPECT_EQ(framesOf("altar.unlock").size(), 2u);
    // The accepted reply moves the hero from status 0 to 1: the summon has started but is not
    // finished.
    EXPECT_EQ(data()->heroes.at("310001").getHeroStatus(), 1);
    // Exactly one entry although two requests were sent, since the refused one posted nothing.
    EXPECT_EQ(posts.objectsOf(notice::kGuideIndexChange), std::vector<std::string>{"HERO_train"});
    pumpFrames(30);
    EXPECT_EQ(HVRDialogController::getInstance()->getCurrentDialog(), nullptr);
}

}  // namespace
