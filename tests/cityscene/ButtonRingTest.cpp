/*
 * Puts a building, its running jobs, owned items and the clock into shared city data, opens the
 * button ring for that building, and checks which of the five buttons stand where and what they
 * do. State has to be set before openRing, since the tests judge the ring by what it finds when it
 * is shown. The tests then call the button handlers directly, or send touches through the view,
 * and read the effects back from dialogs, posted notices, sent commands and reported screens.
 * Table tests run many rows in one fixture, so they overwrite or reset shared state between rows
 * and remove each ring before opening the next.
 */
#include <gtest/gtest.h>

#include "support/QuestFill.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "CitySceneFixture.h"
#include "Ext/HVRCityNotifications.h"
#include "Ext/HVRGATrackingController.h"
#include "model/HVRClock.h"
#include "Ext/GUI/HVRLabel.h"
#include "command/PlayerCityCommands.h"
#include "command/CommandBase.h"
#include "controller/HVRNetController.h"
#include "controller/HVRToolController.h"
#include "model/HVRDictReader.h"
#include "model/HVRToolInfo.h"
#include "scene/building/HVRBuildingBtnMenu.h"
#include "controller/HVRAllianceManager.h"
#include "controller/HVRFoodShopController.h"
#include "controller/HVRGuideController.h"
#include "controller/HVRSceneController.h"
#include "controller/HVRTaskController.h"
#include "scene/world/HVRCloudView.h"
#include "Ext/GUI/HVRArrowAni.h"
#include "controller/HVRParticleController.h"
#include "support/HintCards.h"
#include "support/ParticleFiles.h"
#include "view/dialog/HVRCityDefenseDlg.h"
#include "view/dialog/HVRYesNoDlg.h"
#include "view/dialog/alliance/HVRAllianceHelpDlg.h"
#include "view/dialog/alliance/HVRAllianceWarDlg.h"
#include "view/dialog/allianceExplore/HVRExploreInfoListDlg.h"
#include "view/dialog/alliance/HVRReinforceDetailDlg.h"
#include "view/dialog/building/HVRCityStatusDlg.h"
#include "view/dialog/building/HVREnemyInfoListDlg.h"
#include "view/dialog/building/HVRMainCityDlg.h"
#include "view/dialog/building/HVRScienceListDlg.h"
#include "view/dialog/building/HVRUnlockBuildingTipDlg.h"
#include "view/dialog/building/HVRUpgradeBuildingDlg.h"
#include "view/dialog/clone/CloneView.h"
#include "view/dialog/equip/HVREquipForgeCategoryDlg.h"
#include "view/dialog/equip/HVREquipForgeStorageDlg.h"
#include "view/dialog/hero/HeroView.h"
#include "view/dialog/hospital/HVRHospitalDlg.h"
#include "view/dialog/hospital/HealthingView.h"
#include "view/dialog/prison/PrisonView.h"
#include "view/dialog/HVRMerchantDlg.h"
#include "view/dialog/HVRSacrificeDlg.h"
#include "view/dialog/storeAndBag/HVRStoreDlg.h"

using namespace engine;

namespace {

using R = HVRDictReader;

// Where each shown button stands; hidden buttons are left out.
using Placement = std::map<int, Vec2>;

// Holds what the ring tests share. The helpers work on the ring opened last, so a test that needs
// two states opens the ring twice and removes the first one in between.
class ButtonRingTest : public CitySceneTest {
protected:
    // The key must belong to a building already put into the city data. The ring joins the scene
    // before onShow fills it for that building, and the call returns without running any frames,
    // so the ring has not finished opening yet.
    HVRBuildingBtnMenu* openRing(int key) {
        ring = HVRBuildingBtnMenu::create();
        EXPECT_NE(ring, nullptr);
        scene()->addChild(ring);
        ring->onShow(key);
        return ring;
    }
    // Leaving hidden buttons out lets a single comparison check both visibility and position: an
    // unexpected button adds an entry, a missing one removes it, and either makes the maps differ.
    Placement placement() const {
        Placement shown;
        for (int button = 1; button <= 5; ++button)
            if (ring->isButtonShown(button)) shown[button] = ring->getButtonPosition(button);
        return shown;
    }
    // Edits the tool entry held by the shared controller, so the item stays owned until the
    // controller is purged. The uuid is built from the id, for example "item-200028", which is the
    // value the boost command is later expected to carry as its goods.
    static void ownItem(int itemId, int type, int kind, int count) {
        HVRToolInfo* tool = HVRToolController::getInstance()->getToolInfoById(itemId);
        tool->type = type;
        tool->type2 = kind;
        tool->uuid = "item-" + std::to_string(itemId);
        tool->setCNT(count);
    }
    // Moves the device time and the world time together, so code reading either one sees the same
    // second.
    static void setClock(int seconds) {
        HVRClock::setDeviceTime(seconds);
        data()->setWorldTime(seconds, 0);
    }
    // Calls the handler straight away with a touch-up event, bypassing touch dispatch. A disabled,
    // hidden or still opening button therefore gets its handler run too, which several tests rely
    // on. Numbers other than 1 to 4 go to button 5.
    static void release(HVRBuildingBtnMenu* menu, int button) {
        const auto up = Control::EventType::TOUCH_UP_INSIDE;
        switch (button) {
            case 1: menu->onBtn1Click(menu->getButton(1), up); break;
            case 2: menu->onBtn2Click(menu->getButton(2), up); break;
            case 3: menu->onBtn3Click(menu->getButton(3), up); break;
            case 4: menu->onBtn4Click(menu->getButton(4), up); break;
            default: menu->onBtn5Click(menu->getButton(5), up); break;
        }
    }

