/*
 * Declares a touchable mail cell that is both the owner of its layout and the receiver of the
 * layout's nodes. It is obtained through create, since the constructor is private, and it keeps
 * the mail so that a later tap can still read the alliance id from it.
 */
#pragma once

#include <string>

#include "Engine.h"
#include "Ext/GUI/CCIFTouchNode.h"
#include "Ext/GUI/HVRLabel.h"
#include "Ext/HVRSafeObject.h"

class HVRMailInfo;

// The generic reader's cell of a notice of removal from an alliance (type 27), layout
// "MailAllianceKick": the alliance card on a paper; a tap on the flag opens the alliance's page.
class MailAllianceKickCell : public CCIFTouchNode,
                             public engine::SelectorResolver,
                             public engine::MemberVariableAssigner {
public:
    static constexpr const char* kLayout = "MailAllianceKick";

    // Null when the mail is null, the base node fails to start or the layout does not load. A cell
    // that is returned therefore has a mail, which setData relies on.
    static MailAllianceKickCell* create(HVRMailInfo* mail);

    void onEnter() override;
    void onExit() override;
    // Fills the card from the mail.
    void setData();

    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchMoved(engine::Touch*, engine::Event*) override {}
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;

    HVRMailInfo* getMail() const { return m_mail.get(); }
    engine::Sprite* getFlag() const { return m_flag.get(); }
    engine::Node* getPaperPanel() const { return m_PaperPanel.get(); }

    engine::SelectorResolver::MenuItemHandler onResolveCCBCCMenuItemSelector(engine::Ref*, const std::string&) override;
    engine::SelectorResolver::ControlHandler onResolveCCBCCControlSelector(engine::Ref*, const std::string&) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    std::string getDescription() const override { return "MailAllianceKickCell"; }

private:
    MailAllianceKickCell() = default;
    bool initCell(HVRMailInfo* mail);

    HVRSafeObject<HVRMailInfo> m_mail;
    // True between a touch that began on the flag and its end.
    bool m_touchOnFlag = false;
    // The sprite made by the last setData; null if the layout has no flag node.
    HVRSafeObject<engine::Sprite> m_flag;
    HVRSafeObject<HVRLabel> m_allianceDesText, m_allianceLeaderText, m_alliancenameText, m_allianceNumText,
            m_powerText, m_langText;
    HVRSafeObject<engine::Node> m_lineFlag, m_flagNode, m_PaperPanel;
};
