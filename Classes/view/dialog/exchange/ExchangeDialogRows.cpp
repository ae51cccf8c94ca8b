/*
 * Registers sample openings of the exchange dialogs, views and cells under their class names. An
 * entry pairs a name with its layout, its kind and a lambda that builds it from fixed arguments,
 * while omitted() entries give a reason instead. A second table, the makers, builds some of the
 * same classes from arguments the caller supplies in a dictionary. The lambdas do their work only
 * when called, so sample offers and the world time are read at opening and not at registration.
 */
#include "view/HVRDialogRows.h"

#include "model/HVRDictReader.h"
#include "model/HVRGlobalData.h"
#include "model/HVRGoldExchangeItem.h"
#include "view/dialog/exchange/ActivityBox.h"
#include "view/dialog/exchange/FirstPayView.h"
#include "view/dialog/exchange/GoldExchangeAdvertisingCell.h"
#include "view/dialog/exchange/GoldExchangeAdvertisingCommCell.h"
#include "view/dialog/exchange/GoldExchangeAdvertisingView.h"
#include "view/dialog/exchange/GoldExchangeAtvView.h"
#include "view/dialog/exchange/GoldExchangeFirstPayCell.h"
#include "view/dialog/exchange/GoldExchangeHallweenCell.h"
#include "view/dialog/exchange/GoldExchangeItemView.h"
#include "view/dialog/exchange/GoldExchangeMoreListView.h"
#include "view/dialog/exchange/GoldExchangeOfferPanel.h"
#include "view/dialog/exchange/GoldExchangeSaleCell.h"
#include "view/dialog/exchange/GoldExchangeSaleView.h"
#include "view/dialog/exchange/GoldExchangeView.h"
#include "view/dialog/exchange/GoldFirstPayView.h"
#include "view/dialog/exchange/HVRFreeListDlg.h"
#include "view/dialog/exchange/HVRRechargeActCell.h"
#include "view/dialog/exchange/HVRRechargeDlg.h"
#include "view/dialog/exchange/MonthCardAdvertisingCell.h"
#include "view/dialog/exchange/MonthCardBuyView.h"
#include "view/dialog/exchange/NewFirstPayCell.h"
#include "view/dialog/exchange/RechargeCell.h"

namespace {

using Kind = HVRDialogEntry::Kind;
using hvr_dialog_rows::omitted;
using hvr_dialog_rows::standIn;
using hvr_dialog_rows::registryOffer;

// A running limited sale of the picture kind, for the carousel's panels.
HVRGoldExchangeItem* registrySale(const char* popupImage) {
    // Starts from the common sample offer and overwrites only what makes it a running sale with
    // the wanted picture; other fields stay as registryOffer() gave them.
    HVRGoldExchangeItem* sale = registryOffer();
    sale->id = "9301";
    sale->type = HVRGoldExchangeItem::kTypeLimitedSale;
    sale->popupImage = popupImage;
    // One day ahead of the world time at the moment of opening. A fixed time would sooner or later
    // lie in the past and the sale would count as ended.
    sale->end = HVRGlobalData::shared()->getWorldTime() + 86400;
    return sale;
}

}  // namespace

