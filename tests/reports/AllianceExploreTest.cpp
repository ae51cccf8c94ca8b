// The alliance explore report and its reward breakdown against the development server: the
// monster's hit points, the attackers' rows, sharing with its cool-down, the sections of kill
// rewards and their dice, a report from the chat, and a delete from the breakdown.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Ext/GUI/HVRLabel.h"
#include "reports/RewardReportsFixture.h"
#include "view/dialog/mail/AllianceExploreMailCell.h"
#include "view/dialog/mail/ExploreRewardCell0.h"
#include "view/dialog/mail/ExploreRewardCell1.h"
#include "view/dialog/mail/HVRAllianceExploreMailDlg.h"
#include "view/dialog/mail/HVRAllianceExploreRewardDlg.h"

using namespace engine;
using json = nlohmann::json;

namespace {

// The builders below produce the report as JSON, piece by piece, with numbers written as strings.
// record() stores the result as a mail of type 36, and the tests open a reader or a breakdown on
// that record.
class AllianceExploreTest : public RewardReportsFixture {
protected:
    // Only uid a1 is marked as leader, which is why the titles read "led by Ava". The kills are
    // the same for everyone, so sorting by kills leaves the attackers in their given order.
    static json attacker(const std::string& uid, const std::string& name) {
        return {{"uid", uid}, {"name", name}, {"leader", uid == "a1" ? "1" : "0"}, {"pic", "g003"}, {"picVer", "0"},
                {"att", {{"kill", "4"}, {"dead", "1"}, {"hurt", "2"}}}};
    }
    // The number is passed as JSON and not as an int, so that a test can send a roll that is no
    // number.
    static json roll(const std::string& uid, const json& number) {
        return {{"uid", uid}, {"name", uid}, {"pic", "g004"}, {"diceNum", number}};
    }
    static json item(int itemId, const std::string& amount) {
        return {{"type", "7"}, {"value", {{"itemId", std::to_string(itemId)}, {"rewardAdd", amount}}}};
    }
    // A kill reward of an item and these rolls.
    static json kill(const json& rolls) { return {{"killReward", json::array({item(200001, "1")})}, {"diceArr", rolls}}; }
    // `rolls` rolls of distinct attackers, the first the highest.
    static json rollsOf(int rolls) {
        json list = json::array();
        // Counts down from 90, so r0 has 90, r1 has 89 and no two rolls tie.
        for (int i = 0; i < rolls; ++i) list.push_back(roll("r" + std::to_string(i), std::to_string(90 - i)));
        return list;
    }
    static json report(const json& attackers, const json& kills, const json& def) {
        return {{"index", "2"}, {"xy", "1205"}, {"def", def}, {"attList", attackers}, {"killReward", kills}};
    }
    // mchp is what is left and mmhp the full amount. Both are JSON so that text or an empty object
    // can stand in their place.
    static json hp(const json& left, const json& full) { return {{"mchp", left}, {"mmhp", full}}; }
    // The cast gives null if the stored mail is of another class.
    HVRMailAllianceMonsterInfo* record(const std::string& uid, const json& detail, const json& extra = json::object()) {
        return dynamic_cast<HVRMailAllianceMonsterInfo*>(withContent(uid, 36, detail, extra));
    }
    // Looks at direct children only and keeps their order, so a caller that needs the order on
    // screen has to sort.
    template <typename T>
    static std::vector<T*> childrenOf(Node* node) {
        std::vector<T*> found;
        for (Node* child : node->getChildren())
            if (auto* typed = dynamic_cast<T*>(child)) found.push_back(typed);
        return found;
    }
};

TEST_F(AllianceExploreTest, TheHitPointsReadAsAPercentAndABarOfAtLeastAFifth) {
    // The text shows the true percentage while the bar stops shrinking at a fifth: 100 of 1000
    // reads 10% but keeps a share of 0.2. At 0%, which also covers a zero or unreadable amount,
    // the bar is hidden and keeps its full width.
    const struct {
        json left, full;
        const char* text;
        bool bar;
        float width;  ///< share of the layout's bar width
    } cases[] = {{"1000", "1000", "100%", true, 1.0f}, {"500", "1000", "50%", true, 0.5f},
                 {"100", "1000", "10%", true, 0.2f},   {"50", "1000", "5%", true, 0.2f},
                 {"0", "1000", "0%", false, 1.0f},     {"100", "0", "0%", false, 1.0f},
                 {"abc", "1000", "0%", false, 1.0f},   {"100", json::object(), "0%", false, 1.0f}};
    // Numbers the records, so each case has a uid of its own.
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text + std::string(" of ") + c.full.dump());
        HVRAllianceExploreMailDlg* reader = show(HVRAllianceExploreMailDlg::create(
                record("hp-" + std::to_string(n++), report(json::array({attacker("a1", "Ava")}), json::array(), hp(c.left, c.full)))));
        ASSERT_NE(reader, nullptr);
        EXPECT_EQ(reader->getProgressTTF()->getString(), c.text);
        EXPECT_EQ(reader->getBar()->isVisible(), c.bar);
        // Both 10% and 5% come out at 500 x 0.2 = 100.
        EXPECT_FLOAT_EQ(reader->getBar()->getPreferredSize().width, 500 * c.width) << "the layout's bar is 500 wide";
        closeAll();
    }
}

