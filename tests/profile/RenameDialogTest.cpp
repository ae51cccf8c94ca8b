// The rename dialog through the real Java client, TCP and the development server: the live name
// check as the player types and leaves the field, and the rename paid with the item or gold, or a
// captive's rename.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Ext/GUI/HVRInputFieldMultiLine.h"
#include "Ext/GUI/HVRLabel.h"
#include "Ext/HVRGameDataNotifications.h"
#include "controller/HVRDialogController.h"
#include "controller/HVRToolController.h"
#include "model/HVRClock.h"
#include "model/HVRToolInfo.h"
#include "net/CityRoadFixture.h"
#include "support/PostLog.h"
#include "view/dialog/HVRChangeNickNameDlg.h"
#include "view/dialog/HVRYesNoDlg.h"

using namespace engine;
using nlohmann::json;

namespace {

// E100001 is the text that the notice shows after the scripted refusal of a rename.
constexpr const char* kRenameTexts =
    "105214=Type a name\n105219=Rename for {0} gold?\n105220=New name\n105221=Rename\n105223=Too short\n"
    "105224={0} left\n105227=Renamed\n105251=Name taken\n113988=Too long\n113995=No brackets\n"
    "101263=Price\nE100001=Try again\n";
// The price of 100 is what the gold label shows and what the question before the rename names. The
// tests set the gold just around it: 500 is plenty, 99 is one short.
constexpr const char* kRenameDatabase =
    "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
    "<Database>\n"
    "  <Group name=\"goods\">\n"
    "    <ItemSpec id=\"200021\" name=\"rename\" icon=\"item_rename\" price=\"100\"/>\n"
    "  </Group>\n"
    "</Database>\n";

// What the dialog on top was when each post ran.
class OrderLog : public PostLog {
public:
    // Runs parallel to the logged names: the entry at an index belongs to the post at the same
    // index, and an empty string means that no dialog was open.
    std::vector<std::string> dialogsAtPost;

protected:
    void onPost(Ref* object, const std::string& name) override {
        PostLog::onPost(object, name);
        // Read during the post itself. Afterwards a notice may already cover the rename, and the
        // order of the two could no longer be told.
        HVRBaseDialog* top = HVRDialogController::getInstance()->getCurrentDialog();
        dialogsAtPost.push_back(top ? top->getDescription() : "");
    }
};

class RenameDialogTest : public CityRoadFixture {
protected:
    RenameDialogTest() : CityRoadFixture(kRenameTexts, kRenameDatabase) {}

    void SetUp() override {
        CityRoadFixture::SetUp();
        // Removes a rename item left from an earlier test. Without one the rename is paid in gold,
        // which is the starting point here; giveRenameItem switches a test to the item.
        HVRToolController::purgeData();
        data()->playerInfo.name = "Old";
        data()->playerInfo.gold = 500;
    }
    void TearDown() override {
        HVRDialogController::getInstance()->removeAllDialog();
        pumpFrames(2);
        CityRoadFixture::TearDown();
    }

