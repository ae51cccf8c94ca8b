#pragma once

#include <string>

#include "command/CommonCommands.h"

// "login": opens the session with the stored account.
class LoginCommand : public CommandBase {
public:
    // The type is not read; the flag is kept.
    LoginCommand(int type, bool flag);

    virtual const std::string& getUsername() const { return m_username; }
    virtual void setUsername(const std::string& name) { m_username = name; }
    virtual const std::string& getPassword() const { return m_password; }
    virtual void setPassword(const std::string& password) { m_password = password; }

    // The user name becomes the stored "game_uid".
    void setDefaultUserName();
    // Adds "mailLoginId" when an "account_info" is stored.
    void setAccountInfo();

protected:
    // The reply's "errorMessage" decides; "errorCode" is not read and nobody is called back on a
    // refusal.
    ErrorTest errorTest() const override { return kNoErrorTest; }
    void onSuccess(engine::Dictionary* params) override;
    // A reply without its params is no login: the session ends and the login is retried.
    bool requiresParams() const override { return true; }
    void onRefused() override;

private:
    [[maybe_unused]] bool m_flag;
    std::string m_username;
    std::string m_password;
};

// "login.init": asks again for the login data set.
class InitCommand : public CommandBase {
public:
    InitCommand();

protected:
    // A reply with an error is not this command's: the time-out sends the command again.
    bool matchesReply(engine::Dictionary* reply, engine::Dictionary* params) const override;
    void onSuccess(engine::Dictionary* params) override;
    // A data set that is not a dictionary is never applied; the loading scene asks again.
    bool requiresParams() const override { return true; }

private:
    bool m_refresh;  ///< sent with the data set applied already: its answer replaces it
};

// "loginAward.receive": the log-in reward table.
class LoginRewardCommand : public CommandBase {
public:
    LoginRewardCommand();

protected:
    // Any "errorCode" fails with code 4 and its text; nothing is shown.
    ErrorTest errorTest() const override { return kErrorCodeKey; }
    NetResult* onError(engine::Dictionary* params) override;
    void onSuccess(engine::Dictionary* params) override;
};

// "logout": its reply with a "zoneName" reloads the whole client.
class LogoutCommand : public CommandBase {
public:
    LogoutCommand();
    ~LogoutCommand() override;
    // The full reset back to the loading scene.
    void doReload(float dt);
    // Without the server: hands a new command the reply {"cmd": "logout", "params": {"zoneName":
    // zone[, "isReLogin": "true"]}}, which runs the reload.
    static void reloadLocally(const std::string& zoneName, bool isReLogin);

protected:
    ErrorTest errorTest() const override { return kNoErrorTest; }
    void onSuccess(engine::Dictionary* params) override;

private:
    HVRSafeObject<engine::Dictionary> m_params;
    bool m_reloadPending = false;  ///< doReload is scheduled and holds a reference
};

// "new_account": forgets the account on this device. Mode 2 sends the request confirmed.
class NewACCCommand : public CommandBase {
public:
    NewACCCommand(int old, int mode);

protected:
    // Any "errorCode" posts "msg_ret_waring_acc"; a refused confirmed request shows its error,
    // since no panel listens then.
    ErrorTest errorTest() const override { return kErrorCodeKey; }
    NetResult* onError(engine::Dictionary* params) override;
    void onSuccess(engine::Dictionary* params) override;
    // A reply without its params accepts nothing: the account stays.
    bool requiresParams() const override { return true; }

private:
    int m_mode;
};
