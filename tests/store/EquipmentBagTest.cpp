// The equipment bag: the order of the pieces, their rows and the store's wear button.
#include <gtest/gtest.h>

#include "Ext/GUI/HVRLabel.h"
#include "Ext/HVRStoreNotifications.h"
#include "command/EquipmentCommands.h"
#include "controller/HVRChatController.h"
#include "support/HeroPieces.h"
#include "support/HintCards.h"
#include "support/SentChats.h"
#include "view/dialog/equip/HVREquipDisassembleDlg.h"
#include "logincommands/LoginCommandsFixture.h"
#include "model/HVRGlobalData.h"
#include "store/StoreFixture.h"
#include "controller/HVREQUMController.h"
#include "model/HVREQUMinfo.h"
#include "view/dialog/hero/HeroView.h"
#include "view/dialog/storeAndBag/HVREQUMBagPanle.h"

using namespace engine;

namespace {

// Tests the equipment bag in its two uses: the store's tab, and the picker that offers pieces for
// one post of a hero. Pieces are made as records in the shared equipment controller, which also
// holds the uuid of the open piece, with "0" for none. The panel sorts the pieces into rows of
// four, and the cells show the open piece and its buttons. The last test leaves the panel out and
// feeds server replies straight to the wear command.
class EquipmentBagTest : public StoreTest {
protected:
    // Only the uuid goes through the dictionary. Quality and power are written to the record
    // afterwards, quality into its color field.
    static void piece(const std::string& uuid, int quality, int power) {
        Dictionary* fields = Dictionary::create();
        fields->setObject(String::create(uuid), "uuid");
        HVREQUMinfo* info = ownHeroPiece(fields);
        info->color = quality;
        info->power = power;
    }
    // Puts the piece on the hero as a wear reply leaves it.
    static void wornBy(HVREQUMinfo* piece, int hero) {
        piece->state = true;
        piece->heroId = hero;
        // Called last, so the controller sorts with both the worn state and the hero already set.
        HVREQUMController::getInstance()->updateEQUMESortHero();
    }
    // A piece of post 1 with its level limit and effects (effect id -> text key and value).
    static HVREQUMinfo* postPiece(const std::string& uuid, int quality, int power, int limit,
                                  const std::map<int, std::pair<std::string, float>>& effects) {
        // piece() returns nothing, so the record is fetched again by uuid. The changes below go
        // into the controller's own record, which the panel reads.
        piece(uuid, quality, power);
        HVREQUMinfo* info = HVREQUMController::getInstance()->getEqumInforByUUID(uuid);
        info->position = 1;
        info->heroLevelLimit = limit;
        info->name = "eq_" + uuid;
        for (const auto& [id, effect] : effects) info->attributes[id] = {effect.first, effect.second};
        return info;
    }
    // Mode 0 with post 0 and an empty hero id is the store's tab. Mode 1 with a post and a hero id
    // is the picker, where the worn piece is listed too.
    HVREQUMBagPanle* showPanel(int mode, int post, const std::string& heroId) {
        HVREQUMBagPanle* bag = HVREQUMBagPanle::create(mode, post, heroId, nullptr);
        if (bag) container->addChild(bag);
        return bag;
    }
    static EQUMBagCell* row(HVREQUMBagPanle* bag, int index) {
        return dynamic_cast<EQUMBagCell*>(bag->getTable()->cellAtIndex(index));
    }
    // The five labels stand side by side and read as one sentence, so their order matters.
    static std::vector<std::string> limitTexts(EQUMBagCell* cell) {
        std::vector<std::string> texts;
        for (int i = 0; i < 5; ++i) texts.push_back(cell->getLimitLabel(i)->getString());
        return texts;
    }
};

TEST_F(EquipmentBagTest, ThePickerComparesTheOpenPieceWithTheWornOneAndChecksTheLevel) {
    loadLocalTables("4100035=Power\n4100021_1=Hero level\n4100021_2=Level\n4100022=, lord\n4100023=needed\n"
                    "eff_a=Attack +{0}\neff_b=Defence +{0}\neff_c=Speed +{0}\n119040=Level too low\n",
                    nullptr);
    HVRPlayerInfo& player = HVRGlobalData::shared()->playerInfo;
    player.level = 5;
    // With shili at 1 the first limit label is expected to read "Hero level", the text under
    // 4100021_1, and not the one under 4100021_2.
    player.shili = 1;
    // The values are picked against those of the stronger piece below: 5 against 8, 3 against 1
    // and 2 against 2, so one effect is higher, one lower and one equal.
    HVREQUMinfo* worn = postPiece("worn", 2, 100, 1, {{1, {"eff_a", 5}}, {2, {"eff_b", 3}}, {3, {"eff_c", 2}}});
    wornBy(worn, 7);
    postPiece("strong", 3, 300, 10, {{1, {"eff_a", 8}}, {2, {"eff_b", 1}}, {3, {"eff_c", 2}}});
    HVREQUMBagPanle* bag = showPanel(1, 1, "7");
    ASSERT_NE(bag, nullptr);
    ASSERT_EQ(bag->getRows().front(), "strong:worn:");
    EXPECT_EQ(bag->tableCellSizeForIndex(bag->getTable(), 0).height, 116);

    // Opens the piece by its place in the row, without a touch. The row is then fetched again, as
    // in the item bag.
    row(bag, 0)->showDesByIndex(0);
    EQUMBagCell* open = row(bag, 0);
    ASSERT_EQ(open->getOpenPlace(), 0);
    EXPECT_EQ(open->getPowerValue()->getString(), "300");
    EXPECT_EQ(open->getPowerFlag()->getChildrenCount(), 1u);  // stronger than the worn piece
    // Label 1 carries the piece's limit of 10 and label 3 the player's level of 5. Since 5 is
    // below 10, both turn red.
    EXPECT_EQ(limitTexts(open), (std::vector<std::string>{"Hero level", " 10 ", ", lord", " 5 ", "needed"}));
    EXPECT_EQ(open->getLimitLabel(1)->getColor(), Color3B::RED);
    EXPECT_EQ(open->getLimitLabel(3)->getColor(), Color3B::RED);
    // Each label must start to the right of the one before it. The exact gaps are left open, since
    // they depend on the width of the texts.
    for (int i = 1; i < 5; ++i)
        EXPECT_GT(open->getLimitLabel(i)->getPositionX(), open->getLimitLabel(i - 1)->getPositionX()) << i;
    // Three effects, each marked where it differs from the worn piece's; the fourth place empty.
    const size_t labels[] = {1, 1, 1, 0}, flags[] = {1, 1, 0, 0};
    // Effect 1 (8 against 5) and effect 2 (1 against 3) get a mark. Effect 3 (2 against 2) gets
    // its text without one.
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(open->getEffectNode(i)->getChildrenCount(), labels[i]) << i;
        EXPECT_EQ(open->getEffectFlag(i)->getChildrenCount(), flags[i]) << i;
    }
    auto* attack = dynamic_cast<Label*>(open->getEffectNode(0)->getChildren().at(0));
    ASSERT_NE(attack, nullptr);
    // The value is put into {0} with two decimals and wrapped in a colour tag. The shared chat
    // text further down has the same number without the tag.
    EXPECT_EQ(attack->getString(), "Attack +[color=ff00ff00]8.00[/color]");
    // Above the player's level: the wear button shows and is refused.
    EXPECT_TRUE(open->getUseBtn()->isVisible());
    EXPECT_FALSE(open->getUnUseBtn()->isVisible());
    tap(open, open->getUseBtn());
    open->onClickUseBtnClick(nullptr, Control::EventType::TOUCH_UP_INSIDE);
    EXPECT_EQ(shownHintText(), "Level too low");
    // The refusal must come before the cell starts to wait for a reply, or its buttons would wait
    // for an answer to nothing.
    EXPECT_FALSE(open->isWaiting());

