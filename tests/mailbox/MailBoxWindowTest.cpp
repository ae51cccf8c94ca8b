#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "mailbox/MailBoxFixture.h"
#include "model/HVRClock.h"

using namespace engine;
using json = nlohmann::json;

namespace {

class MailBoxWindowTest : public MailBoxFixture {
protected:
    // A read system mail whose detail is held.
    static HVRMailInfo* loaded(const std::string& uid, int type = 11, int age = 100) {
        HVRMailInfo* m = held(mailOf(uid, type, 1, age));
        if (m) m->isDetailLoaded = true;
        return m;
    }
    static void holdSystemMails(int count) {
        for (int i = 0; i < count; ++i) loaded("s" + std::to_string(100 + i), 11, 1000 + i);
    }
    static Touch* touchAt(const Vec2& point, bool start, Touch* touch = nullptr) {
        if (!touch) touch = new Touch();
        touch->setTouchInfo(0, point, start);
        return touch;
    }
};

// The group rows: the newest unread announcement (else the newest read one), the studio, the
// newest fight report, the moderator; conversations without messages and empty folders get no row.
TEST_F(MailBoxWindowTest, GroupRowsStandForTheirChannelsAndEmptyMailsGetNoRow) {
    loaded("ann-old", 10, 300)->status = 0;
    loaded("ann-new", 15, 100)->status = 0;
    loaded("ann-read", 16, 10);
    loaded("fight-1", 4, 500);
    loaded("fight-2", 8, 50)->status = 0;
    HVRMailInfo* talk = held(conversationOf("talk", 0, 2));
    held(conversationOf("silent", 0, 0));
    HVRMailInfo* emptyFolder = held(mailOf("folder", 18, 1));
    ASSERT_NE(emptyFolder, nullptr);
    loaded("sys-unread", 11, 900)->status = 0;
    loaded("sys-read", 11, 20);
    MailPopUpView* box = openBox();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->getRows(), (std::vector<std::string>{"ann-new", "fight-2", "sys-unread", "sys-read", "talk"}))
        << "the talk's messages are read, its record is not";
    EXPECT_EQ(box->getGroupRows(), (std::vector<std::string>{"ann-new,2", "fight-2,4"}));
    EXPECT_FALSE(box->isWaitingContent());
    ASSERT_NE(box->cellAt(0), nullptr);
    EXPECT_EQ(box->cellAt(0)->nameText()->getString(), "Announcements");
    EXPECT_TRUE(talk->isDetailLoaded) << "a conversation needs no detail";
    EXPECT_TRUE(framesOf("mail.read").empty());
}

// The page's start leaves every group row out, the moderator's too.
TEST_F(MailBoxWindowTest, APageStartsAfterTheHeldRowsWithoutTheGroupRows) {
    struct Case {
        bool moderator;
        int expectedNum;
    };
    for (const Case& c : {Case{false, 35}, Case{true, 35}}) {
        SCOPED_TRACE(c.moderator);
        data()->mails.clear();
        data()->playerInfo.gmFlag = 2;
        holdSystemMails(35);
        loaded("ann", 10);
        loaded("fight", 4);
        if (c.moderator) loaded("mod", 24);
        server.setReply("mread.batch", {{"result", json::array()}});
        MailPopUpView* box = openBox();
        ASSERT_NE(box, nullptr);
        ASSERT_EQ(box->getRows().size(), c.moderator ? 38u : 37u);
        const size_t before = framesOf("mread.batch").size();
        box->sendReloadMoreMail();
        EXPECT_NE(box->getSpinner(), nullptr);
        ASSERT_TRUE(waitFor("mread.batch", before + 1));
        EXPECT_EQ(lastSent("mread.batch"), (json{{"type", 1000}, {"num", c.expectedNum}, {"offset", 20}}));
        EXPECT_EQ(box->getSpinner(), nullptr) << "an empty page ends the wait";
        dialogs()->removeAllDialog();
        pumpFrames(2);
    }
}

