// The activity building: creation, placement into the scene's batches, look, touch and taps.
#include "scene/building/HVRActBuilding.h"

#include "Ext/GUI/CCBLoadFile.h"
#include "Ext/GUI/HVRBindMember.h"
#include "Ext/GUI/HVRLabel.h"
#include "Ext/GUI/HVRTouchUtils.h"
#include "Ext/HVRActBuildingNotifications.h"
#include "Ext/HVRCityNotifications.h"
#include "Ext/HVRCommonUtils.h"
#include "Ext/HVRDevice.h"
#include "Ext/HVRGATrackingController.h"
#include "Ext/HVRGameDataNotifications.h"
#include "Ext/HVRLoadSprite.h"
#include "Ext/HVRNotificationCenter.h"
#include "Ext/HVRScreenNotifications.h"
#include "controller/ChristmasActController.h"
#include "controller/HVRActivityController.h"
#include "controller/HVRBuildingController.h"
#include "controller/HVRCommonActions.h"
#include "controller/HVRDialogController.h"
#include "controller/HVRGoldMineController.h"
#include "controller/HVRGuideController.h"
#include "controller/HVRParticleController.h"
#include "controller/HVRSceneController.h"
#include "controller/HVRSoundController.h"
#include "controller/PortActController.h"
#include "model/HVRGlobalData.h"
#include "model/HVRRecordHelpers.h"
#include "scene/building/HVRBuildingScene.h"
#include "view/HVRGameUI.h"
#include "view/dialog/Christmas/ChristmasActTimerView.h"
#include "view/dialog/Christmas/ChristmasAndNewYearView.h"
#include "view/dialog/goldmine/HVRGoldMineDlg.h"
#include "view/dialog/activity/HVROpenTileDlg.h"
#include "view/dialog/building/HVRTroopsDlg.h"

using namespace engine;

namespace {

constexpr const char* kClickKey = "HVRActBuilding::onClickThis";
constexpr const char* kCanClickKey = "HVRActBuilding::onCanClick";
// A tap stays grey for 0.1 seconds before onClickThis handles it, and onCanClick arms the next tap
// 0.2 seconds after that, about 0.3 seconds in all.
constexpr float kClickDelay = 0.1f;
constexpr float kRearmDelay = 0.2f;
const Color3B kPressedGrey(166, 166, 166);

HVRNotificationCenter* notices() { return HVRNotificationCenter::sharedNotificationCenter(); }
void sound(const char* name) { HVRSoundController::sharedSound()->playEffects(name); }
void hint(const std::string& text) { HVRCommonUtils::flyHint("", "", text, 0, 3.0f); }
bool isCommonChannel() { return HVRGlobalData::shared()->publishRegion == "common"; }
int mainLevel() { return HVRBuildingController::getInstance()->getMainCityLv(); }
bool storyRunning() { return HVRGameUI::getInstance()->isNewPlot() == 1; }

// The level band of the crash-report labels: the level cut down to a multiple of 10 and 10 more.
std::string levelBand(const char* format) {
    const int level = HVRGlobalData::shared()->playerInfo.level;
    // Integer division drops the last digit: level 37 gives the band 30 to 40, and level 40
    // already gives 40 to 50.
    const int low = level / 10 * 10;
    char text[64];
    std::snprintf(text, sizeof text, format, low, low + 10);
    return text;
}
std::string castleLevel() { return "castle_level" + std::to_string(HVRGlobalData::shared()->playerInfo.level); }

Vec2 at(float x, float y) { return Vec2(x, y); }

}  // namespace

HVRActBuilding* HVRActBuilding::create(int activityId) {
    auto* building = new (std::nothrow) HVRActBuilding();
    if (!building) return nullptr;
    // initActBuilding returns true even when no layout was found, so only init() can turn the
    // building down here.
    return autoreleasedOrNull(building, building->init() && building->initActBuilding(activityId));
}

HVRActBuilding::~HVRActBuilding() {
    // onEnter registers this object with the notification centre, so the names are withdrawn
    // before the object is gone. The list does not look at the activity id; it covers the names of
    // all kinds of building at once.
    for (const char* name : {notice::kNewTimeRwdEnd, notice::kDailyQuestReward, notice::kMonthCardPop,
                             notice::kMonthCardRefresh, notice::kHarborParticle})
        notices()->removeObserver(this, name);
    observePayReturn(false);
    // The overlays' buttons call back into this building: they leave with it (the overlays
    // themselves may stand in a layer that is being destroyed).
    for (Node* node : {m_baseNode.get(), m_topNode.get(), m_infoNode.get(), m_nameNode.get()})
        if (node) node->removeAllChildrenWithCleanup(true);
}

// Areas are tested first because their name is built from the id: area 5 would give
// "wasteland_5_1". An unknown id gives an empty name, which initActBuilding takes as no layout and
// does not try to load.
std::string HVRActBuilding::layoutNameOf(int id) {
    if (isArea(id)) return "wasteland_" + std::to_string(id) + "_1";
    switch (id) {
        case kMilitaryFlag: return "military_flag";
        case kActivityCentre: return "pichd_1";
        case kGoldMine: return "picGoldMine_1";
        case kMail: return "Mail";
        case kTavern: return "picjiuguan_2";
        case kChristmasTree: return "ChristmasTree";
        case kCityBuildSign: return "CityBuild_Open";
        case kMerchant: return "picMerchante";
        case kHarbourShip: return "pichuochuan";
        case kLottery: return "piclotteryBuild_2";
        case kCargoShip: return "picCargo";
        case kHarbour: return "picFeiTing_1";
        case kLauncher: return "pic464000_1_1";
        default: return "";
    }
}

