#pragma once

#include <string>

#include "Engine.h"

// A check box: a button on a nine-patch background with a tick on top. Every change of the
// selection posts "checkBoxSelect" or "checkBoxUnselect" with the box as the object. A tap
// toggles it; a box that may not be selected can still be cleared.
class HVRCheckBox : public engine::Node {
public:
    static constexpr const char* kTickFrame = "green_yes.png";

    static HVRCheckBox* create(bool selected, const std::string& backgroundFrameName);
    ~HVRCheckBox() override;

    void setSelect(bool selected);
    bool isSelected() const { return m_selected; }
    void setCanSelect(bool canSelect) { m_canSelect = canSelect; }
    bool canSelect() const { return m_canSelect; }
    void setBtnTouchPriority(int priority);

    engine::ControlButton* getButton() const { return m_button; }
    engine::Sprite* getTick() const { return m_tick; }
    const std::string& getBackgroundFrameName() const { return m_backgroundFrameName; }

    std::string getDescription() const override { return "HVRCheckBox"; }

protected:
    HVRCheckBox() = default;

private:
    bool init(bool selected, const std::string& backgroundFrameName);
    void onTap(engine::Ref* sender, engine::Control::EventType event);

    bool m_selected = false;
    bool m_canSelect = true;
    std::string m_backgroundFrameName;
    engine::ControlButton* m_button = nullptr;  ///< retained child
    engine::Sprite* m_tick = nullptr;           ///< retained child
};