// Rows without detail are asked for once in one "mail.read"; a reply that leaves one out, an error
// or silence end the wait and show the rows, and no uid is asked again while the box is open.
TEST_F(MailBoxWindowTest, MissingDetailsAreAskedOnceAndTheWaitAlwaysEnds) {
    enum class Reply { kOnlyA, kError, kSilence };
    for (Reply reply : {Reply::kOnlyA, Reply::kError, Reply::kSilence}) {
        SCOPED_TRACE(static_cast<int>(reply));
        data()->mails.clear();
        counts() = HVRMailCountObj();
        held(mailOf("a", 11, 0, 100));
        held(mailOf("b", 8, 0, 200));
        server.useScriptedError("mail.read", reply == Reply::kError);
        server.setSilent("mail.read", reply == Reply::kSilence);
        server.setReply("mail.read", {{"result", json::array({{{"u", "a"}, {"contents", "Read"}}})}});
        const size_t before = framesOf("mail.read").size();
        MailPopUpView* box = MailPopUpView::create(0);
        ASSERT_NE(box, nullptr);
        EXPECT_TRUE(box->isWaitingContent());
        EXPECT_NE(box->getSpinner(), nullptr);
        EXPECT_EQ(box->getTable()->getCellCount(), 0) << "the list waits";
        dialogs()->addDialogInView(box, true);
        ASSERT_TRUE(server.waitForReceived("mail.read", 5000));
        pumpFrames(2);
        const std::vector<json> sent = sentParams("mail.read");
        ASSERT_EQ(sent.size(), before + 1);
        // The fight report's group row comes first.
        EXPECT_EQ(sent.back(), (json{{"uid", "b|a|"}, {"type", "8|11|"}}));
        if (reply == Reply::kSilence)
            for (int round = 0; round < 5 && box->isWaitingContent(); ++round) {
                HVRClock::advanceMonotonic(61);
                pumpUntil([&] { return !box->isWaitingContent(); });
            }
        else
            settleReplies();
        EXPECT_FALSE(box->isWaitingContent());
        EXPECT_EQ(box->getSpinner(), nullptr);
        EXPECT_EQ(box->getRows(), (std::vector<std::string>{"b", "a"}));
        EXPECT_EQ(box->getTable()->getCellCount(), 2);
        ASSERT_NE(box->cellAt(1), nullptr);
        EXPECT_EQ(box->cellAt(1)->getMail()->uid, "a");
        // Refreshed again (a list change): b is not asked again.
        postNotice(notice::kMailListChange);
        settleReplies();
        EXPECT_EQ(sentParams("mail.read").size(), before + 1);
        EXPECT_FALSE(box->isWaitingContent());
        server.setSilent("mail.read", false);
        server.useScriptedError("mail.read", false);
        dialogs()->removeAllDialog();
        pumpFrames(2);
    }
}

