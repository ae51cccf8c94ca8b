// The friend pushes over the wire: what they keep of uids that are no friend and of the player's
// own uid, and what the city's friend step sends and posts.

#include <string>
#include <vector>

#include "Ext/HVRFriendNotifications.h"
#include "Ext/HVRGameDataNotifications.h"
#include "goldmine/GoldMineFixture.h"
#include "scene/building/HVRBuildingScene.h"

using namespace engine;
using json = nlohmann::json;

namespace {

class FriendPushesTest : public GoldMineFixture {
protected:
    static json online(const json& params) { return {{"cmd", "push.hvr.friend.online"}, {"params", params}}; }
    static json applicant(const std::string& cmd, const std::string& uid) {
        return {{"cmd", cmd}, {"params", {{"uid", uid}, {"name", "N-" + uid}, {"stat", "3"}, {"serverId", "7"}}}};
    }
};

// Only a friend's uid is kept as on line; a uid the friends table does not hold changes nothing
// and posts nothing, so pushes of strangers' uids cost nothing.
TEST_F(FriendPushesTest, OnLineKeepsOnlyAFriendsUid) {
    loadFriends();
    HVRFriendInfo* bob = mine()->getFriend("f-bob");
    ASSERT_NE(bob, nullptr);
    bob->state = HVRFriendInfo::kWorking;
    PostLog posts({notice::kRefreshFriendsState});
    for (int i = 0; i < 200; ++i) server.push(online({{"uid", "stranger-" + std::to_string(i)}}));
    server.push(online({{"uid", ""}}));
    server.push(online(json::object()));
    server.push({{"cmd", "push.hvr.friend.online"}, {"params", "f-ann"}});
    // The control: a friend's push, the last one sent, is applied.
    server.push(online({{"uid", "f-bob"}}));
    ASSERT_TRUE(pumpUntil([] { return mine()->isFriendOnline("f-bob"); }));
    EXPECT_EQ(bob->state, HVRFriendInfo::kFree);
    EXPECT_EQ(posts.count(notice::kRefreshFriendsState), 1) << "only the friend's push posts";
    for (const char* uid : {"stranger-0", "stranger-199", "", "f-ann"}) EXPECT_FALSE(mine()->isFriendOnline(uid)) << uid;
    EXPECT_EQ(mine()->getRelation("stranger-0"), HVRFriendInfo::kStranger);

    // An applicant of the friends table is in it, as its record is.
    server.push(online({{"uid", "a-cid"}}));
    ASSERT_TRUE(pumpUntil([] { return mine()->isFriendOnline("a-cid"); }));
    EXPECT_EQ(mine()->getFriend("a-cid")->state, HVRFriendInfo::kFree);
}

// An application or acceptance pushed in the player's own uid is refused: the player is nobody's
// friend of their own, no notice is posted for it; another uid's is kept.
TEST_F(FriendPushesTest, AnApplicationInThePlayersOwnUidIsRefused) {
    PostLog posts({notice::kReceiveApplyPush, notice::kHasNewFriendApply, notice::kReceiveMyApplyAcceptedPush});
    server.push(applicant("push.hvr.friend.apply", "me"));
    server.push(applicant("push.hvr.friend.accepted", "me"));
    // The control, sent last.
    server.push(applicant("push.hvr.friend.apply", "newcomer"));
    ASSERT_TRUE(pumpUntil([] { return mine()->getFriend("newcomer") != nullptr; }));
    EXPECT_EQ(mine()->getFriend("me"), nullptr);
    EXPECT_EQ(mine()->getRelation("me"), HVRFriendInfo::kStranger);
    EXPECT_FALSE(mine()->isMyFriend("me"));
    EXPECT_EQ(posts.objectsOf(notice::kReceiveApplyPush), std::vector<std::string>{"newcomer"});
    EXPECT_EQ(posts.objectsOf(notice::kHasNewFriendApply), std::vector<std::string>{"newcomer"});
    EXPECT_EQ(posts.count(notice::kReceiveMyApplyAcceptedPush), 0);
    EXPECT_TRUE(mine()->isApplyingMe("newcomer"));
}

// The city's friend step: with the feature on and no list yet it asks for the list over the wire;
// with the list loaded it sends nothing and announces each applicant not seen yet.
TEST_F(FriendPushesTest, TheCitysFriendStepAsksForTheListOnceThenChecksTheApplicants) {
    HVRBuildingScene* city = HVRBuildingScene::create(1);
    ASSERT_NE(city, nullptr);
    Director::getInstance()->getRunningScene()->addChild(city);
    settleReplies();
    PostLog posts({notice::kHasNewFriendApply});
    struct Case {
        const char* name;
        bool on, loaded;
        size_t requests;                   // "hvr.friend.get" frames the step sends
        std::vector<std::string> announced;  // "HVR_HAS_NEW_FRIEND_APPLY" posts
    };
    const Case cases[] = {
        {"off", false, false, 0, {}},
        {"not loaded", true, false, 1, {}},
        {"loaded", true, true, 0, {"a-cid"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        server.setReply("hvr.friend.get", friendFixture()["replies"]["hvr.friend.get"]);
        loadFriends();  // the fixture's list: two friends and the applicant "a-cid", not seen
        // A list asked for now holds nobody, so that what the step itself posts shows.
        server.setReply("hvr.friend.get", {{"contactList", json::array()}});
        mine()->friendSwitch = c.on;
        mine()->friendsLoaded = c.loaded;
        posts.names.clear();
        posts.objects.clear();
        const size_t before = framesOf("hvr.friend.get").size();
        city->getFriendsData();
        if (c.requests) {
            ASSERT_TRUE(waitFor("hvr.friend.get", before + c.requests));
        }
        settleReplies();
        EXPECT_EQ(framesOf("hvr.friend.get").size(), before + c.requests);
        EXPECT_EQ(posts.objectsOf(notice::kHasNewFriendApply), c.announced);
        mine()->friendSwitch = true;
    }
    city->removeFromParent();
}

}  // namespace
