/*
 * Plays a one-off coin burst whose look depends on a multiple, then removes itself from its
 * parent. create stores the multiple before the layout is loaded, and onEnter picks the nodes to
 * show and starts the "Coin" timeline. onPlayEnd starts a repeating sound timer, which onExit
 * stops.
 */
#include "view/dialog/facebook/FBOpenBoxAni.h"

#include <new>

#include "Ext/GUI/CCBLoadFile.h"
#include "Ext/GUI/HVRBindMember.h"
#include "controller/HVRSoundController.h"

using namespace engine;

namespace {

// Shared by schedule and unschedule; with different keys onExit would not stop the sounds.
constexpr char kMusicKey[] = "FBOpenBoxAni.onPlayMusic";

}  // namespace

FBOpenBoxAni::FBOpenBoxAni() = default;
FBOpenBoxAni::~FBOpenBoxAni() = default;

FBOpenBoxAni* FBOpenBoxAni::create(int multiple) {
    auto* node = new (std::nothrow) FBOpenBoxAni();
    if (!node) return nullptr;
    node->m_multiple = multiple;
    return autoreleasedOrNull(node, node->initFBOpenBoxAni());
}

bool FBOpenBoxAni::initFBOpenBoxAni() {
    if (!HVRAniNode::init()) return false;
    Node* root = CCBLoadFile(kLayout, this, this);
    if (!root) return false;
    setContentSize(root->getContentSize());
    return true;
}

// Finds a node by its layout name. Null means either an unknown name or a node the layout did not
// bind.
Node* FBOpenBoxAni::look(const std::string& name) const {
    const std::pair<const char*, Node*> looks[] = {{"m_oneNode", m_oneNode.get()},   {"m_twoNode", m_twoNode.get()},
                                                   {"m_fiveNode", m_fiveNode.get()}, {"m_tenNode", m_tenNode.get()},
                                                   {"m_mutiNode", m_mutiNode.get()}};
    for (const auto& [key, node] : looks)
        if (name == key) return node;
    return nullptr;
}

void FBOpenBoxAni::onEnter() {
    HVRAniNode::onEnter();
    // Only 2, 5 and 10 have a node of their own; any other multiple, such as 1 or 3, falls back to
    // m_oneNode.
    Node* shown = m_multiple == 2 ? m_twoNode.get() : m_multiple == 5 ? m_fiveNode.get()
                                                  : m_multiple == 10 ? m_tenNode.get()
                                                                     : m_oneNode.get();
    for (Node* node : {m_oneNode.get(), m_twoNode.get(), m_fiveNode.get(), m_tenNode.get()})
        if (node) node->setVisible(node == shown);
    // Independent of the choice above: 2 hides it, 5 and 10 show it beside their own node, and 7
    // shows it beside m_oneNode.
    if (m_mutiNode) m_mutiNode->setVisible(m_multiple > 4);
    // Leaves its parent once the burst is over, outside the timeline's own callback.
    runTimeline("Coin", [this] { runAction(RemoveSelf::create()); });
}

void FBOpenBoxAni::onExit() {
    unschedule(kMusicKey);
    HVRAniNode::onExit();
}

void FBOpenBoxAni::onPlayEnd() {
    // Ticks every 0.2 seconds with a repeat count of 7 and no starting delay. The lambda holds a
    // bare this, so the timer must end with the node's time on stage.
    schedule([this](float dt) { onPlayMusic(dt); }, 0.2f, 7, 0, kMusicKey);
}

void FBOpenBoxAni::onPlayMusic(float) {
    if (!m_soundName.empty()) HVRSoundController::sharedSound()->playEffects(m_soundName);
}

bool FBOpenBoxAni::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_oneNode", Node*, m_oneNode);
    HVR_BIND_MEMBER("m_twoNode", Node*, m_twoNode);
    HVR_BIND_MEMBER("m_fiveNode", Node*, m_fiveNode);
    HVR_BIND_MEMBER("m_tenNode", Node*, m_tenNode);
    HVR_BIND_MEMBER("m_mutiNode", Node*, m_mutiNode);
    return false;
}
