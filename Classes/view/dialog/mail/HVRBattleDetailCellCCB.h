/*
 * Declares a display row whose contents are fixed at creation: the strings go in through create,
 * have getters but no setters, and are written to the layout once, in init.
 */
#pragma once

#include <string>

#include "Engine.h"
#include "Ext/HVRSafeObject.h"

class HVRLabel;

// One line of a player block of the battle detail (layout "DetailArmyCell"): name, count, dead,
// kills, wounded, and optional head and level pictures. With a level picture the name stays only
// in the detail label.
class HVRBattleDetailCellCCB : public engine::Node, public engine::MemberVariableAssigner {
public:
    static constexpr const char* kLayout = "DetailArmyCell";

    // The numbers arrive as text, so the caller does any formatting. An empty headPicture or
    // levelPicture means that the row has none.
    static HVRBattleDetailCellCCB* create(const std::string& name, const std::string& count, const std::string& dead,
                                          const std::string& kills, const std::string& wounded,
                                          const std::string& headPicture, const std::string& levelPicture);
    ~HVRBattleDetailCellCCB() override;

    const std::string& getName() const { return m_name; }
    const std::string& getCount() const { return m_count; }
    const std::string& getDead() const { return m_dead; }
    const std::string& getKills() const { return m_kills; }
    const std::string& getWounded() const { return m_wounded; }
    const std::string& getHeadPicture() const { return m_headPicture; }
    const std::string& getLevelPicture() const { return m_levelPicture; }
    // The node getters return null when the layout did not bind that name.
    HVRLabel* getNameTxt() const { return m_nameTxt.get(); }
    HVRLabel* getDetailLabel() const { return m_detail_label.get(); }
    engine::Node* getLevelSprNode() const { return m_levelSprNode.get(); }
    engine::Node* getPicHead() const { return m_picHead.get(); }

    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    std::string getDescription() const override { return "HVRBattleDetailCellCCB"; }

private:
    // Private, so that a row is obtained through create, which also runs init.
    HVRBattleDetailCellCCB();
    bool init() override;

    // These are kept as given, so getName still returns the name after a level picture has blanked
    // m_nameTxt.
    std::string m_name, m_count, m_dead, m_kills, m_wounded, m_headPicture, m_levelPicture;
    // Bound while init loads the layout, so they are empty before that.
    HVRSafeObject<HVRLabel> m_nameTxt, m_numTxt, m_lostTxt, m_killTxt, m_hurtTxt, m_detail_label;
    HVRSafeObject<engine::Node> m_levelSprNode, m_picHead;
};
