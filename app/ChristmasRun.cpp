// The Christmas tree tapped in phase 3 against scripted replies: the phase times asked, the hub with
// its socks and log-in pages, one level exchanged, then the levels' states and the socks held.

#include <cstdio>
#include <string>

#include <nlohmann/json.hpp>

#include "DevServer.h"
#include "Engine.h"
#include "Ext/GUI/HVRLabel.h"
#include "Ext/HVRSafeObject.h"
#include "RunSteps.h"
#include "controller/ChristmasActController.h"
#include "controller/HVRDialogController.h"
#include "controller/HVRToolController.h"
#include "model/HVRGlobalData.h"
#include "scene/building/HVRActBuilding.h"
#include "view/dialog/Christmas/ChristmasAndNewYearView.h"
#include "view/dialog/Christmas/ChristmasLoginRDView.h"
#include "view/dialog/Christmas/SocksExchangeCell.h"
#include "view/dialog/Christmas/SocksExchangeView.h"

using namespace engine;
using nlohmann::json;

namespace {

// Levels are scripted at ten socks a step, so level n needs n * 10: with 25 held, level 1 (10) and
// level 2 (20) are within reach one at a time, while levels 3 and 4 (30 and 40) are not.
constexpr int kLevels = 4;
constexpr int kSocksBefore = 25;

// The long long parameter keeps the product from overflowing 32 bits: 1700000000 seconds becomes
// "1700000000000".
std::string ms(long long seconds) { return std::to_string(seconds * 1000); }

// One builder serves both replies, with level 0 for the first page and level 1 after the exchange,
// so only the reached level differs between them. Every number travels as a string. Level 3, for
// example, needs "30" and rewards "3000".
json socksSection(int level) {
    json levels = json::array();
    for (int n = 1; n <= kLevels; ++n)
        levels.push_back({{"level", std::to_string(n)},
                          {"needNum", std::to_string(n * 10)},
                          {"reward", json::array({{{"type", "0"}, {"value", std::to_string(n * 1000)}}})}});
    return {{"refreshTime", ms(HVRGlobalData::shared()->getTimeStamp() + 3600)}, {"level", std::to_string(level)},
            {"rewards", levels}};
}

// Searches the whole list of open dialogs, not just the top one. Null means that the tap opened no
// hub, which the caller must test.
ChristmasAndNewYearView* openHub() {
    for (HVRBaseDialog* dialog : HVRDialogController::getInstance()->getOpenDialogs())
        if (auto* hub = dynamic_cast<ChristmasAndNewYearView*>(dialog)) return hub;
    return nullptr;
}

// Depth-first search that tests the root before its children. The root must not be null, since its
// children are read without a test. The returned cell is only borrowed from the tree.
SocksExchangeCell* cellOf(Node* root, int level) {
    if (auto* cell = dynamic_cast<SocksExchangeCell*>(root); cell && cell->getLevel() == level) return cell;
    for (Node* child : root->getChildren())
        if (SocksExchangeCell* found = cellOf(child, level)) return found;
    return nullptr;
}

// "done", "next" or "to come" for each level, as its cell shows it.
std::string levelStates(SocksExchangeView* page) {
    std::string states;
    for (int level = 1; level <= kLevels; ++level) {
        SocksExchangeCell* cell = cellOf(page, level);
        // The order of the tests matters: a visible "uncollected" sprite wins over the
        // controller's level, and only then does the level split done from next. With sockLevel 1
        // and the sprites of levels 1 and 2 hidden, level 1 reads "done" and level 2 "next".
        const char* state = !cell                                                    ? "not shown"
                            : cell->getUnCollectSpr() && cell->getUnCollectSpr()->isVisible() ? "to come"
                            : level <= ChristmasActController::getInstance()->sockLevel      ? "done"
                                                                                             : "next";
        states += (states.empty() ? "" : ", ") + std::to_string(level) + " " + state;
    }
    return states;
}

int socksHeld() {
    return HVRToolController::getInstance()->getToolInfoById(ChristmasActController::kSocksItemId)->getCNT();
}

}  // namespace

