#pragma once

#include <string>

#include <nlohmann/json.hpp>

#include "Engine.h"
#include "controller/HVRActivityController.h"
#include "controller/HVRAllianceManager.h"
#include "controller/HVRDialogController.h"
#include "model/HVRGlobalData.h"
#include "net/CityRoadFixture.h"

// Each text is its own key, with its placeholders after a blank, so a shown text names its keys.
inline const char* siegeTexts() {
    return "105800=105800\n105804=105804 {0}\n105805=105805 {0}\n133003=133003\n133004=133004\n133005=133005\n"
           "133006=133006\n133030=133030\n133031=133031\n133033=133033 {0}\n133034=133034\n133035=133035 {0}\n"
           "133036=133036{0}\n133037=133037\n133038=133038 {0}\n133040=133040\n133081=133081\n133082=133082 {0}\n"
           "133090=133090\n133091=133091\n133019=133019 {0}\n133018=133018\n133027=133027\n133087=133087\n"
           "133088=133088\n133017=133017\n133009=133009\n133063=133063\n133029=133029\n133083=133083\n"
           "137443=137443\n137444=137444\n137445=137445 {0} {1}\n137447=137447\n137448=137448\n137462=137462\n"
           "137492=boss\n133048=133048 {0}\n10000031=10000031 {0} {1}\n";
}

// The engine objects the Java client makes of a message: every scalar as its text.
inline engine::Ref* siegeObject(const nlohmann::json& value) {
    if (value.is_object()) {
        engine::Dictionary* made = engine::Dictionary::create();
        for (auto it = value.begin(); it != value.end(); ++it)
            if (engine::Ref* inner = siegeObject(it.value())) made->setObject(inner, it.key());
        return made;
    }
    if (value.is_array()) {
        engine::Array* made = engine::Array::create();
        for (const nlohmann::json& inner : value)
            if (engine::Ref* object = siegeObject(inner)) made->addObject(object);
        return made;
    }
    if (value.is_null()) return nullptr;
    return engine::String::create(value.is_string() ? value.get<std::string>() : value.dump());
}
inline engine::Dictionary* siegeDict(const nlohmann::json& object) {
    return dynamic_cast<engine::Dictionary*>(siegeObject(object));
}

// The siege and the boss of the player "u1" of alliance "a1" against the development server, the
// world clock at kNow (zone 0).
class SiegeRoadTest : public CityRoadFixture {
protected:
    SiegeRoadTest() : CityRoadFixture(siegeTexts(), nullptr) {}
    void SetUp() override {
        CityRoadFixture::SetUp();
        HVRActivityController::purgeData();
        HVRPlayerInfo& player = data()->playerInfo;
        player.uid = "u1";
        player.setAllianceId("a1");
        player.allianceInfo.uid = "a1";
        player.allianceInfo.rank = 4;
    }
    void TearDown() override {
        HVRDialogController::getInstance()->removeAllDialog();
        step();
        HVRActivityController::purgeData();
        HVRAllianceManager::purgeData();
        data()->playerInfo.setAllianceId("");
        data()->playerInfo.allianceInfo.reset();
        CityRoadFixture::TearDown();
    }
    // Server milliseconds of a moment `seconds` from now.
    static std::string msFromNow(int seconds) { return std::to_string((int64_t{kNow} + seconds) * 1000); }
    static void setNow(int seconds) { data()->setWorldTime(kNow + seconds, 0); }
};
