/*
 * Plays a scripted scrap of the world map: the player's castle, an enemy castle, four monsters and
 * one march that attacks and returns. Taps arrive in onTouchEnded, which opens or closes the popup
 * over the enemy castle and reports progress through guide notifications. createRescueMarch starts
 * a chain in which each step triggers the next: marchAttack, attackEnd, marchBack and removeMarch.
 * Everything the script adds hangs under m_scriptNode, so init has to create that node before the
 * castles and monsters.
 */
#include "scene/world/HVRFakeWorld.h"

#include "Ext/GUI/CCBLoadFile.h"
#include "Ext/GUI/HVRBindMember.h"
#include "Ext/GUI/HVRCommonUtilsVisual.h"
#include "Ext/GUI/HVRLabel.h"
#include "Ext/HVRCityNotifications.h"
#include "Ext/HVRCommonUtils.h"
#include "Ext/HVRLoadSprite.h"
#include "Ext/HVRNotificationCenter.h"
#include "command/BuildingCommands.h"
#include "controller/HVRParticleController.h"
#include "controller/HVRSoundController.h"
#include "model/HVRGlobalData.h"
#include "model/HVRRecordHelpers.h"
#include "scene/world/HVRLineBatchedSprite.h"
#include "scene/world/HVRWorldMapWater.h"
#include "view/HVRGameUI.h"
#include "view/world/HVRFakeMapBtn.h"
#include "view/world/HVRFakeMarchCD.h"
#include "view/world/HVRFakeRescueMarch.h"

using namespace engine;
namespace H = HVRRecordHelpers;

const Vec2 HVRFakeWorld::kEnemyCastleAt(362, 732);
const Vec2 HVRFakeWorld::kMarchHome(330, 506);

namespace {

constexpr int kLineWidth = 25;
constexpr int kLineSpeed = 100;
const Color3B kOwnPlate(209, 158, 33);
const Color3B kFoePlate(220, 0, 0);

// One monster on the map. The frames field is a pattern whose %d takes the frame number, name is a
// text key rather than the shown text, and at is a position inside m_scriptNode.
struct Foe {
    const char* picture;
    const char* frames;
    bool mirrored;
    Vec2 at;
    const char* name;
};
const Foe kFoes[] = {
    {"keduo_SW_standby_0.png", "keduo_SW_standby_%d.png", false, Vec2(512, 494), "11001106"},
    {"lvlong_SW_standby_0.png", "lvlong_SW_standby_%d.png", true, Vec2(80, 616), "11001121"},
    {"xunmenglong_NW_standby_0.png", "xunmenglong_NW_standby_%d.png", false, Vec2(148, 456), "11001109"},
    {"diyuquan_S_standby_0.png", "diyuquan_S_standby_%d.png", false, Vec2(230, 716), "11001108"},
};

void post(const char* code) {
    HVRNotificationCenter::sharedNotificationCenter()->postNotification(notice::kGuideIndexChange, String::create(code));
}

// The castle picture with its grey picture centred inside.
Sprite* castle(int force) {
    Sprite* picture = HVRLoadSprite::createSprite(HVRCommonUtils::getCityUrlByLv(1, force));
    if (!picture) return nullptr;
    // The grey picture is a child of the castle, which is how createEnemyCastle finds it again to
    // tint it.
    if (Sprite* grey = HVRLoadSprite::createSprite(HVRCommonUtils::getCityGrayUrlByLv(1, force))) {
        const Size size = picture->getContentSize();
        grey->setPosition(Vec2(size.width / 2, size.height / 2));
        picture->addChild(grey, 1);
    }
    return picture;
}

// The name plate under a castle with its label at the centre.
Sprite* namePlate(const Sprite* castleSprite, const std::string& textKey, const Color3B& colour) {
    Sprite* plate = HVRLoadSprite::createSprite("world_name.png");
    if (!plate) return nullptr;
    // The plate is placed in the coordinates of the castle's parent, so the caller has to add it
    // beside the castle and not inside it. A castle 200 high puts the plate 80 below the castle's
    // position.
    plate->setPosition(castleSprite->getPosition() - Vec2(0, castleSprite->getContentSize().height / 2 - 20));
    if (HVRLabel* label = HVRLabel::create(H::text(textKey), "Arial", 20)) {
        label->setColor(colour);
        label->setPosition(Vec2(plate->getContentSize().width / 2, plate->getContentSize().height / 2));
        plate->addChild(label);
    }
    return plate;
}

}  // namespace

