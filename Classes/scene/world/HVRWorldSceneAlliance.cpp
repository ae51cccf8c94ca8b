// Alliance territories and super mines on the map: their build and removal animations, the range
// marks of a territory, the name labels, the blinking particles and the direct border drawing.

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "Ext/GUI/HVRFlagWaveSprite.h"
#include "Ext/GUI/HVRLabel.h"
#include "Ext/HVRCommonUtils.h"
#include "Ext/HVRLoadSprite.h"
#include "controller/HVRParticleController.h"
#include "model/HVRDictReader.h"
#include "model/HVRGlobalData.h"
#include "model/HVRRecordHelpers.h"
#include "scene/world/HVRConflictZones.h"
#include "scene/world/HVRDynamicTiledMap.h"
#include "scene/world/HVRWorldController.h"
#include "scene/world/HVRWorldScene.h"

using namespace engine;
using R = HVRDictReader;

namespace {

// Tiles per map side. An index counts from 1 along the rows, x + y * 1201 + 1, so tile (0, 0) is 1
// and tile (0, 1) is 1202.
constexpr int kAreaSide = 1201;

// Column and row of a 1-based index: 2404 gives 2403 % 1201 = 1 and 2403 / 1201 = 2, so tile (1,
// 2). The subtraction is unsigned, so an index of 0 would wrap round to a huge number; check with
// validIndex first.
Vec2 areaTileOf(uint32_t index) {
    return Vec2(static_cast<float>((index - 1) % kAreaSide), static_cast<float>((index - 1) / kAreaSide));
}

Vec2 areaViewPointOf(uint32_t index) { return HVRDynamicTiledMap::getViewPointByTilePoint(areaTileOf(index)); }

// Takes 64 bits so that negative arguments and the results of subtractions can be tested before
// they are cast to the unsigned index type.
bool validIndex(int64_t index) { return index >= 1 && index <= static_cast<int64_t>(HVRWorldCityInfo::kMaxIndex); }

// The record of a tile, made empty when the table does not hold it.
HVRWorldCityInfo& recordAt(uint32_t index) {
    // operator[] inserts a blank record for an unknown tile. A cityIndex of 0 marks such a blank,
    // since indexes start at 1, and setInfo then fills it in.
    HVRWorldCityInfo& info = HVRWorldController::getInstance()->cityTable[index];
    if (info.cityIndex == 0) info.setInfo(index);
    return info;
}

// The four tiles of a 2 x 2 object by its main index, main first; those off the map left out.
std::vector<uint32_t> areaTiles(uint32_t index) {
    std::vector<uint32_t> tiles;
    // The main tile has the largest column and row of the four, so the others lie at smaller
    // indexes. Main 2404, tile (1, 2), gives 2404, 2403, 1203 and 1202.
    for (int64_t step : {0, 1, kAreaSide, kAreaSide + 1}) {
        // Signed 64-bit arithmetic lets a small index go below zero instead of wrapping. Index 1
        // gives 1, 0, -1200 and -1201, and only the first passes validIndex.
        const int64_t tile = static_cast<int64_t>(index) - step;
        if (validIndex(tile)) tiles.push_back(static_cast<uint32_t>(tile));
    }
    return tiles;
}

// Packs the parameters of a build or removal into the one object a CallFuncO callback can carry.
// The order index, kind, super mine is the one in which finishAllianceArea and addCityMoveParticle
// read them back through argAt.
Array* areaArgs(uint32_t index, int kind, bool superMine) {
    Array* args = Array::create();
    args->addObject(Integer::create(static_cast<int>(index)));
    args->addObject(Integer::create(kind));
    args->addObject(Integer::create(superMine ? 1 : 0));
    return args;
}

// A wrong type or a short list yields 0. For the index, that value fails validIndex, so the
// callbacks return without doing anything.
int argAt(Ref* args, size_t at) {
    auto* list = dynamic_cast<Array*>(args);
    if (!list || list->count() <= at) return 0;
    auto* value = dynamic_cast<Integer*>(list->objectAtIndex(at));
    return value ? value->getValue() : 0;
}

// The name is tested without its extension but loaded with it. A null result means "no picture",
// and areaBuildingNode leaves that piece out.
Sprite* pictureSprite(const std::string& frame) {
    if (!HVRCommonUtils::isPictureName(frame.substr(0, frame.rfind('.')))) return nullptr;
    return HVRLoadSprite::createSprite(frame);
}

}  // namespace

