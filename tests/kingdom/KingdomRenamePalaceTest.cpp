/*
 * Drives the king's rename pop-up and palace view with typed text, clicks and touches, and
 * compares the frames sent, the notifications posted and the state of the views. A name passes a
 * delayed check, then two questions, before kingdom.king.exec goes out; a palace goes out by the
 * same command straight from the page on show. Replies and errors are scripted on the server
 * before a view opens. The sent frames pile up over a test, so repeated rounds take a count first
 * and wait for that count plus one.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Engine.h"
#include "Ext/GUI/HVRLabel.h"
#include "Ext/HVRKingdomNotifications.h"
#include "controller/HVRDialogController.h"
#include "model/HVRGlobalData.h"
#include "model/HVROfficeInfo.h"
#include "net/CityRoadFixture.h"
#include "support/HintCards.h"
#include "support/PostLog.h"
#include "view/dialog/HVRYesNoDlg.h"
#include "view/dialog/kingdom/KingChangePalaceView.h"
#include "view/dialog/kingdom/KingdomNameChangeView.h"

using namespace engine;
using nlohmann::json;

namespace {

// Each text is its key, with its placeholders after it.
constexpr const char* kRenameTexts =
    "110002=110002\n110023=110023 {1}\n110029=110029\n110030=110030\n110031=110031\n110032=110032 {1}\n"
    "110033=110033\n110112=110112\n110113=110113\n110169=110169\nE100001=E100001\n";

// The rename and the palace choice of the player "Tester" (uid "10001"), king of server 1,
// against the development server.
class KingdomRenamePalaceTest : public CityRoadFixture {
protected:
    KingdomRenamePalaceTest() : CityRoadFixture(kRenameTexts, nullptr) {}

    void SetUp() override {
        CityRoadFixture::SetUp();
        HVRPlayerInfo& player = data()->playerInfo;
        player.uid = "10001";
        player.serverId = 1;
        player.viewServerId = 1;
        // Office 216000 with equal serverId and viewServerId makes the player king in the kingdom
        // on view.
        player.officer = "216000";
        // Observed before a view opens, so a count of 0 after a refusal means nothing was posted.
        for (const char* name : {notice::kKingdomNameChange, notice::kKingdomPalaceChange}) posts.observe(name);
    }
    void TearDown() override {
        dialogs()->removeAllDialog();
        removeHintCards();
        // Two frames let the removals finish while the fixture still stands.
        pumpFrames(2);
        CityRoadFixture::TearDown();
    }

    static HVRDialogController* dialogs() { return HVRDialogController::getInstance(); }
    // Null when nothing is open or when the top dialog is of another kind; questionText turns that
    // into an empty string, so a comparison fails in place of a crash.
    static HVRYesNoDlg* question() { return dynamic_cast<HVRYesNoDlg*>(dialogs()->getCurrentDialog()); }
    static std::string questionText() { return question() ? question()->getMessageLabel()->getString() : std::string(); }
    // The refusal's text is shown in a notice; it is closed.
    static void closeErrorNotice() {
        EXPECT_EQ(questionText(), "E100001");
        if (question()) question()->keyPressedBtnOk();
        pumpFrames(2);
    }

    // The rename pop-up for a king of the kingdom "Northreach", open.
    KingdomNameChangeView* openRename() {
        // The member keeps the office alive after this function returns, and lets tests read
        // kingdomName after a rename. Each call starts again from a new office named "Northreach".
        king = HVROfficeInfo::create();
        king->id = HVROfficeInfo::kKingId;
        king->kingdomName = "Northreach";
        KingdomNameChangeView* view = KingdomNameChangeView::create(king.get());
        if (view) dialogs()->addDialog(view, false, true);
        return view;
    }
    // Types a text, lets it rest past the check's delay, and waits for the checks sent.
    void typeAndRest(KingdomNameChangeView* view, const std::string& text, size_t checks) {
        view->getEditBox()->setText(text);
        // checks is the total to be reached in the test, not the number of new ones. A total
        // already reached is met at once, so where no check should be sent these 40 frames are
        // what give a wrong one time to show up.
        pumpFrames(40);
        EXPECT_TRUE(waitFor("kingdom.check.name", checks));
    }
    static bool markShown(KingdomNameChangeView* view, int tag) {
        Node* mark = view->getNameOkNode()->getChildByTag(tag);
        return mark && mark->isVisible();
    }

    // The palace view on a palace, open as a full-screen view.
    static KingChangePalaceView* openPalace(const std::string& id) {
        KingChangePalaceView* view = KingChangePalaceView::create(id);
        if (view) dialogs()->addDialogInView(view, true, false);
        pumpFrames(2);
        return view;
    }
    // A finger down in the middle of the pages, moved once by dx, lifted there; then the snap runs.
    static void swipe(KingChangePalaceView* view, float dx) {
        Node* pages = view->getScrollContainer();
        // Touches are given in world coordinates, so the middle of the pages is converted from the
        // node's own space.
        const Vec2 from = pages->convertToWorldSpace(Vec2(pages->getContentSize().width / 2, pages->getContentSize().height / 2));
        GLView* glview = Director::getInstance()->getOpenGLView();
        glview->touchBegan(1, from);
        glview->touchMoved(1, from + Vec2(dx, 0));
        glview->touchEnded(1, from + Vec2(dx, 0));
        pumpFrames(40);
    }

    HVRSafeObject<HVROfficeInfo> king;
    PostLog posts;
};

TEST_F(KingdomRenamePalaceTest, ARestingNameIsCheckedAndOnlyAnAcceptedShownNameMayBeConfirmed) {
    // accepted is the scripted answer, checked whether a request is expected at all, confirm
    // whether the button ends up enabled. The empty row scripts a yes and still expects no request
    // and no confirmation, so the refusal must come from the view. Ten CJK characters are 30 bytes
    // in UTF-8 and must be sent whole.
    struct Case {
        const char* name;
        std::string text;
        bool accepted;  ///< the server's answer
        bool checked;
        bool confirm;
    } cases[] = {
        {"empty", "", true, false, false},
        {"accepted", "Abc", true, true, true},
        {"refused", "Abc", false, true, false},
        {"ten CJK characters", "\xe7\x8e\x8b\xe5\x9b\xbd\xe7\x8e\x8b\xe5\x9b\xbd\xe7\x8e\x8b\xe5\x9b\xbd\xe7\x8e\x8b"
                               "\xe5\x9b\xbd\xe7\x8e\x8b\xe5\x9b\xbd",
         true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        server.setReply("kingdom.check.name", {{"success", c.accepted}});
        const size_t before = framesOf("kingdom.check.name").size();
        KingdomNameChangeView* view = openRename();
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(view->getEditBox()->getMaxLength(), KingdomNameChangeView::kMaxLength);
        EXPECT_FALSE(view->getNameButton()->isEnabled()) << "nothing accepted yet";
        typeAndRest(view, c.text, before + (c.checked ? 1 : 0));
        EXPECT_EQ(framesOf("kingdom.check.name").size(), before + (c.checked ? 1 : 0));
        if (c.checked) {
            EXPECT_EQ(lastSent("kingdom.check.name"), json({{"name", c.text}}));
        }
        pumpFrames(2);
        EXPECT_EQ(view->getNameButton()->isEnabled(), c.confirm) << "the next frames keep the answer";
        EXPECT_EQ(markShown(view, KingdomNameChangeView::kGoodMark), c.confirm);
        EXPECT_EQ(markShown(view, KingdomNameChangeView::kBadMark), !c.confirm);
        dialogs()->removeAllDialog();
        pumpFrames(2);
    }
}

TEST_F(KingdomRenamePalaceTest, KeystrokesSendNoChecksAndTheSameNameIsCheckedOnce) {
    server.setReply("kingdom.check.name", {{"success", true}});
    KingdomNameChangeView* view = openRename();
    ASSERT_NE(view, nullptr);
    for (const char* text : {"A", "Ab", "Abc"}) {
        view->getEditBox()->setText(text);
        // Three frames are shorter than the check's delay, so each new text arrives before the
        // last one has rested.
        pumpFrames(3);
    }
    EXPECT_TRUE(framesOf("kingdom.check.name").empty()) << "not while typing";
    typeAndRest(view, "Abc", 1);
    // Away and back to the same name before it rests: no second check.
    view->getEditBox()->setText("Ab");
    pumpFrames(3);
    typeAndRest(view, "Abc", 1);
    // typeAndRest was satisfied by the first check; this count shows that no second one went out.
    EXPECT_EQ(framesOf("kingdom.check.name").size(), 1u);
    EXPECT_TRUE(view->getNameButton()->isEnabled());
    // Another name is off at once, before its own answer.
    view->getEditBox()->setText("Abd");
    // One frame is far less than the delay, so the old acceptance is dropped by the change of text
    // itself, with no answer for Abd yet.
    pumpFrames(1);
    EXPECT_FALSE(view->getNameButton()->isEnabled());
    EXPECT_TRUE(markShown(view, KingdomNameChangeView::kBadMark));
}

TEST_F(KingdomRenamePalaceTest, TwoConfirmationsRenameToTheShownNameAndARefusalKeepsThePopUp) {
    // The refused pass comes first, and useScriptedError with false then takes the error away for
    // the second.
    for (bool refused : {true, false}) {
        SCOPED_TRACE(refused ? "refused" : "made");
        server.setReply("kingdom.check.name", {{"success", true}});
        ASSERT_TRUE(server.useScriptedError("kingdom.king.exec", refused));
        posts.names.clear();
        KingdomNameChangeView* view = openRename();
        ASSERT_NE(view, nullptr);
        // A success closes the pop-up, and its label is read after that; this reference keeps the
        // view alive until then.
        HVRSafeObject<KingdomNameChangeView> kept(view);
        const size_t checks = framesOf("kingdom.check.name").size();
        typeAndRest(view, "Abc", checks + 1);
        ASSERT_TRUE(view->getNameButton()->isEnabled());
        const size_t sent = framesOf("kingdom.king.exec").size();
        view->onChangeNameClick();
        EXPECT_EQ(questionText(), "110032 Abc");
        question()->keyPressedBtnOk();
        pumpFrames(2);
        EXPECT_EQ(questionText(), "110033");
        EXPECT_EQ(framesOf("kingdom.king.exec").size(), sent) << "not before the second yes";
        question()->keyPressedBtnOk();
        ASSERT_TRUE(waitFor("kingdom.king.exec", sent + 1));
        EXPECT_EQ(lastSent("kingdom.king.exec"), json({{"type", 3}, {"name", "Abc"}}));
        if (refused) closeErrorNotice();
        EXPECT_EQ(posts.count(notice::kKingdomNameChange), refused ? 0 : 1);
        // The new name is stored with the server id behind it: "Abc" on server 1 becomes "Abc#1",
        // while the request carries the bare "Abc".
        EXPECT_EQ(king->kingdomName, refused ? "Northreach" : "Abc#1");
        if (!refused) {
            EXPECT_EQ(view->getKingText()->getString(), "110023 Abc#1");
        }
        EXPECT_EQ(dialogs()->getCurrentDialog() == view, refused) << "a success closes it";
        dialogs()->removeAllDialog();
        pumpFrames(2);
    }
}

TEST_F(KingdomRenamePalaceTest, APalaceSwipeTurnsAPageOnlyPastTwentyPointsAndStaysInsideTheList) {
    // Pages are 640 wide, so offset -1920 is page index 3, where 304 sits; -2560 is index 4 and
    // the last, 309, and -1280 is index 2. A finger moving left makes the offset more negative.
    // confirm is true when the page on show is not the current palace, which is why 999, shown as
    // the first page, may be confirmed without a swipe.
    struct Case {
        const char* name;
        const char* palace;
        float dx;  ///< finger movement, negative to the left
        float offset;
        bool confirm;
    } cases[] = {
        {"no swipe", "304", 0, -1920, false},
        {"15 left snaps back", "304", -15, -1920, false},
        {"25 left: next", "304", -25, -2560, true},
        {"25 right: previous", "304", 25, -1280, true},
        {"past the last", "309", -25, -2560, false},
        {"before the first", "301", 200, 0, false},
        {"a palace not in the list starts on the first", "999", 0, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        KingChangePalaceView* view = openPalace(c.palace);
        ASSERT_NE(view, nullptr);
        if (c.dx != 0) swipe(view, c.dx);
        EXPECT_FLOAT_EQ(view->getTable()->getContentOffset().x, c.offset);
        EXPECT_EQ(view->getResetButton()->isEnabled(), c.confirm);
        dialogs()->removeAllDialog();
        pumpFrames(2);
    }
}

TEST_F(KingdomRenamePalaceTest, APalaceChangeIsAnnouncedAndTheOldPalaceCanBeChosenAgain) {
    for (bool refused : {true, false}) {
        SCOPED_TRACE(refused ? "refused" : "made");
        ASSERT_TRUE(server.useScriptedError("kingdom.king.exec", refused));
        posts.names.clear();
        KingChangePalaceView* view = openPalace("304");
        ASSERT_NE(view, nullptr);
        // From 304 the next page is 309: the ids in the list are not consecutive.
        swipe(view, -25);
        ASSERT_TRUE(view->getResetButton()->isEnabled());
        const size_t sent = framesOf("kingdom.king.exec").size();
        view->onResetPicClick();
        ASSERT_TRUE(waitFor("kingdom.king.exec", sent + 1));
        EXPECT_EQ(lastSent("kingdom.king.exec"), json({{"type", 5}, {"palace", "309"}}));
        if (refused) closeErrorNotice();
        EXPECT_EQ(posts.objectsOf(notice::kKingdomPalaceChange),
                  refused ? std::vector<std::string>{} : std::vector<std::string>{"309"});
        EXPECT_EQ(view->getPalaceId(), refused ? "304" : "309");
        EXPECT_EQ(view->getResetButton()->isEnabled(), refused) << "the shown page is current after a success";
        EXPECT_EQ(dialogs()->getCurrentDialog(), view) << "the view stays open";
        // Swiping back to 304 flips the button: after a success 309 is current and 304 can be
        // chosen, after a refusal 304 is still current and cannot.
        swipe(view, 25);
        EXPECT_EQ(view->getResetButton()->isEnabled(), !refused) << "back on 304";
        dialogs()->removeAllDialog();
        pumpFrames(2);
    }
}

}  // namespace
