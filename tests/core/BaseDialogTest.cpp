/*
 * Checks how a dialog opens, closes and dims what lies behind it, and how the arc variant lays a
 * cover with a hole over the window. Most dialogs come from a small concrete subclass, and many
 * are opened through the dialog controller, whose recorded touch point is the origin of the
 * growth. Animations advance only when run() or step() moves time, so checks before, between and
 * after the runs show start, middle and end states. Positions assume a 640 by 852 window with its
 * centre at (320, 426), except in the tall window test.
 */
#include <gtest/gtest.h>

#include <vector>

#include "support/DialogFixture.h"
#include "view/dialog/HVRArcBaseDlg.h"
#include "view/dialog/HVRBaseDialog.h"

using namespace engine;

// A plain dialog: the base dialog initialised, nothing of its own.
class BaseTestDialog : public HVRBaseDialog {
public:
    // The result of init decides whether the caller gets the dialog or null. On success the
    // autorelease pool holds the only reference, so a test that reads a dialog after it closed
    // must keep one of its own.
    static BaseTestDialog* create() {
        auto* dialog = new BaseTestDialog();
        return engine::autoreleasedOrNull(dialog, dialog->init());
    }
    std::string getDescription() const override { return "BaseTestDialog"; }
};


namespace {

class BaseDialogTest : public DialogTest {
protected:
    // A pop-up opened with animation from the touched point.
    HVRBaseDialog* popFrom(const Vec2& touched, bool centre = true) {
        dialogs();  // the touch recorder comes with the controller
        // The tap has to come before addDialog, which takes the last recorded point as the origin.
        view()->tap(touched);
        HVRBaseDialog* dialog = BaseTestDialog::create();
        dialog->setContentSize(Director::getInstance()->getWinSize());
        dialogs()->addDialog(dialog, true, centre);
        return dialog;
    }
    // Reads the layer itself, whose opacity can differ from the number getModelLayerOpacity
    // returns.
    static int modalOpacity(HVRBaseDialog* dialog) { return dialog->getModelLayer()->getOpacity(); }
};

TEST_F(BaseDialogTest, InitPutsABlackWindowSizedModalLayerBehind) {
    HVRBaseDialog* dialog = BaseTestDialog::create();
    HVRModelLayerColor* layer = dialog->getModelLayer();
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->getParent(), dialog);
    // A negative order draws the layer before the dialog's children of order 0 and above, so it
    // stays behind them.
    EXPECT_EQ(layer->getLocalZOrder(), -1);
    EXPECT_EQ(layer->getOpacity(), 175);
    EXPECT_EQ(layer->getColor(), Color3B(0, 0, 0));
    EXPECT_EQ(layer->getContentSize(), Director::getInstance()->getWinSize());
    EXPECT_FALSE(dialog->getOpenAnimation());
    EXPECT_TRUE(dialog->isAniComplete());

    // The bare base dialog has no layer until init; every modal helper then does nothing.
    HVRBaseDialog* bare = HVRBaseDialog::create();
    EXPECT_EQ(bare->getModelLayer(), nullptr);
    bare->setModelLayerPosition(Vec2(1, 1));
    bare->setModelLayerContentSize(Size(1, 1));
    bare->setModelLayerTouchPriority(2);
    bare->removeModelLayer();
}

TEST_F(BaseDialogTest, APopupGrowsFromTheTouchedPointToTheCentre) {
    HVRBaseDialog* dialog = popFrom(Vec2(100, 200));
    EXPECT_FLOAT_EQ(dialog->getScale(), 0.001f);
    EXPECT_EQ(dialog->getPosition(), Vec2(100, 200));
    EXPECT_EQ(dialog->getPopOrigin(), Vec2(100, 200));
    EXPECT_EQ(modalOpacity(dialog), 0);  // no dimming while it grows
    EXPECT_FALSE(dialog->isAniComplete());

    // 0.15 seconds completes the growth, and the dimming is back at its full 175 by then.
    run(0.15f);
    EXPECT_FLOAT_EQ(dialog->getScale(), 1.0f);
    EXPECT_EQ(dialog->getPosition(), Vec2(320, 426));
    EXPECT_EQ(modalOpacity(dialog), 175);
    EXPECT_TRUE(dialog->isAniComplete());
}

