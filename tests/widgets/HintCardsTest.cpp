/*
 * Opens three kinds of hint card, directly and through HVRCommonUtils, and checks their place,
 * frame, picture, sound and lifetime. Calls through HVRCommonUtils show a card only while a
 * presenter is attached to HVRHints, which happens when the dialog controller is made. The guide
 * state, the chat flag and the mail switch are shared by the whole program and can hold a card
 * back, so the tests set them around the calls they examine. A new card sends away the one before
 * it, so an older card needs a reference of its own to be looked at later.
 */
#include <string>
#include <vector>

#include "Ext/ChatService/ChatServiceTarvel.h"
#include "Ext/GUI/HVRClipNode.h"
#include "Ext/GUI/HVRCommonUtilsFly.h"
#include "Ext/GUI/HVRLabel.h"
#include "Ext/HVRCommonUtils.h"
#include "Ext/HVRHints.h"
#include "controller/HVRGuideController.h"
#include "controller/HVRSoundController.h"
#include "model/HVRGlobalData.h"
#include "support/DialogFixture.h"
#include "support/HintCards.h"
#include "support/LocalTables.h"
#include "view/HVRHintPresenter.h"
#include "view/dialog/HVRYesNoDlg.h"
#include "view/guiExt/FlyHint.h"
#include "view/guiExt/FlyHintNew.h"
#include "view/guiExt/FlyHint_new.h"

using namespace engine;

namespace {

class HintCardsTest : public DialogTest {
protected:
    // The chat flag is static and outlives a test, so it is cleared here and again in TearDown(),
    // which also runs when an ASSERT leaves a test early.
    void SetUp() override {
        DialogTest::SetUp();
        UserDefault::getInstance()->setStringForKey("preferred-language", "en");
        ChatServiceTarvel::isChatShowing = false;
    }
    void TearDown() override {
        ChatServiceTarvel::isChatShowing = false;
        // Notices still waiting to open would otherwise carry over and upset the deferred count in
        // a later test.
        HVRYesNoDlg::clearDeferredDialogs();
        DialogTest::TearDown();
    }
    // The last touch ended at that height.
    void touchAt(float y) { dialogs()->setTouchPos(Vec2(100, y)); }
    static float windowHeight() { return Director::getInstance()->getWinSize().height; }
};

TEST_F(HintCardsTest, ACardOpensAboveTheTouchAndDropsBelowItNearTheTop) {
    // The heights in the table are worked out for a window of 852, so another height would make
    // each row meaningless.
    ASSERT_EQ(windowHeight(), 852);
    // The offset is added to the 140 above the touch: 300 + 140 + 50 = 490. A touch at 483 gives
    // 623, one over the limit of 622, so the card drops to 623 - 280 = 343.
    const struct {
        float touchY, offset, cardY;
    } cases[] = {
        {752, 0, 612},  // 752 + 140 = 892 is above 852 - 230 = 622: 892 - 280
        {300, 0, 440},  {300, 50, 490}, {482, 0, 622},  // exactly at the limit it stays
        {483, 0, 343},
    };
    for (const auto& c : cases) {
        touchAt(c.touchY);
        FlyHint* card = FlyHint::create("", "Title", "Text", 0, 1, c.offset, false);
        ASSERT_NE(card, nullptr);
        EXPECT_EQ(card->getParent(), levelLayer(FlyHint::kLayerLevel));
        EXPECT_EQ(card->getLocalZOrder(), FlyHint::kZOrder);
        EXPECT_EQ(card->getPosition(), Vec2(320, c.cardY)) << c.touchY << " + " << c.offset;
    }
}

TEST_F(HintCardsTest, OneCardAtATimeEachOpensStaysAndFoldsAway) {
    FlyHint* first = FlyHint::create("", "", "First", 0, 1, 0, false);
    // The second card takes the first out of its parent; this reference keeps the first readable
    // for the check that follows.
    first->retain();
    FlyHintNew* second = FlyHintNew::create("", "", "Second", 1, false, false);
    EXPECT_EQ(first->getParent(), nullptr) << "a new card sends the old one away";
    first->release();
    FlyHint* third = FlyHint::create("", "", "Third", 0, 1, 0, false);
    EXPECT_EQ(second->getParent(), nullptr);
    EXPECT_EQ(shownHintCards<Node>().size(), 1u);
    EXPECT_TRUE(third->isShown());

    // 0.2 s opening, 1 s staying, 0.4 s folding.
    EXPECT_EQ(third->getScaleY(), 0);
    // The checks fall between the phase changes at 0.2, 1.2 and 1.6 s: at 0.25 s the card is fully
    // open, at 1.35 s it is partly folded, and at 1.65 s it is gone.
    run(0.25f);
    EXPECT_FLOAT_EQ(third->getScaleY(), 1);
    run(1.1f);
    EXPECT_NE(third->getParent(), nullptr);
    EXPECT_LT(third->getScaleY(), 1);
    run(0.3f);
    EXPECT_TRUE(shownHintCards<Node>().empty());
}

TEST_F(HintCardsTest, AColourMarkerPicksTheFrameAndLeavesTheText) {
    // A marker is '#' with six hex digits and is cut from the shown text. The text whose marker
    // picks the frame is the only one shown, and the other label stays empty. Without a marker the
    // frame is yellow and both texts show. "#00FF0" is one digit short, so in that row the title's
    // marker decides.
    const struct {
        const char* title;
        const char* content;
        // One digit for each frame in the order red, green, yellow: "010" means that only the
        // green one is visible.
        const char* red_green_yellow;
        const char* shownTitle;    ///< the title label's text
        const char* shownContent;  ///< the content label's text
    } cases[] = {
        {"Title", "#FF0000Not enough wood", "100", "", "Not enough wood"},
        {"Title", "#FFFF00Careful", "001", "", "Careful"},
        {"Title", "#00FF00Done", "010", "", "Done"},
        {"#FF0000Lost", "Content", "100", "Lost", ""},
        {"#00FF00Won", "#00FF0", "010", "Won", ""},
        {"Plain", "Content", "001", "Plain", "Content"},
        {"#FF0000Title", "#00FF00Content", "010", "", "Content"},  // the content's marker decides
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.title) + " / " + c.content);
        FlyHint* card = FlyHint::create("", c.title, c.content, 0, 1, 0, false);
        ASSERT_NE(card, nullptr);
        EXPECT_EQ(card->getRedNode()->isVisible(), c.red_green_yellow[0] == '1');
        EXPECT_EQ(card->getGreenNode()->isVisible(), c.red_green_yellow[1] == '1');
        EXPECT_EQ(card->getYellowNode()->isVisible(), c.red_green_yellow[2] == '1');
        EXPECT_EQ(card->getTitleText()->getString(), c.shownTitle);
        EXPECT_EQ(card->getContentText()->getString(), c.shownContent);
    }
    // With no title the content sits in the middle; a title pushes it down by 14 to make room.
    FlyHint* untitled = FlyHint::create("", "", "Content", 0, 1, 0, false);
    EXPECT_EQ(untitled->getContentText()->getPositionY(), 0);
    FlyHint* titled = FlyHint::create("", "Title", "Content", 0, 1, 0, false);
    EXPECT_EQ(titled->getContentText()->getPositionY(), -14);
}

