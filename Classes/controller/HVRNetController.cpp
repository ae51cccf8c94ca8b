#include "controller/HVRNetController.h"

#include "command/CommandBase.h"

using engine::JniHelper;
using engine::JniMethodInfo;

namespace {

HVRNetController* g_shared = nullptr;

// A static boolean query of a Java class; false when it cannot be called.
bool callStaticBoolean(const char* className, const char* methodName) {
    JniMethodInfo info;
    if (!JniHelper::getStaticMethodInfo(info, className, methodName, "()Z")) return false;
    jboolean answer = info.env->CallStaticBooleanMethod(info.classID, info.methodID);
    bool failed = JniHelper::checkException(info.env);
    info.env->DeleteLocalRef(info.classID);
    return !failed && answer == JNI_TRUE;
}

}  // namespace

HVRNetController::HVRNetController() = default;
HVRNetController::~HVRNetController() = default;

HVRNetController* HVRNetController::shared() {
    if (!g_shared) g_shared = new HVRNetController();
    return g_shared;
}

void HVRNetController::purgeShared() {
    if (!g_shared) return;
    HVRNetController* controller = g_shared;
    g_shared = nullptr;
    controller->release();
}

// Until the connection exists every command waits.
void HVRNetController::send(CommandBase* command) { m_requestQueue.emplace_back(command); }

bool HVRNetController::isConnected() const { return callStaticBoolean(kNetClass, "isConnected"); }

bool HVRNetController::isConnectedToNetwork() const {
    return callStaticBoolean(kHostUtilityClass, "isNetworkAvailable");
}