TEST_F(BaseDialogTest, APopupAnchoredTopLeftGrowsToTheTopLeftKeepingItsDimming) {
    dialogs()->setTouchPos(Vec2(50, 60));
    HVRBaseDialog* dialog = BaseTestDialog::create();
    // With centring off the anchor picks the target: (0, 1) leads to the top left corner, which is
    // (0, 852) because y grows upwards.
    dialog->setAnchorPoint(Vec2(0, 1));
    dialogs()->addDialog(dialog, true, false);
    EXPECT_EQ(modalOpacity(dialog), 175);
    run(0.075f);
    EXPECT_EQ(modalOpacity(dialog), 175);
    run(0.1f);
    EXPECT_EQ(dialog->getPosition(), Vec2(0, 852));

    HVRBaseDialog* bottom = BaseTestDialog::create();
    // An anchor y of 0.5 instead of 1 leads to the bottom left, so the target y is 0 and not 852.
    bottom->setAnchorPoint(Vec2(0, 0.5f));
    dialogs()->addDialog(bottom, true, false);
    run(0.2f);
    EXPECT_EQ(bottom->getPosition(), Vec2(0, 0));
}

TEST_F(BaseDialogTest, WithoutATouchPointThePopupGrowsFromTheCentre) {
    HVRBaseDialog* dialog = BaseTestDialog::create();
    dialog->setUseAnimation(true);
    levelLayer(4)->addChild(dialog);
    // The pair (-1, -1) means that no touch point is known, so the origin falls back to half of
    // 640 by 852.
    dialog->addToLayer(-1, -1);
    EXPECT_EQ(dialog->getPopOrigin(), Vec2(320, 426));
}

TEST_F(BaseDialogTest, ClosingShrinksBackToTheOriginWhereverItStands) {
    NotificationLog log;
    HVRBaseDialog* dialog = popFrom(Vec2(100, 200));
    // Closing takes the dialog off its parent, so this reference keeps it alive for the checks
    // that follow.
    HVRSafeObject<HVRBaseDialog> keep(dialog);
    run(0.2f);
    // Moved away from both the centre and the origin, so that ending at (100, 200) proves the
    // stored origin is used.
    dialog->setPosition(50, 700);

    dialogs()->removeDialog(dialog, true);
    // The dimming goes at once, while the dialog keeps its parent until the shrinking ends.
    EXPECT_EQ(modalOpacity(dialog), 0);
    EXPECT_EQ(dialog->getParent(), levelLayer(4));  // still shrinking
    run(0.075f);
    EXPECT_LT(dialog->getScale(), 1.0f);
    run(0.1f);
    EXPECT_EQ(dialog->getPosition(), Vec2(100, 200));
    EXPECT_FLOAT_EQ(dialog->getScale(), 0.01f);
    EXPECT_EQ(dialog->getParent(), nullptr);
    EXPECT_EQ(dialog->getModelLayer(), nullptr);
}

TEST_F(BaseDialogTest, AClosingDuringTheGrowthDoesNotBringTheDimmingBack) {
    HVRBaseDialog* dialog = popFrom(Vec2(100, 200));
    HVRSafeObject<HVRBaseDialog> keep(dialog);
    // The growth takes up to 0.15 seconds, so its last step, which restores the dimming, is still
    // to come when the closing begins.
    run(0.05f);
    HVRModelLayerColor* layer = dialog->getModelLayer();
    // The dialog lets go of its modal layer on closing, so the layer needs a reference of its own
    // to be read afterwards.
    HVRSafeObject<HVRModelLayerColor> keepLayer(layer);
    dialogs()->removeDialog(dialog, true);
    // Long enough for both the growth and the shrinking to have ended, so a late return of the
    // dimming would show.
    run(0.3f);
    EXPECT_EQ(dialog->getPosition(), Vec2(100, 200));
    EXPECT_EQ(dialog->getParent(), nullptr);
    EXPECT_EQ(layer->getOpacity(), 0);
}

