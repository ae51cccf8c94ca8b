#pragma once

#include <string>

#include "command/CommandBase.h"

// A command of the Lua scripts: the name and parameters the script chose; the reply goes back to
// the script untouched but for "infoDic" and "addingTime".
class LuaCommand : public CommandBase {
public:
    // Every entry of info with a key and a value becomes a parameter; null info counts as empty.
    LuaCommand(const std::string& name, engine::Dictionary* info);

    engine::Dictionary* getInfo() const { return m_info.get(); }

protected:
    // Only a reply that carries "params"; the script decides what an error means.
    bool matchesReply(engine::Dictionary* reply, engine::Dictionary* params) const override;
    ErrorTest errorTest() const override { return kNoErrorTest; }
    void onSuccess(engine::Dictionary* params) override;

private:
    std::string m_name;
    HVRSafeObject<engine::Dictionary> m_info;
};

// A command whose name and duplicate policy the creator chooses; a success may post a
// notification.
class SimpleCommand : public CommandBase {
public:
    SimpleCommand(const std::string& name, int checkType = 0, engine::Dictionary* checkDict = nullptr);

    void setNotifyKey(const std::string& key) { m_notifyKey = key; }
    const std::string& getNotifyKey() const { return m_notifyKey; }
    // The params of the last reply, or null.
    engine::Dictionary* getParams() const { return m_params.get(); }

    // The store key that marks a deep-link text as handled: a fixed prefix and the MD5 of the
    // text, so that outside text never names another stored setting.
    static std::string branchMarkKey(const std::string& text);
    // Stores "OK" under branchMarkKey(text) (not flushed); nothing for an empty text.
    static void markBranchHandled(const std::string& text);

protected:
    // The params to the success callback, then the notification.
    void onSuccess(engine::Dictionary* params) override;
    // The code itself is shown; the caller gets code 4 without data.
    NetResult* onError(engine::Dictionary* params) override;

private:
    std::string m_name;
    std::string m_notifyKey;
    HVRSafeObject<engine::Dictionary> m_params;
};

// A request whose reply is only claimed: nothing is applied and nobody is called back.
class ClaimOnlyCommand : public CommandBase {
public:
    explicit ClaimOnlyCommand(const std::string& name) : CommandBase(name, kNoCheck) {}

protected:
    ErrorTest errorTest() const override { return kNoErrorTest; }
    void onSuccess(engine::Dictionary*) override {}
};
