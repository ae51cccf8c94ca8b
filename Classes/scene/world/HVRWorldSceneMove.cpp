// The own city's moves, the teleport animation of any moving city, and bookmarks.

#include <algorithm>
#include <string>
#include <vector>

#include "Ext/HVRCommonUtils.h"
#include "Ext/HVRLoadSprite.h"
#include "Ext/HVRNotificationCenter.h"
#include "Ext/HVRWorldNotifications.h"
#include "command/KingdomCommands.h"
#include "controller/HVREnemyInfoController.h"
#include "controller/HVRParticleController.h"
#include "controller/HVRSceneController.h"
#include "controller/HVRToolController.h"
#include "model/HVRDictReader.h"
#include "model/HVRGlobalData.h"
#include "model/HVRRecordHelpers.h"
#include "scene/world/HVRDynamicTiledMap.h"
#include "scene/world/HVRWorldController.h"
#include "scene/world/HVRWorldScene.h"

using namespace engine;
using R = HVRDictReader;
namespace H = HVRRecordHelpers;

namespace {

// The one item id for which afterCityMove runs its march and threat checks before sending.
constexpr int kMoveItemId = 200001;

// Finds the record for a tile, or adds one and calls setInfo with the index, so a caller can write
// to a tile the table has not held before. The reference points into cityTable itself, so writes
// through it change the shared record.
HVRWorldCityInfo& recordOf(unsigned index) {
    auto& table = HVRWorldController::getInstance()->cityTable;
    auto found = table.find(index);
    if (found != table.end()) return found->second;
    HVRWorldCityInfo& made = table[index];
    made.setInfo(index);
    return made;
}

// The city's four tiles that lie on the map: the anchor, then x - 1, then x - 1 and y - 1, then y - 1.
std::vector<unsigned> footprintOf(unsigned index) {
    // A step of 1201 in the index is one row, so 1202 is one row and one column back. Index 2500
    // gives 2500, 2499, 1298 and 1299. The test index > back comes before the subtraction because
    // the values are unsigned and would wrap: index 1 yields only itself.
    std::vector<unsigned> tiles;
    for (unsigned back : {0u, 1u, 1202u, 1201u})
        if (index > back && index - back <= HVRWorldScene::kMaxIndex) tiles.push_back(index - back);
    return tiles;
}

}  // namespace

Node* HVRWorldScene::getMapNode() { return m_map; }

// Builds a list of dictionaries with "pic", "x" and "y", all held as strings. A tableId of -1
// means the row is derived: 44999 for the new style, otherwise 44099 + level, so level 5 reads row
// 44104. The list can come back empty.
Array* HVRWorldScene::cityPicArr(int part, int level, bool newStyle, int tableId) {
    Array* list = Array::create();
    const bool given = tableId != -1;
    if (!given) tableId = newStyle ? 44999 : 44099 + level;
    const std::string id = std::to_string(tableId);
    const std::string basicsText = HVRCommonUtils::getPropById(id, "Basics");
    const std::string style = HVRCommonUtils::getPropById(id, "isNewStyle");
    auto add = [list](int picture, int x, int y) {
        Dictionary* entry = Dictionary::create();
        entry->setObject(String::create(std::to_string(picture) + ".png"), "pic");
        entry->setObject(String::create(std::to_string(x)), "x");
        entry->setObject(String::create(std::to_string(y)), "y");
        list->addObject(entry);
    };
    // An empty "Basics" cell becomes -1, which skips both the base picture and the extras.
    const int basics = basicsText.empty() ? -1 : std::atoi(basicsText.c_str());
    if (basics != -1) {
        // An empty style counts as "0" only when the row id was derived, not when the caller
        // passed one. With basics 2 and part 3 the picture is 2 * 4 + 3 + 41 = 52, so "52.png".
        if (style == "0" || (style.empty() && !given)) add(basics * 4 + part + 41, 0, 0);
        // Extras are added for part 0 only, so they appear once and not again for the other parts.
        // Each has the form picture:x,y, and offsets are shifted by 128: "300:10,20" becomes
        // "300.png" at 138, 148. A malformed entry is skipped and the rest still load.
        if (part == 0)
            for (const std::string& extra : H::split(HVRCommonUtils::getPropById(id, "addPic"), "|")) {
                const std::vector<std::string> halves = H::split(extra, ":");
                int x = 0, y = 0;
                if (halves.size() != 2 || !H::splitPair(halves[1], ",", x, y)) continue;
                add(std::atoi(halves[0].c_str()), x + 128, y + 128);
            }
    }
    // Reached with style "0" only when "Basics" was empty, and gives the same picture number as
    // basics 0 would.
    if (list->count() == 0 && style == "0") add(part + 41, 0, 0);
    return list;
}

