/*
 * Shows one science in the research tree and keeps it current from two sides. refreash() runs on
 * creation and on finish notices and draws the level, icon and locked look; onEnterFrame() runs
 * once a second and handles unlocking, the research animation, the affordability colours and the
 * lock picture. Both look the science up by id on each call and share m_drawn, m_unlocked and
 * m_state, and onEnterFrame() depends on the lists that refreash() splits out when the cell
 * unlocks. The timer, touches and observers live from onEnter() to onExit().
 */
#include "view/dialog/building/HVRScienceCell.h"

#include <cmath>
#include <new>

#include "Ext/GUI/CCBLoadFile.h"
#include "Ext/GUI/HVRBindMember.h"
#include "Ext/GUI/HVRCommonUtilsVisual.h"
#include "Ext/GUI/HVRLabel.h"
#include "Ext/GUI/HVRTouchUtils.h"
#include "Ext/HVRCityNotifications.h"
#include "Ext/HVRCommonUtils.h"
#include "Ext/HVRLoadSprite.h"
#include "Ext/HVRNotificationCenter.h"
#include "controller/HVRBuildingController.h"
#include "controller/HVRDialogController.h"
#include "controller/HVRParticleController.h"
#include "controller/HVRSoundController.h"
#include "controller/HVRTaskController.h"
#include "model/HVRDictReader.h"
#include "model/HVRGlobalData.h"
#include "model/HVRRecordHelpers.h"
#include "view/dialog/building/HVRScienceDlg.h"
#include "view/dialog/building/HVRSciencePairs.h"

using namespace engine;
namespace H = HVRRecordHelpers;

namespace {

// These two belong together: only the cell of this science can show the quest highlight, and only
// while the recommended quest has the id below.
constexpr int kQuestScience = 700200;
constexpr const char* kQuestId = "2402502";
const Color3B kGreyText(120, 120, 120);
const Color3B kEnoughText(147, 170, 196);
const Color3B kShortText(196, 8, 32);

// The science's record; null when the table lacks it (no record is added).
const HVRScienceItemInfo* record(int scienceId) {
    // The pointer leads into the shared map, so callers look it up anew each time and do not store
    // it.
    const auto& sciences = HVRGlobalData::shared()->science.scienceMap;
    const auto found = sciences.find(scienceId);
    return found == sciences.end() ? nullptr : &found->second;
}

bool researching(const HVRScienceItemInfo& science) {
    // The end second itself no longer counts: with cdTime 1000, time 999 is still researching and
    // time 1000 is not.
    return static_cast<long long>(science.cdTime - HVRGlobalData::shared()->getWorldTime()) > 0;
}

}  // namespace

HVRScienceCell* HVRScienceCell::create(int scienceId, SpriteBatchNode* batch1, SpriteBatchNode* batch2, int x, int y) {
    auto* cell = new (std::nothrow) HVRScienceCell();
    if (!cell) return nullptr;
    return autoreleasedOrNull(cell, cell->init(scienceId, batch1, batch2, x, y));
}

HVRScienceCell::~HVRScienceCell() = default;

bool HVRScienceCell::init(int scienceId, SpriteBatchNode* batch1, SpriteBatchNode* batch2, int x, int y) {
    m_scienceId = scienceId;
    m_batch1 = batch1;
    m_batch2 = batch2;
    m_x = x;
    m_y = y;
    Node* root = CCBLoadFile(kLayout, this, this);
    if (!root) return false;
    setContentSize(root->getContentSize());
    if (const HVRScienceItemInfo* science = record(scienceId))
        if (m_nameLabel) m_nameLabel->setString(science->getName());
    HVRBuildingController* city = HVRBuildingController::getInstance();
    const int key = city->getMaxLvBuildByType(kResearchBuildingType, 999);
    // The level is read only after hasBuilding() confirms the key; otherwise it is 0. It is taken
    // once, and the lock test in onEnterFrame() uses this value for the cell's whole life.
    m_buildingLevel = key != 0 && city->hasBuilding(key) ? city->getFunbuildById(key).level : 0;
    // The order matters: refreash() sets m_unlocked and fills the need and condition lists that
    // onEnterFrame() reads. The direct call then colours the cell at once instead of after the
    // timer's first second.
    refreash(nullptr);
    onEnterFrame(0);
    return true;
}

// The maximum is tested first, so it hides the other states. "researching" comes from m_state,
// which onEnterFrame() sets, so it can trail the record by up to a second. An id without a record
// gives "missing".
std::string HVRScienceCell::stateName() const {
    const HVRScienceItemInfo* science = record(m_scienceId);
    if (!science) return "missing";
    if (science->level >= science->maxLevel && science->maxLevel > 0) return "max";
    if (!m_unlocked) return "locked";
    return m_state == kResearching ? "researching" : "available";
}

