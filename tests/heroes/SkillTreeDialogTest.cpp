/*
 * Drives the lord's skill-tree dialog through its public handlers and checks three things: what it
 * shows, what it sends and how the lord's data changes with the answer. A test sets levels, gold
 * or offers straight in the shared model, opens the dialog and calls the handler a tap would call.
 * It then waits for the expected frame, or lets replies settle, before it reads the result. Frame
 * counts grow over a whole test, so later cases compare against running totals. The looped cases
 * close their dialog at the end, so the next one starts without it.
 */
#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "Ext/GUI/HVRLabel.h"
#include "Ext/HVRHeroNotifications.h"
#include "Ext/HVRNotificationCenter.h"
#include "heroes/SkillTreeFixture.h"
#include "support/PostLog.h"
#include "view/dialog/HVRGeneralSkillCell.h"
#include "view/dialog/HVRGeneralSkillListDlg.h"

using namespace engine;
using nlohmann::json;

namespace {

// The lord's skill-tree dialog against the development server.
class SkillTreeDialogTest : public SkillTreeFixture {
protected:
    // A failed creation comes back as null and is left to the caller's check. An empty focus means
    // that no cell is asked for, so the view opens at the top.
    static HVRGeneralSkillListDlg* open(const std::string& tree, const std::string& focus = "") {
        HVRGeneralSkillListDlg* dialog = HVRGeneralSkillListDlg::create(&lord(), tree, focus);
        if (dialog) dialogs()->addDialogInView(dialog, true);
        return dialog;
    }
    // Stands in for the skill dialog, whose notifications tell this dialog that a level changed in
    // the model.
    static void post(const char* name, Ref* object = nullptr) {
        HVRNotificationCenter::sharedNotificationCenter()->postNotification(name, object);
    }
    // The ball holders at the tab value's place in the animation layer (before any frame moves them).
    static int ballsAt(HVRGeneralSkillListDlg* dialog, const char* tabValue) {
        // The label and the balls have different parents, so the label's position goes through
        // world space into the layer's space before the two are compared.
        Node* layer = dialog->getNode("m_aniContainer");
        HVRLabel* label = dialog->getLabel(tabValue);
        const Vec2 start = layer->convertToNodeSpace(label->getParent()->convertToWorldSpace(label->getPosition()));
        int balls = 0;
        // A match adds 1. The small tolerance absorbs the rounding of the two conversions.
        for (Node* child : layer->getChildren()) balls += child->getPosition().distance(start) < 0.01f;
        return balls;
    }
    static float offsetY(HVRGeneralSkillListDlg* dialog) { return dialog->getScrollView()->getContentOffset().y; }
};

TEST_F(SkillTreeDialogTest, TheTreeOpensItsTabAndATreeTheGeneralLacksShowsLocked) {
    struct Case {
        const char* tree;
        int tab;
        const char* shown;
        std::vector<std::string> cells;
    };
    // "777" is no tree in the database: the dialog keeps it as its ability id but falls back to
    // the third tab with "50002", which the lord does not hold. The focus "62001" belongs to the
    // second tree alone, yet is reported back in all three cases.
    const Case cases[] = {{"50000", 1, "50000", {"61001", "61002", "61003"}},
                          {"50001", 2, "50001", {"62001", "62002"}},
                          {"777", 3, "50002", {"63001"}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tree);
        HVRGeneralSkillListDlg* dialog = open(c.tree, "62001");
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->getAbilityId(), c.tree);
        EXPECT_EQ(dialog->getText(), "62001");
        EXPECT_EQ(dialog->getCurrentTree(), c.shown);
        for (int tab = 1; tab <= 3; ++tab) {
            auto* button = dynamic_cast<ControlButton*>(dialog->getNode("m_tab" + std::to_string(tab)));
            // The tab being shown is the disabled one, so it cannot be chosen again.
            EXPECT_EQ(button->isEnabled(), tab != c.tab) << tab;
            const Color3B colour = dialog->getLabel("m_tabTxt" + std::to_string(tab))->getColor();
            // Tabs not chosen are grey. A chosen first tab has a tint of its own, while the other
            // two turn white.
            EXPECT_EQ(colour, tab != c.tab ? Color3B(164, 164, 164) : tab == 1 ? Color3B(225, 255, 255) : Color3B::WHITE);
        }
        for (const std::string& id : c.cells) {
            HVRGeneralSkillCell* cell = dialog->getCell(id);
            ASSERT_NE(cell, nullptr) << id;
            // The tag is the skill id as a number, so ids used here must be numeric.
            EXPECT_EQ(cell->getTag(), std::stoi(id));
            if (c.tab == 3) {
                EXPECT_TRUE(cell->getSkill()->isLocked()) << "a tree not held shows locked";
            }
        }
        if (c.tab != 3) {
            // 61001 and 62001 have no condition in the database, so they are open at level 0.
            EXPECT_FALSE(dialog->getCell(c.cells.front())->getSkill()->isLocked()) << "its first skill is open";
        }
        EXPECT_EQ(textOf(dialog->getLabel("m_expTxt")), "Free points");
        // Reward level 1 gives 6 points, and with all levels at 0 none of them is spent.
        EXPECT_EQ(textOf(dialog->getLabel("m_expNum")), "6");
        dialogs()->removeAllDialog();
        pumpFrames(1);
    }
    EXPECT_EQ(lord().skillTrees.count("50002"), 0u) << "showing a tree does not give it";
}

