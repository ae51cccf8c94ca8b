/*
 * Replays a battle with three keyed timers over unit lists that init builds by way of setView and
 * initBattle. updateSequence gathers time and calls playRoundStep, which takes the next entry of
 * the sequence list, links the fighting units and then posts the results to observers. checkEnd
 * watches the troops; it and playRoundStep both finish through endBattle, where m_ended lets only
 * the first call act. A replay notice runs destory, parses the report again and calls initBattle,
 * which relies on the emptied lists that setView made.
 */
#include "scene/battle/BattleScene.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "Ext/GUI/CCBLoadFile.h"
#include "Ext/GUI/HVRBindMember.h"
#include "Ext/GUI/HVRLabel.h"
#include "Ext/HVRBattleNotifications.h"
#include "Ext/HVRLoadSprite.h"
#include "Ext/HVRMathUtils.h"
#include "Ext/HVRNotificationCenter.h"
#include "controller/HVRDialogController.h"
#include "controller/HVRSceneController.h"
#include "controller/HVRSoundController.h"
#include "model/HVRGlobalData.h"
#include "scene/battle/BattleUnit.h"
#include "scene/battle/HVRBattleManager.h"
#include "scene/battle/HVRBattleObjectManager.h"
#include "view/dialog/HVRBattleResulDlg.h"

using namespace engine;

namespace {

// Each timer is stopped by the key it was scheduled with. The result timer has a key of its own,
// which unscheduleTimers leaves out, so stopping the replay does not cancel the dialog.
constexpr const char* kSequenceKey = "BattleScene::updateSequence";
constexpr const char* kCheckEndKey = "BattleScene::checkEnd";
constexpr const char* kSoldierOrderKey = "BattleScene::updateSoldierOrder";
constexpr const char* kResultKey = "BattleScene::showBattleResult";

BattleUnit* unitAt(const Array* units, size_t i) { return static_cast<BattleUnit*>(units->objectAtIndex(i)); }

// A side stands while one of its troop units other than a tower has troops.
bool sideStands(const Array* units) {
    if (!units) return false;
    for (Ref* object : *units) {
        auto* unit = static_cast<BattleUnit*>(object);
        if (unit->getBhero() && unit->getBhero()->getCurrForces() > 0 && unit->getArmType() != 100) return true;
    }
    return false;
}

void standEndlessly(const Array* units) {
    if (!units) return;
    for (Ref* object : *units) static_cast<BattleUnit*>(object)->playAnimation(SOLDIER_STAND, nullptr, BattleSoldier::kEndless, 0);
}

float roundSeconds() { return HVRGlobalData::shared()->replaySpeed * 0.8f; }

}  // namespace

BattleScene::BattleScene()
    : m_touch(this, false, [this](EventListenerTouchOneByOne* listener) {
          listener->onTouchBegan = [this](Touch* touch, Event* event) { return onTouchBegan(touch, event); };
      }) {}

BattleScene::~BattleScene() = default;

BattleScene* BattleScene::create() {
    auto* scene = new BattleScene();
    return autoreleasedOrNull(scene, scene->init());
}

bool BattleScene::init() {
    if (!Layer::init()) return false;
    HVRBattleObjectManager* battle = HVRBattleObjectManager::shared();
    if (!battle->getResDict()) battle->setResDict(Dictionary::create());
    // Loading the layout hands its nodes to onAssignCCBMemberVariable, so it must come before the
    // first use of m_battleNode. A node the layout lacks stays null, hence the null tests on these
    // members.
    CCBLoadFile(kLayout, this, this);
    HVRSoundController::sharedSound()->playBGMusic("m_city");
    m_touch.setEnabled(true);
    for (HVRSafeObject<Node>* made : {&m_jianNode, &m_bloodNode}) {
        *made = Node::create();
        (*made)->setAnchorPoint(Vec2(0.5f, 0.5f));
        (*made)->setPosition(Vec2::ZERO);
        if (m_battleNode) m_battleNode->addChild(made->get());
    }
    Dictionary* sheets = Dictionary::create();
    Array* soldierSheets = Array::create();
    sheets->setObject(soldierSheets, "soldier");
    HVRLoadSprite::loadResourceBySceneId(2, sheets);
    // An entry already in the dictionary is kept; the new sheets are stored only when there is
    // none.
    if (!battle->getResDict()->objectForKey("soldier")) battle->getResDict()->setObject(soldierSheets, "soldier");
    setView();
    return true;
}

