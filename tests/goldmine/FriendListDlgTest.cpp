/*
 * Opens the gold mine's friend list on a prepared server reply and checks the order of its rows,
 * their texts and what their buttons do. Opening the dialog requests the contacts, and the helper
 * returns once that request has been answered, so a test reads the list after its data has
 * arrived. The ordering rule is also tested apart from the dialog, on friend records alone. Pushes
 * and accepted applications change the list while it is open, so rows are then looked up again and
 * not kept.
 */
#include <string>
#include <vector>

#include "Ext/GUI/HVRLabel.h"
#include "Ext/HVRFriendNotifications.h"
#include "controller/HVRMailController.h"
#include "goldmine/GoldMineFixture.h"
#include "view/dialog/goldmine/HVRGoldMineFriendListDlg.h"

using namespace engine;
using json = nlohmann::json;

namespace {

class FriendListDlgTest : public GoldMineFixture {
protected:
    // Opens the list with the friend-data reply of the contacts and waits for it.
    HVRGoldMineFriendListDlg* openWith(const json& contacts) {
        // The reply must be in place before the dialog opens, because opening it sends the
        // request.
        server.setReply("hvr.friend.get", {{"contactList", contacts}});
        // Frames add up over a test, so the wait is for one more than were there before, and an
        // earlier request cannot satisfy it.
        const size_t before = framesOf("hvr.friend.get").size();
        HVRGoldMineFriendListDlg* dialog = HVRGoldMineFriendListDlg::create();
        // A function that returns a value cannot use the fatal ASSERT macros, so a failure is
        // recorded and null returned; the callers assert on the result.
        EXPECT_NE(dialog, nullptr);
        if (!dialog) return nullptr;
        HVRDialogController::getInstance()->addDialogInView(dialog, true, false);
        EXPECT_TRUE(waitFor("hvr.friend.get", before + 1));
        return dialog;
    }
    // A stat of 1 is a friend and 3 an applicant; a contact with 2 is not listed. Numbers travel
    // as strings, and the off-line time is in milliseconds while kNow is in seconds. A negative
    // offset puts that time in the future.
    static json contact(const std::string& uid, int stat, int online, int level, long long offLineAgo = 0) {
        return {{"uid", uid},        {"name", uid},
                {"stat", std::to_string(stat)},
                {"online", std::to_string(online)},
                {"mainBuildingLevel", std::to_string(level)},
                {"serverId", "7"},
                {"offLineTime", std::to_string((kNow - offLineAgo) * 1000)}};
    }
    // Gives null when the list has no friend cell at that index, so the result is checked before
    // use.
    static HVRFriendCell* row(HVRGoldMineFriendListDlg* dialog, ssize_t index) {
        return dynamic_cast<HVRFriendCell*>(dialog->getList()->cellAtIndex(index));
    }
};

TEST_F(FriendListDlgTest, ApplicantsFirstThenOnLineByLevelThenOffLineByTheLatest) {
    HVRGoldMineFriendListDlg* dialog = openWith(json::array({
        contact("off-5000", 1, 0, 30, 5000), contact("on-15", 1, 1, 15), contact("applies-2", 3, 0, 1, 9000),
        contact("off-100", 1, 0, 2, 100), contact("on-20", 1, 1, 20), contact("applies-1", 3, 1, 5),
        contact("waits", 2, 1, 40),
    }));
    ASSERT_NE(dialog, nullptr);
    // Applicants lead, the on-line one first. Friends on line follow by level, 20 before 15; those
    // off line go by time, so off-100 at level 2 precedes off-5000 at level 30. The contact
    // "waits" is dropped although it is on line at level 40, which leaves six of seven.
    EXPECT_EQ(dialog->getUids(),
              (std::vector<std::string>{"applies-1", "applies-2", "on-20", "on-15", "off-100", "off-5000"}));
    EXPECT_EQ(dialog->getCountLabel()->getString(), "Friends 6/50") << "friends and applicants";
    EXPECT_EQ(dialog->getTipLabel()->getString(), "");
    // An applicant's row answers the application; a friend's row chats.
    HVRFriendCell* applicant = row(dialog, 0);
    ASSERT_NE(applicant, nullptr);
    EXPECT_TRUE(applicant->getAcceptButton()->isVisible());
    EXPECT_TRUE(applicant->getCancelButton()->isVisible());
    EXPECT_FALSE(applicant->getChatButton()->isVisible());
    // Rows 0 and 1 are the applicants, so index 2 is the first friend.
    HVRFriendCell* friendRow = row(dialog, 2);
    ASSERT_NE(friendRow, nullptr);
    EXPECT_FALSE(friendRow->getAcceptButton()->isVisible());
    EXPECT_TRUE(friendRow->getChatButton()->isVisible());
    EXPECT_EQ(friendRow->getNameLabel()->getString(), "on-20#7");
    EXPECT_EQ(friendRow->getLevelLabel()->getString(), "Lv.20");
    EXPECT_EQ(friendRow->getOnlineLabel()->getString(), "On line");
}

// Sorting needs a strict order: no row before itself, and no two rows each before the other. With
// a comparison that breaks this, the behaviour of the standard sorts is undefined.
TEST_F(FriendListDlgTest, TheOrderIsStrictAndKeepsEqualRowsInPlace) {
    std::vector<json> rows = {contact("a", 3, 1, 5), contact("b", 3, 1, 5), contact("c", 1, 1, 9), contact("d", 1, 1, 9),
                              contact("e", 1, 0, 1, 60), contact("f", 1, 0, 7, 60), contact("g", 1, 0, 1, 10)};
    std::vector<HVRSafeObject<HVRFriendInfo>> infos;
    for (const json& r : rows) infos.emplace_back(HVRFriendInfo::create(makeReply(r)));
    for (const auto& a : infos) {
        EXPECT_FALSE(HVRGoldMineFriendListDlg::comesBefore(*a, *a)) << a->uid;
        for (const auto& b : infos)
            EXPECT_FALSE(HVRGoldMineFriendListDlg::comesBefore(*a, *b) && HVRGoldMineFriendListDlg::comesBefore(*b, *a))
                << a->uid << " and " << b->uid;
    }
    // Equal rows: neither comes first, so the stable sort keeps them as they came.
    for (auto pair : {std::make_pair(0, 1), std::make_pair(2, 3), std::make_pair(4, 5)}) {
        // The pair 4 and 5 has levels 1 and 7 but the same off-line time, so level does not count
        // between friends who are off line.
        EXPECT_FALSE(HVRGoldMineFriendListDlg::comesBefore(*infos[pair.first], *infos[pair.second]));
        EXPECT_FALSE(HVRGoldMineFriendListDlg::comesBefore(*infos[pair.second], *infos[pair.first]));
    }
    // Row 6 left 10 s ago and row 4 left 60 s ago.
    EXPECT_TRUE(HVRGoldMineFriendListDlg::comesBefore(*infos[6], *infos[4])) << "off line later comes first";
}

TEST_F(FriendListDlgTest, OffLineTimesReadInTheirLargestUnit) {
    struct Case {
        long long ago;
        const char* shown;
    };
    // Units are cut off, not rounded: 3599 s is 59 min, and 11400 s, three hours and ten minutes,
    // is 3h. Less than a minute, and a time 30 s in the future, both read as one minute.
    const Case cases[] = {{59, "1min ago"}, {0, "1min ago"}, {61, "1min ago"}, {3599, "59min ago"},
                          {3 * 3600 + 600, "3h ago"}, {2 * 86400, "2d ago"}, {-30, "1min ago"}};
    json contacts = json::array();
    for (const Case& c : cases) contacts.push_back(contact("u" + std::to_string(c.ago), 1, 0, 1, c.ago));
    HVRGoldMineFriendListDlg* dialog = openWith(contacts);
    ASSERT_NE(dialog, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ago);
        // The cell is made from the uid alone, so rows the list has not drawn can be read too. It
        // finds its record in the friend data that opening the dialog loaded.
        HVRFriendCell* cell = HVRFriendCell::create("u" + std::to_string(c.ago), nullptr);
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(cell->getOnlineLabel()->getString(), c.shown);
    }
}

