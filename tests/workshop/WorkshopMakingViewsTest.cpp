/*
 * Drives the making side of the workshop without a server: recipe dialogs, the recipe list, the
 * suit pages, the forge queue and the material shop. Each test arranges shared state first, such
 * as owned materials, buildings, queues and the loaded tables, then opens a view, calls its click
 * handlers directly and reads its getters. What a click asks of the server is read from the
 * commands it sent, and what it tells other views from the posted notices. Because the state is
 * shared, the order inside a test matters: stocks are set before a dialog is created, and old
 * hints and commands are cleared before a click is judged.
 */
#include <gtest/gtest.h>

#include "Ext/GUI/CCBLoadFile.h"
#include "Ext/GUI/HVRLabel.h"
#include "Ext/HVRNotificationCenter.h"
#include "Ext/HVRWorkshopNotifications.h"
#include "controller/HVRBuildingController.h"
#include "controller/HVRParticleController.h"
#include "controller/HVRQueueController.h"
#include "model/HVRRecordHelpers.h"
#include "support/ParticleFiles.h"
#include "view/dialog/ToolNumSelectView.h"
#include "view/dialog/equip/EquipListCell.h"
#include "view/dialog/equip/EquipMaterialsPlugInRandomListCell.h"
#include "view/dialog/equip/EquipmentSetCell.h"
#include "view/dialog/equip/HVRBuyMaterialDlg.h"
#include "view/dialog/equip/HVREquipListDlg.h"
#include "view/dialog/equip/HVREquipSetDlg.h"
#include "view/dialog/equip/HVRMakeEquipCell.h"
#include "view/dialog/equip/HVRMakeEquipDlg.h"
#include "view/dialog/equip/ResCell.h"
#include "workshop/WorkshopFixture.h"

using namespace engine;
using nlohmann::json;

