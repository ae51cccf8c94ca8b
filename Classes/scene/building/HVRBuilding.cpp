#include "scene/building/HVRBuilding.h"

#include <cstdio>
#include <cstdlib>
#include <set>

#include "Ext/GUI/CCBLoadFile.h"
#include "Ext/GUI/HVRTouchUtils.h"
#include "Ext/HVRCityNotifications.h"
#include "Ext/HVRCommonUtils.h"
#include "Ext/HVRLoadSprite.h"
#include "Ext/HVRNotificationCenter.h"
#include "Ext/HVRScreenNotifications.h"
#include "controller/HVRBuildingController.h"
#include "controller/HVRGuideController.h"
#include "controller/HVRParticleController.h"
#include "controller/HVRQueueController.h"
#include "controller/HVRSoundController.h"
#include "model/HVRDictReader.h"
#include "model/HVRFunBuildInfo.h"
#include "model/HVRGlobalData.h"
#include "model/HVRRecordHelpers.h"
#include "scene/building/HVRBuildCCB.h"

using namespace engine;

namespace {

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
    record.itemId = type;
    return record.isUnLock();
}

// The fallback picture and empty sprites never join a batch.
bool hasRealTexture(const Sprite* sprite) {
    if (!sprite || sprite->getTextureName().empty()) return false;
    if (sprite->getTextureName() == HVRLoadSprite::kFallbackTexture) return false;
    Texture2D* texture = sprite->getTexture();
    return !texture || texture->getPixelsWide() != 2 || texture->getPixelsHigh() != 2;
}

// Logs a fault of a node once per text, so a broken entry repeated each pass does not flood.
void logOnce(const std::string& text) {
    static std::set<std::string> logged;
    if (logged.insert(text).second) logMessage("HVRBuilding: %s", text.c_str());
}

void removeSprites(std::vector<HVRSafeObject<Sprite>>& sprites) {
    for (HVRSafeObject<Sprite>& sprite : sprites)
        if (sprite) sprite->removeFromParentAndCleanup(true);
    sprites.clear();
}

}  // namespace

int HVRBuilding::s_cityMode = 1;

HVRBuilding* HVRBuilding::create(int key, Layer* namePlateLayer, SpriteBatchNode* badgeBatch) {
    auto* node = new HVRBuilding();
    bool ok = node->init() && node->initFunBuild(key, namePlateLayer, badgeBatch);
    return autoreleasedOrNull(node, ok);
}

HVRBuilding::~HVRBuilding() {
    if (m_namePlate) m_namePlate->removeFromParent();
}

bool HVRBuilding::isSafeLayoutName(const std::string& name) {
    if (name.empty() || name.size() > 64) return false;
    for (char c : name)
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_')) return false;
    return true;
}

HVRFunBuildInfo* HVRBuilding::getInfo() const {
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
    if (isFreePosition()) return m_buildKey >= 6 && m_buildKey <= 42 ? m_buildKey : -1;
    HVRFunBuildInfo* record = getInfo();
    if (!record || record->pos <= 5) return -1;
    return record->pos;
}

bool HVRBuilding::initFunBuild(int key, Layer* namePlateLayer, SpriteBatchNode* badgeBatch) {
    m_buildKey = key;
    m_cityMode = s_cityMode;
    m_namePlateLayer = namePlateLayer;
    m_badgeBatch = badgeBatch;
    m_upperNode = Node::create();
    m_particleNode = Node::create();
    m_extraNode = Node::create();
    m_batchedSprites.clear();
    m_blendSprites.clear();

    if (isFreePosition()) {
        initFreePosition(key);
        return true;
    }
    if (key / 1000 == kUndrawnType) {
        m_canClick = false;
        return true;
    }
    HVRFunBuildInfo* record = getInfo();
    if (!record) {
        logOnce("no record for building " + std::to_string(key));
        return true;
    }
    if (m_cityMode != 10 && key == HVRBuildingController::kMainBuildingKey)
        UserDefault::getInstance()->setIntegerForKey("FUN_BUILD_MAIN", record->level);
    initBuildingLayout(*record);
    playLoop(record);
    return true;
}