// Visits the tiles of a square around index, clipped to the map. The range is clamped to
// 1..kMaxAreaRange, so a range of 0 or less still visits the centre tile. initAAreaBlankInfo and
// resetAAreaInfo both go through here, so equal arguments mark and clear exactly the same tiles.
void HVRWorldScene::forRangeSquare(int index, int range, const std::function<void(uint32_t)>& visit) {
    if (!validIndex(index)) return;
    range = std::max(1, std::min(kMaxAreaRange, range));
    const Vec2 p = areaTileOf(static_cast<uint32_t>(index));
    const int h = range / 2;
    const int x0 = static_cast<int>(p.x) - h, y0 = static_cast<int>(p.y) - h;
    // An even range has no middle tile, so the far side is one shorter. Range 5 runs from -2 to
    // +2, and range 4 from -2 to +1.
    const int x1 = static_cast<int>(p.x) + h - (range % 2 == 0 ? 1 : 0);
    const int y1 = static_cast<int>(p.y) + h - (range % 2 == 0 ? 1 : 0);
    // Columns and rows are clipped separately, before an index is made; a column beyond the edge
    // would otherwise turn into a tile of a neighbouring row.
    for (int x = std::max(0, x0); x <= std::min(kAreaSide - 1, x1); ++x)
        for (int y = std::max(0, y0); y <= std::min(kAreaSide - 1, y1); ++y)
            visit(HVRWorldController::getIndexByPoint(Vec2(static_cast<float>(x), static_cast<float>(y))));
}

// --- build and removal ---

Node* HVRWorldScene::areaBuildingNode(const HVRWorldCityInfo& main) {
    // Assembles the building from the pictures of four levels, each shifted by its own offset.
    // Both the standing building and its animated copy come from here, so they look alike for the
    // same record. The returned node has no parent yet; the caller places and adds it.
    Node* node = Node::create();
    static const Vec2 offsets[] = {Vec2(-128, -64), Vec2(-256, 0), Vec2(-128, 64), Vec2(0, 0)};
    const int picture = getPicIdByCityInfo(main);
    // Siblings with equal z order draw in the order they were added, so going from 3 down to 0
    // puts level 0 on top.
    for (int level = 3; level >= 0; --level) {
        Array* pieces = cityPicArr(level, 0, false, picture);
        for (Ref* item : *pieces) {
            auto* piece = dynamic_cast<Dictionary*>(item);
            Sprite* sprite = piece ? pictureSprite(R::getString(piece, "pic")) : nullptr;
            if (!sprite) continue;
            sprite->setAnchorPoint(Vec2::ZERO);
            sprite->setPosition(Vec2(R::getFloat(piece, "x"), R::getFloat(piece, "y")) + offsets[level]);
            node->addChild(sprite);
        }
    }
    if (picture == 44996) {
        for (const Vec2& at : {Vec2(-58, 143), Vec2(10, 107), Vec2(78, 141)}) {
            HVRFlagWaveSprite* flag = HVRFlagWaveSprite::create(HVRLoadSprite::getSF("1212.png"));
            if (!flag) continue;
            flag->setScale(0.18f);
            flag->setPosition(at);
            node->addChild(flag);
        }
    }
    return node;
}

