// The gathering and explore readers against the development server: their drawing from the
// record, their content arriving by "mail.read", the jump to the gathered point.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Ext/GUI/HVRLabel.h"
#include "Ext/HVRNotificationCenter.h"
#include "reports/FindingsFixture.h"
#include "scene/world/HVRWorldController.h"
#include "view/dialog/mail/DetectBgCell.h"
#include "view/dialog/mail/ExploreLossPreviewCell.h"
#include "view/dialog/mail/ExploreRewardPreviewCell.h"
#include "view/dialog/mail/HVRExploreMailDlg.h"
#include "view/dialog/mail/HVRResourceMailDlg.h"
#include "view/dialog/mail/ResourceRewardPreviewCell.h"

using namespace engine;
using json = nlohmann::json;

namespace {

// The point index of the gathered or explored place in the fixture's contents. The contents built
// by hand below carry the same index, so one expected text fits them all.
constexpr int kFindingTile = 721801;

// Helpers that read the drawn rows back from the node tree. They pick rows by type, so other nodes
// among the children do not disturb the counts.
class GatheringExploreReaderTest : public FindingsFixture {
protected:
    // The coordinates come from the world controller's own conversion and are not fixed numbers,
    // so the expected text follows its tile layout. The gathering text joins them with "," and the
    // explore text with ", ".
    static std::string tileText(const char* separator) {
        const Vec2 tile = HVRWorldController::getInstance()->getPointByIndex(kFindingTile);
        return std::to_string(static_cast<int>(tile.x)) + separator + std::to_string(static_cast<int>(tile.y));
    }
    static std::vector<float> rowYs(HVRResourceMailDlg* reader) {
        std::vector<float> ys;
        for (Node* child : reader->getRewardCellNode()->getChildren())
            if (dynamic_cast<ResourceRewardPreviewCell*>(child)) ys.push_back(child->getPositionY());
        return ys;
    }
    // Returns the rows in the order they were added, which for rewards is from the bottom up. A
    // missing block or background gives an empty list.
    template <typename Row>
    static std::vector<Row*> rowsOf(DetectBgCell* block) {
        std::vector<Row*> rows;
        if (!block || !block->getBg()) return rows;
        for (Node* child : block->getBg()->getChildren())
            if (auto* row = dynamic_cast<Row*>(child)) rows.push_back(row);
        return rows;
    }
    // The height of a block before it grows for its rows, or 0 when none can be created. The
    // explore test checks for that 0 before it builds expected positions on it.
    static float layoutBlockHeight() {
        DetectBgCell* block = DetectBgCell::create("x");
        return block ? block->getBgCellHeight() : 0;
    }
};

// Rows hang below the reward node's origin, the first at -30 and the next ones 50 lower each, so
// three resources end at -130. Without resources the reward block is hidden, yet the point, the
// title and the scroll height stay as they were.
TEST_F(GatheringExploreReaderTest, AGatheringListsItsResourcesUnderThePointOfTheFirstResource) {
    const json three = content(5);
    json none = three;
    none["reward"] = json::array();
    const struct {
        const char* uid;
        json detail;
        std::vector<float> rows;
        bool block;
    } cases[] = {{"g-three", three, {-30, -80, -130}, true}, {"g-none", none, {}, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.uid);
        HVRResourceMailDlg* reader = show(HVRResourceMailDlg::create(withContent(c.uid, 5, c.detail)));
        ASSERT_NE(reader, nullptr);
        EXPECT_EQ(rowYs(reader), c.rows);
        EXPECT_EQ(reader->getRewardNode()->isVisible(), c.block);
        EXPECT_EQ(reader->getPlayerNode()->getPositionY(), HVRResourceMailDlg::kPointY);
        EXPECT_EQ(reader->getRewardNode()->getPositionY(), -HVRResourceMailDlg::kContentHeight);
        EXPECT_EQ(reader->getScrollView()->getContainer()->getContentSize().height, 630) << "also without resources";
        EXPECT_EQ(reader->getText("m_posTxt")->getString(), "at " + tileText(","));
        EXPECT_EQ(reader->getText("m_titleText")->getString(), "105516");
        // The name and level of the place are checked only when there is a resource, because the
        // first resource decides which building is named.
        if (c.block) {
            // The first resource is wood (type 0): its point is the sawmill.
            EXPECT_EQ(reader->getText("m_nameText")->getString(), "Lv.7 Sawmill");
            EXPECT_EQ(reader->getText("m_descriptionText")->getString(), "gathered at Lv.7 Sawmill");
            HVRLabel* name = reader->getText("m_nameText");
            // The background behind the position starts 10 to the right of the name, so it moves
            // with the width of the name's text.
            EXPECT_EQ(reader->getPosBG()->getPositionX(), name->getPositionX() + name->getContentSize().width + 10);
            auto* first = dynamic_cast<ResourceRewardPreviewCell*>(reader->getRewardCellNode()->getChildren().front());
            ASSERT_NE(first, nullptr);
            EXPECT_EQ(first->getAmountLabel()->getString(), " + 12,000");
        }
        closeAll();
    }
}

TEST_F(GatheringExploreReaderTest, AGatheringOpenedBeforeItsContentAsksOnceAndDrawsOnItsOwnArrival) {
    HVRMailInfo* record = held(fields("g-late", 5));
    ASSERT_NE(record, nullptr);
    serveContent("g-late", content(5));
    // The delay keeps the reply away until the reader is open and has been seen empty. Without it
    // the rows could already be there at the first check.
    server.setDelay("mail.read", 300);
    HVRResourceMailDlg* reader = show(HVRResourceMailDlg::create(record));
    ASSERT_NE(reader, nullptr);
    EXPECT_TRUE(rowYs(reader).empty());
    // The notice carries the uid of the mail whose content came. The reader must ignore a foreign
    // uid, or it would draw from a record that is still without content.
    HVRNotificationCenter::sharedNotificationCenter()->postNotification(notice::kMailContentRead, String::create("other"));
    EXPECT_TRUE(rowYs(reader).empty()) << "another mail's content";
    ASSERT_TRUE(waitFor("mail.read", 1));
    // Exactly one request may have gone out, even though the reader was opened without content and
    // heard a foreign notice in between.
    EXPECT_EQ(framesOf("mail.read").size(), 1u);
    EXPECT_EQ(lastSent("mail.read"), (json{{"uid", "g-late"}, {"type", "5"}}));
    EXPECT_EQ(rowYs(reader), (std::vector<float>{-30, -80, -130}));
    // A second arrival draws the same rows once.
    HVRNotificationCenter::sharedNotificationCenter()->postNotification(notice::kMailContentRead, String::create("g-late"));
    // Drawing again must clear the earlier rows first. If it only added to them, there would be
    // six.
    EXPECT_EQ(rowYs(reader).size(), 3u);
}

TEST_F(GatheringExploreReaderTest, ATapOnThePlaceJumpsThereAndADragDoesNot) {
    HVRResourceMailDlg* reader = show(HVRResourceMailDlg::create(withContent("g-tap", 5, content(5))));
    ASSERT_NE(reader, nullptr);
    HVRWorldController* world = HVRWorldController::getInstance();
    // The world controller is shared between tests, so a tile left from an earlier jump would
    // spoil the check after the drag.
    world->openTileOnEnter = -1;
    const Vec2 on = centreOf(reader->getPosBG());
    // The touch starts 21 above the place and ends on it. Only the distance moved can rule it out
    // as a tap, since its end point is a hit.
    Touch drag = touchFromTo(on + Vec2(0, 21), on);
    ASSERT_TRUE(reader->onTouchBegan(&drag, nullptr));
    reader->onTouchEnded(&drag, nullptr);
    step();
    EXPECT_EQ(world->openTileOnEnter, -1) << "a drag of 21 is no tap";
    EXPECT_EQ(current(), reader);

    // A move of exactly 20 still counts as a tap, so the limit lies between 20 and 21. No new
    // touch begins here: the reader measures the distance from the start kept in the touch itself.
    Touch tap = touchFromTo(on + Vec2(0, -20), on);
    reader->onTouchEnded(&tap, nullptr);
    step();
    EXPECT_EQ(world->openTileOnEnter, kFindingTile);
    EXPECT_NE(current(), reader) << "every dialog closed";
}

// Blocks are stacked from the bottom: the losses at 0, then a gap of 10, the rewards, and another
// 10 on top. Without losses the rewards still start at 10. With neither block only a height of 10
// is left.
TEST_F(GatheringExploreReaderTest, AnExploreStacksItsLossesAndRewardsUpward) {
    const json full = content(14);
    json rewardsOnly = full;
    rewardsOnly.erase("trap");
    // A negative time must show as 00:00:00. With neither "trap" nor "reward" in the content, no
    // block may be created.
    json neither = {{"point", std::to_string(kFindingTile)}, {"exploredTime", "-5"}};
    json one = {{"point", std::to_string(kFindingTile)}, {"exploredTime", "60"},
                {"trap", {{"107101", "4"}}}, {"reward", json::array({{{"type", "0"}, {"value", "9"}}})}};
    const float laidOut = layoutBlockHeight();
    ASSERT_GT(laidOut, 0);
    // A block has room for two reward rows, 40 apart from y 10. Three rows need 40 more height and
    // stand at 10, 50 and 90. A single row is centred between the first two places, at (10 + 50) /
    // 2 = 30.
    const struct {
        const char* uid;
        json detail;
        const char* duration;
        bool lost;
        float rewardsAt;  ///< -1: no rewards block
        std::vector<Vec2> rewardRows;
        std::vector<Vec2> lossRows;
        float height;
    } cases[] = {
            {"e-full", full, "01:02:05", true, laidOut + 10, {{60, 10}, {60, 50}, {60, 90}}, {{60, 55}},
             laidOut + 10 + laidOut + 40 + 10},
            {"e-rewards", rewardsOnly, "01:02:05", false, 10, {{60, 10}, {60, 50}, {60, 90}}, {}, 10 + laidOut + 40 + 10},
            {"e-neither", neither, "00:00:00", false, -1, {}, {}, 10},
            {"e-one", one, "00:01:00", true, laidOut + 10, {{60, 30}}, {{60, 55}}, laidOut + 10 + laidOut + 10},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.uid);
        HVRExploreMailDlg* reader = show(HVRExploreMailDlg::create(withContent(c.uid, 14, c.detail)));
        ASSERT_NE(reader, nullptr);
        EXPECT_EQ(reader->getText("m_contentText")->getString(),
                  std::string("took ") + c.duration + " at Point " + tileText(", "));
        EXPECT_EQ(reader->getText("m_titleText")->getString(), "108675");
        EXPECT_EQ(reader->getLostBlock() != nullptr, c.lost);
        if (c.lost) {
            EXPECT_EQ(reader->getLostBlock()->getPositionY(), 0);
            std::vector<Vec2> at;
            for (ExploreLossPreviewCell* row : rowsOf<ExploreLossPreviewCell>(reader->getLostBlock()))
                at.push_back(row->getPosition());
            EXPECT_EQ(at, c.lossRows);
            // The trap's name is looked up in the game database by its id: 107101 leads to
            // trap_107101, whose text is "Spikes".
            EXPECT_EQ(rowsOf<ExploreLossPreviewCell>(reader->getLostBlock()).front()->getNameLabel()->getString(),
                      "Spikes");
        }
        EXPECT_EQ(reader->getGetBlock() != nullptr, c.rewardsAt >= 0);
        if (DetectBgCell* block = reader->getGetBlock()) {
            EXPECT_EQ(block->getPositionY(), c.rewardsAt);
            const auto rows = rowsOf<ExploreRewardPreviewCell>(block);
            std::vector<Vec2> at;
            std::vector<bool> separators;
            for (ExploreRewardPreviewCell* row : rows) {
                at.push_back(row->getPosition());
                separators.push_back(row->hasSeparator());
            }
            EXPECT_EQ(at, c.rewardRows);
            EXPECT_FALSE(separators.empty() || separators.front()) << "no separator on the first row";
            // The first two rows fit the laid out height, and each row past them adds 40. The
            // subtraction is made only for more than two rows, as the unsigned size would wrap
            // around below that.
            EXPECT_EQ(block->getBgCellHeight(), rows.size() > 2 ? laidOut + 40 * (rows.size() - 2) : laidOut);
        }
        // The reader keeps its content height as a whole number, so the expected float is cut the
        // same way. The scroll container takes the full float.
        EXPECT_EQ(reader->getContentHeight(), static_cast<int>(c.height));
        EXPECT_EQ(reader->getScrollView()->getContainer()->getContentSize().height, c.height);
        closeAll();
    }
}

