// The main job's world boss report: a type-30 report added to the mail box without its detail,
// opened by its registry row and filled by a scripted "mail.read" (the boss of
// devserver/fixtures/mail/findings.json, the player among its attackers), then its reward
// collected ("mail.reward"). One line: the boss's hit points, the player's share and the boxes;
// the attackers with --verbose.

#include <cstdio>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "DevServer.h"
#include "Engine.h"
#include "Ext/GUI/HVRLabel.h"
#include "RunSteps.h"
#include "base/JsonReader.h"
#include "command/CommandBase.h"
#include "controller/HVRDialogController.h"
#include "controller/HVRMailController.h"
#include "controller/HVRNetController.h"
#include "model/HVRGlobalData.h"
#include "model/HVRMailInfo.h"
#include "view/dialog/mail/WorldBossMailView.h"

using namespace engine;
using json = nlohmann::json;

namespace {

// Finds findings.json beside the mail push fixture by cutting the path after its last slash:
// "mail/push.json" gives "mail/" and so "mail/findings.json". Without a slash, rfind gives npos,
// npos + 1 wraps to 0 and the bare file name is used. Parsing runs with exceptions off, so a
// missing or malformed file gives an empty object, which the caller detects by the absent
// "attList".
json findingsFixture() {
    std::string path = HVR_MAIL_PUSH_FIXTURE;
    std::ifstream in(path.substr(0, path.rfind('/') + 1) + "findings.json");
    json parsed = json::parse(in, nullptr, false);
    return parsed.is_object() ? parsed : json::object();
}

// Gives "?" for a label the reader does not have, so the printed line keeps its shape.
std::string labelText(WorldBossMailView* reader, const char* member) {
    HVRLabel* label = reader->getText(member);
    return label ? label->getString() : std::string("?");
}

// "count/covered" of each filled box.
std::string boxes(WorldBossMailView* reader) {
    std::string text;
    // Boxes are numbered from 1, and kBoxes itself is included. A box without a number label, or
    // with an empty one, is left out, so two filled boxes with the second covered read "[2, 1
    // covered]".
    for (int box = 1; box <= WorldBossMailView::kBoxes; ++box) {
        HVRLabel* number = reader->getRewardNum(box);
        if (!number || number->getString().empty()) continue;
        LayerColor* cover = reader->getRewardCover(box);
        text += (text.empty() ? "" : ", ") + number->getString() + (cover && cover->isVisible() ? " covered" : "");
    }
    return "[" + text + "]";
}

// stepUntil for up to three of its spans: the replies come slower on a loaded machine.
template <typename Done>
bool settle(float interval, Done done) {
    // Returns at the first span in which the condition holds. A reply that never comes costs three
    // full spans before the answer is false.
    for (int span = 0; span < 3; ++span)
        if (stepUntil(interval, done)) return true;
    return false;
}

}  // namespace