TEST_F(SkillTreeDialogTest, CellsSitOnTheirGridAndTheViewScrollsToTheFocusWithinItsLimits) {
    // Tree "50001": 62001 in row 1, column 1; 62002 in row 3, column 3: the content is 880 high and
    // sits 70 above top-aligned; a focus cell's origin 70 above the middle, as far as the view goes.
    struct Case {
        const char* focus;
        float offset;  ///< for a view 560 high, the layout's at the design height
        float perViewPoint;  ///< the change of the offset per point the view is taller
    };
    // At a view height of 560, no focus gives 560 - 880 + 70 = -250. For 62001, whose origin is at
    // 560, the target is 280 + 70 = 350, so the offset is 350 - 560 = -210. 62002 has its origin
    // at 0 and would need +350, which is cut to the limit 0. The unknown "999" counts as no focus.
    for (const Case& c : {Case{"", -250, 1}, Case{"62001", -210, 0.5f}, Case{"62002", 0, 0}, Case{"999", -250, 1}}) {
        SCOPED_TRACE(c.focus);
        HVRGeneralSkillListDlg* dialog = open("50001", c.focus);
        ASSERT_NE(dialog, nullptr);
        // The view may be taller than at the design height. The top offset then moves by the full
        // difference, the middle by half of it and the lower limit not at all.
        const float extra = dialog->getScrollView()->getViewSize().height - 560;
        ASSERT_GE(extra, 0);
        EXPECT_EQ(dialog->getScrollView()->getContainer()->getContentSize(), Size(640, 880));
        // Rows are 280 apart and columns 80: from row 1 to row 3 the cell drops 560, and from
        // column 1 to column 3 it moves 160 to the right.
        EXPECT_EQ(dialog->getCell("62001")->getPosition(), Vec2(-2, 560));
        EXPECT_EQ(dialog->getCell("62002")->getPosition(), Vec2(158, 0));
        EXPECT_FLOAT_EQ(offsetY(dialog), c.offset + c.perViewPoint * extra);
        // The focus is used once: a refresh keeps the offset, a repositioning one goes to the top.
        dialog->getScrollView()->setContentOffset(Vec2(0, -100));
        dialog->refreshView(false);
        EXPECT_FLOAT_EQ(offsetY(dialog), -100);
        dialog->refreshView(true);
        // With the focus 62001 a reused focus would give -210 here, so the top offset shows that
        // it was dropped.
        EXPECT_FLOAT_EQ(offsetY(dialog), -250 + extra);
        dialogs()->removeAllDialog();
        pumpFrames(1);
    }
}