    // The worn piece within its limit: only the take-off button, no marks against itself.
    open->showDesByIndex(1);
    open = row(bag, 0);
    ASSERT_EQ(open->getOpenPlace(), 1);
    EXPECT_FALSE(open->getUseBtn()->isVisible());
    EXPECT_TRUE(open->getUnUseBtn()->isVisible());
    EXPECT_FALSE(open->getShareBtn()->isVisible());
    EXPECT_FALSE(open->getAnalysisBtn()->isVisible());
    EXPECT_EQ(open->getPowerFlag()->getChildrenCount(), 0u);
    EXPECT_EQ(open->getEffectFlag(0)->getChildrenCount(), 0u);
    // The worn piece has a limit of 1, which level 5 meets, so the limit turns green and the
    // player's level stays white.
    EXPECT_EQ(open->getLimitLabel(1)->getColor(), Color3B::GREEN);
    EXPECT_EQ(open->getLimitLabel(3)->getColor(), Color3B::WHITE);
    // Clears the shown hint, so that a later shownHintText() cannot read this one.
    removeHintCards();
}

TEST_F(EquipmentBagTest, ShareSendsQualityNameAndAttributesToTheChosenChannel) {
    loadLocalTables("77004027={0} {1}\n77009003=Purple\neq_s=Sword\neff_a=Attack +{0}\neff_b=Defence +{0}\n"
                    "77004030=Sent to {0} ({1})\n105602=Alliance\n105300=Kingdom\n",
                    nullptr);
    postPiece("s", 3, 50, 1, {{1, {"eff_a", 8}}, {2, {"eff_b", 1.5f}}});
    // The hint names the channel in both of its places: channel 0 gives Kingdom twice and channel
    // 2 gives Alliance twice.
    struct Case {
        int channel;
        const char* hint;
    } cases[] = {{0, "Sent to Kingdom (Kingdom)"}, {2, "Sent to Alliance (Alliance)"}};
    HVREQUMBagPanle* bag = showPanel(0, 0, "");
    ASSERT_NE(bag, nullptr);
    row(bag, 0)->showDesByIndex(0);
    EQUMBagCell* open = row(bag, 0);
    ASSERT_EQ(open->getOpenPlace(), 0);
    EXPECT_TRUE(open->getShareBtn()->isVisible());
    EXPECT_FALSE(open->getAnalysisBtn()->isVisible());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.channel);
        HVRChatController::getInstance()->hudChannel = c.channel;
        open->onClickUseShareClick(nullptr, Control::EventType::TOUCH_UP_INSIDE);
        ASSERT_FALSE(queuedChats().empty());
        // The newest chat is at the back. Its first line is quality and name, then comes one line
        // for each effect; 1.5 is written as 1.50.
        EXPECT_EQ(queuedChats().back(),
                  std::make_pair(std::string("Purple Sword\nAttack +8.00\nDefence +1.50"), c.channel));
        EXPECT_EQ(shownHintText(), c.hint);
        removeHintCards();
    }
    // The handler is called directly, as the button itself is hidden for this piece. The dialog
    // must get the uuid of the open piece and start before any result.
    open->onClickAnalysisClick(nullptr, Control::EventType::TOUCH_UP_INSIDE);
    auto* breakDown = dynamic_cast<HVREquipDisassembleDlg*>(dialogs()->getCurrentDialog());
    ASSERT_NE(breakDown, nullptr);
    EXPECT_EQ(breakDown->getUuid(), "s");
    EXPECT_FALSE(breakDown->isResultMode());
}

