// The guide's targets: codes to nodes, the target search, the framing and the automatic click.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include "command/CommandBase.h"
#include "controller/HVRGuideController.h"
#include "controller/HVRGuideTarget.h"
#include "controller/HVRNetController.h"
#include "mainui/MainScreenSupport.h"
#include "support/LocalTables.h"
#include "scene/building/HVRBuildingScene.h"
#include "view/dialog/building/HVRUpgradeBuildingDlg.h"
#include "view/dialog/task/HVRTaskDlg.h"
#include "view/dialog/HVRBaseDialog.h"
#include "view/dialog/hero/HeroView.h"
#include "view/guide/HVRGuideLayer.h"

namespace {

// Each row isolates one behaviour, and a test picks its case by setting the row's id as the
// current step. What a row leaves out matters as much as what it gives: 3000900 has no area,
// 3001200 has neither enforce nor auto_pass, and 3001900 differs from 3002000 only by show_light.
// Through next, 3000300 leads to a LI_ row and 3000500 to a BC_ row. The expectations below depend
// on these exact attributes, so changing a row changes the tests that name its id.
constexpr const char* kSteps =
    "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
    "<tables>\n"
    "  <Group id=\"guide\">\n"
    "    <ItemSpec id=\"3000100\" area=\"UI_world_go\" enforce=\"1\" arrow=\"2\"/>\n"
    "    <ItemSpec id=\"3000200\" area=\"UI_world_go\" arrow=\"0\"/>\n"
    "    <ItemSpec id=\"3000300\" area=\"MC_5\" next=\"3000400\"/>\n"
    "    <ItemSpec id=\"3000400\" area=\"LI_401000\"/>\n"
    "    <ItemSpec id=\"3000500\" area=\"MC_5\" next=\"3000600\"/>\n"
    "    <ItemSpec id=\"3000600\" area=\"BC_1\"/>\n"
    "    <ItemSpec id=\"3000700\" area=\"MC_XXX\"/>\n"
    "    <ItemSpec id=\"3000800\" area=\"UI_nothing\"/>\n"
    "    <ItemSpec id=\"3000900\" auto_pass=\"Dialog\" auto_param=\"build\"/>\n"
    "    <ItemSpec id=\"3001000\" auto_pass=\"Dialog\" auto_param=\"SO_train\"/>\n"
    "    <ItemSpec id=\"3001100\" auto_pass=\"World\" auto_param=\"build\"/>\n"
    "    <ItemSpec id=\"3001200\" area=\"UI_world_go\"/>\n"
    "    <ItemSpec id=\"3001300\" auto_pass=\"Dialog\" auto_param=\"HERO_train\"/>\n"
    "    <ItemSpec id=\"3001400\" area=\"UI_world_go\" next=\"3000400\"/>\n"
    "    <ItemSpec id=\"3001700\" area=\"goldmine\" enforce=\"1\"/>\n"
    "    <ItemSpec id=\"3001500\" area=\"UI_mail\" enforce=\"1\"/>\n"
    "    <ItemSpec id=\"3001600\" area=\"UI_goods\" enforce=\"1\"/>\n"
    "    <ItemSpec id=\"3001800\" auto_pass=\"BuildingScene\" auto_param=\"Hangmu\"/>\n"
    "    <ItemSpec id=\"3001900\" area=\"EQUIP3_make\" show_light=\"1\"/>\n"
    "    <ItemSpec id=\"3002000\" area=\"EQUIP3_make\"/>\n"
    "    <ItemSpec id=\"3002100\" area=\"honor_panel_confirm\"/>\n"
    "    <ItemSpec id=\"3002200\" area=\"equip\"/>\n"
    "    <ItemSpec id=\"3002300\" area=\"ui_install\"/>\n"
    "    <ItemSpec id=\"3002400\" area=\"EQUIP1_suit\"/>\n"
    "    <ItemSpec id=\"3002500\" area=\"EQUIP2_list\"/>\n"
    "  </Group>\n"
    "</tables>\n";

// The main screen with the step table; the world button stands alone in a holder on level 5, at
// (300, 200), 100 by 60, anchored at its middle.
// An equipment screen as the guide sees it: one shown node per hook, its readiness and whether
// its list is built set by the test, and the lights it was asked for counted.
class EquipGuideDialog : public HVRBaseDialog, public HVRGuideTarget {
public:
    // Builds in two phases: a failed init deletes the object and gives null, otherwise the dialog
    // is autoreleased. A caller that keeps it must therefore hand it to a parent or retain it.
    static EquipGuideDialog* create() {
        auto* dialog = new EquipGuideDialog();
        if (!dialog->init()) {
            delete dialog;
            return nullptr;
        }
        dialog->autorelease();
        // Walks the addresses of the members so that each pointer is set and its node parented in
        // the same pass. The dialog's child list keeps the nodes alive; the members are plain
        // pointers that own nothing and are valid only as long as the dialog.
        for (engine::Node** node : {&dialog->listed, &dialog->confirm, &dialog->equip, &dialog->install}) {
            *node = engine::Node::create();
            dialog->addChild(*node);
        }
        return dialog;
    }
    engine::Node* getGuideTargetNode(const std::string& area) const override {
        // rfind with position 0 is a prefix test on the first part of the code. EQUIP1_suit,
        // EQUIP2_list and EQUIP3_make all give the listed node, while lower-case "equip" gives
        // null here and has to be answered by getGuideEquipNode.
        return GuideAreaCode(area).place().rfind("EQUIP", 0) == 0 ? listed : nullptr;
    }
    bool isGuideTargetReady() const override { return ready; }
    bool guideAutoClick(const std::string&) override { return false; }
    engine::Node* getGuideNodeConfirm() const override { return confirm; }
    engine::Node* getGuideEquipNode() const override { return equip; }
    engine::Node* getGuideInstallNode() const override { return install; }
    // Kept apart from isGuideTargetReady so that a test can fail one condition and meet the other:
    // with ready true and built false, EQUIP2_list must be refused but EQUIP3_make still found.
    bool isHaveCreate() const override { return built; }
    // Only counts the requests, so a test can tell one request from none or from a repeated one.
    void setGuideLight() override { ++lights; }