TEST_F(SkillTreeDialogTest, AChangedTreeIsSavedOnceWhenTheTabChangesOrTheDialogCloses) {
    // Listens from before the refused save on, because the point is that no failure notice is
    // posted.
    PostLog posts({notice::kSaveSkillFail});
    HVRGeneralSkillListDlg* dialog = open("50000");
    ASSERT_NE(dialog, nullptr);
    // Nothing changed: neither a tab switch nor closing sends anything.
    dialog->onTabClick2();
    dialog->onTabClick1();
    dialogs()->removeAllDialog();
    // Gives an unwanted save time to arrive; without the wait the empty check would prove nothing.
    settleReplies();
    EXPECT_TRUE(framesOf("skill.save").empty());

    // A level learned (the skill dialog reports it on closing), then another tab: one save of the
    // tree left with its non-zero levels, refused without a roll-back.
    ASSERT_TRUE(server.useScriptedError("skill.save", true));
    dialog = open("50000");
    // The levels are written directly into the model. The dialog learns of them through the
    // notification below, which marks the tree as changed.
    skill("50000", "61001")->points = 5;
    skill("50000", "61002")->points = 2;
    post(notice::kGeneralSkillUpdate);
    EXPECT_TRUE(dialog->isChanged());
    // The tab's value is the sum of the tree's levels: 5 + 2 + 0 = 7.
    EXPECT_EQ(textOf(dialog->getLabel("m_tabValue1")), "7");
    dialog->onTabClick2();
    // The second switch leaves "50001", which is unchanged, so the total must stay at one save.
    dialog->onTabClick3();
    ASSERT_TRUE(waitFor("skill.save", 1));
    EXPECT_EQ(framesOf("skill.save").size(), 1u);
    // 61003 is still at level 0 and is therefore left out of the saved skills.
    EXPECT_EQ(lastSent("skill.save"), (json{{"gUid", "g-lord"}, {"abilityId", "50000"}, {"skill", {{"61001", 5}, {"61002", 2}}}}));
    EXPECT_EQ(skill("50000", "61001")->points, 5) << "no roll-back";
    EXPECT_EQ(posts.count(notice::kSaveSkillFail), 0);
    // Lifts the refusal so that the save on closing is answered normally.
    ASSERT_TRUE(server.useScriptedError("skill.save", false));

    // A skill at its maximum unlocks its followers: saved when the dialog closes.
    dialog->onTabClick2();
    // 3 is the maximum of 62001. The second tab has to be open first, because the change is saved
    // under the tree being shown.
    skill("50001", "62001")->points = 3;
    post(notice::kGeneralUnlockSkillUpdate, String::create("62001"));
    EXPECT_TRUE(dialog->isChanged());
    step(0.1f, 8);  // the burst ends in a refresh
    EXPECT_EQ(textOf(dialog->getCell("62001")->getLevelLabel()), "3/3");
    dialogs()->removeAllDialog();
    // The total includes the refused save above, hence 2.
    ASSERT_TRUE(waitFor("skill.save", 2));
    EXPECT_EQ(lastSent("skill.save"), (json{{"gUid", "g-lord"}, {"abilityId", "50001"}, {"skill", {{"62001", 3}}}}));
}