    // Null until openRing runs. After removeFromParent it must not be used again until the next
    // openRing replaces it.
    HVRBuildingBtnMenu* ring = nullptr;
};

// Checks the layout against the number and kind of buttons. Three buttons use the slots around x 0
// and plus or minus 136; four use plus or minus 81 and plus or minus 203; two use just the inner
// pair at plus or minus 81.
TEST_F(ButtonRingTest, TheButtonsStandWhereTheBuildingsStateAndItemsPutThem) {
    struct Case {
        const char* name;
        int type, level, state;
        bool training;   // a troop job of the building runs
        bool speedItem;  // a universal speed-up item is owned
        Placement expected;
    };
    // Neighbouring rows differ in one condition, to pin down what causes a change. Training alone
    // keeps three buttons, and adding the item brings in button 5. Level 9 gives the watch tower
    // three buttons and level 10 gives it four. An upgrade with an item puts button 5 in the slot
    // where button 3 stands when idle.
    const std::vector<Case> cases = {
        {"idle barracks", 423000, 3, FUN_BUILD_IDLE, false, false,
         {{1, Vec2(0, -27)}, {2, Vec2(-136, 5)}, {3, Vec2(136, 7)}}},
        {"barracks training, no item", 423000, 3, FUN_BUILD_IDLE, true, false,
         {{1, Vec2(0, -27)}, {2, Vec2(-136, 5)}, {3, Vec2(136, 7)}}},
        {"barracks training with an item", 423000, 3, FUN_BUILD_IDLE, true, true,
         {{1, Vec2(-81, -18)}, {2, Vec2(-203, 60)}, {3, Vec2(203, 60)}, {5, Vec2(81, -18)}}},
        {"watch tower below level 10", 417000, 9, FUN_BUILD_IDLE, false, false,
         {{1, Vec2(0, -27)}, {2, Vec2(-136, 5)}, {3, Vec2(136, 7)}}},
        {"watch tower at level 10", 417000, 10, FUN_BUILD_IDLE, false, false,
         {{1, Vec2(-81, -18)}, {2, Vec2(-203, 60)}, {3, Vec2(81, -18)}, {4, Vec2(203, 60)}}},
        {"a type without functions", 418000, 3, FUN_BUILD_IDLE, false, false,
         {{1, Vec2(81, -18)}, {2, Vec2(-81, -18)}}},
        {"upgrading barracks with an item", 423000, 3, FUN_BUILD_UPGRADING, false, true,
         {{1, Vec2(0, -27)}, {2, Vec2(-136, 5)}, {5, Vec2(136, 7)}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Buildings, queues and tools outlive a row. Without these resets the training job or the
        // speed-up item of an earlier row would add button 5 to a later one.
        data()->buildings.clear();
        data()->queues.clear();
        HVRToolController::purgeData();
        HVRFunBuildInfo& building = putBuilding(c.type, 6, c.level, "b-6");
        building.state = c.state;
        const int key = building.key;
        if (c.training)
            putQueue({{"qid", "2"}, {"type", "1"}, {"uuid", "q-t"}, {"updateTime", ms(kNow + 600)}}).key = "107000";
        // The queue's key is the building's own key as text, which ties the upgrade job to this
        // building. Its end time is given in milliseconds.
        if (c.state == FUN_BUILD_UPGRADING)
            putQueue({{"qid", "1"}, {"type", "0"}, {"uuid", "q-b"}, {"updateTime", ms(kNow + 900)}}).key =
                std::to_string(key);
        // Has to come after the purge above, which would otherwise wipe the item again.
        if (c.speedItem) ownItem(200101, 2, 1, 2);
        openRing(key);
        EXPECT_EQ(placement(), c.expected);
        // An item id is expected just when the item is owned and a job is there to shorten. The
        // row that trains without an item expects 0, while the same row with the item expects
        // 200101.
        EXPECT_EQ(ring->getToolItemId(), c.speedItem && (c.training || c.state != FUN_BUILD_IDLE) ? 200101 : 0);
        ring->removeFromParent();
    }
}

// Covers the layout with all five buttons shown, where the left and right slots are not exact
// mirrors: button 4 stands at (212, 70) and button 5 at (-214, 66).
TEST_F(ButtonRingTest, AResourceBuildingOffersItsBoostItemAndKeepsCollectGreyUntilOutputWaits) {
    HVRFunBuildInfo& farm = putBuilding(415000, 8, 4, "b-8");
    // Index 3 of the building's texts is the gold price of the boost. The ring shows it unchanged
    // as "50" further down, and the gold test treats 100 as enough and 10 as too little for the
    // same value.
    farm.paraTexts[3] = "50";
    ownItem(200028, 3, 0, 2);
    openRing(farm.key);
    EXPECT_EQ(placement(), (Placement{{1, Vec2(119, -3)},
                                      {2, Vec2(0, -27)},
                                      {3, Vec2(-119, -5)},
                                      {4, Vec2(212, 70)},
                                      {5, Vec2(-214, 66)}}));
    EXPECT_EQ(ring->getToolItemId(), 200028);
    EXPECT_EQ(ring->getMsgV5()->getString(), "1d");
    EXPECT_EQ(ring->getIncreasedGoldText()->getString(), "50");
    EXPECT_FALSE(ring->getButton(4)->isEnabled()) << "nothing to collect yet";
    // The helper runs the handler although the button is disabled, so this shows that the handler
    // itself refuses to collect and does not depend on the control blocking the touch.
    release(ring, 4);
    EXPECT_TRUE(ring->isVisible()) << "a grey collect button keeps the ring open";
}

// Walks an upgrade across the edge of the free window. With a window of 300 seconds, 301 seconds
// left is just outside and the ring stays open; two seconds later 299 are left and the ring must
// close by itself.
TEST_F(ButtonRingTest, AnUpgradeEnteringTheFreeWindowClosesTheRingOnTheNextSecond) {
    data()->freeSpeedupSeconds = 300;
    HVRFunBuildInfo& main = putBuilding(400000, 0, 6, "b-0");
    main.state = FUN_BUILD_UPGRADING;
    // Ends one second beyond the window, so the ring can open normally before the clock moves.
    putQueue({{"qid", "1"}, {"type", "0"}, {"uuid", "q-b"}, {"updateTime", ms(kNow + 301)}}).key =
        std::to_string(main.key);
    openRing(main.key);
    // Gives the opening time to finish, since isOpened is expected to be true below and a closing
    // can be told apart only from a ring that was open.
    pumpFrames(20);
    ASSERT_TRUE(ring->isVisible());
    EXPECT_TRUE(ring->isOpened());
    EXPECT_EQ(ring->getLeftTime(), 301);
    setClock(kNow + 2);
    // Waits for the condition with a limit of 240, because the ring closes on a later tick and not
    // inside setClock. If it never closes, the expectation below fails instead of the test
    // hanging.
    pumpUntil([this] { return !ring->isVisible(); }, 240);
    EXPECT_FALSE(ring->isVisible());
    EXPECT_FALSE(ring->isOpened());
    EXPECT_EQ(ring->getLeftTime(), 299);
}

// The boost is applied locally before a server reply arrives, so the end time is already set when
// the command is inspected. When gold is short, neither the building nor the list of sent commands
// may change.
TEST_F(ButtonRingTest, AGoldBoostRunsAtOnceAndAsksTheServerWithoutGoods) {
    struct Case {
        const char* name;
        int gold;
        bool sent;
    };
    for (const Case& c : {Case{"enough gold", 100, true}, Case{"gold short", 10, false}}) {
        SCOPED_TRACE(c.name);
        // The checks look at the whole list of sent commands and at its first entry, so commands
        // from the row before must be gone.
        clearSent();
        // The second row expects an effect time of 0, so it depends on this call replacing the
        // building that the first row boosted.
        HVRFunBuildInfo& mine = putBuilding(412000, 20, 3, "b-20");
        mine.paraTexts[3] = "50";
        data()->playerInfo.gold = c.gold;
        openRing(mine.key);
        release(ring, 3);
        // Gives the confirming answer directly instead of pressing a button in a dialog. Releasing
        // button 3 alone is not what spends the gold here.
        ring->yesUseIncreated();
        const HVRFunBuildInfo& after = data()->buildings[mine.key];
        if (c.sent) {
            // One day has 86400 seconds and the boost ends one second short of that, hence kNow +
            // 86399.
            EXPECT_EQ(after.effectTime, kNow + 86399);
            ASSERT_EQ(sentNames(), std::vector<std::string>{"building.addOutPut"});
            EXPECT_EQ(R::getString(sent()[0]->getData(), "uuid"), "b-20");
            // Without goods in its data, the command asks for a boost paid with gold; the item
            // path in the next test sends the item's uuid there.
            EXPECT_FALSE(R::has(sent()[0]->getData(), "goods"));
        } else {
            EXPECT_EQ(after.effectTime, 0);
            EXPECT_TRUE(sentNames().empty());
        }
        ring->removeFromParent();
    }
}

// Follows an optimistic change and its rollback. Releasing button 5 takes one item, 2 to 1, and
// starts the boost at once; the server's error must restore the count to 2 and set the effect time
// back to 0.
TEST_F(ButtonRingTest, ARefusedBoostItemIsGivenBackAndTheBoostEnds) {
    HVRFunBuildInfo& farm = putBuilding(415000, 8, 4, "b-8");
    ownItem(200028, 3, 0, 2);
    openRing(farm.key);
    release(ring, 5);
    EXPECT_EQ(HVRToolController::getInstance()->getToolInfoById(200028)->getCNT(), 1);
    EXPECT_EQ(data()->buildings[farm.key].effectTime, kNow + 86399);
    ASSERT_EQ(sentNames(), std::vector<std::string>{"building.addOutPut"});
    EXPECT_EQ(R::getString(sent()[0]->getData(), "goods"), "item-200028");
    // Feeds the refusal to the very command that was sent, since that command is what undoes the
    // item and the boost. The call is expected to return true for an error reply as well, so the
    // result tells nothing about success.
    EXPECT_TRUE(sent()[0]->handleRecieve(cityDict({{"cmd", "building.addOutPut"}, {"params", {{"errorCode", "E1"}}}})));
    EXPECT_EQ(HVRToolController::getInstance()->getToolInfoById(200028)->getCNT(), 2);
    EXPECT_EQ(data()->buildings[farm.key].effectTime, 0);
}

// The server's values win over the local guess. The day-long end set here is replaced by one 3600
// seconds ahead, converted from milliseconds to seconds, and gold becomes exactly 77 rather than
// growing by 77.
TEST_F(ButtonRingTest, TheBoostReplySetsTheServersEndAndGold) {
    HVRFunBuildInfo& farm = putBuilding(415000, 8, 4, "b-8");
    farm.effectTime = kNow + 86399;
    // Built by hand and never sent, so no request queue takes part and the test has to give up its
    // own reference at the end.
    auto* command = new BuildingAddOutPutCommand("b-8", farm.key, "");
    EXPECT_TRUE(command->handleRecieve(cityDict(
        {{"cmd", "building.addOutPut"}, {"params", {{"effectTime", ms(kNow + 3600)}, {"gold", 77}}}})));
    EXPECT_EQ(data()->buildings[farm.key].effectTime, kNow + 3600);
    EXPECT_EQ(data()->playerInfo.gold, 77);
    command->release();
}

// A guide key runs a named action of the ring without a touch on a button. Unlike the direct
// handler calls, it is refused until the ring has opened. A successful run clears the guide key,
// closes the ring and posts the building type with the action name.
TEST_F(ButtonRingTest, TheTutorialsKeyRunsTheGuidedActionWhateverButtonIsTapped) {
    HVRFunBuildInfo& barracks = putBuilding(423000, 6, 3, "b-6");
    openRing(barracks.key);
    EXPECT_FALSE(ring->autoClickKey("detail")) << "not before the ring has opened";
    pumpFrames(30);
    ASSERT_TRUE(ring->isOpened());
    // The node for the "soldier" step is the button that performs it, here button 3. A step this
    // ring does not offer gives null.
    EXPECT_EQ(ring->getGuideNode("soldier", 5, true), ring->getButton(3));
    EXPECT_EQ(ring->getGuideNode("march", 0, false), nullptr);
    ASSERT_TRUE(ring->autoClickKey("detail"));
    EXPECT_TRUE(ring->getGuideKey().empty());
    EXPECT_FALSE(ring->isVisible());
    EXPECT_EQ(posts.objectsOf(notice::kGuideIndexChange), std::vector<std::string>{"BU_423000_detail"});
}

// The press marker is a child with tag 10 on the button. Touch down adds it and leaves the ring
// open; the release removes it, runs the function and closes the ring.
TEST_F(ButtonRingTest, TouchDownOnlyShowsThePressAndReleaseActs) {
    HVRFunBuildInfo& barracks = putBuilding(423000, 6, 3, "b-6");
    openRing(barracks.key);
    ring->onBtn3Click(ring->getButton(3), Control::EventType::TOUCH_DOWN);
    EXPECT_TRUE(ring->isVisible());
    EXPECT_NE(ring->getButton(3)->getChildByTag(10), nullptr);
    release(ring, 3);
    EXPECT_EQ(ring->getButton(3)->getChildByTag(10), nullptr);
    EXPECT_FALSE(ring->isVisible());
    EXPECT_EQ(posts.objectsOf(notice::kGuideIndexChange), std::vector<std::string>{"BU_423000_soldier"});
}

// The ring's function buttons: what each opens, with which argument, and what it reports.
class RingFunctionTest : public ButtonRingTest {
protected:
    // The base fixture goes first, because the lines below change the data it prepares. The uid
    // "u-1" must match the leader entry that the clone tests fill. All frames share one texture
    // and rectangle, so pictures can be told apart by frame name alone. The three particle files
    // are what a lit guide light loads.
    void SetUp() override {
        ButtonRingTest::SetUp();
        loadLocalTables(kRingTexts, nullptr);
        data()->publishRegion = "global";
        data()->playerInfo.uid = "u-1";
        for (const char* frame : {"icon_clone.png", "icon_fuhuo.png", "icon_cloneNormal.png", "icon_shitang.png",
                                  "build_up_icon.png"})
            SpriteFrameCache::getInstance()->addSpriteFrame(SpriteFrame::create(kTexture, Rect(0, 0, 40, 40)),
                                                            frame);
        HVRParticleController::initParticle();
        particlefiles::writeEffects(writableDir, {"Quest_add_1", "Quest_add_2", "Quest_add_3"});
    }
    // Hint cards are taken away before the base fixture is torn down, so no card is left over for
    // the next test.
    void TearDown() override {
        removeHintCards();
        ButtonRingTest::TearDown();
    }

    // The frame of the picture on a button; empty when it has none.
    std::string pictureOf(int button) const {
        // The picture is the child with tag 1 under the icon node. A missing holder, a child that
        // is not a sprite and a sprite without a frame all end in the empty name.
        Node* holder = ring->getIconNode(button);
        auto* picture = holder ? dynamic_cast<Sprite*>(holder->getChildByTag(1)) : nullptr;
        return picture && picture->getSpriteFrame() ? picture->getSpriteFrame()->getName() : "";
    }

    // The button's picture is drawn grey.
    bool isGrey(int button) const {
        Node* holder = ring->getIconNode(button);
        auto* picture = holder ? dynamic_cast<Sprite*>(holder->getChildByTag(1)) : nullptr;
        // Compares the program pointer with the cached grey one, which works because the cache
        // hands out one shared program per name. A button without a picture counts as not grey.
        return picture && picture->getGLProgram() == GLProgramCache::getInstance()->getGLProgram(GLProgram::SHADER_GRAY);
    }

    // The guide light holds the three quest particles and the arrow.
    bool isLit(int light) const {
        Node* holder = ring->getGuideLight(light);
        if (!holder) return false;
        // The arrow alone decides the result, while the particle count is checked on the side. An
        // arrow with two particles still returns true but records a failure; a holder with no
        // arrow is unlit.
        int particles = 0, arrows = 0;
        for (Node* child : holder->getChildren()) {
            particles += dynamic_cast<ParticleSystem*>(child) != nullptr;
            arrows += dynamic_cast<HVRArrowAni*>(child) != nullptr;
        }
        EXPECT_TRUE(arrows == 0 || (arrows == 1 && particles == 3)) << "light " << light;
        return arrows == 1;
    }

    // What a button's release did that shows outside the ring: the dialog in front with its
    // arguments, or the other effects the function buttons have.
    std::string whatOpened() const {
        // Collects the effects in a fixed order: dialog, market view, served food, scene change,
        // hint. The expected strings in the tables must follow it, as in
        // "HVRAllianceInfoMemberDlg(), market view x1". An empty result means that none of these
        // happened.
        std::vector<std::string> effects;
        // Just the front dialog is looked at. The first matching cast wins, and a dialog without a
        // branch of its own falls through to its description with empty brackets, such as
        // "HVRSacrificeDlg()". Give a dialog a branch when its arguments matter.
        HVRBaseDialog* front = dialogs()->getCurrentDialog();
        auto with = [](const std::string& name, const std::string& arguments) { return name + "(" + arguments + ")"; };
        if (auto* d = dynamic_cast<HVRMainCityDlg*>(front)) effects.push_back(with("HVRMainCityDlg", std::to_string(d->getBuildingKey())));
        else if (auto* d = dynamic_cast<HVRScienceListDlg*>(front)) effects.push_back(with("HVRScienceListDlg", std::to_string(d->getBuildingKey())));
        else if (auto* d = dynamic_cast<HVRHospitalDlg*>(front)) effects.push_back(with("HVRHospitalDlg", std::to_string(d->getBuildInfo().key) + " " + d->getBuildInfo().uuid));
        else if (auto* d = dynamic_cast<HealthingView*>(front)) effects.push_back(with("HealthingView", std::to_string(d->getBuildingKey())));
        else if (auto* d = dynamic_cast<HVREnemyInfoListDlg*>(front)) effects.push_back(with("HVREnemyInfoListDlg", std::to_string(d->getBuildingKey())));
        else if (auto* d = dynamic_cast<HVRExploreInfoListDlg*>(front)) effects.push_back(with("HVRExploreInfoListDlg", std::to_string(d->getBuildingKey())));
        else if (auto* d = dynamic_cast<PrisonView*>(front)) effects.push_back(with("PrisonView", std::to_string(d->getBuildingKey())));
        else if (auto* d = dynamic_cast<CloneView*>(front)) effects.push_back(with("CloneView", std::to_string(d->getBuildingKey())));
        else if (auto* d = dynamic_cast<HVRAllianceWarDlg*>(front)) effects.push_back(with("HVRAllianceWarDlg", std::to_string(d->getTab())));
        else if (auto* d = dynamic_cast<HVRCityDefenseDlg*>(front)) effects.push_back(with("HVRCityDefenseDlg", std::to_string(d->getBuildingKey())));
        else if (auto* d = dynamic_cast<HeroView*>(front)) effects.push_back(with("HeroView", std::to_string(d->getFromBag())));
        else if (auto* d = dynamic_cast<HVRStoreDlg*>(front)) effects.push_back(with("HVRStoreDlg", std::to_string(d->getStoreType()) + " " + std::to_string(d->getResourceFilter())));
        else if (auto* d = dynamic_cast<HVRUnlockBuildingTipDlg*>(front)) effects.push_back(with("HVRUnlockBuildingTipDlg", std::to_string(d->getBuildingType())));
        else if (front) effects.push_back(with(front->getDescription(), ""));
        // The manager's counter keeps growing over the rows, so the number at the start of the
        // case is subtracted. A difference of 0 adds no text.
        if (int opens = HVRAllianceManager::getInstance()->getMarketViewOpens() - m_marketOpensBefore)
            effects.push_back("market view x" + std::to_string(opens));
        for (const std::string& uuid : servedCafeterias()) effects.push_back("useFood(" + uuid + ")");
        if (HVRCloudView* cloud = HVRCloudView::getRunningTransition()) effects.push_back("scene " + std::to_string(cloud->getSceneId()));
        if (!shownHintText().empty()) effects.push_back("hint " + shownHintText());
        std::string joined;
        for (const std::string& effect : effects) joined += (joined.empty() ? "" : ", ") + effect;
        return joined;
    }

    // The cafeterias asked to serve since the case began (the uuids of the commands sent).
    std::vector<std::string> servedCafeterias() const {
        // Skips the uses counted when the case began, because the request queue still holds those
        // of earlier rows. This needs the queue not to shrink during a case, or the start would
        // lie past the end.
        const std::vector<std::string> uses = foodUses();
        return std::vector<std::string>(uses.begin() + static_cast<std::ptrdiff_t>(m_foodUsesBefore), uses.end());
    }
    static std::vector<std::string> foodUses() {
        std::vector<std::string> uuids;
        for (const auto& command : HVRNetController::shared()->getRequestQueue())
            if (command->getCommand() == "build.consume.food.upgrade")
                uuids.push_back(HVRDictReader::getString(command->getData(), "uuid"));
        return uuids;
    }
    // The cafeteria serves for another hour (server milliseconds) or not at all.
    static void setServing(bool serving) {
        // Multiplying by 1000.0 makes the product a double, so the milliseconds are not computed
        // in integer range.
        HVRFoodShopController::getInstance()->endTime = serving ? (kNow + 3600) * 1000.0 : 0;
    }

    // Starts a case: the effects seen so far are not the case's.
    void startCase() {
        // Must run before a row puts its building, since it empties the buildings, queues and
        // science. A row's own setUp comes later still and may then change the switches restored
        // here.
        posts.names.clear();
        posts.objects.clear();
        posts.threads.clear();
        removeHintCards();
        dialogs()->removeAllDialog();
        // These two numbers are baselines, not resets: the market counter and the request queue
        // keep their earlier content, and later readings count from here.
        m_marketOpensBefore = HVRAllianceManager::getInstance()->getMarketViewOpens();
        m_foodUsesBefore = foodUses().size();
        setServing(false);
        HVRGuideController::purgeData();
        HVRTaskController::purgeData();
        HVRToolController::purgeData();
        // Rows turn the region to "common" or switch the titans on, so both go back to the values
        // the other rows expect.
        data()->publishRegion = "global";
        data()->hungSwitch = false;
        data()->buildings.clear();
        data()->queues.clear();
        data()->science.scienceMap.clear();
    }

    // Stays 0 in tests that do not call startCase, so those count from the beginning; the same
    // holds for the food uses below.
    int m_marketOpensBefore = 0;
    size_t m_foodUsesBefore = 0;

    // One "id=text" pair per line. Captions, hints and notices are compared with these texts, so a
    // change here needs the same change in the expectations.
    static constexpr const char* kRingTexts =
        "101547=The titans sleep\n"
        "102140=Defend\n"
        "115334=Repair\n"
        "78000024=The cafeteria serves already\n"
        "78000202=Revive\n"
        "78000203=Clone\n"
        "78000219=The clone waits\n";
};

TEST_F(RingFunctionTest, EachFunctionButtonOpensItsTypesViewWithItsArguments) {
    // The flag for a shown button defaults to true, so just the exception has to spell it out:
    // while the hospital heals, button 3 is off the ring, yet its handler still opens the healing
    // view.
    struct Case {
        const char* name;
        int type, position, level, button;
        std::function<void()> setUp;  // extra state; may be empty
        std::string opened;           // whatOpened() after the release
        std::string screen;           // the analytics screen reported; empty: none
        std::string guide;            // "guide_index_change" posted; empty: none
        bool shown = true;            // the button is on the ring (else only the tutorial reaches it)
    };
    // Returns a function that adds a main building of the given level, so a row can set the level
    // its own building depends on. Level 5 still leads to the unlock tip, level 6 opens the
    // merchant.
    const auto mainAt = [](int level) { return [level] { putBuilding(400000, 0, level, "b-main"); }; };
    // The number in brackets is mostly the building key, which is the type times 1000 plus the
    // position: 403000 at position 1 gives 403000001. The walls are different, as their defence
    // view gets the main building's key 400000000. The altar without titans shows a hint in the
    // "global" region and does nothing visible in "common".
    const std::vector<Case> cases = {
        {"main building: city info", 400000, 0, 6, 3, {}, "HVRMainCityDlg(400000000)", "Base_Cityinfo", ""},
        {"main building: buffs", 400000, 0, 6, 4, {}, "HVRCityStatusDlg()", "Base_Citybuff", ""},
        // The alliance manager opens the member list for the market.
        {"market: trade", 401000, 3, 2, 3, {}, "HVRAllianceInfoMemberDlg(), market view x1", "Mrkt_Trade", ""},
        {"embassy: help", 402000, 4, 2, 3, {}, "HVRAllianceHelpDlg()", "Embsy_Help", ""},
        {"embassy: reinforcements", 402000, 4, 2, 4, {}, "HVRReinforceDetailDlg()", "Embsy_Reinfrcmnt", ""},
        {"institute: research", 403000, 1, 2, 3, {}, "HVRScienceListDlg(403000001)", "Insttt_Reserch",
         "BU_403000_science"},
        {"headquarters: alliance battle", 407000, 5, 2, 3, {}, "HVRAllianceWarDlg(0)", "HQ_AllncBtl", ""},
        {"hospital without healing", 411000, 9, 2, 3, {}, "HVRHospitalDlg(411000009 b-411000)", "Hospital_Heal", ""},
        {"hospital while healing", 411000, 9, 2, 3,
         [] { putQueue({{"qid", "3"}, {"type", "3"}, {"uuid", "q-h"}, {"updateTime", ms(kNow + 600)}}); },
         "HealthingView(411000009)", "Hospital_Heal", "", false},
        {"watch tower: marches", 417000, 11, 10, 3, {}, "HVREnemyInfoListDlg(417000011)", "Radar_Militaryinfo", ""},
        {"watch tower: explores", 417000, 11, 10, 4, {}, "HVRExploreInfoListDlg(417000011)", "", ""},
        {"walls: defence", 419000, 1, 2, 3, {}, "HVRCityDefenseDlg(400000000)", "Walls_Defend", "BU_419000_fix"},
        {"hero altar: heroes", 427000, 12, 2, 3, {}, "HeroView(0)", "HeroView", "BU_427000_soldier"},
        {"hero altar: titans", 427000, 12, 2, 4, [] { data()->hungSwitch = true; }, "scene 14", "", ""},
        {"hero altar without titans", 427000, 12, 2, 4, {}, "hint The titans sleep", "", ""},
        {"hero altar without titans, channel common", 427000, 12, 2, 4, [] { data()->publishRegion = "common"; }, "",
         "", ""},
        {"wishing pool", 428000, 13, 2, 3, {}, "HVRSacrificeDlg()", "Asstcntr_Wish", ""},
        {"forge: categories", 429000, 14, 2, 3, {}, "HVREquipForgeCategoryDlg()", "", "BU_429000_forge"},
        {"forge: storage", 429000, 14, 2, 4, {}, "HVREquipForgeStorageDlg()", "", ""},
        {"cafeteria serves", 460000, 15, 2, 3, {}, "useFood(b-460000)", "Caf_Serve", "BU_460000_soldier"},
        {"cafeteria already serving", 460000, 15, 2, 3,
         [] { setServing(true); },
         "HVRYesNoDlg()", "Caf_Serve", ""},
        {"prison", 461000, 2, 2, 3, {}, "PrisonView(461000002)", "Prison_Check", ""},
        {"clone", 462000, 7, 2, 3, {}, "CloneView(462000007)", "", ""},
        {"merchant: store", 463000, 8, 2, 3, {}, "HVRStoreDlg(0 -1)", "", ""},
        {"merchant above main level 5", 463000, 8, 2, 4, mainAt(6), "HVRMerchantDlg()", "", ""},
        {"merchant at main level 5", 463000, 8, 2, 4, mainAt(5), "HVRUnlockBuildingTipDlg(9990008)", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        startCase();
        HVRFunBuildInfo& building = putBuilding(c.type, c.position, c.level, "b-" + std::to_string(c.type));
        const int key = building.key;
        // Runs after the building exists and before the ring opens, so the ring is built with the
        // extra queue or switch in place.
        if (c.setUp) c.setUp();
        openRing(key);
        EXPECT_EQ(ring->isButtonShown(c.button), c.shown);
        // The list of screens keeps growing over the rows. Remembering its length before the
        // release lets the check below compare just the screens this button reported.
        const size_t screensBefore = HVRGATrackingController::changedScreens().size();
        release(ring, c.button);
        EXPECT_EQ(whatOpened(), c.opened);
        const auto& screens = HVRGATrackingController::changedScreens();
        EXPECT_EQ(std::vector<std::string>(screens.begin() + screensBefore, screens.end()),
                  c.screen.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.screen});
        EXPECT_EQ(posts.objectsOf(notice::kGuideIndexChange),
                  c.guide.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.guide});
        EXPECT_FALSE(ring->isVisible()) << "every function closes the ring";
        // A scene change still running would be reported by whatOpened as an effect of the next
        // row, so it is cancelled here.
        if (HVRCloudView* cloud = HVRCloudView::getRunningTransition()) cloud->cancel();
        ring->removeFromParent();
    }
}

// Checks the reported screen for the upgrade, detail and boost buttons. Unlike the function test,
// it compares just the first new entry, so a dialog opened by the release may report further
// screens without failing the row.
TEST_F(RingFunctionTest, UpgradeDetailAndBoostReportTheirTypesScreens) {
    struct Case {
        const char* name;
        int type, position, button, state;
        const char* screen;
    };
    const Case cases[] = {
        {"main building: details", 400000, 0, 2, FUN_BUILD_IDLE, "Base_Detail"},
        {"hero altar: details", 427000, 12, 2, FUN_BUILD_IDLE, "HeroView"},
        {"prison: details", 461000, 2, 2, FUN_BUILD_IDLE, "Prison_Detail"},
        {"farm: upgrade", 415000, 20, 1, FUN_BUILD_IDLE, "Farm_Upgrade"},
        {"hero altar: upgrade", 427000, 12, 1, FUN_BUILD_IDLE, "HeroView"},
        {"shooting camp: gold speed-up", 425000, 6, 1, FUN_BUILD_UPGRADING, "ShtrCamp_AccDmd"},
        {"alloy mine: gold boost", 412000, 21, 3, FUN_BUILD_IDLE, "Alloymine_BoostDmd"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        startCase();
        HVRFunBuildInfo& building = putBuilding(c.type, c.position, 3, "b-" + std::to_string(c.type));
        building.state = c.state;
        // Gives the upgrading building an end time in the future, so there are 600 seconds left
        // for the gold speed-up to cut.
        if (c.state != FUN_BUILD_IDLE) building.updateTime = kNow + 600;
        openRing(building.key);
        const size_t screensBefore = HVRGATrackingController::changedScreens().size();
        release(ring, c.button);
        const auto& screens = HVRGATrackingController::changedScreens();
        // An assertion rather than an expectation, because the next line indexes the list at the
        // old length and would read past the end if nothing was added.
        ASSERT_GT(screens.size(), screensBefore);
        EXPECT_EQ(screens[screensBefore], c.screen);
        dialogs()->removeAllDialog();
        if (HVRCloudView* cloud = HVRCloudView::getRunningTransition()) cloud->cancel();
        ring->removeFromParent();
    }
}

// The table above shows that a dialog comes up when the cafeteria already serves; here the notice
// text and the lack of a food command are checked.
TEST_F(RingFunctionTest, AServingCafeteriaSaysSoInRedAndServesNothing) {
    HVRFunBuildInfo& cafeteria = putBuilding(460000, 15, 2, "b-15");
    setServing(true);
    openRing(cafeteria.key);
    release(ring, 3);
    EXPECT_EQ(notices(), std::vector<std::string>{"The cafeteria serves already"});
    EXPECT_TRUE(servedCafeterias().empty());
}

// State 2 offers cloning only while the switch is on, and state 3 offers revival even with the
// switch off. The other rows fall back to the normal clone picture and the waiting text. The three
// positions stay the same throughout.
TEST_F(RingFunctionTest, TheCloneButtonFollowsTheLordsState) {
    struct Case {
        const char* name;
        int heroState;
        bool cloneSwitch;
        std::string picture, caption;
    };
    const std::vector<Case> cases = {
        {"captured, cloning on", 2, true, "icon_clone.png", "Clone"},
        {"captured, cloning off", 2, false, "icon_cloneNormal.png", "The clone waits"},
        {"dead", 3, false, "icon_fuhuo.png", "Revive"},
        {"free", 0, true, "icon_cloneNormal.png", "The clone waits"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The entry is keyed by the player's uid from SetUp, which is how the ring finds the
        // lord's state.
        data()->leaders["u-1"].heroState = c.heroState;
        data()->cloneSwitch = c.cloneSwitch;
        HVRFunBuildInfo& clone = putBuilding(462000, 7, 2, "b-7");
        openRing(clone.key);
        EXPECT_EQ(pictureOf(3), c.picture);
        EXPECT_EQ(ring->getCaption(3)->getString(), c.caption);
        EXPECT_EQ(placement(), (Placement{{1, Vec2(0, -27)}, {2, Vec2(-136, 5)}, {3, Vec2(136, 7)}}));
        ring->removeFromParent();
    }
}

// The ring is opened anew for each value, so the caption is checked as it is set when the ring is
// shown.
TEST_F(RingFunctionTest, TheWallsCallTheirButtonRepairDuringTheNewPlayerGuide) {
    HVRFunBuildInfo& walls = putBuilding(419000, 1, 3, "b-1");
    for (bool guide : {false, true}) {
        SCOPED_TRACE(guide ? "new-player guide" : "no guide");
        HVRGuideController::getInstance()->setInNewGuide(guide);
        openRing(walls.key);
        EXPECT_EQ(ring->getCaption(3)->getString(), guide ? "Repair" : "Defend");
        ring->removeFromParent();
    }
}

// With hero state 5 the upgrade button is gone, and the remaining two move to the inner pair at
// plus or minus 81 instead of leaving a gap. Button 1 must not keep a picture either.
TEST_F(RingFunctionTest, WhileTheCloneIsMadeTheCloneBuildingCannotBeUpgraded) {
    data()->leaders["u-1"].heroState = 5;
    HVRFunBuildInfo& clone = putBuilding(462000, 7, 2, "b-7");
    openRing(clone.key);
    EXPECT_EQ(placement(), (Placement{{2, Vec2(-81, -18)}, {3, Vec2(81, -18)}}));
    EXPECT_EQ(pictureOf(1), "");
}

TEST_F(RingFunctionTest, UpFoodShopOpensTheUpgradeLikeTheFirstButton) {
    HVRFunBuildInfo& cafeteria = putBuilding(460000, 15, 2, "b-15");
    openRing(cafeteria.key);
    // Called without a button event, so the upgrade dialog must take its building from the key the
    // ring was opened with and still post the "up" step for the tutorial.
    ring->upFoodShop();
    auto* upgrade = dynamic_cast<HVRUpgradeBuildingDlg*>(dialogs()->getCurrentDialog());
    ASSERT_NE(upgrade, nullptr);
    EXPECT_EQ(upgrade->getBuildingKey(), cafeteria.key);
    EXPECT_EQ(posts.objectsOf(notice::kGuideIndexChange), std::vector<std::string>{"BU_460000_up"});
}

// While serving, the tool node sits 30 units lower, at -53.6 instead of -23.6, and the picture is
// grey. The second ring, opened after serving has ended, shows that neither carries over.
TEST_F(RingFunctionTest, AServingCafeteriaShowsItsPictureGreyAndSitsLower) {
    HVRFunBuildInfo& cafeteria = putBuilding(460000, 15, 2, "b-15");
    setServing(true);
    openRing(cafeteria.key);
    EXPECT_FLOAT_EQ(ring->getToolNode()->getPositionY(), -53.6f);
    EXPECT_EQ(pictureOf(3), "icon_shitang.png");
    EXPECT_TRUE(isGrey(3));
    ring->removeFromParent();
    setServing(false);
    openRing(cafeteria.key);
    EXPECT_FLOAT_EQ(ring->getToolNode()->getPositionY(), -23.6f);
    EXPECT_FALSE(isGrey(3));
}

// Takes the real way through the view and touch dispatch, which the other tests skip by calling
// the handlers. It therefore also covers the buttons' touch priority and their place on the
// screen.
TEST_F(RingFunctionTest, AFingerOnAButtonActsOnReleaseAndOnlyThere) {
    HVRFunBuildInfo& pool = putBuilding(428000, 13, 2, "b-13");
    openRing(pool.key);
    // Lets the ring finish opening before the button's centre is turned into world coordinates; a
    // point taken while the buttons still move could miss the button.
    pumpFrames(30);
    for (int button = 1; button <= 5; ++button) EXPECT_EQ(ring->getButton(button)->getTouchPriority(), 4);
    ControlButton* wish = ring->getButton(3);
    const Size size = wish->getContentSize();
    const Vec2 middle = wish->convertToWorldSpace(Vec2(size.width / 2, size.height / 2));
    view()->touchBegan(0, middle);
    step(0.05f);
    EXPECT_NE(wish->getChildByTag(10), nullptr) << "the press shows at once";
    // The press has been dispatched by now, as its marker shows, so a missing dialog proves that
    // the function waits for the release.
    EXPECT_EQ(dialogs()->getCurrentDialog(), nullptr);
    view()->touchEnded(0, middle);
    step(0.05f);
    EXPECT_NE(dynamic_cast<HVRSacrificeDlg*>(dialogs()->getCurrentDialog()), nullptr);
    EXPECT_FALSE(ring->isVisible());
}

// The quest and tutorial highlights: which glow shows and which guide light holds particles.
TEST_F(RingFunctionTest, QuestsAndTheTutorialLightTheButtonsTheyWaitFor) {
    // Glows and guide lights are listed separately because they switch independently: the farm
    // quest lights 2 without a glow, the research speed-up glows 1 without a light.
    struct Case {
        const char* name;
        int type, level, state;
        const char* quest;  // recommended quest id; null: none
        bool questGuide;    // a quest-driven guide runs
        std::function<void()> setUp;
        std::vector<int> glows;   // visible of m_white (1), m_white_2 (2), m_white_3 (3)
        std::vector<int> lights;  // guide lights holding particles
    };
    const auto ownSpeedUp = [] { ownItem(200101, 2, 1, 1); };
    // Describes a research that still runs for 300 seconds and has not been completed before. The
    // level of 0 matters, since a last row with level 1 expects no glow.
    const auto research = [] {
        HVRScienceItemInfo& science = data()->science.scienceMap[700200];
        science.cdTime = kNow + 300;
        science.level = 0;
    };
    const auto soldierJob = [] {
        putQueue({{"qid", "2"}, {"type", "1"}, {"uuid", "q-t"}, {"updateTime", ms(kNow + 600)},
                  {"endTime", ms(kNow + 600)}})
            .key = HVRQueueController::getKey(107000, 1);
    };
    // Most rows come in pairs that change one condition. The main building quest lights up just
    // while idle and inside a quest guide. The first barracks quest stops at level 2. Walls at
    // level 1 light up even for an unrelated quest, unless the new-player guide runs.
    const std::vector<Case> cases = {
        {"main building quest", 400000, 6, FUN_BUILD_IDLE, "2300103", true, {}, {3}, {2}},
        {"main building quest, not in quest guide", 400000, 6, FUN_BUILD_IDLE, "2300103", false, {}, {}, {}},
        {"main building quest while upgrading", 400000, 6, FUN_BUILD_UPGRADING, "2300103", true, {}, {}, {}},
        {"farm quest", 415000, 3, FUN_BUILD_IDLE, "2103201", true, {}, {}, {2}},
        {"farm, another quest", 415000, 3, FUN_BUILD_IDLE, "2100202", true, {}, {}, {}},
        {"walls quest", 419000, 3, FUN_BUILD_IDLE, "2200602", true, {}, {3}, {2}},
        {"walls at level 1", 419000, 1, FUN_BUILD_IDLE, "9999999", true, {}, {}, {2}},
        {"walls at level 1 in the new-player guide", 419000, 1, FUN_BUILD_IDLE, "9999999", true,
         [] { HVRGuideController::getInstance()->setInNewGuide(true); }, {}, {}},
        {"first barracks quest", 423000, 1, FUN_BUILD_IDLE, "2200102", true, {}, {}, {2}},
        {"first barracks quest, level 2", 423000, 2, FUN_BUILD_IDLE, "2200102", true, {}, {}, {}},
        {"second shooter quest", 425000, 4, FUN_BUILD_IDLE, "2403002", true, {}, {}, {3}},
        {"research speed-up", 403000, 2, FUN_BUILD_IDLE, nullptr, false,
         [=] { research(); ownSpeedUp(); putQueue({{"qid", "4"}, {"type", "6"}, {"uuid", "q-r"},
                                                   {"updateTime", ms(kNow + 300)}}); },
         {1}, {}},
        {"troop speed-up of the tutorial", 423000, 2, FUN_BUILD_IDLE, "2202101", false,
         [=] { soldierJob(); ownSpeedUp(); }, {1}, {2}},
        {"research speed-up, the research done before", 403000, 2, FUN_BUILD_IDLE, nullptr, false,
         [=] { research(); data()->science.scienceMap[700200].level = 1; ownSpeedUp();
               // The same job and item as in the other research row. Only the level differs, and
               // it has to be set after research(), which writes 0.
               putQueue({{"qid", "4"}, {"type", "6"}, {"uuid", "q-r"}, {"updateTime", ms(kNow + 300)}}); },
         {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        startCase();
        HVRFunBuildInfo& building = putBuilding(c.type, c.type == 400000 ? 0 : 6, c.level, "b-x");
        building.state = c.state;
        const int key = building.key;
        // Without a quest id nothing is filled in, and the purge in startCase has already removed
        // the quest of the row before.
        if (c.quest) fillRecommendedQuest(cityDict({{"id", c.quest}}));
        HVRGuideController::getInstance()->setInQuestGuide(c.questGuide);
        if (c.setUp) c.setUp();
        // Quest, guide flags, jobs and items are all in place by now, so the highlights read below
        // come from showing the ring and need no further frames.
        openRing(key);
        std::vector<int> glows, lights;
        for (int i = 1; i <= 3; ++i) {
            // The glow node may be missing for a building, which counts as not glowing. Both lists
            // are filled in rising order, so the expected lists must be sorted too.
            if (ring->getWhite(i) && ring->getWhite(i)->isVisible()) glows.push_back(i);
            if (isLit(i)) lights.push_back(i);
        }
        EXPECT_EQ(glows, c.glows);
        EXPECT_EQ(lights, c.lights);
        ring->removeFromParent();
    }
}

}  // namespace
