/*
 * Checks the list of allied troops stationed with the player and the list of alliance members.
 * Most tests prepare a reply to "al.ref.list", open the dialog and read its counter, rows and tip.
 * Folding a row and removing one are driven by notices that carry the uuid, and sending troops
 * home goes through "al.ref.return". The embassy record and effect 141 sit in global player data
 * and set the capacity behind the slash, so they are put in place before the dialog is created and
 * erased after each test.
 */
#include <gtest/gtest.h>

#include <string>

#include "Ext/GUI/HVRTouchUtils.h"
#include "Ext/HVRCommonUtils.h"
#include "Ext/HVRNotificationCenter.h"
#include "Ext/HVRTroopsNotifications.h"
#include "alliancewar/ReinforceExploreFixture.h"
#include "controller/HVRAllianceManager.h"
#include "model/HVRYuanJunInfo.h"
#include "view/dialog/alliance/HVRReinforceDetailDlg.h"
#include "view/dialog/alliance/HVRReinforceDlg.h"
#include "view/dialog/alliance/YuanJunCell.h"
#include "view/dialog/alliance/YuanJunDetailCell.h"
#include "view/dialog/alliance/YuanJunSoldierCell.h"

using namespace engine;
using nlohmann::json;

namespace {

// Key of the building record that embassy() fills. Without that record the capacity reads 0, as in
// "100/0".
constexpr int kEmbassyKey = 402000001;

class ReinforceListTest : public ReinforceExploreFixture {
protected:
    // Player data outlives a test, so both sources of the capacity are erased; erasing a key that
    // is absent does nothing. This has to happen before the base class takes down its part.
    void TearDown() override {
        data()->buildings.erase(kEmbassyKey);
        data()->effects.erase(141);
        ReinforceExploreFixture::TearDown();
    }
    // One reinforcement of "al.ref.list" with n soldier types of the counts 10, 20, ...
    static json reinforcement(const std::string& uuid, int types, int troops) {
        // Numbers are sent as text. The troop total is independent of the soldier counts, so a
        // test can choose it freely. Ids keep six digits for up to ten types: 107000 to 107009.
        json soldiers = json::array();
        for (int i = 0; i < types; ++i)
            soldiers.push_back({{"armyId", "10700" + std::to_string(i)}, {"count", std::to_string(10 * (i + 1))}});
        return {{"uuid", uuid}, {"name", "Ally " + uuid}, {"pic", "g012"}, {"power", "12345"},
                {"totalTroops", std::to_string(troops)}, {"soldiers", soldiers}, {"generals", json::array()}};
    }
    static void embassy(int itemId, int para3) {
        // A missing record is created by the subscript, and an existing one is overwritten.
        HVRFunBuildInfo& building = data()->buildings[kEmbassyKey];
        building.itemId = itemId;
        building.level = 3;
        building.para3 = para3;
    }
    // Null when the dialog could not be shown, so callers assert the result before they use it.
    // The frames pumped after the request give the reply time to reach the list.
    HVRReinforceDetailDlg* openList(const json& reply) {
        server.setReply("al.ref.list", reply);
        HVRReinforceDetailDlg* dialog = HVRReinforceDetailDlg::create();
        if (!show(dialog)) return nullptr;
        EXPECT_TRUE(waitFor("al.ref.list", 1));
        pumpFrames(3);
        return dialog;
    }
    // Callers fetch the row anew after a notice, since a reload may put another cell at the index.
    // The result is null when there is no such cell.
    static YuanJunDetailCell* rowOf(HVRReinforceDetailDlg* dialog, ssize_t index) {
        return dynamic_cast<YuanJunDetailCell*>(dialog->getTable()->cellAtIndex(index));
    }
    static void post(const char* name, const std::string& uuid) {
        HVRNotificationCenter::sharedNotificationCenter()->postNotification(name, String::create(uuid));
    }
};

TEST_F(ReinforceListTest, TheCounterReadsTheEmbassysCapacityAndTheReply) {
    struct Case {
        const char* name;
        int itemId;  ///< 0: no embassy record
        int para3;
        float effect;
        const char* before;
        const char* after;
    };
    // Capacity is para3 plus effect 141: 2000 + 500 = 2500. It is written plainly before the reply
    // and with thousands separators after it.
    for (const Case& c : {Case{"no embassy", -1, 0, 0, "0/0", "1,500/0"},
                          Case{"an embassy record of id 0", 0, 80, 0, "0/0", "1,500/0"},
                          Case{"para3 and effect 141", 402000, 2000, 500, "0/2500", "1,500/2,500"}}) {
        SCOPED_TRACE(c.name);
        // -1 stands for no record at all, while 0 makes a record with id 0. Its para3 of 80 must
        // not count, so both cases read a capacity of 0.
        if (c.itemId >= 0) embassy(c.itemId, c.para3);
        else data()->buildings.erase(kEmbassyKey);
        data()->effects[141] = c.effect;
        server.setReply("al.ref.list", {{"forces", "1500"}, {"list", json::array({reinforcement("r1", 1, 1500)})}});
        const size_t asked = framesOf("al.ref.list").size();
        HVRReinforceDetailDlg* dialog = HVRReinforceDetailDlg::create();
        ASSERT_NE(dialog, nullptr);
        // Read before the dialog is shown and the reply awaited, while the troop number is still
        // 0.
        EXPECT_EQ(dialog->getNumText()->getString(), c.before);
        ASSERT_TRUE(show(dialog));
        ASSERT_TRUE(waitFor("al.ref.list", asked + 1));
        pumpFrames(3);
        EXPECT_EQ(dialog->getNumText()->getString(), c.after);
        HVRDialogController::getInstance()->removeAllDialog();
        pumpFrames(2);
    }
}

TEST_F(ReinforceListTest, BadElementsAreSkippedAndAnEmptyListShowsTheTip) {
    // A text, a number and an array stand between the two good elements; only the objects become
    // rows, so five elements give a count of 2.
    HVRReinforceDetailDlg* dialog =
            openList({{"forces", "300"}, {"list", json::array({reinforcement("r1", 2, 100), "junk", 7, json::array(),
                                                               reinforcement("r2", 0, 200)})}});
    ASSERT_NE(dialog, nullptr);
    ASSERT_EQ(dialog->getList()->count(), 2u);
    EXPECT_EQ(dialog->numberOfCellsInTableView(dialog->getTable()), 2);
    EXPECT_FALSE(dialog->getTip()->isVisible());
    // The table may ask for an index past the end; the answer is a height of 0.
    EXPECT_EQ(dialog->tableCellSizeForIndex(dialog->getTable(), 5).height, 0) << "outside the list";
    HVRDialogController::getInstance()->removeAllDialog();
    pumpFrames(2);

    // An empty list, a missing one and a text in its place are all treated alike: no rows, and the
    // tip is shown.
    for (const json& reply : {json{{"forces", "0"}, {"list", json::array()}}, json{{"forces", "0"}}, json{{"list", "x"}}}) {
        SCOPED_TRACE(reply.dump());
        dialog = openList(reply);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->getList()->count(), 0u);
        EXPECT_TRUE(dialog->getTip()->isVisible());
        EXPECT_EQ(dialog->getTip()->getString(), "Nobody stationed");
        HVRDialogController::getInstance()->removeAllDialog();
        pumpFrames(2);
    }
}

