// The main job's events hub: the player logged in with a month card whose reward waits, the
// first-purchase rewards after a purchase, a play-time activity and a running pay-back event of six
// tiers at 300 points (the login subset below); the events icon of the main screen touched, the hub's tabs and the month
// card and first-purchase pages' buttons printed, the first-purchase reward claimed against the
// development server and the ticked rows printed; then the play-time page's task and the pay-back
// page's tier and bar. Two lines; each row with --verbose.

#include <cstdio>
#include <string>

#include <nlohmann/json.hpp>

#include "DevServer.h"
#include "Engine.h"
#include "Ext/HVRCommonUtils.h"
#include "Ext/HVRExcitingEventsNotifications.h"
#include "Ext/HVRNotificationCenter.h"
#include "Ext/HVRSafeObject.h"
#include "RunSteps.h"
#include "controller/HVRDialogController.h"
#include "controller/RepayController.h"
#include "model/HVRGlobalData.h"
#include "view/HVRGameUI.h"
#include "view/dialog/activity/CompTimeForPlay.h"
#include "view/dialog/activity/CompTimeForPlayCell.h"
#include "view/dialog/activity/ExcitingEventsChoice.h"
#include "view/dialog/activity/ExcitingEventsFirstValue.h"
#include "view/dialog/activity/ExcitingEventsListCell.h"
#include "view/dialog/activity/ExcitingMonthCard.h"
#include "view/dialog/activity/ExcitingMonthCardCell.h"
#include "view/dialog/activity/HVRExcitingEventsAdView.h"
#include "view/dialog/activity/HVRExcitingEventsIcon.h"
#include "view/dialog/activity/HVRExcitingEventsView.h"
#include "view/dialog/activity/HVRRepayDlg.h"

using namespace engine;
using json = nlohmann::json;

namespace {

// A JSON object as the engine dictionary the wire gives, held.
HVRSafeObject<Dictionary> dictionaryOf(const json& object) {
    const std::string text = object.dump();
    // The new dictionary comes with a reference that belongs to this function. The holder takes
    // its own first and only then is this one released; the other way round, the dictionary would
    // be gone before it could be returned. A failed read gives an empty holder.
    Dictionary* read = readJsonObject(text.c_str(), text.size(), 16);
    HVRSafeObject<Dictionary> held(read);
    if (read) read->release();
    return held;
}

// The clock is widened to 64 bits before the multiplication, which would overflow an int. Negative
// seconds give a past time: at clock 1700000000, -600 becomes "1699999400000".
std::string serverMsIn(int seconds) {
    return std::to_string((static_cast<int64_t>(HVRGlobalData::shared()->getTimeStamp()) + seconds) * 1000);
}

// Depth-first, and a null node is accepted, so a missing main screen simply yields no icon.
HVRExcitingEventsIcon* findIcon(Node* node) {
    if (!node) return nullptr;
    if (auto* icon = dynamic_cast<HVRExcitingEventsIcon*>(node)) return icon;
    for (Node* child : node->getChildren())
        if (HVRExcitingEventsIcon* icon = findIcon(child)) return icon;
    return nullptr;
}

// A tap of the main screen at a window point.
void tapScreen(HVRGameUI* screen, const Vec2& point) {
    Touch touch;
    touch.setTouchInfo(1, point, true);
    // The end of the touch is delivered only if its beginning was claimed, as the engine's own
    // dispatcher does.
    const bool claimed = screen->onTouchBegan(&touch, nullptr);
    touch.setTouchInfo(1, point, false);
    if (claimed) screen->onTouchEnded(&touch, nullptr);
}

// Gives "none" for a missing button, otherwise the title in quotes, followed by the word disabled
// when the button can't be pressed. The claim is reported by comparing this text before and after.
std::string buttonText(ControlButton* button) {
    if (!button) return "none";
    return "\"" + button->getTitleForState(Control::State::NORMAL) + "\"" + (button->isEnabled() ? "" : " disabled");
}

}  // namespace

