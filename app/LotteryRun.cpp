// The lottery: the wheel's chest opens the card board of the login's lottery state; the board is
// shuffled and one scripted card turned, its code, count and the next card's price printed.

#include <cstdio>
#include <string>

#include <nlohmann/json.hpp>

#include "DevServer.h"
#include "Engine.h"
#include "Ext/HVRNumberText.h"
#include "RunSteps.h"
#include "command/RewardCommands.h"
#include "controller/HVRDialogController.h"
#include "controller/HVRLotteryController.h"
#include "model/HVRGlobalData.h"
#include "view/dialog/HVRYesNoDlg.h"
#include "view/dialog/Lottery/LotteryAct2Cell.h"
#include "view/dialog/Lottery/LotteryAct2View.h"

using namespace engine;
using nlohmann::json;

namespace {

constexpr int kCard = 4;  // the card the run turns

std::string cellsOf(HVRLotteryController* lottery) {
    std::string cells;
    if (Array* rewards = lottery->getLotteryReward())
        for (Ref* cell : *rewards)
            if (auto* text = dynamic_cast<String*>(cell)) cells += (cells.empty() ? "" : " ") + text->getString();
    return cells.empty() ? "none" : cells;
}

// The wheel's draw lands on a chest: the server's new board of nine rewards.
bool openChest(DevServer& server, float interval) {
    HVRLotteryController* lottery = HVRLotteryController::shared();
    server.setReply("lottery.start",
                    {{"times1", "4"},
                     {"rewards", {{"rewardId", "100"}}},
                     {"lottery", "0:1000|13:5|200:1|200001:2|3:500|12:10|203:1|5:20|2:700"}});
    (new LotteryActCommand(1, 0, 0))->sendAndRelease();
    return stepUntil(interval, [lottery] { return lottery->actInfo.type == 2; });
}

// Turns one card of the board: the board opened, shuffled, the card touched and its price accepted.
void turnCard(DevServer& server, float interval, bool verbose) {
    HVRLotteryController* lottery = HVRLotteryController::shared();
    HVRDialogController* dialogs = HVRDialogController::getInstance();
    LotteryAct2View* board = LotteryAct2View::create();
    if (!board) {
        std::printf("lottery: the card board was not opened\n");
        return;
    }
    dialogs->addDialogInView(board, true, false, false);
    board->onPlayClick();
    if (!stepUntil(interval, [board] { return board->cellAt(kCard) != nullptr; })) {
        std::printf("lottery: the board did not shuffle\n");
        return;
    }
    const int price = lottery->getLotteryCost2();
    server.setReply("lottery.start", {{"times2", "1"},
                                      {"resource", {{"diamond", std::to_string(HVRGlobalData::shared()->resources.diamond - price)}}},
                                      {"rewards", {{"rewardId", "11"}, {"type", "0"}, {"value", "4000"}, {"multiple", "2"}}}});
    LotteryAct2Cell* cell = board->cellAt(kCard);
    HVRGlobalData::shared()->resources.diamond = std::max(HVRGlobalData::shared()->resources.diamond, price);
    const Size size = cell->getTouchNode()->getContentSize();
    const Vec2 centre = cell->getTouchNode()->convertToWorldSpace(Vec2(size.width / 2, size.height / 2));
    GLView* view = Director::getInstance()->getOpenGLView();
    view->touchBegan(0, centre);
    view->touchEnded(0, centre);
    auto* asked = dynamic_cast<HVRYesNoDlg*>(dialogs->getCurrentDialog());
    if (!asked) {
        std::printf("lottery: the card's price was not asked\n");
        return;
    }
    if (verbose) std::printf("lottery: card %d asked at %s diamonds\n", kCard, CC_CMDITOA(price).c_str());
    asked->keyPressedBtnOk();
    if (!stepUntil(interval, [lottery] { return lottery->actInfo.reward2Map.count(kCard) != 0; })) {
        std::printf("lottery: the card was not answered\n");
        return;
    }
    std::vector<std::string> turned;
    lottery->getReward2Map(kCard, turned);
    std::printf("lottery: card %d turned: code %s, count %s; next card %s diamonds\n", kCard, turned[0].c_str(),
                turned[1].c_str(), CC_CMDITOA(lottery->getLotteryCost2()).c_str());
    if (verbose) {
        std::vector<std::string> slot;
        for (int i = 0; i < HVRLotteryController::kCards; ++i) lottery->getRewardInfo(i, slot);
        std::string slots;
        for (size_t i = 0; i + 1 < slot.size(); i += 2) slots += (slots.empty() ? "" : " ") + slot[i] + ":" + slot[i + 1];
        std::printf("lottery: board %s; shown \"%s\"\n", slots.c_str(), cell->getNumLabel()->getString().c_str());
    }
    dialogs->removeAllDialog();
    stepUntil(interval, [] { return true; });
}

}  // namespace

void runLottery(DevServer& server, float interval, bool verbose) {
    HVRLotteryController* lottery = HVRLotteryController::shared();
    std::printf("lottery: wheel of %zu cells: %s\n", lottery->getLotteryReward() ? lottery->getLotteryReward()->count() : 0u,
                cellsOf(lottery).c_str());

    // The wheel: opened from the login's state, spun to a scripted chest. Until its dialog spins,
    // the draw is sent as the dialog sends it.
    if (!openChest(server, interval)) {
        std::printf("lottery: the wheel's draw was not answered\n");
        return;
    }

    // The card board the chest opened.
    turnCard(server, interval, verbose);

    // The login lottery comes here.
}