// The dialog registry's rows of view/dialog/exchange/: its dialogs, views and cells, and their argument makers.
void exchangeDialogRows(HVRDialogRows& rows) {
    // An alias of the caller's list: rows are appended to whatever is already there.
    std::vector<HVRDialogEntry>& entries = rows.entries;
    entries.push_back(omitted("HVRLuaSaleHolder", "built in code: the empty node a Lua pack builds its sale view in"));
    entries.push_back(omitted("HVRRechargeActCell", "binds no layout: it hosts the offer view of the running offer "
                                                    "(tests/goldgifts opens it)"));
    // Taking the layout from the class constant keeps the row right when the class changes its
    // layout. Rows that spell the name out have to be updated by hand.
    entries.push_back({"HVRFreeListDlg", HVRFreeListDlg::kLayout, "", Kind::Dialog,
                       [] { return HVRFreeListDlg::create(9001); }, ""});
    entries.push_back({"RechargeLargeCell", RechargeLargeCell::kLayout, "", Kind::Node,
                       [] { return RechargeLargeCell::create(1, 200001, 2, 0, true); }, ""});
    entries.push_back({"GoldExchangeMoreListView", GoldExchangeMoreListView::kLayout, "", Kind::Dialog,
                       [] { return GoldExchangeMoreListView::create(9001, 0); }, ""});
    // The last argument is a bare node made on the spot, so the cell can be built without opening
    // a real screen around it.
    entries.push_back({"GoldExchangeMoreListCell", GoldExchangeMoreListCell::kLayout, "", Kind::Node,
                       [] { return GoldExchangeMoreListCell::create(200001, 2, 0, engine::Node::create()); }, ""});
    // No screen hosts the first-purchase rewards: opened here only.
    entries.push_back({"GoldFirstPayView", GoldFirstPayView::kLayout, "", Kind::Node,
                       [] { return GoldFirstPayView::create(0); }, ""});
    entries.push_back({"GoldFirstPayRewardCell", GoldFirstPayRewardCell::kLayout, "", Kind::Node,
                       [] { return GoldFirstPayRewardCell::create(5, 100, 0); }, ""});
    // The gold store; the rows and the month card are opened with a pack of the test's own.
    entries.push_back({"GoldExchangeView", GoldExchangeView::kLayout, "", Kind::Dialog,
                       [] { return GoldExchangeView::create(); }, ""});
    // registryOffer() is called inside the lambda, so the offer is asked for at each opening and
    // not once for the whole registry.
    entries.push_back({"GoldExchangeItemView", GoldExchangeItemView::kLayout, "", Kind::Node,
                       [] { return GoldExchangeItemView::create(registryOffer()); }, ""});
    // No screen of the store hosts the month-card row yet.
    entries.push_back({"MonthCardBuyView", MonthCardBuyView::kLayout, "", Kind::Node,
                       [] { return MonthCardBuyView::create(registryOffer(), false, engine::Node::create()); }, ""});
    // "u1" is a sample uid; the maker of the same name further down takes the real one from its
    // arguments.
    entries.push_back({"HVRRechargeDlg", HVRRechargeDlg::kLayout, "", Kind::Dialog,
                       [] { return HVRRechargeDlg::create(registryOffer(), "u1"); }, ""});
    entries.push_back(omitted("HVRRechargeCell", "built in code: a channel's picture, name, separator and arrow"));
    entries.push_back({"GoldExchangeAdvertisingView", GoldExchangeAdvertisingView::kLayout, "", Kind::Node,
                       [] { return GoldExchangeAdvertisingView::create(); }, ""});
    entries.push_back(omitted("GoldExchangeAdvertisingCell", "built in code: a page holding the panel of its offer"));
    entries.push_back(omitted("GoldExchangeOfferPanel", "the base of the carousel's festival and common panels"));
    // The layout name and the picture belong together here: this row names the throne layout and
    // so passes a sale whose picture is "throne". Changing one means checking the other.
    entries.push_back({"GoldExchangeHallweenCell", "GoldAdvertisingThroneCell", "", Kind::Node,
                       [] { return GoldExchangeHallweenCell::create(registrySale("throne")); }, ""});
    entries.push_back({"GoldExchangeAdvertisingCommCell", "GoldAdvertisingCommonCell", "", Kind::Node,
                       [] { return GoldExchangeAdvertisingCommCell::create(registrySale("1")); }, ""});
    // The carousel layout constant goes with the `true` argument; check both when either changes.
    entries.push_back({"MonthCardAdvertisingCell", MonthCardAdvertisingCell::kCarouselLayout, "", Kind::Node,
                       [] { return MonthCardAdvertisingCell::create(registryOffer(), true); }, ""});
    entries.push_back({"GoldExchangeSaleView", GoldExchangeSaleView::kLayout, "", Kind::Node,
                       [] { return GoldExchangeSaleView::create(registrySale("1"), 1); }, ""});
    entries.push_back({"GoldExchangeAtvView", GoldExchangeAtvView::kLayout, "", Kind::Node,
                       [] { return GoldExchangeAtvView::create(registrySale("1"), 0); }, ""});
    // The layout's name differs from the class's, so a search for the class name alone won't find
    // the layout.
    entries.push_back({"RechargeCell", "RechargeSaleCell", "", Kind::Node,
                       [] { return RechargeCell::create(1, 1000, 0); }, ""});
    entries.push_back({"GoldExchangeFirstPayCell", GoldExchangeFirstPayCell::kLayout, "", Kind::Node,
                       [] { return GoldExchangeFirstPayCell::create(registrySale("new_recharge"), 1); }, ""});
    // Opens the cell for reward 1; FirstPayView makes the same cell for rewards 1 to 4.
    entries.push_back({"NewFirstPayCell", NewFirstPayCell::kLayout, "", Kind::Node,
                       [] { return NewFirstPayCell::create(1); }, ""});
    // Needs no sample data, as the dialog takes no arguments and fills itself with fixed texts and
    // rewards.
    entries.push_back({"FirstPayView", FirstPayView::kLayout, "", Kind::Dialog, [] { return FirstPayView::create(); }, ""});
    entries.push_back({"GoldExchangeSaleCell", "GoldTongyongCell", "", Kind::Node,
                       [] { return GoldExchangeSaleCell::create(1, 1000, "1", 0, nullptr); }, ""});
    // The gift icon is made only while an offer runs: the row puts up a sale of its own.
    entries.push_back({"ActivityBox", "ActivitiesCoin", "", Kind::Node,
                       [] {
                           // ActivityBox::create() takes a kind and not an offer, and answers null
                           // when its own search finds none. The sale therefore has to be in the
                           // global table before the call on the last line. No picture is set
                           // here, and the row's "ActivitiesCoin" is the layout ActivityBox falls
                           // back to for pictures it doesn't know.
                           HVRGoldExchangeItem* sale = registryOffer();
                           sale->id = "9801";
                           sale->type = HVRGoldExchangeItem::kTypeLimitedSale;
                           // One hour ahead, so an offer without a cycle starts its countdown at
                           // 3600 seconds.
                           sale->end = HVRGlobalData::shared()->getWorldTime() + 3600;
                           // Stored under its id, so opening the row again replaces the entry
                           // "9801" and doesn't add a second one.
                           HVRGlobalData::shared()->goldExchange[sale->id] = sale;
                           return ActivityBox::create(0);
                       },
                       ""});

    using R = HVRDictReader;
    // Makers are looked up by the same class names as the entries, but take their values from the
    // caller. On a standard map, insert() keeps a maker already registered under a name, so a
    // duplicate here would not replace it.
    rows.makers.insert({
        // The web recharge of an offer: "offer" (the offer object) and "uid".
        {"HVRRechargeDlg", [](engine::Dictionary* args) -> engine::Node* {
             // The offer becomes null when there is no dictionary, no "offer" key, or an object of
             // another class under it. create() is called all the same, so the result for a null
             // offer is its decision.
             auto* offer = args ? dynamic_cast<HVRGoldExchangeItem*>(args->objectForKey("offer")) : nullptr;
             return HVRRechargeDlg::create(offer, R::getString(args, "uid"));
         }},
        // The contents list of a gold-store offer: "offerId", "variant".
        {"GoldExchangeMoreListView", [](engine::Dictionary* args) -> engine::Node* {
             // Both numbers come from the dictionary here, where the sample row above passes 9001
             // and 0.
             return GoldExchangeMoreListView::create(R::getInt(args, "offerId"), R::getInt(args, "variant"));
         }},
        // The gift list of an offer: "offerId".
        {"HVRFreeListDlg", [](engine::Dictionary* args) -> engine::Node* {
             return HVRFreeListDlg::create(R::getInt(args, "offerId"));
         }},
        // The recharge activity view: "kind".
        {"HVRRechargeActCell", [](engine::Dictionary* args) -> engine::Node* {
             // This class is among the omitted rows because it binds no layout, yet it can still
             // be built by name through this maker.
             return HVRRechargeActCell::create(R::getInt(args, "kind"));
         }},
    });
}
