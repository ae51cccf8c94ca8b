#pragma once

// The troops overview, the reinforcement cards and tip, the monster warning and the activity boss
// through the real Java client, loopback TCP and the development server.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Engine.h"
#include "controller/HVRDialogController.h"
#include "controller/HVRGameController.h"
#include "model/HVRGlobalData.h"
#include "net/CityRoadFixture.h"
#include "support/HintCards.h"
#include "view/dialog/HVRBaseDialog.h"

inline const char* const kTroopsTexts =
    "77770060=At home\n"
    "77770061=Marching\n"
    "77770062=Reinforcements\n"
    "77770063=Wounded\n"
    "77770064=Traps\n"
    "102201=/h\n"
    "115029=Power {0}\n"
    "115156=Troops {0}\n"
    "115152=Send reinforcements\n"
    "115174=This city takes no reinforcements\n"
    "137447=Rally\n"
    "137448=Join an alliance\n"
    "E100047=Not enough stamina\n";

class TroopsRoadFixture : public CityRoadFixture {
protected:
    TroopsRoadFixture() : CityRoadFixture(kTroopsTexts, nullptr) {}

    void TearDown() override {
        removeHintCards();
        HVRDialogController::getInstance()->removeAllDialog();
        pumpFrames(2);
        CityRoadFixture::TearDown();
    }

    // One army of "al.ref.list" with n soldier entries of the counts 1, 2, ...
    static nlohmann::json army(const std::string& uuid, int entries, int troops, bool withGeneral = false) {
        nlohmann::json soldiers = nlohmann::json::array();
        for (int i = 0; i < entries; ++i)
            soldiers.push_back({{"armyId", "10700" + std::to_string(i)}, {"count", std::to_string(i + 1)}});
        nlohmann::json generals = nlohmann::json::array();
        if (withGeneral) generals.push_back({{"genId", "g1"}});
        return {{"uuid", uuid}, {"name", "Ally " + uuid}, {"pic", "g012"}, {"power", "900"},
                {"totalTroops", std::to_string(troops)}, {"soldiers", soldiers}, {"generals", generals}};
    }
    // Pumps until the server got n frames of the command and every reply was handled.
    bool answered(const std::string& cmd, size_t n = 1) {
        const bool done = pumpUntil([&] { return framesOf(cmd).size() >= n && idle(); });
        pumpFrames(2);
        return done;
    }
    static bool spinnerShown() { return HVRGameController::getInstance()->getWaitView() != nullptr; }
    static HVRBaseDialog* current() { return HVRDialogController::getInstance()->getCurrentDialog(); }
};

// The nodes of a class under a node, depth first.
template <typename T>
std::vector<T*> nodesOf(engine::Node* root) {
    std::vector<T*> found;
    if (!root) return found;
    for (engine::Node* child : root->getChildren()) {
        if (auto* node = dynamic_cast<T*>(child)) found.push_back(node);
        for (T* deeper : nodesOf<T>(child)) found.push_back(deeper);
    }
    return found;
}