TEST_F(FriendListDlgTest, AnEmptyListSaysSoAndAPushedApplicationIsSeenAtOnce) {
    mine()->addInfoToApplySeenLocal("old");
    HVRGoldMineFriendListDlg* dialog = openWith(json::array());
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(mine()->friendListOpen);
    EXPECT_EQ(dialog->getTipLabel()->getString(), "No friends yet");
    EXPECT_EQ(dialog->getCountLabel()->getString(), "Friends 0/50");
    // Opening the list replaces the seen record with the applicants it shows; "old" is not among
    // them and drops out.
    EXPECT_FALSE(mine()->hasInfoInApplySeenLocal("old")) << "only the applicants shown count as seen";

    PostLog posts({notice::kHasNewFriendApply});
    server.push({{"cmd", "push.hvr.friend.apply"}, {"params", contact("new", 3, 1, 4)}});
    ASSERT_TRUE(pumpUntil([dialog] { return dialog->getUids().size() == 1; }));
    EXPECT_TRUE(mine()->hasInfoInApplySeenLocal("new"));
    // While the list is open a pushed applicant counts as seen straight away, so the notice of a
    // new one is not posted.
    EXPECT_EQ(posts.count(notice::kHasNewFriendApply), 0);
    EXPECT_EQ(dialog->getTipLabel()->getString(), "");
    EXPECT_FALSE(mine()->hasApplyForMe() && !mine()->hasInfoInApplySeenLocal("new"));

    HVRDialogController::getInstance()->removeAllDialog();
    step();
    EXPECT_FALSE(mine()->friendListOpen);
}

