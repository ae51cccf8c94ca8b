#pragma once

#include <functional>
#include <string>

#include "Ext/GUI/CCIFTouchNode.h"

// A touch node built from a layout file; keeps the layout's animation manager (not retained:
// the layout's nodes keep it alive).
class HVRAniNode : public CCIFTouchNode {
public:
    static HVRAniNode* create();
    ~HVRAniNode() override;

    engine::AnimationManager* getAnimationManager() const { return m_animationManager; }
    void setAnimationManager(engine::AnimationManager* manager) { m_animationManager = manager; }
    // Runs the layout's timeline; `done` runs once when it completes, or at once when the layout
    // has no such timeline.
    void runTimeline(const std::string& name, std::function<void()> done = nullptr);

    std::string getDescription() const override { return "HVRAniNode"; }

protected:
    HVRAniNode() = default;

private:
    engine::AnimationManager* m_animationManager = nullptr;
};