    engine::Node* listed = nullptr;
    engine::Node* confirm = nullptr;
    engine::Node* equip = nullptr;
    engine::Node* install = nullptr;
    bool ready = true;
    bool built = true;
    int lights = 0;
};

// Starts each test with the step table loaded and one target that can be found. The level node
// owns the holder and the holder owns the button, so both pointers here are borrowed. Tests hide
// the holder to hide the target through its parent, without touching the button itself.
class GuideAnchorsTest : public MainScreenTest {
protected:
    void SetUp() override {
        MainScreenTest::SetUp();
        loadLocalTables(nullptr, kSteps);
        // The holder has to be in the scene before place() runs, since place() adds the button to
        // it.
        holder = engine::Node::create();
        scenes()->getLevelNode(5)->addChild(holder);
        target = place("UI_world_go");
    }

    // Moves the main screen's node of the code into the holder at (300, 200), 100 by 60, anchored
    // at its middle.
    engine::Node* place(const char* code) {
        engine::Node* node = ui()->getNodeByIndex(code);
        // An ASSERT macro can't be used in a function that returns a value, so the failure is
        // recorded here and the null is handed back on the next line.
        EXPECT_NE(node, nullptr) << code;
        if (!node) return nullptr;
        // The old parent may hold the last reference, so removing the node without this retain
        // could destroy it before the holder takes it over. The release after addChild leaves the
        // holder as its keeper.
        node->retain();
        node->removeFromParent();
        holder->addChild(node);
        node->release();
        node->setVisible(true);
        // These values fix the rectangle that the framing tests expect: 100 by 60 around (300,
        // 200) at scale 1 reaches from (250, 170) to (350, 230), which is the full-size hole
        // Rect(250, 170, 100, 60).
        node->setContentSize(engine::Size(100, 60));
        node->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        node->setPosition(engine::Vec2(300, 200));
        node->setScale(1);
        return node;
    }

    HVRGuideController* guide() const { return HVRGuideController::share(); }

    // Gathers the ids of the "stat.tt" commands from both queues, the request queue first, so a
    // record is found whether or not it has been sent. Nothing is taken out, so the ids add up
    // over a test and a count covers all its steps so far.
    static std::vector<std::string> recorded() {
        std::vector<std::string> ids;
        HVRNetController* net = HVRNetController::shared();
        for (const auto* queue : {&net->getRequestQueue(), &net->getSentQueue()})
            for (const auto& command : *queue)
                if (command->getCommand() == "stat.tt") ids.push_back(command->getData()->valueForKey("id")->getString());
        return ids;
    }

