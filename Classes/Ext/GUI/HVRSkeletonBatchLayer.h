#pragma once

#include "Engine.h"

// A world-map layer that draws its skeleton children in one batch: its visit only draws, and its
// draw adds each visible HVRSkeletonNode child with a skeleton whose world position lies within
// x -300 ... width + 300 and y -200 ... height + 200 of the window (its scale copied to the
// skeleton), then flushes the batch once.
class HVRSkeletonBatchLayer : public engine::Layer {
public:
    static constexpr size_t kBatchCapacity = 2000;
    static constexpr float kMarginX = 300;
    static constexpr float kMarginY = 200;

    static HVRSkeletonBatchLayer* create();
    ~HVRSkeletonBatchLayer() override;

    bool init() override;
    void visit(engine::Renderer* renderer) override;
    void draw(engine::Renderer* renderer) override;
    void onEnter() override;
    void onExit() override;

    const engine::PolygonBatch& getBatch() const { return m_batch; }
    // The blending of the batch: source alpha, one minus source alpha.
    const engine::BlendFunc& getBlendFunc() const { return m_blend; }

    std::string getDescription() const override { return "HVRSkeletonBatchLayer"; }

protected:
    HVRSkeletonBatchLayer() : m_batch(kBatchCapacity) {}

private:
    engine::PolygonBatch m_batch;
    engine::BlendFunc m_blend{engine::BlendFunc::SRC_ALPHA, engine::BlendFunc::ONE_MINUS_SRC_ALPHA};
};
