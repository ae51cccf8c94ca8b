#pragma once

#include <string>

#include "Engine.h"

// Clips its children to its rectangle (its content size from its origin) with the scissor test:
// while its children draw, the scissor is its rectangle in world coordinates, cut down to the
// scissor already in force (so a clip node inside another never shows more than the outer one);
// afterwards the scissor is as it was. Touches on its children outside the rectangle do not hit.
class HVRClipNode : public engine::Node {
public:
    static HVRClipNode* create(const engine::Size& size);
    static HVRClipNode* create(int width, int height);

    // The rectangle in world points: from the origin to (width, height), both converted.
    engine::Rect getClipRect() const;

    // Before: remembers the scissor state and sets its own; the children with negative z-order,
    // the node itself, the other children; after: restores the remembered state.
    void visit(engine::Renderer* renderer) override;
    bool clipsChildrenAt(const engine::Vec2& worldPoint) const override;

    std::string getDescription() const override { return "HVRClipNode"; }

protected:
    HVRClipNode() = default;

private:
    void onBeforeVisit(engine::Renderer* renderer);
    void onAfterVisit(engine::Renderer* renderer);

    bool m_scissorWasOn = false;  ///< the scissor test was on before this node's children
    engine::Rect m_savedScissor;  ///< the scissor rectangle then
};