Vec2 HVRFakeWorld::marchTarget(int force) { return force == 1 ? Vec2(350, 676) : Vec2(365, 716); }

// The touch callbacks hold a bare pointer to this layer. Listening is switched on in onEnter and
// off in onExit, so taps count only while the layer is on stage.
HVRFakeWorld::HVRFakeWorld()
    : m_touch(this, true, [this](EventListenerTouchOneByOne* listener) {
          listener->onTouchBegan = [this](Touch* touch, Event* event) { return onTouchBegan(touch, event); };
          listener->onTouchEnded = [this](Touch* touch, Event* event) { onTouchEnded(touch, event); };
      }) {}

HVRFakeWorld::~HVRFakeWorld() { detach(this); }

void HVRFakeWorld::initSingleton() {
    init();
    attach(this);
}

// Detaching comes first, so the world is no longer the attached one while it goes away. The
// release gives up one reference; a parent that still holds the layer keeps it alive after this
// call.
void HVRFakeWorld::destroySingleton(HVRFakeWorld* world) {
    detach(world);
    world->release();
}

bool HVRFakeWorld::init() {
    if (!Layer::init()) return false;
    const Size window = Director::getInstance()->getWinSize();
    if (Node* root = CCBLoadFile(kLayout, this, this)) {
        root->setLocalZOrder(10);
        root->setPosition(Vec2(window.width / 2, window.height / 2));
    }
    if (HVRWorldMapWater* sea = HVRWorldMapWater::create()) {
        sea->reset();
        addChild(sea, 1);
    }
    m_scriptNode = Node::create();
    addChild(m_scriptNode.get(), 5);  // above the sea and the own castle
    // Loading the layout above fills m_shipName through onAssignCCBMemberVariable, so the texts
    // can be set only now. A slot that stayed empty, or is not an HVRLabel, is skipped by the
    // cast.
    for (int i = 0; i < 4; ++i)
        if (auto* label = dynamic_cast<HVRLabel*>(m_shipName[i].get())) label->setString(H::text(i < 3 ? "11001106" : "11001113"));
    createSelfCastle();
    createEnemyCastle();
    createFoes();
    return true;
}

void HVRFakeWorld::onEnter() {
    Layer::onEnter();
    HVRSoundController::sharedSound()->playBGMusic("m_field");
    m_touch.setEnabled(true);
}

void HVRFakeWorld::onExit() {
    m_touch.setEnabled(false);
    Layer::onExit();
}

void HVRFakeWorld::createSelfCastle() {
    HVRGlobalData* data = HVRGlobalData::shared();
    const int force = data->playerForce();
    Sprite* own = castle(force);
    if (!own) return;
    const Size window = Director::getInstance()->getWinSize();
    own->setPosition(Vec2(window.width / 2, window.height / 2));
    addChild(own, 2);
    m_selfCastle = own;
    Sprite* plate = namePlate(own, "108678", kOwnPlate);
    if (!plate) return;
    addChild(plate, 3);
    // This is a reference into the shared player data, so a fallback found here is also stored
    // there. The saved setting is tried before the country.
    std::string& flag = data->playerInfo.countryFlag;
    if (flag.empty()) flag = UserDefault::getInstance()->getStringForKey("TheNationalFlag", "");
    if (flag.empty()) flag = data->getCountry();
    if (SpriteFrame* frame = HVRLoadSprite::loadNationalFlag(flag))
        if (Sprite* sprite = Sprite::createWithSpriteFrame(frame)) {
            sprite->setAnchorPoint(Vec2(0, 0.5f));
            sprite->setScale(0.35f);
            sprite->setPosition(plate->getPosition() + Vec2(plate->getContentSize().width / 2 - 5, 0));
            addChild(sprite, 3);
        }
}