void runEventsHub(DevServer& server, float interval, bool verbose) {
    HVRGlobalData* data = HVRGlobalData::shared();
    // The login subset of the hub: an owned month card with today's reward waiting, the
    // first-purchase rewards, a play-time activity without a reward to claim, a running pay-back
    // event.
    const json login = {
        {"tomorrow", std::to_string(data->getTimeStamp() + 7200)},
        {"monthLyCards", json::array({{{"itemId", "9001"}, {"available", "1"}, {"accepted", "0"}, {"times", "12"}, {"count", "30"}}})},
        {"firstPayReward", json::array({{{"type", "7"}, {"value", {{"id", "200003"}, {"num", "3"}}}}, {{"type", "0"}, {"num", "5000"}}})},
        {"act7DayTaskInfo", "7301,0"},
    };
    // All three readers below take their own keys from this one dictionary, so it is held until
    // they are through.
    HVRSafeObject<Dictionary> loginData = dictionaryOf(login);
    HVRCommonUtils::initMonthLyCards(loginData.get());
    data->firstPay.parse(loginData.get());
    HVRCommonUtils::initAct7DayTaskInfo(loginData.get(), false);
    json tiers = json::array();
    // The 300 points paid lie between the first two tiers, 100 and 500. Each tier rewards ten
    // times its points, so 500 gives "5000".
    for (int point : {100, 500, 1000, 2000, 5000, 10000})
        tiers.push_back({{"point", std::to_string(point)},
                         {"reward", json::array({{{"type", "0"}, {"value", std::to_string(point * 10)}}})}});
    // The dictionary is a temporary that lives until the end of this whole statement, so the
    // pointer from get() is valid during the call. Its start ten minutes ago and end a day ahead
    // put the present inside the event.
    RepayController::getInstance()->initRepayInfo(dictionaryOf({{"startTime", serverMsIn(-600)},
                                                                {"endTime", serverMsIn(86400)},
                                                                {"payPoint", "300"},
                                                                {"payRewards", tiers}})
                                                          .get());
    // The real total is kept because the value set next is only for this run; the early return and
    // the end both put it back.
    const int paid = data->playerInfo.payTotal;
    data->playerInfo.payTotal = 500;
    server.setReply("first.pay.reward", {{"reward", json::array({{{"type", "5"}, {"total", "1300"}}})}});

    // The events icon of the main screen, touched.
    HVRDialogController* dialogs = HVRDialogController::getInstance();
    HVRGameUI* screen = HVRGameUI::getInstance();
    // Comes after the pay-back event has been read in, and before the icon is searched for.
    screen->resetRepayActivity(true);
    HVRExcitingEventsIcon* icon = findIcon(screen);
    std::string opened = "the icon is not shown";
    if (icon && icon->getParent()) {
        const Size holder = icon->getParent()->getContentSize();
        // The icon's parent is the area tapped, at its middle: a holder of 80 by 60 is touched at
        // its local point (40, 30), converted to window coordinates.
        tapScreen(screen, icon->getParent()->convertToWorldSpace(Vec2(holder.width / 2, holder.height / 2)));
        opened = "the icon's touch opened nothing";
    }
    stepUntil(interval, [] { return true; });
    // The cast also gives null when some other dialog is on top or none is open, so this one test
    // covers every way the tap can miss.
    auto* hub = dynamic_cast<HVRExcitingEventsView*>(dialogs->getCurrentDialog());
    if (hub) {
        opened = "opened by the icon";
    } else {
        // The hub is opened directly when the icon did not do it, so the pages can still be
        // checked; the printed text keeps the reason the icon failed.
        hub = HVRExcitingEventsView::create();
        if (!hub) {
            std::printf("events hub: %s, and the hub could not be made\n", opened.c_str());
            data->playerInfo.payTotal = paid;
            return;
        }
        dialogs->addDialogInView(hub, true, false, false);
        stepUntil(interval, [] { return true; });
    }
    // Keeps the hub valid until the function returns, even after the dialogs are removed.
    HVRSafeObject<HVRExcitingEventsView> held(hub);

    std::string tabs;
    for (const std::string& name : hub->getAdView()->getNames()) tabs += (tabs.empty() ? "" : ", ") + name;
    ExcitingMonthCard* monthPage = hub->getMonthCardPage();
    // Only the first row is looked at, as the login subset holds a single card. A missing page or
    // row ends as "none" instead of a null access.
    auto* monthRow = monthPage ? dynamic_cast<ExcitingMonthCardCell*>(monthPage->getTable()->cellAtIndex(0)) : nullptr;
    const std::string monthButton = monthRow ? "\"" + monthRow->getBtnLabel()->getString() + "\"" : "none";
    // The days label counts only while it is visible; a hidden one may still hold text, and an
    // empty string leaves it out of the line.
    const std::string daysLeft = monthRow && monthRow->getLostDay()->isVisible() ? monthRow->getLostDay()->getString() : "";

    // The choice goes through the same notification as the play-time and pay-back pages below. The
    // page is fetched only after the post, since the hub may not have it before.
    HVRNotificationCenter::sharedNotificationCenter()->postNotification(
            notice::kExcitingEventsChooseIndex, EventsHubChoice::make(kHubFirstPay, true));
    ExcitingEventsFirstValue* firstPay = hub->getFirstValuePage();
    // Must be read before the claim, because the same button is read again afterwards for the
    // second text.
    std::string before = firstPay ? buttonText(firstPay->getButton()) : "none";
    std::string after = "none", ticked = "none";
    int rows = 0, ticks = 0;
    if (firstPay) {
        firstPay->onFirstValueBtnClick();
        // The click only starts the claim; the page stays in its claiming state until the reply is
        // handled. Without an answer a line is printed and the rows are still read as they stand.
        if (!stepUntil(interval, [&] { return !firstPay->isClaiming(); }))
            std::printf("events hub: \"first.pay.reward\" was not answered\n");
        after = buttonText(firstPay->getButton());
        // Emptied because the loop puts a comma before every entry but the first: with "none" left
        // in, the list would begin "none, ".
        ticked.clear();
        TableView* table = firstPay->getTable();
        for (ssize_t i = 0; i < table->getCellCount(); ++i) {
            auto* row = dynamic_cast<ExcitingEventsListCell*>(table->cellAtIndex(i));
            // A row the table has no cell for is skipped and not counted, so the "of" figure
            // printed is the rows present, not the table's full count.
            if (!row) continue;
            ++rows;
            const bool tick = row->getGreenYes()->isVisible();
            // The bool adds 1 for a ticked row and 0 otherwise.
            ticks += tick;
            ticked += (ticked.empty() ? "" : ", ") + row->getIdText() + " x " + row->getAmountText() + (tick ? " ticked" : "");
            if (verbose)
                std::printf("events hub: reward row %zd \"%s\" %s, %s\n", i, row->getNameLabel()->getString().c_str(),
                            row->getNumLabel()->getString().c_str(), tick ? "ticked" : "not ticked");
        }
    }
    std::printf("events hub: %s; tabs %s; month card %s%s%s; first purchase %s, claimed: %s, %d of %d rows ticked (%s)\n",
                opened.c_str(), tabs.c_str(), monthButton.c_str(), daysLeft.empty() ? "" : ", ", daysLeft.c_str(),
                before.c_str(), after.c_str(), ticks, rows, ticked.c_str());

    // The play-time page of the activity and the pay-back page.
    HVRNotificationCenter* notices = HVRNotificationCenter::sharedNotificationCenter();
    // This choice is built by hand because it carries a second element, the activity's id, after
    // the kind of page. The id must match the "7301" given in the login subset.
    Array* playTime = Array::create();
    playTime->addObject(Integer::create(kHubPlayTime));
    playTime->addObject(String::create("7301"));
    notices->postNotification(notice::kExcitingEventsChooseIndex, playTime);
    stepUntil(interval, [] { return true; });
    std::string task = "no page";
    if (CompTimeForPlay* page = hub->getPlayTimePage()) {
        auto* row = page->getTable() ? dynamic_cast<CompTimeForPlayCell*>(page->getTable()->cellAtIndex(0)) : nullptr;
        // Only exactly one task takes the singular, so an empty list reads "0 tasks".
        task = std::to_string(page->getTaskIds().size()) + " task" + (page->getTaskIds().size() == 1 ? "" : "s");
        if (row) {
            const std::string progress = row->getProgressText() ? row->getProgressText()->getString() : "";
            const std::string what = row->getDesLabel() ? row->getDesLabel()->getString() : "";
            // The progress is added only when the row shows some, so an empty label does not leave
            // a dangling " at ".
            task += ", the first \"" + what + "\"" + (progress.empty() ? "" : " at " + progress);
        }
    }
    notices->postNotification(notice::kExcitingEventsChooseIndex, EventsHubChoice::make(kHubRepay, true));
    std::string repay = "no page";
    if (HVRRepayDlg* page = hub->getRepayPage()) {
        char text[160];
        Node* bar = page->getBar();
        // The fill is the bar's horizontal scale, where 0.50 draws it at half its own width; a
        // missing bar counts as 0. The size argument cuts the text off at the buffer's end instead
        // of writing past it.
        std::snprintf(text, sizeof text, "tier %d of %d, bar over tiers %d to %d filled %.2f", page->getCurrentTier(),
                      page->getTierCount(), page->getFirstMarker(), page->getLastMarker(), bar ? bar->getScaleX() : 0.f);
        repay = text;
    }
    std::printf("events hub: play time %s; pay back %s\n", task.c_str(), repay.c_str());
    // Closing the dialogs comes before the paid total is put back, so the pages are taken down
    // while it still has the value they were shown with.
    dialogs->removeAllDialog();
    stepUntil(interval, [] { return true; });
    data->playerInfo.payTotal = paid;
}
