#pragma once

#include "Engine.h"
#include "Ext/GUI/HVRModelLayerColor.h"
#include "Ext/HVRSafeObject.h"

// The spinner over a screen, or over one node of it, while the game waits for the server: a touch
// mask that swallows the touches on the covered area and a turning loading sprite, both shown only
// after a delay (until then nothing shows and touches pass).
class HVRWaitView : public engine::Layer {
public:
    // Covers the area of that size around centre (in the parent's coordinates) and adds the view to
    // parent; a negative maskOpacity makes no mask. Null for a null parent.
    static HVRWaitView* show(engine::Node* parent, const engine::Vec2& centre, const engine::Size& size,
                             int maskOpacity, float delay);
    // Cancels a pending show.
    ~HVRWaitView() override;

    // Replaces the mask by a black one over the covered area at the low byte of opacity, touch
    // priority 0; none for a negative opacity.
    void createTouchMask(int opacity);
    // Replaces the spinner by "loading_1.png" at the centre, one turn every 0.5 s.
    void createLoadingAni();
    // Builds the spinner, hides it and the mask, and shows both after delay seconds.
    void delayAni(float delay);
    void doShowAni();
    // Leaves the parent with clean-up.
    void remove();

    HVRModelLayerColor* getTouchMask() const { return m_touchMask.get(); }
    engine::Sprite* getLoadingSprite() const { return m_loadingSprite.get(); }
    int getMaskOpacity() const { return m_maskOpacity; }
    std::string getDescription() const override { return "HVRWaitView"; }

protected:
    HVRWaitView(const engine::Vec2& centre, const engine::Size& size, int maskOpacity);

private:
    HVRSafeObject<HVRModelLayerColor> m_touchMask;
    HVRSafeObject<engine::Sprite> m_loadingSprite;
    int m_maskOpacity;
    engine::Size m_size;
    engine::Vec2 m_centre;
};
