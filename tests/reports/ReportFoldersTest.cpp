// The monster, gathering and resource-help folders against the development server: row heights
// by outcome and content, pages asked by pulling the list past its end ("mread.batch"), the wait
// that an empty page ends too, the folder saved, unsaved, deleted and read as a whole, one
// gathering report deleted on its own.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Ext/HVRNotificationCenter.h"
#include "mail/MailFixture.h"
#include "model/HVRMailMonsterCellInfo.h"
#include "model/HVRMailMonsterInfo.h"
#include "model/HVRMailResourceCellInfo.h"
#include "model/HVRMailResourceHelpCellInfo.h"
#include "model/HVRMailResourceInfo.h"
#include "view/dialog/mail/MailMonsterCell.h"
#include "view/dialog/mail/MailMonsterFailCell.h"
#include "view/dialog/mail/MailMonsterFirstKillCell.h"
#include "view/dialog/mail/MailMonsterListView.h"
#include "view/dialog/mail/MailMonsterVictoryCell.h"
#include "view/dialog/mail/MailResourceCell.h"
#include "view/dialog/mail/MailResourceHelpCell.h"
#include "view/dialog/mail/MailResourceHelpView.h"
#include "view/dialog/mail/MailResourcePopUpView.h"

using namespace engine;
using json = nlohmann::json;

namespace {

// Most ids stand for themselves, so a test can compare a shown text or hint with the bare id, such
// as "105575". Only 10000030 and 105521 carry placeholders, which take the level and the two
// values put into them.
const char* const kFolderTexts =
        "105513=105513\n103715=103715\n105516=105516\n114121=114121\n105575=105575\n105576=105576\n"
        "115189=115189\n105318=105318\n115376=115376\n115377=115377\n115378=115378\n115379=115379\n"
        "10000030=Lv.{0}\n105521={0},{1}\n";

// The tests share one path: a folder builder puts a record in the box through held(), show() puts
// its view on screen, and the view's handlers are then called directly. What follows is checked in
// three places: the view's rows, the shared data and the frames the server was sent.
class ReportFoldersTest : public MailFixture {
protected:
    ReportFoldersTest() : MailFixture(kFolderTexts) {}

    void SetUp() override {
        MailFixture::SetUp();
        data()->outsideViewOpen = false;
        for (const char* name : {notice::kMailListChange, notice::kMailListAdd}) posts.observe(name);
    }
    void TearDown() override {
        // Closing a folder that has unread reports sends "chatMail.read" and changes the counters,
        // so the views have to go while the base fixture is still up.
        closeAll();
        MailFixture::TearDown();
    }
    // The tests use no view or row pointer from before this call once it has run; whatever is
    // checked afterwards is read from the box or from the sent frames.
    void closeAll() {
        HVRDialogController::getInstance()->removeAllDialog();
        step();
    }
    // The template keeps the concrete view type, so one call can create, show and return it. A
    // null view comes back as null, for the ASSERT_NE in the test to report.
    template <typename View>
    View* show(View* view) {
        if (!view) return nullptr;
        HVRDialogController::getInstance()->addDialogInView(view, true);
        step();
        return view;
    }