// The load-more row: 60 high while the server holds more personal and system mails; its label
// reads "115189" pulled up to 30 and "105318" beyond.
TEST_F(MailBoxWindowTest, TheLoadMoreRowTellsWhenAPullLoadsAPage) {
    holdSystemMails(10);
    counts().sysT = 50;
    MailPopUpView* box = openBox();
    ASSERT_NE(box, nullptr);
    ASSERT_TRUE(box->hasLoadMoreRow());
    TableView* table = box->getTable();
    EXPECT_EQ(table->getCellCount(), 11);
    EXPECT_EQ(box->tableCellSizeForIndex(table, 10).height, 60);
    EXPECT_EQ(box->tableCellSizeForIndex(table, 9).height, 125);
    struct Case {
        float y;
        const char* label;
    };
    HVRSafeObject<Touch> touch(touchAt(Vec2(300, 300), true));
    touch->release();
    for (const Case& c : {Case{30, "Pull for more"}, Case{31, "Release for more"}}) {
        SCOPED_TRACE(c.y);
        table->setContentOffset(Vec2(0, c.y));
        pumpFrames(1);
        ASSERT_TRUE(box->onTouchBegan(touch.get(), nullptr));
        box->onTouchMoved(touch.get(), nullptr);
        MailRowCell* last = box->cellAt(10);
        ASSERT_NE(last, nullptr);
        EXPECT_EQ(last->getMail(), nullptr);
        EXPECT_TRUE(last->getLoadMoreLabel()->isVisible());
        EXPECT_EQ(last->getLoadMoreLabel()->getString(), c.label);
    }
    // Released beyond 30: the list holds, takes no touches and asks for the page at once.
    server.setReply("mread.batch", {{"result", json::array()}});
    table->setContentOffset(Vec2(0, 40));
    touchAt(Vec2(300, 320), false, touch.get());
    box->onTouchEnded(touch.get(), nullptr);
    EXPECT_FALSE(table->isTouchEnabled());
    ASSERT_TRUE(waitFor("mread.batch", 1));
    EXPECT_EQ(lastSent("mread.batch")["num"], 10);
    EXPECT_TRUE(table->isTouchEnabled()) << "the empty page gives the touches back";
    EXPECT_EQ(box->getSpinner(), nullptr);
}

// Opening unpicks every held mail; an empty store that the counters say holds mails waits for its
// first page, and no load-more row shows before it came.
TEST_F(MailBoxWindowTest, OpeningUnpicksTheMailsAndAnEmptyStoreWaitsForItsFirstPage) {
    struct Case {
        const char* name;
        int heldMails;
        int saveT, sysT;
        bool waits, loadMoreRow;
    };
    const Case cases[] = {
        {"nothing anywhere", 0, 0, 0, false, false},
        {"saved mails on the server", 0, 3, 0, true, false},
        {"more on the server than held", 2, 0, 50, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        dialogs()->removeAllDialog();
        data()->mails.clear();
        holdSystemMails(c.heldMails);
        for (const auto& entry : data()->mails) entry.second->selected = true;
        counts().saveT = c.saveT;
        counts().sysT = c.sysT;
        server.setReply("mread.batch", {{"result", json::array()}});
        const size_t pages = framesOf("mread.batch").size();
        MailPopUpView* box = openBox();
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->hasLoadMoreRow(), c.loadMoreRow);
        for (const auto& entry : data()->mails) EXPECT_FALSE(entry.second->selected) << entry.first;
        if (c.waits) {
            EXPECT_EQ(framesOf("mread.batch").size(), pages) << "a second later";
            ASSERT_TRUE(waitFor("mread.batch", pages + 1));
            EXPECT_EQ(lastSent("mread.batch"), (json{{"type", 1000}, {"num", 0}, {"offset", 20}}));
        } else {
            pumpFrames(90);  // a second and a half of game time
            EXPECT_EQ(framesOf("mread.batch").size(), pages);
        }
    }
}

// A failed page ends the wait too.
TEST_F(MailBoxWindowTest, AFailedPageGivesTheListBack) {
    holdSystemMails(3);
    MailPopUpView* box = openBox();
    ASSERT_NE(box, nullptr);
    server.useScriptedError("mread.batch", true);
    box->getTable()->setTouchEnabled(false);
    box->sendReloadMoreMail();
    ASSERT_TRUE(waitFor("mread.batch", 1));
    EXPECT_EQ(box->getSpinner(), nullptr);
    EXPECT_TRUE(box->getTable()->isTouchEnabled());
}

