#pragma once

#include <functional>
#include <string>

#include "Engine.h"

// A sprite that plays the numbered frames prefix + n + ".png" (n from 0 up to the total frame,
// stopping at the first missing one) once or a few times after a delay, may remove itself at the
// end and then calls back. The prefix is copied.
class HVRSpriteSheetAni : public engine::Sprite {
public:
    static constexpr float kFrameDelayUnits = 0.3f;  ///< delay units of every frame

    static HVRSpriteSheetAni* create(const std::string& namePrefix, int loop, bool removeAtEnd, int type,
                                     float delayPerUnit, int totalFrame);
    ~HVRSpriteSheetAni() override;

    // Builds the animation of the frames found (nothing without a prefix).
    void createAnimation();
    // Waits `delay` seconds, plays the animation and ends with onAnimationEnd; without an
    // animation it logs and runs nothing.
    void play(float delay);
    // Removes the sprite from its parent when asked to, then calls back.
    void onAnimationEnd();

    // The callback's target is not retained; it names the callback only.
    template <typename T, typename C>
    void setCallback(T* target, void (C::*memberFunction)()) {
        m_callbackTarget = target;
        m_callback = target && memberFunction ? std::function<void()>([target, memberFunction] {
            (target->*memberFunction)();
        })
                                              : std::function<void()>();
    }
    engine::Ref* getCallbackTarget() const { return m_callbackTarget; }

    bool getRemoveAtEnd() const { return m_removeAtEnd; }
    void setRemoveAtEnd(bool remove) { m_removeAtEnd = remove; }
    int getLoop() const { return m_loop; }
    void setLoop(int loop) { m_loop = loop; }
    const std::string& getAniNamePrefix() const { return m_namePrefix; }
    void setAniNamePrefix(const std::string& prefix) { m_namePrefix = prefix; }
    int getType() const { return m_type; }
    void setType(int type) { m_type = type; }
    float getDelayPerUnit() const { return m_delayPerUnit; }
    void setDelayPerUnit(float delay) { m_delayPerUnit = delay; }
    int getTotalFrame() const { return m_totalFrame; }
    void setTotalFrame(int total) { m_totalFrame = total; }
    engine::Animation* getAnimation() const { return m_animation; }
    engine::Array* getArray() const { return m_array; }
    void setArray(engine::Array* array) { m_array = array; }

    // Leaving the tree stops every action.
    void onExit() override;

    std::string getDescription() const override { return "HVRSpriteSheetAni"; }

protected:
    HVRSpriteSheetAni() = default;

private:
    bool m_removeAtEnd = false;
    int m_loop = 1;
    std::string m_namePrefix;
    int m_type = 0;
    float m_delayPerUnit = 0;
    int m_totalFrame = 0;
    engine::CallFunc* m_endAction = nullptr;   ///< retained
    engine::Animation* m_animation = nullptr;  ///< retained
    engine::Array* m_array = nullptr;          ///< stored only
    engine::Ref* m_callbackTarget = nullptr;
    std::function<void()> m_callback;
};
