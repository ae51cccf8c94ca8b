#pragma once

// Notification names of the event controllers.
namespace notice {
constexpr char kActivityNumChange[] = "activityNumChange";           ///< the server activities changed
constexpr char kActivityScoreChange[] = "activityScoreChange";       ///< an activity's score changed
constexpr char kPortTimeExchange[] = "port.time.exchange";           ///< the online-time data changed
constexpr char kPortDataInit[] = "port.data.init";                   ///< online-time data for the port dialog (int 1)
constexpr char kPortSignInInit[] = "port.signIn.init";               ///< the sign-in days arrived (for the port dialog)
constexpr char kPortLoginRdEnd[] = "port.loginRd.end";               ///< a sign-in claim ended (int: day)
constexpr char kPortVipLoginRdEnd[] = "port.vip.loginRd.end";        ///< a VIP sign-in claim ended (int: day)
constexpr char kCompTimeForPalyRefresh[] = "comp.time.for.paly.refresh";  ///< the task states changed
constexpr char kChristmasLoginRdEnd[] = "christmas.loginRd.end";     ///< a log-in claim ended (int: day)
constexpr char kChristmasSnowEnd[] = "christmas.snow.end";           ///< a snowball reply arrived
constexpr char kChristmasScoksExchange[] = "christmas.scoks.exchange";  ///< the socks exchange changed
constexpr char kChristmasRequestFail[] = "christmas.request.fail";  ///< a winter-event request failed (int)
constexpr char kLoginDayCellClick[] = "login.day.cell.click";       ///< a log-in day was tapped (int: day)
constexpr char kHideDesNode[] = "msg.hide.des.node";                ///< the socks cells hide their bubbles
constexpr char kActivityEventChange[] = "msg_activity_event_change";  ///< the score event changed (nothing posts it)
constexpr char kActivityCellOpenOrClose[] = "activity_cell_open_or_close";  ///< a centre row asks to fold or unfold
constexpr char kActivityCellRefresh[] = "activity_cell_refresh";  ///< the score event's name arrived
// The online-time boxes: a box's reward was touched, every box hides its reward bubble.
constexpr char kHideRwdDesNode[] = "msg.hide.rwddes.node";
// The april-fool exchange: its data arrived; an exchange ended (text "1": with new event data).
constexpr char kAprilFoolGenerateData[] = "APRILFOOL_GENERATEDATA";
constexpr char kAprilFoolRefreshData[] = "APRILFOOL_REFRESHDATA";
}  // namespace notice