TEST_F(HintCardsTest, PicturesAreFittedAndLotteryNumbersShowAsLabels) {
    FlyHint* none = FlyHint::create("", "T", "C", 0, 1, 0, false);
    EXPECT_FALSE(none->getPicNode()->isVisible());
    EXPECT_EQ(none->getPicContainer()->getChildrenCount(), 0u);

    // This picture name is no image file: the container gets a label with the text "x10" where
    // other names get a sprite.
    FlyHint* lottery = FlyHint::create("203", "T", "C", 0, 1, 0, false);
    EXPECT_TRUE(lottery->getPicNode()->isVisible());
    ASSERT_EQ(lottery->getPicContainer()->getChildrenCount(), 1u);
    auto* number = dynamic_cast<HVRLabel*>(lottery->getPicContainer()->getChildren()[0]);
    ASSERT_NE(number, nullptr);
    EXPECT_EQ(number->getString(), "x10");

    // item1080.png (common sheet 204, which the card loads) is 200 x 100: scaled to 100 wide.
    FlyHint* item = FlyHint::create("item1080.png", "T", "C", 0, 1, 0, false);
    auto* picture = dynamic_cast<Sprite*>(item->getPicContainer()->getChildren().at(0));
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->getDisplayName(), "item1080.png");
    EXPECT_FLOAT_EQ(picture->getScale(), 0.5f);
    // A "1079" picture moves the content aside.
    FlyHint* special = FlyHint::create("item1079.png", "T", "C", 0, 1, 0, false);
    // The height is 0 although the card has a title, so the usual shift to -14 does not apply
    // here.
    EXPECT_EQ(special->getContentText()->getPosition(), Vec2(-30, 0));
}