    engine::Node* holder = nullptr;
    engine::Node* target = nullptr;
};

TEST_F(GuideAnchorsTest, TargetCodesResolveOnlyKnownShownNodes) {
    struct Case {
        const char* code;
        bool found;
    } cases[] = {
        {"UI_world_go", true},
        {"UI_nothing", false},
        {"UI", false},           // one part
        {"", false},
        {"___", false},
        {"MC_400000_2", false},  // three parts: a user-action value, not a building
        {"MC_5", false},         // no city
        {"MC_XXX", false},       // the placeholder itself is no position
        {"LI_401000", false},    // no build list open
        {"ZZ_1_2", false},
        {"goldmine", false},     // a search code, not a table code
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        // getNode takes the code directly, so no current step is set. Malformed and unknown codes
        // have to give null instead of failing or falling back to some other node.
        EXPECT_EQ(guide()->getNode(c.code), c.found ? target : nullptr);
    }

    // Being shown is a matter of the whole chain. The target is lost when its parent is hidden,
    // when it is hidden itself and when it leaves the tree, and it is found again once both are
    // visible.
    holder->setVisible(false);
    EXPECT_EQ(guide()->getNode("UI_world_go"), nullptr);
    holder->setVisible(true);
    target->setVisible(false);
    EXPECT_EQ(guide()->getNode("UI_world_go"), nullptr);
    target->setVisible(true);
    EXPECT_EQ(guide()->getNode("UI_world_go"), target);
    // Keeps the button alive while it is detached, so the lookup is tried on a living node without
    // a parent. The release comes last because it may destroy the button, after which target must
    // not be used.
    target->retain();
    target->removeFromParent();
    EXPECT_EQ(guide()->getNode("UI_world_go"), nullptr);
    target->release();
}

TEST_F(GuideAnchorsTest, AreaCodesSplitIntoAPlaceAndItsArguments) {
    struct Case {
        const char* code;
        const char* place;
        const char* first;
        const char* second;
    } cases[] = {
        {"BU_417000_fixradar", "BU", "417000", "fixradar"},
        {"UI_world_go", "UI", "world", "go"},
        {"goldmine", "goldmine", "", ""},
        {"", "", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        const GuideAreaCode code(c.code);
        // The arguments are counted from the part after the place: for BU_417000_fixradar,
        // argument 0 is 417000 and argument 1 is fixradar. An index past the end, such as 5, gives
        // an empty string, so callers need no length check.
        EXPECT_EQ(code.code, c.code);
        EXPECT_EQ(code.place(), c.place);
        EXPECT_EQ(code.argument(0), c.first);
        EXPECT_EQ(code.argument(1), c.second);
        EXPECT_EQ(code.argument(5), "");
    }
}

TEST_F(GuideAnchorsTest, EquipmentAndHonourScreensAnswerTheirHooks) {
    // The target the search finds at once for a step; the search is ended again.
    auto found = [this](const char* step) {
        // The result is read without running a frame, so only the attempt made inside
        // startPositionSearch counts. A miss leaves the search running and a hit leaves a target
        // behind; stopping and releasing keep both out of the next case.
        guide()->setCurrentStepId(step);
        guide()->startPositionSearch(true);
        engine::Node* node = guide()->getGuideTarget();
        guide()->stopPositionSearch();
        guide()->releaseGuideTarget();
        return node;
    };
    EXPECT_EQ(found("3002100"), nullptr) << "no dialog open";
    EXPECT_EQ(found("3002200"), nullptr);
    EXPECT_EQ(found("3002500"), nullptr);

    EquipGuideDialog* dialog = EquipGuideDialog::create();
    ASSERT_NE(dialog, nullptr);
    // The hooks are reached through the current dialog: the same steps gave null before this one
    // was added. The check that it really is current comes before the table, where a failure would
    // be harder to read.
    dialogs()->addDialog(dialog, false, true);
    ASSERT_EQ(dialogs()->getCurrentDialog(), dialog);
    struct Case {
        bool ready, built;
        const char* step;
        engine::Node* want;
    } cases[] = {
        {true, true, "3002100", dialog->confirm},   // "honor_panel_confirm"
        {false, true, "3002100", nullptr},          // only once the panel is ready
        {false, true, "3002200", dialog->equip},    // "equip": the picker answers while opening
        {false, true, "3002300", dialog->install},  // "ui_install"
        {true, true, "3002400", dialog->listed},    // "EQUIP1_suit"
        {false, true, "3002400", nullptr},
        {true, true, "3002500", dialog->listed},    // "EQUIP2_list"
        {true, false, "3002500", nullptr},          // the list's rows not built yet
        {true, false, "3002000", dialog->listed},   // "EQUIP3_make": only the list waits for its rows
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.step) + (c.ready ? " ready" : "") + (c.built ? " built" : ""));
        // Both flags must be set before found() runs, as the search asks for them at once.
        dialog->ready = c.ready;
        dialog->built = c.built;
        EXPECT_EQ(found(c.step), c.want);
    }
    // EQUIP3_make was among the targets found above, but through step 3002000, whose row has no
    // show_light.
    EXPECT_EQ(dialog->lights, 0) << "no step asked for the light";

