/*
 * Carries a request from its construction to its single outcome. The constructor fills the
 * parameter dictionary, send() passes the command to the network controller, and handleRecieve()
 * later decides whether a reply belongs to it and routes it to onSuccess() or onError(). Results
 * reach the caller through two callback slots, each emptied before it fires.
 */
#include "command/CommandBase.h"

#include <cstdio>

#include "Ext/HVRCommonUtils.h"
#include "command/NetResult.h"
#include "controller/HVRGameController.h"
#include "controller/HVRNetController.h"
#include "model/HVRDictReader.h"
#include "model/HVRGlobalData.h"
#include "model/HVRRecordHelpers.h"

using namespace engine;

CommandBase::CommandBase(const std::string& command, int checkType, Dictionary* checkDict)
    : m_command(command), m_checkType(checkType), m_data(Dictionary::create()), m_checkDict(checkDict) {
    // 24 bytes hold any 64-bit value: at most 20 characters and the terminator.
    char seconds[24];
    std::snprintf(seconds, sizeof seconds, "%ld", static_cast<long>(HVRGlobalData::shared()->getWorldTime()));
    putParam("cmdBaseTime", String::create(seconds));
}

CommandBase::~CommandBase() {
    m_failCallback = nullptr;
    m_successCallback = nullptr;
    m_checkDict = nullptr;
    m_data = nullptr;
}

void CommandBase::send() { HVRNetController::shared()->send(this); }

void CommandBase::putParam(const std::string& key, Ref* object) { m_data->setObject(object, key); }

void CommandBase::putSecretParam(const std::string& key, Ref* object) {
    putParam(key, object);
    m_secretKeys.push_back(key);
}

void CommandBase::forgetSecrets() {
    // The dictionary can have been replaced or cleared through setData, hence the test. A second
    // call finds no keys and does nothing.
    for (const std::string& key : m_secretKeys)
        if (m_data) m_data->removeObjectForKey(key);
    m_secretKeys.clear();
}

void CommandBase::sendAndRelease() {
    // The controller must take its own reference first; after release() the creator may no longer
    // use the command.
    send();
    release();
}

void CommandBase::setCallback(CallFuncO* callback) {
    setSuccessCallback(callback);
    setFailCallback(callback);
}

void CommandBase::cancel() {
    setSuccessCallback(nullptr);
    setFailCallback(nullptr);
}

namespace {

// Runs a callback taken out of its slot; the reference keeps it alive while it runs.
void run(const HVRSafeObject<CallFuncO>& callback, Ref* result) {
    callback->setObject(result);
    callback->execute();
}

}  // namespace

// The slot is cleared before the call, so a callback fires once even if it sends or cancels again.
void CommandBase::callSuccess(Ref* result) {
    // Holds its own reference, since clearing the slot may drop the last other one.
    HVRSafeObject<CallFuncO> callback(getSuccessCallback());
    if (!callback) return;
    setSuccessCallback(nullptr);
    run(callback, result);
}

void CommandBase::callFail(Ref* result) {
    HVRSafeObject<CallFuncO> callback(getFailCallback());
    if (!callback) return;
    setFailCallback(nullptr);
    run(callback, result);
}

// --- replies ---

bool CommandBase::handleRecieve(Dictionary* reply) {
    if (!reply) return false;
    const std::string cmd = HVRDictReader::getString(reply, "cmd");
    if (!claimsName(cmd)) return false;
    // Comes before matchesReply(), so a command that requires params claims every malformed reply
    // of its name.
    if (requiresParams() && !dynamic_cast<Dictionary*>(reply->objectForKey("params"))) {
        logMessage("%s: a reply without a params dictionary was refused", replyName().c_str());
        m_answered = true;
        removeWaitInterface();
        onRefused();
        return true;
    }
    Dictionary* params = HVRCommonUtils::castDict(reply->objectForKey("params"));
    // Nothing has been changed yet, so an unmatched reply can still be offered to the next
    // command.
    if (!matchesReply(reply, params)) return false;
    // Set before the handlers run, so one that sends the same request again is not stopped by the
    // duplicate check.
    m_answered = true;
    m_replyCmd = cmd;
    const ErrorTest test = errorTest();
    // An "errorCode" holding the empty text is a success under kErrorCodeText but an error under
    // kErrorCodeKey; kNoErrorTest leaves both sides false.
    const bool failed = (test == kErrorCodeText && !errorCode(params).empty()) ||
                        (test == kErrorCodeKey && HVRDictReader::has(params, "errorCode"));
    if (!failed) {
        onSuccess(params);
        return true;
    }
    // The spinner goes first: the error is shown above nothing, and a callback may show a new one.
    removeWaitInterface();
    // The reference keeps the result alive while the callback runs.
    HVRSafeObject<NetResult> result(onError(params));
    if (result) callFail(result.get());
    return true;
}

bool CommandBase::matchesReply(Dictionary*, Dictionary*) const { return true; }

void CommandBase::onSuccess(Dictionary* params) { callSuccess(NetResult::createWithSuccess(params)); }

NetResult* CommandBase::onError(Dictionary* params) {
    showErrorText(params);
    return nullptr;
}

std::string CommandBase::errorCode(Dictionary* params) { return HVRDictReader::getString(params, "errorCode"); }

void CommandBase::showErrorText(Dictionary* params) {
    HVRCommonUtils::flyText(HVRRecordHelpers::text(errorCode(params)), Color3B::RED, 0.5f);
}

void CommandBase::showRawError(Dictionary* params) { HVRCommonUtils::flyText(errorCode(params), Color3B::RED, 0.5f); }

void CommandBase::removeWaitInterface() {
    if (HVRGameController* game = HVRGameController::existingInstance()) game->removeWaitInterface();
}