TEST_F(HintCardsTest, ARefusalTextSoundsTheDisabledClick) {
    // The contents below are compared as finished texts, not as ids: two of the four equal a text
    // of this table, while the empty one and "Enough" stay silent.
    loadLocalTables("102192=Not enough gold\nE100008=Not allowed\n", nullptr);
    HVRSoundController::sharedSound();  // its creation preloads music
    // Must follow the creation of the sound controller, or its preloading would stand in the
    // history, which is compared as a whole.
    AudioEngine::getInstance()->clearHistory();
    for (const char* content : {"Not enough gold", "Not allowed", "", "Enough"})
        FlyHint::create("", "T", content, 0, 1, 0, false);
    const std::vector<std::string> click(2, "playEffect sounds/effects/ui_click_disabled.ogg");
    EXPECT_EQ(AudioEngine::getInstance()->history(), click);
}

TEST_F(HintCardsTest, FlyHintIsPlacedAsAskedAndKeptFromTheGuideAndTheJavaChat) {
    touchAt(300);
    HVRCommonUtils::flyHint("", "T", "Own place");
    ASSERT_NE(shownFlyHint(), nullptr);
    EXPECT_EQ(shownFlyHint()->getPosition(), Vec2(320, 440));
    // The centre flag overrides the touch: 852 / 2 = 426 instead of 440. In the next call the last
    // argument, a share of the window height, does the same.
    HVRCommonUtils::flyHint("", "T", "Centred", 0, 1, 0, true);
    EXPECT_EQ(shownFlyHint()->getPosition(), Vec2(320, 426));
    HVRCommonUtils::flyHint("", "T", "Lower", 0, 1, 0, false, 0.3f);
    EXPECT_EQ(shownFlyHint()->getPosition(), Vec2(320, 0.3f * 852));
    HVRCommonUtils::flyHintNew("", "T", "Second kind", 1, false, 0.5f);
    ASSERT_EQ(shownHintCards<FlyHintNew>().size(), 1u);
    EXPECT_EQ(shownHintCards<FlyHintNew>()[0]->getPosition(), Vec2(320, 426));
    // Both kinds are cleared away so that the empty results below can come only from the rule
    // being tested, not from a card left open.
    removeHintCards();
    for (FlyHintNew* card : shownHintCards<FlyHintNew>()) card->removeSelf();

    HVRGuideController::getInstance()->setInNewGuide(true);
    HVRCommonUtils::flyHint("", "T", "During the guide");
    HVRCommonUtils::flyHintWithDefault("", "T", "During the guide");
    EXPECT_EQ(shownFlyHint(), nullptr);
    // Switched off again so that the next refusal is due to the chat alone.
    HVRGuideController::getInstance()->setInNewGuide(false);

    ChatServiceTarvel::isChatShowing = true;
    // Both conditions are needed to hold the card back: with the switch at 0 it shows although
    // isChatShowing is still true.
    HVRGlobalData::shared()->nativeMailSwitch = 1;
    HVRCommonUtils::flyHint("", "T", "Behind the Java chat");
    EXPECT_EQ(shownFlyHint(), nullptr);
    HVRGlobalData::shared()->nativeMailSwitch = 0;
    HVRCommonUtils::flyHint("", "T", "Native chat off");
    EXPECT_EQ(shownHintText(), "Native chat off");
}

TEST_F(HintCardsTest, ErrorTextsOpenANoticeUnlessAGuideOverlayExists) {
    Node* overlay = Node::create();
    HVRGuideController::getInstance()->setGuideView(overlay);
    HVRCommonUtils::flyText("E100001");
    HVRCommonUtils::flyTextOnParent("E100001", nullptr, Vec2::ZERO, Color3B::RED);
    EXPECT_EQ(dialogs()->getCurrDlgCount(), 0) << "nothing shows under a guide overlay";
    // A notice may be queued instead of opened, so the open and the waiting ones are both counted.
    EXPECT_EQ(HVRYesNoDlg::deferredDialogCount(), 0u);

    // With the overlay gone the same text opens a notice, which shows that the overlay alone had
    // stopped it.
    HVRGuideController::getInstance()->setGuideView(nullptr);
    HVRGuideController::getInstance()->setInNewGuide(true);  // the hint rule, not the error rule
    HVRCommonUtils::flyText("E100001");
    auto* notice = dynamic_cast<HVRYesNoDlg*>(dialogs()->getCurrentDialog());
    ASSERT_NE(notice, nullptr);
    // The notice only informs, so it offers no cancel button.
    EXPECT_FALSE(notice->getBtnCancel()->isVisible());
    EXPECT_EQ(notice->getMessageLabel()->getString(), "E100001");
}

