#include "controller/HVRNetController.h"

using engine::JniHelper;
using engine::JniMethodInfo;

namespace {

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

HVRNetController* HVRNetController::shared() {
    static HVRNetController* controller = new HVRNetController();
    return controller;
}

bool HVRNetController::isConnected() const { return callStaticBoolean(kNetClass, "isConnected"); }

bool HVRNetController::isConnectedToNetwork() const {
    return callStaticBoolean(kHostUtilityClass, "isNetworkAvailable");
}
