#pragma once

#include <string>

#include "Engine.h"
#include "Ext/GUI/HVRLabel.h"
#include "Ext/HVRSafeObject.h"

class HVRHeadImgNode;
class HVRMailInfo;

// One side of a battle report (layout "BattleReportPlayerInfoCellCCB"): its name, tile, head,
// power lost and troop totals, or a boss defender's block with its health bar. The attacker's
// cell is the one made with the record's "atkGen" list.
class HVRPlayerInfoCell : public engine::Node, public engine::MemberVariableAssigner {
public:
    static constexpr const char* kLayout = "BattleReportPlayerInfoCellCCB";
    static constexpr float kBarWidth = 266;

    static HVRPlayerInfoCell* create(engine::Dictionary* user, engine::Array* generals, HVRMailInfo* mail);
    ~HVRPlayerInfoCell() override;
    // A tap at the touch: on the tile, the jump there; on the head, the player's profile. True
    // when it was taken.
    bool cellTouch(engine::Touch* touch);

    bool isAttacker() const { return m_attacker; }
    int getTileIndex() const { return m_tileIndex; }
    HVRLabel* getLabel(const std::string& member) const;
    engine::Node* getExpBar() const { return m_expBar.get(); }
    engine::Node* getBossNode() const { return m_bossNode.get(); }
    engine::Node* getPlayerNode() const { return m_playerNode.get(); }
    engine::Node* getPosBG() const { return m_posBG.get(); }
    engine::Node* getIconButton() const { return m_iconBtn.get(); }
    engine::Sprite* getHead() const { return m_head.get(); }

    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    std::string getDescription() const override { return "HVRPlayerInfoCell"; }

private:
    HVRPlayerInfoCell() = default;
    bool initWith(engine::Dictionary* user, engine::Array* generals, HVRMailInfo* mail);
    void addShowTeamInfo();

    HVRSafeObject<engine::Dictionary> m_user;
    HVRSafeObject<engine::Array> m_generals;
    HVRSafeObject<HVRMailInfo> m_mail;
    bool m_attacker = false;
    int m_tileIndex = 0;
    HVRSafeObject<engine::Sprite> m_head;
    HVRSafeObject<HVRHeadImgNode> m_headImgNode;

    HVRSafeObject<HVRLabel> m_nameText, m_posText, m_powerText, m_powerText1, m_totalText, m_totalNumText, m_killText,
            m_killNumText, m_loseText, m_loseNumText, m_woundedText, m_woundedNumText, m_surplusText,
            m_surplusNumText, m_bossPos, m_bossDesc, m_bossNumTxt, m_trapLossTxt, m_trapLossNum;
    HVRSafeObject<engine::Node> m_posBG, m_picNode, m_bossNode, m_playerNode, m_bossPic, m_expBar, m_boxBg, m_iconBtn;
};
