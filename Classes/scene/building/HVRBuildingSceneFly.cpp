// The city's fly effects: resource icons flying from harvested buildings and rewarded zombies to
// the display's resource bar, the power ball of a building, the harvest skill, the soldiers
// walking to the drill ground and the experience sparks with the power pulse.

#include <algorithm>
#include <cstdio>

#include "Ext/GUI/HVRCommonUtilsFly.h"
#include "Ext/HVRCityNotifications.h"
#include "Ext/HVRCommonUtils.h"
#include "Ext/HVRGATrackingController.h"
#include "Ext/HVRMathUtils.h"
#include "Ext/HVRNotificationCenter.h"
#include "Ext/HVRScreenNotifications.h"
#include "controller/HVRBuildingController.h"
#include "controller/HVRParticleController.h"
#include "controller/HVRSoundController.h"
#include "model/HVRFunBuildInfo.h"
#include "model/HVRGlobalData.h"
#include "model/HVRRecordHelpers.h"
#include "scene/building/HVRBuilding.h"
#include "scene/building/HVRBuildingScene.h"
#include "view/HVRGameUI.h"
#include "view/guiExt/HVRFlyTip.h"

using namespace engine;

namespace {

constexpr int kGoldType = 405000;           // the zombies' gold reward
constexpr int kMonthCardGoldType = 406000;  // the month card's gold reward: the same row
constexpr int kResearchInstituteType = 403000;
constexpr int kIconFrames = 4;
constexpr float kHarvestTipSpacing = 0.1f;  // seconds between the icons of a harvest
constexpr float kZombieTipSpacing = 0.2f;
constexpr const char* kSparkWavesKey = "HVRBuildingScene::playFlyTroopParticle";
constexpr const char* kPowerAniKey = "HVRBuildingScene::playPowerAni";

// The order of the rows matters. flyKindFor returns the last row when nothing matches, and
// kGoldRow is the index of the gold row, so a row inserted above gold means raising that index
// too.
const HVRBuildingScene::FlyKind kFlyKinds[] = {
    {415000, 3, "harvest_farm", "icon_02", "Pop_RsrcFood", {260, -40}, 3},
    {413000, 0, "harvest_wood", "icon_01", "Pop_RsrcFuel", {120, -40}, 0},
    {414000, 2, "harvest_iron", "icon_03", "Pop_RsrcSteel", {415, -40}, 2},
    {412000, 1, "harvest_mithril", "icon_04", "Pop_RsrcAlloy", {550, -40}, 1},
    {kGoldType, -1, "harvest_mithril", "Diamond", nullptr, {-100, -50}, 7},
    {-1, -1, nullptr, "icon_02", nullptr, {0, 0}, 0},
};
constexpr size_t kGoldRow = 4;

// The display's fly layer and batch, when the display exists and its layout gave the layer.
struct FlyPlace {
    Node* layer = nullptr;
    SpriteBatchNode* batch = nullptr;
};

FlyPlace flyPlace() {
    // The display is asked for its layer only after it is known to exist. Otherwise the empty
    // place makes addTips do nothing.
    if (!HVRGlobalData::shared()->hudCreated) return {};
    HVRGameUI* ui = HVRGameUI::getInstance();
    FlyPlace place{ui->getFlyLayer(), ui->getWoodBatch()};
    // The batch joins the fly layer on first use and stays there, so later flights find it with a
    // parent and skip this.
    if (place.layer && place.batch && !place.batch->getParent()) place.layer->addChild(place.batch);
    return place;
}

// Icon i gets a delay of i times the spacing. Ten harvest icons at 0.1 therefore start from 0 to
// 0.9 seconds. Icons that cannot be created are skipped without shifting the others.
void addTips(const Vec2& start, const HVRBuildingScene::FlyKind& row, int count, float spacing) {
    const FlyPlace place = flyPlace();
    if (!place.layer) return;
    const Vec2 target = HVRBuildingScene::flyTargetOf(row);
    for (int i = 0; i < count; ++i) {
        if (HVRFlyTip* tip = HVRFlyTip::create(start, target, row.resourceIndex, row.icon, kIconFrames, place.batch,
                                               spacing * static_cast<float>(i)))
            place.layer->addChild(tip);
    }
}

void post(const char* name, Ref* object = nullptr) {
    HVRNotificationCenter::sharedNotificationCenter()->postNotification(name, object);
}

// A whole decimal integer, nothing else; false leaves the value alone.
bool readWholeInt(const std::string& text, int& value) {
    if (text.empty() || text.size() > 10) return false;
    size_t at = text[0] == '-' ? 1 : 0;
    // A lone minus sign has no digits and is refused.
    if (at == text.size()) return false;
    for (size_t i = at; i < text.size(); ++i)
        if (text[i] < '0' || text[i] > '9') return false;
    value = HVRRecordHelpers::parseInt(text);
    return true;
}

}  // namespace

