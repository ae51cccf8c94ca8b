/*
 * Turns a building key or a free city position into sprites and spreads them over the scene's
 * shared layers and batches. initFunBuild builds the look in local coordinates, then setNamePos,
 * or setTileBatch for a free position, shifts it to its place and moves the sprites out once,
 * guarded by m_placed. Since those sprites are no longer below this node, hiding, tinting and
 * removal work through the kept members and lists instead of the node tree. onBuildDelete takes
 * the pieces out of the scene again, and dropFormerLook does so before the same node is built
 * anew.
 */
#include "scene/building/HVRBuilding.h"

#include <cstdio>
#include <cstdlib>
#include <set>

#include "Ext/GUI/CCBLoadFile.h"
#include "Ext/GUI/HVRBindMember.h"
#include "Ext/GUI/HVRTouchUtils.h"
#include "Ext/HVRCityNotifications.h"
#include "Ext/HVRCommonUtils.h"
#include "Ext/HVRLoadSprite.h"
#include "Ext/HVRNotificationCenter.h"
#include "Ext/HVRScreenNotifications.h"
#include "controller/HVRBuildingController.h"
#include "controller/HVRCloneController.h"
#include "controller/HVRFoodShopController.h"
#include "controller/HVRGuideController.h"
#include "controller/HVRParticleController.h"
#include "controller/HVRPrisonController.h"
#include "controller/HVRQueueController.h"
#include "controller/HVRSoundController.h"
#include "model/HVRDictReader.h"
#include "model/HVRFunBuildInfo.h"
#include "model/HVRGlobalData.h"
#include "model/HVRRecordHelpers.h"
#include "scene/building/HVRBuildCCB.h"
#include "scene/building/HVRWall.h"

using namespace engine;

namespace {

// A type is a building key divided by 1000, so key 419000000 has type 419000.
constexpr int kMainType = 400000;
constexpr int kUndrawnType = 408000;
constexpr int kWallType = 419000;
constexpr int kMissileSiloType = 431000;
constexpr float kFieldTileScale = 0.697f;

// Types whose position batch moves to the building instead of the sprites (they keep their
// layout coordinates).
bool movesItsBatch(int type) {
    switch (type) {
        case 403000: case 404000: case 407000: case 416000: case 423000: case 424000: case 425000:
        case 426000: case 427000: case 429000: case 431000: case 460000: case 462000:
            return true;
        default:
            return false;
    }
}

// The barracks type of a ruin position 6-9.
int ruinType(int position) {
    // Positions 7 and 8 map crosswise to 425000 and 424000, so the type cannot be worked out by
    // adding to the position.
    switch (position) {
        case 6: return 423000;
        case 7: return 425000;
        case 8: return 424000;
        default: return 426000;
    }
}

// Whether a type is unlocked, asked of a record made from its database item.
bool typeUnlocked(int type) {
    Dictionary* item = HVRRecordHelpers::dbItem(std::to_string(type));
    if (!item) return false;
    HVRFunBuildInfo record(item);
    // The temporary record stands for a building that need not exist in the city; it is asked once
    // and dropped.
    record.itemId = type;
    return record.isUnLock();
}

// The fallback picture and empty sprites never join a batch.
bool hasRealTexture(const Sprite* sprite) {
    if (!sprite || sprite->getTextureName().empty()) return false;
    if (sprite->getTextureName() == HVRLoadSprite::kFallbackTexture) return false;
    // Only the size check needs a texture; a sprite with a name but no texture object passes.
    Texture2D* texture = sprite->getTexture();
    return !texture || texture->getPixelsWide() != 2 || texture->getPixelsHigh() != 2;
}

std::set<std::string>& loggedFaults() {
    // Shared by the buildings of the process and kept until forgetLoggedFaults, so a fault met by
    // a rebuilt node is not logged again.
    static std::set<std::string> logged;
    return logged;
}

// Logs a fault of a node once per text, so a broken entry repeated each pass does not flood.
void logOnce(const std::string& text) {
    if (loggedFaults().insert(text).second) logMessage("HVRBuilding: %s", text.c_str());
}

void removeSprites(std::vector<HVRSafeObject<Sprite>>& sprites) {
    for (HVRSafeObject<Sprite>& sprite : sprites)
        if (sprite) sprite->removeFromParentAndCleanup(true);
    sprites.clear();
}

}  // namespace

void HVRBuilding::forgetLoggedFaults() { loggedFaults().clear(); }

// Copied into m_cityMode when a node is set up, so a later change does not affect buildings
// already made. Mode 10 reads the visited city's records.
int HVRBuilding::s_cityMode = 1;

HVRBuilding* HVRBuilding::create(int key, Layer* namePlateLayer, SpriteBatchNode* badgeBatch) {
    auto* node = new HVRBuilding();
    bool ok = node->init() && node->initFunBuild(key, namePlateLayer, badgeBatch);
    return autoreleasedOrNull(node, ok);
}

HVRBuilding::~HVRBuilding() {
    // The plate hangs in a scene layer, not below this node, so it would otherwise outlive the
    // building.
    if (m_namePlate) m_namePlate->removeFromParent();
}

bool HVRBuilding::isSafeLayoutName(const std::string& name) {
    // Names of 1 to 64 letters, digits and underscores pass: "pic413000_2_1" does, while a dot or
    // slash is refused, so a record's text cannot lead to another folder.
    if (name.empty() || name.size() > 64) return false;
    for (char c : name)
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_')) return false;
    return true;
}

