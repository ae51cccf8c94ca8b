// The create dialog against the development server: the name checks ("al.name") follow the text
// in the box, the cost labels, and "al.create" with its refusal and success.

#include "Ext/GUI/HVRLabel.h"
#include "alliancejoin/JoinRoadFixture.h"
#include "view/dialog/alliance/HVRCreateAllianceDlg.h"

using namespace engine;
using nlohmann::json;

namespace {

// Drives the dialog through its text box and its click handler, then compares what the widgets
// show with the frames the server recorded.
class CreateAllianceRoadTest : public JoinRoadFixture {
protected:
    HVRCreateAllianceDlg* openCreate() { return open(HVRCreateAllianceDlg::create(11)); }
    // Sets the text and runs one step, but doesn't wait for an answer, so a caller that expects a
    // check follows with waitFor.
    void type(HVRCreateAllianceDlg* dialog, const std::string& name) {
        dialog->getNameBox()->setText(name);
        step();
    }
    // The holder and the tagged child must both be visible; a tag with no child counts as not
    // shown.
    static bool markShown(HVRCreateAllianceDlg* dialog, int tag) {
        Node* mark = dialog->getNameMarks()->getChildByTag(tag);
        return dialog->getNameMarks()->isVisible() && mark && mark->isVisible();
    }
};

TEST_F(CreateAllianceRoadTest, EachNewNameOfThreeBytesIsCheckedOnceAndTheAnswerSetsCreate) {
    server.setReply("al.name", {{"result", "1"}});
    HVRCreateAllianceDlg* dialog = openCreate();
    ASSERT_NE(dialog, nullptr);
    EXPECT_FALSE(dialog->getCreateButton()->isEnabled());
    EXPECT_FALSE(dialog->getNameMarks()->isVisible());

    type(dialog, "ab");
    pumpFrames(5);
    EXPECT_TRUE(framesOf("al.name").empty()) << "two bytes are never sent";

    type(dialog, "abc");
    ASSERT_TRUE(waitFor("al.name", 1));
    EXPECT_EQ(lastSent("al.name"), json({{"name", "abc"}}));
    // The text stays "abc" over these frames, so a check repeated on each frame would raise the
    // count above one.
    pumpFrames(5);
    EXPECT_EQ(framesOf("al.name").size(), 1u) << "the same text goes once";
    EXPECT_FALSE(dialog->getCreateButton()->isEnabled()) << "result 1: taken";
    EXPECT_TRUE(markShown(dialog, HVRCreateAllianceDlg::kUnusableMark));

    // The reply is changed before the next text is typed, so that "abcd" is the first name to be
    // answered as free.
    server.setReply("al.name", {{"result", "0"}});
    type(dialog, "abcd");
    ASSERT_TRUE(waitFor("al.name", 2));
    EXPECT_TRUE(dialog->getCreateButton()->isEnabled());
    EXPECT_TRUE(markShown(dialog, HVRCreateAllianceDlg::kUsableMark));

    // "abc" was already checked, but the last text sent was "abcd". It goes out again, so a name
    // is held back only while it equals the last one sent.
    type(dialog, "abc");
    ASSERT_TRUE(waitFor("al.name", 3)) << "erasing a letter checks the three left";
    EXPECT_EQ(lastSent("al.name"), json({{"name", "abc"}}));
}

TEST_F(CreateAllianceRoadTest, LateAnswerForAnEarlierTextEnablesNothing) {
    server.setReply("al.name", {{"result", "0"}});
    server.setDelay("al.name", 300);
    HVRCreateAllianceDlg* dialog = openCreate();
    ASSERT_NE(dialog, nullptr);
    type(dialog, "abc");
    ASSERT_TRUE(server.waitForReceived("al.name", 2000));
    // Switched on only after the server has received "abc". That check keeps its delayed answer,
    // and only the later one goes unanswered.
    server.setSilent("al.name", true);  // the check of "abcd" never answers
    type(dialog, "abcd");
    ASSERT_TRUE(pumpUntil([&] { return framesOf("al.name").size() >= 2; }));
    // The condition is never true, so this runs until its time limit: 700 ms leaves room for the
    // answer delayed by 300 ms to arrive.
    pumpUntil([] { return false; }, 100000, std::chrono::milliseconds(700));  // past the 300 ms answer
    EXPECT_EQ(dialog->getLastSentName(), "abcd");
    EXPECT_FALSE(dialog->getCreateButton()->isEnabled()) << "the \"0\" was for \"abc\"";
    EXPECT_FALSE(dialog->getNameMarks()->isVisible());
}

// With a castle of level 7, a "k6" of 8 still costs the 200 gold of "k5" and names level 8, while
// a "k6" of 7 makes founding free.
TEST_F(CreateAllianceRoadTest, CostByCastleLevel) {
    struct Case {
        const char* what;
        int levelAboveCastle;  ///< "k6" minus the castle level
        std::string cost;
        // Empty means the text is built in the loop, because the castle level isn't known when the
        // table is written.
        std::string explanation;
        bool goldIcon;
    };
    const Case cases[] = {
        {"below the free level", 1, "200", "", true},
        {"at the free level", 0, "Free", "Free", false},
    };
    const int castle = HVRBuildingController::getInstance()->getMainCityLv(true);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Must be set before create(), as the labels are read from a dialog that is never opened
        // or stepped.
        data()->allianceCost[4] = castle + c.levelAboveCastle;
        HVRSafeObject<HVRCreateAllianceDlg> dialog(HVRCreateAllianceDlg::create(11));
        ASSERT_TRUE(dialog);
        EXPECT_EQ(dialog->getCostLabel()->getString(), c.cost);
        const std::string explanation =
            c.explanation.empty() ? "/free from level " + std::to_string(castle + 1) : c.explanation;
        EXPECT_EQ(dialog->getCostIntroLabel()->getString(), explanation);
        EXPECT_EQ(dialog->getGoldIcon()->isVisible(), c.goldIcon);
    }
}

