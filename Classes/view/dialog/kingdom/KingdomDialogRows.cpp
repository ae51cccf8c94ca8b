#include "view/HVRDialogRows.h"

#include "model/HVRServerListInfo.h"
#include "scene/world/HVRWorldController.h"
#include "view/dialog/kingdom/HVRFavoriteList.h"
#include "view/dialog/kingdom/HVRMinimapLayer.h"
#include "view/dialog/kingdom/HVRMoveToDlg.h"
#include "view/dialog/kingdom/HVRServerListLayer.h"
#include "view/dialog/kingdom/ManagerKingdomView.h"

namespace {

using Kind = HVRDialogEntry::Kind;
using hvr_dialog_rows::standIn;

}  // namespace

// The dialog registry's rows of view/dialog/kingdom/: its dialogs, views and cells, and their argument makers.
void kingdomDialogRows(HVRDialogRows& rows) {
    std::vector<HVRDialogEntry>& entries = rows.entries;
    entries.push_back(standIn("ManagerKingdomView", "the kingdom and throne"));
    entries.push_back({"HVRMinimapLayer", HVRMinimapLayer::kArrowLayout, "", Kind::Dialog, [] { return HVRMinimapLayer::create(); }, ""});
    entries.push_back({"HVRServerListLayer", HVRServerListLayer::kLayout, "", Kind::Dialog, [] { return HVRServerListLayer::create(); }, ""});
    entries.push_back({"HVRToggleServerLoading", HVRToggleServerLoading::kLayout, "", Kind::Dialog, [] {
                           HVRServerListInfo kingdom;
                           kingdom.id = 901;
                           kingdom.name = "Kingdom 901";
                           auto& kingdoms = HVRWorldController::getInstance()->serverList;
                           if (!HVRWorldController::getInstance()->getServerById(kingdom.id)) kingdoms.push_back(kingdom);
                           return HVRToggleServerLoading::create(kingdom.id);
                       }, ""});
    // The main screen's dialogs of later features.
    entries.push_back({"HVRMoveToDlg", HVRMoveToDlg::kLayout, "", Kind::Dialog, [] { return HVRMoveToDlg::create(); }, ""});
    entries.push_back({"HVRFavoriteList", HVRFavoriteList::kLayout, "", Kind::Dialog, [] { return HVRFavoriteList::create(); }, ""});
    entries.push_back({"HVRFavoriteListCell", HVRFavoriteListCell::kLayout, "", Kind::Node, [] {
                           HVRFavoriteTile tile;
                           tile.point = engine::Vec2(600, 600);
                           tile.name = "Iron hills";
                           tile.isNew = true;
                           return HVRFavoriteListCell::create(tile, nullptr);
                       }, ""});
}