void HVRBuilding::initBuildingLayout(HVRFunBuildInfo& record) {
    HVRGlobalData* data = HVRGlobalData::shared();
    int faction = data->playerForce();
    if (m_cityMode == 10) faction = data->visitedPlayer ? data->visitedPlayer->shili : 1;

    m_holder = Node::create();
    addChild(m_holder.get());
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
        m_width = static_cast<int>(2 * (at.x + size.width * m_touchNode->getScaleX() / 2));
        m_height = static_cast<int>(2 * (at.y + size.height * m_touchNode->getScaleY() / 2));
    }
    makeLevelBadge(record.level);
    makeNamePlate(record.name);

    const int type = record.itemId;
    HVRBuildingController* controller = HVRBuildingController::getInstance();
    if (record.open > 0 && type != kMainType && controller->getMainCityLv(m_cityMode != 10) < record.open) {
        m_lockSpr = HVRLoadSprite::createSprite("build_lock.png");
        m_lockSpr->setAnchorPoint(Vec2(0.5f, 0.5f));
        m_lockSpr->setPosition(Vec2(m_width / 2, m_height / 2));
        if (m_arrSpr) m_arrSpr->setVisible(false);
        if (m_lvBG) m_lvBG->setVisible(false);
    }
    makeTileFrame(record.pos);
    const Color3B colour = controller->getBuildColor(m_cityMode == 1);
    for (HVRSafeObject<Sprite>& part : m_sprColors) {
        part->setColor(colour);
        part->setVisible(false);
    }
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
    if (!m_namePlate) return;
    m_namePlate->setAnchorPoint(Vec2(0.5f, 0.5f));
    const Size labelSize = label->getContentSize();
    m_namePlate->setPreferredSize(Size(labelSize.width + 30, labelSize.height + 20));
    label->setPosition(Vec2((labelSize.width + 30) / 2, (labelSize.height + 20) / 2));
    m_namePlate->addChild(label);
    m_namePlate->setVisible(false);
    if (m_namePlateLayer) m_namePlateLayer->addChild(m_namePlate.get());
}

void HVRBuilding::makeTileFrame(int position) {
    m_tileFrame = HVRLoadSprite::createSprite("Tile_frame.png");
    m_tileFrame->setPosition(Vec2(93, 56));
    m_tileFrame->setVisible(false);
    if (HVRBuildingController::isInnerBuilding(position)) {
        m_tileFrame->setScale(1.3f);
        m_tileFrame->setPosition(Vec2(150, 80));
    }
}

void HVRBuilding::initFreePosition(int position) {
    std::string picture = "build_tile_1.png";
    m_tileOffset = Vec2::ZERO;
    bool ruin = false;
    bool locked = false;
    if (position >= 30 && position <= 36) {
        picture = "build_tile_3.png";
        m_tileOffset = Vec2(10, -39);
    } else if (position >= 6 && position <= 9) {
        ruin = true;
        locked = !typeUnlocked(ruinType(position));
        picture = "bingying" + std::to_string(position - 5) + "_lock.png";
    } else if (position == 41) {
        locked = !typeUnlocked(kMissileSiloType);
        picture = "missle_lock.png";
    }
    m_tileSpr = HVRLoadSprite::createSprite(picture);
    m_tileSpr->setAnchorPoint(Vec2::ZERO);
    const Size size = m_tileSpr->getContentSize();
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
        m_repairBtn->addChild(hammer);
        m_repairBtn->setAnchorPoint(Vec2(0.5f, 0));
        m_repairBtn->setPosition(mark);
        if (locked) {
            m_repairBtn->setVisible(false);
        } else {
            m_lockSpr = nullptr;
        }
    }
    const auto& tiles = HVRBuildingController::getInstance()->getTiles(m_cityMode != 10);
    auto tile = tiles.find(position);
    if (tile != tiles.end() && tile->second && (tile->second->state == 1 || tile->second->hide == 1))
        m_tileSpr->setVisible(false);
    makeTileFrame(position);
    setContentSize(Size(static_cast<float>(m_width), static_cast<float>(m_height)));
    setAnchorPoint(Vec2::ZERO);
}

void HVRBuilding::playLoop(const HVRFunBuildInfo* record) {
    AnimationManager* manager = getAnimationManager();
    if (!manager || !record) return;
    const bool guide = HVRGuideController::getInstance()->needGuide();
    if (record->itemId == kWallType) {
        const bool unfixed = guide && HVRBuildingController::getInstance()->getMainCityLv() == 1;
        manager->runAnimationsForSequenceNamed(unfixed ? "unfix" : "loop");
        return;
    }
    if (!guide && manager->getSequenceId("Default Timeline") >= 0)
        manager->runAnimationsForSequenceNamed("Default Timeline");
}