TEST_F(HintCardsTest, WithoutTheViewsPresenterNoHintShowsAndANewDialogControllerAttachesIt) {
    // The controller has to exist before the presenter is detached: if a later dialogs() call were
    // the first to make it, that would attach the presenter again and spoil the test.
    dialogs();
    HVRHints::detach(HVRHintPresenter::shared());
    ASSERT_EQ(HVRHints::current(), nullptr);
    HVRCommonUtils::flyHint("", "T", "Nobody shows it");
    HVRCommonUtils::flyHintWithDefault("", "T", "Nobody shows it");
    HVRCommonUtils::flyHintNew("", "T", "Nobody shows it");
    HVRCommonUtils::flyText("E100001");
    EXPECT_EQ(shownFlyHint(), nullptr);
    EXPECT_TRUE(shownHintCards<FlyHintNew>().empty());
    // An error text goes through the presenter as well, so without one there is neither an open
    // notice nor a waiting one.
    EXPECT_EQ(dialogs()->getCurrDlgCount(), 0);
    EXPECT_EQ(HVRYesNoDlg::deferredDialogCount(), 0u);

    // The dialog controller attaches the presenter when it is made and lets it go with it.
    HVRDialogController::purge();
    // Making the controller anew is enough to bring hints back; no separate attach call is needed.
    HVRDialogController::getInstance();
    EXPECT_EQ(HVRHints::current(), HVRHintPresenter::shared());
    HVRCommonUtils::flyHint("", "T", "Shown again");
    EXPECT_EQ(shownHintText(), "Shown again");
    HVRDialogController::purge();
    EXPECT_EQ(HVRHints::current(), nullptr);
}

TEST_F(HintCardsTest, TrainingCardFrameFollowsTheItemTypeAndLivesALittleOverASecond) {
    // The item type picks frame, window and mirroring together: only the blue row has the square
    // window and an unmirrored picture. The yellow row sets none of the three colour flags and is
    // recognised by its visible node.
    const struct {
        const char* type;
        const char* frame;  ///< the member shown; empty: the layout's frames
        bool red, green, blue, mirrored;
        Size window;
    } cases[] = {
        {"107305", "m_bluenode", false, false, true, false, Size(400, 400)},
        {"107001", "m_rednode", true, false, false, true, Size(500, 250)},
        {"107109", "m_rednode", true, false, false, true, Size(500, 250)},
        {"107203", "m_greennode", false, true, false, true, Size(500, 250)},
        {"107400", "m_yelnode", false, false, false, true, Size(500, 250)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        FlyHint_new* card = FlyHint_new::create("item1021.png", "", "", "Trained", 20, c.type, false, 0, 3, 0, false);
        ASSERT_NE(card, nullptr);
        EXPECT_EQ(card->isRedFrame(), c.red);
        EXPECT_EQ(card->isGreenFrame(), c.green);
        EXPECT_EQ(card->isBlueFrame(), c.blue);
        EXPECT_TRUE(card->getNode(c.frame)->isVisible());
        auto* clip = dynamic_cast<HVRClipNode*>(card->getClipWindow());
        ASSERT_NE(clip, nullptr);
        EXPECT_EQ(clip->getContentSize(), c.window);
        auto* picture = dynamic_cast<Sprite*>(card->getPicture());
        ASSERT_NE(picture, nullptr);
        EXPECT_EQ(picture->isFlippedX(), c.mirrored);
        EXPECT_EQ(card->getCountText()->getString(), "+20");
        EXPECT_EQ(card->getContentText()->getString(), "Trained");
    }
    FlyHint_new* last = shownHintCards<FlyHint_new>().at(0);
    // Half the card's own height puts its centre just high enough for the card to rest on the
    // bottom edge.
    EXPECT_EQ(last->getPosition().y, FlyHint::cardHeight(0, 0) * 0.5f);
    // At 1.25 s the card is still there with its content already hidden; 0.3 s later, at 1.55 s,
    // it has passed its end at 1.45 s. The time of 3 given to create() does not lengthen this.
    run(1.25f);
    EXPECT_TRUE(last->getNode("m_yelnode")->isVisible());
    EXPECT_FALSE(last->getContentText()->isVisible()) << "the closing light has run";
    run(0.3f);
    EXPECT_TRUE(shownHintCards<FlyHint_new>().empty()) << "gone after 1.45 s whatever its time";

    // The last argument is a share of the window height and replaces the place at the bottom: 0.25
    // * 852 = 213.
    FlyHint_new* centred =
        FlyHint_new::flyHint("item1021.png", "", "", "Gathered", 5, "107200", false, 0, 3, 0, false, 0.25f);
    ASSERT_NE(centred, nullptr);
    EXPECT_EQ(centred->getPosition(), Vec2(320, 0.25f * 852));
}

}  // namespace