TEST_F(GatheringExploreReaderTest, AnExploreOpenedBeforeItsContentAsksOnceAndDrawsOnItsOwnArrival) {
    HVRMailInfo* record = held(fields("e-late", 14));
    ASSERT_NE(record, nullptr);
    serveContent("e-late", content(14));
    server.setDelay("mail.read", 300);
    HVRExploreMailDlg* reader = show(HVRExploreMailDlg::create(record));
    ASSERT_NE(reader, nullptr);
    EXPECT_EQ(reader->getText("m_contentText")->getString(), "Point ") << "the static text until it comes";
    // An explore reader has no reward block until its own content comes, so a foreign notice must
    // leave it null.
    HVRNotificationCenter::sharedNotificationCenter()->postNotification(notice::kMailContentRead, String::create("other"));
    EXPECT_EQ(reader->getGetBlock(), nullptr) << "another mail's content";
    ASSERT_TRUE(waitFor("mail.read", 1));
    EXPECT_EQ(framesOf("mail.read").size(), 1u);
    EXPECT_EQ(lastSent("mail.read"), (json{{"uid", "e-late"}, {"type", "14"}}));
    ASSERT_NE(reader->getGetBlock(), nullptr);
    ASSERT_NE(reader->getLostBlock(), nullptr);
    // A second arrival replaces the blocks.
    HVRNotificationCenter::sharedNotificationCenter()->postNotification(notice::kMailContentRead, String::create("e-late"));
    // Counts the loss and reward blocks in the scroll container. There must be one of each after
    // the second notice; four would mean that the old ones were left in place.
    size_t blocks = 0;
    for (Node* child : reader->getScrollView()->getContainer()->getChildren())
        blocks += dynamic_cast<DetectBgCell*>(child) != nullptr;
    EXPECT_EQ(blocks, 2u);
}

// The record starts unsaved. The button named UnSave is the one visible while the mail is not
// saved, and AddSave is the one visible once it is, so the names should not be read as the action
// offered.
TEST_F(GatheringExploreReaderTest, SavingAnExploreSwapsItsButtonsOnTheServersSuccess) {
    HVRExploreMailDlg* reader = show(HVRExploreMailDlg::create(withContent("e-save", 14, content(14))));
    ASSERT_NE(reader, nullptr);
    EXPECT_TRUE(reader->getUnSaveBtn()->isVisible());
    EXPECT_FALSE(reader->getAddSaveBtn()->isVisible());
    reader->onAddSaveClick();
    // The record's flag and the buttons are read only after the reply to "mail.save", since they
    // change on the server's success and not on the click.
    ASSERT_TRUE(waitFor("mail.save", 1));
    EXPECT_EQ(reader->getMail()->save, 1);
    EXPECT_TRUE(reader->getAddSaveBtn()->isVisible());
    EXPECT_FALSE(reader->getUnSaveBtn()->isVisible());
}

}  // namespace