// Prepares the building for one id. The order matters: loading the layout binds the member nodes,
// the size is then read from those nodes, and the overlays have to exist before the switch, whose
// merchant case already uses m_infoNode. A missing layout is logged and the building is still
// created, without its pictures.
bool HVRActBuilding::initActBuilding(int activityId) {
    m_unlockAnimation = false;
    m_overlayVisible = true;
    IsClickPlay = true;
    // The cargo ship alone takes its click flags from the stored user settings. With nothing
    // stored yet, IsClickPlay becomes false here, while the other buildings keep the true set
    // above.
    if (activityId == kCargoShip) {
        UserDefault* store = UserDefault::getInstance();
        IsClickPlay = store->getBoolForKey(kCargoClickPlayKey, false);
        m_clickPlayNum = store->getIntegerForKey(kCargoClickPlayNumKey, 0);
        IsHaveClickPlay = store->getBoolForKey(kCargoHaveClickPlayKey, false);
    }
    IsPlayAnimationFinish = true;
    m_activityId = activityId;
    m_batchedSprites.clear();
    m_secondSprites.clear();
    m_walkers.clear();
    // Has to be emptied before the layout loads, because onAssignCCBMemberVariable appends to it
    // during loading. Clearing it afterwards would lose the sprites just bound.
    m_sprColors.clear();
    // Takes away the layout of an earlier call, so that running this again does not stack two
    // layouts on the node.
    if (m_layoutRoot) m_layoutRoot->removeFromParent();
    m_layoutRoot = Node::create();
    addChild(m_layoutRoot.get());
    m_opened = false;

    const std::string layout = layoutNameOf(activityId);
    if (layout.empty() || !CCBLoadFile(layout.c_str(), m_layoutRoot.get(), this))
        logMessage("HVRActBuilding %d: no layout \"%s\"", activityId, layout.c_str());

    // m_nodeSize is preferred and the touch node is the fallback; with neither, width and height
    // keep their values. The size is twice the distance from the origin to the node's far edge,
    // with the position taken as the node's centre: at x 100 with width 60 and scale 1 the width
    // is 2 * (100 + 30) = 260.
    if (Node* sizeNode = m_nodeSize ? m_nodeSize.get() : m_touchNode.get()) {
        const Vec2& p = sizeNode->getPosition();
        const Size& size = sizeNode->getContentSize();
        m_width = static_cast<int>(2 * (p.x + size.width * sizeNode->getScaleX() * 0.5f));
        m_height = static_cast<int>(2 * (p.y + size.height * sizeNode->getScaleY() * 0.5f));
    }
    setContentSize(Size(static_cast<float>(m_width), static_cast<float>(m_height)));
    setAnchorPoint(Vec2::ZERO);
    makeOverlays();

    switch (activityId) {
        case kHarbourShip: addMonthCardPop(); break;
        case kActivityCentre:
        case kHarbour: {
            // The background and the label share this point, and the label is anchored at its
            // middle, so the text stays centred on the plate.
            const Vec2 plate = activityId == kHarbour ? at(0, 130) : at(5, 30);
            Scale9Sprite* back = HVRLoadSprite::createScale9Sprite("main_build_infobg.png");
            back->setPosition(plate);
            addChild(back);
            HVRLabel* name = HVRLabel::create(HVRRecordHelpers::text(activityId == kHarbour ? "105079" : "133000"),
                                              "Arial_Bold_Border.fnt");
            name->setColor(Color3B::WHITE);
            name->setAnchorPoint(Vec2(0.5f, 0.5f));
            name->setFontSize(20);
            name->setPosition(plate);
            addChild(name);
            if (activityId == kActivityCentre) {
                initBubbles();
                // The sequence id is checked first, so a layout without this timeline simply stays
                // still.
                if (AnimationManager* manager = getAnimationManager())
                    if (manager->getSequenceId("Default Timeline") >= 0)
                        manager->runAnimationsForSequenceNamed("Default Timeline");
                if (m_monthNode) m_monthNode->setVisible(false);
            }
            break;
        }
        case kCargoShip:
        case kGoldMine:
        case kTavern: initBubbles(); break;
        case kMerchant:
            // The merchant's state comes with the travelling merchant; until then it is below 2.
            if (AnimationManager* manager = getAnimationManager())
                if (manager->getSequenceId("1") >= 0) manager->runAnimationsForSequenceNamed("1");
            if (mainLevel() > 5 && !m_infoNode->getChildByTag(kMerchantTipTag)) addMerchantTip();
            break;
        default: break;
    }
    // m_batchedSprites was cleared above and is filled by batchLayoutSprites on placement, so at
    // this point the call matters for the sprites in m_sprColors, which get their normal building
    // colour.
    setWhite();
    return true;
}