bool HVRBuilding::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    if (target != this) return false;
    auto bindSprite = [&](HVRSafeObject<Sprite>& member) {
        member = dynamic_cast<Sprite*>(node);
        if (!member) logOnce("layout member " + memberName + " is not a sprite in " + m_layoutName);
        return true;
    };
    if (memberName == "m_touchNode") return (m_touchNode = node), true;
    if (memberName == "m_lvNode") return (m_lvNode = node), true;
    if (memberName == "m_particle_buttom") return (m_particleButtom = node), true;
    if (memberName == "m_spr") return bindSprite(m_spr);
    if (memberName == "m_arrSpr") return bindSprite(m_arrSpr);
    if (memberName == "m_lvBG") return bindSprite(m_lvBG);
    if (memberName == "m_box") return bindSprite(m_box);
    if (memberName.compare(0, 9, "m_sprColo") == 0) {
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
    if (isFreePosition() || m_buildKey / 1000 == kUndrawnType || m_placed) return;
    HVRFunBuildInfo* record = getInfo();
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
    const int base = zIndex * 1000;

    placeLevelDigits();
    if (m_lvBG) {
        m_lvBG->setPosition(Vec2(static_cast<float>(m_badgeX), static_cast<float>(m_badgeY)));
        moveIntoBatch(m_lvBG.get(), m_badgeBatch, 0);
    }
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
        particleLayer->addChild(m_upperNode.get());
        particleLayer->addChild(m_particleNode.get());
        particleLayer->addChild(m_extraNode.get());
    }

    Vec2 offset(static_cast<float>(x), static_cast<float>(y));
    if (movesItsBatch(type)) {
        if (positionBatch) positionBatch->setPosition(offset);
        offset = Vec2::ZERO;
    }
    if (m_tileFrame) {
        m_tileFrame->setPosition(m_tileFrame->getPosition() + Vec2(static_cast<float>(x), static_cast<float>(y)));
        if (moveIntoBatch(m_tileFrame.get(), tileBatch, base)) m_batchedSprites.push_back(m_tileFrame);
    }
    int k = 1;
    if (effectBatch) {
        for (HVRSafeObject<Sprite>& effect : m_spEffects) {
            if (!hasRealTexture(effect.get())) continue;
            if (type == 417000) effect->setPosition(Vec2(144, 259.3f));
            effect->setPosition(effect->getPosition() + Vec2(static_cast<float>(x), static_cast<float>(y)));
            if (!(effectBatch->getBlendFunc() == effect->getBlendFunc())) effectBatch->setBlendFunc(effect->getBlendFunc());
            if (moveIntoBatch(effect.get(), effectBatch, base + k)) m_batchedSprites.push_back(effect);
            ++k;
        }
        m_spEffects.clear();
    }
    batchLayoutSprites(offset, positionBatch, blendBatch, base, k);
    if (m_arrSpr) m_arrowBaseY = m_arrSpr->getPositionY();
    if (record && record->state == FUN_BUILD_CONSTRUCTING) showUping(false);
}

void HVRBuilding::placeLevelDigits() {
    // Two digits sit 8 left and 4 up, each next one 16 right and 8 down.
    const Vec2 shift = m_lvDigits.size() == 2 ? Vec2(-8, 4) : Vec2::ZERO;
    for (size_t i = 0; i < m_lvDigits.size(); ++i) {
        m_lvDigits[i]->setPosition(Vec2(shift.x + m_badgeX + 16.0f * i, shift.y + m_badgeY - 8.0f * i));
        if (m_badgeBatch) m_badgeBatch->addChild(m_lvDigits[i].get(), 1);
    }
}

void HVRBuilding::setTime(int remainingSeconds, bool force) {
    HVRFunBuildInfo* record = getInfo();
    if (record && (record->state == FUN_BUILD_UPGRADING || record->state == FUN_BUILD_DEMOLISHING) && !m_isUping)
        showUping(false);
    if (m_isUping && remainingSeconds < 1) {
        hideUping();
        const std::string trigger = "BU_" + std::to_string(m_buildKey / 1000) + "_cd";
        HVRNotificationCenter::sharedNotificationCenter()->postNotification(notice::kGuideIndexChange,
                                                                            String::create(trigger));
    }
    if ((remainingSeconds < 1 || force) && record && m_placed) {
        removeSprites(m_lvDigits);
        makeLevelBadge(record->level);
        placeLevelDigits();
    }
}

void HVRBuilding::onEnter() {
    HVRAniNode::onEnter();
    // The watch tower shows the tower state (the tower of type 418000 has none to show).
    m_followsTowerState = !isFreePosition() && m_buildKey / 1000 == 417000;
    if (m_followsTowerState)
        HVRNotificationCenter::sharedNotificationCenter()->addObserver(this, &HVRBuilding::onShowTowerState,
                                                                       notice::kShowTowerState);
}

