// The area hand-over's later steps: the tutorial's monster search, the march to follow, the
// resource-refresh burst and the queue-removed notice.
#include <cstdlib>

#include "Ext/HVRCityNotifications.h"
#include "Ext/HVRCommonUtils.h"
#include "Ext/HVRNotificationCenter.h"
#include "controller/HVRGuideController.h"
#include "model/HVRDictReader.h"
#include "scene/world/HVRDynamicTiledMap.h"
#include "scene/world/HVRWorldController.h"
#include "scene/world/HVRWorldScene.h"

using namespace engine;

namespace {

int monsterLevelOf(const HVRWorldCityInfo& info) {
    // Text that doesn't start with a number gives level 0, which counts as below 2 and so can end
    // the search.
    return std::atoi(HVRCommonUtils::getPropById(info.monsterId, "level").c_str());
}

// The guide's target list, made when it has none.
Array* guideTargets(HVRGuideController* guide) {
    if (!guide->getMonsterTargets()) guide->setMonsterTargets(Array::create());
    return guide->getMonsterTargets();
}

}  // namespace

void HVRWorldScene::searchGuideMonster(const std::vector<uint32_t>& tiles) {
    HVRGuideController* guide = HVRGuideController::getInstance();
    HVRWorldController* world = HVRWorldController::getInstance();
    auto& table = world->cityTable;
    for (uint32_t index : tiles) {
        // Tested on each pass because taking a monster below level 2 clears the flag further down,
        // and the remaining tiles are then skipped.
        if (!guide->isSearchingMonster()) return;
        auto it = table.find(index);
        if (it == table.end() || it->second.cityType != 9) continue;
        Array* targets = guideTargets(guide);
        // The first match goes in without a stage or level test, so there is a candidate to fall
        // back on; glideToGuideMonster applies those limits before using it.
        if (targets->count() == 0) {
            targets->addObject(Integer::create(static_cast<int>(index)));
            continue;
        }
        const int stage = world->getFieldMonsterStage(it->second.monsterId);
        const int level = monsterLevelOf(it->second);
        // The stored level is a falling limit: starting at 5, a level 5 monster is skipped, a
        // level 3 one replaces the target and lowers the limit to 3, and a level 1 one then ends
        // the search.
        if (stage >= 6 || level >= guide->getGuideMonsterLevel()) continue;
        guide->setGuideMonsterLevel(level);
        if (level < 2) guide->setSearchingMonster(false);
        targets->removeAllObjects();
        targets->addObject(Integer::create(static_cast<int>(index)));
    }
}

void HVRWorldScene::glideToGuideMonster() {
    HVRGuideController* guide = HVRGuideController::getInstance();
    Array* targets = guide->getMonsterTargets();
    if (!targets || targets->count() == 0) return;
    const int index = HVRDictReader::toInt(targets->objectAtIndex(0));
    HVRWorldController* world = HVRWorldController::getInstance();
    // The sign is tested before the cast, since -1 would turn into a huge unsigned key.
    auto it = index > 0 ? world->cityTable.find(static_cast<uint32_t>(index)) : world->cityTable.end();
    if (it == world->cityTable.end() || it->second.cityType != 9) return;
    // An equal level passes here, because the chosen monster's own level was stored as the limit.
    if (world->getFieldMonsterStage(it->second.monsterId) >= 6 || monsterLevelOf(it->second) > guide->getGuideMonsterLevel())
        return;
    targets->removeAllObjects();
    guideMonsterTile = index;
    if (guide->getWorldRequest() && m_map) {
        // The jump is made only to learn the centred position; the map is then put back and slides
        // there over one second.
        const Vec2 kept = m_map->getPosition();
        gotoTilePoint(world->getPointByIndex(index), false);
        const Vec2 centred = m_map->getPosition();
        m_map->setPosition(kept);
        m_map->runAction(MoveTo::create(1, centred));
    }
    // The 1.5 second delay outlasts the one second slide, so questMoveMonster doesn't cut it
    // short.
    scheduleOnce([this](float dt) { questMoveMonster(dt); }, 1.5f, "questMoveMonster");
    guide->setSearchingMonster(false);
}

void HVRWorldScene::questMoveMonster(float) {
    if (guideMonsterTile < 1 || static_cast<unsigned>(guideMonsterTile) > kMaxIndex) return;
    HVRWorldController* world = HVRWorldController::getInstance();
    world->openTileOnEnter = guideMonsterTile;
    gotoTilePoint(world->getPointByIndex(guideMonsterTile), false);
}

void HVRWorldScene::handOverLeftovers() {
    HVRWorldController* world = HVRWorldController::getInstance();
    if (!world->marchToFollow.empty()) {
        // Copied first because clearing empties the original; each leftover here is reset before
        // it is acted on, so it is handled once.
        const std::string uuid = world->marchToFollow;
        world->marchToFollow.clear();
        showTroopInfo(uuid);
    }
    if (world->freshResTile != -1) {
        const int tile = world->freshResTile;
        world->freshResTile = -1;
        playFreshResAni(tile);
    }
    if (world->queueRemoved) {
        world->queueRemoved = false;
        HVRNotificationCenter::sharedNotificationCenter()->postNotification(notice::kQueueRemove);
    }
}