// The overlays are created without a parent and held by the members. setNamePos later hangs them
// into the scene's particle layer, not under this node, which is why hiding, deleting and
// destroying the building have to deal with them one by one.
void HVRActBuilding::makeOverlays() {
    m_baseNode = Node::create();
    m_topNode = Node::create();
    m_infoNode = Node::create();
    m_nameNode = Node::create();
}

void HVRActBuilding::addMerchantTip() {
    // The alliance intro tip comes with the alliance views; its text stands in for it.
    HVRLabel* tip = HVRLabel::create(HVRRecordHelpers::text("104935"), 20);
    tip->setPositionY(40);
    m_infoNode->addChild(tip, 0, kMerchantTipTag);
}

bool HVRActBuilding::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    // Compares only the first 9 characters, so a layout can have any number of such sprites:
    // "m_sprColo1" and "m_sprColor2" would both land in m_sprColors. A node that is not a sprite
    // is reported, but the name still counts as handled.
    if (memberName.compare(0, 9, "m_sprColo") == 0) {
        hvr_bind::noteRow("m_sprColo");
        if (auto* sprite = dynamic_cast<Sprite*>(node)) m_sprColors.push_back(sprite);
        else hvr_bind::reportBadMember(memberName, node, __FILE__, __func__, __LINE__);
        return true;
    }
    HVR_BIND_MEMBER("m_touchNode", Node*, m_touchNode);
    HVR_BIND_MEMBER("m_touchNode2", Node*, m_touchNode2);
    HVR_BIND_MEMBER("m_nodeSize", Node*, m_nodeSize);
    HVR_BIND_MEMBER("m_spr", Sprite*, m_spr);
    HVR_BIND_MEMBER("m_guideHelp", Node*, m_guideHelp);
    HVR_BIND_MEMBER("m_tipsLetter", Node*, m_tipsLetter);
    HVR_BIND_MEMBER("m_tipsHelpBg", Scale9Sprite*, m_tipsHelpBg);
    HVR_BIND_MEMBER("m_tipsHelpBg2", Sprite*, m_tipsHelpBg2);
    HVR_BIND_MEMBER("m_monthNode", Node*, m_monthNode);
    HVR_BIND_MEMBER("m_monthBtn", ControlButton*, m_monthBtn);
    HVR_BIND_MEMBER("m_monthIconNode", Node*, m_monthIconNode);
    HVR_BIND_MEMBER("m_daodan", Sprite*, m_daodan);
    return false;
}

SelectorResolver::ControlHandler HVRActBuilding::onResolveCCBCCControlSelector(Ref* target,
                                                                              const std::string& selectorName) {
    HVR_BIND_SELECTOR_TARGET_CHECK();
    HVR_BIND_CONTROL_SELECTOR("onMonthBtnClick", onMonthBtnClick);
    return {};
}

void HVRActBuilding::onMonthBtnClick(Ref*, Control::EventType) {
    // The activity centre list comes with the events; until then the controller opens its view.
    HVRActivityController::getInstance()->openActivityView();
}

// ---------------------------------------------------------------------------------------------
// Placement

void HVRActBuilding::setNamePos(int x, int y, Node* particleLayer, SpriteBatchNode*, SpriteBatchNode* tileBatch,
                                int zBase, SpriteBatchNode* secondBatch) {
    // Placement takes effect once. A second run would add the overlays to the layer again and
    // shift the building's position under sprites that were already moved. The tavern and a
    // merchant met during the guide return before m_placed is set, so they stay hidden and
    // unplaced, and a later call goes through these checks again.
    if (m_placed) return;
    if (m_activityId == kTavern) {
        setVisible(false);
        return;
    }
    if (m_activityId == kMerchant) {
        if (HVRGuideController::getInstance()->needGuide()) {
            setVisible(false);
            return;
        }
        addMerchantTip();
    }
    m_x = x;
    m_y = y;
    m_zBase = zBase;
    m_particleLayer = particleLayer;
    m_tileBatch = tileBatch;
    m_secondBatch = secondBatch;
    m_placed = true;
    // Dividing by 2.0f keeps the half of an odd width: x 10 with width 25 gives 22.5.
    const float midX = x + m_width / 2.0f;
    const float midY = y + m_height / 2.0f;
    m_baseNode->setPosition(at(x, y));
    m_topNode->setPosition(at(midX, m_activityId == kHarbourShip ? midY + 30 : midY));
    float infoY = midY;
    if (m_activityId == kGoldMine) infoY += HVRGlobalData::shared()->playerInfo.shili == 1 ? 150 : 100;
    m_infoNode->setPosition(at(midX, infoY));
    m_nameNode->setPosition(m_topNode->getPosition());
    if (particleLayer) {
        // The large orders layer the overlays: names lie above the base node, the activity
        // centre's top node one step above the names, and the info node above all of them. Other
        // buildings add their top node with the default order, so it stays below the names.
        particleLayer->addChild(m_baseNode.get());
        particleLayer->addChild(m_nameNode.get(), 10000000);
        particleLayer->addChild(m_infoNode.get(), 100000000);
        if (m_activityId == kActivityCentre) particleLayer->addChild(m_topNode.get(), 10000001);
        else particleLayer->addChild(m_topNode.get());
    }
    // These steps read m_x, m_y, m_zBase, the batches and the particle layer, so they must come
    // after the fields are set above.
    batchLayoutSprites();
    drowEffectSpr();
    if (m_activityId == kCargoShip) placeGlowParticles();
    onShowParticle();
}

