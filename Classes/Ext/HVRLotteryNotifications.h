#pragma once

// Notification names of the lottery screens.
namespace notice {

// The card board: "1" refreshes the diamonds, "0" leaves for the wheel (engine string).
constexpr char kLotteryAct2ViewNotify[] = "LOTTERYACT2VIEW_NOTIFY";
// A face-up card is touched: its position (Integer) shows the bubble; no object hides it.
constexpr char kLotteryAct2CellShow[] = "LOTTERYACT2CELL_SHOW";
// A multiplier was revealed at the position (Integer): the guide points at it.
constexpr char kLotteryAct2Guide[] = "LOTTERYACT2_GUIDE";
// A revealed reward flies to the preview button: {"dataId", "itemId", "itemCnt"}.
constexpr char kLotteryAct2PlayReward[] = "LOTTERYACT2_PLAYREWARD";
// The reveal particles at the position (Integer).
constexpr char kLotteryAct2PlayParticle[] = "LOTTERYACT2_PLAYPARTICLE";
// A card was turned: every multiplier card re-checks its glow.
constexpr char kLotteryAct2CellEffect[] = "LOTTERYACT2CELL_EFFECT";
// The lucky wheel's notices to its dialog: a dictionary of engine strings whose "key" says what
// happened ("LOTTERYACTVIEW_SEND", "HIDEGUIDENODE", "REMOVEPARTICLE", "LOTTERYACTVIEW_COM").
constexpr char kLotteryRotateView[] = "LOTTERYROTATEVIEW";
// The wheel dialog's answer to the wheel: the rewarded code as an engine string, or "error".
constexpr char kLotteryActViewGet[] = "LOTTERYACTVIEW_GET";

}  // namespace notice
