/*
 * Drives a billboard that shows either the troop total or the hourly income of four resources,
 * depending on the kind given to create. init shows the first figures and starts a repeating
 * timer; each updateResShow recomputes them, and a risen income plays a highlight with particles.
 * The highlight ends in two steps: resourceChange lowers m_lastLevel, and the next update takes
 * that for a level rise and plays the level's sequence again. The arrays of four share one index
 * order, so they must be changed together. A tap opens the dialog that belongs to the kind.
 */
#include "view/dialog/HVRResourceInfoItem.h"

#include <cstdlib>

#include "Ext/GUI/CCBLoadFile.h"
#include "Ext/GUI/HVRBindMember.h"
#include "Ext/GUI/HVRLabelBMFont.h"
#include "Ext/HVRCommonUtils.h"
#include "Ext/HVRGATrackingController.h"
#include "Ext/HVRNotificationCenter.h"
#include "Ext/HVRNumberText.h"
#include "Ext/HVRScreenNotifications.h"
#include "controller/HVRArmyController.h"
#include "controller/HVRBuildingController.h"
#include "controller/HVRDialogController.h"
#include "controller/HVRGuideController.h"
#include "controller/HVRParticleController.h"
#include "controller/HVRSceneController.h"
#include "model/HVRGlobalData.h"
#include "model/HVRRecordHelpers.h"
#include "view/dialog/HVRCityIncome.h"
#include "view/dialog/building/HVRMainCityDlg.h"
#include "view/dialog/building/HVRTroopsDlg.h"

using namespace engine;
namespace H = HVRRecordHelpers;
namespace I = HVRCityIncome;

namespace {

// Separate keys let the end of a highlight be cancelled and restarted without touching the
// repeating update.
constexpr char kUpdateKey[] = "HVRResourceInfoItem::updateResShow";
constexpr char kChangeKey[] = "HVRResourceInfoItem::resourceChange";

// The figures in the billboard's order (food, wood, iron, stone) as resource kinds.
constexpr int kOrderKinds[4] = {3, 0, 2, 1};
// Sequence names by the same index as kOrderKinds: a rise of figure 2, iron, plays "showiron".
constexpr const char* kHighlights[4] = {"showfood", "showwood", "showiron", "showstone"};

// An unchanged text is not set again, which spares the label needless work on each timer tick.
void setText(HVRLabelBMFont* label, const std::string& text) {
    if (label && label->getString() != text) label->setString(text);
}

}  // namespace

HVRResourceInfoItem* HVRResourceInfoItem::create(int kind) {
    auto* item = new (std::nothrow) HVRResourceInfoItem();
    if (!item) return nullptr;
    return autoreleasedOrNull(item, item->init(kind));
}

// Above 1000 the tenths are cut, not rounded: 12345 gives 123 tenths and "+12.3k", and -2560000
// gives "-2.5m". Exactly 1000000 still counts as thousands, "+1000.0k". Zero gets a plus sign.
std::string HVRResourceInfoItem::numberChange(int value) {
    const std::string sign = value >= 0 ? "+" : "-";
    // Widened first, because the lowest int has no positive counterpart in 32 bits.
    const int64_t a = std::llabs(static_cast<int64_t>(value));
    if (a <= 1000) return sign + CC_CMDITOA(static_cast<int>(a));
    // Tenths of millions or of thousands, written as "%.1f" writes them.
    const int64_t tenths = a > 1000000 ? a / 100000 : a / 100;
    return sign + std::to_string(tenths / 10) + "." + std::to_string(tenths % 10) + (a > 1000000 ? "m" : "k");
}

bool HVRResourceInfoItem::init(int kind) {
    if (!HVRAniNode::init()) return false;
    if (!CCBLoadFile(kLayout, this, this)) return false;
    m_kind = kind;
    setText(m_hlabel.get(), "h");
    m_lastLevel = HVRBuildingController::getInstance()->getMainCityLv(true);
    if (kind == kTroopsKind) {
        showTroops();
        runSequence("solder");
    } else {
        // The starting figures become the baseline, so the first timer tick highlights only what
        // has risen since.
        m_last = incomes();
        showIncomes(m_last);
        runLevelSequence(m_lastLevel);
    }
    schedule([this](float dt) { updateResShow(dt); }, kUpdateSeconds, kUpdateKey);
    return true;
}

int HVRResourceInfoItem::troopsTotal() {
    int64_t total = 0;
    for (const auto& entry : HVRGlobalData::shared()->soldiers) {
        const HVRArmyInfo& army = entry.second;
        // An entry counts if either number is positive, and then both are added. The sum is kept
        // in 64 bits and only brought into int range at the end.
        if (army.free > 0 || army.march > 0) total += static_cast<int64_t>(army.free) + army.march;
    }
    return H::clampInt(total);
}