// Moves the layout's sprites out of the building and into the scene's shared batches. Only the
// first child of the layout's first child is walked, and only its direct children; nodes there
// that are not sprites stay in the layout.
void HVRActBuilding::batchLayoutSprites() {
    Node* root = m_layoutRoot && !m_layoutRoot->getChildren().empty() ? m_layoutRoot->getChildren().front() : nullptr;
    Node* layer = root && !root->getChildren().empty() ? root->getChildren().front() : nullptr;
    if (!layer) return;
    // A copy, because the loop removes children from the layer, which would change the list being
    // walked.
    const std::vector<Node*> children = layer->getChildren();
    int n = 0;
    for (Node* child : children) {
        auto* sprite = dynamic_cast<Sprite*>(child);
        if (!sprite) continue;
        // A sprite whose blend function equals that of the second batch goes there, since a batch
        // draws its sprites with one blend function. Without a second batch they are all meant for
        // the tile batch.
        const bool second = m_secondBatch && sprite->getBlendFunc() == m_secondBatch->getBlendFunc();
        SpriteBatchNode* batch = second ? m_secondBatch : m_tileBatch;
        // Holds a reference while the sprite has no parent; the removal on the next line could
        // otherwise drop the last one. Passing false there keeps the sprite's running actions.
        HVRSafeObject<Sprite> kept = sprite;
        sprite->removeFromParentAndCleanup(false);
        if (Texture2D* texture = sprite->getTexture()) texture->setAntiAliasTexParameters();
        // The sprite leaves the building's coordinates, so the building's corner is added: a
        // sprite at x 30 in a building at x 400 moves to 430.
        sprite->setPosition(sprite->getPosition() + at(m_x, m_y));
        // Each building gets a range of 1000 orders: with m_zBase 12 the third sprite gets 12002.
        // The counter runs across both batches and so keeps the layout's order. A sprite the batch
        // does not accept gets no parent, but still goes into the list below.
        if (batch && batch->accepts(sprite)) batch->addChild(sprite, m_zBase * 1000 + n);
        (second ? m_secondSprites : m_batchedSprites).push_back(kept);
        ++n;
    }
}

void HVRActBuilding::addParticleToBatch(Node* particle) {
    auto* system = dynamic_cast<ParticleSystem*>(particle);
    // Does nothing for a node that is not a particle system, or before setNamePos has set the
    // layer.
    if (!system || !m_particleLayer) return;
    HVRParticleController::addToBlendBatch(m_particleBatches, m_particleLayer, system);
}

// Adds the effects that belong to the activity id. Those made through the helper are placed in the
// scene's coordinates, from m_x and m_y. The merchant's are children of m_topNode with positions
// relative to it, so they move and hide with that overlay.
void HVRActBuilding::drowEffectSpr() {
    auto add = [this](const std::string& name, Vec2 position) {
        if (SelfParticle* particle = HVRParticleController::createParticle(name)) {
            particle->setPosition(position);
            addParticleToBatch(particle);
        }
    };
    switch (m_activityId) {
        case kActivityCentre:
            add("Collection_Loop_3", at(m_x + 130, m_y + 80));
            add("Collection_Loop_4", at(m_x + 130, m_y + 80));
            break;
        case kMilitaryFlag:
            add("ArmyFlag_1", at(m_x, m_y + 20));
            add("ArmyFlag_2", at(m_x, m_y + 250));
            add("ArmyFlag_3", at(m_x, m_y + 250));
            break;
        case kHarbour:
            // The harbour gets its four effects only while the port controller's isValid is 0 and
            // the new guide is not running.
            if (!(PortActController::getInstance()->isValid != 0) && !HVRGuideController::getInstance()->isInNewGuide())
                for (int i = 1; i <= 4; ++i) add("Collection_Loop_" + std::to_string(i), at(m_x + 120, m_y + 100));
            break;
        case kMerchant: {
            if (mainLevel() <= 5) break;
            struct Glow {
                int number;
                float x, y, scaleX, scaleY;
                bool topAnchor;
            };
            // Read the first row as: BaoZangGlow_1 at (75, -30) from m_topNode, full width, 0.9 of
            // the height, hung from its top edge. With that anchor the position names the top of
            // the effect, so a smaller scaleY shortens it from below.
            static constexpr Glow kGlows[] = {{1, 75, -30, 1, 0.9f, true}, {2, 75, -32, 1, 0.8f, true},
                                              {1, 105, -20, 1, 0.8f, false}, {2, 105, -25, 1, 0.8f, false},
                                              {1, 125, -10, 1, 0.7f, false}, {2, 125, -10, 1, 0.7f, false},
                                              {3, -15, -65, 1, 1, false}, {3, -45, -45, 0.5f, 0.5f, false},
                                              {4, 30, 50, 1, 1, false}};
            for (const Glow& glow : kGlows) {
                SelfParticle* particle = HVRParticleController::createParticle("BaoZangGlow_" + std::to_string(glow.number));
                if (!particle) continue;
                particle->setScaleX(glow.scaleX);
                particle->setScaleY(glow.scaleY);
                if (glow.topAnchor) particle->setAnchorPoint(Vec2(0.5f, 1));
                particle->setPosition(at(glow.x, glow.y));
                m_topNode->addChild(particle);
            }
            break;
        }
        default: break;
    }
}

