/*
 * Checks the conversion between engine value trees and Java SFS objects in both directions, inside
 * a running JVM. Outbound tests build a tree, convert it with toSFSObject, toSFSArray or
 * toSFSIntArray and compare the text that a Java helper gives back. Inbound tests have Java send a
 * reply and inspect the engine tree that arrives at the reply hook, including its reference counts
 * and the thread it arrives on. Local references are deleted by the code that obtained them, and
 * the hook is cleared after each test.
 */
#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "Ext/HVRSFSConvert.h"
#include "JvmEnvironment.h"
#include "command/CCBoolean.h"
#include "command/CCIntArray.h"
#include "platform/JniHelper.h"
#include "platform/JvmHost.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

// Class name in the slash form that JNI class lookup takes. The helper methods called in these
// tests are static methods of this class.
const char* const kNetTest = "org/fernwick/hvr/NetTest";

// Reads a converted Java object back as text through the host's test helper.
std::string describe(JNIEnv* env, jobject object) {
    // Both failure paths return a marker text instead of stopping, so the caller's string
    // comparison fails and prints what went wrong.
    JniMethodInfo info;
    if (!JniHelper::getStaticMethodInfo(info, kNetTest, "describe", "(Ljava/lang/Object;)Ljava/lang/String;")) {
        return "<no helper>";
    }
    auto text = static_cast<jstring>(info.env->CallStaticObjectMethod(info.classID, info.methodID, object));
    // The exception is checked before the string is read, because JNI allows only a few calls
    // while an exception is pending.
    std::string answer = JniHelper::checkException(env) ? "<exception>" : JniHelper::jstring2string(env, text);
    if (text) env->DeleteLocalRef(text);
    env->DeleteLocalRef(info.classID);
    return answer;
}

// Owns the converted object only long enough to describe it. A conversion that returned null is
// still passed to describe, so it shows up as a text mismatch in the caller.
std::string convertAndDescribe(JNIEnv* env, Dictionary* params) {
    jobject object = toSFSObject(env, params);
    std::string answer = describe(env, object);
    if (object) env->DeleteLocalRef(object);
    return answer;
}

class SfsConversionTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // A fatal failure in SetUp makes googletest skip the test body, so the tests can use env
        // without checking it again. TearDown still runs.
        ASSERT_TRUE(JvmHost::isRunning());
        env = JniHelper::getEnv();
        ASSERT_NE(env, nullptr);
    }
    void TearDown() override {
        // The hooks capture locals of the test body by reference. Those are gone by now, so the
        // hook is cleared before anything else can deliver a reply to it.
        setReplyHook(nullptr);
        EngineTest::TearDown();
    }

    // A JNIEnv belongs to one thread. This one serves the thread that ran SetUp; a worker thread
    // has to fetch its own.
    JNIEnv* env = nullptr;
};

// Bool and Double have no counterpart in the expected text and are dropped at every level, while
// CCBoolean and Float cross. The list goes in with nine elements and comes out with seven, the
// others keeping their order.
TEST_F(SfsConversionTest, EachValueTypeArrivesWithItsWireType) {
    auto* nested = Dictionary::create();
    nested->setObject(String::create("inner"), "s");
    nested->setObject(Bool::create(true), "lost");
    auto* list = Array::create();
    list->addObject(Integer::create(5));
    list->addObject(CCBoolean::create(false));
    list->addObject(Float::create(0.25f));
    list->addObject(String::create("t"));
    list->addObject(Double::create(2.5));
    list->addObject(Bool::create(true));
    list->addObject(CCIntArray::create({9}));
    auto* inList = Dictionary::create();
    inList->setObject(Integer::create(1), "k");
    list->addObject(inList);
    auto* innerList = Array::create();
    innerList->addObject(String::create("deep"));
    list->addObject(innerList);

    auto* params = Dictionary::create();
    params->setObject(Integer::create(-42), "i");
    params->setObject(CCBoolean::create(true), "b");
    params->setObject(Float::create(1.5f), "f");
    // The bytes C3 A9 are one accented letter in UTF-8, so this value also checks that text
    // outside ASCII survives the trip through a Java string.
    params->setObject(String::create("h\xC3\xA9llo"), "s");
    params->setObject(Bool::create(true), "engineBool");
    params->setObject(Double::create(3.25), "engineDouble");
    params->setObject(nested, "d");
    params->setObject(CCIntArray::create({1, 2, 3}), "ia");
    params->setObject(list, "a");

    // The whole text is compared, so a changed member order or an extra member fails the test as
    // well as a wrong value.
    EXPECT_EQ(convertAndDescribe(env, params),
              "{i:int=-42,b:bool=true,f:float=1.5,s:utf=h\xC3\xA9llo,d:obj={s:utf=inner},ia:ints=[1, 2, 3],"
              "a:arr=[int=5,bool=false,float=0.25,utf=t,ints=[9],obj={k:int=1},arr=[utf=deep]]}");

    // An empty dictionary must give an empty object, which is a different result from the null
    // that a null input gives.
    auto* empty = Dictionary::create();
    EXPECT_EQ(convertAndDescribe(env, empty), "{}");
}

