/*
 * Fills the city map with soldiers, animals and shimmering explore fields, and plays the staged
 * opening of the base, the landing and the colour change. Many nodes are found by name among the
 * layout's members, and an absent one is skipped. initSoldiers must come first, since it makes the
 * batch without which refreshSoldiers returns, and in the own city it sets up the animals too. The
 * base stages run as a chain of delayed calls, in which a step shows its group of buildings and
 * may schedule the next.
 */
#include <algorithm>
#include <cstdio>
#include <string>

#include "Ext/GUI/HVRShaderPrograms.h"
#include "Ext/HVRCityNotifications.h"
#include "Ext/HVRGATrackingController.h"
#include "Ext/HVRScreenNotifications.h"
#include "Ext/HVRCommonUtils.h"
#include "Ext/HVRLoadSprite.h"
#include "Ext/HVRMathUtils.h"
#include "Ext/HVRNotificationCenter.h"
#include "controller/HVRArmyController.h"
#include "controller/HVRBuildingController.h"
#include "controller/HVRDialogController.h"
#include "controller/HVRGuideController.h"
#include "controller/HVRParticleController.h"
#include "controller/HVRSoundController.h"
#include "model/HVRGlobalData.h"
#include "model/HVRRecordHelpers.h"
#include "scene/building/HVRActBuilding.h"
#include "scene/building/HVRAnimal.h"
#include "scene/building/HVRBuilding.h"
#include "scene/building/HVRBuildingScene.h"
#include "view/dialog/activity/HVROpenTileDlg.h"

using namespace engine;

namespace {

constexpr int kOwnCity = 1;
constexpr int kRows = 4;
constexpr int kFiguresPerRow = 10;
constexpr int kTraineeTag = 0;
constexpr const char* kWaveProgram = "ShaderWave";
// The explore sprites in their order (explore id 1, 2, 3 shimmers sprite 0, 1, 2).
constexpr int kExploreTags[] = {9995, 9994, 9993};

// Row 2, figure 7 gives soldier2_7, and its wave soldier2_7_wave; the names must match those of
// the layout.
std::string soldierName(int row, int index, bool wave) {
    // Asked for a few hundred times a callback: no formatting.
    std::string name = "soldier" + std::to_string(row) + "_" + std::to_string(index);
    if (wave) name += "_wave";
    return name;
}

// The class whose free soldiers a row shows, and the class that decides whether it shows at all.
// Rows 2 and 3 once read their count and their presence from two different classes; each row now
// shows its own class.
int rowClass(int row) { return row; }

// The number a sender carries: engine integers only.
bool integerOf(Ref* sender, int& value) {
    auto* integer = dynamic_cast<Integer*>(sender);
    if (!integer) return false;
    value = integer->getValue();
    return true;
}

struct TrainingSlot {
    int type;
    const char* picture;
};
// Slot n stands beside the anchor "soldierStart<n+1>".
constexpr TrainingSlot kTrainingSlots[] = {{423000, "a010_A_NW_idle_0.png"},
                                           {425000, "a030_A_SW_idle_0.png"},
                                           {424000, "zhanche_A_SW_idle_0.png"},
                                           {426000, "a020_A_SW_idle_0.png"}};

int slotOfType(int type) {
    for (int slot = 0; slot < 4; ++slot)
        if (kTrainingSlots[slot].type == type) return slot;
    return -1;
}

// The wave program; a plain sprite program of that name when none was made before.
GLProgram* waveProgram() {
    return hvr_shaders::cachedProgram(kWaveProgram, [] {
        return GLProgram::createWithByteArrays(hvr_shaders::kSpriteVertexSource,
                                               "varying vec4 v_fragmentColor;\n"
                                               "varying vec2 v_texCoord;\n"
                                               "uniform vec2 Resolution;\n"
                                               "void main() {\n"
                                               "    vec2 uv = v_texCoord;\n"
                                               "    uv.x += sin(uv.y * 10.0 + CC_Time.y) * 2.0 / Resolution.x;\n"
                                               "    gl_FragColor = v_fragmentColor * texture2D(CC_Texture0, uv);\n"
                                               "}\n");
    });
}

// Gives the sprite the wave program and tells the program the sprite's size. The shader moves each
// texture row sideways by up to 2.0 / Resolution.x, so at a width of 200 the shift stays within
// 0.01 of the texture's width.
void shimmer(Sprite* sprite) {
    if (!sprite) return;
    GLProgram* program = waveProgram();
    if (!program) return;
    sprite->setGLProgram(program);
    const Size size = sprite->getContentSize();
    program->setUniform("Resolution", {size.width, size.height});
}

}  // namespace

