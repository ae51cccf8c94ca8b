#pragma once

// Notifications of the gold store and the purchases.
namespace notice {

// The offers changed; the store views redraw.
constexpr char kGoldExchangeChange[] = "GoldExchange.Change";
// A contents list opened over the advertising carousel: it stops turning pages.
constexpr char kGoldExchangeAdvertisingStopScroll[] = "goldexchange.advertising.stop.scroll";
// The contents list over the carousel closed: pages turn again.
constexpr char kGoldExchangeAdvertisingScroll[] = "goldexchange.advertising.scroll";
// A row of the sale pop-up is pressed; object: an array [name, description].
constexpr char kCellInfomationSaleview[] = "cell_infomation_saleview";
// The press on a row of the sale pop-up ended.
constexpr char kRemoveCellInfomationSaleview[] = "remove_cell_infomation_saleview";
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
// The wishing pool's state was parsed (no object).
constexpr char kUserPrayInfo[] = "user.pray.info";
// A pray was answered; object: {"hint", "resource", "num"} as texts, empty without a multiplier.
constexpr char kUserPray[] = "user.pray";

// The same for the recharge activity view; object: an engine boolean, true to scroll again.
constexpr char kRechargeActCellScrollView[] = "RechargeACTVCell_scrollview";
// A contents-list entry is pressed; object: an array [name, description, start y].
constexpr char kMoreListCellInfo[] = "cell_infomation_for_morelist";
// The press on a contents-list entry ended (no object).
constexpr char kMoreListCellInfoRemove[] = "remove_cell_infomation_for_morelist";
// The bag's detail strip opened or closed; object: an array of the row text and the slot (-1 closed).
constexpr char kStoreBagShowDes[] = "store.bag.show.des";
// The equipment bag's description opened or closed; object: an array of the row text and the place.
constexpr char kEQUMBagShowDes[] = "EQUM.bag.show.des";
// A piece of hero equipment was worn or taken off.
constexpr char kEquipInfoUpdate[] = "msg_equip_info_update";
// The equipment bag takes touches only while the integer object is above 0.
constexpr char kCloseTouch[] = "msg_close_touch";

// The workshop's product started (its queue added).
constexpr char kMateToolCreateEnd[] = "mateTool.create.end";
// The merchant leaves: its open dialog closes (posted outside the native code).
constexpr char kMerchanteLeave[] = "msg.tool.merchante.leave";
// One merchant offer cell finished its refresh animation.
constexpr char kMerchanteRefreshAnimationFinish[] = "merchante.refresh.animation.finish";
// A merchant offer's detail; object: an array [name, description, x, y, data index].
constexpr char kMerchantCellInfo[] = "msg_merchant_cell_info";

}  // namespace notice
