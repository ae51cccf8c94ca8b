/*
 * Registers the kingdom dialogs and cells by name, each with its layout, a kind and a function
 * that builds a sample of it. kingdomDialogRows only appends to the caller's tables; a dialog
 * comes into being when one of the stored functions is run. Types that need a record get one from
 * the helpers in the anonymous namespace or fill one in place, so a sample does not depend on a
 * caller's data. Types without a layout of their own are entered with a reason instead of a
 * builder. The makers at the end are a second route, building a dialog from a dictionary of
 * arguments.
 */
#include "view/HVRDialogRows.h"

#include "model/HVRDictReader.h"

#include "model/FightInfo.h"
#include "model/HVROfficeInfo.h"
#include "model/HVRServerListInfo.h"
#include "model/HVRWorldCityInfo.h"
#include "scene/world/HVRWorldController.h"
#include "view/dialog/kingdom/CheckKingdomView.h"
#include "view/dialog/kingdom/FightInfoCell.h"
#include "view/dialog/kingdom/HVRFavoriteList.h"
#include "view/dialog/kingdom/HVRMinimapLayer.h"
#include "view/dialog/kingdom/HVRMoveToDlg.h"
#include "view/dialog/kingdom/HVRServerListLayer.h"
#include "view/dialog/kingdom/KingdomOfficalsCell.h"
#include "view/dialog/kingdom/KingdomRemoveAppointView.h"
#include "view/dialog/kingdom/KingChangePalaceView.h"
#include "view/dialog/kingdom/KingdomNameChangeView.h"
#include "view/dialog/kingdom/LittleFightInfoCell.h"
#include "view/dialog/kingdom/KingsGiftView.h"
#include "view/dialog/kingdom/KingsGiftViewLittle.h"
#include "view/dialog/kingdom/KingdomMailView.h"
#include "view/dialog/kingdom/KingdomAppointView.h"
#include "model/HVROfficeInfo.h"
#include "view/dialog/kingdom/LittleWarBuildInfoPopUpView.h"
#include "view/dialog/kingdom/LittleWarNoticeInfoView.h"
#include "view/dialog/kingdom/ManagerKingdomView.h"
#include "view/dialog/kingdom/WarBuildInfoPopUpView.h"
#include "view/dialog/kingdom/WarNoticeInfoView.h"

namespace {

using Kind = HVRDialogEntry::Kind;
using hvr_dialog_rows::sampleTile;

// The sample tile as the throne, a trebuchet or a facility.
HVRWorldCityInfo& kingdomTile(WorldCityType type) {
    // The tile is changed through a reference and not copied, so the type set here stays on the
    // object that sampleTile hands out. Each builder therefore sets its type immediately before it
    // creates its view, and the order in which rows are built does not matter.
    HVRWorldCityInfo& tile = sampleTile();
    tile.cityType = type;
    return tile;
}

// A row showing a bulletin line of the player's side.
template <typename Row>
Row* sampleLine() {
    // Works for FightInfo and LittleFightInfo because both have kind, side and text. The constants
    // come from FightInfo in either case, so both types have to give these values the same
    // meaning.
    Row* row = Row::create();
    row->kind = FightInfo::kBulletin;
    row->side = FightInfo::kOurs;
    row->text = "(NRW)Ann took the throne from Bob";
    return row;
}

// A sample office with a holder (autoreleased): an official's (216003) or a servant's (216012).
HVROfficeInfo* sampleOffice(int id) {
    HVROfficeInfo* office = HVROfficeInfo::create();
    office->id = id;
    // The servant flag follows from the id. The comparison is strict, so the last official id
    // itself still counts as an official: 216003 gives false and 216012 gives true.
    office->isServant = id > HVROfficeInfo::kLastOfficialId;
    // The name and the icon are derived from the id, so samples can be told apart on screen:
    // 216003 becomes "office216003" with the icon "icon_216003".
    office->name = "office" + std::to_string(id);
    office->icon = "icon_" + std::to_string(id);
    office->uid = "20001";
    office->playerName = "Ann";
    office->playerPic = "g044";
    office->abbr = "NRW";
    return office;
}

// A pack of two rewards, one given of three.
KingsGiftInfo* sampleGift() {
    // Serves the king's gift cell and the facility's gift cell alike; both setData calls take this
    // record.
    KingsGiftInfo* info = KingsGiftInfo::create();
    info->presentId = "7";
    info->pDialogId = "110122";
    info->usedCount = 1;
    info->total = 3;
    engine::Array* reward = engine::Array::create();
    // Yields two entries, {type 0, value 100} and {type 5, value 100}, so that a cell has to lay
    // out more than one kind of reward.
    for (int type : {0, 5}) {
        engine::Dictionary* entry = engine::Dictionary::create();
        entry->setObject(engine::Integer::create(type), "type");
        entry->setObject(engine::Integer::create(100), "value");
        reward->addObject(entry);
    }
    info->reward = reward;
    return info;
}

}  // namespace