    // A monster report: a victory unless the extra fields say otherwise.
    static json monster(const std::string& uid, const json& extra = json::object()) {
        // The "mchp" of "0" makes this a victory. The defeat case gives "40" there and gets the
        // fail cell.
        json report = {{"uid", uid}, {"type", "18"}, {"createTime", "1700000000"}, {"xy", "1205"},
                       {"def", {{"id", "250001"}, {"mchp", "0"}}}, {"att", {{"exp", "0"}}}};
        // An extra field replaces the whole value under its key and is not merged into it. A case
        // that changes "def" therefore has to repeat the "id" beside its "mchp".
        for (const auto& [key, value] : extra.items()) report[key] = value;
        return report;
    }
    // The uids run from m<from> on, so monsters(20, 20) gives m20 to m39 and does not repeat the
    // first page's m0 to m19.
    static json monsters(int count, int from = 0) {
        json list = json::array();
        for (int i = from; i < from + count; ++i) list.push_back(monster("m" + std::to_string(i)));
        return list;
    }
    static json rewards(int count) {
        json list = json::array();
        for (int i = 0; i < count; ++i) list.push_back({{"type", "0"}, {"value", "100"}});
        return list;
    }
    // The monster folder in the mail box, with its counters.
    HVRMailMonsterCellInfo* monsterFolder(const json& reports, int total, int unread = 0, int save = 0) {
        auto* folder = dynamic_cast<HVRMailMonsterCellInfo*>(held({{"uid", "f18"}, {"type", "18"}, {"status", "1"},
                                                                   {"totalNum", std::to_string(total)},
                                                                   {"unread", std::to_string(unread)},
                                                                   {"save", std::to_string(save)}, {"monster", reports}}));
        // The counters are set after held(), so they start from 5 and 4 whatever holding the
        // folder did to them. The tests count down from these: reading 2 unread leaves sysR at 3,
        // deleting a folder with 3 unread leaves it at 2.
        data()->mailCount.sysR = 5;
        data()->mailCount.sysT = 4;
        return folder;
    }
    // The total is the number of reports given. The reports go under "collect", where the monster
    // folder has them under "monster".
    HVRMailResourceCellInfo* gatheringFolder(const json& reports, int save = 0) {
        return dynamic_cast<HVRMailResourceCellInfo*>(held({{"uid", "f5"}, {"type", "5"}, {"status", "1"},
                                                            {"totalNum", std::to_string(reports.size())},
                                                            {"save", std::to_string(save)}, {"collect", reports}}));
    }
    HVRMailResourceHelpCellInfo* helpFolder(const json& reports) {
        return dynamic_cast<HVRMailResourceHelpCellInfo*>(held({{"uid", "f21"}, {"type", "21"}, {"status", "1"},
                                                                {"totalNum", std::to_string(reports.size())},
                                                                {"collect", reports}}));
    }
    // Asks the view for the height directly, so it also works for a row that is scrolled out of
    // sight and has no cell.
    static float heightAt(MailReportFolderView* view, ssize_t index) {
        return view->tableCellSizeForIndex(view->getTable(), index).height;
    }
    static Touch touchAt(const Vec2& point) {
        Touch touch;
        touch.setTouchInfo(0, point, true);
        return touch;
    }
    // The middle of the node in world coordinates, which is what a touch carries.
    static Vec2 inside(Node* node) {
        const Size size = node->getContentSize();
        return node->convertToWorldSpace(Vec2(size.width / 2, size.height / 2));
    }
    // Pulls the list's end up past 30 and lets it go.
    void pull(MailReportFolderView* view) {
        Touch touch = touchAt(inside(view->getInfoList()));
        // A failed ASSERT leaves only this helper; the calling test goes on and fails at its next
        // wait for a frame.
        ASSERT_TRUE(view->onTouchBegan(&touch, nullptr));
        // At y 0 the list's bottom edge lies on the bottom of its view, so 40 lifts it 10 beyond
        // the limit of 30.
        view->getTable()->setContentOffset(Vec2(0, 40));
        view->onTouchEnded(&touch, nullptr);
    }
    size_t sent(const std::string& cmd) const { return framesOf(cmd).size(); }
};

// The outcome decides first, then the rewards. A fail row stays at 365 even with four rewards. A
// victory is 433 with none or two, 583 with three, and 75 more with the fourth, which makes 658.
// In the first kill the exp of 9 counts as one more line, so three rewards reach the 658 of four.
TEST_F(ReportFoldersTest, AMonsterRowIsDrawnAndSizedByItsOutcomeAndRewards) {
    const struct {
        const char* what;
        json extra;
        float height;
        const char* cell;
    } cases[] = {
            {"defeat", {{"def", {{"id", "250001"}, {"mchp", "40"}}}}, 365, "MailMonsterFailCell"},
            {"miss", {{"stat", "1"}, {"rateReward", rewards(4)}}, 365, "MailMonsterFailCell"},
            {"victory, no reward", json::object(), 433, "MailMonsterVictoryCell"},
            {"victory, two rewards", {{"rateReward", rewards(2)}}, 433, "MailMonsterVictoryCell"},
            {"victory, three rewards", {{"rateReward", rewards(3)}}, 583, "MailMonsterVictoryCell"},
            {"victory, four rewards", {{"rateReward", rewards(4)}}, 658, "MailMonsterVictoryCell"},
            {"first kill, three rewards and the exp", {{"firstKill", "1"}, {"att", {{"exp", "9"}}}, {"rateReward", rewards(3)}},
             658, "MailMonsterFirstKillCell"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        MailMonsterListView* view = show(MailMonsterListView::create(monsterFolder(json::array({monster("r", c.extra)}), 1)));
        ASSERT_NE(view, nullptr);
        ASSERT_EQ(view->getRows()->count(), 1u);
        // One report held out of a total of one, so no load-more row is added.
        EXPECT_FALSE(view->hasMore());
        EXPECT_EQ(heightAt(view, 0), c.height);
        auto* row = dynamic_cast<MailMonsterCell*>(view->getTable()->cellAtIndex(0));
        ASSERT_NE(row, nullptr);
        // The table's row is a holder; the cell drawn for the outcome sits inside it, and that
        // inner cell is what differs between the cases.
        ASSERT_NE(row->getOutcomeCell(), nullptr);
        EXPECT_EQ(row->getOutcomeCell()->getDescription(), c.cell);
        EXPECT_FALSE(row->getOutcomeCell()->getText("m_posTxt")->getString().empty());
        // The next case puts another folder under the same uid "f18", so this view is closed
        // first.
        closeAll();
    }
}

// Three pulls meet three replies: a full page, an empty page and an error. After each one the wait
// has to be over, or the next pull would send no frame and its waitFor would fail.
TEST_F(ReportFoldersTest, PullingPastTheEndAsksTheNextPageAndAnEmptyPageEndsTheWait) {
    MailMonsterListView* view = show(MailMonsterListView::create(monsterFolder(monsters(20), 45)));
    ASSERT_NE(view, nullptr);
    ASSERT_EQ(view->getRows()->count(), 21u) << "twenty reports and the load-more row";
    EXPECT_EQ(heightAt(view, 20), 50);
    // A table hands out cells only for rows near its visible part. The last of 21 rows may have
    // none yet, so the label is checked only if the cell exists.
    auto* more = dynamic_cast<MailMonsterCell*>(view->getTable()->cellAtIndex(20));
    if (more) {
        EXPECT_TRUE(more->getLoadMoreLabel()->isVisible());
    }

    server.setReply("mread.batch", {{"result", monsters(20, 20)}});
    pull(view);
    // Checked before the reply is waited for: while the page is on its way the spinner shows and
    // the list cannot bounce.
    EXPECT_NE(view->getSpinner(), nullptr);
    EXPECT_FALSE(view->getTable()->isBounceable());
    ASSERT_TRUE(waitFor("mread.batch", 1));
    // "num" is the number of reports already held and "offset" stays at 20: the next request has
    // "num" 40 with the same "offset". The "type" here is 7, while saving, deleting and reading
    // this folder send 18.
    EXPECT_EQ(sentParams("mread.batch")[0], (json{{"type", 7}, {"num", 20}, {"offset", 20}}));
    // 20 reports and 20 new ones make 40, still short of the total of 45, so the load-more row
    // stays as the 41st.
    EXPECT_EQ(view->getRows()->count(), 41u);
    EXPECT_EQ(view->getSpinner(), nullptr);
    EXPECT_TRUE(view->getTable()->isBounceable());

    // The server has nothing more after all: the spinner goes all the same.
    server.setReply("mread.batch", {{"result", json::array()}});
    pull(view);
    ASSERT_TRUE(waitFor("mread.batch", 2));
    EXPECT_EQ(sentParams("mread.batch")[1], (json{{"type", 7}, {"num", 40}, {"offset", 20}}));
    EXPECT_EQ(view->getSpinner(), nullptr);
    EXPECT_FALSE(view->isWaitingPage());
    // The total is still 45 after the empty page, so the load-more row remains and the list can be
    // pulled again.
    EXPECT_EQ(view->getRows()->count(), 41u);

    // A refused page ends the wait as well.
    server.setReply("mread.batch", {{"errorCode", "E100001"}});
    pull(view);
    ASSERT_TRUE(waitFor("mread.batch", 3));
    EXPECT_EQ(view->getSpinner(), nullptr);
    EXPECT_FALSE(view->isWaitingPage());
    EXPECT_TRUE(view->getTable()->isBounceable());

    // Another list's page is not the folder's.
    view->getTable()->setContentOffset(Vec2(0, -300));
    // The offset of -300 serves as a marker: a view that took this notice for its own page would
    // lay the list out again and move it.
    HVRNotificationCenter::sharedNotificationCenter()->postNotification(notice::kMailListAdd, Integer::create(7));
    EXPECT_EQ(view->getTable()->getContentOffset().y, -300);
}

// Made again, the rows follow the folder's reports whatever changed between: a report replaced
// in its place, one more, the total rising past the reports held and falling back.
TEST_F(ReportFoldersTest, TheRowsFollowTheFoldersReportsEachTimeTheyAreMade) {
    // The record is kept at hand because the test changes it behind the view's back and then calls
    // setData().
    HVRMailMonsterCellInfo* folder = monsterFolder(monsters(3), 3);
    MailMonsterListView* view = show(MailMonsterListView::create(folder));
    ASSERT_NE(view, nullptr);
    // The rows have to be the very report objects of the folder, compared by pointer and in the
    // same order, with at most the load-more row after them.
    auto rowsAreReports = [&](bool more) {
        Array* reports = folder->reports.get();
        ASSERT_EQ(view->getRows()->count(), reports->count() + (more ? 1 : 0));
        for (size_t i = 0; i < reports->count(); ++i) EXPECT_EQ(view->getRows()->objectAtIndex(i), reports->objectAtIndex(i)) << i;
        EXPECT_EQ(view->hasMore(), more);
    };
    // Nothing has changed since the view was made; a second call must not append the three reports
    // again.
    view->setData();
    rowsAreReports(false);
    // The count stays at 3 here, so a comparison of counts alone would miss the change and leave
    // the old report on show.
    HVRMailMonsterInfo* replacement = HVRMailMonsterInfo::create();
    folder->reports->removeObjectAtIndex(1);
    folder->reports->insertObject(replacement, 1);
    view->setData();
    rowsAreReports(false);
    // Four held out of four: the new report gets a row, and no load-more row follows it.
    folder->reports->addObject(HVRMailMonsterInfo::create());
    folder->totalNum = 4;
    view->setData();
    rowsAreReports(false);
    // Nine against four held brings the load-more row, at index 4 behind reports 0 to 3.
    folder->totalNum = 9;
    view->setData();
    rowsAreReports(true);
    // Made again with the load-more row already there, the list must still end in one such row and
    // not two.
    view->setData();
    rowsAreReports(true);
    EXPECT_EQ(heightAt(view, 4), 50) << "the load-more row";
    // The total is back at the four held, so the load-more row has to be taken away again.
    folder->totalNum = 4;
    view->setData();
    rowsAreReports(false);
}

TEST_F(ReportFoldersTest, AFolderHoldingEveryReportClaimsNoTouch) {
    MailMonsterListView* view = show(MailMonsterListView::create(monsterFolder(monsters(3), 3)));
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->getRows()->count(), 3u);
    Touch touch = touchAt(inside(view->getInfoList()));
    // With 3 of 3 reports held there is no page to ask for, so the view leaves the touch to
    // others.
    EXPECT_FALSE(view->onTouchBegan(&touch, nullptr));
    // The end is delivered although the touch was refused, to show that this handler alone asks
    // for nothing either.
    view->onTouchEnded(&touch, nullptr);
    step();
    EXPECT_EQ(sent("mread.batch"), 0u);
}

TEST_F(ReportFoldersTest, TheWholeFolderIsSavedUnsavedAndReadOnLeaving) {
    // Two reports, a total of two, both unread and the folder unsaved.
    MailMonsterListView* view = show(MailMonsterListView::create(monsterFolder(monsters(2), 2, 2)));
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->getUnSaveBtn()->isVisible());
    // The folder's flag, buttons and hint change within the click itself; the frames are waited
    // for only after both clicks.
    view->onAddSaveClick();
    EXPECT_EQ(view->getMail()->save, 1);
    EXPECT_FALSE(view->getUnSaveBtn()->isVisible());
    EXPECT_TRUE(view->getAddSaveBtn()->isVisible());
    EXPECT_EQ(shownHintText(), "105575");
    view->onAddSaveClick();
    EXPECT_EQ(view->getMail()->save, 0);
    EXPECT_TRUE(view->getUnSaveBtn()->isVisible());
    EXPECT_EQ(shownHintText(), "105576");
    // Saving and unsaving share one command and differ in "flag", 1 and then 0. Both name the
    // folder by its type, not by report uids.
    ASSERT_TRUE(waitFor("chatMail.save", 2));
    EXPECT_EQ(sentParams("chatMail.save"),
              (std::vector<json>{{{"type", 18}, {"flag", 1}}, {{"type", 18}, {"flag", 0}}}));

