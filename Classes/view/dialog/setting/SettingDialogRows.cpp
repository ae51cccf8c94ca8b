#include "view/HVRDialogRows.h"

#include "model/HVRGlobalData.h"
#include "model/HVRPushSettingInfo.h"
#include "view/dialog/setting/HVRCDkeyDlg.h"
#include "view/dialog/setting/HVRLoginServiceDlg.h"
#include "view/dialog/setting/HVRInnerSettingDlg.h"
#include "view/dialog/setting/HVRPushSettingDlg.h"
#include "view/dialog/setting/HVRSettingDlg.h"
#include "view/dialog/setting/LanguageNewSettingView.h"
#include "view/dialog/setting/LanguageSettingView.h"

namespace {

using Kind = HVRDialogEntry::Kind;
using hvr_dialog_rows::omitted;
using hvr_dialog_rows::standIn;

// A kingdom of the server list, with the character's level there.
HVRServerInfo sampleServer() {
    HVRServerInfo server;
    server.id = 1;
    server.name = "Kingdom 1";
    server.ip = "127.0.0.1";
    server.port = 9933;
    server.zone = "HVR1";
    server.level = 12;
    return server;
}

// A push setting of kind 2, switched on, unless the game data holds one.
void samplePushSetting() {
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
    std::vector<HVRDialogEntry>& entries = rows.entries;
    // What the city's national flag opens.
    entries.push_back(standIn("LanguageSettingView", "the settings"));
    // The server list over a stored list (the first opening asks for it).
    entries.push_back({"HVRLoginServiceDlg", HVRLoginServiceDlg::kLayout, "", Kind::Dialog, [] {
                           auto& servers = HVRGlobalData::shared()->servers;
                           if (servers.empty()) servers[0] = sampleServer();
                           return HVRLoginServiceDlg::create(3);
                       }, ""});
    entries.push_back({"HVRServerListCell", HVRServerListCell::kLayout, "", Kind::Node,
                       [] { return HVRServerListCell::create(0, sampleServer()); }, ""});
    entries.push_back({"HVRCDkeyDlg", HVRCDkeyDlg::kLayout, "", Kind::Dialog, [] { return HVRCDkeyDlg::create(); }, ""});
    // The settings menu, its options, push notices and agent switch.
    entries.push_back({"HVRSettingDlg", HVRSettingDlg::kLayout, "", Kind::Dialog, [] { return HVRSettingDlg::create(); }, ""});
    entries.push_back({"SettingCell", SettingCell::kLayout, "", Kind::Node, [] { return SettingCell::create(3); }, ""});
    entries.push_back({"HVRInnerSettingDlg", HVRInnerSettingDlg::kLayout, "", Kind::Dialog,
                       [] { return HVRInnerSettingDlg::create(); }, ""});
    entries.push_back({"InnerCell", InnerCell::kLayout, "", Kind::Node, [] { return InnerCell::create(0); }, ""});
    entries.push_back(omitted("InnerSettingInfo", "the state of one option row, no screen"));
    // The push settings over one record of kind 2.
    entries.push_back({"HVRPushSettingDlg", HVRPushSettingDlg::kLayout, "", Kind::Dialog, [] {
                           samplePushSetting();
                           return HVRPushSettingDlg::create();
                       }, ""});
    entries.push_back({"HVRPushCell", HVRPushCell::kLayout, "", Kind::Node, [] {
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
