/*
 * Drives calls across the JNI boundary in both directions and checks what each side sees: device
 * settings, notifications, crash text, failed lookups, Java exceptions, thread attachment and
 * local references. Calls into Java mostly go through JniHelper, while callHost enters the Java
 * helper class, which calls back into native code. Notices that come back land in the fixture's
 * Recorder, and step() runs a frame so that work queued from other threads is delivered. The tests
 * share one VM and its settings, so TearDown puts the default settings back.
 */
#include <gtest/gtest.h>

#include <fcntl.h>
#include <pwd.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "Ext/HVRDevice.h"
#include "Ext/HVRNotificationCenter.h"
#include "JvmEnvironment.h"
#include "controller/HVRCrashController.h"
#include "platform/JniHelper.h"
#include "platform/JvmHost.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

const char* const kHostTest = "org/tarvel/ext/HostTest";

// Records the notifications it observes with the thread they arrived on.
class Recorder : public Ref {
public:
    // Keeps a null object apart from an object that is not a String, so a test can tell a notice
    // without argument from one with an unexpected type. Both vectors grow by one per notice, so
    // equal indexes describe the same notice.
    void onNotice(Ref* object) {
        auto* text = dynamic_cast<String*>(object);
        received.push_back(object ? (text ? text->getCString() : std::string("<object>")) : std::string("<null>"));
        onMainThread.push_back(MessageQueueThread::mainThread()->isCurrentThread());
    }
    std::vector<std::string> received;
    std::vector<bool> onMainThread;
};

class JniBoundaryTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        ASSERT_TRUE(JvmHost::isRunning());
        HVRNotificationCenter::purgeNotificationCenter();
        // Registered after the purge, so that the recorder belongs to the centre the test goes on
        // to use.
        HVRNotificationCenter::sharedNotificationCenter()->addObserver(&recorder, &Recorder::onNotice, "jni_notice");
        // The director's first frame fixes the main thread.
        step();
    }
    void TearDown() override {
        // Settings outlive a test, and other tests here expect "market_global" without writing it
        // first.
        jvmtest::writeSettings("market_global", "en", "1.0.0");
        EngineTest::TearDown();
    }

    // Calls a static void HostTest method taking texts, the way Java code would be entered.
    static bool callHost(const char* method, const char* signature, const std::vector<std::string>& texts) {
        // Gives false when the method is not found, when Java throws, or when a boolean method
        // itself answers false. Callers therefore assert the result before they look at the
        // recorder.
        JniMethodInfo info;
        if (!JniHelper::getStaticMethodInfo(info, kHostTest, method, signature)) return false;
        std::vector<jvalue> args;
        for (const std::string& text : texts) {
            jvalue value{};
            // Each string is a new local reference. Native code that was not entered from Java has
            // no returning frame to release them, so they are deleted by hand after the call.
            value.l = info.env->NewStringUTF(text.c_str());
            args.push_back(value);
        }
        // The call follows the method's own return type: a void method answers true when it returns.
        bool answer = true;
        std::string sig(signature);
        // The last character of the signature is the return type for the two kinds used here:
        // "(Ljava/lang/String;)V" takes the void call and a signature ending in Z the boolean one.
        // A method returning anything else would need its own branch.
        if (sig.back() == 'V')
            info.env->CallStaticVoidMethodA(info.classID, info.methodID, args.data());
        else
            answer = info.env->CallStaticBooleanMethodA(info.classID, info.methodID, args.data()) == JNI_TRUE;
        // A void method that threw would still leave the answer at true, so the exception check
        // has to override it.
        if (JniHelper::checkException(info.env)) answer = false;
        for (const jvalue& arg : args) info.env->DeleteLocalRef(arg.l);
        info.env->DeleteLocalRef(info.classID);
        return answer;
    }

    Recorder recorder;
};

