// The contribution claim, the donation ranking and the alliance shop through the real Java client,
// loopback TCP and the development server: "al.contribution.accept", "al.donate.rank.today",
// "al.donate.rank.all", "al.shop.show" and "al.shop.buy.usr", with their errors and bad entries.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Ext/GUI/HVRLabel.h"
#include "controller/HVRDialogController.h"
#include "controller/HVRToolController.h"
#include "model/HVRToolInfo.h"
#include "net/CityRoadFixture.h"
#include "view/dialog/HVRYesNoDlg.h"
#include "view/dialog/alliance/AllianceContriReWardCell.h"
#include "view/dialog/alliance/HVRAllianceDonateRankDlg.h"
#include "view/dialog/alliance/HVRAllianceShopDlg.h"

using namespace engine;
using nlohmann::json;

namespace {

// Drives a cell and two dialogs against the fixture's server, from the click to the state it
// leaves. A test registers its canned reply before the step that sends the command, calls the
// handler directly, then pumps until the player data or the dialog's list changes. Afterwards it
// compares the frames the server received with what the client stored. Player data and the tool
// controller are shared between tests, so SetUp and TearDown both put them back.
const char* const kDutiesDatabase =
    "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
    "<tables>\n"
    "  <Group id=\"goods\">\n"
    "    <ItemSpec id=\"210001\" name=\"g1\" price_all=\"100\" lv=\"1\" alliance_order=\"1\"/>\n"
    "    <ItemSpec id=\"210002\" name=\"g2\" price_all=\"200\" lv=\"1\" alliance_order=\"2\"/>\n"
    "  </Group>\n"
    "</tables>\n";

class AllianceDutiesRoadTest : public CityRoadFixture {
protected:
    // The texts are "key=value" lines. 103005 gives the day letter of the countdown "1d 01:00:00",
    // and {0} in 115816 is the slot for a name.
    AllianceDutiesRoadTest() : CityRoadFixture("g1=Axe\ng2=Bow\n103005=d\n115816=Exchange {0}?\n", kDutiesDatabase) {}
    void SetUp() override {
        CityRoadFixture::SetUp();
        // The tool controller is a singleton, so goods left by an earlier test are dropped before
        // this one reads its two.
        HVRToolController::purgeData();
        HVRPlayerInfo& player = data()->playerInfo;
        player.uid = "u1";
        player.setAllianceId("A1");
        player.allianceInfo.uid = "A1";
        // The result is thrown away on purpose: this empties the record, so the claim test finds
        // just the host calls of its own click.
        takeCalls();
    }
    // The dialogs go first, while the player data they show is still there; the base class is torn
    // down last.
    void TearDown() override {
        HVRDialogController::getInstance()->removeAllDialog();
        data()->playerInfo.setAllianceId("");
        data()->playerInfo.allianceInfo.reset();
        data()->donateToday.clear();
        data()->donateAll.clear();
        HVRToolController::purgeData();
        CityRoadFixture::TearDown();
    }
    // Reads the recorded host calls over JNI as one string, which is why a test looks for its call
    // with find().
    static std::string takeCalls() { return JniHelper::callStaticStringMethod("org/tarvel/ext/HostRecord", "take"); }
};

TEST_F(AllianceDutiesRoadTest, AContributionClaimComesBackWithItsState) {
    HVRAllianceInfo& alliance = data()->playerInfo.allianceInfo;
    // The steps are separated by "|". A contribution of 120 passes the 100 of step 0 but not the
    // 300 of step 1, so step 0 is the one to claim.
    alliance.allianceContributionList = "100|300|500";
    alliance.allianceCurrentContribution = 120;
    alliance.greenState = -1;
    alliance.allianceContributionRewardNum = 1;
    server.setReply("al.contribution.accept", {{"greenState", 0}, {"reward", json::array()}});
    AllianceContriReWardCell* cell = AllianceContriReWardCell::create();
    ASSERT_NE(cell, nullptr);
    // The cell is added to no parent, so this holder keeps it alive while the frames are pumped.
    HVRSafeObject<AllianceContriReWardCell> keep(cell);
    ASSERT_TRUE(cell->isClaimable(0));
    cell->onClickClaim(nullptr, Control::EventType::TOUCH_UP_INSIDE);
    // Checked right after the click, before any pumping: the event is reported without waiting for
    // the reply. Its "step:0" is the index claimed.
    EXPECT_NE(takeCalls().find("febricTriggeringEvent|UnionWage|UnionContribution|step:0||"), std::string::npos);
    ASSERT_TRUE(pumpUntil([&alliance] { return alliance.greenState == 0; }));
    ASSERT_EQ(framesOf("al.contribution.accept").size(), 1u);
    // The request carries the claimed index under the same key as the reply. The default of -9
    // cannot be mistaken for index 0, so a missing parameter fails here.
    EXPECT_EQ(framesOf("al.contribution.accept")[0]["params"].value("greenState", -9), 0);
    EXPECT_EQ(alliance.allianceContributionRewardNum, 0);
    EXPECT_FALSE(cell->isClaimable(0));

    // An error reply changes nothing and frees the claim again.
    alliance.allianceCurrentContribution = 300;
    // The contribution was written straight into the alliance data, so the cell has to read it
    // again. The new value of 300 is exactly the second step.
    cell->setData();
    server.setReply("al.contribution.accept", {{"errorCode", "E_CLAIMED"}});
    cell->onClickClaim(nullptr, Control::EventType::TOUCH_UP_INSIDE);
    // An error changes no alliance data to wait for, so the end of the claim itself is the signal.
    ASSERT_TRUE(pumpUntil([cell] { return !cell->isClaiming(); }));
    EXPECT_EQ(alliance.greenState, 0);
    EXPECT_TRUE(cell->getGiftButton(3)->isEnabled());
}

TEST_F(AllianceDutiesRoadTest, TheRankingSkipsWhatIsNoRowAndKeepsItsCountdown) {
    // The refresh time is sent as a string of milliseconds, and int64_t keeps the product in 64
    // bits. It lies 90000 seconds ahead: 86400 for one day and 3600 for one hour, hence "1d
    // 01:00:00" below.
    server.setReply("al.donate.rank.today",
                    {{"donateRank", json::array({{{"uid", "u2"}, {"name", "Ann"}, {"donation", "900"},
                                                   {"refreshTime", std::to_string(int64_t{kNow + 90000} * 1000)}},
                                                  {{"uid", "u3"}, {"donation", "lots"}},
                                                  "junk",
                                                  {{"uid", "u4"}}})}});
    HVRAllianceDonateRankDlg* dialog = HVRAllianceDonateRankDlg::create(0);
    ASSERT_NE(dialog, nullptr);
    HVRDialogController::getInstance()->addDialogInView(dialog, true);
    ASSERT_TRUE(pumpUntil([dialog] { return !dialog->getList().empty(); }));
    // Reading stops at "junk": u2 and u3 are rows, while u4 is a proper object but comes too late
    // to be read.
    ASSERT_EQ(dialog->getList().size(), 2u) << "up to the first entry that is no row";
    // The unreadable donation "lots" counts as 0 and does not cost u3 its row.
    EXPECT_EQ(dialog->getList()[1]->donation, 0);
    EXPECT_EQ(dialog->getTimeLeftText()->getString(), "1d 01:00:00");

    // The all-time ranking's error leaves its list empty; it is not asked again on a second visit.
    server.setReply("al.donate.rank.all", {{"errorCode", "E_RANK"}});
    dialog->onClickHistoryBtn(nullptr, Control::EventType::TOUCH_UP_INSIDE);
    EXPECT_TRUE(waitFor("al.donate.rank.all", 1));
    dialog->onClickTodayBtn(nullptr, Control::EventType::TOUCH_UP_INSIDE);
    dialog->onClickHistoryBtn(nullptr, Control::EventType::TOUCH_UP_INSIDE);
    // A second request would need time to arrive, so pending traffic is let through before the
    // frames are counted.
    settleReplies();
    EXPECT_EQ(framesOf("al.donate.rank.all").size(), 1u);
    EXPECT_TRUE(dialog->getList().empty());
}

TEST_F(AllianceDutiesRoadTest, TheShopsStockAndAnExchangeGoThroughTheServer) {
    data()->playerInfo.allianceInfo.accPoint = 250;
    // Of the three entries one survives: 999999 is in no table, and the count "x" of 210001 gives
    // no stock to list.
    server.setReply("al.shop.show", {{"goods", json::array({{{"goodsId", "999999"}, {"count", "5"}},
                                                            {{"goodsId", "210002"}, {"count", "1"}},
                                                            {{"goodsId", "210001"}, {"count", "x"}}})},
                                     {"alliancePoint", 40}});
    HVRAllianceShopDlg* shop = HVRAllianceShopDlg::create(0, 1);
    ASSERT_NE(shop, nullptr);
    HVRDialogController::getInstance()->addDialogInView(shop, true);
    ASSERT_TRUE(pumpUntil([shop] { return !shop->getGoods().empty(); }));
    EXPECT_EQ(shop->getGoods(), std::vector<int>({210002}));
    EXPECT_FALSE(HVRToolController::getInstance()->hasToolInfo(999999)) << "a good naming no item makes none";
    // These are the alliance's points from the reply, kept apart from the player's own accPoint of
    // 250.
    EXPECT_EQ(data()->playerInfo.allianceInfo.alliancepoint, 40);

    // The reply's point is the new balance: 250 held less the price of 200 leaves 50. It has to be
    // registered before the offer is accepted.
    server.setReply("al.shop.buy.usr", {{"goodsId", "210002"}, {"point", 50}, {"goods", {{"itemId", "210002"}, {"count", 1}}}});
    auto* cell = dynamic_cast<AllianceShopCell*>(shop->getTable()->cellAtIndex(0));
    ASSERT_NE(cell, nullptr);
    cell->selectGood(0);
    auto* offer = dynamic_cast<HVRYesNoDlg*>(HVRDialogController::getInstance()->getCurrentDialog());
    ASSERT_NE(offer, nullptr);
    // Runs the yes callback directly, which is what sends the purchase.
    offer->getYesCallback()->execute();
    // The one piece in stock is bought, 1 - 1 = 0, so the good leaves the list and the empty-shop
    // message takes its place.
    ASSERT_TRUE(pumpUntil([shop] { return shop->getGoods().empty(); }));
    ASSERT_EQ(framesOf("al.shop.buy.usr").size(), 1u);
    EXPECT_EQ(framesOf("al.shop.buy.usr")[0]["params"].value("goodsId", std::string("<missing>")), "210002");
    EXPECT_EQ(data()->playerInfo.allianceInfo.accPoint, 50);
    EXPECT_TRUE(shop->getNoMessage()->isVisible());
}

}  // namespace
