// The chest reward dialog and its rows: sized by the rewards, one row per reward, credited once
// when it leaves the screen.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Ext/GUI/HVRLabel.h"
#include "Ext/HVRCommonUtils.h"
#include "controller/HVRRewardController.h"
#include "controller/HVRToolController.h"
#include "model/HVRGlobalData.h"
#include "support/DialogFixture.h"
#include "support/LocalTables.h"
#include "view/dialog/HVRChestUseDlg.h"
#include "view/dialog/HVRChestUseViewCell.h"

using namespace engine;

namespace {

// Feeds hand-built chest replies to HVRChestUseDlg, without a server, and reads back its sizes,
// its rows and the stored wood. The helpers nest the reply as the dialog expects it: a list under
// "reward", inside "itemEffectObj". Rows are asked for through the dialog's own table callbacks,
// so most tests need no drawn frame. Crediting shows in one shared value, the wood in
// HVRGlobalData, which SetUp sets back to 0. To see a credit, a test has to add the dialog to the
// dialog controller, close it and then run some frames before it reads the wood.
constexpr const char* kChestTexts = "107502=Chest opened\nn200051=Gold Key\nn300700=Iron Helm\n";
// The name here is a text key, not the shown name: item 300700 leads to n300700, which kChestTexts
// turns into "Iron Helm".
constexpr const char* kChestDatabase =
    "<tables><Group id=\"goods\"><ItemSpec id=\"300700\" name=\"n300700\" icon=\"equip300700\" color=\"3\"/>"
    "</Group></tables>";

// The type is stored as text, as are the numbers in the other helpers. The value is a string for
// an amount and a dictionary from goods() for an item, so the caller has to pick the form that
// fits the type.
Dictionary* reward(int type, Ref* value) {
    auto* entry = Dictionary::create();
    entry->setObject(String::create(std::to_string(type)), "type");
    entry->setObject(value, "value");
    return entry;
}

Dictionary* goods(int itemId, int count) {
    auto* value = Dictionary::create();
    value->setObject(String::create(std::to_string(itemId)), "itemId");
    value->setObject(String::create(std::to_string(count)), "num");
    return value;
}

// An "item.use" reply of a chest with `rewards` rewards of wood (type 0), 100 each, the stored
// wood growing from 0 to 100 x rewards.
Dictionary* chestReply(size_t rewards) {
    // Each entry carries both the amount won and the total after it. For three rewards the totals
    // are 100, 200 and 300, so crediting them in order leaves 300 stored.
    auto* list = Array::create();
    for (size_t i = 0; i < rewards; ++i) {
        Dictionary* wood = reward(0, String::create("100"));
        wood->setObject(String::create(std::to_string(100 * (i + 1))), "total");
        list->addObject(wood);
    }
    auto* effect = Dictionary::create();
    effect->setObject(list, "reward");
    auto* reply = Dictionary::create();
    reply->setObject(String::create("209591"), "itemId");
    reply->setObject(effect, "itemEffectObj");
    return reply;
}

class ChestUseDlgTest : public DialogTest {
protected:
    void SetUp() override {
        DialogTest::SetUp();
        loadLocalTables(kChestTexts, kChestDatabase);
        HVRGlobalData::shared()->resources.wood = 0;
        // The key is not in kChestDatabase, so its record is filled in by hand. Its name is again
        // a text key, which the row has to resolve to "Gold Key".
        HVRToolInfo* key = HVRToolController::getInstance()->getToolInfoById(200051);
        key->name = "n200051";
        key->color = 2;
    }
    // The stored wood, which the chests' rewards set.
    static int storedWood() { return HVRGlobalData::shared()->resources.wood; }
    // Asks the dialog for the cell directly instead of scrolling to it. The result is null when
    // the dialog gives no cell for the index, so callers check it before reading labels.
    static HVRChestUseViewCell* row(HVRChestUseDlg* dialog, ssize_t index) {
        return dynamic_cast<HVRChestUseViewCell*>(dialog->tableCellAtIndex(dialog->getTable(), index));
    }
};

TEST_F(ChestUseDlgTest, OneToFourRewardsSizeTheTableAndBackgroundAndMoreKeepTheLayout) {
    // An empty reply leaves the sizes and positions of the layout untouched, which makes this
    // dialog the yardstick for the cases with five and eight rewards and for the raised positions
    // below.
    HVRSafeObject<HVRChestUseDlg> plain(HVRChestUseDlg::create(Dictionary::create()));
    ASSERT_TRUE(plain);
    const Size layoutTable = plain->getTableNode()->getContentSize();
    const Size layoutBackground = plain->getBackground()->getContentSize();
    const float layoutTitleY = plain->getTitleLabel()->getPositionY();
    const float layoutTableY = plain->getTableNode()->getPositionY();
    // Up to four rewards the table is 56 high per row, so three give 3 x 56 = 168. The background
    // does not grow evenly (157, 227, 262, 332), and with three rewards the title also moves up by
    // 5 and the table by 10. The expected sizes are therefore written out instead of computed.
    struct Case {
        size_t rewards;
        Size table, background;
        float titleRaise, tableRaise;
    } cases[] = {
        {1, Size(500, 56), Size(612, 157), 0, 0},    {2, Size(500, 112), Size(612, 227), 0, 0},
        {3, Size(500, 168), Size(612, 262), 5, 10},  {4, Size(500, 224), Size(612, 332), 0, 0},
        {5, layoutTable, layoutBackground, 0, 0},    {8, layoutTable, layoutBackground, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rewards);
        HVRSafeObject<HVRChestUseDlg> dialog(HVRChestUseDlg::create(chestReply(c.rewards)));
        ASSERT_TRUE(dialog);
        EXPECT_EQ(dialog->getTableNode()->getContentSize(), c.table);
        EXPECT_EQ(dialog->getBackground()->getContentSize(), c.background);
        EXPECT_FLOAT_EQ(dialog->getTitleLabel()->getPositionY(), layoutTitleY + c.titleRaise);
        EXPECT_FLOAT_EQ(dialog->getTableNode()->getPositionY(), layoutTableY + c.tableRaise);
        EXPECT_EQ(dialog->getTitleLabel()->getString(), "Chest opened");
        ASSERT_NE(dialog->getTable(), nullptr);
        EXPECT_EQ(dialog->getTable()->getViewSize(), c.table) << "the table fills its area";
        EXPECT_EQ(dialog->numberOfCellsInTableView(dialog->getTable()), static_cast<ssize_t>(c.rewards));
        EXPECT_EQ(dialog->tableCellSizeForIndex(dialog->getTable(), 0), Size(500, 56));
    }
    // The layout's own sizes differ from the four-reward sizes, so the test above tells them apart.
    EXPECT_NE(layoutTable, Size(500, 224));
    EXPECT_NE(layoutBackground, Size(612, 332));
}

// Covers the forms a value can take: a plain amount, an item whose record was set by hand, an item
// from the database, and an item type with text where a dictionary belongs. The last one must
// still give a row, so that the row count matches the list.
TEST_F(ChestUseDlgTest, ARowShowsTheRewardsPictureNameAndCount) {
    auto* rewards = Array::create();
    rewards->addObject(reward(0, String::create("1000")));
    rewards->addObject(reward(7, goods(200051, 3)));
    rewards->addObject(reward(17, goods(300700, 1)));
    rewards->addObject(reward(7, String::create("broken")));
    auto* effect = Dictionary::create();
    effect->setObject(rewards, "reward");
    auto* reply = Dictionary::create();
    reply->setObject(effect, "itemEffectObj");
    HVRSafeObject<HVRChestUseDlg> dialog(HVRChestUseDlg::create(reply));
    ASSERT_TRUE(dialog);
    // The wood's name comes from the reward controller because the test's own texts hold none. The
    // check for an empty name keeps the row comparison from passing on two blank strings.
    const std::string wood = HVRRewardController::getInstance()->getNameByType(0, 1000);
    ASSERT_FALSE(wood.empty());
    struct Row {
        std::string name;
        const char* count;
        size_t pictures;  ///< the frame and the icon for items, one picture otherwise (0: not checked)
    } rows[] = {
        {wood, " +1000", 1},
        {"Gold Key", " +3", 2},
        {"Iron Helm", " +1", 2},
        {"", " +0", 0},  // goods whose value is no dictionary: item 0, no name, no count
    };
    for (size_t i = 0; i < sizeof(rows) / sizeof(rows[0]); ++i) {
        SCOPED_TRACE(i);
        HVRChestUseViewCell* cell = row(dialog.get(), static_cast<ssize_t>(i));
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(cell->getNameLabel()->getString(), rows[i].name);
        EXPECT_EQ(cell->getCountLabel()->getString(), rows[i].count);
        if (rows[i].pictures) {
            EXPECT_EQ(cell->getIconNode()->getChildrenCount(), rows[i].pictures);
        }
    }
    EXPECT_EQ(row(dialog.get(), 4), nullptr) << "no row past the rewards";
    EXPECT_EQ(row(dialog.get(), -1), nullptr);
}

TEST_F(ChestUseDlgTest, AReplyWithoutRewardsShowsOneEmptyRowAndCreditsNothing) {
    // Each made when its case runs: the frames of the cases drain the autorelease pool.
    auto noEffect = [] { return Dictionary::create(); };
    auto noList = [] {
        auto* effect = Dictionary::create();
        effect->setObject(String::create("many"), "reward");
        auto* reply = Dictionary::create();
        reply->setObject(effect, "itemEffectObj");
        return reply;
    };
    auto effectIsText = [] {
        auto* reply = Dictionary::create();
        reply->setObject(String::create("x"), "itemEffectObj");
        return reply;
    };
    for (const std::function<Dictionary*()>& reply : {std::function<Dictionary*()>(noEffect), std::function<Dictionary*()>(noList),
                                                       std::function<Dictionary*()>(effectIsText)}) {
        // A plain pointer is enough here: no frame runs between creating the dialog and adding it,
        // and nothing touches it after run(). Every case is also closed, to show that a missing
        // list is harmless at the moment of crediting.
        HVRChestUseDlg* dialog = HVRChestUseDlg::create(reply());
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->getRewards(), nullptr);
        EXPECT_EQ(dialog->numberOfCellsInTableView(dialog->getTable()), 1);
        HVRChestUseViewCell* cell = row(dialog, 0);
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(cell->getNameLabel()->getString(), "");
        EXPECT_EQ(cell->getIconNode()->getChildrenCount(), 0u);
        ASSERT_GE(dialogs()->addDialog(dialog, false, true), 0);
        dialogs()->removeDialog(dialog);
        run(0.5f);
    }
    EXPECT_EQ(storedWood(), 0);
}

