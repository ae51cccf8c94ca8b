#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "Ext/HVRSFSConvert.h"
#include "Ext/HVRSafeObject.h"
#include "net/NetFixture.h"
#include "net/RawSocket.h"
#include "platform/JniHelper.h"

using namespace engine;
using nlohmann::json;

namespace {

const std::string kEmoji = "\xF0\x9F\x98\x80";        // U+1F600, beyond the Basic Multilingual Plane
const std::string kReplacement = "\xEF\xBF\xBD";      // U+FFFD

// Texts as the library holds them (UTF-8) and as they must arrive on the far side.
struct Text {
    const char* what;
    std::string sent;
    std::string arrives;
};
const std::vector<Text> kJniTexts = {
    {"beyond the BMP", "A" + kEmoji + "B", "A" + kEmoji + "B"},
    {"NUL inside", std::string("x\0y", 3), std::string("x\0y", 3)},
    {"accents and CJK", "caf\xC3\xA9 \xE4\xB8\xAD", "caf\xC3\xA9 \xE4\xB8\xAD"},
    // Bytes that are not UTF-8 cannot be a Java string: each becomes U+FFFD.
    {"an encoded surrogate", "a\xED\xA0\x80" "b", "a" + kReplacement + kReplacement + kReplacement + "b"},
};

// Every text crossing the boundary: command parameters out to the server, replies back in through
// the reply entry points, and the natives that take and give Java strings.
class TextAcrossJniTest : public NetFixture {
protected:
    void SetUp() override {
        NetFixture::SetUp();
        setReplyHook([this](Dictionary* reply) {
            Dictionary* params = dynamic_cast<Dictionary*>(reply->objectForKey("params"));
            if (!params) return;
            for (const auto& entry : *params) {
                if (auto* text = dynamic_cast<String*>(entry.second)) replyTexts.emplace_back(entry.first, text->getString());
            }
        });
    }

    std::vector<std::pair<std::string, std::string>> replyTexts;  ///< key and value bytes of every reply text
};

TEST_F(TextAcrossJniTest, ParametersAndRepliesKeepEveryByte) {
    ASSERT_TRUE(connectToServer());
    for (const Text& text : kJniTexts) {
        SCOPED_TRACE(text.what);
        const std::string key = "k" + kEmoji;
        HVRSafeObject<Dictionary> params(Dictionary::create());  // the pumped frames drain the pool
        params->setObject(String::create(text.sent), key);
        // The server's reply carries the text back.
        server.setReply("text.echo", {{key, text.arrives}});
        replyTexts.clear();
        const size_t before = server.received().size();
        HVRNetBridge::send("text.echo", params.get());
        ASSERT_TRUE(pumpUntil([&] { return server.received().size() > before && !replyTexts.empty(); }));
        // On the wire: standard UTF-8, not the JNI's modified form.
        const json sent = server.received().back()["params"];
        ASSERT_TRUE(sent.contains(key)) << sent.dump();
        EXPECT_EQ(sent[key].get<std::string>(), text.arrives);
        // Back in the reply dictionary, byte for byte.
        ASSERT_EQ(replyTexts.size(), 1u);
        EXPECT_EQ(replyTexts.front(), std::make_pair(key, text.arrives));
    }
}

TEST_F(TextAcrossJniTest, ALoneSurrogateFromTheServerBecomesTheReplacementCharacter) {
    ASSERT_TRUE(connectToServer());
    // JSON may escape a surrogate half on its own; the Java string then holds one.
    const std::string body = R"({"cmd": "text.lone", "params": {"t": "a\ud800b", "pair": "\ud83d\ude00"}})";
    server.pushRaw(RawSocket::header(static_cast<uint32_t>(body.size())) + body);
    ASSERT_TRUE(pumpUntil([&] { return replyTexts.size() == 2; }));
    std::map<std::string, std::string> texts(replyTexts.begin(), replyTexts.end());
    EXPECT_EQ(texts["t"], "a" + kReplacement + "b");
    EXPECT_EQ(texts["pair"], kEmoji);
}

TEST_F(TextAcrossJniTest, NativesTakingAndGivingStringsKeepEveryByte) {
    JNIEnv* env = JniHelper::getEnv();
    ASSERT_NE(env, nullptr);
    JniMethodInfo info;
    ASSERT_TRUE(JniHelper::getStaticMethodInfo(info, "org/tarvel/ext/ConfigTest", "setAndGetConfigFromThread",
                                               "(Ljava/lang/String;Ljava/lang/String;)Ljava/lang/String;"));
    // The key and value go through nativeSetConfig into the store and back through nativeGetConfig.
    auto roundTrip = [&](jstring key, jstring value) {
        auto answer = static_cast<jstring>(info.env->CallStaticObjectMethod(info.classID, info.methodID, key, value));
        EXPECT_FALSE(JniHelper::checkException(env));
        std::string text = JniHelper::jstring2string(env, answer);
        if (answer) env->DeleteLocalRef(answer);
        return text;
    };
    for (const Text& text : kJniTexts) {
        SCOPED_TRACE(text.what);
        const std::string key = "cfg" + kEmoji;
        jstring javaKey = JniHelper::string2jstring(env, key);
        jstring javaValue = JniHelper::string2jstring(env, text.sent);
        ASSERT_NE(javaValue, nullptr);
        EXPECT_EQ(roundTrip(javaKey, javaValue), text.arrives);
        step();  // the store is written on the main thread
        EXPECT_EQ(UserDefault::getInstance()->getStringForKey(key), text.arrives);
        env->DeleteLocalRef(javaKey);
        env->DeleteLocalRef(javaValue);
    }

    // A Java string with a lone surrogate: the library stores U+FFFD in its place.
    const char16_t lone[] = {u'a', 0xD800, u'b'};
    jstring javaValue = env->NewString(reinterpret_cast<const jchar*>(lone), 3);
    jstring javaKey = JniHelper::string2jstring(env, "lone");
    EXPECT_EQ(roundTrip(javaKey, javaValue), "a" + kReplacement + "b");
    step();
    EXPECT_EQ(UserDefault::getInstance()->getStringForKey("lone"), "a" + kReplacement + "b");
    env->DeleteLocalRef(javaKey);
    env->DeleteLocalRef(javaValue);
    env->DeleteLocalRef(info.classID);
}

}  // namespace