void HVRActBuilding::onShowParticle() {
    // Only the first area burns, and the fires need a layer to stand in.
    if (m_activityId != kFirstArea || !m_particleLayer) return;
    ParticleBatchNode* first = HVRParticleController::createParticleBatch(nullptr);
    ParticleBatchNode* second = HVRParticleController::createParticleBatch(nullptr);
    // Both batches are checked before either is added, so a failure leaves nothing half built in
    // the layer.
    if (!first || !second) return;
    for (ParticleBatchNode* batch : {first, second}) {
        batch->setPosition(Vec2::ZERO);
        m_particleLayer->addChild(batch, 10);
        // Recorded so that setAllBuildVisible can hide the fires and onHideParticle can remove
        // them; they are children of the layer, not of this node.
        m_particleBatches.push_back(batch);
    }
    auto add = [](ParticleBatchNode* batch, int number, Vec2 position) {
        if (SelfParticle* particle = HVRParticleController::createParticle("RuinsFire_" + std::to_string(number))) {
            particle->setPosition(position);
            batch->addChild(particle, 1);
        }
    };
    // Three spots with three effects each, and two single ones after the loop, make up to 11
    // particle systems. Effects 3, 4 and 7 go into the first batch, 5 and 6 into the second.
    for (Vec2 spot : {at(m_x + 240, m_y + 150), at(m_x + 350, m_y + 50), at(m_x + 480, m_y + 60)}) {
        add(first, 3, spot);
        add(first, 4, spot);
        add(second, 5, spot);
    }
    add(second, 6, at(m_x + 300, m_y + 100));
    add(first, 7, at(m_x + 300, m_y + 100));
}

// ---------------------------------------------------------------------------------------------
// Look

void HVRActBuilding::setGray() {
    // Gives the pressed look, which setWhite undoes. The two groups differ: batched sprites turn
    // plain grey, while those in m_sprColors take the controller's blink colour, and that comes
    // second, so it wins for a sprite that is in both lists.
    for (auto& sprite : m_batchedSprites)
        if (sprite) sprite->setColor(kPressedGrey);
    if (!m_sprColors.empty()) {
        const Color3B blink = HVRBuildingController::getInstance()->getBuildBlinkColor(true);
        for (auto& sprite : m_sprColors)
            if (sprite) sprite->setColor(blink);
    }
    if (m_activityId == kMilitaryFlag)
        if (AnimationManager* manager = getAnimationManager())
            if (manager->getSequenceId("Click") >= 0) manager->runAnimationsForSequenceNamed("Click");
}

// Restores the normal look after setGray. The sprites in m_sprColors go back to the controller's
// building colour instead of white, so they must be set after the batched ones, which may include
// them.
void HVRActBuilding::setWhite() {
    for (auto& sprite : m_batchedSprites)
        if (sprite) sprite->setColor(Color3B::WHITE);
    if (m_sprColors.empty()) return;
    const Color3B colour = HVRBuildingController::getInstance()->getBuildColor(true);
    for (auto& sprite : m_sprColors)
        if (sprite) sprite->setColor(colour);
}

// Starts a pulse of one second, half to grey and half back to white, on the sprites visible at
// this moment. It runs until stopShadow; setWhite alone would not end it, because the running tint
// sets the colour again.
void HVRActBuilding::playShadow() {
    for (auto& sprite : m_batchedSprites) {
        if (!sprite || !sprite->isVisible()) continue;
        sprite->runAction(RepeatForever::create(Sequence::create(
            {TintTo::create(0.5f, kPressedGrey.r, kPressedGrey.g, kPressedGrey.b), TintTo::create(0.5f, 255, 255, 255)})));
    }
}

void HVRActBuilding::stopShadow() {
    for (auto& sprite : m_batchedSprites) {
        if (!sprite) continue;
        // Ends all actions of the sprite, not just the pulse. The colour is then set by hand, as
        // the tint may have been cut off halfway.
        sprite->stopAllActions();
        sprite->setColor(Color3B::WHITE);
    }
}

// Hides the main sprite, the name and the top overlay. The base and info overlays, the other
// sprites and the particles keep their state; setAllBuildVisible is the call that reaches those.
void HVRActBuilding::hideSelf() {
    m_selfHidden = true;
    for (Node* node : {static_cast<Node*>(m_spr.get()), m_nameNode.get(), m_topNode.get()})
        if (node) node->setVisible(false);
}

void HVRActBuilding::showSelf() {
    m_selfHidden = false;
    for (Node* node : {static_cast<Node*>(m_spr.get()), m_nameNode.get(), m_topNode.get()})
        if (node) node->setVisible(true);
}

// The building's parts stand in the scene's layer and batches, so hiding this node would leave
// them on the screen. Each part is therefore switched by itself.
void HVRActBuilding::setAllBuildVisible(bool visible) {
    for (Node* node : {m_baseNode.get(), m_topNode.get(), m_infoNode.get(), m_nameNode.get()})
        if (node) node->setVisible(visible);
    for (auto& batch : m_particleBatches)
        if (batch) batch->setVisible(visible);
    for (auto* list : {&m_batchedSprites, &m_secondSprites})
        for (auto& sprite : *list)
            if (sprite) sprite->setVisible(visible);
    m_overlayVisible = visible;
}

