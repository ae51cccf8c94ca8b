// The alliance's tiles for the minimap through the real Java client and the development server:
// the minimap asks "world.al.leader.pt" as it opens and keeps the leader, member and territory
// tiles of the reply, its bad entries skipped; an error keeps none. (The marks drawn from them
// need the world scene: MinimapTest.)

#include <map>
#include <string>

#include "Ext/HVRWorldNotifications.h"
#include "alliancecommands/AllianceRoadFixture.h"
#include "platform/UserDefault.h"
#include "scene/world/HVRWorldController.h"
#include "view/dialog/kingdom/HVRMinimapLayer.h"

using namespace engine;
using nlohmann::json;

namespace {

class MemberPointRoadTest : public AllianceRoadFixture {
protected:
    void SetUp() override {
        AllianceRoadFixture::SetUp();
        baseState();
        inAlliance(3);
        data()->playerInfo.serverId = 1;
        data()->playerInfo.viewServerId = 1;
        HVRWorldController::getInstance()->setOwnCityPoint(Vec2(300, 300));
        UserDefault::getInstance()->setBoolForKey(HVRMinimapLayer::kOpenedKey, true);
        posted.observe(notice::kGetMemberPointBack);
    }
    void TearDown() override {
        UserDefault::getInstance()->setBoolForKey(HVRMinimapLayer::kOpenedKey, false);
        AllianceRoadFixture::TearDown();
    }

    // Opens the minimap and pumps until its request was answered; null when it did not open.
    HVRMinimapLayer* openAndWait() {
        const size_t before = framesOf("world.al.leader.pt").size();
        HVRMinimapLayer* minimap = HVRMinimapLayer::create();
        if (!minimap) return nullptr;
        minimap->setTag(HVRMinimapLayer::kTag);
        HVRDialogController::getInstance()->addDialogInView(minimap, true, false);
        EXPECT_TRUE(pumpUntil([&] { return framesOf("world.al.leader.pt").size() > before && !waiting("world.al.leader.pt"); }));
        pumpFrames(2);
        return minimap;
    }
    static bool waiting(const std::string& name) {
        for (const auto& command : net()->getSentQueue())
            if (command->getCommand() == name) return true;
        return false;
    }
};

TEST_F(MemberPointRoadTest, TheMinimapKeepsTheTilesTheServerSaysAndSkipsBadEntries) {
    const struct {
        const char* what;
        json reply;  ///< null: the fixture's reply
        int posts;
        int32_t leader;
        std::map<int32_t, int32_t> points;  ///< tile -> 1 member (leader included), 2 territory
    } cases[] = {
        {"the fixture's reply", nullptr, 1, 720000,
         {{720000, 1}, {720005, 1}, {722410, 1}, {721203, 2}}},
        {"bad entries",
         {{"pointId", "1442402"},
          {"memberPointId", json::array({"junk", {{"pointId", "0"}}, {{"pointId", "abc"}}, {{"pointId", "720100"}},
                                         {{"pointId", "-5"}}})},
          {"territoryPointId", 7}},
         1, -1, {{720100, 1}}},
        {"an error", {{"errorCode", "E100001"}}, 0, -1, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.reply.is_null()) useFixtureReply("world.al.leader.pt");
        else server.setReply("world.al.leader.pt", c.reply);
        const int postsBefore = posted.count(notice::kGetMemberPointBack);
        HVRMinimapLayer* minimap = openAndWait();
        ASSERT_NE(minimap, nullptr);
        EXPECT_EQ(posted.count(notice::kGetMemberPointBack) - postsBefore, c.posts);
        EXPECT_EQ(minimap->getInfo()->leaderPoint, c.leader);
        EXPECT_EQ(minimap->getInfo()->points, c.points);
        clearScreen();
        pumpFrames(2);
    }
}

}  // namespace
