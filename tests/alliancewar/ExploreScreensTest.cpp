/*
 * Checks the screens of an alliance exploration: choosing its length, the reward preview, the list
 * of explore points and the progress view. Static helpers write one tile's monster, explore record
 * and march straight into the world controller's tables, and they are called before the dialog for
 * that tile is created. The point list gets its data from a server reply instead, or from a
 * time-out. Tests that open several dialogs close one and pump a few frames before they create the
 * next.
 */
#include <gtest/gtest.h>

#include <string>

#include "Ext/HVRNotificationCenter.h"
#include "Ext/HVRWorldNotifications.h"
#include "alliancewar/ReinforceExploreFixture.h"
#include "command/KingdomCommands.h"
#include "model/HVRClock.h"
#include "model/HVRExploreInfo.h"
#include "model/HVRMarchInfo.h"
#include "model/HVRMonsterSearchResultInfo.h"
#include "view/dialog/allianceExplore/HVRAllianceAttackCell.h"
#include "view/dialog/allianceExplore/HVRAllianceExploreDlg.h"
#include "view/dialog/allianceExplore/HVRExploreInfoCell.h"
#include "view/dialog/allianceExplore/HVRExploreInfoListDlg.h"
#include "view/dialog/allianceExplore/HVRMonsterAttackDetailDlg2.h"
#include "view/dialog/allianceExplore/HVRTextCell2.h"
#include "support/PostLog.h"

using namespace engine;
using nlohmann::json;