    // The last case left built at false, and EQUIP2_list is looked up below, so both flags are put
    // back first.
    dialog->ready = true;
    dialog->built = true;
    // From here the codes go straight to getNode, and the step supplies only show_light. The light
    // needs both the step's flag and the EQUIP3_make code: the first lookup brings the count to 1,
    // and EQUIP2_list under the same step leaves it there.
    guide()->setCurrentStepId("3001900");  // "show_light" 1
    EXPECT_EQ(guide()->getNode("EQUIP3_make"), dialog->listed);
    EXPECT_EQ(dialog->lights, 1);
    EXPECT_EQ(guide()->getNode("EQUIP2_list"), dialog->listed);
    EXPECT_EQ(dialog->lights, 1) << "only the manufacture target is lit";
    dialog->listed->setVisible(false);
    EXPECT_EQ(guide()->getNode("EQUIP1_suit"), nullptr) << "a hidden node is no target";
    guide()->setCurrentStepId("");
    dialogs()->removeDialog(dialog, false);
}

// Only the XXX part is replaced; MC_5 comes back unchanged. With no step set, or with an id that
// has no row, the result is an empty string, which other code can treat as a step without a
// target.
TEST_F(GuideAnchorsTest, AreaStringReplacesThePlaceholder) {
    EXPECT_EQ(guide()->getAreaString(), "");
    guide()->setCurrentStepId("3000700");
    EXPECT_EQ(guide()->getAreaString(), "MC_13");  // no city: position 13
    guide()->setCurrentStepId("3000300");
    EXPECT_EQ(guide()->getAreaString(), "MC_5");
    guide()->setCurrentStepId("9999999");  // no record: no area
    EXPECT_EQ(guide()->getAreaString(), "");
}

TEST_F(GuideAnchorsTest, FoundTargetIsFramedOnTopAndRecorded) {
    struct Case {
        const char* step;
        engine::Rect hole;
        const char* record;
    } cases[] = {
        {"3000200", engine::Rect(), "3000201"},                   // not enforced: no hole
        {"3000100", engine::Rect(250, 170, 100, 60), "3000101"},  // enforced: a hole around the target
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.step);
        guide()->setCurrentStepId(c.step);
        // The target is already on screen, so this one call finds it, ends the search, frames it
        // and records the step; no frame is run in between. The step that isn't enforced comes
        // first, while no earlier hole exists that could be mistaken for its own.
        guide()->startPositionSearch(true);
        EXPECT_EQ(guide()->getGuideTarget(), target);
        EXPECT_FALSE(guide()->isSearchingPosition());
        auto* overlay = dynamic_cast<HVRGuideLayer*>(guide()->getGView());
        ASSERT_NE(overlay, nullptr);
        EXPECT_EQ(overlay->getParent(), scenes()->getLevelNode(8));
        EXPECT_FALSE(overlay->isLocked());
        EXPECT_EQ(overlay->getHole().origin, c.hole.origin);
        EXPECT_EQ(overlay->getHole().size, c.hole.size);
        // back() on an empty vector is undefined, so the test has to stop here if nothing was
        // recorded. The recorded id is the step's id plus one: 3000200 gives "3000201".
        ASSERT_FALSE(recorded().empty());
        EXPECT_EQ(recorded().back(), c.record);
    }
    // Two steps give exactly two records, so framing a target does not record it twice.
    EXPECT_EQ(recorded().size(), 2u);
}

