/*
 * Sends messages of one held conversation through the mail store's translation queue and watches
 * how each outcome is applied. A loopback server picks its behaviour by the message text: a 500, a
 * stall or a fixed translation. The message being translated sits in localTranslateCurrent and the
 * waiting ones in localTranslateQueue, so a test taps several, waits until both the store and the
 * chat are idle, then compares the messages with the requests the loopback saw.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <climits>
#include <string>
#include <thread>
#include <vector>

#include "Ext/HVRSettings.h"
#include "mail/MailFixture.h"
#include "support/LoopbackHttps.h"
#include "support/Pump.h"

using namespace engine;
using json = nlohmann::json;

namespace {

// The same answer for each text, so "Hola" shows that an answer was applied to a message, not
// which one; the order is checked from the requests instead.
const char* const kMailReply = R"({"sentences": [{"trans": "Hola"}], "src": "es"})";

// One message at a time through the chat's web translation on an HTTPS loopback; the player
// agreed, the server's translation is off.
class MailTranslationTest : public MailFixture {
protected:
    void SetUp() override {
        MailFixture::SetUp();
        ASSERT_TRUE(https.valid());
        // Address and certificate file must both be set before the first tap, or the translation
        // would not reach the loopback.
        HVRSettings::set("translateUrl", https.url("/translate_a/single"));
        HVRSettings::set("translateCaFile", https.caFile());
        // The agreement lives in UserDefault, which outlasts the test, so TearDown sets it back to
        // empty.
        UserDefault::getInstance()->setStringForKey(HVRChatController::kTranslateConsentKey, "1");
        https.setAnswer([](const httplib::Request& request, httplib::Response& response) {
            const std::string text = request.get_param_value("text");
            if (text == "fails") {
                response.status = 500;
                return;
            }
            // Must stay longer than the client's 3 s limit; a shorter stall would be answered in
            // time and the message would get its "Hola".
            if (text == "stalls") std::this_thread::sleep_for(std::chrono::milliseconds(4000));
            response.set_content(kMailReply, "application/json");
        });
        conversation = held({{"uid", "c-1"}, {"fromUid", "u9"}, {"type", "1"}, {"status", "1"}});
        // Each text doubles as the uid, so messageOf, the loopback's choice and the list of asked
        // texts all use the same word.
        for (const char* text : {"fails", "hello", "stalls", "later", "gone"})
            mails()->addOneDialogToMailEnd(message({{"uid", text}, {"type", "1"}, {"contents", text}}), "c-1");
    }
    void TearDown() override {
        HVRChatController::purgeData();
        UserDefault::getInstance()->setStringForKey(HVRChatController::kTranslateConsentKey, "");
        MailFixture::TearDown();
    }
    // Gives null for a message that has been removed, as "gone" is in the first test, so look it
    // up only while it is there.
    HVRMailDialogInfo* messageOf(const std::string& uid) const {
        for (Ref* object : *conversation->dialogs) {
            auto* m = static_cast<HVRMailDialogInfo*>(object);
            if (m->uid == uid) return m;
        }
        return nullptr;
    }
    void translate(const std::string& uid) { mails()->addLocalTranslate(conversation, messageOf(uid)); }
    // With no practical frame limit the 20 s are the bound, and they have to cover the stalled
    // request's 3 s as well as the others.
    static bool settled() {
        return pumpUntil([] { return mails()->localTranslateCurrent.first.empty() && !chat()->isTranslating(); },
                         INT_MAX, std::chrono::milliseconds(20000));
    }

    LoopbackHttps https;
    // Not owned here: the record belongs to the held mails, and SetUp fills this in anew for each
    // test.
    HVRMailInfo* conversation = nullptr;
};

TEST_F(MailTranslationTest, EachOutcomeMovesTheQueueOnAndRemovedMessagesAreSkipped) {
    translate("fails");
    translate("hello");
    translate("stalls");
    translate("later");
    translate("gone");
    translate("hello");
    // Six taps: "fails" is taken up at once, "hello", "stalls", "later" and "gone" wait, and the
    // second "hello" is ignored, which leaves 4.
    EXPECT_EQ(mails()->localTranslateQueue.size(), 4u) << "a message once";
    // Removed while it still waits, so the queue comes to an entry whose message no longer exists.
    mails()->removeMailDialog("c-1", "gone", "1");
    ASSERT_TRUE(settled());
    EXPECT_EQ(messageOf("fails")->translationMsg, "") << "the 500 leaves it untranslated";
    EXPECT_TRUE(messageOf("fails")->showSourceText);
    EXPECT_EQ(messageOf("hello")->translationMsg, "Hola");
    EXPECT_EQ(messageOf("hello")->originalLang, "es");
    EXPECT_FALSE(messageOf("hello")->showSourceText);
    EXPECT_EQ(messageOf("stalls")->translationMsg, "") << "the client's 3 s end it";
    // Also shows that the timeout before it did not block the queue.
    EXPECT_EQ(messageOf("later")->translationMsg, "Hola");
    std::vector<std::string> asked;
    for (const LoopbackHttps::Seen& seen : https.seen()) asked.push_back(seen.form.count("text") ? seen.form.at("text") : "");
    // Neither failure is tried again: "fails" and "stalls" appear once each.
    EXPECT_EQ(asked, (std::vector<std::string>{"fails", "hello", "stalls", "later"})) << "in order, the removed one skipped";
}

TEST_F(MailTranslationTest, WithTheServersTranslationATappedMessageAsksTheServer) {
    // This switch alone changes the route: the same tap now becomes a "mail.translate" request,
    // and the loopback must see nothing.
    data()->translationOn = true;
    server.setReply("mail.translate", json::object());
    translate("hello");
    ASSERT_TRUE(waitFor("mail.translate", 1));
    EXPECT_EQ(sentParams("mail.translate"), (std::vector<json>{{{"uids", "hello"}}}));
    EXPECT_TRUE(https.seen().empty());
}

}  // namespace
