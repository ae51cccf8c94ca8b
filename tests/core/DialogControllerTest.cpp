/*
 * Drives the dialog controller through real dialogs and checks what a player would notice: which
 * dialog is current, which layer it hangs on, what is hidden and what comes back. Two collections
 * run through the tests: the open dialogs, and the go-back stack of views hidden by a newer view.
 * Dialogs deferred with pushDialog, and requests made during a slide, wait in queues of their own.
 * Small helpers open a view or a pop-up, after which the tests compare ids, parents, positions,
 * sounds and the exact order of notifications. The slide tests advance time by hand, so their
 * durations must cover the animation.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "Ext/GUI/TouchSprite.h"
#include "Ext/HVRScreenNotifications.h"
#include "scene/world/HVRWorldController.h"
#include "scene/world/HVRWorldScene.h"
#include "support/DialogFixture.h"
#include "view/dialog/Christmas/ChristmasAndNewYearView.h"
#include "view/dialog/HVRArcBaseDlg.h"
#include "view/dialog/Lottery/LotteryAct2View.h"
#include "view/dialog/Lottery/LotteryActView.h"
#include "model/HVRMonthCardInfo.h"
#include "view/dialog/activity/HVRMonthCardDlg.h"
#include "view/dialog/hero/HeroView.h"
#include "view/dialog/kingdom/HVRMinimapLayer.h"
#include "view/dialog/kingdom/HVRServerListLayer.h"
#include "view/dialog/mail/MailPopUpView.h"
#include "view/dialog/HVRMerchantDlg.h"
#include "view/dialog/HVRSacrificeDlg.h"
#include "view/dialog/storeAndBag/HVRStoreDlg.h"
#include "view/dialog/HVRUseCDToolDlg.h"
#include "view/dialog/HVRUseResToolDlg.h"
#include "view/dialog/HVRUseToolDlg.h"
#include "view/dialog/vip/HVRUserUpgradeDlg.h"

using namespace engine;

// A plain dialog: the base dialog initialised, nothing of its own.
class ControllerTestDialog : public HVRBaseDialog {
public:
    static ControllerTestDialog* create() {
        auto* dialog = new ControllerTestDialog();
        return engine::autoreleasedOrNull(dialog, dialog->init());
    }
    // The frame mode test prints this description when a mode is wrong, so it has to name the
    // class.
    std::string getDescription() const override { return "ControllerTestDialog"; }
};


namespace {

// Helpers shared by the tests. They return raw pointers to autoreleased dialogs, which stay usable
// only while the controller or the test holds them; tests that look at a dialog after it has
// closed take a hold first.
class DialogControllerTest : public DialogTest {
protected:
    // A full-screen view of the window's size, as the features' layouts make them.
    template <typename T, typename... Args>
    T* makeView(Args... args) {
        T* view = T::create(args...);
        // The slide tests read positions that follow from the window's size, for example a start
        // at x = 640, so the view is made as large as the window.
        view->setContentSize(Director::getInstance()->getWinSize());
        return view;
    }
    HVRBaseDialog* openInView() {
        HVRBaseDialog* view = makeView<ControllerTestDialog>();
        // Passing through addDialogInView hides the newest open view and puts it on the go-back
        // stack. Opening two views this way is how the tests get a hidden one.
        dialogs()->addDialogInView(view, true);
        return view;
    }
    // Opens a dialog that hides nothing: views and pop-ups already open stay where they are.
    HVRBaseDialog* openPopup() {
        HVRBaseDialog* dialog = ControllerTestDialog::create();
        dialogs()->addDialog(dialog, false, true);
        return dialog;
    }
    int shutSounds() const {
        int n = 0;
        // Adds 1 for each history entry that equals the shut sound, so the result is a running
        // total and not the number since the last call.
        for (const std::string& entry : AudioEngine::getInstance()->history())
            n += entry == "playEffect sounds/effects/ui_shut.ogg";
        return n;
    }
};

TEST_F(DialogControllerTest, ViewIdsStartAtOneAndRise) {
    // With nothing open the id is -1 and the dialog is null. Ids begin at 1, so -1 cannot be
    // mistaken for a dialog.
    EXPECT_EQ(dialogs()->getCurrentViewId(), -1);
    EXPECT_EQ(dialogs()->getCurrentDialog(), nullptr);
    HVRBaseDialog* first = openPopup();
    EXPECT_EQ(first->getViewID(), 1);
    HVRBaseDialog* second = openInView();
    EXPECT_EQ(second->getViewID(), 2);
    EXPECT_EQ(dialogs()->getCurrentDialog(), second);
    EXPECT_EQ(dialogs()->getDlgById(1), first);
    EXPECT_EQ(dialogs()->getDlgById(3), nullptr);
    // Each of the three ways to open refuses a null dialog and answers -1 instead of an id.
    EXPECT_EQ(dialogs()->addDialog(nullptr, false, true), -1);
    EXPECT_EQ(dialogs()->addDialogInView(nullptr, true), -1);
    EXPECT_EQ(dialogs()->addDialogInViewWithAnim(nullptr, true), -1);
}

TEST_F(DialogControllerTest, PopupsGoOnLevelFourAndViewsOnLevelTwo) {
    HVRBaseDialog* popup = openPopup();
    EXPECT_EQ(popup->getParent(), levelLayer(4));
    EXPECT_FALSE(popup->getInFlag());
    EXPECT_EQ(popup->getAnchorPoint(), Vec2(0.5f, 0.5f));
    // The pop-up is centred: (320, 426) is half of the 640 by 852 window, and the anchor in the
    // middle makes that point the dialog's centre.
    EXPECT_EQ(popup->getPosition(), Vec2(320, 426));

    HVRBaseDialog* view = openInView();
    EXPECT_EQ(view->getParent(), levelLayer(2));
    EXPECT_TRUE(view->getInFlag());
    // A view hangs from its top left corner: the anchor (0, 1) is placed at the window's top edge,
    // y = 852.
    EXPECT_EQ(view->getAnchorPoint(), Vec2(0, 1));
    EXPECT_EQ(view->getPosition(), Vec2(0, 852));
    EXPECT_EQ(view->getModelLayer()->getPosition(), Vec2(0, 0));  // 852 - window height
    EXPECT_EQ(view->getModelLayer()->getTouchPriority(), 3);

    HVRArcBaseDlg* arc = HVRArcBaseDlg::create(2);
    // An offset set before opening must not survive, since opening as a view puts the model layer
    // back at the origin.
    arc->setModelLayerPosition(Vec2(5, 5));
    dialogs()->addDialogInView(arc, true);
    EXPECT_EQ(arc->getModelLayer()->getPosition(), Vec2(0, 0));
}

TEST_F(DialogControllerTest, BackFromSecondViewShowsTheFirstAgain) {
    // A gets id 1 and B id 2. Opening B takes A off its layer and moves it to the go-back stack,
    // which leaves one open dialog.
    HVRBaseDialog* a = openInView();
    HVRBaseDialog* b = openInView();
    EXPECT_EQ(dialogs()->getCurrDlgCount(), 1);
    EXPECT_EQ(dialogs()->getGoBackDlgCount(), 1);
    EXPECT_EQ(a->getParent(), nullptr);
    EXPECT_EQ(dialogs()->getGoBackTop(), a);

    // Going back closes B and reopens A under a fresh id, so an id kept from A's first showing no
    // longer finds it.
    int id = dialogs()->goBackDialog(nullptr);
    EXPECT_EQ(id, 3);  // newer than every dialog opened before
    EXPECT_EQ(a->getViewID(), 3);
    EXPECT_EQ(dialogs()->getCurrentDialog(), a);
    EXPECT_EQ(a->getParent(), levelLayer(2));
    EXPECT_EQ(b->getParent(), nullptr);
    EXPECT_EQ(dialogs()->getCurrDlgCount(), 1);
    EXPECT_EQ(dialogs()->getGoBackDlgCount(), 0);
}

TEST_F(DialogControllerTest, AViewHidesTheNewestViewButNotThePopupsAboveIt) {
    HVRBaseDialog* a = openInView();
    // The pop-up is now newer than A. Opening B must pass over it and hide A, the newest dialog
    // that is a view.
    HVRBaseDialog* popup = openPopup();
    EXPECT_EQ(dialogs()->getCurrDlgCount(), 2);
    EXPECT_EQ(a->getParent(), levelLayer(2));

    HVRBaseDialog* b = openInView();
    EXPECT_EQ(dialogs()->getGoBackTop(), a);
    // The two open dialogs are the pop-up and B; A is counted on the go-back stack instead.
    EXPECT_EQ(dialogs()->getCurrDlgCount(), 2);
    EXPECT_EQ(dialogs()->getDlgById(popup->getViewID()), popup);
    EXPECT_EQ(popup->getParent(), levelLayer(4));
    EXPECT_EQ(dialogs()->getCurrentDialog(), b);
}

TEST_F(DialogControllerTest, BackWithNothingHiddenClosesTheNewest) {
    HVRBaseDialog* older = openPopup();
    HVRBaseDialog* newer = openPopup();
    // With an empty go-back stack the back action closes the newest dialog, here a pop-up, and
    // returns -1 because no view was brought back.
    EXPECT_EQ(dialogs()->goBackDialog(nullptr), -1);
    EXPECT_EQ(dialogs()->getCurrDlgCount(), 1);
    EXPECT_EQ(dialogs()->getCurrentDialog(), older);
    EXPECT_EQ(newer->getParent(), nullptr);
}

TEST_F(DialogControllerTest, ClosingTheLastDialogReturnsToTheScene) {
    NotificationLog log;
    HVRBaseDialog* view = openInView();
    EXPECT_EQ(log.names, std::vector<std::string>{notice::kPopupViewIn});
    log.names.clear();

    dialogs()->removeDialog(view, true);
    // The vectors are compared whole, so the order of the four notifications is part of the check,
    // as is the absence of a fifth.
    EXPECT_EQ(log.names, (std::vector<std::string>{notice::kSceneChanged, notice::kPopupViewOut, notice::kMainSceneGoBack,
                                                   notice::kMainSceneRemoveTmpBuild}));
    EXPECT_EQ(shutSounds(), 1);
    EXPECT_EQ(dialogs()->getCurrentViewId(), -1);
    // The closed id is looked for only after a frame has passed, because the dialog is destroyed
    // later than it is removed.
    step();
    EXPECT_EQ(log.closedIds, std::vector<int>{1});  // released and destroyed

    // Without notify no "scene_changed"; while a view waits on the go-back stack, no return.
    log.names.clear();
    // This first view ends up on the go-back stack when the second opens. It is the reason why the
    // close below does not announce a return to the scene.
    openInView();
    HVRBaseDialog* second = openInView();
    // Clears the notifications of the two openings, so that only those of the close are compared.
    log.names.clear();
    dialogs()->removeDialog(second, false);
    EXPECT_EQ(log.names, std::vector<std::string>{notice::kPopupViewOut});
}

TEST_F(DialogControllerTest, RemoveAllClosesOpenAndHiddenDialogs) {
    NotificationLog log;
    // The second view hides the first, so the controller holds one hidden and two open dialogs
    // when everything is closed.
    openInView();
    openInView();
    openPopup();
    log.names.clear();
    dialogs()->removeAllDialog();
    EXPECT_EQ(dialogs()->getCurrDlgCount(), 0);
    EXPECT_EQ(dialogs()->getGoBackDlgCount(), 0);
    EXPECT_EQ(dialogs()->getCurrentViewId(), -1);
    // Each notification comes once, although three dialogs close. The order also differs from that
    // of a single close: "out" comes before "scene changed".
    EXPECT_EQ(log.names, (std::vector<std::string>{notice::kPopupViewOut, notice::kSceneChanged, notice::kMainSceneRemoveTmpBuild,
                                                   notice::kMainSceneGoBack}));
    step();
    // Three ids show that the hidden view was destroyed too, not only the two open dialogs.
    EXPECT_EQ(log.closedIds.size(), 3u);
}

TEST_F(DialogControllerTest, DeferredDialogs) {
    HVRBaseDialog* ignored = ControllerTestDialog::create();
    dialogs()->pushDialog(ignored, false);  // nothing open: the caller opens it itself
    EXPECT_EQ(dialogs()->getPushDlgCount(), 0);

    HVRBaseDialog* forced = ControllerTestDialog::create();
    // The second argument forces the dialog into the queue even though nothing is open. It then
    // waits until some dialog closes.
    dialogs()->pushDialog(forced, true);
    EXPECT_EQ(dialogs()->getPushDlgCount(), 1);
    EXPECT_EQ(dialogs()->getCurrDlgCount(), 0);

    HVRBaseDialog* other = openPopup();
    // Closing the last open dialog makes the controller take the next one from the queue and show
    // it as a pop-up.
    dialogs()->removeDialog(other, true);
    EXPECT_EQ(dialogs()->getCurrentDialog(), forced);
    EXPECT_EQ(dialogs()->getPushDlgCount(), 0);
    EXPECT_EQ(forced->getParent(), levelLayer(4));
}

TEST_F(DialogControllerTest, ALevelUpDialogIsShownBeforeOlderDeferredOnes) {
    HVRBaseDialog* open = openPopup();
    HVRBaseDialog* first = ControllerTestDialog::create();
    HVRBaseDialog* levelUp = HVRUserUpgradeDlg::create();
    HVRBaseDialog* last = ControllerTestDialog::create();
    // The dialog left open makes the controller queue all three without force, in the order first,
    // levelUp, last.
    for (HVRBaseDialog* dialog : {first, levelUp, last}) dialogs()->pushDialog(dialog, false);
    EXPECT_EQ(dialogs()->getPushDlgCount(), 3);

    std::vector<HVRBaseDialog*> shown;
    dialogs()->removeDialog(open, true);
    // Each removal empties the screen and brings up the next deferred dialog, so reading the
    // current one before removing it records the order of showing. The level-up dialog jumps the
    // queue; the other two keep their order.
    for (int i = 0; i < 3; ++i) {
        shown.push_back(dialogs()->getCurrentDialog());
        dialogs()->removeLastDialog();
    }
    EXPECT_EQ(shown, (std::vector<HVRBaseDialog*>{levelUp, first, last}));
    EXPECT_EQ(dialogs()->getCurrDlgCount(), 0);
}

TEST_F(DialogControllerTest, TheDeferSwitchHoldsDeferredDialogsBack) {
    HVRBaseDialog* open = openPopup();
    dialogs()->pushDialog(ControllerTestDialog::create(), false);
    // With the switch off, closing the last dialog leaves the queue alone: nothing is open and one
    // dialog still waits.
    dialogs()->setDeferSwitch(false);
    dialogs()->removeDialog(open, true);
    EXPECT_EQ(dialogs()->getCurrDlgCount(), 0);
    EXPECT_EQ(dialogs()->getPushDlgCount(), 1);
    dialogs()->setDeferSwitch(true);
    // Asks for the waiting dialog directly, since no further dialog closes here to set the queue
    // going.
    dialogs()->showPushDialog();
    EXPECT_EQ(dialogs()->getCurrDlgCount(), 1);
}

TEST_F(DialogControllerTest, ASecondStoreDropsTheHiddenOne) {
    NotificationLog log;
    HVRStoreDlg* oldStore = makeView<HVRStoreDlg>();
    dialogs()->addDialogInView(oldStore, true);
    HeroView* hero = makeView<HeroView>(0);
    dialogs()->addDialogInView(hero, true);
    // The id is read now because the old store is destroyed below, after which its pointer must
    // not be used.
    int oldId = oldStore->getViewID();
    // Without the special rule the stack would hold the old store and the hero view. The old store
    // is dropped as the new one opens, which leaves only the hero view.
    dialogs()->addDialogInView(makeView<HVRStoreDlg>(), true);
    EXPECT_EQ(dialogs()->getGoBackDlgCount(), 1);
    EXPECT_EQ(dialogs()->getGoBackTop(), hero);
    step();
    EXPECT_EQ(log.closedIds, std::vector<int>{oldId});

    // The same for a second hero view.
    dialogs()->addDialogInView(makeView<HeroView>(0), true);
    // The new store is hidden and the old hero view dropped, so the count stays at 1 while the
    // entry changes from hero to store.
    EXPECT_EQ(dialogs()->getGoBackDlgCount(), 1);
    EXPECT_TRUE(dynamic_cast<HVRStoreDlg*>(dialogs()->getGoBackTop()) != nullptr);
}

// Opens one view of each class and reads the frame mode that the game's interface was given for
// it.
TEST_F(DialogControllerTest, FrameModeByViewClass) {
    struct Case {
        // A function instead of a finished view, so that each view, and the data it depends on, is
        // made just before it is opened.
        std::function<HVRBaseDialog*()> make;
        int mode;
    };
    const std::vector<Case> cases = {
        {[] { return HVRArcBaseDlg::create(1); }, 1},
        {[] { return MailPopUpView::create(); }, 3},
        {[] { return HVRStoreDlg::create(); }, 4},
        {[] {
             auto* march = HVRMarchInfo::create();
             // The dialog below is created from the march's uuid, so the march is entered in the
             // controller's map under that key first, with an end time still ahead.
             march->uuid = "frame-march";
             march->endTime = HVRWorldController::getInstance()->getTime() + 600000;
             HVRWorldController::getInstance()->marchs[march->uuid] = march;
             return HVRUseCDToolDlg::create(march->uuid, -1);
         }, 4},
        {[] { return HVRUseToolDlg::create(); }, 4},
        {[] { return HVRUseResToolDlg::create(); }, 4},
        {[] { return ChristmasAndNewYearView::create(3); }, 4},
        {[] { return HVRMinimapLayer::create(); }, 5},
        {[] { return HVRServerListLayer::create(); }, 5},
        {[] { return HVRSacrificeDlg::create(); }, 6},
        {[] { return HVRMerchantDlg::create(); }, 6},
        {[] {
             // The month card's view needs the player's card.
             HVRGlobalData::shared()->monthCards["9100"] = HVRMonthCardInfo::create(nullptr);
             return HVRMonthCardDlg::create();
         },
         7},
        {[] { return LotteryActView::create(); }, 8},
        {[] { return LotteryAct2View::create(); }, 8},
        {[] { return HeroView::create(0); }, 8},
        {[] { return ControllerTestDialog::create(); }, 0},
    };
    // The views are opened one over the other without closing. The plain dialog comes last, after
    // a view of mode 8, so its 0 must have been set by opening it and cannot be left over from the
    // start.
    for (const Case& c : cases) {
        HVRBaseDialog* view = c.make();
        dialogs()->addDialogInView(view, true);
        EXPECT_EQ(HVRGameUI::getInstance()->getPopupFrameMode(), c.mode) << view->getDescription();
    }
}

TEST_F(DialogControllerTest, BackRestoresTheFrameOfTheViewBroughtBack) {
    HVRGameUI* ui = HVRGameUI::getInstance();
    dialogs()->addDialogInView(makeView<HVRMerchantDlg>(), true);
    ui->setPopupTitleName("merchant title");
    // The plain dialog sets the mode to 0. The 6 read after going back therefore comes from
    // bringing the merchant view back.
    openInView();
    dialogs()->goBackDialog(nullptr);
    EXPECT_EQ(ui->getPopupFrameMode(), 6);
    // The title written above is cleared, not restored: only the frame mode returns with the view.
    EXPECT_EQ(ui->getPopupTitleName(), "");

    dialogs()->addDialogInView(makeView<HVRMinimapLayer>(), true);
    EXPECT_EQ(ui->getPopupFrameMode(), 5);
    openInView();
    dialogs()->goBackDialog(nullptr);
    EXPECT_EQ(ui->getPopupFrameMode(), 0);  // the minimap is not in the back table
}

// Until allPushesEnabled is set, opening leaves the idle count at 5. Afterwards both a view and a
// pop-up set it to 0.
TEST_F(DialogControllerTest, OpeningResetsTheQuestHintOnlyOnceAllPushesAreEnabled) {
    HVRGameUI::getInstance()->setQuestHintIdleCount(5);
    openPopup();
    EXPECT_EQ(HVRGameUI::getInstance()->getQuestHintIdleCount(), 5);
    HVRGlobalData::shared()->allPushesEnabled = true;
    openInView();
    EXPECT_EQ(HVRGameUI::getInstance()->getQuestHintIdleCount(), 0);
    // The view has just zeroed the count, so it needs a new value for the pop-up's reset to show.
    HVRGameUI::getInstance()->setQuestHintIdleCount(5);
    openPopup();
    EXPECT_EQ(HVRGameUI::getInstance()->getQuestHintIdleCount(), 0);
}

TEST_F(DialogControllerTest, AViewOpenedInTheWorldShowsTheMainScreenAgain) {
    HVRSceneController::getInstance()->doSceneInit(11, false, true, true, -1);
    HVRWorldScene* world = HVRWorldScene::instance();
    ASSERT_NE(world, nullptr);
    // Hides the map's interface first. Otherwise the check below would pass without the view doing
    // anything.
    world->updateGUI(false);
    openInView();
    EXPECT_TRUE(world->isGUIShown());
    openPopup();
    // The two calls are the hiding above and the showing caused by the view. A pop-up that touched
    // the map would make it three.
    EXPECT_EQ(world->updateGUICount(), 2);  // pop-ups leave the map alone
}

TEST_F(DialogControllerTest, TheTouchRecorderStandsOnLevelNineAndKeepsTheLastTouchEnd) {
    ASSERT_NE(dialogs()->getTouchSprite(), nullptr);
    EXPECT_EQ(dialogs()->getTouchSprite()->getParent(), levelLayer(9));
    view()->tap(Vec2(120, 340));
    EXPECT_EQ(dialogs()->getTouchPoint(), Vec2(120, 340));
    // A position set by hand replaces the recorded one, so later readers get it as if it were the
    // last touch.
    dialogs()->setTouchPos(Vec2(1, 2));
    EXPECT_EQ(dialogs()->getTouchPoint(), Vec2(1, 2));
}

TEST_F(DialogControllerTest, ADestroyedDialogLeavesNoGoBackEntry) {
    HVRBaseDialog* a = openInView();
    openInView();
    ASSERT_EQ(dialogs()->getGoBackDlgCount(), 1);
    // The extra reference keeps A alive when its entry goes. The notification is posted by hand
    // with A's id, so the entry must be removed because of that id alone.
    a->retain();
    HVRNotificationCenter::sharedNotificationCenter()->postNotification(notice::kPopupCloseEvent,
                                                                        Integer::create(a->getViewID()));
    EXPECT_EQ(dialogs()->getGoBackDlgCount(), 0);
    a->release();
}

TEST_F(DialogControllerTest, ClosingAHiddenViewDropsItFromTheGoBackStack) {
    HVRBaseDialog* a = openInView();
    openInView();
    // A is not among the open dialogs, so the controller has to look for it on the go-back stack.
    // B stays open and is not disturbed.
    dialogs()->removeDialog(a, true);
    EXPECT_EQ(dialogs()->getGoBackDlgCount(), 0);
    EXPECT_EQ(dialogs()->getCurrDlgCount(), 1);
}

// --- slides ---

TEST_F(DialogControllerTest, SlideInHidesThePreviousViewWhenItEnds) {
    HVRBaseDialog* a = makeView<ControllerTestDialog>();
    // The id is given when the slide starts, not when it ends.
    EXPECT_EQ(dialogs()->addDialogInViewWithAnim(a, true), 1);
    EXPECT_TRUE(dialogs()->isBusy());
    EXPECT_EQ(a->getPositionX(), 640);  // enters from the right
    run(0.3f);
    EXPECT_FALSE(dialogs()->isBusy());  // even with no view to slide away
    EXPECT_EQ(a->getPositionX(), 0);

    NotificationLog log;
    HVRBaseDialog* b = makeView<ControllerTestDialog>();
    EXPECT_EQ(dialogs()->addDialogInViewWithAnim(b, true), 2);
    EXPECT_TRUE(log.names.empty());  // no "popup_view_in" on this path
    EXPECT_EQ(dialogs()->getCurrentDialog(), b);
    // Stops about halfway, where both views are on the layer: A is left of 0 and B has not reached
    // 0 yet.
    run(0.15f);
    EXPECT_EQ(a->getParent(), levelLayer(2));  // still sliding away
    EXPECT_LT(a->getPositionX(), 0);
    EXPECT_GT(b->getPositionX(), 0);
    run(0.2f);
    EXPECT_FALSE(dialogs()->isBusy());
    // A leaves the layer only when the slide ends, with its x at -100. The go-back stack still
    // holds it, so the pointer remains valid.
    EXPECT_EQ(a->getParent(), nullptr);
    EXPECT_EQ(a->getPositionX(), -100);
    EXPECT_EQ(dialogs()->getGoBackTop(), a);
    EXPECT_EQ(b->getPositionX(), 0);
}

TEST_F(DialogControllerTest, SlideBackBringsThePreviousViewBack) {
    HVRBaseDialog* a = makeView<ControllerTestDialog>();
    dialogs()->addDialogInViewWithAnim(a, true);
    run(0.35f);
    HVRBaseDialog* b = makeView<ControllerTestDialog>();
    // B is closed by the slide back and examined afterwards, so the test holds it itself.
    HVRSafeObject<HVRBaseDialog> keepB(b);
    dialogs()->addDialogInViewWithAnim(b, true);
    run(0.35f);

    // The answer is -1 although a view is coming back. A receives its new id, 3, without the
    // caller being told, so -1 does not mean that nothing happened.
    EXPECT_EQ(dialogs()->goBackDialog(nullptr), -1);
    EXPECT_TRUE(dialogs()->isBusy());
    EXPECT_EQ(a->getParent(), levelLayer(2));
    // A is put back on its layer at once and starts at -200, not at the -100 where its slide out
    // ended.
    EXPECT_EQ(a->getPositionX(), -200);
    EXPECT_EQ(b->getLocalZOrder(), 1);
    run(0.25f);
    EXPECT_FALSE(dialogs()->isBusy());
    EXPECT_EQ(b->getParent(), nullptr);
    EXPECT_EQ(dialogs()->getCurrentDialog(), a);
    EXPECT_EQ(a->getViewID(), 3);
    EXPECT_EQ(a->getPositionX(), 0);
    EXPECT_EQ(dialogs()->getCurrDlgCount(), 1);
    EXPECT_EQ(dialogs()->getGoBackDlgCount(), 0);
}

TEST_F(DialogControllerTest, RequestsDuringASlideRunInArrivalOrderWhenItEnds) {
    HVRBaseDialog* a = makeView<ControllerTestDialog>();
    dialogs()->addDialogInView(a, true);
    HVRBaseDialog* b = makeView<ControllerTestDialog>();
    HVRSafeObject<HVRBaseDialog> keepB(b);
    dialogs()->addDialogInViewWithAnim(b, true);
    // Stops in the middle of B's slide, so that the next two calls find the controller busy and
    // are queued.
    run(0.1f);

    // Closing B, then going back: in this order A comes back without a slide.
    dialogs()->removeDialog(b, true);
    EXPECT_EQ(dialogs()->goBackDialog(nullptr), -1);
    EXPECT_EQ(dialogs()->getQueuedRequestCount(), 2);
    EXPECT_EQ(dialogs()->getCurrentDialog(), b);
    EXPECT_EQ(shutSounds(), 0);  // nothing happens before the slide ends

    // Together with the 0.1 above this makes 0.35, enough to end the slide and run both requests.
    // The close empties the screen and the back action then finds A on the stack.
    run(0.25f);
    EXPECT_EQ(dialogs()->getQueuedRequestCount(), 0);
    EXPECT_EQ(shutSounds(), 1);
    EXPECT_EQ(b->getParent(), nullptr);
    EXPECT_EQ(dialogs()->getCurrentDialog(), a);
    EXPECT_EQ(a->getParent(), levelLayer(2));
    EXPECT_EQ(dialogs()->getGoBackDlgCount(), 0);
}

TEST_F(DialogControllerTest, ASlideRequestedDuringASlideStartsWhenItEnds) {
    HVRBaseDialog* a = makeView<ControllerTestDialog>();
    HVRBaseDialog* b = makeView<ControllerTestDialog>();
    dialogs()->addDialogInViewWithAnim(a, true);
    // A request made during a slide gets -1 because its dialog has no id yet. B receives id 2 only
    // when its own slide starts.
    EXPECT_EQ(dialogs()->addDialogInViewWithAnim(b, true), -1);
    EXPECT_EQ(b->getParent(), nullptr);
    // Ends A's slide, and the queued one starts straight away, so the controller is busy again.
    run(0.35f);
    EXPECT_TRUE(dialogs()->isBusy());  // B's slide
    EXPECT_EQ(dialogs()->getCurrentDialog(), b);
    EXPECT_EQ(b->getViewID(), 2);
    run(0.35f);
    EXPECT_FALSE(dialogs()->isBusy());
    EXPECT_EQ(dialogs()->getGoBackTop(), a);
}

TEST_F(DialogControllerTest, RemoveAllEndsARunningSlideAndDropsTheQueue) {
    dialogs()->addDialogInView(makeView<ControllerTestDialog>(), true);
    dialogs()->addDialogInViewWithAnim(makeView<ControllerTestDialog>(), true);
    HVRBaseDialog* queued = makeView<ControllerTestDialog>();
    // Once the queue is dropped the controller no longer needs this view, yet its parent is read
    // below.
    HVRSafeObject<HVRBaseDialog> keepQueued(queued);
    dialogs()->addDialogInViewWithAnim(queued, true);
    // Called with one slide running and another queued. Both must go, and so must the busy flag,
    // or later requests would be queued for a slide that never ends.
    dialogs()->removeAllDialog();
    EXPECT_FALSE(dialogs()->isBusy());
    EXPECT_EQ(dialogs()->getQueuedRequestCount(), 0);
    // Waits far longer than a slide takes, so that a leftover step of the ended slide or of the
    // queue would show itself by adding a dialog.
    run(1);
    EXPECT_EQ(dialogs()->getCurrDlgCount(), 0);
    EXPECT_EQ(dialogs()->getGoBackDlgCount(), 0);
    EXPECT_EQ(queued->getParent(), nullptr);

    // Not stuck: the next slide runs.
    dialogs()->addDialogInViewWithAnim(makeView<ControllerTestDialog>(), true);
    EXPECT_TRUE(dialogs()->isBusy());
    run(0.35f);
    EXPECT_FALSE(dialogs()->isBusy());
}

// A full-screen view that records how each close reached its close hook.
class CloseProbe : public HVRBaseDialog {
public:
    using Kind = HVRBaseDialog::CloseKind;
    static CloseProbe* create(const std::string& name, std::vector<std::string>& log) {
        auto* probe = new CloseProbe(name, log);
        probe->init();
        probe->autorelease();
        probe->setContentSize(Director::getInstance()->getWinSize());
        return probe;
    }
    // Reads the close kind inside the hook, so the kind must already be set when the hook runs.
    // The entry is the probe's name and the kind, such as "b back"; a kind other than Back and
    // CloseAll is written as "close".
    void doWhenClose() override {
        const Kind kind = getCloseKind();
        m_log.push_back(m_name + (kind == Kind::Back ? " back" : kind == Kind::CloseAll ? " all" : " close"));
    }

private:
    CloseProbe(std::string name, std::vector<std::string>& log) : m_name(std::move(name)), m_log(log) {}
    std::string m_name;
    // Held by reference, so that both probes of a case write into one common list.
    std::vector<std::string>& m_log;
};

TEST_F(DialogControllerTest, EveryCloseRunsTheCloseHookOnceAndTellsTheBackActionFromACloseOfEverything) {
    // Each case starts with A hidden under B. act performs the closing, and hooks lists the
    // entries it must cause, one for each dialog that closes.
    struct Case {
        const char* name;
        std::function<void(HVRDialogController*, CloseProbe* a, CloseProbe* b)> act;
        std::vector<std::string> hooks;
    } cases[] = {
        {"the newest closes itself", [](HVRDialogController*, CloseProbe*, CloseProbe* b) { b->closeSelf(); },
         {"b close"}},
        {"the hidden one is closed", [](HVRDialogController* d, CloseProbe* a, CloseProbe*) { d->removeDialog(a); },
         {"a close"}},
        {"back brings the first again", [](HVRDialogController* d, CloseProbe*, CloseProbe*) { d->goBackDialog(nullptr); },
         {"b back"}},
        {"back twice", [](HVRDialogController* d, CloseProbe*, CloseProbe*) {
             // The first call closes B and reopens A. The second finds nothing hidden and closes A
             // itself, which still counts as a back action.
             d->goBackDialog(nullptr);
             d->goBackDialog(nullptr);
         },
         {"b back", "a back"}},
        {"everything closes", [](HVRDialogController* d, CloseProbe*, CloseProbe*) { d->removeAllDialog(); },
         {"b all", "a all"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> hooks;
        CloseProbe* a = CloseProbe::create("a", hooks);
        CloseProbe* b = CloseProbe::create("b", hooks);
        // The cases close these probes, so the test holds them until the iteration is over.
        HVRSafeObject<CloseProbe> keepA(a), keepB(b);
        dialogs()->addDialogInView(a, true);
        dialogs()->addDialogInView(b, true);
        c.act(dialogs(), a, b);
        // Both lists are sorted, so the order of closing does not matter here. Repeated entries
        // are kept, and a hook that ran twice would still fail the comparison.
        std::sort(hooks.begin(), hooks.end(), std::greater<std::string>());
        std::vector<std::string> expected = c.hooks;
        std::sort(expected.begin(), expected.end(), std::greater<std::string>());
        EXPECT_EQ(hooks, expected);
        // Closes what the case left open while its list still exists, because the probes write
        // into it. It stands after the comparison so that these entries are not counted.
        dialogs()->removeAllDialog();
    }

    // The slide back tells its leaving view the same.
    std::vector<std::string> hooks;
    CloseProbe* a = CloseProbe::create("a", hooks);
    CloseProbe* b = CloseProbe::create("b", hooks);
    HVRSafeObject<CloseProbe> keepA(a), keepB(b);
    dialogs()->addDialogInViewWithAnim(a, true);
    run(0.35f);
    dialogs()->addDialogInViewWithAnim(b, true);
    run(0.35f);
    // The call only starts the slide. B's hook waits until the slide is over and must then report
    // Back, just as it does without animation.
    dialogs()->goBackDialog(nullptr);
    EXPECT_TRUE(hooks.empty()) << "not before the slide ends";
    run(0.25f);
    EXPECT_EQ(hooks, (std::vector<std::string>{"b back"}));
    EXPECT_EQ(dialogs()->getCurrentDialog(), a);
}

}  // namespace
