/*
 * Shows one medal and reacts to taps on it. The cell stores only the medal's id and the mode, and
 * looks the record up in the achievement controller each time it needs it. setData draws
 * everything from that record and ends with the particles, which are built again when the cell
 * enters the scene. Selection works through a notification: the tapped cell posts it, every cell
 * on stage hides its frame, and the tapped one then shows its own again.
 */
#include "view/dialog/achievement/HVRMedalCell.h"

#include <map>
#include <vector>

#include "Ext/GUI/CCBLoadFile.h"
#include "Ext/GUI/HVRBindMember.h"
#include "Ext/GUI/HVRCommonUtilsVisual.h"
#include "Ext/GUI/HVRTouchUtils.h"
#include "Ext/HVRCommonUtils.h"
#include "Ext/HVRNotificationCenter.h"
#include "Ext/HVRQuestNotifications.h"
#include "controller/HVRAchievementController.h"
#include "controller/HVRParticleController.h"
#include "model/HVRDictReader.h"
#include "model/HVRGlobalData.h"
#include "model/HVRMedalInfo.h"
#include "model/HVRRecordHelpers.h"
#include "view/dialog/achievement/HVRMedalNode.h"

using namespace engine;

namespace {

constexpr int kParticleSets = 2;        ///< "Achievement_1" and "Achievement_2"
constexpr float kParticleScale = 1.3f;

// Takes four consecutive floats from first on; those past the end count as 0. From a set of six,
// first = 4 gives (set[4], set[5], 0, 0).
Color4F colourAt(const std::vector<float>& set, size_t first) {
    auto at = [&](size_t i) { return i < set.size() ? set[i] : 0.0f; };
    return Color4F(at(first), at(first + 1), at(first + 2), at(first + 3));
}

// The name of the medal's achievement series: the text of "type" of its achievement's item.
std::string seriesName(const HVRMedalInfo& medal) {
    return HVRRecordHelpers::text(HVRDictReader::getString(HVRRecordHelpers::dbItem(medal.achievement), "type"));
}

}  // namespace

HVRMedalCell* HVRMedalCell::create(const std::string& id, int mode, Node* visibleArea) {
    auto* cell = new (std::nothrow) HVRMedalCell();
    if (!cell) return nullptr;
    return autoreleasedOrNull(cell, cell->initCell(id, mode, visibleArea));
}

bool HVRMedalCell::initCell(const std::string& id, int mode, Node* visibleArea) {
    if (!CCIFTouchNode::init()) return false;
    if (Node* root = CCBLoadFile(kLayout, this, this)) setContentSize(root->getContentSize());
    // Lets a touch that starts on a medal reach other listeners too, such as a list that scrolls.
    setSwallowsTouches(false);
    setData(id, mode, visibleArea);
    return true;
}

// Looks the medal up anew on each call, so no pointer to a record is kept between calls. Returns
// null for an empty id, and callers also test for null in case the controller does not know the
// id.
HVRMedalInfo* HVRMedalCell::record() const {
    HVRAchievementController* achievements = HVRAchievementController::getInstance();
    if (m_id.empty()) return nullptr;
    return m_mode == 1 ? achievements->getOtherMedal(m_id) : achievements->getMyMedal(m_id);
}

void HVRMedalCell::setData(const std::string& id, int mode, Node* visibleArea) {
    m_id = id;
    m_mode = mode;
    m_visibleArea = visibleArea;
    // The frame marks the medal stored as the player's current one, on the own wall only. The test
    // for an empty id keeps a cell without a medal from matching an empty medalId.
    if (m_rectSp) m_rectSp->setVisible(mode == 0 && !id.empty() && id == HVRGlobalData::shared()->medalId);
    const HVRMedalInfo* medal = record();
    // A missing record is drawn as a medal of level 0 that was not obtained.
    const bool obtained = medal && medal->obtained;
    const int level = medal ? medal->level : 0;
    if (m_medalIcon) {
        const std::string icon = medal ? medal->iconMain : std::string();
        // The fallback picture serves both a missing icon name and a frame that cannot be set.
        if (icon.empty() || !m_medalIcon->setSpriteFrame(icon)) m_medalIcon->setSpriteFrame(kFallbackIcon);
        // Set on each call in both directions, so a cell refilled with an obtained medal loses its
        // grey.
        HVRCommonUtils::setSpriteGray(m_medalIcon.get(), !obtained);
    }
    // obtained is true only if medal is not null, so the name is read only from an existing
    // record.
    if (m_nameTTF) m_nameTTF->setString(obtained ? medal->name : HVRRecordHelpers::text("137406"));
    // Level 5 still shows five stars; level 6 hides them and shows "X6".
    const bool special = level >= kFirstSpecialLevel;
    if (m_speStarNode) m_speStarNode->setVisible(special);
    if (m_starNode) m_starNode->setVisible(!special);
    if (special) {
        if (m_speStarTTF) m_speStarTTF->setString("X" + std::to_string(level));
    } else if (m_starNode) {
        const std::vector<Node*>& stars = m_starNode->getChildren();
        // Relies on the star sprites being the first children, in order. An obtained medal of
        // level 3 lights children 0 to 2 and leaves 3 and 4 off; one not obtained has all five
        // off. Children after the fifth are not touched.
        for (size_t i = 0; i < stars.size() && i < static_cast<size_t>(kStars); ++i)
            if (auto* star = dynamic_cast<Sprite*>(stars[i]))
                star->setSpriteFrame(static_cast<int>(i) < level && obtained ? kStarOn : kStarOff);
    }
    // Comes after m_id and m_mode are set, because it looks the record up through them.
    addParticle();
}

