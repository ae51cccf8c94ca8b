#pragma once

// The world map's notifications.
namespace notice {

// A monster-search result was added (object: the HVRMonsterSearchResultInfo).
constexpr char kWorldMonsterResearchChange[] = "world_monster_research_change";
// A monster-attack march turned home from its camp (object: the camp's tile index).
constexpr char kWorldMonsterOverBack[] = "world_monster_over_back";
// Troops came home and were settled.
constexpr char kTroopsBack[] = "msg_troops_back";
// A tile's detail carried the monster's hit points (object: the params).
constexpr char kWorldDetailView[] = "msg.world.defail.view";
// A bookmark was added.
constexpr char kWorldFavoAdd[] = "world_favo_add";
// A bookmark row was pushed aside: the others go back (no object).
constexpr char kWorldFavoResetPosition[] = "world_favo_reset_position";
// The cross-kingdom move was confirmed (no object).
constexpr char kCrossServerConfirm[] = "crossServerConfirm";
// The item counts changed (a city move took its item).
constexpr char kRefreshToolData[] = "msg_refreash_tool_data";
// The throne's and the small-kingdom facilities' data (object: the params).
constexpr char kCrossWorldDataBack[] = "getCrossWorldDataBack";
constexpr char kFacilitiesWorldDataBack[] = "getFacilitiesWorldDataBack";
// The world map took an area reply.
constexpr char kWorldMapRefresh[] = "worldMapRefresh";
// A friend's help with the treasure mine was asked for (object: the push's params).
constexpr char kFacebookHelpChange[] = "msg_facebook_help_change";

// --- the march pushes ---
// An own march changed (object: its uuid as a String).
constexpr char kMarchUpdate[] = "msg_march_update";
// A monster's fight of an own march ended (object: the monster's tile index).
constexpr char kMonsterUpdate[] = "msg_monster_update";
// A rally's arrival time changed (object: the push's params).
constexpr char kAllianceTeamArriveTimeChange[] = "msg_change_alliance_team_arrive_time";
// A garrison row of the fort panel was tapped: the army's uuid as a string.
constexpr char kTerritoryArmyDetailCellClick[] = "msg_territory_army_detail_cell_click";
// A section of the alliance territory list opened (object: its index as an Integer) or closed (-1).
constexpr char kTerritoryInfoCellClick[] = "territory_info_cell_click";

// --- the minimap and the kingdoms map ---
// The alliance's city and territory tiles came ("world.al.leader.pt"; object: the reply's params).
constexpr char kGetMemberPointBack[] = "getMemberPointBack";
// The kingdom list was read into the world controller ("cross.server.ls"; object: the params).
constexpr char kServerListBack[] = "serverListBack";
// An alliance's area on the shown map was laid again ("push.world.al.flush"; no object).
constexpr char kWorldAllianceRefresh[] = "worldAllianceRefresh";

// The explore points of "get.monster.point" (object: the reply's "points" array, or nothing after
// an error, a reply without the array or no answer).
constexpr char kExplorePointBack[] = "MSG_EXPLORE_PT_BACK";

}  // namespace notice