// Draws the standing building for its main tile only. The other three tiles of the 2 x 2 object
// carry the main index in parentCityIndex and return at once, which prevents four copies.
void HVRWorldScene::addUnderArea(HVRWorldCityInfo& info) {
    const uint32_t index = info.cityIndex;
    if (info.parentCityIndex != static_cast<int>(index)) return;
    Node* building = areaBuildingNode(info);
    // Same lift of 6 as the rest position in doAllianceArea, so the building stands exactly where
    // its animated copy came to rest.
    building->setPosition(areaViewPointOf(index) + Vec2(0, 6));
    m_lower[kLowerNode3]->addChild(building, 0, static_cast<int>(index));
    remember(index, building);
    // The range is tested here because forRangeSquare would clamp a range of 0 up to 1 and mark a
    // tile for a territory that has none.
    if (info.cityType == 14 && info.territoryRange >= 1 && info.territoryRange <= kMaxAreaRange) {
        const std::string& alliance = HVRGlobalData::shared()->playerInfo.getAllianceId();
        // Without the empty test, a player with no alliance would count as owner of an area whose
        // alliance id is empty too.
        initAAreaBlankInfo(static_cast<int>(index), info.territoryRange,
                           !alliance.empty() && alliance == info.areaOwner.allianceId);
    }
}

// Starts the animation of a build (kind 1) or a removal (any other kind). The records change at
// once, an animated copy plays on m_lowerLayer, and finishAllianceArea cleans up as the last step
// of the action sequence.
void HVRWorldScene::doAllianceArea(int kind, uint32_t index, bool superMine, int res) {
    if (!validIndex(index)) return;
    // The tile stays in this list for the whole animation; finishAllianceArea takes it out again.
    clickedTiles.push_back(index);
    const std::vector<uint32_t> tiles = areaTiles(index);
    // Creates any absent records first, so the later lookups find them and insert nothing while
    // the reference to main is held.
    for (uint32_t tile : tiles) recordAt(tile);
    HVRWorldCityInfo& main = recordAt(index);
    if (kind == 1) {
        // All four tiles get the same type and point to the main tile, which alone holds the state
        // and the resource.
        for (uint32_t tile : tiles) {
            HVRWorldCityInfo& info = recordAt(tile);
            info.cityType = superMine ? WORLD_CITY_SUPER_MINE : WORLD_CITY_ALLIANCE_FORT;
            info.tileKind = superMine ? 10 : 9;
            info.parentCityIndex = static_cast<int>(index);
        }
        if (superMine) {
            main.superMineState = AAREA_STATE_1;
            main.superMineResource = res;
        } else {
            main.territoryState = AAREA_STATE_1;
        }
    }
    // The standing nodes go and the ground is restored before the copy appears, so the animation
    // does not play over an old picture.
    for (uint32_t tile : tiles) {
        delUnderNode(tile);
        if (m_groundLayer) m_groundLayer->revertTileGID(areaTileOf(tile));
    }
    // Must come before the removal branch below empties the records, because the picture is chosen
    // from main.
    Node* node = areaBuildingNode(main);
    const Vec2 view = areaViewPointOf(index);
    const Vec2 rest = view + Vec2(0, 6);
    // The main index serves as tag, so a second call for the same tile replaces the copy of the
    // first one.
    m_lowerLayer->removeChildByTag(static_cast<int>(index));
    m_lowerLayer->addChild(node, 0, static_cast<int>(index));
    Array* args = areaArgs(index, kind, superMine);
    CallFuncO* finish = CallFuncO::create(this, &HVRWorldScene::finishAllianceArea, args);
    CallFuncO* landing = CallFuncO::create(this, &HVRWorldScene::addCityMoveParticle, args);
    std::vector<HVRSafeObject<Node>> sprites;
    for (Node* child : node->getChildren())
        if (dynamic_cast<Sprite*>(child)) sprites.emplace_back(child);
    // The callback only starts the fades and ends at once. The sequence does not wait for them, so
    // the 0.25 s has to be allowed for separately.
    auto fadeAll = [sprites](bool in) {
        return CallFunc::create([sprites, in] {
            for (const auto& sprite : sprites)
                sprite->runAction(in ? static_cast<Action*>(FadeIn::create(0.25f)) : FadeOut::create(0.25f));
        });
    };
    if (kind == 1) {
        for (const auto& sprite : sprites)
            if (auto* shown = dynamic_cast<Sprite*>(sprite.get())) shown->setOpacity(0);
        // These particles cover the wait before the building shows. They share the batch tag that
        // addCityMoveParticle clears on landing.
        for (int n = 1; n <= 4; ++n) {
            SelfParticle* particle = HVRParticleController::createParticle("CityMoveUI_" + std::to_string(n));
            if (!particle) continue;
            particle->setPosition(view + Vec2(0, 64));
            addParticleToBatch(particle, getBatchTag(kBatchAreaBuild, index));
        }
        node->setPosition(rest + Vec2(0, 50));
        // Fade-in starts at 2.5 s, the drop of 50 at 2.75 s, the landing particles at 3.0 s, and
        // finish runs at 4.5 s.
        node->runAction(Sequence::create({DelayTime::create(2.5f), fadeAll(true), DelayTime::create(0.25f),
                                          MoveTo::create(0.25f, rest), landing, DelayTime::create(1.5f), finish}));
        return;
    }
    // Emptied at the start of the animation, not at its end, so the tiles already count as free
    // while the copy rises and fades.
    for (uint32_t tile : tiles) {
        HVRWorldCityInfo& info = recordAt(tile);
        info.tileKind = -1;
        info.cityType = WORLD_CITY_EMPTY;
        info.ownerName.clear();
        info.parentCityIndex = -1;
    }
    node->setPosition(rest);
    // The copy rises and fades from 0.25 s to 0.5 s, with the particles starting alongside, and
    // finish runs at 2.0 s.
    node->runAction(Sequence::create({DelayTime::create(0.25f),
                                      Spawn::create({landing, fadeAll(false), MoveTo::create(0.25f, rest + Vec2(0, 50))}),
                                      DelayTime::create(1.5f), finish}));
    if (Node* built = m_lower[kLowerNode17]->getChildByTag(static_cast<int>(main.cityIndex))) built->removeFromParent();
}

