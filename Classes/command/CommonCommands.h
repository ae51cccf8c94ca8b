#pragma once

#include <string>

#include "command/CommandBase.h"

// A command of the Lua scripts: the name and parameters the script chose; the reply goes back to
// the script untouched but for "infoDic" and "addingTime".
class LuaCommand : public CommandBase {
public:
    // Every entry of info with a key and a value becomes a parameter; null info counts as empty.
    LuaCommand(const std::string& name, engine::Dictionary* info);
    bool handleRecieve(engine::Dictionary* reply) override;

    engine::Dictionary* getInfo() const { return m_info.get(); }

private:
    std::string m_name;
    HVRSafeObject<engine::Dictionary> m_info;
};

// A command whose name and duplicate policy the creator chooses; a success may post a
// notification.
class SimpleCommand : public CommandBase {
public:
    SimpleCommand(const std::string& name, int checkType = 0, engine::Dictionary* checkDict = nullptr);
    bool handleRecieve(engine::Dictionary* reply) override;

    void setNotifyKey(const std::string& key) { m_notifyKey = key; }
    const std::string& getNotifyKey() const { return m_notifyKey; }
    // The params of the last reply, or null.
    engine::Dictionary* getParams() const { return m_params.get(); }

    // The store key that marks a deep-link text as handled: a fixed prefix and the MD5 of the
    // text, so that outside text never names another stored setting.
    static std::string branchMarkKey(const std::string& text);
    // Stores "OK" under branchMarkKey(text) (not flushed); nothing for an empty text.
    static void markBranchHandled(const std::string& text);

private:
    std::string m_name;
    std::string m_notifyKey;
    HVRSafeObject<engine::Dictionary> m_params;
};