void BattleScene::setView() {
    m_arrAttackers = Array::create();
    m_arrDefenders = Array::create();
    m_attGenerals = Array::create();
    m_defGenerals = Array::create();
    const int h = static_cast<int>(Director::getInstance()->getWinSize().height);
    m_camera = HVRViewport::create();
    if (m_camera) {
        m_camera->setViewPortTarget(m_battleNode.get());
        m_camera->setSceneSize(1280, h);
        // The bound is the half of the window from h / 2 upwards: a height of 720 gives y 360 and
        // height 360. With both zoom limits at 1 the scale is fixed.
        m_camera->setWorldBound(Rect(0, static_cast<float>(h / 2), 1280, static_cast<float>(h / 2)));
        m_camera->setZoomLimitationMax(1.0f);
        m_camera->setZoomLimitationMin(1.0f);
        m_camera->setIsAutoZoom(false);
        addChild(m_camera.get(), 0);
        if (m_battleNode) m_camera->updatePosition(Vec2(-320, static_cast<float>(h / 2)), false, 1.0f, true);
    }
    // Fetched before initBattle starts the timers, since playRoundStep treats a null list as
    // having no rounds and would only count idle steps.
    m_sequenceList = HVRBattleObjectManager::shared()->getBattleSequences();
    initBattle();
}

// Appends one unit per hero to the given list; a null player or hero list adds nothing. The list
// itself must exist already.
void BattleScene::addUnits(HVRBattlePlayer* player, int side, bool generals, Array* into) {
    Array* heroes = player ? (generals ? player->getGenerals() : player->getMember()) : nullptr;
    if (!heroes) return;
    const int n = static_cast<int>(heroes->count());
    for (int i = 0; i < n; ++i) {
        auto* hero = static_cast<HVRBattleHero*>(heroes->objectAtIndex(static_cast<size_t>(i)));
        int col = 0, row = 0;
        if (generals) {
            // Spreads the generals around column 0 by position number: with 5 of them, position 0
            // gets (2 - 0) * 10 = 20 and position 4 gets -20.
            col = (n / 2 - hero->getPostion()) * 10;
            row = side == 1 ? 120 : 30;
        } else {
            // Troops line up in list order, each side growing away from the other: side 1 takes
            // rows 100, 105, 110 and side 0 takes 50, 45, 40.
            row = side == 1 ? 100 + 5 * i : 50 - 5 * i;
        }
        HVRSafeObject<HVRBattleGrid> grid(HVRBattleGrid::create(col, row));
        Vec2 home = HVRMathUtils::getPosByGrid(grid.get());
        if (generals || side == 1) home.y -= 30;
        BattleUnit* unit = BattleUnit::create();
        if (!unit) continue;
        unit->setSoldierNode(m_soldierNode.get());
        addChild(unit);
        unit->setSide(side);
        unit->setKind(generals ? 1 : 0);
        unit->setHomePoint(home);
        // This is the number by which getUnitByIndex finds the unit when a result names it.
        unit->setPos(hero->getPostion());
        unit->setBhero(hero);
        // initData takes no arguments, so whatever it needs from the unit has to be set above.
        unit->initData();
        unit->playAnimation(SOLDIER_STAND, nullptr, BattleSoldier::kEndless, 0);
        into->addObject(unit);
    }
}