void HVRBuilding::onExit() {
    HVRNotificationCenter::sharedNotificationCenter()->removeObserver(this, notice::kShowTowerState);
    unscheduleAllCallbacks();
    HVRAniNode::onExit();
}

void HVRBuilding::onShowTowerState(Ref* flag) {
    auto* text = dynamic_cast<String*>(flag);
    m_towerStateShown = text && text->getCString() == std::string("true");
}

bool HVRBuilding::onTouchBegan(Touch* touch, Event*) {
    if (isFreePosition()) return m_tileSpr && m_tileSpr->isVisible() && isTouchInside(m_tileSpr.get(), touch);
    if (m_buildKey / 1000 == kUndrawnType) return false;
    HVRFunBuildInfo* record = getInfo();
    if (record && record->instantPending) return false;
    return m_touchNode && isTouchInside(m_touchNode.get(), touch);
}

void HVRBuilding::onTouchEnded(Touch*, Event*) {
    if (!m_canClick) return;
    m_canClick = false;
    if (m_spr) m_spr->setColor(Color3B(166, 166, 166));
    scheduleOnce([this](float dt) { onClickThis(dt); }, 0.1f, "HVRBuilding::onClickThis");
}

void HVRBuilding::onClickThis(float) {
    scheduleOnce([this](float dt) { onCanClick(dt); }, 0.2f, "HVRBuilding::onCanClick");
    if (m_spr) m_spr->setColor(Color3B::WHITE);
    HVRBuildingController* controller = HVRBuildingController::getInstance();
    if (isFreePosition()) {
        const int position = m_buildKey;
        const std::vector<std::string> types =
            HVRRecordHelpers::split(controller->orderBuild(controller->getBuildByPos(position)), ";");
        int barracks = 0;
        bool buildable = false;
        for (auto it = types.rbegin(); it != types.rend(); ++it) {
            const int type = std::atoi(it->c_str());
            if (type == 423000 || type == 424000 || type == 425000 || type == 426000 || type == kMissileSiloType)
                barracks = type;
            Dictionary* item = HVRRecordHelpers::dbItem(*it);
            const int most = item ? HVRDictReader::getInt(item, "num") : 0;
            if (most <= 0 || controller->getBuildNumByType(type, true) < most) buildable = true;
        }
        const auto& tiles = controller->getTiles();
        auto tile = tiles.find(position);
        const bool open = tile != tiles.end() && tile->second && tile->second->state == 2;
        if (buildable && open) {
            HVRNotificationCenter::sharedNotificationCenter()->postNotification(notice::kMainSceneSavePos);
            if (barracks) {
                controller->startOpenFunBuild(barracks, position, 0, false, true);
                if (m_repairBtn) m_repairBtn->setVisible(false);
            }
            HVRNotificationCenter::sharedNotificationCenter()->postNotification(
                notice::kGuideIndexChange, String::create("MC_" + std::to_string(position)));
        } else if (!buildable) {
            HVRCommonUtils::flyHint("", "", HVRRecordHelpers::text("E100008"), 0, 3.0f);
        }
        return;
    }
    HVRFunBuildInfo* record = getInfo();
    if (!record) return;
    if (m_lockSpr && m_lockSpr->isVisible()) {
        const std::string hint = HVRRecordHelpers::text("102184");
        HVRCommonUtils::flyHint("", "", hint, 2, 3.0f);
        return;
    }
    HVRNotificationCenter::sharedNotificationCenter()->postNotification(
        notice::kGuideIndexChange, String::create("MC_" + std::to_string(m_buildKey / 1000)));
}

Vec2 HVRBuilding::IsNeedMove(float x, float y, float s) {
    const Size window = Director::getInstance()->getWinSize();
    auto axis = [](float value, float low, float high, float whole) -> float {
        const bool below = value < low, above = value > high;
        if (below && above) return whole / 2;
        if (below) return low;
        if (above) return high;
        return 0;
    };
    const float e = 456 * s / 2;
    const float c = 164 * s + 150;
    return Vec2(static_cast<float>(static_cast<int>(axis(x, e, window.width - e, window.width))),
                static_cast<float>(static_cast<int>(axis(y, c, window.height - 150, window.height))));
}

