// The main job's purchase, on one line: the gold store opened on a new day (one "exchange.info")
// with each row's gold and price; then the first pack bought through the host's Google store, its
// receipt answered by the store from a Java thread and credited by a scripted status 0: the gold,
// the credited orders and the receipt cache.

#include <cstdio>
#include <string>

#include "DevServer.h"
#include "Engine.h"
#include "RunSteps.h"
#include "Ext/GUI/HVRLabel.h"
#include "Ext/HVRJniCall.h"
#include "controller/HVRDialogController.h"
#include "controller/HVRPayController.h"
#include "model/HVRGlobalData.h"
#include "view/dialog/exchange/GoldExchangeItemView.h"
#include "view/dialog/exchange/GoldExchangeView.h"

using namespace engine;

namespace {

// The Java class is named with slashes, the form JNI looks classes up by.
constexpr const char* kStoreTest = "org/fernwick/hvr/PaymentTest";
// JNI's descriptor for a String, repeated below to build a method signature.
constexpr const char* kText = "Ljava/lang/String;";

// Collects the rows from two levels under the scroll container: each child is a holder, and the
// rows are the holder's children. A null store or one without a scroll view gives an empty list,
// so the function can be asked again on each frame while the store fills.
std::vector<GoldExchangeItemView*> storeRows(GoldExchangeView* store) {
    std::vector<GoldExchangeItemView*> rows;
    if (!store || !store->getScrollView()) return rows;
    for (Node* holder : store->getScrollView()->getContainer()->getChildren())
        for (Node* child : holder->getChildren())
            if (auto* row = dynamic_cast<GoldExchangeItemView*>(child)) rows.push_back(row);
    return rows;
}

}  // namespace

void runPurchase(DevServer& server, float interval) {
    HVRGlobalData* data = HVRGlobalData::shared();
    HVRDialogController* dialogs = HVRDialogController::getInstance();
    // The offers were loaded yesterday: the store fetches them again.
    data->exchangeLoadTime = data->getWorldTime() - 86400;
    // Counts the requests that came before the store opens, so the difference later is the store's
    // own. The comparison is made first and adds 1 or 0; a frame without "cmd" compares as an
    // empty text and adds 0.
    const size_t fetchesBefore = [&] {
        size_t n = 0;
        for (const auto& frame : server.received()) n += frame.value("cmd", std::string()) == "exchange.info";
        return n;
    }();
    dialogs->openDialog("GoldExchangeView", nullptr, false, false);
    auto* store = dynamic_cast<GoldExchangeView*>(dialogs->getCurrentDialog());
    // The rows appear once the offers are in, so the second count is taken only after this wait.
    stepUntil(interval, [&] { return !storeRows(store).empty(); });
    size_t fetches = 0;
    for (const auto& frame : server.received()) fetches += frame.value("cmd", std::string()) == "exchange.info";
    std::string rows;
    for (GoldExchangeItemView* row : storeRows(store)) {
        rows += rows.empty() ? "" : ", ";
        rows += row->getGoldLabel()->getString() + " gold " + row->getPriceLabel()->getString();
    }
    // No line break yet: the purchase continues this line, or the empty list below ends it.
    std::printf("gold store: %zu \"exchange.info\", rows %s", fetches - fetchesBefore, rows.empty() ? "none" : rows.c_str());

    const std::vector<GoldExchangeItemView*> list = storeRows(store);
    if (list.empty()) {
        std::printf("\n");
        return;
    }
    HVRGoldExchangeItem* offer = list.front()->getShownOffer();
    // Held to the end of the function, because the offer's ids are read again after the frames in
    // which the purchase is credited, when the store may have changed its rows.
    HVRSafeObject<HVRGoldExchangeItem> keep(offer);
    // The descriptor stands for one String in and a boolean out. The wait that follows runs frames
    // until the game's own flag is set, since the payment should start with the store known to be
    // available.
    HVRJniCall::callStaticBool(false, kStoreTest, "googlePlayAvailable", "(Ljava/lang/String;)Z", std::string("1"));
    stepUntil(interval, [] { return HVRGlobalData::s_isGooglePlayAvailable; });
    // Kept so that the region can be put back after the purchase; the changed value is only for
    // this payment.
    const std::string region = data->publishRegion;
    data->publishRegion = "market_global";
    // Scripted before the payment starts, so the receipt finds its answer. The order and item ids
    // are echoed from the request, and the status is 0.
    server.setReply("pay", {{"$echo", {"orderId", "itemId"}}, {"status", "0"}, {"gold", "2300"}, {"payTotal", "5"},
                            {"google_code", "1"}});
    HVRPayController* pay = HVRPayController::getInstance();
    pay->callPayment(offer, "GoldExchangeItemView");
    // Taken right after the payment call and before the receipt is sent, so it tells what the
    // payment itself asked of the host.
    const std::string calls = JniHelper::callStaticStringMethod("org/tarvel/ext/HostRecord", "take");
    // The closing bar makes the match exact: an offer "12" isn't found in a record that holds
    // "|123|".
    const bool toStore = calls.find("callBuyGold|" + offer->productId + "|" + offer->id + "|") != std::string::npos;
    const std::string order = "GPA.0001";
    // Five String descriptors and a boolean result; the number must match the five texts passed
    // below, or JNI won't find the method.
    const std::string signature = std::string("(") + kText + kText + kText + kText + kText + ")Z";
    HVRJniCall::callStaticBool(false, kStoreTest, "paySuccess", signature.c_str(), order, std::string("1700000000"),
                               offer->productId, std::string("signed"), std::string("signature"));
    // Waits for the same order id that the receipt carries. The result isn't used: the line is
    // printed either way, and the credited orders in it show what happened.
    stepUntil(interval, [&] { return pay->checkPurchaseSuccessed(order); });
    // The last two values are read from the stored user defaults, so they show what was saved and
    // not only what is in memory.
    std::printf("; pack %s bought %s the host's store: gold %d, credited \"%s\", receipt cache \"%s\"\n",
                offer->id.c_str(), toStore ? "through" : "not through", data->playerInfo.gold,
                UserDefault::getInstance()->getStringForKey(HVRPayController::kCreditedKey).c_str(),
                UserDefault::getInstance()->getStringForKey(HVRPayController::kReceiptCacheKey).c_str());
    // Put back only after the wait, so the whole purchase runs under the one region.
    data->publishRegion = region;
    dialogs->removeAllDialog();
}