void HVRFakeWorld::createEnemyCastle() {
    if (m_enemyCastle) return;
    const int force = HVRGlobalData::shared()->playerForce();
    // Swaps the two forces: 1 gives 2 and 2 gives 1. The sum works only for these two values; a
    // force of 0 would ask for castle pictures of force 3.
    const int enemy = 3 - force;
    Sprite* foe = castle(enemy);
    if (!foe) return;
    foe->setPosition(kEnemyCastleAt);
    for (Node* child : foe->getChildren())
        if (auto* grey = dynamic_cast<Sprite*>(child)) grey->setColor(HVRCommonUtils::getBuildColor(1, enemy));
    m_scriptNode->addChild(foe, 1);
    m_enemyCastle = foe;
    if (Sprite* plate = namePlate(foe, force == 1 ? "77776848" : "77776847", kFoePlate)) m_scriptNode->addChild(plate, 1);
}

void HVRFakeWorld::createFoes() {
    if (m_monsterBatch) return;
    SpriteFrame* first = HVRLoadSprite::loadResource(kFoes[0].picture);
    // A batch draws from a single texture, taken here from the first monster's picture. Monsters
    // whose picture lies on another texture are refused by the accepts test below and go straight
    // under m_scriptNode.
    m_monsterBatch = SpriteBatchNode::create(first ? first->getTextureName() : HVRLoadSprite::kFallbackTexture, 29);
    if (!m_monsterBatch) return;
    m_scriptNode->addChild(m_monsterBatch.get(), 1);
    for (const Foe& foe : kFoes) {
        Sprite* monster = HVRLoadSprite::createSprite(foe.picture);
        if (!monster) continue;
        monster->setFlippedX(foe.mirrored);
        monster->setPosition(foe.at);
        HVRCommonUtils::makeEffectSprFromIndex(monster, foe.frames, 8, 0.15f, 0);
        if (m_monsterBatch->accepts(monster)) m_monsterBatch->addChild(monster);
        else m_scriptNode->addChild(monster, 1);
        createFoeName(monster, foe.name);
    }
}

// The name hangs beside the monster, not under it, because a monster may sit in the sprite batch,
// which cannot take a label or a plain node. The label starts at the right edge of the stage
// picture, or at the holder's origin without one.
Node* HVRFakeWorld::createFoeName(Node* monster, const std::string& name) {
    Node* holder = Node::create();
    Sprite* stage = HVRLoadSprite::createSprite("stage_6.png");
    if (stage) holder->addChild(stage);
    if (HVRLabel* label = HVRLabel::create(H::text(name), "Arial", 20)) {
        label->setColor(kFoePlate);
        label->setAnchorPoint(Vec2(0, 0.5f));
        label->setPositionX(stage ? stage->getContentSize().width / 2 : 0);
        holder->addChild(label);
    }
    holder->setPosition(monster->getPosition() - Vec2(50, monster->getContentSize().height / 2));
    m_scriptNode->addChild(holder, m_monsterBatch ? m_monsterBatch->getLocalZOrder() : 1);
    return holder;
}

// Claiming the touch is what makes the matching onTouchEnded arrive.
bool HVRFakeWorld::onTouchBegan(Touch*, Event*) { return true; }

void HVRFakeWorld::onTouchEnded(Touch* touch, Event*) {
    // The march button is tested before the castle, since the popup opens at the castle's position
    // and one tap can hit both. The parent test matters because removeCityBtns takes the popup off
    // the stage but leaves m_popUp set.
    if (m_popUp && m_popUp->getParent() && m_popUp->isMarchTouched(touch)) {
        removeCityBtns();
        post("btn_march");
        return;
    }
    if (m_enemyCastle && m_enemyCastle->getParent()) {
        // A bounding box is given in the parent's coordinates, so the tap is converted into the
        // parent's space and not the castle's own.
        const Vec2 point = m_enemyCastle->getParent()->convertToNodeSpace(touch->getLocation());
        if (m_enemyCastle->getBoundingBox().containsPoint(point)) {
            enemyCastleTouched(touch->getLocation());
            return;
        }
    }
    if (m_popUp) removeCityBtns();
}

