/*
 * Draws one skill of a general's skill tree and plays its effects. initCell sets the whole look
 * once, while later save notifications only rewrite the level text. A tap passes the scroll,
 * viewport and ownership tests before clickOnCell opens the skill's dialog. On a reset
 * notification flyBallAni shows a burst on the shared animation layer, and playAni follows after a
 * delay with one ball per point through launchBall. Notifications and timers are tied to the time
 * on stage by onEnter and onExit.
 */
#include "view/dialog/HVRGeneralSkillCell.h"

#include <cmath>
#include <cstdlib>
#include <new>

#include "Ext/GUI/CCBLoadFile.h"
#include "Ext/GUI/HVRBindMember.h"
#include "Ext/GUI/HVRCommonUtilsVisual.h"
#include "Ext/GUI/HVRLabel.h"
#include "Ext/GUI/HVRTouchUtils.h"
#include "Ext/HVRCommonUtils.h"
#include "Ext/HVRHeroNotifications.h"
#include "Ext/HVRLoadSprite.h"
#include "Ext/HVRMathUtils.h"
#include "Ext/HVRNotificationCenter.h"
#include "controller/HVRDialogController.h"
#include "controller/HVRParticleController.h"
#include "controller/HVRSoundController.h"
#include "model/HVRGlobalData.h"
#include "model/HVRRecordHelpers.h"
#include "view/dialog/HVRGeneralSkillInfoDlg.h"

using namespace engine;
namespace H = HVRRecordHelpers;

const Color3B HVRGeneralSkillCell::kGrey(166, 166, 166);

namespace {

// Names for the two delayed calls, so that onExit can cancel each of them.
constexpr const char* kBoomKey = "HVRGeneralSkillCell.addBoomb";
constexpr const char* kFlightKey = "HVRGeneralSkillCell.playAni";
constexpr float kFlightTopGap = 150;  ///< the balls meet this far above the animation layer

HVRNotificationCenter* notifications() { return HVRNotificationCenter::sharedNotificationCenter(); }

// The glow prefix of an unlocked active skill by its tree.
const char* glowOf(const std::string& treeId) {
    // A tree other than the two named here gets the R glow.
    if (treeId == "50001") return "SkillIconGlowB_";
    if (treeId == "50002") return "SkillIconGlowG_";
    return "SkillIconGlowR_";
}

}  // namespace

HVRGeneralSkillCell* HVRGeneralSkillCell::create(HVRGeneralSkillInfo* skill, HVRGeneralInfo* general,
                                                 Node* animationLayer, bool prerequisite) {
    // Refusing null here is what lets the other methods use m_skill and m_general without a test.
    if (!skill || !general) return nullptr;
    auto* cell = new (std::nothrow) HVRGeneralSkillCell();
    if (!cell) return nullptr;
    return autoreleasedOrNull(cell, cell->initCell(skill, general, animationLayer, prerequisite));
}

HVRGeneralSkillCell::~HVRGeneralSkillCell() {
    // The flag is set only once the sheet was taken, so a cell whose base init failed doesn't give
    // back a hold it never had.
    if (m_sheetHeld) HVRLoadSprite::doResourceByCommonIndex(kCommonSheet, false);
}

Sprite* HVRGeneralSkillCell::createSkillIcon(const std::string& skillId) {
    // Prefers an icon made for the player's shili: icon "abc" with shili 2 looks for "abc_2.png".
    // If no such frame is loaded, the skill's general icon is used.
    const std::string own = HVRCommonUtils::getPropById(skillId, "icon") + "_" +
                            std::to_string(HVRGlobalData::shared()->playerInfo.shili) + ".png";
    return HVRLoadSprite::createSprite(HVRLoadSprite::getSF(own) ? own : HVRCommonUtils::getIcon(skillId));
}