namespace {

class WorkshopMakingViewsTest : public WorkshopTest {
protected:
    void TearDown() override {
        clearSent();
        WorkshopTest::TearDown();
    }
    // Opened full screen as its callers open it.
    template <typename Dialog>
    Dialog* open(Dialog* dialog) {
        // A fatal assertion needs a void function, so a null dialog is only reported here and
        // handed back; the caller must not use the result after such a failure without its own
        // check.
        EXPECT_NE(dialog, nullptr);
        if (dialog) dialogs()->addDialogInView(dialog, true);
        step();
        return dialog;
    }
    // The method number of the newest command, or 0 when nothing was sent, so a test that expects
    // a method also proves that a command went out.
    static int lastMethod() {
        std::vector<CommandBase*> commands = sent();
        return commands.empty() ? 0 : HVRDictReader::getInt(commands.back()->getData(), "method");
    }
    // The ids keep the order in which the request lists them, which lets a test compare them slot
    // by slot. The key is spelled as the request spells it, and a corrected spelling here would
    // find no list.
    static std::vector<int> lastMaterials() {
        std::vector<int> ids;
        std::vector<CommandBase*> commands = sent();
        if (commands.empty()) return ids;
        if (Array* list = HVRDictReader::findArray(commands.back()->getData(), "mataerialIds"))
            for (Ref* id : *list) ids.push_back(HVRDictReader::toInt(id));
        return ids;
    }
    // Replaces the forge record under its key, so a second call overrides the first. para1 is the
    // percentage taken off the making time. The tests open a new dialog after each call to see its
    // effect.
    static void putForge(int para1) {
        const int key = HVRBuildingController::getBuildKey(HVRMakeEquipDlg::kForgeBuilding, 5);
        HVRFunBuildInfo record(HVRRecordHelpers::dbItem("429000"));
        record.key = key;
        record.level = 3;
        record.para1 = para1;
        HVRGlobalData::shared()->buildings[key] = record;
    }
    // Plays one touch that starts at the target's centre and ends moveX points to the side,
    // negative being to the left. The assertion leaves only this helper: if the view refuses the
    // touch, no end is sent and the calling test goes on to its next check.
    static void tap(Node* target, HVREquipSetDlg* view, float moveX) {
        const Vec2 at = target->convertToWorldSpace(Vec2(target->getContentSize().width / 2, target->getContentSize().height / 2));
        Touch touch;
        touch.setTouchInfo(0, at, true);
        ASSERT_TRUE(view->onTouchBegan(&touch, nullptr));
        touch.setTouchInfo(0, Vec2(at.x + moveX, at.y), false);
        view->onTouchEnded(&touch, nullptr);
    }
};

TEST_F(WorkshopMakingViewsTest, TheSlotNodesFollowTheNumberOfMaterialsUpToSix) {
    // The expected lists hold indices from 0, while the layout's names count from 1: two materials
    // give {1, 3}, which are materialNode2 and materialNode4. Counts with no arrangement, 0 and 7,
    // give an empty list.
    const std::pair<size_t, std::vector<int>> cases[] = {
        {0, {}}, {1, {2}}, {2, {1, 3}}, {3, {1, 2, 3}}, {4, {0, 1, 3, 4}}, {5, {0, 1, 2, 3, 4}}, {6, {0, 1, 2, 3, 4, 5}}, {7, {}},
    };
    for (const auto& c : cases) EXPECT_EQ(HVRMakeEquipDlg::slotNodesFor(c.first), c.second) << c.first;

    // Two materials show nodes 2 and 4 only; six materials are made with all six.
    auto* shield = open(HVRMakeEquipDlg::create(400801));
    for (int n = 1; n <= HVRMakeEquipDlg::kSlots; ++n)
        EXPECT_EQ(shield->getMember("materialNode" + std::to_string(n))->isVisible(), n == 2 || n == 4) << n;
    // This recipe uses each of three series twice. With two copies of 310001 owned, the same id
    // may fill both slots of its series, the first and the fourth, and likewise for the other two
    // series.
    own(320001, 50);
    for (int series : {310000, 310010, 310020}) own(series + 1, 2);
    auto* blade = open(HVRMakeEquipDlg::create(400701));
    EXPECT_EQ(blade->getSlotList().size(), 6u);
    EXPECT_EQ(blade->chosenMaterials(), (std::vector<int>{310001, 310011, 310021, 310001, 310011, 310021}));
    blade->onCreateOrUpClick();
    EXPECT_EQ(lastMethod(), 1);
    EXPECT_EQ(lastMaterials(), (std::vector<int>{310001, 310011, 310021, 310001, 310011, 310021}));
    // The request does not carry the id the dialog was opened with: 400701 was opened and 600701
    // is sent.
    EXPECT_EQ(HVRDictReader::getInt(sent().back()->getData(), "makeId"), 600701);
}

TEST_F(WorkshopMakingViewsTest, TheForgeShortensTheTimeAndTheChecksStopTheRequest) {
    // The unshortened time, read before any forge record is put in place; the later values are
    // measured against these 3600 seconds.
    EXPECT_EQ(open(HVRMakeEquipDlg::create(400101))->getMakeSeconds(), 3600);
    putForge(150);
    HVRMakeEquipDlg* made = open(HVRMakeEquipDlg::create(400101));
    EXPECT_EQ(made->getMakeSeconds(), 0) << "the reduction is capped at 100";
    EXPECT_EQ(made->getInstantGold(), 0);
    EXPECT_EQ(dynamic_cast<HVRLabel*>(made->getMember("m_inBtnGoldNum"))->getString(), "0");
    putForge(25);
    // A quarter off: 3600 * (100 - 25) / 100 = 2700.
    EXPECT_EQ(open(HVRMakeEquipDlg::create(400101))->getMakeSeconds(), 2700);

    // Defaults: the best owned first, each copy once; the next slot of the series the next lower.
    own(310005, 1);
    own(310003, 2);
    own(310012, 1);
    own(320001, 10);
    HVRMakeEquipDlg* dialog = open(HVRMakeEquipDlg::create(400101));
    // The first two slots share a series. The single 310005 goes to the first slot and is then
    // used up, so the second falls to 310003, and the third takes 310012 from its own series.
    EXPECT_EQ(dialog->chosenMaterials(), (std::vector<int>{310005, 310003, 310012}));

    // One failing precondition for each case: arrange spoils a single thing in a state that is
    // otherwise ready, and hint is the text the player must then see.
    struct Case {
        const char* name;
        std::function<void()> arrange;
        const char* hint;
    };
    const Case cases[] = {
        {"fuel", [] { own(320001, 9); }, "Not enough Fuel"},
        {"bag", [] { ownPieces(json::array({workshop::piece("a", 400201, false)}), {{"equipPackageNum", "1"}}); }, "Bag full"},
        {"forge busy",
         [] {
             // Queue times are in milliseconds, hence the seconds times 1000. This one began a
             // minute ago and has ten minutes left, so it still holds the forge.
             HVRQueueController::getInstance()->addQueueInfo(workshop::dict(
                 {{"qid", "7"}, {"type", "11"}, {"uuid", "q-7"}, {"startTime", std::to_string((kNow - 60) * 1000.0)},
                  {"updateTime", std::to_string((kNow + 600) * 1000.0)}, {"itemObj", {{"itemId", "400101"}}}}));
         },
         "Forge busy"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Fuel, bag and queues are all put back before arrange runs, since a leftover from the
        // case before could trigger its hint instead. The same dialog serves every case, which
        // shows that the checks read the present state at the click and not what was true when it
        // opened.
        own(320001, 10);
        ownPieces(json::array());
        HVRGlobalData::shared()->queues.clear();
        c.arrange();
        removeHintCards();
        clearSent();
        // Both ways of making must pass the same checks, so neither button may send anything.
        dialog->onCreateOrUpClick();
        dialog->onInstantClick();
        EXPECT_EQ(shownHintText(), c.hint);
        EXPECT_EQ(sentCount("user.equip"), 0);
    }
    // Everything in order: the instant making is method 13.
    HVRGlobalData::shared()->queues.clear();
    ownPieces(json::array());
    own(320001, 10);
    clearSent();
    EXPECT_EQ(dialog->getGuideNode(), dialog->getMember("m_upBtn")) << "the guide's make button once the checks pass";
    dialog->onInstantClick();
    EXPECT_EQ(lastMethod(), 13);
    // A quality cell of a material not owned chooses nothing.
    removeHintCards();
    dialog->setSlot(Integer::create(1));
    dialog->getQualityCell(0)->onButton();
    EXPECT_EQ(shownHintText(), "Not owned");
    // The refused choice leaves the first slot on its default.
    EXPECT_EQ(dialog->chosenMaterials()[0], 310005);
}

// An instant making keeps the dialog open and plays "WQhecheng1_" 1 to 5, in one batch, on the
// equipment's node each time it ends.
TEST_F(WorkshopMakingViewsTest, AnInstantMakingPlaysItsEffectOnTheEquipment) {
    const std::string res = writableDir + "res/";
    std::vector<std::string> paths = FileUtils::getInstance()->getSearchPaths();
    // Placed in front, so that the files written by the test are found before others of the same
    // name. The path and the files are ready before the particles are initialised and the dialog
    // opens.
    paths.insert(paths.begin(), res);
    FileUtils::getInstance()->setSearchPaths(paths);
    particlefiles::writeEffects(res, {"WQhecheng1_1", "WQhecheng1_2", "WQhecheng1_3", "WQhecheng1_4", "WQhecheng1_5"});
    HVRParticleController::initParticle();
    HVRMakeEquipDlg* dialog = open(HVRMakeEquipDlg::create(400101));
    ASSERT_NE(dialog, nullptr);
    Node* equip = dialog->getMember("equipNode");
    ASSERT_NE(equip, nullptr);
    // The node already has children of its own, so the effects are counted from here on.
    const size_t before = equip->getChildrenCount();
    for (int ending = 1; ending <= 2; ++ending) {
        SCOPED_TRACE(ending);
        // Posting the notice by hand stands for the end of an instant making; no request is sent.
        // Each post must add one batch as the last child, and as no frame runs between the two
        // posts, the first batch is still there at the second.
        HVRNotificationCenter::sharedNotificationCenter()->postNotification(notice::kEquipInstantCreateEnd);
        ASSERT_EQ(equip->getChildrenCount(), before + static_cast<size_t>(ending));
        auto* batch = dynamic_cast<ParticleBatchNode*>(equip->getChildren().back());
        ASSERT_NE(batch, nullptr);
        EXPECT_EQ(batch->getChildrenCount(), 5u);
        for (Node* effect : batch->getChildren()) EXPECT_EQ(effect->getPosition(), Vec2::ZERO);
    }
    EXPECT_EQ(dialogs()->getCurrentDialog(), dialog);
}

TEST_F(WorkshopMakingViewsTest, TheRecipeListUnfoldsAPieceIntoItsMaterialRows) {
    workshopController()->getEquipmentInfo(400101)->canMake = false;
    EquipListCell* row = EquipListCell::create(400101, 0);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->getInfoLabel(1)->getString(), "Attack +5.00~10.00%");
    EXPECT_EQ(row->getInfoLabel(2)->getString(), "Defence +3.00%");
    EXPECT_EQ(row->getLevelLabel()->getString(), "Lv: 1");
    EXPECT_TRUE(row->getViewButton()->isVisible());
    EXPECT_FALSE(row->getInfoButton()->isVisible());
    row->onInfoClick();
    EXPECT_EQ(dialogs()->getCurrentDialog(), nullptr) << "the info button of a folded row does nothing";

    PostLog posts({notice::kEquipSelDataRefresh});
    // The click does not resize the row itself. It changes which piece is unfolded and posts a
    // refresh, and the row takes its new shape at the next setData, which the test calls by hand
    // because no list holds this row.
    row->onViewBtnClick();
    EXPECT_EQ(posts.count(notice::kEquipSelDataRefresh), 1);
    row->setData(400101, 0);
    EXPECT_FLOAT_EQ(row->getRowHeight(), 400);
    std::vector<float> heights;
    for (ResCell* resource : row->getResourceRows()) {
        heights.push_back(resource->getPositionY());
        EXPECT_FALSE(resource->isEnough()) << "nothing owned";
        EXPECT_TRUE(resource->getButton()->isVisible());
    }
    // The three material rows are stacked from the top down, 50 points apart, below the info
    // button at 210. Unfolding adds 240 points to the folded height of 160.
    EXPECT_EQ(heights, (std::vector<float>{110, 60, 10}));
    EXPECT_FLOAT_EQ(row->getInfoButton()->getPositionY(), 210);
    row->onViewBtnClick();
    row->setData(400101, 0);
    EXPECT_FLOAT_EQ(row->getRowHeight(), 160) << "a second tap folds it";
    EXPECT_TRUE(row->getResourceRows().empty());

    // The list: a suit's pieces ascending, the unfolded row taller; leaving folds it.
    own(310000, 5);
    own(310010, 1);
    auto* list = open(HVREquipListDlg::create(500));
    EXPECT_EQ(list->getPieceIds(), (std::vector<int>{400101, 400201}));
    EXPECT_TRUE(list->isHaveCreate()) << "the materials are owned";
    // The unfolded piece is one id shared by the rows and the list, with 0 for none, and it is
    // written directly here. 400101 is the first entry, so only index 0 grows. Since the id
    // outlives a dialog, the list has to reset it on leaving, or the next list would open
    // unfolded.
    EquipListCell::expandedId() = 400101;
    EXPECT_FLOAT_EQ(list->calListCellHeight(0), 400);
    EXPECT_FLOAT_EQ(list->calListCellHeight(1), 160);
    list->closeSelf();
    run(1);
    EXPECT_EQ(EquipListCell::expandedId(), 0);
    EXPECT_TRUE(open(HVREquipListDlg::create(4242))->getPieceIds().empty()) << "an absent suit";
}

TEST_F(WorkshopMakingViewsTest, TheSuitPagesSwipeAndOpenTheMiddleList) {
    // Offsets go negative as the strip moves left. The page changes at -378 and then every 384
    // points, which is the width of a middle page: -378 - 384 = -762 starts page 2, and -378 - 3 *
    // 384 = -1530 starts page 4. Each boundary is tested from both sides.
    const std::pair<float, int> offsets[] = {{0, 0}, {-377, 0}, {-378, 1}, {-761, 1}, {-762, 2}, {-1529, 3}, {-1530, 4}, {-1600, 4}};
    for (const auto& c : offsets) EXPECT_EQ(HVREquipSetDlg::pageAtOffset(c.first, 6), c.second) << c.first;
    EXPECT_EQ(HVREquipSetDlg::pageAtOffset(-1600, 3), 2) << "never past the last page";

    auto* view = open(HVREquipSetDlg::create(0));
    ASSERT_EQ(view->getSuits().size(), 3u) << "the closed tab's suit is not listed";
    std::vector<float> widths;
    // Index 3 lies one past the three suits and must have no width. The first and last pages are
    // wider than the middle one, by 100 and 160 points.
    for (ssize_t i = 0; i < 4; ++i) widths.push_back(view->tableCellSizeForIndex(view->getTable(), i).width);
    EXPECT_EQ(widths, (std::vector<float>{484, 384, 544, 0}));
    EXPECT_FALSE(view->getMember("m_btnLeft")->isVisible());
    EXPECT_TRUE(view->getMember("m_btnRight")->isVisible());
    EXPECT_FALSE(view->getMember("m_proNode")->isVisible()) << "nothing is made";

    // Tab 2 is closed.
    removeHintCards();
    view->onClickBtn2();
    EXPECT_EQ(shownHintText(), "Not open");
    EXPECT_EQ(view->getTab(), 1);

    // A swipe moves one page; one of 20 points opens the middle page's list.
    tap(view->getMember("m_listNode"), view, -100);
    EXPECT_EQ(view->getPage(), 1);
    EXPECT_TRUE(view->getMember("m_btnLeft")->isVisible());
    tap(view->getMember("m_listNode"), view, -100);
    EXPECT_EQ(view->getPage(), 2);
    EXPECT_FALSE(view->getMember("m_btnRight")->isVisible());
    // The view stands on page 2, the third suit, so a movement too short for a swipe opens the
    // list of suit 502.
    tap(view->getMember("m_listNode"), view, 20);
    auto* list = dynamic_cast<HVREquipListDlg*>(dialogs()->getCurrentDialog());
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->getSuitId(), 502);