TEST_F(SkillTreeDialogTest, AResetUsesTheItemBeforeGoldAndWithNeitherOnlyShowsThePayNotice) {
    // The params are compared only in the cases that send a request.
    struct Case {
        int items;
        int64_t gold;
        bool sent;
        json params;
        const char* price;  ///< m_btnReseValue before
    };
    // The first case has no gold at all, so the item alone must pay. The last one is a single gold
    // short of the price of 100.
    const Case cases[] = {
        {1, 0, true, {{"gUid", "g-lord"}, {"itemUUid", "it-1"}}, "1"},
        {0, 500, true, {{"gUid", "g-lord"}}, "100"},
        {0, 99, false, json(), "100"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.items) + " items, gold " + std::to_string(c.gold));
        HVRToolController* tools = HVRToolController::getInstance();
        if (c.items) tools->addTool(HVRGeneralSkillListDlg::kResetItem, c.items, "it-1");
        data()->playerInfo.setGold(c.gold);
        skill("50000", "61001")->points = 2;
        skill("50001", "62001")->points = 1;
        // Reward level 4 gives 200 points. With 2 + 1 levels learned, 197 of them are free.
        setFreePoints(4);
        HVRGeneralSkillListDlg* dialog = open("50000");
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(textOf(dialog->getLabel("m_btnReseValue")), c.price);
        EXPECT_TRUE(dynamic_cast<ControlButton*>(dialog->getNode("m_skillResetBtn"))->isEnabled());
        const size_t before = framesOf("skill.clear").size();
        dialog->onSkillReset();
        // The handler only asks; nothing is sent until the notice is confirmed.
        ASSERT_EQ(noticeText(), "Reset every skill?");
        const std::string goldShown = textOf(notice()->getGoldNumLabel());
        // Both sides must agree: the notice reads 100 exactly when there is no item to use.
        EXPECT_EQ(goldShown == "100", c.items == 0) << "the gold price only without an item: " << goldShown;
        notice()->keyPressedBtnOk();
        if (!c.sent) {
            // The pay notice has replaced the question as the current dialog, so the same helper
            // now reads its text.
            EXPECT_EQ(noticeText(), "Not enough gold");
            settleReplies();
            EXPECT_EQ(framesOf("skill.clear").size(), before);
            EXPECT_EQ(skill("50000", "61001")->points, 2);
        } else {
            ASSERT_TRUE(waitFor("skill.clear", before + 1));
            EXPECT_EQ(lastSent("skill.clear"), c.params);
            EXPECT_EQ(skill("50000", "61001")->points, 0);
            // A reset clears the tree behind the other tab too, not just the one shown.
            EXPECT_EQ(skill("50001", "62001")->points, 0);
            if (c.items) {
                EXPECT_EQ(tools->getToolInfoById(HVRGeneralSkillListDlg::kResetItem)->getCNT(), 0);
            }
            // The figure comes from the reply and replaces the local one, whether that was 0 or
            // 500; nothing is subtracted locally.
            EXPECT_EQ(data()->playerInfo.gold, 4800) << "the reply's gold";
            EXPECT_EQ(textOf(dialog->getLabel("m_btnReseValue")), "100");
            // The free points count up from where they were, then jump to the total.
            EXPECT_EQ(dialog->getShownPoints(), 197);
            step(0.1f, 10);
            const std::string counting = textOf(dialog->getLabel("m_expNum"));
            // After ten steps the count must be under way but not finished, so either value is
            // accepted.
            EXPECT_TRUE(counting == "198" || counting == "199") << counting;
            step(0.1f, 20);
            EXPECT_EQ(textOf(dialog->getLabel("m_expNum")), "200");
            EXPECT_EQ(dialog->getNode("m_aniContainer")->getChildrenCount(), 0u) << "the flights are cleared";
            EXPECT_TRUE(dialog->isChanged()) << "the count-up reports the change";
        }
        dialogs()->removeAllDialog();
        // The dialog closes with a changed tree, so a save may still be on its way; it has to
        // finish before the next case sets the levels again.
        settleReplies();
        // Removes the item entry of the first case, as the later ones must start with none.
        HVRToolController::purgeData();
    }
}

TEST_F(SkillTreeDialogTest, AResetFliesAtMost35BallsFromEachTreesValue) {
    // 40 is above this skill's maximum of 5. It is set directly, just to exceed the limit on
    // balls.
    skill("50000", "61001")->points = 40;
    skill("50001", "62001")->points = 3;
    HVRGeneralSkillListDlg* dialog = open("50000");
    ASSERT_NE(dialog, nullptr);
    // Called without the server, so the balls can be counted before a frame moves them.
    dialog->resetSuccess();
    // 40 levels are cut to 35 balls, while the 3 levels of the second tree fly in full. The third
    // tree is not held and adds none.
    EXPECT_EQ(ballsAt(dialog, "m_tabValue1"), 35);
    EXPECT_EQ(ballsAt(dialog, "m_tabValue2"), 3);
    EXPECT_EQ(ballsAt(dialog, "m_tabValue3"), 0);
    EXPECT_EQ(skill("50000", "61001")->points, 0);
    // The learned cell flies one ball per level it had, 0.4 s later.
    HVRGeneralSkillCell* cell = dialog->getCell("61001");
    // The cell is not held to 35, and it keeps the level from before the reset although the model
    // already reads 0.
    EXPECT_EQ(cell->getBallCount(), 40);
    EXPECT_EQ(dialog->getCell("61002")->getBallCount(), 0);
}

