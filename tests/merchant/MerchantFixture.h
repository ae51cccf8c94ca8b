#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "controller/HVRDialogController.h"
#include "controller/HVRToolController.h"
#include "net/CityRoadFixture.h"
#include "support/HintCards.h"

// The merchant and the workshop through the real Java client, TCP and the development server:
// a few items (200100 "order_num" 5, 200200 the currency item, thirteen workshop products of
// 3,600 s priced 99 gold), their texts, a logged-in session and a dialog controller.
class MerchantFixture : public CityRoadFixture {
protected:
    static constexpr const char* kTexts =
        "104918=Bought {0}\n104939=Refresh for gold?\n104951=The best offer is here\n104932=Refresh\n103672=OK\n"
        "115062=Free \n102164=Next offers\n111401=Busy making\n102381=Made {0}\n102283=Finish now?\n104903=Speed up\n"
        "104952=The best offer\nn200100=Nails\nn200200=Plank\nn300000=Rope\n";

    static std::string database() {
        std::string xml = "<Database>\n  <Group name=\"goods\">\n"
                          "    <ItemSpec id=\"200100\" name=\"n200100\" type=\"1\" order_num=\"5\" price_hot=\"40\"/>\n"
                          "    <ItemSpec id=\"200200\" name=\"n200200\" type=\"1\" order_num=\"7\"/>\n";
        for (int i = 0; i < 13; ++i)
            xml += "    <ItemSpec id=\"" + std::to_string(300000 + i) + "\" name=\"n300000\" type=\"1\" make=\"" +
                   std::to_string(100 - i) + "|3600|99\"/>\n";
        xml += "    <ItemSpec id=\"300100\" name=\"n300000\" type=\"1\" make=\"0|0|99\"/>\n";
        return xml + "  </Group>\n</Database>\n";
    }

    MerchantFixture() : CityRoadFixture(kTexts, databaseText().c_str()) {}

    void SetUp() override {
        CityRoadFixture::SetUp();
        HVRDialogController::getInstance();
        engine::UserDefault::getInstance()->setStringForKey(HVRToolController::kMerchantOrderKey, "");
        data()->playerInfo.gold = 1000;
        data()->tomorrowTime = kNow + 3600;
    }
    void TearDown() override {
        removeHintCards();
        HVRDialogController::getInstance()->removeAllDialog();
        CityRoadFixture::TearDown();
    }

    static HVRToolController* tools() { return HVRToolController::getInstance(); }
    static HVRDialogController* dialogs() { return HVRDialogController::getInstance(); }
    static std::string stored(const char* key) { return engine::UserDefault::getInstance()->getStringForKey(key); }
    // Waits until nothing is waiting for its reply and the replies were handled.
    void settle() {
        ASSERT_TRUE(pumpUntil(idle));
        pumpFrames(3);
    }
    static nlohmann::json paramsOf(const nlohmann::json& frame) {
        nlohmann::json params = frame.value("params", nlohmann::json::object());
        params.erase("cmdBaseTime");
        return params;
    }
    // One offer as the server sends it.
    static nlohmann::json offer(int itemId, int amount, int price = 50, int priceType = 5, int colour = 0) {
        return {{"itemId", std::to_string(itemId)}, {"itemNum", std::to_string(amount)}, {"num", "1"},
                {"price", std::to_string(price)},   {"priceType", std::to_string(priceType)},
                {"color", std::to_string(colour)}};
    }
    // The item ids of the controller's offers, in order.
    static std::vector<int> offerIds() {
        std::vector<int> ids;
        for (const MerchantToolInfo& o : tools()->merchantItems) ids.push_back(o.itemId);
        return ids;
    }

private:
    static const std::string& databaseText() {
        static const std::string text = database();
        return text;
    }
};
