#pragma once

#include <string>

#include "Engine.h"
#include "Ext/GUI/HVRLabel.h"
#include "Ext/HVRSafeObject.h"

// A titled section box of the battle report (layout "BattleReportResNode"); it only grows.
class BattleReportResNode : public engine::Node, public engine::MemberVariableAssigner {
public:
    static constexpr const char* kLayout = "BattleReportResNode";

    static BattleReportResNode* create(const std::string& title);
    float getBgCellHeight() const;
    // A larger height grows the background; the title bar moves up by the growth.
    void setBgHeight(float height);
    void setM_textNeiRong(bool show, const std::string& text);

    engine::Node* getBg() const { return m_bg.get(); }
    HVRLabel* getTextNeiRong() const { return m_textNeiRong.get(); }
    const std::string& getTitle() const { return m_titleText; }

    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    std::string getDescription() const override { return "BattleReportResNode"; }

private:
    BattleReportResNode() = default;
    bool initWithTitle(const std::string& title);

    std::string m_titleText;
    HVRSafeObject<engine::Node> m_bg, m_titleBG, m_head;
    HVRSafeObject<HVRLabel> m_title, m_title1, m_title2, m_textNeiRong;
};
