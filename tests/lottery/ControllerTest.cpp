// The lottery controller: the login state, the stored board layout, prices, the draw replies and
// the names and pictures of reward codes.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Ext/GUI/HVRLabel.h"
#include "Ext/HVRCommonUtils.h"
#include "Ext/HVRActBuildingNotifications.h"
#include "Ext/HVRGameDataNotifications.h"
#include "command/NetResult.h"
#include "lottery/LotteryFixture.h"
#include "model/HVRDictReader.h"
#include "support/PostLog.h"

using namespace engine;
using namespace lottery_test;
using nlohmann::json;

namespace {

// Flattens the wheel's list into code:count texts. The cast is unchecked and relies on the list
// holding String objects only.
std::vector<std::string> cells() {
    std::vector<std::string> all;
    for (Ref* cell : *lottery()->getLotteryReward()) all.push_back(static_cast<String*>(cell)->getString());
    return all;
}
// The code and count of one board slot. A slot without a reward reads as an empty code and a count
// of "1", not as an empty vector.
std::vector<std::string> slot(int i) {
    std::vector<std::string> out;
    lottery()->getRewardInfo(i, out);
    return out;
}
// The code and count of the card turned at a position, without its step. A position still face
// down reads the same way as an empty slot.
std::vector<std::string> turned(int position) {
    std::vector<std::string> out;
    lottery()->getReward2Map(position, out);
    return out;
}
void login(const json& state) { lottery()->parseLotteryData(dict(state)); }

// Keeps the object of the last post.
class LastObject : public PostLog {
public:
    explicit LastObject(const char* name) : PostLog({name}) {}
    // Held here so that the posted object can be examined after the call that posted it has
    // returned.
    HVRSafeObject<Ref> last;

protected:
    void onPost(Ref* object, const std::string& name) override {
        // The base has to run as well, or count() would no longer see the post.
        PostLog::onPost(object, name);
        last = object;
    }
};

}  // namespace