TEST_F(JniBoundaryTest, DeviceFactsComeFromTheJavaHostSettings) {
    jvmtest::writeSettings("market_cn", "de", "2.5.1");
    EXPECT_EQ(HVRDevice::getPublishRegion(), "market_cn");
    EXPECT_EQ(HVRDevice::getLanguage(), "de");
    EXPECT_EQ(HVRDevice::getVersionName(), "2.5.1");
    EXPECT_EQ(JniHelper::callStaticStringMethod("org/tarvel/ext/CppCallJava", "getVersionCode"), "1");

    // Language and version name are kept once answered; the channel is asked every time.
    jvmtest::writeSettings("market_us", "fr", "3.0.0");
    // writeSettings has just emptied the kept language and version, so they are planted again
    // here. The host now says "fr" and "3.0.0", and the checks below show that the kept values win
    // while the channel follows the host.
    HVRDevice::setFactsForTesting("de", "2.5.1");
    EXPECT_EQ(HVRDevice::getPublishRegion(), "market_us");
    EXPECT_EQ(HVRDevice::getLanguage(), "de");
    EXPECT_EQ(HVRDevice::getVersionName(), "2.5.1");
}

TEST_F(JniBoundaryTest, NotificationFromAJavaThreadArrivesOnTheMainThreadAtTheNextStep) {
    // The bytes C3 A9 are the UTF-8 form of one accented letter, so the text also covers a
    // non-ASCII character going to Java and back.
    ASSERT_TRUE(callHost("postNotificationArgsFromThread", "(Ljava/lang/String;Ljava/lang/String;)Z",
                         {"jni_notice", "from java thread \xC3\xA9"}));
    // The post has been accepted but must stay queued: delivery before step() would mean the
    // observer ran outside the main thread's frame.
    EXPECT_TRUE(recorder.received.empty());
    step();
    ASSERT_EQ(recorder.received, std::vector<std::string>{"from java thread \xC3\xA9"});
    EXPECT_TRUE(recorder.onMainThread[0]);
}

TEST_F(JniBoundaryTest, NotificationsFromJavaOnTheMainThreadPostAtOnce) {
    ASSERT_TRUE(callHost("postNotification", "(Ljava/lang/String;)V", {"jni_notice"}));
    ASSERT_TRUE(callHost("postNotificationArgs", "(Ljava/lang/String;Ljava/lang/String;)V", {"jni_notice", "now"}));
    // No step() comes before this check, so both notices must have been delivered inside the
    // calls. The form without an argument reaches the observer as a null object.
    ASSERT_EQ(recorder.received, (std::vector<std::string>{"<null>", "now"}));
    EXPECT_TRUE(recorder.onMainThread[0]);
    EXPECT_TRUE(recorder.onMainThread[1]);
}

TEST_F(JniBoundaryTest, CrashInfoGoesToJavaAsCollected) {
    EXPECT_EQ(JniHelper::callStaticStringMethod(kHostTest, "crashInfo"), "");
    HVRCrashController::getInstance()->setLog("scene", "city");
    HVRCrashController::getInstance()->setLog("empty", "");
    EXPECT_EQ(JniHelper::callStaticStringMethod(kHostTest, "crashInfo"), HVRCrashController::getInstance()->collect());
    // Two entries were set but only one appears: the entry with an empty value is left out of the
    // collected text.
    EXPECT_EQ(JniHelper::callStaticStringMethod(kHostTest, "crashInfo"), "scene,city");
}

// The VM keeps no attach socket and no performance-data file in /tmp, where a process that ends
// without shutting the VM down would leave them behind.
TEST_F(JniBoundaryTest, TheVmKeepsNoFileInTheTemporaryFolder) {
    // HotSpot puts the process id in both names, and the performance-data folder also carries the
    // user name, so only files of this very process are looked for.
    const std::string pid = std::to_string(getpid());
    EXPECT_FALSE(std::filesystem::exists("/tmp/.java_pid" + pid));
    const passwd* user = getpwuid(geteuid());
    ASSERT_NE(user, nullptr);
    EXPECT_FALSE(std::filesystem::exists(std::string("/tmp/hsperfdata_") + user->pw_name + "/" + pid));
}