// --- resource flights ---

const HVRBuildingScene::FlyKind& HVRBuildingScene::flyKindFor(int buildingType, int kind) {
    // The month card's gold has a type of its own but no row, so it is sent to the gold row before
    // the search.
    if (buildingType == kMonthCardGoldType) return kFlyKinds[kGoldRow];
    // The first row that matches by type or by kind wins, so a kind can outrank the building type:
    // type 414000 with kind 3 returns the 415000 row, which stands first. A negative kind switches
    // that test off, which keeps the rows with kind -1 from matching by kind. The result refers
    // into the table itself, and other methods compare its address.
    for (const FlyKind& row : kFlyKinds)
        if (row.buildingType == buildingType || (kind >= 0 && row.kind == kind)) return row;
    return kFlyKinds[std::size(kFlyKinds) - 1];
}

Vec2 HVRBuildingScene::flyTargetOf(const FlyKind& row) {
    // Gold is recognised by the address of its row, so callers must pass the reference from
    // flyKindFor and not a copy.
    if (&row != &kFlyKinds[kGoldRow]) return row.target;
    // The gold target is measured from the right edge: in a window 640 wide, -100 becomes x 540.
    // The other targets count from the left.
    return Vec2(Director::getInstance()->getWinSize().width + row.target.x, row.target.y);
}

Vec2 HVRBuildingScene::flyStartOf(const Vec2& mapPoint) const {
    const Vec2 window = onGetSceenPt(mapPoint.x, mapPoint.y);
    // Flight points count y downwards from the top of the window, which is why the targets have
    // negative y. In a window 1136 high, a point at y 636 becomes -500.
    return Vec2(window.x, window.y - Director::getInstance()->getWinSize().height);
}

void HVRBuildingScene::onFlyOutPut(int buildingKey, int amount, int type) {
    // The call is recorded before the checks, so it is kept even when the building has no node.
    m_flyOuts.push_back(FlyOut{buildingKey, amount, type});
    HVRBuilding* node = getBuildingNode(buildingKey);
    if (!node) return;
    // Harvesting answers the guide arrow, so a visible arrow is hidden here and the tutorial is
    // told through stopArrowClick.
    if (m_guideArrow && m_guideArrow->isVisible()) stopArrowClick(0);
    if (type == -1) node->onFlyOutPut(0);
    // A building key is its type times 1000 plus its position, so 415000003 gives type 415000.
    const FlyKind& row = flyKindFor(buildingKey / 1000, type);
    if (row.sound) HVRSoundController::sharedSound()->playEffects(row.sound);
    if (row.screen) HVRGATrackingController::changeScreen(row.screen, false);
    // One icon for each full hundred, kept between 2 and 10: an amount of 50 shows 2, 750 shows 7
    // and 5000 shows 10.
    addTips(flyStartOf(middleOf(node)), row, std::clamp(amount / 100, 2, 10), kHarvestTipSpacing);
}

void HVRBuildingScene::onFlyOutPutZombie(Node* node, int itemId, int amount, int type) {
    m_itemFlyOuts.push_back(ItemFlyOut{node, itemId, amount, type});
    if (!node || !m_mapLayer) return;
    // The item id is already a whole type, so it is not divided as a building key is, and -1
    // leaves the kind out of the search. Unknown items get the last row, which has no sound.
    const FlyKind& row = flyKindFor(itemId, -1);
    const bool gold = &row == &kFlyKinds[kGoldRow];
    // Gold is shown in hundreds: an amount of 500 reads "+5". Other rewards show the full amount.
    const int shown = gold ? amount / 100 : amount;
    HVRCommonUtils::flyUiResText("+" + std::to_string(shown), node, Vec2(140, 60), Color3B::GREEN, 2, 30);
    const Vec2 at = node->getPosition();
    // The fractions of the position are cut off before it is turned into a window point.
    const Vec2 whole(static_cast<float>(static_cast<int>(at.x)), static_cast<float>(static_cast<int>(at.y)));
    if (row.sound) HVRSoundController::sharedSound()->playEffects(row.sound);
    addTips(flyStartOf(whole), row, std::clamp(amount / 100, 1, 30), kZombieTipSpacing);
}