void HVRMedalCell::addMedalParticles(Node* holder, const std::string& id, const Vec2& at, float scale) {
    if (!holder) return;
    // Removes every child, not just particles, so the holder must be a node used for nothing else.
    // This also makes repeated calls replace the particles instead of piling them up.
    holder->removeAllChildren();
    std::map<int, std::vector<float>> colours;
    HVRAchievementController::getInstance()->getMedalIconColor(id, colours);
    for (int k = 1; k <= kParticleSets; ++k) {
        SelfParticle* particle = HVRParticleController::createParticle("Achievement_" + std::to_string(k));
        if (!particle) continue;
        particle->setAnchorPoint(Vec2(0.5f, 0.5f));
        particle->setPosition(at);
        // The sets are keyed from 1, like the particle names. A key that was not filled in gives
        // an empty vector, which colourAt turns into zeros.
        const std::vector<float>& set = colours[k];
        // Floats 0 to 3 of the set are the start colour and 4 to 7 the end colour.
        particle->setStartColor(colourAt(set, 0));
        particle->setEndColor(colourAt(set, 4));
        particle->setScale(scale);
        holder->addChild(particle);
    }
}

void HVRMedalCell::addParticle() {
    if (!m_touchNode) return;
    // Done before the record is checked, so a cell that changes to a medal not obtained also loses
    // the old particles.
    m_touchNode->removeAllChildren();
    const HVRMedalInfo* medal = record();
    if (!medal || !medal->obtained) return;
    const Size area = m_touchNode->getContentSize();
    // Puts the particles in the middle of the touch node, which is both the tap area and their
    // holder.
    addMedalParticles(m_touchNode.get(), m_id, Vec2(area.width / 2, area.height / 2), kParticleScale);
}

void HVRMedalCell::onEnter() {
    CCIFTouchNode::onEnter();
    // setData may already have added particles; addParticle empties the node first, so there is
    // still one set.
    addParticle();
    setTouchEnabled(true);
    HVRNotificationCenter::sharedNotificationCenter()->addObserver(this, &HVRMedalCell::onOtherSelected,
                                                                   notice::kMedalCellTouch);
}

void HVRMedalCell::onExit() {
    // Pairs with the registration in onEnter, so a cell off stage is not called back.
    HVRNotificationCenter::sharedNotificationCenter()->removeObserver(this, notice::kMedalCellTouch);
    setTouchEnabled(false);
    CCIFTouchNode::onExit();
}

// Runs for the tapped cell as well, since it observes the same notification.
void HVRMedalCell::onOtherSelected(Ref*) {
    if (m_rectSp) m_rectSp->setVisible(false);
}

bool HVRMedalCell::onTouchBegan(Touch* touch, Event*) {
    if (!isVisible() || m_id.empty() || !m_touchNode || !isTouchInside(m_touchNode.get(), touch)) return false;
    // Cells scrolled out of the list's area still exist and could lie under other controls, so the
    // touch must also be inside that area.
    if (m_visibleArea && !isTouchInside(m_visibleArea, touch)) return false;
    m_touchStart = touch->getLocation();
    return true;
}

void HVRMedalCell::onTouchEnded(Touch* touch, Event*) {
    // Only the distance between start and end counts: 10 points is still a tap, 11 is taken as a
    // drag and ignored.
    if (touch->getLocation().distance(m_touchStart) > kTapSlack) return;
    const HVRMedalInfo* medal = record();
    if (!medal) return;
    std::string message;
    if (medal->obtained && m_mode == 0) {
        // Built before the notification goes out, so the record is not read again after other code
        // has run.
        message = HVRRecordHelpers::text("137407", {medal->name});
        // Set before posting, so that an observer reading it already finds the new choice.
        HVRMedalNode::selectedMedalId = m_id;
        // Holds a reference to this cell during the post, because an observer might remove it from
        // the list while m_rectSp is still needed below.
        HVRSafeObject<HVRMedalCell> keep(this);
        HVRNotificationCenter::sharedNotificationCenter()->postNotification(notice::kMedalCellTouch);
        // Must follow the post, which has just hidden this cell's frame along with the others.
        if (m_rectSp) m_rectSp->setVisible(true);
    } else {
        // Reached for a medal not yet obtained and for any medal on another player's wall; the
        // text names the achievement series it belongs to.
        message = HVRRecordHelpers::text("137408", {seriesName(*medal)});
    }
    HVRCommonUtils::flyHint("", "", message, 0, 3.0f, 0, false, 0);
}

SelectorResolver::MenuItemHandler HVRMedalCell::onResolveCCBCCMenuItemSelector(Ref*, const std::string&) { return {}; }

SelectorResolver::ControlHandler HVRMedalCell::onResolveCCBCCControlSelector(Ref*, const std::string&) { return {}; }

// Called while the layout loads in initCell, before setData uses the members. The strings must
// match the layout's names; a part that was not bound stays null and setData skips it.
bool HVRMedalCell::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_medalIcon", Sprite*, m_medalIcon);
    HVR_BIND_MEMBER("m_nameTTF", Label*, m_nameTTF);
    HVR_BIND_MEMBER("m_speStarTTF", Label*, m_speStarTTF);
    HVR_BIND_MEMBER("m_speStarNode", Node*, m_speStarNode);
    HVR_BIND_MEMBER("m_starNode", Node*, m_starNode);
    HVR_BIND_MEMBER("m_touchNode", Node*, m_touchNode);
    HVR_BIND_MEMBER("m_rectSp", Sprite*, m_rectSp);
    return false;
}
