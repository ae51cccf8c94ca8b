/*
 * Measures the crossing between C++ and Java in both directions. One benchmark converts a
 * parameter dictionary to a Java object; two others have Java deliver a reply tree, either as one
 * byte array or value by value, each paired with buildTreeNatively as the anchor. A reply hook
 * counts the list items that arrive, so a broken delivery ends as an error and not as a fast time.
 * main must start the VM and register the natives before any benchmark runs.
 */
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

#include "Engine.h"
#include "Ext/HVRSFSConvert.h"
#include "../Goals.h"
#include "HVRNatives.h"
#include "command/CCBoolean.h"
#include "platform/JniHelper.h"
#include "platform/JvmHost.h"
#include "../Paired.h"
#include "../Smoke.h"

using namespace engine;

namespace {

// JNI looks classes up by their slash-separated name, not the dotted one.
const char* const kNetBench = "org/fernwick/hvr/NetBench";
// An item is its dictionary, five strings, the tags array and the one tag; the frame adds the
// reply, "cmd", params and the list. That makes 250 * 8 + 4 = 2,004. The builders and the row
// texts have to change together with this shape.
constexpr int kTreeItems = 250;  // eight nodes an item, four more for the frame: 2,004 nodes

// 200 keys: integers, texts and CCBooleans, with four nested dictionaries and four arrays.
Dictionary* makeParameters() {
    auto* params = Dictionary::create();
    for (int i = 0; i < 200; ++i) {
        std::string key = "key" + std::to_string(i);
        // Tested before the modulus of 3, so keys 10, 60, 110 and 160 become dictionaries, and 35,
        // 85, 135 and 185 arrays, whatever type they would get further down.
        if (i % 50 == 10) {
            auto* nested = Dictionary::create();
            nested->setObject(Integer::create(i), "id");
            nested->setObject(String::create("nested"), "name");
            nested->setObject(CCBoolean::create(true), "on");
            nested->setObject(Integer::create(-i), "delta");
            params->setObject(nested, key);
        } else if (i % 50 == 35) {
            auto* list = Array::create();
            // Gives 0, "v", 2, "v", 4. The casts are needed because both branches of the
            // conditional must have one common pointer type.
            for (int j = 0; j < 5; ++j) list->addObject(j % 2 ? static_cast<Ref*>(String::create("v"))
                                                              : static_cast<Ref*>(Integer::create(j)));
            params->setObject(list, key);
        } else if (i % 3 == 0) {
            params->setObject(Integer::create(i * 1000), key);
        } else if (i % 3 == 1) {
            params->setObject(String::create("value" + std::to_string(i)), key);
        } else {
            // Reached when i % 3 is 2, and the value alternates: key2 is true, key5 false, key8
            // true.
            params->setObject(CCBoolean::create(i % 2 == 0), key);
        }
    }
    return params;
}

void BM_ToSFSObject200Keys(benchmark::State& state) {
    JNIEnv* env = JniHelper::getEnv();
    Dictionary* params = makeParameters();
    // Retained before the pool is cleared, as the pool would otherwise free the dictionary. The
    // release after the loop balances it.
    params->retain();
    AutoreleasePool::getInstance()->clear();
    for (auto _ : state) {
        jobject object = toSFSObject(env, params);
        if (!object) {
            state.SkipWithError("toSFSObject gave no object");
            // SkipWithError does not leave the loop by itself.
            break;
        }
        // Freed in every iteration; local references would otherwise collect for as long as the
        // loop runs.
        env->DeleteLocalRef(object);
    }
    params->release();
}
BENCHMARK(BM_ToSFSObject200Keys)->Unit(benchmark::kMicrosecond);
HVR_BENCH_ROW("BM_ToSFSObject200Keys", "a 200-key parameter dictionary to the Java object with `toSFSObject`");

// The same tree built in C++ with the same engine calls the natives make.
void buildTreeNatively() {
    // Containers are made with new and released once their parent holds them, so releasing the
    // reply at the end takes down the whole tree. Only the strings go through the autorelease
    // pool.
    auto* reply = new Dictionary();
    reply->setObject(String::create("bench"), "cmd");
    auto* params = new Dictionary();
    auto* list = new Array();
    for (int i = 0; i < kTreeItems; ++i) {
        auto* item = new Dictionary();
        std::string id = std::to_string(i);
        item->setObject(String::create(id), "id");
        item->setObject(String::create("member" + id), "name");
        item->setObject(String::create("12"), "level");
        item->setObject(String::create("123456"), "power");
        item->setObject(String::create("300"), "x");
        auto* tags = new Array();
        tags->addObject(String::create("t"));
        item->setObject(tags, "tags");
        tags->release();
        list->addObject(item);
        item->release();
    }
    params->setObject(list, "list");
    list->release();
    reply->setObject(params, "params");
    params->release();
    benchmark::DoNotOptimize(reply);
    reply->release();
    // Drops the pool's references to the strings, so that freeing them counts as part of this
    // build and the pool does not grow from one pass to the next.
    AutoreleasePool::getInstance()->clear();
}

// The frame bytes of that tree.
std::string treeFrame() {
    // The text must describe the same tree as buildTreeNatively, key for key, or the ratio
    // compares different work.
    std::string body = R"({"cmd":"bench","params":{"list":[)";
    for (int i = 0; i < kTreeItems; ++i) {
        const std::string id = std::to_string(i);
        // Puts a comma before every item but the first. The std::string is needed because two
        // plain literals cannot be joined with +. Item 0 starts as {"id":"0","name":"member0".
        body += (i ? "," : "") + std::string(R"({"id":")") + id + R"(","name":"member)" + id +
                R"(","level":"12","power":"123456","x":"300","tags":["t"]})";
    }
    return body + "]}}";
}

