// The titan's skill rows, buff pop-up and shop on their own: what a row shows, what a touch opens
// or closes, and replies the rows take from a queued purchase.

#include "titan/TitanDialogData.h"
#include "titan/TitanFixture.h"
#include "Ext/GUI/HVRLabel.h"
#include "command/CommandBase.h"
#include "controller/HVRDialogController.h"
#include "controller/HVRNetController.h"
#include "model/HVRTitanHeroInfo.h"
#include "model/HVRTitanSkillInfo.h"
#include "support/LocalTables.h"
#include "view/dialog/HVRTitanBuffDlg.h"
#include "view/dialog/HVRTitanScrollDlg.h"
#include "view/dialog/HVRTitanSkillCell.h"
#include "view/dialog/HVRTitanSkillDlg.h"

using namespace engine;
using nlohmann::json;

namespace {

// Every test starts with 1200 light balls and the skill 2820001 at level 1. Touches go straight to
// the handlers of rows and dialogs, and purchases are answered through the request queue, so no
// server takes part.
class TitanDialogsTest : public TitanTest {
protected:
    void SetUp() override {
        TitanTest::SetUp();
        // Loaded after the base set-up and before the game begins, so that the hero is built from
        // these tables.
        loadLocalTables(kTitanDialogTexts, kTitanDialogDatabase);
        begin({{"supplyNum", "1200"}, {"skills", json::array({{{"skillId", "2820001"}, {"skillLevel", "1"}}})}});
    }
    void TearDown() override {
        // The dialogs go first, while the game they show is still set up.
        dialogs()->removeAllDialog();
        TitanTest::TearDown();
    }