HVRFunBuildInfo* HVRBuilding::getInfo() const {
    // The record is looked up anew on each call and the result points into the city's data. Don't
    // keep it across a change of that data, and expect null for a free position or a building that
    // is gone.
    if (isFreePosition()) return nullptr;
    if (m_cityMode == 10) {
        auto& visited = const_cast<std::map<int, HVRFunBuildInfo>&>(HVRBuildingController::getInstance()->getVisitedCity());
        auto it = visited.find(m_buildKey);
        return it == visited.end() ? nullptr : &it->second;
    }
    auto& city = HVRGlobalData::shared()->buildings;
    auto it = city.find(m_buildKey);
    return it == city.end() ? nullptr : &it->second;
}

std::string HVRBuilding::getUUID() const {
    HVRFunBuildInfo* record = getInfo();
    return record ? record->uuid : std::string();
}

int HVRBuilding::getCurPos() const {
    // For a free position the key is the position itself. For a building the record's position
    // counts, and 5 or below gives -1 like a missing record.
    if (isFreePosition()) return m_buildKey >= 6 && m_buildKey <= 42 ? m_buildKey : -1;
    HVRFunBuildInfo* record = getInfo();
    if (!record || record->pos <= 5) return -1;
    return record->pos;
}

bool HVRBuilding::initFunBuild(int key, Layer* namePlateLayer, SpriteBatchNode* badgeBatch) {
    // m_upperNode exists only after an earlier set-up, so it tells a rebuild from a first build.
    // The old pieces must go before the members are overwritten, or nothing could find them in the
    // scene's layers.
    if (m_upperNode) dropFormerLook();
    m_glowMarker = nullptr;
    m_buildKey = key;
    m_cityMode = s_cityMode;
    m_namePlateLayer = namePlateLayer;
    m_badgeBatch = badgeBatch;
    m_upperNode = Node::create();
    m_particleNode = Node::create();
    m_extraNode = Node::create();
    m_batchedSprites.clear();
    m_blendSprites.clear();
    m_persons.clear();

    // Must come before the record lookup, since a free position has no record and would end as an
    // empty node.
    if (isFreePosition()) {
        initFreePosition(key);
        return true;
    }
    // This type gets no picture and takes no clicks, but set-up still succeeds.
    if (key / 1000 == kUndrawnType) {
        m_canClick = false;
        m_emptyNode = true;
        return true;
    }
    HVRFunBuildInfo* record = getInfo();
    if (!record) {
        logOnce("no record for building " + std::to_string(key));
        // Missing data gives an empty node, not a failed one: create still returns it, and
        // setNamePos skips it.
        m_emptyNode = true;
        return true;
    }
    Dictionary* item = HVRRecordHelpers::dbItem(std::to_string(key / 1000));
    if (!item || item->count() == 0) {
        logOnce("unknown building type " + std::to_string(key / 1000));
        m_emptyNode = true;
        return true;
    }
    // Saved for the player's own city only; a visited city must not overwrite the level.
    if (m_cityMode != 10 && key == HVRBuildingController::kMainBuildingKey)
        UserDefault::getInstance()->setIntegerForKey("FUN_BUILD_MAIN", record->level);
    initBuildingLayout(*record);
    playLoop(record);
    return true;
}

void HVRBuilding::initBuildingLayout(HVRFunBuildInfo& record) {
    HVRGlobalData* data = HVRGlobalData::shared();
    int faction = data->playerForce();
    // A visited city is drawn in its owner's faction, or in faction 1 while no visited player is
    // set.
    if (m_cityMode == 10) faction = data->visitedPlayer ? data->visitedPlayer->shili : 1;

    m_holder = Node::create();
    addChild(m_holder.get());
    // Picture "pic413000" with faction 2 gives "pic413000_2_1". A refused or missing layout is
    // logged, and the badge, name plate and tile frame are still made.
    const std::string layout = record.pic + "_" + std::to_string(faction) + "_1";
    if (!isSafeLayoutName(layout)) {
        logOnce("layout name refused: " + layout);
    } else if (CCBLoadFile(layout.c_str(), m_holder.get(), this)) {
        m_layoutName = layout;
    } else {
        logOnce("layout missing: " + layout);
    }
    if (m_arrSpr) m_arrSpr->setVisible(false);

    if (m_touchNode) {
        const Vec2& at = m_touchNode->getPosition();
        const Size& size = m_touchNode->getContentSize();
        // Twice the distance from the origin to the touch node's far edge, taking its position as
        // its centre. At (100, 60) with size 80 x 40 and scale 1 the building becomes 280 wide and
        // 160 high.
        m_width = static_cast<int>(2 * (at.x + size.width * m_touchNode->getScaleX() / 2));
        m_height = static_cast<int>(2 * (at.y + size.height * m_touchNode->getScaleY() / 2));
    }
    makeLevelBadge(record.level);
    makeNamePlate(record.name);

    const int type = record.itemId;
    HVRBuildingController* controller = HVRBuildingController::getInstance();
    // Locked while the main building is below the level the record asks for: open 5 with main
    // level 4 shows the lock, level 5 does not. The main building is exempt, as it would be
    // waiting for itself.
    if (record.open > 0 && type != kMainType && controller->getMainCityLv(m_cityMode != 10) < record.open) {
        m_lockSpr = HVRLoadSprite::createSprite("build_lock.png");
        m_lockSpr->setAnchorPoint(Vec2(0.5f, 0.5f));
        // Still relative to the building; setNamePos adds the place in the city.
        m_lockSpr->setPosition(Vec2(m_width / 2, m_height / 2));
        if (m_arrSpr) m_arrSpr->setVisible(false);
        if (m_lvBG) m_lvBG->setVisible(false);
    }
    onCheckOutPut();
    m_speSprite = Sprite::create();
    m_buildState = nullptr;
    makeTileFrame(record.pos);
    const Color3B colour = controller->getBuildColor(m_cityMode == 1);
    for (HVRSafeObject<Sprite>& part : m_sprColors) {
        part->setColor(colour);
        part->setVisible(false);
    }
    // The same picture and offset as initFreePosition uses for 30-36, so the ground does not shift
    // when a building takes the place.
    if (record.pos >= 30 && record.pos <= 36 && !m_tileSpr) {
        m_tileSpr = HVRLoadSprite::createSprite("build_tile_3.png");
        m_tileSpr->setAnchorPoint(Vec2::ZERO);
        m_tileSpr->setPosition(Vec2(10, -39));
        m_holder->addChild(m_tileSpr.get());
    }
    setContentSize(Size(static_cast<float>(m_width), static_cast<float>(m_height)));
    setAnchorPoint(Vec2::ZERO);
}