// Sends the move request for the own city. The two refusals apply only if goodsId matches the held
// item kMoveItemId; any other goods id goes straight to the command.
void HVRWorldScene::afterCityMove(Dictionary* d) {
    if (!d) return;
    const int point = std::atoi(R::getString(d, "point").c_str());
    const std::string uuid = R::getString(d, "goodsId");
    HVRToolController* tools = HVRToolController::getInstance();
    if (tools->hasToolInfo(kMoveItemId) && tools->getToolInfoById(kMoveItemId)->uuid == uuid) {
        if (HVRWorldController::getInstance()->getCurrentMarchCount() != 0) {
            HVRCommonUtils::flyHint("", "", H::text("108744"), 0, 3.0f);
            return;
        }
        const int threat = HVREnemyInfoController::getInstance()->currentType;
        if (threat == 0 || threat == 4) {
            HVRCommonUtils::flyHint("", "", H::text("108745"), 0, 3.0f);
            return;
        }
    }
    auto* command = new WorldCityMoveCommand(point, uuid);
    // The mail uid is optional and has to be attached before sendAndRelease, after which the
    // command must not be touched here.
    if (R::has(d, "mailUid")) command->addMailUid(R::getString(d, "mailUid"));
    command->sendAndRelease();
}

// Sends the request with the currently viewed server as target, then sets three flags that hold
// back scrolling and tile taps. They stay set until clearCrossMoveFlags resets all three together.
void HVRWorldScene::afterCrossCityMove(Dictionary* d) {
    if (!d) return;
    const int point = std::atoi(R::getString(d, "point").c_str());
    (new WorldCrossCityMoveCommand(point, R::getString(d, "goodsId"), HVRGlobalData::shared()->playerInfo.viewServerId))
        ->sendAndRelease();
    if (m_viewport) m_viewport->setIsScrollBegan(true);
    blockTileTap = true;
    m_crossMoving = true;
}

void HVRWorldScene::clearCrossMoveFlags() {
    m_crossMoving = false;
    blockTileTap = false;
    if (m_viewport) m_viewport->setIsScrollBegan(false);
}

// Stores the new position in every case, but moves the view only when this scene is the current
// one.
void HVRWorldScene::onCityMoveCallback(int point) {
    m_cityMovePoint = point;
    HVREnemyInfoController::getInstance()->clearEnemies();
    HVRWorldController* world = HVRWorldController::getInstance();
    const Vec2 tile = world->getPointByIndex(point);
    world->setOwnCityPoint(tile);
    if (HVRSceneController::getInstance()->getCurrentSceneId() != kSceneId) return;
    ownCityViewPoint = HVRDynamicTiledMap::getViewPointByTilePoint(tile);
    gotoTilePoint(tile, false);
}