TEST_F(ReinforceListTest, ARefusedListKeepsTheCounterAndASilentOneEmptiesIt) {
    // The capacity of 40 comes from the building alone, and it has to survive both the refusal and
    // the empty reply.
    embassy(402000, 40);
    HVRReinforceDetailDlg* dialog = openList({{"errorCode", "E100001"}});
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->getNumText()->getString(), "0/40");
    EXPECT_EQ(dialog->getList()->count(), 0u);

    // A time-out reads as an empty reply: total 0 and the tip.
    dialog->onListBack(nullptr);
    EXPECT_EQ(dialog->getNumText()->getString(), "0/40");
    EXPECT_TRUE(dialog->getTip()->isVisible());
}

TEST_F(ReinforceListTest, ThreeSoldierTypesUnfoldToTwoLinesAndATapOfThirtyIsAScroll) {
    // One entry has three soldier types and the other none, which covers a row with an odd last
    // line and one without lines.
    HVRReinforceDetailDlg* dialog =
            openList({{"forces", "60"}, {"list", json::array({reinforcement("r3", 3, 60), reinforcement("r0", 0, 0)})}});
    ASSERT_NE(dialog, nullptr);
    auto* three = static_cast<HVRYuanJunInfo*>(dialog->getList()->objectAtIndex(0));
    auto* none = static_cast<HVRYuanJunInfo*>(dialog->getList()->objectAtIndex(1));
    EXPECT_EQ(dialog->tableCellSizeForIndex(dialog->getTable(), 0), Size(604, 115));

    // The notice flips the row with that uuid, so one post unfolds each of the two.
    post(notice::kYuanJunCellClick, "r3");
    post(notice::kYuanJunCellClick, "r0");
    ASSERT_TRUE(three->getOpen());
    // An open row is 180 high plus 100 for each line of two soldiers. Three types need two lines,
    // 180 + 2 x 100 = 380, and no types leave 180.
    EXPECT_EQ(dialog->tableCellSizeForIndex(dialog->getTable(), 0), Size(604, 380));
    EXPECT_EQ(dialog->tableCellSizeForIndex(dialog->getTable(), 1), Size(604, 180));
    YuanJunDetailCell* row = rowOf(dialog, 0);
    ASSERT_NE(row, nullptr);
    const auto& soldiers = row->getSoldierNode()->getChildren();
    ASSERT_EQ(soldiers.size(), 3u);
    // Two columns at x 10 and 330 are filled from left to right, and each line lies 100 lower than
    // the one before.
    const Vec2 expected[] = {{10, -100}, {330, -100}, {10, -200}};
    for (size_t i = 0; i < 3; ++i) EXPECT_EQ(soldiers[i]->getPosition(), expected[i]) << i;
    // The soldier node sits at the open height less the folded one, 380 - 115 = 265, and the
    // background is 5 less than the row, 380 - 5 = 375.
    EXPECT_EQ(row->getSoldierNode()->getPosition(), Vec2(0, 265));
    EXPECT_EQ(row->getBgHeight(), 375);
    EXPECT_EQ(row->getArrow()->getRotation(), 90);
    EXPECT_TRUE(row->getSendHomeButton()->isVisible());
    YuanJunDetailCell* empty = rowOf(dialog, 1);
    ASSERT_NE(empty, nullptr);
    EXPECT_FALSE(empty->getSendHomeButton()->isVisible()) << "nothing to send home";
    ASSERT_NE(none, nullptr);

    // A tap folds the row; a travel of 30 or more scrolls and changes nothing.
    struct Tap {
        float travel;
        bool flips;
    };
    // 31 and 30 leave the row open, so 30 itself already counts as a scroll; 29 comes last and
    // folds it.
    for (const Tap& tap : {Tap{31, false}, Tap{30, false}, Tap{29, true}}) {
        SCOPED_TRACE(tap.travel);
        row = rowOf(dialog, 0);
        ASSERT_NE(row, nullptr);
        const bool before = three->getOpen();
        Node* click = row->getClickNode();
        Touch began, ended;
        began.setTouchInfo(0, click->convertToWorldSpace(Vec2(5, 2)), true);
        ended.setTouchInfo(0, click->convertToWorldSpace(Vec2(5, 2 + tap.travel)), true);
        ASSERT_TRUE(row->onTouchBegan(&began, nullptr));
        // The end point still lies inside the click node, so only the travel can be the reason
        // when the row does not flip.
        ASSERT_TRUE(isTouchInside(click, &ended));
        row->onTouchEnded(&ended, nullptr);
        EXPECT_EQ(three->getOpen() != before, tap.flips);
    }
}

