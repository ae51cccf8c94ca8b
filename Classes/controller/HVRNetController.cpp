#include "controller/HVRNetController.h"

#include <algorithm>
#include <vector>

#include "Ext/HVRConnectionNotifications.h"
#include "Ext/HVRNetBridge.h"
#include "Ext/HVRNotificationCenter.h"
#include "command/CCBoolean.h"
#include "command/CommandBase.h"
#include "command/HVRAsyncTask.h"
#include "command/LoginCommands.h"
#include "command/NetResult.h"
#include "command/PushBase.h"
#include "model/HVRClock.h"
#include "model/HVRGlobalData.h"

using namespace engine;

namespace {

constexpr int kReplyTimeoutSeconds = 60;
constexpr float kPendingSendInterval = 0.5f;

using CommandList = std::list<HVRSafeObject<CommandBase>>;

Scheduler* scheduler() { return Director::getInstance()->getScheduler(); }

bool contains(const CommandList& list, CommandBase* command) {
    return std::find(list.begin(), list.end(), command) != list.end();
}

// The value of an engine boolean or of the program's own boolean; false when it is neither.
bool readBoolean(Ref* value, bool& out) {
    if (auto* flag = dynamic_cast<Bool*>(value)) {
        out = flag->getValue();
        return true;
    }
    if (auto* flag = dynamic_cast<CCBoolean*>(value)) {
        out = flag->getValue();
        return true;
    }
    return false;
}

// Equal values of the same kind: integers, booleans, strings or doubles. Anything else differs.
bool sameValue(Ref* a, Ref* b) {
    if (!a || !b) return false;
    auto* intA = dynamic_cast<Integer*>(a);
    auto* intB = dynamic_cast<Integer*>(b);
    if (intA && intB) return intA->getValue() == intB->getValue();
    bool boolA = false;
    bool boolB = false;
    if (readBoolean(a, boolA) && readBoolean(b, boolB)) return boolA == boolB;
    auto* textA = dynamic_cast<String*>(a);
    auto* textB = dynamic_cast<String*>(b);
    if (textA && textB) return textA->getString() == textB->getString();
    auto* doubleA = dynamic_cast<Double*>(a);
    auto* doubleB = dynamic_cast<Double*>(b);
    if (doubleA && doubleB) return doubleA->getValue() == doubleB->getValue();
    return false;
}

// Check type 2: every entry of the new check dictionary but "cmdBaseTime" equals the queued
// command's parameter of that key.
bool paramsMatch(CommandBase* queued, Dictionary* checkDict) {
    Dictionary* params = queued->getData();
    if (!params) return checkDict == nullptr;
    if (!checkDict) return false;
    for (const Dictionary::Entry& entry : *checkDict) {
        if (entry.first == "cmdBaseTime") continue;
        if (!sameValue(entry.second, params->objectForKey(entry.first))) return false;
    }
    return true;
}

}  // namespace

void HVRNetController::destroySingleton(HVRNetController* controller) {
    // Callbacks of queued commands may keep the object a while: it stops listening and ticking now.
    controller->detach();
    // The queued commands go after the controller's own reference: the automatic login's fail
    // callback holds the controller, and the last holder frees it.
    CommandList sent;
    CommandList waiting;
    sent.swap(controller->m_sentQueue);
    waiting.swap(controller->m_requestQueue);
    controller->release();
}

HVRNetController::~HVRNetController() { detach(); }

void HVRNetController::detach() {
    scheduler()->unscheduleAllForTarget(this);
    HVRNotificationCenter* center = HVRNotificationCenter::sharedNotificationCenter();
    for (const char* name : {notice::kConnected, notice::kConnectionLost, notice::kLoginInit, notice::kLoginKick})
        center->removeObserver(this, name);
}

// --- sending ---

void HVRNetController::send(CommandBase* command) {
    if (!command) return;
    m_processing = true;
    HVRSafeObject<CommandBase> keep(command);
    route(command);
    m_processing = false;
}

