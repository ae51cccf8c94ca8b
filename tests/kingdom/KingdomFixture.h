#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Engine.h"
#include "command/NetResult.h"
#include "controller/HVRDialogController.h"
#include "model/HVRGlobalData.h"
#include "net/CityRoadFixture.h"
#include "platform/Log.h"
#include "scene/world/HVRWorldController.h"
#include "support/HintCards.h"
#include "view/world/HVRThroneTile.h"

// Each text is its key, with its placeholders after it, so that a shown text names the keys and
// values it is made of.
inline const char* kingdomTexts() {
    return "110076=110076\n110021=110021\n110066=110066\n108728=108728\n110067=110067\n108724=108724\n"
           "108723=108723\n108726=108726\n108722=108722\n110173=110173\n115218=115218\n101438=101438\n"
           "115127=115127\n110070=110070\n110081=110081\n110028=110028\n110037=110037\n110071=110071{0}\n"
           "110072=110072{0}\n110074=110074{0}\n110110=110110\n110134=110134\n110115=110115\n110135=110135\n"
           "110514=110514\n120153=120153\n77003001=77003001\n77003002=77003002\n77003003=77003003\n"
           "77003004=77003004\n110105=110105 {0} {1} {2}\n110106=110106 {0} {1} {2}\n110107=110107 {0} {1} {2}\n"
           "110108=110108 {0} {1} {2}\n110109=110109 {0} {1}\n110111=110111 {0} {1}\n110132=110132 {0}\n"
           "110133=110133 {0}\n110512=110512 {0}\n110023=110023 {1}\n"
           "110005=110005 {0} {1}\n110006=110006 {0} {1}\n110007=110007 {0} {1} {2}\n110008=110008 {0} {1} {2}\n"
           "110009=110009 {0} {1}\n110010=110010 {0}\n110011=110011 {0} {1}\n110012=110012 {0} {1}\n"
           "110013=110013 {0} {1} {2}\n110079=110079 {0} {1}\n110080=110080 {0} {1}\n110096=110096 {0}\n"
           "110097=110097 {0}\n110102=110102 {0}\n110103=110103 {0}\n110114=110114 {0} {1} {2}\n"
           "110510=110510 {0} {1}\n110511=110511 {0} {1}\nE100001=E100001\nE100077=Not the king\n"
           "130001=Attack\n130002=Defence\n130003=Speed\n130004=Load\n";
}

// An "office" group of the first n offices: the king, eight officials, eight servants.
inline std::string officeDatabase(int n) {
    std::string xml = "<?xml version=\"1.0\"?>\n<Database>\n  <Group name=\"office\">\n";
    for (int k = 0; k < n; ++k) {
        const int id = 216000 + k;
        xml += "    <ItemSpec id=\"" + std::to_string(id) + "\" name=\"office" + std::to_string(id) +
               "\" icon=\"icon_" + std::to_string(id) + "\" tips=\"130001;130002;130003\" param=\"10;20\"/>\n";
    }
    return xml + "  </Group>\n</Database>\n";
}

// The kingdom's rings, war information, offices and pushes through the real Java client and the
// development server: the player "Tester" (uid "10001") of server 1, viewing it, with the world
// clock at kNow.
class KingdomRoadTest : public CityRoadFixture {
protected:
    static constexpr uint32_t kThrone = 600 + 600 * 1201 + 1;
    static constexpr uint32_t kFacility = 610 + 590 * 1201 + 1;

    KingdomRoadTest() : CityRoadFixture(kingdomTexts(), nullptr) {}

    void SetUp() override {
        CityRoadFixture::SetUp();
        HVRPlayerInfo& player = data()->playerInfo;
        player.uid = "10001";
        player.name = "Tester";
        player.serverId = 1;
        player.viewServerId = 1;
        world()->resetTime(kNow * 1000.0);
        engine::setLogSink([this](const std::string& line) {
            if (line.rfind("HVRLuaController::addSystemUpdate ", 0) == 0) banners.push_back(line);
        });
    }
    void TearDown() override {
        engine::setLogSink(nullptr);
        HVRDialogController::getInstance()->removeAllDialog();
        removeHintCards();
        step();
        HVRGlobalData::shared()->playerInfo.setAllianceId("");
        HVRGlobalData::shared()->playerInfo.allianceInfo.reset();
        world()->activityTable.clear();
        world()->marchs.clear();
        world()->cityTable.clear();
        CityRoadFixture::TearDown();
    }

    static HVRWorldController* world() { return HVRWorldController::getInstance(); }
    // The player joins an alliance.
    static void joinAlliance(const std::string& id, const std::string& name = "Northern Watch") {
        HVRPlayerInfo& player = data()->playerInfo;
        player.setAllianceId(id);
        player.allianceInfo.uid = id;
        player.allianceInfo.name = name;
    }
    // The phase of a world activity as the world stores it.
    static void setPhase(WorldActivityType type, int phase) {
        WorldActivityRecord& record = world()->activityTable[type];
        record.state = static_cast<WorldActivityState>(phase);
        record.timed = false;
    }
    // A tile of a type in the world's table, with a main tile when given.
    static HVRWorldCityInfo& tile(uint32_t index, WorldCityType type, int mainTile = -1) {
        HVRWorldCityInfo& info = world()->cityTable[index];
        info = HVRWorldCityInfo();
        info.setInfo(index);
        info.cityType = type;
        info.parentCityIndex = mainTile;
        return info;
    }
    // The ring's buttons as "slot:caption/state", by slot.
    static std::string slots(HVRThroneTile* ring) {
        std::string shown;
        for (int slot = 1; slot <= HVRBaseTile::kSlots; ++slot) {
            const std::string caption = ring->getCaptionKey(slot);
            if (caption.empty()) continue;
            shown += (shown.empty() ? "" : " ") + std::to_string(slot) + ":" + caption + "/" +
                     std::to_string(ring->getButtonState(slot));
        }
        return shown;
    }
    static HVRBaseDialog* topDialog() { return HVRDialogController::getInstance()->getCurrentDialog(); }
    // The banners shown since the last call: their texts.
    std::vector<std::string> takeBanners() {
        std::vector<std::string> texts;
        for (const std::string& line : banners) {
            const std::string head = "HVRLuaController::addSystemUpdate ";
            texts.push_back(line.substr(head.size(), line.find(" (type ") - head.size()));
        }
        banners.clear();
        return texts;
    }
    // Pushes a message and steps until it was handled.
    void pushAndSettle(const nlohmann::json& message) {
        server.push(message);
        pumpFrames(12);
    }

    std::vector<std::string> banners;
};