// Plays a city's arrival (type 1) or departure (any other type) at an anchor tile. The tile
// records are switched to their final state at once; the animated node only covers the change
// until finishTeleport runs.
void HVRWorldScene::doTeleport(int type, int index, const std::string& owner) {
    // Recorded before the checks, so it also holds requests that are then dropped for range or
    // distance.
    m_lastTeleport = {type, index, owner};
    if (index < 1 || static_cast<unsigned>(index) > kMaxIndex) return;
    const unsigned anchor = static_cast<unsigned>(index);
    HVRWorldController* world = HVRWorldController::getInstance();
    // Outside the map window nothing is drawn and the tile records stay as they were.
    if (!nearMapWindow(world->getPointByIndex(index))) return;
    // A second teleport on the same anchor replaces the first. m_teleports keeps the node but not
    // its type, so the batch items of both types, 5 and 6, are cleared.
    auto running = m_teleports.find(anchor);
    if (running != m_teleports.end()) {
        if (running->second) running->second->removeFromParent();
        m_teleports.erase(running);
        delBatchItem(5, anchor);
        delBatchItem(6, anchor);
    }
    // The anchor is listed once even if a teleport restarts, and finishTeleport takes it out
    // again.
    if (std::find(clickedTiles.begin(), clickedTiles.end(), anchor) == clickedTiles.end()) clickedTiles.push_back(anchor);
    const std::vector<unsigned> tiles = footprintOf(anchor);
    for (unsigned tile : tiles) recordOf(tile);
    // An owner the table does not hold draws as an empty entry (skin 1, level 1); none is added.
    static const HVRPlayerTileInfo kNoOwner;
    auto known = world->playerTileTable.find(owner);
    const HVRPlayerTileInfo& entry = known != world->playerTileTable.end() ? known->second : kNoOwner;
    const bool arrival = type == 1;
    for (unsigned tile : tiles) {
        HVRWorldCityInfo& info = recordOf(tile);
        if (arrival) {
            info.tileKind = 6;
            info.cityType = WORLD_CITY_PLAYER;
            info.ownerName = owner;
            info.osl = entry.osl;
            info.honor = entry.honor;
            info.oac = entry.oac;
            // All tiles of the footprint point back to the anchor, so any of them leads to the
            // city; a departure resets this to -1.
            info.parentCityIndex = index;
        } else {
            info.tileKind = -1;
            info.cityType = WORLD_CITY_EMPTY;
            info.ownerName.clear();
            info.parentCityIndex = -1;
        }
    }
    for (unsigned tile : tiles) {
        delUnderNode(tile);
        if (m_groundLayer) m_groundLayer->revertTileGID(world->getPointByIndex(static_cast<int>(tile)));
    }

    // Keeps the level within 1 to 30 for the picture lookup: 0 becomes 1 and 45 becomes 30.
    const int level = std::min(30, std::max(1, entry.level));
    const int skin = entry.osl > 0 ? entry.osl : 1;
    Node* city = Node::create();
    city->setTag(index);
    const std::string pictureName = HVRCommonUtils::getCityUrlByLv(level, skin);
    if (Sprite* picture = HVRLoadSprite::createSprite(pictureName)) {
        picture->setAnchorPoint(Vec2(0.5f, 0));
        picture->setName(pictureName);
        city->addChild(picture);
    }
    // The second sprite lies over the first and carries the tint. The colour uses the raw osl
    // value, not the skin with its fallback to 1.
    if (Sprite* grey = HVRLoadSprite::createSprite(HVRCommonUtils::getCityGrayUrlByLv(level, skin))) {
        grey->setAnchorPoint(Vec2(0.5f, 0));
        grey->setColor(HVRCommonUtils::getBuildColor(entry.oac, entry.osl));
        city->addChild(grey);
    }
    const Vec2 view = HVRDynamicTiledMap::getViewPointByTilePoint(world->getPointByIndex(index));
    const Vec2 rest = view - Vec2(0, 36);
    if (m_lowerLayer) m_lowerLayer->addChild(city);
    m_teleports[anchor] = city;

    auto args = [index, type] {
        Array* a = Array::create();
        for (int v : {index, type, 0}) a->addObject(Integer::create(v));
        return a;
    };
    // The callbacks run seconds later, so they capture this holder and not a bare array pointer.
    // The array carries index, type and 0.
    HVRSafeObject<Array> held(args());
    CallFunc* finish = CallFunc::create([this, held] { finishTeleport(held.get()); });
    CallFunc* dust = CallFunc::create([this, held] { addCityMoveParticle(held.get()); });

    // Gathered after both pictures are attached, as the fades run on each sprite separately.
    // Either picture may have failed to load; the sequence still runs to finish.
    std::vector<Sprite*> sprites;
    for (Node* child : city->getChildren())
        if (auto* sprite = dynamic_cast<Sprite*>(child)) sprites.push_back(sprite);
    if (arrival) {
        for (Sprite* sprite : sprites) sprite->setOpacity(0);
        CallFunc* fadeIn = CallFunc::create([sprites] {
            for (Sprite* sprite : sprites) sprite->runAction(FadeIn::create(0.25f));
        });
        for (int n = 1; n <= 4; ++n)
            if (ParticleSystem* p = HVRParticleController::createParticle("CityMoveUI_" + std::to_string(n), view + Vec2(0, 64)))
                addParticleToBatch(p, getBatchTag(5, anchor));
        city->setPosition(rest + Vec2(0, 50));
        // fadeIn is instant in itself, so the parallel 0.25 s delay makes the sequence wait for
        // the sprites. The city then drops 50 units; dust comes at 3.0 s and finish at 4.5 s.
        city->runAction(Sequence::create({DelayTime::create(2.5f), Spawn::create({fadeIn, DelayTime::create(0.25f)}),
                                          MoveTo::create(0.25f, rest), dust, DelayTime::create(1.5f), finish}));
    } else {
        CallFunc* fadeOut = CallFunc::create([sprites] {
            for (Sprite* sprite : sprites) sprite->runAction(FadeOut::create(0.25f));
        });
        city->setPosition(rest);
        // Dust, fade and the 50 unit rise start together at 2.0 s, and finish follows at 3.75 s.
        city->runAction(Sequence::create({DelayTime::create(2.0f),
                                          Spawn::create({dust, fadeOut, MoveTo::create(0.25f, rest + Vec2(0, 50))}),
                                          DelayTime::create(1.5f), finish}));
    }
}

