/*
 * Plays a reward burst of resource icons and then clears itself away. init loads the layout, whose
 * binding collects the drop nodes, and puts an icon on those that belong to the multiple. onEnter
 * runs the matching timeline and a delayed sound; the timeline's completion calls onPlayEnd, which
 * sends the icons to the resource counter or fades them out. removeSelf ends the sequence, timed
 * to follow the last icon.
 */
#include "view/guiExt/DropSacrificeAnim.h"

#include "Ext/GUI/CCBLoadFile.h"
#include "Ext/GUI/HVRBindMember.h"
#include "Ext/HVRCommonUtils.h"
#include "Ext/HVRLoadSprite.h"
#include "controller/HVRSoundController.h"
#include "view/HVRGameUI.h"

using namespace engine;

namespace {

// compare clamps the length to the text, so a text shorter than the prefix is simply unequal.
bool startsWith(const std::string& text, const std::string& prefix) { return text.compare(0, prefix.size(), prefix) == 0; }

// The patterns of x10 a multiple shows.
std::vector<std::string> patternsOf(int multiple) {
    // The bursts grow with the multiple: x1 fills 3 nodes, x2 fills 6, x5 fills 10 and x10 all 15,
    // because its shorter prefix matches all four patterns. The closing underscore matters:
    // without it "m_dropNode10_1" would also match the nodes of pattern 10. Another multiple fills
    // none.
    switch (multiple) {
        case 1: return {"m_dropNode10_1_"};
        case 2: return {"m_dropNode10_1_", "m_dropNode10_2_"};
        case 5: return {"m_dropNode10_1_", "m_dropNode10_2_", "m_dropNode10_5_"};
        case 10: return {"m_dropNode10_"};
        default: return {};
    }
}

std::string soundOf(int type) {
    switch (type) {
        case 0: return "harvest_wood";
        case 1:
        case 4: return "harvest_mithril";
        case 2: return "harvest_iron";
        case 3: return "harvest_farm";
        default: return "";
    }
}

}  // namespace

// Builds the names once: three single nodes plus 3 + 3 + 4 + 5 nodes of the x10 patterns, 18 in
// all. onAssignCCBMemberVariable accepts a drop node only if its name is in this list, so a node
// added to the layout must be added here too.
const std::vector<std::string>& DropSacrificeAnim::dropNodeNames() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> list;
        for (int group : {1, 2, 5}) list.push_back("m_dropNode" + std::to_string(group) + "_1");
        const std::pair<int, int> patterns[] = {{1, 3}, {2, 3}, {5, 4}, {10, 5}};
        for (const auto& [pattern, count] : patterns)
            for (int n = 1; n <= count; ++n)
                list.push_back("m_dropNode10_" + std::to_string(pattern) + "_" + std::to_string(n));
        return list;
    }();
    return names;
}

DropSacrificeAnim* DropSacrificeAnim::create(int type, int multiple) {
    auto* node = new (std::nothrow) DropSacrificeAnim();
    if (!node) return nullptr;
    return autoreleasedOrNull(node, node->init(type, multiple));
}

DropSacrificeAnim::~DropSacrificeAnim() = default;

bool DropSacrificeAnim::init(int type, int multiple) {
    if (!HVRAniNode::init()) return false;
    m_type = type;
    m_multiple = multiple;
    m_sprites = Array::create();
    // Loading fills m_allDropNodes through onAssignCCBMemberVariable, so the loop below has to
    // come after it.
    if (!CCBLoadFile(kLayout, this, this)) return false;
    const std::vector<std::string> patterns = patternsOf(multiple);
    for (auto& [name, node] : m_allDropNodes) {
        if (!node) continue;
        // Nodes outside the chosen patterns are emptied too, so no children from the layout show
        // there.
        node->removeAllChildren();
        for (const std::string& pattern : patterns)
            if (startsWith(name, pattern)) {
                m_dropNodes.push_back(node.get());
                break;
            }
    }
    m_sound = soundOf(type);
    const std::string icon = HVRCommonUtils::getResourceBigIconByType(type);
    if (!icon.empty()) {
        for (Node* drop : m_dropNodes) {
            Sprite* sprite = HVRLoadSprite::createSprite(icon);
            sprite->setScale(0.5f);
            drop->addChild(sprite);
            // The sprite hangs on its drop node for display and is listed here so that onPlayEnd
            // can move or fade it.
            m_sprites->addObject(sprite);
        }
    }
    return true;
}

