#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "command/CommandBase.h"
#include "controller/HVRDialogController.h"
#include "controller/HVRNetController.h"
#include "controller/HVRParticleController.h"
#include "model/HVRDictReader.h"
#include "support/HintCards.h"
#include "support/LocalTables.h"
#include "support/ParticleFiles.h"
#include "worldarea/WorldAreaFixture.h"

// The world scene shown with the texts the tile dialogs and rings use.
class TilePopUps2Test : public WorldAreaTest {
protected:
    void SetUp() override {
        WorldAreaTest::SetUp();
        loadLocalTables("10000031=X:{0} Y:{1}\n108502=X:{0} Y:{1}\n108539=Scout\n137425=Time\n108654=No food\n"
                        "115331=Information\n115332=Build\n115333=Garrison\n115334=Repair\n108725=Recall\n"
                        "108723=Attack\n108726=Rally\n108722=Scout\n115385=Alliance\n115386=Gather\n"
                        "108623=Protected\n115218=No alliance\n101438=Break your shield?\n",
                        nullptr);
        // The bookmark dialog's selection effect (the effect cache keeps the first read of a name).
        HVRParticleController::initParticle();
        particlefiles::writeEffects(writableDir, {"shoucangkuang_effect"});
        engine::FileUtils::getInstance()->setSearchPaths({writableDir, HVR_RESOURCES_DIR});
    }
    void TearDown() override {
        removeHintCards();
        HVRNetController::shared()->clearRequestQueue();
        HVRDialogController::getInstance()->removeAllDialog();
        WorldAreaTest::TearDown();
    }

    // The newest waiting command of that name, or null.
    static CommandBase* waitingCommand(const std::string& name) {
        CommandBase* found = nullptr;
        for (const auto& command : waiting())
            if (command->getCommand() == name) found = command.get();
        return found;
    }
    static int waitingCount(const std::string& name) {
        int count = 0;
        for (const auto& command : waiting()) count += command->getCommand() == name;
        return count;
    }
    // Hands the command its reply ({"cmd", "params"}).
    static bool answer(CommandBase* command, const nlohmann::json& params) {
        return command->handleRecieve(makeReply({{"cmd", command->getCommand()}, {"params", params}}));
    }
    static std::vector<engine::Node*> dialogLayerChildren() {
        std::vector<engine::Node*> found;
        for (engine::Node* child : scene()->getDialogLayer()->getChildren()) found.push_back(child);
        return found;
    }
    template <typename T>
    static T* shownDialog() {
        for (engine::Node* child : scene()->getDialogLayer()->getChildren())
            if (auto* found = dynamic_cast<T*>(child)) return found;
        return nullptr;
    }
    // A touch at a point of the node's own space.
    static engine::Touch touchOn(engine::Node* node, const engine::Vec2& at) {
        engine::Touch touch;
        touch.setTouchInfo(0, node->convertToWorldSpace(at), true);
        return touch;
    }
};
