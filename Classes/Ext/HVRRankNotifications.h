#pragma once

// Notification names of the ranking lists.
namespace notice {
constexpr char kServerRank[] = "server.rank";                       ///< the player ranking rows changed
constexpr char kAllianceRank[] = "alliance.rank";                   ///< the alliance ranking rows changed
constexpr char kEquipmentRankUpdate[] = "equipment.rank.update";    ///< an equipment ranking list changed
constexpr char kReceiveEquipmentInfor[] = "receive.equipment.infor";  ///< show (icon, index) or hide the card
}  // namespace notice