TEST_F(AllianceExploreTest, TheReaderNamesTheExploreAndGivesThreeRewardsATallRow) {
    // a1 rolls highest in three kill rewards, a2 in one.
    const json kills = json::array({kill(json::array({roll("a1", "6"), roll("a2", "2")})),
                                    kill(json::array({roll("a1", "5"), roll("a2", "3")})),
                                    kill(json::array({roll("a2", "1"), roll("a1", "4")})),
                                    kill(json::array({roll("a1", "1"), roll("a2", "4")}))});
    HVRAllianceExploreMailDlg* reader = show(HVRAllianceExploreMailDlg::create(
            record("ex-rows", report(json::array({attacker("a1", "Ava"), attacker("a2", "Bo"), attacker("a3", "Cy")}),
                                     kills, hp("300", "1000")))));
    ASSERT_NE(reader, nullptr);
    EXPECT_EQ(reader->getTitleTTF(0)->getString(), "Alliance: Wolf den");
    EXPECT_EQ(reader->getTitleTTF(1)->getString(), "led by Ava");
    EXPECT_EQ(reader->getTitleTTF(2)->getString(), "at 3,1") << "tile 1205";
    TableView* table = reader->getTable();
    ASSERT_NE(table, nullptr);
    ASSERT_EQ(reader->numberOfCellsInTableView(table), 3);
    // The record keeps the attackers fewest kills first, all equal here: the server's order.
    const struct {
        // The top node sits 70 below the upper edge of the cell: 280 - 70 = 210 in the tall row
        // and 140 - 70 = 70 in a normal one. A top of -1 means the position is not checked.
        ssize_t index;
        float height;
        int slots;
        float top;
    } rows[] = {{0, 280, 3, 210}, {1, 140, 1, 70}, {2, 140, 0, -1}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.index);
        EXPECT_FLOAT_EQ(reader->tableCellSizeForIndex(table, row.index).height, row.height);
        auto* cell = dynamic_cast<AllianceExploreMailCell*>(reader->tableCellAtIndex(table, row.index));
        ASSERT_NE(cell, nullptr);
        int shown = 0;
        // Slots are counted from 1, so the last one is kSlots itself.
        for (int slot = 1; slot <= AllianceExploreMailCell::kSlots; ++slot) shown += cell->getSlot(slot)->isVisible() ? 1 : 0;
        EXPECT_EQ(shown, row.slots);
        if (row.top >= 0) {
            EXPECT_FLOAT_EQ(cell->getTopNode()->getPositionY(), row.top);
        }
    }
    // Asks the table for the cell it holds, where the loop above asked the reader to supply one.
    auto* first = dynamic_cast<AllianceExploreMailCell*>(table->cellAtIndex(0));
    auto* kills0 = dynamic_cast<LabelProtocol*>(first->getNode1()->getChildByTag(3));
    ASSERT_NE(kills0, nullptr);
    // The 4 is the kill count that attacker() gives everyone, not the number of rewards won.
    EXPECT_EQ(kills0->getString(), "Kills:4");
    auto* amount = dynamic_cast<LabelProtocol*>(first->getSlot(1)->getChildByTag(3));
    ASSERT_NE(amount, nullptr);
    EXPECT_EQ(amount->getString(), "1");
    // Index 3 is one past the last of three rows and must give null, not a cell.
    EXPECT_EQ(reader->tableCellAtIndex(table, 3), nullptr);
}