TEST_F(EquipmentBagTest, TheTutorialsPieceGivesTheGuideNodesWhileThePickerIsShown) {
    // The goods entry points to the piece through equipPara: 3001 is the itemId given to "wanted"
    // below, and that makes it the guide's piece.
    loadLocalTables(nullptr, "<tables><Group id=\"goods\"><ItemSpec id=\"20100100\" equipPara=\"3001\"/>"
                             "</Group></tables>");
    // Its higher quality puts this piece first in the row, so the guide has to find the wanted one
    // by its item and not by its place.
    postPiece("other", 4, 10, 1, {});
    postPiece("wanted", 3, 10, 1, {})->itemId = 3001;
    HVREQUMBagPanle* bag = showPanel(1, 1, "7");
    ASSERT_NE(bag, nullptr);
    ASSERT_EQ(bag->getRows().front(), "other:wanted:");
    EQUMBagCell* first = row(bag, 0);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(bag->getGuideEquipNode(), first->getGuidePieceNode());
    // The comparison above would also hold if both sides were null, so the node is checked on its
    // own.
    ASSERT_NE(bag->getGuideEquipNode(), nullptr);
    EXPECT_EQ(bag->getGuideInstallNode(), first->getUseBtn());
    // The store's tab has no guide piece.
    HVREQUMBagPanle* store = showPanel(0, 0, "");
    EXPECT_EQ(store->getGuideEquipNode(), nullptr);
    // Taking the picker off its parent must withdraw both nodes, so that the guide cannot point at
    // something no longer shown.
    bag->removeFromParent();
    EXPECT_EQ(bag->getGuideEquipNode(), nullptr);
    EXPECT_EQ(bag->getGuideInstallNode(), nullptr);
}

