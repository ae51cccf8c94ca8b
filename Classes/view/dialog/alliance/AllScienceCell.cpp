/*
 * Shows one alliance science as a tile and handles its taps. initTile() builds the fixed parts
 * once, and onUpdateInfo() then picks the state to show: finished, in research, ready for
 * research, locked or open for donations. A push notification with the tile's science id runs
 * onUpdateInfo() again while the tile is on stage. m_counting connects it with the one-second
 * timer: onUpdateInfo() sets it when a research runs, and onEnterFrame() clears it when the time
 * is up. The science record is looked up anew at each use and may be absent.
 */
#include "view/dialog/alliance/AllScienceCell.h"

#include <algorithm>
#include <cmath>
#include <new>

#include "Ext/GUI/CCBLoadFile.h"
#include "Ext/GUI/CCStarBar.h"
#include "Ext/GUI/HVRBindMember.h"
#include "Ext/GUI/HVRClipNode.h"
#include "Ext/GUI/HVRCommonUtilsVisual.h"
#include "Ext/GUI/HVRLabel.h"
#include "Ext/GUI/HVRTouchUtils.h"
#include "Ext/HVRCityNotifications.h"
#include "Ext/HVRCommonUtils.h"
#include "Ext/HVRLoadSprite.h"
#include "Ext/HVRNotificationCenter.h"
#include "Ext/HVRTextHelpers.h"
#include "controller/HVRDialogController.h"
#include "controller/HVRParticleController.h"
#include "controller/HVRScienceController.h"
#include "model/HVRAllianceScienceInfo.h"
#include "model/HVRGlobalData.h"
#include "model/HVRRecordHelpers.h"

using namespace engine;
using HVRRecordHelpers::text;

namespace {

constexpr const char* kTileCountdownKey = "al-science-countdown";
// Compared with a strict >, so the research button needs rank 4 or higher.
constexpr int kResearchRank = 3;
const Size kClipSize(500, 60);
const Size kBarSize(340, 23);

HVRAllianceScienceInfo* tileScience(int id) { return HVRScienceController::getInstance()->getAllianceScience(id); }

void showNode(Node* node, bool visible) {
    if (node) node->setVisible(visible);
}

Sprite* tileIcon(const std::string& icon, float size, bool grey) {
    Sprite* sprite = HVRLoadSprite::createSprite(icon + ".png");
    if (!sprite) return nullptr;
    HVRCommonUtils::setSpriteMaxSize(sprite, size);
    if (grey) HVRCommonUtils::setSpriteGray(sprite, true);
    return sprite;
}

}  // namespace

AllScienceCell* AllScienceCell::create(int floor, int scienceId, bool locked) {
    auto* cell = new (std::nothrow) AllScienceCell();
    if (!cell) return nullptr;
    return autoreleasedOrNull(cell, cell->initTile(floor, scienceId, locked));
}

// The bar shrinks with the time left: from 100 to 500 with 100 left, 100 / 400 of 340 gives 85.
// The clamp holds the width within 0 to 340 even if the clock is before the start or past the
// finish, and an empty or negative span returns 0 before the division.
float AllScienceCell::timeBarWidth(double left, double start, double finish) {
    const double span = finish - start;
    if (span <= 0) return 0;
    return static_cast<float>(kTimeBarWidth * std::clamp(left / span, 0.0, 1.0));
}

