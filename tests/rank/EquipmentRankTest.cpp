// The equipment power ranking: one load per list and opening, the tabs and the global switch, the
// detail card with its attribute lines, the details asked once per piece, the owner's name kept
// out of the markup.

#include "rank/RankViewsFixture.h"

#include "Ext/GUI/HVRLabelTTF.h"
#include "Ext/GUI/HVRMarkupLabel.h"
#include "Ext/HVRNotificationCenter.h"
#include "Ext/HVRRankNotifications.h"
#include "model/HVREquipmentRankInfo.h"
#include "view/dialog/rank/HVREquipmentRankCell.h"
#include "view/dialog/rank/HVREquipmentRankDlg.h"

using namespace engine;
using nlohmann::json;

namespace rankviews {
namespace {

// Builds one ranking record as the server sends it, with the power as text. All records share one
// itemId, so their pieces have the same name. Without an attribute text the dialog has to ask for
// the details.
json row(const std::string& uuid, const std::string& uid, const std::string& name, int power,
         const std::string& attribute = "") {
    return {{"uid", uid}, {"uuid", uuid}, {"itemId", "500100"}, {"name", name}, {"power", std::to_string(power)},
            {"serverId", "7"}, {"shili", "1"}, {"attribute", attribute}};
}

// Seven entries that come down to four shown effects. The text serves both as a global row's
// attributes and as the reply to a detail request.
constexpr const char* kSevenPairs = "101,5.5|102,3|101,9|103,1,2|104,2|105,7|106,1";

// Replies are set per command and not per piece, so a detail request gets the same answer for any
// uuid until a test replaces it.
class EquipmentRankTest : public RankViewsFixture {
protected:
    void SetUp() override {
        RankViewsFixture::SetUp();
        // The third switch opens the global list. It starts closed, and tests that need that list
        // set it themselves.
        data()->equipSwitch = {true, true, false};
        server.setReply("equip.rank", {{"selfRanking", "2"},
                                       {"serverRanking", json::array({row("p1", "u-a", "Ann", 900),
                                                                      row("p2", "u-me", "Me", 800),
                                                                      row("p3", "u-c", "[b]Cid[/b]", 700)})}});
        server.setReply("equip.rank.global",
                        {{"selfRanking", "40"},
                         {"serverRanking", json::array({row("g1", "u-x", "Xu", 5000, kSevenPairs)})}});
        server.setReply("equip.rank.detail", {{"attr", kSevenPairs}});
    }

