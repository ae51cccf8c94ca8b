/*
 * Carries commands whose name is chosen at run time and turns their replies into script calls,
 * callbacks and notifications. LuaCommand hands the reply's params back to the script under the
 * command's own name. SimpleCommand keeps the params, records handled deep links for the two
 * Branch commands, then runs the success callback.
 */
#include "command/CommonCommands.h"

#include "Ext/HVRCommonUtils.h"
#include "Ext/HVRDevice.h"
#include "Ext/HVRNotificationCenter.h"
#include "command/NetResult.h"
#include "controller/HVRLuaController.h"
#include "model/HVRDictReader.h"
#include "model/HVRGlobalData.h"

using namespace engine;

namespace {

const char kBranchLinkData[] = "Branch.LinkData";
const char kBranchInvite[] = "Branch.Invite";
const char kBranchMarkPrefix[] = "branch_link_";

}  // namespace

// --- LuaCommand ---

LuaCommand::LuaCommand(const std::string& name, Dictionary* info)
    : CommandBase(name, 0), m_name(name), m_info(info ? info : Dictionary::create()) {
    for (const auto& entry : *m_info) {
        // An entry skipped here is still in m_info, so the script finds it again in "infoDic".
        if (!entry.first.empty() && entry.second) putParam(entry.first, entry.second);
    }
}

bool LuaCommand::matchesReply(Dictionary* reply, Dictionary*) const { return HVRDictReader::has(reply, "params"); }

void LuaCommand::onSuccess(Dictionary* params) {
    // Both keys are added to the reply's own params, not to a copy.
    params->setObject(m_info.get(), "infoDic");
    params->setObject(String::createWithFormat("%ld", static_cast<long>(HVRGlobalData::shared()->getTimeStamp())),
                      "addingTime");
    HVRLuaController::backCMD(m_name, params);
}

// --- SimpleCommand ---

SimpleCommand::SimpleCommand(const std::string& name, int checkType, Dictionary* checkDict)
    : CommandBase(name, checkType, checkDict), m_name(name) {}

std::string SimpleCommand::branchMarkKey(const std::string& text) {
    return kBranchMarkPrefix + HVRCommonUtils::md5Hex(text);
}

void SimpleCommand::markBranchHandled(const std::string& text) {
    if (text.empty()) return;
    UserDefault::getInstance()->setStringForKey(branchMarkKey(text), "OK");
}

NetResult* SimpleCommand::onError(Dictionary* params) {
    m_params = params;
    showRawError(params);
    // A failure never reaches the caller as code 0.
    return NetResult::create(NetResult::kServerError, nullptr);
}

void SimpleCommand::onSuccess(Dictionary* params) {
    // Kept before the callback and the notification, so getParams() already answers inside both.
    m_params = params;
    UserDefault* store = UserDefault::getInstance();
    if (m_name == kBranchLinkData) {
        store->setStringForKey("BranchLinkData", "");
        // The marked text is the global's value when the reply arrives; the reply itself is not
        // consulted.
        markBranchHandled(g_theBranchLinkData);
        // markBranchHandled does not flush, so this one call covers both settings.
        store->flush();
    } else if (m_name == kBranchInvite) {
        markBranchHandled(g_theBranchLinkUrl);
        store->flush();
    }
    callSuccess(NetResult::createWithSuccess(params));
    if (!m_notifyKey.empty()) HVRNotificationCenter::sharedNotificationCenter()->postNotification(m_notifyKey);
}
