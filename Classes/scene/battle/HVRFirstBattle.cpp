/*
 * Plays two scripted battles: an opening ship scene that drifts for a fixed time and ends with a
 * helicopter flight, and a cargo battle run from a timeline file. The ship scene gathers its
 * layout's sprites into one batch per texture, moves ship and sea together each frame, posts a
 * guide notice when the drift ends and later hands over to the city. The cargo layer sorts its
 * timeline items by tick when it is built. Each 0.1 second tick then advances the living units,
 * spawns the new ones and runs the operations due. Operations move the city's camera, send zombie
 * waves, or finish and close the battle.
 */
#include "scene/battle/HVRFirstBattle.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <random>

#include "Ext/GUI/CCBLoadFile.h"
#include "Ext/GUI/HVRBindMember.h"
#include "Ext/HVRCityNotifications.h"
#include "Ext/HVRCommonUtils.h"
#include "Ext/HVRGuideViewNotifications.h"
#include "Ext/HVRLoadSprite.h"
#include "Ext/HVRNotificationCenter.h"
#include "Ext/HVRScreenNotifications.h"
#include "Ext/HVRXMLParser.h"
#include "controller/HVRSceneController.h"
#include "controller/HVRSoundController.h"
#include "model/HVRRecordHelpers.h"
#include "scene/battle/HVRGuideUnit.h"
#include "scene/building/HVRBuildingScene.h"
#include "scene/world/HVRWorldMapWater.h"
#include "view/HVRGameUI.h"

using namespace engine;
namespace H = HVRRecordHelpers;

namespace {

// Not an owning pointer: the scene graph keeps the battle alive and the destructor clears this, so
// the next getInstance() builds a fresh one.
FirstBattle* s_firstBattle = nullptr;
constexpr int kBatchZ = 3;
constexpr int kHelicopterZ = 999999;
constexpr int kHelicopterShadowZ = 999998;
constexpr float kHelicopterFrame = 0.07f;
constexpr const char* kDriftKey = "FirstBattle::updatePos";

HVRBuildingScene* cityScene() { return HVRSceneController::getInstance()->getBuildingScene(); }

// The city the node stands in, else the scene controller's.
HVRBuildingScene* cityOf(const Node* node) {
    // The search starts at the parent, so a caller that wants its own city must ask before it
    // leaves the tree; afterwards only the controller's city can be found.
    for (Node* parent = node ? node->getParent() : nullptr; parent; parent = parent->getParent())
        if (auto* city = dynamic_cast<HVRBuildingScene*>(parent)) return city;
    return cityScene();
}

// Loops the frames of format (numbers first to last) that exist; nothing when none does.
void loopFrames(Sprite* sprite, const char* format, int first, int last, float delay) {
    // Missing numbers are skipped, not fatal: with frames 1 and 3 present the loop has two frames
    // and is shorter. An animation of no frames is never built.
    std::vector<SpriteFrame*> frames;
    for (int i = first; i <= last; ++i) {
        char name[64];
        std::snprintf(name, sizeof name, format, i);
        if (SpriteFrame* frame = HVRLoadSprite::getSF(name)) frames.push_back(frame);
    }
    if (!frames.empty()) sprite->runAction(RepeatForever::create(Animate::create(Animation::createWithSpriteFrames(frames, delay))));
}

// A batch on the picture's texture; by name when the frame is not known.
SpriteBatchNode* batchOnPicture(const char* picture) {
    // A batch draws from a single texture, so it must be made on the sheet that holds the frame,
    // not on the picture's own name. The sheets have to be loaded before this is called.
    if (SpriteFrame* frame = HVRLoadSprite::loadResource(picture))
        if (!frame->getTextureName().empty()) return SpriteBatchNode::create(frame->getTextureName(), 29);
    return SpriteBatchNode::create(picture, 29);
}

// "x,y" in exactly two parts; false otherwise.
bool strictPoint(const std::string& text, Vec2& point) {
    // "383,229" gives (383, 229); "383" or "1,2,3" returns false and leaves the point as it was,
    // so the caller can drop the operation.
    const Array* parts = HVRCommonUtils::split(text, ",");
    if (!parts || parts->count() != 2) return false;
    auto part = [&](int i) {
        auto* piece = dynamic_cast<String*>(parts->objectAtIndex(i));
        return static_cast<float>(H::parseSciNumber(piece ? piece->getCString() : ""));
    };
    point = Vec2(part(0), part(1));
    return true;
}

// A missing key and a value that is not a String both read as empty text, so a timeline item may
// leave out attributes without a check at each use.
std::string textOf(Dictionary* item, const char* key) {
    auto* value = dynamic_cast<String*>(item->objectForKey(key));
    return value ? value->getCString() : std::string();
}

float realOf(Dictionary* item, const char* key) { return static_cast<float>(H::parseSciNumber(textOf(item, key))); }

}  // namespace