TEST_F(ReinforceListTest, ARefusedSendHomeKeepsTheRowAndAnAgreedOneRemovesIt) {
    // The rows hold 60 and 70 troops against a total of 100, so that removing both would go below
    // zero.
    HVRReinforceDetailDlg* dialog =
            openList({{"forces", "100"}, {"list", json::array({reinforcement("r1", 1, 60), reinforcement("r2", 1, 70)})}});
    ASSERT_NE(dialog, nullptr);
    post(notice::kYuanJunCellClick, "r1");
    YuanJunDetailCell* row = rowOf(dialog, 0);
    ASSERT_NE(row, nullptr);

    server.setReply("al.ref.return", {{"errorCode", "E100001"}});
    row->onSendHomeClick(nullptr, Control::EventType::TOUCH_UP_INSIDE);
    EXPECT_FALSE(row->getSendHomeButton()->isEnabled()) << "one request at a time";
    // Flipping the other row reloads the table. The button must stay off although the row is built
    // again, or a second request could be sent.
    post(notice::kYuanJunCellClick, "r2");
    EXPECT_FALSE(rowOf(dialog, 0)->getSendHomeButton()->isEnabled()) << "a reload keeps it off while in flight";
    ASSERT_TRUE(waitFor("al.ref.return", 1));
    pumpFrames(3);
    ASSERT_EQ(dialog->getList()->count(), 2u) << "the server refused: the row stays";
    // The total is untouched after the refusal, and the button can be used again.
    EXPECT_EQ(dialog->getNumText()->getString(), "100/0");
    EXPECT_TRUE(rowOf(dialog, 0)->getSendHomeButton()->isEnabled());

    // An empty object without an error code counts as consent.
    server.setReply("al.ref.return", json::object());
    rowOf(dialog, 0)->onSendHomeClick(nullptr, Control::EventType::TOUCH_UP_INSIDE);
    EXPECT_EQ(dialog->getList()->count(), 2u) << "nothing leaves before the reply";
    ASSERT_TRUE(waitFor("al.ref.return", 2));
    pumpFrames(3);
    ASSERT_EQ(dialog->getList()->count(), 1u);
    EXPECT_EQ(static_cast<HVRYuanJunInfo*>(dialog->getList()->objectAtIndex(0))->getUuid(), "r2");
    // The row of 60 is taken off the total: 100 - 60 = 40.
    EXPECT_EQ(dialog->getNumText()->getString(), "40/0");
    // More troops off than the total leaves 0, not less.
    post(notice::kRemoveOneYuanJunCell, "r2");
    // 40 - 70 would be -30 and is held at 0. The notice is posted directly here, without a request
    // to the server.
    EXPECT_EQ(dialog->getTotal(), 0);
    EXPECT_EQ(dialog->getNumText()->getString(), "0/0");
}