void HVRBuilding::makeLevelBadge(int level) {
    m_lvDigits.clear();
    // A level below 1 shows as 1. Level 7 uses "lv_7.png"; level 23 uses the small digits
    // "lv_2_s.png" and "lv_3_s.png". The digits have no parent until placeLevelDigits.
    const int shown = level < 1 ? 1 : level;
    char name[32];
    if (shown <= 9) {
        std::snprintf(name, sizeof name, "lv_%d.png", shown);
        m_lvDigits.push_back(HVRLoadSprite::createSprite(name));
    } else {
        std::snprintf(name, sizeof name, "lv_%d_s.png", (shown / 10) % 10);
        m_lvDigits.push_back(HVRLoadSprite::createSprite(name));
        std::snprintf(name, sizeof name, "lv_%d_s.png", shown % 10);
        m_lvDigits.push_back(HVRLoadSprite::createSprite(name));
    }
}

void HVRBuilding::makeNamePlate(const std::string& nameKey) {
    Label* label = Label::createWithSystemFont(HVRRecordHelpers::text(nameKey), "", 26);
    label->setAnchorPoint(Vec2(0.5f, 0.5f));
    m_namePlate = HVRLoadSprite::createScale9Sprite("build_info_bg1.png");
    // Without the picture there is no plate, which is why its users check for null.
    if (!m_namePlate) return;
    m_namePlate->setAnchorPoint(Vec2(0.5f, 0.5f));
    const Size labelSize = label->getContentSize();
    // The text gets 15 free on the left and right and 10 above and below: a 100 x 30 label makes a
    // 130 x 50 plate with the label centred at (65, 25).
    m_namePlate->setPreferredSize(Size(labelSize.width + 30, labelSize.height + 20));
    label->setPosition(Vec2((labelSize.width + 30) / 2, (labelSize.height + 20) / 2));
    m_namePlate->addChild(label);
    m_namePlate->setVisible(false);
    // Goes to the scene's layer hidden; setNamePos gives it its place and showName makes it
    // visible.
    if (m_namePlateLayer) m_namePlateLayer->addChild(m_namePlate.get());
}

void HVRBuilding::makeTileFrame(int position) {
    m_tileFrame = HVRLoadSprite::createSprite("Tile_frame.png");
    m_tileFrame->setPosition(Vec2(93, 56));
    m_tileFrame->setVisible(false);
    // Inner positions take the larger frame, and its centre moves with the scale.
    if (HVRBuildingController::isInnerBuilding(position)) {
        m_tileFrame->setScale(1.3f);
        m_tileFrame->setPosition(Vec2(150, 80));
    }
}

