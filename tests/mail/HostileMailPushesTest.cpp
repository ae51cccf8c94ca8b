// What a hostile or busy server sends the mail box over the wire: the same mail, message or
// report again, mail addressed to another player, the player's own messages, more mails than the
// store keeps, long list pages and pushes with bad keys. Each beside a valid push showing its effect.

#include <gtest/gtest.h>

#include <climits>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "command/MailCommands.h"
#include "mail/MailFixture.h"
#include "model/HVRMailMonsterCellInfo.h"
#include "model/HVRMailMonsterInfo.h"
#include "platform/UserDefault.h"
#include "support/Pump.h"

using namespace engine;
using json = nlohmann::json;

namespace {

// Sends pushes through the test server and waits until they are applied, so that checks can follow
// directly. It also collects the log, since some refusals are confirmed by a log line as well as
// by the state of the store.
class HostileMailPushesTest : public MailFixture {
protected:
    void SetUp() override {
        MailFixture::SetUp();
        // The sink captures this fixture and appends to its vector, so TearDown has to clear it
        // before the object goes away.
        setLogSink([this](const std::string& line) { logLines.push_back(line); });
    }
    void TearDown() override {
        setLogSink(nullptr);
        MailFixture::TearDown();
    }
    // Searches every line collected since SetUp. Nothing empties the list during a test, so a text
    // logged by an earlier step matches too.
    bool logContains(const std::string& text) const {
        for (const std::string& line : logLines)
            if (line.find(text) != std::string::npos) return true;
        return false;
    }
    // The base is taken by value, so the caller's object stays as it was. A key present in both
    // takes the value from `more`, which is how a row turns a type "2" mail into a type "4" one.
    static json with(json fields, const json& more) {
        fields.update(more);
        return fields;
    }
    // Pushes the messages, then an energy push as a marker, and waits until that one is applied.
    bool pushAll(const std::vector<json>& messages) {
        for (const json& m : messages) server.push(m);
        // Each call uses a new number, 1001 for the first and 1002 for the second, so the energy
        // left by an earlier call cannot pass for this one's marker. The wait relies on pushes
        // being applied in the order they were sent.
        const int marker = ++m_marker + 1000;
        server.push({{"cmd", "lord.recover.energy"}, {"params", {{"energy", marker}}}});
        return pumpUntil([marker] { return HVRGlobalData::shared()->energy == marker; });
    }
    // All the copies go out in one burst with a single marker behind them, so a repeat can arrive
    // before the test has looked at the first.
    bool pushMail(const json& params, int times = 1) {
        return pushAll(std::vector<json>(static_cast<size_t>(times), json{{"cmd", "push.mail"}, {"params", params}}));
    }
    static HVRMailCountObj& count() { return data()->mailCount; }
    // A null mail or one without a message list counts as 0, so callers can compare sizes without
    // checking first.
    static size_t messageCount(const HVRMailInfo* m) { return m && m->dialogs ? m->dialogs->count() : 0; }
    // Needs a mail with a message list and an index inside it; callers check the count beforehand.
    static HVRMailDialogInfo* messageAt(const HVRMailInfo* m, size_t i) {
        return static_cast<HVRMailDialogInfo*>(m->dialogs->objectAtIndex(i));
    }
    static size_t heldInChannel(int channel) {
        size_t n = 0;
        for (const auto& entry : data()->mails) n += entry.second && entry.second->channel == channel;
        return n;
    }
    // A system mail's push fields: unread, created at second `second`.
    static json systemMail(const std::string& uid, int second = 1700000000) {
        // The wire carries milliseconds as text, while the argument is in seconds: 1700000000
        // becomes "1700000000000". The multiplication is done in long long because that result
        // does not fit a 32-bit int.
        return {{"uid", uid}, {"type", "2"}, {"status", "0"}, {"title", "t"},
                {"createTime", std::to_string(static_cast<long long>(second) * 1000)}};
    }
    size_t hostCallsNamed(const char* name) { return callsOf(takeHostCalls(), name).size(); }

