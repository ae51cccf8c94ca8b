#pragma once

#include <string>

#include <nlohmann/json.hpp>

#include "Engine.h"
#include "controller/HVRAllianceManager.h"
#include "controller/HVRDialogController.h"
#include "model/HVRGlobalData.h"
#include "net/CityRoadFixture.h"

// Each text is its own key ("115312" with its number after a blank), so that a shown text names
// the keys it is made of.
inline const char* allianceWarTexts() {
    return "105590=105590\n105591=105591\n105592=105592\n105593=105593\n115312=115312 {1}\n"
           "115067=115067\n115068=115068\n115203=115203\n133102=133102\n133103=133103\n115190=115190\n"
           "115129=115129\n115130=115130\n115131=115131\n115220=115220\n115221=115221\n108582=108582\n"
           "115224=115224\n115311=115311{0}\n111300=111300\n1100001=1100001\n115230=115230\n115232=115232\n"
           "115233=115233\n115234=115234\n115235=115235\n115236=115236\n115237=115237\n";
}

// The war list of the player "u1" of alliance "a1" against the development server, the world
// clock at kNow (zone 0) and the rally limit "world_alliancewar" k2 at 6.
class AllianceWarRoadTest : public CityRoadFixture {
protected:
    explicit AllianceWarRoadTest(const char* texts = allianceWarTexts()) : CityRoadFixture(texts, nullptr) {}
    void SetUp() override {
        CityRoadFixture::SetUp();
        HVRPlayerInfo& player = data()->playerInfo;
        player.uid = "u1";
        player.setAllianceId("a1");
        player.allianceInfo.uid = "a1";
        player.allianceInfo.rank = 3;
        data()->allianceWar = {10, 6};
    }
    void TearDown() override {
        HVRDialogController::getInstance()->removeAllDialog();
        step();
        HVRAllianceManager::purgeData();
        data()->playerInfo.setAllianceId("");
        data()->playerInfo.allianceInfo.reset();
        CityRoadFixture::TearDown();
    }
    // Server milliseconds of a moment `seconds` from now.
    static std::string msFromNow(int seconds) { return std::to_string((int64_t{kNow} + seconds) * 1000); }
    static engine::Dictionary* dict(const nlohmann::json& object);
};

// The engine objects the Java client makes of a message: every scalar as its text.
inline engine::Ref* warObject(const nlohmann::json& value) {
    if (value.is_object()) {
        engine::Dictionary* made = engine::Dictionary::create();
        for (auto it = value.begin(); it != value.end(); ++it)
            if (engine::Ref* inner = warObject(it.value())) made->setObject(inner, it.key());
        return made;
    }
    if (value.is_array()) {
        engine::Array* made = engine::Array::create();
        for (const nlohmann::json& inner : value)
            if (engine::Ref* object = warObject(inner)) made->addObject(object);
        return made;
    }
    if (value.is_null()) return nullptr;
    return engine::String::create(value.is_string() ? value.get<std::string>() : value.dump());
}

inline engine::Dictionary* AllianceWarRoadTest::dict(const nlohmann::json& object) {
    return dynamic_cast<engine::Dictionary*>(warObject(object));
}
