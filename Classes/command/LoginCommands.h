#pragma once

#include <string>

#include "command/CommandBase.h"

// "login": opens the session with the stored account.
class LoginCommand : public CommandBase {
public:
    // The type is not read; the flag is kept.
    LoginCommand(int type, bool flag);

    bool handleRecieve(engine::Dictionary* reply) override;

    virtual const std::string& getUsername() const { return m_username; }
    virtual void setUsername(const std::string& name) { m_username = name; }
    virtual const std::string& getPassword() const { return m_password; }
    virtual void setPassword(const std::string& password) { m_password = password; }

    // The user name becomes the stored "game_uid".
    void setDefaultUserName();
    // Adds "mailLoginId" when an "account_info" is stored.
    void setAccountInfo();

private:
    bool m_flag;
    std::string m_username;
    std::string m_password;
};

// "login.init": asks again for the login data set.
class InitCommand : public CommandBase {
public:
    InitCommand();
    bool handleRecieve(engine::Dictionary* reply) override;
};

// "loginAward.receive": the log-in reward table.
class LoginRewardCommand : public CommandBase {
public:
    LoginRewardCommand();
    bool handleRecieve(engine::Dictionary* reply) override;
};

// "logout": its reply with a "zoneName" reloads the whole client.
class LogoutCommand : public CommandBase {
public:
    LogoutCommand();
    ~LogoutCommand() override;
    bool handleRecieve(engine::Dictionary* reply) override;
    // The full reset back to the loading scene.
    void doReload(float dt);
    // Without the server: hands a new command the reply {"cmd": "logout", "params": {"zoneName":
    // zone[, "isReLogin": "true"]}}, which runs the reload.
    static void reloadLocally(const std::string& zoneName, bool isReLogin);

private:
    HVRSafeObject<engine::Dictionary> m_params;
    bool m_reloadPending = false;  ///< doReload is scheduled and holds a reference
};

// "new_account": forgets the account on this device.
class NewACCCommand : public CommandBase {
public:
    NewACCCommand(int old, int mode);
    bool handleRecieve(engine::Dictionary* reply) override;
};

// "user.clean.post": sent by a new account, no reply handling.
class UserCleanPostCommand : public CommandBase {
public:
    UserCleanPostCommand();
    bool handleRecieve(engine::Dictionary* reply) override;
};
