#pragma once

#include <array>
#include <memory>
#include <string>

#include "Engine.h"
#include "Ext/HVRSafeObject.h"
#include "view/dialog/HVRBaseDialog.h"

class ForeGuideInfo;
class HVRLabel;

// The forecast guide's card for one entry: its picture, description and, while its requirement is
// met, the button that starts its guide chain; otherwise the requirement's tips. A touch ending
// outside the card closes it.
class HVRForeGuideDlg : public HVRBaseDialog, public engine::SelectorResolver, public engine::MemberVariableAssigner {
public:
    static constexpr const char* kLayout = "ForecastGuide";
    static constexpr int kSheet = 311;
    static constexpr int kBackgrounds = 7;  ///< "m_bg_1" to "m_bg_7"

    static HVRForeGuideDlg* create(const std::string& entryId);
    ~HVRForeGuideDlg() override;
    using HVRBaseDialog::init;
    // An id without an entry leaves only the static layout.
    virtual bool init(const std::string& entryId);

    // Advances the stored entry, closes the dialog, starts the entry's guide step and refreshes the
    // main screen's entry.
    void onGuideBtnClick(engine::Ref* sender = nullptr,
                         engine::Control::EventType event = engine::Control::EventType::TOUCH_UP_INSIDE);

    const std::string& getEntryId() const { return m_entryId; }
    const ForeGuideInfo* getEntry() const { return m_entry.get(); }
    engine::Node* getTipNode() const { return m_tipNode.get(); }
    engine::ControlButton* getGuideBtn() const { return m_guideBtn.get(); }
    engine::Node* getTouchArea() const { return m_touchArea.get(); }
    HVRLabel* getTitle() const { return m_title.get(); }
    engine::Sprite* getPic() const { return m_pic.get(); }
    engine::Node* getBtnNode() const { return m_btnNode.get(); }
    HVRLabel* getDescribeLabel() const { return m_describeLabel.get(); }
    engine::Sprite* getBackground(int number) const;  ///< 1 to 7; null otherwise
    // The tip's two labels (the tip, tip2 in red); null while the requirement is met.
    engine::Label* getTipLabel() const { return m_tipLabel; }
    engine::Label* getTip2Label() const { return m_tip2Label; }

    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;

    engine::SelectorResolver::MenuItemHandler onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                            const std::string& selectorName) override;
    engine::SelectorResolver::ControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                                          const std::string& selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    std::string getDescription() const override { return "HVRForeGuideDlg"; }

protected:
    HVRForeGuideDlg() = default;

private:
    // The seven backgrounds into one batch on the first one's texture, under its parent at z -1.
    void batchBackgrounds();
    // The requirement's tip and tip2 under m_tipNode.
    void showTips();

    std::string m_entryId;
    std::unique_ptr<ForeGuideInfo> m_entry;  ///< a copy: the controller may rebuild its entries
    bool m_holdsSheet = false;
    HVRSafeObject<engine::Node> m_tipNode;
    HVRSafeObject<engine::ControlButton> m_guideBtn;
    HVRSafeObject<engine::Node> m_touchArea;
    HVRSafeObject<HVRLabel> m_title;
    HVRSafeObject<engine::Node> m_dark_bg;
    HVRSafeObject<engine::Sprite> m_pic;
    HVRSafeObject<engine::Node> m_btnNode;
    HVRSafeObject<HVRLabel> m_describeLabel;
    std::array<HVRSafeObject<engine::Sprite>, kBackgrounds> m_bg;
    engine::Label* m_tipLabel = nullptr;   ///< child of m_tipNode
    engine::Label* m_tip2Label = nullptr;  ///< child of m_tipNode
};
