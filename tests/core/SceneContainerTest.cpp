/*
 * Checks the scene container's eleven level nodes, its keyboard switch and above all its handling
 * of the back key. The fixture makes a fresh container the running scene, and tests show a scene
 * directly through the scene controller, without a transition. Keys enter through the view, and
 * the outcome is read from the dialog count, from counters on the scenes and the game controller,
 * and from the container's position. What the back key does depends on the current scene, on the
 * newest dialog and on whether the container is displaced.
 */
#include <gtest/gtest.h>

#include "controller/HVRDialogController.h"
#include "controller/HVRGameController.h"
#include "controller/HVRSceneController.h"
#include "model/HVRGlobalData.h"
#include "scene/HVRSceneContainer.h"
#include "scene/Titan/HVRTitanScene.h"
#include "scene/world/HVRWorldScene.h"
#include "support/EngineTest.h"
#include "view/HVRGameUI.h"
#include "view/dialog/HVRYesNoDlg.h"
#include "view/dialog/chat/ChatView.h"

using namespace engine;

namespace {

class SceneContainerTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Purged before the container is created, because the container and its levels are
        // registered with the controller that exists at that time.
        HVRSceneController::purge();
        HVRGlobalData::purgeData();
        // In this region the quit question comes without the bind button; the binding test sets
        // another region before it presses back.
        HVRGlobalData::shared()->publishRegion = "common";
        container = HVRSceneContainer::create();
        Director::getInstance()->replaceScene(container);
    }
    void TearDown() override {
        // The dialog controller is shared, so a dialog left open would be counted by the next
        // test.
        HVRDialogController::getInstance()->removeAllDialog();
        EngineTest::TearDown();
    }
    void showScene(int id) { HVRSceneController::getInstance()->doSceneInit(id, false, true, true, -1); }
    void pressBack() { view()->keyReleased(KeyCode::KEY_BACK); }
    HVRDialogController* dialogs() { return HVRDialogController::getInstance(); }

    HVRSceneContainer* container = nullptr;
};

TEST_F(SceneContainerTest, ElevenLevelsOfTheWindowSizeRegisteredWithTheController) {
    ASSERT_EQ(container->getChildrenCount(), 11u);
    for (int level = 0; level < 11; ++level) {
        Node* node = container->getChildByTag(level);
        ASSERT_NE(node, nullptr);
        EXPECT_EQ(node->getContentSize(), Director::getInstance()->getWinSize());
        EXPECT_EQ(HVRSceneController::getInstance()->getLevelNode(level), node);
    }
    EXPECT_EQ(HVRSceneController::getInstance()->getContainer(), container);
}

TEST_F(SceneContainerTest, KeyboardFollowsEnterAndExit) {
    EXPECT_TRUE(container->isKeyboardEnabled());
    container->onExit();
    EXPECT_FALSE(container->isKeyboardEnabled());
    // Entering again also leaves the container in the state that the teardown expects of a running
    // scene.
    container->onEnter();
    EXPECT_TRUE(container->isKeyboardEnabled());
}

TEST_F(SceneContainerTest, OtherKeysAreIgnored) {
    showScene(1);
    view()->keyReleased(KeyCode::KEY_MENU);
    // The back key acts on release, so a mere press must do nothing, just like the release of
    // another key.
    view()->keyPressed(KeyCode::KEY_BACK);
    EXPECT_EQ(dialogs()->getCurrDlgCount(), 0);
}

TEST_F(SceneContainerTest, BackInTheCityAsksToQuit) {
    showScene(1);
    pressBack();
    ASSERT_EQ(dialogs()->getCurrDlgCount(), 1);
    auto* quit = dynamic_cast<HVRYesNoDlg*>(dialogs()->getCurrentDialog());
    ASSERT_NE(quit, nullptr);
    EXPECT_NE(quit->getTag(), 100001);  // no bind button in "common"

    // The fixture does not reset this counter, so the test compares with the value before the
    // click and not with a fixed number.
    int quits = HVRGameController::getInstance()->quitRequests();
    quit->keyPressedBtnOk();
    EXPECT_EQ(HVRGameController::getInstance()->quitRequests(), quits + 1);
    EXPECT_EQ(dialogs()->getCurrDlgCount(), 0);
}

