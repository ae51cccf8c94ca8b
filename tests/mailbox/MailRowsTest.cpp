#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Ext/HVRCommonUtils.h"
#include "mailbox/MailBoxFixture.h"

using namespace engine;
using json = nlohmann::json;

namespace {

class MailRowsTest : public MailBoxFixture {
protected:
    static Dictionary* dict(const json& fields) { return message(fields); }
    // A battle report of battle type 3 with the player ("u77") on a side.
    static HVRMailInfo* battle(const std::string& uid, bool attacker, const std::string& winner, bool detailed) {
        HVRMailInfo* m = held(mailOf(uid, 4, 1));
        m->battleType = 3;
        m->atkUser = dict({{"uid", attacker ? "u77" : "u9"}, {"name", attacker ? "Tester" : "Nia"}});
        m->defUser = dict({{"uid", attacker ? "u9" : "u77"}, {"name", attacker ? "Nia" : "Tester"}});
        m->winner = winner == "attacker" ? (attacker ? "u77" : "u9") : winner == "defender" ? (attacker ? "u9" : "u77") : "";
        if (detailed) {
            Array* generals = Array::create();
            generals->addObject(Dictionary::create());
            m->atkGen = generals;
        }
        return m;
    }
    static void drag(MailRowCell* cell, float fromX, float toX) {
        const float y = cell->convertToWorldSpace(Vec2(0, 62)).y;
        auto* touch = new Touch();
        touch->setTouchInfo(0, cell->convertToWorldSpace(Vec2(fromX, 62)), true);
        ASSERT_TRUE(cell->onTouchBegan(touch, nullptr));
        touch->setTouchInfo(0, Vec2(cell->convertToWorldSpace(Vec2(toX, 62)).x, y), false);
        cell->onTouchMoved(touch, nullptr);
        cell->onTouchEnded(touch, nullptr);
        touch->release();
    }
};

// The badge: the count, "99+" above 99, the half-size dot for an unread mail without count.
TEST_F(MailRowsTest, TheBadgeShowsTheCountOrTheUnreadDot) {
    json busy = conversationOf("c150", 0, 2, 0);
    busy["unread"] = "150";
    HVRMailCell* talk = HVRMailCell::create(held(busy), nullptr);
    EXPECT_TRUE(talk->unreadNumText()->isVisible());
    EXPECT_EQ(talk->unreadNumText()->getString(), "99+");
    EXPECT_FLOAT_EQ(talk->unreadNumBG()->getScale(), 1);

    HVRMailCell* system = HVRMailCell::create(held(mailOf("s1", 11, 0)), nullptr);
    EXPECT_FALSE(system->unreadNumText()->isVisible());
    EXPECT_TRUE(system->unreadNumBG()->isVisible());
    EXPECT_FLOAT_EQ(system->unreadNumBG()->getScale(), 0.5f);
    HVRMailCell* read = HVRMailCell::create(held(mailOf("s2", 11, 1)), nullptr);
    EXPECT_FALSE(read->unreadNumBG()->isVisible());

    // The channel row has the dot only; a moderator conversation is unread by its messages.
    json mod = mailOf("m24", 24, 1);
    mod["unread"] = "3";
    data()->playerInfo.gmFlag = 2;
    MailSystemCell* moderator = MailSystemCell::create(held(mod), nullptr);
    EXPECT_TRUE(moderator->unreadNumBG()->isVisible());
    EXPECT_FALSE(moderator->unreadNumText()->isVisible());
}

// A conversation and a report folder are unread while they hold unread messages or reports: the
// record takes the status its row shows, in both directions.
TEST_F(MailRowsTest, TheRowWritesTheStatusItShowsIntoTheRecord) {
    struct Case {
        const char* uid;
        json fields;
        int status;  ///< the record's status once its row is drawn
        bool dot;    ///< the unread dot or badge shows
    };
    json readTalk = conversationOf("c-read", 0, 1, 0);
    readTalk["unread"] = "0";
    json newTalk = conversationOf("c-new", 0, 1, 1);
    newTalk["unread"] = "2";
    json readFolder = mailOf("f18-read", 18, 0);
    readFolder["unread"] = "0";
    json newFolder = mailOf("f5-new", 5, 1);
    newFolder["unread"] = "4";
    json system = mailOf("s-own", 11, 0);
    const Case cases[] = {{"c-read", readTalk, 1, false},
                          {"c-new", newTalk, 0, true},
                          {"f18-read", readFolder, 1, false},
                          {"f5-new", newFolder, 0, true},
                          {"s-own", system, 0, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.uid);
        HVRMailInfo* record = held(c.fields);
        ASSERT_NE(record, nullptr);
        HVRMailCell* row = HVRMailCell::create(record, nullptr);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(record->status, c.status);
        EXPECT_EQ(row->unreadNumBG()->isVisible(), c.dot);
    }
}

// The age: a minute below 60 s (a time to come too), minutes, hours, a day, the month-day from
// two days on; the same on both kinds of row.
TEST_F(MailRowsTest, TheAgeTextFollowsTheWorldClock) {
    struct Case {
        int age;
        std::string shown;
    };
    const int twoDays = 172800;
    const std::vector<Case> cases = {
        {59, "1 min ago"}, {119, "1 min ago"}, {-500, "1 min ago"}, {3599, "59 min ago"}, {3600, "1 h ago"},
        {86399, "23 h ago"}, {86400, "1 day ago"}, {twoDays - 1, "1 day ago"},
        {twoDays, HVRCommonUtils::timeStampToMD(kNow - twoDays)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.age);
        HVRMailInfo* m = held(mailOf("t" + std::to_string(c.age), 11, 1, c.age));
        EXPECT_EQ(HVRMailCell::create(m, nullptr)->timeText()->getString(), c.shown);
        EXPECT_EQ(MailSystemCell::create(m, nullptr)->timeText()->getString(), c.shown);
    }
}

// A swiped row: released 20 px right of the open place it stays open (x -135), 50 px closes it;
// group rows never slide.
TEST_F(MailRowsTest, ASwipedRowSnapsOpenOrClosedByWhereItWasReleased) {
    held(mailOf("s1", 11, 1))->isDetailLoaded = true;
    MailPopUpView* box = openBox();
    ASSERT_NE(box, nullptr);
    MailRowCell* row = box->cellAt(0);
    ASSERT_NE(row, nullptr);
    drag(row, 400, 240);
    pumpFrames(30);
    EXPECT_TRUE(row->isRowSwiped());
    EXPECT_FLOAT_EQ(row->moveNode()->getPositionX(), -155);
    drag(row, 240, 260);
    pumpFrames(30);
    EXPECT_TRUE(row->isRowSwiped()) << "x -135 stays open";
    EXPECT_FLOAT_EQ(row->moveNode()->getPositionX(), -155);
    drag(row, 240, 290);
    pumpFrames(30);
    EXPECT_FLOAT_EQ(row->moveNode()->getPositionX(), 0);
    EXPECT_EQ(HVRMailCell::anyRowSwiped, 1) << "dragged shut, the flag stays until every row closes";
    postNotice(notice::kMailListDeleteRecover);
    EXPECT_EQ(HVRMailCell::anyRowSwiped, 0);
    EXPECT_FALSE(row->isRowSwiped());
}

// The battle previews: the phrase and the kills and losses of the player's side, the sender and
// "105535" for a lost report without generals, a draw lost by the attacker and won by the defender.
TEST_F(MailRowsTest, BattleReportsPreviewTheOutcomeOfThePlayersSide) {
    struct Case {
        const char* what;
        bool attacker;
        const char* winner;
        bool detailed;
        const char* name;
        std::string box;      // the mail box row's summary
        std::string channel;  // the channel row's summary
    };
    const std::vector<Case> cases = {
        {"won as attacker", true, "attacker", true, "Victory", "Kills 1,234 Losses 56 ", "Kills 1,234 Losses 56 ..."},
        {"lost without generals", true, "defender", false, "Nia", "Lost the fight", "Lost the fight"},
        {"lost with generals", true, "defender", true, "Defeat", "Kills 1,234 Losses 56 ", "Kills 1,234 Losses 56 ..."},
        {"a draw for the attacker", true, "", false, "Nia", "Lost the fight", "Lost the fight"},
        {"a draw for the defender", false, "", false, "Defended", "Kills 0 Losses 0 ", "Kills 0 Losses 0 ..."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        HVRMailInfo* m = battle(std::string("b-") + c.what, c.attacker, c.winner, c.detailed);
        Dictionary* total = dict({{"kill", "1234"}, {"dead", "56"}});
        (c.attacker ? m->atkArmyTotal : m->defArmyTotal) = total;
        if (!c.detailed) (c.attacker ? m->atkArmyTotal : m->defArmyTotal) = nullptr;
        HVRMailCell* row = HVRMailCell::create(m, nullptr);
        EXPECT_EQ(row->nameText()->getString(), "Reports") << "the mail box shows the fight reports' group row";
        EXPECT_EQ(row->summaryLabel()->getString(), c.box);
        EXPECT_EQ(row->lastPreview().attackerSide, c.attacker);
        MailSystemCell* channelRow = MailSystemCell::create(m, nullptr);
        EXPECT_EQ(channelRow->nameText()->getString(), c.name);
        EXPECT_EQ(channelRow->summaryLabel()->getString(), c.channel);
        EXPECT_EQ(m->title, c.attacker ? "You against Nia" : "Nia against your city") << "the title is rewritten";
    }
}

// A defender's kills add the generals', the towers' and the forts' kills; missing dictionaries
// count 0 and leave the names empty.
TEST_F(MailRowsTest, TheDefendersKillsAddEverySource) {
    HVRMailInfo* m = battle("def", false, "defender", true);
    m->defArmyTotal = dict({{"kill", "10"}, {"dead", "4"}});
    Array* genKills = Array::create();
    genKills->addObject(String::create("5"));
    genKills->addObject(String::create("7"));
    m->defGenKill = genKills;
    Array* towers = Array::create();
    towers->addObject(dict({{"kill", "3"}}));
    m->defTowerKill = towers;
    Array* forts = Array::create();
    forts->addObject(dict({{"kill", "2"}}));
    m->defFortLost = forts;
    HVRMailCell* row = HVRMailCell::create(m, nullptr);
    EXPECT_EQ(row->lastPreview().kills, 27);
    EXPECT_EQ(row->lastPreview().losses, 4);

    HVRMailInfo* bare = held(mailOf("bare", 4, 1));
    bare->battleType = 3;
    Array* generals = Array::create();
    generals->addObject(Dictionary::create());
    bare->atkGen = generals;
    HVRMailCell* bareRow = HVRMailCell::create(bare, nullptr);
    EXPECT_EQ(bareRow->lastPreview().kills, 0);
    EXPECT_EQ(bareRow->lastPreview().losses, 0);
    EXPECT_EQ(bare->title, " against your city") << "empty names";
}

// Both kinds of row keep the side, kills and losses of the report they show, and a row bound to
// another mail forgets them; the type icon is rebuilt alone by addPicFlag.
TEST_F(MailRowsTest, TheRowKeepsTheSideKillsAndLossesOfItsReport) {
    HVRMailInfo* m = battle("sides", true, "attacker", true);
    m->atkArmyTotal = dict({{"kill", "31"}, {"dead", "9"}});
    HVRMailCell* box = HVRMailCell::create(m, nullptr);
    MailSystemCell* channel = MailSystemCell::create(m, nullptr);
    for (MailRowCell* row : {static_cast<MailRowCell*>(box), static_cast<MailRowCell*>(channel)}) {
        EXPECT_TRUE(row->isAttackerSide) << row->getDescription();
        EXPECT_EQ(row->killCount, 31) << row->getDescription();
        EXPECT_EQ(row->lossCount, 9) << row->getDescription();
    }
    channel->setData(held(mailOf("other", 11, 1)), nullptr);
    EXPECT_FALSE(channel->isAttackerSide);
    EXPECT_EQ(channel->killCount, 0);
    EXPECT_EQ(channel->lossCount, 0);

    box->picNode()->removeAllChildren();
    box->addPicFlag();
    EXPECT_EQ(box->picNode()->getChildrenCount(), 1u);
}

// A long summary is cut to 40 characters and "..."; a long unread name to 23.
TEST_F(MailRowsTest, LongTextsAreCutByCharacters) {
    json scout = mailOf("s6", 6, 0);
    HVRMailInfo* m = held(scout);
    m->contentText = std::string(50, 'x');
    m->title = "Überraschung für dich, eine sehr lange Überschrift";
    MailSystemCell* row = MailSystemCell::create(m, nullptr);
    EXPECT_EQ(row->summaryLabel()->getString(), std::string(40, 'x') + "...");
    EXPECT_EQ(row->nameText()->getString(), HVRCommonUtils::subStrByUtf8(m->title, 0, 23) + "...");
    std::string exact(43, 'y');
    MailRowTexts::resizeString(exact, 40);
    EXPECT_EQ(exact.size(), 43u) << "n + 3 characters stay";
}

// The channel lists: unread newest first then read newest first (fight reports by time alone),
// the load-more row and its page, the empty list's text, the last row's deletion closing it.
TEST_F(MailRowsTest, ChannelListsOrderTheirMailsAndPageByTheirOwnList) {
    for (int i = 0; i < 5; ++i) held(mailOf("st" + std::to_string(i), 13, i < 2 ? 0 : 1, 100 + 10 * i))->isDetailLoaded = true;
    MailSystemListPopUp* studio = MailSystemListPopUp::create(3);
    ASSERT_NE(studio, nullptr);
    EXPECT_EQ(studio->getRows(), (std::vector<std::string>{"st0", "st1", "st2", "st3", "st4"}));
    held(mailOf("st5", 13, 0, 1000))->isDetailLoaded = true;
    held(mailOf("st6", 13, 1, 5))->isDetailLoaded = true;
    studio = MailSystemListPopUp::create(3);
    EXPECT_EQ(studio->getRows(), (std::vector<std::string>{"st0", "st1", "st5", "st6", "st2", "st3", "st4"}));

    data()->mails.clear();
    for (int i = 0; i < 12; ++i) held(mailOf("f" + std::to_string(i), 4, i % 2, 100 + i))->isDetailLoaded = true;
    counts().fightT = 40;
    server.setReply("mread.batch", {{"result", json::array()}});
    MailSystemListPopUp* fights = MailSystemListPopUp::create(4);
    ASSERT_NE(fights, nullptr);
    EXPECT_EQ(fights->getRows().front(), "f0");
    EXPECT_EQ(fights->getRows().back(), "f11") << "read and unread mixed by time";
    EXPECT_TRUE(fights->hasLoadMoreRow());
    EXPECT_EQ(fights->numberOfCellsInTableView(fights->getTable()), 13);
    EXPECT_EQ(fights->tableCellSizeForIndex(fights->getTable(), 12).height, 60);
    fights->sendReloadMoreMail();
    ASSERT_TRUE(waitFor("mread.batch", 1));
    EXPECT_EQ(lastSent("mread.batch"), (json{{"type", 6}, {"num", 12}, {"offset", 20}}));
    counts().fightT = 12;
    EXPECT_FALSE(MailSystemListPopUp::create(4)->hasLoadMoreRow());

    // No announcements and "saveT" 0: "105514"; the moderator list shows nothing.
    MailSystemListPopUp* announcements = MailSystemListPopUp::create(2);
    EXPECT_TRUE(announcements->getNoMailLabel()->isVisible());
    EXPECT_EQ(announcements->getNoMailLabel()->getString(), "No mail");
    EXPECT_FALSE(MailSystemListPopUp::create(5)->getNoMailLabel()->isVisible());
}

// An empty page brings the channel list back to its start; a page with mails keeps the rows the
// player saw in place.
TEST_F(MailRowsTest, AnEmptyPageTakesTheChannelListBackToItsStart) {
    for (int i = 0; i < 12; ++i) held(mailOf("f" + std::to_string(i), 4, 1, 100 + i))->isDetailLoaded = true;
    counts().fightT = 40;
    MailSystemListPopUp* fights = MailSystemListPopUp::create(4);
    ASSERT_NE(fights, nullptr);
    dialogs()->addDialogInView(fights, true);
    pumpFrames(2);
    TableView* table = fights->getTable();
    ASSERT_NE(table, nullptr);
    ASSERT_LT(table->minContainerOffset().y, -100) << "the rows overflow the view";
    table->setContentOffset(Vec2(0, -100));
    postNotice(notice::kMailListAdd, Integer::create(0));
    EXPECT_EQ(table->getContentOffset(), Vec2(0, 0));
    EXPECT_EQ(fights->getSpinner(), nullptr);
}

// The edit bar moves the list's frame: rows that overflow move with it and stay where they were on
// the screen; a list that fits its view, even one within 80 of filling it, rests at the lower edge
// of its view afterwards, as it did.
TEST_F(MailRowsTest, TheEditBarKeepsTheRowsWhereTheyAre) {
    auto open = [&](int mails, int total) {
        data()->mails.clear();
        for (int i = 0; i < mails; ++i) held(mailOf("e" + std::to_string(i), 4, 1, 100 + i))->isDetailLoaded = true;
        counts().fightT = total;
        MailSystemListPopUp* list = MailSystemListPopUp::create(4);
        if (list) dialogs()->addDialogInView(list, true);
        pumpFrames(2);
        return list;
    };
    // A list that fits its view with less than the bar's 80 to spare: whole rows, or one row fewer
    // and the load-more row (60).
    MailSystemListPopUp* probe = open(1, 1);
    ASSERT_NE(probe, nullptr);
    const float view = probe->getTable()->getViewSize().height;
    dialogs()->removeAllDialog();
    pumpFrames(2);
    const int rows = static_cast<int>(view / MailListDialog::kRowHeight);
    const float spare = view - static_cast<float>(rows * MailListDialog::kRowHeight);
    int fitting = rows, fittingTotal = rows;
    if (spare >= 80) fittingTotal = rows + 1;
    if (spare == 0) fitting = rows - 1;
    struct Case {
        const char* name;
        int mails, total;
        bool overflows;
    };
    for (const Case& c : {Case{"nearly full", fitting, fittingTotal, false}, Case{"long", 12, 12, true}}) {
        SCOPED_TRACE(c.name);
        MailSystemListPopUp* list = open(c.mails, c.total);
        ASSERT_NE(list, nullptr);
        TableView* table = list->getTable();
        ASSERT_NE(table, nullptr);
        const float room = table->getViewSize().height - table->getContainerSize().height;
        ASSERT_EQ(room < 0, c.overflows);
        if (!c.overflows) {
            ASSERT_LT(room, 80) << "within the bar's height of filling the view";
        }
        const float scrolled = c.overflows ? -200.f : 0.f;
        table->setContentOffset(Vec2(0, scrolled));
        const float rowsOnScreen = table->getPositionY() + table->getContentOffset().y;
        postNotice(notice::kMailEditMsg, Integer::create(1));
        if (c.overflows) {
            EXPECT_EQ(table->getPositionY() + table->getContentOffset().y, rowsOnScreen);
        }
        table->reloadData();
        postNotice(notice::kMailEditMsg, Integer::create(0));
        table->reloadData();
        EXPECT_EQ(table->getContentOffset().y, scrolled) << "back where it was";
        EXPECT_EQ(table->getPositionY() + table->getContentOffset().y, rowsOnScreen);
        dialogs()->removeAllDialog();
        pumpFrames(2);
    }
}

TEST_F(MailRowsTest, DeletingTheOnlyRowClosesTheChannelList) {
    held(mailOf("f1", 4, 1))->isDetailLoaded = true;
    MailSystemListPopUp* list = MailSystemListPopUp::create(4);
    ASSERT_NE(list, nullptr);
    dialogs()->addDialogInView(list, true);
    pumpFrames(2);
    ASSERT_EQ(currentDialogName(), "MailSystemListPopUp");
    data()->mails.erase("f1");
    postNotice(notice::kMailListDelete, Integer::create(0));
    pumpFrames(30);
    EXPECT_NE(currentDialogName(), "MailSystemListPopUp");
}

// The channel row saves as the readers do: nothing when the saved folder is full, "mail.save"
// otherwise; both save and unsave flip the flag only when the server agreed.
TEST_F(MailRowsTest, TheChannelRowSavesAndUnsavesOnTheServersWord) {
    HVRMailInfo* m = held(mailOf("a10", 10, 1));
    MailSystemCell* row = MailSystemCell::create(m, nullptr);
    row->retain();
    data()->mailConfig = {500, 100, 0};
    row->onAddSaveClick(nullptr, Control::EventType::TOUCH_UP_INSIDE);
    settleReplies();
    EXPECT_TRUE(framesOf("mail.save").empty()) << "the saved folder is full";
    data()->mailConfig = {500, 100, 50};

    server.useScriptedError("mail.save", true);
    row->onAddSaveClick(nullptr, Control::EventType::TOUCH_UP_INSIDE);
    ASSERT_TRUE(waitFor("mail.save", 1));
    EXPECT_EQ(m->save, 0) << "refused";
    server.useScriptedError("mail.save", false);
    row->onAddSaveClick(nullptr, Control::EventType::TOUCH_UP_INSIDE);
    ASSERT_TRUE(waitFor("mail.save", 2));
    EXPECT_EQ(lastSent("mail.save"), (json{{"uid", "a10"}, {"type", 10}}));
    EXPECT_EQ(m->save, 1);
    row->onRemoveSaveClick(nullptr, Control::EventType::TOUCH_UP_INSIDE);
    ASSERT_TRUE(waitFor("mail.cancel.save", 1));
    EXPECT_EQ(m->save, 0);
    row->release();
}

}  // namespace

namespace {

// The delete button refuses a mail with a reward left or a saved one; otherwise a conversation
// goes by "chatMail.delete", a folder by its type and any other mail by "mail.delete".
TEST_F(MailRowsTest, TheDeleteButtonRefusesRewardsAndSavedMailsAndDeletesByKind) {
    struct Case {
        const char* what;
        json mail;
        const char* hint;  // the refusal, or null
        const char* cmd;
    };
    json reward = mailOf("r1", 11, 1);
    reward["rewardId"] = "goods,200010,1";
    json saved = mailOf("k1", 11, 1);
    saved["save"] = "1";
    const std::vector<Case> cases = {
        {"a reward left", reward, "Collect the reward first", nullptr},
        {"a saved mail", saved, "Saved mails stay", nullptr},
        {"a system mail", mailOf("s1", 11, 1), nullptr, "mail.delete"},
        {"a conversation", conversationOf("c1", 0, 1), nullptr, "chatMail.delete"},
        {"a monster folder", mailOf("f18", 18, 1), nullptr, "chatMail.delete"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        removeHintCards();
        HVRMailInfo* m = held(c.mail);
        ASSERT_NE(m, nullptr);
        const size_t deletes = framesOf("mail.delete").size() + framesOf("chatMail.delete").size();
        const size_t before = c.cmd ? framesOf(c.cmd).size() : 0;
        HVRMailCell::create(m, nullptr)->onDeleteMail();
        if (c.hint) {
            EXPECT_EQ(shownHintText(), c.hint);
            settleReplies();
            EXPECT_EQ(framesOf("mail.delete").size() + framesOf("chatMail.delete").size(), deletes);
        } else {
            ASSERT_TRUE(waitFor(c.cmd, before + 1));
            EXPECT_EQ(framesOf("mail.delete").size() + framesOf("chatMail.delete").size(), deletes + 1);
        }
    }
}

}  // namespace