    static HVRDialogController* dialogs() { return HVRDialogController::getInstance(); }
    static void giveRenameItem(int count) {
        // The uid "goods-7" comes back as "goodsUid" in the rename request, which shows that the
        // item and not gold pays.
        HVRToolController::getInstance()->addTool(HVRChangeNickNameDlg::kRenameItem, count, "goods-7");
    }
    static HVRChangeNickNameDlg* open(const std::string& target = "") {
        HVRChangeNickNameDlg* dialog = HVRChangeNickNameDlg::create("200021", target);
        if (dialog) dialogs()->addDialog(dialog, false, true);
        return dialog;
    }
    // Typed into the field as one insertion (a check per character).
    static void type(HVRChangeNickNameDlg* dialog, const std::string& text) {
        // The dispatcher hands its text to the field that has the keyboard, so the field must be
        // opened first.
        dialog->getInputField()->openIME();
        IMEDispatcher::sharedDispatcher()->dispatchInsertText(text);
    }
    static void backspace() { IMEDispatcher::sharedDispatcher()->dispatchDeleteBackward(); }
    // The keyboard closes (opened again first when it was closed).
    static void leave(HVRChangeNickNameDlg* dialog) {
        // The name is judged when the keyboard closes. A field that is already closed is opened
        // once more, so that a second call judges the same text again, for instance after a late
        // answer.
        if (!dialog->getInputField()->getIsEditing()) dialog->getInputField()->openIME();
        dialog->getInputField()->closeIME();
    }
    static std::string message(HVRChangeNickNameDlg* dialog) { return dialog->getMessageLabel()->getString(); }
    static bool red(HVRChangeNickNameDlg* dialog) {
        return dialog->getMessageLabel()->getColor() == HVRChangeNickNameDlg::kRefusedColour;
    }
    static bool offered(HVRChangeNickNameDlg* dialog) { return dialog->getOkButton()->isEnabled(); }
    // Lists the names sent for a check in the order of their frames; one without a name appears as
    // an empty string.
    std::vector<std::string> checked() const {
        std::vector<std::string> names;
        for (const json& frame : framesOf("user.check.nickName")) names.push_back(frame["params"].value("nickName", ""));
        return names;
    }
    static HVRYesNoDlg* shownNotice() { return dynamic_cast<HVRYesNoDlg*>(dialogs()->getCurrentDialog()); }
};

// The field counts bytes, the server counts in its own way, and the allowance makes up the
// difference: the expected values follow 16 plus the bytes typed minus the server's length. Six
// letters of three bytes are 18 bytes with a length of 4, so 16 + 18 - 4 gives 30, and 12 are
// left. For plain letters both counts agree and the allowance stays 16.
TEST_F(RenameDialogTest, LeavingTheFieldJudgesTheNameByTheServersLastCheck) {
    struct Case {
        const char* name;
        json reply;            ///< the check's answer
        std::string typed;
        std::string shown;
        bool refused;          ///< red, confirm withheld
        int allowance;
    } cases[] = {
        {"two letters are too short", {{"exist", "0"}, {"length", "2"}}, "ab", "Too short", true, 16},
        {"sixteen letters fill the allowance", {{"exist", "0"}, {"length", "16"}}, "abcdefghijklmnop", "0 left",
         false, 16},
        {"six three-byte letters get room from the server", {{"exist", "0"}, {"length", "4"}}, "日本語日本語",
         "12 left", false, 30},
        {"a name taken", {{"exist", "-1"}, {"length", "5"}}, "Rider", "Name taken", true, 16},
        {"a bracket first is never checked", {{"exist", "0"}, {"length", "2"}}, "(x", "No brackets", true, 16},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        server.setReply("user.check.nickName", c.reply);
        // Counted per row, because the frames of the earlier rows remain in the list.
        const size_t before = framesOf("user.check.nickName").size();
        HVRChangeNickNameDlg* dialog = open();
        ASSERT_NE(dialog, nullptr);
        EXPECT_FALSE(offered(dialog)) << "confirm starts disabled";
        type(dialog, c.typed);
        // The answers must be in before the field is left, since the judgement rests on the last
        // one received.
        settleReplies();
        leave(dialog);
        EXPECT_EQ(message(dialog), c.shown);
        EXPECT_EQ(red(dialog), c.refused);
        EXPECT_EQ(offered(dialog), !c.refused);
        EXPECT_EQ(dialog->getAllowance(), c.allowance);
        // A name that starts with a bracket is refused without asking the server, so the number of
        // frames must not grow. For the other rows the last name sent is the full text, not one of
        // its beginnings.
        if (c.typed[0] == '(') EXPECT_EQ(framesOf("user.check.nickName").size(), before);
        else EXPECT_EQ(dialog->getLastSentName(), c.typed);
        dialogs()->removeAllDialog();
        pumpFrames(2);
    }
    // The bracket row ran last but sent nothing, so the newest check is still that of the row
    // before it.
    EXPECT_EQ(checked().back(), "Rider");
}

TEST_F(RenameDialogTest, AByteBeyondTheAllowanceIsRefusedUntilTheServerAllowsIt) {
    server.setReply("user.check.nickName", {{"exist", "0"}, {"length", "15"}});
    HVRChangeNickNameDlg* dialog = open();
    ASSERT_NE(dialog, nullptr);
    // Fifteen bytes with a length of 15 leave the allowance at 16, one byte short of being full,
    // which is what lets one more character in.
    type(dialog, "abcdefghijklmno");
    settleReplies();
    EXPECT_EQ(dialog->getAllowance(), 16);
    // The field stops at the allowance before a character, so a two-byte one makes 17 bytes; the
    // field is left before its check answers.
    server.setReply("user.check.nickName", {{"exist", "0"}, {"length", "16"}});
    type(dialog, "é");
    EXPECT_EQ(dialog->getInputField()->getText().size(), 17u);
    EXPECT_TRUE(red(dialog)) << "past the allowance while typing";
    // The check for the longer name is still on its way, so the 17 bytes are measured against the
    // old allowance of 16.
    leave(dialog);
    EXPECT_EQ(message(dialog), "Too long");
    EXPECT_FALSE(offered(dialog));
    // The answer for the longer name makes room for it.
    settleReplies();
    // The answer has raised the allowance to 16 + 17 - 16, that is 17. The name has to be judged
    // anew for this to count, and now exactly 0 bytes are left.
    leave(dialog);
    EXPECT_EQ(dialog->getAllowance(), 17);
    EXPECT_EQ(message(dialog), "0 left");
    EXPECT_TRUE(offered(dialog));
}

// There are three states and not two: accepted, refused, and without a verdict. In the last one
// the name is not marked as refused and the allowance stays, but confirm is withheld all the same.
TEST_F(RenameDialogTest, ACheckWithoutAVerdictKeepsWhatTheLastAnswerSaidAndWithholdsConfirm) {
    server.setReply("user.check.nickName", {{"exist", "0"}, {"length", "5"}});
    HVRChangeNickNameDlg* dialog = open();
    ASSERT_NE(dialog, nullptr);
    type(dialog, "Rider");
    settleReplies();
    leave(dialog);
    ASSERT_TRUE(offered(dialog));
    // The starting point for the rows below: one good answer that has been accepted, so that a
    // lost allowance or a changed verdict would be noticed.
    ASSERT_EQ(dialog->getAllowance(), 16);

    struct Case {
        const char* name;
        json reply;  ///< null: no answer until the time-out
    } cases[] = {
        {"a time-out", nullptr},
        {"a length of no number", {{"exist", "0"}, {"length", "four"}}},
        {"no exist", {{"length", "3"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.reply.is_null()) server.setSilent("user.check.nickName", true);
        else server.setReply("user.check.nickName", c.reply);
        type(dialog, "s");
        if (c.reply.is_null()) {
            // The request must have reached the server before the clock jumps, or there would be
            // nothing waiting that could time out. Moving the clock by 61 seconds replaces the
            // real wait.
            ASSERT_TRUE(server.waitForReceived("user.check.nickName", 5000));
            HVRClock::advanceMonotonic(61);
        }
        settleReplies();
        leave(dialog);
        EXPECT_EQ(dialog->getAllowance(), 16);
        EXPECT_FALSE(dialog->isNameRefused());
        EXPECT_FALSE(offered(dialog)) << "no verdict on the name yet";
        // The number is worked out from the text in the field: "Riders" has 6 bytes, so the first
        // row expects "10 left".
        EXPECT_EQ(message(dialog), std::to_string(16 - static_cast<int>(dialog->getInputField()->getText().size())) +
                                       " left");
        // Switched off again so that the next row gets the reply it sets.
        server.setSilent("user.check.nickName", false);
        backspace();
    }
    // A check that answers again lets the name through.
    server.setReply("user.check.nickName", {{"exist", "0"}, {"length", "6"}});
    type(dialog, "x");
    settleReplies();
    leave(dialog);
    EXPECT_TRUE(offered(dialog));
}

// Without the item the way has two steps: confirm opens the question about the price, and only its
// OK sends the request.
TEST_F(RenameDialogTest, WithoutTheItemConfirmAsksThePriceAndRenamesThroughTheItemController) {
    server.setReply("user.check.nickName", {{"exist", "0"}, {"length", "5"}});
    HVRChangeNickNameDlg* dialog = open();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->getGoldLabel()->isVisible());
    EXPECT_EQ(dialog->getGoldLabel()->getString(), "100");
    type(dialog, "Rider");
    settleReplies();
    leave(dialog);
    dialog->onOkBtnClick();
    HVRYesNoDlg* ask = shownNotice();
    ASSERT_NE(ask, nullptr);
    EXPECT_EQ(ask->getMessageLabel()->getString(), "Rename for 100 gold?");
    EXPECT_TRUE(framesOf("user.modify.nickName").empty()) << "nothing before the answer";
    // The log starts observing before OK is pressed, so that both posts are caught, and in their
    // order.
    OrderLog posts;
    posts.observe(notice::kChangeNameBack);
    posts.observe(notice::kChangePlayerName);
    ask->keyPressedBtnOk();
    ASSERT_TRUE(waitFor("user.modify.nickName", 1));
    // The empty "goodsUid" says that no item is used and the rename is paid in gold.
    EXPECT_EQ(lastSent("user.modify.nickName"), (json{{"nickName", "Rider"}, {"goodsUid", ""}}));
    EXPECT_EQ(data()->playerInfo.name, "Rider");
    EXPECT_EQ(posts.names, (std::vector<std::string>{notice::kChangeNameBack, notice::kChangePlayerName}));
    EXPECT_EQ(dialogs()->getCurrentDialog(), nullptr) << "the rename closed";
}

// The rename dialog must hear of the refusal while it is still on top; it can then enable confirm
// again before the error notice covers it. The item is there, so no question about the price comes
// first.
TEST_F(RenameDialogTest, ARefusedRenameReopensConfirmBeforeItsErrorShows) {
    giveRenameItem(1);
    server.setReply("user.check.nickName", {{"exist", "0"}, {"length", "5"}});
    ASSERT_TRUE(server.useScriptedError("user.modify.nickName", true));
    HVRChangeNickNameDlg* dialog = open();
    ASSERT_NE(dialog, nullptr);
    EXPECT_FALSE(dialog->getGoldLabel()->isVisible()) << "the item pays";
    type(dialog, "Rider");
    settleReplies();
    leave(dialog);
    OrderLog posts;
    posts.observe(notice::kChangeNameBack);
    dialog->onOkBtnClick();
    // Confirm is off while the request runs, so a second press cannot send the rename twice.
    EXPECT_FALSE(offered(dialog)) << "waiting for the rename";
    ASSERT_TRUE(waitFor("user.modify.nickName", 1));
    EXPECT_EQ(lastSent("user.modify.nickName"), (json{{"nickName", "Rider"}, {"goodsUid", "goods-7"}}));
    // The post that ends the waiting comes on a refusal too, but the one about a changed player
    // name is not part of this test's log.
    EXPECT_EQ(posts.names, std::vector<std::string>{notice::kChangeNameBack});
    EXPECT_EQ(posts.dialogsAtPost, std::vector<std::string>{"HVRChangeNickNameDlg"}) << "before the error notice";
    ASSERT_NE(shownNotice(), nullptr);
    EXPECT_EQ(shownNotice()->getMessageLabel()->getString(), "Try again");
    EXPECT_TRUE(offered(dialog));
    EXPECT_EQ(data()->playerInfo.name, "Old");
}

TEST_F(RenameDialogTest, ConfirmRefusesShortNamesAndTooLittleGoldLeadsToTheStore) {
    HVRChangeNickNameDlg* dialog = open();
    ASSERT_NE(dialog, nullptr);
    type(dialog, "ab");
    // Confirm is pressed without leaving the field, so the length has to be judged by the press
    // itself: two letters are refused, and three, after the "c" below, are enough.
    dialog->onOkBtnClick();
    ASSERT_NE(shownNotice(), nullptr);
    EXPECT_EQ(shownNotice()->getMessageLabel()->getString(), "Too short");
    // Removes the notice alone; the rename underneath stays open with its text.
    dialogs()->removeDialog(shownNotice(), false);

    type(dialog, "c");
    data()->playerInfo.gold = 99;
    // The rename closes itself further down. This reference keeps the object alive, so that its
    // missing parent can still be read afterwards.
    HVRSafeObject<HVRChangeNickNameDlg> kept(dialog);
    dialog->onOkBtnClick();
    ASSERT_NE(shownNotice(), nullptr);
    // The price is asked even with 99 gold. Only OK finds that 100 cannot be paid; it then closes
    // the rename and opens another notice, and no request goes out.
    shownNotice()->keyPressedBtnOk();
    settleReplies();
    EXPECT_TRUE(framesOf("user.modify.nickName").empty());
    EXPECT_EQ(kept->getParent(), nullptr) << "the rename closed";
    ASSERT_NE(shownNotice(), nullptr) << "the gold store notice";
    EXPECT_EQ(data()->playerInfo.name, "Old");
}

// The target decides the path: with a captive's uid the new name goes out as "user.hero", and the
// own name and its request stay untouched although the item is there. The reply's uid finds the
// leader to rename, and its gold, sent as the string "450", becomes the new balance.
TEST_F(RenameDialogTest, ACaptiveIsRenamedByItsUidAndTheBagOpensTheOwnRename) {
    giveRenameItem(1);
    server.setReply("user.check.nickName", {{"exist", "0"}, {"length", "6"}});
    server.setReply("user.hero", {{"type", "7"}, {"heroUid", "cap-9"}, {"nickName", "Jester"}, {"gold", "450"}});
    // The captive must be among the leaders beforehand, as the reply changes the name of this
    // record.
    data()->leaders["cap-9"].heroUid = "cap-9";
    data()->leaders["cap-9"].name = "Captive";
    HVRChangeNickNameDlg* dialog = open("cap-9");
    ASSERT_NE(dialog, nullptr);
    type(dialog, "Jester");
    settleReplies();
    leave(dialog);
    dialog->onOkBtnClick();
    ASSERT_TRUE(waitFor("user.hero", 1));
    EXPECT_EQ(lastSent("user.hero"), (json{{"targetUid", "cap-9"}, {"type", "7"}, {"newName", "Jester"}}));
    EXPECT_EQ(data()->leaders["cap-9"].name, "Jester");
    EXPECT_EQ(data()->playerInfo.gold, 450);
    EXPECT_TRUE(framesOf("user.modify.nickName").empty());
    EXPECT_EQ(data()->playerInfo.name, "Old");

    // The bag's rename, opened by its registry row with the item id and no target.
    Dictionary* args = Dictionary::create();
    args->setObject(String::create("200021"), "kind");
    args->setObject(String::create(""), "target");
    // Opens the dialog by its name with the arguments in a dictionary, a path that the create call
    // in open() does not cover. The keys "kind" and "target" have to arrive as the item id and the
    // empty target.
    ASSERT_GE(dialogs()->openDialog("HVRChangeNickNameDlg", args, false, true), 0);
    auto* own = dynamic_cast<HVRChangeNickNameDlg*>(dialogs()->getCurrentDialog());
    ASSERT_NE(own, nullptr);
    EXPECT_EQ(own->getKind(), "200021");
    EXPECT_EQ(own->getTarget(), "") << "the player's own name, no captive's";
}

}  // namespace