    // Returns after the local list has arrived, so tests can read the rows at once. The result may
    // be null and is asserted by the callers.
    HVREquipmentRankDlg* open() {
        HVREquipmentRankDlg* dialog = HVREquipmentRankDlg::create(HVREquipmentRankDlg::kLocal);
        if (dialog) dialogs()->addDialogInView(dialog, true, false, false);
        settleReplies();
        return dialog;
    }
    // Counts the frames since the test began; closing the dialog does not start it anew.
    size_t sent(const std::string& cmd) const { return framesOf(cmd).size(); }
    // A tap on the row of the index, as its cell posts it.
    static void tapRow(HVREquipmentRankDlg* dialog, int index) {
        // The message is an array of a node and an index: the card is placed by the node and
        // filled from the row of the index. The dialog itself serves as the node here, as these
        // tests do not look at the position.
        Array* shown = Array::create();
        shown->addObject(dialog);
        shown->addObject(Integer::create(index));
        HVRNotificationCenter::sharedNotificationCenter()->postNotification(notice::kReceiveEquipmentInfor, shown);
    }
    // The texts of the card's lines, top to bottom.
    static std::vector<std::string> cardLines(HVREquipmentRankDlg* dialog) {
        // Children that are no labels are skipped. Five lines are fixed, four above the attributes
        // and the description below them, so four attributes make nine lines.
        std::vector<std::string> lines;
        for (Node* child : dialog->getCardContent()->getChildren())
            if (auto* label = dynamic_cast<Label*>(child)) lines.push_back(label->getString());
        return lines;
    }
};

TEST_F(EquipmentRankTest, EachListLoadsOncePerOpening) {
    HVREquipmentRankDlg* dialog = open();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(sent("equip.rank"), 1u);
    EXPECT_FALSE(spinnerShown());
    ASSERT_EQ(dialog->getList().size(), 3u);
    EXPECT_EQ(textOf(dialog->frame().rankText()), "2");
    // The tab of the list on show is the disabled one, so the pair of flags tells which list is
    // active.
    EXPECT_FALSE(dialog->getTab(30)->isEnabled());
    EXPECT_TRUE(dialog->getTab(31)->isEnabled());

    // The global list switched off: a hint, the local list and tabs kept.
    dialog->onClickEquipmentBtn1(nullptr, Control::EventType::TOUCH_UP_INSIDE);
    // No reply is awaited, as the tap must be turned down before anything is sent.
    pumpFrames(2);
    EXPECT_EQ(shownHintText(), "Not open");
    EXPECT_EQ(sent("equip.rank.global"), 0u);
    EXPECT_EQ(dialog->getKind(), 30);
    EXPECT_EQ(dialog->getList().size(), 3u);
    EXPECT_FALSE(dialog->getTab(30)->isEnabled());
    // Takes the hint away so that it does not stay over the steps that follow.
    removeHintCards();

    // The dialog is already open, so the switch has to be read at the tap and not once at opening.
    data()->equipSwitch[2] = true;
    dialog->onClickEquipmentBtn1(nullptr, Control::EventType::TOUCH_UP_INSIDE);
    settleReplies();
    EXPECT_EQ(sent("equip.rank.global"), 1u);
    EXPECT_EQ(dialog->getKind(), 31);
    EXPECT_EQ(dialog->getList().size(), 1u);
    EXPECT_EQ(textOf(dialog->frame().rankText()), "40");
    // Back and forth again within the opening: nothing more is sent.
    dialog->onClickEquipmentBtn0(nullptr, Control::EventType::TOUCH_UP_INSIDE);
    dialog->onClickEquipmentBtn1(nullptr, Control::EventType::TOUCH_UP_INSIDE);
    dialog->onClickEquipmentBtn0(nullptr, Control::EventType::TOUCH_UP_INSIDE);
    // Settling first gives an unwanted request time to reach the server, so the unchanged counts
    // below mean something.
    settleReplies();
    EXPECT_EQ(sent("equip.rank"), 1u);
    EXPECT_EQ(sent("equip.rank.global"), 1u);
    // The last tap went back to the local list, whose three rows come from what was kept and not
    // from a new load.
    EXPECT_EQ(dialog->getList().size(), 3u);

    // Closing marks both lists for loading: the next opening asks again.
    dialogs()->removeAllDialog();
    pumpFrames(2);
    // The marks are kept outside the dialog and so survive it; they are what makes the next
    // opening load again.
    EXPECT_TRUE(ranks().localEquipNeedsLoad);
    EXPECT_TRUE(ranks().globalEquipNeedsLoad);
    // Opening starts on the local list, so the local request alone is repeated.
    ASSERT_NE(open(), nullptr);
    EXPECT_EQ(sent("equip.rank"), 2u);
}

TEST_F(EquipmentRankTest, AttributeTextsGiveOneLinePerName) {
    HVREquipmentRankDlg* dialog = open();
    ASSERT_NE(dialog, nullptr);
    // In the first two texts 102 wins over 104 whether it stands before or after it, so position
    // does not decide between ids that share a name. For a repeated id the first usable value
    // counts: "101,x" is skipped as no number and leaves 101 free for the later 2.5.
    struct Case {
        const char* text;
        std::vector<std::pair<std::string, float>> shown;
    } cases[] = {
        // 101 keeps its first value, "103,1,2" has three fields, 104 shares 102's name.
        {kSevenPairs, {{"eff_a", 5.5f}, {"eff_b", 3}, {"eff_e", 7}, {"eff_f", 1}}},
        {"104,2|102,3", {{"eff_b", 3}}},
        {"", {}},
        {"101", {}},
        {"101,x|y,2|,|101,2.5", {{"eff_a", 2.5f}}},
    };
    for (const Case& c : cases) {
        // The same dialog parses all the texts, so each call must replace the effects of the one
        // before; the empty text has to leave none.
        dialog->parseData(c.text);
        EXPECT_EQ(dialog->getShownEffects(), c.shown) << c.text;
    }
}

TEST_F(EquipmentRankTest, CardShowsFourAttributeLinesAndClosesOnASecondTap) {
    HVREquipmentRankDlg* dialog = open();
    ASSERT_NE(dialog, nullptr);
    tapRow(dialog, 0);
    settleReplies();
    ASSERT_EQ(sent("equip.rank.detail"), 1u);
    EXPECT_EQ(lastSent("equip.rank.detail"), json({{"uuid", "p1"}}));
    ASSERT_TRUE(dialog->getCard()->isVisible());
    const std::vector<std::string> lines = cardLines(dialog);
    // Name first, attributes at 4 to 7, description last. Values are written with two decimals, so
    // 5.5 becomes 5.50.
    ASSERT_EQ(lines.size(), 9u);
    EXPECT_EQ(lines[0], "Sun Blade");
    EXPECT_EQ(lines[4], "Attack +[color=ff00ff00]5.50[/color]");
    EXPECT_EQ(lines[5], "Defence +[color=ff00ff00]3.00[/color]");
    EXPECT_EQ(lines[7], "Load +[color=ff00ff00]1.00[/color]");
    EXPECT_EQ(lines[8], "Forged in fire");
    // 206 for the fixed lines and 30 for each attribute line: 206 + 4 * 30 = 326.
    EXPECT_EQ(dialog->getCardBackground()->getContentSize().height, 326);

    // A tap on the row whose card is open closes it. A tap on another row moves the card there
    // instead.
    tapRow(dialog, 0);
    EXPECT_FALSE(dialog->getCard()->isVisible());
    // Opened again from the cache: nothing is asked.
    tapRow(dialog, 0);
    settleReplies();
    EXPECT_TRUE(dialog->getCard()->isVisible());
    EXPECT_EQ(sent("equip.rank.detail"), 1u);
    // Another piece is asked once.
    tapRow(dialog, 2);
    settleReplies();
    // Both pieces have been answered by now, so going back and forth is served from the cache. The
    // count stays at one request for p1 and one for p3.
    tapRow(dialog, 0);
    tapRow(dialog, 2);
    settleReplies();
    EXPECT_EQ(sent("equip.rank.detail"), 2u);
    EXPECT_EQ(lastSent("equip.rank.detail"), json({{"uuid", "p3"}}));
    // Anything but a row's array hides the card.
    HVRNotificationCenter::sharedNotificationCenter()->postNotification(notice::kReceiveEquipmentInfor, nullptr);
    EXPECT_FALSE(dialog->getCard()->isVisible());
}

TEST_F(EquipmentRankTest, RowTapsShowTheCardAndScrollsOrOutsideTouchesHideIt) {
    HVREquipmentRankDlg* dialog = open();
    ASSERT_NE(dialog, nullptr);
    // This test goes through a real cell, so the path from the touch to the posted message is
    // covered too, which tapRow skips.
    auto* cell = dynamic_cast<HVREquipmentRankCell*>(dialog->getTable()->cellAtIndex(0));
    ASSERT_NE(cell, nullptr);
    Node* area = cell->marks().touchArea();
    // A release 21 points off is a scroll: no card.
    tap(cell, area, Vec2(0, 21));
    settleReplies();
    EXPECT_EQ(sent("equip.rank.detail"), 0u);
    // The limit holds for each axis and not for the distance: (20, 20) is about 28 points away and
    // still a tap, while 21 along one axis is not.
    tap(cell, area, Vec2(20, 20));
    settleReplies();
    ASSERT_TRUE(dialog->getCard()->isVisible());
    EXPECT_EQ(dialog->getShownIndex(), 0);

    Touch touch;
    touch.setTouchInfo(0, area->convertToWorldSpace(Vec2(10, 10)), true);
    // A move is enough to hide the card, without waiting for the release.
    cell->onTouchMoved(&touch, nullptr);
    EXPECT_FALSE(dialog->getCard()->isVisible());
    tap(cell, area);
    settleReplies();
    ASSERT_TRUE(dialog->getCard()->isVisible());
    // A touch beginning outside the list closes the card and is not claimed.
    Node* list = dialog->frame().infoList();
    // The list's own space starts at its bottom, so its height plus 40 lies above the top edge.
    // The false result leaves the touch to others, while a touch inside the list is claimed below.
    touch.setTouchInfo(0, list->convertToWorldSpace(Vec2(10, list->getContentSize().height + 40)), true);
    EXPECT_FALSE(dialog->onTouchBegan(&touch, nullptr));
    EXPECT_FALSE(dialog->getCard()->isVisible());
    touch.setTouchInfo(0, list->convertToWorldSpace(Vec2(10, 10)), true);
    EXPECT_TRUE(dialog->onTouchBegan(&touch, nullptr));
}

TEST_F(EquipmentRankTest, GlobalRowsCarryTheirAttributes) {
    // Set before opening here, though the switch would be read at the tap as well.
    data()->equipSwitch[2] = true;
    HVREquipmentRankDlg* dialog = open();
    ASSERT_NE(dialog, nullptr);
    dialog->onClickEquipmentBtn1(nullptr, Control::EventType::TOUCH_UP_INSIDE);
    settleReplies();
    tapRow(dialog, 0);
    settleReplies();
    // The global row brings its attribute text with it, so the card is filled without a request.
    EXPECT_EQ(sent("equip.rank.detail"), 0u);
    EXPECT_TRUE(dialog->getCard()->isVisible());
    EXPECT_EQ(dialog->getShownEffects().size(), 4u);
}

TEST_F(EquipmentRankTest, EmptyDetailsShowNoLinesAndAreAskedAgain) {
    HVREquipmentRankDlg* dialog = open();
    ASSERT_NE(dialog, nullptr);
    tapRow(dialog, 0);
    settleReplies();
    ASSERT_EQ(dialog->getShownEffects().size(), 4u);
    // Replaced only after p1 was answered, so p1 keeps its four effects in the cache and p2 gets
    // the empty text.
    server.setReply("equip.rank.detail", {{"attr", ""}});
    tapRow(dialog, 1);
    settleReplies();
    EXPECT_TRUE(dialog->getCard()->isVisible());
    EXPECT_TRUE(dialog->getShownEffects().empty());
    EXPECT_EQ(cardLines(dialog).size(), 5u);
    // The fixed part alone; with no attribute lines nothing is added to 206.
    EXPECT_EQ(dialog->getCardBackground()->getContentSize().height, 206);
    // An empty answer is not kept, so the piece counts as unknown and is asked for at its next
    // tap.
    EXPECT_EQ(dialog->getAttributeCache().count("p2"), 0u);
    // Row 0 comes from the cache and sends nothing. It is tapped to move the card away, as a
    // second tap on row 1 would merely close it.
    tapRow(dialog, 0);
    tapRow(dialog, 1);
    settleReplies();
    // One request for p1 and two for p2.
    EXPECT_EQ(sent("equip.rank.detail"), 3u);
}

TEST_F(EquipmentRankTest, AnswerForAnotherPieceIsKeptForItsOwnRow) {
    HVREquipmentRankDlg* dialog = open();
    ASSERT_NE(dialog, nullptr);
    // The delay keeps the first answer on its way while the second row is tapped.
    server.setDelay("equip.rank.detail", 300);
    tapRow(dialog, 0);
    // The first request must have reached the server before the reply is changed, or it could be
    // answered with the new text and the two pieces could not be told apart.
    ASSERT_TRUE(pumpUntil([&] { return sent("equip.rank.detail") == 1; }));
    // Row 2 is tapped before row 0's answer comes, and is answered after it.
    server.setReply("equip.rank.detail", {{"attr", "105,4"}});
    tapRow(dialog, 2);
    settleReplies();
    EXPECT_EQ(sent("equip.rank.detail"), 2u);
    const auto& cache = dialog->getAttributeCache();
    ASSERT_EQ(cache.count("p1"), 1u);
    // Row 0's answer came while row 2 was selected. It is filed under its own uuid, and the card's
    // effects stay those of row 2.
    EXPECT_EQ(cache.at("p1"), kSevenPairs);
    ASSERT_EQ(cache.count("p3"), 1u);
    EXPECT_EQ(cache.at("p3"), "105,4");
    EXPECT_EQ(dialog->getShownIndex(), 2);
    EXPECT_EQ(dialog->getShownEffects(), (std::vector<std::pair<std::string, float>>{{"eff_e", 4}}));
}

TEST_F(EquipmentRankTest, CardAtTheBottomIsRaisedIntoTheWindow) {
    HVREquipmentRankDlg* dialog = open();
    ASSERT_NE(dialog, nullptr);
    Node* low = Node::create();
    // A low node makes the card hang below the window; the message below has the same form as in
    // tapRow, with this node in place of the dialog.
    low->setPosition(Vec2(100, 50));
    dialog->addChild(low);
    Array* shown = Array::create();
    shown->addObject(low);
    shown->addObject(Integer::create(0));
    HVRNotificationCenter::sharedNotificationCenter()->postNotification(notice::kReceiveEquipmentInfor, shown);
    settleReplies();
    ASSERT_TRUE(dialog->getCard()->isVisible());
    // 326 high from y 50 would end at -276; the window reaches down to 0.
    EXPECT_EQ(dialog->getCard()->getPositionY(), 326);
    // Only the height is corrected; the card keeps the node's x.
    EXPECT_EQ(dialog->getCard()->getPositionX(), 100);
}

TEST_F(EquipmentRankTest, RowsShowPlaceOwnerAndPower) {
    HVREquipmentRankDlg* dialog = open();
    ASSERT_NE(dialog, nullptr);
    struct Case {
        int index;
        int kind;
        bool own;
        const char* owner;
    } cases[] = {
        {0, 30, false, "[size=20][color=ffC8BA88]Owner[/color][/size] Ann"},
        {1, 30, true, "[size=20][color=ffC8BA88]Owner[/color][/size] Me"},
        // A name's brackets open no tag.
        {2, 30, false, "[size=20][color=ffC8BA88]Owner[/color][/size] \\[b\\]Cid\\[/b\\]"},
        {0, 31, false,
         "[size=20][color=ffC8BA88]Owner[/color][/size] Ann [size=20][color=ff508444] (S7)[/color][/size]"},
    };
    // The cells are built directly from the local records with a chosen kind. The last case
    // therefore shows row 0 as a global row, and its serverId 7 appears as "(S7)" after the name.
    for (const Case& c : cases) {
        HVREquipmentRankInfo* info = dialog->getList()[static_cast<size_t>(c.index)].get();
        HVREquipmentRankCell* cell = HVREquipmentRankCell::create(info, c.index, c.kind);
        ASSERT_NE(cell, nullptr);
        ASSERT_EQ(cell->getOwnerNode()->getChildrenCount(), 1u);
        // The owner's text is the single child of its node, and the cast makes sure that it is the
        // markup label whose source string is compared.
        auto* owner = dynamic_cast<HVRMarkupLabel*>(cell->getOwnerNode()->getChildren().at(0));
        ASSERT_NE(owner, nullptr);
        EXPECT_EQ(owner->getString(), c.owner) << c.index;
        EXPECT_EQ(owner->getLinkCount(), 0);
        // The circle and the head frame mark the player's own row, here the one with the uid
        // "u-me".
        EXPECT_EQ(cell->marks().numCircle()->isVisible(), c.own) << c.index;
        EXPECT_EQ(cell->marks().selfHeadFrame()->isVisible(), c.own) << c.index;
        // The powers of the three local records; the kind does not change them, so both cases of
        // row 0 expect 900.
        EXPECT_EQ(textOf(cell->getPowerText()), c.index == 0 ? "900" : c.index == 1 ? "800" : "700");
        EXPECT_EQ(cell->getNameText()->getString(), "Sun Blade");
    }
}

}  // namespace
}  // namespace rankviews
