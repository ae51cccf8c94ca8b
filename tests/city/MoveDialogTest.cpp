/*
 * Checks what moving a building costs and how its dialog ends. The fixture puts one building at
 * position 20 and picks it and the empty position 25 through the city controller, which opens the
 * dialog. The first test goes through the ways to pay, by item, by gold or not at all, and reads
 * the price from the sent build.move command; the second checks that a touch outside the panel
 * returns to choosing the target. Move mode and dialogs outlast a single pick, so they are reset
 * between cases.
 */
#include <gtest/gtest.h>

#include "Ext/GUI/HVRLabel.h"
#include "city/CityFixture.h"
#include "controller/HVRToolController.h"
#include "model/HVRDictReader.h"
#include "view/dialog/building/HVRMoveBuildingDlg.h"

using namespace engine;

namespace {

class MoveDialogTest : public CityTest {
protected:
    void SetUp() override {
        CityTest::SetUp();
        putBuilding(412000, 20, 3, "b-20");
        dialogs();
    }
    static HVRToolInfo* moveItem() {
        return HVRToolController::getInstance()->getToolInfoById(HVRMoveBuildingDlg::kMoveItem);
    }
    // Move mode with positions 20 and 25 picked: the second pick opens the dialog.
    HVRMoveBuildingDlg* pickTwo() const {
        city()->OpenMoveBuild();
        city()->SetMoveBuildPos(20);
        city()->SetMoveBuildPos(25);
        return dynamic_cast<HVRMoveBuildingDlg*>(dialogs()->getCurrentDialog());
    }
    // Returns the gold of the first build.move, so clearSent() has to run before each case. -1
    // means that no move was sent, which differs from 0, a move paid with an item.
    static int moveGold() {
        for (CommandBase* command : sent())
            if (command->getCommand() == "build.move") return HVRDictReader::getInt(command->getData(), "gold");
        return -1;
    }
};

TEST_F(MoveDialogTest, AnOwnedItemMovesForNothingElseTheTruncatedPriceOrTheGoldNotice) {
    // The fraction is cut before the price is compared: 150.7 becomes 150, and 150 gold are
    // enough. A price of 0 or below shows as 0 and disables the button; a click then neither sends
    // nor closes, so the building can't be moved for nothing.
    struct Case {
        const char* name;
        int owned;
        double price;
        int gold;
        const char* priceText;
        bool goldShown, red;
        int sentGold;  // -1: nothing sent
        bool closes;
    } cases[] = {
        {"one item, no gold", 1, 150, 0, "150", false, false, 0, true},
        {"no item, enough gold", 0, 150.0, 200, "150", true, false, 150, true},
        {"no item, a price with a fraction", 0, 150.7, 150, "150", true, false, 150, true},
        {"no item, short gold", 0, 150, 100, "150", true, true, -1, true},
        {"no item, broken price", 0, -5, 100, "0", true, false, -1, false},
        {"no item, no price", 0, 0, 100, "0", true, false, -1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The rows with a broken price leave the dialog open and move mode on. Without these three
        // resets the next pickTwo() would start from the leftover picks and the old command.
        clearSent();
        dialogs()->removeAllDialog();
        city()->CancelMoveBuild();
        moveItem()->setCNT(c.owned);
        moveItem()->price = c.price;
        data()->playerInfo.gold = c.gold;
        HVRMoveBuildingDlg* dialog = pickTwo();
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->getPriceLabel()->getString(), c.priceText);
        EXPECT_EQ(dialog->getGoldNode()->isVisible(), c.goldShown);
        EXPECT_EQ(dialog->getToolNode()->isVisible(), !c.goldShown);
        EXPECT_EQ(dialog->getPriceLabel()->getColor() == Color3B(255, 0, 0), c.red);
        EXPECT_EQ(dialog->getOkButton()->isEnabled(), c.closes);
        // The click may close the dialog and drop its last reference, but its parent is read
        // afterwards. The extra reference keeps it alive until the release below.
        dialog->retain();
        dialog->onOKClick();
        EXPECT_EQ(moveGold(), c.sentGold);
        EXPECT_EQ(dialog->getParent() == nullptr, c.closes) << "the dialog closed";
        dialog->release();
        // Nothing sent but closed describes the one case with a valid price and too little gold;
        // the broken prices send nothing either but stay open.
        if (c.sentGold < 0 && c.closes) {
            EXPECT_FALSE(city()->isMoveMode()) << "short gold ends the move mode";
            EXPECT_NE(dynamic_cast<HVRYesNoDlg*>(dialogs()->getCurrentDialog()), nullptr) << "the gold notice";
        }
    }
}

TEST_F(MoveDialogTest, ATouchOutsideThePanelTakesBackOnlyTheSecondPick) {
    HVRMoveBuildingDlg* dialog = pickTwo();
    ASSERT_NE(dialog, nullptr);
    Node* panel = dialog->getTouchNode();
    Touch inside;
    // The point is given in the panel's own space and converted, so the test holds wherever the
    // dialog is placed.
    inside.setTouchInfo(0, panel->convertToWorldSpace(Vec2(10, 10)), true);
    EXPECT_TRUE(dialog->onTouchBegan(&inside, nullptr));
    dialog->onTouchEnded(&inside, nullptr);
    EXPECT_EQ(dialogs()->getCurrentDialog(), dialog);
    EXPECT_EQ(city()->getMoveList(), (std::vector<int>{20, 25}));
    Touch outside;
    // -20, -20 lies left of and below the panel's origin and so outside it.
    outside.setTouchInfo(0, panel->convertToWorldSpace(Vec2(-20, -20)), true);
    dialog->onTouchEnded(&outside, nullptr);
    // Just 25 is taken back: 20 and the move mode remain, so another target can be picked at once,
    // and no command was sent.
    EXPECT_EQ(city()->getMoveList(), (std::vector<int>{20}));
    EXPECT_TRUE(city()->isMoveMode());
    EXPECT_EQ(dialogs()->getCurrDlgCount(), 0);
    EXPECT_TRUE(sentNames().empty());
}

}  // namespace