void HVRBuilding::initFreePosition(int position) {
    std::string picture = "build_tile_1.png";
    // Kept apart from the sprite's position because setTileBatch sets that position afresh and
    // adds this offset.
    m_tileOffset = Vec2::ZERO;
    bool ruin = false;
    bool locked = false;
    if (position >= 30 && position <= 36) {
        picture = "build_tile_3.png";
        m_tileOffset = Vec2(10, -39);
    } else if (position >= 6 && position <= 9) {
        ruin = true;
        locked = !typeUnlocked(ruinType(position));
        // Position 7 gives "bingying2_lock.png".
        picture = "bingying" + std::to_string(position - 5) + "_lock.png";
    } else if (position == 41) {
        locked = !typeUnlocked(kMissileSiloType);
        picture = "missle_lock.png";
    }
    m_tileSpr = HVRLoadSprite::createSprite(picture);
    m_tileSpr->setAnchorPoint(Vec2::ZERO);
    const Size size = m_tileSpr->getContentSize();
    // Positions 17-29 use a shrunken tile, and the box shrinks with it: a picture 200 wide gives
    // 139 after the cut to whole numbers.
    const float scale = position >= 17 && position <= 29 ? kFieldTileScale : 1.0f;
    m_tileSpr->setScale(scale);
    m_width = static_cast<int>(scale * size.width);
    m_height = static_cast<int>(scale * size.height);

    if (ruin) {
        const Vec2 mark = position == 6 || position == 8 ? Vec2(230, 245) : Vec2(210, 175);
        m_lockSpr = HVRLoadSprite::createSprite("bingying_lockicon.png");
        m_lockSpr->setAnchorPoint(Vec2(0.5f, 0.5f));
        m_lockSpr->setPosition(mark);
        m_repairBtn = HVRLoadSprite::createSprite("but_xiufu.png");
        Sprite* hammer = HVRLoadSprite::createSprite("xiufu2.png");
        hammer->setAnchorPoint(Vec2(0.5f, 0.5f));
        hammer->setPosition(Vec2(45, 42));
        // As a child of the repair mark the hammer moves, hides and joins the batch with it.
        m_repairBtn->addChild(hammer);
        m_repairBtn->setAnchorPoint(Vec2(0.5f, 0));
        m_repairBtn->setPosition(mark);
        // Lock and repair mark share one spot, so one of them has to give way. The lock is dropped
        // when the type is unlocked, so for a ruin a set m_lockSpr means locked; showSelf and
        // showTileWithoutBuild rely on that.
        if (locked) {
            m_repairBtn->setVisible(false);
        } else {
            m_lockSpr = nullptr;
        }
    }
    const auto& tiles = HVRBuildingController::getInstance()->getTiles(m_cityMode != 10);
    auto tile = tiles.find(position);
    if (tile != tiles.end() && tile->second && (tile->second->state == 1 || tile->second->hide == 1)) {
        m_tileSpr->setVisible(false);
        // Takes effect only during the guide; otherwise the marks of the position stay visible.
        hideTileWithoutBuild(position);
    }
    makeTileFrame(position);
    setContentSize(Size(static_cast<float>(m_width), static_cast<float>(m_height)));
    setAnchorPoint(Vec2::ZERO);
}

void HVRBuilding::playLoop(const HVRFunBuildInfo* record) {
    AnimationManager* manager = getAnimationManager();
    if (!manager || !record) return;
    const bool guide = HVRGuideController::getInstance()->needGuide();
    if (record->itemId == kWallType) {
        // The wall shows its broken state only while the guide runs and the main building is at
        // level 1; both must hold.
        const bool unfixed = guide && HVRBuildingController::getInstance()->getMainCityLv() == 1;
        manager->runAnimationsForSequenceNamed(unfixed ? "unfix" : "loop");
        return;
    }
    // During the guide the default timeline is held back. A negative id means the layout has no
    // such sequence, so it is not started.
    if (!guide && manager->getSequenceId("Default Timeline") >= 0)
        manager->runAnimationsForSequenceNamed("Default Timeline");
    if (record->itemId == 413000 && manager->getSequenceId("animation") >= 0)
        manager->runAnimationsForSequenceNamed("animation");
}

bool HVRBuilding::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_touchNode", Node*, m_touchNode);
    HVR_BIND_MEMBER("m_lvNode", Node*, m_lvNode);
    HVR_BIND_MEMBER("m_spr", Sprite*, m_spr);
    HVR_BIND_MEMBER("m_arrSpr", Sprite*, m_arrSpr);
    HVR_BIND_MEMBER("m_lvBG", Sprite*, m_lvBG);
    HVR_BIND_MEMBER("m_particle_buttom", Node*, m_particleButtom);
    HVR_BIND_MEMBER("m_box", Sprite*, m_box);
    // Colour parts and effect sprites come by name prefix, any number of each.
    if (memberName.compare(0, 9, "m_sprColo") == 0) {
        // A node of another class is claimed by name but not stored, so the lists hold sprites
        // only.
        if (auto* sprite = dynamic_cast<Sprite*>(node)) m_sprColors.push_back(sprite);
        return true;
    }
    if (memberName.compare(0, 9, "m_spEffec") == 0) {
        if (auto* sprite = dynamic_cast<Sprite*>(node)) m_spEffects.push_back(sprite);
        return true;
    }
    return false;
}

bool HVRBuilding::moveIntoBatch(Sprite* sprite, SpriteBatchNode* batch, int z) {
    // The extra reference carries the sprite from one parent to the next; without it, leaving the
    // old parent could free it. A refused sprite is left without a parent, so a caller that still
    // needs it must hold its own reference.
    sprite->retain();
    sprite->removeFromParentAndCleanup(false);
    const bool joins = batch && batch->accepts(sprite);
    if (joins) {
        if (Texture2D* texture = sprite->getTexture()) texture->setAntiAliasTexParameters();
        batch->addChild(sprite, z);
    }
    sprite->release();
    return joins;
}

