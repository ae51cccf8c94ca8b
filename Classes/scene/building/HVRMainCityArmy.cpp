/*
 * Sends a group of soldiers from a training building along the city's walking path and clears
 * everything away when the last one arrives. Setup finds the path by the building's position, may
 * add a gathering point, puts a batch node beside this layer and starts the soldiers. From then on
 * the soldiers walk by themselves and report through notices: one keeps the batch's z order in
 * step with the path, the other counts arrivals. The count reaching m_soldierCount ends the march,
 * so both notices must be observed while soldiers walk.
 */
#include "scene/building/HVRMainCityArmy.h"

#include <cmath>

#include "Ext/HVRCityNotifications.h"
#include "Ext/HVRLoadSprite.h"
#include "Ext/HVRNotificationCenter.h"
#include "Ext/HVRSoldierNotifications.h"
#include "controller/HVRBuildingController.h"
#include "controller/HVRGuideController.h"
#include "model/HVRGlobalData.h"
#include "scene/battle/BattleSoldier2.h"

using namespace engine;

namespace {

// The picture and variant go to the soldier's constructor call; dx and dy are the spacing between
// neighbours in a wave.
struct SoldierLook {
    const char* picture;
    int variant;
    float dx, dy;
};

SoldierLook lookOf(int kind) {
    switch (kind) {
        case 0: return {"a010", 0, 40, 30};
        case 1: return {"a030", 1, 40, 30};
        case 2: return {"a020", 0, 60, 40};
        case 3: return {"zhanche", 0, 60, 40};
        case 4: return {"a030", 1, 40, 30};
        default: return {"a020", 0, 40, 30};
    }
}

// The soldier kind and the gathering point (0: none) of a building type.
void marchOf(int buildingType, int& kind, int& gatheringPoint) {
    switch (buildingType) {
        case 423000: kind = 0; gatheringPoint = 1; break;
        case 424000: kind = 2; gatheringPoint = 2; break;
        case 425000: kind = 4; gatheringPoint = 3; break;
        case 426000: kind = 3; gatheringPoint = 4; break;
        // Other building types march too, but their path ends where the walking path ends.
        default: kind = 0; gatheringPoint = 0; break;
    }
}

HVRNotificationCenter* notices() { return HVRNotificationCenter::sharedNotificationCenter(); }

}  // namespace

// The listener calls the handlers through this, and they are virtual, so an override in a subclass
// receives the touches.
HVRMainCityArmy::HVRMainCityArmy()
    : m_touch(this, true, [this](EventListenerTouchOneByOne* listener) {
          listener->onTouchBegan = [this](Touch* touch, Event* event) { return onTouchBegan(touch, event); };
          listener->onTouchMoved = [this](Touch* touch, Event* event) { onTouchMoved(touch, event); };
          listener->onTouchEnded = [this](Touch* touch, Event* event) { onTouchEnded(touch, event); };
      }) {}

HVRMainCityArmy::~HVRMainCityArmy() = default;

HVRMainCityArmy* HVRMainCityArmy::create(Layer* parentLayer, SpriteBatchNode* node, int buildingKey) {
    auto* army = new HVRMainCityArmy();
    return autoreleasedOrNull(army, army->init(parentLayer, node, buildingKey));
}

int HVRMainCityArmy::soldiersForTroops(int troops) {
    // No troops still give one soldier, because the march ends on an arrival and would never end
    // without one.
    if (troops <= 0) return 1;
    // The power flattens large armies: 1,000 troops give 7.9, so 7 soldiers, and 10,000 give 15.
    // The cap of 52 is reached at roughly 525,000 troops.
    const double number = std::pow(static_cast<double>(troops), 0.3);
    if (number >= kMaxSoldiers) return kMaxSoldiers;
    return number < 1 ? 1 : static_cast<int>(number);
}

bool HVRMainCityArmy::init(Layer* parentLayer, SpriteBatchNode* node, int buildingKey) {
    if (!Layer::init()) return false;
    m_touch.setEnabled(true);
    m_givenBatch = node;
    HVRBuildingController* city = HVRBuildingController::getInstance();
    // The key holds the type in its leading digits: 423000001 / 1000 is 423000.
    const int buildingType = buildingKey / 1000;
    const int position = city->getFunbuildById(buildingKey).pos;
    const auto path = city->getWalkerPaths().find(position);
    // This check comes before the batch is made, so a failure leaves the parent layer untouched.
    if (path == city->getWalkerPaths().end() || path->second.empty()) return false;
    m_path = path->second;
    const auto zOrders = city->getWalkerZOrders().find(position);
    if (zOrders != city->getWalkerZOrders().end()) m_zOrders = zOrders->second;

    int kind = 0, gatheringPoint = 0;
    marchOf(buildingType, kind, gatheringPoint);
    if (gatheringPoint > 0) {
        const auto index = city->gatheringPointIndex.find(gatheringPoint);
        const std::vector<Vec2>& points = city->getTrainingFieldPoints();
        // The stored index is checked against the list, since a gathering point may have no place
        // in it; the soldiers then stop at the end of the walking path.
        if (index != city->gatheringPointIndex.end() && index->second >= 0 &&
            static_cast<size_t>(index->second) < points.size())
            m_path.push_back(points[static_cast<size_t>(index->second)]);
    }

    SpriteFrame* frame = HVRLoadSprite::loadResource("a030_1_S_attack_0_1.png");
    // Sprites in a batch node are drawn from one texture, so the batch takes its texture from one
    // of the soldier frames.
    m_batch = SpriteBatchNode::create(frame->getTextureName(), 29);
    m_batch->setAnchorPoint(Vec2::ZERO);
    if (parentLayer) parentLayer->addChild(m_batch.get());
    // The march starts 10 above the path's first z order; checkZOrder later sets the path's own
    // values without that addition. A first value of 5 gives 15 here.
    m_batch->setLocalZOrder((m_zOrders.empty() ? 0 : m_zOrders.front()) + 10);

    const auto troops = city->trainingCounts.find(buildingType);
    m_soldierCount = soldiersForTroops(troops == city->trainingCounts.end() ? 0 : troops->second);
    // In the new-player guide the troop count is ignored, and the march is exactly one wave of
    // nine.
    if (HVRGuideController::getInstance()->isInNewGuide()) m_soldierCount = kTutorialSoldiers;
    m_arrivedCount = 0;
    for (int i = 0; i < m_soldierCount; ++i) MackSoldier(kind, i);
    return true;
}