    // The hero's information keeps ownership of the skill. An unknown id throws from at() and so
    // fails the test.
    static HVRTitanSkillInfo* skill(const std::string& id) { return titan()->getHeroInfo()->getSkills().at(id).get(); }
    // The middle of a node, in window points.
    static Vec2 middleOf(Node* node) {
        const Size size = node->getContentSize();
        return node->convertToWorldSpace(Vec2(size.width / 2, size.height / 2));
    }
    // A touch from one point to another, handed to a node's handlers; whether it was claimed.
    template <typename Target>
    static bool drag(Target* target, const Vec2& from, const Vec2& to) {
        // One touch object serves all three calls, so the handlers can compare the end point with
        // the start.
        Touch touch;
        touch.setTouchInfo(0, from, true);
        // A touch that was not claimed gets no move and no end, as an event dispatcher would treat
        // it.
        if (!target->onTouchBegan(&touch, nullptr)) return false;
        touch.setTouchInfo(0, to, false);
        target->onTouchMoved(&touch, nullptr);
        target->onTouchEnded(&touch, nullptr);
        return true;
    }
    HVRTitanSkillDlg* openSkills() {
        auto* dialog = dynamic_cast<HVRTitanSkillDlg*>(dialogs()->createDialog("HVRTitanSkillDlg"));
        // The result is null if the manager creates no dialog of this class, so callers check it.
        // The step gives the dialog a frame before its rows are read.
        if (dialog) dialogs()->addDialogInView(dialog, true, false);
        step();
        return dialog;
    }
    static HVRTitanSkillCell* firstRow(HVRTitanSkillDlg* dialog) {
        return dynamic_cast<HVRTitanSkillCell*>(dialog->getTable()->cellAtIndex(0));
    }
    // The newest waiting command of that name, answered with the parameters.
    static bool answer(const std::string& cmd, const json& params) {
        // Holds the command while it handles the reply, since it may leave the queue on the way.
        // The loop has no break, so the last match wins; without a match the answer is false.
        HVRSafeObject<CommandBase> found;
        for (const auto& command : HVRNetController::shared()->getRequestQueue())
            if (command->getCommand() == cmd) found = command.get();
        return found && found->handleRecieve(titanDict({{"cmd", cmd}, {"params", params}}));
    }
};

// Skill 2820001 names two buffs, "2830001;1" and "2830002;3", and the number after each id is the
// skill level it needs. The test follows both slots as the level and the unlocked buffs change.
TEST_F(TitanDialogsTest, BuffSlotsShowWhatIsLockedReadyOrUnlocked) {
    HVRTitanSkillCell* row = HVRTitanSkillCell::create("2820001");
    ASSERT_NE(row, nullptr);
    container->addChild(row);
    struct Slot {
        const char* buffId;
        const char* level;
        Color3B tint;
        bool glow;
    };
    // Goes through all slots of the row. Those beyond the given list must be hidden and have an
    // empty id, so a short list also checks the unused slots.
    auto check = [row](const std::vector<Slot>& slots) {
        for (int i = 0; i < HVRTitanSkillCell::kBuffSlots; ++i) {
            SCOPED_TRACE(i);
            const bool shown = i < static_cast<int>(slots.size());
            EXPECT_EQ(row->getBuffNode(i)->isVisible(), shown);
            EXPECT_EQ(row->getBuffId(i), shown ? slots[i].buffId : "");
            if (!shown) continue;
            EXPECT_EQ(row->getBuffLevelLabel(i)->getString(), slots[i].level);
            EXPECT_EQ(row->getBuffIcon(i)->getColor(), slots[i].tint);
            EXPECT_EQ(row->getBuffNode(i)->getChildByTag(HVRTitanSkillCell::kGlowTag) != nullptr, slots[i].glow);
        }
    };
    const Color3B grey(90, 90, 90), plain(255, 255, 255);
    // Level 1: the first buff is ready to unlock (grey with the glow), the second waits for level 3.
    check({{"2830001", "1级", grey, true}, {"2830002", "3级", grey, false}});
    // Unlocking changes the hero's data; the row is then redrawn by hand, because no dialog is
    // open to do it.
    titan()->unlockBuff("2820001", "2830001");
    row->setBuffIcons();
    check({{"2830001", "1级", plain, false}, {"2830002", "3级", grey, false}});
    // Redrawn again: one glow at most per slot.
    skill("2820001")->setCurLevel(3);
    row->setBuffIcons();
    row->setBuffIcons();
    // At level 3 the second buff becomes ready, so the glow appears, but the icon stays grey until
    // the buff is unlocked.
    check({{"2830001", "1级", plain, false}, {"2830002", "3级", grey, true}});
    EXPECT_EQ(row->getBuffNode(1)->getChildrenCount(), 3u) << "icon, label and one glow";
}

TEST_F(TitanDialogsTest, ARowOpensABuffOnATapAndNothingOnADrag) {
    HVRSafeObject<HVRTitanSkillDlg> dialog(openSkills());
    ASSERT_NE(dialog.get(), nullptr);
    HVRTitanSkillCell* row = firstRow(dialog.get());
    ASSERT_NE(row, nullptr);
    ASSERT_TRUE(row->isRunning());
    // Slot 1 is used because its buff is still locked at level 1; the pop-up must open all the
    // same.
    const Vec2 secondBuff = middleOf(row->getBuffNode(1));

    // Dragged by 30 points: no pop-up.
    EXPECT_TRUE(drag(row, secondBuff, secondBuff + Vec2(0, 30)));
    EXPECT_EQ(dialogs()->getCurrDlgCount(), 1);
    // A tap: the pop-up of that slot's buff, with its price.
    EXPECT_TRUE(drag(row, secondBuff, secondBuff + Vec2(12, 12)));
    ASSERT_EQ(dialogs()->getCurrDlgCount(), 2);
    auto* popUp = dynamic_cast<HVRTitanBuffDlg*>(dialogs()->getCurrentDialog());
    ASSERT_NE(popUp, nullptr);
    EXPECT_EQ(popUp->getBuffId(), "2830002");
    EXPECT_EQ(popUp->getPriceLabel()->getString(), "900 ");
    EXPECT_EQ(popUp->getUnlockLevel(), 3);

    // Closed by a touch outside its body: the skill dialog recomputes, the row redraws.
    titan()->unlockBuff("2820001", "2830001");
    // The unlock above told no dialog. Closing the pop-up must bring the new damage to the skill
    // dialog: 100 of the hero, 10 of the skill at level 1 and 5 of the buff make 115.
    EXPECT_TRUE(drag(popUp, Vec2(1, 1), Vec2(1, 1)));
    // Closing takes some frames, so the dialogs are counted after ten steps.
    step(0.1f, 10);
    EXPECT_EQ(dialogs()->getCurrDlgCount(), 1);
    EXPECT_DOUBLE_EQ(titan()->getHeroDamage(), 115);
    EXPECT_EQ(dialog->getDpsLabel()->getString(), "DPS 115 ");
    EXPECT_EQ(row->getBuffNode(0)->getChildByTag(HVRTitanSkillCell::kGlowTag), nullptr);

    // The icon shows the description while the finger is on it.
    Touch touch;
    touch.setTouchInfo(0, middleOf(row->getIconNode()), true);
    // The handlers are called one by one, because drag() would end the touch before the
    // description could be seen.
    ASSERT_TRUE(row->onTouchBegan(&touch, nullptr));
    EXPECT_TRUE(dialog->getDescriptionNode()->isVisible());
    EXPECT_EQ(dialog->getDescriptionLabel()->getString(), "Strike\nHits harder");
    row->onTouchEnded(&touch, nullptr);
    EXPECT_FALSE(dialog->getDescriptionNode()->isVisible());
    // Outside the row's touch area the row takes nothing.
    EXPECT_FALSE(drag(row, middleOf(row->getCellNode()) + Vec2(0, 400), middleOf(row->getCellNode())));
}

// A dialog closes when the touch both begins and ends outside its list. A finger that slides in or
// out must leave it open, so a drag begun on the list cannot close it by accident.
TEST_F(TitanDialogsTest, TouchesOutsideTheListCloseTheSkillsAndTheShop) {
    struct Case {
        const char* name;
        bool beginInside, endInside, closes;
    };
    const Case cases[] = {{"outside to outside", false, false, true},
                          {"outside to inside", false, true, false},
                          {"inside to outside", true, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (const char* className : {"HVRTitanSkillDlg", "HVRTitanScrollDlg"}) {
            SCOPED_TRACE(className);
            HVRBaseDialog* dialog = dialogs()->createDialog(className);
            ASSERT_NE(dialog, nullptr);
            dialogs()->addDialogInView(dialog, true, false);
            step();
            // Each dialog is cast to its own class to reach its list background, and the rest of
            // the loop then treats both alike.
            Node* list = dynamic_cast<HVRTitanSkillDlg*>(dialog)
                             ? static_cast<Node*>(static_cast<HVRTitanSkillDlg*>(dialog)->getListBg())
                             : static_cast<Node*>(static_cast<HVRTitanScrollDlg*>(dialog)->getListBg());
            const Vec2 inside = middleOf(list);
            // Five points left of and below the list's corner, so this is just outside whatever
            // the list's size is.
            const Vec2 outside = list->convertToWorldSpace(Vec2(-5, -5));
            Touch touch;
            touch.setTouchInfo(0, c.beginInside ? inside : outside, true);
            // A dialog may decline the touch; then no end is sent, and the count below still has
            // to match the case.
            if (dialog->onTouchBegan(&touch, nullptr)) {
                touch.setTouchInfo(0, c.endInside ? inside : outside, false);
                dialog->onTouchEnded(&touch, nullptr);
            }
            step(0.1f, 10);
            EXPECT_EQ(dialogs()->getCurrDlgCount(), c.closes ? 0 : 1);
            // Clears a dialog that was meant to stay open, so the next pass counts from zero.
            dialogs()->removeAllDialog();
            step();
        }
    }
}

// The row asks for level 2 from level 1. A stated level is used when it is a usable number; a
// missing one, 99 with a top level of 3, -4 or "two" must leave the level asked for.
TEST_F(TitanDialogsTest, ALevelTheReplyCannotStateLeavesTheLevelAsked) {
    struct Case {
        const char* name;
        json reply;
        unsigned level;
    };
    const Case cases[] = {{"stated", {{"supplyNum", "1000"}, {"level", "2"}}, 2u},
                          {"missing", {{"supplyNum", "1000"}}, 2u},
                          {"past the top", {{"supplyNum", "1000"}, {"level", "99"}}, 2u},
                          {"negative", {{"supplyNum", "1000"}, {"level", "-4"}}, 2u},
                          {"no number", {{"supplyNum", "1000"}, {"level", "two"}}, 2u}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The previous pass raised the skill to 2 and moved the baseline, so both are put back
        // before the dialog is built from them.
        skill("2820001")->setCurLevel(1);
        titan()->setPurchaseLightBall(1200);
        HVRSafeObject<HVRTitanSkillDlg> dialog(openSkills());
        ASSERT_NE(dialog.get(), nullptr);
        HVRTitanSkillCell* row = firstRow(dialog.get());
        ASSERT_NE(row, nullptr);
        // Calls the button's handler directly; this queues the request "update.skill.hung", which
        // the next line answers.
        row->onLearnBtnClick(nullptr, Control::EventType::TOUCH_UP_INSIDE);
        ASSERT_TRUE(answer("update.skill.hung", c.reply));
        EXPECT_EQ(skill("2820001")->getCurLevel(), c.level);
        // The row is fetched again because the reply may have made the table rebuild its rows, and
        // the old pointer must not be used after that.
        row = firstRow(dialog.get());
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->getLevelLabel()->getString(), std::to_string(c.level) + "级");
        dialogs()->removeAllDialog();
        step();
    }
}

}  // namespace