Node* HVRGeneralSkillCell::launchBall(Node* layer, Sprite* ball, const Vec2& start, const Vec2& target, float duration) {
    if (!layer) return nullptr;
    Node* holder = Node::create();
    holder->setPosition(start);
    if (ball) holder->addChild(ball, 1000);
    HVRGlobalData* data = HVRGlobalData::shared();
    // An odd draw bends the path to the left, an even one to the right.
    const bool left = data->getRand(1, 101) % 2 == 1;
    const float r1 = static_cast<float>(data->getRand(30, 61));
    const float r2 = static_cast<float>(data->getRand(30, 61));
    BezierConfig curve;
    // Both control points move to the same side, at the heights of start and target, so the path
    // bows outwards between them. With start x 200, r1 40 and a left bend, the first point lies at
    // x 160.
    curve.controlPoint1 = Vec2(left ? start.x - r1 : start.x + r1, start.y);
    curve.controlPoint2 = Vec2(left ? target.x - r2 : target.x + r2, target.y);
    curve.endPosition = target;
    const float angle = HVRMathUtils::getAngle(start, target);
    // An angle within 15 degrees of zero leaves the ball unturned; otherwise 60 degrees, for
    // example, gives a turn of 30.
    const float turn = std::fabs(angle) < 15 ? 0 : 90 - angle;
    // Flight and turn run together, with the turn done after 70 percent of the flight: 0.35 s of a
    // flight of 0.5 s.
    holder->runAction(Spawn::create({Sequence::create({BezierTo::create(duration, curve), DelayTime::create(0.05f)}),
                                     RotateTo::create(0.7f * duration, turn)}));
    layer->addChild(holder, 10000);
    return holder;
}

bool HVRGeneralSkillCell::initCell(HVRGeneralSkillInfo* skill, HVRGeneralInfo* general, Node* animationLayer,
                                   bool prerequisite) {
    if (!HVRAniNode::init()) return false;
    m_skill = skill;
    m_general = general;
    m_animationLayer = animationLayer;
    m_prerequisite = prerequisite;
    // Taken before the layout is loaded and marked at once, so the destructor gives the sheet back
    // even if that load fails.
    HVRLoadSprite::doResourceByCommonIndex(kCommonSheet, true);
    m_sheetHeld = true;
    Node* root = CCBLoadFile(kLayout, this, this);
    if (!root) return false;
    setContentSize(root->getContentSize());

    if (m_picNode) {
        m_picNode->removeAllChildrenWithCleanup(true);
        if (Sprite* icon = createSkillIcon(skill->skillId)) {
            const float width = icon->getContentSize().width;
            // Brings icons of different sizes to one width; the test avoids dividing by zero.
            if (width > 0) icon->setScale(kIconSize / width);
            m_picNode->addChild(icon);
        }
    }
    if (m_nameLabel) m_nameLabel->setString(HVRCommonUtils::getNameById(skill->skillId));
    showLevel();

    for (Node* holder : {m_particleNode.get(), m_particleNode2.get()})
        if (holder) holder->removeAllChildrenWithCleanup(true);
    // Decided here once. refresh doesn't touch it, so a changed lock state shows only in a newly
    // built cell.
    m_grey = skill->isLocked() || prerequisite;
    if (m_grey) {
        for (HVRLabel* label : {m_nameLabel.get(), m_lvLabel.get()})
            if (label) label->setColor(kGrey);
        // Has to come after the icon was added above, since it greys whatever children the picture
        // node has by now.
        if (m_picNode)
            for (Node* child : m_picNode->getChildren()) HVRCommonUtils::setSpriteGray(dynamic_cast<Sprite*>(child), true);
        if (m_skillItemBg) HVRCommonUtils::setSpriteGray(m_skillItemBg.get(), true);
    }
    // Active skills get three glow particles, for example "SkillIconGlowB_1" to
    // "SkillIconGlowB_3"; a grey cell takes the W set whatever its tree.
    if (isActiveType(skill->skillType)) {
        const std::string prefix = m_grey ? "SkillIconGlowW_" : glowOf(skill->treeId);
        for (int i = 1; i <= 3; ++i) HVRParticleController::addParticleTo(m_particleNode2.get(), prefix + std::to_string(i));
    }
    // A prerequisite cell states the points needed instead of name and level. This replaces the
    // name set above, so it must stay after it.
    if (prerequisite) {
        if (m_lvNode) m_lvNode->setVisible(false);
        if (m_nameLabel) m_nameLabel->setString(H::text("102272", {std::to_string(skill->maxPoint)}));
    }
    return true;
}