// --- the opening ship battle ---

FirstBattle* FirstBattle::getInstance() {
    // The pointer is set before init(), so code that asks for the instance while the layout loads
    // gets this object and not a second one. After autorelease() the caller must add the battle to
    // a parent in the same frame, or it is destroyed.
    if (!s_firstBattle) {
        auto* battle = new (std::nothrow) FirstBattle();
        if (!battle) return nullptr;
        s_firstBattle = battle;
        battle->init();
        battle->autorelease();
    }
    return s_firstBattle;
}

// Works by taking the battle out of its parent, which drops the parent's reference; the destructor
// does the rest. One that has no parent is left to its pending autorelease.
void FirstBattle::purgeInstance() {
    if (s_firstBattle && s_firstBattle->getParent()) s_firstBattle->removeFromParent();
}

FirstBattle::~FirstBattle() {
    // The batches are emptied and detached before the sheets are unloaded below, so their sprites
    // let go of the textures first. A batch is null when its layout node was not bound.
    for (SpriteBatchNode* batch : {m_zombie5Batch.get(), m_zombie6Batch.get(), m_soldierBatch.get(), m_effectBatch.get()}) {
        if (!batch) continue;
        batch->removeAllChildren();
        batch->removeFromParent();
    }
    // Balances the load in init(): sheets are given back only if init() got as far as loading
    // them.
    if (m_sheetsLoaded)
        for (int index : {1, 5, 6}) HVRLoadSprite::doResourceByPathIndex(HVRLoadSprite::kBattleFormat, index, false);
    if (s_firstBattle == this) s_firstBattle = nullptr;
}

// The order matters: the sheets come first because layout and helicopters look up their frames,
// then the layout, whose loading binds the nodes that batchOf() reads.
bool FirstBattle::init() {
    if (!Node::init()) return false;
    for (int index : {1, 5, 6}) HVRLoadSprite::doResourceByPathIndex(HVRLoadSprite::kBattleFormat, index, true);
    m_sheetsLoaded = true;
    if (Node* root = CCBLoadFile(kLayout, this, this)) root->setLocalZOrder(2);
    if (HVRWorldMapWater* sea = HVRWorldMapWater::create()) {
        m_sea = sea;
        addChild(sea, 1);
    }
    // Without a bound main node the helicopters hang on the battle itself; they then stay still
    // while the sea drifts, as move() shifts only a bound main node.
    Node* main = m_mainNode ? m_mainNode.get() : this;
    m_soldierBatch = batchOf(m_soldierNode.get());
    m_zombie5Batch = batchOf(m_zombieNode5.get());
    m_zombie6Batch = batchOf(m_zombieNode6.get());
    m_effectBatch = batchOf(m_effectNode1.get());
    // The second picture is the shadow: it starts 20 points below the first (209 against 229) and
    // one step behind it in z.
    const struct {
        HVRSafeObject<Sprite>* held;
        const char* picture;
        int z;
        Vec2 at;
    } helicopters[] = {{&m_helicopter1, "zhishengji1.png", kHelicopterZ, Vec2(383, 229)},
                       {&m_helicopter2, "zhishengji01.png", kHelicopterShadowZ, Vec2(383, 209)}};
    for (const auto& helicopter : helicopters) {
        Sprite* sprite = HVRLoadSprite::createSprite(helicopter.picture);
        if (!sprite) continue;
        sprite->setScale(0.5f);
        sprite->setPosition(helicopter.at);
        main->addChild(sprite, helicopter.z);
        *helicopter.held = sprite;
    }
    schedule([this](float dt) { updatePos(dt); }, kDriftKey);
    return true;
}