// --- soldiers ---

Node* HVRBuildingScene::getSoldierFigure(int row, int index, bool wave) const {
    return getLayoutMember(soldierName(row, index, wave));
}

// Moves the soldier figures from the layout into one sprite batch, so they are drawn together. A
// second call returns at once, because the batch already exists.
void HVRBuildingScene::initSoldiers() {
    if (m_soldierBatch) return;
    SpriteFrame* frame = HVRLoadSprite::loadResource("a010_A_SW_idle_0.png");
    m_soldierBatch = SpriteBatchNode::create(frame ? frame->getTextureName() : std::string("a010_A_SW_idle_0.png"), 29);
    m_mapLayer->addChild(m_soldierBatch.get(), kSoldierBatchZ);
    for (int row = 1; row <= kRows; ++row) {
        for (int index = 1; index <= kFiguresPerRow; ++index) {
            // The wave goes in before its figure. Children of equal z-order are drawn in the order
            // they were added, so the soldier then appears above his wave.
            for (bool wave : {true, false}) {
                Node* node = getSoldierFigure(row, index, wave);
                // A figure of another picture stays where the layout put it.
                if (!node || !m_soldierBatch->accepts(node)) continue;
                // Leaving the parent drops the parent's reference, so kept holds the node alive
                // until the batch has taken it.
                HVRSafeObject<Node> kept = node;
                node->removeFromParentAndCleanup(false);
                m_soldierBatch->addChild(node);
            }
        }
    }
    // The city's population comes with its buildings: the own city's animals too, whose layer
    // also takes the animals the building controller adds later.
    if (m_sceneId == kOwnCity) initHVRAnimals();
}

// Sets how many figures of each row stand and move. A call with a sender counts only in the own
// city, while a direct call with nullptr, as from showSoldier, works in any scene that has its
// soldier batch.
void HVRBuildingScene::refreshSoldiers(Ref* sender) {
    noteLater("refreshSoldiers");
    if ((sender && m_sceneId != kOwnCity) || !m_soldierBatch) return;
    auto hide = [](Node* node) {
        if (!node) return;
        node->setVisible(false);
        node->stopAllActions();
    };
    if (HVRGuideController::getInstance()->needGuide()) {
        for (int row = 1; row <= kRows; ++row)
            for (int index = 1; index <= kFiguresPerRow; ++index) {
                hide(getSoldierFigure(row, index, false));
                hide(getSoldierFigure(row, index, true));
            }
        return;
    }
    std::vector<SpriteFrame*> waveFrames;
    for (int frame = 0; frame < 8; ++frame) {
        char name[32];
        std::snprintf(name, sizeof name, "shuiliu_%d.png", frame);
        // Frames not in the cache are skipped, so the animation may be shorter than eight frames;
        // with none at all the wave is shown still.
        if (SpriteFrame* found = SpriteFrameCache::getInstance()->getSpriteFrameByName(name)) waveFrames.push_back(found);
    }
    HVRArmyController* army = HVRArmyController::getInstance();
    for (int row = 1; row <= kRows; ++row) {
        const int free = army->getTotalFreeByType(rowClass(row));
        // One figure stands for a hundred free soldiers, with at least one for any soldiers and at
        // most ten: 0 free shows 0, 50 shows 1, 450 shows 4 and 5000 shows 10.
        const int shown = free > 0 ? std::max(1, std::min(free / 100, kFiguresPerRow)) : 0;
        for (int index = 1; index <= kFiguresPerRow; ++index) {
            Node* figure = getSoldierFigure(row, index, false);
            Node* wave = getSoldierFigure(row, index, true);
            if (index > shown) {
                hide(figure);
                hide(wave);
                continue;
            }
            if (figure) {
                figure->setVisible(true);
                // The loop of an earlier refresh has to stop first, or a second one would run on
                // the same figure.
                figure->stopAllActions();
                // Each figure gets its own height and pace, so a row does not bob in step; the way
                // down undoes the way up.
                const float rise = static_cast<float>(HVRMathUtils::getRandomInt(2, 5));
                const float seconds = HVRMathUtils::getRandom(0.5f, 1.0f);
                figure->runAction(RepeatForever::create(
                    Sequence::create({MoveBy::create(seconds, Vec2(0, rise)), MoveBy::create(seconds, Vec2(0, -rise))})));
            }
            if (wave) {
                wave->setVisible(true);
                wave->stopAllActions();
                if (!waveFrames.empty())
                    wave->runAction(RepeatForever::create(Animate::create(Animation::createWithSpriteFrames(waveFrames, 0.15f))));
            }
        }
    }
}

