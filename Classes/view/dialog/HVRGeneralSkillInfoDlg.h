#pragma once

#include <string>

#include "Engine.h"
#include "Ext/HVRSafeObject.h"
#include "model/HVRGeneralInfo.h"
#include "model/HVRGeneralSkillInfo.h"
#include "view/dialog/HVRBaseDialog.h"

class HVRLabel;

// The pop-up of one skill (layout "TIPS_skill.ccbi"): name, description, level and value, the
// prerequisites of a locked skill, and the buttons that learn one level or up to the maximum
// through the general manager's "skill.save". A refused save puts the level back; closing after
// a change posts "generalUnlockSkillUpdate" (at the maximum) or "generalSkillUpdate".
class HVRGeneralSkillInfoDlg : public HVRBaseDialog,
                               public engine::SelectorResolver,
                               public engine::MemberVariableAssigner {
public:
    static constexpr const char* kLayout = "TIPS_skill.ccbi";
    static constexpr float kButtonSpread = 120;     ///< x of the two buttons when both show
    static constexpr float kPrerequisiteGap = 150;  ///< between prerequisite cells

    static HVRGeneralSkillInfoDlg* create(HVRGeneralSkillInfo* skill, HVRGeneralInfo* general);
    ~HVRGeneralSkillInfoDlg() override;

    // The value text of a level: whole with type_value not 0, else hundredths with one decimal and "%".
    static std::string valueText(double value, int typeValue);
    // The skill's "add" read as a number: its leading number when several are listed.
    static double addOf(const std::string& skillId);

    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;

    void refreshView();
    void setBtnState();
    void setText();
    void onUpdateClick(engine::Ref* sender = nullptr,
                       engine::Control::EventType event = engine::Control::EventType::TOUCH_UP_INSIDE);
    void onUpdateOneTimeClick(engine::Ref* sender = nullptr,
                              engine::Control::EventType event = engine::Control::EventType::TOUCH_UP_INSIDE);
    // "saveSkillSuccess", "saveSkillFAIL": the view again, then the buttons or the close.
    void saveSuccess(engine::Ref* object);
    // "saveSkillFAIL": a jump to the maximum goes back to the level it started from, then as above.
    void saveFailed(engine::Ref* object);
    void cdClick();

    HVRGeneralSkillInfo* getSkill() const { return m_skill.get(); }
    int getOpeningLevel() const { return m_openingLevel; }
    engine::ControlButton* getUpdateButton() const { return m_updateBtn.get(); }
    engine::ControlButton* getOneClickButton() const { return m_oneClickBtn.get(); }
    engine::Node* getNode(const std::string& member) const;
    HVRLabel* getLabel(const std::string& member) const;

    engine::SelectorResolver::MenuItemHandler onResolveCCBCCMenuItemSelector(engine::Ref*, const std::string&) override {
        return {};
    }
    engine::SelectorResolver::ControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                                          const std::string& selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    std::string getDescription() const override { return "HVRGeneralSkillInfoDlg"; }

private:
    HVRGeneralSkillInfoDlg() = default;
    bool initDialog(HVRGeneralSkillInfo* skill, HVRGeneralInfo* general);
    // Raises the level to `level` and saves the tree; the button stays hidden until the reply.
    void learn(engine::ControlButton* button, int level);

    HVRSafeObject<HVRGeneralSkillInfo> m_skill;
    HVRSafeObject<HVRGeneralInfo> m_general;
    int m_openingLevel = 0;
    int m_levelBeforeSave = -1;  ///< the level a save in flight raised from; -1 for none
    float m_lockNodeX = 0;       ///< the prerequisite row's place in the layout
    bool m_sheetsHeld = false;
    HVRSafeObject<engine::ControlButton> m_updateBtn, m_oneClickBtn;
    HVRSafeObject<HVRLabel> m_titleText, m_descriptionText, m_attAddText, m_numTxt, m_lvText, m_nextLVText, m_curProTxt,
        m_addTxt, m_hintText;
    HVRSafeObject<engine::Sprite> m_skillItemBg;
    HVRSafeObject<engine::Node> m_clickArea, m_picContainer, m_proNode, m_curRomanNode, m_nextRomanNode, m_lockNode,
        m_jinengBg;
    HVRSafeObject<engine::Scale9Sprite> m_progress, m_nextPro;
};