void HVRMainCityArmy::MackSoldier(int kind, int index) {
    const SoldierLook look = lookOf(kind);
    // The nine places of a wave form a 3 by 3 block around the path. Place 0 with a spacing of
    // (60, 40) is shifted by (-60, 40), and place 4 walks on the path itself.
    static const Vec2 kWave[9] = {{-1, 1}, {-1, 0}, {0, 1}, {-1, -1}, {0, 0}, {1, 1}, {0, -1}, {1, 0}, {1, -1}};
    // The double remainder keeps the place within 0 to 8 even for a negative index.
    const Vec2 unit = kWave[((index % 9) + 9) % 9];
    const Vec2 offset(unit.x * look.dx, unit.y * look.dy);
    std::vector<Vec2> own = m_path;
    // The whole path is shifted, not just its start, so the wave keeps its shape up to the last
    // point.
    for (Vec2& point : own) point = point + offset;
    const int force = HVRGlobalData::shared()->playerForce();
    BattleSoldier2* soldier =
        BattleSoldier2::create(m_batch.get(), nullptr, 0, look.variant, force, look.picture, force == 2 ? "NW" : "NE", false);
    if (!soldier) return;
    if (!own.empty()) soldier->setSoldierPosition(own.front());
    soldier->setAnchorPoint(Vec2(0.5f, 0.5f));
    // The notice handlers accept a soldier only if its parent is this layer, so it must be a
    // direct child.
    addChild(soldier);
    soldier->playAnimation(ACTION_MOVE, 0, nullptr, 0);
    // Each full nine waits one wave longer. Index 13 is place 4 of the second wave and sets off
    // after 1.3 s; index 51, the highest, after 6.5 s.
    soldier->moveToPosition(own, static_cast<float>(index / 9) * kWaveSeconds, kSpeed);
}

void HVRMainCityArmy::checkZOrder(Ref* object) {
    auto* soldier = dynamic_cast<BattleSoldier2*>(object);
    // Notices reach every observer, so soldiers of another march are told apart by their parent.
    if (!soldier || soldier->getParent() != this || !m_batch) return;
    const int index = soldier->getPathIndex();
    if (index < 0 || static_cast<size_t>(index) >= m_zOrders.size()) return;
    const int z = m_zOrders[static_cast<size_t>(index)];
    // All soldiers share the batch's single z order, so the latest report decides for the whole
    // march. A path index without an entry keeps the current value.
    if (m_batch->getLocalZOrder() != z) m_batch->setLocalZOrder(z);
}

void HVRMainCityArmy::soldierStop(Ref* object) {
    auto* soldier = dynamic_cast<BattleSoldier2*>(object);
    if (!soldier || soldier->getParent() != this) return;
    ++m_arrivedCount;
    soldier->removeFromBatchNode(0.5f);
    // Every arrival is counted once here, and the equality ends the march on the last one.
    if (m_arrivedCount == m_soldierCount) changeBatchNode();
}

void HVRMainCityArmy::changeBatchNode() {
    // Leaving its parent may end the layer: it stays alive to the end of this call.
    HVRSafeObject<HVRMainCityArmy> self(this);
    // The notice goes out while layer and batch are still in the scene. The batch is a sibling, so
    // removing the layer alone would leave it behind.
    notices()->postNotification(notice::kTroopsChange);
    if (m_batch) m_batch->removeFromParent();
    removeFromParent();
}

void HVRMainCityArmy::onEnter() {
    Layer::onEnter();
    // The observers live from onEnter to onExit, so arrivals reported while the layer is off the
    // scene are not counted.
    notices()->addObserver(this, &HVRMainCityArmy::checkZOrder, notice::kCheckZOrder);
    notices()->addObserver(this, &HVRMainCityArmy::soldierStop, notice::kSoldierStop);
}

void HVRMainCityArmy::onExit() {
    notices()->removeObserver(this, notice::kCheckZOrder);
    notices()->removeObserver(this, notice::kSoldierStop);
    Layer::onExit();
}

// Claiming the touch brings its moves and its end here as well, where nothing is done with them.
bool HVRMainCityArmy::onTouchBegan(Touch*, Event*) { return true; }

void HVRMainCityArmy::onTouchMoved(Touch*, Event*) {}

void HVRMainCityArmy::onTouchEnded(Touch*, Event*) {}