// One refused and one accepted creation, each in its own dialog. Frame counts run on through the
// whole test, so the second dialog waits for the second "al.name" and the second "al.create".
TEST_F(CreateAllianceRoadTest, RefusedCreationGivesTheButtonBackAndSuccessFillsTheAlliance) {
    server.setReply("al.name", {{"result", "0"}});
    HVRCreateAllianceDlg* dialog = openCreate();
    ASSERT_NE(dialog, nullptr);
    type(dialog, "Wolves");
    ASSERT_TRUE(waitFor("al.name", 1));
    // Creation starts from a name the server has called usable; the handler is called directly
    // below, so this line is what proves the button could be pressed.
    ASSERT_TRUE(dialog->getCreateButton()->isEnabled());
    dialog->getIntroBox()->setText("We hunt");

    server.setReply("al.create", {{"errorCode", "E100099"}});
    dialog->ontClickCreate(nullptr, Control::EventType::TOUCH_UP_INSIDE);
    // Read before any frame is pumped: the click itself locks the button and shows the spinner,
    // not the answer.
    EXPECT_FALSE(dialog->getCreateButton()->isEnabled());
    ASSERT_NE(dialog->getSpinner(), nullptr);
    EXPECT_NE(dialog->getSpinner()->getParent(), nullptr);
    ASSERT_TRUE(waitFor("al.create", 1));
    const json sent = lastSent("al.create");
    EXPECT_EQ(sent.value("name", ""), "Wolves");
    EXPECT_EQ(sent.value("intro", ""), "We hunt");
    // The fallback "-" differs from the expected empty text, so a request without the field would
    // fail here.
    EXPECT_EQ(sent.value("abbr", "-"), "");
    EXPECT_EQ(sent.value("icon", "-"), "");
    EXPECT_TRUE(dialog->getCreateButton()->isEnabled());
    // The spinner object is still held by the dialog after the answer; only its parent is gone.
    EXPECT_EQ(dialog->getSpinner()->getParent(), nullptr);
    HVRDialogController::getInstance()->removeAllDialog();
    step();

    dialog = openCreate();
    type(dialog, "Wolves");
    ASSERT_TRUE(waitFor("al.name", 2));
    server.setReply("al.create", {{"alliance", {{"uid", "al-20"}, {"alliancename", "Wolves"}, {"abbr", "WLV"}}}});
    dialog->ontClickCreate(nullptr, Control::EventType::TOUCH_UP_INSIDE);
    ASSERT_TRUE(waitFor("al.create", 2));
    // The id comes from the "uid" of the reply, and the notice below puts its "alliancename" into
    // the text "Founded {1}".
    EXPECT_EQ(data()->playerInfo.getAllianceId(), "al-20");
    auto* notice = openDialogOf<HVRYesNoDlg>();
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(notice->getMessageLabel()->getString(), "Founded Wolves");
}

}  // namespace
