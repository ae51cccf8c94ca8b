// The own rename through its dialog: a name typed into the field, each letter checked by a scripted
// "user.check.nickName", the field left, confirm pressed (the rename item when owned, else its
// price asked and accepted), and "user.modify.nickName" answered by the development server. One
// line: the name before and after, the check's verdict and what the rename cost.

#include <cstdio>
#include <string>

#include <nlohmann/json.hpp>

#include "RunSteps.h"
#include "DevServer.h"
#include "Engine.h"
#include "Ext/GUI/HVRInputFieldMultiLine.h"
#include "Ext/GUI/HVRLabel.h"
#include "Ext/HVRCommonUtils.h"
#include "controller/HVRDialogController.h"
#include "controller/HVRNetController.h"
#include "controller/HVRToolController.h"
#include "model/HVRGlobalData.h"
#include "model/HVRToolInfo.h"
#include "view/dialog/HVRChangeNickNameDlg.h"
#include "view/dialog/HVRYesNoDlg.h"

using namespace engine;
using nlohmann::json;

void runRename(DevServer& server, float interval) {
    const std::string wanted = "Lord Rennick";
    HVRGlobalData* data = HVRGlobalData::shared();
    const std::string before = data->playerInfo.name;
    const int goldBefore = data->playerInfo.gold;
    const int owned = HVRToolController::getInstance()->getToolInfoById(HVRChangeNickNameDlg::kRenameItem)->getCNT();
    server.setReply("user.check.nickName", {{"exist", "0"}, {"length", std::to_string(wanted.size())}});
    // Without the item the server charges its price.
    const int price = owned > 0 ? 0 : HVRCommonUtils::getGoldBuyItem(std::to_string(HVRChangeNickNameDlg::kRenameItem));
    server.setReply("user.modify.nickName", {{"gold", std::to_string(goldBefore - price)}});

    auto checksSeen = [&server] {
        size_t count = 0;
        for (const json& frame : server.received()) count += frame.value("cmd", std::string()) == "user.check.nickName";
        return count;
    };
    const size_t checksBefore = checksSeen();
    HVRDialogController* dialogs = HVRDialogController::getInstance();
    HVRChangeNickNameDlg* dialog = HVRChangeNickNameDlg::create("200021", "");
    if (!dialog || dialogs->addDialog(dialog, false, true) < 0) {
        std::printf("rename: not opened\n");
        return;
    }
    HVRSafeObject<HVRChangeNickNameDlg> kept(dialog);
    dialog->getInputField()->openIME();
    IMEDispatcher::sharedDispatcher()->dispatchInsertText(wanted);
    const bool checked = settle(interval);
    dialog->getInputField()->closeIME();
    const std::string verdict = dialog->getMessageLabel() ? dialog->getMessageLabel()->getString() : "-";
    const bool offered = dialog->getOkButton() && dialog->getOkButton()->isEnabled();
    if (!checked || !offered) {
        std::printf("rename: \"%s\" refused (%s): %s\n", wanted.c_str(), checked ? "checked" : "no reply",
                    verdict.c_str());
        dialogs->removeDialog(dialog, false);
        return;
    }
    dialog->onOkBtnClick();
    // Without the item the price is asked first.
    std::string paid = "the rename item";
    if (auto* ask = dynamic_cast<HVRYesNoDlg*>(dialogs->getCurrentDialog())) {
        paid = "its price in gold";
        ask->keyPressedBtnOk();
    }
    const bool answered = settle(interval);
    const std::string after = data->playerInfo.name;
    std::printf("rename: \"%s\" -> \"%s\" (%zu name checks, \"%s\", paid with %s; %d rename item%s owned, gold %d -> %d)%s\n",
                before.c_str(), after.c_str(), checksSeen() - checksBefore, verdict.c_str(), paid.c_str(), owned,
                owned == 1 ? "" : "s", goldBefore, data->playerInfo.gold,
                answered && after == wanted ? "" : ": the rename was not answered");
    if (kept->getParent()) dialogs->removeDialog(dialog, false);
    settle(interval);
}