void HVRBuilding::setNamePos(int x, int y, Node* badgeAnchor, Layer* particleLayer, Layer* topLayer,
                             SpriteBatchNode* lockBatch, SpriteBatchNode* positionBatch, SpriteBatchNode* tileBatch,
                             int zIndex, SpriteBatchNode* blendBatch, SpriteBatchNode* effectBatch) {
    // Runs once per look: a second call would add the offset to positions already shifted. Free
    // positions are placed by setTileBatch instead.
    if (isFreePosition() || m_emptyNode || m_placed) return;
    HVRFunBuildInfo* record = getInfo();
    // Should the record be gone by now, the type still follows from the key.
    const int type = record ? record->itemId : m_buildKey / 1000;
    m_placed = true;
    m_x = x;
    m_y = y;
    if (badgeAnchor) {
        m_badgeX = static_cast<int>(badgeAnchor->getPositionX());
        m_badgeY = static_cast<int>(badgeAnchor->getPositionY());
    }
    m_particleLayer = particleLayer;
    m_topLayer = topLayer;
    m_lockBatch = lockBatch;
    m_positionBatch = positionBatch;
    m_tileBatch = tileBatch;
    m_blendBatch = blendBatch;
    m_effectBatch = effectBatch;
    m_zIndex = zIndex;
    // Each building gets its own band of z values: zIndex 12 starts at 12000 and its sprites count
    // up from there, staying below 13000 as long as there are fewer than 1000.
    const int base = zIndex * 1000;

    placeLevelDigits();
    if (m_lvBG) {
        m_lvBG->setPosition(Vec2(static_cast<float>(m_badgeX), static_cast<float>(m_badgeY)));
        moveIntoBatch(m_lvBG.get(), m_badgeBatch, 0);
    }
    // Centred on the building's top edge: at x 300 with width 280 the plate's centre is at 440.
    if (m_namePlate) m_namePlate->setPosition(Vec2(m_x + m_width / 2.0f, static_cast<float>(m_y + m_height)));
    if (m_lockSpr) {
        m_lockSpr->setPosition(m_lockSpr->getPosition() + Vec2(static_cast<float>(x), static_cast<float>(y)));
        if (lockBatch) lockBatch->addChild(m_lockSpr.get(), 0);
    }
    m_upperNode->setPosition(Vec2(static_cast<float>(x), static_cast<float>(y)));
    const Vec2 centre(m_x + m_width / 2.0f, m_y + m_height / 2.0f);
    m_particleNode->setPosition(centre);
    m_extraNode->setPosition(centre);
    if (particleLayer) {
        // These three nodes live in the scene's layer, so hiding or removing the building does not
        // reach them; hideSelf and onBuildDelete handle them by name.
        particleLayer->addChild(m_upperNode.get());
        particleLayer->addChild(m_particleNode.get());
        particleLayer->addChild(m_extraNode.get());
    }

    Vec2 offset(static_cast<float>(x), static_cast<float>(y));
    if (movesItsBatch(type)) {
        // The place is applied once, either to the batch or to the sprites. For a building at
        // (300, 200), a sprite at (20, 10) normally moves to (320, 210); here the batch moves to
        // (300, 200) and the sprite stays at (20, 10), which looks the same.
        if (positionBatch) positionBatch->setPosition(offset);
        offset = Vec2::ZERO;
    }
    if (m_tileFrame) {
        m_tileFrame->setPosition(m_tileFrame->getPosition() + Vec2(static_cast<float>(x), static_cast<float>(y)));
        if (moveIntoBatch(m_tileFrame.get(), tileBatch, base)) m_batchedSprites.push_back(m_tileFrame);
    }
    // The tile frame holds the base z itself, so effects and layout sprites count from 1.
    int k = 1;
    if (effectBatch) {
        for (HVRSafeObject<Sprite>& effect : m_spEffects) {
            if (!hasRealTexture(effect.get())) continue;
            // This type's effect ignores its layout position and uses a fixed point, to which the
            // place is then added.
            if (type == 417000) effect->setPosition(Vec2(144, 259.3f));
            effect->setPosition(effect->getPosition() + Vec2(static_cast<float>(x), static_cast<float>(y)));
            // A batch draws with one blend function, so it takes over the effect's before the
            // sprite joins.
            if (!(effectBatch->getBlendFunc() == effect->getBlendFunc())) effectBatch->setBlendFunc(effect->getBlendFunc());
            if (moveIntoBatch(effect.get(), effectBatch, base + k)) m_batchedSprites.push_back(effect);
            ++k;
        }
        m_spEffects.clear();
    }
    // The counter runs on from the effects, so the layout's sprites get higher z values than the
    // effects.
    k = batchLayoutSprites(offset, positionBatch, blendBatch, base, k);
    // Read after batching, so that a shift applied there is part of the base height.
    if (m_arrSpr) m_arrowBaseY = m_arrSpr->getPositionY();
    if (type != 429000) drowEffectSpr(zIndex, k);
    // A finished job waiting to be collected shows its collect view at once.
    if (record && isCanRecState()) {
        // The state view has to exist before it can show the collect state, and it is checked
        // because it may still be missing.
        addFunBuildState();
        if (m_buildState) m_buildState->onShowRecState();
        if (type != 416000) runAnimation("TrainingLoop");
        onShowParticleByType(1);
    }
    if (record && record->state == FUN_BUILD_CONSTRUCTING) showUping(false);
    attachTimedProduction(type);
}

void HVRBuilding::placeLevelDigits() {
    // Two digits sit 8 left and 4 up, each next one 16 right and 8 down.
    const Vec2 shift = m_lvDigits.size() == 2 ? Vec2(-8, 4) : Vec2::ZERO;
    // With the badge at (100, 50) a single digit sits on that point, while two sit at (92, 54) and
    // (108, 46). They use z 1, above the badge's background at 0.
    for (size_t i = 0; i < m_lvDigits.size(); ++i) {
        m_lvDigits[i]->setPosition(Vec2(shift.x + m_badgeX + 16.0f * i, shift.y + m_badgeY - 8.0f * i));
        if (m_badgeBatch) m_badgeBatch->addChild(m_lvDigits[i].get(), 1);
    }
}


