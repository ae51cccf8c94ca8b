/*
 * Sends the chat's translation requests to a local HTTPS server and checks what becomes of the
 * stored records. A test pushes a kingdom record, asks for its translation by key and pumps frames
 * until nothing is queued or under way. The server chooses its answer by the text it receives, so
 * the words of a record select the case being tested. Address, certificate file and consent are
 * written in set-up, before any request can read them.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <climits>
#include <string>
#include <thread>
#include <vector>

#include "Ext/HVRSettings.h"
#include "chat/ChatFixture.h"
#include "support/LoopbackHttps.h"

using namespace engine;
using json = nlohmann::json;

namespace {

// The pieces are joined as they stand, so "Hola " with its blank and "mundo" become "Hola mundo";
// "src" ends up as the record's original language.
const char* const kReply = R"({"sentences": [{"trans": "Hola "}, {"trans": "mundo"}], "src": "es"})";

// The translation service on an HTTPS loopback with a throw-away certificate; the player agreed.
class ChatTranslationTest : public ChatFixture {
protected:
    void SetUp() override {
        ChatFixture::SetUp();
        // A fatal failure in set-up makes gtest skip the test body, so no test runs without its
        // server.
        ASSERT_TRUE(https.valid());
        HVRSettings::set("translateUrl", https.url("/translate_a/t"));
        HVRSettings::set("translateCaFile", https.caFile());
        UserDefault::getInstance()->setStringForKey(HVRChatController::kTranslateConsentKey, "1");
        // The answers are given on the server's own thread, so the sleeps below do not stop the
        // frames that the test pumps.
        https.setAnswer([](const httplib::Request& request, httplib::Response& response) {
            const std::string text = request.get_param_value("text");
            // rfind from position 0 tests for a prefix, so "slow one" and "slow purged" both
            // match. The 4 s outlast the 3 s the client waits, while the 500 ms of "late" stay
            // within them.
            if (text.rfind("slow", 0) == 0) std::this_thread::sleep_for(std::chrono::milliseconds(4000));
            if (text.rfind("late", 0) == 0) std::this_thread::sleep_for(std::chrono::milliseconds(500));
            if (text == "moved") {
                response.status = 302;
                response.set_header("Location", "/elsewhere");
                return;
            }
            if (text == "huge") {
                // Blanks before JSON are legal, so this reply would parse if it were read whole;
                // its size is the only thing that sets it apart from a good one.
                response.set_content(std::string(70 * 1024, ' ') + kReply, "application/json");
                return;
            }
            if (text == "garbage") {
                response.set_content("<html>not json</html>", "text/html");
                return;
            }
            response.set_content(kReply, "application/json");
        });
    }
    void TearDown() override {
        // Ends a transfer still under way while the server is alive; the server is a member and
        // goes only after this method.
        HVRChatController::purgeData();
        UserDefault::getInstance()->setStringForKey(HVRChatController::kTranslateConsentKey, "");
        ChatFixture::TearDown();
    }

    // A kingdom record of the text, stored by a push; its key.
    static int64_t pushed(const std::string& text) {
        // The sequence number is the count held plus one, so the new record belongs at the back,
        // where its key is read.
        chat()->receiveChat(message({{"type", "0"}, {"seqId", std::to_string(chat()->kingdomMessages.size() + 1)},
                                     {"msg", text}}));
        return chat()->kingdomMessages.back().recordKey;
    }
    // Looks the record up again at each use, because a kept pointer could dangle once the list
    // changes. Gives null when no record has the key.
    static HVRChatInfo* record(int64_t key) {
        for (HVRChatInfo& stored : chat()->kingdomMessages)
            if (stored.recordKey == key) return &stored;
        return nullptr;
    }
    static void translate(int64_t key) { chat()->addLocalTranslate(record(key)); }
    // Frames until no translation is queued or under way (real time: the transfers take it).
    static bool settled() {
        // INT_MAX leaves the 15 s as the limit that counts, which is ample for a request that
        // times out after 3 s and one more behind it.
        return pumpUntil([] { return !chat()->isTranslating(); }, INT_MAX, std::chrono::milliseconds(15000));
    }

    LoopbackHttps https;
};

TEST_F(ChatTranslationTest, AReplyFillsTheRecordAndTheRowRedraws) {
    const int64_t key = pushed("Hello world");
    // Set beforehand so that the check below shows the reply clearing it.
    record(key)->showOriginal = true;
    // Storing the record may post an update too; forgetting it leaves the one that belongs to the
    // reply.
    forgetPosts();
    translate(key);
    ASSERT_TRUE(settled());
    ASSERT_NE(record(key), nullptr);
    EXPECT_EQ(record(key)->translationMsg, "Hola mundo");
    EXPECT_EQ(record(key)->originalLang, "es");
    EXPECT_FALSE(record(key)->showOriginal);
    EXPECT_EQ(posts.count(notice::kChatUpdate), 1);

    const std::vector<LoopbackHttps::Seen> seen = https.seen();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].method, "POST");
    EXPECT_EQ(seen[0].path, "/translate_a/t");
    EXPECT_EQ(seen[0].userAgent, "Halvaren-Chat/1.0");
    // The whole form is compared as text, so the order of the fields matters, and so does the
    // blank being sent as %20 rather than a plus.
    EXPECT_EQ(seen[0].body,
              "client=it&text=Hello%20world&sl=auto&tl=en&hl=en-EN&multires=1&ssel=0&tsel=0&sc=1&ie=UTF-8&oe=UTF-8");

    // A translated record is not asked again.
    translate(key);
    EXPECT_FALSE(chat()->isTranslating());
    EXPECT_EQ(https.seen().size(), 1u);
}

// One transfer runs at a time: the slow record is under way, so only the quick one is counted as
// queued, and it goes out once the first has timed out.
TEST_F(ChatTranslationTest, ASecondRecordRunsAfterTheFirstTimesOut) {
    const int64_t slow = pushed("slow one");
    const int64_t quick = pushed("quick one");
    translate(slow);
    translate(quick);
    translate(slow);  // a double tap queues nothing more
    EXPECT_EQ(chat()->translationsQueued(), 1u);
    ASSERT_TRUE(settled());
    EXPECT_EQ(record(slow)->translationMsg, "") << "3 s at most";
    EXPECT_EQ(record(quick)->translationMsg, "Hola mundo");
    // Two requests for two records: neither the second tap nor the timeout caused another.
    EXPECT_EQ(https.seen().size(), 2u);
}

TEST_F(ChatTranslationTest, BadAnswersLeaveTheRecordUntranslated) {
    for (const char* text : {"moved", "huge", "garbage"}) {
        SCOPED_TRACE(text);
        // One server serves all three texts, so each pass counts from what was already seen.
        const size_t before = https.seen().size();
        const int64_t key = pushed(text);
        translate(key);
        ASSERT_TRUE(settled());
        EXPECT_EQ(record(key)->translationMsg, "");
        EXPECT_EQ(https.seen().size(), before + 1) << "a redirect is not followed";
    }
    // The next one still goes.
    const int64_t key = pushed("fine");
    translate(key);
    ASSERT_TRUE(settled());
    EXPECT_EQ(record(key)->translationMsg, "Hola mundo");
}

TEST_F(ChatTranslationTest, OnlyHttpsAddressesAreAsked) {
    for (const char* address : {"http://127.0.0.1:9/translate_a/t", "", "ftp://127.0.0.1/t"}) {
        HVRSettings::set("translateUrl", address);
        // A plain, an empty and an ftp address are turned down within the call itself, before
        // anything is queued.
        translate(pushed("Hello"));
        EXPECT_FALSE(chat()->isTranslating()) << address;
    }
    // Frames pass first so that a transfer, had one started, could reach the server.
    pumpFrames(5);
    EXPECT_TRUE(https.seen().empty());
}

TEST_F(ChatTranslationTest, ThePlayerIsAskedOnceBeforeAnyTextLeaves) {
    UserDefault::getInstance()->setStringForKey(HVRChatController::kTranslateConsentKey, "");
    const int64_t key = pushed("Hello");
    translate(key);
    // The second request comes while the question is still open and must not open another.
    translate(key);
    EXPECT_EQ(HVRDialogController::getInstance()->getCurrDlgCount(), 1) << "one question";
    EXPECT_EQ(shownNotice(), "Translations are made by a web service. Allow?");
    auto* question = dynamic_cast<HVRYesNoDlg*>(HVRDialogController::getInstance()->getCurrentDialog());
    ASSERT_NE(question, nullptr);
    question->keypressedBtnCancel();
    // The refusal is stored as "0", which differs from the empty value of a player not yet asked:
    // empty brings the question, "0" drops the request silently.
    EXPECT_EQ(UserDefault::getInstance()->getStringForKey(HVRChatController::kTranslateConsentKey), "0");
    pumpFrames(20);
    translate(key);
    EXPECT_EQ(HVRDialogController::getInstance()->getCurrDlgCount(), 0) << "asked once";
    EXPECT_FALSE(chat()->isTranslating());
    EXPECT_TRUE(https.seen().empty());

    // Agreeing sends the record asked for.
    UserDefault::getInstance()->setStringForKey(HVRChatController::kTranslateConsentKey, "");
    translate(key);
    question = dynamic_cast<HVRYesNoDlg*>(HVRDialogController::getInstance()->getCurrentDialog());
    ASSERT_NE(question, nullptr);
    // OK stores the consent and also starts the translation that raised the question, so no
    // further translate call is needed.
    question->keyPressedBtnOk();
    EXPECT_EQ(UserDefault::getInstance()->getStringForKey(HVRChatController::kTranslateConsentKey), "1");
    ASSERT_TRUE(settled());
    EXPECT_EQ(record(key)->translationMsg, "Hola mundo");
}

TEST_F(ChatTranslationTest, AResultForAGoneRecordOrControllerIsDropped) {
    translate(pushed("late gone"));
    ASSERT_TRUE(chat()->isTranslating());
    // The "late" answer takes 500 ms, so the list is emptied while the request is under way, and
    // the result finds no record with its key.
    chat()->kingdomMessages.clear();
    forgetPosts();
    ASSERT_TRUE(settled());
    EXPECT_EQ(posts.count(notice::kChatUpdate), 0);

    // The reload's purge cancels the transfer under way.
    translate(pushed("slow purged"));
    // A second record waits in the queue, so the purge has to drop it along with the running
    // transfer.
    translate(pushed("queued"));
    const auto start = std::chrono::steady_clock::now();
    HVRChatController::purgeData();
    // The answer would take 4 s and the timeout 3 s, so a return in less than 3 s can only come
    // from cancelling.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(3)) << "cancelled, not waited out";
    pumpFrames(5);
    EXPECT_TRUE(chat()->kingdomMessages.empty());
    EXPECT_FALSE(chat()->isTranslating());
}

TEST_F(ChatTranslationTest, TheOlderReplyFormIsReadByPosition) {
    std::string lang;
    std::string translation;
    // This form has gaps between its commas and is no valid JSON. The first text of each pair is
    // taken and joined by a blank, and the language follows the list of pairs.
    ASSERT_TRUE(chat()->getTranslateInfo(R"([[["Hola mundo","Hello world"],["Adios","Bye"]],,"en",,,,])", lang,
                                         translation));
    EXPECT_EQ(lang, "en");
    EXPECT_EQ(translation, "Hola mundo Adios");
    struct Case {
        const char* reply;
        bool read;
        const char* lang;
        const char* translation;
    };
    // A reply that is empty or stops at its opening quote is refused. One character more is enough
    // to count as read, though both results are then empty.
    const Case cases[] = {
        {"", false, "", ""},
        {"[[[\"", false, "", ""},
        {"[[[\"x", true, "", ""},
        {R"([[["Hola","Hi"]],,"es"])", true, "es", "Hola"},
        {R"([[["no pair here"]],,"de",,,,])", true, "de", ""},
        {",,,,,,,,,,,,", true, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reply);
        // Filled beforehand so that an empty result is seen to have been written and not merely
        // left over. After a refusal the two are not checked.
        lang = "old";
        translation = "old";
        EXPECT_EQ(chat()->getTranslateInfo(c.reply, lang, translation), c.read);
        if (c.read) {
            EXPECT_EQ(lang, c.lang);
            EXPECT_EQ(translation, c.translation);
        }
    }
}

}  // namespace
