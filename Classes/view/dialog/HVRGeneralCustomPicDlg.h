#pragma once

#include <string>

#include "Engine.h"
#include "Ext/HVRSafeObject.h"
#include "view/dialog/HVRBaseDialog.h"

class HVRLabel;

// The own photo as head picture (layout "GeneralCustomPicView"): the album and camera buttons
// hand their tag to the upload (HVRUploadImageController::onUploadImage), over an upload still
// pending only after notice 105749. It closes when the picked photo's path arrives
// ("MSG_GetHeadImgUrl") or on a tap outside its panel.
class HVRGeneralCustomPicDlg : public HVRBaseDialog,
                               public engine::SelectorResolver,
                               public engine::MemberVariableAssigner {
public:
    static constexpr const char* kLayout = "GeneralCustomPicView";

    static HVRGeneralCustomPicDlg* create();

    void onEnter() override;
    void onExit() override;
    void onGetCustomPicClick(engine::Ref* sender = nullptr,
                             engine::Control::EventType event = engine::Control::EventType::TOUCH_UP_INSIDE);
    // Starts the upload from the chosen source; both buttons are disabled.
    void doGetPicAction();
    void onGetPicBack(engine::Ref* object);
    // Its touches are swallowed; one that ends outside its panel closes it.
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;

    int getSource() const { return m_source; }
    engine::ControlButton* getPictureButton() const { return m_pictureBtn.get(); }
    engine::ControlButton* getCameraButton() const { return m_cemaraBtn.get(); }

    engine::SelectorResolver::MenuItemHandler onResolveCCBCCMenuItemSelector(engine::Ref*, const std::string&) override;
    engine::SelectorResolver::ControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                                          const std::string& selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    std::string getDescription() const override { return "HVRGeneralCustomPicDlg"; }

private:
    HVRGeneralCustomPicDlg() = default;
    bool initDialog();

    int m_source = 0;  ///< the tag of the source button pressed
    HVRSafeObject<engine::Node> m_touchNode, m_resetNode, m_bgColor;
    HVRSafeObject<engine::ControlButton> m_pictureBtn, m_cemaraBtn;
    HVRSafeObject<HVRLabel> m_alertTTF;
};