void HVRActBuilding::showParticalVisible(bool visible) {
    for (auto& particle : m_glowParticles) {
        if (!particle) continue;
        particle->setVisible(visible);
        // The batch that holds the particle is switched too, so other particles in the same batch
        // follow it.
        if (auto* batch = dynamic_cast<ParticleBatchNode*>(particle->getParent())) batch->setVisible(visible);
    }
}

// Removes the batches from the layer and forgets them. A second call finds an empty list and does
// nothing, which matters because onExit, onBuildDelete and playFadeOut can all come here for one
// building.
void HVRActBuilding::onHideParticle() {
    for (auto& batch : m_particleBatches)
        if (batch && batch->getParent()) batch->removeFromParent();
    m_particleBatches.clear();
}

void HVRActBuilding::removeHarborParticle(Ref*) { onHideParticle(); }

// Takes the building's parts out of the scene, since removing this node alone would leave them
// standing there. m_placed is not reset, so a later setNamePos on the same object returns at once.
void HVRActBuilding::onBuildDelete() {
    ++m_deletes;
    if (m_particleLayer) {
        // An overlay is removed only if it still hangs in the particle layer; one that was moved
        // to another parent is left alone.
        for (Node* node : {m_baseNode.get(), m_topNode.get(), m_infoNode.get(), m_nameNode.get()})
            if (node && node->getParent() == m_particleLayer) node->removeFromParent();
        onHideParticle();
    }
    for (auto* list : {&m_batchedSprites, &m_secondSprites}) {
        for (auto& sprite : *list)
            if (sprite && sprite->getParent()) sprite->removeFromParent();
        list->clear();
    }
    HVRPerson::deletePersons(m_walkers);
}

// Plays the sequence with id 1 and goes on to playFadeOut when it completes. Without a manager or
// that sequence playFadeOut runs directly, so the city is asked to remove the building either way.
void HVRActBuilding::onPlayUnlock() {
    m_unlockAnimation = false;
    AnimationManager* manager = getAnimationManager();
    if (manager && manager->runAnimationsForSequenceIdTweenDuration(1, 0)) {
        manager->setAnimationCompletedCallback([this] { playFadeOut(); });
        return;
    }
    playFadeOut();
}

void HVRActBuilding::playFadeOut() {
    onHideParticle();
    // The particles are already gone at this point; with no city scene nothing further happens.
    if (HVRBuildingScene* city = HVRSceneController::getInstance()->getBuildingScene()) city->onRemoveActBuilding();
}

// Finds the button by its tag among the top overlay's children, so the result is null while no
// such bubble is there.
Node* HVRActBuilding::getRewardBtn() const { return m_topNode ? m_topNode->getChildByTag(kCargoBubbleTag) : nullptr; }

// ---------------------------------------------------------------------------------------------
// Lifecycle

void HVRActBuilding::onEnter() {
    HVRAniNode::onEnter();
    // The gold mine is the one building that does not listen for this notice.
    if (m_activityId != kGoldMine)
        notices()->addObserver(this, &HVRActBuilding::removeActBuildingState, notice::kNewTimeRwdEnd);
    switch (m_activityId) {
        case kGoldMine:
            if (HVRGoldMineController::getInstance()->goldMineSwitch)
                schedule([this](float dt) { refreshGoldMine(dt); }, 1.0f, "HVRActBuilding::refreshGoldMine");
            break;
        case kActivityCentre:
            schedule([this](float dt) { refreshHD(dt); }, 1.0f, "HVRActBuilding::refreshHD");
            break;
        case kHarbour:
            // With isValid set and no month card reward to collect, the harbour starts neither its
            // refresh timer nor the observers below.
            if ((PortActController::getInstance()->isValid != 0) && !HVRCommonUtils::canRewardMonthCard()) break;
            schedule([this](float dt) { refreshFeiTing(dt); }, 1.0f, "HVRActBuilding::refreshFeiTing");
            notices()->addObserver(this, &HVRActBuilding::addMonthCardPop, notice::kMonthCardPop);
            observePayReturn(true);
            notices()->addObserver(this, &HVRActBuilding::addMonthCardPop, notice::kMonthCardRefresh);
            notices()->addObserver(this, &HVRActBuilding::removeHarborParticle, notice::kHarborParticle);
            break;
        default: break;
    }
}

void HVRActBuilding::onExit() {
    if (m_activityId == kTavern) notices()->removeObserver(this, notice::kDailyQuestReward);
    // Withdraws the harbour's observers without asking whether onEnter got as far as registering
    // them, since it can stop early there.
    if (m_activityId == kHarbour) {
        for (const char* name : {notice::kMonthCardPop, notice::kMonthCardRefresh, notice::kHarborParticle})
            notices()->removeObserver(this, name);
        observePayReturn(false);
        onHideParticle();
    }
    // Besides the one-second refresh this also drops a pending onClickThis or onCanClick, so a tap
    // made just before leaving is not handled afterwards.
    unscheduleAllCallbacks();
    notices()->removeObserver(this, notice::kNewTimeRwdEnd);
    HVRAniNode::onExit();
}

