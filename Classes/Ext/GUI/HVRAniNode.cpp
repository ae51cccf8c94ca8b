/*
 * Makes the node and runs named layout timelines with a completion call.
 */
#include "Ext/GUI/HVRAniNode.h"

using namespace engine;

HVRAniNode::~HVRAniNode() = default;

HVRAniNode* HVRAniNode::create() {
    auto* node = new HVRAniNode();
    return autoreleasedOrNull(node, node->init());
}

void HVRAniNode::runTimeline(const std::string& name, std::function<void()> done) {
    AnimationManager* manager = getAnimationManager();
    if (manager && done)
        manager->setAnimationCompletedCallback([manager, name, done] {
            // Another timeline of this manager may finish first; the wait goes on until the named
            // one ends.
            if (manager->getLastCompletedSequenceName() != name) return;
            manager->setAnimationCompletedCallback(nullptr);
            done();
        });
    if ((!manager || !manager->runAnimationsForSequenceNamed(name)) && done) {
        // Nothing was started, so the callback is taken back; otherwise a later run of this name
        // would call done again.
        if (manager) manager->setAnimationCompletedCallback(nullptr);
        done();
    }
}
