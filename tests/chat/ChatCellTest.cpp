// The chat row: the time row it decides, the row height the window's table gets, the uploaded
// picture, which text it shows (translation or original) and what a reused row leaves behind.

#include "chat/ChatWindowFixture.h"

#include <algorithm>
#include <functional>
#include <vector>

#include "Ext/HVRCommonUtils.h"
#include "Ext/GUI/HVRLabel.h"
#include "Ext/GUI/HVRLabelBMFont.h"
#include "model/HVRClock.h"

using namespace engine;

namespace {

// A member that is absent or is no HVRLabel gives "(none)", which equals none of the texts the
// tests expect, so the comparison fails with a readable value instead of a null access.
std::string rowLabel(ChatCell* cell, const std::string& member) {
    auto* label = dynamic_cast<HVRLabel*>(cell->getMember(member));
    return label ? label->getString() : std::string("(none)");
}

// A missing member counts as not shown. The question goes to the member itself, so for the welcome
// panel the tests ask the parent of m_welcomeBtn instead.
bool rowShows(ChatCell* cell, const std::string& member) {
    Node* node = cell->getMember(member);
    return node && node->isVisible();
}

}  // namespace

class ChatCellTest : public ChatWindowFixture {};

// The time row depends on the gap and on the day. A gap of 900 seconds shows it in the kingdom
// only when it crosses midnight, and in the alliance only when the record is not from today; 300
// seconds in the kingdom show none.
TEST_F(ChatCellTest, TheTimeRowFollowsTheGapAndTheDay) {
    // The times are counted from local midnights, so the day each case falls on does not depend on
    // the hour at which the test runs.
    const int yesterday = localMidnight(1);
    const int today = localMidnight(0);
    struct Case {
        const char* name;
        int channel;
        int first;    ///< the previous record's time
        int second;   ///< the drawn record's time
        bool full;    ///< the row shows the full date and time
    } cases[] = {
        {"kingdom, 5 minutes apart", 0, yesterday + 3600, yesterday + 3900, false},
        {"kingdom, 15 minutes across midnight", 0, today - 300, today + 600, true},
        {"kingdom, 15 minutes on one day", 0, yesterday + 3600, yesterday + 4500, false},
        {"alliance, 15 minutes, not today", 2, yesterday + 3600, yesterday + 4500, true},
        {"alliance, 15 minutes today", 2, today + 60, today + 960, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // An empty list makes the two records of this case rows 0 and 1, so row 1 is compared with
        // the right one before it.
        ChatCell::listOfChannel(c.channel).clear();
        add(c.channel, c.first);
        HVRChatInfo& drawn = add(c.channel, c.second);
        ChatCell* cell = row(c.channel, 1);
        ASSERT_NE(cell, nullptr);
        const std::string full = HVRCommonUtils::timeStampToDHM(c.second);
        EXPECT_EQ(drawn.timeTitle, c.full ? full : std::string());
        EXPECT_EQ(rowShows(cell, "m_timeNode"), c.full);
        if (c.full) {
            EXPECT_EQ(rowLabel(cell, "m_timeLabel"), full.substr(0, 10)) << "the date above";
            // The first ten characters are the date. The time starts at the first character after
            // them that is not a blank, so the width of the gap does not matter.
            EXPECT_EQ(rowLabel(cell, "m_msgTime"), full.substr(full.find_first_not_of(' ', 10)));
        } else {
            EXPECT_EQ(rowLabel(cell, "m_msgTime"), HVRCommonUtils::timeStampToHour(c.second));
        }
        // Drawing the row also marks its record as seen.
        EXPECT_FALSE(drawn.isNew);
        cell->removeFromParent();
    }
}

TEST_F(ChatCellTest, RowHeightsAreMeasuredOnceAndStored) {
    const int day = localMidnight(0) + 3600;
    // These references stay valid while more records are added, because a deque leaves its
    // elements in place when it grows at either end.
    HVRChatInfo& first = add(2, day);
    HVRChatInfo& second = add(2, day + 60);
    HVRChatInfo& greeting = add(2, day + 120, {{"msg", "77000053_sanbuqujp20150921"}});
    HVRChatInfo& ownGreeting = add(2, day + 180, {{"msg", "77000053_sanbuqujp20150921"}, {"senderUid", "u77"}});
    std::deque<HVRChatInfo>& list = chat()->allianceMessages;
    EXPECT_FLOAT_EQ(ChatCell::rowHeight(list, 0), 145) << "a one-line message at the top";
    // 110 is the base for a one-line row close behind another. The first row is 35 higher, giving
    // 145, and the welcome panel adds 60, giving 170.
    EXPECT_FLOAT_EQ(ChatCell::rowHeight(list, 1), 110) << "within the time-row gap";
    EXPECT_FLOAT_EQ(ChatCell::rowHeight(list, 2), 170) << "another's greeting adds the welcome panel";
    EXPECT_FLOAT_EQ(ChatCell::rowHeight(list, 3), 110) << "the player's own greeting has no panel";
    // rowHeight() leaves its result in the record as well as returning it.
    EXPECT_FLOAT_EQ(first.cellHeight, 145);
    EXPECT_FLOAT_EQ(second.cellHeight, 110);
    EXPECT_FLOAT_EQ(ownGreeting.cellHeight, 110);
    EXPECT_TRUE(greeting.isNewMemberMsg);

    // A translation of three lines: measured again once the translation changed.
    second.translationMsg.clear();
    for (int i = 0; i < 24; ++i) second.translationMsg += "well met ";
    EXPECT_FLOAT_EQ(ChatCell::rowHeight(list, 1), 110) << "the stored measurement stands until it is dropped";
    // -1 marks the text as not measured. Without it the old height stands, as the check just above
    // shows, so code that changes a translation has to reset this too.
    second.textHeight = -1;
    const int lines = static_cast<int>(ChatCell::getTextDimension(second.translationMsg.c_str()).height);
    // A text height of 50 would give 50 + 80 - 20 = 110, the same as before. Only a larger one
    // proves that the row was measured again.
    ASSERT_GT(lines, 50);
    EXPECT_FLOAT_EQ(ChatCell::rowHeight(list, 1), static_cast<float>(lines + 80 - 20));
    EXPECT_EQ(ChatCell::getTextDimension("\n").width, 0) << "a lone line break measures as a sample";
}

// A row found close behind its neighbour keeps that only while the neighbour stays: where the
// record before it changes, a gap that passed a day shows the time row again.
TEST_F(ChatCellTest, ARowIsMeasuredAgainWhenTheRowBeforeItChanges) {
    HVRAllianceInfo& alliance = data()->playerInfo.allianceInfo;
    alliance.uid = "al-7";
    alliance.leaderName = "Boss";
    alliance.leaderUid = "u1";
    const int longAgo = localMidnight(3) + 3600;
    struct Case {
        const char* name;
        std::function<void()> fill;    ///< leaves the row of interest at index 2, close behind index 1
        std::function<void()> change;  ///< puts the record of longAgo before it
    } cases[] = {
        {"an older history record before the first row",
         [&] {
             // The row of interest is the last one, 60 seconds behind its neighbour.
             add(2, kNow - 300);
             add(2, kNow - 120);
             add(2, kNow - 60);
         },
         [&] {
             chat()->allianceMessages.pop_front();
             chat()->allianceMessages.pop_front();
             // The history carries milliseconds. The seconds are widened to 64 bits first, because
             // a present-day time multiplied by 1000 does not fit a 32-bit int.
             chat()->insertHistory(2, record({{"type", "2"}, {"time", std::to_string(int64_t{longAgo} * 1000)}}), false);
         }},
        {"the announcement moved from before it to the end",
         [&] {
             chat()->insertHistory(2, record({{"type", "2"}, {"time", std::to_string(int64_t{longAgo} * 1000)}}), false);
             alliance.announce = "Gather at noon";
             chat()->addAllianceMessage(Array::create());
             // One minute ahead of the device clock, so the record sorts close behind the
             // announcement that was just added.
             add(2, static_cast<int>(HVRClock::deviceSeconds()) + 60);
         },
         [&] { chat()->addAllianceMessage(Array::create()); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::deque<HVRChatInfo>& list = chat()->allianceMessages;
        list.clear();
        c.fill();
        ASSERT_GE(list.size(), 3u);
        // Asks every row once, so each has stored its height before the change. Only then can an
        // outdated answer show up below.
        for (size_t i = 0; i < list.size(); ++i) ChatCell::rowHeight(list, i);
        EXPECT_FLOAT_EQ(ChatCell::rowHeight(list, 2), ChatCell::kHeight - 20) << "close behind the row before";
        c.change();
        // The change shifts the rows, so the row of interest is found again as the one right after
        // the old record.
        const auto older =
            std::find_if(list.begin(), list.end(), [&](const HVRChatInfo& r) { return r.time == longAgo; });
        const size_t moved = static_cast<size_t>(older - list.begin()) + 1;
        // This also catches a record that was not found: end() would give size() + 1.
        ASSERT_LT(moved, list.size());
        EXPECT_FLOAT_EQ(ChatCell::rowHeight(list, moved), ChatCell::kHeight) << "the time row after a day";
    }
    alliance.announce = "";
}

// The table asks every row at each reload and a row close behind the one before answers from what
// it stored: after each change a row gets what the whole rule gives it on a copy of the list that
// keeps only the measurements.
TEST_F(ChatCellTest, EachRowGetsWhatTheWholeRuleGivesAfterEachChange) {
    const int day = localMidnight(0) + 3600;
    std::deque<HVRChatInfo>& list = chat()->allianceMessages;
    list.clear();
    for (int i = 0; i < 6; ++i)
        add(2, day + 60 * i, i == 3 ? nlohmann::json{{"msg", "77000053_sanbuqujp20150921"}} : nlohmann::json::object());
    // Clearing closeBehindPrevious takes away the stored shortcut, so the full rule decides for
    // each row. It works on a copy, because clearing the flag in the real list would remove the
    // very thing under test.
    auto wholeRule = [&list](size_t index) {
        std::deque<HVRChatInfo> copy = list;
        for (HVRChatInfo& record : copy) record.closeBehindPrevious = false;
        return ChatCell::rowHeightOf(copy, index);
    };
    // The changes build on one another: each case starts with the list and the stored values the
    // case before it left.
    struct Case {
        const char* name;
        std::function<void()> change;
    } cases[] = {
        {"the first reload", [] {}},
        {"the same rows again", [] {}},
        {"a translation of three lines came for a row",
         [&] {
             list[4].translationMsg.clear();
             for (int i = 0; i < 24; ++i) list[4].translationMsg += "well met ";
             list[4].textHeight = -1;
         }},
        {"a drawn row decided its time row",
         [&] {
             // Drawing row 2 lets the cell decide its time row, and the stored height has to agree
             // with that decision afterwards.
             if (ChatCell* cell = row(2, 2)) cell->removeFromParent();
         }},
        {"a decided time row without a date",
         [&] {
             list[1].timeTitleSet = true;
             list[1].timeTitle = "12:00";
         }},
        {"a decided time row with a date",
         [&] {
             list[5].timeTitleSet = true;
             list[5].timeTitle = HVRCommonUtils::timeStampToDHM(list[5].time);
         }},
        {"an older record came before the first",
         [&] {
             chat()->insertHistory(2, record({{"type", "2"}, {"time", std::to_string(int64_t{day - 3 * 86400} * 1000)}}),
                                   false);
         }},
        {"the first row left", [&] { list.pop_front(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.change();
        std::vector<float> expected;
        // All expected heights are worked out before the first rowHeight() call, because that call
        // writes into the records the copies are made from.
        for (size_t i = 0; i < list.size(); ++i) expected.push_back(wholeRule(i));
        for (size_t i = 0; i < list.size(); ++i) {
            EXPECT_FLOAT_EQ(ChatCell::rowHeight(list, i), expected[i]) << "row " << i;
            EXPECT_FLOAT_EQ(list[i].cellHeight, expected[i]) << "row " << i;
        }
    }
    // An index past the end gets the plain height without reading a record.
    EXPECT_FLOAT_EQ(ChatCell::rowHeight(list, list.size()), ChatCell::kHeight) << "beyond the list";
}

TEST_F(ChatCellTest, OnlyVersionsOneTo999999HaveAnUploadedPicture) {
    // 1 and 999999 are the two ends of the range, and 0 and 1000000 lie one step outside it.
    const std::pair<int, bool> cases[] = {{0, false}, {1, true}, {999999, true}, {1000000, false}, {-5, false}};
    for (const auto& [version, upload] : cases) EXPECT_EQ(ChatCell::showCustomPic(version), upload) << version;
}

// The kingdom shows the translation of another player's message whatever its language or
// preference. The alliance shows it only for a known language that differs from the player's and
// is not marked "1", and zh-TW counts as the same as zh_CN. The player's own messages stay in the
// original on both channels.
TEST_F(ChatCellTest, TheTranslationShowsWhereTheChannelOffersIt) {
    struct Case {
        const char* name;
        int channel;
        const char* sender;
        const char* lang;
        const char* preference;  ///< "LanguageTranslation.set." + lang
        const char* gameLanguage;
        bool translated;
    } cases[] = {
        {"another's kingdom message", 0, "u9", "es", "", "en", true},
        {"kingdom, in the player's language", 0, "u9", "en", "", "en", true},
        {"kingdom, a language marked not to translate", 0, "u9", "es", "1", "en", true},
        {"alliance, another language", 2, "u9", "es", "", "en", true},
        {"alliance, marked not to translate", 2, "u9", "es", "1", "en", false},
        {"alliance, zh-TW read in zh-CN", 2, "u9", "zh-TW", "", "zh_CN", false},
        {"alliance, no language", 2, "u9", "", "", "en", false},
        {"the player's own kingdom message", 0, "u77", "es", "", "en", false},
        {"the player's own alliance message", 2, "u77", "es", "", "en", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ChatCell::listOfChannel(c.channel).clear();
        UserDefault::getInstance()->setStringForKey(std::string(ChatCell::kLanguagePreferenceKey) + c.lang, c.preference);
        UserDefault::getInstance()->setStringForKey("preferred-language", c.gameLanguage);
        // The language is cached, so the new preference would have no effect on this case without
        // this call.
        HVRLocalController::shared()->clearLanguageCache();
        add(c.channel, kNow - 60,
            {{"senderUid", c.sender}, {"msg", "hola"}, {"translationMsg", "hello"}, {"originalLang", c.lang}});
        ChatCell* cell = row(c.channel, 0);
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(rowLabel(cell, "m_msgLabel"), c.translated ? "hello" : "hola");
        EXPECT_EQ(rowLabel(cell, "m_translateLabel"), c.translated ? std::string("from ") + c.lang : "Translate");
        EXPECT_EQ(cell->isOriginalShown(), !c.translated);
        cell->removeFromParent();
        // Stored preferences outlive the case, so the key is emptied again.
        UserDefault::getInstance()->setStringForKey(std::string(ChatCell::kLanguagePreferenceKey) + c.lang, "");
    }
    UserDefault::getInstance()->setStringForKey("preferred-language", "en");
    HVRLocalController::shared()->clearLanguageCache();
}

// One cell is given four records in turn, as the table does when it reuses a row. Each record
// shows parts the next one lacks, so a part that setData() only switches on and never off would
// stay visible.
TEST_F(ChatCellTest, AReusedRowKeepsNothingOfThePreviousRecord) {
    data()->playerInfo.setAllianceId("al-9");
    // The richest record comes first: the report button, a VIP level, and the mod mark from gmFlag
    // 2. The kingdom notice further down has gmFlag 3, which gives the GM mark instead.
    add(2, kNow - 600, {{"post", "4"}, {"reportUid", "rep-1"}, {"vip", "3"}, {"gmFlag", "2"}});
    add(2, kNow - 300, {{"msg", "77000053_sanbuqujp20150921"}, {"senderUid", "u8"}});
    add(0, kNow - 60, {{"post", "6"}, {"gmFlag", "3"}});
    add(0, kNow - 30);
    ChatCell* cell = row(2, 0);
    ASSERT_NE(cell, nullptr);
    EXPECT_TRUE(rowShows(cell, "m_joinBtn")) << "the report button";
    EXPECT_TRUE(cell->getModMark()->isVisible());
    EXPECT_EQ(dynamic_cast<HVRLabelBMFont*>(cell->getMember("m_vipLabel"))->getString(), "VIP 3");

    cell->setData(2, 1, "");
    EXPECT_FALSE(rowShows(cell, "m_joinBtn"));
    EXPECT_FALSE(cell->getModMark()->isVisible());
    EXPECT_TRUE(cell->getMember("m_welcomeBtn")->getParent()->isVisible()) << "the welcome panel";
    EXPECT_EQ(rowLabel(cell, "m_welcomeLabel"), "Greet Nia");

    cell->setData(0, 0, "");
    EXPECT_FALSE(cell->getMember("m_welcomeBtn")->getParent()->isVisible());
    EXPECT_TRUE(rowShows(cell, "m_noticeleft")) << "another's notice";
    EXPECT_TRUE(cell->getGmMark()->isVisible());

    // The last record is plain, so everything the earlier ones switched on has to be gone, and the
    // VIP text must be emptied as well as hidden.
    cell->setData(0, 1, "");
    for (const char* member : {"m_joinBtn", "m_noticeleft", "m_noticeBG", "m_sysBG", "m_vipLabel"})
        EXPECT_FALSE(rowShows(cell, member)) << member;
    EXPECT_FALSE(cell->getGmMark()->isVisible());
    EXPECT_FALSE(cell->getModMark()->isVisible());
    EXPECT_EQ(dynamic_cast<HVRLabelBMFont*>(cell->getMember("m_vipLabel"))->getString(), "");
    EXPECT_TRUE(rowShows(cell, "m_chatBG"));
}
