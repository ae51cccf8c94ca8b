// What the dialogs answer the guide (HVRGuideTarget) through the dialog controller, the overlay
// made by its registry row and the tutorial world's seam.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "controller/HVRFakeWorldSeam.h"
#include "controller/HVRGuideOverlay.h"
#include "controller/HVRGuideTarget.h"
#include "scene/world/HVRFakeWorld.h"
#include "support/DialogFixture.h"
#include "view/dialog/HVRYesNoDlg.h"
#include "view/dialog/goldmine/HVRGoldMineDlg.h"
#include "view/dialog/building/HVRBuildListDlg.h"
#include "view/dialog/building/HVREnemyInfoListDlg.h"
#include "view/dialog/building/HVRScienceListDlg.h"
#include "view/dialog/building/HVRUpgradeBuildingDlg.h"
#include "view/dialog/hero/HVRGeneralInfoDlg.h"
#include "view/dialog/hero/HeroView.h"
#include "view/dialog/soldier/HVRProduceSoldierDlgNew.h"
#include "view/dialog/storeAndBag/HVRStoreDlg.h"
#include "view/dialog/task/HVRTaskDlg.h"
#include "view/guide/HVRGuideLayer.h"

namespace {

using GuideTargetsTest = DialogTest;

// A dialog the guide asks, with the automatic-click param it presses and how often it pressed.
struct TargetDialog {
    const char* name;
    std::function<HVRBaseDialog*()> make;
    // The expected readiness right after opening, before any frame has run.
    bool readyWhileOpening;
    const char* clickParam;                         ///< null: it presses nothing
    std::function<int(HVRBaseDialog*)> clicks;      ///< null: nothing counted
};

// Wraps a dialog's own click counter so that counters of different classes fit one table column.
// The static_cast is unchecked, so T must be the class that the same row's make creates.
template <class T>
std::function<int(HVRBaseDialog*)> counted(int (T::*count)() const) {
    return [count](HVRBaseDialog* dialog) { return (static_cast<T*>(dialog)->*count)(); };
}

// A row with a null clickParam is expected to refuse all the params tried, and its null counter
// skips the count check.
const TargetDialog kTargetDialogs[] = {
    {"HVRTaskDlg", [] { return HVRTaskDlg::create(); }, false, nullptr, nullptr},
    {"HVRBuildListDlg", [] { return HVRBuildListDlg::create(5); }, false, "build_list",
     counted(&HVRBuildListDlg::guideAutoBuilds)},
    {"HVRUpgradeBuildingDlg", [] { return HVRUpgradeBuildingDlg::create(400000000, 0); }, false, "build",
     counted(&HVRUpgradeBuildingDlg::guideAutoClicks)},
    {"HVRProduceSoldierDlgNew", [] { return HVRProduceSoldierDlgNew::create(423000001, 5, false); }, false, "SO_train",
     counted(&HVRProduceSoldierDlgNew::guideAutoTrains)},
    {"HeroView", [] { return HeroView::create(0); }, true, "HERO_train", counted(&HeroView::guideAutoInvokes)},
    {"HVRScienceListDlg", [] { return HVRScienceListDlg::create(); }, false, nullptr, nullptr},
    {"HVRStoreDlg", [] { return HVRStoreDlg::create(); }, false, nullptr, nullptr},
    {"HVRGeneralInfoDlg", [] { return HVRGeneralInfoDlg::create(); }, false, nullptr, nullptr},
    {"HVRGoldMineDlg", [] { return HVRGoldMineDlg::create(); }, false, nullptr, nullptr},
    {"HVREnemyInfoListDlg", [] { return HVREnemyInfoListDlg::create(417000014); }, false, nullptr, nullptr},
};

// Each dialog of the guide answers as the open dialog; its targets count once its opening
// animation has ended (the hero view's at once), and it presses only its own param.
TEST_F(GuideTargetsTest, TheOpenDialogAnswersTheGuideReadinessAndItsOwnAutomaticClick) {
    // Each dialog gets the whole list, so it also meets the params of the others, one that no row
    // owns, and the empty one.
    const char* params[] = {"build_list", "build", "SO_train", "HERO_train", "Hangmu", ""};
    for (const TargetDialog& entry : kTargetDialogs) {
        SCOPED_TRACE(entry.name);
        HVRBaseDialog* dialog = entry.make();
        ASSERT_NE(dialog, nullptr);
        // A negative result means that the dialog was not opened, and the rest of the turn needs
        // it open.
        ASSERT_GE(dialogs()->addDialog(dialog, true, true), 0);
        HVRGuideTarget* target = dialogs()->getCurrentGuideTarget();
        // HVRGuideTarget is reached from the dialog pointer by a cross cast, so this compares the
        // same object seen through the same interface.
        ASSERT_EQ(target, dynamic_cast<HVRGuideTarget*>(dialog));
        EXPECT_EQ(target->isGuideTargetReady(), entry.readyWhileOpening);
        run(0.2f);
        EXPECT_TRUE(target->isGuideTargetReady()) << "after the opening animation";

        int pressed = 0;
        for (const char* param : params) {
            // The null test has to come first, because comparing a std::string with a null pointer
            // is undefined.
            const bool own = entry.clickParam && std::string(param) == entry.clickParam;
            EXPECT_EQ(target->guideAutoClick(param), own) << param;
            // The expected count is carried through the list. For "SO_train" it runs 0, 0, 1, 1,
            // 1, 1, which shows that the params after the dialog's own one add no press.
            if (own) ++pressed;
            if (entry.clicks) {
                EXPECT_EQ(entry.clicks(dialog), pressed) << param;
            }
        }
        dialogs()->removeDialog(dialog, false);
        // Gives the removal time to finish before the next row opens its dialog.
        run(0.3f);
    }

    // A dialog that answers the guide nothing, and none open.
    ASSERT_EQ(dialogs()->getCurrentGuideTarget(), nullptr);
    // The message dialog does open, yet the controller answers null, so a null target does not
    // mean that no dialog is open.
    ASSERT_GE(dialogs()->addDialog(HVRYesNoDlg::create("A message", "OK"), false, true), 0);
    EXPECT_EQ(dialogs()->getCurrentGuideTarget(), nullptr);
}

// The code is cut at "_": the first part must equal the place as a whole and the second is the
// argument. "LI_401000_2" gives LI, 401000 and 2, so the answer is "401000" and the 2 is ignored.
// A place that is merely a beginning or an end of the first part does not match.
TEST_F(GuideTargetsTest, AnAreaCodesArgumentBelongsToItsPlaceOnly) {
    struct Case {
        const char* area;
        const char* place;
        const char* argument;
    } cases[] = {
        {"LI_401000", "LI", "401000"},
        {"LI_401000_2", "LI", "401000"},
        {"LI", "LI", ""},         // no argument
        {"LI_", "LI", ""},
        {"XLI_5", "LI", ""},      // another place
        {"LI_5", "L", ""},
        {"_LI__5", "LI", "5"},    // runs of "_" make no empty part
        {"", "LI", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.area);
        EXPECT_EQ(HVRGuideTarget::argumentOf(c.area, c.place), c.argument);
    }
}

TEST_F(GuideTargetsTest, TheOverlayIsMadeByItsRowAndOnlyADialogNodeOpensAsADialog) {
    // The node is made from its class name alone, then checked both as the concrete layer and as
    // the interface through which the controller side sees it.
    engine::Node* overlay = HVRDialogController::createNode(HVRGuideOverlay::kClassName);
    ASSERT_NE(overlay, nullptr);
    EXPECT_NE(dynamic_cast<HVRGuideLayer*>(overlay), nullptr);
    EXPECT_NE(dynamic_cast<HVRGuideOverlay*>(overlay), nullptr);
    // A row that makes a dialog gives null here just as an unknown name does, so the result does
    // not tell the two apart.
    EXPECT_EQ(HVRDialogController::createNode("HVRYesNoDlg"), nullptr) << "a dialog's row";
    EXPECT_EQ(HVRDialogController::createNode("HVRNoSuchView"), nullptr);

    EXPECT_EQ(dialogs()->addDialogNode(nullptr, false, true), -1);
    // The overlay is a valid node but no dialog, so it is refused like null with -1, and the count
    // below shows that nothing was opened by either call.
    EXPECT_EQ(dialogs()->addDialogNode(overlay, false, true), -1);
    EXPECT_EQ(dialogs()->getCurrDlgCount(), 0);
    HVRYesNoDlg* dialog = HVRYesNoDlg::create("A message", "OK");
    EXPECT_GE(dialogs()->addDialogNode(dialog, false, true), 0);
    EXPECT_EQ(dialogs()->getCurrentDialog(), dialog);
}

TEST_F(GuideTargetsTest, TheTutorialWorldAnswersTheGuideWhileItExists) {
    // Holds only if no earlier test has left a tutorial world behind.
    EXPECT_EQ(HVRFakeWorldSeam::current(), nullptr);
    // Making the singleton is enough to set the seam; no separate registration call is needed.
    HVRFakeWorld* world = HVRFakeWorld::getInstance();
    EXPECT_EQ(HVRFakeWorldSeam::current(), world);
    EXPECT_NE(world->getCityGuideNode(), nullptr) << "the enemy castle stands from the start";
    EXPECT_EQ(world->getGuideMarchNode(), nullptr) << "no pop-up yet";
    // Destroying the world must clear the seam too, or callers would keep a dangling pointer. It
    // also lets the next test start without a world.
    HVRSingleton<HVRFakeWorld>::purge();
    EXPECT_EQ(HVRFakeWorldSeam::current(), nullptr);
}

}  // namespace
