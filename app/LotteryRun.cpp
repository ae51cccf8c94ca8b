// The lottery: the wheel opened from the login's lottery state is flicked and stops on a scripted
// chest, which opens the card board; the board is shuffled and one scripted card turned, its code,
// count and the next card's price printed; then the login lottery is drawn against the fixture's
// "loginAward.receive" and its four reels stop on the server's grades.

#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <initializer_list>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "DevServer.h"
#include "Engine.h"
#include "Ext/GUI/HVRLabel.h"
#include "Ext/HVRNumberText.h"
#include "RunSteps.h"
#include "command/RewardCommands.h"
#include "controller/HVRDialogController.h"
#include "controller/HVRLotteryController.h"
#include "model/HVRClock.h"
#include "model/HVRGlobalData.h"
#include "view/dialog/HVRYesNoDlg.h"
#include "view/dialog/Lottery/LotteryAct2Cell.h"
#include "view/dialog/Lottery/LotteryAct2View.h"
#include "view/dialog/Lottery/LotteryActCell.h"
#include "view/dialog/Lottery/LotteryActView.h"
#include "view/dialog/Lottery/LotteryRotateView.h"
#include "view/dialog/activity/HVRLoginRewardDlg.h"
#include "view/dialog/activity/LotteryItem.h"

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

int64_t steadyMilliseconds() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

// A finger's path through the engine's dispatcher, each point 70 ms after the last on the
// monotonic clock the wheel times its flicks with, whatever the machine's load. The clock goes on
// from the path's end afterwards, never back.
void drag(Node* panel, std::initializer_list<Vec2> points) {
    constexpr int64_t kStepMs = 70;
    const int64_t start = HVRClock::monotonicMilliseconds();
    auto stepped = std::make_shared<std::atomic<int64_t>>(0);
    HVRClock::setMonotonicSource([start, stepped] { return start + stepped->load(); });
    GLView* view = Director::getInstance()->getOpenGLView();
    const Vec2* last = nullptr;
    for (const Vec2& point : points) {
        const Vec2 world = panel->convertToWorldSpace(point);
        if (!last)
            view->touchBegan(7, world);
        else
            view->touchMoved(7, world);
        last = &point;
        *stepped += kStepMs;
    }
    if (last) view->touchEnded(7, panel->convertToWorldSpace(*last));
    const int64_t ahead = start + stepped->load() - steadyMilliseconds();
    if (ahead > 0)
        HVRClock::setMonotonicSource([ahead] { return steadyMilliseconds() + ahead; });
    else
        HVRClock::setMonotonicSource(nullptr);
}

// The draw sent as the wheel's dialog sends it, for a wheel without a chest to stop on.
bool drawChest(float interval) {
    HVRLotteryController* lottery = HVRLotteryController::shared();
    (new LotteryActCommand(1, -1, 0))->sendAndRelease();
    return stepUntil(interval, [lottery] { return lottery->actInfo.type == 2; });
}

// The wheel's dialog opened, flicked, and its draw landing on a chest: the server's new board of
// nine rewards, which the dialog hands to the card board.
bool openChest(DevServer& server, float interval, bool verbose) {
    HVRLotteryController* lottery = HVRLotteryController::shared();
    HVRDialogController* dialogs = HVRDialogController::getInstance();
    server.setReply("lottery.start",
                    {{"times1", "4"},
                     {"rewards", {{"rewardId", "100"}}},
                     {"lottery", "0:1000|13:5|200:1|200001:2|3:500|12:10|203:1|5:20|2:700"}});
    LotteryActView* dialog = LotteryActView::create(true);
    if (!dialog) {
        std::printf("lottery: the wheel was not opened\n");
        return false;
    }
    dialogs->addDialogInView(dialog, true, false, false);
    for (int frame = 0; frame < 30; ++frame) Director::getInstance()->mainLoop(interval);  // the slide-in
    LotteryRotateView* wheel = dialog->getWheel();
    bool chestCell = false;
    for (size_t i = 0; wheel && i < wheel->getCellCount(); ++i) chestCell = chestCell || wheel->getCell(static_cast<int>(i))->getItemId() == "100";
    auto closeAll = [&] {
        dialogs->removeAllDialog();
        for (int frame = 0; frame < 30; ++frame) Director::getInstance()->mainLoop(interval);
    };
    if (!chestCell) {
        closeAll();
        const bool opened = drawChest(interval);
        if (opened) std::printf("lottery: the wheel has no chest to stop on; the chest drawn as the dialog draws it\n");
        return opened;
    }
    drag(wheel->getPanelChild(), {Vec2(0, -200), Vec2(141, -141), Vec2(200, 0)});
    if (!wheel->isRotating()) {
        std::printf("lottery: the flick did not spin the wheel\n");
        closeAll();
        return false;
    }
    if (!stepUntil(interval, [wheel] { return wheel->hasTarget() || !wheel->isRotating(); }) || !wheel->hasTarget()) {
        closeAll();
        return false;
    }
    const float speed = wheel->getFlingSpeed();
    const int turns = static_cast<int>(wheel->getTargetAngle()) / 360;
    LotteryActCell* target = wheel->getTargetCell();
    const std::string stop = target ? std::to_string(target->getTag()) + " (" + target->getItemId() + ")" : "none";
    if (!stepWithin(interval, 30.0f, [dialogs] { return dynamic_cast<LotteryAct2View*>(dialogs->getCurrentDialog()) != nullptr; })) {
        std::printf("lottery: the chest did not open the card board\n");
        closeAll();
        return false;
    }
    std::printf("lottery: wheel flicked at %.0f deg/s, %d turns to cell %s; card board of type %d\n", speed, turns,
                stop.c_str(), lottery->actInfo.type);
    if (verbose) std::printf("lottery: board of %zu rewards\n", lottery->actInfo.rewardInfo.size());
    closeAll();
    return true;
}