void HVRBuildingScene::beginTrainSoldier(Ref* sender) {
    noteLater("beginTrainSoldier");
    int type = 0;
    if (!integerOf(sender, type)) return;
    const int slot = slotOfType(type);
    // One trainee per slot: a slot already at 1 refuses another until cancelTrainSoldier sets it
    // back to 0.
    if (slot < 0 || m_trainees[slot] >= 1) return;
    Node* anchor = getLayoutMember("soldierStart" + std::to_string(slot + 1));
    Sprite* trainee = HVRLoadSprite::createSprite(kTrainingSlots[slot].picture);
    if (!anchor || !trainee) return;
    anchor->addChild(trainee, 0, kTraineeTag);
    // Marked only after the sprite is in place, so a missing anchor or picture leaves the slot
    // open for a later try.
    m_trainees[slot] = 1;
}

void HVRBuildingScene::cancelTrainSoldier(Ref* sender) {
    noteLater("cancelTrainSoldier");
    int type = 0;
    if (!integerOf(sender, type)) return;
    const int slot = std::max(0, slotOfType(type));
    // A slot with no trainee is started first, so the removal below has a figure to work on.
    if (m_trainees[slot] == 0) beginTrainSoldier(sender);
    if (Node* anchor = getLayoutMember("soldierStart" + std::to_string(slot + 1))) {
        if (Node* trainee = anchor->getChildByTag(kTraineeTag)) removeSelf(trainee);
    }
    m_trainees[slot] = 0;
}

// --- animals ---

void HVRBuildingScene::initHVRAnimals() {
    // Needs the map layer, and runs once: the flag is set before the work begins, so later calls
    // return here.
    if (m_animalsSetUp || !m_mapLayer) return;
    m_animalsSetUp = true;
    // The animals' sheets; the scene whose sheets count as loaded stays the city.
    const int loadedScene = HVRLoadSprite::m_currentResourceSceneId;
    HVRLoadSprite::loadResourceBySceneId(2, nullptr);
    HVRLoadSprite::m_currentResourceSceneId = loadedScene;
    SpriteFrame* arrow = HVRLoadSprite::loadResource("jian_0.png");
    m_arrowBatch = SpriteBatchNode::create(arrow ? arrow->getTextureName() : std::string("jian_0.png"), 29);
    m_mapLayer->addChild(m_arrowBatch.get(), kArrowBatchZ);
    // Has to come before place, which adds each animal to m_animalLayer.
    makeAnimalLayer();
    HVRBuildingController* controller = HVRBuildingController::getInstance();
    auto place = [this](const std::vector<int>& spots, int kind) {
        for (size_t n = 0; n < spots.size(); ++n) {
            const int spot = spots[n];
            // Spots index m_animalMarkers, so one outside the list is passed over rather than
            // read.
            if (spot < 0 || static_cast<size_t>(spot) >= m_animalMarkers.size()) continue;
            Node* marker = m_animalMarkers[static_cast<size_t>(spot)].get();
            HVRAnimal* animal = HVRAnimal::create(spot, kind);
            if (!marker || !animal) continue;
            m_animalLayer->addChild(animal);
            const Vec2 at = marker->getPosition();
            // n is the animal's rank within its own list, not its spot, and starts again at 0 for
            // the second list.
            animal->setNamePos(static_cast<int>(at.x), static_cast<int>(at.y), m_particleLayer.get(), m_arrowBatch.get(),
                               static_cast<int>(n));
        }
    };
    place(controller->getBigAnimalSpots(), 1);
    place(controller->getSmallAnimalSpots(), 0);
}

// --- explore fields ---

