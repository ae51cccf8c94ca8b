#include "platform/JvmHost.h"

#include <mutex>

#include "platform/JniHelper.h"
#include "platform/Log.h"

namespace engine {

namespace {
std::mutex g_startMutex;
JavaVM* g_vm = nullptr;
bool g_failed = false;
}  // namespace

bool JvmHost::start(const Options& options, OnLoad onLoad) {
    std::lock_guard<std::mutex> lock(g_startMutex);
    if (g_vm) return true;
    // A failed creation leaves the process unable to make another VM.
    if (g_failed) return false;

    std::vector<std::string> texts;
    texts.push_back("-Djava.class.path=" + options.classPath);
    // The VM keeps its signal handlers to itself (SIGQUIT, SIGTERM and the like stay the process's).
    texts.push_back("-Xrs");
    // Nor does it keep an attach socket or a performance-data file in /tmp: a process that ends
    // without shutting the VM down would leave both behind.
    texts.push_back("-XX:+DisableAttachMechanism");
    texts.push_back("-XX:-UsePerfData");
    for (const std::string& option : options.options) texts.push_back(option);
    std::vector<JavaVMOption> vmOptions(texts.size());
    for (size_t i = 0; i < texts.size(); ++i) {
        vmOptions[i].optionString = const_cast<char*>(texts[i].c_str());
        vmOptions[i].extraInfo = nullptr;
    }
    JavaVMInitArgs args{};
    args.version = JNI_VERSION_1_8;
    args.nOptions = static_cast<jint>(vmOptions.size());
    args.options = vmOptions.data();
    args.ignoreUnrecognized = JNI_FALSE;

    JavaVM* vm = nullptr;
    JNIEnv* env = nullptr;
    jint status = JNI_CreateJavaVM(&vm, reinterpret_cast<void**>(&env), &args);
    if (status != JNI_OK) {
        logMessage("JvmHost: the Java VM did not start (%d)", static_cast<int>(status));
        g_failed = true;
        return false;
    }
    if (onLoad && !onLoad(env)) {
        JniHelper::checkException(env);
        logMessage("JvmHost: the native library did not register with the Java VM");
        g_failed = true;
        return false;
    }
    g_vm = vm;
    JniHelper::setJavaVM(vm);
    return true;
}

bool JvmHost::isRunning() {
    std::lock_guard<std::mutex> lock(g_startMutex);
    return g_vm != nullptr;
}

JavaVM* JvmHost::getJavaVM() {
    std::lock_guard<std::mutex> lock(g_startMutex);
    return g_vm;
}

}  // namespace engine