bool AllScienceCell::initTile(int floor, int scienceId, bool locked) {
    if (!CCIFTouchNode::init()) return false;
    if (Node* root = CCBLoadFile(kLayout, this, this)) setContentSize(root->getContentSize());
    m_floor = floor;
    m_scienceId = scienceId;
    m_locked = locked;
    // Touches also pass on to the nodes behind, so a drag that begins on a tile can still scroll
    // the list.
    setSwallowsTouches(false);
    HVRAllianceScienceInfo* science = tileScience(scienceId);
    if (m_nameLabel) m_nameLabel->setString(science ? text(science->name) : std::string());
    if (m_iconNode) {
        m_iconNode->removeAllChildren();
        if (Sprite* background = HVRLoadSprite::createSprite("allianceKejiBg.png")) {
            HVRCommonUtils::setSpriteMaxSize(background, 112);
            background->setPosition(Vec2(-2, -4));
            m_iconNode->addChild(background, -1);
        }
        if (science)
            if (Sprite* icon = tileIcon(science->icon, 120, locked)) m_iconNode->addChild(icon);
    }
    if (m_researshLabel) m_researshLabel->setString(text("115165"));
    if (m_masterLabel) {
        m_masterLabel->setFntFile("Arial_Gradient.fnt");
        m_masterLabel->setString("Master");
    }
    // Reset before onUpdateInfo(false) at the end, which sets it again if a research is running.
    m_counting = false;
    if (m_starNode) {
        // One star per donation step of the science; a negative count or a missing science is
        // taken as 0.
        if (CCStarBar* stars = CCStarBar::createStarBar(science ? std::max(science->donate, 0) : 0, false)) {
            m_starNode->addChild(stars);
            m_starBar = stars;
        }
    }
    showNode(m_yesTouchNode.get(), false);
    showNode(m_masterLabel.get(), false);
    if (m_clipBarNode) {
        // The clip node works as the time bar: onEnterFrame() changes its width, and the two bar
        // pictures inside stay as they are and are cut off at its edge.
        if (HVRClipNode* clip = HVRClipNode::create(kClipSize)) {
            clip->setAnchorPoint(Vec2::ZERO);
            m_clipBarNode->addChild(clip);
            m_clip = clip;
            if (Scale9Sprite* first = HVRLoadSprite::createScale9Sprite("UI_jindutiao.png")) {
                first->setPreferredSize(kBarSize);
                first->setAnchorPoint(Vec2::ZERO);
                first->setPosition(Vec2::ZERO);
                clip->addChild(first);
            }
            if (Scale9Sprite* second = HVRLoadSprite::createScale9Sprite("UI_jindutiao.png")) {
                second->setPreferredSize(kBarSize);
                second->setAnchorPoint(Vec2::ZERO);
                second->setColor(Color3B(118, 116, 223));
                // The second bar starts at 272 and is 340 * 0.8 = 272 wide. As the countdown makes
                // the clip at most 340 wide, no more than the first 68 of it shows then.
                second->setPosition(Vec2(272, 0));
                second->setScaleX(0.8f);
                clip->addChild(second);
            }
        }
    }
    // Comes last because it works on the star bar, the clip and the hidden button prepared above.
    onUpdateInfo(false);
    return true;
}

void AllScienceCell::onEnter() {
    CCIFTouchNode::onEnter();
    setTouchEnabled(true);
    HVRNotificationCenter::sharedNotificationCenter()->addObserver(this, &AllScienceCell::onSciencePush,
                                                                   notice::kAlSciencePush);
    // onExit() drops the timers, so the countdown is scheduled anew whenever the tile comes on
    // stage. Without a running research its ticks do nothing.
    startCountdown();
}

void AllScienceCell::onExit() {
    HVRNotificationCenter::sharedNotificationCenter()->removeObserver(this, notice::kAlSciencePush);
    setTouchEnabled(false);
    unscheduleAllCallbacks();
    CCIFTouchNode::onExit();
}

void AllScienceCell::startCountdown() {
    // Removing the old timer first keeps a single one under this key and starts a full second from
    // now.
    unschedule(kTileCountdownKey);
    schedule([this](float dt) { onEnterFrame(dt); }, 1.0f, kTileCountdownKey);
}

void AllScienceCell::onSciencePush(Ref* object) {
    auto* id = dynamic_cast<Integer*>(object);
    // The push carries a science id and reaches every tile on stage, so each one reacts to its own
    // id only; an object of another type is ignored.
    if (id && id->getValue() == m_scienceId) onUpdateInfo(true);
}

