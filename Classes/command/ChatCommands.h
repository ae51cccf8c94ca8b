#pragma once

#include <string>

#include "command/CommandBase.h"

// The chat family's requests about players. Each goes without a duplicate check.

// "get.user.info": one player's record by uid. A success hands the player dictionary to the success
// callback (code 0); an error shows its text and reaches the fail callback as a server error (code
// 4). A reply whose "params" is no dictionary is refused and also ends in the fail callback
// (code 4, no data), so a caller waiting for the record always hears back.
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