    // Leaving is what marks the folder read. Its 2 unread are taken off sysR, so 5 becomes 3, and
    // the one frame covers the whole type.
    closeAll();
    ASSERT_TRUE(waitFor("chatMail.read", 1));
    EXPECT_EQ(sentParams("chatMail.read"), (std::vector<json>{{{"type", 18}}}));
    EXPECT_EQ(data()->mailCount.sysR, 3);
    EXPECT_EQ(mail("f18")->unread, 0);

    // Opened again with nothing unread, and an empty folder's save does nothing.
    show(MailMonsterListView::create(dynamic_cast<HVRMailMonsterCellInfo*>(mail("f18"))));
    // The unread count is 0 by now, so this second leaving must send nothing; the count of read
    // frames below stays at 1.
    closeAll();
    MailMonsterListView* empty = show(MailMonsterListView::create(monsterFolder(json::array(), 0)));
    ASSERT_NE(empty, nullptr);
    empty->onAddSaveClick();
    EXPECT_EQ(empty->getMail()->save, 0);
    // A few frames pass before counting, so that a frame sent by mistake would have had time to
    // show up.
    pumpFrames(5);
    EXPECT_EQ(sent("chatMail.read"), 1u);
    EXPECT_EQ(sent("chatMail.save"), 2u);
}

