// The player and alliance rankings: what a row shows for its place, its owner and the kind, the tap
// rule and what a tap opens, the own place, and the alliance search behind a row's tap.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Ext/GUI/HVRLabel.h"
#include "Ext/GUI/HVRLabelBMFont.h"
#include "rank/RankFixture.h"
#include "view/dialog/HVRPlayerInfoBtnDlg.h"
#include "view/dialog/HVRRoleInfoDlg.h"
#include "view/dialog/alliance/HVRAllianceFlagParNode.h"
#include "view/dialog/alliance/HVRCheckAllianceInfoDlg.h"
#include "view/dialog/rank/HVRAllianceRankDlg.h"
#include "view/dialog/rank/HVRPlayerRankDlg.h"

using namespace engine;
using nlohmann::json;

namespace {

// Numbers go in as text. The picture is empty in each row, so the rows fall back to the guide
// portrait, and armyKill is fixed at 0.
json playerRow(const std::string& name, const std::string& uid, const std::string& alliance, const std::string& abbr,
               int power, int honour, int level) {
    return {{"alliancename", alliance}, {"abbr", abbr}, {"uid", uid}, {"pic", ""}, {"name", name},
            {"power", std::to_string(power)}, {"armyKill", "0"}, {"level", std::to_string(level)}, {"picVer", "0"},
            {"honor", std::to_string(honour)}};
}

// The leader is always Ann, and an empty icon is what makes a row show the plain sun instead of a
// flag.
json allianceRow(const std::string& name, const std::string& abbr, const std::string& uid, const std::string& icon,
                 int power) {
    return {{"alliancename", name}, {"abbr", abbr}, {"uid", uid}, {"icon", icon}, {"leader", "Ann"},
            {"fightpower", std::to_string(power)}, {"armyKill", "12"}, {"nums", "3"}};
}

class RankDialogsTest : public RankFixture {
protected:
    void SetUp() override {
        RankFixture::SetUp();
        // Frames for the plain flag and portrait, larger than the row shows them.
        SpriteFrameCache* frames = SpriteFrameCache::getInstance();
        // Both are wide enough for the size limits to matter: at 0.7 the 120 wide portrait would
        // still be 84, over its limit of 60, and the 128 wide sun has to be halved to reach 64.
        frames->addSpriteFrame(SpriteFrame::create("rank-sun", Rect(0, 0, 128, 100)), "Sun_1.png");
        frames->addSpriteFrame(SpriteFrame::create("rank-guide", Rect(0, 0, 120, 120)), "guidePlayerIcon.png");
    }
    template <typename Dialog>
    Dialog* open(Dialog* dialog) {
        if (dialog) HVRDialogController::getInstance()->addDialogInView(dialog, true);
        return dialog;
    }
    // Makes and opens the dialog and waits for the reply of the command it sends (counted before
    // it is made: it asks while it is made).
    template <typename Make>
    auto openAndLoad(Make make, const std::string& cmd) -> decltype(make()) {
        const size_t before = framesOf(cmd).size();
        auto* dialog = make();
        open(dialog);
        // Waits until there is one frame more than before the dialog was made. If it does not
        // come, this fails without stopping and the caller still gets the dialog.
        EXPECT_TRUE(waitFor(cmd, before + 1)) << cmd;
        return dialog;
    }
    template <typename Cell, typename Dialog>
    static Cell* row(Dialog* dialog, ssize_t index) {
        return dynamic_cast<Cell*>(dialog->getTable()->cellAtIndex(index));
    }
    // A touch begun inside the row's touch area and released `offset` away.
    template <typename Cell>
    static void tapRow(Cell* cell, const Vec2& offset) {
        // A failed ASSERT leaves this helper only, which has to return void for it; the calling
        // test runs on.
        ASSERT_NE(cell, nullptr);
        Node* area = cell->marks().touchArea();
        // The point lies in the touch area's own coordinates and is converted to world space, so
        // the tap hits the row wherever the table has placed it.
        const Vec2 start = area->convertToWorldSpace(Vec2(300, 40));
        Touch touch;
        touch.setTouchInfo(0, start, true);
        // The cell must claim the touch. One Touch serves both calls and just its point moves in
        // between, so the cell can measure the distance.
        ASSERT_TRUE(cell->onTouchBegan(&touch, nullptr));
        touch.setTouchInfo(0, start + offset, false);
        cell->onTouchEnded(&touch, nullptr);
    }
    static Node* current() { return HVRDialogController::getInstance()->getCurrentDialog(); }
};

// Ann's power and honour are equal, so kinds 1 and 2 show the same grouped number. Tester has the
// player's own uid and stands last, at index 4. Bob and Cid have no alliance; Tom has one and is
// the first without a place badge.
const json kPlayers = {playerRow("Ann", "20001", "North", "NRW", 1234567, 1234567, 30),
                       playerRow("Bob", "20002", "", "", 900, 80, 28),
                       playerRow("Cid", "20003", "", "", 800, 70, 27),
                       playerRow("Tom", "20004", "North", "NRW", 700, 60, 26),
                       playerRow("Tester", "10001", "", "", 600, 50, 12)};

TEST_F(RankDialogsTest, EachPlayerKindAsksItsListAndShowsItsValue) {
    struct Case {
        int kind;
        const char* cmd;
        const char* title;
        const char* header;
        // The text of Ann's row: kinds 3 and 4 both take it from her level 30, the other two from
        // her power or honour with the digits grouped.
        const char* firstValue;
    };
    const Case cases[] = {
        {1, "server.rank", "Player Power", "Power", "1,234,567"},
        {2, "honor.rank", "Player Honour", "Honour", "1,234,567"},
        {3, "building.rank", "Player Buildings", "Level", "30"},
        {4, "level.rank", "Player Level", "Level", "30"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cmd);
        closeNotices();
        server.setReply(c.cmd, {{"selfRanking", "9"}, {"serverRanking", kPlayers}});
        HVRPlayerRankDlg* dialog = openAndLoad([&] { return HVRPlayerRankDlg::create(c.kind); }, c.cmd);
        ASSERT_NE(dialog, nullptr);
        EXPECT_FALSE(spinnerShown());
        EXPECT_EQ(dialog->frame().rankText()->getString(), "9");
        EXPECT_EQ(dialog->frame().textTitle2()->getString(), c.header);
        EXPECT_EQ(dialog->frame().textTitle1()->getString(), "Name");
        EXPECT_EQ(dialog->frame().rankTitle()->getString(), "Your place");
        EXPECT_EQ(dialog->getList().size(), 5u);
        EXPECT_EQ(row<HVRPlayerRankCell>(dialog, 0)->getValueText()->getString(), c.firstValue);
        // The title is joined from two text keys: 108101 in all four cases and one that goes with
        // the kind, such as 108103 for kind 1, giving "Player Power".
        EXPECT_EQ(HVRRankFrame::joinedText({"108101", c.kind == 1 ? "108103" : c.kind == 2 ? "108108"
                                                                  : c.kind == 3 ? "108110" : "108112"}),
                  c.title);
    }
    // A kind without a list sends nothing and shows no spinner.
    const size_t sent = server.received().size();
    closeNotices();
    ASSERT_NE(open(HVRPlayerRankDlg::create(5)), nullptr);
    // Frames in which a request would go out if the dialog made one; only then does an unchanged
    // count mean anything.
    pumpFrames(5);
    EXPECT_EQ(server.received().size(), sent);
    EXPECT_FALSE(spinnerShown());
}

TEST_F(RankDialogsTest, PlayerRowsShowTheirPlaceTheirAllianceAndTheOwnRow) {
    server.setReply("server.rank", {{"selfRanking", "5"}, {"serverRanking", kPlayers}});
    HVRPlayerRankDlg* dialog = openAndLoad([&] { return HVRPlayerRankDlg::create(1); }, "server.rank");
    ASSERT_NE(dialog, nullptr);
    for (int place = 0; place < 3; ++place) {
        SCOPED_TRACE(place);
        const HVRRankRowMarks& marks = row<HVRPlayerRankCell>(dialog, place)->marks();
        for (int other = 0; other < 3; ++other) {
            EXPECT_EQ(marks.placeBadge(other)->isVisible(), other == place);
            EXPECT_EQ(marks.placeBackground(other)->isVisible(), other == place);
        }
        EXPECT_FALSE(marks.numText()->isVisible());
    }
    HVRPlayerRankCell* tom = row<HVRPlayerRankCell>(dialog, 3);
    EXPECT_TRUE(tom->marks().numText()->isVisible());
    EXPECT_EQ(tom->marks().numText()->getString(), "4");
    EXPECT_EQ(tom->marks().numText()->getBMFontFilePath(), "rudE_paihang_font.fnt");
    EXPECT_FALSE(tom->marks().placeBadge(0)->isVisible());
    // The short name stands in brackets before the player's name; a row without an alliance gets
    // neither empty brackets nor an "Alliance: " with nothing after it.
    EXPECT_EQ(tom->getNameText()->getString(), "(NRW)Tom");
    EXPECT_EQ(tom->getAllianceText()->getString(), "Alliance: North");
    HVRPlayerRankCell* bob = row<HVRPlayerRankCell>(dialog, 1);
    EXPECT_EQ(bob->getNameText()->getString(), "Bob");
    EXPECT_EQ(bob->getAllianceText()->getString(), "");

    // Only the own row is framed, circled and has the own portrait frame.
    struct Own {
        int index;
        bool own;
    };
    // Row 3 has a place number as the own row does and row 1 has a badge; neither may be marked as
    // own.
    for (const Own& o : {Own{4, true}, Own{3, false}, Own{1, false}}) {
        SCOPED_TRACE(o.index);
        const HVRRankRowMarks& marks = row<HVRPlayerRankCell>(dialog, o.index)->marks();
        EXPECT_EQ(marks.ownFrame()->isVisible(), o.own);
        EXPECT_EQ(marks.numCircle()->isVisible(), o.own);
        EXPECT_EQ(marks.selfHeadFrame()->isVisible(), o.own);
        EXPECT_EQ(marks.otherHeadFrame()->isVisible(), !o.own);
    }
    // No picture: the guide portrait at 0.7, no larger than 60.
    Node* head = row<HVRPlayerRankCell>(dialog, 4)->marks().headNode();
    ASSERT_EQ(head->getChildren().size(), 1u);
    auto* portrait = dynamic_cast<Sprite*>(head->getChildren().at(0));
    ASSERT_NE(portrait, nullptr);
    EXPECT_EQ(portrait->getDisplayName(), "guidePlayerIcon.png");
    EXPECT_LE(portrait->getBoundingBox().size.width, 60.5f);
}

TEST_F(RankDialogsTest, APlayerRowTapOpensTheOwnProfileOrTheActionsWithMail) {
    // No reply is set, so the fixture's list comes: Ann, Bob, Cid, Tester, Dan. That puts the own
    // row at index 3 here, not at 4 as in kPlayers.
    HVRPlayerRankDlg* dialog = openAndLoad([&] { return HVRPlayerRankDlg::create(1); }, "server.rank");
    ASSERT_NE(dialog, nullptr);
    ASSERT_EQ(dialog->getList().size(), 5u);
    struct Case {
        const char* label;
        int index;
        Vec2 offset;
        const char* opens;  ///< "" nothing, "actions", "profile"
    };
    // A tap may move up to 20 on each axis, checked separately: (20, -20) is about 28 away in a
    // straight line and still counts, while 21 on one axis alone does not.
    const Case cases[] = {
        {"21 up", 1, Vec2(0, 21), ""},
        {"21 aside", 1, Vec2(-21, 0), ""},
        {"20 up and aside", 1, Vec2(20, -20), "actions"},
        {"own row", 3, Vec2(0, 0), "profile"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        tapRow(row<HVRPlayerRankCell>(dialog, c.index), c.offset);
        Node* top = current();
        if (std::string(c.opens).empty()) {
            EXPECT_EQ(top, dialog);
            // Nothing was opened, so the top dialog is the ranking itself; going on would remove
            // it and leave the later cases without rows.
            continue;
        }
        if (std::string(c.opens) == "actions") {
            auto* actions = dynamic_cast<HVRPlayerInfoBtnDlg*>(top);
            ASSERT_NE(actions, nullptr);
            EXPECT_EQ(actions->getUid(), "20002");
            EXPECT_EQ(actions->getName(), "Bob");
            EXPECT_NE(actions->getMailButton(), nullptr);
        } else {
            auto* profile = dynamic_cast<HVRRoleInfoDlg*>(top);
            ASSERT_NE(profile, nullptr);
            // Compared by address: the profile must show the shared player object, not a copy of
            // it.
            EXPECT_EQ(profile->getPlayer(), &data()->playerInfo);
        }
        HVRDialogController::getInstance()->removeDialog(static_cast<HVRBaseDialog*>(top));
    }
}

TEST_F(RankDialogsTest, TheAllianceRankingShowsTheOwnPlaceOrTheNoAllianceCaption) {
    server.setReply("alliance.rank", {{"selfRanking", "2"},
                                      {"allianceRanking",
                                       {allianceRow("North", "NRW", "a-1", "Lion_1", 9000000),
                                        allianceRow("South", "STH", "a-2", "", 7000000)}}});
    HVRAllianceRankDlg* outside = openAndLoad([&] { return HVRAllianceRankDlg::create(1); }, "alliance.rank");
    ASSERT_NE(outside, nullptr);
    EXPECT_FALSE(spinnerShown());
    // The reply does carry place 2, yet a player without an alliance sees no place and a caption
    // centred at 0 instead.
    EXPECT_EQ(outside->frame().rankText()->getString(), "");
    EXPECT_EQ(outside->frame().rankTitle()->getString(), "You are in no alliance");
    EXPECT_EQ(outside->frame().rankTitle()->getFontControl()->getAnchorPoint(), Vec2(0.5f, 0.5f));
    EXPECT_EQ(outside->frame().rankTitle()->getPositionX(), 0);
    // South stands at place 2, the reply's own place, and is still not framed: the alliance id has
    // to match, not the place.
    EXPECT_FALSE(row<AllianceRankListCell>(outside, 1)->marks().ownFrame()->isVisible());

    closeNotices();
    // Set before the second dialog is made. a-2 is South's uid, so with the same reply South now
    // becomes the own row.
    data()->playerInfo.setAllianceId("a-2");
    HVRAllianceRankDlg* member = openAndLoad([&] { return HVRAllianceRankDlg::create(1); }, "alliance.rank");
    ASSERT_NE(member, nullptr);
    EXPECT_EQ(member->frame().rankText()->getString(), "2");
    AllianceRankListCell* north = row<AllianceRankListCell>(member, 0);
    AllianceRankListCell* south = row<AllianceRankListCell>(member, 1);
    EXPECT_FALSE(north->marks().ownFrame()->isVisible());
    EXPECT_TRUE(south->marks().ownFrame()->isVisible());
    EXPECT_TRUE(south->marks().numCircle()->isVisible());
    EXPECT_TRUE(south->marks().placeBadge(1)->isVisible());
    EXPECT_EQ(north->getNameText()->getString(), "(NRW)North");
    EXPECT_EQ(north->getLeaderText()->getString(), "Leader: Ann");
    EXPECT_EQ(north->getValueText()->getString(), "9,000,000");

    // A flag name gives the flag at 0.4; none gives the sun at most 64.
    ASSERT_EQ(north->marks().headNode()->getChildren().size(), 1u);
    Node* flag = north->marks().headNode()->getChildren().at(0);
    ASSERT_NE(dynamic_cast<HVRAllianceFlagParNode*>(flag), nullptr);
    EXPECT_FLOAT_EQ(flag->getScale(), 0.4f);
    ASSERT_EQ(south->marks().headNode()->getChildren().size(), 1u);
    auto* sun = dynamic_cast<Sprite*>(south->marks().headNode()->getChildren().at(0));
    ASSERT_NE(sun, nullptr);
    EXPECT_EQ(sun->getDisplayName(), "Sun_1.png");
    EXPECT_FLOAT_EQ(sun->getBoundingBox().size.width, 64);

    // Kind 2 has no list: nothing is sent and no spinner shows.
    closeNotices();
    const size_t sent = server.received().size();
    ASSERT_NE(open(HVRAllianceRankDlg::create(2)), nullptr);
    pumpFrames(5);
    EXPECT_EQ(server.received().size(), sent);
    EXPECT_FALSE(spinnerShown());
}

TEST_F(RankDialogsTest, AnAllianceTapOpensTheSearchEntryOfTheRowsUidOneSearchAtATime) {
    server.setReply("alliance.rank", {{"allianceRanking", {allianceRow("North", "NRW", "a-1", "", 9000000)}}});
    HVRAllianceRankDlg* dialog = openAndLoad([&] { return HVRAllianceRankDlg::create(1); }, "alliance.rank");
    ASSERT_NE(dialog, nullptr);
    AllianceRankListCell* north = row<AllianceRankListCell>(dialog, 0);
    // The search goes by name and can find several alliances called North. The row's a-1 comes
    // last, after a namesake and an element that is no dictionary, so taking the first hit or
    // stopping at the bad element would both fail.
    const json twoNorths = {{"list",
                             {{{"uid", "a-7"}, {"alliancename", "North"}, {"abbr", "NR2"}},
                              "not an entry",
                              {{"uid", "a-1"}, {"alliancename", "North"}, {"abbr", "NRW"}}}}};
    struct Case {
        const char* label;
        json reply;   ///< the search's reply
        bool error;   ///< answered with the scripted error
        const char* opens;  ///< the uid of the page opened, "" for none
    };
    // In four of the five cases no page may open: no uid that matches, no list, and an error that
    // comes either scripted or as an errorCode within the reply.
    const Case cases[] = {
        {"two of the name", twoNorths, false, "a-1"},
        {"none of the uid", {{"list", {{{"uid", "a-7"}, {"alliancename", "North"}}}}}, false, ""},
        {"no list", json::object(), false, ""},
        {"no match error", json::object(), true, ""},
        {"another error", {{"errorCode", "E100001"}}, false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        server.setReply("al.search", c.reply);
        // The call stands first so that it runs in each case; behind !c.error it would be skipped
        // whenever the error is to be off. Its result counts only when the error is switched on.
        ASSERT_TRUE(server.useScriptedError("al.search", c.error) || !c.error);
        // Keeps the first search unanswered long enough for the second tap to fall into the wait.
        server.setDelay("al.search", 200);
        const size_t before = framesOf("al.search").size();
        tapRow(north, Vec2(0, 0));
        // The flag must be up straight after the tap, before any frame runs, so that the second
        // tap finds it set.
        EXPECT_TRUE(dialog->isLookingUp());
        tapRow(north, Vec2(0, 0));
        ASSERT_TRUE(waitFor("al.search", before + 1));
        server.useScriptedError("al.search", false);
        EXPECT_EQ(framesOf("al.search").size(), before + 1) << "a second tap waits for the answer";
        // Only the name goes to the server; the uid is matched against the entries that come back.
        EXPECT_EQ(lastSent("al.search"), json({{"key", "North"}, {"page", 1}, {"type", 1}}));
        EXPECT_FALSE(dialog->isLookingUp()) << "an answer of any kind allows the next search";
        auto* page = dynamic_cast<HVRCheckAllianceInfoDlg*>(current());
        if (std::string(c.opens).empty()) {
            EXPECT_EQ(page, nullptr);
        } else {
            ASSERT_NE(page, nullptr);
            EXPECT_EQ(page->getAllianceUid(), c.opens);
            EXPECT_EQ(page->getAlliance()->abbr, "NRW");
            HVRDialogController::getInstance()->removeDialog(page);
        }
    }
    server.setDelay("al.search", 0);
}

// A search answered after its dialog closed opens nothing.
TEST_F(RankDialogsTest, ASearchAnsweredAfterTheDialogClosedOpensNoAlliancePage) {
    server.setReply("alliance.rank", {{"allianceRanking", {allianceRow("North", "NRW", "a-1", "", 9000000)}}});
    HVRAllianceRankDlg* dialog = openAndLoad([&] { return HVRAllianceRankDlg::create(1); }, "alliance.rank");
    ASSERT_NE(dialog, nullptr);
    // This reply does hold the row's uid, so a page would open if the dialog were still there;
    // only the closing keeps it away.
    server.setReply("al.search", {{"list", {{{"uid", "a-1"}, {"alliancename", "North"}, {"abbr", "NRW"}}}}});
    server.setDelay("al.search", 300);
    const size_t before = framesOf("al.search").size();
    tapRow(row<AllianceRankListCell>(dialog, 0), Vec2(0, 0));
    ASSERT_TRUE(dialog->isLookingUp());
    // The dialog may be gone after this, so its pointer is not used again; the answer is still on
    // its way.
    HVRDialogController::getInstance()->removeAllDialog();
    pumpFrames(2);
    // The answer has to arrive, and frames have to run after it, before the absence of a page
    // means anything.
    ASSERT_TRUE(waitFor("al.search", before + 1));
    pumpFrames(5);
    EXPECT_EQ(dynamic_cast<HVRCheckAllianceInfoDlg*>(current()), nullptr);
    EXPECT_EQ(HVRDialogController::getInstance()->getCurrDlgCount(), 0);
    server.setDelay("al.search", 0);
}

}  // namespace
