#pragma once

#include <jni.h>

#include <string>
#include <vector>

namespace engine {

// The process's Java VM, created in-process with the host jar on the class path. A VM cannot be
// created again after it is destroyed, so it lives until the process ends.
class JvmHost {
public:
    // Called once on the creating thread right after the VM starts, as JNI_OnLoad is on a phone;
    // a false answer stops the start.
    using OnLoad = bool (*)(JNIEnv* env);

    struct Options {
        std::string classPath;             // the host jar (or several, joined by ':')
        std::vector<std::string> options;  // further VM options, e.g. "-Dname=value", "-Xcheck:jni"
    };

    // Creates the VM, runs onLoad and hands the VM to JniHelper. True when the VM runs, also when it
    // was already started by an earlier call (the options of later calls are then ignored).
    static bool start(const Options& options, OnLoad onLoad);
    static bool isRunning();
    static JavaVM* getJavaVM();
};

}  // namespace engine