// Starts a replay from round 0, for the first showing and for every repeat. addUnits appends, so
// the unit lists must be empty here or the old units would stay in them beside the new ones.
void BattleScene::initBattle() {
    HVRBattleObjectManager* battle = HVRBattleObjectManager::shared();
    addUnits(battle->getDefender(), 1, false, m_arrDefenders.get());
    addUnits(battle->getDefender(), 1, true, m_defGenerals.get());
    addUnits(battle->getAttacker(), 0, false, m_arrAttackers.get());
    addUnits(battle->getAttacker(), 0, true, m_attGenerals.get());
    m_step = 0;
    m_elapsed = 0;
    m_idleSteps = 0;
    m_ended = false;
    // Ticks more often than the shortest round, about 0.27 s, so that updateSequence can measure
    // rounds of changing length without being scheduled again.
    schedule([this](float dt) { updateSequence(dt); }, 0.1f, kSequenceKey);
    schedule([this](float dt) { checkEnd(dt); }, 0.5f, kCheckEndKey);
    schedule([this](float dt) { updateSoldierOrder(dt); }, 0.3f, kSoldierOrderKey);
}

// Looks through the troop lists only, so a general is not found; if two units share a number, the
// first one wins.
BattleUnit* BattleScene::getUnitByIndex(int side, int pos) const {
    const Array* units = side == 0 ? m_arrAttackers.get() : m_arrDefenders.get();
    if (!units) return nullptr;
    for (Ref* object : *units) {
        auto* unit = static_cast<BattleUnit*>(object);
        if (unit->getPos() == pos) return unit;
    }
    return nullptr;
}

void BattleScene::linkAttack(const HVRBattleResult* result) {
    const bool attackerActs = result->actorSide == 0;
    // Position numbers are per side, so they are sorted by side first. With actorSide 1, actorPos
    // 3 and targetPos 2, the attacker is unit 2 of side 0, the defender is unit 3 of side 1, and
    // the defender becomes the actor.
    BattleUnit* attacker = getUnitByIndex(0, attackerActs ? result->actorPos : result->targetPos);
    BattleUnit* defender = getUnitByIndex(1, attackerActs ? result->targetPos : result->actorPos);
    // An entry naming a unit the field does not hold links nothing.
    if (!attacker || !defender) return;
    BattleUnit* actor = attackerActs ? attacker : defender;
    BattleUnit* target = attackerActs ? defender : attacker;
    // The same pair can meet again in a later round, so the target is added only once.
    if (!actor->getEnemyList()->containsObject(target)) actor->getEnemyList()->addObject(target);
    Array* own = actor->getSoldiers();
    Array* theirs = target->getSoldiers();
    if (!own || !theirs) return;
    // A defending unit of arm type 100 acts through its first soldier alone, which gets all the
    // target's soldiers as enemies.
    if (!attackerActs && actor->getArmType() == 100 && own->count() > 0)
        static_cast<BattleSoldier*>(own->objectAtIndex(0))->addArrayToEnemy(theirs);
    if (actor->getArmType() == 3 || actor->getArmType() == 4) {
        // Soldiers pair off by index as far as both sides reach, and the actor's surplus picks at
        // random. With 5 against 3, soldiers 0 to 2 take their counterparts, while 3 and 4 each
        // draw an index between 0 and 2. With no targets neither loop runs.
        const size_t k = std::min(own->count(), theirs->count());
        for (size_t i = 0; i < k; ++i)
            static_cast<BattleSoldier*>(own->objectAtIndex(i))->addOneEnemy(static_cast<BattleSoldier*>(theirs->objectAtIndex(i)));
        for (size_t i = k; i < own->count() && theirs->count() > 0; ++i) {
            const int pick = HVRMathUtils::getRandomInt(0, static_cast<int>(theirs->count()) - 1);
            static_cast<BattleSoldier*>(own->objectAtIndex(i))
                ->addOneEnemy(static_cast<BattleSoldier*>(theirs->objectAtIndex(static_cast<size_t>(pick))));
        }
    }
}