TEST_F(SkillTreeDialogTest, ChoosingAnOfferedAbilityAddsItsTreeOnlyWhenTheServerAgrees) {
    // The position matters: "50002" comes second, which the request sends as the zero-based index
    // 1.
    lord().abilityIds = {"50007", "50002"};
    // The refusal runs first because it leaves the offers intact; an agreement uses them up.
    for (bool refused : {true, false}) {
        SCOPED_TRACE(refused ? "refused" : "agreed");
        ASSERT_TRUE(server.useScriptedError("ability.confirm", refused));
        HVRGeneralSkillListDlg* dialog = open("50002");
        // Holds a reference, since the dialog may close itself and is still asked below whether it
        // is running.
        HVRSafeObject<HVRGeneralSkillListDlg> held(dialog);
        ASSERT_NE(dialog, nullptr);
        // For a tree that is offered but not held, the reset handler sends the choice instead of
        // asking about a reset.
        dialog->onSkillReset();
        EXPECT_EQ(lord().skillTrees.count("50002"), 0u) << "not before the answer";
        ASSERT_TRUE(waitFor("ability.confirm", refused ? 1 : 2));
        EXPECT_EQ(lastSent("ability.confirm"), (json{{"gUid", "g-lord"}, {"aIndex", 1}}));
        EXPECT_EQ(lord().skillTrees.count("50002"), refused ? 0u : 1u);
        // An agreement clears the whole offer, including the ability that was not chosen.
        EXPECT_EQ(lord().abilityIds.size(), refused ? 2u : 0u);
        step(0.1f, 10);
        EXPECT_EQ(dialog->isRunning(), refused) << "it goes back once chosen";
        dialogs()->removeAllDialog();
        pumpFrames(1);
    }
    // A tree that is not offered chooses nothing.
    generals()->removeGeneralAbility(lord(), "50002");
    HVRGeneralSkillListDlg* dialog = open("50002");
    dialog->onSkillReset();
    settleReplies();
    EXPECT_EQ(framesOf("ability.confirm").size(), 2u);
}

TEST_F(SkillTreeDialogTest, DrawingAnAbilityAgainDropsItsTreeOnlyWhenTheServerAgrees) {
    struct Case {
        int64_t gold;
        bool refused, sent, dropped;
    };
    // Counts the requests expected so far, as the frames of earlier cases stay in the log.
    size_t sent = 0;
    // The agreed draw comes last because it takes away "50001", which the first two cases need.
    for (const Case& c : {Case{50, false, false, false}, Case{500, true, true, false}, Case{500, false, true, true}}) {
        SCOPED_TRACE(std::to_string(c.gold) + (c.refused ? " refused" : ""));
        data()->playerInfo.setGold(c.gold);
        ASSERT_TRUE(server.useScriptedError("ability.random", c.refused));
        HVRGeneralSkillListDlg* dialog = open("50001");
        HVRSafeObject<HVRGeneralSkillListDlg> held(dialog);
        ASSERT_NE(dialog, nullptr);
        dialog->onAbilityResetClick();
        ASSERT_EQ(noticeText(), "Draw again for 100?");
        notice()->keyPressedBtnOk();
        if (c.sent) {
            ASSERT_TRUE(waitFor("ability.random", ++sent));
            // The request names the tree to give up and its zero-based place: "50001" is the
            // second one.
            EXPECT_EQ(lastSent("ability.random"), (json{{"gUid", "g-lord"}, {"index", 1}, {"reset", "50001"}}));
        } else {
            EXPECT_EQ(noticeText(), "Not enough gold");
            settleReplies();
            EXPECT_EQ(framesOf("ability.random").size(), sent);
        }
        EXPECT_EQ(lord().skillTrees.count("50001"), c.dropped ? 0u : 1u);
        step(0.1f, 10);
        // The dialog leaves by itself only when its tree is gone; a refusal or too little gold
        // keeps it open.
        EXPECT_EQ(dialog->isRunning(), !c.dropped);
        dialogs()->removeAllDialog();
        pumpFrames(1);
    }
    // The last draw's answer supplies the new offers, which wait to be chosen.
    EXPECT_EQ(lord().abilityIds, (std::vector<std::string>{"70001", "70002"}));
}

}  // namespace