// In the city the hole follows the city's zoom, centred on the target, except for the codes that
// always use the full size and while a dialog is open.
TEST_F(GuideAnchorsTest, CityZoomShrinksTheHoleAroundTheTarget) {
    scenes()->gotoLoading(false);
    scenes()->gotoScene(HVRSceneController::kCitySceneId, false, true, -1);
    HVRBuildingScene* city = scenes()->getBuildingScene();
    ASSERT_NE(city, nullptr);
    // At zoom 0.5 the 100 by 60 target gets a hole of 50 by 30. Centred on (300, 200), it starts
    // at 300 - 25 = 275 and 200 - 15 = 185.
    city->getMapLayer()->setScale(0.5f);
    // Both buttons get the same place and size, so a difference between their holes can come only
    // from the code or the open dialog.
    place("UI_mail");
    place("UI_goods");
    struct Case {
        const char* step;
        bool dialogOpen;
        engine::Rect hole;
    } cases[] = {
        {"3001500", false, engine::Rect(275, 185, 50, 30)},
        {"3001600", false, engine::Rect(250, 170, 100, 60)},  // always full size
        {"3001500", true, engine::Rect(250, 170, 100, 60)},   // a dialog is open
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.step);
        // The dialog has to be open before the search starts, because the size of the hole is
        // settled in that call. All dialogs are closed at the end of each pass so that the next
        // case starts without one.
        if (c.dialogOpen) dialogs()->addDialog(HVRTaskDlg::create(), false, true);
        guide()->setCurrentStepId(c.step);
        guide()->startPositionSearch(true);
        auto* overlay = dynamic_cast<HVRGuideLayer*>(guide()->getGView());
        ASSERT_NE(overlay, nullptr);
        EXPECT_EQ(overlay->getHole().origin, c.hole.origin);
        EXPECT_EQ(overlay->getHole().size, c.hole.size);
        dialogs()->removeAllDialog();
    }

    // The placeholder takes the city's next free building position.
    guide()->setCurrentStepId("3000700");
    // The expected number is asked of the city itself, so the test does not depend on which
    // positions are taken when the city is entered.
    EXPECT_EQ(guide()->getAreaString(), "MC_" + std::to_string(city->findCanBuildTile(13, 0)));
}

