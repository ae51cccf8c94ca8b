// The forge's material cell and the obtained-equipment pop-up with their layouts.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Ext/GUI/HVRLabel.h"
#include "Ext/HVRStoreNotifications.h"
#include "heroes/HeroesFixture.h"
#include "view/dialog/equipment/HVREquipMaterialCell.h"
#include "view/dialog/equipment/HVREquipShowInfoDlg.h"

using namespace engine;

namespace {

// Builds the two views directly from known data and reads back their labels, frames and child
// nodes; the pop-up is then also opened through the dialog controller and closed by hand-made
// touches and by its button. The class adds nothing to HeroesTest except a suite name of its own.
class EquipmentViewsTest : public HeroesTest {};

TEST_F(EquipmentViewsTest, AMaterialCellShowsItsPictureQualityAndCount) {
    // The frames must be in the cache before a cell is created, as the test looks for them by
    // name. They share one picture and rectangle, so only the name tells which was chosen.
    for (const char* frame : {"tool_1.png", "tool_3.png", "tool_5.png", "mat_iron.png"})
        SpriteFrameCache::getInstance()->addSpriteFrame(SpriteFrame::create("cells_test.png", Rect(0, 0, 60, 60)), frame);
    // The background's number is the quality plus one: 2 gives "tool_3.png", 0 gives "tool_1.png".
    // A count of -1 hides the label, whereas 0 is a real count and is shown as "0".
    const struct {
        const char* item;
        int quality, count;
        bool shown;
        const char* text;
        const char* frame;
    } cases[] = {{"300010", 2, -1, false, "", "tool_3.png"}, {"300010", 4, 0, true, "0", "tool_5.png"},
                 {"300010", 0, 12, true, "12", "tool_1.png"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.count);
        HVRSafeObject<HVREquipMaterialCell> cell(HVREquipMaterialCell::create(c.item, c.quality, c.count));
        ASSERT_TRUE(cell);
        EXPECT_EQ(cell->getCount(), c.count);
        ASSERT_NE(cell->getCountLabel(), nullptr);
        EXPECT_EQ(cell->getCountLabel()->isVisible(), c.shown);
        if (c.shown) {
            EXPECT_EQ(cell->getCountLabel()->getString(), c.text);
        }
        EXPECT_EQ(cell->getQualityFrame()->getDisplayName(), c.frame);
        EXPECT_EQ(cell->getIcon()->getDisplayName(), "mat_iron.png");
        EXPECT_NE(cell->getTouchableNode(), nullptr);
    }
}

// The piece carries six effects with 106 listed first, so the test would fail if they were shown
// in the order given or if more than four were placed.
TEST_F(EquipmentViewsTest, ThePopUpShowsThePieceWithFourOfItsEffects) {
    // The piece has to be known to the equipment controller first, because the pop-up is given
    // only its uuid.
    equipment()->retInitData(heroes::dict({{"heroEquips",
                                            {{{"uuid", "p"}, {"itemId", "1000102"}, {"power", "30"},
                                              {"attr", "106,6|101,1.5|102,2|103,3|104,4|105,5"}}}}}));
    PostLog touches({notice::kCloseTouch});
    HVRSafeObject<HVREquipShowInfoDlg> popUp(HVREquipShowInfoDlg::create("p"));
    ASSERT_TRUE(popUp);
    EXPECT_EQ(popUp->getTitle()->getString(), "Steel Helm");
    EXPECT_EQ(popUp->getDescLabel()->getString(), "A helm of steel");
    EXPECT_EQ(popUp->getConfirmButton()->getTitleForState(Control::State::NORMAL), "OK");
    EXPECT_GT(popUp->getEquipIcon()->getChildrenCount(), 0u);
    // In effect id order, the first four; each value in green with two decimals.
    const char* shown[] = {"Attack +[color=ff00ff00]1.50[/color]", "Defence +[color=ff00ff00]2.00[/color]",
                           "Speed +[color=ff00ff00]3.00[/color]", "Load +[color=ff00ff00]4.00[/color]"};
    for (int i = 0; i < HVREquipShowInfoDlg::kEffects; ++i) {
        ASSERT_EQ(popUp->getEffectNode(i)->getChildrenCount(), 1u) << i;
        auto* label = dynamic_cast<Label*>(popUp->getEffectNode(i)->getChildren().at(0));
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->getString(), shown[i]);
        EXPECT_EQ(label->getAnchorPoint(), Vec2(0, 0.5f));
    }
    // An index past the last effect place yields null rather than a node.
    EXPECT_EQ(popUp->getEffectNode(4), nullptr);

    // Open: the bag below takes no touches; a tap inside keeps it, one outside closes it.
    ASSERT_GE(dialogs()->addDialog(popUp.get(), false, true), 0);
    run(0.2f);
    EXPECT_EQ(touches.objectsOf(notice::kCloseTouch), std::vector<std::string>{"0"});
    Node* area = popUp->getTouchArea();
    const Size size = area->getContentSize();
    Touch inside;
    // The point is taken from the touch area itself and converted to world space, so the test
    // holds wherever the pop-up is laid out.
    inside.setTouchInfo(0, area->convertToWorldSpace(Vec2(size.width / 2, size.height / 2)), true);
    EXPECT_TRUE(popUp->onTouchBegan(&inside, nullptr)) << "every touch is taken";
    popUp->onTouchEnded(&inside, nullptr);
    run(0.5f);
    // Half a second has passed, time enough for a close to show if the inside tap had started one.
    EXPECT_EQ(dialogs()->getCurrentDialog(), popUp.get());
    Touch outside;
    // Centred across but 40 below the area's lower edge, so the tap is outside through its height
    // alone.
    outside.setTouchInfo(0, area->convertToWorldSpace(Vec2(size.width / 2, -40)), true);
    // The beginning of a touch is taken here as well; it is the end of the touch that closes the
    // pop-up.
    EXPECT_TRUE(popUp->onTouchBegan(&outside, nullptr));
    popUp->onTouchEnded(&outside, nullptr);
    run(0.5f);
    EXPECT_EQ(dialogs()->getCurrentDialog(), nullptr);
    // "0" was posted at the opening and "1" follows at the closing, so the bag takes touches
    // again.
    EXPECT_EQ(touches.objectsOf(notice::kCloseTouch), (std::vector<std::string>{"0", "1"}));

    // The confirm button closes it too; a piece not owned shows nothing of its own.
    HVREquipShowInfoDlg* again = HVREquipShowInfoDlg::create("p");
    ASSERT_GE(dialogs()->addDialog(again, false, true), 0);
    run(0.2f);
    // Calls the button's handler directly, so this part does not depend on where the button lies.
    again->onConfirmDisassembleBtnClick();
    run(0.5f);
    EXPECT_EQ(dialogs()->getCurrentDialog(), nullptr);
    // An unknown uuid still yields a pop-up, with an empty title and no icon or effect, so callers
    // cannot take a non-null result as proof that the piece exists.
    HVRSafeObject<HVREquipShowInfoDlg> unknown(HVREquipShowInfoDlg::create("gone"));
    ASSERT_TRUE(unknown);
    EXPECT_EQ(unknown->getTitle()->getString(), "");
    EXPECT_EQ(unknown->getEquipIcon()->getChildrenCount(), 0u);
    EXPECT_EQ(unknown->getEffectNode(0)->getChildrenCount(), 0u);
}

}  // namespace