void BattleScene::updateSequence(float dt) {
    m_elapsed += dt;
    if (m_elapsed < roundSeconds()) return;
    // Subtracting instead of zeroing keeps the remainder, so rounds don't drift. At most one step
    // is played per tick: if 0.85 s has gathered when the round shrinks to 0.27 s, the surplus is
    // worked off over the next ticks.
    m_elapsed -= roundSeconds();
    playRoundStep();
}

void BattleScene::playRoundStep() {
    // Observers run inside the posts below and may let go of the scene; this reference keeps it
    // alive until the method returns.
    HVRSafeObject<BattleScene> self(this);
    HVRNotificationCenter* centre = HVRNotificationCenter::sharedNotificationCenter();
    const int count = m_sequenceList ? static_cast<int>(m_sequenceList->count()) : 0;
    if (m_step < count) {
        auto* sequence = static_cast<HVRBattleSequenceObject*>(m_sequenceList->objectAtIndex(static_cast<size_t>(m_step)));
        // Counted before the posts, so m_step is already the number of the round being broadcast,
        // starting at 1.
        ++m_step;
        HVRSafeObject<Array> results(sequence->getResults());
        if (results) {
            for (Ref* object : *results) {
                auto* result = static_cast<HVRBattleResult*>(object);
                // Linking comes before the post, so the units' enemies are in place when observers
                // get the result.
                if (result->type == "gj") linkAttack(result);
                centre->postNotification(notice::kBattleSequenceResult, result);
            }
        }
        centre->postNotification(notice::kBattleSequenceIndex);
    } else {
        // m_step stops at the length of the list, so these steps are counted apart. With 12
        // entries and a max round of 12, steps 13 to 17 are idle and the 17th ends the replay.
        ++m_idleSteps;
    }
    const int maxRound = HVRBattleObjectManager::shared()->getMaxRound();
    if (m_step <= maxRound) {
        if (m_sLabel) m_sLabel->setString("round:" + std::to_string(m_step));
        showArmyForce();
    } else if (m_step > maxRound + 5) {
        unschedule(kSequenceKey);
    }
    // No side fell by the report's end: the replay ends as a fallen side would end it.
    if (!m_ended && (m_idleSteps >= kIdleStepsToEnd || m_step > maxRound + 5)) endBattle();
}

void BattleScene::checkEnd(float) {
    if (sideStands(m_arrAttackers.get()) && sideStands(m_arrDefenders.get())) return;
    endBattle();
}

void BattleScene::endBattle() {
    if (m_ended) return;
    // Set before anything else, so a later call from the other path can't schedule a second dialog
    // or restart the standing animation.
    m_ended = true;
    unschedule(kCheckEndKey);
    // Both sides may still stand when the rounds simply ran out, so each is tested by itself.
    if (sideStands(m_arrAttackers.get())) standEndlessly(m_arrAttackers.get());
    if (sideStands(m_arrDefenders.get())) standEndlessly(m_arrDefenders.get());
    unscheduleTimers();
    scheduleOnce([this](float dt) { showBattleResult(dt); }, 2.0f, kResultKey);
}

void BattleScene::unscheduleTimers() {
    unschedule(kSequenceKey);
    unschedule(kSoldierOrderKey);
    unschedule(kCheckEndKey);
}

void BattleScene::showBattleResult(float) {
    if (HVRBattleResulDlg* dialog = HVRBattleResulDlg::create())
        HVRDialogController::getInstance()->addDialogInView(dialog, true, false, false);
}

void BattleScene::updateSoldierOrder(float) {
    for (const Array* units : {m_arrAttackers.get(), m_arrDefenders.get()}) {
        if (!units) continue;
        for (Ref* object : *units) {
            auto* unit = static_cast<BattleUnit*>(object);
            // Units without troops are skipped, and the generals are not in these lists at all.
            if (unit->getBhero() && unit->getBhero()->getCurrForces() > 0) unit->updateSoldierOrder();
        }
    }
}

