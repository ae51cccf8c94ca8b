#pragma once

// Notification names: changes of the player's data that screens follow.
// Post and observe these through HVRNotificationCenter; the texts are fixed.
namespace notice {

// The player's resources changed.
constexpr char kCityResourcesUpdate[] = "city_resources_update";
// The player's power changed.
constexpr char kUpdateShili[] = "msg_update_shili";
// The player rose a level.
constexpr char kPlayerLevelup[] = "PlayerLevelup";
// The lord's energy or its recovery time changed.
constexpr char kCityEnergyUpdate[] = "city_energy_update";
// The march stamina changed.
constexpr char kCurrentStamine[] = "msg_currentStamine";
// An account binding succeeded ("user.bind").
constexpr char kUserBindOK[] = "UserBindOK";
// A binding was refused, cancelled or released: the provider as a String ("fb", "gp", "cu", "de").
constexpr char kUserBindCancel[] = "UserBindCancel";
// A level below the player's still has a reward to claim.
constexpr char kLevelUpRewardDelay[] = "levelUp.reward.delay";
// A general's ability trees changed.
constexpr char kGeneralAbilityChoose[] = "generalAbilityChoose";
// An achievement became claimable or stopped being so.
constexpr char kAchievementVisibleChange[] = "achievementVisibleChange";
// The event list changed: refresh its advert cells.
constexpr char kExcitingEventsAdCellRefresh[] = "exciting_events_ad_cell_refresh";
// The event list changed: refresh the game UI.
constexpr char kExcitingEventsGameUiRefresh[] = "exciting_events_gameui_refresh";
// A month card counted a reward day.
constexpr char kMonthCardRefresh[] = "monthcard_refresh";
// The gold-store offers were read again; the object, when any, is the item id that caused it.
constexpr char kExchangeInfo[] = "exchange.info";
// The generals of the march line-up changed.
constexpr char kTroopsBattle[] = "msg_troops_battle";
// A friend came online or went offline.
constexpr char kRefreshFriendsState[] = "HVR_REFRESH_FRIENDS_STATE";
// The own head picture's new version is stored.
constexpr char kUploadImageBack[] = "MSG_UPLOADIMAGE_BACK";
// The own head picture changed.
constexpr char kChangePlayerPic[] = "msg_change_player_pic";
// The owned count of an item was set (the item id as an Integer).
constexpr char kToolChange[] = "msg.tool.change";

// --- followed by the main screen ---
// The mail lists or a mail's read state changed: the unread counts follow.
constexpr char kMailListChange[] = "mailListChange";
constexpr char kMailSaveListChange[] = "mailsaveListChange";
constexpr char kMailListDelete[] = "mailListDelete";
constexpr char kMailContentRead[] = "mailContentRead";
// The alliance's help requests or military count changed.
constexpr char kAllianceHelpNumChange[] = "msg_alliance_help_num_change";
constexpr char kAllianceMilitaryNumChange[] = "msg_change_alliance_military_num";
// The alliance invitations arrived.
constexpr char kAllianceInvitesData[] = "msg_alliance_invites_data";
// The VIP state changed.
constexpr char kVipRefresh[] = "vip.refresh";
// The number of quests changed.
constexpr char kQuestNumChange[] = "questNumChange";
// The own player's stored gold changed (HVRPlayerInfo::setGold): the gold shown follows.
constexpr char kPlayerGoldChange[] = "msg_player_gold_change";
// The own player's level, experience or power changed: the avatar block follows (an experience
// past the level's maximum asks the server for the level-up).
constexpr char kPlayerDataChange[] = "msg_player_data_change";
// A rename's reply came (first of all, an error too): the rename dialog stops waiting.
constexpr char kChangeNameBack[] = "changeNameBack";
// The own player's name changed.
constexpr char kChangePlayerName[] = "msg_change_player_NAME";

// --- the alliance commands ---
// A member's rank or office changed: {"rank", "playerId", "offical"[, "operateType"]}.
constexpr char kAllianceDataChange[] = "msg_alliance_data_change";
// The leadership passed on: {"rank", "playerId"} of the old leader.
constexpr char kAllianceLeaderChange[] = "msg_alliance_Leader_change";
// An applicant was turned away.
constexpr char kInvitesData[] = "msg_invites_data";
// An alliance gift was cleared.
constexpr char kUpdateAllianceGiftData[] = "msg_update_alliance_gift_data";
// The donation rankings, the shop and the territories; each named like its command.
constexpr char kAllianceDonateRankAll[] = "al.donate.rank.all";
constexpr char kAllianceDonateRankToday[] = "al.donate.rank.today";
constexpr char kAllianceDonateRankWeek[] = "al.donate.rank.week";
constexpr char kAllianceShopShow[] = "al.shop.show";
constexpr char kAllianceShopBuyAlliance[] = "al.shop.buy.al";
constexpr char kAllianceShopBuyUser[] = "al.shop.buy.usr";
constexpr char kAllianceTerritoryPlace[] = "al.territory.place";
constexpr char kAllianceTerritoryWithdraw[] = "al.territory.withdraw";
// A teleport invitation went out.
constexpr char kInviteTeleportSendSuccess[] = "msg.invite.teleport.send.success";
// An "item.use" of the item controller failed (an error reply or no answer); object: the item id
// as an engine integer. No count changed.
constexpr char kToolUseFailed[] = "msg.tool.use.failed";

// A friendship state changed; the profile's friend button is set again.
constexpr char kRefreshUserInfoState[] = "HVR_REFRESH_USERINFO_STATE";
// --- the event and reward commands and pushes ---
// The first purchase's reward was taken: its items fly.
constexpr char kFirstPayFlyReward[] = "first_pay_fly_reward";
// The first-purchase button follows the reward's state.
constexpr char kFirstPayBtnRefresh[] = "first_pay_btn_refresh";
// A wheel draw's reply: a NetResult (code 0) with the params.
constexpr char kLotteryActViewCmd[] = "LOTTERYACTVIEWCMD";
// A card draw's reply: a NetResult (code 0) with the params, "position" added.
constexpr char kLotteryActViewCmd2[] = "LOTTERYACTVIEWCMD2";
// A chip purchase's reply: its params.
constexpr char kBuyChipBack[] = "BUYCHIPBACK";

}  // namespace notice