// The states are tested in a fixed order and the first match wins: top level, research running,
// fully donated, locked, then plain donation progress. With animate the time bar comes in with an
// effect, as after a push; without it the bar stands there at once.
void AllScienceCell::onUpdateInfo(bool animate) {
    HVRAllianceScienceInfo* science = tileScience(m_scienceId);
    if (!science) return;
    if (m_lvLabel) m_lvLabel->setString(text("102272", {std::to_string(science->level)}));
    // The nodes of the special states are hidden and the normal ones shown first, so a tile that
    // leaves a state does not keep its nodes. The casts give the list a single element type, which
    // the loop needs.
    for (Node* node : {static_cast<Node*>(m_timeBarNode.get()), static_cast<Node*>(m_timeRotationBGSpr1.get()),
                       static_cast<Node*>(m_timeRotationBGSpr2.get()), static_cast<Node*>(m_masterLabel.get())})
        showNode(node, false);
    for (Node* node : {m_starNode.get(), m_lvNode.get(), static_cast<Node*>(m_nameLabel.get())}) showNode(node, true);
    CCStarBar* stars = m_starBar.get();
    const float progress = static_cast<float>(science->currentPro);

    if (science->level >= science->maxLevel) {
        showNode(m_masterLabel.get(), true);
        showNode(m_starNode.get(), false);
        if (stars) stars->setProgress(science->star, progress, true);
        return;
    }
    const double now = HVRGlobalData::shared()->getWorldTime();
    // A finish time that is still ahead means a research is running; it leads from the current
    // level to the next, such as 4 to 5, and the time bar takes the place of stars, level and
    // name.
    if (science->finishTime > now) {
        m_counting = true;
        if (m_curLvLabel) m_curLvLabel->setString(text("102272", {std::to_string(science->level)}));
        if (m_nextLvLabel) m_nextLvLabel->setString(text("102272", {std::to_string(science->level + 1)}));
        for (Node* node : {m_lvNode.get(), static_cast<Node*>(m_nameLabel.get()), m_starNode.get()}) showNode(node, false);
        if (animate) {
            playTimeBarAnimation();
        } else {
            showNode(m_timeBarNode.get(), true);
            // Fills in text and width now; the timer alone would leave them unset for the first
            // second.
            onEnterFrame(0);
        }
        if (stars) stars->setProgress(science->star, progress, false);
        return;
    }
    // Ready for research: the last step is full and the stars have reached the number of steps.
    // Lower ranks see the full stars but no button.
    if (science->currentPro >= science->needPro && science->star == science->donate) {
        if (HVRGlobalData::shared()->playerInfo.allianceInfo.rank > kResearchRank) {
            // The shrink effect after a research start leaves the button at scale 0.1, so it needs
            // its full size back before it is shown again.
            if (m_yesTouchNode) m_yesTouchNode->setScale(1);
            showNode(m_yesTouchNode.get(), true);
        }
        if (stars) stars->setProgress(science->star, progress, true);
        return;
    }
    if (m_locked) {
        // The lock opens here once the alliance's points reach the science's own mark, with 500
        // needed and 500 held being enough. The icon is then made again because the old one was
        // greyed.
        if (HVRScienceController::getInstance()->getTotalAllScPoints() >= science->points) {
            m_locked = false;
            if (m_iconNode) {
                m_iconNode->removeAllChildren();
                if (Sprite* icon = tileIcon(science->icon, 130, false)) m_iconNode->addChild(icon);
            }
        }
        return;
    }
    if (stars) stars->setProgress(science->star, progress, false);
}

void AllScienceCell::onEnterFrame(float) {
    if (!m_counting) return;
    HVRAllianceScienceInfo* science = tileScience(m_scienceId);
    // A science that is no longer found counts as 0 seconds left and so ends the countdown.
    const double left = science ? science->finishTime - HVRGlobalData::shared()->getWorldTime() : 0;
    if (left > 0) {
        if (m_timeLabel) m_timeLabel->setString(CC_SECTOA(static_cast<int>(left)));
        if (m_clip) m_clip->setContentSize(Size(timeBarWidth(left, science->startTime, science->finishTime), kClipSize.height));
        return;
    }
    // Time is up: the timer is removed and the bar emptied. A later research gets a new timer from
    // startCountdown() in playTimeBarAnimation().
    unschedule(kTileCountdownKey);
    m_counting = false;
    if (m_clip) m_clip->setContentSize(Size(0, kClipSize.height));
}

void AllScienceCell::playTimeBarAnimation() {
    showNode(m_timeRotationBGSpr2.get(), true);
    if (m_timeRotationBGSpr1) {
        m_timeRotationBGSpr1->setVisible(true);
        m_timeRotationBGSpr1->setRotation(-90);
        m_timeRotationBGSpr1->runAction(RotateTo::create(0.3f, 0));
    }
    if (!m_timeBarNode) return;
    m_timeBarNode->setVisible(true);
    // The wait of 0.3 s matches the turn of the background above. After the fade, 0.5 s in all,
    // the timer starts afresh and one step runs at once, so text and bar are current.
    m_timeBarNode->runAction(Sequence::create({DelayTime::create(0.3f), FadeIn::create(0.2f), CallFunc::create([this] {
                                                   startCountdown();
                                                   onEnterFrame(0);
                                               })}));
}

bool AllScienceCell::onTouchBegan(Touch* touch, Event*) {
    // The button is tested before the tile area and grows as a sign of the press. A hidden button
    // is passed over, and a touch outside both areas is refused, so onTouchEnded() does not
    // follow.
    if (m_yesTouchNode && m_yesTouchNode->isVisible() && isTouchInside(m_yesTouchNode.get(), touch)) {
        m_yesTouchNode->setScale(1.2f);
    } else if (!m_touchNode || !isTouchInside(m_touchNode.get(), touch)) {
        return false;
    }
    m_touchY = static_cast<int>(touch->getLocation().y);
    return true;
}

