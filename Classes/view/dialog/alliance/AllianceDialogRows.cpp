/*
 * Fills the shared dialog table with the alliance screens' dialogs, views and cells. A row joins a
 * class name, a layout and a kind with a function that builds the object from fixed arguments;
 * classes without a layout of their own, or that serve as a base, are entered through omitted with
 * a reason. Afterwards a set of makers, keyed by class names that also have rows, builds some of
 * the dialogs from a dictionary of arguments. Registration just stores the functions: global data
 * such as the world's tiles, the buildings and the player's alliance is read or changed when one
 * of them runs.
 */
#include "view/HVRDialogRows.h"

#include "controller/HVRAllianceManager.h"
#include "model/AllianceShieldInfo.h"
#include "model/HVRActivityEventObj.h"
#include "model/HVRAllianceDonateInfo.h"
#include "model/HVRAllianceFightInfo.h"
#include "model/HVRAllianceInfo.h"
#include "model/HVRAllianceMemberInfo.h"
#include "model/HVRAllianceTeamInfo.h"
#include "model/HVRAllianceTerritoryInfo.h"
#include "model/HVRDictReader.h"
#include "model/HVRGlobalData.h"
#include "model/HVRPlayerInfo.h"
#include "model/HVRWorldCityInfo.h"
#include "model/HVRYuanJunInfo.h"
#include "scene/world/HVRWorldController.h"
#include "view/dialog/alliance/AllScienceBigCell.h"
#include "view/dialog/alliance/AllScienceCell.h"
#include "view/dialog/alliance/AllianceContriReWardCell.h"
#include "view/dialog/alliance/AllianceHelpViewCell.h"
#include "view/dialog/alliance/AllianceSignCell.h"
#include "view/dialog/alliance/AllianceSignItemCell02.h"
#include "view/dialog/alliance/AllianceTeamDetailCell.h"
#include "view/dialog/alliance/HVRAlertAddAllianceDlg.h"
#include "view/dialog/alliance/HVRAllianceAcDlg.h"
#include "view/dialog/alliance/HVRAllianceAcRdDlg.h"
#include "view/dialog/alliance/HVRAllianceActBossDlg.h"
#include "view/dialog/alliance/HVRAllianceApplyDlg.h"
#include "view/dialog/alliance/HVRAllianceChangeColor.h"
#include "view/dialog/alliance/HVRAllianceCheckDlg.h"
#include "view/dialog/alliance/HVRAllianceDonateRankDlg.h"
#include "view/dialog/alliance/HVRAllianceEditAnnounceDlg.h"
#include "view/dialog/alliance/HVRAllianceFlagParNode.h"
#include "view/dialog/alliance/HVRFlagAniCCB.h"
#include "view/dialog/alliance/HVRAllianceFunDlg.h"
#include "view/dialog/alliance/HVRAllianceHelpDlg.h"
#include "view/dialog/alliance/HVRAllianceInfoDlg.h"
#include "view/dialog/alliance/HVRAllianceInfoMemberDlg.h"
#include "view/dialog/alliance/HVRAllianceIntroTip.h"
#include "view/dialog/alliance/HVRAllianceInviteDlg.h"
#include "view/dialog/alliance/HVRAllianceManagerFunView.h"
#include "view/dialog/alliance/HVRAllianceMassTeamDlg.h"
#include "view/dialog/alliance/HVRAllianceMemberCell.h"
#include "view/dialog/alliance/HVRAllianceRankAttrDlg.h"
#include "view/dialog/alliance/HVRAllianceScienceDonateDlg.h"
#include "view/dialog/alliance/HVRAllianceScienceListDlg.h"
#include "view/dialog/alliance/HVRAllianceShopDlg.h"
#include "view/dialog/alliance/HVRAllianceSignDlg.h"
#include "view/dialog/alliance/HVRAllianceTerritoryCell.h"
#include "view/dialog/alliance/HVRAllianceTerritoryDlg.h"
#include "view/dialog/alliance/HVRAllianceTerritoryInfoCell.h"
#include "view/dialog/alliance/HVRAllianceTradeDlg.h"
#include "view/dialog/alliance/HVRAllianceUnlockDlg.h"
#include "view/dialog/alliance/HVRAllianceWarCell.h"
#include "view/dialog/alliance/HVRAllianceWarDetailDlg.h"
#include "view/dialog/alliance/HVRAllianceWarDlg.h"
#include "view/dialog/alliance/HVRAllianceWarHeadCell.h"
#include "view/dialog/alliance/HVRAllianceWarResultCell.h"
#include "view/dialog/alliance/HVRAllianceWarResultDlg.h"
#include "view/dialog/alliance/HVRCheckAllianceInfoDlg.h"
#include "view/dialog/alliance/HVRCreateAllianceDlg.h"
#include "view/dialog/alliance/HVRJoinAllianceDlg.h"
#include "view/dialog/alliance/HVRLangListView.h"
#include "view/dialog/alliance/HVRReinforceDetailDlg.h"
#include "view/dialog/alliance/HVRReinforceDlg.h"
#include "view/dialog/alliance/HVRRwdShowDlg.h"
#include "view/dialog/alliance/HVRUpdateAllianceInfoDlg.h"
#include "view/dialog/alliance/JoinAlliaceCell.h"
#include "view/dialog/alliance/TerritoryFunctionCell.h"
#include "view/dialog/alliance/TerritoryFunctionView.h"
#include "view/dialog/alliance/TerritoryInformationCell.h"
#include "view/dialog/alliance/TerritoryInformationView.h"
#include "view/dialog/alliance/TerritoryResourceDetailView.h"
#include "view/dialog/alliance/TerritoryResourceInfoView.h"
#include "view/dialog/alliance/TerritoryResourcePanel.h"
#include "view/dialog/alliance/TerritoryResourceTroopInfo.h"
#include "view/dialog/alliance/TerritoryUnlockTipsView.h"
#include "view/dialog/alliance/YuanJunCell.h"
#include "view/dialog/alliance/YuanJunDetailCell.h"
#include "view/dialog/alliance/YuanJunSoldierCell.h"