void HVRResourceInfoItem::showTroops() { setText(m_solderLabel.get(), CC_CMDITOA(troopsTotal())); }

// Works out base plus bonus for each resource. With base 1000 and effect 25, the bonus is 250 and
// the factor 1.25; a running boost of 400 adds 500, so the bonus is 750 and the figure 1750.
std::array<int, 4> HVRResourceInfoItem::incomes() {
    std::array<double, 4> bases{};
    std::array<double, 4> factors{};
    std::array<int, 4> bonus{};
    std::array<int, 4> types{};
    for (size_t i = 0; i < 4; ++i) {
        const int kind = kOrderKinds[i];
        types[i] = I::buildingType(kind);
        bases[i] = I::outPutPreH(kind);
        const float effect = HVRCommonUtils::getEffectValueByNum(I::effectNumber(kind), true);
        factors[i] = static_cast<double>(effect) / 100 + 1;
        bonus[i] = H::truncToInt(bases[i] * effect / 100);
    }
    // One walk adds every running boost to its resource, in key order.
    HVRGlobalData* data = HVRGlobalData::shared();
    const int now = data->getWorldTime();
    for (const auto& entry : data->buildings) {
        // The building's type is its key without the last three digits: 412003 gives 412.
        const int type = entry.first / 1000;
        for (size_t i = 0; i < 4; ++i) {
            if (types[i] != type) continue;
            // The bonus is cut to a whole number after each boost, not once at the end, so
            // fractions do not add up across buildings.
            if (I::boostRuns(entry.second, now))
                bonus[i] = H::truncToInt(bonus[i] + I::paraValue(entry.second) * factors[i]);
            break;
        }
    }
    std::array<int, 4> figures{};
    for (size_t i = 0; i < 4; ++i) figures[i] = H::truncToInt(bonus[i] + bases[i]);
    return figures;
}

void HVRResourceInfoItem::showIncomes(const std::array<int, 4>& figures) {
    // Must follow the order of kOrderKinds; the third figure, iron, belongs to m_stellLabel.
    HVRLabelBMFont* labels[4] = {m_foodLabel.get(), m_woodLabel.get(), m_stellLabel.get(), m_stoneLabel.get()};
    for (size_t i = 0; i < 4; ++i) setText(labels[i], numberChange(figures[i]));
}

void HVRResourceInfoItem::runSequence(const std::string& name) {
    m_lastSequence = name;
    if (AnimationManager* manager = getAnimationManager()) manager->runAnimationsForSequenceNamed(name);
}

// The stone level is tested first, so it should not lie below the iron level. With iron at 10 and
// stone at 15, level 12 plays "three" and level 15 "four".
void HVRResourceInfoItem::runLevelSequence(int level) {
    HVRBuildingController* city = HVRBuildingController::getInstance();
    if (level >= city->stoneOpenLevel())
        runSequence("four");
    else if (level >= city->ironOpenLevel())
        runSequence("three");
    else
        runSequence("two");
}

void HVRResourceInfoItem::updateResShow(float) {
    if (m_kind == kTroopsKind) {
        showTroops();
        return;
    }
    if (m_kind != kResourceKind) return;
    const std::array<int, 4> figures = incomes();
    showIncomes(figures);
    if (m_yellow) m_yellow->setVisible(true);
    if (m_red) m_red->setVisible(false);
    // Only the first risen resource in array order is highlighted. If food and iron rise in the
    // same tick, food gets the sequence; iron only changes its text, since m_last takes all the
    // new figures below.
    for (size_t i = 0; i < 4; ++i) {
        if (m_last[i] >= figures[i]) continue;
        ++m_highlights;
        runSequence(kHighlights[i]);
        showParticle();
        // A new highlight cancels the pending end of the former one, so it gets its full time.
        unschedule(kChangeKey);
        scheduleOnce([this](float dt) { resourceChange(dt); }, kHighlightSeconds, kChangeKey);
        break;
    }
    m_last = figures;
    const int level = HVRBuildingController::getInstance()->getMainCityLv(true);
    // True after a real level rise and also after resourceChange. It comes after the highlight
    // loop, so the level sequence has the last word in a tick.
    if (m_lastLevel < level) runLevelSequence(level);
    m_lastLevel = level;
}

// Makes the next update see a rise: at level 12 the stored level becomes 11, 11 < 12 plays the
// level sequence in place of the highlight, and 12 is stored again.
void HVRResourceInfoItem::resourceChange(float) { --m_lastLevel; }

// The particles hang on one batch node, which becomes a child of this item; a particle that cannot
// be made is left out.
void HVRResourceInfoItem::showParticle() {
    ParticleBatchNode* batch = HVRParticleController::createParticleBatch(nullptr);
    if (!batch) return;
    for (const char* name : {"billboard_1", "billboard_3", "billboard_4"})
        if (Node* particle = HVRParticleController::createParticle(name, Vec2::ZERO)) batch->addChild(particle);
    addChild(batch);
}

