// The forge dialog and the recipe list with their layouts: the slots and lines, the chances, the
// requirement, the checks before a forge is sent, the chooser and its combine offer, the countdown;
// the rows' buttons and countdown; the forge against the development server.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Ext/GUI/HVRLabel.h"
#include "Ext/HVRCommonUtils.h"
#include "controller/HVRNetController.h"
#include "forge/ForgeFixture.h"
#include "view/dialog/HVRYesNoDlg.h"
#include "view/dialog/equip/HVREquipCombineDlg.h"
#include "view/dialog/equip/HVREquipForgeDlg.h"
#include "view/dialog/equip/HVREquipForgeListCell.h"
#include "view/dialog/equip/HVREquipForgeListDlg.h"

using namespace engine;
using nlohmann::json;

namespace {

// An empty result stands for another kind of dialog on top, none at all, or a notice without its
// label. The comparison in the test then fails instead of the call crashing.
std::string forgeNoticeText(HVRDialogController* dialogs) {
    auto* notice = dynamic_cast<HVRYesNoDlg*>(dialogs->getCurrentDialog());
    return notice && notice->getMessageLabel() ? notice->getMessageLabel()->getString() : std::string();
}

class ForgeDialogTest : public ForgeTest {
protected:
    // Plenty of everything, set after the base set-up, so that a test about materials or the queue
    // is not refused for its costs. A test about costs lowers the one resource it needs.
    void SetUp() override {
        ForgeTest::SetUp();
        data()->resources.wood = 100000;
        data()->resources.food = 100000;
        data()->resources.stone = 100000;
        data()->resources.iron = 100000;
        data()->playerInfo.gold = 100000;
    }
    // By default the dialog is ready to forge with no forge running. With ready false it opens in
    // view mode, and with forging true it shows the countdown.
    HVREquipForgeDlg* open(const std::string& item, bool ready = true, bool forging = false) {
        HVREquipForgeDlg* dialog = HVREquipForgeDlg::create(item, ready, forging);
        EXPECT_NE(dialog, nullptr);
        if (dialog) dialogs()->addDialogInView(dialog, true);
        return dialog;
    }
    // Taken before and after a click, the length of the request queue shows whether anything was
    // sent.
    static size_t requests() { return HVRNetController::shared()->getRequestQueue().size(); }
    static std::string label(HVREquipForgeDlg* dialog, const std::string& name) {
        HVRLabel* found = dialog->members().label(name);
        return found ? found->getString() : "<none>";
    }
    // Goes through the ten line nodes by name and gives the numbers of the visible ones in rising
    // order, so a test can compare the whole picture at once.
    static std::vector<int> shownLines(HVREquipForgeDlg* dialog) {
        std::vector<int> lines;
        for (int n = 1; n <= 10; ++n)
            if (dialog->members().isVisible("m_line_" + std::to_string(n))) lines.push_back(n);
        return lines;
    }
};

TEST_F(ForgeDialogTest, TwoOwnedLinesLockTheOtherSlotsAndShowTheirLines) {
    // The last digit of a material id is its quality: 4010003 is quality 3 of 4010000. A slot's
    // grade is one more than the quality, hence 4 and 2 below.
    count(4010003, 3);
    count(4020001, 5);
    // The 20 shortens the forge time by that percentage. The last value does the same for the
    // costs and is 0 here.
    building(HVREquipForgeDlg::kForgeBuilding, 20, 0);
    HVREquipForgeDlg* dialog = open("1100100");
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->getSlot(1).grade, 4) << "the best quality owned three times";
    EXPECT_EQ(dialog->getSlot(2).grade, 2);
    for (int k = 3; k <= 5; ++k) {
        EXPECT_TRUE(dialog->members().isVisible("m_cl_lock_" + std::to_string(k))) << k;
        EXPECT_FALSE(dialog->members().isVisible("m_num_label_" + std::to_string(k))) << k;
    }
    EXPECT_EQ(shownLines(dialog), (std::vector<int>{1, 2, 6, 8, 10}));
    EXPECT_EQ(label(dialog, "m_num_label_1"), "3/3");
    // 3600 s less the forge building's 20 per cent.
    EXPECT_EQ(dialog->getForgeSeconds(), 2880);
    // 2880 seconds are 48 minutes.
    EXPECT_EQ(label(dialog, "m_needTime_label"), "00:48:00");
    // The shown resource is the wood, the first cost.
    EXPECT_EQ(label(dialog, "m_resource_label"), "100");
    EXPECT_FALSE(dialog->isLackOfResource());
    // The chances of three quality-3 and three quality-1 units, titled without decimals.
    const auto expected = equipment()->MakeEquipmentPro({3, 3, 3, 1, 1, 1});
    // Button n shows entry n - 1 of the chances, and "%.0f" rounds to a whole number. Slot 2 owns
    // five units, but three enter the chances, as many as the recipe needs.
    for (int n = 1; n <= 6; ++n)
        EXPECT_EQ(dialog->members().button("m_pinzhiBtn_" + std::to_string(n))->getTitleForState(Control::State::NORMAL),
                  HVRCommonUtils::format("%.0f%%", static_cast<double>(expected[static_cast<size_t>(n - 1)])));
}