    // The pages' layouts and contents.
    EquipmentSetCell* page = EquipmentSetCell::createLeft(workshopController()->getSuitInfo(500));
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->getKind(), 2);
    EXPECT_FALSE(page->isOriginMode());
    // Suit 500 has two pieces, so the first two places each hold a picture and the third stays
    // empty.
    EXPECT_EQ(page->getPieceNode(0)->getChildrenCount(), 1u) << "the helm";
    EXPECT_EQ(page->getPieceNode(1)->getChildrenCount(), 1u) << "the armour";
    EXPECT_EQ(page->getPieceNode(2)->getChildrenCount(), 0u);
    EXPECT_EQ(page->getDescLabel()->getString(), "Level 1");
    EXPECT_NE(EquipmentSetCell::createRight(workshopController()->getSuitInfo(501)), nullptr);
    EXPECT_EQ(EquipmentSetCell::create(nullptr), nullptr);
}

TEST_F(WorkshopMakingViewsTest, TheForgeQueueShowsItsProgressUntilItEnds) {
    // A queue of twenty minutes, half of it gone. The view looks for it when it opens, so it is
    // added first.
    HVRQueueController::getInstance()->addQueueInfo(workshop::dict(
        {{"qid", "7"}, {"type", "11"}, {"uuid", "q-7"}, {"startTime", std::to_string((kNow - 600) * 1000.0)},
         {"updateTime", std::to_string((kNow + 600) * 1000.0)}, {"itemObj", {{"itemId", "400101"}}}}));
    ASSERT_EQ(HVRQueueController::getInstance()->getQueueNumByType(11), 1);
    auto* view = open(HVREquipSetDlg::create(0));
    EXPECT_NE(view->getQueueId(), HVREquipSetDlg::kNoQueue);
    EXPECT_TRUE(view->getMember("m_proNode")->isVisible());
    EXPECT_EQ(dynamic_cast<HVRLabel*>(view->getMember("m_itemName"))->getString(), "Helm");
    EXPECT_FALSE(dynamic_cast<ControlButton*>(view->getMember("m_btnSpeedUp"))->isEnabled()) << "no speed-up item";
    // The handler is called although its button is off, and it must open nothing by itself.
    view->onSpeedUpClick();
    EXPECT_EQ(dialogs()->getCurrentDialog(), view);
    // A queue whose start equals its finish shows the idle label.
    for (auto& entry : HVRGlobalData::shared()->queues) entry.second.startTime = entry.second.updateTime;
    view->updateProgressNode();
    EXPECT_FALSE(view->getMember("m_proNode")->isVisible());
    EXPECT_TRUE(view->getMember("m_noItemLabel")->isVisible());
}

