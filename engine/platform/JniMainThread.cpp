// The native of the host's main-thread hand-over (org.tarvel.lib.TarvelHelper.runOnGLThread).
#include <jni.h>

#include "platform/Director.h"
#include "platform/JniHelper.h"
#include "platform/Log.h"
#include "platform/Scheduler.h"

using engine::JniHelper;

extern "C" {

// Keeps the Runnable alive with a global reference and runs it at the main thread's next step.
JNIEXPORT void JNICALL Java_org_tarvel_lib_TarvelHelper_nativeRunOnGLThread(JNIEnv* env, jclass, jobject runnable) {
    if (!env || !runnable) return;
    jobject task = env->NewGlobalRef(runnable);
    if (!task) {
        JniHelper::checkException(env);
        return;
    }
    engine::Director::getInstance()->getScheduler()->runOnMainThread([task] {
        JNIEnv* mainEnv = JniHelper::getEnv();
        if (!mainEnv) return;
        jclass taskClass = mainEnv->GetObjectClass(task);
        jmethodID run = mainEnv->GetMethodID(taskClass, "run", "()V");
        mainEnv->DeleteLocalRef(taskClass);
        if (run) {
            mainEnv->CallVoidMethod(task, run);
            if (JniHelper::checkException(mainEnv)) engine::logMessage("runOnGLThread: the task threw");
        } else {
            JniHelper::checkException(mainEnv);
        }
        mainEnv->DeleteGlobalRef(task);
    });
}

}  // extern "C"