// Chests are the code 100 and are put in by the client, never sent by the server here. From nine
// rewards on they stand at indexes 2, 5 and 9 of the finished list, so nine rewards make 12 cells
// and ten make 13, while eight stay as they are.
TEST_F(ControllerTest, TheWheelGetsItsChestsOnceItHasNineRewards) {
    const struct {
        const char* label;
        json lottery;
        std::vector<std::string> cells;
    } cases[] = {
        {"eight rewards, no chest", {{"normal", "0:1|1:2|2:3|3:4|4:5|5:6|12:7|13:8"}},
         {"0:1", "1:2", "2:3", "3:4", "4:5", "5:6", "12:7", "13:8"}},
        {"nine: twelve cells", {{"normal", "0:1|1:2|2:3|3:4|4:5|5:6|12:7|13:8|200001:9"}},
         {"0:1", "1:2", "100:1", "2:3", "3:4", "100:1", "4:5", "5:6", "12:7", "100:1", "13:8", "200001:9"}},
        {"ten: thirteen", {{"normal", "0:1|1:2|2:3|3:4|4:5|5:6|12:7|13:8|200001:9|7:10"}},
         {"0:1", "1:2", "100:1", "2:3", "3:4", "100:1", "4:5", "5:6", "12:7", "100:1", "13:8", "200001:9", "7:10"}},
        {"a piece without its count counts 1, empty pieces are none", {{"normal", "12||0:5|"}}, {"12:1", "0:5"}},
        {"no lottery state", json::object(), {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        // A different wheel goes in first, so a row passes only if the login replaces the old
        // list; the row without any state shows that it is emptied, too.
        login({{"normal", "0:9|1:9"}});
        login(c.lottery);
        EXPECT_EQ(cells(), c.cells);
    }
    // A null dictionary is a valid argument and clears the wheel and the board alike.
    lottery()->parseLotteryData(nullptr);
    EXPECT_EQ(lottery()->getLotteryReward()->count(), 0u);
    EXPECT_TRUE(lottery()->actInfo.rewardInfo.empty());
}

TEST_F(ControllerTest, ALaterLoginWithTheSameRewardsKeepsTheBoardAndOneNewRewardResetsIt) {
    // Type 2 stands for the card board and type 1 for the wheel. This first login has to write the
    // board's text to the store, because later logins are compared with that text.
    login({{"type", "2"}, {"lotteryInfo", board(kBoard)}});
    EXPECT_EQ(lottery()->actInfo.type, 2);
    EXPECT_EQ(stored(HVRLotteryController::kRewardInfoKey), board(kBoard));
    EXPECT_EQ(slot(3), (std::vector<std::string>{"200001", "2"}));
    // Filled with a recognisable order, so that it can be seen below whether a login left the keys
    // alone or emptied them.
    for (const char* key : {HVRLotteryController::kBoardOrderKey, HVRLotteryController::kShowOrderKey,
                            HVRLotteryController::kShowMatchKey})
        store()->setStringForKey(key, "8,7,6,5,4,3,2,1,0");

    // The same rewards in another order: each slot keeps its reward, the preview keys stay.
    std::vector<std::string> reversed(kBoard.rbegin(), kBoard.rend());
    login({{"type", "2"}, {"lotteryInfo", board(reversed)}});
    for (int i = 0; i < 9; ++i) {
        SCOPED_TRACE(i);
        // Cuts the count off: "200001:2" becomes "200001".
        const std::string code = kBoard[static_cast<size_t>(i)].substr(0, kBoard[static_cast<size_t>(i)].find(':'));
        EXPECT_EQ(slot(i)[0], code);
    }
    // The stored text keeps its first order as well, so a server that lists the same rewards
    // differently cannot move cards the player has already seen.
    EXPECT_EQ(stored(HVRLotteryController::kRewardInfoKey), board(kBoard));
    EXPECT_EQ(stored(HVRLotteryController::kShowOrderKey), "8,7,6,5,4,3,2,1,0");
    EXPECT_EQ(stored(HVRLotteryController::kBoardOrderKey), "8,7,6,5,4,3,2,1,0");
    EXPECT_EQ(stored(HVRLotteryController::kShowMatchKey), "8,7,6,5,4,3,2,1,0");

    // One new reward: the server's order, the new text stored, the three keys emptied.
    std::vector<std::string> changed = reversed;
    // In the reversed list the first entry is "2:700", the reward of slot 8 before. Eight of the
    // nine rewards remain the same, and the single new one is enough to drop the layout.
    changed[0] = "7:99";
    login({{"type", "2"}, {"lotteryInfo", board(changed)}});
    EXPECT_EQ(slot(0), (std::vector<std::string>{"7", "99"}));
    EXPECT_EQ(stored(HVRLotteryController::kRewardInfoKey), board(changed));
    for (const char* key : {HVRLotteryController::kBoardOrderKey, HVRLotteryController::kShowOrderKey,
                            HVRLotteryController::kShowMatchKey})
        EXPECT_EQ(stored(key), "") << key;

    // Fewer rewards, all of them stored ones: the slots left over read as no reward.
    login({{"type", "2"}, {"lotteryInfo", board({changed[0], changed[1]})}});
    EXPECT_EQ(slot(0)[0], "7");
    EXPECT_EQ(slot(5), (std::vector<std::string>{"", "1"}));
}

TEST_F(ControllerTest, TurnedCardsArePlacedByPositionInDrawOrderAndBrokenOnesDropped) {
    // A board laid out before, its preview having matched the card at 4.
    store()->setStringForKey(HVRLotteryController::kRewardInfoKey, board(kBoard));
    // A number other than -1 names the position of a card that the preview has matched, here 4. It
    // has to be in the store before the login reads it.
    store()->setStringForKey(HVRLotteryController::kShowMatchKey, "-1,4,-1,-1,-1,-1,-1,-1,-1");
    // A record is code:count:position. "5:20" has no position, 9 lies off the board and "x" is no
    // number, so these three are dropped; "200001::7" is kept and its missing count becomes 1.
    // Steps are given to the kept records only, which is why 200001 gets step 2 although it comes
    // last of six.
    login({{"type", "2"},
           {"lotteryInfo", board(kBoard)},
           {"rewards", "0:1000:4|203:1:0|5:20|12:10:9|13:5:x|200001::7"}});
    EXPECT_TRUE(lottery()->hasRewards);
    const auto& map = lottery()->actInfo.reward2Map;
    ASSERT_EQ(map.size(), 3u);
    // The fourth field is present just for a card the preview has matched; the other two entries
    // have three fields.
    EXPECT_EQ(map.at(4), (std::vector<std::string>{"0", "1000", "0", "1"})) << "marked by the preview";
    EXPECT_EQ(map.at(0), (std::vector<std::string>{"203", "1", "1"}));
    EXPECT_EQ(map.at(7), (std::vector<std::string>{"200001", "1", "2"}));
    EXPECT_EQ(lottery()->actInfo.drawnRewardIds, (std::vector<std::string>{"0", "203", "200001"}));
    EXPECT_EQ(turned(4), (std::vector<std::string>{"0", "1000"}));
    EXPECT_EQ(turned(5), (std::vector<std::string>{"", "1"}));
    // The entry stores the step from 0, but getStepByPos counts from 1, so that 0 can mean a card
    // not turned: position 0 holds step "1" and gives 2.
    EXPECT_EQ(lottery()->getStepByPos(0), 2);
    EXPECT_EQ(lottery()->getStepByPos(5), 0);
    // 200001 was drawn right after the multiplier 203. The query is true for that reward and false
    // for the multiplier itself.
    EXPECT_TRUE(lottery()->isMultiReward("200001"));
    EXPECT_FALSE(lottery()->isMultiReward("203"));

    // hasRewards follows the login: without a "rewards" entry it goes back to false.
    login({{"type", "2"}, {"lotteryInfo", board(kBoard)}});
    EXPECT_FALSE(lottery()->hasRewards);
}

TEST_F(ControllerTest, TheFreeSpinIsTheFirstOfTheDayAndCardPricesStopAtTheLastOne) {
    lottery()->parseLotteryData2(dict({{"lottery_cost", {{"k1", "10"}}},
                                       {"lottery_cost2", {{"k1", "20"}, {"k2", "40"}, {"k3", "60"}}}}));
    // The day's end is given in seconds, the time of the last spin in milliseconds, hence the
    // factor 1000 in the rows.
    const double tomorrow = 1700050000;
    HVRGlobalData::shared()->tomorrowTime = tomorrow;
    // The spin is used up if the last one lies from tomorrow - 86400, which is 1699963600, up to
    // but not including tomorrow. The rows sit on both edges and one second outside or inside
    // them.
    const struct {
        const char* label;
        double lastSpinMs;
        bool free;
    } spins[] = {{"never spun", 0, true},
                 {"at the day's start", (tomorrow - 86400) * 1000, false},
                 {"a second before tomorrow", (tomorrow - 1) * 1000, false},
                 {"at tomorrow", tomorrow * 1000, true},
                 {"yesterday", (tomorrow - 86401) * 1000, true}};
    for (const auto& c : spins) {
        SCOPED_TRACE(c.label);
        lottery()->setUpdateTime(c.lastSpinMs);
        EXPECT_EQ(lottery()->isFirstTime(), c.free);
        EXPECT_EQ(lottery()->getLotteryCost1(), c.free ? 0 : 10);
    }

    // Indexed by the number of cards already turned: none costs k1, one costs k2, two cost k3, and
    // with three or four the price stays at 60.
    const int prices[] = {20, 40, 60, 60, 60};
    for (int n = 0; n < 5; ++n) {
        SCOPED_TRACE(n);
        // The price depends on the size of this map alone, so the entries put in need not be real
        // rewards.
        lottery()->actInfo.reward2Map.clear();
        for (int i = 0; i < n; ++i) lottery()->actInfo.reward2Map[i] = {"0", "1", std::to_string(i)};
        EXPECT_EQ(lottery()->getLotteryCost2(), prices[n]);
    }
    lottery()->parseLotteryData2(dict({{"lottery_cost2", json::object()}}));
    EXPECT_EQ(lottery()->getLotteryCost2(), HVRLotteryController::kNoPrice) << "no table, no price";
    // Two entries mean that k1 and k2 are looked up. k1 is missing and becomes 0, k2 gives 40 at
    // index 1, and "zz" adds to the number of entries without being read itself.
    lottery()->parseLotteryData2(dict({{"lottery_cost2", {{"k2", "40"}, {"zz", "1"}}}}));
    EXPECT_EQ(lottery()->getDrawCosts(), (std::map<int, int>{{0, 0}, {1, 40}})) << "read by name, counted by entries";
}

TEST_F(ControllerTest, ACardReplyRecordsItsCountDividedByTheMultiple) {
    // A resource is recorded by its type and not by its rewardId: type 0 with value 150 and
    // multiple 3 becomes code "0" with 50. An item takes its code from itemId and its count from
    // rewardAdd, so the 9 in "count" is ignored. Equipment still turns the card, with an empty
    // code. Reward id 0, no rewards or an error code turn nothing.
    const struct {
        const char* label;
        json params;
        std::vector<std::string> entry;  ///< at position 4; empty: nothing turned
    } cases[] = {
        {"150 wood at multiple 3", {{"rewards", {{"rewardId", "1"}, {"type", "0"}, {"value", "150"}, {"multiple", "3"}}}},
         {"0", "50", "0"}},
        {"multiple 0 counts as 1", {{"rewards", {{"rewardId", "1"}, {"type", "0"}, {"value", "150"}, {"multiple", "0"}}}},
         {"0", "150", "0"}},
        {"a multiplier stays 1 whatever the multiple", {{"rewards", {{"rewardId", "203"}, {"multiple", "10"}}}},
         {"203", "1", "0"}},
        {"an item", {{"rewards", {{"rewardId", "5"}, {"type", "7"}, {"value", {{"itemId", "200001"}, {"rewardAdd", "4"}, {"count", "9"}}}}}},
         {"200001", "4", "0"}},
        {"equipment", {{"rewards", {{"rewardId", "6"}, {"type", "14"}, {"value", json::array()}}}}, {"", "1", "0"}},
        {"reward id 0", {{"rewards", {{"rewardId", "0"}, {"type", "0"}, {"value", "150"}}}}, {}},
        {"no rewards", json::object(), {}},
        {"an error", {{"errorCode", "E100001"}, {"rewards", {{"rewardId", "1"}, {"type", "0"}, {"value", "1"}}}}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        // Both are emptied for each row; the recorded step would otherwise no longer be "0".
        lottery()->actInfo.reward2Map.clear();
        lottery()->actInfo.drawnRewardIds.clear();
        // The table is const, so the position is added to a copy.
        json params = c.params;
        params["position"] = "4";
        lottery()->lotteryAct2CmdBack(dict(params));
        if (c.entry.empty()) {
            EXPECT_TRUE(lottery()->actInfo.reward2Map.empty());
            continue;
        }
        // Guards the at() below, which throws for a position that was not recorded.
        ASSERT_EQ(lottery()->actInfo.reward2Map.count(4), 1u);
        EXPECT_EQ(lottery()->actInfo.reward2Map.at(4), c.entry);
        EXPECT_EQ(lottery()->actInfo.drawnRewardIds, std::vector<std::string>{c.entry[0]});
    }
    // A position off the board turns nothing.
    lottery()->actInfo.reward2Map.clear();
    // Positions run from 0 to 8, so 9 is the first one outside.
    lottery()->lotteryAct2CmdBack(dict({{"position", "9"}, {"rewards", {{"rewardId", "203"}}}}));
    EXPECT_TRUE(lottery()->actInfo.reward2Map.empty());
}

TEST_F(ControllerTest, TheNinthCardBringsTheWheelBack) {
    lottery()->actInfo.type = 2;
    for (int i = 0; i < 9; ++i) {
        // Multiplier cards count towards the nine like others: the type remains 2 for the first
        // eight replies and becomes 1 with the last.
        lottery()->lotteryAct2CmdBack(dict({{"position", std::to_string(i)}, {"rewards", {{"rewardId", "200"}}}}));
        EXPECT_EQ(lottery()->actInfo.type, i < 8 ? 2 : 1) << i;
    }
    // The draw order is dropped with the ninth card, but the map keeps all nine, which lets the
    // open board go on showing them until it is left.
    EXPECT_TRUE(lottery()->actInfo.drawnRewardIds.empty());
    EXPECT_EQ(lottery()->actInfo.reward2Map.size(), 9u);
}

TEST_F(ControllerTest, TheChestOpensANewBoardAndEmptiesThePreviewKeys) {
    // Leftovers of an earlier board: stored orders, a turned card and the played mark. Opening the
    // chest has to remove them all.
    for (const char* key : {HVRLotteryController::kBoardOrderKey, HVRLotteryController::kShowOrderKey,
                            HVRLotteryController::kShowMatchKey})
        store()->setStringForKey(key, "0,1,2,3,4,5,6,7,8");
    lottery()->actInfo.reward2Map[3] = {"0", "1", "0"};
    lottery()->hasRewards = true;
    PostLog posts({notice::kDailyQuestReward});
    // With this end of the day, the update time in the reply, 1700040000 in seconds, falls within
    // the current day, and the spin counts as its free one.
    HVRGlobalData::shared()->tomorrowTime = 1700050000;
    // Reward 100 is the chest, and "lottery" carries the nine rewards of the board it opens.
    lottery()->lotteryActCmdBack(dict({{"updatetime", "1700040000000"}, {"rewards", {{"rewardId", "100"}}},
                                       {"lottery", board(kBoard)}}));
    EXPECT_EQ(posts.count(notice::kDailyQuestReward), 1) << "the day's free spin is used";
    EXPECT_EQ(lottery()->actInfo.type, 2);
    EXPECT_FALSE(lottery()->hasRewards);
    EXPECT_TRUE(lottery()->actInfo.reward2Map.empty());
    EXPECT_EQ(slot(8), (std::vector<std::string>{"2", "700"}));
    EXPECT_EQ(stored(HVRLotteryController::kRewardInfoKey), board(kBoard));
    for (const char* key : {HVRLotteryController::kBoardOrderKey, HVRLotteryController::kShowOrderKey,
                            HVRLotteryController::kShowMatchKey})
        EXPECT_EQ(stored(key), "") << key;

    // A later spin of the same day is not the free one; an error changes nothing else.
    lottery()->lotteryActCmdBack(dict({{"updatetime", "1700041000000"}, {"errorCode", "E100001"}}));
    EXPECT_EQ(posts.count(notice::kDailyQuestReward), 1);
    EXPECT_EQ(lottery()->actInfo.type, 1);
    EXPECT_EQ(slot(8), (std::vector<std::string>{"2", "700"}));
}

TEST_F(ControllerTest, ADrawWithoutReplyClearsTheSendingMarkAndReachesTheViewsAsAnError) {
    for (int type : {1, 2}) {
        SCOPED_TRACE(type);
        // Set by hand, as no request is sent here; otherwise the check that it is cleared would
        // prove nothing.
        lottery()->setSendCMD(true);
        // Each type has its own notification, so the wheel's failure does not reach listeners for
        // the card board.
        const char* name = type == 1 ? notice::kLotteryActViewCmd : notice::kLotteryActViewCmd2;
        LastObject posts(name);
        lottery()->drawFailed(type, 5);
        EXPECT_FALSE(lottery()->getSendCMD());
        // The object is looked at only if exactly one post has arrived.
        ASSERT_EQ(posts.count(name), 1);
        auto* result = dynamic_cast<NetResult*>(posts.last.get());
        ASSERT_NE(result, nullptr);
        EXPECT_EQ(result->getErrorCode(), NetResult::kTimeout);
        // The failure is also put in the dictionary under "errorCode", where a refusal from the
        // server stands, and the position comes back as text so that a view can find the card that
        // was waiting.
        EXPECT_EQ(HVRDictReader::getString(NetResult::dataDictionary(result), "errorCode"), "timeout");
        EXPECT_EQ(HVRDictReader::getString(NetResult::dataDictionary(result), "position"), "5");
    }
}

TEST_F(ControllerTest, RewardCodesAreNamedPicturedAndDescribed) {
    HVRLotteryController* l = lottery();
    // Multipliers from 200 on ignore the count: 205 with 9 is still "X20". Items put the count
    // behind the name and resources in front, with a comma for thousands. Codes 6 and 12 share a
    // name, and 1000001 has none.
    const struct {
        int code, count;
        std::string name;
    } names[] = {{0, 1500, "1,500 Wood"},     {2, 7, "7 Iron"},   {4, 3, "3 Silver"},   {5, 1, "1 Gold"},
                 {12, 20, "20 Chips"},        {6, 2, "2 Chips"},  {13, 5, "5 Diamonds"}, {203, 1, "X10"},
                 {205, 9, "X20"},             {1000001, 1, ""},   {200001, 3, "Ruby X 3"}};
    for (const auto& c : names) EXPECT_EQ(l->getLotteryName(c.code, c.count), c.name) << c.code;
    EXPECT_EQ(l->getLotteryName(1, 5), "5 " + HVRCommonUtils::getResourceNameByType(1)) << "named as its resource";

    // The two pictures differ for silver, gold, chips and diamonds and agree for the rest. getIcon
    // takes the code as text, getLotteryIcon as a number.
    const struct {
        const char* code;
        std::string icon, lotteryIcon;
    } pictures[] = {{"0", "ui_wood.png", "ui_wood.png"},
                    {"1", "ui_stone.png", "ui_stone.png"},
                    {"2", "ui_iron.png", "ui_iron.png"},
                    {"4", "ui_silver.png", "ui_steel.png"},
                    {"5", "Lottery_gold.png", "ui_gold.png"},
                    {"12", "item409.png", "Lottery_bargaining-chip1.png"},
                    {"13", "item410.png", "Lottery_bargaining-chip2.png"},
                    {"100", "Lottery_baoxiang.png", "Lottery_baoxiang.png"},
                    {"200001", "item001.png", "item001.png"}};
    for (const auto& c : pictures) {
        EXPECT_EQ(l->getIcon(c.code), c.icon) << c.code;
        EXPECT_EQ(l->getLotteryIcon(std::stoi(c.code)), c.lotteryIcon) << c.code;
    }

    // 199 and 206 lie just outside the multipliers. They still give a label, with empty text, so
    // callers do not get null.
    const std::pair<int, std::string> labels[] = {{200, "x2"}, {201, "x3"}, {202, "x5"}, {203, "x10"},
                                                  {204, "x15"}, {205, "x20"}, {199, ""}, {206, ""}};
    for (const auto& [code, text] : labels) {
        auto* label = dynamic_cast<HVRLabel*>(l->getLabelBMfont(code));
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->getString(), text) << code;
    }

    // Five rewards for slots 0 to 4, which leaves slot 5 without one.
    login({{"lotteryInfo", "0:500|13:5|202:1|200001:2|1000001:1"}});
    // The name comes first, then the description. Only the plain resource in slot 0 has its count
    // in the name. The unknown code 1000001 yields two empty strings, whereas the slot without a
    // reward leaves the vector empty.
    const std::vector<std::vector<std::string>> descriptions = {
        {"500 Wood", ""}, {"Diamonds", "Turn the cards"}, {"X5", "Multiplies the next reward"},
        {"Ruby", "A red stone"}, {"", ""}, {}};
    for (int i = 0; i < 6; ++i) {
        std::vector<std::string> out;
        l->getItemDes(i, out, true);
        EXPECT_EQ(out, descriptions[static_cast<size_t>(i)]) << i;
    }
}

TEST_F(ControllerTest, StoredOrdersAreNineDifferentCardsOrNone) {
    // A good order has exactly nine numbers, each from 0 to 8 and none twice. The rows break one
    // of these rules at a time: too few, a repeat, 9, -1, a tenth entry, a letter and no text.
    const std::pair<const char*, bool> cases[] = {
        {"8,7,6,5,4,3,2,1,0", true}, {"0,1,2,3,4,5,6,7", false}, {"0,1,2,3,4,5,6,7,7", false},
        {"0,1,2,3,4,5,6,7,9", false}, {"0,1,2,3,4,5,6,7,-1", false}, {"0,1,2,3,4,5,6,7,8,0", false},
        {"a,1,2,3,4,5,6,7,8", false}, {"", false}};
    for (const auto& [text, good] : cases) EXPECT_EQ(!HVRLotteryController::readOrder(text).empty(), good) << text;
    // What drawOrder writes must be accepted by readOrder; several rounds are run since a single
    // order would say little about the others.
    for (int i = 0; i < 20; ++i) EXPECT_FALSE(HVRLotteryController::readOrder(HVRLotteryController::drawOrder()).empty());
}
