/*
 * Fills a dialog registry with entries that pair a screen's name and layout with a lambda that can
 * build it on demand. Adding the rows creates no view, since the lambdas run later, when something
 * asks for the screen. Lambdas that need arguments make small sample records themselves, and two
 * kinds of screen read shared game data, which is seeded first if it lacks what they need. Classes
 * without a screen of their own get a row that gives the reason instead. The moderator rows go
 * into the same vector, between the language rows and the settings rows.
 */
#include "view/HVRDialogRows.h"

#include "model/HVRGlobalData.h"
#include "model/HVRPlayerInfo.h"
#include "model/HVRPushSettingInfo.h"
#include "view/dialog/setting/HVRCDkeyDlg.h"
#include "view/dialog/setting/HVRLoginServiceDlg.h"
#include "view/dialog/setting/HVRInnerSettingDlg.h"
#include "view/dialog/setting/HVRPushSettingDlg.h"
#include "view/dialog/setting/HVRSettingDlg.h"
#include "view/dialog/setting/LanguageNewSettingView.h"
#include "view/dialog/setting/LanguageSettingView.h"
#include "view/dialog/setting/MODContactView.h"
#include "view/dialog/setting/MODView.h"

namespace {

using Kind = HVRDialogEntry::Kind;
using hvr_dialog_rows::omitted;

// A kingdom of the server list, with the character's level there.
HVRServerInfo sampleServer() {
    // Returned by value, so the stored server list and the list cell get separate records and a
    // change to one does not reach the other.
    HVRServerInfo server;
    server.id = 1;
    server.name = "Kingdom 1";
    server.ip = "127.0.0.1";
    server.port = 9933;
    server.zone = "HVR1";
    server.level = 12;
    return server;
}

// The moderator contact and panel, which nothing opens: their views, pop-ups and cells.
void moderatorDialogRows(std::vector<HVRDialogEntry>& entries) {
    // The lambda captures nothing, so it can outlive this function and be run more than once, with
    // a fresh create for each run.
    entries.push_back({"MODContactView", MODContactView::kLayout, "", Kind::Dialog, [] { return MODContactView::create(); }, ""});
    entries.push_back({"MODLanguageView2", MODLanguageView2::kLayout, "", Kind::Dialog, [] {
                           // The view takes its languages as an array of dictionaries, one per
                           // code with the code under "lang", so three codes give three entries in
                           // this order.
                           auto* list = engine::Array::create();
                           for (const char* code : {"en", "zh_CN", "ms"}) {
                               auto* entry = engine::Dictionary::create();
                               entry->setObject(engine::String::create(code), "lang");
                               list->addObject(entry);
                           }
                           return MODLanguageView2::create(list);
                       }, ""});
    entries.push_back({"MODLanguageViewCell", MODLanguageViewCell::kLayout, "", Kind::Node,
                       [] { return MODLanguageViewCell::create("de"); }, ""});
    entries.push_back({"IntroPopUpView", IntroPopUpView::kLayout, "", Kind::Dialog, [] { return IntroPopUpView::create(); }, ""});
    // MODView is built by hand here: nothrow new may give null, which is passed on as null, and
    // otherwise the result of init decides through the helper whether the caller gets the view.
    // The written return type makes both branches come out as a plain Node pointer.
    entries.push_back({"MODView", MODView::kLayout, "", Kind::Dialog, []() -> engine::Node* {
                           auto* view = new (std::nothrow) MODView();
                           return view ? engine::autoreleasedOrNull(view, view->init()) : nullptr;
                       }, ""});
    entries.push_back({"MODManagerPopUpView", MODManagerPopUpView::kLayout, "", Kind::Dialog,
                       [] { return MODManagerPopUpView::create(1); }, ""});
    entries.push_back({"MODCell", MODCell::kLayout, "", Kind::Node, [] {
                           // The record goes to the autorelease pool at once, so the lambda has
                           // nothing to free on return. Experience 1500 of 3000 puts the sample
                           // halfway through its level.
                           auto* moderator = new HVRPlayerInfo();
                           moderator->autorelease();
                           moderator->uid = "m1";
                           moderator->name = "Moderator";
                           moderator->level = 20;
                           moderator->exp = 1500;
                           moderator->maxExp = 3000;
                           return MODCell::create(moderator);
                       }, ""});
    // The kingdom button of the pop-up's grid has no layout; the pop-up's row builds it.
    entries.push_back(hvr_dialog_rows::omitted("ServerCell", "no layout: a button the moderator pop-up's grid builds"));
}

// A push setting of kind 2, switched on, unless the game data holds one.
void samplePushSetting() {
    // Bound by reference, because the new record must land in the shared game data that the push
    // screens work from. The loop skips null entries and stops at a record of type 2, so running
    // both push makers, or one of them twice, still adds a single sample and leaves a real setting
    // as it was.
    auto& settings = HVRGlobalData::shared()->pushSettings;
    for (const auto& setting : settings)
        if (setting && setting->type == 2) return;
    HVRPushSettingInfo* setting = HVRPushSettingInfo::create();
    setting->type = 2;
    setting->status = 1;
    setting->audio = 1;
    settings.emplace_back(setting);
}

}  // namespace

