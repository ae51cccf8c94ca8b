/*
 * Checks the kingdoms map and the change screen by filling world()->serverList, opening the layer
 * and reading its grid, batches and labels back. The list is filled either record by record or
 * through a made reply to "cross.server.ls", and it normally has to be filled before the map
 * opens. Cells are drawn over several frames, so a test steps the scene before it counts on all of
 * them. The world, the dialog controller and the frame cache are shared, so tests with several
 * cases clear the list and close the dialogs between cases. The later tests follow a tap from the
 * chosen cell to the place travelled to and the closing of the dialogs.
 */
#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "command/KingdomCommands.h"
#include "controller/HVRDialogController.h"
#include "Ext/HVRIniParser.h"
#include "support/LocalTables.h"
#include "view/dialog/kingdom/HVRServerListLayer.h"
#include "worldarea/WorldAreaFixture.h"

using namespace engine;
using nlohmann::json;

namespace {

// The world scene shown for "Tester" of kingdom 1 with the own city at (300, 300); the kingdom
// pictures are 100 x 100.
class KingdomsMapTest : public WorldAreaTest {
protected:
    // The texts loaded here are the ones the label checks expect; "{0}" takes the king's name. Of
    // the flag pictures only "CN.png" and "UN.png" are registered, and the flag test relies on
    // there being none for "ZZ".
    void SetUp() override {
        WorldAreaTest::SetUp();
        loadLocalTables("108714=No king\n110025=King: {0}\n108746=Kingdoms\n108756=Travelling to\n", nullptr);
        world()->setOwnCityPoint(Vec2(300, 300));
        for (int n = 1; n <= 6; ++n) addFrame("server_" + std::to_string(n) + ".png", 100, 100);
        addFrame("CN.png", 60, 40);
        addFrame("UN.png", 60, 40);
    }
    // Dialogs go first and get a step to leave, while the pictures and the scene they use still
    // exist. The frame cache outlives the test, so each frame added is taken out by name before
    // the base class tears down.
    void TearDown() override {
        HVRDialogController::getInstance()->removeAllDialog();
        step();
        for (const std::string& name : added) SpriteFrameCache::getInstance()->removeSpriteFrameByName(name);
        WorldAreaTest::TearDown();
    }
    void addFrame(const std::string& name, float w, float h) {
        SpriteFrameCache::getInstance()->addSpriteFrame(SpriteFrame::create("kingdoms_test.png", Rect(0, 0, w, h)), name);
        added.push_back(name);
    }

    // The kingdom list as the reply to "cross.server.ls" brings it.
    void listKingdoms(int count) {
        // The command goes through its real path: it is sent, looked up again among the waiting
        // ones and given the reply. It is looked up because sendAndRelease() gives up the caller's
        // hold on it. The loop has no break, so the last match wins. Entries carry only id and
        // name, no coordinates. A failed assertion in here leaves just this helper; the calling
        // test goes on.
        json list = json::array();
        for (int id = 1; id <= count; ++id) list.push_back({{"id", std::to_string(id)}, {"name", "Kingdom " + std::to_string(id)}});
        auto* command = new GetAllServerListCommand();
        command->sendAndRelease();
        CommandBase* found = nullptr;
        for (const auto& c : waiting())
            if (c->getCommand() == "cross.server.ls") found = c.get();
        ASSERT_NE(found, nullptr);
        ASSERT_TRUE(found->handleRecieve(makeReply({{"cmd", "cross.server.ls"}, {"params", {{"list", list}}}})));
        ASSERT_EQ(world()->serverList.size(), static_cast<size_t>(count));
    }
    // Adds a record directly, by default with no king and the banner "UN". The reference points
    // into the list, so treat it as good only until the list next changes.
    static HVRServerListInfo& kingdom(int id, int x, int y, const std::string& king = "", const std::string& banner = "UN") {
        HVRServerListInfo info;
        info.id = id;
        info.name = "Kingdom " + std::to_string(id);
        info.x = x;
        info.y = y;
        info.kingName = king;
        info.banner = banner;
        world()->serverList.push_back(info);
        return world()->serverList.back();
    }
    // Uses EXPECT and a null result because ASSERT can't be used in a function that returns a
    // value; callers assert on the pointer themselves.
    HVRServerListLayer* open() {
        HVRServerListLayer* map = HVRServerListLayer::create();
        EXPECT_NE(map, nullptr);
        if (!map) return nullptr;
        map->setTag(99999999);
        HVRDialogController::getInstance()->addDialogInView(map, true, false);
        return map;
    }
    // Looks at direct children only and keeps their order, so a test can compare the whole list of
    // lines at once.
    static std::vector<std::string> texts(Node* holder) {
        std::vector<std::string> found;
        for (Node* child : holder->getChildren())
            if (auto* label = dynamic_cast<HVRLabel*>(child)) found.push_back(label->getString());
        return found;
    }

