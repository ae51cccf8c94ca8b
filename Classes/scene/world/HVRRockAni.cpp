/*
 * Throws a stone along a timed path: it is built from one sprite, waits unseen at its start, flies
 * at a bounded speed and ends by having the world scene redraw the target's impact. attack2 does
 * it all in one action sequence, so the node needs no further calls and removes itself at the end.
 */
#include "scene/world/HVRRockAni.h"

#include <algorithm>
#include <cmath>

#include "Ext/HVRLoadSprite.h"
#include "scene/world/HVRWorldScene.h"

using namespace engine;

HVRRockAni* HVRRockAni::create(Node* parent) {
    auto* rock = new (std::nothrow) HVRRockAni();
    if (!rock) return nullptr;
    return autoreleasedOrNull(rock, rock->init(parent));
}

bool HVRRockAni::init(Node* parent) {
    if (!Node::init()) return false;
    m_stone = HVRLoadSprite::createSprite("world_stone_che.png");
    if (!m_stone) return false;
    setScale(0.6f);
    addChild(m_stone);
    if (parent) parent->addChild(this);
    return true;
}

// At 350 points per second, 140 points take 0.4 s; 35 points are raised to 0.2 s and 700 cut to
// 0.8 s. A distance that is not finite gets the longest time, so the sequence still ends.
float HVRRockAni::flightTime(float distance) {
    if (!std::isfinite(distance)) return kLongest;
    return std::min(kLongest, std::max(kShortest, distance / kSpeed));
}

int HVRRockAni::impactItem(int kind) {
    switch (kind) {
        case 2: return 20;
        case 3: return 21;
        case 4: return 22;
        default: return 19;
    }
}

void HVRRockAni::attack2(const Vec2& from, const Vec2& to, int tileIndex, int kind, int side) {
    if (kind == 4) m_stone->setSpriteFrame(HVRLoadSprite::loadResource("WarStone.png"));
    const float turns[] = {0, 0, 90, 180, -90};
    // The side indexes the table directly, so anything outside 1 to 4 must be caught here; side 4
    // gives -90.
    setRotation(side >= 1 && side <= 4 ? turns[side] : 0);
    setPosition(from);
    setVisible(false);
    const int item = impactItem(kind);
    const unsigned tile = static_cast<unsigned>(tileIndex);
    // The callback takes copies of the item and tile and looks the world up on arrival, as the
    // scene may have gone during the flight.
    runAction(Sequence::create({DelayTime::create(kWait), Show::create(), MoveTo::create(flightTime(from.distance(to)), to),
                                CallFunc::create([item, tile] {
                                    if (HVRWorldScene* world = HVRWorldScene::instance()) {
                                        // Removed before it is added, so that the tile's impact
                                        // starts afresh.
                                        world->delBatchItem(item, tile);
                                        world->addBatchItem(item, tile);
                                    }
                                }),
                                RemoveSelf::create()}));
}
