#include "Ext/HVRDevice.h"

#include <cstdlib>

#include "Engine.h"

using engine::JniHelper;
using engine::JniMethodInfo;

std::string HVRDevice::getPublishRegion() {
    if (JniHelper::getJavaVM()) return JniHelper::callStaticStringMethod("org/tarvel/ext/CppCallJava", "getPublishRegion");
    const char* region = std::getenv("HVR_PUBLISH_REGION");
    return region ? region : "common";
}

void HVRDevice::cancelNotice(int id) {
    JniMethodInfo info;
    if (!JniHelper::getStaticMethodInfo(info, "org/fernwick/hvr/Jni", "cancelNotification", "(I)V")) return;
    info.env->CallStaticVoidMethod(info.classID, info.methodID, static_cast<jint>(id));
    JniHelper::checkException(info.env);
    info.env->DeleteLocalRef(info.classID);
}
