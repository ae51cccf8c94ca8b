// The main job's mail readers: a system mail added to the mail box without its detail, opened by
// its registry row and filled by the development server's "mail.read" (its fixture replies: the
// link, reward rows and button row), its reward collected by "mail.reward"; then two
// announcements against the app's version: a newer version (the store-page mode and its rows) and
// the running one with a reward (the collection mode, collected by "mail.reward"). Two lines;
// each step with --verbose.

#include <cstdio>
#include <string>

#include <nlohmann/json.hpp>

#include "DevServer.h"
#include "Engine.h"
#include "RunSteps.h"
#include "Ext/HVRDevice.h"
#include "base/JsonReader.h"
#include "command/CommandBase.h"
#include "controller/HVRDialogController.h"
#include "controller/HVRMailController.h"
#include "controller/HVRNetController.h"
#include "model/HVRGlobalData.h"
#include "model/HVRMailInfo.h"
#include "view/dialog/mail/HVRMailAnnounceDlg.h"
#include "view/dialog/mail/MailReadPopUpView.h"

using namespace engine;

namespace {

// A mail as the mail box receives it (every scalar a text), added without its detail.
HVRMailInfo* addListedMail(const nlohmann::json& fields) {
    // The fields go out as JSON text and come back through readJsonObject because addMail takes
    // the engine's Dictionary, not a nlohmann object.
    const std::string text = fields.dump();
    Dictionary* mail = readJsonObject(text.data(), text.size(), 8);
    // A null here and an unknown uid at the end look the same to the callers, which test the
    // returned record before using it.
    if (!mail) return nullptr;
    HVRMailController::getInstance()->addMail(mail, false, false);
    // readJsonObject hands its reference to the caller, so it is given back here, once addMail is
    // done with the dictionary.
    mail->release();
    // The stored record is looked up by uid, so the fields must carry one; without it the search
    // is for an empty uid.
    return HVRMailController::getInstance()->getHeldMail(fields.value("uid", ""));
}

// A null row, a missing child and a child that is no label all end as an empty string, because
// dynamic_cast passes a null pointer through.
std::string labelOf(Node* row, int tag) {
    auto* label = dynamic_cast<LabelProtocol*>(row ? row->getChildByTag(tag) : nullptr);
    return label ? label->getString() : std::string();
}

// Two rows named A and B with counts 5 and 10 give "[A x 5, B x 10]", and no rows give "[]". The
// tags are parameters because the reader and the announcement dialog each have their own
// constants.
std::string rowsOf(const std::vector<Node*>& rows, int nameTag, int countTag) {
    std::string text;
    for (Node* row : rows)
        text += (text.empty() ? "" : ", ") + labelOf(row, nameTag) + " x " + labelOf(row, countTag);
    return "[" + text + "]";
}

// The row's buttons by what they do, with their titles and places.
std::string buttonsOf(const MailReadPopUpView* view) {
    // Hidden buttons stay in the list with a "(hidden)" mark, so the text before and after
    // collecting can be compared button by button.
    std::string text;
    for (const ControlButton* button : view->getButtonRow()) {
        // The role comes from comparing pointers with the view's getters, not from the title.
        // "reply" is what remains when none of the three matches, so a new kind of button would be
        // printed as "reply" until it gets its own test.
        const char* role = button == view->getBlockButton()    ? "block"
                           : button == view->getRewardButton() ? "reward"
                           : button == view->getLikeButton()   ? "like"
                                                               : "reply";
        // The x position is cut to a whole number, so 120.7 prints as 120.
        text += (text.empty() ? "" : ", ") + std::string(role) + " \"" + button->getTitleForState(Control::State::NORMAL) +
                "\"" + (button->isVisible() ? "" : " (hidden)") + " at " +
                std::to_string(static_cast<int>(button->getPositionX()));
    }
    return "[" + text + "]";
}

// Any value other than the two named modes prints as "0 (nothing)".
const char* modeName(int mode) {
    return mode == HVRMailAnnounceDlg::kModeUpdate ? "1 (store page)"
           : mode == HVRMailAnnounceDlg::kModeReward ? "2 (collect)"
                                                     : "0 (nothing)";
}

}  // namespace