TEST_F(AllianceExploreTest, ASecondShareWithinTenMinutesShowsTheMinutesLeftAndSendsNothing) {
    // The reply has to be registered before the click that sends the message.
    server.setReply("al.msg", json::object());
    HVRMailAllianceMonsterInfo* mail = record("ex-share", content(36));
    HVRAllianceExploreMailDlg* reader = show(HVRAllianceExploreMailDlg::create(mail));
    ASSERT_NE(reader, nullptr);
    // Clears older hints, so that the text read after the second click can only come from that
    // click.
    removeHintCards();
    reader->onShareClick();
    ASSERT_TRUE(waitFor("al.msg", 1));
    json sent = sentParams("al.msg").at(0);
    EXPECT_EQ(sent.value("msg", ""), "Alliance: Wolf den");
    EXPECT_EQ(sent.value("post", 0), 11);
    EXPECT_EQ(sent.value("reportUid", ""), "ex-share");
    // The cool-down ends 599 seconds after the fixed time, one second short of ten minutes.
    EXPECT_EQ(mail->shareEndTime, kNow + 599);
    reader->onShareClick();
    // The 599 seconds left are 9 minutes and 59 seconds, which are shown as 10 and not cut down to
    // 9.
    EXPECT_EQ(shownHintText(), "wait 10");
    // The breakdown shares the same record and its cool-down.
    HVRAllianceExploreRewardDlg* rewards = show(HVRAllianceExploreRewardDlg::create(mail));
    ASSERT_NE(rewards, nullptr);
    rewards->onShareClick();
    // Gives a wrongly sent message time to go out before the count is checked; without it the
    // check could pass too early.
    pumpFrames(10);
    EXPECT_EQ(framesOf("al.msg").size(), 1u);
}