// The handlers are called directly, so it is the view itself that has to ignore them while the
// dialog controller is busy.
TEST_F(ReportFoldersTest, TheFolderButtonsDoNothingWhileAViewSlides) {
    MailMonsterListView* view = show(MailMonsterListView::create(monsterFolder(monsters(2), 2)));
    ASSERT_NE(view, nullptr);
    HVRDialogController* dialogs = HVRDialogController::getInstance();
    // No step() follows this call, so the slide is still under way when the buttons are pressed.
    dialogs->addDialogInViewWithAnim(MailResourceHelpView::create(helpFolder(json::array())), true);
    ASSERT_TRUE(dialogs->isBusy());
    view->onAddSaveClick();
    view->onDeleteClick();
    EXPECT_EQ(view->getMail()->save, 0);
    EXPECT_NE(mail("f18"), nullptr);
    pumpFrames(5);
    // The counts are unsigned, so a sum of 0 means that neither command was sent.
    EXPECT_EQ(sent("chatMail.save") + sent("chatMail.delete"), 0u);
}

TEST_F(ReportFoldersTest, DeletingTheFolderStopsWhenSavedAndOtherwiseDropsItWithItsCounters) {
    // Saved and with nothing unread: the delete stops at the hint, and the folder stays in the
    // box.
    MailMonsterListView* saved = show(MailMonsterListView::create(monsterFolder(monsters(2), 2, 0, 1)));
    ASSERT_NE(saved, nullptr);
    saved->onDeleteClick();
    EXPECT_EQ(shownHintText(), "105575");
    EXPECT_NE(mail("f18"), nullptr);
    closeAll();

    // Building the folder again sets the counters back to 5 and 4. Deleting it takes its 3 unread
    // off sysR, giving 2, but just 1 off sysT, giving 3, since a folder counts once however many
    // reports it holds.
    MailMonsterListView* view = show(MailMonsterListView::create(monsterFolder(monsters(3), 3, 3)));
    ASSERT_NE(view, nullptr);
    view->onDeleteClick();
    pumpFrames(5);
    EXPECT_EQ(mail("f18"), nullptr);
    EXPECT_EQ(data()->mailCount.sysR, 2);
    EXPECT_EQ(data()->mailCount.sysT, 3);
    EXPECT_NE(HVRDialogController::getInstance()->getCurrentDialog(), view) << "the folder closed";
    ASSERT_TRUE(waitFor("chatMail.delete", 1));
    EXPECT_EQ(sentParams("chatMail.delete"), (std::vector<json>{{{"type", 18}}}));
    closeAll();
    // The unread reports were already taken off by the delete. Sending "chatMail.read" on closing
    // would mark a folder that no longer exists.
    pumpFrames(5);
    EXPECT_EQ(sent("chatMail.read"), 0u) << "nothing unread is left to mark";

    // The gathering folder goes saved or not.
    MailResourcePopUpView* gathering = show(MailResourcePopUpView::create(
            gatheringFolder(json::array({{{"uid", "g1"}, {"type", "5"}, {"reward", {{{"t", "0"}, {"v", "5"}}}}}}), 1)));
    ASSERT_NE(gathering, nullptr);
    // This folder has its save flag at 1, which stopped the monster folder above; here the delete
    // goes through to the server.
    gathering->onDeleteClick();
    ASSERT_TRUE(waitFor("chatMail.delete", 2));
    EXPECT_EQ(sentParams("chatMail.delete")[1], (json{{"type", 5}}));
    EXPECT_EQ(mail("f5"), nullptr);
}

