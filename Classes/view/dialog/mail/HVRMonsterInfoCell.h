#pragma once

#include <string>

#include "Engine.h"
#include "Ext/GUI/HVRLabel.h"
#include "Ext/HVRSafeObject.h"

class HVRHeadImgNode;
class HVRMailInfo;

// One side of a monster attack on a city (layout "BattleMonsterInfoCell"): the attacking monsters'
// win odds and losses, or the defender's power lost, wounded and dead. The attacker's cell is the
// one made with the record's "atkGen" list. Holds the sheet of common index 206 while it lives.
class HVRMonsterInfoCell : public engine::Node, public engine::MemberVariableAssigner {
public:
    static constexpr const char* kLayout = "BattleMonsterInfoCell";
    static constexpr int kSheet = 206;

    static HVRMonsterInfoCell* create(engine::Dictionary* user, engine::Array* generals, HVRMailInfo* mail);
    ~HVRMonsterInfoCell() override;
    // A tap on the tile jumps there; true when it was taken.
    bool cellTouch(engine::Touch* touch);

    // dead / (dead + num + hurt) x 100 with one decimal and "%"; "0.0%" without troops.
    static std::string deadShare(int64_t dead, int64_t num, int64_t hurt);

    bool isAttacker() const { return m_attacker; }
    int getTileIndex() const { return m_tileIndex; }
    HVRLabel* getLabel(const std::string& member) const;
    engine::Label* getTitle() const { return m_title.get(); }
    engine::Node* getBg() const { return m_bg.get(); }

    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    std::string getDescription() const override { return "HVRMonsterInfoCell"; }

private:
    HVRMonsterInfoCell() = default;
    bool initWith(engine::Dictionary* user, engine::Array* generals, HVRMailInfo* mail);

    HVRSafeObject<engine::Dictionary> m_user;
    HVRSafeObject<engine::Array> m_generals;
    HVRSafeObject<HVRMailInfo> m_mail;
    bool m_sheet = false;
    bool m_attacker = false;
    int m_tileIndex = 0;
    HVRSafeObject<HVRHeadImgNode> m_headImgNode;

    HVRSafeObject<engine::Label> m_title;
    HVRSafeObject<HVRLabel> m_txt1, m_txt2, m_txt3, m_txtv1, m_txtv2, m_txtv3, m_txtTip, m_posText;
    HVRSafeObject<engine::Node> m_bg, m_picNode, m_posBG, m_showKuang;
};