// Rebuilds a layout node's sprites as a batch on the texture of the first child, so that they draw
// together. An empty node, or a first child that is no sprite, gives a batch on the fallback
// texture.
SpriteBatchNode* FirstBattle::batchOf(Node* layoutNode) {
    if (!layoutNode) return nullptr;
    const auto& children = layoutNode->getChildren();
    auto* first = children.empty() ? nullptr : dynamic_cast<Sprite*>(children.front());
    SpriteBatchNode* batch = SpriteBatchNode::create(first ? first->getTextureName() : HVRLoadSprite::kFallbackTexture, 29);
    if (!batch) return nullptr;
    (m_mainNode ? m_mainNode.get() : this)->addChild(batch, kBatchZ);
    // Reparenting changes the node's child list, so the loop walks a copy.
    const std::vector<Node*> moved(children.begin(), children.end());
    for (Node* child : moved) {
        if (!batch->accepts(child)) continue;  // another texture: it stays in the layout
        // The extra reference carries the child over the moment when it has no parent. Removing it
        // without cleanup keeps its running actions and timers.
        child->retain();
        child->removeFromParentAndCleanup(false);
        batch->addChild(child);
        child->release();
    }
    return batch;
}

void FirstBattle::onEnter() { HVRAniNode::onEnter(); }

void FirstBattle::onExit() {
    unschedule(kDriftKey);
    HVRAniNode::onExit();
}

// Cuts the last step so that the total drift is the same at any frame rate: with 0.05 seconds left
// and a dt of 0.2, the step is 0.05. That last step also unschedules the callback, so the end is
// announced once.
void FirstBattle::updatePos(float dt) {
    float step = dt;
    if (m_driftTime + dt < kDriftSeconds) {
        m_driftTime += dt;
    } else {
        step = kDriftSeconds - m_driftTime;
        m_driftTime = kDriftSeconds;
        unschedule(kDriftKey);
    }
    move(step * kDriftSpeedX, step * kDriftSpeedY);
    if (m_driftTime >= kDriftSeconds) watchEnd();
}

// The scene moves against the given offset, as if a camera moved by it. The sea is a separate
// child, so it is shifted by the same amount and told its own displacement, hence the minus signs.
void FirstBattle::move(float dx, float dy) {
    if (m_mainNode) m_mainNode->setPosition(m_mainNode->getPosition() - Vec2(dx, dy));
    if (m_sea) {
        m_sea->setPosition(m_sea->getPosition() - Vec2(dx, dy));
        m_sea->onMove(-dx, -dy);
    }
}

void FirstBattle::watchEnd() {
    HVRNotificationCenter::sharedNotificationCenter()->postNotification(notice::kGuideIndexChange,
                                                                        String::create("first_battle"));
}

// The helicopter climbs for one second and flies off in the next, and its end calls
// helicopterFlyEnd(). The shadow keeps the same timing: it grows and fades in place for the first
// second, then moves off. The gap between them opens from 20 points to 401 (680 against 279),
// which reads as height.
void FirstBattle::showHelicopter() {
    if (Sprite* first = m_helicopter1.get()) {
        loopFrames(first, "zhishengji%d.png", 1, 3, kHelicopterFrame);
        first->runAction(Sequence::create({MoveTo::create(1, Vec2(383, 479)), MoveTo::create(1, Vec2(900, 680)),
                                           CallFunc::create([this] { helicopterFlyEnd(); })}));
    }
    if (Sprite* second = m_helicopter2.get()) {
        loopFrames(second, "zhishengji0%d.png", 1, 3, kHelicopterFrame);
        second->runAction(Sequence::create(
            {Spawn::create({ScaleTo::create(1, 0.6f), FadeTo::create(1, 180)}), MoveTo::create(1, Vec2(900, 279))}));
    }
    if (AnimationManager* manager = getAnimationManager()) manager->runAnimationsForSequenceNamed("zombie_attack");
}

// Runs inside an action of a descendant sprite, so removing the battle at once could destroy it
// under the running call. The city is asked from the controller because the battle has no parent
// by then.
void FirstBattle::helicopterFlyEnd() {
    retain();
    autorelease();  // alive to the end of this frame: its parent lets it go
    if (m_sea) m_sea->removeFromParent();
    removeFromParent();
    if (HVRBuildingScene* city = cityScene()) {
        city->setVisible(true);
        city->showFlyToBase();
    }
}