// Five rewards are more than the table is sized for, so the credit must come from the list and not
// from rows that happened to be scrolled into view. The totals run from 100 to 500, and the last
// one is what stays stored.
TEST_F(ChestUseDlgTest, ClosingCreditsTheRewardsOnceEvenUnscrolled) {
    HVRSafeObject<HVRChestUseDlg> dialog(HVRChestUseDlg::create(chestReply(5)));
    ASSERT_TRUE(dialog);
    // Holds its own reference to the list, because the dialog gives its list up on closing and the
    // count is read after that.
    HVRSafeObject<Array> rewards(dialog->getRewards());
    ASSERT_GE(dialogs()->addDialog(dialog.get(), false, true), 0);
    run(0.2f);
    EXPECT_EQ(storedWood(), 0) << "nothing while it is open";
    dialogs()->removeDialog(dialog.get());
    run(0.5f);
    EXPECT_EQ(storedWood(), 500) << "the five rewards";
    EXPECT_EQ(rewards->count(), 0u) << "the list handed on is used up";
    EXPECT_EQ(dialog->getRewards(), nullptr);
    // Shown and closed again, it credits nothing more.
    HVRGlobalData::shared()->resources.wood = 7;
    ASSERT_GE(dialogs()->addDialog(dialog.get(), false, true), 0);
    dialogs()->removeDialog(dialog.get());
    run(0.5f);
    EXPECT_EQ(storedWood(), 7);
}