// --- power ball and harvest skill ---

void HVRBuildingScene::flyBall(int buildingKey, int mode, bool flag) {
    m_effectCalls.push_back({"flyBall", buildingKey, mode, flag});
    HVRBuilding* node = getBuildingNode(buildingKey);
    if (!node) return;
    const Vec2 start = onGetSceenPt(middleOf(node).x, middleOf(node).y);
    const int x = static_cast<int>(start.x), y = static_cast<int>(start.y);
    if (mode == 1) {
        onFlyTroopParticle(x, y, 1);
        return;
    }
    HVRGlobalData* data = HVRGlobalData::shared();
    auto found = data->buildings.find(buildingKey);
    // Both gains stay 0 when the building or the power of its level is not in the data.
    int increase = 0, lastExp = 0;
    if (found != data->buildings.end()) {
        auto power = found->second.powerByLevel.find(found->second.level);
        if (power != found->second.powerByLevel.end()) increase = power->second;
        lastExp = found->second.lastExp;
    }
    if (mode == 0) {
        // The total is raised before the notice goes out, so a listener that reads it sees the new
        // power.
        data->playerInfo.buildingPower += increase;
        post(notice::kCollectSoldierAddPower);
    }
    // Power without experience gives 1, the pulse alone. Experience without power gives 2, the
    // sparks alone. The remaining cases give 0, which plays both.
    const int sparkKind = lastExp < 1 ? (increase < 1 ? 0 : 1) : (increase > 0 ? 0 : 2);
    onFlyTroopParticle(x, y, sparkKind);
}

void HVRBuildingScene::onPowerADD(Ref*) {
    const int key = HVRBuildingController::getInstance()->getMaxLvBuildByType(kResearchInstituteType, 999);
    // A key of 0 stands for no such building.
    if (key != 0) flyBall(key, 1, false);
}

void HVRBuildingScene::showHarvestEffect(Ref*) {
    std::string& pending = HVRGlobalData::shared()->harvestEffectKey;
    if (pending.empty()) return;
    const std::vector<std::string> parts = HVRRecordHelpers::split(pending, "|");
    // The text is a one-time order. It is emptied as soon as it has been split, so a second call
    // or a malformed text does not run it again.
    pending.clear();
    int seconds = 0, x = 0, y = 0;
    // Exactly three whole numbers are needed: "3600|1200|800" moves the camera to 1200, 800 and
    // harvests 3600 seconds. Coordinates may be negative, the seconds may not.
    if (parts.size() != 3 || !readWholeInt(parts[0], seconds) || !readWholeInt(parts[1], x) ||
        !readWholeInt(parts[2], y) || seconds < 0) {
        logMessage("HVRBuildingScene: harvest text %s is not seconds|x|y; dropped", parts.empty() ? "" : parts[0].c_str());
        return;
    }
    onMoveToPos(static_cast<float>(x), static_cast<float>(y), 2, 0.5f, 1.0f, true, false);
    HVRBuildingController::getInstance()->addOutPut(seconds);
    post(notice::kShowSkillHarvest, String::create(std::to_string(seconds)));
}

// Gives showHarvestEffect the signature of a timer callback.
void HVRBuildingScene::scheduleHarvestEffect(float) { showHarvestEffect(nullptr); }

// --- soldiers to the drill ground ---

int HVRBuildingScene::troopGroupOf(int buildingType) {
    switch (buildingType) {
    case 425000: return 1;
    case 424000: return 2;
    case 426000: return 3;
    default: return 0;
    }
}

