/*
 * Carries out what a report reader asks for its mail, mostly by sending a server command and
 * changing the record when the reply comes. The callbacks hold the record themselves, so a reply
 * still updates it after the reader has closed. The savePending and sharePending flags live on the
 * record, not on the dialog, so two readers of one mail share the same lock. Deleting and jumping
 * to a tile act at once and close dialogs.
 */
#include "view/dialog/mail/HVRReportActions.h"

#include <algorithm>

#include "Ext/ChatService/ChatServiceTarvel.h"
#include "Ext/HVRCommonUtils.h"
#include "Ext/HVRSafeObject.h"
#include "command/ChatCommands.h"
#include "command/MailCommands.h"
#include "controller/HVRDialogController.h"
#include "controller/HVRMailController.h"
#include "controller/HVRSceneController.h"
#include "controller/HVRWorldSeam.h"
#include "model/HVRGlobalData.h"
#include "model/HVRMailInfo.h"
#include "model/HVRRecordHelpers.h"
#include "scene/world/HVRWorldController.h"
#include "view/dialog/HVRBaseDialog.h"
#include "view/dialog/HVRYesNoDlg.h"

using namespace engine;
using HVRRecordHelpers::text;

namespace {

bool busy() { return HVRDialogController::getInstance()->isBusy(); }

// Runs the record's part of a reply whether the reader lives or not, then hands the result on.
CallFuncO* recordThen(std::function<void(Ref*)> record, CallFuncO* then) {
    // The holder is copied into the lambda, so the reader's callback lives until the reply comes.
    // It may be null.
    HVRSafeObject<CallFuncO> next(then);
    return CallFuncO::create(
            [record, next](Ref* result) {
                record(result);
                if (next) {
                    // The result is handed over before execute, so the reader's callback sees the
                    // same reply as the record's part, which has already run.
                    next->setObject(result);
                    next->execute();
                }
            },
            nullptr);
}

}  // namespace

void HVRReportActions::askDelete(const HVRMailInfo* mail, std::function<void()> confirmed) {
    if (!mail || busy()) return;
    // Every non-zero save value blocks the delete, before the question is asked.
    if (mail->save != 0) {
        HVRCommonUtils::flyHint("", "", text("105575"), 2, 3.0f);
        return;
    }
    HVRYesNoDlg::showYesDialog(text("105570"), false, std::move(confirmed));
}

void HVRReportActions::deleteMail(const HVRMailInfo* mail, HVRBaseDialog* reader) {
    if (!mail) return;
    // removeMail may drop the store's hold on the record and the reader's parents.
    HVRSafeObject<HVRMailInfo> keep(const_cast<HVRMailInfo*>(mail));
    HVRSafeObject<HVRBaseDialog> keepReader(reader);
    HVRMailController::getInstance()->removeMail(mail->uid, std::to_string(mail->type), -1);
    if (reader) HVRDialogController::getInstance()->goBackDialog(reader);
}

void HVRReportActions::deleteMailClosingAll(const HVRMailInfo* mail) {
    if (!mail) return;
    HVRSafeObject<HVRMailInfo> keep(const_cast<HVRMailInfo*>(mail));
    HVRMailController::getInstance()->removeMail(mail->uid, std::to_string(mail->type), -1);
    HVRDialogController::getInstance()->removeAllDialog();
}