// The dialog registry's rows of view/dialog/kingdom/: its dialogs, views and cells, and their argument makers.
void kingdomDialogRows(HVRDialogRows& rows) {
    // Bound by reference so that push_back reaches the caller's table; with a copy the rows would
    // be lost on return. Rows already there are kept, and a second call would append the whole set
    // again.
    std::vector<HVRDialogEntry>& entries = rows.entries;
    // The layout recorded here is the arrow's, kArrowLayout, and not a kLayout as in the other
    // rows.
    entries.push_back({"HVRMinimapLayer", HVRMinimapLayer::kArrowLayout, "", Kind::Dialog, [] { return HVRMinimapLayer::create(); }, ""});
    entries.push_back({"HVRServerListLayer", HVRServerListLayer::kLayout, "", Kind::Dialog, [] { return HVRServerListLayer::create(); }, ""});
    entries.push_back({"HVRToggleServerLoading", HVRToggleServerLoading::kLayout, "", Kind::Dialog, [] {
                           // The dialog is created from an id alone, so a kingdom with that id is
                           // first placed in the list shared through the world controller.
                           HVRServerListInfo kingdom;
                           kingdom.id = 901;
                           kingdom.name = "Kingdom 901";
                           // The reference matters: a plain auto would copy the list, and the
                           // added kingdom would never reach the controller.
                           auto& kingdoms = HVRWorldController::getInstance()->serverList;
                           // Keeps repeated builds from piling up duplicates: the first run finds
                           // no kingdom 901 and adds it, the second finds it and adds nothing. The
                           // sample stays in the shared list after the dialog is gone, and a real
                           // kingdom 901 would be used as it is.
                           if (!HVRWorldController::getInstance()->getServerById(kingdom.id)) kingdoms.push_back(kingdom);
                           return HVRToggleServerLoading::create(kingdom.id);
                       }, ""});
    // The war information of the throne and of a facility, their rows and notice pages.
    entries.push_back({"WarBuildInfoPopUpView", WarBuildInfoPopUpView::kLayout, "", Kind::Dialog,
                       [] { return WarBuildInfoPopUpView::create(kingdomTile(WORLD_CITY_THRONE)); }, ""});
    entries.push_back({"LittleWarBuildInfoPopUpView", LittleWarBuildInfoPopUpView::kLayout, "", Kind::Dialog,
                       [] { return LittleWarBuildInfoPopUpView::create(kingdomTile(WORLD_CITY_KING_BUILD_2)); }, ""});
    entries.push_back({"FightInfoCell", FightInfoCell::kLayout, "", Kind::Node, [] {
                           FightInfoCell* cell = FightInfoCell::create();
                           // A create that fails gives null; setData is then skipped and the null
                           // goes back to whoever asked for the sample. The other cell builders
                           // with a setData step follow the same pattern.
                           if (cell) cell->setData(sampleLine<FightInfo>(), -1);
                           return cell;
                       }, ""});
    entries.push_back({"LittleFightInfoCell", LittleFightInfoCell::kLayout, "", Kind::Node, [] {
                           LittleFightInfoCell* cell = LittleFightInfoCell::create();
                           if (cell) cell->setData(sampleLine<LittleFightInfo>(), -1);
                           return cell;
                       }, ""});
    entries.push_back({"WarNoticeInfoView", WarNoticeInfoView::kLayout, "", Kind::Dialog, [] { return WarNoticeInfoView::create(); }, ""});
    entries.push_back({"LittleWarNoticeInfoView", LittleWarNoticeInfoView::kLayout, "", Kind::Dialog,
                       [] { return LittleWarNoticeInfoView::create(); }, ""});
    // What the kingdom's rings open for the king's screens, keeping what they are handed.
    entries.push_back({"CheckKingdomView", CheckKingdomView::kLayout, "", Kind::Dialog, [] { return CheckKingdomView::create(0); }, ""});
    // The main screen's dialogs of later features.
    entries.push_back({"HVRMoveToDlg", HVRMoveToDlg::kLayout, "", Kind::Dialog, [] { return HVRMoveToDlg::create(); }, ""});
    entries.push_back({"HVRFavoriteList", HVRFavoriteList::kLayout, "", Kind::Dialog, [] { return HVRFavoriteList::create(); }, ""});
    entries.push_back({"HVRFavoriteListCell", HVRFavoriteListCell::kLayout, "", Kind::Node, [] {
                           // The record is a local that ends with the builder, so the cell may
                           // read it during create or keep a copy, but must not hold on to its
                           // address.
                           HVRFavoriteTile tile;
                           tile.point = engine::Vec2(600, 600);
                           tile.name = "Iron hills";
                           tile.isNew = true;
                           return HVRFavoriteListCell::create(tile, nullptr);
                       }, ""});
    // The king's management screen, the offices' cells and their holder pop-up.
    entries.push_back({"ManagerKingdomView", ManagerKingdomView::kLayout, "", Kind::Dialog, [] { return ManagerKingdomView::create(); }, ""});
    entries.push_back({"KingdomOfficalsCell", KingdomOfficalsCell::kLayout, "", Kind::Node,
                       [] { return KingdomOfficalsCell::create(sampleOffice(216003), nullptr, true); }, ""});
    // The id 216012 makes sampleOffice set isServant, which matches the cell type; the officials'
    // row above uses 216003 for the same reason.
    entries.push_back({"KingdomServantCell", KingdomServantCell::kLayout, "", Kind::Node,
                       [] { return KingdomServantCell::create(sampleOffice(216012), nullptr, false); }, ""});
    entries.push_back({"KingdomRemoveAppointView", KingdomRemoveAppointView::kLayout, "", Kind::Dialog,
                       [] {
                           // The pop-up does not own its record: the sample rides on it.
                           HVROfficeInfo* office = sampleOffice(216003);
                           KingdomRemoveAppointView* popUp = KingdomRemoveAppointView::create(office, true);
                           // The sample is autoreleased and would be freed soon after this builder
                           // returns, leaving the pop-up with a dangling pointer. setUserObject
                           // retains it until the pop-up is destroyed or is given another user
                           // object, so that slot must not be reused on this pop-up.
                           if (popUp) popUp->setUserObject(office);
                           return popUp;
                       }, ""});
    // The king's rename and palace choice.
    entries.push_back({"KingdomNameChangeView", KingdomNameChangeView::kLayout, "", Kind::Dialog, [] {
                           // Only the kingdom's name is filled in, as that is the field the rename
                           // view reads for its placeholder. A null record would be accepted too:
                           // the view then makes an empty one.
                           HVROfficeInfo* king = HVROfficeInfo::create();
                           if (king) king->kingdomName = "Northreach";
                           return KingdomNameChangeView::create(king);
                       }, ""});
    entries.push_back({"KingChangePalaceView", KingChangePalaceView::kLayout, "", Kind::Dialog,
                       [] { return KingChangePalaceView::create("304"); }, ""});
    // Keeps the type accounted for in the registry although it cannot be built from a layout; the
    // second argument says why.
    entries.push_back(hvr_dialog_rows::omitted("PalaceIconCell", "built in code: a palace page draws two sprites"));

    // The king's and the facility lords' gifts, their rows and histories.
    entries.push_back({"KingsGiftView", KingsGiftView::kLayout, "", Kind::Dialog, [] { return KingsGiftView::create(); }, ""});
    entries.push_back({"LittleKingsGiftView", LittleKingsGiftView::kLayout, "", Kind::Dialog,
                       [] { return LittleKingsGiftView::create(23); }, ""});
    entries.push_back(hvr_dialog_rows::omitted("KingsGiftInfo", "a gift pack record, no node"));
    entries.push_back(hvr_dialog_rows::omitted("LittleKingsGiftInfo", "a facility's gift pack record, no node"));
    entries.push_back({"KingsGiftCell", KingsGiftCell::kLayout, "", Kind::Node, [] {
                           KingsGiftCell* cell = KingsGiftCell::create();
                           if (cell) cell->setData(sampleGift());
                           return cell;
                       }, ""});
    entries.push_back({"LittleKingsGiftCell", LittleKingsGiftCell::kLayout, "", Kind::Node, [] {
                           LittleKingsGiftCell* cell = LittleKingsGiftCell::create();
                           if (cell) cell->setData(sampleGift(), 22);
                           return cell;
                       }, ""});
    entries.push_back({"GiftGiveHistoryView", GiftGiveHistoryView::kLayout, "", Kind::Dialog,
                       [] { return GiftGiveHistoryView::create(); }, ""});
    entries.push_back({"LittleGiftGiveHistoryView", LittleGiftGiveHistoryView::kLayout, "", Kind::Dialog,
                       [] { return LittleGiftGiveHistoryView::create(22); }, ""});
    entries.push_back({"KingsGiftHistoryCell", KingsGiftHistoryCell::kLayout, "", Kind::Node, [] {
                           KingsGiftHistoryCell* cell = KingsGiftHistoryCell::create();
                           // Both history cells receive finished strings, the line and its time,
                           // so the formatting is done before setData and not by this sample.
                           if (cell) cell->setData("(K)Ann gave Bob a pack", "2026-12-29  22:00");
                           return cell;
                       }, ""});
    entries.push_back({"LittleKingsGiftHistoryCell", LittleKingsGiftHistoryCell::kLayout, "", Kind::Node, [] {
                           LittleKingsGiftHistoryCell* cell = LittleKingsGiftHistoryCell::create();
                           if (cell) cell->setData("(K)Ann gave Bob a pack", "2026-12-29  22:00");
                           return cell;
                       }, ""});
    // The king's mail composer; no screen opens it yet.
    entries.push_back({"KingdomMailView", KingdomMailView::kLayout, "", Kind::Dialog,
                       [] { return KingdomMailView::create("icon_216000.png", "(NW)Northern Watch", "Tester"); }, ""});
    // The appointment of one player and its office rows.
    entries.push_back({"KingdomAppointView", KingdomAppointView::kLayout, "", Kind::Dialog,
                       [] { return KingdomAppointView::create("u-2", "Rival"); }, ""});
    entries.push_back({"KingdomAppointCell", KingdomAppointCell::kLayout, "", Kind::Node, [] {
                           // Built in place and not with sampleOffice, because that helper always
                           // adds a holder. Without one the office is vacant, and the row shows
                           // the office's own name, "Marshal".
                           HVROfficeInfo* office = HVROfficeInfo::create();
                           office->id = 216003;
                           office->name = "Marshal";
                           return KingdomAppointCell::create(office, nullptr);
                       }, ""});

    using R = HVRDictReader;
    // A standard map's insert leaves an existing key alone, so if a maker is already registered
    // under one of these names, the earlier one stays in force.
    rows.makers.insert({
        // The rename of the king's record "office" (the management screen hands it over).
        {"KingdomNameChangeView", [](engine::Dictionary* args) -> engine::Node* {
             // Null arguments, a missing "office" and an object of another type all end as a null
             // king. The view accepts that by creating an empty record, but the rename is then
             // written to that record and not to one the caller holds.
             return KingdomNameChangeView::create(
                 args ? dynamic_cast<HVROfficeInfo*>(args->objectForKey("office")) : nullptr);
         }},
        // The palace choice starting at "palaceId".
        {"KingChangePalaceView", [](engine::Dictionary* args) -> engine::Node* {
             // The palace id travels as text, in the same form as the "304" of the sample row.
             return KingChangePalaceView::create(R::getString(args, "palaceId"));
         }},
    });
}
