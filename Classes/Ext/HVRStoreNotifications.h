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
// The bag's detail strip opened or closed; object: an array of the row text and the slot (-1 closed).
constexpr char kStoreBagShowDes[] = "store.bag.show.des";
// The equipment bag's description opened or closed; object: an array of the row text and the place.
constexpr char kEQUMBagShowDes[] = "EQUM.bag.show.des";
// A piece of hero equipment was worn or taken off.
constexpr char kEquipInfoUpdate[] = "msg_equip_info_update";
// The equipment bag takes touches only while the integer object is above 0.
constexpr char kCloseTouch[] = "msg_close_touch";

}  // namespace notice