// Shifts the layout's sprites by the offset, sorts them into the two batches and returns the next
// free z step, so callers can go on stacking after it.
int HVRBuilding::batchLayoutSprites(const Vec2& offset, SpriteBatchNode* positionBatch, SpriteBatchNode* blendBatch,
                                    int base, int k) {
    // The layout's sprite layer: the children of the first child of its root.
    Node* root = m_holder && !m_holder->getChildren().empty() ? m_holder->getChildren().front() : nullptr;
    Node* layer = root && !root->getChildren().empty() ? root->getChildren().front() : nullptr;
    if (!layer) return k;
    // A copy, because moving a sprite takes it out of the layer while the loop runs.
    std::vector<Node*> children = layer->getChildren();
    for (Node* child : children) {
        auto* sprite = dynamic_cast<Sprite*>(child);
        if (!hasRealTexture(sprite)) continue;
        sprite->setPosition(sprite->getPosition() + offset);
        // A sprite with the blend batch's blend function goes there; the others go to the position
        // batch. Each kind has its own list, and hidePic, for one, works on the plain list only.
        const bool blends = blendBatch && sprite->getBlendFunc() == blendBatch->getBlendFunc();
        HVRSafeObject<Sprite> kept = sprite;
        if (moveIntoBatch(sprite, blends ? blendBatch : positionBatch, base + k))
            (blends ? m_blendSprites : m_batchedSprites).push_back(kept);
        // Counts refused sprites too, so the sprites that follow keep their layout order.
        ++k;
    }
    return k;
}

HVRBuilding* HVRBuilding::createTmpBuild(int itemId, int x, int y, SpriteBatchNode* positionBatch,
                                         SpriteBatchNode* tileBatch, int zIndex, SpriteBatchNode* blendBatch) {
    auto* node = new HVRBuilding();
    bool ok = node->init() && node->initTmpBuild(itemId, x, y, positionBatch, tileBatch, zIndex, blendBatch);
    return autoreleasedOrNull(node, ok);
}

// Builds a preview from a type alone, with no record, badge or name plate. m_buildKey holds the
// type here, not a full building key.
bool HVRBuilding::initTmpBuild(int itemId, int x, int y, SpriteBatchNode* positionBatch, SpriteBatchNode* tileBatch,
                               int zIndex, SpriteBatchNode* blendBatch) {
    m_batchedSprites.clear();
    m_blendSprites.clear();
    m_persons.clear();
    m_buildKey = itemId;
    m_cityMode = s_cityMode;
    // The sprites are placed below, so a later setNamePos must not shift them again.
    m_placed = true;
    m_holder = Node::create();
    addChild(m_holder.get());
    const std::string layout = "pic" + std::to_string(itemId) + "_" +
                               std::to_string(HVRGlobalData::shared()->playerForce()) + "_1";
    if (CCBLoadFile(layout.c_str(), m_holder.get(), this)) {
        m_layoutName = layout;
    } else {
        logOnce("layout missing: " + layout);
    }
    if (m_arrSpr) m_arrSpr->setVisible(false);
    if (m_lvBG) {
        m_lvBG->setVisible(false);
        m_lvBG->removeFromParent();
    }
    m_x = x;
    m_y = y;
    m_positionBatch = positionBatch;
    m_tileBatch = tileBatch;
    m_blendBatch = blendBatch;
    m_zIndex = zIndex;
    // Layout sprites start 10 above the base z plus one for each effect: with two effects the
    // first gets base + 12.
    int k = 10;
    for (HVRSafeObject<Sprite>& effect : m_spEffects) {
        // Effects are taken out of the preview's picture and not put into a batch, but stay in the
        // list until the preview is deleted.
        effect->removeFromParent();
        m_batchedSprites.push_back(effect);
        ++k;
    }
    m_spEffects.clear();
    batchLayoutSprites(Vec2(static_cast<float>(x), static_cast<float>(y)), positionBatch, blendBatch, zIndex * 1000, k);
    // Gives the colour parts the city's building colour, which the layout does not carry.
    setWhite();
    return true;
}

void HVRBuilding::showTmpBuild(int itemId) {
    // The preview is found by its tag, so the former one has to go before another gets the same
    // tag.
    hideTmpBuild();
    HVRBuilding* preview = createTmpBuild(itemId, m_x, m_y, m_positionBatch, m_tileBatch, m_zIndex, m_blendBatch);
    if (preview) addChild(preview, 0, kTmpBuildTag);
}

void HVRBuilding::hideTmpBuild() {
    auto* preview = dynamic_cast<HVRBuilding*>(getChildByTag(kTmpBuildTag));
    if (!preview) return;
    // Must come before removal: the preview's sprites are in the scene's batches and would stay
    // there if only the node went.
    preview->onBuildDelete();
    preview->removeFromParent();
}

void HVRBuilding::setTileBatch(int x, int y, SpriteBatchNode* positionBatch, SpriteBatchNode* tileBatch, int zIndex) {
    // Shares the once-only mark with setNamePos, as a second run would add the place to the marks
    // again.
    if (m_placed) return;
    m_placed = true;
    m_x = x;
    m_y = y;
    m_positionBatch = positionBatch;
    m_tileBatch = tileBatch;
    m_zIndex = zIndex;
    const Vec2 at(static_cast<float>(x), static_cast<float>(y));
    const int base = zIndex * 1000;
    if (m_tileSpr) {
        m_tileSpr->setPosition(at + m_tileOffset);
        // The ground takes the base z, and the marks and the frame one more, so they are drawn
        // above it.
        if (moveIntoBatch(m_tileSpr.get(), tileBatch, base)) m_batchedSprites.push_back(m_tileSpr);
    }
    for (HVRSafeObject<Sprite>* mark : {&m_repairBtn, &m_lockSpr}) {
        if (!*mark) continue;
        (*mark)->setPosition((*mark)->getPosition() + at);
        if (moveIntoBatch(mark->get(), tileBatch, base + 1)) m_batchedSprites.push_back(*mark);
    }
    if (m_tileFrame) {
        m_tileFrame->setPosition(m_tileFrame->getPosition() + at);
        if (moveIntoBatch(m_tileFrame.get(), tileBatch, base + 1)) m_batchedSprites.push_back(m_tileFrame);
    }
}

