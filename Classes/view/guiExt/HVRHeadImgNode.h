#pragma once

#include <string>

#include "Engine.h"
#include "Ext/HVRSafeObject.h"

// Replaces a built-in head picture by a player's custom picture from its web address: the picture
// comes through the web-picture cache and goes into a parent node at a size and position. A cached
// file that is not a usable picture is deleted and asked for again, at most six times. The node
// draws nothing; it lives as a child of its screen so that both go together. Downloads that fail
// leave the built-in picture in place.
class HVRHeadImgNode : public engine::Node {
public:
    static constexpr int kMaxRetries = 5;            ///< a broken file is asked for again while retries <= this
    static constexpr float kMinMaxSize = 0.000001f;  ///< a maximum size above it fits the picture

    static HVRHeadImgNode* create();
    ~HVRHeadImgNode() override;

    // Nothing while custom pictures are switched off or for an empty address. Otherwise keeps the
    // arguments (the parent retained), cancels the pending request of this node and asks the cache
    // for the address.
    void initHeadImgUrl2(engine::Node* parent, const std::string& url, float scale, float maxSize, bool clearParent,
                         const engine::Vec2& position);

    // Forgets the pending request and the parent: nothing arrives in the parent any more (a row
    // refilled for another player).
    void cancelHeadImg();

    // The address being loaded; empty when nothing is pending.
    const std::string& getPendingUrl() const { return m_url; }
    int getRetries() const { return m_retries; }

    std::string getDescription() const override { return "HVRHeadImgNode"; }

protected:
    HVRHeadImgNode() = default;

private:
    // The cache's answer: the file's path (an engine string); anything else is ignored.
    void onImageLoaded(engine::Ref* object);
    // The frame of a cached picture: the frame cache's, or one over the checked file's texture.
    static engine::SpriteFrame* frameForFile(const std::string& path);

    std::string m_url;
    HVRSafeObject<engine::Node> m_parent;
    float m_scale = 0;
    float m_maxSize = 0;
    bool m_clearParent = false;
    engine::Vec2 m_position;
    int m_retries = 0;
};