namespace {

using Kind = HVRDialogEntry::Kind;
using hvr_dialog_rows::omitted;

// A tile of the world's table, for the fort and resource point panels.
HVRWorldCityInfo& territoryTile() {
    // A reference into the world controller's own table, not a local, so the tile is still there
    // after the row's function returns. Three panel rows below share this one entry, and setInfo
    // runs on it again at each opening.
    HVRWorldCityInfo& tile = HVRWorldController::getInstance()->cityTable[721201];
    tile.setInfo(721201);
    return tile;
}

}  // namespace

// The dialog registry's rows of view/dialog/alliance/: its dialogs, views and cells, and their argument makers.
void allianceDialogRows(HVRDialogRows& rows) {
    // Rows are appended in the order written here. Their functions capture nothing, so they can
    // run long after this function and its locals are gone; a new row should keep to that and
    // fetch what it needs when it runs.
    std::vector<HVRDialogEntry>& entries = rows.entries;
    // Opens the picker with zero ids and empty texts. Openings with real values go through the
    // maker of the same name further down, which also sets where the picker leads back to.
    entries.push_back({"HVRAllianceInviteDlg", HVRAllianceInviteDlg::kLayout, "", Kind::Dialog,
                       [] { return HVRAllianceInviteDlg::create(0, 0, "", ""); }, ""});
    entries.push_back({"AllianceUserCell", AllianceUserCell::kLayout, "", Kind::Node,
                       [] { return AllianceUserCell::create(nullptr); }, ""});
    entries.push_back(omitted("HVRAllianceFlagParNode", "built in code and without a layout: a flag picture and its "
                                                        "kind's emitters (tests/alliancehome opens each kind)"));
    // No screen makes the flag animation: opened here only; it runs the layout's sequence of its name.
    entries.push_back({"HVRFlagAniCCB", "AllianceFlagAni", "AllianceFlagAni", Kind::Node,
                       [] { return HVRFlagAniCCB::create("AllianceFlagAni"); }, ""});
    entries.push_back({"HVRAllianceHelpDlg", HVRAllianceHelpDlg::kLayout, "", Kind::Dialog,
                       [] { return HVRAllianceHelpDlg::create(); }, ""});
    entries.push_back({"HVRAllianceSignDlg", HVRAllianceSignDlg::kLayout, "", Kind::Dialog,
                       [] { return HVRAllianceSignDlg::create(0, false); }, ""});
    // Hands over the address of the record in the shared player data, so the dialog works on the
    // player's own alliance as it stands at that moment and not on a record built for the row.
    entries.push_back({"HVRAllianceInfoDlg", HVRAllianceInfoDlg::kLayout, "", Kind::Dialog,
                       [] { return HVRAllianceInfoDlg::create(&HVRGlobalData::shared()->playerInfo.allianceInfo); }, ""});
    entries.push_back({"AllianceFunCell", AllianceFunCell::kLayout, "", Kind::Node,
                       [] {
                           // Like the info dialog, the cell gets the player's own alliance record
                           // by address; the null argument leaves it without an object that a
                           // screen would otherwise pass.
                           return AllianceFunCell::create("115190", &HVRGlobalData::shared()->playerInfo.allianceInfo,
                                                          "club_icon_warfare.png", nullptr, 1);
                       },
                       ""});
    entries.push_back({"AllianceEventCell", AllianceEventCell::kLayout, "", Kind::Node,
                       [] {
                           // The manager's announcement: the map outlives the row.
                           HVRAllianceManager* manager = HVRAllianceManager::getInstance();
                           // Has to come before the lookup: it asks the manager to put in the
                           // announcement that is then searched for by its key.
                           manager->addAnnounceEvent();
                           // find is used and not operator[], which would add an empty entry to
                           // the manager's map when the key is missing.
                           const auto found = manager->getEvents().find(HVRAllianceManager::kAnnounceEventKey);
                           // Without an announcement the function returns null, so whoever runs a
                           // row must be ready for no object. Otherwise the cell gets a plain
                           // pointer, and the map remains the owner of the event.
                           return found == manager->getEvents().end()
                                      ? nullptr
                                      : AllianceEventCell::create(found->second.get(), nullptr);
                       },
                       ""});
    // Opens with a ready text. Unlike the dialogs that read the shared alliance record, what this
    // one starts from is passed in here.
    entries.push_back({"HVRAllianceEditAnnounceDlg", HVRAllianceEditAnnounceDlg::kLayout, "", Kind::Dialog,
                       [] { return HVRAllianceEditAnnounceDlg::create("Welcome", true); }, ""});
    // The alliance science list, its floor rows and science tiles.
    entries.push_back({"HVRAllianceScienceListDlg", HVRAllianceScienceListDlg::kLayout, "", Kind::Dialog,
                       [] { return HVRAllianceScienceListDlg::create(); }, ""});
    entries.push_back({"AllScienceBigCell", AllScienceBigCell::kLayout, "", Kind::Node,
                       [] { return AllScienceBigCell::create(1, true, false); }, ""});
    entries.push_back({"AllScienceCell", AllScienceCell::kLayout, "", Kind::Node,
                       [] { return AllScienceCell::create(1, 0, true); }, ""});
    entries.push_back({"HVRAllianceShopDlg", HVRAllianceShopDlg::kLayout, "", Kind::Dialog,
                       [] { return HVRAllianceShopDlg::create(0, 1); }, ""});
    entries.push_back({"AllianceShopCell", AllianceShopCell::kLayout, "", Kind::Node,
                       [] { return AllianceShopCell::create(0, alliance_shop::kExchangePage, {200001}); }, ""});
    // The science donation of a science the database may not list: an empty science.
    entries.push_back({"HVRAllianceScienceDonateDlg", HVRAllianceScienceDonateDlg::kLayout, "", Kind::Dialog,
                       [] { return HVRAllianceScienceDonateDlg::create(900100); }, ""});
    // The resource trade with an empty ally record, and one of its rows.
    entries.push_back({"HVRAllianceTradeDlg", HVRAllianceTradeDlg::kLayout, "", Kind::Dialog,
                       [] { return HVRAllianceTradeDlg::create(engine::autoreleasedOrNull(new HVRPlayerInfo(), true)); },
                       ""});
    // A row opened by itself: it gets no owner or record, just index 0, so its create must cope
    // with a null first argument.
    entries.push_back({"HVRAllianceTradeCell", HVRAllianceTradeCell::kLayout, "", Kind::Node,
                       [] { return HVRAllianceTradeCell::create(nullptr, 0); }, ""});
    // The management grid of the player's alliance, its buttons, the pickers and the blocked list.
    entries.push_back({"HVRAllianceFunDlg", HVRAllianceFunDlg::kLayout, "", Kind::Dialog,
                       [] { return HVRAllianceFunDlg::create(); }, ""});
    entries.push_back({"AllianceFunBtnCell", AllianceFunBtnCell::kLayout, "", Kind::Node,
                       [] { return AllianceFunBtnCell::create(8, nullptr); }, ""});
    // The layout constant comes from HVRAllianceStripPicker, the shared base. The colour picker's
    // row below uses the same constant, so a change to that layout shows in both dialogs.
    entries.push_back({"HVRAllianceCheckDlg", HVRAllianceStripPicker::kLayout, "", Kind::Dialog,
                       [] { return HVRAllianceCheckDlg::create(); }, ""});
    // No screen offers the colour picker: opened here only.
    entries.push_back({"HVRAllianceChangeColor", HVRAllianceStripPicker::kLayout, "", Kind::Dialog,
                       [] { return HVRAllianceChangeColor::create(); }, ""});
    // The base gets a reason in place of a builder; its layout is still opened twice, through the
    // rows of the two pickers that use it.
    entries.push_back(omitted("HVRAllianceStripPicker", "the base of the flag and colour pickers"));
    // The cells of the pickers make their nodes in code, so there is no layout name to put in a
    // row.
    entries.push_back(omitted("FlagCell", "built in code: a flag picture and its frame"));
    entries.push_back(omitted("ColorCell", "built in code: a colour swatch and its frame"));
    entries.push_back({"HVRAllianceUnlockDlg", HVRAllianceUnlockDlg::kLayout, "", Kind::Dialog,
                       [] { return HVRAllianceUnlockDlg::create(); }, ""});
    // The layout name is spelled out and differs from the class name by its missing prefix.
    // Nothing ties the two together at compile time, so renaming the layout means changing this
    // text by hand.
    entries.push_back({"HVRAllianceUnlockCell", "AllianceUnlockCell", "", Kind::Node,
                       [] {
                           // Made without data and then filled field by field. The type is set
                           // along with the name and abbr so that the entry counts as a blocked
                           // alliance.
                           AllianceShieldInfo* blocked = AllianceShieldInfo::create(nullptr);
                           blocked->type = AllianceShieldInfo::kAlliance;
                           blocked->name = "Bob";
                           blocked->abbr = "ABC";
                           // The cell is given the record by pointer, and no list holds that
                           // record here. It therefore has to be attached to the cell before this
                           // function returns, or it could be freed while the cell still shows it.
                           HVRAllianceUnlockCell* row = HVRAllianceUnlockCell::create(blocked);
                           // The dialog's list holds the records; here the row holds its own.
                           if (row) row->setUserObject(blocked);
                           return row;
                       },
                       ""});
    entries.push_back({"HVRAllianceDonateRankDlg", HVRAllianceDonateRankDlg::kLayout, "", Kind::Dialog,
                       [] { return HVRAllianceDonateRankDlg::create(0); }, ""});
    entries.push_back({"HVRAllianceDonateRankCell", HVRAllianceDonateRankCell::kLayout, "", Kind::Node,
                       [] {
                           // The same pattern as the blocked entry above: a new record, the one
                           // field that is set, then the cell, which takes over holding the
                           // record. The name is set before create, so the cell can already read
                           // it while it builds itself.
                           HVRAllianceDonateInfo* row = HVRAllianceDonateInfo::create();
                           row->playerName = "A donor";
                           HVRAllianceDonateRankCell* cell = HVRAllianceDonateRankCell::create(row, 3);
                           // The dialog's rows hold the records; here the row holds its own.
                           if (cell) cell->setUserObject(row);
                           return cell;
                       },
                       ""});
    // The member action panel in its invitation mode, which no screen opens.
    entries.push_back({"HVRAllianceManagerFunView", HVRAllianceManagerFunView::kLayout, "", Kind::Dialog,
                       [] {
                           // Static, so the record is made at the first opening and reused by
                           // later ones. It is created with new and not released here, which keeps
                           // the pointer valid for a panel that outlives this function.
                           static HVRAllianceMemberInfo* invited = [] {
                               auto* record = new HVRAllianceMemberInfo();
                               record->setUid("invited");
                               record->setName("Invited");
                               return record;
                           }();
                           // The zero vector stands where a screen would give a position, and the
                           // last argument selects the invitation mode.
                           return HVRAllianceManagerFunView::create(invited, engine::Vec2::ZERO, true);
                       },
                       ""});
    // The member list's privileges view and its rows; the footer row (a record of rank -99) and
    // the join applications have no entry point in the list and open here.
    entries.push_back({"HVRAllianceRankAttrDlg", HVRAllianceRankAttrDlg::kLayout, "", Kind::Dialog,
                       [] { return HVRAllianceRankAttrDlg::create(); }, ""});
    entries.push_back({"HVRAllianceMemberCell", HVRAllianceMemberCell::kLayout, "", Kind::Node,
                       [] {
                           // Kept static for the same reason as the invited member above: the row
                           // is bound to a plain pointer, and no member list owns this record.
                           static HVRAllianceMemberInfo* footer = [] {
                               auto* record = new HVRAllianceMemberInfo();
                               // The rank is what marks the record as the footer; no other field
                               // is set, as it does not describe a member.
                               record->setRank(HVRAllianceMemberCell::kFooterRank);
                               return record;
                           }();
                           // Two stages: create makes the row for an index, then bind gives it its
                           // record. The null test is needed because bind is called on the row
                           // itself.
                           HVRAllianceMemberCell* row = HVRAllianceMemberCell::create(0);
                           if (row) row->bind(footer, nullptr);
                           return row;
                       },
                       ""});
    entries.push_back({"AllianceOneMembersCell", AllianceOneMembersCell::kLayout, "", Kind::Node,
                       [] { return AllianceOneMembersCell::create(0); }, ""});
    // The arguments are an alliance id and a flag; the id is a plain text, as in the row of
    // HVRAllianceInfoMemberDlg further down.
    entries.push_back({"HVRAllianceApplyDlg", HVRAllianceApplyDlg::kLayout, "", Kind::Dialog,
                       [] { return HVRAllianceApplyDlg::create("a-1", true); }, ""});
    entries.push_back({"AllianceApplyCell", AllianceApplyCell::kLayout, "", Kind::Node,
                       [] { return AllianceApplyCell::create(); }, ""});
    // The embassy's reinforcements and the member list to send them to, with their rows.
    entries.push_back({"HVRReinforceDetailDlg", HVRReinforceDetailDlg::kLayout, "", Kind::Dialog,
                       [] { return HVRReinforceDetailDlg::create(); }, ""});
    // The record is created inside the call and has no fields set, so the cell opens with the
    // defaults of HVRYuanJunInfo.
    entries.push_back({"YuanJunDetailCell", YuanJunDetailCell::kLayout, "", Kind::Node,
                       [] { return YuanJunDetailCell::create(HVRYuanJunInfo::create()); }, ""});
    // An empty dictionary and not null: the cell can look up its keys and finds none.
    entries.push_back({"YuanJunSoldierCell", YuanJunSoldierCell::kLayout, "", Kind::Node,
                       [] { return YuanJunSoldierCell::create(engine::Dictionary::create()); }, ""});
    entries.push_back({"HVRReinforceDlg", HVRReinforceDlg::kLayout, "", Kind::Dialog,
                       [] {
                           // It opens only with a building of type 401000: one for the moment.
                           auto& buildings = HVRGlobalData::shared()->buildings;
                           // Must be asked before the next line, because operator[] inserts a
                           // missing building and the answer would then be true each time.
                           const bool had = buildings.count(401000001) != 0;
                           buildings[401000001].itemId = 401000;
                           // The dialog has to be created while the building is in the table; made
                           // before the insert or after the erase, it would not open for a player
                           // without one.
                           HVRReinforceDlg* dialog = HVRReinforceDlg::create();
                           // Takes out just what this function put in. For a player without the
                           // building: had is false, the entry is added, the dialog is made and
                           // the entry goes again. For a player who has it, had is true and the
                           // entry stays in the table.
                           if (!had) buildings.erase(401000001);
                           return dialog;
                       },
                       ""});
    // The helper's second argument is an init result, as in the cells' own create methods. A plain
    // record has no init step to run here, so true is passed directly.
    entries.push_back({"YuanJunCell", YuanJunCell::kLayout, "", Kind::Node,
                       [] { return YuanJunCell::create(engine::autoreleasedOrNull(new HVRPlayerInfo(), true)); }, ""});
    // The war list, its rows and head slots, and the fight bulletin with its lines; the rows open
    // with a rally of the alliance and a bulletin line with a won fight.
    entries.push_back({"HVRAllianceWarDlg", HVRAllianceWarDlg::kLayout, "", Kind::Dialog,
                       [] { return HVRAllianceWarDlg::create(0); }, ""});
    entries.push_back({"HVRAllianceWarCell", HVRAllianceWarCell::kLayout, "", Kind::Node,
                       [] {
                           // A new rally for each opening, with its id, side and battle type set
                           // before create reads them; the other fields keep their defaults.
                           HVRAllianceTeamInfo* rally = HVRAllianceTeamInfo::create();
                           rally->setTeamId("team-1");
                           rally->setMySide(1);
                           rally->setBattleType(2);
                           return HVRAllianceWarCell::create(rally, 1);
                       },
                       ""});
    // The slot kind is the first argument. For an empty slot there is no player to describe, so
    // the text is empty and the numbers are neutral.
    entries.push_back({"HVRAllianceWarHeadCell", HVRAllianceWarHeadCell::kLayout, "", Kind::Node,
                       [] { return HVRAllianceWarHeadCell::create(HVRAllianceWarHeadCell::kEmptySlot, 0, "", 0, -1); },
                       ""});
    entries.push_back({"HVRAllianceWarResultDlg", HVRAllianceWarResultDlg::kLayout, "", Kind::Dialog,
                       [] { return HVRAllianceWarResultDlg::create(); }, ""});
    // Another layout name written out as text without the class's prefix; it has to follow the
    // layout if that is renamed.
    entries.push_back({"HVRAllianceWarResultCell", "AllianceWarResultCell", "", Kind::Node,
                       [] {
                           HVRAllianceFightInfo* line = HVRAllianceFightInfo::create();
                           // The line is filled through parseInfo and not by setters, so the row
                           // depends on the text format that method reads: "att" and "def" are
                           // nested objects, each with a "name". The raw string saves escaping the
                           // quotes.
                           line->parseInfo(R"({"win":0,"type":2,"att":{"name":"Ann"},"def":{"name":"Bob"}})");
                           return HVRAllianceWarResultCell::create(line, 0);
                       },
                       ""});
    // A rally's detail opens with a rally of the player, its rows with a member; the wait-time
    // chooser with a tile.
    entries.push_back({"HVRAllianceWarDetailDlg", HVRAllianceWarDetailDlg::kLayout, "", Kind::Dialog,
                       [] {
                           // Set up with the same values as the rally of the war list's row, but
                           // built anew, so nothing done to one record shows in the other. The
                           // maker for this dialog takes its rally from the caller instead.
                           HVRAllianceTeamInfo* rally = HVRAllianceTeamInfo::create();
                           rally->setTeamId("team-1");
                           rally->setMySide(1);
                           rally->setBattleType(2);
                           return HVRAllianceWarDetailDlg::create(rally);
                       },
                       ""});
    entries.push_back({"AllianceTeamDetailCell", AllianceTeamDetailCell::kLayout, "", Kind::Node,
                       [] {
                           HVRYuanJunInfo* member = HVRYuanJunInfo::create();
                           // Given an empty array on purpose, so the cell finds a soldier list
                           // without entries whatever a new record starts with.
                           member->setSoldiers(engine::Array::create());
                           // The team id is the same text as in the rally rows above, while the
                           // null argument means that no owner is handed over.
                           return AllianceTeamDetailCell::create(member, nullptr, false, 2, "team-1", 0, 0);
                       },
                       ""});
    // The number is the tile index, the same argument that the maker below reads from "tileIndex".
    entries.push_back({"HVRAllianceMassTeamDlg", "AllianceMassTeamView", "", Kind::Dialog,
                       [] { return HVRAllianceMassTeamDlg::create(1203); }, ""});
    // What the main screen's alliance and mail entries open.
    entries.push_back({"HVRJoinAllianceDlg", HVRJoinAllianceDlg::kLayout, "", Kind::Dialog,
                       [] { return HVRJoinAllianceDlg::create(11); }, ""});
    // Finding an alliance: a row of the search list, the join prompt in its join mode, the founding
    // dialog.
    entries.push_back({"JoinAlliaceCell", JoinAlliaceCell::kLayout, "", Kind::Node,
                       [] { return JoinAlliaceCell::create(nullptr, nullptr); }, ""});
    // Takes no arguments at creation, so the row shows the cell as it is before a list fills it.
    entries.push_back({"AllianceHelpViewCell", AllianceHelpViewCell::kLayout, "", Kind::Node,
                       [] { return AllianceHelpViewCell::create(); }, ""});
    entries.push_back({"AllianceSignCell", AllianceSignCell::kLayout, "", Kind::Node,
                       [] { return AllianceSignCell::create(0, true, true); }, ""});
    entries.push_back({"AllianceSignDetailed", AllianceSignDetailed::kLayout, "", Kind::Dialog,
                       [] { return AllianceSignDetailed::create(); }, ""});
    entries.push_back({"AllianceSignItemCell02", AllianceSignItemCell02::kLayout, "", Kind::Node,
                       [] { return AllianceSignItemCell02::create(); }, ""});
    // Needs no arguments either, but for another reason: the cell's init calls setData, which
    // reads the shared alliance record. What the row shows thus depends on the current player's
    // contribution and greenState.
    entries.push_back({"AllianceContriReWardCell", AllianceContriReWardCell::kLayout, "", Kind::Node,
                       [] { return AllianceContriReWardCell::create(); }, ""});
    // An empty reward array, no claim allowed and no step. The contribution section calls the same
    // create with its own rewards, the claimable state, the next step as text and 1 as the last
    // argument.
    entries.push_back({"HVRRwdShowDlg", HVRRwdShowDlg::kLayout, "", Kind::Dialog,
                       [] { return HVRRwdShowDlg::create(engine::Array::create(), false, "", 0); }, ""});
    // The layout has a name of its own here, unlike the rows that take it from a kLayout constant,
    // so a search for the class name does not lead to the layout.
    entries.push_back({"HVRAlertAddAllianceDlg", "AlertAddAllianceView", "", Kind::Dialog,
                       [] { return HVRAlertAddAllianceDlg::create(nullptr, 0); }, ""});
    // The class and layout names differ here as well. The argument 11 is the one
    // HVRJoinAllianceDlg is opened with too.
    entries.push_back({"HVRCreateAllianceDlg", "AllianceCreateAllianceView", "", Kind::Dialog,
                       [] { return HVRCreateAllianceDlg::create(11); }, ""});
    // Entered as a node and not as a dialog, with the place of the tip and its text both given by
    // the caller.
    entries.push_back({"HVRAllianceIntroTip", HVRAllianceIntroTip::kLayout, "", Kind::Node,
                       [] { return HVRAllianceIntroTip::create(true, engine::Vec2(0, 60), "A tip"); }, ""});
    // The alliance settings, their function cells and the language grid's languages.
    entries.push_back({"HVRUpdateAllianceInfoDlg", HVRUpdateAllianceInfoDlg::kLayout, "", Kind::Dialog,
                       [] { return HVRUpdateAllianceInfoDlg::create(-1); }, ""});
    entries.push_back({"HVRAllianceChangeFunCell", HVRAllianceChangeFunCell::kLayout, "", Kind::Node,
                       [] {
                           // kSettingIntro chooses which setting the cell stands for, and the
                           // alliance is again the player's own record by address, so a change
                           // made through the cell would reach the shared data.
                           return HVRAllianceChangeFunCell::create(
                               "115046", &HVRGlobalData::shared()->playerInfo.allianceInfo, kSettingIntro);
                       },
                       ""});
    // One language of the grid by itself: the first argument names it and the flag gives its
    // state, so no list view is needed to open it.
    entries.push_back({"HVRLangCell", HVRLangCell::kLayout, "", Kind::Node,
                       [] { return HVRLangCell::create("115601", true); }, ""});
    entries.push_back(omitted("HVRLangListView", "built in code in the language section of a settings cell, over "
                                                 "its host node (tests/alliancemanage opens it there)"));
    entries.push_back(omitted("HVRAllianceFlagCell", "built in code for the settings cell's flag grid, which no "
                                                     "setting shows"));
    // What the tile rings' buttons open, with the arguments the rings give.
    entries.push_back({"HVRAllianceInfoMemberDlg", HVRAllianceInfoMemberDlg::kLayout, "", Kind::Dialog,
                       [] { return HVRAllianceInfoMemberDlg::create("a-1", false, 1); }, ""});
    // The same order as the maker below: the index of the tile, then the mode.
    entries.push_back({"HVRAllianceTerritoryDlg", HVRAllianceTerritoryDlg::kLayout, "", Kind::Dialog,
                       [] { return HVRAllianceTerritoryDlg::create(721201, 1); }, ""});
    // Opens without an event. The maker passes the same null when "event" is missing or holds an
    // object of another class, so this row follows that path.
    entries.push_back({"HVRAllianceAcDlg", HVRAllianceAcDlg::kLayout, "", Kind::Dialog,
                       [] { return HVRAllianceAcDlg::create(nullptr); }, ""});
    entries.push_back({"HVRAllianceAcRdDlg", HVRAllianceAcRdDlg::kLayout, "", Kind::Dialog,
                       [] { return HVRAllianceAcRdDlg::create(); }, ""});
    entries.push_back({"AllianceActivityRewardCell", AllianceActivityRewardCell::kLayout, "", Kind::Node, [] {
                           // The numbers are stored as String objects, because a Dictionary holds
                           // engine objects and not plain integers; the cell has to read them back
                           // from text.
                           engine::Dictionary* reward = engine::Dictionary::create();
                           reward->setObject(engine::String::create("0"), "type");
                           reward->setObject(engine::String::create("1200"), "value");
                           return AllianceActivityRewardCell::create(reward);
                       }, ""});
    // Go by the kind and not by the name: this class is called a Dlg but is entered as a node. Its
    // event is a newly created one with nothing set.
    entries.push_back({"HVRAllianceActBossDlg", HVRAllianceActBossDlg::kLayout, "", Kind::Node,
                       [] { return HVRAllianceActBossDlg::create(HVRActivityEventObj::create()); }, ""});
    // The fort and resource point panels for a tile of the world's table, the fort's garrison row
    // and effects, the resource point's troop grid and the unlock conditions of a fort.
    entries.push_back({"TerritoryInformationView", TerritoryInformationView::kLayout, "", Kind::Dialog,
                       [] { return TerritoryInformationView::create(territoryTile()); }, ""});
    // Gets the tile by its index and not by reference, unlike the panels around it. The index is
    // the one territoryTile uses, so the two must be changed together.
    entries.push_back({"TerritoryInformationCell", TerritoryInformationCell::kLayout, "", Kind::Node,
                       [] { return TerritoryInformationCell::create(HVRYuanJunInfo::create(), nullptr, 0, 721201); }, ""});
    // Calls territoryTile for itself, so the row can be opened first or alone and does not rely on
    // the row above having filled the tile.
    entries.push_back({"TerritoryResourceInfoView", TerritoryResourceInfoView::kLayout, "", Kind::Dialog,
                       [] { return TerritoryResourceInfoView::create(territoryTile()); }, ""});
    entries.push_back({"TerritoryResourceDetailView", TerritoryResourceDetailView::kLayout, "", Kind::Dialog,
                       [] { return TerritoryResourceDetailView::create(territoryTile()); }, ""});
    // As with the pickers' base, the class is recorded with a reason so that its absence among the
    // rows that open is explained.
    entries.push_back(omitted("TerritoryResourcePanel", "the base of the two resource point panels; each is listed"));
    // The troop grid opens on an empty dictionary, so it has no troops to lay out.
    entries.push_back({"TerritoryResourceTroopInfo", TerritoryResourceTroopInfo::kLayout, "", Kind::Node,
                       [] { return TerritoryResourceTroopInfo::create(engine::Dictionary::create()); }, ""});
    entries.push_back({"TerritoryFunctionView", TerritoryFunctionView::kLayout, "", Kind::Dialog,
                       [] { return TerritoryFunctionView::create(2); }, ""});
    entries.push_back({"TerritoryFunctionCell", TerritoryFunctionCell::kLayout, "", Kind::Node,
                       [] { return TerritoryFunctionCell::create("10", "115373", "115374", "1", 1); }, ""});
    entries.push_back({"TerritoryUnlockTipsView", TerritoryUnlockTipsView::kLayout, "", Kind::Dialog,
                       [] { return TerritoryUnlockTipsView::create("Fort 2", 2); }, ""});
    // The territory list's section row (the forts, open) and a building row of a placed fort
    // beside a locked slot.
    entries.push_back({"HVRAllianceTerritoryInfoCell", HVRAllianceTerritoryInfoCell::kLayout, "", Kind::Node,
                       [] { return HVRAllianceTerritoryInfoCell::create(0, 1, true); }, ""});
    entries.push_back({"HVRAllianceTerritoryCell", HVRAllianceTerritoryCell::kLayout, "", Kind::Node,
                       [] {
                           // The placed fort of the pair: a type, a tile index of its own and its
                           // state, all set by hand because no reply is parsed here.
                           HVRAllianceTerritoryInfo* fort = HVRAllianceTerritoryInfo::create();
                           fort->type = HVRAllianceTerritoryInfo::kTypeTower;
                           fort->parsed = 1;
                           fort->pointId = 721201;
                           fort->stat = 2;
                           HVRAllianceTerritoryInfo* locked = HVRAllianceTerritoryInfo::create();
                           locked->type = HVRAllianceTerritoryInfo::kTypeTower;
                           // A slot without a place on the map has -1 as its point, where the fort
                           // beside it has a real tile index.
                           locked->pointId = -1;
                           locked->isLocked = true;
                           locked->count = 2;
                           // One row carries two slots, the placed fort first and the locked one
                           // second. Both have the type kTypeTower, so the type passed last fits
                           // either of them.
                           return HVRAllianceTerritoryCell::create(2, 0, 721201, fort, locked, fort->type);
                       },
                       ""});
    entries.push_back({"HVRCheckAllianceInfoDlg", HVRCheckAllianceInfoDlg::kLayout, "", Kind::Dialog,
                       [] {
                           // A local record that ends with this function, while the dialog lives
                           // on. The dialog can use the alliance later only through a copy of its
                           // own, not through a reference to this one.
                           HVRAllianceInfo alliance;
                           alliance.uid = "al-9";
                           alliance.name = "Iron Ford";
                           alliance.abbr = "IRF";
                           return HVRCheckAllianceInfoDlg::create(alliance);
                       },
                       ""});

    using R = HVRDictReader;
    // The makers are found by class name, so a key must match the text that callers ask for.
    // insert leaves a maker already stored under a name in place. The return type is written out
    // in each function because they build different classes but must share one signature.
    rows.makers.insert({
        // The player picker: "positionId", "mode", "giftId", "giftNameKey", and its "backTo".
        {"HVRAllianceInviteDlg", [](engine::Dictionary* args) -> engine::Node* {
             HVRAllianceInviteDlg* picker =
                     HVRAllianceInviteDlg::create(R::getInt(args, "positionId"), R::getInt(args, "mode"),
                                                  R::getString(args, "giftId"), R::getString(args, "giftNameKey"));
             // The way back is not an argument of create, so it is set afterwards, and just when
             // there is a picker to set it on.
             if (picker) picker->setBackTo(R::getInt(args, "backTo"));
             return picker;
         }},
        // The detail of a rally: its record under "info" (an HVRAllianceTeamInfo; none gives null).
        {"HVRAllianceWarDetailDlg", [](engine::Dictionary* args) -> engine::Node* {
             // Three cases end in null: no dictionary, no "info" in it, and an object there that
             // is not a rally. The cast checks the class at run time, so a wrong object is not
             // taken for a rally.
             auto* team = args ? dynamic_cast<HVRAllianceTeamInfo*>(args->objectForKey("info")) : nullptr;
             return HVRAllianceWarDetailDlg::create(team);
         }},
        // The rally wait-time chooser for the tile "tileIndex".
        {"HVRAllianceMassTeamDlg", [](engine::Dictionary* args) -> engine::Node* {
             // The dictionary carries the index as a number; the row above opens the same dialog
             // with a fixed one.
             return HVRAllianceMassTeamDlg::create(R::getInt(args, "tileIndex"));
         }},
        // The tile rings' dialogs: the alliance's members of "allianceId" ("tab", "mode"); the fort
        // placing at "index" ("mode"); the ruin activity "event" (an engine::Ref, none when missing).
        {"HVRAllianceInfoMemberDlg", [](engine::Dictionary* args) -> engine::Node* {
             // The dictionary has no bool here, so "tab" is a number and is compared with 0: 0
             // gives false, 1 gives true. The row's arguments would be written as allianceId
             // "a-1", tab 0 and mode 1.
             return HVRAllianceInfoMemberDlg::create(R::getString(args, "allianceId"), R::getInt(args, "tab") != 0,
                                                     R::getInt(args, "mode"));
         }},
        {"HVRAllianceTerritoryDlg", [](engine::Dictionary* args) -> engine::Node* {
             return HVRAllianceTerritoryDlg::create(R::getInt(args, "index"), R::getInt(args, "mode"));
         }},
        {"HVRAllianceAcDlg", [](engine::Dictionary* args) -> engine::Node* {
             // The dictionary is tested before it is asked for the key, since a maker can be
             // called without arguments. The checked cast then turns an object of another class
             // into null.
             return HVRAllianceAcDlg::create(args ? dynamic_cast<HVRActivityEventObj*>(args->objectForKey("event"))
                                                  : nullptr);
         }},
        // The donation to the alliance science "scienceId".
        {"HVRAllianceScienceDonateDlg", [](engine::Dictionary* args) -> engine::Node* {
             return HVRAllianceScienceDonateDlg::create(R::getInt(args, "scienceId"));
         }},
        // The resource trade with the ally "uid": asks for the ally's record and opens itself as a
        // full-screen view when it comes ("tileIndex", "cityLevel"); nothing to open now.
        {"HVRAllianceTradeDlg", [](engine::Dictionary* args) -> engine::Node* {
             // Just starts the request. The index and the level are handed over now because the
             // dictionary may be gone by the time the record arrives.
             HVRAllianceTradeDlg::createResurceTradeByUid(R::getString(args, "uid"), R::getInt(args, "tileIndex"),
                                                          R::getInt(args, "cityLevel"));
             // Null is the normal result of this maker and no sign of failure, so a caller must
             // not report an error or try again because of it.
             return nullptr;
         }},
        // The chat's openings: another alliance's page from its "alliance" dictionary; the join list
        // of "type".
        {"HVRCheckAllianceInfoDlg", [](engine::Dictionary* args) -> engine::Node* {
             // Starts from a default record, so fields that the dictionary does not bring keep
             // their defaults. Like the alliance in the row above, it is a local and ends when the
             // function returns.
             HVRAllianceInfo alliance;
             alliance.updateAllianceInfo(R::getDict(args, "alliance"));
             return HVRCheckAllianceInfoDlg::create(alliance);
         }},
        {"HVRJoinAllianceDlg", [](engine::Dictionary* args) -> engine::Node* {
             // Asks whether the key is there and does not test the value, so a given 0 is passed
             // on as 0 and just a missing "type" becomes 11, the same value the row uses.
             return HVRJoinAllianceDlg::create(R::has(args, "type") ? R::getInt(args, "type") : 11);
         }},
    });
}