// Ends what doAllianceArea began. A build swaps the animated copy for the one createCity makes,
// while a removal just drops the copy and its particles.
void HVRWorldScene::finishAllianceArea(Ref* args) {
    const int index = argAt(args, 0);
    const int kind = argAt(args, 1);
    const bool superMine = argAt(args, 2) != 0;
    if (!validIndex(index)) return;
    HVRWorldCityInfo& main = recordAt(static_cast<uint32_t>(index));
    // This removes the node whose own sequence is making the call, which is why finish has to be
    // the last step there.
    m_lowerLayer->removeChildByTag(index);
    if (kind == 1) {
        delBatchItem(kBatchAreaBuild, static_cast<unsigned>(index));
        // Written again before createCity, so the result is drawn in state 1 whatever was stored
        // during the 4.5 s of animation.
        if (superMine) main.superMineState = AAREA_STATE_1;
        else main.territoryState = AAREA_STATE_1;
        createCity(main);
    } else {
        delBatchItem(kBatchAreaRemove, static_cast<unsigned>(index));
    }
    if (!superMine) updateDynamicMap(Vec2(-1, -1));
    // Drops every entry of this index, so repeated calls for one tile leave no remainder.
    clickedTiles.erase(std::remove(clickedTiles.begin(), clickedTiles.end(), static_cast<uint32_t>(index)),
                       clickedTiles.end());
}

void HVRWorldScene::addCityMoveParticle(Ref* args) {
    const int index = argAt(args, 0);
    const int kind = argAt(args, 1);
    if (!validIndex(index)) return;
    const int batch = kind == 1 ? kBatchAreaBuild : kBatchAreaRemove;
    // The waiting particles of a build lie under the same tag as the new ones, so they must go
    // before the loop adds to it.
    if (kind == 1) delBatchItem(kBatchAreaBuild, static_cast<unsigned>(index));
    const Vec2 view = areaViewPointOf(static_cast<uint32_t>(index));
    // A build shows only numbers 4 to 6, a removal the full run from 0 to 6.
    for (int n = kind == 1 ? 4 : 0; n <= 6; ++n) {
        SelfParticle* particle = HVRParticleController::createParticle("CityMove_" + std::to_string(n));
        if (!particle) continue;
        particle->setPosition(view);
        addParticleToBatch(particle, getBatchTag(batch, static_cast<unsigned>(index)));
    }
}