void HVRFakeWorld::enemyCastleTouched(const Vec2&) {
    HVRSoundController::sharedSound()->playEffects("world_selectTown");
    const Vec2 at = m_enemyCastle ? m_enemyCastle->getPosition() : kEnemyCastleAt;
    // Dropping the old popup makes createCityBtns build a fresh one. That call also posts
    // "enemy_castle", on each tap of the castle and before the popup is positioned and added
    // below.
    if (m_popUp) {
        m_popUp->removeFromParent();
        m_popUp = nullptr;
    }
    createCityBtns();
    if (m_popUp) {
        m_popUp->setPosition(at);
        m_scriptNode->addChild(m_popUp.get(), 10);
        m_popUp->setVisible(true);
    }
    // Repeated taps would otherwise stack highlights. At order 0 the new one lies under the
    // castle, which has order 1, and it pulses from clear to half opacity and back once a second.
    m_scriptNode->removeChildByTag(kHighlightTag);
    if (Sprite* highlight = HVRLoadSprite::createSprite("world_tile_white.png")) {
        highlight->setScale(1.3f);
        highlight->setPosition(at + Vec2(0, 20));
        highlight->setOpacity(0);
        highlight->runAction(RepeatForever::create(Sequence::create({FadeTo::create(0.5f, 128), FadeTo::create(0.5f, 0)})));
        m_scriptNode->addChild(highlight, 0, kHighlightTag);
    }
}

void HVRFakeWorld::createCityBtns() {
    if (!m_popUp) m_popUp = HVRFakeMapBtn::create();
    if (m_popUp && !m_popUp->getChildren().empty()) {
        Node* root = m_popUp->getChildren().front();
        if (!root->getChildren().empty()) root->getChildren().front()->setPosition(Vec2::ZERO);
    }
    post("enemy_castle");
}

// Takes the popup off the stage but keeps the object, so getGuideMarchNode can still ask it for
// its node afterwards. The next tap on the castle replaces it.
void HVRFakeWorld::removeCityBtns() {
    if (!m_popUp) return;
    m_popUp->removeFromParent();
    m_scriptNode->removeChildByTag(kHighlightTag);
}

Node* HVRFakeWorld::getGuideMarchNode() const { return m_popUp ? m_popUp->getGuideNode() : nullptr; }

// The old line goes first, so there is one line at a time and the way home can reuse this method
// with the ends swapped. Order 3 keeps the line beneath the march, which has order 4.
void HVRFakeWorld::drawMarchLine(const Vec2& from, const Vec2& to) {
    removeMarchLine();
    HVRLineBatchedLayer* line = HVRLineBatchedLayer::create();
    if (!line) return;
    if (HVRLineBatchedSprite* trail = HVRLineBatchedSprite::create(from, to, kLineWidth, kLineSpeed)) {
        trail->setColor(Color3B::GREEN);
        line->addChild(trail);
    }
    m_scriptNode->addChild(line, 3, kMarchLineTag);
}

void HVRFakeWorld::removeMarchLine() { m_scriptNode->removeChildByTag(kMarchLineTag); }

// Does nothing while a march is under way; removeMarch clears the member and so allows another.
// The march stops at marchTarget, short of the castle, while the line is drawn from castle to
// castle. Without an own castle the line starts at kMarchHome.
void HVRFakeWorld::createRescueMarch() {
    if (m_rescueMarch) return;
    HVRFakeRescueMarch* march = HVRFakeRescueMarch::create();
    if (!march) return;
    m_rescueMarch = march;
    march->setPosition(kMarchHome);
    m_scriptNode->addChild(march, 4);
    march->runAction(Sequence::create({MoveTo::create(kMarchSeconds, marchTarget(HVRGlobalData::shared()->playerForce())),
                                       CallFunc::create([this] { marchAttack(); })}));
    drawMarchLine(m_selfCastle ? m_selfCastle->getPosition() : kMarchHome, kEnemyCastleAt);
    post("ED_attack");
    HVRGameUI::getInstance()->addFakeMarchCD(HVRFakeMarchCD::create(kMarchSeconds, true));
}