// With one reward, each item line adds 55 to the 145 of a bare row: three items give 145 + 3 * 55
// = 310. A second reward adds 45, giving 190. A report with neither reward nor drop takes 200.
TEST_F(ReportFoldersTest, AGatheringRowCountsTheLinesItDraws) {
    const json reward = {{{"t", "0"}, {"v", "5000"}}};
    // A drop counts as an item line by its type: the three of type "7" are drawn, while the one of
    // type "6" adds neither a line nor height.
    auto item = [](const char* type) { return json{{"type", type}, {"value", {{"itemId", "200001"}, {"rewardAdd", "2"}}}}; };
    const struct {
        const char* what;
        json report;
        float height;
        int itemLines;
    } cases[] = {
            {"one reward, no drop", {{"reward", reward}}, 145, 0},
            {"one reward, three items", {{"reward", reward}, {"drop", {item("7"), item("7"), item("7")}}}, 310, 3},
            {"a drop of another kind", {{"reward", reward}, {"drop", {item("6")}}}, 145, 0},
            {"no reward, no drop", json::object(), 200, 0},
            {"two rewards", {{"reward", {{{"t", "0"}, {"v", "5"}}, {{"t", "1"}, {"v", "6"}}}}}, 190, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        json report = {{"uid", "g1"}, {"type", "5"}, {"level", "3"}, {"pointId", "1205"}};
        // A case adds its reward and drop to the common fields; without them the report has
        // neither key at all.
        for (const auto& [key, value] : c.report.items()) report[key] = value;
        MailResourcePopUpView* view = show(MailResourcePopUpView::create(gatheringFolder(json::array({report}))));
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(heightAt(view, 0), c.height);
        auto* row = dynamic_cast<MailResourceCell*>(view->getTable()->cellAtIndex(0));
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->getItemLines(), c.itemLines);
        closeAll();
    }
}

