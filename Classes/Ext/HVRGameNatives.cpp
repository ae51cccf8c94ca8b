#include <jni.h>

#include "Ext/HVRConfigBridge.h"
#include "controller/HVRGameController.h"

// The wait spinner entry points of the native-callback class; the work runs on the main thread.
extern "C" {

JNIEXPORT void JNICALL Java_org_tarvel_ext_Native_nativeShowWaitInterface(JNIEnv*, jclass) {
    HVRConfigBridge::runOnMainThread([] { HVRGameController::getInstance()->showWaitInterface(); });
}

JNIEXPORT void JNICALL Java_org_tarvel_ext_Native_nativeRemoveWaitInterface(JNIEnv*, jclass) {
    HVRConfigBridge::runOnMainThread([] { HVRGameController::getInstance()->removeWaitInterface(); });
}

}  // extern "C"