// Stores a new state and redraws the tile. The state must be written before createCity, which
// receives the record, and the old batch items must go first or they would remain beside the new
// ones.
void HVRWorldScene::onRefreshAAreaBuilding(int index, AAreaState state, bool superMine) {
    if (!validIndex(index)) return;
    auto& table = HVRWorldController::getInstance()->cityTable;
    // Uses find instead of recordAt, so news about a tile that is not in the table creates no
    // record.
    auto found = table.find(static_cast<uint32_t>(index));
    if (found == table.end()) return;
    HVRWorldCityInfo& info = found->second;
    if (superMine) info.superMineState = state;
    else info.territoryState = state;
    delBatchItem(kBatchAreaItem, static_cast<unsigned>(index));
    delBatchItem(kBatchAllianceFlag, static_cast<unsigned>(index));
    createCity(info);
}

// --- range marks ---

void HVRWorldScene::initAAreaBlankInfo(int index, int range, bool own) {
    if (!validIndex(index)) return;
    const int state = recordAt(static_cast<uint32_t>(index)).territoryState;
    const bool established = state >= 2 && state <= 6;
    // Marks are only set here, not cleared: a call with own false leaves an earlier own mark on an
    // overlapping tile. resetAAreaInfo takes the marks away.
    forRangeSquare(index, range, [own, established](uint32_t tile) {
        HVRWorldCityInfo& info = recordAt(tile);
        info.inAllianceArea = true;
        if (own) info.inOwnAllianceArea = true;
        if (established) info.inEstablishedArea = true;
    });
}

// Undoes the marks of a territory and removes its labels and border. Pass the range it was marked
// with, as a smaller one leaves the outer tiles marked.
void HVRWorldScene::resetAAreaInfo(int index, int range) {
    forRangeSquare(index, range, [this](uint32_t tile) {
        HVRWorldCityInfo& info = recordAt(tile);
        info.tdirection.clear();
        info.inAllianceArea = false;
        info.inEstablishedArea = false;
        info.taid.clear();
        info.inOwnAllianceArea = false;
        const int tag = static_cast<int>(tile);
        // Labels and border holders are tagged with the index of their area, so those of this
        // territory are found when the visit reaches the centre tile.
        if (Node* labels = m_lower[kLowerBorderNames]->getChildByTag(tag)) {
            labels->removeAllChildren();
            labels->removeFromParent();
        }
        if (Node* piece = m_lower[kLowerBorder]->getChildByTag(tag)) piece->removeFromParent();
    });
}

// --- name labels and blinking particles ---

void HVRWorldScene::onShowAAreaLb(bool show) {
    const float width = winSize.width, height = winSize.height;
    for (Node* child : m_lower[kLowerBorderNames]->getChildren()) {
        if (!child->getParent()) continue;
        if (!show) {
            child->setVisible(false);
            continue;
        }
        const Vec2 at = child->getParent()->convertToWorldSpace(child->getPosition());
        // The margin of 256 by 128 keeps labels that begin just off the screen. At a width of
        // 1280, x may run from -256 to 1536.
        child->setVisible(at.x >= -256 && at.x <= width + 256 && at.y >= -128 && at.y <= height + 128);
    }
}

// Flips each particle system of the tile: a running one stops emitting, a stopped one starts
// afresh. Calling it at intervals makes them blink.
void HVRWorldScene::onSAHaAreaParcital(Ref* index) {
    auto* value = dynamic_cast<Integer*>(index);
    if (!value || !validIndex(value->getValue())) return;
    auto& particles = generalParticles[getBatchTag(kBatchAreaBlink, static_cast<unsigned>(value->getValue()))];
    for (auto& particle : particles) {
        if (particle->isActive()) particle->stopSystem();
        else particle->resetSystem();
    }
}

// --- direct border drawing ---