// A slot owned in no quality in the required count: grade 1, a red "0/3", no line, quality 0 in
// the chances; forging it is refused with "ES100001" and nothing is sent.
TEST_F(ForgeDialogTest, ASlotOwnedInNoQualityCountsAsQualityZeroAndIsNotForged) {
    count(4010003, 3);
    // Two units of quality 2 are one short of the three needed, so this quality does not count as
    // owned.
    count(4020002, 2);
    HVREquipForgeDlg* dialog = open("1100100");
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->getSlot(2).grade, 1);
    // The label counts the quality the slot fell back to, which is 0, and not the two units held
    // in quality 2.
    EXPECT_EQ(label(dialog, "m_num_label_2"), "0/3");
    EXPECT_EQ(dialog->members().label("m_num_label_2")->getColor(), Color3B::RED);
    EXPECT_EQ(shownLines(dialog), (std::vector<int>{1, 8, 10}));
    EXPECT_EQ(dialog->getChances(), equipment()->MakeEquipmentPro({3, 3, 3, 0, 0, 0}));
    const size_t before = requests();
    dialog->onForgeBtnClick();
    EXPECT_EQ(shownHintText(), "Materials missing");
    EXPECT_EQ(requests(), before);
}

// Every scaled cost is checked, not only the one shown: the wood shown is met, the food is not.
TEST_F(ForgeDialogTest, AnyCostShortRefusesTheForgeWhileTheShownOneIsMet) {
    count(4010000, 3);
    count(4020000, 3);
    // The recipe takes 5000 food, so this is short by one, while the 100 wood on show are covered.
    data()->resources.food = 4999;
    HVREquipForgeDlg* dialog = open("1100100");
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(label(dialog, "m_resource_label"), "100");
    EXPECT_EQ(dialog->members().label("m_resource_label")->getColor(), Color3B::WHITE);
    EXPECT_TRUE(dialog->isLackOfResource());
    const size_t before = requests();
    dialog->onForgeBtnClick();
    EXPECT_EQ(shownHintText(), "Not enough resources");
    EXPECT_EQ(requests(), before);
    // The building's second parameter scales the costs: 4999 food meet 5000 less 1 per cent.
    dialogs()->removeAllDialog();
    // The building is changed before the dialog is opened again. One per cent less makes 4950
    // food, which 4999 cover, and 99 wood.
    building(HVREquipForgeDlg::kForgeBuilding, 0, 1);
    HVREquipForgeDlg* cheaper = open("1100100");
    EXPECT_FALSE(cheaper->isLackOfResource());
    EXPECT_EQ(label(cheaper, "m_resource_label"), "99");
}