void HVRFakeWorld::marchAttack() {
    HVRSoundController::sharedSound()->playEffects("world_attack");
    if (m_rescueMarch) m_rescueMarch->startAttack();
    removeMarchLine();
    // The fight lasts kAttackSeconds, then attackEnd carries the chain on. The line is already
    // gone by then, and marchBack draws a new one.
    scheduleOnce([this](float) { attackEnd(); }, kAttackSeconds, "HVRFakeWorld::attackEnd");
}

void HVRFakeWorld::attackEnd() {
    if (Sprite* foe = m_enemyCastle.get()) {
        const Size size = foe->getContentSize();
        for (int i = 1; i <= 5; ++i) {
            SelfParticle* fire = HVRParticleController::createParticle("WarFire_" + std::to_string(i));
            if (!fire) continue;
            // The fires are children of the castle, so this is its middle in its own coordinates.
            // An effect that cannot be created is skipped and the others still burn.
            fire->setPosition(Vec2(size.width / 2, size.height / 2));
            if (ParticleBatchNode* batch = HVRParticleController::createParticleBatch(fire)) {
                batch->addChild(fire, 1);
                foe->addChild(batch, 1);
            }
        }
    }
    marchBack();
}

void HVRFakeWorld::marchBack() {
    // Sent before the test below, so the troop command goes out even when there is no march left
    // to walk home.
    sendInitTroopCmd();
    if (!m_rescueMarch) return;
    m_rescueMarch->startBack();
    // Has to come before the new sequence starts, or it would stop the walk home as well, and
    // removeMarch would never be called by it.
    m_rescueMarch->stopAllActions();
    m_rescueMarch->runAction(
        Sequence::create({MoveTo::create(kMarchSeconds, kMarchHome), CallFunc::create([this] { removeMarch(); })}));
    drawMarchLine(kEnemyCastleAt, m_selfCastle ? m_selfCastle->getPosition() : kMarchHome);
    HVRGameUI::getInstance()->addFakeMarchCD(HVRFakeMarchCD::create(kMarchSeconds, false));
}

void HVRFakeWorld::removeMarch() {
    if (m_rescueMarch) {
        // The local reference keeps the march alive until this method ends; clearing the member
        // and leaving the parent could otherwise free it while its action is still running this
        // callback.
        HVRSafeObject<HVRFakeRescueMarch> held = m_rescueMarch;  // its own action calls this
        m_rescueMarch = nullptr;
        held->removeFromParent();
    }
    removeMarchLine();
}

void HVRFakeWorld::sendInitTroopCmd() {
    // marchBack comes here after each attack, but the flag lets the command and the task refresh
    // through only the first time.
    if (initTroopSent) return;
    (new HVRInitTroopCommand())->sendAndRelease();
    initTroopSent = true;
    HVRGameUI::getInstance()->refreshFakeTask();
}

// Both resolvers return an empty handler, so no button of the layout is wired to this class; taps
// are read in onTouchEnded instead.
SelectorResolver::MenuItemHandler HVRFakeWorld::onResolveCCBCCMenuItemSelector(Ref*, const std::string&) { return {}; }

SelectorResolver::ControlHandler HVRFakeWorld::onResolveCCBCCControlSelector(Ref*, const std::string&) { return {}; }

bool HVRFakeWorld::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_enemyShip_name_1", Node*, m_shipName[0]);
    HVR_BIND_MEMBER("m_enemyShip_name_2", Node*, m_shipName[1]);
    HVR_BIND_MEMBER("m_enemyShip_name_3", Node*, m_shipName[2]);
    HVR_BIND_MEMBER("m_enemyShip_name_4", Node*, m_shipName[3]);
    return false;
}
