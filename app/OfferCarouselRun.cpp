// The main job's gift-pack carousel, on one line: the gold store opened with two running sales,
// its carousel's pages (copies included), dots, the current page's title and countdown; the
// gift contents follow on the line.

#include <cstdio>
#include <string>

#include "DevServer.h"
#include "Engine.h"
#include "RunSteps.h"
#include "Ext/GUI/HVRLabel.h"
#include "command/EventCommands.h"
#include "controller/HVRDialogController.h"
#include "model/HVRGlobalData.h"
#include "view/dialog/exchange/GoldExchangeAdvertisingCell.h"
#include "view/dialog/exchange/GoldExchangeAdvertisingView.h"
#include "view/dialog/exchange/GoldExchangeOfferPanel.h"
#include "view/dialog/exchange/GoldExchangeView.h"

using namespace engine;

namespace {

// Searches depth first, the node itself before its children, and returns the first carousel met. A
// null node gives null, so the caller can pass the store's node without a check of its own.
GoldExchangeAdvertisingView* findCarousel(Node* node) {
    if (!node) return nullptr;
    if (auto* carousel = dynamic_cast<GoldExchangeAdvertisingView*>(node)) return carousel;
    for (Node* child : node->getChildren())
        if (GoldExchangeAdvertisingView* found = findCarousel(child)) return found;
    return nullptr;
}

// The countdown of the visible page's panel.
std::string shownCountdown(GoldExchangeAdvertisingView* carousel) {
    // The content offset goes negative as the table scrolls right, so it is negated and divided by
    // the page width; adding 0.5 before the cut to int rounds to the nearest page. An offset of
    // -1.6 widths gives 2.1 and so page 2.
    const int page = static_cast<int>(-carousel->getTable()->getContentOffset().x / GoldExchangeAdvertisingView::kPageWidth + 0.5f);
    for (Node* child : carousel->getTable()->getContainer()->getChildren()) {
        auto* cell = dynamic_cast<GoldExchangeAdvertisingCell*>(child);
        // The container can hold cells for other pages as well, so the index decides, not the
        // order of the children.
        if (!cell || cell->getIdx() != page) continue;
        auto* panel = dynamic_cast<GoldExchangeOfferPanel*>(cell->getPanel());
        // A page whose panel is of another kind, or has no time label, doesn't return here and
        // ends as "none".
        if (panel && panel->getTimeLabel()) return panel->getTimeLabel()->getString();
    }
    return "none";
}

}  // namespace

void runOfferCarousel(DevServer& server, float interval) {
    HVRGlobalData* data = HVRGlobalData::shared();
    HVRDialogController* dialogs = HVRDialogController::getInstance();
    const int now = data->getWorldTime();
    // Both sales end 30 hours from now. The sum is made in long long because milliseconds don't
    // fit in an int: 1700000000 gives (1700000000 + 108000) * 1000 = 1700108000000.
    const std::string ends = std::to_string((static_cast<long long>(now) + 30 * 3600) * 1000);  // ms
    // One offer of type 1 without an end, and two of type 3 that share an end but differ in their
    // popup value, 5 and 9.
    server.setReply("exchange.info",
                    {{"exchange",
                      {{{"id", "9001"}, {"type", "1"}, {"gold_doller", "500"}, {"dollar", "4.99"},
                        {"product_id", "zuanshi_1"}, {"price", "0"}, {"popup", "0"}, {"bought", "0"}},
                       {{"id", "9101"}, {"type", "3"}, {"gold_doller", "3000"}, {"dollar", "9.99"},
                        {"product_id", "gift_1"}, {"popup", "5"}, {"name", "101224"}, {"end", ends},
                        {"item", "200100;2|5;1000"}, {"bought", "0"}},
                       {{"id", "9102"}, {"type", "3"}, {"gold_doller", "6000"}, {"dollar", "19.99"},
                        {"product_id", "gift_2"}, {"popup", "9"}, {"name", "101281"}, {"end", ends},
                        {"popup_image", "throne"}, {"item", "200200;1"}, {"bought", "0"}}}}});
    (new GoldExchangeInfoCommand())->sendAndRelease();
    // 9102 is the last offer in the reply, so its presence shows that the list was read to the
    // end. The store is opened only afterwards, to find the offers already there.
    stepUntil(interval, [&] { return data->goldExchange.count("9102") != 0; });
    dialogs->openDialog("GoldExchangeView", nullptr, false, false);
    // The cast gives null when another dialog is on top; the search is then skipped and the
    // carousel is built on its own.
    auto* store = dynamic_cast<GoldExchangeView*>(dialogs->getCurrentDialog());
    for (int i = 0; i < 10; ++i) Director::getInstance()->mainLoop(interval);
    GoldExchangeAdvertisingView* carousel = store ? findCarousel(store->getAdvertisNode()) : nullptr;
    // Declared outside the branch below so that a carousel built there lasts until the function
    // returns. It stays empty when the store has its own, which is how the printed line knows
    // whether to add "(beside the store)".
    HVRSafeObject<GoldExchangeAdvertisingView> own;
    if (!carousel) {
        // Gifts are off on this channel: the store shows no carousel; one is built beside it.
        own = GoldExchangeAdvertisingView::create();
        carousel = own.get();
    }
    if (!carousel) {
        // Ends in "; " without a line break, as the normal output does, because more text follows
        // on the same line.
        std::printf("offer carousel: not built; ");
        dialogs->removeAllDialog();
        return;
    }
    std::string pages, dots;
    for (const std::string& id : carousel->getPages()) pages += (pages.empty() ? "" : ", ") + id;
    // The marker is a child of the same node as the dots and would otherwise be listed as one
    // more. Each dot is given by its x position, cut to a whole number.
    for (Node* dot : carousel->getPageNode()->getChildren())
        if (dot != carousel->getMarker()) dots += (dots.empty() ? "" : ", ") + std::to_string(static_cast<int>(dot->getPositionX()));
    std::printf("offer carousel%s: pages [%s], dots %s, title \"%s\", countdown %s; ", own ? " (beside the store)" : "",
                pages.c_str(), dots.c_str(), carousel->getTitleLabel() ? carousel->getTitleLabel()->getString().c_str() : "",
                shownCountdown(carousel).c_str());
    // Closed only after the print, because the title, dots and countdown are read from nodes that
    // may belong to the open store.
    dialogs->removeAllDialog();
}
