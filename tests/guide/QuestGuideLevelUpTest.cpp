// A quest completed with a guide step while the lord's level-up dialog is the current dialog: the
// guide starts and the dialog is taken out of the dialogs and opened again on top, not closed.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "controller/HVRDialogController.h"
#include "controller/HVRGuideController.h"
#include "controller/HVRTaskController.h"
#include "support/DialogFixture.h"
#include "support/GuideSteps.h"
#include "support/LocalTables.h"
#include "view/dialog/HVRYesNoDlg.h"
#include "view/dialog/vip/HVRUserUpgradeDlg.h"

using namespace engine;

namespace {

// A dialog that counts its close hooks.
class CountingLevelUpProbe : public HVRBaseDialog {
public:
    // The object is built first and then initialised, and init()'s result goes to the helper with
    // the pointer, so create() can return null instead of a half-made dialog.
    static CountingLevelUpProbe* create() {
        auto* dialog = new CountingLevelUpProbe();
        return autoreleasedOrNull(dialog, dialog->init());
    }
    // The counter stays at 0 for as long as this hook is not run, which lets a test tell a dialog
    // that was taken out from one that was closed.
    void doWhenClose() override { ++closes; }
    int closes = 0;
};

// Both quests start in state "0". Only q1 has a guide attribute in its table row, so an update of
// q1 is what can start a guide here.
class QuestGuideLevelUpTest : public DialogTest {
protected:
    // The tables go in before initQuest(), which is given only ids and states. The quest
    // controller is one shared instance, so it is purged first and quests of an earlier test do
    // not mix with these.
    void SetUp() override {
        DialogTest::SetUp();
        FileUtils::getInstance()->setSearchPaths({writableDir, HVR_RESOURCES_DIR});
        loadLocalTables(nullptr, kGuideStepTables);
        loadLocalTables(nullptr,
                        "<Database><Group name=\"quest\"><ItemSpec id=\"q1\" type=\"2\" order2=\"1\" guide=\"4079100\"/>"
                        "<ItemSpec id=\"q2\" type=\"2\" order2=\"2\"/></Group></Database>");
        HVRTaskController::purgeData();
        quests()->initQuest(records({{"q1", "0"}, {"q2", "0"}}));
    }
    void TearDown() override {
        HVRTaskController::purgeData();
        DialogTest::TearDown();
    }
    static HVRTaskController* quests() { return HVRTaskController::getInstance(); }
    static HVRGuideController* guide() { return HVRGuideController::share(); }
    // Builds the list that both initQuest() and updateTask() take: one Dictionary per pair, with
    // the state held as text like the id. For example, {{"q1", "1"}} gives one record with id "q1"
    // and state "1".
    static Array* records(const std::vector<std::pair<const char*, const char*>>& states) {
        Array* list = Array::create();
        for (const auto& [id, state] : states) {
            Dictionary* record = Dictionary::create();
            record->setObject(String::create(id), "id");
            record->setObject(String::create(state), "state");
            list->addObject(record);
        }
        return list;
    }
};

TEST_F(QuestGuideLevelUpTest, TheLevelUpDialogIsOpenedAgainOnTopOfTheStartedGuide) {
    HVRUserUpgradeDlg* levelUp = HVRUserUpgradeDlg::create();
    ASSERT_NE(levelUp, nullptr);
    ASSERT_GE(dialogs()->addDialog(levelUp, false, true), 0);
    // Read before the update, because opening the dialog again gives it a new view id and the old
    // one is needed for the comparison.
    const int firstId = levelUp->getViewID();
    Node* level = levelUp->getParent();
    ASSERT_NE(level, nullptr);
    const unsigned references = levelUp->getReferenceCount();

    // The record moves q1 from "0" to "1", which counts as its completion and starts the guide
    // named in its row. The update runs while the level-up dialog is the current one.
    quests()->updateTask(records({{"q1", "1"}}));
    EXPECT_EQ(guide()->getCurrentId(), "4079100");
    EXPECT_EQ(dialogs()->getCurrDlgCount(), 1);
    EXPECT_EQ(dialogs()->getCurrentDialog(), levelUp) << "still open";
    EXPECT_GT(levelUp->getViewID(), firstId) << "opened again as the newest dialog";
    EXPECT_EQ(levelUp->getParent(), level);
    // A newer id alone would not prove the order on screen, so the dialog must also be the last
    // child of the same parent as before.
    EXPECT_EQ(level->getChildren().back(), levelUp);
    EXPECT_TRUE(levelUp->isRunning());
    // Taking the dialog out and adding it back must balance: a higher count would keep it alive
    // after its close, a lower one would free it while it is still open.
    EXPECT_EQ(levelUp->getReferenceCount(), references);
}

// The update is the same as in the test above. Only the yes/no dialog on top differs, so the empty
// guide id comes from the level-up dialog not being the current one.
TEST_F(QuestGuideLevelUpTest, AnotherDialogOnTopHoldsTheGuideBack) {
    ASSERT_GE(dialogs()->addDialog(HVRUserUpgradeDlg::create(), false, true), 0);
    ASSERT_GE(dialogs()->addDialog(HVRYesNoDlg::create("A message", "OK"), false, true), 0);
    quests()->updateTask(records({{"q1", "1"}}));
    EXPECT_EQ(guide()->getCurrentId(), "");
    EXPECT_EQ(dialogs()->getCurrDlgCount(), 2);
}

TEST_F(QuestGuideLevelUpTest, OnlyAnOpenPopUpIsOpenedAgain) {
    CountingLevelUpProbe* open = CountingLevelUpProbe::create();
    ASSERT_GE(dialogs()->addDialog(open, false, true), 0);
    CountingLevelUpProbe* later = CountingLevelUpProbe::create();
    ASSERT_GE(dialogs()->addDialog(later, false, true), 0);
    ASSERT_EQ(dialogs()->getCurrentDialog(), later);

    // The dialog called open lies under later at this point, so becoming the current dialog proves
    // that it moved. The count of 2 below shows that later stayed open.
    EXPECT_TRUE(dialogs()->reopenOnTop(open));
    EXPECT_EQ(dialogs()->getCurrentDialog(), open);
    EXPECT_EQ(open->closes, 0) << "taken out, not closed";
    EXPECT_EQ(dialogs()->getCurrDlgCount(), 2);

    // This one is created but not passed to addDialog(), so there is nothing to take out and the
    // call reports false, as it does for null.
    CountingLevelUpProbe* closed = CountingLevelUpProbe::create();
    EXPECT_FALSE(dialogs()->reopenOnTop(closed)) << "never opened";
    EXPECT_FALSE(dialogs()->reopenOnTop(nullptr));
    HVRBaseDialog* view = CountingLevelUpProbe::create();
    // This dialog is open, but it was added through addDialogInView(), and being open is not
    // enough. The unchanged id shows that the refused call did not open it again.
    ASSERT_GE(dialogs()->addDialogInView(view, true), 0);
    const int viewId = view->getViewID();
    EXPECT_FALSE(dialogs()->reopenOnTop(view)) << "a full-screen view keeps its place";
    EXPECT_EQ(view->getViewID(), viewId);
}

}  // namespace