    std::vector<std::string> logLines;

private:
    int m_marker = 0;
};

// --- the same mail again ---

TEST_F(HostileMailPushesTest, AMailPushedAgainIsHeldAndCountedOnce) {
    ASSERT_TRUE(pushMail(systemMail("s-1"), 3));
    EXPECT_EQ(heldUids(), std::vector<std::string>{"s-1"});
    EXPECT_EQ(count().sysR, 1);
    EXPECT_EQ(count().sysT, 1);
    server.setReply("mail.delete", json::object());
    mails()->removeMail("s-1", "", 2);
    ASSERT_TRUE(waitFor("mail.delete", 1));
    EXPECT_EQ(mail("s-1"), nullptr);
    EXPECT_EQ(count().sysR, 0) << "its deletion takes back all it counted";
    EXPECT_EQ(count().sysT, 0);

    // A replay changes the counters by what it changes in the record; a mail read stays read, the
    // rest is the server's.
    struct Case {
        const char* name;
        // A plain function pointer, null when nothing happens between the two pushes. It can hold
        // just lambdas without captures, so the rows reach the controller through its singleton
        // and not through the fixture.
        void (*onDevice)(HVRMailInfo&);
        json again;             ///< the fields pushed the second time
        int status;             ///< the record's after the replay
        int rewardStatus;
        int save;
        // Reading a mail takes sysR from 1 to 0 and leaves sysT at 1. When the type changes to
        // "4", both drop to 0 and the fight counters take over.
        int sysR, sysT, upR;    ///< the counters after
    };
    // Apart from the read state, the second push wins over what the device holds. In "collected
    // before" the device sets rewardStatus to 1, the replay says "0" and the record ends at 0; in
    // "saved before" the replay has no save field and the mark returns to 0.
    const Case cases[] = {
        {"unread again", nullptr, systemMail("m"), 0, 0, 0, 1, 1, 0},
        {"read by the server since", nullptr, with(systemMail("m"), {{"status", "1"}}), 1, 0, 0, 0, 1, 0},
        {"read on the device, pushed unread",
         [](HVRMailInfo&) { HVRMailController::getInstance()->openMailReadPop("m"); }, systemMail("m"), 1, 0, 0, 0, 1, 0},
        {"collected before", [](HVRMailInfo& m) { m.rewardStatus = 1; },
         with(systemMail("m"), {{"rewardId", "r1"}, {"rewardStatus", "0"}}), 0, 0, 0, 1, 1, 0},
        {"saved before", [](HVRMailInfo& m) { m.save = 1; }, systemMail("m"), 0, 0, 0, 1, 1, 0},
        {"now a fight report", nullptr, with(systemMail("m"), {{"type", "4"}}), 0, 0, 0, 0, 0, 0},
        {"an announcement read on the device",
         [](HVRMailInfo&) { HVRMailController::getInstance()->openMailReadPop("m"); },
         with(systemMail("m"), {{"type", "16"}}), 1, 0, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        // Each row starts from an empty store, zeroed counters and no open dialog, since rows
        // reuse the uid "m" and some of them open a read popup.
        data()->mails.clear();
        count() = HVRMailCountObj();
        HVRDialogController::getInstance()->removeAllDialog();
        // The announcement row has to begin as type "16", or it would test a change of type. The
        // fight row begins as type "2" on purpose, because that change is its subject.
        const json first = c.again.value("type", "2") == "16" ? c.again : systemMail("m");
        ASSERT_TRUE(pushMail(first)) << c.name;
        if (c.onDevice) c.onDevice(*mail("m"));
        ASSERT_TRUE(pushMail(c.again)) << c.name;
        ASSERT_NE(mail("m"), nullptr) << c.name;
        EXPECT_EQ(mail("m")->status, c.status) << c.name;
        EXPECT_EQ(mail("m")->rewardStatus, c.rewardStatus) << c.name;
        EXPECT_EQ(mail("m")->save, c.save) << c.name;
        EXPECT_EQ(count().sysR, c.sysR) << c.name;
        EXPECT_EQ(count().sysT, c.sysT) << c.name;
        // Both fight counters are added up: 2 stands for one in each after the type change, and
        // the other rows must leave both at 0.
        EXPECT_EQ(count().fightR + count().fightT, c.again.value("type", "2") == "4" ? 2 : 0) << c.name;
        EXPECT_EQ(count().saveR, 0) << c.name;
        EXPECT_EQ(count().upR, c.upR) << c.name;
    }

    // The control: another uid is another mail.
    data()->mails.clear();
    count() = HVRMailCountObj();
    ASSERT_TRUE(pushAll({{{"cmd", "push.mail"}, {"params", systemMail("a")}},
                         {{"cmd", "push.mail"}, {"params", systemMail("b")}}}));
    EXPECT_EQ(heldUids(), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(count().sysR, 2);
    EXPECT_EQ(count().sysT, 2);
}

TEST_F(HostileMailPushesTest, AMessageOrReportPushedAgainIsHeldAndCountedOnce) {
    const json first = {{"uid", "m-1"}, {"type", "1"}, {"fromUid", "u9"}, {"status", "0"}, {"contents", "hi"}};
    ASSERT_TRUE(pushMail(first, 3));
    ASSERT_EQ(heldUids(), std::vector<std::string>{"m-1"});
    // The first message creates the conversation, which is held under that message's uid and has
    // the message as its first entry.
    EXPECT_EQ(messageCount(mail("m-1")), 1u);
    EXPECT_EQ(count().perR, 1);
    EXPECT_EQ(count().perT, 1);
    EXPECT_EQ(hostCallsNamed("notifyMessageIndex"), 1u) << "Java hears the message once";

    const json second = {{"uid", "m-2"}, {"type", "1"}, {"fromUid", "u9"}, {"contents", "there"}};
    ASSERT_TRUE(pushMail(second, 3));
    EXPECT_EQ(messageCount(mail("m-1")), 2u) << "a new message joins the conversation, once";
    // perR counts both unread messages, while the conversation's own unread counts just the one
    // that joined later. perT stays at 1 because there is still a single conversation.
    EXPECT_EQ(mail("m-1")->unread, 1);
    EXPECT_EQ(count().perR, 2);
    EXPECT_EQ(count().perT, 1);
    EXPECT_EQ(hostCallsNamed("notifyMessageIndex"), 1u);
    // This replay comes after a newer message, so comparing with the latest entry alone would not
    // recognise it.
    ASSERT_TRUE(pushMail(first));
    EXPECT_EQ(messageCount(mail("m-1")), 2u);
    EXPECT_EQ(count().perR, 2);

    // A folder's report.
    const json report = {{"uid", "f-18"}, {"type", "18"},
                         {"monster", {{{"uid", "r1"}, {"createTime", "1700000000000"}}}}};
    ASSERT_TRUE(pushMail(report));
    // The counter and the number of reports are noted after the first push, so the checks below
    // depend on how they change and not on how a folder's first report is counted.
    const int sysR = count().sysR;
    auto* folder = dynamic_cast<HVRMailMonsterCellInfo*>(mail("f-18"));
    ASSERT_NE(folder, nullptr);
    const size_t reports = folder->reports->count();
    ASSERT_TRUE(pushMail(report, 2));
    EXPECT_EQ(folder->reports->count(), reports);
    EXPECT_EQ(count().sysR, sysR);
    // Just the inner report gets a new uid. The folder's stays "f-18", so the push has to add to
    // the existing folder.
    json next = report;
    next["monster"][0]["uid"] = "r2";
    ASSERT_TRUE(pushMail(next));
    EXPECT_EQ(folder->reports->count(), reports + 1) << "another report joins";
    EXPECT_EQ(count().sysR, sysR + 1);
}

// --- for whom ---

TEST_F(HostileMailPushesTest, AnotherPlayersMailIsNotKeptAndThePlayersOwnIsNotCounted) {
    struct Case {
        const char* name;
        json push;
        bool kept;
        int perR, perT;
    };
    // The player here is u77. A mail addressed to someone else is dropped, unless the player wrote
    // it: "x-5" goes to u5 and is kept, but adds nothing to the counters.
    const Case cases[] = {
        {"to another player", {{"uid", "x-1"}, {"type", "1"}, {"fromUid", "u9"}, {"toUid", "u5"}}, false, 0, 0},
        {"to another, moderator kind", {{"uid", "x-2"}, {"type", "24"}, {"fromUid", "u9"}, {"toUid", "u5"}}, false, 0, 0},
        {"to the player", {{"uid", "x-3"}, {"type", "1"}, {"fromUid", "u9"}, {"toUid", "u77"}}, true, 1, 1},
        {"without an addressee", {{"uid", "x-4"}, {"type", "1"}, {"fromUid", "u9"}}, true, 1, 1},
        {"the player's own, to another", {{"uid", "x-5"}, {"type", "1"}, {"fromUid", "u77"}, {"toUid", "u5"}}, true, 0,
         0},
        {"the player's own, no status", {{"uid", "x-6"}, {"type", "0"}, {"fromUid", "u77"}}, true, 0, 0},
    };
    for (const Case& c : cases) {
        data()->mails.clear();
        count() = HVRMailCountObj();
        ASSERT_TRUE(pushMail(c.push)) << c.name;
        const std::string uid = c.push["uid"];
        EXPECT_EQ(mail(uid) != nullptr, c.kept) << c.name;
        // Checking the size as well as the uid shows that a refused mail was not stored under some
        // other key.
        EXPECT_EQ(heldUids().size(), c.kept ? 1u : 0u) << c.name;
        EXPECT_EQ(count().perR, c.perR) << c.name;
        EXPECT_EQ(count().perT, c.perT) << c.name;
        EXPECT_EQ(count().modR + count().modT, 0) << c.name;
    }

    // The player's own message joins the conversation the push names ("fromUid" the player's: the
    // alliance-wide one) and raises no unread count; another's message there does.
    data()->mails.clear();
    count() = HVRMailCountObj();
    held({{"uid", "al-c"}, {"fromUid", "u77"}, {"type", "1"}, {"status", "1"}});
    ASSERT_TRUE(pushMail({{"uid", "o-1"}, {"type", "1"}, {"fromUid", "u77"}, {"toUid", "u9"}, {"contents", "mine"}}));
    ASSERT_EQ(messageCount(mail("al-c")), 1u);
    EXPECT_EQ(messageAt(mail("al-c"), 0)->contents, "mine");
    // The same conversation got a new message, yet its unread stays 0, as the sender is the
    // player. The push from u9 further down is the contrast: it raises both unread and perR to 1.
    EXPECT_EQ(mail("al-c")->unread, 0);
    EXPECT_EQ(count().perR, 0);
    ASSERT_TRUE(pushMail({{"uid", "o-2"}, {"type", "24"}, {"fromUid", "u77"}}));
    EXPECT_EQ(count().modR, 0) << "nor a moderator one";
    held({{"uid", "c-9"}, {"fromUid", "u9"}, {"type", "1"}, {"status", "1"}});
    ASSERT_TRUE(pushMail({{"uid", "o-3"}, {"type", "1"}, {"fromUid", "u9"}, {"contents", "theirs"}}));
    EXPECT_EQ(messageCount(mail("c-9")), 1u);
    EXPECT_EQ(mail("c-9")->unread, 1);
    EXPECT_EQ(count().perR, 1);
}

// --- bounds ---

TEST_F(HostileMailPushesTest, AChannelKeepsItsBoundAndTheOldestUnpinnedMailsLeaveFirst) {
    constexpr size_t bound = HVRMailController::kMailsPerChannel;
    // The bound, oldest first; the two oldest saved and with a reward left: they stay.
    for (size_t i = 0; i < bound; ++i) {
        // Number and creation time rise together, so the index gives the age: s100000 is the
        // oldest and each later mail is one second younger.
        json fields = systemMail("s" + std::to_string(100000 + i), 1600000000 + static_cast<int>(i));
        if (i == 0) fields["save"] = "1";
        if (i == 1) fields.update({{"rewardId", "r"}, {"rewardStatus", "0"}});
        // The mails go straight into the controller, which fills the channel without a round trip
        // through the server for each one.
        mails()->addMail(message(fields), false, false);
    }
    held({{"uid", "c-9"}, {"fromUid", "u9"}, {"type", "1"}, {"status", "1"}});
    ASSERT_EQ(heldInChannel(1), bound);
    EXPECT_EQ(count().sysR, static_cast<int>(bound));

    // The control: another channel's mail goes in beside the full one.
    ASSERT_TRUE(pushMail({{"uid", "f-1"}, {"type", "4"}, {"createTime", "1500000000000"}}));
    EXPECT_NE(mail("f-1"), nullptr);
    EXPECT_EQ(heldInChannel(1), bound);

    ASSERT_TRUE(pushMail(systemMail("new")));
    // The new mail is counted before the trim. With a bound of 10 and 8 kept, for example, 10 + 1
    // - 8 = 3 leave: s100002 to s100004, as the two before them are pinned, and s100005 is the
    // first to stay.
    const size_t left = bound + 1 - HVRMailController::kMailsAfterTrim;
    EXPECT_EQ(heldInChannel(1), HVRMailController::kMailsAfterTrim);
    EXPECT_NE(mail("new"), nullptr);
    EXPECT_NE(mail("s100000"), nullptr) << "saved";
    EXPECT_NE(mail("s100001"), nullptr) << "a reward left";
    EXPECT_EQ(mail("s100002"), nullptr) << "the oldest of the rest";
    EXPECT_EQ(mail("s" + std::to_string(100001 + left)), nullptr);
    EXPECT_NE(mail("s" + std::to_string(100002 + left)), nullptr) << "the next one stays";
    // This mail is dated 1500000000, before the oldest system mail at 1600000000, so a trim that
    // ignored channels would have removed it first.
    EXPECT_NE(mail("f-1"), nullptr) << "another channel loses nothing";
    EXPECT_NE(mail("c-9"), nullptr);
    // The trimmed mails were unread, so their share has to come off both counters; otherwise the
    // badge would go on counting mails that no longer exist.
    EXPECT_EQ(count().sysR, static_cast<int>(HVRMailController::kMailsAfterTrim)) << "true to what is held";
    EXPECT_EQ(count().sysT, static_cast<int>(HVRMailController::kMailsAfterTrim));
    EXPECT_TRUE(logContains("the " + std::to_string(left) + " oldest left"));

    // Every mail of the channel pinned: the new one is not kept, nothing else leaves.
    for (auto& entry : data()->mails) entry.second->save = 1;
    // The trim left the channel below its bound, so saved mails fill it up again. The starting
    // index is the number held now, which makes the loop add exactly the missing ones.
    for (size_t i = heldInChannel(1); i < bound; ++i)
        mails()->addMail(message(with(systemMail("p" + std::to_string(i)), {{"save", "1"}})), false, false);
    ASSERT_EQ(heldInChannel(1), bound);
    // A copy, although count() returns a reference; a reference would change along with the
    // counters and make the comparison below meaningless.
    const HVRMailCountObj before = count();
    ASSERT_TRUE(pushMail(systemMail("one-too-many")));
    // With every held mail pinned there is nothing to remove, and the newcomer itself is the one
    // that gives way.
    EXPECT_EQ(mail("one-too-many"), nullptr);
    EXPECT_EQ(heldInChannel(1), bound);
    EXPECT_EQ(count().sysR, before.sysR);
    EXPECT_EQ(count().sysT, before.sysT);
    EXPECT_TRUE(logContains("a new one was not kept"));
}

TEST_F(HostileMailPushesTest, AConversationAndAFolderKeepTheirBounds) {
    constexpr size_t bound = HVRMailController::kMessagesPerConversation;
    HVRMailInfo* conversation = held({{"uid", "c-9"}, {"fromUid", "u9"}, {"type", "1"}, {"status", "1"}});
    // Counts down from bound - 2 to 0, which makes bound - 1 messages and leaves one place free.
    // Each goes in front of the previous one, so with a bound of 5 the order is m0, m1, m2, m3.
    for (size_t i = bound - 1; i-- > 0;)
        ASSERT_TRUE(mails()->addOneDialogToMail(conversation, message({{"uid", "m" + std::to_string(i)}}), false));
    // The control: room for one more.
    ASSERT_TRUE(pushMail({{"uid", "n-1"}, {"type", "1"}, {"fromUid", "u9"}, {"contents", "first"}}));
    ASSERT_EQ(messageCount(conversation), bound);
    EXPECT_EQ(messageAt(conversation, 0)->uid, "m0");

    ASSERT_TRUE(pushMail({{"uid", "n-2"}, {"type", "1"}, {"fromUid", "u9"}, {"contents", "second"}}));
    // A pushed message goes to the back and the front one makes room: n-2 enters, m0 leaves and
    // the size stays at the bound.
    ASSERT_EQ(messageCount(conversation), bound);
    EXPECT_EQ(messageAt(conversation, 0)->uid, "m1") << "the oldest left";
    EXPECT_EQ(messageAt(conversation, bound - 1)->uid, "n-2");
    // The messages placed directly into the conversation above were not counted, so perR holds
    // just the two pushes, and dropping m0 does not lower it.
    EXPECT_EQ(count().perR, 2) << "both counted";

    // An older page finds no room; the view hears that none was added.
    server.setReply("mread.chat", {{"result", {{{"uid", "old-1"}}, {{"uid", "old-2"}}}}});
    forgetPosts();
    (new MailDialogReadBatchCommand("u9", "c-9", static_cast<int>(bound), 10))->sendAndRelease();
    ASSERT_TRUE(waitFor("mread.chat", 1));
    EXPECT_EQ(messageCount(conversation), bound);
    EXPECT_EQ(messageAt(conversation, 0)->uid, "m1");
    // The notice carries how many messages were added, not how many the page held: two came, none
    // fitted, so it says "0".
    EXPECT_EQ(posts.objectsOf(notice::kMailListAdd), std::vector<std::string>{"0"});

    // A folder's reports: the newest in front, the oldest leave.
    constexpr size_t reports = HVRMailController::kReportsPerFolder;
    json folder = {{"uid", "f-18"}, {"type", "18"}, {"monster", json::array()}};
    // Five more than fit arrive in a single push, so the bound has to hold inside one message too.
    // With a bound of 10, r0 to r14 are sent and r0 to r9 stay.
    for (size_t i = 0; i < reports + 5; ++i) folder["monster"].push_back({{"uid", "r" + std::to_string(i)}});
    ASSERT_TRUE(pushMail(folder));
    auto* monsters = dynamic_cast<HVRMailMonsterCellInfo*>(mail("f-18"));
    ASSERT_NE(monsters, nullptr);
    ASSERT_EQ(monsters->reports->count(), reports);
    ASSERT_TRUE(pushMail({{"uid", "f-18"}, {"type", "18"}, {"monster", {{{"uid", "latest"}}}}}));
    ASSERT_EQ(monsters->reports->count(), reports);
    // The later report goes in front and pushes the last one out. With a bound of 10, r9 leaves
    // and r8 becomes the last, which is index reports - 2 in the original numbering.
    EXPECT_EQ(static_cast<HVRMailMonsterInfo*>(monsters->reports->objectAtIndex(0))->uid, "latest");
    EXPECT_EQ(static_cast<HVRMailMonsterInfo*>(monsters->reports->objectAtIndex(reports - 1))->uid,
              "r" + std::to_string(reports - 2));
}

// --- long pages ---

TEST_F(HostileMailPushesTest, ALongPageIsAppliedAPartAFrameInTheOrderThePagesCame) {
    constexpr size_t part = HVRMailController::kPageEntriesPerFrame;
    // Two full parts and a remainder of 5, so the page needs three frames and its last part is a
    // short one.
    const size_t length = 2 * part + 5;
    json page = json::array();
    for (size_t i = 0; i < length; ++i)
        page.push_back({{"uid", "p" + std::to_string(100000 + i)}, {"type", "2"}, {"title", "long"},
                        {"detail", {{"contents", "c"}}}});
    std::vector<size_t> heldAtFrames;
    // Records the store's size once a frame. The callback writes to a local vector, so it has to
    // be unscheduled before the test ends.
    Director::getInstance()->getScheduler()->scheduleUpdate(this, -10, false,
                                                           [&](float) { heldAtFrames.push_back(data()->mails.size()); });
    server.setReply("mread.batch", {{"result", page}});
    mails()->reloadMailMore(1000, 0, 20);
    ASSERT_TRUE(pumpUntil([] { return !data()->mails.empty(); }));
    EXPECT_EQ(data()->mails.size(), part) << "the reply's frame applies a part";
    EXPECT_EQ(mails()->pendingPages(), 1u);
    // A second page, shorter, comes meanwhile and overwrites the first's first mail: it waits.
    auto* second = new MailReadBatchCommand(1000, static_cast<int>(length), 20);
    EXPECT_TRUE(second->handleRecieve(
        message({{"cmd", "mread.batch"},
                 {"params", {{"result", {{{"uid", "p100000"}, {"type", "2"}, {"title", "short"}},
                                         {{"uid", "q"}, {"type", "2"}}}}}}})));
    second->release();
    EXPECT_EQ(mails()->pendingPages(), 2u);
    EXPECT_EQ(data()->mails.size(), part);
    ASSERT_TRUE(pumpUntil([this] { return posts.objectsOf(notice::kMailListAdd).size() == 2; }));
    Director::getInstance()->getScheduler()->unscheduleUpdate(this);
    // One notice for each page, in order of arrival and sent when the page is complete. The second
    // reports 2 even though one of its mails was already held.
    EXPECT_EQ(posts.objectsOf(notice::kMailListAdd), (std::vector<std::string>{std::to_string(length), "2"}));
    // Of the second page's two mails just "q" is new; "p100000" replaces a record of the first
    // page.
    EXPECT_EQ(data()->mails.size(), length + 1);
    // The title shows the order: had the second page gone ahead of the first, the first would have
    // written "long" over it.
    EXPECT_EQ(mail("p100000")->title, "short");
    EXPECT_EQ(mails()->pendingPages(), 0u);
    // No frame applied more than a part.
    for (size_t i = 1; i < heldAtFrames.size(); ++i)
        EXPECT_LE(heldAtFrames[i] - heldAtFrames[i - 1], part) << i;
    // A sample of exactly one part shows that the recorder saw the page half applied, so the loop
    // above did not pass merely because it had nothing to compare.
    EXPECT_NE(std::find(heldAtFrames.begin(), heldAtFrames.end(), part), heldAtFrames.end());

    // A page still applying when the player changes is dropped.
    data()->mails.clear();
    forgetPosts();
    server.setReply("mread.batch", {{"result", page}});
    mails()->reloadMailMore(1000, 0, 20);
    ASSERT_TRUE(pumpUntil([] { return data()->mails.size() == part; }));
    // The player changes between two frames, after one part. The rest, part + 5 entries, would
    // need two more frames, so pumping three would reveal anything still being applied.
    data()->playerInfo.uid = "u78";
    pumpFrames(3);
    EXPECT_EQ(data()->mails.size(), part);
    EXPECT_EQ(mails()->pendingPages(), 0u);
    // The dropped page sends no notice either, so the view does not hear of a page that was never
    // finished.
    EXPECT_EQ(posts.count(notice::kMailListAdd), 0);
    EXPECT_TRUE(logContains("a mail page of another player was dropped"));
}

// --- bad keys ---

TEST_F(HostileMailPushesTest, PushesWithBadKeysStoreNothingWrong) {
    // Every key the push reads, missing or of a wrong kind.
    const char* const keys[] = {"uid", "type", "fromUid", "toUid", "status", "createTime", "rewardId",
                                "rewardStatus", "save", "contents", "title", "reward", "collect", "monster",
                                "contentsArr", "contentsLocal", "unread", "totalNum", "picVer"};
    const json wrongs[] = {json::object(), json::array({1, 2}), 1e300, "NaN", "1e300", -1, "x"};
    // The list starts with a push whose params are empty and one that has none at all.
    std::vector<json> pushes{{{"cmd", "push.mail"}, {"params", json::object()}}, {{"cmd", "push.mail"}}};
    for (const char* type : {"1", "2", "5", "18", "21"})
        for (const char* key : keys)
            for (const json& wrong : wrongs) {
                // The uid names the type and the key under test, so the seven wrong values for one
                // pair mostly hit the same record and also exercise the replay path. When the key
                // is "uid" or "type", that field itself is overwritten.
                json params = {{"uid", std::string("b-") + type + key}, {"type", type}, {"fromUid", "u9"}};
                params[key] = wrong;
                pushes.push_back({{"cmd", "push.mail"}, {"params", params}});
            }
    ASSERT_TRUE(pushAll(pushes));
    // Whatever was accepted has to keep the store's rules: no null records, the uid equal to the
    // key it is stored under, and a channel from 0 to 5.
    for (const auto& [uid, held] : data()->mails) {
        ASSERT_TRUE(held) << uid;
        EXPECT_EQ(held->uid, uid);
        EXPECT_GE(held->channel, 0) << uid;
        EXPECT_LE(held->channel, 5) << uid;
    }
    EXPECT_EQ(mail(""), nullptr) << "a mail without a uid is not stored";
    for (int c : {count().sysR, count().sysT, count().perR, count().perT}) EXPECT_GE(c, 0);

    // Times past any number, NaN and a text: the record is held with a time in range.
    data()->mails.clear();
    for (const char* time : {"NaN", "1e300", "-1e300", "99999999999999999999999", "inf"})
        ASSERT_TRUE(pushMail(with(systemMail(std::string("t-") + time), {{"createTime", time}}))) << time;
    // This frame is written by hand because the JSON library dumps a NaN as null, so an ordinary
    // push could not carry one.
    server.pushRaw([] {
        const std::string body = R"({"cmd":"push.mail","params":{"uid":"t-raw","type":"2","createTime":NaN}})";
        std::string frame(4, '\0');
        // Writes the body's length as four bytes, the highest first: 300, for example, becomes 0,
        // 0, 1, 44.
        for (int i = 0; i < 4; ++i) frame[static_cast<size_t>(i)] = static_cast<char>(body.size() >> (24 - 8 * i));
        return frame + body;
    }());
    ASSERT_TRUE(pushMail(with(systemMail("t-num"), {{"createTime", 1e300}})));
    for (const char* uid : {"t-NaN", "t-1e300", "t--1e300", "t-99999999999999999999999", "t-inf", "t-num"})
        EXPECT_NE(mail(uid), nullptr) << uid;
    // The raw NaN is no JSON: the frame is dropped or read, never half applied.
    if (const HVRMailInfo* raw = mail("t-raw")) {
        EXPECT_EQ(raw->type, 2);
    }
    Array* uids = Array::create();
    for (const auto& entry : data()->mails) uids->addObject(String::create(entry.first));
    mails()->getSortMailByTime(uids);
    ASSERT_EQ(uids->count(), data()->mails.size());
    // Newest first, equal times allowed. The count checked above shows that sorting lost no uid,
    // even among times that had to be brought into range.
    for (size_t i = 1; i < uids->count(); ++i)
        EXPECT_GE(mail(static_cast<String*>(uids->objectAtIndex(i - 1))->getString())->createTime,
                  mail(static_cast<String*>(uids->objectAtIndex(i))->getString())->createTime);

    // The control: a sound push beside them.
    ASSERT_TRUE(pushMail(systemMail("sound", 1700000123)));
    EXPECT_EQ(mail("sound")->createTime, 1700000123);
}

TEST_F(HostileMailPushesTest, AUidThatLooksLikeAPathIsOnlyAKey) {
    namespace fs = std::filesystem;
    const fs::path writable = FileUtils::getInstance()->getWritablePath();
    // Uses the error-code forms, so a folder that cannot be read ends the walk with the names
    // found so far instead of throwing.
    auto filesUnder = [](const fs::path& folder) {
        std::set<std::string> names;
        std::error_code error;
        for (fs::recursive_directory_iterator it(folder, error), end; !error && it != end; it.increment(error))
            names.insert(it->path().string());
        return names;
    };
    // Taken before the pushes, so the comparison at the end shows what handling these mails
    // created.
    const std::set<std::string> before = filesUnder(writable.parent_path());
    ASSERT_TRUE(pushAll({{{"cmd", "push.mail"}, {"params", systemMail("../x")}},
                         {{"cmd", "push.mail"},
                          {"params", {{"uid", "../y"}, {"type", "1"}, {"fromUid", "../../x"}, {"picVer", "3"},
                                      {"pic", "../z"}}}}}));
    ASSERT_NE(mail("../x"), nullptr);
    ASSERT_NE(mail("../y"), nullptr);
    EXPECT_EQ(mail("../y")->fromUid, "../../x");
    // Both mails are opened as well as stored, since reading a mail could also write something
    // under its uid.
    mails()->openMailReadPop("../x");
    mails()->handleMailMessageForOpen(mail("../y"));
    pumpFrames(3);
    UserDefault::getInstance()->flush();
    // Flushing and then dropping the instance means the check reads what reached the disk, not
    // values still in memory.
    UserDefault::destroyInstance();
    std::ifstream file(UserDefault::getInstance()->getFilePath());
    // Parsing without exceptions gives a discarded value for a broken file, which the is_object
    // check then reports as a failure.
    const json stored = json::parse(file, nullptr, false);
    ASSERT_TRUE(stored.is_object());
    // Key and value are searched as one text. The fragment is common to the uids, the sender and
    // the picture name pushed above, so one search covers them all.
    for (auto it = stored.begin(); it != stored.end(); ++it)
        EXPECT_EQ((it.key() + it.value().dump()).find("../"), std::string::npos) << "no uid in the key-value store";
    // The files beside the store's own (and its copies).
    auto others = [](std::set<std::string> names) {
        const std::string store = UserDefault::getInstance()->getFilePath();
        // rfind with position 0 tests for a prefix, so the store's file and any copy whose name
        // extends its path are left out. The set came in by value, so erasing does not touch the
        // caller's snapshot.
        for (auto it = names.begin(); it != names.end();) it = it->rfind(store, 0) == 0 ? names.erase(it) : std::next(it);
        return names;
    };
    EXPECT_EQ(others(filesUnder(writable.parent_path())), others(before)) << "nor in a file name";
    // "../x" was the one system mail counted; opening it marked it read, so the odd uid still
    // found its record.
    EXPECT_EQ(count().sysR, 0) << "read";
}

}  // namespace