// The dialog registry's rows of view/dialog/setting/: its dialogs, views and cells, and their argument makers.
void settingDialogRows(HVRDialogRows& rows) {
    // A reference to the registry's own vector. Rows are appended in the order written here, and a
    // copy would lose them when the function returns.
    std::vector<HVRDialogEntry>& entries = rows.entries;
    // The server list over a stored list (the first opening asks for it).
    entries.push_back({"HVRLoginServiceDlg", HVRLoginServiceDlg::kLayout, "", Kind::Dialog, [] {
                           auto& servers = HVRGlobalData::shared()->servers;
                           // Seeds the shared list just when it is empty, so servers that were
                           // already received stay untouched and a second run finds the first
                           // run's sample.
                           if (servers.empty()) servers[0] = sampleServer();
                           return HVRLoginServiceDlg::create(3);
                       }, ""});
    // Cells are registered as Node and full views as Dialog, the split that the other rows of this
    // function and of the moderator rows keep too.
    entries.push_back({"HVRServerListCell", HVRServerListCell::kLayout, "", Kind::Node,
                       [] { return HVRServerListCell::create(0, sampleServer()); }, ""});
    entries.push_back({"HVRCDkeyDlg", HVRCDkeyDlg::kLayout, "", Kind::Dialog, [] { return HVRCDkeyDlg::create(); }, ""});
    // The language picker (the settings' language entry) and the flag picker (the city's flag).
    entries.push_back({"LanguageSettingView", LanguageSettingView::kLayout, "", Kind::Dialog,
                       [] { return LanguageSettingView::create(false); }, ""});
    entries.push_back({"LanguageSettingAndTranslationCell", LanguageSettingAndTranslationCell::kLayout, "", Kind::Node,
                       [] { return LanguageSettingAndTranslationCell::create("1", false); }, ""});
    entries.push_back({"LanguageSettingCell", LanguageSettingCell::kLayout, "", Kind::Node,
                       [] { return LanguageSettingCell::create("12", false); }, ""});
    entries.push_back({"LanguageTranslationCell", LanguageTranslationCell::kLayout, "", Kind::Node, [] {
                           // The cell reads its language from a dictionary, so both values are
                           // wrapped as engine strings: a text id under "name" and the language
                           // code under "type".
                           auto* item = engine::Dictionary::create();
                           item->setObject(engine::String::create("102913"), "name");
                           item->setObject(engine::String::create("en"), "type");
                           return LanguageTranslationCell::create(item);
                       }, ""});
    moderatorDialogRows(entries);
    // The settings menu, its options, push notices and agent switch.
    entries.push_back({"HVRSettingDlg", HVRSettingDlg::kLayout, "", Kind::Dialog, [] { return HVRSettingDlg::create(); }, ""});
    entries.push_back({"SettingCell", SettingCell::kLayout, "", Kind::Node, [] { return SettingCell::create(3); }, ""});
    entries.push_back({"HVRInnerSettingDlg", HVRInnerSettingDlg::kLayout, "", Kind::Dialog,
                       [] { return HVRInnerSettingDlg::create(); }, ""});
    entries.push_back({"InnerCell", InnerCell::kLayout, "", Kind::Node, [] { return InnerCell::create(0); }, ""});
    entries.push_back(omitted("InnerSettingInfo", "the state of one option row, no screen"));
    // The push settings over one record of kind 2.
    entries.push_back({"HVRPushSettingDlg", HVRPushSettingDlg::kLayout, "", Kind::Dialog, [] {
                           // Must run before create, so that a record of type 2 is already in the
                           // game data when the dialog is built.
                           samplePushSetting();
                           return HVRPushSettingDlg::create();
                       }, ""});
    entries.push_back({"HVRPushCell", HVRPushCell::kLayout, "", Kind::Node, [] {
                           // The cell is asked for by type 2 rather than handed a record, so the
                           // matching record has to exist first.
                           samplePushSetting();
                           return HVRPushCell::create(2);
                       }, ""});
    entries.push_back({"LanguageNewSettingView", LanguageNewSettingView::kLayout, "", Kind::Dialog,
                       [] { return LanguageNewSettingView::create(false); }, ""});
    entries.push_back({"LanguageNewSettingAndTranslationCell", LanguageNewSettingAndTranslationCell::kLayout, "",
                       Kind::Node, [] { return LanguageNewSettingAndTranslationCell::create("0", false); }, ""});
    entries.push_back({"LanguageNewSettingCell", LanguageNewSettingCell::kLayout, "", Kind::Node,
                       [] { return LanguageNewSettingCell::create("17", false); }, ""});
}
