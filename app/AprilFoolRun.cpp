// The april-fool exchange against scripted "activity.exchange.info" and "activity.exchange.reward":
// its rows and tokens, then the next level exchanged and the same again.

#include <cstdio>
#include <string>

#include <nlohmann/json.hpp>

#include "DevServer.h"
#include "Engine.h"
#include "Ext/GUI/HVRLabel.h"
#include "Ext/HVRSafeObject.h"
#include "RunSteps.h"
#include "controller/HVRAprilFoolActController.h"
#include "controller/HVRDialogController.h"
#include "controller/HVRToolController.h"
#include "model/HVRGlobalData.h"
#include "view/dialog/activity/AprilFoolActCell.h"
#include "view/dialog/activity/HVRAprilFoolActDlg.h"

using namespace engine;
using nlohmann::json;

namespace {

// Sets both the number of scripted rewards and the row count that the opening wait looks for, so
// the two cannot drift apart.
constexpr int kLevels = 5;

// Asks whether the item is known before fetching it; an item without a record counts as 0 tokens.
int tokensHeld() {
    HVRToolController* tools = HVRToolController::getInstance();
    const int item = HVRAprilFoolActController::kTokenItem;
    return tools->hasToolInfo(item) ? tools->getToolInfoById(item)->getCNT() : 0;
}

// Rows: "x" exchanged, "o" the next level (its button on), "." a later level.
void printRows(const char* when, HVRAprilFoolActDlg* dialog, bool verbose) {
    std::string rows, detail;
    // Levels start at 1, as in the reply. The cells are made afresh for this printout, apart from
    // the dialog's own rows, so they show the state at the moment of the call.
    for (int level = 1; level <= static_cast<int>(dialog->getRows()->count()); ++level) {
        HVRSafeObject<AprilFoolActCell> cell(AprilFoolActCell::create(level));
        if (!cell) continue;
        // An exchanged level hides its button node, so that is tested first; the enabled state
        // then parts the next level from the later ones. With level 1 exchanged and 2 next, five
        // rows read "xo...".
        const bool exchanged = !cell->getButtonNode()->isVisible();
        rows += exchanged ? "x" : cell->getRewardButton()->isEnabled() ? "o" : ".";
        if (!exchanged) detail += " " + std::to_string(level) + ":" + cell->getNeedText()->getString();
    }
    std::printf("april-fool %s: %s level %d of %zu, rows %s, tokens %d (shown \"%s\")\n", when,
                dialog->getDescription().c_str(), HVRAprilFoolActController::shared()->getLevel(),
                dialog->getRows()->count(), rows.c_str(), tokensHeld(), dialog->getNumText()->getString().c_str());
    if (verbose) std::printf("april-fool %s: tokens needed%s, %s\n", when, detail.c_str(),
                             dialog->getTimeText()->getString().c_str());
}

}  // namespace

void runAprilFool(DevServer& server, float interval, bool verbose) {
    HVRDialogController* dialogs = HVRDialogController::getInstance();
    dialogs->removeAllDialog();
    HVRAprilFoolActController* event = HVRAprilFoolActController::shared();
    // The controller is shared, so what an earlier run left in it is cleared before the event is
    // opened; the same is done at the end.
    event->purge();
    event->setIsAprilFoolActOpen(1);
    // 25 tokens cover level 2, which needs 20, but not level 3, which needs 30.
    HVRToolController::getInstance()->addTool(HVRAprilFoolActController::kTokenItem, 25, "");
    json rewards = json::array();
    // The need grows by ten a level, 10 up to 50, and the reward's count equals the level, so a
    // row mixed up with another shows in the text.
    for (int level = 1; level <= kLevels; ++level)
        rewards.push_back({{"level", std::to_string(level)},
                           {"needNum", std::to_string(10 * level)},
                           {"rewardId", "af" + std::to_string(level)},
                           {"reward", json::array({{{"type", "7"}, {"value", {{"id", "200001"}, {"num", std::to_string(level)}}}}})}});
    // One hour ahead in milliseconds; widened before the product, which would overflow 32 bits.
    const int64_t refresh = (static_cast<int64_t>(HVRGlobalData::shared()->getTimeStamp()) + 3600) * 1000;
    server.setReply("activity.exchange.info",
                    {{"activity", {{"level", "1"}, {"refreshTime", std::to_string(refresh)}, {"rewards", rewards}}}});
    HVRSafeObject<HVRAprilFoolActDlg> dialog(HVRAprilFoolActDlg::create());
    if (dialog) dialogs->addDialogInView(dialog.get(), true, false, false);
    // The null test stands first, so the wait's condition does not touch a dialog that was not
    // made. Anything but exactly kLevels rows counts as not opened.
    if (!dialog || !stepUntil(interval, [&dialog] { return dialog->getRows()->count() == kLevels; })) {
        std::printf("april-fool: the exchange was not opened\n");
        dialogs->removeAllDialog();
        return;
    }
    printRows("before", dialog.get(), verbose);
    // The answer to exchanging level 2: the new level, and the 25 - 20 = 5 tokens left. It is set
    // before the click that asks for it.
    server.setReply("activity.exchange.reward", {{"level", "2"}, {"num", "5"}});
    HVRSafeObject<AprilFoolActCell> next(AprilFoolActCell::create(2));
    next->onRewardBtnClick();
    // Waits for both effects, the level and the token count, as either alone would let the second
    // printout show a half-applied answer. A timeout is reported, and the "after" rows are still
    // printed.
    if (!stepUntil(interval, [event] { return event->getLevel() == 2 && tokensHeld() == 5; }))
        std::printf("april-fool: the exchange was not answered\n");
    printRows("after", dialog.get(), verbose);
    dialogs->removeAllDialog();
    event->purge();
}
