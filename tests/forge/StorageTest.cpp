// The hero-equipment storage, the material combine dialog, the break-down dialog and the
// break-all dialog with their layouts; combining, breaking down and breaking all against the
// development server.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Ext/GUI/HVRLabel.h"
#include "Ext/HVRHeroNotifications.h"
#include "Ext/HVRNotificationCenter.h"
#include "Ext/HVRStoreNotifications.h"
#include "forge/ForgeFixture.h"
#include "support/PostLog.h"
#include "view/dialog/equip/HVREquipAnalysisAllDlg.h"
#include "view/dialog/equip/HVREquipCombineDlg.h"
#include "view/dialog/equip/HVREquipDisassembleDlg.h"
#include "view/dialog/equip/HVREquipForgeStorageDlg.h"

using namespace engine;
using nlohmann::json;

namespace {

// A touch at a node's centre moved by `drift`.
void tapNode(CCTableViewTouchIFCell* cell, Node* area, const Vec2& drift) {
    // The centre is turned into world coordinates because touches are given in those, not in the
    // node's own.
    const Vec2 centre = area->convertToWorldSpace(Vec2(area->getContentSize().width / 2, area->getContentSize().height / 2));
    Touch touch;
    touch.setTouchInfo(0, centre, true);
    cell->onTouchBegan(&touch, nullptr);
    // The same Touch serves both calls, so the cell can compare the point where it began with the
    // one where it ended and tell a tap from a drag.
    touch.setTouchInfo(0, centre + drift, true);
    cell->onTouchEnded(&touch, nullptr);
}

std::string spriteFrame(const HVRLayoutMembers& members, const std::string& name) {
    Sprite* sprite = members.sprite(name);
    return sprite ? sprite->getDisplayName() : "<none>";
}

class StorageTest : public ForgeTest {};

// Higher quality goes first and the lower item id breaks ties: 4010005, 4020005, 4010001 and
// 4020001 fill the first row. The fifth id begins a row of its own, "4010000:". Rows of "-1" pad
// the list to eight.
TEST_F(StorageTest, TheMaterialsGoFourToARowByQualityThenItemId) {
    struct Case {
        std::vector<int> owned;
        std::vector<std::string> rows;
    } cases[] = {
        {{}, std::vector<std::string>(8, "-1:-1:-1:-1")},
        {{4010000, 4020001, 4010001, 4010005, 4020005},
         {"4010005:4020005:4010001:4020001", "4010000:", "-1:-1:-1:-1", "-1:-1:-1:-1", "-1:-1:-1:-1", "-1:-1:-1:-1",
          "-1:-1:-1:-1", "-1:-1:-1:-1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.owned.size());
        // Counts are not reset between the cases, so the empty case has to stay first; after the
        // second one the owned materials would no longer be none.
        for (int id : c.owned) count(id, 2);
        std::vector<std::string> ids;
        for (int id : c.owned) ids.push_back(std::to_string(id));
        // The packing is checked alone first and then through the dialog, so a failure tells a
        // wrong order from wrongly gathered materials.
        EXPECT_EQ(HVREquipForgeStoragePanel::rowsOf(ids), c.rows);
        HVRSafeObject<HVREquipForgeStorageDlg> storage(HVREquipForgeStorageDlg::create());
        ASSERT_TRUE(storage);
        ASSERT_NE(storage->getMaterials(), nullptr);
        EXPECT_EQ(storage->getMaterials()->getRows(), c.rows) << "from the owned materials";
    }
    // An id the item table lacks is left out.
    EXPECT_EQ(HVREquipForgeStoragePanel::rowsOf({"999", "4010000"}).front(), "4010000:");
}

// Slot 1 holds a quality 4 material, which is refused with a hint. Slot 2 holds quality 1 and
// opens the dialog, provided the finger moves less than 15 on both axes.
TEST_F(StorageTest, ATapOpensTheCombineDialogButNotForAHighQualityOrADrag) {
    count(4010001, 5);
    count(4010004, 1);
    HVREquipForgeStorageCell* cell = HVREquipForgeStorageCell::create();
    ASSERT_NE(cell, nullptr);
    // The cell is put into the scene by hand, as no table view owns it here, and is taken out
    // again at the end of the test.
    container->addChild(cell);
    // Two ids and a trailing colon: the slots without an id are filled with "-1" and their nodes
    // hidden.
    cell->setData("4010004:4010001:");
    EXPECT_EQ(cell->getSlots(), (std::array<std::string, 4>{{"4010004", "4010001", "-1", "-1"}}));
    EXPECT_TRUE(cell->members().isVisible("m_itemNode2"));
    EXPECT_FALSE(cell->members().isVisible("m_itemNode3"));
    EXPECT_EQ(cell->members().label("m_numLabel2")->getString(), "5");
    tapNode(cell, cell->members().node("m_picBG1"), Vec2::ZERO);
    EXPECT_EQ(shownHintText(), "Cannot combine");
    EXPECT_EQ(dialogs()->getCurrentDialog(), nullptr);
    const struct {
        Vec2 drift;
        bool opens;
    } drags[] = {{{15, 0}, false}, {{0, -15}, false}, {{14, 14}, true}};
    // The case that opens the dialog is the last one, because the dialog stays open and would
    // spoil the null check of a drag after it.
    for (const auto& d : drags) {
        SCOPED_TRACE(d.drift.x);
        tapNode(cell, cell->members().node("m_picBG2"), d.drift);
        auto* combine = dynamic_cast<HVREquipCombineDlg*>(dialogs()->getCurrentDialog());
        EXPECT_EQ(combine != nullptr, d.opens);
        if (combine) {
            EXPECT_EQ(combine->getItemId(), "4010001");
            EXPECT_EQ(combine->getQuality(), 1);
        }
    }
    // An empty slot does nothing.
    dialogs()->removeAllDialog();
    // Gives the dialog time to go, so that the null check below speaks for the empty slot alone.
    run(0.5f);
    tapNode(cell, cell->members().node("m_picBG3"), Vec2::ZERO);
    EXPECT_EQ(dialogs()->getCurrentDialog(), nullptr);
    cell->removeFromParent();
}

// Switching tabs swaps the x of the two list nodes between 25 and 665 and disables the button of
// the chosen tab. The break-all button belongs to the equipment tab and is hidden on the other.
TEST_F(StorageTest, TheTabsMoveTheListsAndAGainedBreakAllOpensItsList) {
    HVREquipForgeStorageDlg* storage = HVREquipForgeStorageDlg::create();
    ASSERT_NE(storage, nullptr);
    dialogs()->addDialogInView(storage, true);
    HVREquipForgeStoragePanel* panel = storage->getMaterials();
    ASSERT_NE(storage->getEquipments(), nullptr);
    // A reference to the layout members of the open storage, so the checks after the click read
    // the new positions.
    const auto& ui = storage->members();
    EXPECT_FLOAT_EQ(ui.node("m_listNode1")->getPositionX(), 25);
    EXPECT_FLOAT_EQ(ui.node("m_listNode2")->getPositionX(), 665);
    EXPECT_FALSE(ui.button("m_materialBtn")->isEnabled());
    EXPECT_FALSE(ui.isVisible("m_AnalysisEquipments"));
    storage->onEquipBtnClick();
    EXPECT_EQ(storage->getTab(), 2);
    EXPECT_FLOAT_EQ(ui.node("m_listNode1")->getPositionX(), 665);
    EXPECT_FLOAT_EQ(ui.node("m_listNode2")->getPositionX(), 25);
    EXPECT_FALSE(ui.button("m_equipBtn")->isEnabled());
    EXPECT_TRUE(ui.isVisible("m_AnalysisEquipments"));
    EXPECT_TRUE(ui.isVisible("m_AnalysisEquipmentsName"));
    EXPECT_EQ(storage->getMaterials(), panel) << "no list is rebuilt";

    HVRNotificationCenter* centre = HVRNotificationCenter::sharedNotificationCenter();
    // An empty gain list is a valid notice and must leave the storage in front.
    centre->postNotification(notice::kEquipBreakAll, Array::create());
    EXPECT_EQ(dialogs()->getCurrentDialog(), storage) << "nothing gained, no list";
    // The payload is flat and alternates item id and amount, so four entries make two rows:
    // "4010001:2" and "4020000:7".
    centre->postNotification(notice::kEquipBreakAll, forge::array({"4010001", "2", "4020000", "7"}));
    auto* gained = dynamic_cast<HVREquipDisassembleDlg*>(dialogs()->getCurrentDialog());
    ASSERT_NE(gained, nullptr);
    EXPECT_TRUE(gained->isResultMode());
    EXPECT_EQ(gained->getRows(), (std::vector<std::string>{"4010001:2", "4020000:7"}));
}

TEST_F(StorageTest, TheCombineDialogShowsWhatIsOwnedAroundTheResult) {
    // Frames are registered under the names to be compared, all with one dummy picture. Names that
    // are not in the cache could not be read back from a sprite.
    for (const char* frame : {HVREquipCombineDlg::kAdd, "mat_iron.png", "dzcl_color_3.png", "dzcl_color_4.png"})
        SpriteFrameCache::getInstance()->addSpriteFrame(SpriteFrame::create("combine_test.png", Rect(0, 0, 60, 60)), frame);
    const char* add = HVREquipCombineDlg::kAdd;
    // Each owned piece lights one line as one bit: three give 1 + 2 + 4 = 7 and four give 15. Nine
    // still give 15, as there are four places. The down place is the last to fill, so with three
    // it shows the add sign.
    const struct {
        int owned;
        int mask;
        const char* down;
        const char* right;
        bool ready;
    } cases[] = {{0, 0, add, add, false}, {3, 7, add, "mat_iron.png", false}, {4, 15, "mat_iron.png", "mat_iron.png", true},
                 {9, 15, "mat_iron.png", "mat_iron.png", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.owned);
        count(4010002, c.owned);
        // Created anew for each amount, after the count is set, so every case begins from its own
        // owned number.
        HVRSafeObject<HVREquipCombineDlg> combine(HVREquipCombineDlg::create("4010002", 2));
        ASSERT_TRUE(combine);
        EXPECT_EQ(combine->getLineMask(), c.mask);
        EXPECT_EQ(spriteFrame(combine->members(), "m_downIcon"), c.down);
        EXPECT_EQ(spriteFrame(combine->members(), "m_rightIcon"), c.right);
        EXPECT_EQ(combine->members().isVisible("m_combine_sprite"), c.ready);
        EXPECT_EQ(combine->members().isVisible("m_no_material_label"), !c.ready);
        EXPECT_EQ(combine->members().isVisible("m_line_down"), c.owned >= 4);
        EXPECT_EQ(combine->members().isVisible("m_leftIcon_pinzhi"), c.owned >= 1);
        // The centre shows the result, one quality above the material. Quality 2 leads to 3, whose
        // frame is numbered one higher, color_4, whatever amount is owned.
        EXPECT_EQ(spriteFrame(combine->members(), "m_centreIcon_pinzhi"), "dzcl_color_4.png");
        // One cell for each of the qualities 0 to 5.
        EXPECT_EQ(combine->getCells().size(), 6u);
    }
    // The strip: qualities 4 and 5 are refused, a lower one switches the material.
    HVRSafeObject<HVREquipCombineDlg> combine(HVREquipCombineDlg::create("4010002", 2));
    // A refused choice gives the hint and leaves the material as it was, which is what the next
    // check relies on.
    combine->chooseQuality(4);
    EXPECT_EQ(shownHintText(), "Cannot combine");
    EXPECT_EQ(combine->getItemId(), "4010002");
    // The family stays and the last digit of the id follows the quality: 4010002 becomes 4010000.
    combine->chooseQuality(0);
    EXPECT_EQ(combine->getItemId(), "4010000");
    EXPECT_EQ(combine->getQuality(), 0);
}

// One free piece of quality 1 and one worn piece of quality 2, so that only quality 1 has
// something to break.
TEST_F(StorageTest, TheBreakAllChoiceOffersOnlyQualitiesWithBreakablePieces) {
    pieces({{{"uuid", "a"}, {"itemId", "1100101"}},
            {{"uuid", "worn"}, {"itemId", "1100102"}, {"heroid", "310001"}, {"sta", "1"}}});
    HVREquipAnalysisAllDlg* all = HVREquipAnalysisAllDlg::create();
    ASSERT_NE(all, nullptr);
    dialogs()->addDialog(all, false, true);
    // Confirming without a choice gives a hint and stays on panel 0; the selection starts at -1,
    // meaning none.
    all->onConfirmBtnClick();
    EXPECT_EQ(shownHintText(), "Choose a quality");
    EXPECT_EQ(all->getPanel(), 0);
    // Clears the first hint so that the next text read is surely the new one.
    removeHintCards();
    all->selectQuality(2);
    EXPECT_EQ(shownHintText(), "None to break") << "its only piece is worn";
    EXPECT_EQ(all->getSelected(), -1);
    all->selectQuality(1);
    EXPECT_EQ(all->getSelected(), 1);
    EXPECT_EQ(all->members().node("m_selectNode1")->getChildrenCount(), 1u);
    // An ignored choice keeps the earlier selection instead of clearing it.
    all->selectQuality(3);
    EXPECT_EQ(all->getSelected(), 1) << "qualities above 2 are never offered";
    // With a quality chosen, the same button now leads to panel 1, where the question names the
    // quality by its text: 1 is "Green".
    all->onConfirmBtnClick();
    EXPECT_EQ(all->getPanel(), 1);
    EXPECT_TRUE(all->members().isVisible("m_confirmNode"));
    EXPECT_EQ(all->members().label("m_desc_label")->getString(), "Break all Green?");
}

// The dialog starts as a confirmation and is turned into a result list by the notice alone,
// without a tap or a reply here.
TEST_F(StorageTest, ABreakNoticeBecomesTheListOfItsPairs) {
    pieces({{{"uuid", "p"}, {"itemId", "1100101"}}});
    HVREquipDisassembleDlg* breakDown = HVREquipDisassembleDlg::create(false, "p", nullptr);
    ASSERT_NE(breakDown, nullptr);
    dialogs()->addDialog(breakDown, false, true);
    EXPECT_FALSE(breakDown->isResultMode());
    HVRNotificationCenter* centre = HVRNotificationCenter::sharedNotificationCenter();
    // A payload of another type is ignored and leaves the confirmation in place.
    centre->postNotification(notice::kEquipBreak, String::create("no array"));
    EXPECT_FALSE(breakDown->isResultMode());
    centre->postNotification(notice::kEquipBreak, forge::array({"4010001", "3", "4020000"}));
    EXPECT_TRUE(breakDown->isResultMode());
    EXPECT_EQ(breakDown->getRows(), std::vector<std::string>{"4010001:3"}) << "the unpaired id is left out";
    // A later notice replaces the rows and does not append to them, so an empty list leaves none.
    centre->postNotification(notice::kEquipBreak, Array::create());
    EXPECT_TRUE(breakDown->getRows().empty());
}

// Against the development server.
class StorageRoadTest : public ForgeRoadTest {
protected:
    HVRDialogController* dialogs() const { return HVRDialogController::getInstance(); }
};

TEST_F(StorageRoadTest, ACombineNamesTheNextQualityAndARefusalKeepsTheCounts) {
    // Four of quality 2 are just enough for one combine. The target starts at 0, so its amount
    // afterwards comes from the reply alone.
    count(300012, 4);
    count(300013, 0);
    HVREquipCombineDlg* combine = HVREquipCombineDlg::create("300012", 2);
    ASSERT_NE(combine, nullptr);
    dialogs()->addDialogInView(combine, true);
    ASSERT_TRUE(server.useScriptedError("material.compose", true));
    combine->onCombineClick();
    // The button is locked from the tap until the reply, which keeps a second tap from sending the
    // request twice. The refusal must unlock it again.
    EXPECT_FALSE(combine->members().button("m_combieBtn")->isEnabled());
    settleReplies();
    EXPECT_EQ(lastSent("material.compose"), (json{{"material", "300012"}}));
    EXPECT_TRUE(combine->members().button("m_combieBtn")->isEnabled());
    EXPECT_EQ(tools()->getToolInfoById(300012)->getCNT(), 4);
    removeHintCards();
    // Switches the same command back to success; the dialog stays open and is used for the second
    // try.
    ASSERT_TRUE(server.useScriptedError("material.compose", false));
    combine->onCombineClick();
    settleReplies();
    // The amount is the one the server reports, not the old count plus one: it goes from 0
    // straight to 3.
    EXPECT_EQ(tools()->getToolInfoById(300013)->getCNT(), 3);
    // The hint is read only after these frames have passed.
    pumpFrames(120);
    // The text "{0} {1} made" is filled with the quality name for 3, "Purple", and the material's
    // own name, "Ore".
    EXPECT_EQ(shownHintText(), "Purple Ore made") << "quality 2 + 1";
}

TEST_F(StorageRoadTest, ABreakDownTurnsIntoItsGainsAndARefusalKeepsTheConfirmation) {
    pieces({{{"uuid", "p-1"}, {"itemId", "1100101"}}, {{"uuid", "p-2"}, {"itemId", "1100101"}}});
    // The gains are worked out as the difference between the amounts after and before, so a start
    // of 1 shows that the total of 5 is not listed as the gain.
    count(300012, 1);
    ASSERT_TRUE(server.useScriptedError("equipment.break", true));
    HVREquipDisassembleDlg* refused = HVREquipDisassembleDlg::create(false, "p-2", nullptr);
    dialogs()->addDialog(refused, false, true);
    refused->onConfirmDisassembleBtnClick();
    settleReplies();
    EXPECT_FALSE(refused->isResultMode());
    // A refused break must leave the piece with the player, so the lookup by uuid still finds it.
    EXPECT_NE(equipment()->getEqumInforByUUID("p-2"), nullptr);
    // The refused dialog goes first, because an open one would answer to the break notice of the
    // next part as well.
    dialogs()->removeAllDialog();
    pumpFrames(30);

    ASSERT_TRUE(server.useScriptedError("equipment.break", false));
    // Created after the refused part, so it logs posts from the accepted break alone.
    PostLog posts({notice::kEquipInfoUpdate});
    HVREquipDisassembleDlg* breakDown = HVREquipDisassembleDlg::create(false, "p-1", nullptr);
    dialogs()->addDialog(breakDown, false, true);
    breakDown->onConfirmDisassembleBtnClick();
    settleReplies();
    EXPECT_EQ(lastSent("equipment.break"), (json{{"uuid", "p-1"}}));
    EXPECT_EQ(equipment()->getEqumInforByUUID("p-1"), nullptr);
    EXPECT_TRUE(breakDown->isResultMode());
    EXPECT_EQ(breakDown->getRows(), std::vector<std::string>{"300012:4"}) << "5 held now, 1 before";
    // A lower bound, since the test does not fix how often the notice is posted.
    EXPECT_GE(posts.count(notice::kEquipInfoUpdate), 1);
}

// Of the four pieces a and b match: they have quality 1 and are free. "worn" has the same quality
// but is on a hero, and "c" has quality 2, so both must survive.
TEST_F(StorageRoadTest, ABreakAllRemovesItsQualityAndARefusalStaysOnTheConfirmation) {
    pieces({{{"uuid", "a"}, {"itemId", "1100101"}},
            {{"uuid", "b"}, {"itemId", "1100101"}},
            {{"uuid", "worn"}, {"itemId", "1100101"}, {"heroid", "310001"}, {"sta", "1"}},
            {{"uuid", "c"}, {"itemId", "1100102"}}});
    // Starting from 0 makes the gain equal to the amount reported, 9.
    count(300012, 0);
    // The storage stays open underneath for the whole test, because it is the one that turns the
    // break-all notice into a list of gains.
    HVREquipForgeStorageDlg* storage = HVREquipForgeStorageDlg::create();
    dialogs()->addDialogInView(storage, true);
    pumpFrames(30);
    // Opens a new dialog and takes it to the confirmation panel for quality 1, so that both halves
    // begin from the same state.
    auto confirmed = [&] {
        HVREquipAnalysisAllDlg* all = HVREquipAnalysisAllDlg::create();
        dialogs()->addDialog(all, false, true);
        all->selectQuality(1);
        all->onConfirmBtnClick();
        return all;
    };
    // Refused: the confirmation stays, nothing is posted, nothing removed.
    ASSERT_TRUE(server.useScriptedError("equipment.break.all", true));
    PostLog posts({notice::kEquipInfoUpdate, notice::kMaterialInfoUpdate});
    HVREquipAnalysisAllDlg* refused = confirmed();
    refused->onOkBtnClick();
    settleReplies();
    EXPECT_EQ(lastSent("equipment.break.all"), (json{{"color", "1"}}));
    // Neither notice may go out on a refusal, or the lists would refresh for a change that did not
    // happen.
    EXPECT_EQ(posts.count(), 0);
    EXPECT_TRUE(refused->isRunning());
    EXPECT_EQ(refused->getPanel(), 1);
    // The waiting flag has to clear after an error too, otherwise the confirmation could not be
    // used again.
    EXPECT_FALSE(refused->isWaiting());
    EXPECT_EQ(equipment()->getAllEquipmentsUUID().size(), 4u);
    // Takes the refused dialog away by hand, since it stays open after an error, and leaves the
    // storage in place for the second half.
    dialogs()->removeDialog(refused, false);
    removeHintCards();
    pumpFrames(30);

    ASSERT_TRUE(server.useScriptedError("equipment.break.all", false));
    HVREquipAnalysisAllDlg* accepted = confirmed();
    accepted->onOkBtnClick();
    settleReplies();
    pumpFrames(30);
    EXPECT_EQ(equipment()->getAllEquipmentsUUID(), (std::vector<std::string>{"c", "worn"}));
    // One notice of each kind for the whole batch, although two pieces were broken. The log has
    // run since before the refusal, so this also confirms that nothing came from there.
    EXPECT_EQ(posts.count(notice::kEquipInfoUpdate), 1);
    EXPECT_EQ(posts.count(notice::kMaterialInfoUpdate), 1);
    auto* gained = dynamic_cast<HVREquipDisassembleDlg*>(dialogs()->getCurrentDialog());
    ASSERT_NE(gained, nullptr) << "the storage lists the gains";
    // Both materials that grew are listed as "id:gain", in the row format of the single break.
    EXPECT_EQ(gained->getRows(), (std::vector<std::string>{"300012:9", "300013:2"}));
}

}  // namespace