void HVRBuilding::onBuildDelete() {
    // Until the game data is ready nothing is taken away here.
    if (!HVRGlobalData::shared()->initFinished) return;
    // The parent is compared first, so a lock that sits elsewhere is left alone.
    if (m_lockSpr && m_lockBatch && m_lockSpr->getParent() == m_lockBatch) m_lockSpr->removeFromParent();
    if (m_particleLayer) {
        hideUping();
        for (HVRSafeObject<Node>* node : {&m_upperNode, &m_particleNode, &m_extraNode})
            if (*node && (*node)->getParent() == m_particleLayer) (*node)->removeFromParent();
        onHideParticle();
        onHideSpeParticle();
        onHideForgeFirePar();
    }
    if (m_badgeBatch) {
        // Digits and badge background are in the scene's badge batch, not below this node, so they
        // are removed one by one.
        removeSprites(m_lvDigits);
        if (m_lvBG) m_lvBG->removeFromParent();
    }
    removeFunBuildState();
    removeTips();
    if (m_namePlate) m_namePlate->removeFromParent();
    // Removes the sprites from the scene's batches and drops the references to them.
    removeSprites(m_batchedSprites);
    HVRPerson::deletePersons(m_persons);
    removeSprites(m_blendSprites);
    hideTmpBuild();
    // Keeps the shop, prison and clone controllers from holding on to a building that is leaving.
    detachTimedProduction();
}

void HVRBuilding::hideName() {
    if (m_namePlate) m_namePlate->setVisible(false);
}

void HVRBuilding::showName() {
    if (m_namePlate) m_namePlate->setVisible(true);
}

// --- look: tints, visibility, function nodes ---

namespace {

const Color3B kPressedGrey(166, 166, 166);

}  // namespace

// Unlike onBuildDelete it also clears the members and flags, so that initFunBuild starts clean and
// the node can be placed again.
void HVRBuilding::dropFormerLook() {
    // What the last look put into the scene's layers and batches goes with it.
    changeBg();
    if (m_buildState) m_buildState->removeFromParent();
    m_buildState = nullptr;
    removeTips();
    onHideParticle();
    onHideSpeParticle();
    onHideForgeFirePar();
    for (HVRSafeObject<Node>* node : {&m_upperNode, &m_particleNode, &m_extraNode, &m_holder}) {
        if (*node) (*node)->removeFromParent();
        *node = nullptr;
    }
    if (m_namePlate) m_namePlate->removeFromParent();
    m_namePlate = nullptr;
    removeSprites(m_lvDigits);
    removeSprites(m_batchedSprites);
    removeSprites(m_blendSprites);
    for (HVRSafeObject<Sprite>* sprite : {&m_lvBG, &m_lockSpr, &m_repairBtn, &m_tileSpr, &m_tileFrame}) {
        if (*sprite) (*sprite)->removeFromParent();
        *sprite = nullptr;
    }
    // The next layout may lack some of these names, and a node of the old layout would then stay
    // bound.
    m_touchNode = m_lvNode = m_particleButtom = nullptr;
    m_spr = m_arrSpr = m_box = nullptr;
    m_sprColors.clear();
    m_spEffects.clear();
    m_layoutName.clear();
    m_width = m_height = 0;
    m_emptyNode = false;
    m_canClick = true;
    // Lets setNamePos or setTileBatch run for the new look.
    m_placed = false;
}

void HVRBuilding::attachTimedProduction(int type) {
    // A visited city's building registers as null, so the controllers do not act on another
    // player's building.
    Node* own = m_cityMode == 10 ? nullptr : this;
    switch (type) {
        case 460000: HVRFoodShopController::getInstance()->setFoodShopBuild(own); break;
        case 461000: HVRPrisonController::getInstance()->setPrisonShopBuild(own); break;
        case 462000: HVRCloneController::getInstance()->setCloneBuild(own); break;
        default: break;
    }
}

void HVRBuilding::detachTimedProduction() {
    HVRFoodShopController* shop = HVRFoodShopController::getInstance();
    // Compared with this first, because a newer building may already have registered and must keep
    // its place.
    if (shop->getFoodShopBuild() == this) shop->setFoodShopBuild(nullptr);
    HVRPrisonController* prison = HVRPrisonController::getInstance();
    if (prison->getPrisonShopBuild() == this) prison->setPrisonShopBuild(nullptr);
    HVRCloneController* clone = HVRCloneController::getInstance();
    if (clone->getCloneBuild() == this) clone->setCloneBuild(nullptr);
}

void HVRBuilding::showNode(Node* node, bool shown, bool opacity) {
    if (!node) return;
    node->setVisible(shown);
    // With opacity false the node's opacity is left as it was; only visibility changes.
    if (opacity) node->setOpacity(shown ? 255 : 0);
}