void BattleScene::showArmyForce() {
    if (!m_forceNode) return;
    const size_t a = m_arrAttackers ? m_arrAttackers->count() : 0;
    const size_t d = m_arrDefenders ? m_arrDefenders->count() : 0;
    // The 2 stands for the headings. With 2 attackers and 3 defenders there are 7 lines at y 365,
    // 342, 319, 296, 273, 250 and 227, the fourth being the second heading.
    const size_t count = a + d + 2;
    // Line i of the list: the attackers' heading, their units, the defenders' heading, theirs. Made
    // one at a time on the stack: the step runs every round and frees many small objects, which a
    // large allocation here would make the allocator sweep.
    struct Line {
        char text[64];
        float y;
        bool heading;
    };
    auto lineAt = [&](size_t i, bool withText) {
        // Zeroed, so unit lines keep heading false and a line built without its text holds an
        // empty string.
        Line line{};
        const BattleUnit* unit = nullptr;
        if (i == 0) {
            std::snprintf(line.text, sizeof line.text, "attack army force");
            line.y = 365;
            line.heading = true;
        } else if (i <= a) {
            unit = unitAt(m_arrAttackers.get(), i - 1);
            line.y = 342.f - 23.f * static_cast<float>(i - 1);
        } else if (i == a + 1) {
            std::snprintf(line.text, sizeof line.text, "def army force");
            line.y = 342.f - 23.f * static_cast<float>(a);
            line.heading = true;
        } else {
            unit = unitAt(m_arrDefenders.get(), i - a - 2);
            line.y = 342.f - 23.f * static_cast<float>(a + 1 + (i - a - 2));
        }
        if (unit && withText)
            std::snprintf(line.text, sizeof line.text, "pos=%d,force=%d", unit->getPos(),
                          unit->getBhero() ? unit->getBhero()->getCurrForces() : 0);
        return line;
    };

    // The list of the last step, line for line, takes the new texts; any other is made anew.
    const auto& shown = m_forceNode->getChildren();
    bool same = shown.size() == count;
    for (size_t i = 0; same && i < shown.size(); ++i) {
        auto* label = dynamic_cast<HVRLabel*>(shown[i]);
        const Line line = lineAt(i, false);
        // The exact float comparison works because the label got its y from this same formula. The
        // tag tells headings from unit lines, and the cast proves the type that the static_cast
        // below relies on.
        same = label && label->getPositionY() == line.y && label->getTag() == (line.heading ? 1 : 0);
    }
    if (same) {
        for (size_t i = 0; i < count; ++i) {
            auto* label = static_cast<HVRLabel*>(shown[i]);
            const Line line = lineAt(i, true);
            if (label->getString() != line.text) label->setString(std::string(line.text));
        }
        return;
    }
    m_forceNode->removeAllChildrenWithCleanup(true);
    for (size_t i = 0; i < count; ++i) {
        const Line line = lineAt(i, true);
        HVRLabel* label = HVRLabel::create(line.text, 22);
        // A label that fails leaves the list short, so the count differs at the next step and the
        // whole list is made again.
        if (!label) continue;
        label->setAnchorPoint(Vec2(0, 0.5f));
        label->setPosition(Vec2(-306, line.y));
        if (line.heading) label->setColor(Color3B(255, 0, 0));
        label->setTag(line.heading ? 1 : 0);
        m_forceNode->addChild(label);
    }
}

void BattleScene::replay(Ref*) {
    HVRSafeObject<BattleScene> self(this);
    if (m_forceNode) m_forceNode->removeAllChildrenWithCleanup(true);
    destory();
    if (m_soldierNode) m_soldierNode->removeAllChildrenWithCleanup(true);
    // Has to come before initBattle, which takes both players from the battle manager to build the
    // units.
    HVRBattleManager::shared()->parseBattleReport();
    initBattle();
}

