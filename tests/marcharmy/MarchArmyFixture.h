#pragma once

#include <string>

#include "Ext/HVRLoadSprite.h"
#include "model/HVRMarchInfo.h"
#include "scene/world/HVRMarchFigures.h"
#include "support/LocalTables.h"
#include "world/WorldSceneFixture.h"

// A world scene with a game database of its own and a holder of march figures on the running
// scene (so that their timers and actions run).
class MarchFiguresTest : public WorldSceneTest {
protected:
    void SetUp() override {
        WorldSceneTest::SetUp();
        world()->worldActive = true;
        holder = engine::Sprite::create();
        scene()->addChild(holder.get());
        leader = engine::Sprite::create();
        scene()->addChild(leader.get());
        effects = engine::Node::create();
        scene()->addChild(effects.get());
    }
    void TearDown() override {
        for (engine::Node* node : {static_cast<engine::Node*>(holder.get()), static_cast<engine::Node*>(leader.get()), effects.get()})
            node->removeFromParent();
        WorldSceneTest::TearDown();
    }

    // Game database items (ItemSpec lines) of one group.
    static void database(const std::string& group, const std::string& items) {
        loadLocalTables(nullptr, ("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<Database>\n  <Group name=\"" + group + "\">\n" +
                                  items + "  </Group>\n</Database>\n").c_str());
    }
    // A march from (600, 600) to (602, 598) (512 map units along x), tag 77, going out to a city.
    HVRMarchInfo* newMarch(int targetType = 1) {
        HVRMarchInfo* m = HVRMarchInfo::create();
        m->uuid = "m-1";
        m->marchTag = 77;
        m->startPointIndex = static_cast<int>(indexOf(600, 600));
        m->endPointIndex = static_cast<int>(indexOf(602, 598));
        m->targetType = targetType;
        m->state = 0;
        m->displayState = 0;
        // Ten minutes on its way: the world's tick keeps it.
        m->startTime = kNowMs;
        m->endTime = kNowMs + 600000;
        world()->marchs[m->uuid] = m;
        return m;
    }
    static void arm(HVRMarchInfo* m, int soldierClass, int total, int dead) {
        HVRMarchSoldierInfo info;
        info.key = soldierClass;
        info.total = total;
        info.dead = dead;
        m->marchSoldiers[soldierClass] = info;
        m->leaderSoldiers[soldierClass] = info;
    }

    HVRSafeObject<engine::Sprite> holder;
    HVRSafeObject<engine::Sprite> leader;
    HVRSafeObject<engine::Node> effects;
};