TEST_F(ReportFoldersTest, APointWithoutLevelNamesItsKind) {
    // With a level of -1 the line is chosen by the kind of the reward. The ids do not follow the
    // order of the kinds: 1 takes 115379 and 2 takes 115378. Kind 4 has no text, so the line is
    // empty.
    const struct {
        int type;
        const char* line;
    } cases[] = {{0, "115377"}, {1, "115379"}, {2, "115378"}, {3, "115376"}, {4, ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        MailResourcePopUpView* view = show(MailResourcePopUpView::create(gatheringFolder(json::array(
                {{{"uid", "g1"}, {"type", "5"}, {"level", "-1"}, {"reward", {{{"t", std::to_string(c.type)}, {"v", "9"}}}}}}))));
        ASSERT_NE(view, nullptr);
        auto* row = dynamic_cast<MailResourceCell*>(view->getTable()->cellAtIndex(0));
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->getNameText()->getString(), c.line);
        closeAll();
    }
}

// The save flag belongs to the folder, yet it also guards the single report: a row's delete button
// in a saved folder shows the hint and leaves both rows.
TEST_F(ReportFoldersTest, OneGatheringReportIsDeletedOnlyFromAnUnsavedFolder) {
    const json reports = {{{"uid", "r"}, {"type", "5"}, {"reward", {{{"t", "0"}, {"v", "5"}}}}},
                          {{"uid", "s"}, {"type", "5"}, {"reward", {{{"t", "0"}, {"v", "6"}}}}}};
    MailResourcePopUpView* saved = show(MailResourcePopUpView::create(gatheringFolder(reports, 1)));
    ASSERT_NE(saved, nullptr);
    auto* row = dynamic_cast<MailResourceCell*>(saved->getTable()->cellAtIndex(0));
    ASSERT_NE(row, nullptr);
    row->onDeleteBtnClick();
    EXPECT_EQ(shownHintText(), "105575");
    EXPECT_EQ(saved->getRows()->count(), 2u);
    closeAll();
    // The hint of the saved folder is cleared away before the second half begins.
    removeHintCards();

    MailResourcePopUpView* view = show(MailResourcePopUpView::create(gatheringFolder(reports)));
    ASSERT_NE(view, nullptr);
    // The earlier row went with its view, so the pointer is fetched again from the new table.
    row = dynamic_cast<MailResourceCell*>(view->getTable()->cellAtIndex(0));
    ASSERT_NE(row, nullptr);
    row->onDeleteBtnClick();
    // A single report goes by "mail.delete" with its uid, while a whole folder goes by
    // "chatMail.delete" with its type.
    ASSERT_TRUE(waitFor("mail.delete", 1));
    EXPECT_EQ(sentParams("mail.delete")[0], (json{{"uids", "r"}, {"num", 1}}));
    ASSERT_EQ(view->getRows()->count(), 1u) << "the list redrew without it";
    EXPECT_EQ(dynamic_cast<HVRMailResourceInfo*>(view->getRows()->objectAtIndex(0))->uid, "s");
}