// An Integer of 1 shows the resource nodes and the "h" label, and another number hides them. A
// null or an object of another type changes nothing.
void HVRResourceInfoItem::onShowResourceInfo(Ref* sender) {
    auto* value = dynamic_cast<Integer*>(sender);
    if (!value) return;
    const bool show = value->getValue() == 1;
    for (Node* node : {m_food.get(), m_wood.get(), m_stell.get(), m_stone.get(), static_cast<Node*>(m_hlabel.get())})
        if (node) node->setVisible(show);
}

// Looks a node up by its layout name. Null means either an unknown name or a member that was not
// assigned.
Node* HVRResourceInfoItem::getMember(const std::string& member) const {
    const std::pair<const char*, Node*> members[] = {
        {"m_touchNode", m_touchNode.get()}, {"m_foodLabel", m_foodLabel.get()},   {"m_woodLabel", m_woodLabel.get()},
        {"m_stellLabel", m_stellLabel.get()}, {"m_stoneLabel", m_stoneLabel.get()}, {"m_solderLabel", m_solderLabel.get()},
        {"m_hlabel", m_hlabel.get()},       {"m_red", m_red.get()},               {"m_yellow", m_yellow.get()},
        {"m_food", m_food.get()},           {"m_wood", m_wood.get()},             {"m_stell", m_stell.get()},
        {"m_stone", m_stone.get()},
    };
    for (const auto& entry : members)
        if (member == entry.first) return entry.second;
    return nullptr;
}

bool HVRResourceInfoItem::onTouchBegan(Touch* touch, Event*) { return isTouchInside(m_touchNode.get(), touch); }

// The touch must also end inside m_touchNode, so sliding off cancels the tap. Nothing opens in the
// visit scene or during the tutorial.
void HVRResourceInfoItem::onTouchEnded(Touch* touch, Event*) {
    if (HVRSceneController::getInstance()->getCurrentSceneId() == HVRSceneController::kVisitSceneId) return;
    if (HVRGuideController::getInstance()->isInTutorial()) return;
    if (!isTouchInside(m_touchNode.get(), touch)) return;
    HVRBaseDialog* dialog = nullptr;
    const char* screen = nullptr;
    if (m_kind == kResourceKind) {
        dialog = HVRMainCityDlg::create(HVRBuildingController::kMainBuildingKey);
        screen = "BoardRsrc";
    } else if (m_kind == kTroopsKind) {
        dialog = HVRTroopsDlg::create(0);
        screen = "BoardTroops";
    }
    // Reached with null for a kind that has no dialog or when create failed; the screen change is
    // then not tracked either.
    if (!dialog) return;
    HVRDialogController::getInstance()->addDialogInView(dialog, true, false, false);
    HVRGATrackingController::changeScreen(screen, false);
}

void HVRResourceInfoItem::onEnter() {
    HVRAniNode::onEnter();
    setTouchEnabled(true);
    HVRNotificationCenter::sharedNotificationCenter()->addObserver(this, &HVRResourceInfoItem::onShowResourceInfo,
                                                                   notice::kNewPlotFinish);
}

// Undoes what onEnter set up and stops both timers before the base class exits. A highlight may
// not be pending, and the engine ignores an unknown key.
void HVRResourceInfoItem::onExit() {
    unschedule(kUpdateKey);
    unschedule(kChangeKey);
    setTouchEnabled(false);
    HVRNotificationCenter::sharedNotificationCenter()->removeObserver(this, notice::kNewPlotFinish);
    HVRAniNode::onExit();
}

// getMember answers to these same names, so a renamed node has to change in both places.
bool HVRResourceInfoItem::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_touchNode", Node*, m_touchNode);
    HVR_BIND_MEMBER("m_foodLabel", HVRLabelBMFont*, m_foodLabel);
    HVR_BIND_MEMBER("m_woodLabel", HVRLabelBMFont*, m_woodLabel);
    HVR_BIND_MEMBER("m_stellLabel", HVRLabelBMFont*, m_stellLabel);
    HVR_BIND_MEMBER("m_stoneLabel", HVRLabelBMFont*, m_stoneLabel);
    HVR_BIND_MEMBER("m_solderLabel", HVRLabelBMFont*, m_solderLabel);
    HVR_BIND_MEMBER("m_hlabel", HVRLabelBMFont*, m_hlabel);
    HVR_BIND_MEMBER("m_red", Sprite*, m_red);
    HVR_BIND_MEMBER("m_yellow", Sprite*, m_yellow);
    HVR_BIND_MEMBER("m_food", Node*, m_food);
    HVR_BIND_MEMBER("m_wood", Node*, m_wood);
    HVR_BIND_MEMBER("m_stell", Node*, m_stell);
    HVR_BIND_MEMBER("m_stone", Node*, m_stone);
    return false;
}