// Bad notices: a count or index that is no integer, or an index outside the rows, does nothing.
TEST_F(MailBoxWindowTest, BadListNoticesChangeNothing) {
    holdSystemMails(3);
    MailPopUpView* box = openBox();
    ASSERT_NE(box, nullptr);
    const std::vector<std::string> rows = box->getRows();
    for (Ref* object : {static_cast<Ref*>(String::create("2")), static_cast<Ref*>(Integer::create(3)),
                        static_cast<Ref*>(Integer::create(-1)), static_cast<Ref*>(nullptr)})
        postNotice(notice::kMailListDelete, object);
    postNotice(notice::kMailListAdd, String::create("4"));
    postNotice(notice::kMailListAdd, nullptr);
    pumpFrames(2);
    EXPECT_EQ(box->getRows(), rows);
    EXPECT_EQ(dialogs()->getCurrDlgCount(), 1);
    // A good index removes its row (the store let its mail go first).
    data()->mails.erase(rows[0]);
    postNotice(notice::kMailListDelete, Integer::create(0));
    EXPECT_EQ(box->getRows().size(), rows.size() - 1);
}

// Delete with only group rows selected asks "105570" and sends "mail.delete.batch" without "uids";
// with nothing selected it only shows "105599".
TEST_F(MailBoxWindowTest, DeletingTheGroupRowsAsksAndSendsTheirChannels) {
    loaded("ann", 10);
    loaded("fight", 4);
    MailPopUpView* box = openBox();
    ASSERT_NE(box, nullptr);
    box->onDelete(nullptr, Control::EventType::TOUCH_UP_INSIDE);
    EXPECT_EQ(shownHintText(), "Nothing is selected");
    EXPECT_TRUE(framesOf("mail.delete.batch").empty());
    box->onAllSelected(nullptr, Control::EventType::TOUCH_UP_INSIDE);
    EXPECT_TRUE(box->isAllSelected());
    EXPECT_TRUE(mails()->opMails.empty());
    EXPECT_EQ(mails()->opChannels.size(), 2u);
    box->onDelete(nullptr, Control::EventType::TOUCH_UP_INSIDE);
    EXPECT_FALSE(box->isAllSelected());
    auto* question = dynamic_cast<HVRYesNoDlg*>(dialogs()->getCurrentDialog());
    ASSERT_NE(question, nullptr);
    EXPECT_EQ(question->getMessageLabel()->getString(), "Delete the selection?");
    question->keyPressedBtnOk();
    ASSERT_TRUE(waitFor("mail.delete.batch", 1));
    const json sent = lastSent("mail.delete.batch");
    EXPECT_FALSE(sent.contains("uids"));
    EXPECT_TRUE(sent.contains("types"));
}

// The region "common" hides select-all and saves nothing; elsewhere save shows "E100008".
TEST_F(MailBoxWindowTest, TheCommonRegionHidesSelectAll) {
    data()->publishRegion = "common";
    MailPopUpView* box = openBox();
    ASSERT_NE(box, nullptr);
    EXPECT_FALSE(box->getSelectAllButton()->isVisible());
    box->onAddSaveClick(nullptr, Control::EventType::TOUCH_UP_INSIDE);
    EXPECT_EQ(shownHintText(), "");
}

}  // namespace

namespace {

// Only the box's own check box selects every mail and tells the rows ("selectAll").
TEST_F(MailBoxWindowTest, OnlyTheBoxsOwnCheckBoxSelectsEveryMail) {
    loaded("s1");
    loaded("s2");
    MailPopUpView* box = openBox();
    ASSERT_NE(box, nullptr);
    posts.observe(notice::kSelectAll);
    HVRCheckBox* other = HVRCheckBox::create(false, "Check_box_01.png");
    other->setSelect(true);
    EXPECT_FALSE(mail("s1")->selected);
    EXPECT_EQ(posts.count(notice::kSelectAll), 0);
    box->getCheckBox()->setSelect(true);
    EXPECT_TRUE(mail("s1")->selected);
    EXPECT_TRUE(mail("s2")->selected);
    EXPECT_EQ(posts.count(notice::kSelectAll), 1);
    box->getCheckBox()->setSelect(false);
    EXPECT_FALSE(mail("s2")->selected);
}

}  // namespace
