// The main job's profile: the own profile opened (its name line, level and statistics rows, after
// its refresh from the development server's "get.power.info"), then a player blocked through the
// actions pop-up (its confirmation answered, the scripted "chat.lock") and the block list printed.
// Two lines; each statistics row and blocked player with --verbose.

#include <cstdio>
#include <string>

#include "DevServer.h"
#include "RunSteps.h"
#include "Engine.h"
#include "Ext/GUI/HVRLabel.h"
#include "controller/HVRDialogController.h"
#include "controller/HVRNetController.h"
#include "model/HVRChatShieldInfo.h"
#include "model/HVRGlobalData.h"
#include "model/HVRShieldInfo.h"
#include "view/dialog/HVRPlayerInfoBtnDlg.h"
#include "view/dialog/HVRRoleInfoDlg.h"
#include "view/dialog/HVRYesNoDlg.h"

using namespace engine;

namespace {

// A missing label gives an empty text, so the prints below need no checks of their own.
std::string textOf(HVRLabel* label) { return label ? label->getString() : std::string(); }

}  // namespace

void runProfile(DevServer& server, float interval, bool verbose) {
    HVRDialogController* dialogs = HVRDialogController::getInstance();
    HVRPlayerInfo& own = HVRGlobalData::shared()->playerInfo;
    // Counted before the profile is opened, so a request sent earlier in the run isn't taken for
    // this one: with 1 frame before, the wait needs a second.
    const size_t asked = framesOf(server, "get.power.info");
    HVRRoleInfoDlg* profile = HVRRoleInfoDlg::create(&own, 0);
    // A negative result means that the dialog was not added; like a failed creation, it ends the
    // run here, before the block list.
    if (!profile || dialogs->addDialogInView(profile, true) < 0) {
        std::printf("profile: the own profile was not opened\n");
        return;
    }
    // Keeps the profile for the reads below, whatever the frames in between do to the open
    // dialogs.
    HVRSafeObject<HVRRoleInfoDlg> held(profile);
    // Both conditions are needed: the frame count shows that the request reached the server, and
    // the idle net that nothing is still on its way. The result only adds a note to the line; the
    // rows are counted either way.
    const bool refreshed = stepUntil(interval, [&] { return framesOf(server, "get.power.info") > asked && netIdle(); });
    size_t rows = 0;
    if (Node* sheet = profile->getSheet())
        for (Node* child : sheet->getChildren())
            if (auto* row = dynamic_cast<RoleCell*>(child)) {
                // Only direct children of the sheet that are statistics rows count. With no sheet
                // the number stays 0.
                ++rows;
                if (verbose)
                    std::printf("  %s: %s\n", row->getNameLabel()->getString().c_str(),
                                row->getValueLabel()->getString().c_str());
            }
    std::printf("own profile: %s, %s, power %s, %zu statistics rows%s\n", textOf(profile->getNameLabel()).c_str(),
                textOf(profile->getLevelLabel()).c_str(), textOf(profile->getPowerLabel()).c_str(), rows,
                refreshed ? "" : " (get.power.info not answered)");
    // The profile is closed and a frame run before the pop-up, since the confirmation is later
    // looked for as the current dialog.
    dialogs->removeAllDialog();
    Director::getInstance()->mainLoop(interval);

    // A player blocked from the actions pop-up, once its confirmation is answered.
    HVRPlayerInfoBtnDlg* actions = HVRPlayerInfoBtnDlg::create("");
    if (!actions || dialogs->addDialog(actions, false, true) < 0) {
        std::printf("block list: the actions pop-up was not opened\n");
        return;
    }
    actions->InitCommonBtns("Spammer", "u-spam", true);
    // Taken before the button is pressed, for the same reason as the count for the profile.
    const size_t locks = framesOf(server, "chat.lock");
    // Sends the button's own touch event, so the action registered on it runs as it would for a
    // finger.
    if (ControlButton* block = actions->getBlockButton())
        block->sendActionsForControlEvents(Control::EventType::TOUCH_UP_INSIDE);
    // The confirmation is expected on top right after the press. If another dialog is there,
    // nothing is confirmed from here and the wait below decides what the line says.
    if (auto* confirmation = dynamic_cast<HVRYesNoDlg*>(dialogs->getCurrentDialog())) confirmation->keyPressedBtnOk();
    const bool answered = stepUntil(interval, [&] { return framesOf(server, "chat.lock") > locks && netIdle(); });
    Director::getInstance()->mainLoop(interval);
    Array* list = HVRGlobalData::shared()->chatShield.getList();
    std::string names;
    // The cast is unchecked, so the list must hold nothing but HVRShieldInfo objects.
    for (Ref* object : *list) {
        auto* entry = static_cast<HVRShieldInfo*>(object);
        names += (names.empty() ? "" : ", ") + entry->name;
        if (verbose) std::printf("  blocked: %s (%s, block id %s)\n", entry->name.c_str(), entry->uid.c_str(), entry->uuid.c_str());
    }
    // The players come from the shared data, not from the pop-up, so earlier blocks are listed
    // too.
    std::printf("block list after \"chat.lock\": %u players: %s%s\n", static_cast<unsigned>(list->count()), names.c_str(),
                answered ? "" : " (chat.lock not answered)");
    dialogs->removeAllDialog();
}
