// Reports shared in the alliance chat, opened from the chat controller against the development
// server: the "mail.read" of each kind, the reader opened on a detached record of the sharer and
// the report, the hint of a reply without content, and the pairs remembered per kind.
#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "controller/HVRChatController.h"
#include "controller/HVRGameController.h"
#include "mail/MailFixture.h"
#include "model/HVRMailAllianceMonsterInfo.h"
#include "view/dialog/mail/HVRAllianceExploreMailDlg.h"
#include "view/dialog/mail/HVRBattleReportMailDlg.h"
#include "view/dialog/mail/HVRDetectMailDlg.h"

using namespace engine;
using json = nlohmann::json;

namespace {

// One key=text pair per line. The hint keys stand for themselves, so a shown hint can be compared
// with its number. 105522 has real words, so a record title of "Scout report" proves that the text
// was looked up.
const char* const kSharedTexts = "105522=Scout report\n115282=115282\n115299=115299\n105513=105513\n";

// Each test sets the server's "mail.read" reply, calls one of the chat controller's three view
// methods with a sharer and a report uid, and waits for the request to be answered. It then checks
// what was sent and which dialog is current. While a request is out, the controller holds its pair
// in pendingReportUid and pendingSharerUid, indexed by kind.
class SharedReportsTest : public MailFixture {
protected:
    SharedReportsTest() : MailFixture(kSharedTexts) {}

    // The base set-up runs first, so the values written here are the last ones set before the test
    // body. The tests open their links with no outside view open and as a member of an alliance.
    void SetUp() override {
        MailFixture::SetUp();
        data()->outsideViewOpen = false;
        data()->playerInfo.setAllianceId("al-1");
    }
    // Runs even when an assertion ended the test early, so it lifts the silence on "mail.read"
    // that a test may have left on. Dialogs are removed and one step is run before the base class
    // takes its part down.
    void TearDown() override {
        server.setSilent("mail.read", false);
        HVRDialogController::getInstance()->removeAllDialog();
        step();
        MailFixture::TearDown();
    }
    static HVRBaseDialog* current() { return HVRDialogController::getInstance()->getCurrentDialog(); }
    // One battle as the server would send it, with the attacker u9 as winner and no generals on
    // either side. It is a dictionary; the tests wrap it in braces to get the list that "result"
    // must hold.
    static json battle() {
        return {{"atkUser", {{"uid", "u9"}, {"name", "Ann"}, {"pointId", "1205"}}},
                {"defUser", {{"uid", "u2"}, {"name", "Bo"}}},
                {"atkGen", json::array()}, {"defGen", json::array()}, {"winner", "u9"}, {"battleType", "1"}};
    }
};

TEST_F(SharedReportsTest, ABattleReportLinkOpensTheReaderOnADetachedRecord) {
    server.setReply("mail.read", {{"result", {battle()}}});
    chat()->viewBattleReport("u9", "r1");
    // Must be checked before waitFor, while the request is still out: once the reply has been
    // handled, the spinner is gone and the pair is cleared, as the end of this test expects.
    EXPECT_NE(HVRGameController::getInstance()->getWaitView(), nullptr) << "the spinner while asked";
    EXPECT_EQ(chat()->pendingReportUid[HVRChatController::kSharedBattle], "r1");
    ASSERT_TRUE(waitFor("mail.read", 1));
    // The type is sent as text, and JSON comparison keeps "4" and 4 apart. The record below holds
    // it as a number.
    EXPECT_EQ(sentParams("mail.read")[0], (json{{"uid", "r1"}, {"type", "4"}}));
    auto* reader = dynamic_cast<HVRBattleReportMailDlg*>(current());
    ASSERT_NE(reader, nullptr);
    HVRMailInfo* record = reader->getMail();
    EXPECT_EQ(record->type, 4);
    EXPECT_EQ(record->uid, "r1");
    EXPECT_EQ(record->ownerUid, "u9");
    EXPECT_TRUE(record->isDetailLoaded);
    EXPECT_TRUE(record->isShareReport);
    EXPECT_EQ(mail("r1"), nullptr) << "in no mail box";
    EXPECT_EQ(HVRGameController::getInstance()->getWaitView(), nullptr);
    EXPECT_TRUE(chat()->pendingReportUid[HVRChatController::kSharedBattle].empty());
}

TEST_F(SharedReportsTest, AReplyWithoutContentShowsTheKindsHintAndOpensNothing) {
    using Ask = void (HVRChatController::*)(std::string, std::string);
    // The member pointers let one loop drive all three view methods. The replies fail in different
    // ways: no "result", an empty list, a list whose entry is no dictionary, and a "result" that
    // is no list. Battle and explore share the hint 115282, while scout has 115299.
    const struct {
        const char* what;
        Ask ask;
        json reply;
        const char* type;
        const char* hint;
    } cases[] = {
            {"battle, empty", &HVRChatController::viewBattleReport, {{"result", json::array()}}, "4", "115282"},
            {"battle, missing", &HVRChatController::viewBattleReport, json::object(), "4", "115282"},
            {"scout, not a dictionary", &HVRChatController::viewDetectReport, {{"result", {"r"}}}, "8", "115299"},
            {"scout, empty", &HVRChatController::viewDetectReport, {{"result", json::array()}}, "8", "115299"},
            {"explore, not a list", &HVRChatController::viewAllianceExploreReport, {{"result", "x"}}, "36", "115282"},
    };
    size_t asked = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Neighbouring cases expect the same hint, so a card left from the case before would let a
        // missing one pass.
        removeHintCards();
        server.setReply("mail.read", c.reply);
        (chat()->*c.ask)("u9", "r1");
        // The wait counts requests since the start of the test, so the number has to grow with
        // each case: 1 for the first, 5 for the last. For the same reason the newest parameters
        // are read with back().
        ASSERT_TRUE(waitFor("mail.read", ++asked));
        EXPECT_EQ(sentParams("mail.read").back(), (json{{"uid", "r1"}, {"type", c.type}}));
        EXPECT_EQ(shownHintText(), c.hint);
        EXPECT_EQ(current(), nullptr);
    }
}