void HVRBuilding::hideSelf() {
    if (m_buildState) m_buildState->setVisible(false);
    // Does not reach pieces moved to the scene's batches and layers, hence the single calls below.
    setVisible(false);
    showNode(m_holder.get(), false, false);
    showNode(m_touchNode.get(), false, true);
    showNode(m_spr.get(), false, false);
    showNode(m_lvBG.get(), false, true);
    for (HVRSafeObject<Sprite>& digit : m_lvDigits) showNode(digit.get(), false, false);
    showNode(m_tileFrame.get(), false, true);
    showNode(m_upperNode.get(), false, false);
    showNode(m_arrSpr.get(), false, true);
    showNode(m_lockSpr.get(), false, false);
    showNode(m_repairBtn.get(), false, false);
}

void HVRBuilding::showSelf() {
    // The state bubble stays hidden until the state display shows it again.
    if (m_buildState) m_buildState->setVisible(false);
    setVisible(true);
    showNode(m_holder.get(), true, true);
    showNode(m_touchNode.get(), true, true);
    showNode(m_spr.get(), true, true);
    showNode(m_lvBG.get(), true, true);
    for (HVRSafeObject<Sprite>& digit : m_lvDigits) showNode(digit.get(), true, true);
    // Only the opacity returns; whether the frame is visible is left as it is.
    if (m_tileFrame) m_tileFrame->setOpacity(255);
    showNode(m_upperNode.get(), true, true);
    showNode(m_arrSpr.get(), true, true);
    showNode(m_lockSpr.get(), true, true);
    // A ruin still locked shows its lock, never the repair mark beside it.
    showNode(m_repairBtn.get(), !m_lockSpr, true);
}

void HVRBuilding::hidePic() {
    for (HVRSafeObject<Sprite>& sprite : m_batchedSprites)
        if (sprite) sprite->setOpacity(0);
    for (HVRSafeObject<Sprite>& digit : m_lvDigits) digit->setOpacity(0);
}

void HVRBuilding::showPic() {
    for (HVRSafeObject<Sprite>& sprite : m_batchedSprites)
        if (sprite) sprite->setOpacity(255);
    for (HVRSafeObject<Sprite>& digit : m_lvDigits) digit->setOpacity(255);
    m_stateShown = true;
    AnimationManager* manager = getAnimationManager();
    if (manager && manager->getSequenceId("Default Timeline") >= 0)
        manager->runAnimationsForSequenceNamed("Default Timeline");
}

void HVRBuilding::setLvNumVisible(bool visible) {
    for (HVRSafeObject<Sprite>& digit : m_lvDigits) digit->setVisible(visible);
}

void HVRBuilding::hideTileWithoutBuild(int) {
    // Outside the guide the ground and its marks stay as they are.
    if (!HVRGuideController::getInstance()->needGuide()) return;
    showNode(m_tileSpr.get(), false, false);
    showNode(m_lockSpr.get(), false, false);
    showNode(m_repairBtn.get(), false, false);
}

void HVRBuilding::showTileWithoutBuild() {
    showNode(m_tileSpr.get(), true, false);
    showNode(m_repairBtn.get(), true, false);
    // The lock wins over the repair mark switched on just above.
    if (m_lockSpr) {
        m_lockSpr->setVisible(true);
        showNode(m_repairBtn.get(), false, false);
    }
}

void HVRBuilding::setGray() {
    // A building is tinted through its main sprite and colour parts, a free position through its
    // ground tile.
    if (m_spr) {
        m_spr->setColor(kPressedGrey);
        const Color3B blink = HVRBuildingController::getInstance()->getBuildBlinkColor(true);
        for (HVRSafeObject<Sprite>& part : m_sprColors) part->setColor(blink);
    } else if (m_tileSpr) {
        m_tileSpr->setColor(kPressedGrey);
    }
    if (m_buildKey == HVRWall::kWallKey)
        HVRNotificationCenter::sharedNotificationCenter()->postNotification(notice::kWallSetGray);
}

void HVRBuilding::setWhite() {
    if (m_spr) {
        m_spr->setColor(Color3B::WHITE);
        // The parts return to the city's building colour and not to white, which undoes the blink
        // colour of setGray.
        const Color3B colour = HVRBuildingController::getInstance()->getBuildColor(true);
        for (HVRSafeObject<Sprite>& part : m_sprColors) part->setColor(colour);
    } else if (m_tileSpr) {
        m_tileSpr->setColor(Color3B::WHITE);
    }
    if (m_buildKey == HVRWall::kWallKey)
        HVRNotificationCenter::sharedNotificationCenter()->postNotification(notice::kWallSetWhite);
}

void HVRBuilding::setColor(int colorIndex) {
    if (!m_spr) return;
    // The colour depends on the index and the player's faction, and only the colour parts change;
    // the main sprite keeps its tint.
    const Color3B colour = HVRCommonUtils::getBuildColor(colorIndex, HVRGlobalData::shared()->playerForce());
    for (HVRSafeObject<Sprite>& part : m_sprColors) part->setColor(colour);
}

void HVRBuilding::addFunBuildNode(Node* node) {
    // The top layer is set by setNamePos, so a node offered before that is not added.
    if (!node || !m_topLayer) return;
    // The middle of the bottom edge: a building at (300, 200) with width 280 puts it at (440,
    // 200). Its z is the plain zIndex, without the batches' factor of 1000.
    node->setPosition(Vec2(static_cast<float>(m_x + m_width / 2), static_cast<float>(m_y)));
    m_topLayer->addChild(node, m_zIndex);
}
