#pragma once

#include <string>

#include "command/CommandBase.h"

// Chat, chat-room and message requests; each goes without a duplicate check.

// "get.user.info": one player's record by uid. A success hands the params to the success callback;
// an error shows its text and fails with the error text (code 4). A reply whose "params" is no
// dictionary fails the same way, with nothing shown.
class GetUserInfoCommand : public CommandBase {
public:
    explicit GetUserInfoCommand(const std::string& uid);
    const std::string& getUid() const { return m_uid; }

protected:
    bool requiresParams() const override { return true; }
    void onRefused() override;
    NetResult* onError(engine::Dictionary* params) override;

private:
    std::string m_uid;
};