TEST_F(ReinforceListTest, TheRowPictureAndThePaperStrip) {
    HVRYuanJunInfo* info = HVRYuanJunInfo::create();
    Array* soldiers = Array::create();
    // 107002 and 107003 share the highest count of 9, which makes the test settle a tie as well.
    for (const auto& [id, count] : {std::pair<const char*, const char*>{"107001", "5"}, {"107002", "9"}, {"107003", "9"}}) {
        Dictionary* soldier = Dictionary::create();
        soldier->setObject(String::create(id), "armyId");
        soldier->setObject(String::create(count), "count");
        soldiers->addObject(soldier);
    }
    info->setSoldiers(soldiers);
    info->setOpen(true);
    struct Case {
        const char* pic;
        bool generals;
        std::string icon;
    };
    // Without generals the picture is that of the most numerous soldier type, the first one on a
    // tie. With generals it is the pic of the info, and a pic written as a path gives g044.png
    // instead.
    for (const Case& c : {Case{"g012", false, HVRCommonUtils::getSoldierHeadIcon("107002", 0)},
                          Case{"g012", true, "g012.png"}, Case{"../../etc/x", true, "g044.png"}}) {
        SCOPED_TRACE(c.pic);
        info->setPic(c.pic);
        Array* generals = Array::create();
        if (c.generals) generals->addObject(Dictionary::create());
        info->setGenerals(generals);
        YuanJunDetailCell* row = YuanJunDetailCell::create(info);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->getIconName(), c.icon);
    }

    // The middle pieces stop at a piece under one point instead of looping for ever.
    TextureCache::getInstance()->addImage("reinforce-paper", Size(600, 40));
    struct Strip {
        float piece;
        size_t children;
    };
    // Two children are always there, and the rest are middle pieces: nine of height 40, four of
    // height 100 and none of 0.5.
    for (const Strip& s : {Strip{40, 2 + 9}, Strip{100, 2 + 4}, Strip{0.5f, 2}}) {
        SCOPED_TRACE(s.piece);
        // Registering the frame again under the same name gives each case its own piece height.
        SpriteFrameCache::getInstance()->addSpriteFrame(SpriteFrame::create("reinforce-paper", Rect(0, 0, 600, s.piece)),
                                                        "UI_paper_2.png");
        Node* bg = Node::create();
        YuanJunDetailCell::addPaperStrip(bg, 375);
        EXPECT_EQ(bg->getChildrenCount(), s.children);
    }
    // Taken out of the shared cache, so that later tests do not lay out rows with this picture.
    SpriteFrameCache::getInstance()->removeSpriteFrameByName("UI_paper_2.png");

    Dictionary* soldier = Dictionary::create();
    soldier->setObject(String::create("107012"), "armyId");
    soldier->setObject(String::create("12500"), "count");
    YuanJunSoldierCell* node = YuanJunSoldierCell::create(soldier);
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(node->getNumText()->getString(), "12,500");
}