void HVRScienceCell::playAnimation(const char* name) {
    m_lastAnimation = name;
    if (AnimationManager* manager = getAnimationManager()) manager->runAnimationsForSequenceNamed(name);
}

void HVRScienceCell::showIcon(bool grey) {
    const HVRScienceItemInfo* science = record(m_scienceId);
    if (!m_picNode || !science) return;
    // Emptied first so that a repeated call, such as the grey icon giving way to the coloured one,
    // replaces the picture instead of stacking a second one.
    m_picNode->removeAllChildren();
    Sprite* icon = Sprite::createWithSpriteFrame(HVRLoadSprite::loadResource(science->getIcon()));
    if (!icon) return;
    HVRCommonUtils::setSpriteMaxSize(icon, kIconSide, true);
    if (grey) HVRCommonUtils::setSpriteGray(icon, true);
    m_picNode->addChild(icon);
}

void HVRScienceCell::refreash(Ref* object) {
    const HVRScienceItemInfo* science = record(m_scienceId);
    if (!science) return;
    // Any other object, or null, makes this a plain redraw: the cast yields null and justFinished
    // stays false. A finish notice for another science therefore refreshes the texts without
    // particles.
    auto* finished = dynamic_cast<Integer*>(object);
    const bool justFinished = finished && finished->getValue() == m_scienceId;
    if (justFinished && m_particleNode) {
        m_particleNode->removeAllChildren();
        for (int i = 1; i <= 8; ++i)
            HVRParticleController::addParticleTo(m_particleNode.get(), HVRCommonUtils::format("%s%d", "ScienceOut_", i));
    }
    if (m_lvLabel) m_lvLabel->setString(std::to_string(science->level) + "/" + std::to_string(science->maxLevel));
    // Reaching the top level takes precedence: a science that just finished at 5/5 plays
    // "Complete", one at 4/5 plays the fade-out.
    if (science->level == science->maxLevel) playAnimation("Complete");
    else if (justFinished) playAnimation("ResearchFadeOut_Yellow");

    // Unlocking is one-way. Once drawn unlocked, a cell gets only the level text and animations
    // above and never returns to the locked branch.
    if (m_drawn && m_unlocked) return;
    // A science with at least one level counts as unlocked whatever getCondition() returns.
    const bool locked = science->level <= 0 && science->getCondition() > 0;
    if (locked) {
        // The grey look is applied once, although refreash() may run many times while the science
        // stays locked.
        if (!m_drawn) {
            m_drawn = true;
            showIcon(true);
            if (m_bg) HVRCommonUtils::setSpriteGray(m_bg.get(), true);
            if (m_nameLabel) m_nameLabel->setColor(kGreyText);
            if (m_lvLabel) m_lvLabel->setColor(kGreyText);
            m_state = kLocked;
        }
        m_unlocked = false;
    } else {
        showIcon(false);
        m_drawn = true;
        m_unlocked = true;
        m_needs = H::split(science->researchNeed, "|");
        m_conditions = H::split(science->buildingCondition, "|");
        // Starting from kIdle lets onEnterFrame() notice a research already running and play its
        // fade-in.
        m_state = kIdle;
    }
    if (!m_white_2) return;
    HVRQuestInfo* quest = HVRTaskController::getInstance()->getRecommendQuest(false);
    // Without a recommended quest this science's highlight is left as it is; cells of other
    // sciences hide theirs.
    if (m_scienceId == kQuestScience && quest) {
        if (quest->itemId == kQuestId) {
            m_white_2->setVisible(true);
            playAnimation("Task");
        } else {
            m_white_2->setVisible(false);
        }
    } else if (m_scienceId != kQuestScience) {
        m_white_2->setVisible(false);
    }
}

void HVRScienceCell::onEnterFrame(float) {
    const HVRScienceItemInfo* science = record(m_scienceId);
    if (!science || science->level == science->maxLevel) return;
    if (!m_unlocked) {
        // refreash() redraws the cell as unlocked if its own condition test agrees; the colours
        // follow on the next tick.
        if (science->CanResearch()) refreash(nullptr);
        return;
    }
    if (researching(*science)) {
        // Guards the fade-in so that it plays once per research and not every second. The last
        // line of this method leaves kResearching again, which arms it for the next one.
        if (m_state != kResearching) {
            m_state = kResearching;
            if (m_particleNode) m_particleNode->removeAllChildren();
            playAnimation("ResearchFadeIn_Yellow");
        }
        return;
    }
    bool enough = true;
    for (const std::string& entry : m_needs) {
        int type = 0, amount = 0;
        // An entry without its two numbers asks for nothing.
        if (!HVRSciencePairs::readPair(entry, type, amount)) continue;
        if (!HVRCommonUtils::isEnoughResourceByType(type, amount)) enough = false;
    }
    // Needs and conditions combine differently: every need must be met, but one met condition is
    // enough to lift the lock. Only the last three digits are compared, so with building level 15
    // the entry 403012 (12) lifts it and 403020 (20) does not. An empty list means no lock.
    bool lock = !m_conditions.empty();
    for (const std::string& entry : m_conditions)
        if (H::parseInt(entry) % 1000 <= m_buildingLevel) lock = false;
    // The lock is only a picture; a tap still opens the detail dialog.
    if (m_lockSpr) m_lockSpr->setVisible(lock);
    const Color3B colour = enough ? kEnoughText : kShortText;
    if (m_nameLabel) m_nameLabel->setColor(colour);
    if (m_lvLabel) m_lvLabel->setColor(colour);
    if (m_state == kResearching || m_state == kLocked) m_state = kIdle;
}