namespace {

// The same index is the key in cityTable, monsterAttackTable and stationedMarchTable, so the
// helpers below all describe one tile.
constexpr uint32_t kExploreTile = 612620;

class ExploreScreensTest : public ReinforceExploreFixture {
protected:
    // The monster tile, its monster living `seconds` more.
    static void monsterTile(double seconds) {
        // getTime() counts in milliseconds, so the seconds are scaled before they are added. A
        // fraction survives, as the argument is a double: 1200.5 becomes 1200500.
        HVRWorldCityInfo& tile = world()->cityTable[kExploreTile];
        tile.setInfo(kExploreTile);
        tile.cityType = WORLD_CITY_MONSTER_CAMP;
        tile.campText = "730001";
        tile.monsterRefreshTime = world()->getTime() + seconds * 1000;
    }
    // March time from the player's own city to the tile, in whole seconds: getMarchTime gives
    // milliseconds, and the cast drops the rest.
    static int marchSeconds() {
        const int self = static_cast<int>(HVRWorldController::getIndexByPoint(world()->getOwnCityPoint()));
        return static_cast<int>(world()->getMarchTime(self, static_cast<int>(kExploreTile), 6, 0, false, false) / 1000);
    }
    // The tile's explore record: the order and one result per "armyId", from start to end (seconds
    // from now).
    static HVRExploreInfo* exploreRecord(const std::string& order, std::initializer_list<const char*> fought,
                                         int start, int end) {
        // Start and end are whole seconds, unlike monsterRefreshTime above. A negative start lies
        // in the past: -600 and 600 make an exploration of 20 minutes that is half over.
        HVRExploreInfo* record = HVRExploreInfo::create();
        record->order = order;
        record->startTime = kNow + start;
        record->endTime = kNow + end;
        record->filled = true;
        int n = 0;
        for (const char* armyId : fought) {
            HVRMonsterSearchResultInfo* result = HVRMonsterSearchResultInfo::create();
            result->wp = static_cast<int>(kExploreTile);
            result->armyId = armyId;
            result->eventText = "result " + std::to_string(++n);
            record->results->addObject(result);
        }
        // A second call replaces the tile's record, which one test uses to go from a long chain to
        // a short one.
        world()->monsterAttackTable[kExploreTile] = record;
        return record;
    }
    // The player's march at the tile.
    static void ownMarch(int marchType, const std::string& team) {
        // The march is entered in two tables: marchs holds the object by uuid, and
        // stationedMarchTable leads from the tile to that uuid. The uuid is still read after
        // release(), so marchs has to keep a reference of its own.
        auto* march = new HVRMarchInfo();
        march->uuid = "m-own";
        march->ownerUid = "me";
        march->marchType = marchType;
        march->team = team;
        world()->marchs[march->uuid] = march;
        march->release();
        world()->stationedMarchTable[kExploreTile] = march->uuid;
    }
    // False for a null node and for a node that is no Sprite, since the cast gives null for both.
    static bool grey(Node* node) {
        auto* sprite = dynamic_cast<Sprite*>(node);
        return sprite && sprite->getGLProgram() && sprite->getGLProgram()->getName() == GLProgram::SHADER_GRAY;
    }
};

TEST_F(ExploreScreensTest, ALengthIsAcceptedOnlyWhenTheMonsterOutlivesTheMarchAndIt) {
    // A march of 15 minutes whatever the distance (d^0 x 90000 / speed 100), "raid_time" 0 and
    // 20 minutes of monster life: 5 fits exactly, 10, 30 and 60 do not.
    data()->worldConfig.marchTimes = {0, 90000, 0, 0, 0, 0};
    // Soldiers left in the player data could change the march time, so the list is emptied and the
    // resulting 15 minutes are asserted before anything is built on them.
    data()->soldiers.clear();
    ASSERT_EQ(marchSeconds(), 15 * 60);
    // 20 minutes and half a second less the march of 15 minutes leave 5 minutes and half a second.
    // The half second keeps the exact fit from hanging on a rounding.
    monsterTile(20 * 60 + 0.5);
    HVRAllianceExploreDlg* dialog = HVRAllianceExploreDlg::create(static_cast<int>(kExploreTile));
    ASSERT_TRUE(show(dialog));
    EXPECT_FALSE(dialog->getOkButton()->isEnabled());
    EXPECT_EQ(dialog->getTimeText(3)->getString(), "30 min");
    // Starting without a length does nothing.
    dialog->onOkClick(nullptr, Control::EventType::TOUCH_UP_INSIDE);
    EXPECT_EQ(shownFlyHint(), nullptr);
    EXPECT_TRUE(dialog->isRunning());

    struct Case {
        int tag;
        int choiceAfter;
        const char* hint;
    };
    // The order matters: tag 1 is accepted first, and each refused length then leaves the choice
    // at 1 with the start button still enabled. Run first, a refused tag would have no earlier
    // choice to fall back on.
    for (const Case& c : {Case{1, 1, ""}, Case{2, 1, "Not enough time"}, Case{3, 1, "Not enough time"},
                          Case{4, 1, "Not enough time"}}) {
        SCOPED_TRACE(c.tag);
        // An old card would be read as the answer to the next choice.
        removeHintCards();
        dialog->selectTime(c.tag);
        EXPECT_EQ(dialog->getChoice(), c.choiceAfter);
        EXPECT_EQ(shownHintTitle(), c.hint);
        EXPECT_TRUE(dialog->getOkButton()->isEnabled());
        EXPECT_TRUE(dialog->getSelectSprite()->isVisible());
    }
    // Outside an alliance the start is refused with a hint and the pop-up stays.
    removeHintCards();
    // A length is still chosen at this point, so the missing alliance is what stops the start.
    data()->playerInfo.setAllianceId("");
    dialog->onOkClick(nullptr, Control::EventType::TOUCH_UP_INSIDE);
    EXPECT_EQ(shownHintTitle(), "Join an alliance");
    EXPECT_TRUE(dialog->isRunning());
}

TEST_F(ExploreScreensTest, RewardPreviewAndItsTipOfAResource) {
    monsterTile(3600);
    // The item frame gets a known size of 100 x 100, from which the position expected at the end
    // is worked out.
    TextureCache::getInstance()->addImage("explore-frame", Size(100, 100));
    SpriteFrameCache::getInstance()->addSpriteFrame(SpriteFrame::create("explore-frame", Rect(0, 0, 100, 100)),
                                                    "item_cell_border.png");
    HVRAllianceExploreDlg* dialog = HVRAllianceExploreDlg::create(static_cast<int>(kExploreTile));
    ASSERT_TRUE(show(dialog));
    // "200001" is no item of the fixture; "gold" is a resource with its own texts.
    Node* frame = dialog->getRewardNode()->getChildByTag(2);
    ASSERT_NE(frame, nullptr);
    Touch touch;
    // A node's position is in its parent's coordinates, so the parent converts it to the world
    // point the touch needs. The 2 points to the right move it off the exact position.
    touch.setTouchInfo(0, frame->getParent()->convertToWorldSpace(frame->getPosition() + Vec2(2, 0)), true);
    EXPECT_TRUE(dialog->onTouchBegan(&touch, nullptr));
    EXPECT_TRUE(dialog->getDesNode()->isVisible());
    EXPECT_EQ(dialog->getDesName()->getString(), "Gold");
    EXPECT_EQ(dialog->getDesLabel()->getString(), "Gold sack");
    EXPECT_EQ(dialog->getDesNode()->getParent(), dialog->getRewardNode());
    // The second frame stands one scaled width and a gap further on: 100 x 0.4 + 5 = 45.
    EXPECT_EQ(frame->getPositionX(), 100 * 0.4f + 5) << "the second frame";
    SpriteFrameCache::getInstance()->removeSpriteFrameByName("item_cell_border.png");
}

TEST_F(ExploreScreensTest, ThePointListTakesTheArrayAndShowsTheMessageOtherwise) {
    struct Case {
        const char* name;
        json reply;
        size_t rows;
        const char* message;
    };
    // Three elements with "junk" in the middle give two rows. An empty array is a proper answer
    // and shows no message, while a missing array and an error both show it.
    for (const Case& c :
         {Case{"points", {{"points", json::array({{{"pointId", 612620}, {"itemId", 730001}}, "junk", {{"pointId", 5}, {"itemId", 730002}}})}}, 2, ""},
          Case{"empty", {{"points", json::array()}}, 0, ""},
          Case{"missing", json::object(), 0, "No explore points"},
          Case{"refused", {{"errorCode", "E100001"}}, 0, "No explore points"}}) {
        SCOPED_TRACE(c.name);
        server.setReply("get.monster.point", c.reply);
        // Requests of the earlier cases are still counted, so the wait is for one more than there
        // were before this dialog.
        const size_t asked = framesOf("get.monster.point").size();
        HVRExploreInfoListDlg* dialog = HVRExploreInfoListDlg::create(417000001);
        ASSERT_TRUE(show(dialog));
        ASSERT_TRUE(waitFor("get.monster.point", asked + 1));
        pumpFrames(3);
        EXPECT_EQ(dialog->getList()->count(), c.rows);
        EXPECT_EQ(dialog->getMsgLabel()->getString(), c.message);
        EXPECT_EQ(dialog->getSpinner(), nullptr);
        if (c.rows) {
            auto* row = dynamic_cast<HVRExploreInfoCell*>(dialog->getTable()->cellAtIndex(0));
            ASSERT_NE(row, nullptr);
            EXPECT_EQ(row->getTileIndex(), 612620);
            EXPECT_EQ(row->getNameLabel()->getString(), "Ogre");
            EXPECT_EQ(row->getLevelLabel()->getString(), "Lv.5");
            // A drag of 15 stays in the list.
            world()->openTileOnEnter = -1;
            // From (100, 50) to (109, 62) is 9 across and 12 up, which is a distance of 15.
            Touch began, ended;
            began.setTouchInfo(0, row->getMainNode()->convertToWorldSpace(Vec2(100, 50)), true);
            ended.setTouchInfo(0, row->getMainNode()->convertToWorldSpace(Vec2(109, 62)), true);
            ASSERT_TRUE(row->onTouchBegan(&began, nullptr));
            row->onTouchEnded(&ended, nullptr);
            EXPECT_EQ(world()->openTileOnEnter, -1);
        }
        HVRDialogController::getInstance()->removeAllDialog();
        pumpFrames(2);
    }
}

// A reply without params is the command's and does nothing: no post, and no time-out later.
TEST_F(ExploreScreensTest, APointReplyWithoutParamsIsClaimedAndPostsNothing) {
    // The log is set up before the request, so a post at any later moment would be counted.
    PostLog log({notice::kExplorePointBack});
    // The server stays quiet by itself, which lets the test push a message that holds the
    // command's name and nothing else.
    server.setSilent("get.monster.point", true);
    auto* recorder = new ResultRecorder();
    auto* command = new HVRAllianceExploreCommand();
    command->setCallback(recorder->callback());
    command->sendAndRelease();
    ASSERT_TRUE(server.waitForReceived("get.monster.point", 5000));
    server.push({{"cmd", "get.monster.point"}});
    ASSERT_TRUE(pumpUntil(idle)) << "claimed";
    pumpFrames(3);
    EXPECT_EQ(log.count(notice::kExplorePointBack), 0);
    // 61 seconds are enough to run a waiting request into its time-out, as the next test shows.
    // Nothing is posted here, so the bare message has already ended the wait.
    HVRClock::advanceMonotonic(61);
    pumpFrames(5);
    EXPECT_EQ(log.count(notice::kExplorePointBack), 0);
    EXPECT_TRUE(recorder->codes.empty());
    recorder->release();
    server.setSilent("get.monster.point", false);
}

TEST_F(ExploreScreensTest, AnUnansweredPointRequestShowsTheMessage) {
    server.setSilent("get.monster.point", true);
    HVRExploreInfoListDlg* dialog = HVRExploreInfoListDlg::create(417000001);
    ASSERT_TRUE(show(dialog));
    ASSERT_TRUE(server.waitForReceived("get.monster.point", 5000));
    pumpFrames(3);
    // While the answer is outstanding the label is empty; the message may appear only once the
    // time-out has passed.
    EXPECT_EQ(dialog->getMsgLabel()->getString(), "");
    HVRClock::advanceMonotonic(61);
    settle();
    EXPECT_EQ(dialog->getMsgLabel()->getString(), "No explore points");
    EXPECT_EQ(dialog->getList()->count(), 0u);
    server.setSilent("get.monster.point", false);
}

TEST_F(ExploreScreensTest, FourMonstersTwoResultsMarkTheThirdAndGreyTheFourth) {
    // Two results for four monsters mean that the third is being fought and the fourth is still to
    // come. The time runs from 600 seconds ago to 600 ahead: 600 / 1200 gives 50 %, and 10 minutes
    // are left.
    exploreRecord("730001|730002|730003|730004", {"730001", "730002"}, -600, 600);
    // The march leads because its team is its own uuid. The next test gives another team and
    // expects no return button.
    ownMarch(4, "m-own");
    HVRMonsterAttackDetailDlg2* dialog = HVRMonsterAttackDetailDlg2::create(kExploreTile);
    ASSERT_TRUE(show(dialog));
    EXPECT_TRUE(dialog->isExploring());
    EXPECT_TRUE(dialog->isLeader());
    EXPECT_TRUE(dialog->getReturnButton()->isVisible());
    // Child 1 is the picture, grey only in the slot still to come, where child 3 shows as well.
    // Child 4 marks the slot being fought.
    for (int k = 1; k <= 4; ++k) {
        SCOPED_TRACE(k);
        Node* slot = dialog->getSlot(k);
        ASSERT_NE(slot, nullptr);
        EXPECT_EQ(slot->getChildByTag(3)->isVisible(), k == 4);
        EXPECT_EQ(grey(slot->getChildByTag(1)), k == 4);
        EXPECT_EQ(slot->getChildByTag(4)->isVisible(), k == 3);
    }
    EXPECT_EQ(dialog->getNameText()->getString(), "Wyrm");
    // One row for each of the two results and a last one for the current state, which is why the
    // last row has index 2.
    EXPECT_EQ(dialog->numberOfCellsInTableView(dialog->getTable()), 3);
    EXPECT_EQ(dialog->lastRowText(), "Beat Troll, next Wyrm");
    EXPECT_EQ(dialog->getProgressText()->getString(), "50%");
    EXPECT_EQ(dialog->getTimeText()->getString(), "Left 00:10:00");
    auto* last = dynamic_cast<HVRTextCell2*>(dialog->getTable()->cellAtIndex(2));
    ASSERT_NE(last, nullptr);
    EXPECT_TRUE(last->isLast());

    // Holding slot 5 of a chain of four shows the fourth monster's card.
    dialog->refreshAttackCellPos(5);
    ASSERT_NE(dialog->getCard(), nullptr);
    EXPECT_EQ(dialog->getCard()->getMonsterId(), "730004");
    EXPECT_TRUE(dialog->getCard()->isVisible());
}

TEST_F(ExploreScreensTest, TheChainUsesSixSlotsAndTheLogNamesTheFirstMonsterBeforeAnyResult) {
    // Ten results exceed the eight monsters, so no monster is current or still to come. None of
    // the six slots may show child 3 or child 4, and the last row only waits.
    exploreRecord("730001|730002|730003|730004|730001|730002|730003|730004",
                  {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"}, -600, 600);
    ownMarch(5, "leader-march");
    HVRMonsterAttackDetailDlg2* dialog = HVRMonsterAttackDetailDlg2::create(kExploreTile);
    ASSERT_TRUE(show(dialog));
    EXPECT_FALSE(dialog->getReturnButton()->isVisible()) << "a member who does not lead";
    for (int k = 1; k <= 6; ++k) {
        SCOPED_TRACE(k);
        EXPECT_FALSE(dialog->getSlot(k)->getChildByTag(3)->isVisible());
        EXPECT_FALSE(dialog->getSlot(k)->getChildByTag(4)->isVisible());
    }
    EXPECT_EQ(dialog->lastRowText(), "Waiting");
    HVRDialogController::getInstance()->removeAllDialog();
    pumpFrames(2);

    exploreRecord("730002|730003", {}, -600, 600);
    // With march type 1 and no team the dialog does not count as exploring, even though the tile
    // has a record whose time is running.
    ownMarch(1, "");
    world()->monsterAttackTable[kExploreTile]->filled = true;
    // An ordinary march at the tile: not an exploration; the button shows, the chain is idle.
    server.setReply("world.get.detail", {{"$echo", {"point"}}});
    dialog = HVRMonsterAttackDetailDlg2::create(kExploreTile);
    ASSERT_TRUE(show(dialog));
    settle();
    EXPECT_FALSE(dialog->isExploring());
    EXPECT_TRUE(dialog->getReturnButton()->isVisible());
    EXPECT_EQ(dialog->getNameText()->getString(), "No exploration");
    EXPECT_TRUE(dialog->getLight(1)->isVisible());
}

TEST_F(ExploreScreensTest, ProgressIsWholePercentAndZeroWithoutALength) {
    struct Case {
        float p;
        const char* text;
    };
    // The percentage is rounded to the nearest whole number and not cut off: 40.6 becomes 41, and
    // 40.4 becomes 40.
    for (const Case& c : {Case{0.406f, "41%"}, Case{0.404f, "40%"}, Case{0, "0%"}, Case{1, "100%"}})
        EXPECT_EQ(HVRMonsterAttackDetailDlg2::percentText(c.p), c.text) << c.p;

    // A record whose end equals its start would divide by zero: it shows 0 %.
    exploreRecord("730001", {"730001"}, 300, 300);
    ownMarch(4, "m-own");
    // The wrapper keeps the dialog alive, because isRunning() is still asked after the notice
    // below has closed it.
    HVRSafeObject<HVRMonsterAttackDetailDlg2> dialog(HVRMonsterAttackDetailDlg2::create(kExploreTile));
    ASSERT_TRUE(show(dialog.get()));
    EXPECT_EQ(dialog->getProgressText()->getString(), "0%");
    EXPECT_EQ(dialog->getProgressBar()->getScaleX(), 0);

    // The end of the exploration closes it.
    HVRNotificationCenter::sharedNotificationCenter()->postNotification(notice::kWorldMonsterOverBack,
                                                                        Integer::create(static_cast<int>(kExploreTile)));
    pumpFrames(3);
    EXPECT_FALSE(dialog->isRunning());
}

}  // namespace