// An empty name tells onEnter to start neither the timeline nor the sound.
std::string DropSacrificeAnim::timelineName() const {
    switch (m_multiple) {
        case 1:
        case 2:
        case 5:
        case 10: return "x" + std::to_string(m_multiple);
        default: return "";
    }
}

void DropSacrificeAnim::onEnter() {
    HVRAniNode::onEnter();
    AnimationManager* manager = getAnimationManager();
    const std::string timeline = timelineName();
    if (!manager || timeline.empty()) return;
    // The callback is set before the timeline starts, so its end cannot be missed.
    manager->setAnimationCompletedCallback([this] { onPlayEnd(); });
    manager->runAnimationsForSequenceNamed(timeline);
    // The lambda holds its own copy of the name and does not touch this node when it runs.
    const std::string sound = m_sound;
    scheduleOnce([sound](float) { HVRSoundController::sharedSound()->playEffects(sound); }, 0.2f, "sound");
}

void DropSacrificeAnim::onExit() {
    // Cancels the sound if the node leaves the scene within the 0.2 seconds before it plays.
    unscheduleAllCallbacks();
    HVRAniNode::onExit();
}

void DropSacrificeAnim::onPlayEnd() {
    // Cleared first, so a later timeline end cannot start the flight a second time.
    if (AnimationManager* manager = getAnimationManager()) manager->setAnimationCompletedCallback(nullptr);
    const size_t count = m_sprites->count();
    // Types 0 to 3 may have a counter to fly to; type 4, or a counter that is not there, takes the
    // fading branch.
    Node* counter = m_type >= 0 && m_type <= 3 ? HVRGameUI::getInstance()->getResourceIcon(m_type) : nullptr;
    if (counter) {
        const Vec2 target = counter->convertToWorldSpace(Vec2::ZERO);
        const int type = m_type;
        for (size_t k = 1; k <= count; ++k) {
            auto* icon = static_cast<Node*>(m_sprites->objectAtIndex(k - 1));
            // MoveTo works in the parent's coordinates, and each icon has its own drop node as
            // parent, so the world position is converted for each one.
            const Vec2 local = icon->getParent() ? icon->getParent()->convertToNodeSpace(target) : target;
            // The icons arrive one after another: with three, the flights last about 0.17, 0.33
            // and 0.5 seconds. The last one is done after 0.25 + 0.5 + 0.2 = 0.95 seconds, just
            // before removeSelf at 1 second; longer steps here need a longer delay there. Each
            // icon triggers the counter once, after fading.
            icon->runAction(Sequence::create(
                {DelayTime::create(0.25f),
                 MoveTo::create(0.5f * static_cast<float>(k) / static_cast<float>(count), local),
                 FadeOut::create(0.2f), CallFunc::create([type] { HVRGameUI::getInstance()->playIconByType(type); })}));
        }
        runAction(Sequence::create({DelayTime::create(1), CallFunc::create(this, &DropSacrificeAnim::removeSelf)}));
    } else {
        for (Ref* item : *m_sprites)
            static_cast<Node*>(item)->runAction(Sequence::create({DelayTime::create(0.25f), FadeOut::create(0.25f)}));
        // The delay equals the icons' 0.25 wait plus 0.25 fade.
        runAction(Sequence::create({DelayTime::create(0.5f), CallFunc::create(this, &DropSacrificeAnim::removeSelf)}));
    }
}

// Leaving the parent may destroy this node, so it comes last and no member may be used after it.
void DropSacrificeAnim::removeSelf() {
    m_sprites->removeAllObjects();
    removeFromParent();
}

bool DropSacrificeAnim::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_show_1_Node", Node*, m_show_1_Node);
    HVR_BIND_MEMBER("m_show_2_Node", Node*, m_show_2_Node);
    HVR_BIND_MEMBER("m_show_5_Node", Node*, m_show_5_Node);
    HVR_BIND_MEMBER("m_show_10_Node", Node*, m_show_10_Node);
    for (const std::string& name : dropNodeNames()) {
        hvr_bind::noteRow(name.c_str());
        if (memberName != name) continue;
        // The entry is added first and bound in place through back(). init skips an entry whose
        // node is null.
        m_allDropNodes.emplace_back(name, HVRSafeObject<Node>());
        hvr_bind::assign<Node*>(m_allDropNodes.back().second, node, memberName, __FILE__, __func__, __LINE__);
        return true;
    }
    return false;
}

SelectorResolver::ControlHandler DropSacrificeAnim::onResolveCCBCCControlSelector(Ref*, const std::string&) {
    return {};
}

SelectorResolver::MenuItemHandler DropSacrificeAnim::onResolveCCBCCMenuItemSelector(Ref*, const std::string&) {
    return {};
}
