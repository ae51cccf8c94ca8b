#include "view/HVRDialogRows.h"

#include "model/HVRDictReader.h"
#include "model/HVRGlobalData.h"
#include "model/HVRMarchInfo.h"
#include "model/HVRWorldCityInfo.h"
#include "scene/world/HVRWorldController.h"
#include "view/world/HVRActBossDlg.h"
#include "view/world/HVRAllianceAreaView.h"
#include "view/world/HVRBaseTile.h"
#include "view/world/HVRCityCrashView.h"
#include "view/world/HVRFakeMapBtn.h"
#include "view/world/HVRFakeMarchCD.h"
#include "view/world/HVRFakeRescueMarch.h"
#include "view/world/HVRMonsterDetailDlg.h"
#include "view/world/HVRMoveCityDlg.h"
#include "view/world/HVRPlacementDialog.h"
#include "view/world/HVRResourceTileInfoDlg.h"
#include "view/world/HVRScoutDlg.h"
#include "view/world/HVRTerritoryTile.h"
#include "view/world/HVRThroneTile.h"
#include "view/world/HVRThroneTileLittle.h"
#include "view/world/HVRTrebuchetTile.h"
#include "view/world/HVRTilePopUps.h"
#include "view/world/HVRTroopInfoDlg.h"
#include "view/world/HVRTroopInfoPanel.h"
#include "view/world/HVRWildMonsterDlg.h"
#include "view/dialog/kingdom/KingdomAppointView.h"
#include "view/world/HVRWorldTileDialogs.h"

namespace {

using Kind = HVRDialogEntry::Kind;
using hvr_dialog_rows::omitted;
using hvr_dialog_rows::sampleTile;

// A kingdom ring over the sample tile of that type, seen from another kingdom.
template <typename Ring>
engine::Node* kingdomRing(Ring* (*create)(HVRWorldCityInfo&), WorldCityType type) {
    HVRPlayerInfo& player = HVRGlobalData::shared()->playerInfo;
    const int viewed = player.viewServerId;
    player.viewServerId = player.serverId + 1;
    HVRWorldCityInfo& tile = sampleTile();
    tile.cityType = type;
    Ring* ring = create(tile);
    player.viewServerId = viewed;
    return ring;
}

}  // namespace

