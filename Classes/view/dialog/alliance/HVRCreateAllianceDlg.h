#pragma once

#include <string>
#include <vector>

#include "Engine.h"
#include "Ext/HVRSafeObject.h"
#include "view/dialog/HVRBaseDialog.h"

class HVRLabel;

// Founding an alliance (layout "AllianceCreateAllianceView.ccbi"): the name typed is checked by
// the server ("al.name") once per new text of at least 3 bytes; an answer counts only while its
// name is still the text in the box, and the create button follows it. Create sends "al.create"
// with the name, the introduction and the alliance language (HVRAllianceLanguageRule::kCreate);
// a success fills the player's alliance and shows the notice whose button opens the home page.
class HVRCreateAllianceDlg : public HVRBaseDialog,
                             public engine::SelectorResolver,
                             public engine::MemberVariableAssigner,
                             public engine::EditBoxDelegate {
public:
    static constexpr const char* kLayout = "AllianceCreateAllianceView.ccbi";
    static constexpr int kUnusableMark = 0;  ///< child tags of the name-check marks
    static constexpr int kUsableMark = 1;
    static constexpr int kSpinnerZ = 1000000;

    static HVRCreateAllianceDlg* create(int type);
    ~HVRCreateAllianceDlg() override;

    void onEnter() override;
    void onExit() override;
    void cleanup() override;

    // One pass of the name check (run every frame while shown).
    void checkName();
    void ontClickCreate(engine::Ref* sender, engine::Control::EventType event);
    void onCancelClick(engine::Ref* sender, engine::Control::EventType event);
    void onNameBgClick(engine::Ref* sender, engine::Control::EventType event);
    void createSuccess();

    int getType() const { return m_type; }
    engine::EditBox* getNameBox() const { return m_nameBox.get(); }
    engine::EditBox* getIntroBox() const { return m_introBox.get(); }
    engine::ControlButton* getCreateButton() const { return m_btnCreate.get(); }
    engine::Node* getNameMarks() const { return m_nameOkNode.get(); }
    engine::Sprite* getGoldIcon() const { return m_iconGold.get(); }
    HVRLabel* getCostLabel() const { return m_createBtnCost.get(); }
    HVRLabel* getCostIntroLabel() const { return m_costIntrLabel.get(); }
    engine::Node* getSpinner() const { return m_spinner.get(); }
    const std::string& getLastSentName() const { return m_lastSentName; }

    void editBoxEditingDidBegin(engine::EditBox*) override {}
    void editBoxEditingDidEnd(engine::EditBox*) override {}
    void editBoxTextChanged(engine::EditBox*, const std::string&) override {}
    void editBoxReturn(engine::EditBox*) override {}

    engine::SelectorResolver::MenuItemHandler onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                            const std::string& selectorName) override;
    engine::SelectorResolver::ControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                                          const std::string& selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    std::string getDescription() const override { return "HVRCreateAllianceDlg"; }

private:
    class NameCheck;
    HVRCreateAllianceDlg() = default;
    bool initWith(int type);
    // The answer for `name`: "result" 1 is taken; counts only while `name` is in the box.
    void onCheckAllianceName(const std::string& name, engine::Ref* result);
    void onCreateAlliance(engine::Ref* result);
    void createFail(engine::Ref* result);
    void showSpinner();

    int m_type = 0;
    std::string m_lastSentName;
    std::string m_createdName;
    std::vector<HVRSafeObject<NameCheck>> m_checks;  ///< the checks still waiting may call back
    HVRSafeObject<engine::EditBox> m_nameBox;
    HVRSafeObject<engine::EditBox> m_introBox;
    HVRSafeObject<engine::Sprite> m_spinner;
    HVRSafeObject<HVRLabel> m_step1TitleLabel, m_step1ContentLabel, m_allianceNameAvailableLettersLabel;
    HVRSafeObject<HVRLabel> m_step5TitleLabel, m_step5ContentLabel;
    HVRSafeObject<engine::Node> m_step1Node, m_nameOkNode, m_nameNode;
    HVRSafeObject<engine::Scale9Sprite> m_viewBg;
    HVRSafeObject<engine::ControlButton> m_btnCreate, m_btnCancel;
    HVRSafeObject<HVRLabel> m_allianceBtnTitle, m_createBtnCost, m_costIntrLabel, m_titleLabel, m_unionTitleTxt,
        m_enterNameTxt;
    HVRSafeObject<engine::Sprite> m_iconGold;
};
