/*
 * Drives the yes/no dialog through its static show and create functions and checks the texts, the
 * visible parts and the callbacks that run. A typical test opens a dialog, acts on it with a tap
 * at window coordinates or by calling a key handler directly, then reads the labels, its own
 * counters and the number of open dialogs. Timed dialogs depend on both the scheduler's steps and
 * the game clock, so a test either moves them together or lets them drift apart on purpose. The
 * chat flags, the queue of deferred dialogs and the clock are shared static state, which the
 * fixture resets before and after a test.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "Ext/ChatService/ChatServiceTarvel.h"
#include "Ext/GUI/CCBLoadFile.h"
#include "Ext/GUI/HVRLabel.h"
#include "Ext/HVRLoadSprite.h"
#include "Ext/HVRTextHelpers.h"
#include "controller/HVRChatController.h"
#include "controller/HVRGuideController.h"
#include "controller/HVRLocalController.h"
#include "model/HVRClock.h"
#include "support/DialogFixture.h"
#include "view/dialog/HVRYesNoDlg.h"
#include "view/dialog/alliance/HVRAllianceInfoDlg.h"
#include "view/dialog/exchange/GoldExchangeView.h"

using namespace engine;

namespace {

// Window 640 x 852: the dialog stands at the centre (320, 426); its frame spans 500 x 440.
const Vec2 kOutside(20, 20);
// The frame covers x 70 to 570 and y 206 to 646, so this point is inside it, near the upper left
// corner and far from the buttons.
const Vec2 kInsideFrame(100, 600);
const Vec2 kOkCentre(320, 256);       // OK alone
const Vec2 kOkLeftCentre(180, 256);   // OK moved 140 points left
// Mirrors the moved OK button about the centre: 320 - 140 = 180 and 320 + 140 = 460.
const Vec2 kCancelCentre(460, 256);

class YesNoDlgTest : public DialogTest {
protected:
    void SetUp() override {
        DialogTest::SetUp();
        // The English table, whatever language an earlier test chose.
        UserDefault::getInstance()->setStringForKey("preferred-language", "en");
        // Has to follow the language setting: the purge drops the controller that may still hold
        // another language, and the next one starts from the stored value.
        HVRLocalController::purge();
        // A fixed start time makes the countdown texts exact; with the running system clock they
        // could differ by a second from run to run.
        HVRClock::setDeviceTime(1700000000);
        for (int sheet = 0; sheet < 4; ++sheet) HVRLoadSprite::doResourceByCommonIndex(sheet, true);
        ChatServiceTarvel::isChatShowing = false;
        ChatServiceTarvel::isForumShowing = false;
        HVRYesNoDlg::clearDeferredDialogs();
    }
    void TearDown() override {
        HVRYesNoDlg::clearDeferredDialogs();
        ChatServiceTarvel::isChatShowing = false;
        ChatServiceTarvel::isForumShowing = false;
        HVRClock::useSystemClock();
        DialogTest::TearDown();
        // Pairs with the loading loop in SetUp, one false for each true. It runs after the base
        // TearDown, so the sheets are given up last.
        for (int sheet = 0; sheet < 4; ++sheet) HVRLoadSprite::doResourceByCommonIndex(sheet, false);
    }

    // Game time and the game clock move together, one second per frame.
    void advance(int seconds) {
        for (int i = 0; i < seconds; ++i) {
            // The clock moves before the step, so a tick that runs in this frame already reads the
            // new second. advance(5) therefore gives five separate ticks, not one jump of five
            // seconds.
            HVRClock::advanceDeviceTime(1);
            step(1.0f);
        }
    }
    // Gives null when nothing is open or when the dialog on top is of another type.
    HVRYesNoDlg* current() const { return dynamic_cast<HVRYesNoDlg*>(dialogs()->getCurrentDialog()); }
    static std::string okTitle(HVRYesNoDlg* dialog) {
        return dialog->getBtnOK()->getTitleForState(Control::State::NORMAL);
    }
    // A missing label turns into a readable mismatch in the test output instead of a crash.
    static std::string text(const HVRLabel* label) { return label ? label->getString() : "<none>"; }
    static bool shown(const Node* node) { return node && node->isVisible(); }
};

// Records the members the layout hands its owner, as the dialog's binding receives them.
class MemberProbe : public Node, public MemberVariableAssigner, public SelectorResolver {
public:
    static MemberProbe* create() {
        auto* probe = new MemberProbe();
        return autoreleasedOrNull(probe, probe->init());
    }
    bool onAssignCCBMemberVariable(Ref*, const std::string& memberName, Node* node) override {
        // A name assigned twice overwrites its entry, so the size of the map counts distinct
        // names.
        members[memberName] = node;
        return true;
    }
    ControlHandler onResolveCCBCCControlSelector(Ref*, const std::string& selectorName) override {
        // Kept in a vector, not a set, so that both the order of the requests and any repeat
        // remain visible to the check.
        selectors.push_back(selectorName);
        // The handler has to exist but does nothing; only the name of the selector matters here.
        return [](Ref*, Control::EventType) {};
    }
    MenuItemHandler onResolveCCBCCMenuItemSelector(Ref*, const std::string&) override { return {}; }

    std::map<std::string, Node*> members;
    std::vector<std::string> selectors;
};

// Written as a template so that each instance converts to a plain function pointer for the table
// of expected members. With Node as T it accepts whatever node is not null, which is the loosest
// check in that table.
template <typename T>
bool isA(Node* node) {
    return dynamic_cast<T*>(node) != nullptr;
}

TEST_F(YesNoDlgTest, LayoutNamesEveryMemberWithItsKindAndTheThreeHandlers) {
    MemberProbe* probe = MemberProbe::create();
    ASSERT_NE(CCBLoadFile("YesNoDialog", probe, probe, false), nullptr);
    const std::vector<std::pair<std::string, bool (*)(Node*)>> expected = {
        {"m_btnOk", isA<ControlButton>},     {"m_btnCancel", isA<ControlButton>},
        {"m_goldNum", isA<HVRLabel>},        {"m_btnText", isA<HVRLabel>},
        {"m_goldIcon", isA<Sprite>},         {"m_titleText", isA<HVRLabel>},
        {"m_noticeNode", isA<Node>},         {"m_noticeBtn", isA<ControlButton>},
        {"m_noticeSpr", isA<Sprite>},        {"m_noticeLabel", isA<HVRLabel>},
        {"m_subNode", isA<Node>},            {"m_timeLabel", isA<HVRLabel>},
        {"m_sprBG", isA<Node>},              {"m_muteTimeNode", isA<Node>},
        {"m_txt1", isA<HVRLabel>},           {"m_txt2", isA<HVRLabel>},
        {"m_txt3", isA<HVRLabel>},           {"m_txt4", isA<HVRLabel>},
        {"m_box1", isA<Node>},               {"m_box2", isA<Node>},
        {"m_box3", isA<Node>},               {"m_box4", isA<Node>},
        {"m_selectSpr", isA<Node>},          {"m_subLayer", isA<Layer>},
        {"m_netNode", isA<Node>},            {"m_netNodeSub1", isA<Node>},
        {"m_netNodeSub_red", isA<Node>},     {"m_isConnect", isA<Sprite>},
        {"m_isConnect_red", isA<Sprite>},    {"m_netServer", isA<Sprite>},
        {"m_netServer_red", isA<Sprite>},
    };
    for (const auto& [name, hasKind] : expected) {
        auto it = probe->members.find(name);
        // Stops the test here when a name is absent, because the next line dereferences the
        // iterator.
        ASSERT_NE(it, probe->members.end()) << name;
        EXPECT_TRUE(hasKind(it->second)) << name << " is a " << it->second->getDescription();
    }
    // Together with the loop, which found each expected name, equal sizes prove that the layout
    // hands over no further member.
    EXPECT_EQ(probe->members.size(), expected.size());
    EXPECT_EQ(probe->selectors, (std::vector<std::string>{"onClickNoticeBtn", "keyPressedBtnOk", "keyPressedBtnCancel"}));
}

TEST_F(YesNoDlgTest, InitFillsTheDialogFromTheTextTable) {
    HVRYesNoDlg* dialog = HVRYesNoDlg::create("Short message", "Go");
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->getContentSize(), Director::getInstance()->getWinSize());
    EXPECT_EQ(okTitle(dialog), "Go");
    // The title goes to the button and to the separate text label as well. The label stays hidden
    // here; the forms with a price show it in place of the button's own title.
    EXPECT_EQ(text(dialog->getBtnTextLabel()), "Go");
    EXPECT_EQ(dialog->getBtnCancel()->getTitleForState(Control::State::NORMAL), "Cancel");
    EXPECT_FALSE(shown(dialog->getBtnCancel()));
    EXPECT_FALSE(shown(dialog->getGoldIcon()));
    EXPECT_FALSE(shown(dialog->getGoldNumLabel()));
    EXPECT_FALSE(shown(dialog->getBtnTextLabel()));
    EXPECT_FALSE(shown(dialog->getNoticeNode()));
    EXPECT_FALSE(shown(dialog->getMuteTimeNode()));
    EXPECT_EQ(dialog->getBtnOK()->getTouchPriority(), -1);
    EXPECT_EQ(dialog->getBtnCancel()->getTouchPriority(), -1);
    EXPECT_EQ(text(dialog->getTimeLabel()), "");
    // -1 stands for no countdown; 0 would be one that has run out.
    EXPECT_EQ(dialog->getCountdown(), -1);
    EXPECT_TRUE(dialog->getCloseOnNoButton());
    EXPECT_FALSE(dialog->getDisableWhenTouched());

    // A short message hangs from the top of the message holder.
    Label* message = dialog->getMessageLabel();
    ASSERT_NE(message, nullptr);
    EXPECT_EQ(message->getString(), "Short message");
    EXPECT_EQ(message->getSystemFontSize(), 24);
    EXPECT_EQ(message->getAnchorPoint(), Vec2(0, 1));
    EXPECT_EQ(message->getPosition(), Vec2(0, 0));
    EXPECT_EQ(dialog->getMessageScrollView(), nullptr);
}

TEST_F(YesNoDlgTest, AMessageTallerThanTheAreaScrollsFromItsTop) {
    std::string longText;
    // Twelve lines at about 24 points each come to roughly 288 points, clearly more than the 175
    // at which the plain label still fits.
    for (int i = 0; i < 12; ++i) longText += "line " + std::to_string(i) + "\n";
    HVRYesNoDlg* dialog = HVRYesNoDlg::create(longText, "OK");
    ASSERT_NE(dialog, nullptr);
    ScrollView* scroll = dialog->getMessageScrollView();
    ASSERT_NE(scroll, nullptr);
    const float height = dialog->getMessageLabel()->getContentSize().height;
    ASSERT_GT(height, 175);
    EXPECT_EQ(scroll->getViewSize(), Size(360, 170));
    EXPECT_EQ(scroll->getContainerSize(), dialog->getMessageLabel()->getContentSize());
    EXPECT_EQ(scroll->getPosition(), Vec2(0, 5));
    // The offset is measured from the lower left corner, so the top of the text meets the top of
    // the view at view height minus text height. A text 300 points high would start at 170 - 300 =
    // -130.
    EXPECT_FLOAT_EQ(scroll->getContentOffset().y, 170 - height);

    // Dragging down past the top stops at the top; dragging up reaches the bottom and stops there.
    Director::getInstance()->getRunningScene()->addChild(dialog);
    // The middle of the 360 x 170 view, turned into window coordinates.
    Vec2 inside = scroll->convertToWorldSpace(Vec2(180, 85));
    view()->touchBegan(1, inside);
    view()->touchMoved(1, inside + Vec2(0, -50));
    EXPECT_FLOAT_EQ(scroll->getContentOffset().y, 170 - height);
    // 2000 points is far more than the text can move, so the drag must end at the limit. At offset
    // 0 the bottom of the text meets the bottom of the view.
    view()->touchMoved(1, inside + Vec2(0, 2000));
    view()->touchEnded(1, inside + Vec2(0, 2000));
    EXPECT_FLOAT_EQ(scroll->getContentOffset().y, 0);
    dialog->removeFromParent();
}

TEST_F(YesNoDlgTest, ShowWithoutGoldAsksConfirmWithGoldOnAGreenButton) {
    // The cache hands out one shared frame for a name, so comparing pointers below is enough to
    // tell whether the button wears the green art.
    SpriteFrame* green = SpriteFrameCache::getInstance()->getSpriteFrameByName("btn_green_1_2.png");
    ASSERT_NE(green, nullptr);

    HVRYesNoDlg* plain = HVRYesNoDlg::show("Sure?", nullptr, 0, false);
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(okTitle(plain), "OK");
    EXPECT_FALSE(shown(plain->getGoldNumLabel()));
    EXPECT_FALSE(shown(plain->getGoldIcon()));
    Scale9Sprite* plainBackground = plain->getBtnOK()->getBackgroundSpriteForState(Control::State::NORMAL);
    ASSERT_NE(plainBackground, nullptr);
    // The size shows that the button has real art, and the next check that it is not the green
    // one.
    EXPECT_EQ(plainBackground->getSpriteFrame()->getRect().size, Size(160, 64));
    EXPECT_NE(plainBackground->getSpriteFrame(), green);

    HVRYesNoDlg* priced = HVRYesNoDlg::show("Buy?", nullptr, 250, false);
    ASSERT_NE(priced, nullptr);
    // With a price the button's own title is emptied, and the gold number, the icon and the text
    // label stand on the button in its place.
    EXPECT_EQ(okTitle(priced), "");
    EXPECT_EQ(text(priced->getGoldNumLabel()), "250");
    EXPECT_TRUE(shown(priced->getGoldNumLabel()));
    EXPECT_TRUE(shown(priced->getGoldIcon()));
    EXPECT_TRUE(shown(priced->getBtnTextLabel()));
    Scale9Sprite* pricedBackground = priced->getBtnOK()->getBackgroundSpriteForState(Control::State::NORMAL);
    ASSERT_NE(pricedBackground, nullptr);
    EXPECT_EQ(pricedBackground->getSpriteFrame(), green);

    // An OK title with no gold stands in the gold number instead.
    HVRYesNoDlg* titled = HVRYesNoDlg::show("Buy?", nullptr, 0, false, nullptr, nullptr, "Take it");
    ASSERT_NE(titled, nullptr);
    EXPECT_EQ(okTitle(titled), "");
    EXPECT_EQ(text(titled->getGoldNumLabel()), "Take it");
    // All three remain open, although the last two ask the same question: a new dialog does not
    // close the ones below it.
    EXPECT_EQ(dialogs()->getCurrDlgCount(), 3);
}

TEST_F(YesNoDlgTest, GoldCountdownFollowsTheTotalsAndNeverShowsZero) {
    int yes = 0;
    // 3600 s are left of a total of 3600, at a full price of 100 gold.
    HVRYesNoDlg* dialog =
        HVRYesNoDlg::showTime("Finish now?", [&yes] { ++yes; }, 3600, "Speed up", false, 3600, 100);
    ASSERT_NE(dialog, nullptr);
    // The dialog closes itself in the last row, yet its labels and its parent are read after that.
    // Without this reference it could be gone by then; the release at the end matches it.
    dialog->retain();
    EXPECT_EQ(text(dialog->getGoldNumLabel()), "100");
    // The first text is already one second down: 3599 for 3600.
    EXPECT_EQ(text(dialog->getTimeLabel()), std::string("Time left: ") + CC_SECTOA(3599));
    EXPECT_EQ(okTitle(dialog), "");
    EXPECT_EQ(text(dialog->getBtnTextLabel()), "Speed up");

    struct Row {
        int elapsed;     // seconds since the dialog opened
        const char* gold;
    };
    // The price follows the share of time left: 2700 of 3600 s make 75 gold and 1800 s make 50.
    // From 3582 s on, 18 s or fewer remain, which is worth half a gold or less, and the text stays
    // at 1.
    const Row rows[] = {{1, "100"}, {900, "75"}, {1800, "50"}, {3582, "1"}, {3590, "1"}, {3599, "1"}};
    int at = 0;
    for (const Row& row : rows) {
        // Rows count from the opening, so only the difference is played. The second row advances
        // 900 - 1 = 899 seconds.
        advance(row.elapsed - at);
        at = row.elapsed;
        SCOPED_TRACE(row.elapsed);
        EXPECT_EQ(text(dialog->getGoldNumLabel()), row.gold);
    }
    // The countdown reached 0 with that last second: the dialog closed itself without answering.
    EXPECT_EQ(dialogs()->getCurrDlgCount(), 0);
    EXPECT_EQ(dialog->getParent(), nullptr);
    EXPECT_EQ(yes, 0);
    dialog->release();
}

TEST_F(YesNoDlgTest, CountdownCatchesUpWithTheClockAfterThePause) {
    HVRYesNoDlg* dialog = HVRYesNoDlg::showTime("Finish now?", nullptr, 3600, "Speed up", false, 3600, 100);
    ASSERT_NE(dialog, nullptr);
    advance(10);
    // The director stood still for 30 minutes while the clock went on (the app was away).
    HVRClock::advanceDeviceTime(1800);
    step(1.0f);
    // 10 + 1800 + 1 = 1811 s have passed on the clock, so 3600 - 1811 = 1789 are left, and 100 x
    // 1789 / 3600 = 49.7 is shown as 50. A countdown that only counted ticks would still stand
    // close to 3589.
    EXPECT_EQ(text(dialog->getGoldNumLabel()), "50");
    EXPECT_EQ(text(dialog->getTimeLabel()), std::string("Time left: ") + CC_SECTOA(1789));

    // Past the end: the next tick closes it.
    HVRClock::advanceDeviceTime(4000);
    step(1.0f);
    EXPECT_EQ(dialogs()->getCurrDlgCount(), 0);
}

TEST_F(YesNoDlgTest, WithinTheFreeTimeTheButtonTurnsFreeForGood) {
    // The dialog opens with 302 s left, 2 s above the free limit, so it first shows a price and
    // then crosses the limit while it is open.
    HVRGlobalData::shared()->freeSpeedupSeconds = 300;
    HVRYesNoDlg* dialog = HVRYesNoDlg::showTime("Finish now?", nullptr, 302, "Speed up", true, 0, 0);
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(shown(dialog->getGoldIcon()));
    // Remembered before the change, because the text moves down once the price is gone.
    const float textY = dialog->getBtnTextLabel()->getPositionY();
    advance(2);  // the tick at 300 s left
    EXPECT_FALSE(shown(dialog->getGoldIcon()));
    EXPECT_EQ(text(dialog->getGoldNumLabel()), "");
    EXPECT_EQ(text(dialog->getBtnTextLabel()), "Free");
    EXPECT_FLOAT_EQ(dialog->getBtnTextLabel()->getPositionY(), textY - 14);
    // Five more ticks inside the free time must not repeat the switch. If each tick moved the text
    // again, it would end 6 x 14 = 84 points down instead of 14.
    advance(5);
    EXPECT_FALSE(shown(dialog->getGoldIcon()));
    EXPECT_EQ(text(dialog->getGoldNumLabel()), "");
    EXPECT_EQ(text(dialog->getBtnTextLabel()), "Free");
    EXPECT_FLOAT_EQ(dialog->getBtnTextLabel()->getPositionY(), textY - 14);
    // 302 - 7 = 295, less the one second that the first text is ahead, gives 294.
    EXPECT_EQ(text(dialog->getTimeLabel()), std::string("Time left: ") + CC_SECTOA(294));
}

TEST_F(YesNoDlgTest, TouchOutsideRunsTheCloseCallbackAndCloses) {
    int closes = 0;
    int yes = 0;
    HVRYesNoDlg* dialog = HVRYesNoDlg::show2BtnsDiaLogWithCloseCall(
        "Leave?", [&yes] { ++yes; }, nullptr, [&closes] { ++closes; }, "Yes", "No");
    ASSERT_NE(dialog, nullptr);

    // Inside the frame but off the buttons: nothing happens.
    view()->tap(kInsideFrame);
    EXPECT_EQ(closes, 0);
    EXPECT_EQ(dialogs()->getCurrDlgCount(), 1);

    view()->tap(kOutside);
    EXPECT_EQ(closes, 1);
    // The yes counter separates closing from answering: a tap outside must not pass for a yes.
    EXPECT_EQ(yes, 0);
    EXPECT_EQ(dialogs()->getCurrDlgCount(), 0);
}

TEST_F(YesNoDlgTest, OkAndCancelRunTheirCallbacksOnce) {
    int yes = 0, no = 0, closes = 0;
    // Opens the same question anew for each half of the test. The counters are captured by
    // reference and are declared outside, so they add up over both dialogs.
    auto open = [&] {
        HVRYesNoDlg* dialog = HVRYesNoDlg::show2BtnsDiaLog("Go?", [&yes] { ++yes; }, [&no] { ++no; }, "Yes", "No");
        // Set on each dialog so that the test can show that it stays unused: closes must still be
        // 0 at the end.
        dialog->setCloseCallback([&closes] { ++closes; });
        return dialog;
    };

    HVRYesNoDlg* first = open();
    // Keeps the closed dialog alive for the three direct calls that follow its removal.
    first->retain();
    // Relative to the centre of the window, so the button is tapped at x = 320 - 140 = 180.
    EXPECT_EQ(first->getBtnOK()->getPositionX(), -140);
    view()->tap(kOkLeftCentre);
    EXPECT_EQ(yes, 1);
    EXPECT_EQ(dialogs()->getCurrDlgCount(), 0);
    // A second press of the closed dialog (a late timer, a stray key) answers nothing more.
    first->keyPressedBtnOk();
    first->keypressedBtnCancel();
    first->keyPressedBtnClose();
    EXPECT_EQ(yes, 1);
    EXPECT_EQ(no, 0);
    first->release();

    open();
    view()->tap(kCancelCentre);
    // A double tap: the second one meets a dialog that has already answered, so the counter must
    // stay at 1.
    view()->tap(kCancelCentre);
    EXPECT_EQ(no, 1);
    EXPECT_EQ(yes, 1);
    EXPECT_EQ(closes, 0);  // answering drops the close callback
    EXPECT_EQ(dialogs()->getCurrDlgCount(), 0);
}

TEST_F(YesNoDlgTest, TheCloseActionAnswersButLeavesTheClosingToItsCallback) {
    // The connection-lost question: retry is also its close callback.
    int retries = 0;
    HVRYesNoDlg* lost = HVRYesNoDlg::showVariableTitle("Lost", [&retries] { ++retries; }, "Retry", true, 0, true);
    ASSERT_NE(lost, nullptr);
    lost->keyPressedBtnClose();
    EXPECT_EQ(retries, 1);
    // The callback given here only counts, so nothing removes the dialog and it stays on top. A
    // caller whose callback doubles as the close action has to close the dialog itself.
    EXPECT_EQ(dialogs()->getCurrDlgCount(), 1);
    EXPECT_EQ(current(), lost);
    dialogs()->removeAllDialog();

    // The quit question closes through its close callback, answering neither yes nor no.
    int answers = 0;
    // Both answers raise the same counter, so a single 0 below proves that neither of them ran.
    HVRYesNoDlg* quit = HVRYesNoDlg::showQuitDialog([&answers] { ++answers; }, [&answers] { ++answers; }, false);
    ASSERT_NE(quit, nullptr);
    quit->keyPressedBtnClose();
    EXPECT_EQ(answers, 0);
    EXPECT_EQ(dialogs()->getCurrDlgCount(), 0);

    // Close-all mode closes every dialog.
    HVRYesNoDlg::showTipsDiaLog("Below");
    HVRYesNoDlg::showConfirmCloseAllView("Done", "Close")->keyPressedBtnClose();
    EXPECT_EQ(dialogs()->getCurrDlgCount(), 0);
}

TEST_F(YesNoDlgTest, CancelClosesUnlessCloseOnCancelIsOff) {
    struct Case {
        bool closeOnCancel;
        bool disableWhenTouched;
        int dialogsLeft;
        bool cancelEnabled;
    };
    // Disabling matters only for a dialog that stays open: with closing on, the button remains
    // enabled whatever the second flag says, and only {false, true} leaves it disabled. The
    // callback runs once in all four cases.
    const Case cases[] = {{true, false, 0, true}, {true, true, 0, true}, {false, false, 1, true}, {false, true, 1, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.closeOnCancel << c.disableWhenTouched);
        int no = 0;
        HVRYesNoDlg* dialog = HVRYesNoDlg::show2BtnsDiaLog("Go?", nullptr, [&no] { ++no; }, "Yes", "No");
        dialog->setCloseOnNoButton(c.closeOnCancel);
        dialog->setDisableWhenTouched(c.disableWhenTouched);
        view()->tap(kCancelCentre);
        EXPECT_EQ(no, 1);
        EXPECT_EQ(dialogs()->getCurrDlgCount(), c.dialogsLeft);
        EXPECT_EQ(dialog->getBtnCancel()->isEnabled(), c.cancelEnabled);
        // Needed between the passes: two cases leave their question open, and an equal question
        // would then be answered with the open dialog instead of a new one.
        dialogs()->removeAllDialog();
    }
}

TEST_F(YesNoDlgTest, TheCheckBoxStartsCheckedAndToggles) {
    std::vector<bool> seen;
    // Declared before the call because the callback captures it by reference and already runs once
    // inside show, before the assignment. It still reads null at that moment, and the lambda then
    // records true.
    HVRYesNoDlg* dialog = nullptr;
    dialog = HVRYesNoDlg::show("Again?", nullptr, 0, false, nullptr,
                               [&seen, &dialog] { seen.push_back(dialog ? dialog->isNoticeChecked() : true); });
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(seen.size(), 1u);
    EXPECT_TRUE(dialog->isNoticeChecked());
    EXPECT_TRUE(shown(dialog->getNoticeNode()));
    // The label is the third child of the notice node, so this check depends on the child order in
    // the layout.
    EXPECT_EQ(text(dynamic_cast<HVRLabel*>(dialog->getNoticeNode()->getChildren().at(2))),
              "Do not remind me again today");

    // The check box sits at (-170, -110) from the centre.
    view()->tap(Vec2(150, 316));
    // An assertion, since the next line indexes the second entry.
    ASSERT_EQ(seen.size(), 2u);
    // The recorded value is already false, so the box changes its state before it runs the
    // callback.
    EXPECT_FALSE(seen[1]);
    EXPECT_FALSE(dialog->isNoticeChecked());
    EXPECT_EQ(dialogs()->getCurrDlgCount(), 1);

    // Without a select callback the box does nothing.
    HVRYesNoDlg* plain = HVRYesNoDlg::show("Plain", nullptr, 0, false);
    EXPECT_FALSE(shown(plain->getNoticeNode()));
    const bool before = plain->isNoticeChecked();
    plain->onClickNoticeBtn();
    // Compared with the state before the press and not with a fixed value, because the test is
    // only about the press changing nothing.
    EXPECT_EQ(plain->isNoticeChecked(), before);
}

TEST_F(YesNoDlgTest, BannedTimeByIndex) {
    // Indexes 0 to 3 give 1, 4, 8 and 24 hours in seconds; a value on either side of that range
    // gives 0.
    const std::pair<int, int> rows[] = {{-1, 0}, {0, 3600}, {1, 14400}, {2, 28800}, {3, 86400}, {4, 0}, {100, 0}};
    for (const auto& [index, seconds] : rows) EXPECT_EQ(HVRYesNoDlg::getBannedTime(index), seconds) << index;
}

TEST_F(YesNoDlgTest, BanDurationBoxesMoveTheMarkAndSetTheChatBanTime) {
    HVRYesNoDlg* dialog = HVRYesNoDlg::show("Ban for how long?", nullptr, 0, false);
    ASSERT_NE(dialog, nullptr);
    dialog->showMuteTimeNode();
    EXPECT_TRUE(shown(dialog->getMuteTimeNode()));
    // The mark starts on box 0 before the player has touched anything.
    EXPECT_EQ(dialog->getSelectMark()->getPosition(), Vec2(-207, 164));
    // The four places do not form an exact grid (164 beside 161, 98 beside 100), so they are
    // listed one by one and not computed from rows and columns.
    const Vec2 marks[4] = {Vec2(-207, 164), Vec2(60, 161), Vec2(-207, 98), Vec2(60, 100)};
    // Box 0 is already marked at the start, so it comes last; in this order each tap has to move
    // the mark to another box.
    for (int index : {2, 1, 3, 0}) {
        Node* box = dialog->getBanBox(index);
        ASSERT_NE(box, nullptr);
        // Taps are given in window coordinates, so the middle of the box is converted from the
        // box's own space.
        view()->tap(box->convertToWorldSpace(Vec2(box->getContentSize().width / 2, box->getContentSize().height / 2)));
        EXPECT_EQ(dialog->getSelectedBanIndex(), index);
        EXPECT_EQ(dialog->getSelectMark()->getPosition(), marks[index]);
        // The choice is written to the chat controller at the tap itself, without waiting for OK.
        // Box 2, for example, sets 28800 s.
        EXPECT_EQ(HVRChatController::getInstance()->getBanTime(), HVRYesNoDlg::getBannedTime(index));
    }
    EXPECT_EQ(dialogs()->getCurrDlgCount(), 1);
}

TEST_F(YesNoDlgTest, QuitQuestionIsTaggedAndTitledFromTheTable) {
    HVRYesNoDlg* question = HVRYesNoDlg::showQuitDialog(nullptr, nullptr, false);
    ASSERT_NE(question, nullptr);
    EXPECT_EQ(question->getTag(), HVRYesNoDlg::kQuitDialogTag);
    EXPECT_EQ(question->getMessageLabel()->getString(), "Leave the game?");
    EXPECT_EQ(question->getMessageLabel()->getSystemFontSize(), 40);
    // x = 180 is half of the message width of 360, so this text is centred, while an ordinary
    // message starts at 0.
    EXPECT_EQ(question->getMessageLabel()->getPosition(), Vec2(180, 0));
    EXPECT_EQ(okTitle(question), "Quit");
    // The button members do not follow their titles here: the OK button reads Quit and the cancel
    // button reads OK.
    EXPECT_EQ(question->getBtnCancel()->getTitleForState(Control::State::NORMAL), "OK");
    EXPECT_TRUE(shown(question->getBtnCancel()));
    EXPECT_EQ(question->getBtnOK()->getPositionX(), -140);

    // The plain notice: the first dialog of the level gets tag 5001, a later one keeps its own.
    dialogs()->removeAllDialog();
    HVRYesNoDlg* notice = HVRYesNoDlg::showQuitDialog(nullptr, false);
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(notice->getTag(), HVRYesNoDlg::kFirstDialogTag);
    EXPECT_EQ(okTitle(notice), "OK");
    EXPECT_FALSE(shown(notice->getBtnCancel()));
    HVRYesNoDlg* second = HVRYesNoDlg::showTipsDiaLog("Tip");
    EXPECT_NE(second->getTag(), HVRYesNoDlg::kFirstDialogTag);
}

TEST_F(YesNoDlgTest, DeferredDialogsOpenInOrderOnceTheChatCloses) {
    ChatServiceTarvel::isChatShowing = true;
    int firstYes = 0;
    EXPECT_EQ(HVRYesNoDlg::showYesDialog("First", false, [&firstYes] { ++firstYes; }), nullptr);
    // The host's chat screen is back in front before the timer fires: the second waits as well.
    ChatServiceTarvel::isChatShowing = true;
    EXPECT_EQ(HVRYesNoDlg::showVariableTitle("Second", nullptr, "Later", false, 30), nullptr);
    // Set again so that this call is deferred as well, whatever the call before it did to the
    // flag.
    ChatServiceTarvel::isChatShowing = true;
    EXPECT_EQ(HVRYesNoDlg::showConfirmCloseAllView("Third", "Close all"), nullptr);
    // The callers got null each time, so the queue count is the only sign that the three requests
    // were kept.
    EXPECT_EQ(HVRYesNoDlg::deferredDialogCount(), 3u);
    EXPECT_EQ(dialogs()->getCurrDlgCount(), 0);

    ChatServiceTarvel::isChatShowing = false;
    // One short step is enough to open the whole queue, not just its first entry.
    step(0.02f);
    EXPECT_EQ(HVRYesNoDlg::deferredDialogCount(), 0u);
    ASSERT_EQ(dialogs()->getCurrDlgCount(), 3);
    // The ids count up from 1 in the order of opening, which makes them a check on the order of
    // the queue.
    auto* first = dynamic_cast<HVRYesNoDlg*>(dialogs()->getDlgById(1));
    auto* second = dynamic_cast<HVRYesNoDlg*>(dialogs()->getDlgById(2));
    auto* third = dynamic_cast<HVRYesNoDlg*>(dialogs()->getDlgById(3));
    ASSERT_TRUE(first && second && third);
    EXPECT_EQ(first->getMessageLabel()->getString(), "First");
    EXPECT_EQ(okTitle(first), "OK");
    EXPECT_EQ(second->getMessageLabel()->getString(), "Second");
    EXPECT_EQ(okTitle(second), "Later");
    EXPECT_EQ(second->getStatusCountdown(), 0);  // the seconds are dropped on the way
    EXPECT_TRUE(third->isCloseAllMode());

    // The stored callback outlived the frames in between.
    first->keyPressedBtnOk();
    EXPECT_EQ(firstYes, 1);
}

TEST_F(YesNoDlgTest, DeferredShowIsDroppedOverTheForumOrWhenTheChatIsBack) {
    ChatServiceTarvel::isChatShowing = true;
    ChatServiceTarvel::isForumShowing = true;
    EXPECT_EQ(HVRYesNoDlg::showYesDialog("Forum", false, nullptr), nullptr);
    // Over the forum the request is dropped at once and does not enter the queue, unlike the one
    // over the chat that follows.
    EXPECT_EQ(HVRYesNoDlg::deferredDialogCount(), 0u);

    ChatServiceTarvel::isForumShowing = false;
    EXPECT_EQ(HVRYesNoDlg::showYesDialog("Chat", false, nullptr), nullptr);
    ChatServiceTarvel::isChatShowing = true;  // the player went straight back to the chat
    // The flag is up again when the deferred request gets its turn. The request is then discarded,
    // not queued for another try, so both counts end at 0.
    step(0.02f);
    EXPECT_EQ(dialogs()->getCurrDlgCount(), 0);
    EXPECT_EQ(HVRYesNoDlg::deferredDialogCount(), 0u);
}

TEST_F(YesNoDlgTest, AllianceAndCloseAllModes) {
    // Over the Java chat the alliance confirmation is only a hint there.
    ChatServiceTarvel::isChatShowing = true;
    EXPECT_EQ(HVRYesNoDlg::showAllianceConfirm("Joined!", "View"), nullptr);
    ChatServiceTarvel::isChatShowing = false;

    // Lies under the alliance dialog, so that the single dialog left after OK proves that this one
    // was closed too.
    HVRYesNoDlg::showTipsDiaLog("Below");
    HVRYesNoDlg* alliance = HVRYesNoDlg::showAllianceConfirm("Joined!", "View");
    ASSERT_NE(alliance, nullptr);
    EXPECT_TRUE(alliance->isAllianceMode());
    alliance->keyPressedBtnOk();
    ASSERT_EQ(dialogs()->getCurrDlgCount(), 1);
    auto* info = dynamic_cast<HVRAllianceInfoDlg*>(dialogs()->getCurrentDialog());
    ASSERT_NE(info, nullptr);
    EXPECT_TRUE(info->getInFlag());
    // Compares addresses: the information dialog works on the shared player record itself and not
    // on a copy.
    EXPECT_EQ(info->getAllianceInfo(), &HVRGlobalData::shared()->playerInfo.allianceInfo);

    // With the information dialog still open, this makes three levels for the close-all tap to
    // clear.
    HVRYesNoDlg::showTipsDiaLog("Another");
    HVRYesNoDlg* closeAll = HVRYesNoDlg::showConfirmCloseAllView("Done", "Close");
    ASSERT_NE(closeAll, nullptr);
    view()->tap(kOutside);
    EXPECT_EQ(dialogs()->getCurrDlgCount(), 0);
}

TEST_F(YesNoDlgTest, PayTipsOpenTheGoldStoreWhereBuyingIsOffered) {
    HVRYesNoDlg* tips = HVRYesNoDlg::gotoPayTips();
    ASSERT_NE(tips, nullptr);
    EXPECT_EQ(tips->getMessageLabel()->getString(), "You do not have enough gold. Buy more now?");
    EXPECT_EQ(okTitle(tips), "Buy Gold");
    tips->keyPressedBtnOk();
    // The count of 1 shows that the question closed itself as it opened the store.
    ASSERT_EQ(dialogs()->getCurrDlgCount(), 1);
    EXPECT_NE(dynamic_cast<GoldExchangeView*>(dialogs()->getCurrentDialog()), nullptr);
    dialogs()->removeAllDialog();

    // In this region buying is not offered, so the same call gives a plain notice whose OK only
    // closes it.
    HVRGlobalData::shared()->publishRegion = "common";
    tips = HVRYesNoDlg::gotoPayTips();
    ASSERT_NE(tips, nullptr);
    EXPECT_EQ(tips->getMessageLabel()->getString(), "Not enough gold.");
    EXPECT_EQ(okTitle(tips), "OK");
    tips->keyPressedBtnOk();
    EXPECT_EQ(dialogs()->getCurrDlgCount(), 0);
}

TEST_F(YesNoDlgTest, PriceTypesShowTheirCurrencyBesideThePrice) {
    // The position in the table is the price type, 0 to 7.
    const char* const icons[] = {"ui_wood.png",  "ui_stone.png", "ui_iron.png",           "ui_food.png",
                                 "ui_money.png", "ui_gold.png",  "Contribution_icon1.png", "Contribution_icon.png"};
    // Type 8 lies one past the table. It checks a type without an icon, and the continue below
    // keeps it from indexing icons[8].
    for (int type = 0; type <= 8; ++type) {
        SCOPED_TRACE(type);
        HVRYesNoDlg* dialog = HVRYesNoDlg::showButtonAndPriceType("Buy?", nullptr, "Buy", type, 1234567);
        ASSERT_NE(dialog, nullptr);
        // The node that carries the number, the text and the layout's own gold icon: three
        // children. A known price type hides that icon and appends a new sprite, which makes four
        // and puts the new one at the back.
        Node* face = dialog->getGoldIcon()->getParent();
        EXPECT_FALSE(shown(dialog->getGoldIcon()));
        EXPECT_EQ(text(dialog->getGoldNumLabel()), "1,234,567");
        EXPECT_EQ(text(dialog->getBtnTextLabel()), "Buy");
        if (type == 8) {
            EXPECT_EQ(face->getChildrenCount(), 3u);  // no icon of its own
            continue;
        }
        ASSERT_EQ(face->getChildrenCount(), 4u);
        auto* icon = dynamic_cast<Sprite*>(face->getChildren().back());
        ASSERT_NE(icon, nullptr);
        EXPECT_EQ(icon->getSpriteFrame(), SpriteFrameCache::getInstance()->getSpriteFrameByName(icons[type]));
        EXPECT_FLOAT_EQ(icon->getScale(), 0.7f);
        // The two contribution icons, types 6 and 7, stand 20 points further left than the others.
        EXPECT_FLOAT_EQ(icon->getPositionX(), dialog->getGoldIcon()->getPositionX() - (type >= 6 ? 20 : 0));
    }
}

TEST_F(YesNoDlgTest, LotteryPriceCentresWithItsIcon) {
    HVRYesNoDlg* centred = HVRYesNoDlg::lotteryShow("Draw?", nullptr, 0, true, nullptr, nullptr, "x10", "ui_gold.png");
    ASSERT_NE(centred, nullptr);
    HVRLabel* number = centred->getGoldNumLabel();
    EXPECT_EQ(text(number), "x10");
    EXPECT_EQ(number->getPosition(), Vec2(0, 0));
    Sprite* icon = centred->getGoldIcon();
    EXPECT_TRUE(shown(icon));
    EXPECT_FLOAT_EQ(icon->getContentSize().height * icon->getScaleY(), 48);
    // The number is centred on 0, so its left edge is at minus half its drawn width, the content
    // width times the scale. The icon is 48 points high, and its centre sits half of that further
    // left. A number drawn 60 wide puts it at -30 - 24 = -54.
    EXPECT_FLOAT_EQ(icon->getPositionX(), -(number->getContentSize().width * number->getOriginScaleX()) / 2 - 24);
    EXPECT_FLOAT_EQ(icon->getPositionY(), 0);

    HVRYesNoDlg* beside = HVRYesNoDlg::lotteryShow("Draw?", nullptr, 0, false, nullptr, nullptr, "x1", "");
    // Created but not shown, as a reference for the untouched layout. An empty icon name must
    // leave the frame as the layout has it and only move the icon 10 points to the left.
    HVRYesNoDlg* layout = HVRYesNoDlg::create("", "");
    EXPECT_FLOAT_EQ(beside->getGoldIcon()->getPositionX(), layout->getGoldIcon()->getPositionX() - 10);
    EXPECT_EQ(beside->getGoldIcon()->getSpriteFrame(), layout->getGoldIcon()->getSpriteFrame());
}

TEST_F(YesNoDlgTest, QueueConfirmationCountsDownItsFirstTime) {
    HVRYesNoDlg* dialog =
        HVRYesNoDlg::showQueueConfirm("Queue busy.", nullptr, "Free in", "Other queue in", 65, 600, "Finish", 12);
    ASSERT_NE(dialog, nullptr);
    // Built once, because the second time is fixed text: it must still read 600 after five
    // seconds.
    const std::string other = std::string("Other queue in ") + CC_SECTOA(600);
    EXPECT_EQ(dialog->getMessageLabel()->getString(),
              std::string("Queue busy.\nFree in ") + CC_SECTOA(65) + "\n" + other);
    EXPECT_EQ(text(dialog->getGoldNumLabel()), "12");
    EXPECT_EQ(text(dialog->getBtnTextLabel()), "Finish");
    advance(5);
    // Only the first time runs: 65 - 5 = 60. The price of 12 stays too, unlike the one in
    // showTime, which shrinks with the time left.
    EXPECT_EQ(dialog->getMessageLabel()->getString(),
              std::string("Queue busy.\nFree in ") + CC_SECTOA(60) + "\n" + other);
    EXPECT_EQ(text(dialog->getGoldNumLabel()), "12");
}

TEST_F(YesNoDlgTest, TimedTextsAndAutoClose) {
    HVRYesNoDlg* described = HVRYesNoDlg::showTimeWithDes("Shield up", "Ends in ", 100);
    ASSERT_NE(described, nullptr);
    // As with showTime, the first text is one second down, 99 for 100.
    EXPECT_EQ(text(described->getTimeLabel()), std::string("Ends in ") + CC_SECTOA(99));
    EXPECT_EQ(okTitle(described), "");
    EXPECT_EQ(text(described->getBtnTextLabel()), "OK");
    advance(1);
    EXPECT_EQ(text(described->getTimeLabel()), std::string("Ends in ") + CC_SECTOA(98));

    HVRYesNoDlg* status = HVRYesNoDlg::showVariableTitle("Server busy", nullptr, "Retry", false, 3);
    ASSERT_NE(status, nullptr);
    EXPECT_EQ(text(status->getTimeLabel()), CC_SECTOA(3));
    EXPECT_EQ(status->getTimeLabel()->getFontSize(), 30);
    // Two seconds more than the countdown of 3 has. The text must stop at 0, and unlike a showTime
    // dialog this one stays open.
    advance(5);
    EXPECT_EQ(text(status->getTimeLabel()), CC_SECTOA(0));

    int yes = 0;
    HVRYesNoDlg* automatic = HVRYesNoDlg::showYesDialog("Saved", false, [&yes] { ++yes; });
    automatic->setUpAutoClose();
    EXPECT_FALSE(shown(automatic->getBtnOK()));
    // 1.4 s is still too early and 1.4 + 0.2 = 1.6 s is late enough, so the test pins the
    // automatic yes between those two times.
    run(1.4f);
    EXPECT_EQ(yes, 0);
    run(0.2f);
    EXPECT_EQ(yes, 1);
    // The two timed dialogs from above remain; only the automatic one has closed.
    EXPECT_EQ(dialogs()->getCurrDlgCount(), 2);
}

TEST_F(YesNoDlgTest, NetworkBlockShowsTheChecks) {
    // No Java VM here: neither a network nor a connection is reported.
    HVRYesNoDlg* checked = HVRYesNoDlg::showVariableTitle("No connection", nullptr, "Retry", false, 0, true);
    ASSERT_NE(checked, nullptr);
    Node* net = checked->getNetNode();
    ASSERT_TRUE(shown(net));
    // The parts are reached by their position among the children, so a new order in the layout
    // would break these checks. They form three pairs, and one part of each pair is visible: the
    // red one for the first two, the normal one for the server.
    auto child = [net](int i) { return net->getChildren().at(i); };
    EXPECT_FALSE(child(0)->isVisible());  // m_netNodeSub1
    EXPECT_TRUE(child(1)->isVisible());   // m_netNodeSub_red
    EXPECT_FALSE(child(2)->isVisible());  // m_isConnect
    EXPECT_TRUE(child(3)->isVisible());   // m_isConnect_red
    EXPECT_TRUE(child(4)->isVisible());   // m_netServer
    EXPECT_FALSE(child(5)->isVisible());  // m_netServer_red

    HVRYesNoDlg* plain = HVRYesNoDlg::showVariableTitle("Fine", nullptr, "OK");
    EXPECT_FALSE(shown(plain->getNetNode()));
}

TEST_F(YesNoDlgTest, TheTutorialLightGoesWithTheDialog) {
    HVRYesNoDlg* dialog = HVRYesNoDlg::show2BtnsDiaLogWithCloseCall("Go?", nullptr, nullptr, nullptr, "Yes", "No");
    ASSERT_NE(dialog, nullptr);
    Node* light = HVRGuideController::share()->getGuideLightNode();
    ASSERT_NE(light, nullptr);
    // The light hangs beside the button under the same parent, not under the button itself, and
    // its z order of 10 puts it in front.
    EXPECT_EQ(light->getParent(), dialog->getBtnOK()->getParent());
    EXPECT_EQ(light->getLocalZOrder(), 10);
    dialogs()->removeDialog(dialog, true);
    // The controller must forget the light as well; otherwise it would keep pointing at a node
    // that went away with the dialog.
    EXPECT_EQ(HVRGuideController::share()->getGuideLightNode(), nullptr);
}

TEST_F(YesNoDlgTest, CreateWithCallbacksKeepsTheLeadsForm) {
    int yes = 0, no = 0;
    HVRYesNoDlg* dialog = HVRYesNoDlg::create([&yes] { ++yes; }, [&no] { ++no; });
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(shown(dialog->getBtnCancel()));
    // Two buttons stand at equal distances on either side of the centre.
    EXPECT_EQ(dialog->getBtnOK()->getPositionX(), -dialog->getBtnCancel()->getPositionX());
    // create only builds the dialog. It has to be added to the dialog layer before its handlers
    // can close anything.
    dialogs()->addDialog(dialog, false, true);
    dialog->keypressedBtnCancel();
    EXPECT_EQ(no, 1);
    EXPECT_EQ(yes, 0);

    // An engine call-function object is held as it is.
    int calls = 0;
    CallFunc* action = CallFunc::create([&calls] { ++calls; });
    // Without a no callback the cancel button stays hidden and OK remains in the middle, which is
    // why the tap below uses the centre position.
    HVRYesNoDlg* held = HVRYesNoDlg::create(action, nullptr);
    EXPECT_EQ(held->getYesCallback(), action);
    EXPECT_FALSE(shown(held->getBtnCancel()));
    dialogs()->addDialog(held, false, true);
    step();
    view()->tap(kOkCentre);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(dialogs()->getCurrDlgCount(), 0);
}

TEST_F(YesNoDlgTest, ANoticeAlreadyOpenIsNotOpenedAgain) {
    HVRYesNoDlg* down = HVRYesNoDlg::showVariableTitle("Server down", nullptr, "OK");
    ASSERT_NE(down, nullptr);
    // A storm of the same notice: the open one answers, nothing stacks.
    for (int i = 0; i < 50; ++i) EXPECT_EQ(HVRYesNoDlg::showVariableTitle("Server down", nullptr, "OK"), down);
    EXPECT_EQ(dialogs()->getCurrDlgCount(), 1);

    struct Case {
        const char* what;
        std::function<HVRYesNoDlg*()> show;
    };
    // Each of these differs from every notice open before it: each opens.
    const Case differing[] = {
        {"another text", [] { return HVRYesNoDlg::showVariableTitle("Server full", nullptr, "OK"); }},
        {"the same text, another button", [] { return HVRYesNoDlg::showVariableTitle("Server down", nullptr, "Quit"); }},
        {"the same text with a cancel button",
         [] { return HVRYesNoDlg::show2BtnsDiaLog("Server down", nullptr, nullptr, "OK", "Cancel"); }},
        {"a price", [] { return HVRYesNoDlg::show("Buy?", nullptr, 250, false); }},
        {"the same price again: an offer, not a notice", [] { return HVRYesNoDlg::show("Buy?", nullptr, 250, false); }},
    };
    // Starts at 1 for the notice that is still open from above.
    int open = 1;
    for (const Case& c : differing) {
        SCOPED_TRACE(c.what);
        HVRYesNoDlg* dialog = c.show();
        ASSERT_NE(dialog, nullptr);
        // The macro evaluates its argument once, so the expected count rises by exactly one for
        // each row. The rows pile up, so their order matters: each is compared with everything
        // opened before it.
        EXPECT_EQ(dialogs()->getCurrDlgCount(), ++open);
    }

    // Once closed, the notice opens again.
    dialogs()->removeDialog(down, false);
    // 30 frames of 1/60 s give the removal half a second to finish before the count is read.
    step(1.0f / 60, 30);
    EXPECT_EQ(dialogs()->getCurrDlgCount(), open - 1);
    HVRYesNoDlg* again = HVRYesNoDlg::showVariableTitle("Server down", nullptr, "OK");
    ASSERT_NE(again, nullptr);
    // Back at the count before the closing: the notice opened as a new dialog, although the others
    // are still there.
    EXPECT_EQ(dialogs()->getCurrDlgCount(), open);
}

// A blank text (a text key the tables do not have) is a notice like any other: equal blanks with
// the same buttons are one notice.
TEST_F(YesNoDlgTest, ABlankNoticeAlreadyOpenIsNotOpenedAgain) {
    struct Case {
        const char* what;
        std::function<HVRYesNoDlg*()> show;
    };
    // The text is the same in all four, so only the buttons and the closing mode can tell them
    // apart.
    const Case blanks[] = {
        {"a blank with a titled button", [] { return HVRYesNoDlg::showVariableTitle("", nullptr, "OK"); }},
        {"a blank with an untitled button", [] { return HVRYesNoDlg::showVariableTitle("", nullptr, ""); }},
        {"a blank with two buttons", [] { return HVRYesNoDlg::show2BtnsDiaLog("", nullptr, nullptr, "OK", "Cancel"); }},
        {"a blank closing every dialog", [] { return HVRYesNoDlg::showConfirmCloseAllView("", "Close"); }},
    };
    int open = 0;
    for (const Case& c : blanks) {
        SCOPED_TRACE(c.what);
        HVRYesNoDlg* first = c.show();
        ASSERT_NE(first, nullptr);
        EXPECT_EQ(dialogs()->getCurrDlgCount(), ++open) << "differs from the blanks before it";
        // Getting the same pointer back shows that the open dialog was returned; an equal count
        // alone would not show which dialog the caller received.
        for (int i = 0; i < 25; ++i) EXPECT_EQ(c.show(), first);
        EXPECT_EQ(dialogs()->getCurrDlgCount(), open);
    }
    // A priced blank is an offer: it still opens each time.
    ASSERT_NE(HVRYesNoDlg::show("", nullptr, 250, false), nullptr);
    ASSERT_NE(HVRYesNoDlg::show("", nullptr, 250, false), nullptr);
    // Both priced blanks count, although they are equal to each other: open + 2.
    EXPECT_EQ(dialogs()->getCurrDlgCount(), open + 2);
}

}  // namespace