// Four elements go in and two come out: the text 5 is not parsed into a number and the boolean
// does not become 1. The remaining integers close up in their original order.
TEST_F(SfsConversionTest, IntegerCollectionKeepsOnlyEngineIntegers) {
    auto* ints = CCIntArray::create({4});
    ints->addObject(String::create("5"));
    ints->addObject(CCBoolean::create(true));
    ints->addInt(6);
    jobject collection = toSFSIntArray(env, ints);
    EXPECT_EQ(describe(env, collection), "[4, 6]");
    env->DeleteLocalRef(collection);
}

// The engine array does not store a null (addObject skips it), so an array built with a null in
// the middle reaches Java with the elements on both sides of it.
TEST_F(SfsConversionTest, NullAddedInTheMiddleOfAnArrayIsNotStored) {
    auto* list = Array::create();
    list->addObject(Integer::create(1));
    list->addObject(nullptr);
    list->addObject(Integer::create(3));
    // Fixes the count on the engine side first, so a later mismatch can only come from the
    // conversion.
    ASSERT_EQ(list->count(), 2u);
    jobject array = toSFSArray(env, list);
    EXPECT_EQ(describe(env, array), "[int=1,int=3]");
    env->DeleteLocalRef(array);
}

TEST_F(SfsConversionTest, NullInputsGiveNoObject) {
    EXPECT_EQ(toSFSObject(env, nullptr), nullptr);
    EXPECT_EQ(toSFSArray(env, nullptr), nullptr);
    EXPECT_EQ(toSFSIntArray(env, nullptr), nullptr);
    // The environment is checked as well as the source object, so a missing environment gives null
    // even for a valid dictionary.
    EXPECT_EQ(toSFSObject(nullptr, Dictionary::create()), nullptr);
}