void HVRBuilding::showUping(bool) {
    HVRFunBuildInfo* record = getInfo();
    if (!record || !m_upperNode) return;
    changeBg();
    const int qid = HVRQueueController::getInstance()->getQueueQidByKey(std::to_string(m_buildKey));
    const int type = record->itemId;
    int kind = 2, offset = 70;
    if (type == kMainType) {
        kind = 1;
        offset = 90;
    } else if (type >= 412000 && type <= 415000) {
        kind = 3;
        offset = 50;
    } else if (type >= 423000 && type <= 426000) {
        kind = 4 + (type - 423000) / 1000;  // infantry, vehicles, shooters, chariots
        offset = 80;
    }
    m_site = HVRBuildCCB::create(kind);
    if (!m_site) return;
    m_site->setNamePos(m_x + m_width / 2, m_y + offset, m_particleLayer, m_positionBatch, m_zIndex, qid, true);
    m_upperNode->addChild(m_site.get());
    m_isUping = true;
    if (AnimationManager* manager = getAnimationManager())
        if (manager->getSequenceId("Update") >= 0) manager->runAnimationsForSequenceNamed("Update");
}

void HVRBuilding::changeBg() {
    if (m_site) {
        m_site->onBuildDelete();
        m_site->removeFromParent();
        m_site = nullptr;
    }
    if (m_upperNode) m_upperNode->removeAllChildren();
    m_isUping = false;
}

void HVRBuilding::hideUping() {
    changeBg();
    for (HVRSafeObject<Sprite>& digit : m_lvDigits) digit->setVisible(true);
}

int HVRBuilding::batchLayoutSprites(const Vec2& offset, SpriteBatchNode* positionBatch, SpriteBatchNode* blendBatch,
                                    int base, int k) {
    // The layout's sprite layer: the children of the first child of its root.
    Node* root = m_holder && !m_holder->getChildren().empty() ? m_holder->getChildren().front() : nullptr;
    Node* layer = root && !root->getChildren().empty() ? root->getChildren().front() : nullptr;
    if (!layer) return k;
    std::vector<Node*> children = layer->getChildren();
    for (Node* child : children) {
        auto* sprite = dynamic_cast<Sprite*>(child);
        if (!hasRealTexture(sprite)) continue;
        sprite->setPosition(sprite->getPosition() + offset);
        const bool blends = blendBatch && sprite->getBlendFunc() == blendBatch->getBlendFunc();
        HVRSafeObject<Sprite> kept = sprite;
        if (moveIntoBatch(sprite, blends ? blendBatch : positionBatch, base + k))
            (blends ? m_blendSprites : m_batchedSprites).push_back(kept);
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

bool HVRBuilding::initTmpBuild(int itemId, int x, int y, SpriteBatchNode* positionBatch, SpriteBatchNode* tileBatch,
                               int zIndex, SpriteBatchNode* blendBatch) {
    m_batchedSprites.clear();
    m_blendSprites.clear();
    m_buildKey = itemId;
    m_cityMode = s_cityMode;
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
    int k = 10;
    for (HVRSafeObject<Sprite>& effect : m_spEffects) {
        effect->removeFromParent();
        m_batchedSprites.push_back(effect);
        ++k;
    }
    m_spEffects.clear();
    batchLayoutSprites(Vec2(static_cast<float>(x), static_cast<float>(y)), positionBatch, blendBatch, zIndex * 1000, k);
    return true;
}

void HVRBuilding::showTmpBuild(int itemId) {
    hideTmpBuild();
    HVRBuilding* preview = createTmpBuild(itemId, m_x, m_y, m_positionBatch, m_tileBatch, m_zIndex, m_blendBatch);
    if (preview) addChild(preview, 0, kTmpBuildTag);
}

void HVRBuilding::hideTmpBuild() {
    auto* preview = dynamic_cast<HVRBuilding*>(getChildByTag(kTmpBuildTag));
    if (!preview) return;
    preview->onBuildDelete();
    preview->removeFromParent();
}

void HVRBuilding::setTileBatch(int x, int y, SpriteBatchNode* positionBatch, SpriteBatchNode* tileBatch, int zIndex) {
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
    if (!HVRGlobalData::shared()->initDone) return;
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
        removeSprites(m_lvDigits);
        if (m_lvBG) m_lvBG->removeFromParent();
    }
    if (m_namePlate) m_namePlate->removeFromParent();
    removeSprites(m_batchedSprites);
    removeSprites(m_blendSprites);
    hideTmpBuild();
}

void HVRBuilding::hideName() {
    if (m_namePlate) m_namePlate->setVisible(false);
}

void HVRBuilding::showName() {
    if (m_namePlate) m_namePlate->setVisible(true);
}