// The numbers 0 to 3 are also the order in which eachBatchSprite() visits the batches; any other
// number gives null.
SpriteBatchNode* FirstBattle::getBatch(int which) const {
    switch (which) {
        case 0: return m_soldierBatch.get();
        case 1: return m_zombie5Batch.get();
        case 2: return m_zombie6Batch.get();
        case 3: return m_effectBatch.get();
        default: return nullptr;
    }
}

void FirstBattle::eachBatchSprite(const std::function<void(Node*)>& visit) const {
    // Copies of the four lists, walked side by side: the i-th sprite of each in turn.
    std::vector<std::vector<Node*>> lists;
    size_t longest = 0;
    for (int which = 0; which < 4; ++which) {
        lists.emplace_back();
        if (SpriteBatchNode* batch = getBatch(which)) lists.back().assign(batch->getChildren().begin(), batch->getChildren().end());
        longest = std::max(longest, lists.back().size());
    }
    // Lists a of two and b of three sprites are visited as a0, b0, a1, b1, b2. A missing batch
    // counts as an empty list.
    for (size_t i = 0; i < longest; ++i)
        for (const auto& list : lists)
            if (i < list.size()) visit(list[i]);
}

// Stops timers and actions of the batched sprites only. The drift is scheduled on the battle
// itself and the helicopters are in no batch, so both go on.
void FirstBattle::pauseAct() {
    eachBatchSprite([](Node* sprite) {
        sprite->getScheduler()->pauseTarget(sprite);
        sprite->getActionManager()->pauseTarget(sprite);
    });
}

void FirstBattle::resumeAct() {
    eachBatchSprite([](Node* sprite) {
        sprite->getScheduler()->resumeTarget(sprite);
        sprite->getActionManager()->resumeTarget(sprite);
    });
}

// The layout's buttons and controls get no handlers from this scene.
SelectorResolver::MenuItemHandler FirstBattle::onResolveCCBCCMenuItemSelector(Ref*, const std::string&) { return {}; }

SelectorResolver::ControlHandler FirstBattle::onResolveCCBCCControlSelector(Ref*, const std::string&) { return {}; }

// The texts must match the member names in the layout file. A name that is not bound leaves its
// field null, which init() and batchOf() tolerate.
bool FirstBattle::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_zombie_node5", Node*, m_zombieNode5);
    HVR_BIND_MEMBER("m_zombie_node6", Node*, m_zombieNode6);
    HVR_BIND_MEMBER("m_soldier_node", Node*, m_soldierNode);
    HVR_BIND_MEMBER("m_effect_node1", Node*, m_effectNode1);
    HVR_BIND_MEMBER("m_mainNode", Node*, m_mainNode);
    return false;
}

// --- the cargo battle ---

HVRCargoLayer* HVRCargoLayer::create(bool lockCamera, bool skippable) {
    // The two flags are set after init(), so init() must not read them; they are first used once
    // the layer is on stage.
    auto* layer = new (std::nothrow) HVRCargoLayer();
    if (!layer) return nullptr;
    if (!autoreleasedOrNull(layer, layer->init())) return nullptr;
    layer->m_lockCamera = lockCamera;
    layer->m_skippable = skippable;
    return layer;
}

HVRCargoLayer::~HVRCargoLayer() {
    stopLoops();
    SpriteFrameCache::getInstance()->removeSpriteFramesFromFile("Battle/guide_soldier.plist");
    TextureCache::getInstance()->removeUnusedTextures();
}

bool HVRCargoLayer::init() {
    if (!Layer::init()) return false;
    // Both sheets must be in the frame cache before batchOnPicture() looks up its pictures.
    SpriteFrameCache::getInstance()->addSpriteFramesWithFile("World/World_3.plist");
    SpriteFrameCache::getInstance()->addSpriteFramesWithFile("Battle/guide_soldier.plist");
    m_units = Array::create();
    m_soldierBatch = batchOnPicture("a010_0_N_attack_0_1.png");
    m_zombieBatch = batchOnPicture("yuren_N_attack_0.png");
    m_effectBatch = batchOnPicture("miss_att0.png");
    if (m_soldierBatch) addChild(m_soldierBatch.get(), 0);
    if (m_zombieBatch) addChild(m_zombieBatch.get(), 0);
    if (m_effectBatch) addChild(m_effectBatch.get(), 10000);
    HVRXMLParser* timeline = HVRXMLParser::parseWithFile(kTimeline, kTimeline);
    // The parser arrives with a reference of its own; once the field holds it, that one is
    // released below.
    m_timeline = timeline ? timeline : HVRXMLParser::create();  // a missing file: empty groups
    if (timeline) timeline->release();
    m_duePeople = dueItems(m_timeline->getGroupByKey("people"), kPeopleBase);
    m_dueOperations = dueItems(m_timeline->getGroupByKey("Operation"), kOperationBase);
    return true;
}

