/*
 * Drives the storing and wearing side of the workshop: a piece's sockets, the view that installs
 * parts, the prompt that puts a piece on, material synthesis and the warehouse. Tests fill the
 * shared controller with owned pieces and materials, open a view, press its handlers directly and
 * check the request that leaves. Where the outcome depends on the server, a reply is handed to the
 * controller by hand, and the test then checks the sites, buttons and hints that follow from it.
 * Several tests build on the state left by their earlier steps, so those steps cannot be reordered
 * freely.
 */
#include <gtest/gtest.h>

#include "Ext/GUI/HVRLabel.h"
#include "view/dialog/equip/AZEquipTakeOffView.h"
#include "view/dialog/equip/HVRBuyMaterialDlg.h"
#include "view/dialog/equip/HVREquipInfoDlg.h"
#include "view/dialog/equip/HVREquipInfoPromptDlg.h"
#include "view/dialog/equip/HVREquipMaterialsBagDlg.h"
#include "view/dialog/equip/HVREquipMaterialsBagDlgCell.h"
#include "view/dialog/equip/HVREquipPutOnCell.h"
#include "view/dialog/equip/HVREquipPutOnDlg.h"
#include "view/dialog/equip/HVREquipmentInfoCell.h"
#include "view/dialog/equip/HVRMaterialSynthesisDlg.h"
#include "workshop/WorkshopFixture.h"

using namespace engine;
using nlohmann::json;

