#pragma once

#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Ext/HVRJniCall.h"
#include "Ext/HVRStoreNotifications.h"
#include "command/EventCommands.h"
#include "controller/HVRDialogController.h"
#include "controller/HVRPayController.h"
#include "model/HVRGlobalData.h"
#include "model/HVRGoldExchangeItem.h"
#include "net/CityRoadFixture.h"
#include "support/PostLog.h"
#include "support/RecordingNotices.h"

// A logged-in session on a channel of the test's choice with the store's offers of the test, the
// host's store calls recorded and the notices recorded instead of dialogs.
class PaymentFixture : public CityRoadFixture {
protected:
    static constexpr const char* kTexts =
        "E100042=The purchase failed.\n101296=The {0} store failed.\n101221=Gold store\n"
        "E100076=Bought\n23=Top up your balance?\n";
    static constexpr const char* kTestClass = "org/fernwick/hvr/PaymentTest";
    static constexpr const char* kS = "Ljava/lang/String;";

    PaymentFixture() : CityRoadFixture(kTexts, nullptr) {}

    void SetUp() override {
        CityRoadFixture::SetUp();
        m_previous = HVRNotices::current();
        HVRNotices::attach(&notices);
        PayRecordCommand::isSendRecord = false;
        data()->playerInfo.uid = "u1";
        for (const char* key : {HVRPayController::kReceiptCacheKey, HVRPayController::kCreditedKey,
                                HVRPayController::kOfferKey})
            engine::UserDefault::getInstance()->setStringForKey(key, "");
        posts.observe(notice::kPayReturn);
        posts.observe(notice::kPayFailed);
        takeCalls();
    }
    void TearDown() override {
        HVRDialogController::getInstance()->removeAllDialog();
        HVRNotices::detach(&notices);
        if (m_previous) HVRNotices::attach(m_previous);
        HVRGlobalData::s_isGooglePlayAvailable = false;
        PayRecordCommand::isSendRecord = false;
        HVRPayController::purgeData();
        CityRoadFixture::TearDown();
    }

    // The channel; the controller is made again for it (its yuan table depends on it).
    void useChannel(const std::string& channel, bool googlePlay = false) {
        data()->publishRegion = channel;
        HVRGlobalData::s_isGooglePlayAvailable = googlePlay;
        HVRPayController::purgeData();
    }
    static HVRPayController* pay() { return HVRPayController::getInstance(); }

    HVRGoldExchangeItem* addOffer(const nlohmann::json& fields) {
        engine::Dictionary* dict = engine::Dictionary::create();
        for (auto& [key, value] : fields.items())
            dict->setObject(engine::String::create(value.get<std::string>()), key);
        HVRGoldExchangeItem* offer = HVRGoldExchangeItem::create(dict);
        data()->goldExchange[offer->id] = offer;
        return offer;
    }
    HVRGoldExchangeItem* pack() {
        return addOffer({{"id", "9001"}, {"type", "1"}, {"gold_doller", "1300"}, {"dollar", "4.99"},
                         {"product_id", "zuanshi_1"}, {"price", "300"}});
    }

    // The host's methods of the list throw, as a store kit that fails.
    static void failHostCalls(const std::string& list) {
        std::ofstream(jvmtest::settingsPath(), std::ios::trunc)
            << "channel=market_global\nlanguage=en\nversionName=1.0.0\nfail=" << list << "\n";
        engine::JniHelper::callStaticVoidMethod("org/tarvel/ext/HostTest", "reloadSettings");
    }

    // The host's recorded calls, one a line, forgotten once taken.
    static std::string takeCalls() {
        return engine::JniHelper::callStaticStringMethod("org/tarvel/ext/HostRecord", "take");
    }
    static std::vector<std::string> callsNamed(const std::string& calls, const std::string& name) {
        std::vector<std::string> found;
        size_t start = 0;
        while (start <= calls.size()) {
            size_t end = calls.find('\n', start);
            if (end == std::string::npos) end = calls.size();
            const std::string line = calls.substr(start, end - start);
            if (line == name || line.compare(0, name.size() + 1, name + "|") == 0) found.push_back(line);
            start = end + 1;
        }
        return found;
    }
    static std::string stored(const char* key) { return engine::UserDefault::getInstance()->getStringForKey(key); }

    // One of the test helpers of the host, on a Java thread of its own.
    template <typename... Args>
    static bool onJavaThread(const char* method, const std::string& signature, const Args&... args) {
        return HVRJniCall::callStaticBool(false, kTestClass, method, signature.c_str(), args...);
    }
    static bool paySuccessFromJava(const std::string& orderId, const std::string& productId) {
        return onJavaThread("paySuccess", "(" + std::string(kS) + kS + kS + kS + kS + ")Z", orderId,
                            std::string("1700000000"), productId, std::string("signed-data"),
                            std::string("signature"));
    }

    // Waits for the server to have received `count` frames of the command.
    bool waitForFrames(const std::string& cmd, size_t count) {
        return pumpUntil([&] { return framesOf(cmd).size() >= count; }, 600, std::chrono::seconds(10));
    }

    RecordingNotices notices;
    PostLog posts;

private:
    HVRNotices* m_previous = nullptr;
};
