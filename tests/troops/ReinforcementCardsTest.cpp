/*
 * Checks how the reinforcement view turns army objects into cards, without a server. armyOf builds
 * the model objects and framePicture plants a picture of known height, so positions, picture names
 * and piece counts can be worked out by hand. A card's height follows from its number of soldier
 * entries, and the view stacks the cards by that height.
 */
#include <gtest/gtest.h>

#include <string>

#include "model/HVRYuanJunInfo.h"
#include "support/EngineTest.h"
#include "view/dialog/HVRTroopReinforceDetailDlg.h"

using namespace engine;

namespace {

class ReinforcementCardsTest : public EngineTest {
protected:
    // An army whose soldier entries have these counts; with a general when asked.
    static HVRYuanJunInfo* armyOf(std::initializer_list<int> counts, const std::string& pic, bool withGeneral) {
        HVRYuanJunInfo* army = HVRYuanJunInfo::create();
        Array* soldiers = Array::create();
        int n = 0;
        for (int count : counts) {
            Dictionary* soldier = Dictionary::create();
            // Ids run by position: 107100, 107101 and so on, which lets a test tell from the icon
            // name which entry was chosen.
            soldier->setObject(String::create("10710" + std::to_string(n++)), "armyId");
            soldier->setObject(String::create(std::to_string(count)), "count");
            soldiers->addObject(soldier);
        }
        army->setSoldiers(soldiers);
        Array* generals = Array::create();
        // An empty dictionary will do, as the card picture depends on there being a general and
        // not on its values.
        if (withGeneral) generals->addObject(Dictionary::create());
        army->setGenerals(generals);
        // The uuid is made from the number of entries, so two armies with equally many share one.
        army->setUuid("u" + std::to_string(counts.size()));
        army->setPic(pic);
        return army;
    }
    // A picture of the given height under the name, for the paper strip.
    static void framePicture(const std::string& name, float height) {
        TextureCache::getInstance()->addImage("troops-paper", Size(600, 40));
        // The height of the rectangle is the piece height the card steps by; the texture's own 40
        // does not limit it.
        SpriteFrameCache::getInstance()->addSpriteFrame(SpriteFrame::create("troops-paper", Rect(0, 0, 600, height)), name);
    }
};

TEST_F(ReinforcementCardsTest, CardsStackUpwardAndPlaceTwoSoldierTilesALine) {
    Array* armies = Array::create();
    armies->addObject(armyOf({4, 5, 6}, "g012", false));
    armies->addObject(armyOf({1}, "g012", false));
    HVRTroopReinforceDetailDlg* view = HVRTroopReinforceDetailDlg::create(armies);
    ASSERT_NE(view, nullptr);
    ASSERT_EQ(view->getChildrenCount(), 2u);
    auto* first = dynamic_cast<TroopsYuanJunDetailCell*>(view->getChildren()[0]);
    auto* second = dynamic_cast<TroopsYuanJunDetailCell*>(view->getChildren()[1]);
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->getPositionY(), -110);
    // The first card takes 310, two lines of 100 and 110 more, so the second stands at 200.
    EXPECT_EQ(second->getPositionY(), -110 + 310) << "h = 200 for three entries, and 110 more";
    const auto& tiles = first->getSoldierNode()->getChildren();
    ASSERT_EQ(tiles.size(), 3u);
    const Vec2 expected[] = {{10, -100}, {330, -100}, {10, -200}};
    for (size_t i = 0; i < 3; ++i) EXPECT_EQ(tiles[i]->getPosition(), expected[i]) << i;
    // 65 more than the 200 of the two tile lines.
    EXPECT_EQ(first->getSoldierNode()->getPositionY(), 265);
    EXPECT_EQ(TroopsYuanJunDetailCell::linesHeight(0), 0);
    // A view of something that is no array holds none.
    EXPECT_EQ(HVRTroopReinforceDetailDlg::create(String::create("x"))->getArmies(), nullptr);
}

TEST_F(ReinforcementCardsTest, TheCardPictureIsTheSendersOwnFrameNameOrTheMainSoldier) {
    struct Case {
        std::initializer_list<int> counts;
        const char* pic;
        bool general;
        const char* icon;
    };
    // Entries 107101 and 107102 both count 9, and the first of them wins. The sender's picture
    // needs a general and a plain name: the path and the name with a space fall back to the main
    // soldier. With no soldiers the id in the icon name is empty.
    for (const Case& c : {Case{{5, 9, 9}, "g012", false, "ico107101_small.png"},
                          Case{{5, 9, 9}, "g012", true, "g012.png"},
                          Case{{5}, "../../etc/x", true, "ico107100_small.png"},
                          Case{{5}, "a b", true, "ico107100_small.png"},
                          Case{{5}, "Head_07", true, "Head_07.png"},
                          Case{{}, "g012", false, "ico_small.png"}}) {
        SCOPED_TRACE(c.pic);
        TroopsYuanJunDetailCell* card = TroopsYuanJunDetailCell::create(armyOf(c.counts, c.pic, c.general));
        ASSERT_NE(card, nullptr);
        EXPECT_EQ(card->getIconName(), c.icon);
        EXPECT_EQ(card->getIconNode()->getChildrenCount(), 1u);
    }
}

TEST_F(ReinforcementCardsTest, ThePaperStripCoversTheAreaAndStopsAtAPieceOfNoHeight) {
    struct Case {
        float pieceHeight;
        size_t pieces;
    };
    // Three entries: an area of 265; pieces from 28 on, while under 265.
    for (const Case& c : {Case{40, 6}, Case{100, 3}, Case{0.5f, 0}}) {
        SCOPED_TRACE(c.pieceHeight);
        framePicture("UI_paper_2.png", c.pieceHeight);
        TroopsYuanJunDetailCell* card = TroopsYuanJunDetailCell::create(armyOf({1, 2, 3}, "g012", false));
        ASSERT_NE(card, nullptr);
        // The top, the pieces, the bottom and the frame.
        EXPECT_EQ(card->getBgNode()->getChildrenCount(), c.pieces + 3);
    }
}

}  // namespace
