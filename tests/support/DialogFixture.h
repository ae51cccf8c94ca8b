#pragma once

#include <string>
#include <vector>

#include "Ext/HVRNotificationCenter.h"
#include "Ext/HVRScreenNotifications.h"
#include "controller/HVRDialogController.h"
#include "controller/HVRSceneController.h"
#include "model/HVRGlobalData.h"
#include "scene/HVRSceneContainer.h"
#include "support/EngineTest.h"
#include "support/PostLog.h"
#include "view/HVRGameUI.h"

// Records the notifications of the dialog framework in the order they are posted, with the
// integer a "msg_popup_close_event" carries.
class NotificationLog : public PostLog {
public:
    static constexpr const char* kNames[] = {notice::kPopupViewIn,
                                             notice::kPopupViewOut,
                                             notice::kSceneChanged,
                                             notice::kMainSceneGoBack,
                                             notice::kMainSceneRemoveTmpBuild,
                                             notice::kPopupCloseEvent};

    NotificationLog() {
        for (const char* name : kNames) observe(name);
    }

    std::vector<int> closedIds;  ///< view ids of destroyed dialogs

protected:
    void onPost(engine::Ref* object, const std::string& name) override {
        if (name == notice::kPopupCloseEvent) {
            if (auto* id = dynamic_cast<engine::Integer*>(object)) closedIds.push_back(id->getValue());
            return;
        }
        PostLog::onPost(object, name);
    }
};

// A scene container on a fresh engine with a fresh dialog controller, in a channel with sound.
class DialogTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        HVRGlobalData::shared()->publishRegion = "market_global";
        container = HVRSceneContainer::create();
        engine::Director::getInstance()->replaceScene(container);
        step();
    }

    HVRDialogController* dialogs() const { return HVRDialogController::getInstance(); }
    engine::Node* levelLayer(int level) const {
        return HVRSceneController::getInstance()->getCurrentLayerByLevel(level);
    }
    // Runs the director for the given seconds in frames of 1/60 s.
    void run(float seconds) {
        int frames = static_cast<int>(seconds * 60 + 0.5f);
        step(1.0f / 60, frames);
    }

    HVRSceneContainer* container = nullptr;
};