// Indexes a timeline group by the tick at which each item fires, so a tick needs one lookup and no
// scan. Items of the same tick keep their id order.
std::multimap<int, Dictionary*> HVRCargoLayer::dueItems(Dictionary* group, int base) {
    std::multimap<int, Dictionary*> due;
    const int count = static_cast<int>(group->count());
    for (int id = base; id - base < count; ++id) {
        auto* item = dynamic_cast<Dictionary*>(group->objectForKey(std::to_string(id)));
        if (!item) continue;  // a gap in the range: never fires
        // It fires at the tick n where n / 10 equals "born" in single precision.
        const float born = realOf(item, "born");
        // Written as a negation so that NaN is refused too. Ticks count from 1, so a time of 0
        // could never fire, and the upper bound keeps the tick within int.
        if (!(born > 0) || born > 1e6f) continue;
        // 1.2 rounds to tick 12, and 12 / 10 is 1.2 again, so it is kept. 1.25 rounds to 13, which
        // is 1.3, so the item is dropped.
        const int tick = static_cast<int>(std::lround(born * 10.0f));
        if (static_cast<float>(tick) / 10.0f == born) due.emplace(tick, item);
    }
    return due;
}

void HVRCargoLayer::onEnter() {
    Layer::onEnter();
    schedule([this](float dt) { onEnterFrame(dt); }, 0.1f, "HVRCargoLayer::onEnterFrame");
    HVRNotificationCenter* center = HVRNotificationCenter::sharedNotificationCenter();
    // These three observers must be matched by the removals in onExit(), or a notice could reach a
    // layer that is gone.
    center->addObserver(this, &HVRCargoLayer::onPopViewIn, notice::kPopupViewIn);
    center->addObserver(this, &HVRCargoLayer::onPopViewOut, notice::kPopupViewOut);
    center->addObserver(this, &HVRCargoLayer::removeSelf, notice::kGuideBattleEnd);
    HVRSoundController::sharedSound()->playBGMusic("m_cargo_batlle_bg");
    HVRGameUI::getInstance()->setVisible(false);
    if (m_lockCamera)
        if (HVRBuildingScene* city = cityOf(this)) city->setUnMoveScence(true);
    // Built on the first entry only; later entries and exits just switch it on and off.
    if (!m_touch) {
        m_touch = std::make_unique<HVRTouchSwitch>(this, false, [this](EventListenerTouchOneByOne* listener) {
            listener->onTouchBegan = [this](Touch* touch, Event* event) { return onTouchBegan(touch, event); };
        });
    }
    m_touch->setEnabled(true);
}

void HVRCargoLayer::onExit() {
    if (m_touch) m_touch->setEnabled(false);
    HVRNotificationCenter* center = HVRNotificationCenter::sharedNotificationCenter();
    for (const char* name : {notice::kPopupViewIn, notice::kPopupViewOut, notice::kGuideBattleEnd})
        center->removeObserver(this, name);
    unscheduleAllCallbacks();
    stopLoops();
    Layer::onExit();
}

// A touch ends a skippable battle early. The flag is cleared first so that a second touch cannot
// end it again, and the city hears of the finish here only if operation 2 has not told it already.
bool HVRCargoLayer::onTouchBegan(Touch*, Event*) {
    if (!m_skippable) return true;
    m_skippable = false;
    HVRBuildingScene* city = cityOf(this);
    if (!m_finished && city) city->onCargoBattleFinish();
    endBattle();
    return true;
}

