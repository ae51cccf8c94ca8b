#pragma once

#include <string>

#include "Engine.h"
#include "Ext/HVRSafeObject.h"
#include "view/dialog/HVRBaseDialog.h"

class HVRPlayerInfo;

// A player's profile (layout "RoleInfoView"). So far it keeps the uid it is opened for; asking the
// server for the player's data and showing it come with the profile.
class HVRRoleInfoDlg : public HVRBaseDialog {
public:
    static constexpr const char* kLayout = "RoleInfoView";

    static HVRRoleInfoDlg* create(const std::string& uid);
    // The profile of a player record (the player's own) in a mode; for now it keeps the record's
    // uid and the mode (the record itself lives in the game data, which a reload replaces).
    static HVRRoleInfoDlg* create(HVRPlayerInfo* record, int mode);
    // Opens the profile of the player as a full-screen view; the dialog, or null.
    static HVRRoleInfoDlg* createInfoByUid(const std::string& uid);

    const std::string& getUid() const { return m_uid; }
    int getMode() const { return m_mode; }
    std::string getDescription() const override { return "HVRRoleInfoDlg"; }

protected:
    HVRRoleInfoDlg() = default;

private:
    bool initWith(const std::string& uid);

    std::string m_uid;
    int m_mode = 0;
};

// One row of the profile's statistics sheet (layout "QELRoleCell"): a name, a value and a line
// under the row. The name's title form ends in one colon (":" or the ideographic "："), which the
// row drops; any other ending stays whole.
class RoleCell : public engine::Node, public engine::SelectorResolver, public engine::MemberVariableAssigner {
public:
    static constexpr const char* kLayout = "QELRoleCell";
    static constexpr float kRowHeight = 45;

    // At (0, (rows - index) * 45), anchor (0, 0.5); the stripe is not drawn.
    static RoleCell* createRole(const std::string& name, const std::string& value, bool stripe, int index, int rows,
                                bool line);
    // The name without one trailing ":" or "：".
    static std::string stripColon(const std::string& name);

    engine::Label* getNameLabel() const { return m_nameTxt.get(); }
    engine::Label* getValueLabel() const { return m_valueTxt.get(); }
    engine::Node* getLine() const { return m_line.get(); }

    engine::SelectorResolver::MenuItemHandler onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                            const std::string& selectorName) override;
    engine::SelectorResolver::ControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                                          const std::string& selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    std::string getDescription() const override { return "RoleCell"; }

private:
    RoleCell() = default;
    bool initRole(const std::string& name, const std::string& value, bool line);

    HVRSafeObject<engine::Label> m_nameTxt;
    HVRSafeObject<engine::Label> m_valueTxt;
    HVRSafeObject<engine::Label> m_maohaoTxt;
    HVRSafeObject<engine::Node> m_line;
};