TEST_F(FriendListDlgTest, RowActionsSendTheirRequestsAndRedrawOnTheReply) {
    HVRGoldMineFriendListDlg* dialog = openWith(json::array({contact("applies", 3, 1, 5), contact("pal", 1, 1, 9)}));
    ASSERT_NE(dialog, nullptr);
    HVRFriendCell* applicant = row(dialog, 0);
    ASSERT_NE(applicant, nullptr);
    // The stat of 1 in the reply is what turns the applicant into a friend.
    server.setReply("hvr.friend.accept", {{"stat", "1"}});
    applicant->onClickAcceptBtn();
    // The button is already disabled before the reply comes, so a second click cannot send the
    // request again.
    EXPECT_FALSE(applicant->getAcceptButton()->isEnabled());
    ASSERT_TRUE(waitFor("hvr.friend.accept", 1));
    EXPECT_EQ(lastSent("hvr.friend.accept"), (json{{"friendUid", "applies"}}));
    EXPECT_TRUE(mine()->isMyFriend("applies"));
    HVRFriendCell* accepted = nullptr;
    // The row is searched by uid because its place can change: as an on-line friend of level 5,
    // "applies" sorts after "pal" at level 9.
    for (ssize_t i = 0; i < 2; ++i)
        if (row(dialog, i) && row(dialog, i)->getUid() == "applies") accepted = row(dialog, i);
    ASSERT_NE(accepted, nullptr);
    EXPECT_TRUE(accepted->getChatButton()->isVisible()) << "the row turned into a friend's";

    HVRFriendCell* pal = nullptr;
    for (ssize_t i = 0; i < 2; ++i)
        if (row(dialog, i) && row(dialog, i)->getUid() == "pal") pal = row(dialog, i);
    ASSERT_NE(pal, nullptr);
    pal->onClickChatBtn();
    EXPECT_FALSE(pal->getChatButton()->isEnabled());
    // Chat sends nothing to wait for; the conversation is on record as soon as the click returns.
    ASSERT_FALSE(HVRMailController::getInstance()->getOpenedConversations().empty());
    EXPECT_EQ(HVRMailController::getInstance()->getOpenedConversations().back().uid, "pal");
}

}  // namespace