// The login lottery: one press draws, the reels stop on the server's grades with their amounts.
void drawLoginLottery(float interval, bool verbose) {
    HVRGlobalData* data = HVRGlobalData::shared();
    data->loginAward = true;
    HVRLoginRewardDlg* dialog = HVRLoginRewardDlg::create();
    if (!dialog) {
        std::printf("lottery: the login lottery was not opened\n");
        return;
    }
    HVRSafeObject<HVRLoginRewardDlg> held(dialog);
    ControlButton* button = dialog->getLotteryButton();
    const Size size = button->getContentSize();
    Director::getInstance()->getOpenGLView()->tap(button->convertToWorldSpace(Vec2(size.width / 2, size.height / 2)));
    if (!stepUntil(interval, [&] { return dialog->isRunning() || button->isEnabled(); }) || !dialog->isRunning()) {
        std::printf("lottery: the login lottery was not answered\n");
        HVRLoginRewardDlg::closeSelf();
        return;
    }
    if (!stepWithin(interval, 30.0f, [&] { return !dialog->isRunning(); })) std::printf("lottery: the reels did not stop\n");
    std::string grades, amounts;
    for (int reel = 0; reel < HVRLoginRewardDlg::kReels; ++reel) {
        const int grade = dialog->getReel(reel).target;
        LotteryItem* item = dialog->getItemByTypeAndColor(reel, grade);
        grades += (reel ? ", " : "") + std::to_string(grade);
        amounts += (reel ? ", " : "") + std::string(item && item->getLabel() ? item->getLabel()->getString() : "?");
    }
    std::printf("lottery: login lottery grades %s: %s\n", grades.c_str(), amounts.c_str());
    if (verbose)
        std::printf("lottery: gold %d and silver %d after the draw, award %s\n", data->loginLottery.totals[0],
                    data->loginLottery.totals[1], data->loginAward ? "still waiting" : "taken");
    HVRLoginRewardDlg::closeSelf();
    stepUntil(interval, [] { return true; });
}

// Closes every dialog the run opened, whatever way it ends.
struct DialogsClosed {
    ~DialogsClosed() { HVRDialogController::getInstance()->removeAllDialog(); }
};

// Turns one card of the board: the board opened, shuffled, the card touched and its price accepted.
void turnCard(DevServer& server, float interval, bool verbose) {
    HVRLotteryController* lottery = HVRLotteryController::shared();
    HVRDialogController* dialogs = HVRDialogController::getInstance();
    dialogs->removeAllDialog();
    DialogsClosed closed;
    LotteryAct2View* board = LotteryAct2View::create();
    if (!board) {
        std::printf("lottery: the card board was not opened\n");
        return;
    }
    dialogs->addDialogInView(board, true, false, false);
    board->onPlayClick();
    if (!stepWithin(interval, 10.0f, [board] { return board->cellAt(kCard) != nullptr; })) {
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
}

}  // namespace

void runLottery(DevServer& server, float interval, bool verbose) {
    HVRLotteryController* lottery = HVRLotteryController::shared();
    std::printf("lottery: wheel of %zu cells: %s\n", lottery->getLotteryReward() ? lottery->getLotteryReward()->count() : 0u,
                cellsOf(lottery).c_str());

    // The wheel: opened from the login's state, spun to a scripted chest.
    if (!openChest(server, interval, verbose)) {
        std::printf("lottery: the wheel's draw was not answered\n");
        return;
    }

    // The card board the chest opened.
    turnCard(server, interval, verbose);

    // Whatever the card's outcome, the board and its questions are closed.
    HVRDialogController::getInstance()->removeAllDialog();
    for (int frame = 0; frame < 30; ++frame) Director::getInstance()->mainLoop(interval);

    // The login lottery.
    drawLoginLottery(interval, verbose);
}