// The city is looked up while the layer still has its parent. The extra reference is needed
// because the callers, a touch or a tick, go on using the layer after this returns.
void HVRCargoLayer::endBattle() {
    retain();
    autorelease();  // alive to the end of this frame: its parent lets it go
    if (HVRBuildingScene* city = cityOf(this)) city->onCargoBattleOver();
    removeFromParent();
}

// Pausing the layer's timers stops the tick, and with it the timeline and the units' steps. Two
// dialogs opened and one closed leave the count at 1, still paused.
void HVRCargoLayer::onPopViewIn(Ref*) {
    // Nested dialogs: the battle runs again only when the last of them has closed.
    if (m_openDialogs++ == 0) getScheduler()->pauseTarget(this);
}

// A closing notice without a counted opening, as for a dialog opened before the layer entered, is
// ignored so that the count never goes below 0.
void HVRCargoLayer::onPopViewOut(Ref*) {
    if (m_openDialogs == 0) return;
    if (--m_openDialogs == 0) getScheduler()->resumeTarget(this);
}

// The ending asked for by the guide: it tells the city nothing and itself brings back the city
// music and the main screen. Units are taken out of their batches while those still stand.
void HVRCargoLayer::removeSelf(Ref*) {
    retain();
    autorelease();
    for (Ref* object : *m_units)
        if (auto* unit = dynamic_cast<HVRGuideUnit*>(object)) unit->removeFromBatchNode(0);
    removeFromParent();
    HVRSoundController::sharedSound()->playBGMusic("m_city");
    HVRGameUI::getInstance()->setVisible(true);
}

void HVRCargoLayer::onEnterFrame(float) {
    ++m_tickCount;
    if (m_tickCount == 1) HVRSoundController::sharedSound()->playEffects("guide_begin");
    // The units take their step before the spawns, so one spawned in this tick first moves in the
    // next. The copy keeps the loop valid if a step changes the list.
    const std::vector<Ref*> units(m_units->begin(), m_units->end());
    for (Ref* object : units)
        if (auto* unit = dynamic_cast<HVRGuideUnit*>(object)) unit->onEnterFrame(0);
    const auto people = m_duePeople.equal_range(m_tickCount);
    for (auto it = people.first; it != people.second; ++it) spawn(it->second);
    const auto operations = m_dueOperations.equal_range(m_tickCount);
    for (auto it = operations.first; it != operations.second; ++it) runOperation(it->second);
    // Looped sounds do not end by themselves, so their ids are kept for stopLoops(); an id of 0
    // means that nothing plays.
    if (m_tickCount == kMachineGunTick)
        for (const char* gun : {"jiqiang_fire1", "jiqiang_fire2"})
            if (unsigned int id = HVRSoundController::sharedSound()->playEffects(gun, true)) m_loops.push_back(id);
}

void HVRCargoLayer::spawn(Dictionary* item) {
    if (H::split(textOf(item, "position"), "|").empty()) return;  // a unit without a path point is not spawned
    // Only 1 selects the soldier batch; any other value goes to the effect batch. The zombie batch
    // is filled by showSangShi() alone.
    const int png = H::parseInt(textOf(item, "png"));
    SpriteBatchNode* batch = png == 1 ? m_soldierBatch.get() : m_effectBatch.get();
    HVRGuideUnit* unit = HVRGuideUnit::create(
        H::parseInt(textOf(item, "type")), batch, textOf(item, "resource"), textOf(item, "position"),
        H::parseInt(textOf(item, "speed")), H::parseInt(textOf(item, "zorder")), textOf(item, "action"),
        realOf(item, "scale"), realOf(item, "delay"), H::parseInt(textOf(item, "repeat")), png, textOf(item, "des"));
    if (!unit) return;
    // As a child the unit belongs to the layer; the list is what gives it its ticks.
    addChild(unit);
    m_units->addObject(unit);
}

