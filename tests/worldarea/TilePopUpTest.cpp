/*
 * Checks the pop-up that opens over a world tile: its ring of buttons, closing, the bookmark
 * marker, the coordinate line and the name plate. The tests write a tile into the world table with
 * put, build a pop-up from that entry, and either add it to the scene with addToParent or place it
 * on screen with show. What depends on the tile, such as its bookmark or the viewed kingdom, has
 * to be set before the pop-up is created. Touch tests send a began and then an ended touch, and
 * read the result from the dialog layer, the hint text and the reported screens.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Ext/GUI/HVRLabel.h"
#include "Ext/HVRGATrackingController.h"
#include "controller/HVRDialogController.h"
#include "support/HintCards.h"
#include "support/LocalTables.h"
#include "view/world/HVRBaseTile.h"
#include "view/world/HVRTilePopUps.h"
#include "view/world/HVRWorldTileDialogs.h"
#include "worldarea/WorldAreaFixture.h"

using namespace engine;

namespace {

// The base pop-up alone: no buttons of its own kind.
class PlainRing : public HVRBaseTile {
public:
    // Construction and initTile are two steps, and the result of initTile goes to
    // autoreleasedOrNull together with the ring. The tests assert on the returned ring before they
    // use it.
    static PlainRing* create(HVRWorldCityInfo& info) {
        auto* ring = new PlainRing(info);
        return engine::autoreleasedOrNull(ring, ring->initTile());
    }

private:
    explicit PlainRing(const HVRWorldCityInfo& info) : HVRBaseTile(info) {}
};

// The pop-up base over the world scene: the ring by count, the slots, closing, the bookmark
// marker and the name plate.
class TilePopUpTest : public WorldAreaTest {
protected:
    void SetUp() override {
        WorldAreaTest::SetUp();
        loadLocalTables("10000031=X:{0} Y:{1}\n10000034=Kingdom #\n108873=Bookmarked already\n", nullptr);
        // The marker test compares the display name of the bookmark icon, which needs a sprite
        // frame registered under that name.
        SpriteFrameCache::getInstance()->addSpriteFrame(SpriteFrame::create("tile_test.png", Rect(0, 0, 40, 40)),
                                                        "world_favo_2.png");
    }
    void TearDown() override {
        removeHintCards();
        HVRDialogController::getInstance()->removeAllDialog();
        WorldAreaTest::TearDown();
    }

    // A tile of the city type at (700, 700) in the table.
    static HVRWorldCityInfo& put(int type, int kind = -1) {
        // The tile is always the same table entry, wiped before it is filled. A later put
        // therefore changes what an earlier reference shows, and owner, alliance and kind from the
        // previous use are gone.
        const uint32_t index = indexOf(700, 700);
        HVRWorldCityInfo& info = world()->cityTable[index];
        info = HVRWorldCityInfo();
        info.setInfo(index);
        info.cityType = worldCityTypeOf(type);
        info.tileKind = kind;
        return info;
    }
    static void bookmark(const HVRWorldCityInfo& info) {
        // The subscript alone does the work: it inserts a default entry under the tile's key. The
        // presence of the key is enough for the tile to count as bookmarked.
        world()->favoriteTable[HVRWorldController::getFavoriteKey(static_cast<int>(info.cityIndex), 1)];
    }
    // A touch at a point of the node's own space.
    static Touch touchOn(Node* node, const Vec2& at) {
        Touch touch;
        // The point is turned into world space now, so the node must already be in its final
        // place. Tests that tap the marker call show before they make the touch.
        touch.setTouchInfo(0, node->convertToWorldSpace(at), true);
        return touch;
    }
    // The name is empty when no sequence is playing, which is how the tests tell that a ring has
    // finished or was not replayed.
    static std::string running(HVRBaseTile* ring) { return ring->getAnimationManager()->getRunningSequenceName(); }
    // On screen, over the map (a pop-up placed over its tile may lie off the window).
    static void show(HVRBaseTile* ring) {
        ring->setPosition(Vec2(100, 100));
        Director::getInstance()->getRunningScene()->addChild(ring, 100);
    }
    std::vector<Node*> dialogLayerChildren() const {
        // A copy of the child list, so later changes to the layer do not alter what a test has
        // collected.
        std::vector<Node*> found;
        for (Node* child : scene()->getDialogLayer()->getChildren()) found.push_back(child);
        return found;
    }
};

TEST_F(TilePopUpTest, EachCountPlaysItsRingAndMakesSixFreshButtons) {
    HVRSafeObject<HVRBaseTile> ring(PlainRing::create(put(0)));
    ASSERT_TRUE(ring);
    EXPECT_EQ(ring->getButtonCount(), 0);
    ring->addToParent();
    ASSERT_EQ(scene()->openRing(), ring.get());
    struct Case {
        int count;
        const char* sequence;
    };
    // Counts 2 to 5 have their rings here, and 1 and 6 fall back to the ring of 5. The last three
    // rounds share one sequence name yet each must play it, because a changed count starts the
    // ring and not a changed name.
    const Case cases[] = {{2, "FadeIn23"}, {3, "FadeIn213"}, {4, "FadeIn2543"}, {5, "FadeIn25143"},
                          {1, "FadeIn25143"}, {6, "FadeIn25143"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.count);
        // Gives slot 1 a state to lose, so the check for TileButtonNone shows that fresh buttons
        // start blank. In the first round there are no buttons yet and the call has no effect.
        ring->setButtonState(1, TileAttack);
        // Null in the first round, where no button has been made; the check of the old button's
        // parent is skipped then.
        HVRSafeObject<ControlButton> before(ring->getButton(1));
        ring->setButtonCount(c.count);
        EXPECT_EQ(running(ring.get()), c.sequence);
        // The ring has to run out first. Otherwise the empty name after the second setButtonCount
        // could not tell a missing replay from one still playing.
        step(0.1f, 5);
        EXPECT_EQ(running(ring.get()), "");
        // The same count again: no replay, yet the buttons are made anew.
        ring->setButtonCount(c.count);
        EXPECT_EQ(running(ring.get()), "");
        // Six buttons are made whatever the count is, so the loop below visits slots 1 to 6 even
        // for a count of 2.
        ASSERT_EQ(ring->getButtonCount(), 6);
        for (int slot = 1; slot <= 6; ++slot) {
            SCOPED_TRACE(slot);
            ASSERT_NE(ring->getButton(slot), nullptr);
            EXPECT_EQ(ring->getButton(slot)->getTag(), slot);
            EXPECT_EQ(ring->getButton(slot)->getParent(), ring->getSlotButtonNode(slot));
            EXPECT_EQ(ring->getButtonState(slot), TileButtonNone);
            EXPECT_FALSE(ring->getSlotNode(slot)->isVisible());
        }
        EXPECT_NE(ring->getButton(1), before.get());
        if (before) {
            EXPECT_EQ(before->getParent(), nullptr) << "the old button is gone from its holder";
        }
    }
}

TEST_F(TilePopUpTest, SlotsOutOfRangeAreIgnoredOrAnsweredEmpty) {
    HVRSafeObject<HVRBaseTile> ring(PlainRing::create(put(1, 6)));
    ASSERT_TRUE(ring);
    EXPECT_EQ(ring->getButton(1), nullptr) << "no buttons before a count";
    EXPECT_EQ(ring->getButtonState(1), TileButtonNone);
    // Set before any count, this state must not be remembered and appear on slot 1 once
    // setButtonCount makes the buttons.
    ring->setButtonState(1, TileAttack);
    ring->setButtonCount(3);
    ring->setButtonState(7, TileAttack);
    ring->setButtonState(0, TileAttack);
    // Reading all six slots shows that 0 and 7 were dropped and not moved to the nearest slot.
    // Captions behave differently, as the check of slot 6 below shows.
    for (int slot = 1; slot <= 6; ++slot) {
        EXPECT_EQ(ring->getButtonState(slot), TileButtonNone);
        EXPECT_FALSE(ring->getSlotNode(slot)->isVisible()) << slot;
    }
    EXPECT_EQ(ring->getButtonState(7), TileButtonNone);
    EXPECT_EQ(ring->getButtonState(0), TileButtonNone);
    EXPECT_EQ(ring->getButtonState(static_cast<ControlButton*>(nullptr)), TileButtonNone);
    EXPECT_EQ(ring->getButton(0), nullptr);
    EXPECT_EQ(ring->getButton(7), nullptr);
    ControlButton* stranger = ControlButton::create();
    // A button that belongs to no slot of this ring: setting its state does nothing, and asking
    // for it gives the same answer as a null button.
    ring->setButtonState(stranger, TileScout);
    EXPECT_EQ(ring->getButtonState(stranger), TileButtonNone);

    // Captions only up to the count (slots 1 to 6 exist in the list).
    ring->setButtonName(0, "None");
    // With a count of 3, slot 2 takes its caption. Index 7 is brought down to 6, which is above 3,
    // so slot 6 stays empty.
    ring->setButtonName(2, "Scout");
    ring->setButtonName(7, "Seven");
    EXPECT_EQ(ring->getSlotName(2)->getString(), "Scout");
    EXPECT_EQ(ring->getSlotName(6)->getString(), "") << "7 maps to slot 6 but is above the count";
}

TEST_F(TilePopUpTest, DressingASlotShowsItWithItsStateAndItsMarkerForFourStates) {
    HVRSafeObject<HVRBaseTile> ring(HVRMonsterTile::create(put(6, 8)));
    ASSERT_TRUE(ring);
    ring->setButtonCount(5);
    struct Case {
        int slot;
        TileButtonState state;
        bool marker;
    };
    // Slot 6 is dressed although the count is 5: states go by the six buttons that exist, while
    // captions stop at the count.
    const Case cases[] = {{1, TileExplore, true},         {2, TileAllianceActivity, true}, {3, TileAllianceExplore, true},
                          {4, TileRuinInformation, true}, {5, TileInformation, false},     {6, TileAppoint, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.slot);
        ring->setButtonState(c.slot, c.state);
        EXPECT_EQ(ring->getButtonState(c.slot), c.state);
        EXPECT_EQ(ring->getButtonState(ring->getButton(c.slot)), c.state);
        EXPECT_TRUE(ring->getSlotNode(c.slot)->isVisible());
        Node* marker = ring->getSlotNode(c.slot)->getChildByTag(HVRBaseTile::kMarkerTag);
        // The marker node is there for each dressed slot and only its visibility changes with the
        // state, so a missing node is a failure even where no marker is shown.
        ASSERT_NE(marker, nullptr);
        EXPECT_EQ(marker->isVisible(), c.marker);
        EXPECT_NE(ring->getSlotButtonNode(c.slot)->getChildByTag(HVRBaseTile::kIconTag), nullptr);
        EXPECT_EQ(ring->getButton(c.slot)->getContentSize(), Size(140, 100));
    }
    // The alliance explore's extra icon goes with its state; a slot dressed again holds one icon.
    Node* holder = ring->getSlotButtonNode(3);
    EXPECT_NE(holder->getChildByTag(HVRBaseTile::kOverlayTag), nullptr);
    // Counted while the slot holds both its icon and the extra one. Dressing it again drops the
    // extra icon and swaps the other, which leaves one child fewer; an old icon left behind would
    // keep the number unchanged.
    const size_t children = holder->getChildren().size();
    ring->setButtonState(3, TileInformation);
    EXPECT_EQ(holder->getChildByTag(HVRBaseTile::kOverlayTag), nullptr);
    EXPECT_EQ(holder->getChildren().size(), children - 1);
    // A state changed by its button; the marker follows.
    ring->setButtonState(ring->getButton(1), TileAttack);
    // Slot 1 held TileExplore, which shows the marker. The change made through the button has to
    // reach the slot's own state and hide the marker again.
    EXPECT_EQ(ring->getButtonState(1), TileAttack);
    EXPECT_FALSE(ring->getSlotNode(1)->getChildByTag(HVRBaseTile::kMarkerTag)->isVisible());
}

// The close count tells the two ways of closing apart. closeThis works one time per pop-up and
// raises the count to 1, while closeImmediately closes again and raises it to 2.
TEST_F(TilePopUpTest, CloseThisRemovesThePopUpOnceAndTheTapHighlightWithIt) {
    HVRSafeObject<HVRBaseTile> ring(HVRPlayerTile::create(put(1, 6)));
    ASSERT_TRUE(ring);
    ring->addToParent();
    ASSERT_EQ(scene()->openRing(), ring.get());
    ring->closeThis();
    EXPECT_EQ(ring->getParent(), nullptr);
    EXPECT_EQ(ring->closeCount(), 1);
    // Put back by the scene, a second closeThis leaves it where it is.
    scene()->addPopupView3(ring.get());
    ring->closeThis();
    EXPECT_EQ(ring->closeCount(), 1);
    EXPECT_EQ(scene()->openRing(), ring.get());
    // The scene's own drop is not guarded.
    ring->closeImmediately();
    EXPECT_EQ(ring->closeCount(), 2);
    EXPECT_EQ(scene()->openRing(), nullptr);
}

TEST_F(TilePopUpTest, ABookmarkedTileShowsTheMarkerAndItsTapGivesAHint) {
    HVRWorldCityInfo& info = put(1, 6);
    // Must come before create, because the icon and the hidden add area are settled while the
    // pop-up is built.
    bookmark(info);
    HVRSafeObject<HVRBaseTile> ring(PlainRing::create(info));
    ASSERT_TRUE(ring);
    EXPECT_EQ(ring->getFaveIcon()->getDisplayName(), "world_favo_2.png");
    EXPECT_FLOAT_EQ(ring->getFaveIcon()->getScale(), 0.5f);
    EXPECT_FALSE(ring->getAddNode()->isVisible());
    show(ring.get());
    Touch touch = touchOn(ring->getFaveIcon(), Vec2(2, 2));
    // The pop-up has to claim the touch when it begins; the hint is looked for after the touch has
    // ended.
    ASSERT_TRUE(ring->onTouchBegan(&touch, nullptr));
    ring->onTouchEnded(&touch, nullptr);
    EXPECT_EQ(shownHintText(), "Bookmarked already");
    EXPECT_TRUE(dialogLayerChildren().empty()) << "no bookmark dialog";
    EXPECT_NE(ring->getParent(), nullptr) << "the pop-up stays";
}

TEST_F(TilePopUpTest, TheMarkerOfAFreshTileOpensTheBookmarkDialogAndReportsItsScreen) {
    struct Case {
        int type;
        int kind;
        const char* screen;  ///< empty: nothing reported
    };
    // The screen name depends on type and kind together: type 3 reports the farm for kind 3 and
    // the diamond mine for kind 5. Type 2 with kind 7 still opens the dialog but reports nothing.
    const Case cases[] = {{0, -1, "Field_Addbkmk"},    {1, 6, "Pcity_Addbkmk"}, {3, 3, "RsrcFarm_Addbkmk"},
                          {3, 5, "RsrcDmdmine_Addbkmk"}, {6, 8, "Ruin_Addbkmk"},  {2, 7, ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        // Clears the dialog of the round before, so that exactly one child can be expected after
        // the tap.
        scene()->getDialogLayer()->removeAllChildren();
        HVRSafeObject<HVRBaseTile> ring(PlainRing::create(put(c.type, c.kind)));
        ASSERT_TRUE(ring);
        EXPECT_FALSE(ring->getAddButton()->isEnabled()) << "the layout's own button is off";
        show(ring.get());
        // The list of reported screens is static and keeps growing over the rounds, so only the
        // difference from this size says what the tap reported.
        const size_t screens = HVRGATrackingController::changedScreens().size();
        Touch touch = touchOn(ring->getAddNode(), Vec2(2, 2));
        ASSERT_TRUE(ring->onTouchBegan(&touch, nullptr));
        ring->onTouchEnded(&touch, nullptr);
        std::vector<Node*> shown = dialogLayerChildren();
        ASSERT_EQ(shown.size(), 1u);
        auto* favorite = dynamic_cast<HVRAddFavorite*>(shown[0]);
        ASSERT_NE(favorite, nullptr);
        EXPECT_EQ(favorite->getTileIndex(), indexOf(700, 700));
        EXPECT_EQ(favorite->getFavoriteName(), "Untitled");
        EXPECT_EQ(favorite->getFavoriteType(), 0);
        EXPECT_EQ(ring->getParent(), nullptr) << "the pop-up closes";
        const std::vector<std::string>& reported = HVRGATrackingController::changedScreens();
        if (*c.screen) {
            ASSERT_EQ(reported.size(), screens + 1);
            EXPECT_EQ(reported.back(), c.screen);
        } else {
            EXPECT_EQ(reported.size(), screens);
        }
    }
}

TEST_F(TilePopUpTest, TouchesAwayFromTheMarkerGoToTheMap) {
    HVRSafeObject<HVRBaseTile> ring(HVRBlankTile::create(put(0)));
    ASSERT_TRUE(ring);
    ring->addToParent();
    Touch away = touchOn(ring->getFaveIcon(), Vec2(-300, -300));
    // Returning false leaves the touch unclaimed, so it can go on to the map below the pop-up.
    EXPECT_FALSE(ring->onTouchBegan(&away, nullptr));
    ASSERT_NE(ring->getModelLayer(), nullptr);
    EXPECT_FALSE(ring->getModelLayer()->isTouchEnabled()) << "the clear backdrop takes no touch";
    EXPECT_EQ(ring->getModelLayer()->getOpacity(), 0);
}

TEST_F(TilePopUpTest, TheCoordinatesAndTheTitleLineByTileKind) {
    struct Case {
        int type;
        bool title;
    };
    // Types 3, 14 and 18 show the title line, and their coordinates then use font size 18 in place
    // of 20.
    for (const Case& c : {Case{0, false}, Case{1, false}, Case{3, true}, Case{6, false}, Case{14, true}, Case{18, true}}) {
        SCOPED_TRACE(c.type);
        HVRSafeObject<HVRBaseTile> ring(HVRBlankTile::create(put(c.type)));
        ASSERT_TRUE(ring);
        EXPECT_EQ(ring->getTilePoint()->getString(), "X:700 Y:700");
        EXPECT_EQ(ring->getTitle()->isVisible(), c.title);
        EXPECT_FLOAT_EQ(ring->getTilePoint()->getFontSize(), c.title ? 18.0f : 20.0f);
    }
    // Set after the loop, whose coordinate lines carry no kingdom. The text "Kingdom #" has no
    // placeholder: the number is appended, followed by a comma and the coordinates.
    data()->playerInfo.viewServerId = 4;
    HVRSafeObject<HVRBaseTile> ring(HVRBlankTile::create(put(0)));
    ASSERT_TRUE(ring);
    EXPECT_EQ(ring->getTilePoint()->getString(), "Kingdom #4, X:700 Y:700");
}

TEST_F(TilePopUpTest, TheInfoBackgroundWidensOnlyForACoordinateLineTooLongForIt) {
    // As the layout makes them; a resource tile keeps the line's layout font, so its width is the
    // one the fit measured.
    constexpr float kLayoutWidth = 300, kLayoutFaveX = 75;
    HVRSafeObject<HVRBaseTile> plain(HVRResourceTile::create(put(3, 2)));
    ASSERT_TRUE(plain);
    // A condition for the checks below: the background keeps 100 free beside the line, so up to
    // 200 of text fits into a width of 300.
    ASSERT_LE(plain->getTilePoint()->getContentSize().width, kLayoutWidth - 100);
    EXPECT_FLOAT_EQ(plain->getInfoBG()->getContentSize().width, kLayoutWidth);
    EXPECT_FLOAT_EQ(plain->getFaveIcon()->getPositionX(), kLayoutFaveX);
    plain = nullptr;

    // A long kingdom name is the means to get a long line; it shows up only because a viewed
    // server is set as well.
    loadLocalTables("10000034=A kingdom far beyond the northern mountains, number \n", nullptr);
    data()->playerInfo.viewServerId = 4;
    HVRSafeObject<HVRBaseTile> wide(HVRResourceTile::create(put(3, 2)));
    ASSERT_TRUE(wide);
    const int w = static_cast<int>(wide->getTilePoint()->getContentSize().width * wide->getTilePoint()->getOriginScaleX());
    ASSERT_GT(w, kLayoutWidth - 100);
    // For a line of 350 this gives 350 + 100 - 300 = 150. The background then becomes 450 wide,
    // and the bookmark icon moves left by half of that, from 75 to 0.
    const float widening = w + 100 - kLayoutWidth;
    EXPECT_FLOAT_EQ(wide->getInfoBG()->getContentSize().width, kLayoutWidth + widening);
    EXPECT_FLOAT_EQ(wide->getFaveIcon()->getPositionX(), kLayoutFaveX - widening / 2);
    // The add area stays clear of the line's right end.
    EXPECT_GE(wide->getAddNode()->getPositionX(),
              static_cast<int>(wide->getTilePoint()->getPositionX() + wide->getTilePoint()->getContentSize().width / 2 + 15));
}

TEST_F(TilePopUpTest, TheNamePlateDoublesBracketsOnlyWhereTheLabelReadsMarkup) {
    struct Case {
        const char* tag;
        const char* owner;
        bool rich;
        const char* shown;
    };
    // A tag is put in round brackets before the owner, and an empty tag leaves them out. With
    // markup on, each square bracket is doubled one by one, paired or not: "]" becomes "(]])" and
    // "[[" becomes "[[[[".
    const Case cases[] = {
        {"", "Raider", false, "Raider"},
        {"AB", "Raider", false, "(AB)Raider"},
        {"[A]", "[color=ff0000]Raider", false, "([A])[color=ff0000]Raider"},
        {"[A]", "[color=ff0000]Raider", true, "([[A]])[[color=ff0000]]Raider"},
        {"", "[[", true, "[[[["},
        {"]", "[/color]]", true, "(]])[[/color]]]]"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown);
        EXPECT_EQ(HVRBaseTile::plateText(c.tag, c.owner, c.rich), c.shown);
    }
    // The label made for the plate decides.
    const bool bitmap = HVRLabel::isBmFontEnabled(), rich = HVRLabel::isRichFontEnabled();
    for (bool richLabels : {false, true}) {
        SCOPED_TRACE(richLabels);
        // Both switches are static and must be set before addNameNode makes the label, because the
        // kind of label decides whether the brackets are doubled.
        HVRLabel::enableBmFont(false);
        HVRLabel::enableRichFont(richLabels);
        HVRWorldCityInfo& info = put(1, 6);
        info.ownerName = "[b]Raider";
        info.allianceShortName = "[A]";
        HVRSafeObject<HVRBaseTile> ring(HVRPlayerTile::create(info));
        ASSERT_TRUE(ring);
        ring->addNameNode();
        HVRLabel* plate = nullptr;
        for (Node* child : ring->getNameNode()->getChildren())
            if (auto* label = dynamic_cast<HVRLabel*>(child)) plate = label;
        ASSERT_NE(plate, nullptr);
        EXPECT_EQ(plate->getString(), richLabels ? "([[A]])[[b]]Raider" : "([A])[b]Raider");
    }
    // The label switches outlive this test, so the values saved before the loop are put back.
    HVRLabel::enableBmFont(bitmap);
    HVRLabel::enableRichFont(rich);

    // No owner: no plate.
    HVRSafeObject<HVRBaseTile> ring(HVRBlankTile::create(put(0)));
    ASSERT_TRUE(ring);
    // put has wiped the owner name the loop wrote into this entry, so there is nothing to show and
    // the name node must stay without children.
    ring->addNameNode();
    EXPECT_TRUE(ring->getNameNode()->getChildren().empty());
}

}  // namespace