TEST_F(ForgeDialogTest, ABusyForgeQueueOffersItsSpeedUpAndSendsNothing) {
    count(4010000, 3);
    count(4020000, 3);
    const double now = data()->getWorldTime();
    // Materials and resources are all met, so the running queue is the one reason left to refuse.
    // It is busy with a different item, which blocks the forge just the same.
    queue(1101, 11, now - 100, now + 500, 1100303);
    HVREquipForgeDlg* dialog = open("1100100");
    ASSERT_NE(dialog, nullptr);
    const size_t before = requests();
    dialog->onForgeBtnClick();
    EXPECT_EQ(forgeNoticeText(dialogs()), "A forge runs");
    EXPECT_EQ(requests(), before);
}

TEST_F(ForgeDialogTest, ViewModeHidesTheChancesAndASixLineRecipeUsesFive) {
    HVREquipForgeDlg* viewed = open("1100200", false);
    ASSERT_NE(viewed, nullptr);
    EXPECT_FALSE(viewed->members().isVisible("m_bottom_node"));
    EXPECT_FALSE(viewed->members().isVisible("m_pinzhi_node"));
    EXPECT_TRUE(viewed->members().isVisible("m_lack_material_label"));
    EXPECT_EQ(label(viewed, "m_lack_material_label"), "Materials missing");
    // No material is owned here, yet the slots still carry the base ids of the recipe, quality 0,
    // in its order.
    const char* bases[] = {"4010000", "4020000", "4030000", "4040000", "4050000"};
    for (int k = 1; k <= 5; ++k) {
        EXPECT_EQ(viewed->getSlot(k).material, bases[k - 1]);
        // Each slot has a bit of its own: 1, 2, 4, 8 and 16 for slots 1 to 5.
        EXPECT_EQ(viewed->getSlot(k).flag, 1 << (k - 1));
    }
}

// A pick short of the count offers the combine dialog one quality lower (two for quality 5, none
// below 0); one met sets the slot.
TEST_F(ForgeDialogTest, TheChooserSetsAMetQualityAndOffersACombineForAShortOne) {
    // Slot 1 can be met in quality 0 or 2 and in no other, which gives the chooser both outcomes.
    count(4010000, 3);
    count(4010002, 4);
    count(4020000, 3);
    HVREquipForgeDlg* dialog = open("1100100");
    ASSERT_NE(dialog, nullptr);
    dialog->openChooser(1);
    EXPECT_EQ(dialog->getChooserSlot(), 1);
    EXPECT_TRUE(dialog->members().isVisible("m_popTip_1"));
    // One choice for each quality from 0 to 5, whether owned or not.
    EXPECT_EQ(dialog->members().node("m_material_node")->getChildrenCount(), 6u);
    EXPECT_FLOAT_EQ(dialog->members().node("m_arrow_1")->getPositionX(), 69);
    dialog->materialChooseTouched(2);
    EXPECT_EQ(dialog->getSlot(1).grade, 3);
    // Four units are owned, but the label stops at the number needed.
    EXPECT_EQ(label(dialog, "m_num_label_1"), "3/3");

    const struct {
        int picked;
        const char* combined;
        int quality;
    } cases[] = {{5, "4010003", 3}, {3, "4010002", 2}, {0, "4010000", 0}};
    // Quality 0 drops from three to one after the dialog was opened, so that the last case,
    // picking 0, is short as well. Its offer stays at 0, as there is no lower quality to combine
    // from.
    count(4010000, 1);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.picked);
        dialog->materialChooseTouched(c.picked);
        EXPECT_EQ(dialog->getPickedQuality(), c.picked);
        auto* notice = dynamic_cast<HVRYesNoDlg*>(dialogs()->getCurrentDialog());
        ASSERT_NE(notice, nullptr);
        EXPECT_NE(notice->getMessageLabel()->getString().find("Too few"), std::string::npos);
        // Agreeing to the notice opens the combine dialog, and the run after it gives the change
        // of dialogs its time.
        notice->keyPressedBtnOk();
        run(0.5f);
        auto* combine = dynamic_cast<HVREquipCombineDlg*>(dialogs()->getCurrentDialog());
        ASSERT_NE(combine, nullptr);
        EXPECT_EQ(combine->getItemId(), c.combined);
        EXPECT_EQ(combine->getQuality(), c.quality);
        // Taken away again so that the next pick starts from the forge dialog.
        dialogs()->removeDialog(combine, false);
        run(0.5f);
    }
}