TEST_F(AllianceExploreTest, KillSectionsHoldEveryRollAndStackByTheirOwnHeights) {
    // Two rolls share a dice row, so four need two rows and five need three. Sections stand 290 +
    // 140 x rows apart: 290 + 280 = 570 and 290 + 420 = 710. The rates frame lies at kills x (295
    // + 140 x rows), for example 3 x 575 = 1725 or 2 x 715 = 1430.
    const struct {
        const char* uid;
        int kills;
        int rolls;
        int attackers;
        std::vector<float> sections;  ///< y of the kill sections, bottom up
        int diceRows;                 ///< per section
        float rateY;
        float height;
    } cases[] = {
        {"ks-3x4", 3, 4, 2, {0, 570, 1140}, 2, 1725, 2 * 140 + 1825},
        // Five rolls need three rows, more than the kill count reserves.
        {"ks-2x5", 2, 5, 5, {0, 710}, 3, 1430, 5 * 140 + 100 + 1430},
        {"ks-1x0", 1, 0, 1, {0}, 0, 295, 140 + 100 + 295},
        {"ks-none", 0, 0, 2, {}, 0, 0, 2 * 140 + 100},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.uid);
        json attackers = json::array();
        for (int i = 0; i < c.attackers; ++i) attackers.push_back(attacker("a" + std::to_string(i + 1), "P" + std::to_string(i)));
        json kills = json::array();
        for (int k = 0; k < c.kills; ++k) kills.push_back(kill(rollsOf(c.rolls)));
        HVRAllianceExploreRewardDlg* view =
                show(HVRAllianceExploreRewardDlg::create(record(c.uid, report(attackers, kills, hp("1", "2")))));
        ASSERT_NE(view, nullptr);
        std::vector<float> frames;
        // Starts at -1 because 0 is a valid place: the report without kills still has to show its
        // rates frame, at y 0.
        float rateY = -1;
        // Kill sections and the rates frame share one class, so only the title separates them. The
        // list keeps child order, so the sections must also have been added from the bottom up.
        for (ExploreRewardCell0* frame : childrenOf<ExploreRewardCell0>(view->getContent())) {
            if (frame->getTitleTTF()->getString() == "Rates")
                rateY = frame->getPositionY();
            else
                frames.push_back(frame->getPositionY());
        }
        EXPECT_EQ(frames, c.sections);
        EXPECT_FLOAT_EQ(rateY, c.rateY);
        int diceRows = 0, rollsShown = 0, rewardRows = 0, attackerRows = 0;
        for (ExploreRewardCell1* row : childrenOf<ExploreRewardCell1>(view->getContent())) {
            if (row->getKind() == ExploreRewardCell1::kDice) {
                ++diceRows;
                // An odd number of rolls leaves one half hidden: five rolls give three rows with
                // five visible halves.
                for (int half = 1; half <= 2; ++half) rollsShown += row->getHalf(half)->isVisible() ? 1 : 0;
            }
            rewardRows += row->getKind() == ExploreRewardCell1::kKillReward ? 1 : 0;
            attackerRows += row->getKind() == ExploreRewardCell1::kAttacker ? 1 : 0;
        }
        EXPECT_EQ(diceRows, c.diceRows * c.kills);
        EXPECT_EQ(rollsShown, c.rolls * c.kills) << "every roll shows";
        EXPECT_EQ(rewardRows, c.kills);
        EXPECT_EQ(attackerRows, c.attackers);
        // The height is the rates frame's y plus 100 plus 140 for each attacker: 1725 + 100 + 280
        // = 2105 in the first case.
        EXPECT_FLOAT_EQ(view->getScrollView()->getContainer()->getContentSize().height, c.height);
        closeAll();
    }
}

TEST_F(AllianceExploreTest, EqualHighestRollsAreAllRedAndMarked) {
    // Two rolls share the top value 7, and the tie is not broken by order. The last roll is text,
    // so it also covers a value that cannot be read.
    const json rolls = json::array({roll("a1", "7"), roll("a2", "3"), roll("a3", "7"), roll("a4", "x")});
    const json kills = json::array({kill(rolls)});
    HVRAllianceExploreRewardDlg* view = show(HVRAllianceExploreRewardDlg::create(
            record("dice-tie", report(json::array({attacker("a1", "Ava")}), kills, hp("1", "2")))));
    ASSERT_NE(view, nullptr);
    std::vector<std::string> numbers;
    std::vector<bool> marked, red;
    // The rows sit top down in the order of the rolls.
    std::vector<ExploreRewardCell1*> dice;
    for (ExploreRewardCell1* row : childrenOf<ExploreRewardCell1>(view->getContent()))
        if (row->getKind() == ExploreRewardCell1::kDice) dice.push_back(row);
    std::sort(dice.begin(), dice.end(), [](Node* a, Node* b) { return a->getPositionY() > b->getPositionY(); });
    // Going through the rows from the top, and through half 1 before half 2, gives back the order
    // in which the rolls were sent.
    for (ExploreRewardCell1* row : dice)
        for (int half = 1; half <= 2; ++half) {
            Node* node = row->getHalf(half);
            auto* number = dynamic_cast<HVRLabel*>(node->getChildByTag(3));
            ASSERT_NE(number, nullptr);
            numbers.push_back(number->getString());
            red.push_back(number->getColor() == ExploreRewardCell1::kWinnerColour);
            // Tag 4 is the winner's mark beside the number; it has to agree with the red colour
            // for every roll.
            marked.push_back(node->getChildByTag(4)->isVisible());
        }
    EXPECT_EQ(numbers, (std::vector<std::string>{"7", "3", "7", "0"})) << "a roll that is no number reads 0";
    EXPECT_EQ(red, (std::vector<bool>{true, false, true, false}));
    EXPECT_EQ(marked, (std::vector<bool>{true, false, true, false}));
}

