// The main job's report reader: a battle report added to the mail box without its content, opened
// by its registry row and filled by a scripted "mail.read" (a city attack of the player against a
// defender of another alliance, with plunder, honour and war effects), then saved ("mail.save")
// and shared into the alliance chat ("al.msg" with "reportUid"). One line; each section with
// --verbose.

#include <cstdio>
#include <string>

#include <nlohmann/json.hpp>

#include "DevServer.h"
#include "Engine.h"
#include "RunSteps.h"
#include "base/JsonReader.h"
#include "command/CommandBase.h"
#include "controller/HVRDialogController.h"
#include "controller/HVRMailController.h"
#include "controller/HVRNetController.h"
#include "model/HVRGlobalData.h"
#include "model/HVRMailInfo.h"
#include "view/dialog/mail/HVRBattleReportMailDlg.h"

using namespace engine;
using json = nlohmann::json;

namespace {

// The last frame of the command the server received; an empty object when none.
json lastFrame(DevServer& server, const char* cmd) {
    json found = json::object();
    // The is_object test has to come first, because json::value throws on anything but an object.
    // The scan runs to the end and overwrites found on a match, so the latest frame of the command
    // wins.
    for (const json& frame : server.received())
        if (frame.is_object() && frame.value("cmd", std::string()) == cmd) found = frame;
    return found;
}

// Only 0 and 1 have texts of their own; every other value, a negative one included, reads as
// "lost".
const char* resultName(int result) { return result == 0 ? "won" : result == 1 ? "no winner" : "lost"; }

}  // namespace

// Runs the steps in a fixed order: store the mail, script the replies, open the reader, save,
// share. A wait that gives up does not end the run; the closing line then says which step was not
// answered. A mail or reader that is missing ends it early.
void runReport(DevServer& server, float interval, bool verbose) {
    HVRGlobalData* data = HVRGlobalData::shared();
    const std::string player = data->playerInfo.uid;
    const json listed = {{"uid", "report-1"}, {"type", "4"}, {"status", "0"}, {"createTime", "1700000000000"}};
    const std::string text = listed.dump();
    // The parser gets a pointer and a length, so text has to outlive this call. The dictionary
    // comes back with a reference that this function owns and gives up with release() once addMail
    // is done. A null result ends the run without a printed line.
    Dictionary* fields = readJsonObject(text.data(), text.size(), 8);
    if (!fields) return;
    HVRMailController::getInstance()->addMail(fields, false, false);
    fields->release();
    // Looked up again by uid, so a null here means that addMail did not keep the report. The
    // holder lives to the end of the function because the waits and the closing line read the mail
    // after many frames.
    HVRSafeObject<HVRMailInfo> mail(HVRMailController::getInstance()->getHeldMail("report-1"));
    if (!mail) {
        std::printf("report reader: the battle report was not stored\n");
        return;
    }
    // "u" repeats the uid of the stored mail, and the player's uid stands as both attacker and
    // winner. The empty general lists are spelled json::array() because a bare {} would become
    // null. Effect 603 occurs on both sides with different values (40 and 300), 601 on the
    // attacker's side only, so the two lists can be told apart in the output.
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
            {"atkWarEffect", {{{"601", "12"}, {"603", "40"}}}}, {"dfWarEffect", {{{"603", "300"}}}}};
    // The replies are set before the reader exists, so they are in place whenever it sends its
    // request. The content goes into "result" as an array of one.
    server.setReply("mail.read", {{"result", json::array({content})}});
    server.setReply("mail.save", json::object());
    server.setReply("al.msg", json::object());

    HVRDialogController* dialogs = HVRDialogController::getInstance();
    auto* args = Dictionary::create();
    args->setObject(mail.get(), "mail");
    args->setObject(Integer::create(0), "mode");
    // The cast gives null both when no dialog was created and when the name produced another
    // class, so the test below covers both.
    HVRSafeObject<HVRBattleReportMailDlg> reader(
            dynamic_cast<HVRBattleReportMailDlg*>(dialogs->createDialog("HVRBattleReportMailDlg", args)));
    if (!reader) {
        std::printf("report reader: the battle report reader was not opened\n");
        return;
    }
    dialogs->addDialogInView(reader.get(), true);
    // answered() is also true while nothing has been sent, so the loaded flag and the section
    // count have to confirm that the content arrived. With an interval of 0.5 the wait gives up
    // after six frames, at 3 s of game time.
    const bool read = stepUntil(interval, [&] { return answered("mail.read") && mail->isDetailLoaded && reader->getSections().size() > 1; });
    std::string sections;
    // Joins kind and height, the height cut to a whole number: 120.7 is printed as 120. After a
    // wait that gave up this lists whatever sections the reader has by then.
    for (const auto& section : reader->getSections())
        sections += (sections.empty() ? "" : ", ") + section.kind + " " + std::to_string(static_cast<int>(section.height));
    if (verbose) {
        std::printf("report reader: \"%s\", \"%s\", %s, banner %s\n", reader->getMailTitle()->getString().c_str(),
                    reader->getAttackText()->getString().c_str(), resultName(reader->getReportResult()),
                    reader->getBannerPicture().c_str());
        for (const auto& section : reader->getSections())
            std::printf("report reader:   section %s, %d high at y %d\n", section.kind.c_str(),
                        static_cast<int>(section.height), static_cast<int>(section.node->getPositionY()));
        // The label is chosen by comparing addresses, which relies on getAttackerEffects()
        // returning a reference to the same list at each call.
        for (const auto* effects : {&reader->getAttackerEffects(), &reader->getDefenderEffects()})
            for (const BattleReportWarEffect& effect : *effects)
                std::printf("report reader:   %s effect %s %s\n", effects == &reader->getAttackerEffects() ? "attacker" : "defender",
                            effect.name.c_str(), HVRPlayerEffectCell::valueText(effect).c_str());
    }
    // The battle detail rows join here.

    reader->onAddSaveClick();
    // The save flag is tested as well because answered() alone would also hold if the click had
    // sent nothing.
    const bool saved = stepUntil(interval, [&] { return answered("mail.save") && mail->save == 1; });
    reader->onShareClick();
    const bool shared = stepUntil(interval, [&] { return answered("al.msg") && mail->shareEndTime > 0; });
    const json frame = lastFrame(server, "al.msg");
    // contains() has to guard the [] here, since reading a missing key of a const json is
    // undefined. The fallback is an empty object, not null, so that share.value() below can return
    // its default instead of throwing.
    const json share = frame.contains("params") && frame["params"].is_object() ? frame["params"] : json::object();
    std::printf("report reader: battle report %s%s: \"%s\", \"%s\", %s; sections [%s]; %s; %s\n", mail->uid.c_str(),
                read ? " filled by \"mail.read\"" : " not answered", reader->getMailTitle()->getString().c_str(),
                reader->getAttackText()->getString().c_str(), resultName(reader->getReportResult()), sections.c_str(),
                saved ? "saved by \"mail.save\"" : "\"mail.save\" not answered",
                shared ? ("shared by \"al.msg\" with reportUid " + share.value("reportUid", std::string("?"))).c_str()
                       : "\"al.msg\" not answered");
    // One more frame runs after the dialogs are removed, before the caller goes on.
    dialogs->removeAllDialog();
    Director::getInstance()->mainLoop(interval);
}