TEST_F(ForgeDialogTest, TheForgingModeCountsDownAndClosesEverythingAtZero) {
    const double now = data()->getWorldTime();
    // A reference to the live queue entry is kept, because the test ends the forge later by
    // changing its time. With 100 seconds gone of 200, the bar stands at half and 100 seconds
    // remain, or 00:01:40.
    HVRQueueInfo& forge = queue(1101, 11, now - 100, now + 100, 1100101);
    HVREquipForgeDlg* dialog = open("1100100", true, true);
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->members().isVisible("m_progress_node"));
    EXPECT_FALSE(dialog->members().isVisible("m_requirement_node"));
    EXPECT_TRUE(dialog->members().isVisible("m_gold_coin"));
    EXPECT_EQ(label(dialog, "m_time_label"), "00:01:40");
    EXPECT_FLOAT_EQ(dialog->members().node("m_progress")->getScaleX(), 0.5f);
    ASSERT_NE(dialog->getEffectBatch(), nullptr);
    Node* batch = dialog->getEffectBatch();
    // A second call must find the batch already there. Adding another would draw the effect twice.
    dialog->showForgeProgress();
    EXPECT_EQ(dialog->getEffectBatch(), batch) << "one effect batch per dialog";
    // Touches do nothing while it runs.
    Touch touch;
    // The x of 69 is where the chooser's arrow stands for slot 1, so the check afterwards is on
    // that slot's tip.
    touch.setTouchInfo(0, Vec2(69, 378), true);
    dialog->onTouchEnded(&touch, nullptr);
    EXPECT_FALSE(dialog->members().isVisible("m_popTip_1"));
    // Moving the end to now stands for a finished forge. The run is a little over a second, so
    // that at least one tick of the countdown sees it.
    forge.updateTime = now;
    run(1.2f);
    EXPECT_EQ(dialogs()->getCurrentDialog(), nullptr);
}

// Uses the plain forge fixture, without the full stores, since these tests look at rows and do not
// send a forge.
class ForgeListTest : public ForgeTest {};

TEST_F(ForgeListTest, TheListShowsItsCategoryAndMarksTheRunningForge) {
    HVRSafeObject<HVREquipForgeListDlg> list(HVREquipForgeListDlg::create(0));
    ASSERT_TRUE(list);
    EXPECT_EQ(list->getItemIds(), (std::vector<int>{1100100, 1100200}));
    EXPECT_EQ(list->tableCellSizeForIndex(list->getTable(), 1), Size(640, 130));
    // Two recipes fill indexes 0 and 1, and an index past the end has no size. A category out of
    // range, as 7 below, still gives a list, but an empty one.
    EXPECT_EQ(list->tableCellSizeForIndex(list->getTable(), 2), Size::ZERO);
    HVRSafeObject<HVREquipForgeListDlg> outside(HVREquipForgeListDlg::create(7));
    ASSERT_TRUE(outside);
    EXPECT_TRUE(outside->getItemIds().empty());

    const double now = data()->getWorldTime();
    // A queued id is the recipe's id plus the quality in the last digit, so 1100100 and 1100103
    // both belong to this row. 1100113 differs in the tens and 2100103 in the first digit, and
    // neither may mark it.
    const struct {
        int queued;
        bool marked;
    } cases[] = {{1100103, true}, {1100100, true}, {1100113, false}, {2100103, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.queued);
        // Cleared in each round so that an entry of the case before cannot mark the row.
        data()->queues.clear();
        queue(1101, 11, now - 10, now + 50, c.queued);
        HVRSafeObject<HVREquipForgeListCell> row(HVREquipForgeListCell::create("1100100", 0));
        ASSERT_TRUE(row);
        EXPECT_EQ(row->isCurrentForging(), c.marked);
        EXPECT_EQ(row->members().isVisible("m_jd_bg"), c.marked);
    }
    data()->queues.clear();
    HVRSafeObject<HVREquipForgeListCell> idle(HVREquipForgeListCell::create("1100100", 0));
    EXPECT_FALSE(idle->isCurrentForging());
}