void HVRScienceCell::setAttention() {
    auto* frame = Scale9Sprite::createWithSpriteFrame(HVRLoadSprite::loadResource("rect.png"));
    if (!frame) return;
    const float width = frame->getContentSize().width;
    // Scaled by width alone, so the frame keeps its proportions: a cell 120 wide and a frame 40
    // wide give 3. The check avoids dividing by zero.
    if (width > 0) frame->setScale(getContentSize().width / width);
    frame->setPosition(getContentSize().width / 2, getContentSize().height / 2);
    frame->setOpacity(0);
    addChild(frame);
    auto* blink = Sequence::create({FadeIn::create(0.3f), FadeOut::create(0.3f)});
    // Five blinks of 0.6 seconds make 3 seconds, after which the frame removes itself.
    frame->runAction(Sequence::create({Repeat::create(blink, 5), RemoveSelf::create()}));
}

void HVRScienceCell::onEnter() {
    HVRAniNode::onEnter();
    // The key must equal the one given to unschedule() in onExit().
    schedule([this](float dt) { onEnterFrame(dt); }, 1.0f, "HVRScienceCell::onEnterFrame");
    setTouchEnabled(true);
    HVRNotificationCenter* centre = HVRNotificationCenter::sharedNotificationCenter();
    centre->addObserver(this, &HVRScienceCell::refreash, notice::kScienceResearchFinish);
    centre->addObserver(this, &HVRScienceCell::onStateNotice, notice::kScienceCellState);
}

void HVRScienceCell::onExit() {
    unschedule("HVRScienceCell::onEnterFrame");
    setTouchEnabled(false);
    HVRNotificationCenter* centre = HVRNotificationCenter::sharedNotificationCenter();
    centre->removeObserver(this, notice::kScienceResearchFinish);
    centre->removeObserver(this, notice::kScienceCellState);
    if (m_picNode) m_picNode->removeAllChildren();
    if (m_batch1) m_batch1->removeAllChildren();
    if (m_batch2) m_batch2->removeAllChildren();
    HVRAniNode::onExit();
}

bool HVRScienceCell::onTouchBegan(Touch* touch, Event*) {
    // The touch must lie in both nodes, so a part of the cell scrolled out of the list area does
    // not react. Until setTouchNode() is called the cell takes no touches.
    if (!m_touchNode || !isTouchInside(m_touchNode, touch) || !isTouchInside(m_mainNode.get(), touch)) return false;
    m_touchStartY = touch->getLocation().y;
    return true;
}

void HVRScienceCell::onTouchEnded(Touch* touch, Event*) {
    // Pressed at 300 and released at 312 is a tap; released at 320 it is a scroll. Sideways
    // movement is not measured.
    if (std::fabs(touch->getLocation().y - m_touchStartY) >= kTapLimit) return;
    HVRNotificationCenter::sharedNotificationCenter()->postNotification(
        notice::kGuideIndexChange, String::create(HVRCommonUtils::format("SC2_%d", m_scienceId)));
    HVRSoundController::sharedSound()->playEffects("ui_confirm");
    if (HVRScienceDlg* dialog = HVRScienceDlg::create(m_scienceId)) {
        ++m_detailOpens;
        HVRDialogController::getInstance()->addDialog(dialog, false, true);
    }
}

SelectorResolver::MenuItemHandler HVRScienceCell::onResolveCCBCCMenuItemSelector(Ref*, const std::string&) { return {}; }

SelectorResolver::ControlHandler HVRScienceCell::onResolveCCBCCControlSelector(Ref*, const std::string&) { return {}; }

bool HVRScienceCell::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_picNode", Node*, m_picNode);
    HVR_BIND_MEMBER("m_mainNode", Node*, m_mainNode);
    HVR_BIND_MEMBER("m_nameLabel", HVRLabel*, m_nameLabel);
    HVR_BIND_MEMBER("m_lvLabel", HVRLabel*, m_lvLabel);
    HVR_BIND_MEMBER("m_bg", Sprite*, m_bg);
    HVR_BIND_MEMBER("m_lockSpr", Sprite*, m_lockSpr);
    HVR_BIND_MEMBER("m_particleNode", Node*, m_particleNode);
    HVR_BIND_MEMBER("m_white_2", Sprite*, m_white_2);
    return false;
}
