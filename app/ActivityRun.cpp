// The main job's activity centre: the login's event list with a running score event (57000), an
// upcoming event and the month-card offer, the player's month card, the centre opened as the
// activity building opens it and its score event named by a scripted "score.info". One line: the
// rows with their states, the score event and the banners; each row's state and countdown with
// --verbose.

#include <cstdio>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "DevServer.h"
#include "Engine.h"
#include "Ext/HVRCommonUtils.h"
#include "RunSteps.h"
#include "command/EventCommands.h"
#include "controller/HVRActivityController.h"
#include "controller/HVRDialogController.h"
#include "controller/HVRNetController.h"
#include "model/HVRActivityEventObj.h"
#include "model/HVRGlobalData.h"
#include "view/dialog/activity/ActivityListAdCell.h"
#include "view/dialog/activity/ActivityListAdNewCell.h"
#include "view/dialog/activity/ActivityListAdView.h"
#include "view/dialog/activity/ActivityListCell.h"
#include "view/dialog/activity/ActivityListNewCell.h"
#include "view/dialog/activity/ActivityListView.h"

using namespace engine;
using json = nlohmann::json;

namespace {

// Turns JSON into the engine's containers by recursion: objects become a Dictionary, lists an
// Array, and every other value a String. The number 5 becomes "5" and true becomes "true", so
// readers of the result find text at all leaves.
Ref* valueOf(const json& value) {
    if (value.is_object()) {
        Dictionary* dict = Dictionary::create();
        for (auto it = value.begin(); it != value.end(); ++it) dict->setObject(valueOf(it.value()), it.key());
        return dict;
    }
    if (value.is_array()) {
        Array* list = Array::create();
        for (const json& entry : value) list->addObject(valueOf(entry));
        return list;
    }
    // Strings are taken with get because dump would keep the JSON quotes: "9001" would arrive with
    // quote marks as part of the text.
    return String::create(value.is_string() ? value.get<std::string>() : value.dump());
}

// The shown row of the index, the list scrolled to it; null when it cannot be shown.
ActivityListCell* shownRow(ActivityListView* centre, ssize_t index) {
    TableView* table = centre->getTable();
    // Tries offsets from the container's minimum up to 0 in steps of 85. A minimum of -170 gives
    // -170, -85 and 0. The limit of 0.5 lets the last step count as 0 despite float rounding; a
    // minimum above 0.5 gives no pass, and so null.
    for (float y = table->minContainerOffset().y; y <= 0.5f; y += 85) {
        table->setContentOffset(Vec2(0, y), false);
        // A table view has cells just for the rows near its visible part, so the lookup is
        // repeated after each scroll. A null cell passes through the cast as null and the search
        // goes on. On success the table stays at the offset where the row was found.
        auto* cell = dynamic_cast<ActivityListNewCell*>(table->cellAtIndex(index));
        if (auto* row = cell ? dynamic_cast<ActivityListCell*>(cell->getRow()) : nullptr) return row;
    }
    return nullptr;
}

// The alliance id is tested before the times, so such rows never get a time state. For an event
// from 100 to 200, world time 50 gives "upcoming", 150 "running" and 200 "ended".
std::string state(const HVRActivityEventObj* event) {
    const int now = HVRGlobalData::shared()->getWorldTime();
    if (event->id == ActivityListCell::kAllianceRowsId) return "alliance";
    return event->startTime < now && now < event->endTime ? "running" : now < event->startTime ? "upcoming" : "ended";
}

}  // namespace

