// The main job's scout report reader: a scout report added to the mail box without its content,
// opened by its registry row and filled by a scripted "mail.read" (a city of another alliance with
// every section the server can send), then shared into the alliance chat ("al.msg" with post 5 and
// "reportUid") and shared again at once, which shows the cool-down hint. One line; each section's
// title and rows with --verbose.

#include <cstdio>
#include <string>
#include <vector>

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
#include "view/dialog/mail/HVRDetectMailDlg.h"
#include "Ext/GUI/HVRLabel.h"
#include "view/guiExt/FlyHint.h"

using namespace engine;
using json = nlohmann::json;

namespace {

// The "params" of the last frame of the command the server received; an empty object when none.
json lastScoutParams(DevServer& server, const char* cmd) {
    // Unlike a search for the last frame alone, a later frame whose "params" is missing or not an
    // object does not replace an earlier match. The result is an object in every case, so callers
    // can use value() with defaults on it.
    json found = json::object();
    for (const json& frame : server.received())
        if (frame.is_object() && frame.value("cmd", std::string()) == cmd && frame.contains("params") &&
            frame["params"].is_object())
            found = frame["params"];
    return found;
}

// The text of the newest hint card on the window; empty when none shows.
std::string shownHint() {
    std::string found;
    Scene* scene = Director::getInstance()->getRunningScene();
    // With no running scene there is nothing to search, and the caller prints an empty hint.
    if (!scene) return found;
    // Walks the whole node tree with an explicit stack instead of recursion. It starts from a
    // scene known not to be null.
    std::vector<Node*> nodes{scene};
    while (!nodes.empty()) {
        Node* node = nodes.back();
        nodes.pop_back();
        // Hints are recognised by their class, wherever they hang in the tree; one without a
        // content text is passed over.
        if (auto* hint = dynamic_cast<FlyHint*>(node))
            if (hint->getContentText()) found = hint->getContentText()->getString();
        for (Node* child : node->getChildren()) nodes.push_back(child);
    }
    return found;
}

// The uid has to be that of the stored mail, as it becomes "u" in the content. The figures agree
// with each other: the two defending arms, 1200 and 300, add up to the "total" of 1500, and the
// single fort entry of 80 to its own. "about" appears as "1", as "0" and not at all (the first
// tower), so the reader meets each form.
json scoutContent(const std::string& uid) {
    return {{"u", uid},
            {"pointType", "1"},
            {"user", {{"name", "Bo"}, {"abbr", "ORC"}, {"uid", "dev-rival"}, {"lv", "17"}, {"pointId", "2406"}, {"shili", "2"}}},
            {"resource", {{"wood", "12345"}, {"wood_not_collected", "600"}, {"food", "8000"}, {"iron", "950"}}},
            {"cityDefValue", {{"cityDefValue", "1500"}, {"cityDefMax", "20000"}}},
            {"defence", {{"arms", {{{"id", "107001"}, {"num", "1200"}}, {{"id", "107003"}, {"num", "300"}}}},
                         {"total", "1500"}, {"about", "1"}}},
            {"rein_detail", {{{"name", "Cy"}, {"abbr", "ORC"}, {"pic", "g003"}, {"shili", "1"}}}},
            {"rein_about_detail", {{{{"armyId", "107002"}, {"count", "250"}, {"about", "1"}}}}},
            {"fort", {{"forts", {{{"id", "107191"}, {"num", "80"}}}}, {"total", "80"}, {"about", "0"}}},
            {"tower", {{{"level", "5"}}, {{"level", "4"}, {"about", "1"}}}},
            {"science", {{{"id", "220901"}}, {{"id", "220902"}}}},
            {"talent", {{{"id", "610901"}, {"level", "3"}}}},
            {"ability", {{{"id", "50910"}}}}};
}

}  // namespace