TEST_F(SceneContainerTest, BackInTheCityOffersBindingWhenTheAccountIsUnbound) {
    HVRGlobalData::shared()->publishRegion = "market_global";
    showScene(1);
    pressBack();
    auto* quit = dynamic_cast<HVRYesNoDlg*>(dialogs()->getCurrentDialog());
    ASSERT_NE(quit, nullptr);
    // This tag is what tells the question with the bind button from the plain one, and the back
    // key treats the two differently.
    EXPECT_EQ(quit->getTag(), 100001);

    // The back key on the tagged question closes it without quitting or binding.
    int quits = HVRGameController::getInstance()->quitRequests();
    pressBack();
    EXPECT_EQ(dialogs()->getCurrDlgCount(), 0);  // nor the account panel
    EXPECT_EQ(HVRGameController::getInstance()->quitRequests(), quits);
    // One more frame gives a dialog whose opening was put off the chance to appear before the
    // count is checked again.
    step();
    EXPECT_EQ(dialogs()->getCurrDlgCount(), 0);
}

TEST_F(SceneContainerTest, BackOnAnUntaggedConfirmationRunsItsCancel) {
    showScene(11);
    bool cancelled = false;
    // No tag is set on this dialog, so the back key counts as its cancel button and runs the
    // second callback.
    HVRYesNoDlg* dialog = HVRYesNoDlg::create(nullptr, [&cancelled] { cancelled = true; });
    dialogs()->addDialog(dialog, false, true);
    pressBack();
    EXPECT_TRUE(cancelled);
    EXPECT_EQ(dialogs()->getCurrDlgCount(), 0);
}

TEST_F(SceneContainerTest, BackInTheWorldClosesThePopUp) {
    showScene(11);
    ASSERT_NE(HVRWorldScene::instance(), nullptr);
    pressBack();
    // With no dialog open in the world the key goes to the scene, and the quit question of the
    // city does not appear.
    EXPECT_EQ(HVRWorldScene::instance()->clearPopupCount(), 1);
    EXPECT_EQ(dialogs()->getCurrDlgCount(), 0);
}

TEST_F(SceneContainerTest, BackInTheTitanGameGoesToTheScene) {
    showScene(14);
    // The open chat shows that the titan scene takes precedence: in another scene the same key
    // press would close it.
    dialogs()->addDialog(ChatView::create(), false, true);
    pressBack();
    auto* titan = dynamic_cast<HVRTitanScene*>(HVRSceneController::getInstance()->getCurrentLayerByLevel(0));
    ASSERT_NE(titan, nullptr);
    EXPECT_EQ(titan->backKeyCount(), 1);
    EXPECT_EQ(dialogs()->getCurrDlgCount(), 1);  // dialogs are left alone
}

TEST_F(SceneContainerTest, BackWithDialogsClosesOnlyTheNewest) {
    showScene(1);
    dialogs()->addDialog(ChatView::create(), false, true);
    HVRBaseDialog* second = ChatView::create();
    dialogs()->addDialog(second, false, true);
    pressBack();
    EXPECT_EQ(dialogs()->getCurrDlgCount(), 1);
    // The pointer is only compared, never followed, since the closed dialog may already be
    // destroyed.
    EXPECT_NE(dialogs()->getCurrentDialog(), second);
    pressBack();
    EXPECT_EQ(dialogs()->getCurrDlgCount(), 0);
}

TEST_F(SceneContainerTest, BackInTheChatWhileTypingOnlyMovesTheSceneDown) {
    showScene(1);
    dialogs()->addDialog(ChatView::create(), false, true);
    // A raised container stands for an open keyboard. The first press is spent on bringing it back
    // to 0 and leaves the chat open; the second one closes the chat.
    container->setPositionY(200);
    pressBack();
    EXPECT_EQ(container->getPositionY(), 0);
    EXPECT_EQ(dialogs()->getCurrDlgCount(), 1);
    pressBack();
    EXPECT_EQ(dialogs()->getCurrDlgCount(), 0);
}

}  // namespace
