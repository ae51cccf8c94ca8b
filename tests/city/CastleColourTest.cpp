// The castle colour picker and the item use it sends: what it preselects, what a save sends or
// opens, and what each reply of "item.use" leaves in the game data.

#include <gtest/gtest.h>

#include "Ext/HVRCityNotifications.h"
#include "Ext/HVRWorldNotifications.h"
#include "city/CityFixture.h"
#include "command/ToolCommands.h"
#include "controller/HVRGuideController.h"
#include "controller/HVRGuideOverlay.h"
#include "controller/HVRSceneController.h"
#include "controller/HVRToolController.h"
#include "model/HVRDictReader.h"
#include "support/PostLog.h"
#include "view/dialog/city/HVRChangeCastleColorDlg.h"
#include "view/dialog/storeAndBag/HVRBatchBuyItemDlg.h"
#include "view/guiExt/ColorTypeScrollView.h"

using namespace engine;

namespace {

// The reply table in the last test spells this id out as 208007, so the two must change together.
constexpr int kColourUseItem = HVRChangeCastleColorDlg::kColourItem;

class CastleColourTest : public CityTest {
protected:
    void SetUp() override {
        CityTest::SetUp();
        loadLocalTables("20000006=Sky\n20000010=Sand\n101274=Save\n", nullptr);
        data()->playerInfo.buildingColor = 3;
        dialogs();
        // A notice can be counted only once it is observed, so both are registered before a test
        // opens a picker.
        posts.observe(notice::kUpdateBuildingColor);
        posts.observe(notice::kGuideIndexChange);
    }
    static HVRToolInfo* item() { return HVRToolController::getInstance()->getToolInfoById(kColourUseItem); }
    HVRChangeCastleColorDlg* openPicker() {
        HVRChangeCastleColorDlg* dialog = HVRChangeCastleColorDlg::create(0);
        dialogs()->addDialogInView(dialog, true, false, false);
        return dialog;
    }
    // Runs through all sent commands and keeps the last match, so it gives the newest "item.use",
    // or null when none was sent.
    static CommandBase* lastItemUse() {
        CommandBase* found = nullptr;
        for (CommandBase* command : sent())
            if (command->getCommand() == "item.use") found = command;
        return found;
    }
    PostLog posts;
};

TEST_F(CastleColourTest, ThePickerOpensAtThePlayersColourWithTheSaveButtonHidden) {
    HVRChangeCastleColorDlg* dialog = openPicker();
    ASSERT_NE(dialog->getPicker(), nullptr);
    // The picker lists the colours backwards: the colour is 9 less the index. Colour 3 stands at
    // index 6, and index 4 below gives colour 5.
    EXPECT_EQ(dialog->getPicker()->getSelectedIndex(), 6);
    EXPECT_EQ(dialog->getChosenColour(), 3);
    EXPECT_EQ(dialog->getNameLabel()->getString(), "Sky") << "the name of key 20000006";
    // The button is tied to a change: hidden while the chosen colour is the player's own, shown
    // once another is picked.
    EXPECT_FALSE(dialog->getSaveButton()->isVisible());
    EXPECT_EQ(dialog->getCountLabel()->getString(), "x0");

    dialog->refeash(4);
    EXPECT_EQ(dialog->getChosenColour(), 5);
    EXPECT_EQ(dialog->getNameLabel()->getString(), "Sand");
    EXPECT_TRUE(dialog->getSaveButton()->isVisible());
    // -1 and 10 lie just outside the ten entries 0 to 9; colour 5, picked through index 4, must
    // survive both.
    for (int index : {-1, 10}) {
        dialog->refeash(index);
        EXPECT_EQ(dialog->getChosenColour(), 5) << index << " is no entry";
    }
    // The key is 20000000 plus twice the colour: 0 gives 20000000, 3 gives 20000006 and 9 gives
    // 20000018.
    EXPECT_EQ(HVRChangeCastleColorDlg::colourNameKey(0), "20000000");
    EXPECT_EQ(HVRChangeCastleColorDlg::colourNameKey(9), "20000018");

    // A stored colour outside 0 to 9 opens at the nearest colour.
    dialogs()->removeAllDialog();
    // 42 is taken as 9, which stands at index 9 - 9 = 0.
    data()->playerInfo.buildingColor = 42;
    EXPECT_EQ(openPicker()->getPicker()->getSelectedIndex(), 0);
}

TEST_F(CastleColourTest, InTheNewPlayerGuideThePickerBringsOneGuideOverlayAndOtherwiseNone) {
    HVRGuideController* guide = HVRGuideController::getInstance();
    ASSERT_FALSE(guide->hasGuide());
    openPicker();
    EXPECT_FALSE(guide->hasGuide()) << "outside the guide";

    dialogs()->removeAllDialog();
    // The flag has to be set before the picker is opened, since it is the opening that brings the
    // overlay.
    guide->setNewGuide(true);
    openPicker();
    ASSERT_TRUE(guide->hasGuide());
    Node* overlay = guide->getGuideView();
    EXPECT_NE(guide->getGView(), nullptr) << "the guide's own overlay";
    Node* top = HVRSceneController::getInstance()->getLevelNode(8);
    ASSERT_NE(top, nullptr);
    EXPECT_EQ(overlay->getParent(), top) << "above the dialogs";
    EXPECT_EQ(posts.objectsOf(notice::kGuideIndexChange), std::vector<std::string>{"change_color"});

    // Opened again while it stands, the picker keeps that overlay.
    dialogs()->removeAllDialog();
    openPicker();
    EXPECT_EQ(guide->getGuideView(), overlay);
    // The same pointer alone would not rule out a second overlay added beside the first, so the
    // top node's children are counted too.
    int overlays = 0;
    for (Node* child : top->getChildren()) overlays += dynamic_cast<HVRGuideOverlay*>(child) ? 1 : 0;
    EXPECT_EQ(overlays, 1);
    // The controller is a shared instance that outlives this test, so the flag is cleared for the
    // tests that follow.
    guide->setNewGuide(false);
}

TEST_F(CastleColourTest, ASaveWithoutTheItemOpensItsPurchaseAndMarksNothingSaved) {
    HVRChangeCastleColorDlg* dialog = openPicker();
    // The picker is used again after the purchase dialog has come and gone, so it is held for that
    // time.
    HVRSafeObject<HVRChangeCastleColorDlg> keep(dialog);
    dialog->refeash(4);
    item()->setCNT(0);
    dialog->onCreateOrUpClick();
    EXPECT_FALSE(dialog->isSaving()) << "leaving tints the castle back";
    EXPECT_EQ(lastItemUse(), nullptr);
    auto* buy = dynamic_cast<HVRBatchBuyItemDlg*>(dialogs()->getCurrentDialog());
    ASSERT_NE(buy, nullptr);
    EXPECT_EQ(buy->itemId(), kColourUseItem);
    EXPECT_EQ(buy->countNeeded(), 1);
    dialogs()->goBackDialog(nullptr);
    ASSERT_EQ(dialogs()->getCurrentDialog(), dialog);

    item()->setCNT(2);
    item()->uuid = "goods-7";
    dialog->refeash(4);
    dialog->onCreateOrUpClick();
    EXPECT_TRUE(dialog->isSaving());
    CommandBase* use = lastItemUse();
    ASSERT_NE(use, nullptr);
    EXPECT_EQ(HVRDictReader::getString(use->getData(), "uuid"), "goods-7");
    EXPECT_EQ(HVRDictReader::getInt(use->getData(), "num"), 1);
    EXPECT_EQ(HVRDictReader::getInt(use->getData(), "color"), 5);

    // The chosen colour is the current one: nothing.
    const size_t before = sent().size();
    // No reply has been fed in, so the player's colour is still 3, and index 6 selects just that
    // one.
    dialog->refeash(6);
    dialog->onCreateOrUpClick();
    EXPECT_EQ(sent().size(), before);
}

TEST_F(CastleColourTest, AnItemUseSendsTheColourOnlyWhenThereIsOne) {
    // 0 is a real colour and must be sent; the negative value stands for no colour and leaves the
    // key out.
    const std::pair<int, bool> cases[] = {{5, true}, {0, true}, {-1, false}};
    for (const auto& c : cases) {
        ToolUseCommand use("item.use", "goods-7", 1, c.first);
        EXPECT_EQ(HVRDictReader::has(use.getData(), "color"), c.second) << c.first;
        EXPECT_EQ(HVRDictReader::getString(use.getData(), "uuid"), "goods-7");
    }
}

TEST_F(CastleColourTest, TheReplyOfAColourItemStoresAColourOfZeroToNineAndSaysSo) {
    // Colour and count are judged apart. A bad or absent colour keeps 3, yet the count still
    // becomes 1; a count of -4 is stored as 0 while colour 5 is still taken. An error or another
    // item's id leaves both as they were, 3 and 2. The values may arrive as text or as numbers, as
    // the first two rows show.
    struct Case {
        const char* name;
        nlohmann::json params;
        int colour;     ///< the player's colour after the reply
        int count;      ///< the item's owned count after the reply
        bool announced; ///< "msg_update_building_color" posted
    } cases[] = {
        {"a colour", {{"itemId", "208007"}, {"count", "1"}, {"color", "5"}}, 5, 1, true},
        {"colour 0", {{"itemId", "208007"}, {"count", 0}, {"color", 0}}, 0, 0, true},
        {"a colour beyond 9", {{"itemId", "208007"}, {"count", "1"}, {"color", "12"}}, 3, 1, false},
        {"a negative colour", {{"itemId", "208007"}, {"count", "1"}, {"color", "-2"}}, 3, 1, false},
        {"a colour that is no number", {{"itemId", "208007"}, {"count", "1"}, {"color", "red"}}, 3, 1, false},
        {"no colour", {{"itemId", "208007"}, {"count", "1"}}, 3, 1, false},
        {"a negative count", {{"itemId", "208007"}, {"count", "-4"}, {"color", "5"}}, 5, 0, true},
        {"an error", {{"errorCode", "104928"}, {"itemId", "208007"}, {"count", "0"}, {"color", "5"}}, 3, 2, false},
        {"another item", {{"itemId", "200032"}, {"count", "0"}, {"color", "5"}}, 3, 2, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each row starts again from colour 3 and two items, since the reply before it may have
        // written to the shared game data.
        data()->playerInfo.buildingColor = 3;
        item()->setCNT(2);
        const int announcedBefore = posts.count(notice::kUpdateBuildingColor);
        HVRToolController::getInstance()->retUseTool(cityDict(c.params));
        EXPECT_EQ(data()->playerInfo.buildingColor, c.colour);
        EXPECT_EQ(item()->getCNT(), c.count);
        EXPECT_EQ(posts.count(notice::kUpdateBuildingColor) - announcedBefore, c.announced ? 1 : 0);
    }
}

}  // namespace
