/*
 * Plays a harvest effect once and then removes itself. initHarvestSkillAni loads the layout of the
 * kind and schedules onPlayEnd, which despite its name starts the show: timeline, repeated sound
 * and particles. The end of the timeline calls onDelete. Leaving the scene earlier cancels the
 * scheduled callbacks, which capture a bare this.
 */
#include "view/guiExt/HVRHarvestSkillAni.h"

#include "Ext/GUI/CCBLoadFile.h"
#include "Ext/GUI/HVRBindMember.h"
#include "controller/HVRParticleController.h"
#include "controller/HVRSoundController.h"
#include "model/HVRGlobalData.h"

using namespace engine;

namespace {

// Two keys, since the sound repeat is scheduled from within the start callback and is an entry of
// its own.
constexpr const char* kStartKey = "HVRHarvestSkillAni::onPlayEnd";
constexpr const char* kSoundKey = "HVRHarvestSkillAni::onPlayMusic";

// The drop nodes the layouts name (any other name with the prefix is taken as well).
constexpr const char* kLayoutDropNodes[] = {"m_dropNode1", "m_dropNode2", "m_dropNode3"};

}  // namespace

HVRHarvestSkillAni* HVRHarvestSkillAni::create(int kind) {
    auto* node = new (std::nothrow) HVRHarvestSkillAni();
    if (!node) return nullptr;
    return autoreleasedOrNull(node, node->initHarvestSkillAni(kind));
}

HVRHarvestSkillAni::~HVRHarvestSkillAni() = default;

std::string HVRHarvestSkillAni::layoutOf(int kind) {
    static const char* const layouts[] = {"HarvestWood", "HarvestStone", "HarvestIron", "HarvestFood"};
    return kind >= 0 && kind <= 3 ? layouts[kind] : "";
}

std::string HVRHarvestSkillAni::soundOf(int kind) {
    // Same order as the layouts: index 1 pairs HarvestStone with harvest_mithril. Extend both
    // tables and both range checks together.
    static const char* const sounds[] = {"harvest_wood", "harvest_mithril", "harvest_iron", "harvest_farm"};
    return kind >= 0 && kind <= 3 ? sounds[kind] : "";
}

bool HVRHarvestSkillAni::initHarvestSkillAni(int kind) {
    if (!HVRAniNode::init()) return false;
    m_kind = kind;
    m_soundName = soundOf(kind);
    const std::string layout = layoutOf(kind);
    // A kind outside 0 to 3 still gives a valid node, but with no layout and no sound.
    if (!layout.empty()) CCBLoadFile(layout.c_str(), this, this);
    const int delay = HVRGlobalData::shared()->getRand(0, 2);
    scheduleOnce([this](float dt) { onPlayEnd(dt); }, static_cast<float>(delay), kStartKey);
    return true;
}

void HVRHarvestSkillAni::onPlayEnd(float) {
    if (AnimationManager* manager = getAnimationManager()) {
        // Set before the run, so even a very short timeline finds it, and not at load, so a
        // sequence ending during the delay does not remove the node.
        manager->setAnimationCompletedCallback([this] { onDelete(); });
        manager->runAnimationsForSequenceNamed(kTimeline);
    }
    // Nine plays: the first one interval in, the repeat count adds eight.
    schedule([this](float dt) { onPlayMusic(dt); }, kSoundInterval, 8, 0, kSoundKey);
    for (int n = 1; n <= kParticleCount; ++n) {
        const std::string name = "Harvest_" + std::to_string(n);
        // A system that cannot be created is skipped; the others still play.
        if (Node* particle = HVRParticleController::createParticle(name, Vec2::ZERO, 0)) {
            particle->setName(name);
            addChild(particle);
        }
    }
}

void HVRHarvestSkillAni::onPlayMusic(float) {
    if (!m_soundName.empty()) HVRSoundController::sharedSound()->playEffects(m_soundName);
}

void HVRHarvestSkillAni::onDelete() {
    // The callback holds a bare this, so it is cleared before the node may go.
    if (AnimationManager* manager = getAnimationManager()) manager->setAnimationCompletedCallback(nullptr);
    removeFromParent();
}

void HVRHarvestSkillAni::onEnter() { HVRAniNode::onEnter(); }

void HVRHarvestSkillAni::onExit() {
    // Removed early: nothing more plays.
    unscheduleAllCallbacks();
    HVRAniNode::onExit();
}

SelectorResolver::MenuItemHandler HVRHarvestSkillAni::onResolveCCBCCMenuItemSelector(Ref*, const std::string&) {
    return {};
}

SelectorResolver::ControlHandler HVRHarvestSkillAni::onResolveCCBCCControlSelector(Ref*, const std::string&) {
    return {};
}

bool HVRHarvestSkillAni::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    for (const char* name : kLayoutDropNodes) hvr_bind::noteRow(name);
    // Compares the first ten characters: "m_dropNode3" matches, while a shorter name such as
    // "m_drop" differs.
    if (memberName.compare(0, std::char_traits<char>::length(kDropNodePrefix), kDropNodePrefix) != 0) return false;
    // A null node has nothing to empty, yet its name still counts as taken.
    if (node) node->removeAllChildren();
    return true;
}