TEST_F(ReportFoldersTest, AResourceHelpRowShowsUpToFourResourcesAndNoDeleteButton) {
    // The kinds repeat after four, so six resources are of kinds 0, 1, 2, 3, 0, 1, with amounts
    // from 100 to 105.
    auto resources = [](int count) {
        json list = json::array();
        for (int i = 0; i < count; ++i) list.push_back({{"t", std::to_string(i % 4)}, {"v", std::to_string(100 + i)}});
        return list;
    };
    // Two resources fit the first line. A third opens a second line, and the row, its background
    // and the total node all gain 80: 142 to 222, 135 to 215 and 0 to 80. Six resources are drawn
    // like four, as the row fills no more slots than that.
    const struct {
        int rewards;
        float height;
        int filledSlots;
        float rewardBG;
        float totalY;
    } cases[] = {{2, 142, 2, 135, 0}, {3, 222, 3, 215, 80}, {4, 222, 4, 215, 80}, {6, 222, 4, 215, 80}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rewards);
        MailResourceHelpView* view = show(MailResourceHelpView::create(helpFolder(json::array(
                {{{"uid", "h1"}, {"type", "21"}, {"fromName", "Ann"}, {"traderAlliance", c.rewards > 2 ? "IRN" : ""},
                  {"reward", resources(c.rewards)}}}))));
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(heightAt(view, 0), c.height);
        auto* row = dynamic_cast<MailResourceHelpCell*>(view->getTable()->cellAtIndex(0));
        ASSERT_NE(row, nullptr);
        int filled = 0;
        // Each comparison adds 0 or 1, so this counts the slots that have something drawn in them.
        for (int i = 0; i < MailResourceHelpCell::kSlots; ++i) filled += row->getSlot(i)->getChildrenCount() > 0;
        EXPECT_EQ(filled, c.filledSlots);
        EXPECT_EQ(row->getRewardBG()->getPreferredSize().height, c.rewardBG);
        EXPECT_EQ(row->getTotalNode()->getPositionY(), c.totalY);
        EXPECT_FALSE(row->getDeleteBtn()->isVisible());
        // The name takes the alliance in brackets in front. An empty alliance leaves the bare
        // name, without empty brackets.
        EXPECT_EQ(row->getNameText()->getString(), c.rewards > 2 ? "(IRN)Ann" : "Ann");
        closeAll();
    }
}

}  // namespace
