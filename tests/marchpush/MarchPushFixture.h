#pragma once

#include <string>

#include <nlohmann/json.hpp>

#include "Ext/HVRWorldNotifications.h"
#include "command/PushBase.h"
#include "controller/HVRQueueController.h"
#include "model/HVRGlobalData.h"
#include "support/LocalTables.h"
#include "world/WorldFixture.h"

// The march pushes handed to the push dispatcher on the world controller's fixed clock, for the
// player "Me" whose city stands at kCity.
class MarchPushTest : public WorldTest {
protected:
    static constexpr int64_t kNow = kNowSeconds * 1000;
    static constexpr int kCity = 100 + 100 * 1201 + 1;
    static constexpr int kTarget = 110 + 100 * 1201 + 1;

    void SetUp() override {
        WorldTest::SetUp();
        data()->initFinished = true;
        data()->playerInfo.name = "Me";
        data()->playerInfo.uid = "p-1";
        loadLocalTables("136000=Won\n136001={1} won\n136005=Scouted\n136006={1} scouted\n137475={0} was first{1}\n"
                        "78000124=Gone\n78000125={1} left\n",
                        nullptr);
    }

    // Hands the push to the dispatcher as the Java client would (every scalar a text).
    static void push(const std::string& cmd, const nlohmann::json& params) {
        PushBase::handleResponse(makeReply({{"cmd", cmd}, {"params", params}}));
    }
    // The player's own march from the city to kTarget, with the fields given on top.
    static nlohmann::json own(const std::string& uuid, const nlohmann::json& fields) {
        nlohmann::json m = {{"uuid", uuid}, {"oType", 0}, {"o", "Me"}, {"sp", kCity}, {"dp", kTarget},
                            {"st", kNow}, {"et", kNow + 60000}, {"sType", 0}, {"mType", 0}, {"tType", 1}};
        if (fields.is_object()) m.update(fields);
        return m;
    }
    // Another player's march, the same way.
    static nlohmann::json other(const std::string& uuid, const nlohmann::json& fields) {
        nlohmann::json m = own(uuid, fields);
        if (!fields.contains("oType")) m["oType"] = 2;
        if (!fields.contains("o")) m["o"] = "Rival";
        return m;
    }
    // The march's entry in the march queues exists.
    static bool queued(const std::string& uuid) {
        const int qid = HVRQueueController::getInstance()->getMarchQueueQid(uuid);
        return qid != 0 && data()->marchQueues.count(qid) > 0;
    }
    static std::string stationedAt(int index) {
        auto it = world()->stationedMarchTable.find(static_cast<uint32_t>(index));
        return it == world()->stationedMarchTable.end() ? std::string() : it->second;
    }
};