// The system mail comes first, and a failure to store or open it ends the run before the
// announcements are tried. The server parameter has no name because no reply is scripted here.
void runMailReaders(DevServer&, float interval, bool verbose) {
    HVRDialogController* dialogs = HVRDialogController::getInstance();
    // Every value is a text, numbers included. The rewardId holds two rewards parted by "|", each
    // with its fields parted by commas, and rewardStatus starts at "0" so that the status printed
    // after collecting shows whether it changed.
    const nlohmann::json systemMail = {{"uid", "mr-1"},        {"type", "2"},           {"status", "1"},
                                       {"title", "Tidings"},   {"fromName", "Herald"},  {"fromUid", "u-herald"},
                                       {"rewardStatus", "0"},  {"rewardId", "goods,200001,5|wood,0,10000"},
                                       {"createTime", "1700000000000"}};
    // The record is held for the whole run, since its detail flag and reward status are read again
    // many frames later.
    HVRSafeObject<HVRMailInfo> mail(addListedMail(systemMail));
    if (!mail) {
        std::printf("mail readers: the system mail was not stored\n");
        return;
    }
    // The reader is created by its class name, so its mail and mode travel in a dictionary under
    // these keys instead of as typed arguments.
    auto* args = Dictionary::create();
    args->setObject(mail.get(), "mail");
    args->setObject(Integer::create(0), "mode");
    // The cast gives null both when nothing was created and when the dialog is of another class;
    // one check covers the two.
    HVRSafeObject<MailReadPopUpView> reader(dynamic_cast<MailReadPopUpView*>(dialogs->createDialog("MailReadPopUpView", args)));
    if (!reader) {
        std::printf("mail readers: the reader was not opened\n");
        return;
    }
    dialogs->addDialogInView(reader.get(), true);
    // Nothing here sends "mail.read" itself; showing the reader leads to it, so the wait must
    // follow addDialogInView. The command name alone does not tell which mail was answered, hence
    // the test of this record's own flag, and the dialogs must be idle before a button is used.
    const bool read =
            stepUntil(interval, [&] { return answered("mail.read") && mail->isDetailLoaded && !dialogs->isBusy(); });
    // A wait that runs out does not stop the run: the line says "not answered" and goes on with
    // whatever the reader holds.
    std::string line = "mail readers: system mail " + mail->uid + (read ? " filled by \"mail.read\"" : " not answered") +
                       ": " + std::to_string(reader->getLinkTargets().size()) + " link(s)";
    for (const std::string& target : reader->getLinkTargets()) line += " " + target;
    line += ", rewards " + rowsOf(reader->getRewardRows(), MailReadPopUpView::kNameTag, MailReadPopUpView::kCountTag) +
            " (paper " + std::to_string(reader->getRewardHeight()) + " high), buttons " + buttonsOf(reader.get());
    if (verbose) {
        // Trailing line breaks are dropped so that the closing quote stays on the last line of
        // text: "Hi\n\n" becomes "Hi". The empty test comes first because back() must not be
        // called on an empty string.
        std::string body = reader->getBodyLabel() ? reader->getBodyLabel()->getString() : std::string();
        while (!body.empty() && body.back() == '\n') body.pop_back();
        std::printf("mail readers: body \"%s\"\n", body.c_str());
    }

    // The click handler is called directly, so this covers the request and its answer but not the
    // touch on the button.
    reader->onRewardClick();
    const bool collected = stepUntil(interval, [] { return answered("mail.reward"); });
    // Status and buttons are read again after the answer and before removeAllDialog, while the
    // reader is still on screen.
    line += std::string("; \"mail.reward\" ") + (collected ? "answered" : "not answered") + ": status " +
            std::to_string(mail->rewardStatus) + ", buttons " + buttonsOf(reader.get());
    std::printf("%s\n", line.c_str());
    dialogs->removeAllDialog();

    // The announcements against the running app's version.
    const std::string app = HVRDevice::getVersionName();
    std::string announced = "announcements (app " + app + "):";
    // The second entry takes the running version itself, so it matches whatever build runs this;
    // that is why version is a std::string while the other two fields are literals.
    const struct {
        const char* uid;
        std::string version;
        const char* rewardId;
    } announcements[] = {{"an-1", "99.0.0", "goods,200001,2"}, {"an-2", app, "wood,0,2500|goods,200001,1"}};
    for (const auto& a : announcements) {
        // Both records are alike except for uid, version and reward, so a difference in the mode
        // printed comes from these.
        HVRSafeObject<HVRMailInfo> record(addListedMail({{"uid", a.uid},
                                                         {"type", "16"},
                                                         {"status", "1"},
                                                         {"version", a.version},
                                                         {"rewardId", a.rewardId},
                                                         {"rewardStatus", "0"},
                                                         {"createTime", "1700000000000"}}));
        // An announcement that is not stored or gets no dialog is left out of the line, and the
        // other one is still tried.
        if (!record) continue;
        HVRSafeObject<HVRMailAnnounceDlg> dialog(HVRMailAnnounceDlg::create(record.get()));
        if (!dialog) continue;
        dialogs->addDialogInViewWithAnim(dialog.get(), true);
        // Its buttons wait for the slide-in.
        stepUntil(interval, [&] { return answered("mail.read") && record->isDetailLoaded && !dialogs->isBusy(); });
        // Mode and rows are read only after the wait above, when the detail has had its time to
        // arrive.
        announced += std::string(" ") + a.uid + " " + a.version + " mode " + modeName(dialog->getUpdateMode()) + " rows " +
                     rowsOf(dialog->getRewardRows(), HVRMailAnnounceDlg::kNameTag, HVRMailAnnounceDlg::kCountTag);
        if (verbose)
            std::printf("mail readers: %s text \"%s\", content %d high\n", a.uid,
                        dialog->getUpdateContent() ? dialog->getUpdateContent()->getString().c_str() : "",
                        dialog->getContentHeight());
        // Only the collection mode is pressed. In the other modes no "mail.reward" is expected,
        // and waiting for one would only use up the time limit.
        if (dialog->getUpdateMode() == HVRMailAnnounceDlg::kModeReward) {
            dialog->onUpdateBtnClick();
            const bool done = stepUntil(interval, [] { return answered("mail.reward"); });
            announced += std::string(", \"mail.reward\" ") + (done ? "answered" : "not answered") + ": status " +
                         std::to_string(record->rewardStatus) + ", button " +
                         (dialog->getUpdateButton() && dialog->getUpdateButton()->isVisible() ? "shown" : "hidden");
        }
        announced += ";";
        dialogs->removeAllDialog();
        stepUntil(interval, [] { return true; });
    }
    // Drops the ";" after the last announcement. The string is never empty here, as it starts with
    // the heading; if both entries were skipped, the heading's colon goes instead.
    announced.pop_back();
    std::printf("%s\n", announced.c_str());
}
