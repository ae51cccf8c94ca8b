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
        if (!entry.first.empty() && entry.second) putParam(entry.first, entry.second);
    }
}

bool LuaCommand::handleRecieve(Dictionary* reply) {
    if (!reply || HVRDictReader::getString(reply, "cmd") != m_name || !reply->objectForKey("params")) return false;
    Dictionary* params = HVRCommonUtils::castDict(reply->objectForKey("params"));
    params->setObject(m_info.get(), "infoDic");
    params->setObject(String::createWithFormat("%ld", static_cast<long>(HVRGlobalData::shared()->getTimeStamp())),
                      "addingTime");
    HVRLuaController::backCMD(m_name, params);
    return true;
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

bool SimpleCommand::handleRecieve(Dictionary* reply) {
    if (!reply || HVRDictReader::getString(reply, "cmd") != m_name) return false;
    m_params = HVRCommonUtils::castDict(reply->objectForKey("params"));
    const std::string errorCode = HVRDictReader::getString(m_params.get(), "errorCode");
    if (!errorCode.empty()) {
        HVRCommonUtils::flyText(errorCode);
        // A failure never reaches the caller as code 0.
        callFail(NetResult::create(NetResult::kServerError, nullptr));
        return true;
    }
    UserDefault* store = UserDefault::getInstance();
    if (m_name == kBranchLinkData) {
        store->setStringForKey("BranchLinkData", "");
        markBranchHandled(g_theBranchLinkData);
        store->flush();
    } else if (m_name == kBranchInvite) {
        markBranchHandled(g_theBranchLinkUrl);
        store->flush();
    }
    callSuccess(NetResult::createWithSuccess(m_params.get()));
    if (!m_notifyKey.empty()) HVRNotificationCenter::sharedNotificationCenter()->postNotification(m_notifyKey);
    return true;
}