void AllScienceCell::onTouchEnded(Touch* touch, Event*) {
    // Worked out before the next line resets the scale, so the hit test runs on the button as the
    // finger sees it.
    const bool onButton = m_yesTouchNode && m_yesTouchNode->isVisible() && isTouchInside(m_yesTouchNode.get(), touch);
    // Done before the early returns below, so a press that turns into a drag does not leave the
    // button enlarged.
    if (m_yesTouchNode) m_yesTouchNode->setScale(1);
    if (std::abs(static_cast<int>(touch->getLocation().y) - m_touchY) > kMoveLimit) return;
    // Comes before the button test, so a locked tile gives the hint wherever it is tapped.
    if (m_locked) {
        HVRCommonUtils::flyHint("", "", text("115806"), 2, 3.0f);
        return;
    }
    if (onButton) {
        // If the controller does not start the research, the button stays in place and no effect
        // plays.
        if (!HVRScienceController::getInstance()->startResearchAllSc(m_scienceId)) return;
        const std::pair<const char*, int> glows[] = {{"UIGlow_1", kGlowTag1}, {"UIGlow_2", kGlowTag2}};
        for (const auto& [name, tag] : glows)
            if (SelfParticle* glow = HVRParticleController::addParticleTo(m_yesTouchNode.get(), name, Vec2(25, 25), 99))
                glow->setTag(tag);
        // The glows are children of the button and shrink with it to a tenth in 0.2 s; the
        // callback then hides the button and removes them by their tags.
        m_yesTouchNode->runAction(
                Sequence::create({ScaleTo::create(0.2f, 0.1f), CallFunc::create([this] { hideResearchGlow(); })}));
        return;
    }
    if (HVRDialogController* dialogs = HVRDialogController::getInstance()) {
        Dictionary* args = Dictionary::create();
        args->setObject(Integer::create(m_scienceId), "scienceId");
        dialogs->openDialog("HVRAllianceScienceDonateDlg", args, false, true);
    }
    HVRAllianceScienceInfo* science = tileScience(m_scienceId);
    // With lowNum at 0 or below, the tap also starts a donation refresh for this science, after
    // the call that opens the dialog; with 1 or more it does not.
    if (science && science->lowNum <= 0) HVRScienceController::getInstance()->startDonateRefresh(m_scienceId);
}

void AllScienceCell::hideResearchGlow() {
    if (!m_yesTouchNode) return;
    m_yesTouchNode->setVisible(false);
    // Removing the glows by tag leaves the button's other children alone, and they do not pile up
    // when the button is used again.
    for (int tag : {kGlowTag1, kGlowTag2}) m_yesTouchNode->removeChildByTag(tag);
}

bool AllScienceCell::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_nameLabel", HVRLabel*, m_nameLabel);
    HVR_BIND_MEMBER("m_touchNode", Node*, m_touchNode);
    HVR_BIND_MEMBER("m_iconNode", Node*, m_iconNode);
    HVR_BIND_MEMBER("m_yesTouchNode", Node*, m_yesTouchNode);
    HVR_BIND_MEMBER("m_starNode", Node*, m_starNode);
    HVR_BIND_MEMBER("m_lvNode", Node*, m_lvNode);
    HVR_BIND_MEMBER("m_lvLabel", HVRLabel*, m_lvLabel);
    HVR_BIND_MEMBER("m_curLvLabel", HVRLabel*, m_curLvLabel);
    HVR_BIND_MEMBER("m_nextLvLabel", HVRLabel*, m_nextLvLabel);
    HVR_BIND_MEMBER("m_timeLabel", HVRLabel*, m_timeLabel);
    HVR_BIND_MEMBER("m_masterLabel", HVRLabel*, m_masterLabel);
    HVR_BIND_MEMBER("m_researshLabel", HVRLabel*, m_researshLabel);
    HVR_BIND_MEMBER("m_timeBarNode", Node*, m_timeBarNode);
    HVR_BIND_MEMBER("m_clipBarNode", Node*, m_clipBarNode);
    HVR_BIND_MEMBER("m_timeRotationBGSpr1", Sprite*, m_timeRotationBGSpr1);
    HVR_BIND_MEMBER("m_timeRotationBGSpr2", Sprite*, m_timeRotationBGSpr2);
    return false;
}