// ---------------------------------------------------------------------------------------------
// Touch and taps

bool HVRActBuilding::onTouchBegan(Touch* touch, Event*) {
    if (!touch) return false;
    // Either touch node is enough for a hit, and a layout may bind just one of them.
    const bool hit = (m_touchNode && isTouchInside(m_touchNode.get(), touch)) ||
                     (m_touchNode2 && isTouchInside(m_touchNode2.get(), touch));
    if (!hit) return false;
    // The arrows go away as soon as the finger lands on the building, before the tap is complete.
    if (HVRBuildingScene* city = HVRSceneController::getInstance()->getBuildingScene()) {
        city->hideArrowOnQuest();
        city->removeAlarmArrow(false);
    }
    return true;
}

void HVRActBuilding::onTouchEnded(Touch*, Event*) {
    if (!m_tapArmed) {
        // A tap while the previous one is handled is dropped.
        m_tapArmed = true;
        return;
    }
    // Closes the gate until onCanClick opens it again. The tap is handled after a short delay, so
    // the grey set here stays visible for a moment before a dialog or a ring of buttons comes up.
    m_tapArmed = false;
    ++m_taps;
    setGray();
    scheduleOnce([this](float dt) { onClickThis(dt); }, kClickDelay, kClickKey);
}

void HVRActBuilding::onCanClick(float) { m_tapArmed = true; }

void HVRActBuilding::armTapAgain() {
    scheduleOnce([this](float dt) { onCanClick(dt); }, kRearmDelay, kCanClickKey);
}

void HVRActBuilding::openRing() {
    if (HVRBuildingScene* city = HVRSceneController::getInstance()->getBuildingScene())
        city->onShowSpeBtnsView(static_cast<int>(m_x + m_width / 2.0f), m_y + 50, m_activityId);
}

// Opens the ring of buttons and then hides the top overlay. During the story nothing happens;
// without a city the sound plays but the overlay stays visible, as no ring was opened.
void HVRActBuilding::showBoxBuildBtnsView() {
    if (storyRunning()) return;
    sound("city_building");
    if (!HVRSceneController::getInstance()->getBuildingScene()) return;
    openRing();
    if (m_topNode) m_topNode->setVisible(false);
}

