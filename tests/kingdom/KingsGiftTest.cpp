/*
 * Drives the king's gift screens, their history pop-up and the kingdom mail composer as live
 * views, and compares the requests they send and the rows they show with expected values. Where
 * the server takes part, a case sets its reply first, opens the view through HVRDialogController
 * and waits for the request before it reads the view. The fixture writes the player into the
 * shared data() model, and the officer stored there decides whether a king's gift row shows its
 * button. Dialogs live in one shared controller, so loops that reopen them clear it and step
 * before each round.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "Ext/GUI/HVRLabel.h"
#include "Ext/HVRCommonUtils.h"
#include "controller/HVRDialogController.h"
#include "net/CityRoadFixture.h"
#include "support/HintCards.h"
#include "view/dialog/alliance/HVRAllianceInviteDlg.h"
#include "view/dialog/kingdom/KingsGiftView.h"
#include "view/dialog/kingdom/KingsGiftViewLittle.h"
#include "view/dialog/kingdom/KingdomMailView.h"
#include "Ext/GUI/HVRInputFieldMultiLine.h"
#include "Ext/HVRChatNotifications.h"
#include "Ext/HVRNotificationCenter.h"

using namespace engine;
using nlohmann::json;

namespace {

// Lines of key=value. A value that repeats its key makes an expected string show which key was
// looked up. 110126 has three placeholders, so "110126 (K)Ann (NW)Bob Iron pack" also proves the
// order king, receiver, pack.
const char* giftTexts() {
    return "110116=110116\n110122=110122\n110126=110126 {0} {1} {2}\n110127=110127\n108730=108730\n"
           "110110=110110\npack1=Iron pack\n101205=101205\n105504=105504\nE100001=E100001\n";
}

// The king's gifts through the real Java client and the development server: the player "Tester"
// (uid "10001") of server 1, the king unless a case says otherwise.
class KingsGiftTest : public CityRoadFixture {
protected:
    KingsGiftTest() : CityRoadFixture(giftTexts(), nullptr) {}

    // The base runs first because the player is written through data() after it. Officer "216000"
    // is the value for which a king's gift row shows its button; cases that need another rank
    // overwrite it before they create the cell.
    void SetUp() override {
        CityRoadFixture::SetUp();
        HVRPlayerInfo& player = data()->playerInfo;
        player.uid = "10001";
        player.name = "Tester";
        player.serverId = 1;
        player.viewServerId = 1;
        player.officer = "216000";
    }
    // Dialogs and hint cards go first and one step runs after them, so that what they leave behind
    // is handled while the fixture still stands.
    void TearDown() override {
        HVRDialogController::getInstance()->removeAllDialog();
        removeHintCards();
        step();
        CityRoadFixture::TearDown();
    }

    // Callers cast the result with dynamic_cast, so an empty controller and a different dialog on
    // top both come out as nullptr.
    static HVRBaseDialog* topDialog() { return HVRDialogController::getInstance()->getCurrentDialog(); }
    // n reward entries: resources of 100, every third an item of 3.
    static json rewards(int n) {
        // An explicit array keeps rewards(0) an empty list; a default json value would be sent as
        // null.
        json list = json::array();
        // rewards(5) gives the types 0, 1, 7, 3, 4: index 2 is the item, whose value is an object
        // with id and num, while a resource has a plain number there.
        for (int k = 0; k < n; ++k)
            list.push_back(k % 3 == 2 ? json{{"type", 7}, {"value", {{"id", 200100}, {"num", 3}}}}
                                      : json{{"type", k % 5}, {"value", 100}});
        return list;
    }
    // A pack handed to a row without the server.
    static KingsGiftInfo* pack(int used, int total) {
        // The reward list is not set here; a case that needs icons fills info->reward itself
        // before it calls setData.
        KingsGiftInfo* info = KingsGiftInfo::create();
        info->presentId = "7";
        info->pDialogId = "pack1";
        info->usedCount = used;
        info->total = total;
        return info;
    }
    // A tap on the row's gift button, the finger moving by `slide` points before it lifts.
    static void tapGift(KingsGiftCell* cell, float slide) {
        // The cell's touch handlers are called directly, without the event dispatcher. The start
        // point is the middle of the button converted to world space, so the tap hits wherever the
        // cell stands.
        ControlButton* button = cell->getGiftButton();
        const Size size = button->getContentSize();
        const Vec2 centre = button->convertToWorldSpace(Vec2(size.width / 2, size.height / 2));
        Touch touch;
        touch.setTouchInfo(0, centre, true);
        // A hidden button takes no touch.
        if (!cell->onTouchBegan(&touch, nullptr)) return;
        // The same touch gets a second position, so the cell can compare where the finger lifted
        // with where it began. A slide of 0 lifts on the starting point.
        touch.setTouchInfo(0, centre + Vec2(0, slide), false);
        cell->onTouchEnded(&touch, nullptr);
    }
    // The gift screen opened as its callers open it, its list answered.
    template <typename View>
    View* openScreen(View* view, const char* cmd) {
        // ASSERT_NE returns from a void function and cannot be used here, so the null view is
        // reported and then returned; callers assert on the result.
        EXPECT_NE(view, nullptr);
        if (!view) return nullptr;
        HVRDialogController::getInstance()->addDialogInView(view, true);
        // The count includes earlier requests of the same command, so this helper suits the first
        // opening in a case. A later one has to wait for a higher count, as the history case does
        // with before + 1.
        EXPECT_TRUE(waitFor(cmd, 1));
        return view;
    }
};

TEST_F(KingsGiftTest, RowsGrowWithTheirRewardsAndShowWhatIsLeft) {
    struct Case {
        json reward;
        int used, total;
        float height;
        std::string count;
        bool enabled;
    };
    // The height is 195 plus 130 for each started row of four rewards: none gives 195, 1 and 4
    // give 325, 5 and 8 give 455. A reward that is no array counts as none. The count is total
    // minus used and stops at zero, so 7 used of 5 shows "0/5" and disables the button.
    const std::vector<Case> cases = {
        {rewards(0), 0, 3, 195, "110127" "3/3", true},  {rewards(1), 2, 3, 325, "110127" "1/3", true},
        {rewards(4), 5, 5, 325, "110127" "0/5", false}, {rewards(5), 1, 5, 455, "110127" "4/5", true},
        {rewards(8), 7, 5, 455, "110127" "0/5", false}, {"none", 0, 1, 195, "110127" "1/1", true},
    };
    json list = json::array();
    for (const Case& c : cases)
        list.push_back({{"presentId", "7"}, {"pDialogId", "pack1"}, {"reward", c.reward}, {"usedCount", c.used},
                        {"total", c.total}});
    // A pack after a non-dictionary entry is not read.
    list.push_back("broken");
    list.push_back({{"presentId", "8"}, {"total", 1}});
    server.setReply("Get.King.Present.Info", {{"List", list}});
    KingsGiftView* view = openScreen(KingsGiftView::create(), "Get.King.Present.Info");
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(lastSent("Get.King.Present.Info"), (json{{"uid", "10001"}}));
    TableView* table = view->getList();
    ASSERT_NE(table, nullptr);
    // The reply has two entries more than the table: the string ends the reading, and the
    // well-formed pack "8" behind it is dropped as well.
    ASSERT_EQ(view->numberOfCellsInTableView(table), static_cast<ssize_t>(cases.size()));
    for (size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(i);
        const Case& c = cases[i];
        EXPECT_EQ(view->tableCellSizeForIndex(table, static_cast<ssize_t>(i)), Size(640, c.height));
        auto* cell = dynamic_cast<KingsGiftCell*>(view->tableCellAtIndex(table, static_cast<ssize_t>(i)));
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(cell->getNumText()->getString(), c.count);
        EXPECT_EQ(cell->getGiftButton()->isEnabled(), c.enabled);
        // The row's own background has the table's row height.
        ASSERT_EQ(cell->getCellBGNode()->getChildrenCount(), 1u);
        auto* bg = dynamic_cast<Scale9Sprite*>(cell->getCellBGNode()->getChildren().front());
        ASSERT_NE(bg, nullptr);
        EXPECT_EQ(bg->getPreferredSize().height, c.height);
    }
    // An index one past the last row gives a zero size instead of a read beyond the list.
    EXPECT_EQ(view->tableCellSizeForIndex(table, static_cast<ssize_t>(cases.size())), Size::ZERO);
}

TEST_F(KingsGiftTest, RewardsStandFourToARowWithTheirCounts) {
    KingsGiftInfo* info = pack(0, 1);
    // This entry has an id but no reward key; parsing it must leave a reward count of zero, not a
    // null list that rewardCount() trips over.
    Dictionary* entry = Dictionary::create();
    entry->setObject(String::create("x"), "presentId");
    auto* parsed = KingsGiftInfo::create();
    info->reward = Array::create();
    for (int k = 0; k < 6; ++k) {
        Dictionary* reward = Dictionary::create();
        // The third reward is an item, so its label must come from "num" inside the dictionary.
        // The others carry 100 + k, which differs for each k and so exposes a wrong order in the
        // labels.
        reward->setObject(Integer::create(k == 2 ? 7 : 0), "type");
        if (k == 2) {
            Dictionary* item = Dictionary::create();
            item->setObject(Integer::create(200100), "id");
            item->setObject(Integer::create(3), "num");
            reward->setObject(item, "value");
        } else {
            reward->setObject(Integer::create(100 + k), "value");
        }
        info->reward->addObject(reward);
    }
    parsed->parse(entry);
    EXPECT_EQ(parsed->rewardCount(), 0) << "no reward array";
    KingsGiftCell* cell = KingsGiftCell::create();
    ASSERT_NE(cell, nullptr);
    cell->setData(info);
    // The set drops the order of the children and merges nodes that share a point, so it checks
    // places alone. The labels go into a vector because their order matters.
    std::set<std::pair<float, float>> places;
    std::vector<std::string> counts;
    for (Node* child : cell->getIconContainer()->getChildren()) {
        if (auto* label = dynamic_cast<HVRLabel*>(child)) counts.push_back(label->getString());
        else places.insert({child->getPositionX(), child->getPositionY()});
    }
    // Columns are 140 apart from x = 70 and rows 130 apart from y = -60. Index 5 falls in column 1
    // of the second row, hence (210, -190); the 130 is also what a further row adds to the cell's
    // height.
    const std::set<std::pair<float, float>> expected = {{70, -60},  {210, -60}, {350, -60},
                                                        {490, -60}, {70, -190}, {210, -190}};
    EXPECT_EQ(places, expected);
    EXPECT_EQ(counts, (std::vector<std::string>{"100", "101", "3", "103", "104", "105"}));
}

TEST_F(KingsGiftTest, TheGiftButtonOpensThePickerOnlyForTheKingOnAStillTapOfAPackLeft) {
    struct Case {
        const char* officer;
        int used, total;
        float slide;
        bool opens;
    };
    // A slide of 19 still counts as a tap and 20 does not, so the limit is exclusive. The other
    // refusals change one thing at a time: a used-up pack, another officer, no officer.
    for (const Case& c : {Case{"216000", 1, 3, 0, true}, Case{"216000", 1, 3, 19, true},
                          Case{"216000", 1, 3, 20, false}, Case{"216000", 3, 3, 0, false},
                          Case{"216001", 1, 3, 0, false}, Case{"", 0, 3, 0, false}}) {
        SCOPED_TRACE(std::string(c.officer) + " slide " + std::to_string(c.slide));
        // A picker left over from the round before would still be on top and make a refused tap
        // look like an opened one.
        HVRDialogController::getInstance()->removeAllDialog();
        step();
        // The officer is in place before the cell is created and filled, so both steps see this
        // round's rank.
        data()->playerInfo.officer = c.officer;
        HVRSafeObject<KingsGiftCell> cell(KingsGiftCell::create());
        ASSERT_TRUE(cell);
        cell->setData(pack(c.used, c.total));
        // Visibility follows the officer alone: the used-up pack, 3 of 3, keeps a visible button
        // that does nothing.
        EXPECT_EQ(cell->getGiftButton()->isVisible(), std::string(c.officer) == "216000");
        tapGift(cell.get(), c.slide);
        auto* picker = dynamic_cast<HVRAllianceInviteDlg*>(topDialog());
        EXPECT_EQ(picker != nullptr, c.opens);
        if (picker) {
            EXPECT_EQ(picker->getMode(), 2);
            EXPECT_EQ(picker->getGiftId(), "7");
        }
        // Replies still on their way are taken in before the next round removes the picker.
        settleReplies();
    }
}

TEST_F(KingsGiftTest, AFacilityAsksByItsTypeShowsTheButtonToAllAndPicksInItsMode) {
    // With this same empty officer the king's own row hides its button, so a visible button below
    // comes from the facility's rule.
    data()->playerInfo.officer = "";
    // The pack has no usedCount. The tap further down still opens the picker, so a missing count
    // leaves the pack available.
    server.setReply("Get.King.Facilities.Present.Info",
                    {{"List", json::array({{{"presentId", "9"}, {"pDialogId", "pack1"}, {"total", 2}}})}});
    // The 22 given here must come back unchanged in four places: the list request's "type", the
    // cell's type, the picker's mode and the history request.
    LittleKingsGiftView* view = openScreen(LittleKingsGiftView::create(22), "Get.King.Facilities.Present.Info");
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(lastSent("Get.King.Facilities.Present.Info"), (json{{"uid", "10001"}, {"type", 22}}));
    ASSERT_EQ(view->numberOfCellsInTableView(view->getList()), 1);
    auto* cell = dynamic_cast<LittleKingsGiftCell*>(view->tableCellAtIndex(view->getList(), 0));
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->getType(), 22);
    EXPECT_TRUE(cell->getGiftButton()->isVisible());
    HVRSafeObject<KingsGiftCell> keep(cell);
    tapGift(cell, 0);
    auto* picker = dynamic_cast<HVRAllianceInviteDlg*>(topDialog());
    ASSERT_NE(picker, nullptr);
    EXPECT_EQ(picker->getMode(), 22);
    EXPECT_EQ(picker->getGiftId(), "9");
    settleReplies();

    // Its history asks by type too.
    HVRDialogController::getInstance()->removeAllDialog();
    step();
    // This second view is not added to any dialog; it serves to call the history handler, and the
    // holder keeps it while frames run.
    HVRSafeObject<LittleKingsGiftView> again(LittleKingsGiftView::create(22));
    again->onHistoryClick(nullptr, Control::EventType::TOUCH_UP_INSIDE);
    auto* history = dynamic_cast<LittleGiftGiveHistoryView*>(topDialog());
    ASSERT_NE(history, nullptr);
    EXPECT_TRUE(waitFor("Get.King.Facilities.Present.Record", 1));
    EXPECT_EQ(lastSent("Get.King.Facilities.Present.Record"), (json{{"page", 1}, {"type", 22}}));
    ASSERT_NE(history->getBuildInforButton(), nullptr);
    EXPECT_FALSE(history->getBuildInforButton()->isVisible());
}

TEST_F(KingsGiftTest, TheHistoryNamesKingAndReceiversWithTheirAbbreviations) {
    // Made with the shared formatter from the same kNow, so the comparison does not depend on the
    // machine's time zone.
    const std::string when = HVRCommonUtils::timeStampToDHM(kNow);
    struct Case {
        const char* name;
        json reply;
        std::vector<std::string> texts;
    };
    const json bob = {{"toUserName", "Bob"}, {"abbr", "NW"}, {"pDialogId", "pack1"}, {"sendTime", kNow}};
    const json cy = {{"toUserName", "Cy"}, {"pDialogId", "pack1"}, {"sendTime", kNow}};
    // The string "x" ends the reading, so the second bob gives no row and two texts remain. A
    // missing king name leaves its placeholder empty, which is why two spaces follow 110126. An
    // empty abbreviation prints no brackets, and a list that is no array gives no rows.
    const std::vector<Case> cases = {
        {"abbreviated king", {{"kingName", "Ann"}, {"kingAbbr", "K"}, {"list", {bob, cy, "x", bob}}},
         {"110126 (K)Ann (NW)Bob Iron pack", "110126 (K)Ann Cy Iron pack"}},
        {"no king name", {{"list", {cy}}}, {"110126  Cy Iron pack"}},
        {"empty abbreviation", {{"kingName", "Ann"}, {"kingAbbr", ""}, {"list", {cy}}}, {"110126 Ann Cy Iron pack"}},
        {"list no array", {{"kingName", "Ann"}, {"list", "many"}}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HVRDialogController::getInstance()->removeAllDialog();
        step();
        // The rounds share one request log; without this count the second round's wait would be
        // met by the first round's request.
        const size_t before = framesOf("Get.King.Present.Record").size();
        server.setReply("Get.King.Present.Record", c.reply);
        GiftGiveHistoryView* view = GiftGiveHistoryView::create();
        ASSERT_NE(view, nullptr);
        HVRDialogController::getInstance()->addDialog(view, false, true);
        ASSERT_TRUE(waitFor("Get.King.Present.Record", before + 1));
        EXPECT_EQ(lastSent("Get.King.Present.Record"), (json{{"page", 1}}));
        EXPECT_EQ(view->getTexts(), c.texts);
        EXPECT_EQ(view->getTimes(), std::vector<std::string>(c.texts.size(), when));
        EXPECT_EQ(view->numberOfCellsInTableView(view->getList()), static_cast<ssize_t>(c.texts.size()));
    }
}

TEST_F(KingsGiftTest, HistoryRowsAreSixtyTwoHighUntilTheirTextGrowsAndATouchOutsideCloses) {
    // 300 letters without a space cannot fit on one line, so the second row has to wrap and grow.
    const std::string longName(300, 'W');
    server.setReply("Get.King.Present.Record",
                    {{"kingName", "Ann"},
                     {"list", {{{"toUserName", "Bob"}, {"pDialogId", "pack1"}, {"sendTime", kNow}},
                               {{"toUserName", longName}, {"pDialogId", "pack1"}, {"sendTime", kNow}}}}});
    GiftGiveHistoryView* view = GiftGiveHistoryView::create();
    ASSERT_NE(view, nullptr);
    HVRDialogController::getInstance()->addDialog(view, false, true);
    ASSERT_TRUE(waitFor("Get.King.Present.Record", 1));
    TableView* table = view->getList();
    ASSERT_EQ(view->numberOfCellsInTableView(table), 2);
    // One line measures 27 or more at font size 20: its row is its height plus 35.
    const Size line = view->tableCellSizeForIndex(table, 0);
    EXPECT_EQ(line.width, 640);
    EXPECT_GE(line.height, 62 + 27 - 24);
    const float grown = view->tableCellSizeForIndex(table, 1).height;
    EXPECT_GT(grown, line.height + 20) << "several lines";
    EXPECT_EQ(view->tableCellSizeForIndex(table, 2), Size::ZERO);
    auto* shortRow = dynamic_cast<KingsGiftHistoryCell*>(view->tableCellAtIndex(table, 0));
    ASSERT_NE(shortRow, nullptr);
    // The row's background is 2 points under the row.
    EXPECT_EQ(shortRow->getBackground()->getPreferredSize(), Size(534, line.height - 2));

    // A touch begun inside the list is not the pop-up's; one outside closes it.
    Node* list = view->getList()->getParent();
    Touch inside;
    inside.setTouchInfo(0, list->convertToWorldSpace(Vec2(10, 10)), true);
    // Returning false leaves the touch unclaimed, so the table below can still scroll with it.
    EXPECT_FALSE(view->onTouchBegan(&inside, nullptr));
    Touch outside;
    outside.setTouchInfo(0, list->convertToWorldSpace(Vec2(-50, -50)), true);
    ASSERT_TRUE(view->onTouchBegan(&outside, nullptr));
    view->onTouchEnded(&outside, nullptr);
    step();
    EXPECT_EQ(dynamic_cast<GiftGiveHistoryView*>(topDialog()), nullptr);
}

TEST_F(KingsGiftTest, AnErrorShowsItsTextAndKeepsTheListAndLeavingClearsTheOutsideFlag) {
    server.setReply("Get.King.Present.Info", {{"List", json::array({{{"presentId", "7"}, {"total", 1}}})}});
    KingsGiftView* view = openScreen(KingsGiftView::create(), "Get.King.Present.Info");
    ASSERT_NE(view, nullptr);
    ASSERT_EQ(view->getGifts()->count(), 1u);

    // Entering again asks again; a refusal leaves the packs shown.
    ASSERT_TRUE(server.useScriptedError("Get.King.Present.Info", true));
    // Removing the view drops its parent's reference; this one keeps it alive until addChild, and
    // again past the removal at the end. The parent must be read before the removal, which clears
    // it.
    HVRSafeObject<KingsGiftView> keep(view);
    Node* parent = view->getParent();
    view->removeFromParentAndCleanup(false);
    parent->addChild(view);
    EXPECT_TRUE(waitFor("Get.King.Present.Info", 2));
    server.useScriptedError("Get.King.Present.Info", false);
    EXPECT_EQ(shownHintText(), "E100001");
    EXPECT_EQ(view->getGifts()->count(), 1u);

    // Set by hand, so that a false value afterwards can come from nothing but the view's leaving.
    data()->outsideViewOpen = true;
    view->removeFromParent();
    EXPECT_FALSE(data()->outsideViewOpen);
}

TEST_F(KingsGiftTest, TheMailComposerStartsEmptyKeepsItsSendHiddenAndClosesOnASentMail) {
    KingdomMailView* view = KingdomMailView::create("icon_216000.png", "(NW)Northern Watch", "Tester");
    ASSERT_NE(view, nullptr);
    HVRDialogController::getInstance()->addDialogInView(view, true);
    step();
    HVRInputFieldMultiLine* input = view->getInput();
    ASSERT_NE(input, nullptr);
    EXPECT_EQ(input->getText(), "");
    // The button stays hidden, yet its enabled state is still used: it follows whether the field
    // has text.
    ASSERT_NE(view->getSendButton(), nullptr);
    EXPECT_FALSE(view->getSendButton()->isVisible());
    EXPECT_FALSE(view->getSendButton()->isEnabled());
    EXPECT_EQ(view->getMailIcon()->getColor(), Color3B(90, 85, 81));

    // Typing lights the icon; the field takes 300 characters and no more.
    input->setText(std::string(301, 'a'));
    EXPECT_EQ(input->getText(), std::string(300, 'a'));
    EXPECT_TRUE(view->getSendButton()->isEnabled());
    EXPECT_EQ(view->getMailIcon()->getColor(), Color3B::WHITE);
    view->onSendClick(nullptr, Control::EventType::TOUCH_UP_INSIDE);
    EXPECT_EQ(view->getReadText(), std::string(300, 'a'));
    // Deleting every character greys it again.
    input->setText("");
    // The deletions go through the dispatcher, as a keyboard's would, and need the field opened as
    // the receiver. Two letters in and two out must run the same update as setText, or the button
    // would stay enabled over an empty field.
    input->openIME();
    IMEDispatcher::sharedDispatcher()->dispatchInsertText("ab");
    for (int k = 0; k < 2; ++k) IMEDispatcher::sharedDispatcher()->dispatchDeleteBackward();
    input->closeIME();
    EXPECT_EQ(input->getText(), "");
    EXPECT_FALSE(view->getSendButton()->isEnabled());
    EXPECT_EQ(view->getMailIcon()->getColor(), Color3B(90, 85, 81));

    // The notification by itself closes the composer; the server sends nothing here. The step lets
    // the removal take effect before the top dialog is read.
    HVRNotificationCenter::sharedNotificationCenter()->postNotification(notice::kMailSendSuccess);
    step();
    EXPECT_EQ(dynamic_cast<KingdomMailView*>(topDialog()), nullptr);
}

}  // namespace