void HVRNetController::route(CommandBase* command) {
    if (checkIsAlreadyInQueue(command->getCheckType(), command->getCommand(), command->getCheckDict())) return;
    if (!isConnected()) {
        m_requestQueue.emplace_back(command);
        doConnect();
        return;
    }
    const std::string& name = command->getCommand();
    const bool loginStep = name == "login" || name == "login.init";
    if (!HVRGlobalData::shared()->initFinished && !loginStep) {
        m_requestQueue.emplace_back(command);
        return;
    }
    m_handedOver = false;
    if (name == "login") {
        doLogin(command);
    } else if (getIsLogout()) {
        // Logged out: nothing but the login leaves.
        return;
    } else if (name == "logout") {
        doLogout(command);
    } else {
        doSend(command);
    }
    if (!m_handedOver) return;
    command->forgetSecrets();
    command->setTimeSended(static_cast<long>(HVRClock::monotonicSeconds()));
    m_sentQueue.emplace_back(command);
}

void HVRNetController::doSend(CommandBase* command) {
    if (!command) return;
    if (!isConnected()) {
        m_requestQueue.emplace_back(command);
        doConnect();
        return;
    }
    if (!HVRNetBridge::send(command->getCommand(), command->getData())) {
        // Refused by the Java client (its outgoing queue is full): the command fails as an
        // unanswered one does, on the task queue, and waits for no reply.
        logMessage("HVRNetController: %s was refused by the network client", command->getCommand().c_str());
        HVRAsyncTask::sharedTaskManager()->push(failCall(command));
        return;
    }
    m_handedOver = true;
}

void HVRNetController::doLogin(CommandBase* loginCommand) {
    if (!loginCommand) return;
    auto* login = dynamic_cast<LoginCommand*>(loginCommand);
    HVRNetBridge::login(loginCommand->getData(), login ? login->getUsername() : std::string(),
                        login ? login->getPassword() : std::string());
    m_handedOver = true;
}

void HVRNetController::doLogout(CommandBase* logoutCommand) {
    if (!logoutCommand) return;
    if (!isConnected()) {
        m_requestQueue.emplace_back(logoutCommand);
        doConnect();
        return;
    }
    HVRNetBridge::logout();
    m_handedOver = true;
}

bool HVRNetController::checkIsAlreadyInQueue(int checkType, const std::string& name, Dictionary* checkDict) {
    if (checkType != CommandBase::kCheckName && checkType != CommandBase::kCheckParams) return false;
    for (const CommandList* list : {&m_requestQueue, &m_sentQueue}) {
        for (const auto& queued : *list) {
            if (queued->getCommand() != name || queued->isAnswered()) continue;
            if (checkType == CommandBase::kCheckName || paramsMatch(queued.get(), checkDict)) return true;
        }
    }
    return false;
}

// --- replies ---

void HVRNetController::handleRecieve(Dictionary* reply) {
    if (!reply) return;
    HVRSafeObject<Dictionary> keepReply(reply);
    // A handler may send or drop commands: walk a copy and skip what has left the list since (only
    // looked up once something was removed).
    const CommandList inFlight = m_sentQueue;
    const unsigned int erasures = m_sentQueueErasures;
    for (const auto& command : inFlight) {
        if (m_sentQueueErasures != erasures && !contains(m_sentQueue, command.get())) continue;
        if (!command->handleRecieve(reply)) continue;
        auto it = std::find(m_sentQueue.begin(), m_sentQueue.end(), command.get());
        if (it != m_sentQueue.end()) {
            m_sentQueue.erase(it);
            ++m_sentQueueErasures;
        }
        return;
    }
    PushBase::handleResponse(reply);
}

// --- the waiting queue ---

void HVRNetController::onLoginFinish(Ref*) {
    if (m_requestQueue.empty()) return;
    scheduler()->schedule([this](float dt) { onSendPendRequest(dt); }, this, kPendingSendInterval, false,
                          "onSendPendRequest");
}

