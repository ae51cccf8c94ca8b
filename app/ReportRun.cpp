// The main job's report reader: a battle report added to the mail box without its content, opened
// by its registry row and filled by a scripted "mail.read" (a city attack of the player against a
// defender of another alliance, with plunder, honour and war effects), then saved ("mail.save")
// and shared into the alliance chat ("al.msg" with "reportUid"); its battle detail's rows. Two
// lines; each section and detail row with --verbose.

#include <chrono>
#include <cstdio>
#include <functional>
#include <string>
#include <thread>

#include <nlohmann/json.hpp>

#include "DevServer.h"
#include "Engine.h"
#include "base/JsonReader.h"
#include "command/CommandBase.h"
#include "controller/HVRDialogController.h"
#include "controller/HVRMailController.h"
#include "controller/HVRNetController.h"
#include "model/HVRDictReader.h"
#include "model/HVRGlobalData.h"
#include "model/HVRMailInfo.h"
#include "view/dialog/mail/HVRBattleReportMailDlg.h"
#include "view/dialog/mail/HVRMailBattleDetailDlg.h"
#include "view/dialog/mail/HVRMailPlayerCell.h"

using namespace engine;
using json = nlohmann::json;

namespace {

bool pumpReport(const std::function<bool()>& done, float interval) {
    for (int i = 0; i < 3000; ++i) {
        if (done()) return true;
        Director::getInstance()->mainLoop(interval);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return done();
}

// No command of the name waits for its answer any more.
bool reportAnswered(const char* cmd) {
    HVRNetController* net = HVRNetController::shared();
    for (const auto* queue : {&net->getSentQueue(), &net->getRequestQueue()})
        for (const auto& command : *queue)
            if (command->getCommand() == cmd) return false;
    return true;
}

// The last frame of the command the server received; null when none.
json lastFrame(DevServer& server, const char* cmd) {
    json found;
    for (const json& frame : server.received())
        if (frame.value("cmd", std::string()) == cmd) found = frame;
    return found;
}

const char* resultName(int result) { return result == 0 ? "won" : result == 1 ? "no winner" : "lost"; }

}  // namespace

void runReport(DevServer& server, float interval, bool verbose) {
    HVRGlobalData* data = HVRGlobalData::shared();
    const std::string player = data->playerInfo.uid;
    const json listed = {{"uid", "report-1"}, {"type", "4"}, {"status", "0"}, {"createTime", "1700000000000"}};
    const std::string text = listed.dump();
    Dictionary* fields = readJsonObject(text.data(), text.size(), 8);
    if (!fields) return;
    HVRMailController::getInstance()->addMail(fields, false, false);
    fields->release();
    HVRSafeObject<HVRMailInfo> mail(HVRMailController::getInstance()->getHeldMail("report-1"));
    if (!mail) {
        std::printf("report reader: the battle report was not stored\n");
        return;
    }
    const json content = {
            {"u", "report-1"},
            {"atkUser", {{"uid", player}, {"name", data->playerInfo.name}, {"alliance", "WLF"}, {"pointId", "1205"}}},
            {"defUser", {{"uid", "dev-rival"}, {"name", "Bo"}, {"alliance", "ORC"}, {"pointId", "2406"}}},
            {"warPoint", "2406"}, {"winner", player}, {"battleType", "1"},
            {"atkGen", json::array()}, {"defGen", json::array()},
            {"reward", {{{"t", "0"}, {"v", "1200"}}, {{"t", "1"}, {"v", "800"}}, {{"t", "2"}, {"v", "300"}}}},
            {"atkUserHonor", "12"}, {"defPowerLost", "2400"}, {"atkPowerLost", "300"},
            {"atkArmyTotal", {{"kill", "140"}, {"dead", "20"}, {"hurt", "35"}, {"num", "960"}}},
            {"defArmyTotal", {{"kill", "55"}, {"dead", "140"}, {"hurt", "60"}, {"num", "400"}}},
            {"atkWarEffect", {{{"601", "12"}, {"603", "40"}}}}, {"dfWarEffect", {{{"603", "300"}}}},
            {"atkReport", {{{"armId", "107003"}, {"num", "600"}, {"dead", "12"}, {"kill", "90"}, {"hurt", "20"}},
                           {{"armId", "107010"}, {"num", "360"}, {"dead", "8"}, {"kill", "50"}, {"hurt", "15"}}}},
            {"defReport", {{{"armId", "107001"}, {"num", "400"}, {"dead", "140"}, {"kill", "55"}, {"hurt", "60"}}}},
            {"defTowerKill", {{{"level", "3"}, {"kill", "6"}}}}};
    server.setReply("mail.read", {{"result", json::array({content})}});
    server.setReply("mail.save", json::object());
    server.setReply("al.msg", json::object());

    HVRDialogController* dialogs = HVRDialogController::getInstance();
    auto* args = Dictionary::create();
    args->setObject(mail.get(), "mail");
    args->setObject(Integer::create(0), "mode");
    HVRSafeObject<HVRBattleReportMailDlg> reader(
            dynamic_cast<HVRBattleReportMailDlg*>(dialogs->createDialog("HVRBattleReportMailDlg", args)));
    if (!reader) {
        std::printf("report reader: the battle report reader was not opened\n");
        return;
    }
    dialogs->addDialogInView(reader.get(), true);
    const bool read = pumpReport(
            [&] { return reportAnswered("mail.read") && mail->isDetailLoaded && reader->getSections().size() > 1; },
            interval);
    std::string sections;
    for (const auto& section : reader->getSections())
        sections += (sections.empty() ? "" : ", ") + section.kind + " " + std::to_string(static_cast<int>(section.height));
    if (verbose) {
        std::printf("report reader: \"%s\", \"%s\", %s, banner %s\n", reader->getMailTitle()->getString().c_str(),
                    reader->getAttackText()->getString().c_str(), resultName(reader->getReportResult()),
                    reader->getBannerPicture().c_str());
        for (const auto& section : reader->getSections())
            std::printf("report reader:   section %s, %d high at y %d\n", section.kind.c_str(),
                        static_cast<int>(section.height), static_cast<int>(section.node->getPositionY()));
        for (const auto* effects : {&reader->getAttackerEffects(), &reader->getDefenderEffects()})
            for (const BattleReportWarEffect& effect : *effects)
                std::printf("report reader:   %s effect %s %s\n", effects == &reader->getAttackerEffects() ? "attacker" : "defender",
                            effect.name.c_str(), HVRPlayerEffectCell::valueText(effect).c_str());
    }
    // The battle detail of the same record: its rows and their heights.
    std::string detailRows;
    size_t rowCount = 0;
    if (HVRMailBattleDetailDlg* detail = HVRMailBattleDetailDlg::create(mail.get())) {
        for (Ref* object : *detail->getData()) {
            auto* row = static_cast<Dictionary*>(object);
            const int height = static_cast<int>(HVRMailBattleDetailDlg::rowHeight(row));
            const std::string type = HVRDictReader::getString(row, "type");
            detailRows += (detailRows.empty() ? "" : ", ") + type + " " + std::to_string(height);
            ++rowCount;
            if (verbose)
                std::printf("report reader:   detail row %s \"%s\": %zu troop lines, %d high\n", type.c_str(),
                            HVRDictReader::getString(row, "palyerName").c_str(),
                            HVRMailPlayerCell::entryCount(row, "armList"), height);
        }
    }
    std::printf("report reader: battle detail of %s: %zu rows [%s]\n", mail->uid.c_str(), rowCount, detailRows.c_str());

    reader->onAddSaveClick();
    const bool saved = pumpReport([&] { return reportAnswered("mail.save") && mail->save == 1; }, interval);
    reader->onShareClick();
    const bool shared = pumpReport([&] { return reportAnswered("al.msg") && mail->shareEndTime > 0; }, interval);
    // No frame (a lost connection) reads as no parameters.
    const json frame = lastFrame(server, "al.msg");
    const json share = frame.is_object() ? frame.value("params", json::object()) : json::object();
    std::printf("report reader: battle report %s%s: \"%s\", \"%s\", %s; sections [%s]; %s; %s\n", mail->uid.c_str(),
                read ? " filled by \"mail.read\"" : " not answered", reader->getMailTitle()->getString().c_str(),
                reader->getAttackText()->getString().c_str(), resultName(reader->getReportResult()), sections.c_str(),
                saved ? "saved by \"mail.save\"" : "not saved",
                shared ? ("shared by \"al.msg\" with reportUid " + share.value("reportUid", std::string("?"))).c_str()
                       : "not shared");
    dialogs->removeAllDialog();
    Director::getInstance()->mainLoop(interval);
}
