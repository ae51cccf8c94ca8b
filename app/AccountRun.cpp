// The main job's account: Facebook bound from the account panel's bind page through the host's
// social kit against a scripted "user.bind" (the stored keys and "bindFlag"), the settings' server
// list with its rows, and a gift code redeemed against a scripted "activation.code" with its hint.

#include <cstdio>
#include <string>

#include <jni.h>

#include "DevServer.h"
#include "Engine.h"
#include "RunSteps.h"
#include "Ext/GUI/HVRLabel.h"
#include "Ext/GUI/HVRLabelTTF.h"
#include "command/NetResult.h"
#include "controller/HVRDialogController.h"
#include "model/HVRGlobalData.h"
#include "platform/JniHelper.h"
#include "view/dialog/HVRSetAccountDlg.h"
#include "view/dialog/setting/HVRCDkeyDlg.h"
#include "view/dialog/setting/HVRLoginServiceDlg.h"
#include "view/guiExt/FlyHint.h"

using namespace engine;

namespace {

// One setting of the host's stand-in, until its settings are read again.
void setHostSetting(const std::string& key, const std::string& value) {
    // A failed lookup returns without a message, so the caller goes on with the host's setting as
    // it was.
    JniMethodInfo method;
    if (!JniHelper::getStaticMethodInfo(method, "org/tarvel/ext/HostTest", "setSetting",
                                        "(Ljava/lang/String;Ljava/lang/String;)V"))
        return;
    jstring jkey = JniHelper::string2jstring(method.env, key);
    jstring jvalue = JniHelper::string2jstring(method.env, value);
    method.env->CallStaticVoidMethod(method.classID, method.methodID, jkey, jvalue);
    // JNI keeps local references until the native call returns to Java, so repeated calls from one
    // long run would pile them up; the two strings and the class reference are therefore released
    // by hand. DeleteLocalRef may be called while a Java exception is pending, which lets the
    // exception check come last.
    method.env->DeleteLocalRef(jkey);
    method.env->DeleteLocalRef(jvalue);
    method.env->DeleteLocalRef(method.classID);
    JniHelper::checkException(method.env);
}

// Walks the hint layer's children and keeps the text of the last FlyHint card that has one, so
// with several cards on screen the later child wins. No layer, no card or no text gives an empty
// string.
std::string shownHint() {
    Node* layer = FlyHint::hintLayer();
    if (!layer) return "";
    std::string text;
    for (Node* child : layer->getChildren())
        if (auto* card = dynamic_cast<FlyHint*>(child))
            if (card->getContentText()) text = card->getContentText()->getString();
    return text;
}

// Reads a key back from UserDefault, so the report shows what was stored and not what the bind
// page displays.
std::string stored(const char* key) { return UserDefault::getInstance()->getStringForKey(key); }

// Plays the bind as a user would: panel, bind page, Facebook button, then frames until the
// player's flag is set. The host setting and the scripted reply are put in place first, because
// the click at the end relies on both.
void bindFacebook(DevServer& server, float interval) {
    setHostSetting("fbLoginUser", "fb-7001|Main Tester");
    server.setReply("user.bind", nlohmann::json{{"status", "0"}});
    HVRDialogController* dialogs = HVRDialogController::getInstance();
    HVRSetAccountDlg* panel = HVRSetAccountDlg::create();
    if (!panel) {
        std::printf("account: no account panel\n");
        return;
    }
    panel->setReturnParent(false);
    dialogs->addDialogInView(panel, true, false);
    panel->onBindClick(nullptr, Control::EventType::TOUCH_UP_INSIDE);
    // onBindClick hands nothing back, so the page is fetched as the controller's current dialog.
    // The cast gives null when no dialog or one of another type is on top, and the step then ends
    // with its own message.
    auto* page = dynamic_cast<HVRSetAccountNextDlg*>(dialogs->getCurrentDialog());
    if (!page) {
        std::printf("account: the bind page did not open\n");
        return;
    }
    // Frames run between the click and the report, and the page could be closed in them. This
    // reference keeps the pointer valid for getFacebookTitle and is given back right after the
    // line is printed.
    page->retain();
    page->onFacebookClick(nullptr, Control::EventType::TOUCH_UP_INSIDE);
    // A wait that ends without the flag does not stop the step: the line is still printed, with
    // "not bound" and whatever keys are stored.
    const bool bound = stepUntil(interval, [] { return HVRGlobalData::shared()->playerInfo.bindFlag; });
    std::printf("account: Facebook %s through the host and \"user.bind\": facebookUserID \"%s\", FaceBook_Name \"%s\", "
                "bindFlag %s; the page's row \"%s\"\n",
                bound ? "bound" : "not bound", stored("facebookUserID").c_str(), stored("FaceBook_Name").c_str(),
                HVRGlobalData::shared()->playerInfo.bindFlag ? "true" : "false",
                page->getFacebookTitle() ? page->getFacebookTitle()->getString().c_str() : "");
    page->release();
    // Empties the setting again so that the scripted Facebook user does not outlast this step.
    setHostSetting("fbLoginUser", "");
    dialogs->removeAllDialog();
}

void printServerList(float interval) {
    HVRDialogController* dialogs = HVRDialogController::getInstance();
    HVRLoginServiceDlg* list = HVRLoginServiceDlg::create(3);
    if (!list) {
        std::printf("server list: no dialog\n");
        return;
    }
    dialogs->addDialogInView(list, true, false);
    // The table may not exist yet when the dialog has just been added, so frames run until it
    // does. The outcome is not checked here: a table that is still null makes the count 0 below,
    // and the line reads "0 rows: none".
    stepUntil(interval, [list] { return list->getTable() != nullptr; });
    std::string rows;
    HVRMultiColumnTableView* table = list->getTable();
    const ssize_t count = table ? list->numberOfCellsInTableView(table) : 0;
    for (ssize_t i = 0; i < count; ++i) {
        // The cells are asked of the dialog itself, index by index, and not of the table's visible
        // cells, so rows outside the visible part of the list are printed too.
        auto* cell = dynamic_cast<HVRServerListCell*>(list->gridAtIndex(table, i));
        // A cell of another type is left out of the text but stays in the count, so the printed
        // number can exceed the rows that follow it.
        if (!cell) continue;
        const bool current = HVRLoginServiceDlg::isCurrentServer(cell->getInfo());
        rows += (rows.empty() ? "" : "; ") + cell->getNameLabel()->getString() + " \"" +
                cell->getLevelLabel()->getString() + "\" at " + cell->getInfo().ip + ":" +
                std::to_string(cell->getInfo().port) + "/" + cell->getInfo().zone + (current ? " (current)" : "");
    }
    std::printf("server list: %zd rows: %s\n", count, rows.empty() ? "none" : rows.c_str());
    dialogs->removeAllDialog();
}

void redeemGiftCode(DevServer& server, float interval) {
    server.setReply("activation.code", nlohmann::json{{"result", "0"}});
    HVRCDkeyDlg* dialog = HVRCDkeyDlg::create();
    if (!dialog) {
        std::printf("gift code: no dialog\n");
        return;
    }
    // The wait below looks at the dialog after it may have closed itself. Without this reference,
    // leaving its parent could destroy it while the condition still calls getParent.
    dialog->retain();
    HVRDialogController::getInstance()->addDialog(dialog, false, true);
    dialog->getEditBox()->setText("WELCOME-2026");
    Director::getInstance()->mainLoop(interval);
    dialog->onBtnOkClick(nullptr, Control::EventType::TOUCH_UP_INSIDE);
    // Closing is recognised by the dialog having lost its parent, so it must have been added
    // before this point.
    const bool closed = stepUntil(interval, [dialog] { return dialog->getParent() == nullptr; });
    // "result 0" is fixed text that mirrors the scripted reply; it has to be changed together with
    // that reply. The hint and the closing are what is really observed.
    std::printf("gift code \"WELCOME-2026\": result 0, hint \"%s\", the dialog %s\n", shownHint().c_str(),
                closed ? "closed" : "still open");
    dialog->release();
}

}  // namespace

// The steps share one dialog controller and run one after another. The first two clear all dialogs
// when they complete, so the next one starts from an empty stack. The server list needs no
// scripted reply, hence no server argument.
void runAccount(DevServer& server, float interval) {
    bindFacebook(server, interval);
    printServerList(interval);
    redeemGiftCode(server, interval);
}