TEST_F(WorkshopMakingViewsTest, TheShopBuysAndOpensPacksOrUsesThem) {
    auto* shop = open(HVRBuyMaterialDlg::create(HVRBuyMaterialDlg::kMaterials));
    EXPECT_EQ(shop->getItemIds(), (std::vector<int>{340001, 340002}));
    for (Sprite* icon : {shop->getItemIcon(), shop->getItemIcon2()}) {
        ASSERT_NE(icon, nullptr) << "the layout's tab icons";
        EXPECT_FALSE(icon->isVisible());
    }
    // The wood button is the materials tab and the food button the parts tab. The button of the
    // tab being shown is switched off.
    EXPECT_FALSE(shop->getWoodButton()->isEnabled());
    shop->onClickFoodBtn();
    EXPECT_EQ(shop->getItemIds(), (std::vector<int>{340003}));

    // Three owned open the count selector; none owned ask to buy one.
    own(340001, 3);
    auto* row = EquipMaterialsPlugInRandomListCell::create(19, 340001, shop);
    ASSERT_NE(row, nullptr);
    // No table holds these rows, so the test puts them on the scene itself and must take them off
    // again below.
    scene()->addChild(row);
    EXPECT_EQ(row->getNumLabel()->getString(), "3");
    EXPECT_TRUE(row->getUseButton()->isVisible());
    row->onUse();
    EXPECT_NE(dynamic_cast<ToolNumSelectView*>(dialogs()->getCurrentDialog()), nullptr);
    dialogs()->removeAllDialog();
    run(1);
    auto* priced = EquipMaterialsPlugInRandomListCell::create(19, 340002, shop);
    scene()->addChild(priced);
    // With none owned the label is empty and does not show 0.
    EXPECT_EQ(priced->getNumLabel()->getString(), "");
    EXPECT_TRUE(priced->getBuyButton()->isEnabled());
    priced->onBuy();
    auto* confirm = dynamic_cast<HVRYesNoDlg*>(dialogs()->getCurrentDialog());
    ASSERT_NE(confirm, nullptr);
    row->removeFromParent();
    priced->removeFromParent();

    // With the parts closed the parts tab shows "E100008" and keeps the tab.
    Dictionary* partsSwitch = HVRDictReader::findDict(
        HVRLocalController::shared()->DBXMLManager()->getGroupByKey("equip_part"), "100000");
    ASSERT_NE(partsSwitch, nullptr);
    partsSwitch->setObject(String::create("0"), "open");
    auto* closed = open(HVRBuyMaterialDlg::create(HVRBuyMaterialDlg::kParts));
    EXPECT_EQ(closed->getKind(), HVRBuyMaterialDlg::kParts) << "opened on the parts";
    // A shop opened directly on the parts is not stopped by the switch; only the tab button checks
    // it. The test therefore goes to the materials first and is then refused on the way back.
    closed->onClickWoodBtn();
    removeHintCards();
    closed->onClickFoodBtn();
    EXPECT_EQ(shownHintText(), "Parts closed");
    EXPECT_EQ(closed->getKind(), HVRBuyMaterialDlg::kMaterials);
}