void runActivityCentre(DevServer& server, float interval, bool verbose) {
    HVRActivityController* activities = HVRActivityController::getInstance();
    HVRGlobalData* data = HVRGlobalData::shared();
    // The gold store's offers, one of which the month card sells.
    (new GoldExchangeInfoCommand())->sendAndRelease();
    // Waits for the store's answer before going on, so that the offers are in place when the
    // centre builds its banners.
    stepUntil(interval, [] { return answered("exchange.info"); });

    // The cast to Dictionary holds because the outer JSON value is an object. The inner lists are
    // written with json::array, since a braced list made only of pairs that begin with a string
    // would become an object instead. The card's "tomorrow" lies 7200 seconds, two hours, after
    // the current time stamp.
    HVRCommonUtils::initMonthLyCards(static_cast<Dictionary*>(valueOf(
            {{"tomorrow", std::to_string(data->getTimeStamp() + 7200)},
             {"monthLyCards", json::array({{{"itemId", "9001"}, {"available", "0"}, {"count", "30"},
                                            {"reward", json::array({{{"type", "5"}, {"value", "120"}}})}}})}})));
    // The login's "month" switch k1: the month card is offered among the banners.
    data->monthCardSwitches[0] = true;
    // Scripted before the centre is opened, so that the reply is ready whenever the request goes
    // out.
    server.setReply("score.info", {{"name", "act_centre_name"}, {"score", "1200"}, {"rank", "3"}});

    HVRDialogController* dialogs = HVRDialogController::getInstance();
    activities->openActivityView();
    // openActivityView is used without a result, so the centre is looked up by its tag; null
    // covers both a missing dialog and one of another type.
    auto* centre = dynamic_cast<ActivityListView*>(dialogs->findDialogByTag(ActivityListView::kTag));
    if (!centre) {
        std::printf("activity centre: the centre failed to open\n");
        return;
    }
    // A missing answer is reported but does not end the run. The summary then prints the name the
    // current event has at that moment.
    if (!stepUntil(interval, [] { return answered("score.info"); }))
        std::printf("activity centre: \"score.info\" was not answered\n");
    // The countdowns tick for a second of frames.
    for (int i = 0; i * interval < 1; ++i) Director::getInstance()->mainLoop(interval);

    std::string rows;
    int alliance = 0;
    for (Ref* object : *centre->getRows()) {
        auto* event = static_cast<HVRActivityEventObj*>(object);
        // Alliance rows are only counted here and are absent from the text, while the verbose loop
        // below goes through them as well.
        if (event->id == ActivityListCell::kAllianceRowsId) {
            ++alliance;
            continue;
        }
        rows += (rows.empty() ? "" : ", ") + event->id + " " + state(event);
    }
    std::string banners;
    ActivityListAdView* strip = centre->getBanners();
    // Stays 0 when the strip or its list is null. The price loop relies on this: it uses the strip
    // without a check of its own.
    const size_t bannerCount = strip && strip->getBanners() ? strip->getBanners()->count() : 0;
    if (strip && strip->getBanners())
        for (Ref* object : *strip->getBanners())
            banners += (banners.empty() ? "" : ", ") + static_cast<HVRActivityEventObj*>(object)->id;
    // The month-card banner's price, its page shown.
    std::string price = "none";
    for (size_t i = 0; i < bannerCount; ++i) {
        if (static_cast<HVRActivityEventObj*>(strip->getBanners()->objectAtIndex(i))->id != ActivityListAdCell::kMonthCardId)
            continue;
        // Each banner fills one page, so the third, index 2, is brought into view by an offset of
        // minus two page widths. This must come before cellAtIndex, which has a cell only for
        // pages near the view.
        strip->getTable()->setContentOffset(Vec2(-ActivityListAdView::kPageWidth * static_cast<float>(i), 0), false);
        auto* page = dynamic_cast<ActivityListAdNewCell*>(strip->getTable()->cellAtIndex(static_cast<ssize_t>(i)));
        auto* card = page ? dynamic_cast<ActivityListAdCell*>(page->getBanner()) : nullptr;
        // The quotes tell an empty label, shown as "", from the bare word none, which remains when
        // there is no month-card banner, no page or no label.
        if (card && card->getCostLabel()) price = "\"" + card->getCostLabel()->getString() + "\"";
    }
    std::printf("activity centre: rows %s and %d alliance rows; score event \"%s\"; %zu banners (%s), month card at %s\n",
                rows.c_str(), alliance, activities->currentEvent.name.c_str(), bannerCount, banners.c_str(), price.c_str());
    if (verbose) {
        for (ssize_t i = 0; i < static_cast<ssize_t>(centre->getRows()->count()); ++i) {
            auto* event = static_cast<HVRActivityEventObj*>(centre->getRows()->objectAtIndex(static_cast<size_t>(i)));
            // Scrolls the centre's table as a side effect, so the rows are visited one at a time
            // and each is read before the next call.
            ActivityListCell* row = shownRow(centre, i);
            if (!row) {
                std::printf("activity centre: row %zd (%s) not shown\n", i, event->id.c_str());
                continue;
            }
            const auto& m = row->members();
            const int now = HVRGlobalData::shared()->getWorldTime();
            // Counts to the end of a running event and to the start of an upcoming one; ended and
            // alliance rows give 0. For an event from 100 to 200, time 150 leaves 50 and time 40
            // leaves 60. Printed beside the row's own time label, it lets the two be compared.
            const int left = state(event) == "running" ? event->endTime - now : state(event) == "upcoming" ? event->startTime - now : 0;
            std::printf("activity centre: row %zd %s %s \"%s\": \"%s\", \"%s\" (%d s)\n", i, event->id.c_str(),
                        state(event).c_str(), m.m_nameLabel ? m.m_nameLabel->getString().c_str() : "",
                        m.m_infoTTF ? m.m_infoTTF->getString().c_str() : "",
                        m.m_timeLabel1 ? m.m_timeLabel1->getString().c_str() : "", left);
        }
    }
    // The dialogs are cleared last because the rows and labels above are read from the live
    // centre.
    dialogs->removeAllDialog();
    stepUntil(interval, [] { return true; });
}