TEST_F(EquipmentBagTest, TheListTakesTouchesOnlyWhileAllowedAndATapOutsideClosesThePiece) {
    piece("p1", 3, 10);
    HVREQUMBagPanle* bag = showPanel(0, 0, "");
    ASSERT_NE(bag, nullptr);
    // Any value above zero allows touches; zero and negative ones block them. The loop ends with
    // them blocked, which does not matter below, as the panel's handlers are called directly.
    for (int value : {0, 1, -3}) {
        HVRNotificationCenter::sharedNotificationCenter()->postNotification(notice::kCloseTouch, Integer::create(value));
        EXPECT_EQ(bag->getTable()->isTouchEnabled(), value > 0) << value;
    }
    row(bag, 0)->showDesByIndex(0);
    ASSERT_EQ(HVREQUMController::getInstance()->selectedUuid, "p1");
    // The drag has to come first: it must leave p1 open, so that the tap in the second pass still
    // has a piece to close.
    struct Case {
        float drag;
        const char* selected;
    } cases[] = {{11, "p1"}, {0, "0"}};
    Node* list = bag->getTable()->getParent();
    // A point 5 units above the list's top edge, turned into world coordinates because that is
    // what a touch carries.
    const Vec2 above = list->convertToWorldSpace(Vec2(5, list->getContentSize().height + 5));
    for (const Case& c : cases) {
        Touch touch;
        touch.setTouchInfo(1, above, true);
        ASSERT_TRUE(bag->onTouchBegan(&touch, nullptr));
        touch.setTouchInfo(1, above + Vec2(c.drag, 0), false);
        bag->onTouchEnded(&touch, nullptr);
        EXPECT_EQ(HVREQUMController::getInstance()->selectedUuid, c.selected) << c.drag;
    }
    // 152 is the height of a closed row in the store's tab. The picker's closed rows are 116 high.
    EXPECT_EQ(bag->tableCellSizeForIndex(bag->getTable(), 0).height, 152);
}

TEST_F(EquipmentBagTest, PiecesGoByQualityThenPowerAndOddQualitiesAreDropped) {
    // Qualities 7 and -1 fall outside the accepted range and are dropped in spite of their power
    // of 900, while 6 still counts. u3 goes before u2, as both have quality 5 and 300 beats 100.
    // The uuid without a record is skipped.
    piece("u1", 2, 500);
    piece("u2", 5, 100);
    piece("u3", 5, 300);
    piece("u4", 7, 900);
    piece("u5", -1, 900);
    piece("u6", 6, 1);
    EXPECT_EQ(HVREQUMBagPanle::orderPieces({"u1", "u2", "u3", "u4", "u5", "u6", "missing"}),
              (std::vector<std::string>{"u6", "u3", "u2", "u1"}));
}

TEST_F(EquipmentBagTest, RowsHoldFourUuidsAndPadToTen) {
    // Nine uuids make two full rows and one with a single uuid and a closing colon. Seven empty
    // rows bring the total to ten.
    const std::vector<std::string> rows =
        HVREQUMBagPanle::buildRows({"a", "b", "c", "d", "e", "f", "g", "h", "i"});
    ASSERT_EQ(rows.size(), 10u);
    EXPECT_EQ(rows[0], "a:b:c:d");
    EXPECT_EQ(rows[1], "e:f:g:h");
    EXPECT_EQ(rows[2], "i:");
    for (size_t i = 3; i < rows.size(); ++i) EXPECT_EQ(rows[i], "-1:-1:-1:-1");
}

