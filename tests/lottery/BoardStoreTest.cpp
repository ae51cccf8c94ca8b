// What the key-value store keeps of a card board from the server: a board over the size bound is
// refused with a log line and the stored board kept, from a chest's reply over the wire and from
// the login data alike.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "command/RewardCommands.h"
#include "lottery/LotteryFixture.h"
#include "platform/Log.h"

using namespace engine;
using namespace lottery_test;
using nlohmann::json;

namespace {

// A board of nine pieces padded to `bytes` by a long count in its last piece.
std::string boardOfSize(size_t bytes) {
    std::string text = board({"0:1000", "13:5", "200:1", "200001:2", "3:500", "12:10", "203:1", "5:20", "2:"});
    if (text.size() < bytes) text += std::string(bytes - text.size(), '7');
    return text;
}

// The log lines while it lives.
class LogLines {
public:
    LogLines() {
        setLogSink([this](const std::string& line) { lines.push_back(line); });
    }
    ~LogLines() { setLogSink(nullptr); }
    int countOf(const std::string& part) const {
        int n = 0;
        for (const std::string& line : lines) n += line.find(part) != std::string::npos;
        return n;
    }
    std::vector<std::string> lines;
};

size_t storeFileBytes() {
    std::error_code error;
    const auto size = std::filesystem::file_size(store()->getFilePath(), error);
    return error ? 0 : static_cast<size_t>(size);
}

class BoardStoreTest : public BoardRoadTest {
protected:
    // A wheel draw whose reply is the chest's board, handled.
    void chestWithBoard(const std::string& text) {
        server.setReply("lottery.start", {{"rewards", {{"rewardId", "100"}}}, {"lottery", text}});
        const size_t before = framesOf("lottery.start").size();
        (new LotteryActCommand(1, 0, 0))->sendAndRelease();
        ASSERT_TRUE(waitFor("lottery.start", before + 1));
    }
    static std::string slot(int index) {
        std::vector<std::string> entry;
        lottery()->getRewardInfo(index, entry);
        return entry.empty() ? "" : entry[0] + ":" + entry[1];
    }
};

TEST_F(BoardStoreTest, AChestsBoardOverTheBoundIsRefusedAndTheStoredOneKept) {
    LogLines log;
    // The control: a board of the usual size is laid out and stored.
    chestWithBoard(board(kBoard));
    EXPECT_EQ(stored(HVRLotteryController::kRewardInfoKey), board(kBoard));
    EXPECT_EQ(lottery()->actInfo.type, 2);
    EXPECT_EQ(slot(3), "200001:2");
    const size_t storeBytes = storeFileBytes();
    ASSERT_GT(storeBytes, 0u);

    // Back at the wheel with a card turned, then a chest whose board is 10 MB.
    lottery()->actInfo.type = 1;
    lottery()->setReward2Map(4, {"13", "5", "0"});
    chestWithBoard(boardOfSize(10 * 1024 * 1024));
    EXPECT_EQ(stored(HVRLotteryController::kRewardInfoKey), board(kBoard));
    EXPECT_EQ(lottery()->actInfo.type, 1) << "no board opens";
    EXPECT_EQ(slot(3), "200001:2");
    EXPECT_EQ(lottery()->getStepByPos(4), 1) << "the turned card stays";
    EXPECT_EQ(log.countOf("lottery: a board of 10485760 bytes is over 1024"), 1);
    EXPECT_LT(storeFileBytes(), storeBytes + 4096) << "the store's file does not grow with the board";

    // At the bound a board is taken, one byte over it is not.
    lottery()->actInfo.type = 1;
    const std::string atBound = boardOfSize(HVRLotteryController::kMaxBoardBytes);
    chestWithBoard(boardOfSize(HVRLotteryController::kMaxBoardBytes + 1));
    EXPECT_EQ(stored(HVRLotteryController::kRewardInfoKey), board(kBoard));
    chestWithBoard(atBound);
    EXPECT_EQ(stored(HVRLotteryController::kRewardInfoKey), atBound);
    EXPECT_EQ(lottery()->actInfo.type, 2);
}

TEST_F(ControllerTest, ALoginBoardOverTheBoundIsRefusedAndTheStoredOneKept) {
    LogLines log;
    store()->setStringForKey(HVRLotteryController::kShowOrderKey, "1,0,2,3,4,5,6,7,8");
    lottery()->parseLotteryData(dict({{"type", "2"}, {"lotteryInfo", board(kBoard)}}));
    ASSERT_EQ(stored(HVRLotteryController::kRewardInfoKey), board(kBoard));
    store()->setStringForKey(HVRLotteryController::kShowOrderKey, "1,0,2,3,4,5,6,7,8");
    // A new board, larger than the bound: nothing laid out of it, the stored board and order kept.
    lottery()->parseLotteryData(dict({{"type", "2"}, {"lotteryInfo", boardOfSize(64 * 1024)}}));
    EXPECT_EQ(stored(HVRLotteryController::kRewardInfoKey), board(kBoard));
    EXPECT_EQ(stored(HVRLotteryController::kShowOrderKey), "1,0,2,3,4,5,6,7,8");
    std::vector<std::string> entry;
    lottery()->getRewardInfo(0, entry);
    EXPECT_EQ(entry, (std::vector<std::string>{"", "1"}));
    EXPECT_EQ(log.countOf("lottery: a board of 65536 bytes is over 1024"), 1);
    // The same on a fresh device, with nothing stored yet.
    store()->setStringForKey(HVRLotteryController::kRewardInfoKey, "");
    lottery()->parseLotteryData(dict({{"type", "2"}, {"lotteryInfo", boardOfSize(64 * 1024)}}));
    EXPECT_EQ(stored(HVRLotteryController::kRewardInfoKey), "");
    EXPECT_EQ(log.countOf("lottery: a board of 65536 bytes is over 1024"), 2);
}

}  // namespace
