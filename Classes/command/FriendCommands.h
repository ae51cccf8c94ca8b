#pragma once

#include <string>

#include "command/CommandBase.h"

// The in-game friends ("hvr.friend."). Each goes without a duplicate check and claims its reply
// by name; a reply without "params" is claimed and does nothing.

// "hvr.friend.search": players to befriend by a search text (may be empty), the language code
// and a page from 1. Every reply with params is a success that hands them on.
class HVRFriendSearchCmd : public CommandBase {
public:
    HVRFriendSearchCmd(const std::string& key, const std::string& lang, int page);
    const std::string& getKey() const { return m_key; }
    int getPage() const { return m_page; }

protected:
    ErrorTest errorTest() const override { return kNoErrorTest; }
    bool requiresParams() const override { return true; }

private:
    std::string m_key;
    int m_page;
};

// "feedReward": claims the reward of a social-network invitation ("key", "type" 1 a request, 0 a
// feed post). Every reply of the name is claimed: an error fails with code 4 and shows nothing; a
// success hands the params on.
class FeedRewardCommand : public CommandBase {
public:
    FeedRewardCommand(const std::string& key, int type);

protected:
    NetResult* onError(engine::Dictionary* params) override;
};

// "feed.record": records a finished social-network request by its id ("key"). Every reply of the
// name is claimed: an error fails with code 4 and shows nothing; a success hands the params on.
class FeedRecordCommand : public CommandBase {
public:
    explicit FeedRecordCommand(const std::string& key);

protected:
    NetResult* onError(engine::Dictionary* params) override;
};