void HVRWorldScene::addAllianceArea(int index, bool own) {
    // Builds the border and name labels of one area. An older border of the same index is
    // replaced, while labels that already exist are kept.
    if (!validIndex(index)) return;
    const uint32_t main = static_cast<uint32_t>(index);
    Node* ranges = m_lower[kLowerBorder];
    if (Node* held = ranges->getChildByTag(index)) {
        held->removeAllChildren();
        held->removeFromParent();
    }
    const Vec2 p = areaTileOf(main);
    // The border is a fixed square of 11 x 11 tiles: a centre column of 600 gives 595 to 605.
    const int x0 = static_cast<int>(p.x - 5), y0 = static_cast<int>(p.y - 5);
    const int x1 = static_cast<int>(p.x + 5), y1 = static_cast<int>(p.y + 5);
    Sprite* holder = HVRLoadSprite::createSprite("range_1.png");
    if (!holder) return;
    holder->setVisible(false);
    // With no size the holder's anchor shifts nothing, so the pieces can use map view positions
    // directly.
    holder->setContentSize(Size::ZERO);
    ranges->addChild(holder, 0, index);
    std::vector<SpriteFrame*> frames;
    for (int n = 1; n <= 11; ++n) {
        char name[40];
        std::snprintf(name, sizeof name, "AllianceTerritory_%s%d.png", "", n);
        if (SpriteFrame* frame = HVRLoadSprite::getSF(name)) frames.push_back(frame);
    }
    // Adds one edge piece to a tile: 0 is the y1 side, 1 the x0 side, 2 the y0 side and 3 the x1
    // side.
    auto side = [&](int which, int x, int y) {
        Sprite* piece = HVRLoadSprite::createSprite("AllianceTerritory_1.png");
        if (!piece) return;
        // Eleven frames of 1/11 s make one second a round, and the repeat count is in practice
        // endless. With no frames the piece stays a still picture.
        if (!frames.empty())
            piece->runAction(Repeat::create(Animate::create(Animation::createWithSpriteFrames(frames, 1.0f / 11)), 2147483647u));
        static const Vec2 shifts[] = {Vec2(0, -64), Vec2(-128, 0), Vec2(0, 64), Vec2(128, 0)};
        // Opposite sides are parallel. The shifts of 128 across and 64 up give a slope of about
        // 26.5 degrees, which the skew follows.
        piece->setSkewY(which == 0 || which == 2 ? -26.5f : 26.5f);
        piece->setAnchorPoint(which == 0 || which == 3 ? Vec2(1, 0) : Vec2(0, 0));
        piece->setPosition(HVRDynamicTiledMap::getViewPointByTilePoint(Vec2(static_cast<float>(x), static_cast<float>(y))) +
                           shifts[which]);
        holder->addChild(piece);
        remember(main, piece);
    };
    // Each side covers 11 tiles, making 44 pieces in all; a corner tile gets two, one for each
    // side it lies on.
    for (int x = x0; x <= x1; ++x) side(0, x, y1);
    for (int y = y0; y <= y1; ++y) side(1, x0, y);
    for (int x = x0; x <= x1; ++x) side(2, x, y0);
    for (int y = y0; y <= y1; ++y) side(3, x1, y);

    // Labels only into a fresh holder: a filled one keeps what it shows.
    Node* names = m_lower[kLowerBorderNames];
    Node* held = names->getChildByTag(index);
    if (held && held->getChildrenCount() > 0) return;
    if (held) held->removeFromParent();
    Node* labels = Node::create();
    // Starts hidden; onShowAAreaLb(true) shows it when its position is near the screen.
    labels->setVisible(false);
    names->addChild(labels, 0, index);
    const HVRWorldCityInfo& info = recordAt(main);
    const std::string text = info.tabbr.empty() ? info.tname : "(" + info.tabbr + ")" + info.tname;
    // Every second tile in both directions: 6 x 6 = 36 labels with the same text.
    for (int y = y0; y <= y1; y += 2) {
        for (int x = x0; x <= x1; x += 2) {
            HVRLabel* label = HVRLabel::create(text, 20);
            label->setColor(own ? Color3B(138, 181, 177) : Color3B(227, 158, 158));
            label->setPosition(HVRDynamicTiledMap::getViewPointByTilePoint(Vec2(static_cast<float>(x), static_cast<float>(y))) +
                               Vec2(128, 0));
            labels->addChild(label);
            remember(main, label);
        }
    }
}