// Waiting soldiers carry the tags 0, 1, 2 and so on without gaps, so the first missing tag is
// their number. A gap would hide the soldiers after it.
int HVRBuildingScene::waitingTroops(int group) const {
    Node* groupNode = getLayoutMember("soldierStart" + std::to_string(group + 1));
    if (!groupNode) return 0;
    int count = 0;
    while (groupNode->getChildByTag(count)) ++count;
    return count;
}

void HVRBuildingScene::onPlayMoveTroops(int buildingKey) {
    m_effectCalls.push_back({"onPlayMoveTroops", buildingKey, 0, 0});
    const int type = buildingKey / 1000;
    const int group = troopGroupOf(type);
    Node* groupNode = getLayoutMember("soldierStart" + std::to_string(group + 1));
    Node* target = getLayoutMember("soldierEnd" + std::to_string(group + 1));
    if (!groupNode || !target) return;
    int waiting = waitingTroops(group);
    // With nobody waiting, a soldier of this type is requested and the group counted again. If
    // there is still none, nothing walks.
    if (waiting == 0) {
        beginTrainSoldier(Integer::create(type));
        waiting = waitingTroops(group);
    }
    // The soldier with the highest tag leaves, so the tags of the rest stay without gaps, as
    // waitingTroops needs.
    Node* soldier = waiting > 0 ? groupNode->getChildByTag(waiting - 1) : nullptr;
    if (!soldier) return;
    // The new tag takes the walker out of the waiting count at once, although it stays in the
    // group until its walk ends.
    soldier->setTag(kWalkingTroopTag);
    // The trainee has left: the next training shows a new one.
    m_trainees[group] = 0;
    // The soldier is a child of the group node, so the end point is turned into an offset from
    // that node. After 2 seconds of walking and half a second of fading, removeSelf takes the
    // soldier away.
    soldier->runAction(Sequence::create({MoveTo::create(2.0f, target->getPosition() - groupNode->getPosition()),
                                         FadeTo::create(0.5f, 0),
                                         CallFunc::create([this, soldier] { removeSelf(soldier); })}));
}

void HVRBuildingScene::removeSelf(Node* node) {
    if (!node) return;
    // The node leaves before the refresh, so the refresh no longer finds it in the group.
    node->removeFromParent();
    refreshSoldiers(Integer::create(1));
}

// --- experience sparks and power pulse ---

void HVRBuildingScene::onFlyTroopParticle(int x, int y, int mode) {
    m_effectCalls.push_back({"onFlyTroopParticle", x, y, mode});
    m_flyOriginX = static_cast<float>(x);
    m_flyOriginY = static_cast<float>(y);
    m_flyMode = mode;
    m_sparkWaves = 1;
    unschedule(kSparkWavesKey);
    playFlyTroopParticle(0);
    schedule([this](float dt) { playFlyTroopParticle(dt); }, 0.5f, kSparkWavesKey);
    scheduleOnce([this](float dt) { playPowerAni(dt); }, 0.1f, kPowerAniKey);
}

void HVRBuildingScene::playFlyTroopParticle(float) {
    if (m_sparkWaves < 1) {
        unschedule(kSparkWavesKey);
        m_sparkWaves = 0;
        return;
    }
    // The count drops before the pulse and the sparks, since flyPowerActiong and lastWave both
    // test for 0 to recognise the final wave.
    --m_sparkWaves;
    // Mode 2 has no power pulse and mode 1 has no sparks, while mode 0 goes through both parts.
    if (m_flyMode != 2) {
        m_powerPulses = 1;
        flyPowerActiong(nullptr);
    }
    if (m_flyMode == 1) return;
    const Vec2 origin(m_flyOriginX, m_flyOriginY);
    // The sparks end 80 points in from the left edge and 80 below the top.
    const Vec2 target(80, Director::getInstance()->getWinSize().height - 80);
    const bool lastWave = m_sparkWaves == 0;
    for (int n = 1; n <= 4; ++n) {
        char name[32];
        std::snprintf(name, sizeof name, "Collection_expF_%d", n);
        SelfParticle* spark = HVRParticleController::createParticle(name, origin);
        if (!spark) continue;
        spark->setPositionType(n == 3 ? ParticleSystem::PositionType::GROUPED : ParticleSystem::PositionType::RELATIVE);
        spark->setPosition(origin);
        addChild(spark);
        // The spark is also kept in this list until onFlyTroopEnd takes it out.
        m_troopSparks.emplace_back(spark);
        std::vector<FiniteTimeAction*> life{DelayTime::create(0.5f)};
        // The fourth spark of the last wave alone reports the arrival, so the display gets one
        // experience notice and not four.
        if (n == 4 && lastWave)
            life.push_back(CallFunc::create([this] { onFlyTroopEndToUI(String::create("exp")); }));
        life.push_back(FadeOut::create(0.2f));
        // This comes after 0.7 seconds, while the move is set for 1 second. The exponential easing
        // has covered about 99 percent of the way by then, so the cut does not show.
        life.push_back(CallFunc::create([this, spark] { onFlyTroopEnd(spark); }));
        spark->runAction(Spawn::create({EaseExponentialOut::create(MoveTo::create(1.0f, target)), Sequence::create(life)}));
    }
}