void HVRActBuilding::onClickThis(float) {
    // The harbour ship is left out, so it keeps its pressed colour until setWhite is called from
    // somewhere else.
    if (m_activityId != kHarbourShip) setWhite();
    // Every tap arms the next one again, the harbour's too (they once returned without it and lost
    // every other tap).
    armTapAgain();
    HVRDialogController* dialogs = HVRDialogController::getInstance();
    if (isArea(m_activityId)) {
        sound("ui_confirm");
        const auto& areas = HVRBuildingController::getInstance()->getAreas();
        auto found = areas.find(m_activityId);
        // An area the controller does not know needs level 0, so it passes the level check and its
        // dialog is opened.
        const int needed = found != areas.end() && found->second ? found->second->level : 0;
        if (mainLevel() < needed) {
            hint(HVRRecordHelpers::text("102118", {std::to_string(needed)}));
            return;
        }
        // Sent before the camera moves, so a listener that reads the position still finds the old
        // one.
        notices()->postNotification(notice::kMainSceneSavePos);
        if (HVRBuildingScene* city = HVRSceneController::getInstance()->getBuildingScene())
            city->onMoveToPos(m_x + m_width / 2.0f, m_y + m_height / 2.0f, 5, 0.25f, 0.8f, true, false);
        dialogs->addDialogInView(HVROpenTileDlg::create(m_activityId), true);
        HVRGATrackingController::changeScreen("Unlockarea", false);
        return;
    }
    switch (m_activityId) {
        case kMilitaryFlag:
            sound("city_details");
            dialogs->addDialogInView(HVRTroopsDlg::create(0), true);
            break;
        case kActivityCentre:
            if (isCommonChannel()) return;
            sound("city_building");
            HVRActivityController::getInstance()->openActivityView();
            // At level 37 the labels are "clickNumber_30_40" and "castle_level37".
            HVRDevice::fabricTriggeringEvent("Eventcenter", levelBand("clickNumber_%d_%d"), castleLevel(), "", "");
            HVRGATrackingController::changeScreen("Eventcenter", false);
            break;
        case kGoldMine: {
            sound("city_building");
            if (isCommonChannel()) return;
            if (mainLevel() <= 1) {
                hint(HVRRecordHelpers::text("102299", {"2"}));
                return;
            }
            // The cases are tried in turn: a mine switched off gives a hint, a waiting reward is
            // collected, and only otherwise does the dialog open. That last case needs the city
            // for the camera move, so without one the tap ends with the sound.
            HVRGoldMineController* mine = HVRGoldMineController::getInstance();
            if (!mine->goldMineSwitch) {
                hint(HVRRecordHelpers::text("102192"));
            } else if (mine->canGetReward()) {
                mine->startGetReward();
            } else if (HVRBuildingScene* city = HVRSceneController::getInstance()->getBuildingScene()) {
                notices()->postNotification(notice::kMainSceneSavePos);
                city->onMoveToActBuildAndOpen(kGoldMine, 5, 0.25f, true);
                dialogs->addDialogInView(HVRGoldMineDlg::create(), true);
                HVRDevice::fabricTriggeringEvent("Mining_gold", levelBand("click_number%d_%d"), castleLevel(), "", "");
            }
            break;
        }
        case kTavern:
            sound("city_building");
            openRing();
            break;
        case kChristmasTree: {
            ChristmasActController* christmas = ChristmasActController::getInstance();
            // While the phase times are not there yet, the tap only asks for them and opens
            // nothing.
            if (christmas->phaseTimes.empty()) {
                christmas->startGetActTime();
                break;
            }
            // Phases 1 and 7 give a hint and phase 2 opens the timer view; the rest open the full
            // view, which is told the phase.
            const int phase = christmas->checkActState();
            if (phase == 1) hint(HVRRecordHelpers::text("101327"));
            else if (phase == 7) hint(HVRRecordHelpers::text("101336"));
            else if (phase == 2) dialogs->addDialog(ChristmasActTimerView::create(2), false, true);
            else dialogs->addDialogInView(ChristmasAndNewYearView::create(phase), true);
            break;
        }
        case kCityBuildSign:
            sound("city_building");
            hint(HVRRecordHelpers::text("119000"));
            break;
        case kMerchant:
            // setNamePos hides the merchant during the guide, and a hidden one makes no sound.
            if (!isVisible()) break;
            sound("city_building");
            sound("ui_confirm");
            break;
        case kHarbourShip:
            if (!storyRunning()) showBoxBuildBtnsView();
            break;
        case kCargoShip:
            sound("city_building");
            // Called directly with a null sender, so the handler must not rely on having a button.
            onClickRecBtn(nullptr, Control::EventType::TOUCH_UP_INSIDE);
            break;
        case kHarbour: {
            if (isCommonChannel()) break;
            sound("city_building");
            PortActController* port = PortActController::getInstance();
            // Three ways out: if showMonthCard(2) is false the daily sign data is requested; if it
            // is true and a bubble hangs over the harbour, the tap belongs to the bubble; with no
            // bubble the ring opens.
            if (!HVRActivityController::getInstance()->showMonthCard(2)) {
                port->getDailySignData();
                HVRGATrackingController::changeScreen("Eventcenter", false);
            } else if (m_harbourBubble) {
                // An open dialog stops the bubble's tap, so the reward is not collected behind it.
                if (dialogs->getCurrentDialog()) break;
                if (HVRCommonUtils::canRewardMonthCard()) {
                    HVRCommonActions::rewardMonthCard();
                    // The effect uses the bubble's first child, so it has to start before the
                    // bubble is removed below.
                    if (!m_harbourBubble->getChildren().empty())
                        HVRCommonActions::rewardMonthCardEffect(m_harbourBubble->getChildren().front());
                    m_harbourBubble->removeFromParent();
                    // With the member cleared, the next tap no longer takes the bubble's branch
                    // and can reach openRing.
                    m_harbourBubble = nullptr;
                } else {
                    port->getDailySignData();
                }
            } else {
                openRing();
            }
            break;
        }
        case kLauncher: {
            // m_firing stays set from here until playFinished sees the sequence "close" end, and
            // taps in between start nothing. A layout without "fashe" leaves before the flag is
            // set, so it cannot get stuck.
            if (m_firing) break;
            AnimationManager* manager = getAnimationManager();
            if (!manager || manager->getSequenceId("fashe") < 0) break;
            m_firing = true;
            // Set before the sequence starts, so that its end cannot be missed.
            manager->setAnimationCompletedCallback([this] { playFinished(); });
            manager->runAnimationsForSequenceNamed("fashe");
            break;
        }
        default: break;
    }
}

// Moves the tile batch between two parents as the launcher's sequences end. After "fashe" it goes
// to m_parentNode, and after "close" it returns to the building's own parent. Other sequence names
// change nothing.
void HVRActBuilding::playFinished() {
    AnimationManager* manager = getAnimationManager();
    if (!manager) return;
    const std::string& done = manager->getLastCompletedSequenceName();
    // The launcher's batch needs both parents; without one it stays where it is.
    Node* buildingParent = getParent();
    if (done == "fashe") {
        if (!m_tileBatch || !m_parentNode || !buildingParent) return;
        // Removing the batch drops its parent's reference, which may be the last one, so a
        // reference of our own holds it until the new parent has taken it.
        m_tileBatch->retain();
        m_tileBatch->removeFromParent();
        // The batch leaves the building's parent, so that parent's position is added to keep it in
        // place, less 10 in height: a parent at (200, 300) gives (200, 290).
        m_tileBatch->setPosition(buildingParent->getPosition() - Vec2(0, 10));
        m_parentNode->addChild(m_tileBatch);
        m_tileBatch->release();
    } else if (done == "close") {
        // Cleared before the checks, so the launcher can fire again even when the batch cannot be
        // moved back.
        m_firing = false;
        if (!m_tileBatch || !buildingParent) return;
        m_tileBatch->retain();
        m_tileBatch->removeFromParent();
        // Back under its former parent the batch needs no offset, because its sprites already
        // carry the building's position.
        m_tileBatch->setPosition(Vec2::ZERO);
        buildingParent->addChild(m_tileBatch);
        m_tileBatch->release();
    }
}