// Redraws the conflict zones around the map centre: collects the cities nearby, lets
// m_conflictZones work out the pieces, then adds a coloured sprite for each.
void HVRWorldScene::addConflictArea() {
    Node* ranges = m_lower[kLowerBorder];
    // Empties the whole layer, including the borders addAllianceArea put there.
    ranges->removeAllChildren();
    HVRWorldController* world = HVRWorldController::getInstance();
    const Vec2 centre = getMapCentreTile();
    const int cx = static_cast<int>(centre.x), cy = static_cast<int>(centre.y);
    std::vector<HVRConflictZones::City> cities;
    // A window of 28 x 28 tiles, from -14 to +13 around the centre.
    for (int x = cx - 14; x < cx + 14; ++x) {
        for (int y = cy - 14; y < cy + 14; ++y) {
            if (x < 0 || y < 0 || x >= kAreaSide || y >= kAreaSide) continue;
            const uint32_t index = static_cast<uint32_t>(x + y * kAreaSide + 1);
            auto found = world->cityTable.find(index);
            if (found == world->cityTable.end()) continue;
            const HVRWorldCityInfo& info = found->second;
            // Only the main tile of a city counts, so a city covering several tiles enters the
            // list once.
            if (info.cityType != 1 || info.parentCityIndex != static_cast<int>(index)) continue;
            auto owner = world->playerTileTable.find(info.ownerName);
            if (owner == world->playerTileTable.end()) continue;
            HVRConflictZones::City city;
            city.x = x;
            city.y = y;
            city.level = owner->second.level;
            // A player without an alliance stands as an alliance of one under the player's name.
            // The value of mine below follows the same rule, and the two must agree for own pieces
            // to turn green.
            city.alliance = owner->second.allianceId.empty() ? info.ownerName : owner->second.allianceId;
            city.index = index;
            cities.push_back(city);
        }
    }
    // Shapes are kept per level, so the twelve record values are read once for each level, not for
    // each city.
    std::map<int, HVRConflictZones::Shape> shapes;
    auto shapeOf = [&shapes](int level) -> const HVRConflictZones::Shape& {
        auto it = shapes.find(level);
        if (it != shapes.end()) return it->second;
        int rows[12] = {};
        // Levels up to 5 keep twelve zeros. Level 6 reads item 44800, level 7 item 44801, and so
        // on.
        if (level > 5) {
            Dictionary* item = HVRRecordHelpers::dbItem(std::to_string(level + 44794));
            for (int k = 0; k < 12; ++k) rows[k] = R::getInt(item, "k" + std::to_string(k + 1));
        }
        // The returned reference stays valid as further levels are added, because std::map does
        // not move its elements.
        return shapes[level] = HVRConflictZones::shapeOf(rows);
    };
    m_conflictZones.build(cities, shapeOf);
    HVRPlayerInfo& player = HVRGlobalData::shared()->playerInfo;
    const std::string mine = player.getAllianceId().empty() ? player.name : player.getAllianceId();
    const auto& alliances = m_conflictZones.alliances();
    for (const HVRConflictZones::Piece& piece : m_conflictZones.pieces()) {
        Sprite* sprite = HVRLoadSprite::createSprite("range_" + std::to_string(piece.total) + ".png");
        if (!sprite) continue;
        // The key counts cells four times finer than tiles, row by row. A sx of 10 is cell 2 of
        // tile column 2.
        const int64_t sx = piece.key % HVRConflictZones::kSubSide, sy = piece.key / HVRConflictZones::kSubSide;
        const float dx = static_cast<float>(sx % 4), dy = static_cast<float>(sy % 4);
        const Vec2 tile(static_cast<float>(sx / 4), static_cast<float>(sy / 4));
        // One cell along x moves 32 right and 16 down, one along y 32 left and 16 down: a quarter
        // of a tile step of 128 by 64.
        sprite->setPosition(HVRDynamicTiledMap::getViewPointByTilePoint(tile) + Vec2(32 * (dx - dy), -16 * (dx + dy)) +
                            Vec2(0, 56));
        sprite->setColor(alliances[piece.alliance] == mine ? Color3B(0, 255, 0) : Color3B(255, 0, 0));
        ranges->addChild(sprite);
    }
}