TEST_F(AllianceExploreTest, RewardRowsDrawItemsAndEquipmentAndSkipEntriesWithoutAValue) {
    // Equipment comes as type 17 and shows its amount without the background an item gets.
    const json equipment = {{"type", "17"}, {"value", {{"itemId", "300001"}, {"rewardAdd", "1"}}}};
    // The value is a bare string where the other entries have an object, so there is no itemId or
    // amount to read. The row is still created, with no pictures and an empty text.
    const json bare = {{"type", "7"}, {"value", "200001"}};
    const struct {
        const char* name;
        json entry;
        size_t pictures;  ///< in the icon holder
        bool amountBackground;
        const char* amount;
    } cases[] = {{"item", item(200001, "4"), 2, true, "4"},
                 {"equipment", equipment, 2, false, "1"},
                 {"no value", bare, 0, false, ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The kill reward row.
        ExploreRewardCell1* row = ExploreRewardCell1::create(ExploreRewardCell1::kKillReward,
                                                             dynamic_cast<Dictionary*>(message(c.entry)), nullptr, 0);
        ASSERT_NE(row, nullptr);
        // A kill reward fills node 3 and hides node 1, while the attacker row further down uses
        // node 1.
        EXPECT_TRUE(row->getNode3()->isVisible());
        EXPECT_FALSE(row->getNode1()->isVisible());
        EXPECT_EQ(row->getNode3()->getChildByTag(1)->getChildren().size(), c.pictures);
        EXPECT_EQ(row->getNode3()->getChildByTag(2)->isVisible(), c.amountBackground);
        EXPECT_EQ(dynamic_cast<HVRLabel*>(row->getNode3()->getChildByTag(3))->getString(), c.amount);
        // The same entry as an attacker's rate reward, after an item.
        json rated = attacker("a1", "Ava");
        // The entry under test stands between two good ones, so a skipped entry must leave slot 2
        // empty: if the later rewards moved up, slot 2 would read 3. The fourth, with amount 9,
        // must not appear.
        rated["rateReward"] = json::array({item(200001, "2"), c.entry, item(200001, "3"), item(200001, "9")});
        ExploreRewardCell1* line = ExploreRewardCell1::create(ExploreRewardCell1::kAttacker,
                                                              dynamic_cast<Dictionary*>(message(rated)), nullptr, 0);
        ASSERT_NE(line, nullptr);
        EXPECT_EQ(line->getNode1NameTTF()->getString(), "Ava");
        const std::vector<std::string> amounts = {"2", c.amount, "3"};
        for (int slot = 1; slot <= 3; ++slot) {
            Node* holder = line->getNode1()->getChildByTag(slot);
            EXPECT_EQ(dynamic_cast<HVRLabel*>(holder->getChildByTag(3))->getString(), amounts[static_cast<size_t>(slot - 1)])
                    << "slot " << slot << "; a fourth rate reward has no slot";
        }
        // Slot 2 belongs to the tested entry, and tag 1 inside it is the icon holder, so it must
        // hold as many pictures as the kill reward row did.
        EXPECT_EQ(line->getNode1()->getChildByTag(2)->getChildByTag(1)->getChildren().size(), c.pictures);
    }
}

TEST_F(AllianceExploreTest, AReportFromTheChatHidesShareDeleteAndSaveButStillOpensTheBreakdown) {
    for (bool detached : {false, true}) {
        SCOPED_TRACE(detached);
        HVRMailAllianceMonsterInfo* mail = record(detached ? "ex-chat" : "ex-box", content(36));
        // Set before the dialog is created, so that it is in place when the buttons are first laid
        // out.
        mail->isShareReport = detached;
        HVRAllianceExploreMailDlg* reader = show(HVRAllianceExploreMailDlg::create(mail));
        ASSERT_NE(reader, nullptr);
        for (ControlButton* button : {reader->getShareBtn(), reader->getDeleteBtn()})
            EXPECT_EQ(button->isVisible(), !detached);
        // The button called UnSave is the one shown while a report is not saved; AddSave takes its
        // place once it is.
        EXPECT_EQ(reader->getUnSaveBtn()->isVisible(), !detached) << "unsaved";
        EXPECT_FALSE(reader->getAddSaveBtn()->isVisible());
        reader->onRewardClick();
        // The breakdown opens on top of the reader, so frames have to pass before it is the
        // current dialog.
        pumpFrames(60);
        auto* rewards = dynamic_cast<HVRAllianceExploreRewardDlg*>(current());
        ASSERT_NE(rewards, nullptr);
        // Both dialogs work on one record, which is how the chat flag reaches the breakdown and
        // hides its buttons as well.
        EXPECT_EQ(rewards->getMail(), mail);
        for (ControlButton* button : {rewards->getShareBtn(), rewards->getDeleteBtn(), rewards->getUnSaveBtn()})
            EXPECT_EQ(button->isVisible(), !detached);
        EXPECT_EQ(rewards->getTitleTTF()->getString(), "led by Ava");
        closeAll();
    }
}

TEST_F(AllianceExploreTest, SavingSwapsTheSaveButtonsOnTheServersSuccess) {
    server.setReply("mail.save", json::object());
    HVRMailAllianceMonsterInfo* mail = record("ex-save", content(36));
    HVRAllianceExploreMailDlg* reader = show(HVRAllianceExploreMailDlg::create(mail));
    ASSERT_NE(reader, nullptr);
    HVRAllianceExploreRewardDlg* rewards = show(HVRAllianceExploreRewardDlg::create(mail));
    ASSERT_NE(rewards, nullptr);
    // Despite the button names this handler asks the server to save, and the visible button
    // changes from UnSave to AddSave.
    rewards->onAddSaveClick();
    ASSERT_TRUE(waitFor("mail.save", 1));
    EXPECT_EQ(lastSent("mail.save"), (json{{"uid", "ex-save"}, {"type", 36}}));
    // Checked after the wait, since the flag follows the server's answer and not the click.
    EXPECT_EQ(mail->save, 1);
    EXPECT_TRUE(rewards->getAddSaveBtn()->isVisible());
    EXPECT_FALSE(rewards->getUnSaveBtn()->isVisible());
    rewards->onDeleteClick();
    EXPECT_EQ(shownHintText(), "105575") << "a saved report is not deleted";
    // The hint replaces the question, so there is nothing the player could confirm.
    EXPECT_EQ(shownQuestion(), nullptr);
}

TEST_F(AllianceExploreTest, ADeleteFromTheBreakdownClosesEveryDialog) {
    server.setReply("mail.delete", json::object());
    HVRMailAllianceMonsterInfo* mail = record("ex-del", content(36));
    // The reader is opened first and stays below the breakdown, so the delete has two dialogs to
    // close.
    ASSERT_NE(show(HVRAllianceExploreMailDlg::create(mail)), nullptr);
    HVRAllianceExploreRewardDlg* rewards = show(HVRAllianceExploreRewardDlg::create(mail));
    ASSERT_NE(rewards, nullptr);
    rewards->onDeleteClick();
    // The click only asks; the request goes out after the question is confirmed below.
    ASSERT_NE(shownQuestion(), nullptr);
    EXPECT_EQ(shownNotice(), "105570");
    shownQuestion()->keyPressedBtnOk();
    step();
    ASSERT_TRUE(waitFor("mail.delete", 1));
    EXPECT_EQ(current(), nullptr) << "the reader under it closed too";
    // No dialog may be left waiting to come back, as it would show a report that is gone.
    EXPECT_EQ(HVRDialogController::getInstance()->getGoBackDlgCount(), 0);
    // The local variable mail hides the fixture's method of that name, hence this->. The record is
    // looked up by uid, without touching the old pointer after the delete.
    EXPECT_EQ(this->mail("ex-del"), nullptr);
}

}  // namespace