void HVRGeneralSkillCell::showLevel() {
    // Reads the skill record afresh each time: 3 of 5 points shows as "3/5".
    if (m_lvLabel) m_lvLabel->setString(std::to_string(m_skill->points) + "/" + std::to_string(m_skill->maxPoint));
}

void HVRGeneralSkillCell::onEnter() {
    HVRAniNode::onEnter();
    setTouchEnabled(true);
    // Lets a touch on the cell also reach what lies beneath, so the tree can be scrolled by
    // dragging on a skill.
    setSwallowsTouches(false);
    notifications()->addObserver(this, &HVRGeneralSkillCell::flyBallAni, notice::kSkillResetEffect);
    // Success and failure share one handler, because it shows whatever points the record holds
    // after the answer.
    notifications()->addObserver(this, &HVRGeneralSkillCell::refresh, notice::kSaveSkillSuccess);
    notifications()->addObserver(this, &HVRGeneralSkillCell::refresh, notice::kSaveSkillFail);
}

void HVRGeneralSkillCell::onExit() {
    setTouchEnabled(false);
    notifications()->removeObserver(this, notice::kSkillResetEffect);
    notifications()->removeObserver(this, notice::kSaveSkillSuccess);
    notifications()->removeObserver(this, notice::kSaveSkillFail);
    // The delayed calls capture this cell, so they are cancelled when it leaves the stage.
    unschedule(kBoomKey);
    unschedule(kFlightKey);
    HVRAniNode::onExit();
}

bool HVRGeneralSkillCell::onTouchBegan(Touch* touch, Event*) {
    // Declining the touch here means the end handler can rely on a start point inside a visible
    // cell.
    if (!m_touchLayer || !isNodeVisible(this) || !isTouchInside(m_touchLayer.get(), touch)) return false;
    m_touchStart = touch->getLocation();
    return true;
}

void HVRGeneralSkillCell::onTouchEnded(Touch* touch, Event*) {
    // A finger that moved up or down is scrolling the tree.
    if (std::fabs(touch->getLocation().y - m_touchStart.y) >= kScrollSlack) return;
    // Climbs three levels to the node that serves as the visible window of the tree, giving null
    // if a level is missing. A touch ending outside that window is ignored, even if it began on
    // the cell.
    Node* viewport = getParent() && getParent()->getParent() ? getParent()->getParent()->getParent() : nullptr;
    if (!viewport || !isTouchInside(viewport, touch)) return;
    // A general no longer among the player's generals makes the tap do nothing.
    if (HVRGlobalData::shared()->generals.count(m_general->uuid) == 0) return;
    clickOnCell();
}

void HVRGeneralSkillCell::clickOnCell() {
    HVRSoundController::sharedSound()->playEffects("ui_confirm");
    if (HVRGeneralSkillInfoDlg* dialog = HVRGeneralSkillInfoDlg::create(m_skill.get(), m_general.get()))
        HVRDialogController::getInstance()->addDialog(dialog, false, true);
}

void HVRGeneralSkillCell::refresh(Ref* object) {
    // Each cell on stage hears every save, so it compares the skill id first. An object that is
    // not a string gives null and is ignored.
    auto* id = dynamic_cast<String*>(object);
    if (id && id->getString() == m_skill->skillId) showLevel();
}