// Ends a teleport from the first two entries of the array, index and type; the third is not read.
// The animated node is removed before createCity draws the lasting city.
void HVRWorldScene::finishTeleport(Array* args) {
    if (!args || args->count() < 2) return;
    auto* index = dynamic_cast<Integer*>(args->objectAtIndex(0));
    auto* kind = dynamic_cast<Integer*>(args->objectAtIndex(1));
    if (!index || !kind || index->getValue() < 1) return;
    const unsigned anchor = static_cast<unsigned>(index->getValue());
    const std::vector<unsigned> tiles = footprintOf(anchor);
    // Makes sure every footprint record exists before the first createCity call.
    for (unsigned tile : tiles) recordOf(tile);
    auto running = m_teleports.find(anchor);
    if (running != m_teleports.end()) {
        if (running->second) running->second->removeFromParent();
        m_teleports.erase(running);
    }
    if (kind->getValue() == 1) {
        delBatchItem(5, anchor);
        for (unsigned tile : tiles) createCity(recordOf(tile));
    } else {
        delBatchItem(6, anchor);
    }
    clickedTiles.erase(std::remove(clickedTiles.begin(), clickedTiles.end(), anchor), clickedTiles.end());
}

// Stores a bookmark under a key made of point and server, so the same point on two servers can be
// kept apart. Adding an existing key overwrites that entry in place.
void HVRWorldScene::onAddFavoriteCallback(Dictionary* d) {
    m_favorite = d;
    if (!d) return;
    HVRWorldController* world = HVRWorldController::getInstance();
    const int point = R::getInt(d, "point");
    const int server = std::atoi(R::getString(d, "server").c_str());
    HVRFavoriteTile& entry = world->favoriteTable[HVRWorldController::getFavoriteKey(point, server)];
    entry.point = world->getPointByIndex(point);
    entry.name = R::getString(d, "name");
    entry.type = R::getInt(d, "type");
    entry.isNew = true;
    entry.server = server;
    // Parsed as a 64-bit value, unlike server, which goes through atoi.
    entry.createTime = std::atoll(R::getString(d, "createTime").c_str());
    // Posted last, so listeners find the entry complete.
    HVRNotificationCenter::sharedNotificationCenter()->postNotification(notice::kWorldFavoAdd);
}
