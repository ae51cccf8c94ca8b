/*
 * Builds the plain tile dialog, the bookmark dialog, the scout dialog and the alliance building
 * animation, calls their handlers directly and checks the widgets, the dialog layer and the
 * commands left waiting. Tiles come from put, which writes a fresh record into the shared world
 * table before a dialog is made from it. Where a reply matters, the test finds the waiting command
 * by name and answers it with JSON, so it can also look at the state between sending and
 * answering. The request queue is shared, so loops that open several scout dialogs clear it
 * between cases.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Ext/GUI/HVRCommonUtilsButtonNode.h"
#include "Ext/GUI/HVRLabel.h"
#include "Ext/HVRGameDataNotifications.h"
#include "command/NetResult.h"
#include "support/PostLog.h"
#include "tilepopups2/TilePopUps2Fixture.h"
#include "view/world/HVRScoutDlg.h"
#include "view/world/HVRWorldTileDialogs.h"

using namespace engine;
using nlohmann::json;

namespace {

class OldTileDialogsTest : public TilePopUps2Test {
protected:
    // Returns a reference into the shared table, so names the caller sets on it afterwards, as
    // enemyCity does, change the stored record itself.
    static HVRWorldCityInfo& put(uint32_t index, int type) {
        HVRWorldCityInfo& info = world()->cityTable[index];
        // Assigning a default record first drops what an earlier test or case left at this index;
        // the index and the type are then set on a blank one.
        info = HVRWorldCityInfo();
        info.setInfo(index);
        info.cityType = worldCityTypeOf(type);
        return info;
    }
};

TEST_F(OldTileDialogsTest, TheGridPlacesItsButtonsTwoByTwoUnderTheBackground) {
    HVRSafeObject<HVROldBaseTile> dialog(HVROldBaseTile::create(put(indexOf(700, 700), 1)));
    ASSERT_TRUE(dialog);
    // The expected y values below are written relative to this height, so they hold for whatever
    // size the background has.
    const float h = dialog->getBgHeight();
    ASSERT_GT(h, 0);
    struct Button {
        float width, x, y;
    };
    struct Case {
        int count;
        bool wide;
        std::vector<Button> buttons;
    };
    // Rows lie 84 points apart (440, 356, 272, each minus h) and the two columns sit at -128 and
    // 128. With an odd count the last button stands alone at x 0 in the 440 row and the pairs
    // start one row further down: of five, buttons 1 and 2 are at 356, 3 and 4 at 272, and 5 at
    // 440. The wide flag only changes that lone button, from 244 to 500, which is two buttons and
    // the gap of 12 between them.
    const Case cases[] = {
        {3, true, {{244, -128, 356 - h}, {244, 128, 356 - h}, {500, 0, 440 - h}}},
        {3, false, {{244, -128, 356 - h}, {244, 128, 356 - h}, {244, 0, 440 - h}}},
        {4, false, {{244, -128, 440 - h}, {244, 128, 440 - h}, {244, -128, 356 - h}, {244, 128, 356 - h}}},
        {1, true, {{500, 0, 440 - h}}},
        {5, false, {{244, -128, 356 - h}, {244, 128, 356 - h}, {244, -128, 272 - h}, {244, 128, 272 - h}, {244, 0, 440 - h}}},
    };
    // One dialog serves all cases, so each call has to replace the buttons of the case before,
    // both when the count grows and when it drops from 4 to 1.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.count);
        EXPECT_EQ(dialog->setButtonCount(c.count, c.wide), h);
        ASSERT_EQ(dialog->getButtonCount(), c.count);
        EXPECT_EQ(dialog->getButtonNode()->getChildrenCount(), static_cast<size_t>(c.count)) << "the old buttons are gone";
        for (int i = 1; i <= c.count; ++i) {
            SCOPED_TRACE(i);
            ControlButton* button = dialog->getButton(i);
            ASSERT_NE(button, nullptr);
            EXPECT_EQ(button->getTag(), i);
            EXPECT_EQ(button->getPreferredSize(), Size(c.buttons[i - 1].width, 74));
            EXPECT_EQ(button->getPosition(), Vec2(c.buttons[i - 1].x, c.buttons[i - 1].y));
            // A button that has just been laid out has no state yet, which reads as -1; the same
            // value answers a bad index or a null button below.
            EXPECT_EQ(dialog->getButtonState(i), -1);
        }
    }
    // Out of range: ignored, or answered empty.
    dialog->setButtonCount(2, false);
    dialog->setButtonState(0, 11);
    dialog->setButtonState(3, 11);
    dialog->setButtonState(static_cast<ControlButton*>(nullptr), 11);
    dialog->setButtonName(3, "x");
    EXPECT_EQ(dialog->getButton(0), nullptr);
    EXPECT_EQ(dialog->getButton(3), nullptr);
    EXPECT_EQ(dialog->getButtonState(3), -1);
    EXPECT_EQ(dialog->getButtonState(static_cast<ControlButton*>(nullptr)), -1);
    // Set through the button and read back through both the number and the button: the two ways of
    // addressing must reach the same state and leave button 1 alone.
    dialog->setButtonState(dialog->getButton(2), 6);
    EXPECT_EQ(dialog->getButtonState(2), 6);
    EXPECT_EQ(dialog->getButtonState(dialog->getButton(2)), 6);
    EXPECT_EQ(dialog->getButtonState(1), -1);
}

TEST_F(OldTileDialogsTest, ATouchOutsideTheBackgroundClosesAndOneWithoutABackgroundAlways) {
    HVROldBaseTile* dialog = HVROldBaseTile::create(put(indexOf(700, 700), 1));
    ASSERT_NE(dialog, nullptr);
    scene()->addDialog(dialog);
    // Closing takes the dialog off its layer, so this handle keeps the object alive for the
    // getParent check after the touch.
    HVRSafeObject<HVROldBaseTile> keep(dialog);
    HVRModelLayerColor* layer = dialog->getModelLayer();
    ASSERT_NE(layer, nullptr);
    // The modal layer is fully transparent but still takes the touches that decide whether the
    // dialog closes.
    EXPECT_EQ(layer->getOpacity(), 0);
    Touch inside = touchOn(dialog->getTileBg(), Vec2(10, 10));
    layer->onTouchEnded(&inside, nullptr);
    EXPECT_EQ(dialog->getParent(), scene()->getDialogLayer()) << "a touch on the panel keeps it";
    // The negative offsets put this touch off the panel, whereas 10,10 fell on it; the same
    // handler must now close the dialog.
    Touch beside = touchOn(dialog->getTileBg(), Vec2(-50, -50));
    layer->onTouchEnded(&beside, nullptr);
    EXPECT_EQ(dialog->getParent(), nullptr);

    // A dialog without a background: h is 0 and every touch on its modal layer closes it.
    struct Bare : HVROldBaseTile {
        // Lets the test construct the dialog itself and pass false to init, while create yields
        // one with a background, as the first half shows.
        explicit Bare(const HVRWorldCityInfo& info) : HVROldBaseTile(info) {}
    };
    auto* bare = new Bare(put(indexOf(700, 700), 1));
    ASSERT_TRUE(bare->init(false));
    bare->autorelease();
    // autorelease gives up the reference that came from new, and closing removes the dialog from
    // its layer, so the last check depends on this handle.
    HVRSafeObject<HVROldBaseTile> held(bare);
    scene()->addDialog(bare);
    EXPECT_EQ(bare->getBgHeight(), 0);
    // setButtonCount returns the background height, as in the grid test, so without a background
    // it answers 0 even though a button was asked for.
    EXPECT_EQ(bare->setButtonCount(1, false), 0);
    Touch anywhere = touchOn(bare, Vec2(10, 10));
    bare->getModelLayer()->onTouchEnded(&anywhere, nullptr);
    EXPECT_EQ(bare->getParent(), nullptr);
}

TEST_F(OldTileDialogsTest, TheBookmarkDialogSendsTheNameItWasMadeWithWhenTheFieldIsEmpty) {
    const uint32_t index = indexOf(321, 654);
    // Without this a record left at the index by another test would satisfy the count check below,
    // even if create added nothing.
    world()->cityTable.erase(index);
    HVRAddFavorite* dialog = HVRAddFavorite::create(index, "Untitled", 0);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(world()->cityTable.count(index), 1u) << "a tile the table lacked gets an empty record";
    EXPECT_EQ(dialog->getLocation()->getString(), "X:321 Y:654");
    EXPECT_FALSE(dialog->getSubNode()->isVisible());
    ASSERT_NE(dialog->getField(), nullptr);
    EXPECT_EQ(dialog->getField()->getMaxChars(), 15);
    // Twenty letters go in and the text is cut after the fifteenth, o.
    dialog->getField()->setText("abcdefghijklmnopqrst");
    EXPECT_EQ(dialog->getField()->getText(), "abcdefghijklmno") << "at most 15 characters";
    // Emptying the field after the length check sets up the case under test: pressing OK with no
    // text must fall back to the name given to create.
    dialog->getField()->setText("");
    scene()->addDialog(dialog);
    HVRSafeObject<HVRAddFavorite> keep(dialog);

    dialog->keyPressedBtnOk(dialog->getOkButton(), Control::EventType::TOUCH_UP_INSIDE);
    EXPECT_FALSE(dialog->getOkButton()->isEnabled());
    EXPECT_EQ(dialog->getParent(), nullptr) << "closed at once";
    ASSERT_EQ(waitingCount("world.favo.add"), 1);
    CommandBase* sent = waitingCommand("world.favo.add");
    Dictionary* params = sent->getData();
    EXPECT_EQ(HVRDictReader::getString(params, "name"), "Untitled");
    EXPECT_EQ(HVRDictReader::getInt(params, "point"), static_cast<int>(index));
    EXPECT_EQ(HVRDictReader::getInt(params, "type"), 0);
    EXPECT_EQ(HVRDictReader::getInt(params, "server"), 1);

    // A typed name and another type go instead.
    HVRAddFavorite* typed = HVRAddFavorite::create(index, "Untitled", 0);
    ASSERT_NE(typed, nullptr);
    scene()->addDialog(typed);
    typed->getField()->setText("Farm");
    // Moves the type away from the 0 given to create, so the 2 in the command can only come from
    // the icon.
    typed->clickIcon(2);
    typed->keyPressedBtnOk(typed->getOkButton(), Control::EventType::TOUCH_UP_INSIDE);
    ASSERT_EQ(waitingCount("world.favo.add"), 2);
    params = waitingCommand("world.favo.add")->getData();
    EXPECT_EQ(HVRDictReader::getString(params, "name"), "Farm");
    EXPECT_EQ(HVRDictReader::getInt(params, "type"), 2);
}

TEST_F(OldTileDialogsTest, TheTypeFrameAndItsEffectFollowTheChosenIcon) {
    HVRSafeObject<HVRAddFavorite> dialog(HVRAddFavorite::create(indexOf(5, 5), "Home", 1));
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->getFavoriteType(), 1);
    EXPECT_EQ(dialog->getSelectSprite()->getPositionX(), 0);
    EXPECT_EQ(dialog->getParticalNode()->getPositionX(), 0);
    EXPECT_EQ(dialog->getParticalNode()->getChildrenCount(), 1u);
    // The three icons stand 155 points apart around the middle: type 0 at -155, type 1 at 0 and
    // type 2 at 155.
    struct Case {
        int type;
        float x;
    };
    // Type 7 has no icon. It is kept as the type just as given, while the frame and the effect
    // take the first icon's place at -155, the same as for type 0.
    for (const Case& c : {Case{2, 155}, Case{0, -155}, Case{7, -155}}) {
        SCOPED_TRACE(c.type);
        dialog->clickIcon(c.type);
        EXPECT_EQ(dialog->getFavoriteType(), c.type);
        EXPECT_EQ(dialog->getSelectSprite()->getPositionX(), c.x);
        EXPECT_EQ(dialog->getParticalNode()->getPositionX(), c.x);
        EXPECT_EQ(dialog->getParticalNode()->getChildrenCount(), 1u) << "one effect, the old one gone";
    }
    // Each icon has its touch area; touching the third selects type 2.
    for (int k = 0; k < 3; ++k) {
        ASSERT_NE(dialog->getIcon(k), nullptr);
        // The touch area is expected as the icon's first child. The check for an empty list comes
        // first because front() on an empty vector is undefined; null then fails the assertion
        // below, which names the icon.
        auto* area = dynamic_cast<HVRCommonUtils::ButtonNode*>(dialog->getIcon(k)->getChildren().empty()
                                                                   ? nullptr
                                                                   : dialog->getIcon(k)->getChildren().front());
        ASSERT_NE(area, nullptr) << k;
        EXPECT_EQ(area->getTouchSize(), Size(90, 90));
        EXPECT_EQ(area->getPosition(), Vec2(45, 45));
        // Only the third area is fired. The loop above ended on type 7, so the type 2 found
        // afterwards must come from this touch.
        if (k == 2) area->getTouchDoBegin()(true);
    }
    EXPECT_EQ(dialog->getFavoriteType(), 2);
    EXPECT_EQ(dialog->getSelectSprite()->getPositionX(), 155);
}

TEST_F(OldTileDialogsTest, TheBookmarkMarkerOfTheBaseOpensTheBookmarkAndCloses) {
    HVROldBaseTile* dialog = HVROldBaseTile::create(put(indexOf(700, 700), 1));
    ASSERT_NE(dialog, nullptr);
    scene()->addDialog(dialog);
    HVRSafeObject<HVROldBaseTile> keep(dialog);
    // The handler is called without a sender, so it must work from the dialog alone.
    dialog->keyPressedBtnFavorite(nullptr, Control::EventType::TOUCH_UP_INSIDE);
    EXPECT_EQ(dialog->getParent(), nullptr);
    auto* bookmark = shownDialog<HVRAddFavorite>();
    ASSERT_NE(bookmark, nullptr);
    // The bookmark has to take over the index of the tile the base was opened for, though the base
    // itself is already closed.
    EXPECT_EQ(bookmark->getTileIndex(), indexOf(700, 700));
    EXPECT_EQ(bookmark->getFavoriteName(), "Untitled");
}

// --- the scout dialog ---

class ScoutDlgTest : public OldTileDialogsTest {
protected:
    // Gives null when init fails, and then nothing is added to the scene, so callers check the
    // result. The pointer carries no ownership: a test that closes the dialog and still looks at
    // it needs its own handle.
    HVRScoutDlg* open(HVRWorldCityInfo& info) {
        auto* dialog = new HVRScoutDlg(info);
        HVRScoutDlg* made = engine::autoreleasedOrNull(dialog, dialog->init());
        if (made) scene()->addDialog(made);
        return made;
    }
    static HVRWorldCityInfo& enemyCity() {
        HVRWorldCityInfo& info = put(indexOf(700, 700), 1);
        info.ownerName = "Ann";
        info.allianceShortName = "ABC";
        return info;
    }
};

TEST_F(ScoutDlgTest, TheDetailFillsCostAndTimeAndOnlyThenFreesTheButton) {
    HVRScoutDlg* dialog = open(enemyCity());
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->getNameLabel()->getString(), "(ABC)Ann");
    EXPECT_EQ(dialog->getTilePointLabel()->getString(), "X:700 Y:700");
    EXPECT_FALSE(dialog->getHideNode()->isVisible());
    EXPECT_FALSE(dialog->getScoutButton()->isEnabled()) << "the cost is unknown before the detail";
    // No test code asked for the detail: making the dialog queued this request itself.
    CommandBase* detail = waitingCommand("world.scout.detail");
    ASSERT_NE(detail, nullptr);
    EXPECT_EQ(HVRDictReader::getInt(detail->getData(), "point"), static_cast<int>(indexOf(700, 700)));
    // The tile in the reply is compared with the dialog's own. After this refusal the command is
    // still waiting and can be answered again below with the right tile.
    EXPECT_FALSE(answer(detail, {{"point", indexOf(1, 1)}, {"scoutTime", 1000}, {"scoutCost", 5}}))
        << "another tile's reply is not claimed";
    ASSERT_TRUE(answer(detail, {{"point", indexOf(700, 700)}, {"scoutTime", 90500}, {"scoutCost", 300}}));
    // The time comes in milliseconds: 90500 is 90.5 seconds, and the half second is dropped, which
    // leaves one minute and thirty seconds.
    EXPECT_EQ(dialog->getTimeLabel()->getString(), "00:01:30");
    EXPECT_EQ(dialog->getCostLabel()->getString(), "300");
    EXPECT_TRUE(dialog->getHideNode()->isVisible());
    EXPECT_TRUE(dialog->getScoutButton()->isEnabled());
}

TEST_F(ScoutDlgTest, UnusableDetailsLeaveTheDialogAsItWas) {
    struct Case {
        const char* name;
        json reply;
        bool used;
        const char* time;
        const char* cost;
    };
    const uint32_t point = indexOf(700, 700);
    // Every reply names the right tile, so a refusal is due to the rest of its content. An error,
    // a missing cost or a time in words makes the whole reply unused, while a negative number is
    // accepted and raised to 0: a time of -5000 shows 00:00:00 next to the valid cost of 10.
    const Case cases[] = {
        {"refused", {{"point", point}, {"errorCode", "E1"}}, false, "", ""},
        {"no cost", {{"point", point}, {"scoutTime", 1000}}, false, "", ""},
        {"words", {{"point", point}, {"scoutTime", "soon"}, {"scoutCost", 1}}, false, "", ""},
        {"negative time", {{"point", point}, {"scoutTime", -5000}, {"scoutCost", 10}}, true, "00:00:00", "10"},
        {"negative cost", {{"point", point}, {"scoutTime", 2000}, {"scoutCost", -10}}, true, "00:00:02", "0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HVRScoutDlg* dialog = open(enemyCity());
        ASSERT_NE(dialog, nullptr);
        HVRSafeObject<HVRScoutDlg> keep(dialog);
        // Unused replies are compared with the text the label had before the answer, so the test
        // does not depend on what that starting text is.
        const std::string before = dialog->getTimeLabel()->getString();
        answer(waitingCommand("world.scout.detail"), c.reply);
        EXPECT_EQ(dialog->hasDetail(), c.used);
        EXPECT_EQ(dialog->getHideNode()->isVisible(), c.used);
        EXPECT_EQ(dialog->getScoutButton()->isEnabled(), c.used);
        EXPECT_EQ(dialog->getTimeLabel()->getString(), c.used ? std::string(c.time) : before);
        if (c.used) {
            EXPECT_EQ(dialog->getCostLabel()->getString(), c.cost);
        }
        EXPECT_GE(dialog->getScoutCost(), 0);
        // Closing the dialog and clearing the queue leave no old detail request behind, so the
        // next lookup by name finds the one of the next dialog.
        dialog->closeThis();
        HVRNetController::shared()->clearRequestQueue();
    }
}

TEST_F(ScoutDlgTest, TheHolderLineAndThePictureFollowTheTile) {
    struct Case {
        const char* name;
        int type;
        std::string owner, tag, holder, holderTag, territoryTag, nickname, pic;
        const char* line;
        const char* picture;
    };
    // Types 1 and 2 take the line from the owner, type 14 from the holder, and both drop the
    // brackets when the tag is empty. A fort without a holder falls back to its territory tag and
    // nickname and keeps the brackets, hence "()" when both are empty; it also shows the building
    // picture even if g012 was given. Otherwise an empty picture name, or one like a path, becomes
    // g026.
    const Case cases[] = {
        {"allied owner", 1, "Ann", "ABC", "", "", "", "", "g012", "(ABC)Ann", "g012"},
        {"no alliance", 1, "Ann", "", "", "", "", "", "", "Ann", "g026"},
        {"no picture name", 2, "Bob", "", "", "", "", "", "../etc/passwd", "Bob", "g026"},
        {"fort without a holder", 14, "", "", "", "", "", "", "g012", "()", "territory_building_lv0"},
        {"fort's nickname", 14, "", "", "", "", "XY", "Keep", "", "(XY)Keep", "territory_building_lv0"},
        {"fort's holder", 14, "", "", "Cid", "QQ", "XY", "Keep", "g012", "(QQ)Cid", "g012"},
        {"holder without a tag", 14, "", "", "Cid", "", "XY", "Keep", "", "Cid", "g026"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both functions are static and take the record, so a local one is enough and neither the
        // world table nor a dialog is touched.
        HVRWorldCityInfo info;
        info.cityType = worldCityTypeOf(c.type);
        info.ownerName = c.owner;
        info.allianceShortName = c.tag;
        info.areaDetail.owner.name = c.holder;
        info.areaDetail.owner.abbr = c.holderTag;
        info.tabbr = c.territoryTag;
        info.tnickname = c.nickname;
        EXPECT_EQ(HVRScoutDlg::holderLine(info), c.line);
        EXPECT_EQ(HVRScoutDlg::pictureName(info, c.pic), c.picture);
    }
}

TEST_F(ScoutDlgTest, TheFoodGoesOnlyWhenTheScoutMarchIsAccepted) {
    PostLog posts({notice::kCityResourcesUpdate});
    struct Case {
        const char* name;
        int food;
        const char* outcome;  ///< "accepted", "refused", "timeout", "none" (not sent)
        int foodAfter;
    };
    // The cost is 300 in each case, so 300 is the least food that sends a march and leaves 0, and
    // 299 is one short.
    const Case cases[] = {
        {"food equal to the cost", 300, "accepted", 0},
        {"refused", 1000, "refused", 1000},
        {"timed out", 1000, "timeout", 1000},
        {"too little food", 299, "none", 299},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HVRNetController::shared()->clearRequestQueue();
        // The log keeps counting over all cases, so each case compares against the count at its
        // own start.
        const int postsBefore = posts.count(notice::kCityResourcesUpdate);
        data()->resources.food = c.food;
        HVRScoutDlg* dialog = open(enemyCity());
        ASSERT_NE(dialog, nullptr);
        HVRSafeObject<HVRScoutDlg> keep(dialog);
        ASSERT_TRUE(answer(waitingCommand("world.scout.detail"), {{"point", indexOf(700, 700)}, {"scoutTime", 60000}, {"scoutCost", 300}}));
        dialog->onClickButtonScout(dialog->getScoutButton(), Control::EventType::TOUCH_UP_INSIDE);
        // The first tap has already closed the dialog and disabled the button. Calling the handler
        // directly goes past the disabled button, so the handler itself has to ignore the repeat.
        dialog->onClickButtonScout(dialog->getScoutButton(), Control::EventType::TOUCH_UP_INSIDE);
        EXPECT_FALSE(dialog->getScoutButton()->isEnabled());
        EXPECT_EQ(dialog->getParent(), nullptr) << "the dialog closes in every case";
        EXPECT_EQ(data()->resources.food, c.food) << "nothing goes before the server answers";
        const std::string outcome = c.outcome;
        if (outcome == "none") {
            // With too little food there is no march to answer, so the rest of the loop body does
            // not apply.
            EXPECT_EQ(waitingCount("world.march"), 0);
            continue;
        }
        ASSERT_EQ(waitingCount("world.march"), 1) << "a second tap sends no second march";
        CommandBase* march = waitingCommand("world.march");
        EXPECT_EQ(HVRDictReader::getInt(march->getData(), "point"), static_cast<int>(indexOf(700, 700)));
        EXPECT_EQ(HVRDictReader::getInt(march->getData(), "type"), 1);
        // A refusal is the same reply with an error code, and a timeout is played by clearing the
        // queue without any answer; both must leave the food at 1000.
        if (outcome == "accepted") answer(march, {{"point", indexOf(700, 700)}});
        else if (outcome == "refused") answer(march, {{"point", indexOf(700, 700)}, {"errorCode", "E1"}});
        else HVRNetController::shared()->clearRequestQueue();
        EXPECT_EQ(data()->resources.food, c.foodAfter);
        // The resources notice belongs to the change in food, so it goes out once for an accepted
        // march and not at all otherwise.
        EXPECT_EQ(posts.count(notice::kCityResourcesUpdate) - postsBefore, outcome == "accepted" ? 1 : 0);
    }
}

}  // namespace

namespace {

TEST_F(OldTileDialogsTest, TheAllianceBuildingAnimationLoadsItsLayoutAndFadesInOnEntering) {
    for (const char* layout : {"WordBuild", "WordRemove"}) {
        SCOPED_TRACE(layout);
        HVRAAreaBuildCCB* node = HVRAAreaBuildCCB::create();
        ASSERT_NE(node, nullptr);
        // setCCBName hands back the node it was called on, so this also shows that the layout was
        // loaded into the same object.
        EXPECT_EQ(node->setCCBName(layout), node);
        EXPECT_EQ(node->getCCBName(), layout);
        ASSERT_NE(node->getAnimationManager(), nullptr);
        EXPECT_EQ(node->getAnimationManager()->getRunningSequenceName(), "") << "nothing runs before entering";
        // Being added to the scene is what starts the sequence; the layout alone, checked one line
        // earlier, runs nothing.
        scene()->addChild(node);
        EXPECT_EQ(node->getAnimationManager()->getRunningSequenceName(), "FadeIn");
        node->removeFromParent();
    }
}

}  // namespace