void HVRBuildingScene::showExploreField() {
    noteLater("showExploreField");
    // 9 lies above the field numbers 1 to 4 and means that no area is in state 1. The lowest
    // explore id in that state wins: with 2, field1 and field2 show and only the sprite tagged
    // 9994 shimmers. With 9, all four fields show and no sprite does.
    int first = 9;
    for (const auto& [id, area] : HVRBuildingController::getInstance()->getAreas(true))
        if (area && area->state == 1) first = std::min(first, area->exploreId);
    for (int field = 1; field <= 4; ++field)
        if (Node* node = getLayoutMember("field" + std::to_string(field))) node->setVisible(field <= first);
    for (int index = 0; index < 3; ++index) {
        Sprite* sprite = getExploreField(kExploreTags[index]);
        if (!sprite) continue;
        const bool shimmers = index == first - 1;
        sprite->setVisible(shimmers);
        if (shimmers) shimmer(sprite);
    }
}

void HVRBuildingScene::unLockTile(Ref* sender) {
    noteLater("unLockTile");
    int value = 0;
    if (integerOf(sender, value)) exploreField(value);
}

// Answers only to the three explore tags, and only if the sprite exists; it then redraws all the
// fields, since which one shimmers depends on all the areas.
void HVRBuildingScene::exploreField(int areaId) {
    for (int tag : kExploreTags)
        if (tag == areaId && getExploreField(tag)) {
            showExploreField();
            return;
        }
}

void HVRBuildingScene::onClickExploreField(Sprite* sprite) {
    if (!sprite) return;
    HVRSoundController::sharedSound()->playEffects("ui_confirm");
    const int areaId = sprite->getTag();
    const auto& areas = HVRBuildingController::getInstance()->getAreas(true);
    auto found = areas.find(areaId);
    const int needed = found != areas.end() && found->second ? found->second->level : 0;
    if (HVRBuildingController::getInstance()->getMainCityLv(true) < needed) {
        HVRCommonUtils::flyHint("", "", HVRRecordHelpers::text("102118", {std::to_string(needed)}), 2, 3.0f);
        return;
    }
    // Posted before the camera is sent to the field, so its receivers are told while the old view
    // still stands.
    HVRNotificationCenter::sharedNotificationCenter()->postNotification(notice::kMainSceneSavePos);
    onMoveToPos(sprite->getPositionX() + sprite->getContentSize().width * 0.5f, sprite->getPositionY(), 5, 0.25f, 0.8f,
                true, false);
    HVRDialogController::getInstance()->addDialogInView(HVROpenTileDlg::create(areaId), true, false, false);
    HVRGATrackingController::changeScreen("Unlockarea", false);
}

// Base levels add up: with n at 2, baseLv1 and baseLv2 show and baseLv3 is hidden. Both
// baseExplore nodes lose their children, so an effect added by showExploreBaseEffect goes too.
void HVRBuildingScene::exploreBaseByState(int n) {
    noteLater("exploreBaseByState");
    for (int level = 1; level <= 3; ++level)
        if (Node* node = getLayoutMember("baseLv" + std::to_string(level))) node->setVisible(level <= n);
    for (int base = 1; base <= 2; ++base)
        if (Node* node = getLayoutMember("baseExplore" + std::to_string(base))) node->removeAllChildren();
}

// --- base display ---

void HVRBuildingScene::hideBuildOutWall() {
    noteLater("hideBuildOutWall");
    // Outside the guide nothing is hidden. showBaseBuildingByLv later brings these back: position
    // 41 with level 2, positions 2 and 3 and the harbour with level 3.
    if (!HVRGuideController::getInstance()->needGuide()) return;
    for (int position = 0; position < kPositions; ++position) {
        HVRBuilding* node = getBuildingNodeAt(position);
        if (!node) continue;
        if (position == 2 || position == 3 || position == 41) node->hideSelf();
        node->hideTileWithoutBuild(0);
    }
    if (HVRActBuilding* harbour = getFixedActBuilding(HVRActBuilding::kHarbour)) harbour->hideSelf();
}

namespace {

void forFreeBuilds(HVRBuildingScene* city, bool show) {
    for (int type : {411000, 402000}) {
        // Of several buildings of a type, only the one getMaxLvBuildByType picks is switched; a
        // type for which no node is found is skipped.
        HVRBuilding* node = city->getBuildingNode(HVRBuildingController::getInstance()->getMaxLvBuildByType(type, 999));
        if (!node) continue;
        if (show) node->showSelf();
        else node->hideSelf();
    }
}

}  // namespace