// -Xcheck:jni warns on standard output when a thread holds more local references than it planned
// for; a leak of one reference per conversion would pass that mark many times over.
TEST_F(SfsConversionTest, NoLocalReferenceLeaksOverManyConversions) {
    // The tree holds nested objects, lists and integer arrays because each of them needs further
    // Java objects during a conversion, and each is a place where a reference could be left
    // behind.
    auto* params = Dictionary::create();
    params->setObject(Integer::create(1), "i");
    params->setObject(CCBoolean::create(true), "b");
    params->setObject(String::create("x"), "s");
    auto* nested = Dictionary::create();
    nested->setObject(Float::create(2.0f), "f");
    params->setObject(nested, "d");
    params->setObject(CCIntArray::create({1, 2}), "ia");
    auto* list = Array::create();
    list->addObject(String::create("y"));
    list->addObject(Dictionary::create());
    params->setObject(list, "a");

    std::string capture = writableDir + "stdout.txt";
    // Text still buffered by C stdio must go out to the real output now, otherwise it would land
    // in the capture file.
    std::fflush(stdout);
    int saved = dup(STDOUT_FILENO);
    int file = open(capture.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    // Checked before the redirection, so a failed open ends the test while standard output still
    // points to its usual place.
    ASSERT_GE(file, 0);
    // The redirection is made on the descriptor, not on a C++ stream, so it also catches what the
    // JVM prints by itself.
    dup2(file, STDOUT_FILENO);
    close(file);

    int converted = 0;
    // The worker uses params and converted without a lock. That holds because this thread does
    // nothing but wait in join until the worker has ended.
    std::thread worker([&] {
        // A fresh attached thread starts with no local references.
        JNIEnv* workerEnv = JniHelper::getEnv();
        for (int i = 0; i < 10000; ++i) {
            jobject object = toSFSObject(workerEnv, params);
            if (object) ++converted;
            workerEnv->DeleteLocalRef(object);
        }
    });
    worker.join();

    // Flushed again before the descriptor is put back, so that buffered text from the loop reaches
    // the capture file and not the real output.
    std::fflush(stdout);
    dup2(saved, STDOUT_FILENO);
    close(saved);
    std::ifstream in(capture);
    std::stringstream output;
    output << in.rdbuf();
    // Without this count, a run in which every conversion returned null would leave no warning and
    // pass.
    EXPECT_EQ(converted, 10000);
    EXPECT_EQ(output.str().find("JNI local refs"), std::string::npos) << output.str();
}

// Calls a static helper that takes two strings and returns nothing. The result is false both when
// the method is not found and when the call raised an exception; the references are deleted in
// either of the last two outcomes.
bool callNetTest(const char* method, const char* signature, const std::string& a, const std::string& b) {
    JniMethodInfo info;
    if (!JniHelper::getStaticMethodInfo(info, kNetTest, method, signature)) return false;
    jstring first = info.env->NewStringUTF(a.c_str());
    jstring second = info.env->NewStringUTF(b.c_str());
    info.env->CallStaticVoidMethod(info.classID, info.methodID, first, second);
    bool ok = !JniHelper::checkException(info.env);
    info.env->DeleteLocalRef(first);
    info.env->DeleteLocalRef(second);
    info.env->DeleteLocalRef(info.classID);
    return ok;
}

TEST_F(SfsConversionTest, ReplyBuiltByJavaArrivesAsEngineTreeAtTheHook) {
    Dictionary* kept = nullptr;
    int replies = 0;
    unsigned int countInHook = 0;
    setReplyHook([&](Dictionary* reply) {
        ++replies;
        // The count is read inside the hook because the reply may not be touched once the hook has
        // returned.
        countInHook = reply->getReferenceCount();
        // A handler keeping a part of the reply retains it.
        kept = dynamic_cast<Dictionary*>(reply->objectForKey("params"));
        if (kept) kept->retain();
    });

    ASSERT_TRUE(callNetTest("sendReply", "(Ljava/lang/String;Ljava/lang/String;)V", "test.cmd", "n\xC3\xA4me"));
    ASSERT_EQ(replies, 1);
    EXPECT_EQ(countInHook, 1u);  // the reply is owned by the hand-in alone
    ASSERT_NE(kept, nullptr);
    // Had the reply leaked, it would still hold its own reference to this part and the count would
    // be 2.
    EXPECT_EQ(kept->getReferenceCount(), 1u);  // the reply is gone, the kept part remains
    // The number is read through valueForKey, which presents it as text, hence 100 as a string
    // here and 7 for the id below.
    EXPECT_EQ(kept->valueForKey("gold")->getString(), "100");
    EXPECT_EQ(kept->valueForKey("name")->getString(), "n\xC3\xA4me");
    auto* items = dynamic_cast<Array*>(kept->objectForKey("items"));
    ASSERT_NE(items, nullptr);
    EXPECT_EQ(items->getReferenceCount(), 1u);
    ASSERT_EQ(items->count(), 3u);
    auto* first = dynamic_cast<String*>(items->objectAtIndex(0));
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->getString(), "a");
    auto* item = dynamic_cast<Dictionary*>(items->objectAtIndex(1));
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->getReferenceCount(), 1u);
    EXPECT_EQ(item->valueForKey("id")->getString(), "7");
    auto* emptyList = dynamic_cast<Array*>(items->objectAtIndex(2));
    ASSERT_NE(emptyList, nullptr);
    EXPECT_EQ(emptyList->count(), 0u);
    // Strings were autoreleased into the pool and are owned by their containers after it drains.
    step();
    // The pointer is still valid after the step because kept owns items and items owns this
    // string. Only the pool's extra reference has gone.
    EXPECT_EQ(first->getReferenceCount(), 1u);
    kept->release();  // ASan reports a leak or a double release of any node
}