TEST_F(BaseDialogTest, AFullScreenViewWithOpenAnimationSlidesInFromTheRight) {
    HVRBaseDialog* dialog = BaseTestDialog::create();
    dialog->setContentSize(Size(640, 852));
    dialog->setPosition(0, 852);
    levelLayer(2)->addChild(dialog);
    // Must be set before addToLayer, which moves the dialog one window width to the right, from x
    // 0 to 640, and starts the slide.
    dialog->setOpenAnimation(true);
    dialog->addToLayer(-1, -1);
    EXPECT_EQ(dialog->getPosition(), Vec2(640, 852));
    // Half of the slide's 0.3 seconds. A sine ease-out has then covered about 0.71 of the way,
    // which leaves x near 187, where an even slide would stand at 320.
    run(0.15f);
    EXPECT_GT(dialog->getPositionX(), 0);
    EXPECT_LT(dialog->getPositionX(), 320);  // sine ease-out: most of the way in half the time
    run(0.2f);
    EXPECT_EQ(dialog->getPosition(), Vec2(0, 852));
}

TEST_F(BaseDialogTest, ModalOpacityShowsItsLowByte) {
    struct Case {
        int opacity;
        int shown;
    };
    // 300 is 256 + 44, so the layer shows 44; 256 leaves 0, and -1 has the low byte 255. The
    // getter still returns the full number.
    for (const Case& c : {Case{300, 44}, Case{175, 175}, Case{256, 0}, Case{-1, 255}}) {
        HVRBaseDialog* dialog = BaseTestDialog::create();
        dialog->setModelLayerOpacity(c.opacity);
        EXPECT_EQ(dialog->getModelLayerOpacity(), c.opacity);
        EXPECT_EQ(modalOpacity(dialog), c.shown) << c.opacity;
    }
}

TEST_F(BaseDialogTest, ModalLayerHelpers) {
    HVRBaseDialog* dialog = BaseTestDialog::create();
    dialog->setModelLayerPosition(Vec2(3, 4));
    dialog->setModelLayerContentSize(Size(10, 20));
    dialog->setModelLayerColor(Color3B(1, 2, 3));
    dialog->setModelLayerTouchPriority(7);
    dialog->setModelLayerDisplay(false);
    HVRModelLayerColor* layer = dialog->getModelLayer();
    EXPECT_EQ(layer->getPosition(), Vec2(3, 4));
    EXPECT_EQ(layer->getContentSize(), Size(10, 20));
    EXPECT_EQ(layer->getColor(), Color3B(1, 2, 3));
    EXPECT_EQ(layer->getTouchPriority(), 7);
    EXPECT_FALSE(layer->isVisible());

    dialog->removeModelLayer();
    EXPECT_EQ(dialog->getModelLayer(), nullptr);
    // The modal layer was the dialog's only child, so none is left.
    EXPECT_EQ(dialog->getChildrenCount(), 0u);
}

TEST_F(BaseDialogTest, TouchingTheModalLayerRunsItsCallback) {
    HVRBaseDialog* dialog = BaseTestDialog::create();
    dialogs()->addDialog(dialog, false, true);
    int touched = 0;
    dialog->setModelLayerTouchCallback([&touched](Touch*) { ++touched; });
    view()->tap(Vec2(600, 800));
    EXPECT_EQ(touched, 1);
}

