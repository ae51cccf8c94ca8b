/*
 * Exercises the main screen's hint for better equipment: which piece it names, where its button
 * leads, how it slides in and out, and when it stays away. The same fixture covers the red warning
 * frame, the forge button, the thanks for sharing, the new player help and the login lottery.
 * Tests prepare shared singletons such as the global data, the user defaults and the equipment
 * controller, call the screen or post a notice, then read nodes and dialogs back. Timed effects
 * appear only once run or step has moved the clock, so a check directly after a call sees the
 * starting state.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Ext/HVRCityNotifications.h"
#include "controller/HVREQUMController.h"
#include "controller/HVREnemyInfoController.h"
#include "controller/HVRRewardController.h"
#include "controller/HVRGuideController.h"
#include "mainui/MainScreenSupport.h"
#include "support/HintCards.h"
#include "support/LocalTables.h"
#include "view/dialog/HVRYesNoDlg.h"
#include "view/dialog/activity/HVRLoginRewardDlg.h"
#include "view/dialog/equip/HVREquipForgeCategoryDlg.h"
#include "view/dialog/hero/HeroView.h"
#include "view/dialog/storeAndBag/HVRStoreDlg.h"

using namespace engine;

namespace {

// One id=text pair per line. The tests quote these texts, so a new wording here also needs a new
// expectation, as with "Better equipment!" for 3110127.
constexpr const char* kHintTexts =
    "115018=Get equipment\n77004026=Equip\n3110127=Better equipment!\n79300011=The forge is upgrading\n"
    "105552=Thanks for sharing\n101202=Hide the help?\n";
// The level limits 10 and 1 decide which way the hint's button leads. Only 3000201 has a position,
// which puts it on another post than the other four. The equipPara of 20100100 names 3000102, so
// "uuid-low" is the piece that can start the equip guide.
constexpr const char* kItems =
    "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
    "<tables>\n"
    "  <Group id=\"equip\">\n"
    "    <ItemSpec id=\"3000101\" heroLevelLimit=\"10\" icon=\"equip_1\"/>\n"
    "    <ItemSpec id=\"3000102\" heroLevelLimit=\"1\" icon=\"equip_2\"/>\n"
    "    <ItemSpec id=\"3000103\" icon=\"equip_3\"/>\n"
    "    <ItemSpec id=\"3000104\" icon=\"equip_4\"/>\n"
    "    <ItemSpec id=\"3000201\" position=\"2\" icon=\"equip_5\"/>\n"
    "  </Group>\n"
    "  <Group id=\"guide\">\n"
    "    <ItemSpec id=\"20100100\" equipPara=\"3000102\"/>\n"
    "  </Group>\n"
    "</tables>\n";
constexpr const char* kRedFrame = "Spine/Single/red_frame_test.png";

void postNotice(const char* name) { HVRNotificationCenter::sharedNotificationCenter()->postNotification(name); }

// Records the posted tower states in the order they arrive. It observes from its construction on,
// so it has to exist before the post under test. A payload that is null or no String is logged as
// "?" and makes the comparison fail instead of vanishing.
class TowerStateLog : public PostLog {
public:
    TowerStateLog() { observe(notice::kShowTowerState); }
    std::vector<std::string> states;

protected:
    void onPost(Ref* object, const std::string&) override {
        auto* state = dynamic_cast<String*>(object);
        states.push_back(state ? state->getCString() : "?");
    }
};

class EquipHintTest : public MainScreenTest {
protected:
    void SetUp() override {
        MainScreenTest::SetUp();
        loadLocalTables(kHintTexts, kItems);
        TextureCache::getInstance()->addImage(kRedFrame, Size(40, 40));
        ownPieces(0);
    }
    // The owned pieces as a login sets them (no hint of a better piece): "uuid-high" of item
    // 3000101, "uuid-low" of item 3000102 and `extra` more of item 3000101.
    static void ownPieces(int extra) {
        // Builds the login data in the shape {"heroEquips": [{uuid, itemId}, ...]}. The pieces
        // carry no power, which is why a new piece of power 0 is no better than them. An extra of
        // 3 gives five pieces in all: the two named ones and extra-0 to extra-2.
        Array* pieces = Array::create();
        auto add = [pieces](const std::string& uuid, const std::string& itemId) {
            Dictionary* fields = Dictionary::create();
            fields->setObject(String::create(uuid), "uuid");
            fields->setObject(String::create(itemId), "itemId");
            pieces->addObject(fields);
        };
        add("uuid-high", "3000101");
        add("uuid-low", "3000102");
        for (int i = 0; i < extra; ++i) add("extra-" + std::to_string(i), "3000101");
        Dictionary* login = Dictionary::create();
        login->setObject(pieces, "heroEquips");
        HVREQUMController::getInstance()->retInitData(login);
    }
    Node* tip() const { return ui()->m_equmTip.get(); }
    ControlButton* button() const { return ui()->m_gotoInstallBtn.get(); }
    // Gives null also when the current dialog is of another type, so a null result says nothing
    // about how many dialogs are open.
    template <typename T>
    T* openDialog() const {
        return dynamic_cast<T*>(dialogs()->getCurrentDialog());
    }
};

// The level limit counts as met when it is equalled: "uuid-high" needs 10, so level 5 leads to the
// store with tag 22, and level 10 to the hero screen with tag 11.
TEST_F(EquipHintTest, LevelLimitChoosesStoreTabOrHeroScreen) {
    struct Case {
        const char* uuid;
        int playerLevel;
        int tag;
        const char* title;
        bool store;
    } cases[] = {
        {"uuid-high", 5, 22, "Get equipment", true},
        {"uuid-high", 10, 11, "Equip", false},
        {"uuid-low", 1, 11, "Equip", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.uuid) + " at level " + std::to_string(c.playerLevel));
        // The dialog of the previous case has to go first, or openDialog could find that one and
        // pass without a new dialog.
        dialogs()->removeAllDialog();
        step();
        HVRGlobalData::shared()->playerInfo.level = c.playerLevel;
        ui()->showBetterEqum(c.uuid);
        EXPECT_EQ(button()->getTag(), c.tag);
        EXPECT_EQ(button()->getTitleForState(Control::State::NORMAL), c.title);
        EXPECT_EQ(ui()->m_equmDes->getString(), "Better equipment!");
        EXPECT_EQ(HVRGuideController::getInstance()->getGuideLightNode() != nullptr, true);
        // The click gets the very button whose tag the hint has just set, and no time runs in
        // between, so the tip has not yet moved from the edge.
        ui()->onGotoInstallEqumClick(button());
        if (c.store) {
            HVRStoreDlg* store = openDialog<HVRStoreDlg>();
            ASSERT_NE(store, nullptr);
            EXPECT_EQ(store->getStoreType(), -1);
            EXPECT_EQ(store->getEquipmentTab(), 1);
        } else {
            HeroView* hero = openDialog<HeroView>();
            ASSERT_NE(hero, nullptr);
            EXPECT_EQ(hero->getFromBag(), 0);
        }
        EXPECT_FLOAT_EQ(tip()->getPositionX(), -127);
    }
}

TEST_F(EquipHintTest, HintSlidesInAndASecondHintRestartsFromTheEdge) {
    // Level 20 is above both limits, 10 and 1, so neither hint turns into the one that leads to
    // the store.
    HVRGlobalData::shared()->playerInfo.level = 20;
    UserDefault::getInstance()->setStringForKey("firstEquipment", "1");
    ui()->showBetterEqum("uuid-high");
    // The default "x" would come back if the key were gone, so this also shows that the hint
    // overwrites the entry and does not delete it.
    EXPECT_EQ(UserDefault::getInstance()->getStringForKey("firstEquipment", "x"), "");
    EXPECT_EQ(ui()->hintEquipmentId, "3000101");
    EXPECT_FLOAT_EQ(tip()->getPositionX(), -127);
    run(0.5f);
    EXPECT_GT(tip()->getPositionX(), -127);
    // Comes while the tip is still on its way in, half a second after the first hint, so the
    // running slide has to be dropped and the position set back.
    ui()->showBetterEqum("uuid-low");
    EXPECT_FLOAT_EQ(tip()->getPositionX(), -127) << "the second hint starts over";
    EXPECT_EQ(ui()->hintEquipmentId, "3000102");
    run(1.05f);
    EXPECT_NEAR(tip()->getPositionX(), 127, 0.5f);
    // Now 1.05 + 3.5 = 4.55 s into the second hint. A leftover end of the first hint would come
    // 0.5 s early and could already have moved the tip. At 5.15 s the second hint's own end has
    // brought it back to the edge.
    run(3.5f);
    EXPECT_NEAR(tip()->getPositionX(), 127, 0.5f) << "the first hint's end must not cut the second short";
    run(0.6f);
    EXPECT_FLOAT_EQ(tip()->getPositionX(), -127);
    // The end of the hint also clears what showing it set up: the guide's light node and the
    // picture inside the icon holder.
    EXPECT_EQ(HVRGuideController::getInstance()->getGuideLightNode(), nullptr);
    EXPECT_TRUE(ui()->m_equmIcon->getChildren().empty());
}

// The pieces of one reward, given together or as reward records, leave the hint where giving them
// one by one leaves it: on the last piece that was the strongest of its post when it came.
TEST_F(EquipHintTest, AHintEndsOnTheLastPieceThatWasTheStrongestOfItsPostWhenItCame) {
    struct Piece {
        const char* uuid;
        const char* itemId;
        const char* power;
    };
    // Power is compared within one post and has to be greater. With 9 then 9 the hint stays on the
    // first piece, while 3000201 with power 1 still takes the hint over because nothing is held on
    // its post. A uuid already owned gives no hint even with power 50.
    struct Case {
        const char* name;
        std::vector<Piece> pieces;
        const char* hinted;  // the item id the hint shows; "" for none
    } cases[] = {
        {"stronger later", {{"n1", "3000103", "5"}, {"n2", "3000104", "9"}}, "3000104"},
        {"weaker later", {{"n1", "3000104", "9"}, {"n2", "3000103", "5"}}, "3000104"},
        {"an equal one is no better", {{"n1", "3000103", "9"}, {"n2", "3000104", "9"}}, "3000103"},
        {"another post", {{"n1", "3000103", "9"}, {"n2", "3000201", "1"}}, "3000201"},
        {"as strong as those held", {{"n1", "3000103", "0"}}, ""},
        {"a uuid held keeps its record", {{"uuid-high", "3000104", "50"}}, ""},
        {"no uuid", {{"", "3000104", "50"}}, ""},
    };
    for (const Case& c : cases) {
        for (bool asRewards : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (asRewards ? " as reward records" : ""));
            // Pieces of the case before would otherwise still be held, and a known "n1" gives no
            // hint. The hinted id is emptied as well, since the cases that expect none would read
            // the old one.
            HVREQUMController::purgeData();
            ownPieces(0);
            ui()->hintEquipmentId.clear();
            Array* pieces = Array::create();
            Array* records = Array::create();
            for (const Piece& piece : c.pieces) {
                Dictionary* fields = Dictionary::create();
                // An empty uuid leaves the field out altogether, so the last case covers a piece
                // that has no uuid key.
                if (*piece.uuid) fields->setObject(String::create(piece.uuid), "uuid");
                fields->setObject(String::create(piece.itemId), "itemId");
                fields->setObject(String::create(piece.power), "power");
                pieces->addObject(fields);
                Dictionary* record = Dictionary::create();
                record->setObject(String::create("17"), "type");
                // The record wraps the same dictionary that the direct call gets, so both routes
                // start from identical data and have to end on the same hint.
                record->setObject(fields, "value");
                records->addObject(record);
            }
            // An element that is no dictionary has to be passed over without disturbing the pieces
            // before it. Only the direct route receives it.
            pieces->addObject(String::create("no piece"));
            if (asRewards) HVRRewardController::getInstance()->retReward(records, false);
            else HVREQUMController::getInstance()->pushUpdateEqums(pieces);
            EXPECT_EQ(ui()->hintEquipmentId, c.hinted);
            // Whether a piece was hinted or not, it has to be owned afterwards; the hint does not
            // decide what is stored.
            for (const Piece& piece : c.pieces)
                if (*piece.uuid) {
                    EXPECT_NE(HVREQUMController::getInstance()->getEqumInforByUUID(piece.uuid), nullptr);
                }
        }
    }
}

TEST_F(EquipHintTest, UnknownEquipmentShowsNoHint) {
    ui()->showBetterEqum("no-such-uuid");
    EXPECT_EQ(tip()->getNumberOfRunningActions(), 0u);
    EXPECT_TRUE(ui()->hintEquipmentId.empty());
}

// The guide needs three things together: the item named by equipPara, a main city of level 5
// rather than 6, and fewer than five pieces. The last case reaches five with the two standard
// pieces plus three extra.
TEST_F(EquipHintTest, HeroScreenStartsTheEquipGuideOnlyForTheGuideEquipmentEarly) {
    struct Case {
        const char* uuid;
        int cityLevel;
        int extraEquipments;
        bool guide;
    } cases[] = {
        {"uuid-low", 5, 0, true},
        {"uuid-high", 5, 0, false},  // another equipment
        {"uuid-low", 6, 0, false},   // main city too high
        {"uuid-low", 5, 3, false},   // five owned
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.uuid) + " city " + std::to_string(c.cityLevel));
        // Without this the id set by the first case would still be current, and the later cases
        // could not show that no guide was started.
        HVRGuideController::getInstance()->setCurrentStepId("");
        // Level 30 meets both level limits, so each click leads to the hero screen and never to
        // the store.
        HVRGlobalData::shared()->playerInfo.level = 30;
        setMainCityLevel(c.cityLevel);
        ownPieces(c.extraEquipments);
        ui()->showBetterEqum(c.uuid);
        ui()->onGotoInstallEqumClick(button());
        EXPECT_EQ(HVRGuideController::getInstance()->getCurrentId() == "20100100", c.guide);
        ownPieces(0);
        dialogs()->removeAllDialog();
        step();
    }
}

TEST_F(EquipHintTest, RedFrameOnlyForListedWarningKindsAndRebuiltOnEachChange) {
    TowerStateLog log;
    Node* frameNode = ui()->m_frameEffNode.get();
    Node* previous = nullptr;
    // The range runs past the listed kinds on both sides, so -1 and 14 check that unlisted values
    // leave no frame behind.
    for (int kind = -1; kind <= 14; ++kind) {
        SCOPED_TRACE(kind);
        const bool listed = kind == 0 || kind == 4 || kind == 8 || kind == 9 || kind == 13;
        log.states.clear();
        HVREnemyInfoController::getInstance()->currentType = kind;
        postNotice(notice::kEnemyInfoChange);
        ASSERT_EQ(frameNode->getChildrenCount(), listed ? 1u : 0u);
        // The state "false" comes first on each change because the old frame is taken down before
        // a new one is built. A listed kind then adds "true".
        EXPECT_EQ(log.states, listed ? (std::vector<std::string>{"false", "true"}) : std::vector<std::string>{"false"});
        if (!listed) continue;
        Node* frame = frameNode->getChildren().front();
        EXPECT_NE(frame, previous) << "a new frame per change";
        EXPECT_FLOAT_EQ(frame->getScale(), 20);
        EXPECT_EQ(frame->getOpacity(), 0);
        previous = frame;
        run(1.0f);
        EXPECT_GT(frame->getOpacity(), 150) << "it pulses";
        // Keeps the old frame alive past its removal by the next post. If it were freed, the new
        // frame could get the same address and the comparison with previous would fail. The
        // autorelease balances this retain.
        previous->retain();
        previous->autorelease();
    }
    HVREnemyInfoController::getInstance()->currentType = 9;
    ui()->onShowFrameEff(nullptr);
    ui()->onHideFrameEff(nullptr);
    EXPECT_EQ(frameNode->getChildrenCount(), 0u);
}

// While the forge upgrades, the click answers with a hint text and opens nothing. The same click
// on the idle forge opens the dialog.
TEST_F(EquipHintTest, ForgeButtonWaitsForAnUpgradingForge) {
    HVRGlobalData* data = HVRGlobalData::shared();
    const int forgeKey = HVRBuildingController::getBuildKey(429000, 1);
    data->buildings[forgeKey].level = 3;
    data->buildings[forgeKey].state = FUN_BUILD_UPGRADING;
    removeHintCards();
    ui()->onEquipCrtBtnClick();
    EXPECT_EQ(shownHintText(), "The forge is upgrading");
    EXPECT_EQ(dialogs()->getCurrDlgCount(), 0);
    data->buildings[forgeKey].state = FUN_BUILD_IDLE;
    ui()->onEquipCrtBtnClick();
    EXPECT_NE(openDialog<HVREquipForgeCategoryDlg>(), nullptr);
}

TEST_F(EquipHintTest, ShareThanksComesATenthOfASecondLater) {
    removeHintCards();
    ui()->pushFeedSuccess(nullptr);
    EXPECT_EQ(shownHintText(), "");
    // The extra 0.05 s leaves room beyond the delay of a tenth of a second, so the check does not
    // hang on the exact frame.
    run(0.15f);
    EXPECT_EQ(shownHintText(), "Thanks for sharing");
}

TEST_F(EquipHintTest, NewPlayerHelpHidesForThisAccountAfterConfirmation) {
    UserDefault* store = UserDefault::getInstance();
    // The account's uid becomes the end of the key, here isNewUserHelpOn_g77, so it has to be
    // stored before the dialog is confirmed.
    store->setStringForKey("game_uid", "g77");
    store->setBoolForKey("isNewUserHelpOn_g77", false);
    Node* help = ui()->m_newuserHelpNode.get();
    help->setVisible(true);
    ui()->showHideNewUserHelpDialog();
    auto* confirm = openDialog<HVRYesNoDlg>();
    ASSERT_NE(confirm, nullptr);
    EXPECT_FALSE(store->getBoolForKey("isNewUserHelpOn_g77", false)) << "nothing before the answer";
    EXPECT_TRUE(help->isVisible());
    confirm->keyPressedBtnOk();
    EXPECT_TRUE(store->getBoolForKey("isNewUserHelpOn_g77", false));
    EXPECT_FALSE(store->getBoolForKey("isNewUserHelpOn_", false)) << "stored under the account's uid";
    EXPECT_FALSE(help->isVisible());
}

TEST_F(EquipHintTest, ATouchOnTheHelpEntryAsksToHideItHalfASecondLater) {
    Node* help = ui()->m_newuserHelpNode.get();
    Node* background = ui()->m_newuserHelpBG.get();
    help->setVisible(true);
    background->setVisible(true);
    background->setAnchorPoint(Vec2::ZERO);
    background->setPosition(Vec2(300, 620));
    background->setContentSize(Size(80, 80));
    // With its anchor at zero the background covers 300 to 380 by 620 to 700 in its parent, so
    // (340, 660) is its centre. Touches are given in world coordinates, hence the conversion.
    const Vec2 point = background->getParent()->convertToWorldSpace(Vec2(340, 660));
    Touch touch;
    touch.setTouchInfo(1, point, true);
    ASSERT_TRUE(ui()->onTouchBegan(&touch, nullptr));
    touch.setTouchInfo(1, point, false);
    ui()->onTouchEnded(&touch, nullptr);
    EXPECT_EQ(openDialog<HVRYesNoDlg>(), nullptr);
    run(0.6f);
    EXPECT_NE(openDialog<HVRYesNoDlg>(), nullptr);
}

// The lottery hangs directly in the scene and is found by its tag, so the dialog controller
// neither counts nor closes it.
TEST_F(EquipHintTest, LoginLotteryPlacesItselfAndATouchBesideItsPanelClosesIt) {
    ui()->openLoginRewardDlg();
    auto* lottery = dynamic_cast<HVRLoginRewardDlg*>(scene()->getChildByTag(HVRLoginRewardDlg::kTag));
    ASSERT_NE(lottery, nullptr);
    EXPECT_EQ(lottery->getTitle()->getString(), text("102350"));
    EXPECT_EQ(dialogs()->getCurrDlgCount(), 0) << "not a dialog of the controller";
    Node* panel = lottery->getLotteryView();
    const Vec2 inside = panel->getParent()->convertToWorldSpace(panel->getPosition() + Vec2(10, 10));
    Touch touch;
    touch.setTouchInfo(1, inside, true);
    EXPECT_TRUE(lottery->onTouchBegan(&touch, nullptr));
    EXPECT_EQ(scene()->getChildByTag(HVRLoginRewardDlg::kTag), lottery) << "a touch on the panel keeps it";
    touch.setTouchInfo(1, Vec2(5, 5), true);
    // The touch is claimed even though it closes the lottery. After this call the pointer must not
    // be followed any more, because leaving the scene can free the object.
    EXPECT_TRUE(lottery->onTouchBegan(&touch, nullptr));
    EXPECT_EQ(scene()->getChildByTag(HVRLoginRewardDlg::kTag), nullptr) << "a touch beside it closes it";

    ui()->openLoginRewardDlg();
    ASSERT_NE(scene()->getChildByTag(HVRLoginRewardDlg::kTag), nullptr);
    // Static, so it has to find the open lottery itself. This covers closing without a touch, for
    // which the lottery was opened again.
    HVRLoginRewardDlg::closeSelf();
    EXPECT_EQ(scene()->getChildByTag(HVRLoginRewardDlg::kTag), nullptr);
}

}  // namespace