// The road's crossing: Java hands the reply's bytes in once and the library builds the tree (goal:
// at most 1.2x the same tree built natively, measured beside it).
void BM_ReplyTreeThroughNatives(benchmark::State& state) {
    JniMethodInfo info;
    if (!JniHelper::getStaticMethodInfo(info, kNetBench, "sendTreeBytes", "([B)V")) {
        state.SkipWithError("NetBench.sendTreeBytes not found");
        return;
    }
    // The bytes are copied into the Java array once, ahead of the timing, so the measured call
    // starts with the array ready.
    const std::string frame = treeFrame();
    jbyteArray body = info.env->NewByteArray(static_cast<jsize>(frame.size()));
    info.env->SetByteArrayRegion(body, 0, static_cast<jsize>(frame.size()), reinterpret_cast<const jbyte*>(frame.data()));
    unsigned int items = 0;
    // The casts yield null for a missing or wrongly typed node, which sets the count to 0 instead
    // of crashing. Each reply overwrites the count, so the check at the end sees the last one.
    setReplyHook([&items](Dictionary* reply) {
        auto* params = dynamic_cast<Dictionary*>(reply->objectForKey("params"));
        auto* list = params ? dynamic_cast<Array*>(params->objectForKey("list")) : nullptr;
        items = list ? static_cast<unsigned int>(list->count()) : 0;
    });
    paired::run(
        state, [&] { info.env->CallStaticVoidMethod(info.classID, info.methodID, body); }, buildTreeNatively,
        "native_ms");
    // The hook refers to the local `items`, so it must be gone before this function returns.
    setReplyHook(nullptr);
    if (JniHelper::checkException(info.env)) state.SkipWithError("Java exception");
    // Also catches a hook that was never called, since `items` starts at 0.
    if (items != kTreeItems) state.SkipWithError("the reply tree arrived incomplete");
    info.env->DeleteLocalRef(body);
    info.env->DeleteLocalRef(info.classID);
}
BENCHMARK(BM_ReplyTreeThroughNatives)->UseManualTime()->Unit(benchmark::kMicrosecond);
HVR_BENCH_ROW("BM_ReplyTreeThroughNatives",
              "a 2,004-node reply tree through the natives, the frame's bytes in one crossing",
              "the same tree built in C++",
              "native_ms",
              "ratio <= 1.2");

// Java builds the tree value by value through the per-value entry points and hands it in.
void BM_ReplyTreeThroughValueNatives(benchmark::State& state) {
    JniMethodInfo info;
    // The signature takes one int, the number of items, so Java builds a list as long as the
    // native one.
    if (!JniHelper::getStaticMethodInfo(info, kNetBench, "sendTreeReply", "(I)V")) {
        state.SkipWithError("NetBench.sendTreeReply not found");
        return;
    }
    unsigned int items = 0;
    setReplyHook([&items](Dictionary* reply) {
        auto* params = dynamic_cast<Dictionary*>(reply->objectForKey("params"));
        auto* list = params ? dynamic_cast<Array*>(params->objectForKey("list")) : nullptr;
        items = list ? static_cast<unsigned int>(list->count()) : 0;
    });
    paired::run(
        state,
        [&] {
            info.env->CallStaticVoidMethod(info.classID, info.methodID, static_cast<jint>(kTreeItems));
            // Inside the timed body, because buildTreeNatively also clears the pool within its own
            // time.
            AutoreleasePool::getInstance()->clear();
        },
        buildTreeNatively, "native_ms");
    setReplyHook(nullptr);
    if (JniHelper::checkException(info.env)) state.SkipWithError("Java exception");
    if (items != kTreeItems) state.SkipWithError("the reply tree arrived incomplete");
    info.env->DeleteLocalRef(info.classID);
}
BENCHMARK(BM_ReplyTreeThroughValueNatives)->UseManualTime()->Unit(benchmark::kMicrosecond);
HVR_BENCH_ROW("BM_ReplyTreeThroughValueNatives",
              "the same tree value by value through the per-value natives",
              "the same tree built in C++",
              "native_ms",
              "");

// The native tree alone.
void BM_ReplyTreeNative(benchmark::State& state) {
    for (auto _ : state) buildTreeNatively();
}
// No manual time here: with a single body and no anchor, the library's own timing of the loop is
// enough.
BENCHMARK(BM_ReplyTreeNative)->Unit(benchmark::kMicrosecond);
HVR_BENCH_ROW("BM_ReplyTreeNative", "the 2,004-node reply tree built in C++");

}  // namespace

// The VM starts once, before any benchmark, with the host jar and the library's natives.
int main(int argc, char** argv) {
    JvmHost::Options options;
    options.classPath = HVR_HOST_CLASSPATH;
    // The benchmarks take their JNIEnv from the running VM, so a failed start ends the process
    // with 1 before any of them is entered.
    if (!JvmHost::start(options, &hvrRegisterNatives)) {
        std::fprintf(stderr, "the Java VM did not start (class path %s)\n", HVR_HOST_CLASSPATH);
        return 1;
    }
    return smoke::runBenchmarks(argc, argv);
}