namespace {

class WorkshopStoreViewsTest : public WorkshopTest {
protected:
    void TearDown() override {
        clearSent();
        WorkshopTest::TearDown();
    }
    // Numbers travel as text, as in the other test data; the value gets six decimals, so 5 becomes
    // "5.000000".
    static json attr(int effect, double value) { return {{"effectId", std::to_string(effect)}, {"value", std::to_string(value)}}; }
    // Null when nothing was sent. The dictionary belongs to the newest command and is not copied,
    // so read it before the commands are cleared.
    static Dictionary* lastParams() {
        std::vector<CommandBase*> commands = sent();
        return commands.empty() ? nullptr : commands.back()->getData();
    }
    // Finds direct children only, in child order, and skips those of other types. The parameter
    // has a trailing underscore because Node is the engine's class, which the function also uses.
    template <typename Node_>
    static std::vector<Node_*> childrenOf(Node* holder) {
        std::vector<Node_*> found;
        for (Node* child : holder->getChildren())
            if (auto* typed = dynamic_cast<Node_*>(child)) found.push_back(typed);
        return found;
    }
};

TEST_F(WorkshopStoreViewsTest, SocketsShowPartsOpenAndLockedPlacesAndOpenTheirViews) {
    // The helm holds one part and only one of its two attributes, and the armour holds one part.
    ownPieces(json::array({workshop::piece("h", 400101, false, {"330000"}, json::array({attr(101, 5)})),
                           workshop::piece("a", 400201, false, {"330010"})}));
    auto* helm = HVREquipInfoDlg::create("h");
    ASSERT_NE(helm, nullptr);
    dialogs()->addDialog(helm, false, true);
    std::vector<std::string> pictures;
    for (int socket = 0; socket < 4; ++socket) pictures.push_back(helm->socketPicture(socket));
    // Socket 0 is filled, socket 1 is open and empty, and the last two are locked: the helm has
    // two open sockets.
    EXPECT_EQ(pictures, (std::vector<std::string>{"part", "EqNew_add.png", "EqNew_Plug_in_unlock.png", "EqNew_Plug_in_unlock.png"}));
    // Rows: the part's value, then the helm's attributes; the second is missing.
    std::vector<std::string> values;
    for (HVREquipmentInfoCell* row : childrenOf<HVREquipmentInfoCell>(helm->getCellNode())) values.push_back(row->getValueLabel()->getString());
    EXPECT_EQ(values, (std::vector<std::string>{"+ 2.00%", "+ 5.00%", "- %"}));
    // A locked socket opens nothing.
    helm->onButton(3);
    EXPECT_EQ(helm->getPutOnView(), nullptr);
    EXPECT_FALSE(helm->getSelectFrame()->isVisible());

    // The removal price against the gold (shown; the server charges).
    for (int gold : {1999, 2000}) {
        SCOPED_TRACE(gold);
        HVRGlobalData::shared()->playerInfo.gold = gold;
        helm->onButton(0);
        std::vector<AZEquipTakeOffView*> views = childrenOf<AZEquipTakeOffView>(helm->getInfoList());
        ASSERT_EQ(views.size(), 1u);
        EXPECT_EQ(views[0]->getPartId(), 330000);
        EXPECT_EQ(views[0]->getRemoveButton()->isEnabled(), gold >= 2000);
        // The handler is called even when the button is off, so it must refuse by itself at 1999.
        // The count is 1 in the second round because the first round sent nothing.
        views[0]->onOK();
        EXPECT_EQ(sentCount("user.equip"), gold >= 2000 ? 1 : 0);
        // Closing the view lets the next round find exactly one again.
        views[0]->onClose();
    }
    EXPECT_EQ(HVRDictReader::getInt(lastParams(), "method"), 6);
    EXPECT_EQ(HVRDictReader::getString(lastParams(), "equipId"), "h");

    // Socket 4 of four open sockets with one part: the put-on view aims at socket 2.
    auto* armour = HVREquipInfoDlg::create("a");
    ASSERT_NE(armour, nullptr);
    dialogs()->addDialog(armour, false, true);
    armour->onButton(3);
    ASSERT_NE(armour->getPutOnView(), nullptr);
    EXPECT_FLOAT_EQ(armour->getSelectFrame()->getPositionX(), -81);
    EXPECT_FLOAT_EQ(armour->getPutOnView()->getArrow()->getPositionX(), -70);
    // A piece that is not owned and an empty id both give no dialog.
    EXPECT_EQ(HVREquipInfoDlg::create("gone"), nullptr);
    EXPECT_EQ(HVREquipInfoDlg::create(""), nullptr);
}

TEST_F(WorkshopStoreViewsTest, ThePutOnViewListsTwoToAColumnAndInstallsTheChosenPart) {
    ownPieces(json::array({workshop::piece("a", 400201, false, {"330020"}), workshop::piece("h", 400101, false, {"330000", "330010"})}));
    own(330000, 1);
    own(330001, 2);
    own(330011, 1);
    own(330020, 1);
    auto* view = HVREquipPutOnDlg::create(workshopController()->getEquipmentByUuid("a"));
    ASSERT_NE(view, nullptr);
    scene()->addChild(view);
    // Parts are listed in ascending order, two to a column, and an odd one out stands alone in the
    // last column. 330020 is owned but missing, because the armour already has a part of that
    // series.
    EXPECT_EQ(view->getColumns(), (std::vector<std::vector<int>>{{330000, 330001}, {330011}})) << "the installed series left out";
    auto* second = dynamic_cast<HVREquipPutOnCell*>(view->getTable()->cellAtIndex(1));
    auto* first = dynamic_cast<HVREquipPutOnCell*>(view->getTable()->cellAtIndex(0));
    ASSERT_NE(second, nullptr);
    ASSERT_NE(first, nullptr);
    EXPECT_FALSE(second->choose(1)) << "the second column has only an upper place";
    EXPECT_TRUE(first->choose(1));
    // The view remembers a single chosen cell. Choosing in another cell has to clear the mark in
    // this one, which is checked below.
    EXPECT_EQ(view->getChosenCell(), first);
    EXPECT_FLOAT_EQ(first->getSelectNode()->getPositionY(), 5);
    EXPECT_EQ(view->getValueLabel()->getString(), "+ 4.00%");
    EXPECT_TRUE(view->getInstallButton()->isEnabled());
    EXPECT_TRUE(second->choose(0));
    EXPECT_FALSE(first->getSelectNode()->isVisible()) << "the mark moves";
    view->onButtonInstall();
    EXPECT_EQ(HVRDictReader::getInt(lastParams(), "method"), 5);
    EXPECT_EQ(HVRDictReader::getInt(lastParams(), "materialId"), 330011);
    // The button goes off once the request is sent, so a second tap cannot send it again.
    EXPECT_FALSE(view->getInstallButton()->isEnabled());
    view->removeFromParent();

    // A full piece (two parts in two sockets) keeps the button off.
    auto* full = HVREquipPutOnDlg::create(workshopController()->getEquipmentByUuid("h"));
    scene()->addChild(full);
    // The helm has the first two series installed, so 330020 is still listed and can be chosen.
    // What keeps the button off is the lack of a free socket, not an empty list.
    ASSERT_FALSE(full->getColumns().empty());
    dynamic_cast<HVREquipPutOnCell*>(full->getTable()->cellAtIndex(0))->choose(0);
    EXPECT_FALSE(full->getInstallButton()->isEnabled());
    full->removeFromParent();
    // Nothing to install: the notice.
    ownPieces(json::array({workshop::piece("x", 400201, false)}));
    // The new piece has no parts, so no series is left out on its account; the list is empty only
    // because the stocks are 0.
    for (int id : {330000, 330001, 330011, 330020}) own(id, 0);
    auto* empty = HVREquipPutOnDlg::create(workshopController()->getEquipmentByUuid("x"));
    EXPECT_TRUE(empty->getColumns().empty());
    EXPECT_EQ(empty->getValueText()->getString(), "No parts");
}

TEST_F(WorkshopStoreViewsTest, ThePromptChoosesTheSiteByTheFreeSiteRules) {
    // wish is the site the player asked for, with 0 for none. replaced is the id of the piece that
    // the request must name as taken off, which need not be the one on the chosen site.
    struct Case {
        const char* name;
        json pieces;
        int wish;
        const char* hint;
        int sentSite;  ///< 0: nothing sent
        const char* replaced;
    };
    const Case cases[] = {
        {"same series on 6, wish 5 taken",
         json::array({workshop::piece("n", 400502, false), workshop::piece("o", 400511, true), workshop::piece("s", 400501, true)}), 5,
         "Same series worn", 0, ""},
        {"same series on 6, wish 5 free",
         json::array({workshop::piece("n", 400502, false), workshop::piece("o", 400511, true), workshop::piece("s", 400501, true)}), 5, "",
         5, "s"},
        {"no wish, 5 and 6 taken", json::array({workshop::piece("n", 400502, false), workshop::piece("o", 400511, true),
                                                workshop::piece("p", 400511, true)}),
         0, "", 5, "o"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ownPieces(c.pieces);
        if (std::string(c.name) == "same series on 6, wish 5 free") {
            // "o" on 5 taken off beforehand: 5 free, "s" on 6.
            workshopController()->siteMap = {{6, "s"}};
            workshopController()->getEquipmentByUuid("o")->isEquipped = false;
        }
        clearSent();
        removeHintCards();
        auto* prompt = HVREquipInfoPromptDlg::create("n", c.wish);
        ASSERT_NE(prompt, nullptr);
        dialogs()->addDialog(prompt, false, true);
        prompt->onPutOn();
        EXPECT_EQ(shownHintText(), c.hint);
        EXPECT_EQ(sentCount("user.equip"), c.sentSite ? 1 : 0);
        if (!c.sentSite) continue;
        EXPECT_EQ(HVRDictReader::getInt(lastParams(), "method"), 7);
        EXPECT_EQ(HVRDictReader::getString(lastParams(), "oldEquipId"), c.replaced);
        // The site is kept until the reply comes, because the reply does not name it.
        EXPECT_EQ(workshopController()->pendingSite, c.sentSite);
    }
    // The reply of the last put-on: "n" on 5, "o" off, its site emptied.
    PostLog posts({notice::kEquipPutOn, notice::kEquipCloseView});
    // Only the method is in this reply. The piece, its site and the piece it replaces come from
    // what the controller kept when the last case was sent: "n" to 5 in place of "o", with "p"
    // untouched on 6.
    workshopController()->retPutOnEquipment(workshop::dict({{"method", "7"}}));
    EXPECT_EQ(workshopController()->siteMap, (std::map<int, std::string>{{5, "n"}, {6, "p"}}));
    EXPECT_EQ(posts.names, (std::vector<std::string>{notice::kEquipPutOn, notice::kEquipCloseView}));

    // The same series on 6 replaced by a piece going to 5: site 6 is emptied.
    ownPieces(json::array({workshop::piece("n", 400502, false), workshop::piece("s", 400501, true)}));
    workshopController()->siteMap = {{6, "s"}};
    clearSent();  // the last put-on was answered above
    ASSERT_TRUE(workshopController()->startPutOnEquipment("n", 5, 6));
    workshopController()->retPutOnEquipment(workshop::dict(json::object()));
    // The emptied site disappears from the map; it is not left behind with an empty id.
    EXPECT_EQ(workshopController()->siteMap, (std::map<int, std::string>{{5, "n"}}));
    EXPECT_FALSE(workshopController()->getEquipmentByUuid("s")->isEquipped);

    // A worn piece: take off and sockets side by side, no put-on button.
    auto* worn = HVREquipInfoPromptDlg::create("n", 0);
    ASSERT_NE(worn, nullptr);
    EXPECT_FLOAT_EQ(worn->getRemoveButton()->getPositionX(), -130);
    EXPECT_FLOAT_EQ(worn->getInstallButton()->getPositionX(), 130);
    EXPECT_FALSE(worn->getEquipButton()->isVisible());
    EXPECT_EQ(HVREquipInfoPromptDlg::create("", 0), nullptr);
}

TEST_F(WorkshopStoreViewsTest, SynthesisWaitsForTheReplyBeforeItsHint) {
    // Four of a material make one of the next, so nine make two and leave one; the counts in the
    // reply below follow from this.
    own(310002, 9);
    auto* dialog = HVRMaterialSynthesisDlg::create(7, 310002);
    ASSERT_NE(dialog, nullptr);
    dialogs()->addDialogInView(dialog, true);
    step();
    EXPECT_EQ(dialog->getSeriesList().size(), 7u);
    EXPECT_EQ(dialog->getSelectedId(), 310002);
    EXPECT_TRUE(dialog->getSynAllButton()->isEnabled());
    EXPECT_EQ(dialog->getProductName()->getString(), "Iron");
    removeHintCards();
    dialog->onSynAllBtnClick();
    EXPECT_EQ(HVRDictReader::getInt(lastParams(), "method"), 4);
    EXPECT_EQ(HVRDictReader::getInt(lastParams(), "isBatch"), 1);
    EXPECT_FALSE(dialog->getSynButton()->isEnabled()) << "off while the request is in flight";
    EXPECT_EQ(shownHintText(), "") << "nothing before the reply";
    // A refusal brings the buttons back; the reply shows the hint with the count made.
    workshopController()->retMaterialCreate(workshop::dict({{"errorCode", "E100001"}}));
    EXPECT_TRUE(dialog->getSynButton()->isEnabled());
    clearSent();
    dialog->onSynAllBtnClick();
    EXPECT_TRUE(dialog->isWaiting());
    workshopController()->retMaterialCreate(workshop::dict({{"material", {{{"itemId", "310002"}, {"count", "1"}}, {{"itemId", "310003"}, {"count", "2"}}}}}));
    EXPECT_EQ(shownHintText(), "Iron x2");
    // The list needs a moment to take in the new stock. The single 310002 left cannot be used, so
    // the selection falls back to 0.
    run(1);
    EXPECT_EQ(dialog->getSelectedId(), 0) << "one left: too few";
    EXPECT_EQ(dialog->getLackingLabel()->getString(), "Need four");

    // Two owned: two places, a tap on an empty one opens the material shop.
    own(310001, 2);
    auto* few = HVRMaterialSynthesisDlg::create(7, 310001);
    dialogs()->addDialogInView(few, true);
    step();
    EXPECT_TRUE(few->getPlacePicture(1)->isVisible());
    EXPECT_FALSE(few->getPlacePicture(2)->isVisible());
    few->onPlaceTapped(0);
    EXPECT_EQ(dialogs()->getCurrentDialog(), few) << "a filled place opens nothing";
    few->onPlaceTapped(2);
    auto* shop = dynamic_cast<HVRBuyMaterialDlg*>(dialogs()->getCurrentDialog());
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(shop->getKind(), 19);

    // The top colour: no product even with four.
    own(310006, 4);
    auto* top = HVRMaterialSynthesisDlg::create(7, 310006);
    dialogs()->addDialogInView(top, true);
    step();
    EXPECT_EQ(top->getLackingLabel()->getString(), "Top colour") << "the seventh of the strip, scrolled into view";
    EXPECT_FALSE(top->getProductPicture()->isVisible());
    EXPECT_FALSE(top->getSynButton()->isEnabled());
}

TEST_F(WorkshopStoreViewsTest, TheWarehouseRowsFillersAndSelection) {
    ownPieces(json::array(), {{"equipPackageNum", "10"}});
    auto* store = HVREquipMaterialsBagDlg::create(-1);
    ASSERT_NE(store, nullptr);
    dialogs()->addDialog(store, false, true);
    // A row holds four slots, so a bag of 10 needs three rows, the last only partly used.
    EXPECT_EQ(store->getRows(), (std::vector<std::string>(3, HVREquipMaterialsBagDlg::kFiller)));

    for (int id : {310000, 310001, 310002, 310003, 310004}) own(id, 1);
    store->onClickBtn2();
    // Five materials need only two rows, but the list is ten long. A row is its ids joined by
    // colons, highest first, four to a row, so 310000 starts the second.
    ASSERT_EQ(store->getRows().size(), 10u);
    EXPECT_EQ(store->getRows()[0], "310004:310003:310002:310001");
    EXPECT_EQ(store->getRows()[1], "310000");
    // Selecting unfolds the row; two warehouses both read the posted selection.
    auto* other = HVREquipMaterialsBagDlg::create(-1);
    dialogs()->addDialog(other, false, true);
    other->onClickBtn2();
    // The cell is made outside both warehouses and is given no owner, so its selection can reach
    // them only through the notice it posts and the shared selected id.
    auto* row = HVREquipMaterialsBagDlgCell::create(store->getRows()[1], nullptr, 2, -1);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->getItemId(1), -1) << "the incomplete row leaves slots 2 to 4 empty";
    row->showDesByIndex(0);
    EXPECT_EQ(tools()->bagSelectedId, 310000);
    // The selected id is in row 1, so only that row grows to make room for the description.
    EXPECT_FLOAT_EQ(store->tableCellSizeForIndex(store->getTable(), 1).height, 366);
    EXPECT_FLOAT_EQ(store->tableCellSizeForIndex(store->getTable(), 0).height, 160);
    // Index -1 means no slot and clears the selection, with 0 standing for nothing selected.
    row->showDesByIndex(-1);
    EXPECT_EQ(tools()->bagSelectedId, 0);
    // A count down to 0 drops the material and the selection.
    row->setData(row->getRow(), 2, -1);
    row->showDesByIndex(0);
    EXPECT_EQ(tools()->bagSelectedId, 310000);
    own(310000, 0);
    store->refreashData();
    // The selection has to go along with the row, or it would name a material that is no longer
    // listed.
    EXPECT_EQ(store->getRows()[1], HVREquipMaterialsBagDlg::kFiller);
    EXPECT_EQ(tools()->bagSelectedId, 0);

    // The closed parts tab.
    Dictionary* partsSwitch = HVRDictReader::findDict(HVRLocalController::shared()->DBXMLManager()->getGroupByKey("equip_part"), "100000");
    partsSwitch->setObject(String::create("0"), "open");
    removeHintCards();
    store->onClickBtn3();
    EXPECT_EQ(shownHintText(), "Parts closed");
    // The refused tab leaves the view on the materials.
    EXPECT_EQ(store->getTab(), 2);

    // Tab 1: a piece no longer owned is an empty slot and opens nothing.
    ownPieces(json::array({workshop::piece("p1", 400101, true)}));
    // Pieces are joined in the same way as materials, but by their own ids. "gone" matches no
    // owned piece, so its slot reads "-1" and is hidden, while the slot beside it is filled as
    // usual.
    auto* pieces = HVREquipMaterialsBagDlgCell::create("p1:gone", nullptr, 1, -1);
    ASSERT_NE(pieces, nullptr);
    EXPECT_EQ(pieces->getUuid(0), "p1");
    EXPECT_EQ(pieces->getUuid(1), "-1");
    EXPECT_FALSE(pieces->getSlotNode(1)->isVisible());
    EXPECT_EQ(pieces->getMarkHolder(0)->getChildrenCount(), 1u) << "worn";
    EXPECT_EQ(pieces->getCountLabel(0)->getString(), "Lv 1");
}

}  // namespace