// The two shares depend on their order: the first has to be complete before the second click, or
// there would be no cool-down for the second to meet. Waits that give up are reported in the
// closing line and do not stop the run.
void runScoutReport(DevServer& server, float interval, bool verbose) {
    const json listed = {{"uid", "scout-1"}, {"type", "8"}, {"status", "0"}, {"createTime", "1700000000000"}};
    const std::string text = listed.dump();
    // The returned dictionary belongs to this function until release() below; addMail has to come
    // before that. If the text cannot be read, the run ends without printing.
    Dictionary* fields = readJsonObject(text.data(), text.size(), 8);
    if (!fields) return;
    HVRMailController::getInstance()->addMail(fields, false, false);
    fields->release();
    // Held to the end, since the waits test this mail's flags and the closing line prints its uid.
    HVRSafeObject<HVRMailInfo> mail(HVRMailController::getInstance()->getHeldMail("scout-1"));
    if (!mail) {
        std::printf("scout report: the report was not stored\n");
        return;
    }
    // Both replies are in place before the reader is created, so a request sent on opening already
    // finds its answer.
    server.setReply("mail.read", {{"result", json::array({scoutContent("scout-1")})}});
    server.setReply("al.msg", json::object());

    HVRDialogController* dialogs = HVRDialogController::getInstance();
    auto* args = Dictionary::create();
    // The reader is given the same mail object that the waits below watch, so the flags it sets
    // are seen there.
    args->setObject(mail.get(), "mail");
    args->setObject(Integer::create(0), "mode");
    // Null when nothing was created or when the dialog is of another class; either way the run
    // stops here.
    HVRSafeObject<HVRDetectMailDlg> reader(
            dynamic_cast<HVRDetectMailDlg*>(dialogs->createDialog("HVRDetectMailDlg", args)));
    if (!reader) {
        std::printf("scout report: the reader was not opened\n");
        return;
    }
    dialogs->addDialogInView(reader.get(), true);
    // Having no request in flight does not prove that one was sent, so the loaded flag and at
    // least one section are required too.
    const bool read = stepUntil(interval, [&] {
        return answered("mail.read") && mail->isDetailLoaded && !reader->getSections().empty();
    });
    // Runs after a failed wait as well, and then lists only the sections that are there.
    if (verbose)
        for (const HVRDetectMailDlg::Section& section : reader->getSections()) {
            std::printf("scout report:   %s \"%s\"\n", section.kind.c_str(), section.title.c_str());
            for (const std::string& row : section.rows) std::printf("scout report:     %s\n", row.c_str());
        }

    reader->onShareClick();
    // A shareEndTime above 0 shows that the first share has started the cool-down, which the
    // second click needs.
    const bool shared = stepUntil(interval, [&] { return answered("al.msg") && mail->shareEndTime > 0; });
    // Read before the second click, so that these are the parameters of the first share whatever
    // the second one does.
    const json share = lastScoutParams(server, "al.msg");
    reader->onShareClick();
    // A single frame passes between the second click and the search for the hint; no reply is
    // waited for.
    Director::getInstance()->mainLoop(interval);
    const std::string hint = shownHint();
    // Missing parameters fall back to 0, "?" and an empty text. The temporary string behind
    // c_str() lives until the printf call has finished, so it may be built inside the argument.
    std::printf("scout report: %s%s, %zu sections; %s; a second share: \"%s\"\n", mail->uid.c_str(),
                read ? " filled by \"mail.read\"" : " \"mail.read\" not answered", reader->getSections().size(),
                shared ? ("shared by \"al.msg\" post " + std::to_string(share.value("post", 0)) + " reportUid " +
                          share.value("reportUid", std::string("?")) + " \"" + share.value("msg", std::string()) + "\"")
                                 .c_str()
                       : "\"al.msg\" not answered",
                hint.c_str());
    // Closes the reader and lets one frame run before returning.
    dialogs->removeAllDialog();
    Director::getInstance()->mainLoop(interval);
}