// The dialog registry's rows of view/world/: its dialogs, views and cells, and their argument makers.
void worldViewRows(HVRDialogRows& rows) {
    std::vector<HVRDialogEntry>& entries = rows.entries;
    // The main screen's dialogs of later features.
    entries.push_back({"HVRCrossServerAlertView", HVRCrossServerAlertView::kLayout, "", Kind::Dialog,
                       [] { return HVRCrossServerAlertView::create(); }, ""});
    entries.push_back(omitted("HVRPlacementDialog", "the placement dialogs' base, opened as one of them"));
    entries.push_back({"HVRCityCrashView", HVRCityCrashView::kLayout, "", Kind::Node,
                       [] { return HVRCityCrashView::create(); }, ""});
    // The world's tile pop-ups and tile dialogs, each made for a sample tile.
    entries.push_back(omitted("HVRBaseTile", "the base of the tile rings; each ring is listed"));
    // The rings that build their buttons play the sequence of their count for the sample tile.
    entries.push_back({"HVRBlankTile", HVRBaseTile::kLayout, "FadeIn23", Kind::Node, [] { return HVRBlankTile::create(sampleTile()); }, ""});
    entries.push_back({"HVRPlayerTile", HVRBaseTile::kLayout, "FadeIn213", Kind::Node, [] { return HVRPlayerTile::create(sampleTile()); }, ""});
    entries.push_back({"HVRResourceTile", HVRBaseTile::kLayout, "FadeIn23", Kind::Node, [] { return HVRResourceTile::create(sampleTile()); }, ""});
    entries.push_back({"HVRMonsterTile", HVRBaseTile::kLayout, "FadeIn23", Kind::Node, [] { return HVRMonsterTile::create(sampleTile()); }, ""});
    entries.push_back(omitted("HVRTerritoryBaseTile", "the base of the fort and resource point rings; each is listed"));
    // A fort or resource point the table lacks rings as its own alliance's, building: two buttons.
    entries.push_back({"HVRTerritoryTile", HVRBaseTile::kLayout, "FadeIn23", Kind::Node, [] { return HVRTerritoryTile::create(sampleTile()); }, ""});
    entries.push_back({"HVRTerritoryResourceTile", HVRBaseTile::kLayout, "FadeIn23", Kind::Node,
                       [] { return HVRTerritoryResourceTile::create(sampleTile()); }, ""});
    // The kingdom's rings over the sample tile seen from another kingdom: the peace sets (two
    // buttons for the throne, one for a trebuchet and a facility).
    entries.push_back({"HVRThroneTile", HVRBaseTile::kLayout, "FadeIn23", Kind::Node,
                       [] { return kingdomRing(&HVRThroneTile::create, WORLD_CITY_THRONE); }, ""});
    entries.push_back({"HVRThroneTileLittle", HVRBaseTile::kLayout, "FadeIn25143", Kind::Node,
                       [] { return kingdomRing(&HVRThroneTileLittle::create, WORLD_CITY_KING_BUILD_1); }, ""});
    entries.push_back({"HVRTrebuchetTile", HVRBaseTile::kLayout, "FadeIn25143", Kind::Node,
                       [] { return kingdomRing(&HVRTrebuchetTile::create, WORLD_CITY_TREBUCHET); }, ""});
    entries.push_back({"HVROldBaseTile", HVROldBaseTile::kLayout, "", Kind::Node, [] { return HVROldBaseTile::create(sampleTile()); }, ""});
    entries.push_back({"HVRWildMonsterDlg", HVRWildMonsterDlg::kLayout, "", Kind::Dialog,
                       [] { return HVRWildMonsterDlg::create(sampleTile()); }, ""});
    entries.push_back({"HVRActBossDlg", HVRActBossDlg::kLayout, "", Kind::Dialog, [] { return HVRActBossDlg::create(sampleTile()); }, ""});
    entries.push_back({"HVRMoveCityDlg", HVRMoveCityDlg::kLayout, "", Kind::Dialog, [] {
                           HVRMoveCityDlg* dialog = HVRMoveCityDlg::create();
                           if (dialog) dialog->addMailUid("mail-1");
                           return dialog;
                       }, ""});
    entries.push_back({"HVRAllianceAreaView", HVRAllianceAreaView::kLayout, "", Kind::Dialog,
                       [] { return HVRAllianceAreaView::create("Fort", 721201); }, ""});
    entries.push_back({"HVRSuperMineDlg", HVRSuperMineDlg::kLayout, "", Kind::Dialog, [] { return HVRSuperMineDlg::create(1, 721201); }, ""});
    // What the tile rings' buttons open, with the arguments the rings give.
    entries.push_back({"HVRCrossServerMoveCityView", HVRCrossServerMoveCityView::kLayout, "", Kind::Dialog,
                       [] { return HVRCrossServerMoveCityView::create(); }, ""});
    entries.push_back({"HVRResourceTileInfoDlg", HVRResourceTileInfoDlg::kLayout, "", Kind::Dialog,
                       [] { return HVRResourceTileInfoDlg::create(sampleTile()); }, ""});
    entries.push_back({"ResourceTroopInfo", ResourceTroopInfo::kLayout, "", Kind::Node,
                       [] {
                           engine::Dictionary* row = engine::Dictionary::create();
                           row->setObject(engine::String::create("107003"), "armyId");
                           row->setObject(engine::String::create("1200"), "count");
                           return ResourceTroopInfo::create(row);
                       },
                       ""});
    entries.push_back({"HVRMonsterDetailDlg", HVRMonsterDetailDlg::kLayout, "", Kind::Dialog,
                       [] { return HVRMonsterDetailDlg::create(721201); }, ""});
    // The bookmark dialog a tile pop-up opens from its marker.
    entries.push_back({"HVRAddFavorite", HVRAddFavorite::kFavoriteLayout, "", Kind::Node,
                       [] { return HVRAddFavorite::create(721201, "Untitled", 0); }, ""});
    // The scout dialog of a tile pop-up; the state animation over an alliance building.
    entries.push_back({"HVRScoutDlg", "ScoutInfo", "", Kind::Node, []() -> engine::Node* {
                           auto* dialog = new HVRScoutDlg(sampleTile());
                           return engine::autoreleasedOrNull(dialog, dialog->init());
                       }, ""});
    entries.push_back({"HVRAAreaBuildCCB", "WordBuild", "FadeIn", Kind::Node,
                       [] { return HVRAAreaBuildCCB::create()->setCCBName("WordBuild"); }, ""});
    // The tutorial world's tile pop-up, march countdown row and rescue march.
    entries.push_back({"HVRFakeMapBtn", HVRFakeMapBtn::kLayout, "", Kind::Node, [] { return HVRFakeMapBtn::create(); }, ""});
    entries.push_back({"HVRFakeMarchCD", HVRFakeMarchCD::kLayout, "", Kind::Node,
                       [] { return HVRFakeMarchCD::create(4, true); }, ""});
    entries.push_back({"HVRFakeRescueMarch", HVRFakeRescueMarch::kLayout, "rescue", Kind::Node,
                       [] { return HVRFakeRescueMarch::create(); }, ""});
    // The troop panel over a march (a sample march of the player in the world's table), the
    // troop information dialog, its list and one cell.
    entries.push_back({"HVRTroopInfoPanel", HVRBaseTile::kLayout, "FadeIn213", Kind::Node, [] {
                           auto* march = HVRMarchInfo::create();
                           march->uuid = "sample-march";
                           march->ownerType = 0;
                           march->endTime = HVRWorldController::getInstance()->getTime() + 600000;
                           HVRWorldController::getInstance()->marchs[march->uuid] = march;
                           return HVRTroopInfoPanel::create(march->uuid);
                       }, ""});
    entries.push_back({"HVRTroopInfoDlg", HVROldBaseTile::kInfoLayout, "", Kind::Node,
                       [] { return HVRTroopInfoDlg::create("", false); }, ""});
    entries.push_back(omitted("HVRTroopInfoView", "built in code: a scroll list of HVRTroopArmyCell cells"));
    entries.push_back({"HVRTroopArmyCell", HVRTroopArmyCell::kLayout, "", Kind::Node,
                       [] { return HVRTroopArmyCell::create("Infantry", "1,000", "107001", ""); }, ""});

    using R = HVRDictReader;
    rows.makers.insert({
        // The tile rings' dialogs: the appointment of "uid", "name"; the ruin's monsters for "index".
        {"KingdomAppointView", [](engine::Dictionary* args) -> engine::Node* {
             return KingdomAppointView::create(R::getString(args, "uid"), R::getString(args, "name"));
         }},
        {"HVRMonsterDetailDlg", [](engine::Dictionary* args) -> engine::Node* {
             return HVRMonsterDetailDlg::create(R::getInt(args, "index"));
         }},
        // The information of the resource tile "index" in the world's tile table (an empty record
        // when the table has none; none is added).
        {"HVRResourceTileInfoDlg", [](engine::Dictionary* args) -> engine::Node* {
             const auto& tiles = HVRWorldController::getInstance()->cityTable;
             const auto tile = tiles.find(static_cast<uint32_t>(R::getInt64(args, "index")));
             return HVRResourceTileInfoDlg::create(tile != tiles.end() ? tile->second : HVRWorldCityInfo());
         }},
    });
}