TEST_F(SharedReportsTest, AScoutLinkOpensWithoutSpinnerAndKeepsTheContent) {
    // The time arrives in milliseconds and is kept in seconds: 1700000000123 becomes 1700000000,
    // dropping the rest of 123. A content without a point type gives 0.
    const struct {
        const char* what;
        json content;
        int pointType;
    } cases[] = {
            {"with a point type", {{"createTime", "1700000000123"}, {"pointType", "3"}, {"user", {{"name", "Eve"}}}}, 3},
            {"without one", {{"createTime", "1700000000123"}, {"user", {{"name", "Eve"}}}}, 0},
    };
    size_t asked = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        server.setReply("mail.read", {{"result", {c.content}}});
        chat()->viewDetectReport("u9", "s1");
        // Checked straight after the call, with the request still out, which is where a battle
        // link does show its spinner.
        EXPECT_EQ(HVRGameController::getInstance()->getWaitView(), nullptr);
        ASSERT_TRUE(waitFor("mail.read", ++asked));
        EXPECT_EQ(sentParams("mail.read").back(), (json{{"uid", "s1"}, {"type", "8"}}));
        auto* reader = dynamic_cast<HVRDetectMailDlg*>(current());
        ASSERT_NE(reader, nullptr);
        HVRMailInfo* record = reader->getMail();
        EXPECT_EQ(record->type, 8);
        EXPECT_EQ(record->uid, "s1");
        EXPECT_EQ(record->ownerUid, "u9");
        EXPECT_EQ(record->title, "Scout report");
        EXPECT_TRUE(record->isShareReport);
        EXPECT_EQ(record->createTime, 1700000000);
        EXPECT_EQ(record->pointType, c.pointType);
        ASSERT_NE(record->scoutDetail.get(), nullptr);
        // Both cases use the uid s1, so a reader left open would be taken for the one the next
        // case has to open.
        HVRDialogController::getInstance()->removeAllDialog();
        step();
    }
}

TEST_F(SharedReportsTest, AnAllianceExploreLinkOpensItsReader) {
    // The index arrives as text and must end up as the number 2 in the record.
    server.setReply("mail.read", {{"result", {{{"createTime", "1700000000000"}, {"index", "2"}, {"xy", "1205"},
                                               {"attList", json::array()}}}}});
    chat()->viewAllianceExploreReport("u9", "e1");
    ASSERT_TRUE(waitFor("mail.read", 1));
    EXPECT_EQ(sentParams("mail.read")[0], (json{{"uid", "e1"}, {"type", "36"}}));
    auto* reader = dynamic_cast<HVRAllianceExploreMailDlg*>(current());
    ASSERT_NE(reader, nullptr);
    EXPECT_EQ(reader->getMail()->type, 36);
    EXPECT_EQ(reader->getMail()->uid, "e1");
    EXPECT_EQ(reader->getMail()->index, 2);
    EXPECT_EQ(reader->getMail()->createTime, 1700000000);
    EXPECT_TRUE(reader->getMail()->isShareReport);
}

TEST_F(SharedReportsTest, EachKindKeepsItsOwnPairAndALaterLinkReplacesItsKinds) {
    // With the server silent no reply clears the pairs, so they can be looked at after several
    // links.
    server.setSilent("mail.read", true);
    chat()->viewBattleReport("u1", "b1");
    chat()->viewDetectReport("u2", "s1");
    EXPECT_EQ(chat()->pendingReportUid[HVRChatController::kSharedBattle], "b1");
    EXPECT_EQ(chat()->pendingSharerUid[HVRChatController::kSharedBattle], "u1");
    EXPECT_EQ(chat()->pendingReportUid[HVRChatController::kSharedScout], "s1");
    EXPECT_EQ(chat()->pendingSharerUid[HVRChatController::kSharedScout], "u2");
    // A second battle link overwrites both halves of the battle pair and leaves the scout pair
    // alone, since each kind has its own slot.
    chat()->viewBattleReport("u3", "b2");
    EXPECT_EQ(chat()->pendingReportUid[HVRChatController::kSharedBattle], "b2");
    EXPECT_EQ(chat()->pendingSharerUid[HVRChatController::kSharedBattle], "u3");
    EXPECT_EQ(chat()->pendingReportUid[HVRChatController::kSharedScout], "s1");
    EXPECT_TRUE(chat()->pendingReportUid[HVRChatController::kSharedAllianceExplore].empty());

    // The replaced request's late reply opens nothing; the newer one opens its report.
    server.setSilent("mail.read", false);
    server.setReply("mail.read", {{"result", {battle()}}});
    // The same link is followed again now that the server answers. A pair that is already pending
    // does not hold the request back.
    chat()->viewBattleReport("u3", "b2");
    ASSERT_TRUE(pumpUntil([] { return dynamic_cast<HVRBattleReportMailDlg*>(current()) != nullptr; }));
    // Four requests in all: b1, s1, b2 and b2 once more.
    EXPECT_EQ(framesOf("mail.read").size(), 4u);
    auto* reader = dynamic_cast<HVRBattleReportMailDlg*>(current());
    EXPECT_EQ(reader->getMail()->uid, "b2");
    EXPECT_EQ(reader->getMail()->ownerUid, "u3");
}

}  // namespace