bool HVRReportActions::toggleSave(HVRMailInfo* mail, CallFuncO* changed, CallFuncO* failed) {
    // savePending is tested on the record, so a second tap sends nothing until either reply has
    // cleared it.
    if (!mail || busy() || mail->savePending) return false;
    HVRSafeObject<HVRMailInfo> held(mail);
    // Taken before sending, so the reply flips the state the player tapped on: 1 becomes 0,
    // anything else becomes 1.
    const bool saved = mail->save == 1;
    CommandBase* command = nullptr;
    if (saved) {
        command = new MailCancelSaveCommand(mail->uid, mail->type);
    } else {
        // The limit matters only when adding; unsaving works with a full folder. Returning here
        // leaves savePending untouched, since no reply would come to clear it.
        if (HVRMailController::getInstance()->isMailFull(2)) {
            HVRCommonUtils::flyText("full", Color3B::RED, 0.5f);
            return false;
        }
        command = new MailSaveCommand(mail->uid, mail->type);
    }
    command->setSuccessCallback(recordThen(
            [held, saved](Ref*) {
                held->savePending = false;
                held->save = saved ? 0 : 1;
                HVRCommonUtils::flyHint("quest_icon_1.png", "", text(saved ? "105576" : "105575"), saved ? 1 : 2, 3.0f);
            },
            changed));
    command->setFailCallback(recordThen([held](Ref*) { held->savePending = false; }, failed));
    // Set before the send, so that no reply can clear the flag first and leave it stuck. The
    // command is not touched after sendAndRelease.
    mail->savePending = true;
    command->sendAndRelease();
    return true;
}

void HVRReportActions::collectReward(const HVRMailInfo* mail, CallFuncO* failed) {
    if (!mail || busy()) return;
    auto* command = new MailGetRewardCommand(mail->uid, mail->type);
    if (failed) command->setFailCallback(failed);
    command->sendAndRelease();
}

int HVRReportActions::shareMinutesLeft(const HVRMailInfo* mail) {
    if (!mail) return 0;
    // Computed in 64 bits and signed, so an end time already past gives a negative number and not
    // a huge one.
    const int64_t left = static_cast<int64_t>(mail->shareEndTime) - HVRGlobalData::shared()->getWorldTime();
    if (left < 0) return 0;
    // The started minute counts: 599 seconds left give 599 / 60 + 1 = 10, and 0 seconds left still
    // give 1.
    return static_cast<int>(std::max<int64_t>(1, left / 60 + 1));
}

bool HVRReportActions::share(HVRMailInfo* mail, const std::string& message, int post, const std::string& reportLang) {
    if (!mail || mail->sharePending) return false;
    // Zero minutes is false, so the hint appears only during the cool-down.
    if (const int minutes = shareMinutesLeft(mail)) {
        HVRCommonUtils::flyHint("", "", text("115276", {std::to_string(minutes)}), 2, 3.0f);
        return false;
    }
    HVRSafeObject<HVRMailInfo> held(mail);
    auto* command = new CountryChatCommand("al.msg", message, post, "", "", nullptr, "");
    command->putParam("reportUid", String::create(mail->uid));
    if (!reportLang.empty()) command->putParam("reportLang", String::create(reportLang));
    command->setSuccessCallback(CallFuncO::create(
            [held](Ref*) {
                held->sharePending = false;
                // The -1 offsets the +1 in shareMinutesLeft: right after a share 599 seconds are
                // left, shown as 10 minutes and not 11. After 600 seconds the difference is -1 and
                // sharing is free.
                held->shareEndTime = HVRGlobalData::shared()->getWorldTime() + kShareCoolDown - 1;
            },
            nullptr));
    command->setFailCallback(CallFuncO::create([held](Ref*) { held->sharePending = false; }, nullptr));
    mail->sharePending = true;
    command->sendAndRelease();
    return true;
}

void HVRReportActions::jumpToTile(int index) {
    ChatServiceTarvel::stopReturnToChat();
    HVRWorldController* world = HVRWorldController::getInstance();
    // Stored before either branch, so the tile is already known when the world scene is entered.
    world->openTileOnEnter = index;
    const Vec2 point = world->getPointByIndex(index);
    HVRSceneController* scenes = HVRSceneController::getInstance();
    if (scenes->getCurrentSceneId() == HVRSceneController::kWorldSceneId) {
        if (HVRWorldSeam* map = HVRWorldSeam::current()) map->gotoTilePoint(point, false);
    } else {
        scenes->gotoScene(HVRSceneController::kWorldSceneId, false, true,
                          static_cast<int>(HVRWorldController::getIndexByPoint(point)));
    }
    // Comes last because it also closes the reader that called; nothing of that reader is used
    // afterwards.
    HVRDialogController::getInstance()->removeAllDialog();
}