void HVRGeneralSkillCell::showUnLockEffect(float delay) {
    scheduleOnce([this](float) { addBoomb(); }, delay, kBoomKey);
}

void HVRGeneralSkillCell::addBoomb() {
    for (int i = 1; i <= 7; ++i) {
        // Effects 2, 5 and 7 go to the second particle node, the other four to the first.
        Node* holder = i == 2 || i == 5 || i == 7 ? m_particleNode2.get() : m_particleNode.get();
        HVRParticleController::addParticleTo(holder, "ScienceOut_" + std::to_string(i));
    }
}

Vec2 HVRGeneralSkillCell::flightStart() const {
    // The offset is added in the parent's space, then carried through world space into the
    // animation layer: a cell at (100, 300) starts from (190, 410) before conversion. Without a
    // parent or layer that local point is returned unconverted.
    const Vec2 local = getPosition() + Vec2(90, 110);
    if (!getParent() || !m_animationLayer) return local;
    return m_animationLayer->convertToNodeSpace(getParent()->convertToWorldSpace(local));
}

void HVRGeneralSkillCell::flyBallAni(Ref*) {
    if (m_skill->points <= 0 || !m_animationLayer) return;
    // The count is copied now because the balls start 0.4 s later; a reset that empties the record
    // in between doesn't change how many fly.
    m_ballCount = m_skill->points;
    Node* burst = Node::create();
    burst->setPosition(flightStart());
    for (int i = 1; i <= 8; ++i) HVRParticleController::addParticleTo(burst, "CrownUp_" + std::to_string(i));
    m_animationLayer->addChild(burst, 10000);
    scheduleOnce([this](float) { playAni(); }, 0.4f, kFlightKey);
}

void HVRGeneralSkillCell::playAni() {
    if (!m_animationLayer) return;
    // Worked out again instead of reusing the burst's place, so the balls start from the cell even
    // if the tree has scrolled meanwhile.
    const Vec2 start = flightStart();
    const Vec2 target(320, m_animationLayer->getContentSize().height + kFlightTopGap);
    for (int k = 0; k < m_ballCount; ++k) {
        Sprite* ball = HVRLoadSprite::createSprite("skill_fly_ball.png");
        // Shrinking and fading wait 0.3 s and take 0.5 s, so a ball is invisible after 0.8 s
        // however long its flight lasts.
        ball->runAction(Spawn::create({Sequence::create({DelayTime::create(0.3f), ScaleTo::create(0.5f, 0.3f)}),
                                       Sequence::create({DelayTime::create(0.3f), FadeOut::create(0.5f)})}));
        // All balls start together, but each flies 0.04 s longer than the one before, which
        // strings them out. With 10 balls the flights last 0.5 to 0.86 s; from 11 on the base
        // drops to 0.35 s, so the last of 20 takes 1.11 s.
        const float duration = k * 0.04f + (m_ballCount < 11 ? 0.5f : 0.35f);
        launchBall(m_animationLayer, ball, start, target, duration);
    }
}

// Called by the loader during initCell. A node the layout doesn't name stays null, which is why
// the drawing code tests its members before use.
bool HVRGeneralSkillCell::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_picNode", Node*, m_picNode);
    HVR_BIND_MEMBER("m_lvLabel", HVRLabel*, m_lvLabel);
    HVR_BIND_MEMBER("m_nameLabel", HVRLabel*, m_nameLabel);
    HVR_BIND_MEMBER("m_touchLayer", Node*, m_touchLayer);
    HVR_BIND_MEMBER("m_particleNode", Node*, m_particleNode);
    HVR_BIND_MEMBER("m_particleNode2", Node*, m_particleNode2);
    HVR_BIND_MEMBER("m_skillItemBg", Sprite*, m_skillItemBg);
    HVR_BIND_MEMBER("m_lvNode", Node*, m_lvNode);
    return false;
}
