#pragma once

#include <functional>
#include <list>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Ext/ChatService/ChatServiceTarvel.h"
#include "Ext/HVRNotificationCenter.h"
#include "command/CommandBase.h"
#include "command/NetResult.h"
#include "controller/HVRLocalController.h"
#include "controller/HVRNetController.h"
#include "platform/Log.h"
#include "support/DialogFixture.h"
#include "support/PostLog.h"
#include "support/SessionFixture.h"
#include "view/dialog/HVRYesNoDlg.h"

// A server reply as the Java side builds it: objects become dictionaries, arrays arrays and every
// scalar a text.
inline engine::Ref* replyValue(const nlohmann::json& value) {
    if (value.is_object()) {
        engine::Dictionary* dict = engine::Dictionary::create();
        for (auto it = value.begin(); it != value.end(); ++it) dict->setObject(replyValue(it.value()), it.key());
        return dict;
    }
    if (value.is_array()) {
        engine::Array* array = engine::Array::create();
        for (const nlohmann::json& element : value) array->addObject(replyValue(element));
        return array;
    }
    return engine::String::create(value.is_string() ? value.get<std::string>() : value.dump());
}

inline engine::Dictionary* makeReply(const nlohmann::json& value) {
    return static_cast<engine::Dictionary*>(replyValue(value));
}

// The results a command hands to its callback, in order; `whenCalled` runs first, to look at the
// state the callback meets.
class ResultLog : public ResultRecorder {
public:
    void onCalled(engine::Ref* object) {
        if (whenCalled) whenCalled();
        onResult(object);
    }
    engine::CallFuncO* callback() { return engine::CallFuncO::create(this, &ResultLog::onCalled, nullptr); }

    std::function<void()> whenCalled;
};

// A fresh engine, scene container, dialog controller, session and game data; the log lines kept.
class CommandsTest : public DialogTest {
protected:
    void SetUp() override {
        DialogTest::SetUp();
        engine::UserDefault::getInstance()->setStringForKey("preferred-language", "en");
        HVRLocalController::purge();
        HVRNetController::purgeShared();
        HVRYesNoDlg::clearDeferredDialogs();
        ChatServiceTarvel::isChatShowing = false;
        ChatServiceTarvel::isAccountChanged = false;
        engine::setLogSink([this](const std::string& line) { logLines.push_back(line); });
    }
    void TearDown() override {
        engine::setLogSink(nullptr);
        HVRYesNoDlg::clearDeferredDialogs();
        DialogTest::TearDown();
    }

    static const std::list<HVRSafeObject<CommandBase>>& waiting() {
        return HVRNetController::shared()->getRequestQueue();
    }
    // The names of the commands waiting to be sent, in order.
    static std::vector<std::string> waitingNames() {
        std::vector<std::string> names;
        for (const auto& command : waiting()) names.push_back(command->getCommand());
        return names;
    }
    // The message of the newest open confirmation dialog; empty when none is open.
    std::string shownMessage() const {
        auto* dialog = dynamic_cast<HVRYesNoDlg*>(dialogs()->getCurrentDialog());
        return dialog && dialog->getMessageLabel() ? dialog->getMessageLabel()->getString() : std::string();
    }
    bool logContains(const std::string& text) const {
        for (const std::string& line : logLines)
            if (line.find(text) != std::string::npos) return true;
        return false;
    }

    std::vector<std::string> logLines;
};
