#pragma once

#include <string>
#include <vector>

#include "Engine.h"
#include "Ext/HVRNotificationCenter.h"
#include "Ext/HVRSettings.h"
#include "command/CommandBase.h"
#include "command/HVRAsyncTask.h"
#include "command/NetResult.h"
#include "controller/HVRDialogController.h"
#include "controller/HVRGameController.h"
#include "controller/HVRNetController.h"
#include "model/HVRClock.h"
#include "model/HVRGlobalData.h"
#include "support/EngineTest.h"

// A command that claims the replies whose "cmd" is its claim name (its own name by default) and
// reports the claimed reply's "params" as a success; `order` (when set) records its tag.
class ProbeCommand : public CommandBase {
public:
    explicit ProbeCommand(const std::string& name, int checkType = 0, engine::Dictionary* checkDict = nullptr)
        : CommandBase(name, checkType, checkDict), claim(name) {}
    ~ProbeCommand() override { ++destroyed(); }

    bool handleRecieve(engine::Dictionary* reply) override {
        offers.push_back(reply->valueForKey("cmd")->getString());
        if (reply->valueForKey("cmd")->getString() != claim) return false;
        if (order) order->push_back(tag);
        callSuccess(NetResult::createWithSuccess(reply->objectForKey("params")));
        return true;
    }

    static int& destroyed() {
        static int count = 0;
        return count;
    }

    std::string claim;
    std::vector<std::string> offers;
    std::string tag;
    std::vector<std::string>* order = nullptr;
};

// Receives results and records their codes in order; `tag` tells the receivers apart.
class ResultRecorder : public engine::Ref {
public:
    void onResult(engine::Ref* object) {
        auto* result = dynamic_cast<NetResult*>(object);
        codes.push_back(result ? static_cast<int>(result->getErrorCode()) : -1);
        data.push_back(result && result->getData() ? result->getData() : nullptr);
    }
    engine::CallFuncO* callback() { return engine::CallFuncO::create(this, &ResultRecorder::onResult, nullptr); }

    std::vector<int> codes;
    std::vector<HVRSafeObject<engine::Ref>> data;
};

// A fresh session, game data and task queue for every test; no Java VM, so never connected.
class SessionFixture : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        HVRSettings::reload();
        ProbeCommand::destroyed() = 0;
    }
    void TearDown() override {
        HVRSettings::reload();
        HVRClock::setMonotonicSource(nullptr);
        HVRClock::useSystemClock();
        EngineTest::TearDown();
    }

    static HVRNetController* net() { return HVRNetController::shared(); }

    // A new object kept alive until the fixture goes (after the frame pool's last drain).
    template <typename T>
    T* make() {
        T* object = new T();
        m_kept.emplace_back(object);
        object->release();
        return object;
    }

    // Builds, sends and releases a command.
    static void sendProbe(const std::string& name, int checkType = 0, engine::Dictionary* checkDict = nullptr,
                                   engine::CallFuncO* callback = nullptr) {
        auto* command = new ProbeCommand(name, checkType, checkDict);
        if (callback) command->setCallback(callback);
        command->sendAndRelease();
    }

    static std::vector<std::string> waiting() {
        std::vector<std::string> names;
        for (const auto& command : net()->getRequestQueue()) names.push_back(command->getCommand());
        return names;
    }

private:
    std::vector<HVRSafeObject<engine::Ref>> m_kept;
};