void HVRCargoLayer::runOperation(Dictionary* item) {
    HVRBuildingScene* city = cityOf(this);
    const int type = H::parseInt(textOf(item, "type"));
    // Noted before the checks, so unknown types and moves dropped for a bad position are recorded
    // as well.
    m_operationsRun.push_back(type);
    switch (type) {
        case 0:
        case 1: {
            Vec2 at;
            if (!city || !strictPoint(textOf(item, "position"), at)) return;
            const float duration = realOf(item, "duration");
            const float scale = realOf(item, "scale");
            if (type == 0) city->onMoveToPos(at.x, at.y, 2, duration, scale, true, m_lockCamera);
            else city->moveToPosQ(at.x, at.y, 2, duration, scale, true, m_lockCamera);
            return;
        }
        case 2:
            // Remembered so that a later touch does not report the finish a second time.
            m_finished = true;
            if (city) city->onCargoBattleFinish();
            return;
        case 3:
            endBattle();
            return;
        case 4: {
            const Vec2 aim = HVRCommonUtils::getPointByString(textOf(item, "aimpoint"), ",");
            const Vec2 origin = HVRCommonUtils::getPointByString(textOf(item, "origin"), ",");
            const Vec2 size = HVRCommonUtils::getPointByString(textOf(item, "rect"), ",");
            showSangShi(H::parseInt(textOf(item, "num")), Rect(origin.x, origin.y, size.x, size.y), aim);
            return;
        }
        default: return;
    }
}

// Uses the injected source when one is set, which makes a wave repeatable; otherwise an even draw
// from 0 up to 1 from one generator shared by all layers.
float HVRCargoLayer::draw() {
    if (m_random) return m_random();
    static std::mt19937 generator(std::random_device{}());
    return std::uniform_real_distribution<float>(0, 1)(generator);
}

void HVRCargoLayer::showSangShi(int num, const Rect& area, const Vec2& aim) {
    static const char* const kNames[] = {"yuren", "xunmenglong", "keduo", "lvlong"};
    num = std::min(num, kMostZombiesInAWave);
    for (int i = 0; i < num; ++i) {
        // A draw of 0.6 gives 2.4, cut to 2, "keduo". The clamp catches an injected draw of
        // exactly 1, which would give 4.
        const char* name = kNames[std::clamp(H::truncToInt(draw() * 4), 0, 3)];
        const int x0 = H::truncToInt(area.origin.x + draw() * area.size.width);
        // The product of two draws crowds the zombies towards the area's origin in y: on average
        // they start a quarter of the height in, not half.
        const float r = draw();
        const int y0 = H::truncToInt(area.origin.y + r * draw() * area.size.height);
        const int aimX = H::truncToInt(aim.x), aimY = H::truncToInt(aim.y);
        const std::string path = HVRCommonUtils::format("%d,%d|%d,%d", x0, y0, aimX, aimY);
        const double length = std::hypot(static_cast<double>(aim.x) - x0, static_cast<double>(aim.y) - y0);
        // The speed grows with the distance, so all zombies of a wave need about the same time:
        // 300 points give 40, 150 points give 20.
        const int speed = H::truncToInt(length / 7.5);
        // The part of the way walked before the action changes, below 0.6. A value under 0.3 is
        // drawn again at most twice: 0.24, then 0.42, stops there; a third low one is kept.
        float fraction = draw() * 0.6f;
        for (int again = 0; again < 2 && fraction < 0.3f; ++again) fraction = draw() * 0.6f;
        // A way shorter than 7.5 points walks at the default speed; its time follows that speed.
        const int walking = speed > 0 ? speed : HVRGuideUnit::kDefaultSpeed;
        // Time to cover that part: 300 points at speed 40 with a fraction of 0.4 is 120 / 40 = 3.
        const double t = std::hypot((aim.x - x0) * fraction, (aim.y - y0) * fraction) / walking;
        // With t = 3 the text becomes "0.1,4,9|3.000000,2,9|3.500000,6,1": the last entry follows
        // the second by half a unit of time.
        std::string action = "0.1,4,9";
        action += HVRCommonUtils::format("|%f,%d,%d", t, 2, 9);
        action += HVRCommonUtils::format("|%f,%d,%d", t + 0.5, 6, 1);
        HVRGuideUnit* unit =
            HVRGuideUnit::create(2, m_zombieBatch.get(), name, path, speed, 100, action, 1, 1, 1, 1, "cargosangshi");
        if (!unit) continue;
        addChild(unit);
        m_units->addObject(unit);
    }
}

// Called on exit and again from the destructor; the cleared list makes the second call do nothing,
// while loops started in between are still stopped.
void HVRCargoLayer::stopLoops() {
    for (unsigned int id : m_loops) AudioEngine::getInstance()->stopEffect(id);
    m_loops.clear();
}