void BattleScene::destory() {
    HVRSafeObject<BattleScene> self(this);
    // Also drops a result dialog still waiting for its 2 s, so a replay started in that time isn't
    // interrupted by it.
    unscheduleAllCallbacks();
    for (const HVRSafeObject<Array>* held : {&m_arrAttackers, &m_arrDefenders, &m_attGenerals, &m_defGenerals}) {
        if (!*held) continue;
        // Holds the list through the loop, even if a unit's removal leads to the member being
        // replaced. The list is emptied afterwards but kept, because initBattle fills the same one
        // again.
        HVRSafeObject<Array> units(held->get());
        for (Ref* object : *units) {
            auto* unit = static_cast<BattleUnit*>(object);
            unit->destory();
            unit->removeFromParentAndCleanup(true);
        }
        units->removeAllObjects();
    }
    if (m_soldierNode) m_soldierNode->removeAllChildrenWithCleanup(true);
}

void BattleScene::closeBattle() {
    // Units and timers go first, so none of them runs on while the scene changes.
    destory();
    HVRSceneController* scenes = HVRSceneController::getInstance();
    scenes->addGUI();
    scenes->gotoScene(1, false, true, -1);
}

void BattleScene::goBackMainScene(Ref*, Control::EventType) { closeBattle(); }

// A smaller value means shorter rounds. It is kept in the shared global data, and nothing in this
// class sets it back when a battle is replayed.
void BattleScene::onX1click(Ref*, Control::EventType) { HVRGlobalData::shared()->replaySpeed = 1.0f; }
void BattleScene::onX2click(Ref*, Control::EventType) { HVRGlobalData::shared()->replaySpeed = 0.5f; }
void BattleScene::onX3click(Ref*, Control::EventType) { HVRGlobalData::shared()->replaySpeed = 0.33333334f; }

void BattleScene::onEnter() {
    Layer::onEnter();
    m_touch.setEnabled(true);
    // Paired with removeObserver in onExit, so the scene answers replay notices only while it is
    // on stage.
    HVRNotificationCenter::sharedNotificationCenter()->addObserver(this, &BattleScene::replay, notice::kBattleReplayBattle);
}

void BattleScene::onExit() {
    if (m_battleNode) m_battleNode->removeAllChildrenWithCleanup(true);
    m_touch.setEnabled(false);
    HVRNotificationCenter::sharedNotificationCenter()->removeObserver(this, notice::kBattleReplayBattle);
    unscheduleAllCallbacks();
    Layer::onExit();
}

bool BattleScene::onTouchBegan(Touch*, Event*) { return true; }

SelectorResolver::MenuItemHandler BattleScene::onResolveCCBCCMenuItemSelector(Ref*, const std::string&) { return {}; }

// Names not listed here get an empty handler. The strings have to match the selector names in the
// layout.
SelectorResolver::ControlHandler BattleScene::onResolveCCBCCControlSelector(Ref* target, const std::string& selectorName) {
    HVR_BIND_SELECTOR_TARGET_CHECK();
    HVR_BIND_CONTROL_SELECTOR("onGoBackSelector", goBackMainScene);
    HVR_BIND_CONTROL_SELECTOR("onX1click", onX1click);
    HVR_BIND_CONTROL_SELECTOR("onX2click", onX2click);
    HVR_BIND_CONTROL_SELECTOR("onX3click", onX3click);
    return {};
}

bool BattleScene::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_gobackBtn", ControlButton*, m_gobackBtn);
    // The layout's name for this node has no m_ prefix, unlike the field and the other names here.
    HVR_BIND_MEMBER("centerNode", Node*, m_centerNode);
    HVR_BIND_MEMBER("m_battleNode", Node*, m_battleNode);
    HVR_BIND_MEMBER("m_bgNode", Node*, m_bgNode);
    HVR_BIND_MEMBER("m_soldierNode", Node*, m_soldierNode);
    HVR_BIND_MEMBER("m_forceNode", Node*, m_forceNode);
    HVR_BIND_MEMBER("m_sLabel", HVRLabel*, m_sLabel);
    return false;
}