// City targets behind a camera move: the overlay is locked and transparent during the move, and the
// gold mine's hole keeps the target's lower-left corner at the city's zoom.
TEST_F(GuideAnchorsTest, CityTargetsAreFramedAfterTheCameraMove) {
    scenes()->gotoLoading(false);
    scenes()->gotoScene(HVRSceneController::kCitySceneId, false, true, -1);
    HVRBuildingScene* city = scenes()->getBuildingScene();
    ASSERT_NE(city, nullptr);
    struct Case {
        const char* step;
        // A function instead of a node, so the lookup happens when the case runs and its result
        // can be checked for null first.
        std::function<engine::Node*()> node;
        int clickId;
    } cases[] = {
        {"3001700", [city] { return city->getGoldMineNode(); }, 9990003},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.step);
        engine::Node* node = c.node();
        ASSERT_NE(node, nullptr);
        node->setContentSize(engine::Size(240, 160));  // the layout's mine holder has no size of its own
        // Clears the id beforehand, so the value checked below must have been set by this search.
        city->setClickId(-1);
        guide()->setCurrentStepId(c.step);
        guide()->startPositionSearch(true);
        // The target is known at once, but framing waits for the camera: until then the overlay is
        // locked and its cover has opacity 0.
        ASSERT_EQ(guide()->getGuideTarget(), node);
        auto* overlay = dynamic_cast<HVRGuideLayer*>(guide()->getGView());
        ASSERT_NE(overlay, nullptr);
        EXPECT_TRUE(overlay->isLocked());
        EXPECT_EQ(overlay->getModelLayerOpacity(), 0);
        EXPECT_EQ(city->getClickId(), c.clickId);
        EXPECT_EQ(std::count(city->cartoonCalls().begin(), city->cartoonCalls().end(), "moveToKugong"), 1)
            << "the camera goes to the mine";
        // Puts in a hole that does not match the target. The hole checked after the move can then
        // only come from the framing, not from an earlier state.
        overlay->addCover(engine::Rect(), false);
        // The two runs bracket the end of the move: still locked after 0.9 seconds, unlocked after
        // 1.1.
        run(0.9f);
        EXPECT_TRUE(overlay->isLocked());
        run(0.2f);
        // With the city at scale 1 its zoom drops out of the sums below, and the expected hole is
        // the node's size times its own scale.
        EXPECT_FLOAT_EQ(city->getTouchLayerScale(), 1.0f) << "the move to the mine ends at scale 1";
        EXPECT_FALSE(overlay->isLocked());
        // The node's position is in its parent's space, so it passes through world space into the
        // overlay's. The bounding box is in the parent's space too, and its origin minus the
        // position is the offset from anchor to lower-left corner. For a 240 by 160 node anchored
        // at its middle at scale 1, that would be (-120, -80).
        engine::Vec2 point = overlay->convertToNodeSpace(node->getParent()->convertToWorldSpace(node->getPosition()));
        engine::Rect box = node->getBoundingBox();
        engine::Vec2 corner(point.x + box.origin.x - node->getPositionX(), point.y + box.origin.y - node->getPositionY());
        EXPECT_EQ(overlay->getHole().origin, corner);
        EXPECT_FLOAT_EQ(overlay->getHole().size.width, node->getContentSize().width * node->getScaleX());
        EXPECT_FLOAT_EQ(overlay->getHole().size.height, node->getContentSize().height * node->getScaleY());
    }

    // A step that follows during the move: the old target is not framed.
    guide()->setCurrentStepId("3001700");
    guide()->startPositionSearch(true);
    auto* overlay = dynamic_cast<HVRGuideLayer*>(guide()->getGView());
    ASSERT_NE(overlay, nullptr);
    overlay->addCover(engine::Rect(), false);
    // Read back instead of compared with an empty rectangle, since addCover turns a zero width
    // into 1.
    const engine::Rect placeholder = overlay->getHole();
    // Half a second is well inside the move. The further second after the change of step runs past
    // the moment when the mine would have been framed, so an unchanged hole shows that the pending
    // framing was dropped.
    run(0.5f);
    // UI_nothing never resolves, so the new search stays active and has no target of its own that
    // could replace the hole.
    guide()->setCurrentStepId("3000800");
    guide()->startPositionSearch(true);
    run(1.0f);
    EXPECT_EQ(overlay->getHole(), placeholder);
    EXPECT_EQ(guide()->getGuideTarget(), nullptr);
    EXPECT_TRUE(guide()->isSearchingPosition());
}

TEST_F(GuideAnchorsTest, SearchWaitsForTheTargetAndStopsWithTheStep) {
    holder->setVisible(false);
    guide()->setCurrentStepId("3001200");
    guide()->startPositionSearch(true);
    run(0.3f);
    EXPECT_TRUE(guide()->isSearchingPosition());
    EXPECT_EQ(guide()->getGuideTarget(), nullptr);
    holder->setVisible(true);
    // The search repeats its attempt as time passes; a tenth of a second is enough for it to
    // notice the shown holder.
    run(0.1f);
    EXPECT_EQ(guide()->getGuideTarget(), target);
    EXPECT_FALSE(guide()->isSearchingPosition());
    // Exactly one record: the failed attempts before it leave none.
    EXPECT_EQ(recorded(), std::vector<std::string>{"3001201"});

    // A target that never comes: the search ends once the step is gone.
    guide()->releaseGuideTarget();
    guide()->setCurrentStepId("3000800");
    guide()->startPositionSearch(true);
    run(0.2f);
    EXPECT_TRUE(guide()->isSearchingPosition());
    // Clearing the step does not end the search by itself in this test; it is checked after time
    // has run, when the search has had a chance to see that the step is gone.
    guide()->setCurrentStepId("");
    run(0.1f);
    EXPECT_FALSE(guide()->isSearchingPosition());
    EXPECT_EQ(guide()->getGuideTarget(), nullptr);

    // No step, no area: nothing starts.
    guide()->startPositionSearch(true);
    EXPECT_FALSE(guide()->isSearchingPosition());
    guide()->setCurrentStepId("3000900");
    guide()->startPositionSearch(true);
    EXPECT_FALSE(guide()->isSearchingPosition());
}