TEST_F(ReinforceListTest, TheMemberListTakesRanksOneToFiveWithoutThePlayer) {
    // The dialog can only be created while a building of this type exists; the last lines erase it
    // to show the opposite.
    data()->buildings[401000001].itemId = 401000;
    data()->playerInfo.uid = "me";
    auto& members = HVRAllianceManager::getInstance()->rankUserMap;
    members.clear();
    // Rank 0 and the player's own uid are left out. The rest go by rank and then by uid: d has
    // rank 1, a and b rank 2 and c rank 5, which gives "dabc" although b was entered before a.
    for (const auto& [uid, rank] : {std::pair<const char*, int>{"b", 2}, {"a", 2}, {"me", 1}, {"c", 5}, {"d", 1}, {"e", 0}}) {
        auto* member = new HVRPlayerInfo();
        member->uid = uid;
        member->name = std::string("Member ") + uid;
        member->allianceInfo.rank = rank;
        member->power = 1234567;
        // The map takes the member before release() gives up the reference from new.
        members[uid] = member;
        member->release();
    }
    HVRReinforceDlg* dialog = HVRReinforceDlg::create();
    ASSERT_TRUE(show(dialog));
    std::string order;
    for (Ref* object : *dialog->getList()) order += static_cast<HVRPlayerInfo*>(object)->uid;
    EXPECT_EQ(order, "dabc");
    auto* row = dynamic_cast<YuanJunCell*>(dialog->getTable()->cellAtIndex(0));
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->getPowerText()->getString(), "Power 1,234,567");
    // updateInfo() has to build the list afresh from the map, so that members who are gone do not
    // stay in it.
    members.clear();
    dialog->updateInfo();
    EXPECT_EQ(dialog->getList()->count(), 0u);
    data()->buildings.erase(401000001);
    EXPECT_EQ(HVRReinforceDlg::create(), nullptr) << "no building of type 401000";
}

}  // namespace
