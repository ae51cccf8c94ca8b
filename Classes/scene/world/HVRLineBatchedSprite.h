#pragma once

#include <cfloat>
#include <string>
#include <vector>

#include "Engine.h"

// One march trail on the world map: footprints from its start to its target that walk towards the
// target. A march may reach far beyond the window, so each frame the trail clips its segment to
// the window (through the world scene's march-line layer) and shows only the visible piece, as one
// sprite on the repeating footprint texture; the pattern stays anchored at the start, so panning
// never makes the footprints jump. Hidden while no piece is visible. Main thread only: all trails
// share one scratch list of clip points.
class HVRLineBatchedSprite : public engine::Sprite {
public:
    static constexpr const char* kTextureName = "footprintsingle.png";
    static constexpr float kTextureHeightWidth = FLT_MIN;  ///< a width that stands for the texture's height

    // from, to: in the line layer's space; width: points (kTextureHeightWidth: the texture's height);
    // speed: texture pixels a second. Null when the footprint texture is not there.
    static HVRLineBatchedSprite* create(const engine::Vec2& from, const engine::Vec2& to, float width, float speed);
    ~HVRLineBatchedSprite() override;

    using engine::Sprite::init;
    // Fails on a null texture or one without a size.
    virtual bool init(engine::Texture2D* texture);

    // Strict crossing of segments a-b and c-d; touching ends and collinear segments do not cross.
    static bool getCrossPoint(const engine::Vec2& a, const engine::Vec2& b, const engine::Vec2& c,
                              const engine::Vec2& d, engine::Vec2& out);

    void onEnter() override;
    void onExit() override;
    // Clips to the window and walks the footprints by dt.
    void update(float dt) override;
    void setColor(const engine::Color3B& color) override;

    const engine::Vec2& getFrom() const { return m_from; }
    const engine::Vec2& getTo() const { return m_to; }
    // The segment's length at first; after a frame the drawn length in texture pixels.
    float getLength() const { return m_length; }
    float getLineWidth() const { return m_width; }
    float getPhase() const { return m_phase; }
    float getSpeed() const { return m_speed; }
    float getLineScale() const { return m_scale; }

    std::string getDescription() const override { return "HVRLineBatchedSprite"; }

protected:
    HVRLineBatchedSprite() = default;

private:
    void hideTrail();

    engine::Vec2 m_from;
    engine::Vec2 m_to;
    float m_length = 0;
    float m_width = kTextureHeightWidth;
    float m_halfPeriod = 0;  ///< half the texture's pixel width
    float m_phase = 0;       ///< [0, 1)
    float m_speed = 0;
    float m_scale = 1;       ///< width / texture pixel height
    engine::Rect m_textureRect;
};

// The container the world scene keeps for all march trails; the trails live in its inner node.
class HVRLineBatchedLayer : public engine::Node {
public:
    static HVRLineBatchedLayer* create();
    ~HVRLineBatchedLayer() override;
    bool init() override;

    using engine::Node::addChild;
    virtual void addChild(HVRLineBatchedSprite* trail);
    virtual engine::Node* getChildByTag(int tag);
    void removeAllChildren() override;
    // The node holding the trails.
    engine::Node* getContainer() const { return m_container; }

    std::string getDescription() const override { return "HVRLineBatchedLayer"; }

protected:
    HVRLineBatchedLayer() = default;

private:
    engine::Node* m_container = nullptr;  ///< child
};