TEST_F(ForgeListTest, ARowOffersTheForgeOnlyWithEveryLineOwned) {
    count(4010000, 3);
    count(4020001, 3);
    HVRSafeObject<HVREquipForgeListCell> ready(HVREquipForgeListCell::create("1100100", 0));
    EXPECT_TRUE(ready->members().isVisible("m_forgeBtn"));
    EXPECT_FALSE(ready->members().isVisible("m_viewBtn"));
    EXPECT_FALSE(ready->members().isVisible("m_tip_label"));
    // One unit below the three needed turns the same row from forging to viewing once setData runs
    // again, so a reused row must switch both buttons and the tip.
    count(4020001, 2);
    ready->setData("1100100", 0);
    EXPECT_FALSE(ready->members().isVisible("m_forgeBtn"));
    EXPECT_TRUE(ready->members().isVisible("m_viewBtn"));
    EXPECT_EQ(ready->members().label("m_tip_label")->getString(), "Materials missing");
    EXPECT_EQ(ready->members().label("m_name_label")->getString(), "Helm");
    EXPECT_EQ(ready->members().label("m_lv_label")->getString(), "Lv 5");
    // The view button opens the forge in view mode.
    ready->onClickViewBtn();
    auto* forge = dynamic_cast<HVREquipForgeDlg*>(dialogs()->getCurrentDialog());
    ASSERT_NE(forge, nullptr);
    EXPECT_FALSE(forge->members().isVisible("m_pinzhi_node"));
}

// A speed-up or finish ends the row's countdown at the next tick: the queue is read each second.
TEST_F(ForgeListTest, ARowsCountdownFollowsTheQueue) {
    const double now = data()->getWorldTime();
    HVRQueueInfo& forge = queue(1101, 11, now - 100, now + 300, 1100100);
    HVREquipForgeListCell* row = HVREquipForgeListCell::create("1100100", 0);
    ASSERT_NE(row, nullptr);
    // The row has to be in the running tree, or its timer would not tick.
    container->addChild(row);
    EXPECT_EQ(row->getRemaining(), 300);
    EXPECT_EQ(row->members().label("m_time_label")->getString(), "00:05:00");
    // The row holds no fixed end time of its own: changing the queue entry is enough, and the next
    // tick hides the bar and puts its scale back to full.
    forge.updateTime = now;
    run(1.1f);
    EXPECT_FALSE(row->members().isVisible("m_jd_bg"));
    EXPECT_FLOAT_EQ(row->members().node("m_jd")->getScaleX(), 1.f);
    row->removeFromParent();
}

// The forge against the development server: the tools of the chosen qualities, the queue.
class ForgeDialogRoadTest : public ForgeRoadTest {};

TEST_F(ForgeDialogRoadTest, AForgeSendsTheChosenQualitiesAndShowsItsQueue) {
    data()->resources.wood = 100000;
    data()->resources.food = 100000;
    count(4010003, 3);
    count(4020001, 3);
    HVREquipForgeDlg* dialog = HVREquipForgeDlg::create("1100100", true, false);
    ASSERT_NE(dialog, nullptr);
    HVRDialogController::getInstance()->addDialogInView(dialog, true);
    dialog->onForgeBtnClick();
    settleReplies();
    // The tools carry the full ids with the chosen qualities, in the order of the slots, and not
    // the base ids of the recipe.
    EXPECT_EQ(lastSent("equipment.create"), (json{{"itemId", "1100100"}, {"tools", {"4010003", "4020001"}}}));
    // Three were owned and three used, so none is left once the answer is in.
    EXPECT_EQ(tools()->getToolInfoById(4010003)->getCNT(), 0) << "the used materials";
    EXPECT_TRUE(dialog->members().isVisible("m_progress_node")) << "the success shows the forge";
    bool queued = false;
    // The forge is looked for by its queue type, 11, since the key under which the server's answer
    // files it does not matter here.
    for (const auto& entry : data()->queues) queued = queued || entry.second.type == 11;
    EXPECT_TRUE(queued);
}

}  // namespace