void HVRNetController::onLoginDataApplied() {
    m_awaitingReLoginData = false;
    // A waiting request for the data set asks for what has just been applied.
    m_requestQueue.remove_if(
        [](const HVRSafeObject<CommandBase>& command) { return command->getCommand() == "login.init"; });
    scheduler()->unschedule("onSendPendRequest", this);
    if (!isConnected()) return;
    // The posted calls hold the commands until they have gone through send() again.
    HVRAsyncTask* tasks = HVRAsyncTask::sharedTaskManager();
    for (const auto& command : m_requestQueue) tasks->push(CallFunc::create(command.get(), &CommandBase::send));
    m_requestQueue.clear();
}

void HVRNetController::onSendPendRequest(float) {
    if (!isConnected() || m_requestQueue.empty()) {
        scheduler()->unschedule("onSendPendRequest", this);
        return;
    }
    HVRSafeObject<CommandBase> front = m_requestQueue.front();
    m_requestQueue.pop_front();
    // The posted call holds the command until it has gone through send() again.
    HVRAsyncTask::sharedTaskManager()->push(CallFunc::create(front.get(), &CommandBase::send));
}

void HVRNetController::checkSendTimeout(float) {
    const long limit = static_cast<long>(HVRClock::monotonicSeconds()) - kReplyTimeoutSeconds;
    HVRAsyncTask* tasks = HVRAsyncTask::sharedTaskManager();
    bool loginUnanswered = false;
    for (auto it = m_sentQueue.begin(); it != m_sentQueue.end();) {
        CommandBase* command = it->get();
        const bool login = command->getCommand() == "login";
        // Logged out, only the login may leave, and only its answer is waited for.
        if (command->getTimeSended() >= limit || (getIsLogout() && !login)) {
            ++it;
            continue;
        }
        if (login) {
            // Failed below with the rest of the session.
            loginUnanswered = true;
            ++it;
            continue;
        }
        if (command->getCommand() == "login.init") tasks->push(CallFunc::create(command, &CommandBase::send));
        else tasks->push(failCall(command));
        it = m_sentQueue.erase(it);
        ++m_sentQueueErasures;
    }
    // A server that does not answer the login cannot be played on: the dialogs must not wait for
    // the socket to close.
    if (loginUnanswered) endSession("no answer to the login within " + std::to_string(kReplyTimeoutSeconds) + " s");
}

void HVRNetController::endSession(const std::string& reason) {
    logMessage("HVRNetController::endSession: %s; the connection is closed", reason.c_str());
    bool loginFailed = false;
    for (const auto& command : m_sentQueue) loginFailed = loginFailed || command->getCommand() == "login";
    disconnect();
    scheduler()->unschedule("checkSendTimeout", this);
    failSentQueue();
    // A failed login reports through its fail callback, which runs the network check.
    if (!loginFailed) checkNetWork(reason);
}

void HVRNetController::clearRequestQueue() {
    HVRAsyncTask* tasks = HVRAsyncTask::sharedTaskManager();
    for (const auto& command : m_requestQueue) tasks->push(failCall(command.get()));
    m_requestQueue.clear();
}

void HVRNetController::failSentQueue() {
    HVRAsyncTask* tasks = HVRAsyncTask::sharedTaskManager();
    for (const auto& command : m_sentQueue) tasks->push(failCall(command.get()));
    m_sentQueue.clear();
    ++m_sentQueueErasures;
}

CallFunc* HVRNetController::failCall(CommandBase* command) {
    return CallFuncO::create(command, &CommandBase::failUnanswered, NetResult::create(NetResult::kTimeout, nullptr));
}

void HVRNetController::cancelForTarget(Ref* target) {
    if (!target) return;
    for (const CommandList* list : {&m_requestQueue, &m_sentQueue}) {
        for (const auto& command : *list) {
            CallFuncO* success = command->getSuccessCallback();
            if (success && success->getTargetCallback() == target) command->setSuccessCallback(nullptr);
            CallFuncO* fail = command->getFailCallback();
            if (fail && fail->getTargetCallback() == target) command->setFailCallback(nullptr);
        }
    }
}