// Stores a report without detail, opens it, lets "mail.read" fill it and then collects its reward.
// The two replies are shared with other runs, so they are saved before being replaced and put back
// on each exit after that point. The texts are read once after the fill and the boxes again after
// the collection, which makes the change visible in the printed line.
void runFindings(DevServer& server, float interval, bool verbose) {
    const json fixture = findingsFixture();
    json detail = fixture.value("contents", json::object()).value("30", json::object());
    if (!detail.is_object() || !detail.contains("attList")) {
        std::printf("world boss report: the fixture devserver/fixtures/mail/findings.json did not read\n");
        return;
    }
    // The fixture's player is the running player.
    const std::string player = HVRGlobalData::shared()->playerInfo.uid;
    // The attacker with the uid "u77" takes over the running player's uid, so that the report has
    // an entry for the player's own share.
    for (json& attacker : detail["attList"])
        if (attacker.value("uid", std::string()) == "u77") attacker["uid"] = player;
    // The detail carries the same id as the mail listed below, which is also the key for
    // getHeldMail.
    detail["u"] = "boss-1";
    // The listed mail has its reward entries but no boss detail, so the hit points and shares can
    // only come from "mail.read". Its "rewardStatus" starts at "0", and the wait after the button
    // press looks for 1.
    const json listed = {{"uid", "boss-1"}, {"type", "30"}, {"status", "0"}, {"createTime", "1700000000000"},
                         {"rewardId", "goods,200010,2|goods,200011,1|goods,200012,4"}, {"rewardStatus", "0"}};
    const std::string text = listed.dump();
    Dictionary* fields = readJsonObject(text.data(), text.size(), 8);
    if (!fields) return;
    HVRMailController::getInstance()->addMail(fields, false, false);
    // The dictionary from readJsonObject belongs to this function, so its reference is given up
    // once the mail controller has been handed it.
    fields->release();
    // The reader needs the HVRMailInfo that the controller made from the dictionary, so it is
    // looked up by uid. A null here means the report was not stored.
    HVRSafeObject<HVRMailInfo> mail(HVRMailController::getInstance()->getHeldMail("boss-1"));
    if (!mail) {
        std::printf("world boss report: the report was not stored\n");
        return;
    }
    // The fixture's replies come back after the run, for the runs that follow.
    const json readReply = server.replyOf("mail.read");
    const json rewardReply = server.replyOf("mail.reward");
    server.setReply("mail.read", {{"result", json::array({detail})}});
    // The fixture is const, so indexing it cannot add a missing key: the file must contain
    // "rewards". Only the "success" entry inside it has a default.
    server.setReply("mail.reward", fixture["rewards"].value("success", json::object()));

    HVRDialogController* dialogs = HVRDialogController::getInstance();
    auto* args = Dictionary::create();
    args->setObject(mail.get(), "mail");
    HVRSafeObject<WorldBossMailView> reader(
            dynamic_cast<WorldBossMailView*>(dialogs->createDialog("WorldBossMailView", args)));
    if (!reader) {
        std::printf("world boss report: the reader was not opened\n");
        // A null saved reply means none was scripted before. An empty object is set in its place,
        // here and at the end of the run.
        server.setReply("mail.read", readReply.is_null() ? json::object() : readReply);
        server.setReply("mail.reward", rewardReply.is_null() ? json::object() : rewardReply);
        return;
    }
    dialogs->addDialogInView(reader.get(), true);
    // An answered request alone is not enough, as the labels may still hold their initial text.
    // The wait also asks for the parsed boss detail and for a life label that has moved away from
    // "0.0%".
    const bool read = settle(interval, [&] {
        return answered("mail.read") && reader->getMail()->bossDetail && labelText(reader.get(), "m_monsterLifeText") != "0.0%";
    });
    // These texts are copied before the reward is collected, so the line can show the boxes both
    // before and after.
    const std::string life = labelText(reader.get(), "m_monsterLifeText");
    const std::string share = labelText(reader.get(), "m_killCountTxt");
    const std::string before = boxes(reader.get());
    if (verbose)
        for (const json& attacker : detail["attList"])
            std::printf("world boss report:   attacker %s%s, kill %s\n", attacker.value("name", std::string()).c_str(),
                        attacker.value("leader", std::string()) == "1" ? " (leader)" : "",
                        attacker["att"].value("kill", std::string()).c_str());
    reader->onGetRewardBtnPressed();
    const bool collected = settle(interval, [&] { return answered("mail.reward") && reader->getMail()->rewardStatus == 1; });
    std::printf("world boss report: %s%s: \"%s\" at %s hit points, own share %s; boxes %s, %s %s, button %s\n",
                mail->uid.c_str(), read ? " filled by \"mail.read\"" : " \"mail.read\" not answered",
                labelText(reader.get(), "m_monsterNameText").c_str(), life.c_str(), share.c_str(), before.c_str(),
                collected ? "collected by \"mail.reward\"" : "\"mail.reward\" not answered", boxes(reader.get()).c_str(),
                reader->getRewardBtn() && reader->getRewardBtn()->isEnabled() ? "on" : "off");
    // The dialogs are removed and one frame is run while the scripted replies are still set; the
    // earlier ones return only after that.
    dialogs->removeAllDialog();
    Director::getInstance()->mainLoop(interval);
    server.setReply("mail.read", readReply.is_null() ? json::object() : readReply);
    server.setReply("mail.reward", rewardReply.is_null() ? json::object() : rewardReply);
}