TEST_F(SfsConversionTest, ReplyWithoutHookIsReleased) {
    // No hook is set at this point, so the reply has no receiver. The call must still finish
    // without a Java exception.
    ASSERT_TRUE(callNetTest("sendReply", "(Ljava/lang/String;Ljava/lang/String;)V", "x", "y"));
    JniMethodInfo info;
    ASSERT_TRUE(JniHelper::getStaticMethodInfo(info, kNetTest, "sendFlatReply", "(I)V"));
    size_t size = 0;
    setReplyHook([&](Dictionary* reply) {
        auto* list = dynamic_cast<Array*>(reply->objectForKey("list"));
        // The size is copied out because the list is not retained and goes away with the reply.
        size = list ? list->count() : 0;
    });
    info.env->CallStaticVoidMethod(info.classID, info.methodID, static_cast<jint>(500));
    EXPECT_FALSE(JniHelper::checkException(info.env));
    info.env->DeleteLocalRef(info.classID);
    // Read directly after the Java call with no step between, so this kind of reply reaches the
    // hook during the call itself.
    EXPECT_EQ(size, 500u);
}

// The reader's road: a Java thread builds the tree from the frame's bytes in one crossing and hands
// it over finished; the main thread takes it at its next step and releases it there (a large list
// over a few frames). Under AddressSanitizer a touch after the hand-over or a double release shows.
TEST_F(SfsConversionTest, AReplyTreeBuiltOnAJavaThreadIsHandedToTheMainThreadWhole) {
    // In a raw string the backslashes stay as they are, so the JSON parser receives the surrogate
    // pair as two escapes and has to join them into one character.
    std::string body = R"({"cmd":"bench","params":{"name":"A\ud83d\ude00B","list":[)";
    // Four times the large-container limit, so that releasing the list goes through the release
    // queue and takes more than one frame.
    const int items = static_cast<int>(ReleaseQueue::kLargeContainer) * 4;
    for (int i = 0; i < items; ++i) body += (i ? "," : "") + std::string(R"({"id":)") + std::to_string(i) + "}";
    body += "]}}";
    std::vector<std::thread::id> threads;
    Dictionary* kept = nullptr;
    setReplyHook([&](Dictionary* reply) {
        threads.push_back(std::this_thread::get_id());
        auto* params = dynamic_cast<Dictionary*>(reply->objectForKey("params"));
        kept = params;
        if (kept) kept->retain();
    });
    jbyteArray bytes = env->NewByteArray(static_cast<jsize>(body.size()));
    env->SetByteArrayRegion(bytes, 0, static_cast<jsize>(body.size()), reinterpret_cast<const jbyte*>(body.data()));
    JniMethodInfo info;
    ASSERT_TRUE(JniHelper::getStaticMethodInfo(info, kNetTest, "replyFromThread", "([B)V"));
    info.env->CallStaticVoidMethod(info.classID, info.methodID, bytes);
    EXPECT_FALSE(JniHelper::checkException(env));
    env->DeleteLocalRef(info.classID);
    env->DeleteLocalRef(bytes);
    EXPECT_TRUE(threads.empty());  // built, not yet handed in

    step();
    ASSERT_EQ(threads.size(), 1u);
    EXPECT_EQ(threads[0], std::this_thread::get_id());
    ASSERT_NE(kept, nullptr);
    // The four bytes are the UTF-8 form of the surrogate pair in the body. The literal is split
    // before B because B is a hex digit and would be read as part of the last escape.
    EXPECT_EQ(kept->valueForKey("name")->getString(), "A\xF0\x9F\x98\x80" "B");
    auto* list = dynamic_cast<Array*>(kept->objectForKey("list"));
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->count(), static_cast<size_t>(items));
    // The ids run from 0 to items - 1, so the right id at the end together with the right count
    // shows that no tail was lost.
    EXPECT_EQ(dynamic_cast<Dictionary*>(list->lastObject())->valueForKey("id")->intValue(), items - 1);
    kept->release();
    // The limit of 1000 frames turns a queue that never empties into a failed check on the next
    // line instead of an endless loop.
    for (int frame = 0; frame < 1000 && ReleaseQueue::getInstance()->size() > 0; ++frame) step();
    EXPECT_EQ(ReleaseQueue::getInstance()->size(), 0u);
}

}  // namespace
