#include "command/FriendCommands.h"

#include "command/NetResult.h"

using namespace engine;

// --- "hvr.friend.search" ---

HVRFriendSearchCmd::HVRFriendSearchCmd(const std::string& key, const std::string& lang, int page)
    : CommandBase("hvr.friend.search", kNoCheck), m_key(key), m_page(page) {
    putParam("key", String::create(key));
    putParam("lang", String::create(lang));
    putParam("page", Integer::create(page));
}

// --- "feedReward" ---

FeedRewardCommand::FeedRewardCommand(const std::string& key, int type) : CommandBase("feedReward", kNoCheck) {
    putParam("key", String::create(key));
    putParam("type", Integer::create(type));
}

NetResult* FeedRewardCommand::onError(Dictionary* params) { return NetResult::createWithFail(params); }

// --- "feed.record" ---

FeedRecordCommand::FeedRecordCommand(const std::string& key) : CommandBase("feed.record", kNoCheck) {
    putParam("key", String::create(key));
}

NetResult* FeedRecordCommand::onError(Dictionary* params) { return NetResult::createWithFail(params); }