void HVRBuildingScene::hideFreeBuilds() {
    noteLater("hideFreeBuilds");
    forFreeBuilds(this, false);
}

void HVRBuildingScene::showFreeBuilds() { forFreeBuilds(this, true); }

// Each level shows just its own group and leaves the others alone, so a full base at level 3 needs
// the calls for 1 and 2 as well. Position 1, for one, is in none of the lists.
void HVRBuildingScene::showBaseBuildingByLv(int level) {
    auto show = [this](std::initializer_list<int> positions) {
        for (int position : positions)
            if (HVRBuilding* node = getBuildingNodeAt(position)) {
                node->showSelf();
                node->showTileWithoutBuild();
            }
    };
    if (level == 1) {
        show({4, 5, 38, 40, 0});
    } else if (level == 2) {
        show({13, 14, 16, 37, 39, 41});
        show({17, 18, 19, 20, 21, 22, 23, 24});
        showFreeBuilds();
    } else if (level == 3) {
        show({2, 3, 6, 7, 8, 9, 10, 11, 12, 15});
        if (HVRActBuilding* harbour = getFixedActBuilding(HVRActBuilding::kHarbour)) harbour->showSelf();
    }
}

void HVRBuildingScene::showExploreBaseEffect(int n) {
    m_cartoonCalls.push_back("showExploreBaseEffect " + std::to_string(n));
    if (n != 1 && n != 2) return;
    Node* base = getLayoutMember("baseExplore" + std::to_string(n));
    Node* other = getLayoutMember("baseExplore" + std::to_string(3 - n));
    if (base) {
        base->removeAllChildren();
        base->setVisible(true);
        Sprite* effect = Sprite::create("Images/baseExplore" + std::to_string(n) + ".png");
        if (!effect) effect = Sprite::create();
        base->addChild(effect);
        setExploreBaseEffect(effect);
        shimmer(effect);
    }
    if (other) other->setVisible(false);
    Node* target = getLayoutMember("baseExplore2");
    if (!target) return;
    const Vec2 at = target->getPosition();
    if (n == 1) onMoveToPos(at.x, at.y, 2, 2.0f, 0.45f, true, true);
    else onMoveToPos(at.x - 500, at.y, 2, 2.0f, 0.3f, true, true);
}

// --- base stages ---

void HVRBuildingScene::playCityTimeline(const char* name) {
    if (!m_mapLayer) return;
    for (Node* child : m_mapLayer->getChildren()) {
        auto* manager = dynamic_cast<AnimationManager*>(child->getUserObject());
        if (manager && manager->getSequenceId(name) >= 0) {
            manager->runAnimationsForSequenceNamed(name);
            return;
        }
    }
}

void HVRBuildingScene::showFixBase(float) {
    guideBuild(0);
    showBaseBuildingByLv(1);
    scheduleOnce([this](float dt) { raisingFlag(dt); }, 1.0f, "HVRBuildingScene::raisingFlag");
}

void HVRBuildingScene::showBaseLv2(float) { showBaseBuildingByLv(2); }

void HVRBuildingScene::showBaseLv3(float) {
    showBaseBuildingByLv(3);
    // When the guide is being skipped, the chain ends here without the trip to the ship.
    if (!HVRGuideController::getInstance()->isInSkip())
        scheduleOnce([this](float dt) { moveToBadShip(dt); }, 0.5f, "HVRBuildingScene::moveToBadShip");
}

// The middle link of the full run from playExploreAll: it shows level 2 and starts base3effect,
// and showBaseLv3 follows when two seconds are over.
void HVRBuildingScene::showBaseFromLv2(float) {
    showBaseBuildingByLv(2);
    exploreBaseByState(3);
    playCityTimeline("base3effect");
    scheduleOnce([this](float dt) { showBaseLv3(dt); }, 2.0f, "HVRBuildingScene::showBaseLv3");
}

// Plays one stage: the base layers change at once and the buildings come two seconds later, while
// the timeline runs. The guide moves on straight away, and does so for a stage other than 2 or 3
// as well.
void HVRBuildingScene::playExploreBaseEffect(int stage) {
    m_exploreBaseStages.push_back(stage);
    if (stage == 2) {
        exploreBaseByState(2);
        playCityTimeline("base2effect");
        scheduleOnce([this](float dt) { showBaseLv2(dt); }, 2.0f, "HVRBuildingScene::showBaseLv2");
    } else if (stage == 3) {
        exploreBaseByState(3);
        playCityTimeline("base3effect");
        scheduleOnce([this](float dt) { showBaseLv3(dt); }, 2.0f, "HVRBuildingScene::showBaseLv3");
    }
    HVRGuideController::getInstance()->next(0);
}