void HVRBuildingScene::onFlyTroopEnd(Ref* particle) {
    auto* spark = dynamic_cast<Node*>(particle);
    if (!spark) return;
    // This runs from a callback in the spark's own action, so a handle holds the spark while it
    // leaves its parent and the list.
    HVRSafeObject<Node> keep = spark;
    spark->stopAllActions();
    spark->removeFromParent();
    m_troopSparks.erase(std::remove_if(m_troopSparks.begin(), m_troopSparks.end(),
                                       [spark](const HVRSafeObject<Node>& held) { return held.get() == spark; }),
                        m_troopSparks.end());
}

void HVRBuildingScene::flyPowerActiong(Ref*) {
    // The pulse is reported in the last wave alone. A pulse count of 1 marks the final pulse and
    // sends "powerEnd" in place of "power".
    if (m_sparkWaves == 0) onFlyTroopEndToUI(String::create(m_powerPulses == 1 ? "powerEnd" : "power"));
    --m_powerPulses;
}

// Translates the short texts of the effects into display notices. The power notice carries "1" for
// the final pulse and "0" for an earlier one. Other texts and objects that are not strings are
// ignored.
void HVRBuildingScene::onFlyTroopEndToUI(Ref* text) {
    auto* name = dynamic_cast<String*>(text);
    if (!name) return;
    const std::string& said = name->getCString();
    if (said == "power") post(notice::kShowPowerParticle, String::create("0"));
    else if (said == "powerEnd") post(notice::kShowPowerParticle, String::create("1"));
    else if (said == "exp") post(notice::kShowExpParticle);
}

// --- spinning resource pieces ---

void HVRBuildingScene::makeFlyMc(int type, Node* parent) {
    const char* prefix = type == 1 ? "fly_money_" : type == 2 ? "fly_wood_" : type == 3 ? "fly_iron_" : nullptr;
    if (!prefix || !parent) return;
    std::vector<SpriteFrame*> frames;
    // Frames that are not in the cache are skipped, so the piece spins with those that were found.
    for (int n = 1; n <= 8; ++n) {
        if (SpriteFrame* frame = SpriteFrameCache::getInstance()->getSpriteFrameByName(prefix + std::to_string(n) + ".png")) {
            frames.push_back(frame);
        }
    }
    // A random frame as the first picture keeps pieces made together from looking alike. Without
    // frames an empty sprite takes its place.
    Sprite* piece = frames.empty() ? Sprite::create()
                                   : Sprite::createWithSpriteFrame(frames.at(static_cast<size_t>(
                                         HVRMathUtils::getRandomInt(0, static_cast<int>(frames.size()) - 1))));
    if (Texture2D* texture = piece->getTexture()) texture->setAntiAliasTexParameters();
    piece->setAnchorPoint(Vec2(0.5f, 0.5f));
    piece->setScale(1);
    // The angle is a multiple of ten from -180 to -10: a draw of 5 gives -130.
    piece->setRotation(static_cast<float>(HVRMathUtils::getRandomInt(0, 17) * 10 - 180));
    // With all eight frames one turn takes 0.56 seconds. An empty list is not animated.
    if (!frames.empty()) piece->runAction(RepeatForever::create(Animate::create(Animation::createWithSpriteFrames(frames, 0.07f))));
    parent->addChild(piece);
}