void runChristmas(DevServer& server, float interval, bool verbose) {
    HVRDialogController* dialogs = HVRDialogController::getInstance();
    dialogs->removeAllDialog();
    // Purged before the pointer below is taken and before the first tap, because the wait for
    // phaseTimes to fill says something only if it starts out empty.
    ChristmasActController::purgeData();
    ChristmasActController* christmas = ChristmasActController::getInstance();
    const long long now = HVRGlobalData::shared()->getTimeStamp();  // the server sends its own clock
    // Phase 3: the check-in has begun, the snowball preview not yet.
    server.setReply("christmas.tree", {{"entireStartPreviewTime", ms(now - 7200)},
                                       {"checkInStartTime", ms(now - 3600)},
                                       {"snowBallStartPreviewTime", ms(now + 3600)},
                                       {"snowBallStartTime", ms(now + 7200)},
                                       {"entireEndPreviewTime", ms(now + 10800)},
                                       {"checkInEndTime", ms(now + 14400)}});
    json days = json::array();
    for (int day = 1; day <= 14; ++day)
        days.push_back({{"day", std::to_string(day)}, {"reward", json::array({{{"type", "5"}, {"value", std::to_string(day * 10)}}})}});
    // Day 3 of the 14 is current; day n rewards n * 10, so day 3 gives "30".
    server.setReply("login14.info", {{"currentDay", "3"}, {"isValid", "0"}, {"loginReward", days}});
    server.setReply("christmas.exchange.init", {{"sock", socksSection(0)}, {"history", ""}});
    // The level stands both at the top and inside the section, and both say 1. The wait after the
    // tap looks for sockLevel to become 1.
    server.setReply("christmas.exchange",
                    {{"level", "1"}, {"sock", socksSection(1)}, {"reward", json::array({{{"type", "0"}, {"value", "1000"}}})}});
    // The item record is shared with the rest of the program, so its count is kept here and put
    // back on every way out below.
    HVRToolInfo* socks = HVRToolController::getInstance()->getToolInfoById(ChristmasActController::kSocksItemId);
    const int heldBefore = socks->getCNT();
    socks->setCNT(kSocksBefore);

    // The building is added to no scene, so this holder is what keeps it alive while the frames of
    // the waits run.
    HVRSafeObject<HVRActBuilding> tree(HVRActBuilding::create(HVRActBuilding::kChristmasTree));
    // Two taps are needed: this one gets the phase times asked for, and the one after the wait
    // opens the hub with those times known.
    if (tree) tree->onClickThis();
    if (!tree || !stepUntil(interval, [christmas] { return !christmas->phaseTimes.empty(); })) {
        std::printf("christmas: the phase times were not answered\n");
        socks->setCNT(heldBefore);
        return;
    }
    tree->onClickThis();
    ChristmasAndNewYearView* hub = openHub();
    // Both pages must exist and the wait view must be gone before anything is read, otherwise the
    // cells could be looked up before the replies have filled them.
    if (!hub || !stepUntil(interval, [hub] { return hub->getSocksPage() && hub->getLoginPage() && !hub->getWaitView(); })) {
        std::printf("christmas: the hub of phase %d was not opened with its pages\n", christmas->checkActState());
        dialogs->removeAllDialog();
        socks->setCNT(heldBefore);
        return;
    }
    // Held because the page is still read after further frames have run.
    HVRSafeObject<SocksExchangeView> page(hub->getSocksPage());
    std::printf("christmas: tree tapped in phase %d, hub opened with the socks page (%zu levels) and the log-in page "
                "(day %d of 14, %s)\n",
                hub->getKind(), christmas->socksMap.size(), christmas->loginCurrentDay,
                hub->getLoginPage()->getRdBtn() && hub->getLoginPage()->getRdBtn()->isVisible() ? "claim shown" : "no claim");
    std::printf("christmas: before: levels %s; socks held %d\n", levelStates(page.get()).c_str(), socksHeld());
    SocksExchangeCell* first = cellOf(page.get(), 1);
    Node* area = first ? first->getTouchNode(-1) : nullptr;
    if (area) {
        auto* touch = new Touch();
        // The touch is made with new, so it is handed to the autorelease pool; nothing here
        // deletes it.
        touch->autorelease();
        // The cell is given world coordinates, so the middle of the touch node is converted: a
        // node of 100 by 40 is tapped at its local point (50, 20).
        touch->setTouchInfo(0, area->convertToWorldSpace(Vec2(area->getContentSize().width / 2, area->getContentSize().height / 2)),
                            true);
        first->cellTouchEnded(touch);
    }
    // Without a touch node the wait is skipped at once. Either failure only prints a line, and the
    // states below are still shown.
    if (!area || !stepUntil(interval, [christmas] { return christmas->sockLevel == 1; }))
        std::printf("christmas: the exchange of level 1 was not answered\n");
    Director::getInstance()->mainLoop(interval);
    // The scripted reply names no sock count, so the number held comes from the client's own
    // bookkeeping.
    std::printf("christmas: after exchanging level 1: levels %s; socks held %d\n", levelStates(page.get()).c_str(),
                socksHeld());
    if (verbose)
        std::printf("christmas: event tab \"%s\", daily tab \"%s\"\n",
                    hub->getSnowBallBtn() ? hub->getSnowBallBtn()->getTitleForState(Control::State::NORMAL).c_str() : "",
                    hub->getDailyRewardBtn() ? hub->getDailyRewardBtn()->getTitleForState(Control::State::NORMAL).c_str() : "");
    dialogs->removeAllDialog();
    socks->setCNT(heldBefore);
    ChristmasActController::purgeData();
}