    // Names of the frames put into the shared cache, kept for TearDown().
    std::vector<std::string> added;
};

TEST_F(KingdomsMapTest, TheBoardGrowsWithTheNumberOfKingdoms) {
    // Nine kingdoms still fit the grid of 6 and the tenth makes it 8. The board takes 500 units
    // per grid cell: 6 x 500 = 3000 and 8 x 500 = 4000.
    const struct {
        int kingdoms, grid, board;
    } cases[] = {{9, 6, 3000}, {10, 8, 4000}};
    for (const auto& c : cases) {
        world()->serverList.clear();
        listKingdoms(c.kingdoms);
        HVRServerListLayer* map = open();
        ASSERT_NE(map, nullptr);
        EXPECT_EQ(map->getGridWidth(), c.grid) << c.kingdoms;
        EXPECT_EQ(map->getGridHeight(), c.grid) << c.kingdoms;
        EXPECT_EQ(map->getBoardWidth(), c.board) << c.kingdoms;
        EXPECT_EQ(map->getBoardHeight(), c.board) << c.kingdoms;
        ASSERT_NE(map->getViewport(), nullptr);
        HVRDialogController::getInstance()->removeAllDialog();
        step();
    }
}

TEST_F(KingdomsMapTest, AnEmptyListShowsAFixedBoardAndAsksForTheKingdoms) {
    HVRServerListLayer* map = open();
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(map->getGridWidth(), 10);
    EXPECT_EQ(map->getViewport(), nullptr);
    // Copied before listKingdoms() sends its own command of the same name, so the count of one
    // covers the map's request alone.
    const std::vector<std::string> sent = waitingNames();
    EXPECT_EQ(std::count(sent.begin(), sent.end(), "cross.server.ls"), 1);
    // The reply reaches the map while it is open: the grid goes from 10 to the 6 of nine kingdoms,
    // and the viewport appears.
    listKingdoms(9);
    step();
    EXPECT_EQ(map->getGridWidth(), 6);
    EXPECT_NE(map->getViewport(), nullptr);
    EXPECT_EQ(map->getCellsDrawn(), 9);
}

TEST_F(KingdomsMapTest, GridNeighboursAreJoinedByTheirLinePicture) {
    kingdom(1, 1, 1);
    kingdom(2, 2, 1);
    kingdom(3, 5, 5);
    HVRServerListLayer* map = open();
    ASSERT_NE(map, nullptr);
    step();
    ASSERT_EQ(map->getCellsDrawn(), 3);
    ASSERT_EQ(map->getLineBatch()->getChildrenCount(), 1u) << "(5, 5) has no neighbour";
    Node* line = map->getLineBatch()->getChildren().front();
    EXPECT_EQ(line->getName(), "path_5.png");
    // The line starts at the x of grid place (1, 1) and 28 units below its 376. With the anchor at
    // the middle of its left edge, it stretches from there to the right.
    EXPECT_EQ(line->getPosition(), Vec2(590, 348));
    EXPECT_EQ(line->getAnchorPoint(), Vec2(0, 0.5f));
    EXPECT_EQ(HVRServerListLayer::getRealPt(Vec2(1, 1)), Vec2(590, 376));
    EXPECT_EQ(HVRServerListLayer::getRealPt(Vec2(3, 5)), Vec2(1202, 1694));
    // Drawn again, nothing doubles.
    map->refreshServerList(9);
    map->addLines();
    EXPECT_EQ(map->getLineBatch()->getChildrenCount(), 1u);
}

TEST_F(KingdomsMapTest, KingsAndFlagsComeOnlyWhereTheRecordHoldsThem) {
    // A flag needs a king, a usable code and a picture. The first case has a picture for "UN" but
    // no king; "../x" is no usable code; "ZZ" looks like one but has no picture. "TW" is shown
    // with "CN.png".
    const struct {
        const char* king;
        const char* banner;
        const char* kingLine;
        const char* flag;  // the flag's frame; empty for none
    } cases[] = {{"", "UN", "No king", ""},
                 {"Arthur", "TW", "King: Arthur", "CN.png"},
                 {"Arthur", "UN", "King: Arthur", "UN.png"},
                 {"Arthur", "../x", "King: Arthur", ""},
                 {"Arthur", "ZZ", "King: Arthur", ""}};
    for (const auto& c : cases) {
        world()->serverList.clear();
        kingdom(1, 2, 2, c.king, c.banner);
        HVRServerListLayer* map = open();
        ASSERT_NE(map, nullptr);
        std::vector<std::string> shown = texts(map->getLabelNode());
        EXPECT_EQ(shown, (std::vector<std::string>{"Kingdom 1", c.kingLine})) << c.banner;
        if (*c.flag) {
            ASSERT_EQ(map->getFlagNode()->getChildrenCount(), 1u) << c.banner;
            EXPECT_EQ(map->getFlagNode()->getChildren().front()->getName(), c.flag);
        } else {
            EXPECT_EQ(map->getFlagNode()->getChildrenCount(), 0u) << c.banner;
        }
        HVRDialogController::getInstance()->removeAllDialog();
        step();
    }
}

TEST_F(KingdomsMapTest, NineAreDrawnPerFrameNearestTheOwnFirst) {
    // The own kingdom 1 at (1, 1); the others on a row and a column away from it.
    kingdom(1, 1, 1);
    // Even ids lie at (id, 1) and odd ones at (1, id), so the distance from the own kingdom is id
    // - 1: kingdom 2 is 1 away and kingdom 20 is 19 away.
    for (int id = 2; id <= 20; ++id) kingdom(id, id % 2 ? 1 : id, id % 2 ? id : 1);
    kingdom(21, 0, 4);  // off the grid
    HVRServerListLayer* map = open();
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(map->getCellsDrawn(), 9);
    auto distance = [](int id) {
        const HVRServerListInfo* info = world()->getServerById(id);
        return std::abs(info->x - 1) + std::abs(info->y - 1);
    };
    int farthestDrawn = 0;
    for (Node* cell : map->getCellBatch()->getChildren()) farthestDrawn = std::max(farthestDrawn, distance(cell->getTag()));
    // With 1 to 9 drawn the farthest is 8 away, and the nearest one waiting, kingdom 10, is 9
    // away. Kingdom 21 is only 4 away, so the check also needs it to be absent from the waiting
    // ids.
    for (int id : map->pendingIds()) EXPECT_GE(distance(id), farthestDrawn) << id;
    ASSERT_NE(map->getCellBatch()->getChildByTag(1), nullptr);
    EXPECT_EQ(map->getOwnMarkerNode()->getChildrenCount(), 1u);
    step();
    EXPECT_EQ(map->getCellsDrawn(), 18);
    step();
    step();
    // The counts run 9, 18, 20: the last round has only two left to draw.
    EXPECT_EQ(map->getCellsDrawn(), 20);
    EXPECT_EQ(map->getCellBatch()->getChildByTag(21), nullptr) << "a kingdom off the grid has no place";
    EXPECT_TRUE(map->pendingIds().empty());
}

TEST_F(KingdomsMapTest, LabelsFarOutsideTheWindowAreHidden) {
    kingdom(1, 1, 1);
    kingdom(2, 15, 15);
    HVRServerListLayer* map = open();
    ASSERT_NE(map, nullptr);
    step();
    for (Node* label : map->getLabelNode()->getChildren()) {
        const Vec2 at = map->getLabelNode()->convertToWorldSpace(label->getPosition());
        // The bounds are a window of 640 x 852 widened by 300 on each side. Only the label's
        // position counts, not its size.
        const bool near = at.x >= -300 && at.x <= 940 && at.y >= -300 && at.y <= 1152;
        EXPECT_EQ(label->isVisible(), near) << static_cast<HVRLabel*>(label)->getString();
    }
    // Makes sure that the loop met at least one hidden label and did not pass with all of them
    // near.
    EXPECT_FALSE(map->getLabelNode()->getChildren().back()->isVisible());
}

TEST_F(KingdomsMapTest, ATapTravelsToTheOwnCityInTheViewedKingdomAndToTheCentreOfAnother) {
    // Another kingdom shows its change screen, which closes every dialog 2 s later.
    const struct {
        int chosen;
        Vec2 tile;
        int viewed;
        const char* changeScreen;  ///< the name on the change screen; null when none opens
    } cases[] = {{1, Vec2(300, 300), 1, nullptr}, {2, Vec2(600, 600), 2, "Kingdom 2"}};
    for (const auto& c : cases) {
        world()->serverList.clear();
        data()->playerInfo.viewServerId = 1;
        // Moves the scene away from both expected tiles, so that a tap which travels nowhere can't
        // pass.
        scene()->gotoTilePoint(Vec2(100, 100), false);
        kingdom(1, 1, 1);
        kingdom(2, 2, 1);
        HVRServerListLayer* map = open();
        ASSERT_NE(map, nullptr);
        step();
        Node* cell = map->getCellBatch()->getChildByTag(c.chosen);
        ASSERT_NE(cell, nullptr);
        // The tap is 30 units off the cell's position both ways, and still has to choose that
        // kingdom.
        map->onSingleTouchEnd(cell->getPosition() + Vec2(30, -30));
        EXPECT_EQ(map->getSelected(), c.chosen);
        step(0.1f, 12);
        auto* loading = dynamic_cast<HVRToggleServerLoading*>(HVRDialogController::getInstance()->getCurrentDialog());
        EXPECT_EQ(HVRDialogController::getInstance()->getCurrDlgCount(), c.changeScreen ? 1 : 0) << c.chosen;
        EXPECT_EQ(loading ? loading->getNameLabel()->getString() : std::string(), c.changeScreen ? c.changeScreen : "");
        EXPECT_EQ(scene()->gotoPoint(), c.tile) << c.chosen;
        EXPECT_EQ(data()->playerInfo.viewServerId, c.viewed) << c.chosen;
        // Together with the 1.2 s before, this passes the 2 s of the change screen, so no dialog
        // may be left in either case.
        step(0.1f, 21);
        EXPECT_EQ(HVRDialogController::getInstance()->getCurrDlgCount(), 0) << c.chosen;
    }
}

TEST_F(KingdomsMapTest, ATapBesideEveryKingdomDoesNothing) {
    kingdom(1, 1, 1);
    HVRServerListLayer* map = open();
    ASSERT_NE(map, nullptr);
    map->onSingleTouchEnd(Vec2(2000, 2000));
    // The same 1.2 s after which a tap on a kingdom has closed the map; here the map must still be
    // the one open dialog.
    step(0.1f, 12);
    EXPECT_EQ(map->getSelected(), -1);
    EXPECT_EQ(HVRDialogController::getInstance()->getCurrDlgCount(), 1);
}

TEST_F(KingdomsMapTest, TheChangeScreenNamesAKnownKingdomAndClosesEverythingAfterTwoSeconds) {
    // Has to come before the record is added: with no kingdom 7 in the list, no screen is made.
    EXPECT_EQ(HVRToggleServerLoading::create(7), nullptr);
    kingdom(7, 2, 2);
    HVRServerListLayer* map = open();
    ASSERT_NE(map, nullptr);
    HVRToggleServerLoading* loading = HVRToggleServerLoading::create(7);
    ASSERT_NE(loading, nullptr);
    EXPECT_EQ(loading->getNameLabel()->getString(), "Kingdom 7");
    HVRDialogController::getInstance()->addDialog(loading, false, true);
    // 1.9 s leave both dialogs open and 2.1 s close them, which brackets the 2 s with a tenth on
    // either side.
    step(0.1f, 19);
    EXPECT_EQ(HVRDialogController::getInstance()->getCurrDlgCount(), 2);
    step(0.1f, 2);
    EXPECT_EQ(HVRDialogController::getInstance()->getCurrDlgCount(), 0);
}

}  // namespace