TEST_F(EquipmentBagTest, OpeningAPieceGrowsItsRowAndTheStoreWearButtonOpensTheHeroes) {
    piece("p1", 3, 10);
    piece("p2", 3, 20);
    // Stands for a selection left by an earlier panel whose piece no longer exists. It is set
    // before create(), which has to notice it.
    HVREQUMController::getInstance()->selectedUuid = "gone";
    HVREQUMBagPanle* bag = HVREQUMBagPanle::create(0, 0, "", nullptr);
    ASSERT_NE(bag, nullptr);
    container->addChild(bag);
    EXPECT_EQ(HVREQUMController::getInstance()->selectedUuid, "0");  // not listed: cleared
    ASSERT_EQ(bag->getRows().front(), "p2:p1:");
    auto* first = dynamic_cast<EQUMBagCell*>(bag->getTable()->cellAtIndex(0));
    ASSERT_NE(first, nullptr);
    // The number is the place in the row, not the order of creation: p2 comes first with power 20,
    // so place 1 is p1.
    first->showDesByIndex(1);
    EXPECT_EQ(HVREQUMController::getInstance()->selectedUuid, "p1");
    EXPECT_EQ(bag->tableCellSizeForIndex(bag->getTable(), 0).height, 338);
    first = dynamic_cast<EQUMBagCell*>(bag->getTable()->cellAtIndex(0));
    ASSERT_EQ(first->getOpenPlace(), 1);
    EXPECT_TRUE(first->getUseBtn()->isVisible());
    EXPECT_TRUE(first->getShareBtn()->isVisible());
    EXPECT_FALSE(first->getUnUseBtn()->isVisible());

    tap(first, first->getUseBtn());
    first->onClickUseBtnClick(nullptr, Control::EventType::TOUCH_UP_INSIDE);
    auto* heroes = dynamic_cast<HeroView*>(dialogs()->getCurrentDialog());
    ASSERT_NE(heroes, nullptr);
    // In the store's tab there is no hero to put the piece on, so the button leads to the heroes,
    // with the view told that it was opened from the bag.
    EXPECT_EQ(heroes->getFromBag(), 1);
}

TEST_F(EquipmentBagTest, WearAndTakeOffChangeThePieceAndEveryFailureCallsBack) {
    piece("old", 2, 100);
    piece("new", 3, 250);
    HVRPlayerInfo& player = HVRGlobalData::shared()->playerInfo;
    player.heroEquipPower = 100;
    HVREQUMinfo* worn = HVREQUMController::getInstance()->getEqumInforByUUID("old");
    wornBy(worn, 7);
    // The passes share one state and must keep this order. Putting on "new" in place of "old"
    // gives 100 - 100 + 250 = 250, taking it off gives 250 - 250 = 0, and the two failures leave
    // the power at 0.
    struct Case {
        const char* type;
        const char* uuid;
        const char* previous;
        nlohmann::json params;
        int successes, failures;
        double power;
    } cases[] = {
        {"on", "new", "old", nlohmann::json::object(), 1, 0, 250},
        {"off", "new", "", nlohmann::json::object(), 1, 0, 0},
        {"off", "new", "", {{"errorCode", "E100"}}, 0, 1, 0},  // the take-off's error reaches its caller
        {"on", "gone", "", nlohmann::json::object(), 0, 1, 0},  // a piece not held
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.type) + " " + c.uuid);
        int successes = 0, failures = 0;
        // Made with new and given up by release() at the end of the pass. The callbacks capture
        // the counters by reference, so the command must not outlive them.
        auto* command = new HVREQUMCommand(c.type, "7", c.uuid, c.previous);
        command->setSuccessCallback(CallFuncO::create([&](Ref*) { ++successes; }, nullptr));
        command->setFailCallback(CallFuncO::create([&](Ref*) { ++failures; }, nullptr));
        const std::string name = std::string(c.type) == "off" ? "hero.takeoff" : "hero.puton";
        const std::string other = name == "hero.takeoff" ? "hero.puton" : "hero.takeoff";
        // A reply to the other command must be turned down without a callback. The counters are
        // read only after both replies, so a callback from this one would show as one too many.
        EXPECT_FALSE(command->handleRecieve(makeReply({{"cmd", other}, {"params", c.params}})));
        EXPECT_TRUE(command->handleRecieve(makeReply({{"cmd", name}, {"params", c.params}})));
        EXPECT_EQ(successes, c.successes);
        EXPECT_EQ(failures, c.failures);
        EXPECT_DOUBLE_EQ(player.heroEquipPower, c.power);
        command->release();
    }
    // The old piece came off in the first pass, as the previous piece of the wear command, without
    // a take-off of its own.
    EXPECT_FALSE(worn->state);
    EXPECT_EQ(worn->heroId, 0);
}

}  // namespace
