#pragma once

#include "Engine.h"

class HVRClipNode;

// A bar revealed through a clip node: the bar over its background inside the clip, a front
// picture outside it. The clip is as high as the lower of bar and background and as wide as the
// progress asks, never wider than the full size.
class CCProgressBar : public engine::Node {
public:
    // Any node may be null.
    static CCProgressBar* create(engine::Node* bar, engine::Node* back, engine::Node* front,
                                 const engine::Size& fullSize);
    ~CCProgressBar() override;

    // Rebuilds with these nodes; the clip starts at width 0 (nothing shown).
    void setData(engine::Node* bar, engine::Node* back, engine::Node* front, const engine::Size& fullSize);
    // The clip becomes (width, full height), or the full size for a width beyond it.
    void changeProgressBar(float width);

    HVRClipNode* getClip() const { return m_clip; }
    engine::Node* getBar() const { return m_bar; }
    engine::Node* getBack() const { return m_back; }
    engine::Node* getFront() const { return m_front; }
    const engine::Size& getFullSize() const { return m_fullSize; }

    std::string getDescription() const override { return "CCProgressBar"; }

protected:
    CCProgressBar() = default;

private:
    HVRClipNode* m_clip = nullptr;  ///< retained child
    engine::Node* m_front = nullptr;
    engine::Node* m_bar = nullptr;
    engine::Node* m_back = nullptr;
    engine::Size m_fullSize;
};