TEST_F(BaseDialogTest, TallWindowHelpers) {
    view()->setFrameSize(640, 1136);
    // Fixed width keeps the window 640 wide and lets its height follow the frame, here at scale 1,
    // which gives 1136.
    view()->setDesignResolutionSize(640, 852, ResolutionPolicy::FIXED_WIDTH);
    ASSERT_EQ(Director::getInstance()->getWinSize(), Size(640, 1136));
    // The extra height is what the window has beyond the design height: 1136 - 852 = 284.
    EXPECT_EQ(HVRBaseDialog::getExtendHeight(), 284);
    EXPECT_EQ(HVRBaseDialog::getBGHeight(), 1101);

    Node* node = Node::create();
    node->setContentSize(Size(100, 500));
    // Adds the extra height to the node's own, 500 + 284 = 784. The two helpers after it replace
    // the height, whatever it was, and all of them keep the width of 100.
    HVRBaseDialog::setNodeContentSize(node);
    EXPECT_EQ(node->getContentSize(), Size(100, 784));
    HVRBaseDialog::changeBGHeight(node);
    EXPECT_EQ(node->getContentSize(), Size(100, 1101));
    HVRBaseDialog::changeBGMaxHeight(node);
    EXPECT_EQ(node->getContentSize(), Size(100, 1136));
    HVRBaseDialog::setNodeContentSize(nullptr);
}

TEST_F(BaseDialogTest, DestructionPostsTheViewId) {
    // Must exist before the dialog is destroyed, or the posted id would go unrecorded.
    NotificationLog log;
    HVRBaseDialog* dialog = BaseTestDialog::create();
    dialog->setViewID(42);
    step();  // the pool drops the only reference
    EXPECT_EQ(log.closedIds, std::vector<int>{42});
}

TEST_F(BaseDialogTest, CloseSelfAndTitle) {
    HVRBaseDialog* dialog = BaseTestDialog::create();
    dialogs()->addDialog(dialog, false, true);
    dialog->setTitleName("Store");
    EXPECT_EQ(HVRGameUI::getInstance()->getPopupTitleName(), "Store");
    dialog->closeSelf();
    EXPECT_EQ(dialogs()->getCurrDlgCount(), 0);
    EXPECT_EQ(dialog->getParent(), nullptr);
}

TEST_F(BaseDialogTest, ReturnAndCloseSlides) {
    HVRBaseDialog* dialog = BaseTestDialog::create();
    dialog->setContentSize(Size(640, 852));
    levelLayer(2)->addChild(dialog);
    dialog->setPosition(-100, 852);
    dialog->setReturnPlayAnim();
    // The jump to the starting x happens inside the call, before any time passes; the slide then
    // ends at 0 and leaves y alone.
    EXPECT_EQ(dialog->getPositionX(), -200);
    run(0.25f);
    EXPECT_EQ(dialog->getPosition(), Vec2(0, 852));

    dialog->setOpenAnimation(true);
    dialog->setReturnCloseAnim();
    EXPECT_FALSE(dialog->getOpenAnimation());
    run(0.45f);
    // The closing slide ends one window width to the right, just outside the window.
    EXPECT_EQ(dialog->getPositionX(), 640);

    // playCloseAnim takes the dialog off its parent when it ends, so the test has to hold it.
    HVRSafeObject<HVRBaseDialog> keep(dialog);
    dialog->setPosition(0, 0);
    dialog->playCloseAnim();
    // Partway through, the dialog stands left of 0; after 0.45 seconds in total it is back at 0
    // and detached.
    run(0.2f);
    EXPECT_LT(dialog->getPositionX(), 0);
    run(0.25f);
    EXPECT_EQ(dialog->getPositionX(), 0);
    EXPECT_EQ(dialog->getParent(), nullptr);
}

TEST_F(BaseDialogTest, AViewClosedOffTheScreenLosesItsChildren) {
    HVRBaseDialog* dialog = BaseTestDialog::create();
    dialog->addChild(Node::create());
    // Called directly on a dialog that was never put on a layer: the added child and the modal
    // layer both go.
    dialog->onRemoveAnimationPlayBack(false);
    EXPECT_EQ(dialog->getChildrenCount(), 0u);
    EXPECT_EQ(dialog->getModelLayer(), nullptr);
}

// --- arc dialogs ---

