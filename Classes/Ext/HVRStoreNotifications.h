#pragma once

// Notifications of the gold store and the purchases.
namespace notice {

// The offers changed; the store views redraw.
constexpr char kGoldExchangeChange[] = "GoldExchange.Change";
// A contents list opened over the advertising carousel: it stops turning pages.
constexpr char kGoldExchangeAdvertisingStopScroll[] = "goldexchange.advertising.stop.scroll";
// A purchase was credited; object: the offer id (text).
constexpr char kPayReturn[] = "pay_return";
// The Google store reported a failed purchase (code -1); the open store views show the error.
constexpr char kPayFailed[] = "pay_failed";
// A status item was used; object: the status type + 1 (engine integer). The status rows restart.
constexpr char kItemStatusTimeChange[] = "msg.item.status.time.change";
// A use of several items started; the bag shows its wait spinner.
constexpr char kAddWaitInterface[] = "addWaitInterface";
// The purchase of a buy confirmation succeeded (posted by its caller, no object).
constexpr char kBuyConfirmOk[] = "buy.confirm.ok";

}  // namespace notice