TEST_F(GuideAnchorsTest, CityStepsAreClickedByTheCity) {
    guide()->setCurrentStepId("3001800");
    guide()->doPass();  // no city: nothing
    EXPECT_EQ(dialogs()->getCurrentDialog(), nullptr);

    scenes()->gotoLoading(false);
    scenes()->gotoScene(HVRSceneController::kCitySceneId, false, true, -1);
    ASSERT_NE(scenes()->getBuildingScene(), nullptr);
    // Set again after the change of scene, so the click does not depend on the step having
    // outlived it.
    guide()->setCurrentStepId("3001800");
    guide()->doPass();
    EXPECT_NE(dynamic_cast<HeroView*>(dialogs()->getCurrentDialog()), nullptr) << "the carrier's hero view";
}

TEST_F(GuideAnchorsTest, AutomaticClickPressesOnlyTheNamedOpenDialog) {
    struct Case {
        const char* step;
        // Makes a fresh dialog for each case, so its click counters start anew and the expected
        // numbers are per case, not running totals.
        std::function<HVRBaseDialog*()> open;
        int upgradeClicks;
        int heroInvokes;
    } cases[] = {
        {"3000900", [] { return HVRUpgradeBuildingDlg::create(400000000, 0); }, 1, 0},
        {"3001000", [] { return HVRUpgradeBuildingDlg::create(400000000, 0); }, 0, 0},  // other dialog
        {"3001100", [] { return HVRUpgradeBuildingDlg::create(400000000, 0); }, 0, 0},  // "World"
        {"3001200", [] { return HVRUpgradeBuildingDlg::create(400000000, 0); }, 0, 0},  // no auto_pass
        {"3000900", [] { return HeroView::create(0); }, 0, 0},
        {"3001300", [] { return HeroView::create(0); }, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.step);
        HVRBaseDialog* dialog = c.open();
        ASSERT_NE(dialog, nullptr);
        dialogs()->addDialog(dialog, false, true);
        ASSERT_EQ(dialogs()->getCurrentDialog(), dialog);
        // A press needs auto_pass "Dialog" and an auto_param that fits the open dialog: "build"
        // presses the upgrade dialog but not the hero view, "HERO_train" the hero view. The dialog
        // must be current before doPass runs.
        guide()->setCurrentStepId(c.step);
        guide()->doPass();
        // One of the two casts gives null, and its count is then taken as 0. That lets one table
        // also check that the other kind of dialog expects no clicks.
        auto* upgrade = dynamic_cast<HVRUpgradeBuildingDlg*>(dialog);
        auto* hero = dynamic_cast<HeroView*>(dialog);
        EXPECT_EQ(upgrade ? upgrade->guideAutoClicks() : 0, c.upgradeClicks);
        EXPECT_EQ(hero ? hero->guideAutoInvokes() : 0, c.heroInvokes);
        dialogs()->removeDialog(dialog, false);
    }
    guide()->setCurrentStepId("");
    guide()->doPass();  // no step: nothing, no crash
}

TEST_F(GuideAnchorsTest, WillBuildItemComesFromTheNextStepOrTheStoredId) {
    struct Case {
        const char* step;
        int expected;
    } cases[] = {
        {"3000300", 401000},  // a city position, then the build list's item
        {"3000500", 0},       // next step is no build-list step
        {"3001400", 0},       // not a city position
        {"3000400", 0},       // no next step
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.step);
        // Step 3000300 stands on MC_5 and its next row has the area LI_401000, which gives 401000.
        // Step 3001400 leads to the same row but stands on UI_world_go, so it gives 0: both ends
        // of the link have to fit.
        guide()->setCurrentStepId(c.step);
        EXPECT_EQ(guide()->getWillBuildItemId(), c.expected);
    }
    guide()->setCurrentStepId("");
    EXPECT_EQ(guide()->getWillBuildItemId(), 0);
    // With no step set, the stored id is what answers. Reading it also clears it, so a caller that
    // needs the value twice has to keep its own copy.
    guide()->setWillBuildItemId(402000);
    EXPECT_EQ(guide()->getWillBuildItemId(), 402000);
    EXPECT_EQ(guide()->getWillBuildItemId(), 0);  // read once
}

}  // namespace