TEST_F(JniBoundaryTest, MissingClassOrMethodIsASkippedCall) {
    // JNI finds a method by name and signature together, so the third entry fails although its
    // name exists. A failed lookup leaves a Java exception pending, which has to be cleared before
    // further JNI calls; hence the ExceptionCheck after each attempt.
    struct Case {
        const char* className;
        const char* method;
    } cases[] = {{"org/tarvel/ext/NoSuchClass", "getLanguage"},
                 {"org/tarvel/ext/CppCallJava", "noSuchMethod"},
                 {"org/tarvel/ext/Native", "nativePostNotification"}};  // exists, other signature
    JNIEnv* env = JniHelper::getEnv();
    ASSERT_NE(env, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.className) + "." + c.method);
        EXPECT_EQ(JniHelper::callStaticStringMethod(c.className, c.method), "");
        EXPECT_FALSE(env->ExceptionCheck());
        EXPECT_FALSE(JniHelper::callStaticVoidMethod(c.className, c.method));
        EXPECT_FALSE(env->ExceptionCheck());
    }
    EXPECT_EQ(HVRDevice::getPublishRegion(), "market_global");
}

TEST_F(JniBoundaryTest, JavaExceptionIsClearedAndTheNextCallWorks) {
    JNIEnv* env = JniHelper::getEnv();
    EXPECT_EQ(JniHelper::callStaticStringMethod(kHostTest, "fail"), "");
    EXPECT_FALSE(env->ExceptionCheck());
    // An ordinary call after the failure shows that the thread's environment is still usable.
    EXPECT_EQ(HVRDevice::getPublishRegion(), "market_global");
}

TEST_F(JniBoundaryTest, WorkerThreadIsAttachedAndDetachedWhenItEnds) {
    JavaVM* vm = JvmHost::getJavaVM();
    std::string answer;
    bool attachedInside = false;
    std::thread worker([&] {
        answer = JniHelper::callStaticStringMethod("org/tarvel/ext/CppCallJava", "getPublishRegion");
        JNIEnv* env = nullptr;
        // GetEnv never attaches a thread; it only reports whether it is attached. JNI_OK here
        // therefore means that the string call before it attached the worker and left it attached.
        attachedInside = vm->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6) == JNI_OK;
    });
    worker.join();
    EXPECT_EQ(answer, "market_global");
    EXPECT_TRUE(attachedInside);
    // A detached thread leaves no live Java thread behind: the VM's thread count is back.
    JNIEnv* env = JniHelper::getEnv();
    jclass threadClass = env->FindClass("java/lang/Thread");
    jmethodID activeCount = env->GetStaticMethodID(threadClass, "activeCount", "()I");
    // Taken after the first worker has ended and before the second starts, so a second worker that
    // stayed attached would raise the later count by one.
    jint before = env->CallStaticIntMethod(threadClass, activeCount);
    std::thread second([] { JniHelper::callStaticStringMethod("org/tarvel/ext/CppCallJava", "getLanguage"); });
    second.join();
    EXPECT_EQ(env->CallStaticIntMethod(threadClass, activeCount), before);
    env->DeleteLocalRef(threadClass);
}

// -Xcheck:jni warns on standard output when a thread holds more local references than it planned
// for; a leak of one reference per call would pass that mark many times over 10,000 calls.
TEST_F(JniBoundaryTest, NoLocalReferenceLeaksOverManyCalls) {
    std::string capture = writableDir + "stdout.txt";
    // Text already buffered must go to the real output before descriptor 1 is switched, or it
    // would end up in the capture file.
    std::fflush(stdout);
    int saved = dup(STDOUT_FILENO);
    int file = open(capture.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    ASSERT_GE(file, 0);
    // The switch is made on the descriptor because the VM's warnings need not pass through this
    // program's stdio buffer. Descriptor 1 then keeps the file open after the close below.
    dup2(file, STDOUT_FILENO);
    close(file);

    std::string last;
    std::thread worker([&] {
        // A fresh attached thread starts with no local references.
        for (int i = 0; i < 10000; ++i) {
            last = JniHelper::callStaticStringMethod("org/tarvel/ext/CppCallJava", "getPublishRegion");
        }
    });
    worker.join();

    // Flushed while descriptor 1 still points to the capture file, so buffered output is part of
    // what is searched. The real output is restored before the checks, so their failure messages
    // stay visible.
    std::fflush(stdout);
    dup2(saved, STDOUT_FILENO);
    close(saved);
    std::ifstream in(capture);
    std::stringstream output;
    output << in.rdbuf();
    EXPECT_EQ(last, "market_global");
    EXPECT_EQ(output.str().find("JNI local refs"), std::string::npos) << output.str();
}

}  // namespace