TEST_F(BaseDialogTest, ArcDialogHolePositionsByKind) {
    struct Case {
        int kind;
        // The centre of the hole as a fraction of the window's width and height, with y measured
        // from the bottom.
        Vec2 hole;
    };
    // Kinds 1 and 3 share one place, as do 4 and 0. For kind 1 the centre is (640 * 0.31, 852 *
    // 0.63), about (198.4, 536.8).
    const std::vector<Case> cases = {{1, {0.31f, 0.63f}}, {3, {0.31f, 0.63f}}, {2, {0.5f, 0.5f}},
                                     {5, {0.5f, 0.6f}},   {4, {0.31f, 0.55f}}, {0, {0.31f, 0.55f}}};
    for (const Case& c : cases) {
        HVRArcBaseDlg* dialog = HVRArcBaseDlg::create(c.kind);
        ASSERT_NE(dialog, nullptr);
        RenderTexture* cover = dialog->getCover();
        ASSERT_NE(cover, nullptr);
        ASSERT_EQ(cover->getDrawings().size(), 1u) << c.kind;
        const RenderTexture::Drawing& circle = cover->getDrawings()[0];
        EXPECT_TRUE(circle.position.fuzzyEquals(Vec2(640 * c.hole.x, 852 * c.hole.y), 0.01f)) << c.kind;
    }
}

TEST_F(BaseDialogTest, ArcDialogCoverIsBlackWithAPunchedCircle) {
    HVRArcBaseDlg* dialog = HVRArcBaseDlg::create(4);
    RenderTexture* cover = dialog->getCover();
    EXPECT_EQ(cover->getParent(), dialog);
    EXPECT_EQ(cover->getContentSize(), Size(640, 852));
    EXPECT_EQ(cover->getPosition(), Vec2(320, 426));
    EXPECT_EQ(cover->getClearColor(), Color4B(0, 0, 0, 255));
    EXPECT_FALSE(cover->isDrawing());
    const RenderTexture::Drawing& circle = cover->getDrawings()[0];
    EXPECT_EQ(circle.anchor, Vec2(0.5f, 0.5f));
    // The scale follows the window height: 852 / 200 = 4.26.
    EXPECT_FLOAT_EQ(circle.scaleX, 852.f / 200);
    // This blend multiplies what is already drawn by one minus the circle's alpha. Where the
    // circle is opaque nothing of the black remains, which makes the hole; where it is transparent
    // the cover stays.
    EXPECT_EQ(circle.blendFunc.src, BlendFunc::ZERO);
    EXPECT_EQ(circle.blendFunc.dst, BlendFunc::ONE_MINUS_SRC_ALPHA);
    EXPECT_EQ(dialog->getContentSize(), Size(640, 852));
    EXPECT_EQ(dialog->getModelLayer()->getOpacity(), 0);  // the cover does the dimming

    // Fades in, except kind 3 which stands at once.
    EXPECT_EQ(cover->getOpacity(), 0);
    // The fade is an action and advances only once the dialog stands on a running layer.
    levelLayer(2)->addChild(dialog);
    run(0.3f);
    EXPECT_EQ(cover->getOpacity(), 200);
    // Read straight after creation, with no parent and no frame run, so 230 cannot be the result
    // of a fade.
    EXPECT_EQ(HVRArcBaseDlg::create(3)->getCover()->getOpacity(), 230);
}

TEST_F(BaseDialogTest, ArcBackButtonGoesBack) {
    auto* a = BaseTestDialog::create();
    dialogs()->addDialogInView(a, true);
    HVRArcBaseDlg* arc = HVRArcBaseDlg::create(1);
    dialogs()->addDialogInView(arc, true);
    EXPECT_EQ(HVRGameUI::getInstance()->getPopupFrameMode(), 1);
    // Calls the handler directly, as a finished touch on the button would; it has to work without
    // a sender.
    arc->BackBtnClick(nullptr, Control::EventType::TOUCH_UP_INSIDE);
    EXPECT_EQ(dialogs()->getCurrentDialog(), a);
    EXPECT_EQ(dialogs()->getCurrDlgCount(), 1);
}

}  // namespace