TEST_F(ChestUseDlgTest, ATouchOutsideTheBackgroundClosesItAndOneInsideIsLeftToTheRows) {
    HVRSafeObject<HVRChestUseDlg> dialog(HVRChestUseDlg::create(chestReply(2)));
    ASSERT_TRUE(dialog);
    ASSERT_GE(dialogs()->addDialog(dialog.get(), false, true), 0);
    run(0.2f);
    Node* background = dialog->getBackground();
    const Size size = background->getContentSize();
    Touch inside;
    // The handler is called directly with a point in the middle of the background. Returning false
    // leaves the touch unclaimed, so the table can still scroll with it.
    inside.setTouchInfo(0, background->convertToWorldSpace(Vec2(size.width / 2, size.height / 2)), true);
    EXPECT_FALSE(dialog->onTouchBegan(&inside, nullptr));
    run(0.5f);
    EXPECT_EQ(dialogs()->getCurrentDialog(), dialog.get());
    EXPECT_EQ(storedWood(), 0);
    Touch outside;
    // In the background's own coordinates y = -40 lies 40 below its bottom edge, so this point is
    // outside whatever size the rewards gave it.
    outside.setTouchInfo(0, background->convertToWorldSpace(Vec2(size.width / 2, -40)), true);
    EXPECT_TRUE(dialog->onTouchBegan(&outside, nullptr)) << "the closing touch is taken";
    run(0.5f);
    EXPECT_EQ(dialogs()->getCurrentDialog(), nullptr);
    EXPECT_EQ(storedWood(), 200);
}

TEST_F(ChestUseDlgTest, TheControllerLayerOpensItByNameWithTheReply) {
    // The dialog is found by its class name as text, so renaming the class without its
    // registration would fail here. Two rows and a height of 2 x 56 = 112 show that the reply
    // reached the dialog as well.
    HVRBaseDialog* made = dialogs()->createDialog("HVRChestUseDlg", chestReply(2));
    auto* dialog = dynamic_cast<HVRChestUseDlg*>(made);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->numberOfCellsInTableView(dialog->getTable()), 2);
    EXPECT_EQ(dialog->getTableNode()->getContentSize(), Size(500, 112));
}

}  // namespace