void HVRBuildingScene::playExploreAll(float) {
    // The counter, raised by taps on the explore effect, tells which stages have been played. At 1
    // or less both stages run in a row, so level 3 shows after 2.0 + 2.0 = 4 seconds; at 2 only
    // the last stage is left; above 2 just the guide moves on.
    if (m_exploreEffectCounter <= 1) {
        exploreBaseByState(2);
        playCityTimeline("base2effect");
        scheduleOnce([this](float dt) { showBaseFromLv2(dt); }, 2.0f, "HVRBuildingScene::showBaseFromLv2");
    } else if (m_exploreEffectCounter == 2) {
        exploreBaseByState(3);
        playCityTimeline("base3effect");
        scheduleOnce([this](float dt) { showBaseLv3(dt); }, 2.0f, "HVRBuildingScene::showBaseLv3");
    } else {
        HVRGuideController::getInstance()->next(0);
    }
}

// --- the landing ---

void HVRBuildingScene::showTroop() {
    const Vec2 places[] = {{2516, 2911}, {2537, 2871}};
    for (int i = 0; i < 2; ++i) {
        // A repeated landing replaces the earlier pair instead of adding a second one.
        if (m_landedSoldiers[i]) m_landedSoldiers[i]->removeFromParent();
        Sprite* soldier = HVRLoadSprite::createSprite("soldier_W_move_0.png");
        if (!soldier) soldier = Sprite::create();
        soldier->setFlippedX(true);
        soldier->setPosition(places[i]);
        m_landedSoldiers[i] = soldier;
        m_mapLayer->addChild(soldier, 201, kLandedSoldierTag + i);
    }
    HVRNotificationCenter::sharedNotificationCenter()->postNotification(notice::kGuideIndexChange,
                                                                       String::create("fly_to_base"));
}

void HVRBuildingScene::showSoldier(float) {
    refreshSoldiers(nullptr);
    HVRNotificationCenter::sharedNotificationCenter()->postNotification(notice::kGuideIndexChange,
                                                                       String::create("open_all_guide_build"));
}

// --- colours ---

void HVRBuildingScene::updateAllBuildingsColor() {
    if (!HVRGlobalData::shared()->initFinished) return;
    for (auto& [key, node] : m_buildings)
        if (node) node->setWhite();
    if (HVRActBuilding* mine = getFixedActBuilding(HVRActBuilding::kGoldMine)) mine->setWhite();
    if (m_colourSprites.empty()) return;
    const Color3B colour = HVRBuildingController::getInstance()->getBuildColor(m_sceneId == kOwnCity);
    for (auto& sprite : m_colourSprites) {
        // The list is read up to its first empty entry; sprites behind one would keep their
        // colour.
        if (!sprite) break;
        sprite->setColor(colour);
    }
}

void HVRBuildingScene::updateBuildingColorById(int buildingKey, int colour) {
    m_colouredBuildings.push_back({buildingKey, colour});
    if (HVRBuilding* node = getBuildingNode(buildingKey)) node->setColor(colour);
}

void HVRBuildingScene::changeBuildingColors(float) {
    ++m_colourChanges;
    updateAllBuildingsColor();
    // The points of this change only: a second change once appended seven more each time.
    setColorEffects(1, {{270, 820}, {170, 530}, {500, 580}, {380, 290}, {290, 630}, {450, 850}, {200, 420}});
    // The effect node, once made, is kept for later changes. It hangs on the running scene and not
    // on the map.
    if (!getColorEffectNode()) {
        if (Node* particle = HVRParticleController::createParticle("Fireworks_4", Vec2::ZERO)) {
            Node* batch = HVRParticleController::createParticleBatch(particle);
            setColorEffectNode(batch);
            if (batch)
                if (Scene* running = Director::getInstance()->getRunningScene()) running->addChild(batch);
        }
    }
    schedule([this](float dt) { showchangeColorEffects(dt); }, 0.3f, kColorEffectsKey);
}
