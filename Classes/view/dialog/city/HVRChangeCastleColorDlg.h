#pragma once

#include <string>
#include <vector>

#include "Engine.h"
#include "Ext/HVRSafeObject.h"
#include "view/dialog/HVRArcBaseDlg.h"

class ColorTypeScrollView;

// The castle-colour picker (layout "CastleChangeColor"): ten building colours 0 to 9 on an arc
// picker, colour k at picker index 9 - k, the player's colour preselected (a random one of 1 to 8
// during the new-player tutorial). Saving uses one castle colour item through "item.use"; without
// the item its batch purchase opens instead. The city tints the castle with the colour under the
// centre while the picker moves; leaving without a sent save tints it back. The reply's
// "msg_update_building_color" shows the change, closes every dialog and, when the tutorial opened
// the dialog, starts its next step.
class HVRChangeCastleColorDlg : public HVRArcBaseDlg, public engine::SelectorResolver, public engine::MemberVariableAssigner {
public:
    static constexpr const char* kLayout = "CastleChangeColor";
    static constexpr int kColourItem = 208007;
    static constexpr int kSheet = 521;
    static constexpr int kColours = 10;
    static constexpr int kPickerType = 2;
    static constexpr int kSettleActionTag = 321;
    static constexpr const char* kGuideNextStep = "4082600";

    // The argument is not used.
    static HVRChangeCastleColorDlg* create(int unused);
    using HVRArcBaseDlg::init;
    bool initColour();

    // Marks the dialog as opened by the tutorial.
    void setGuideShow(bool show) { m_guideShow = show; }
    bool isGuideShow() const { return m_guideShow; }
    bool isSaving() const { return m_saving; }
    int getCurrentColour() const { return m_currentColour; }
    int getChosenColour() const { return m_chosenColour; }
    ColorTypeScrollView* getPicker() const { return m_picker.get(); }
    engine::Node* getArcNode() const { return m_arcNode.get(); }
    engine::ControlButton* getSaveButton() const { return m_upBtn.get(); }
    engine::Label* getNameLabel() const { return m_nameLabel.get(); }
    engine::Label* getCountLabel() const { return m_count_num.get(); }
    // The text key of a colour's name: "200000" and 2 x colour in two digits.
    static std::string colourNameKey(int colour);

    // Fills the dialog again (every entering): the player's colour, the picker on the first fill.
    void updateInfo();
    // Shows the entry of a picker index; an index outside the entries is ignored.
    void refeash(int index);
    // The picker's selection changed.
    void arcButtonClick();
    // The save button.
    void onCreateOrUpClick(engine::Ref* sender = nullptr,
                           engine::Control::EventType event = engine::Control::EventType::TOUCH_UP_INSIDE);
    // "msg_update_building_color": the city shows the change, the tutorial goes on to its next step
    // when it opened the dialog, the waiting interface and every dialog close and the main screen
    // goes back.
    void onColorSaved(engine::Ref* sender);

    void onEnter() override;
    void onExit() override;
    void cleanup() override;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;

    engine::SelectorResolver::MenuItemHandler onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                            const std::string& selectorName) override;
    engine::SelectorResolver::ControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                                          const std::string& selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    std::string getDescription() const override { return "HVRChangeCastleColorDlg"; }

    ~HVRChangeCastleColorDlg() override;

protected:
    HVRChangeCastleColorDlg() = default;

private:
    HVRSafeObject<engine::Node> m_arcNode;
    HVRSafeObject<engine::ControlButton> m_upBtn;
    HVRSafeObject<engine::Label> m_nameLabel;
    HVRSafeObject<engine::Label> m_count_num;
    HVRSafeObject<ColorTypeScrollView> m_picker;
    std::vector<int> m_colourIndices;
    int m_currentColour = 0;
    int m_chosenColour = 0;
    bool m_guideShow = false;
    bool m_saving = false;
    bool m_sheetLoaded = false;
};