// The layouts of the other page kinds and cell kinds bind what their classes name.
TEST_F(WorkshopMakingViewsTest, TheOtherPageAndCellLayoutsBindTheirMembers) {
    // The same suit is shown in both layouts, so a difference can come only from the layout.
    for (int kind : {2, 3}) {
        EquipmentSetCell* page = kind == 2 ? EquipmentSetCell::createLeft(workshopController()->getSuitInfo(500))
                                           : EquipmentSetCell::createRight(workshopController()->getSuitInfo(500));
        ASSERT_NE(page, nullptr);
        for (int i = 0; i < EquipmentSetCell::kPieces; ++i) EXPECT_NE(page->getPieceNode(i), nullptr) << kind << " " << i;
        EXPECT_NE(page->getDescLabel(), nullptr);
    }
    // The entries after the layout and the two numbers are the names of the members that the cell
    // must bind from its layout, so each must exist there.
    HVRMakeEquipCell* quality = HVRMakeEquipCell::create(
        {HVRMakeEquipCell::kQualityLayout, "2", "3", "button", "color", "material", "count"});
    HVRMakeEquipCell* odds = HVRMakeEquipCell::create(
        {HVRMakeEquipCell::kOddsLayout, "3", "1", "button", "color", "percent", "select"});
    ASSERT_NE(quality, nullptr);
    ASSERT_NE(odds, nullptr);
    for (const char* name : {"button", "color", "material", "count"}) EXPECT_NE(quality->getMember(name), nullptr) << name;
    for (const char* name : {"button", "color", "percent", "select"}) EXPECT_NE(odds->getMember(name), nullptr) << name;
    EXPECT_EQ(dynamic_cast<HVRLabel*>(odds->getMember("percent"))->getString(), "0%");
    PostLog posts({notice::kEquipQualitySelect});
    odds->onButton();
    // The posted object is the third entry given to the odds cell; a listener learns from it which
    // cell was pressed.
    EXPECT_EQ(posts.objectsOf(notice::kEquipQualitySelect), std::vector<std::string>{"1"});
}

}  // namespace
