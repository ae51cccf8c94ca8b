#pragma once

#include <string>

#include "Engine.h"
#include "Ext/HVRSafeObject.h"

class HVRHeadImgNode;
class HVRLabel;
class HVRMailInfo;

// What the missile report's attacker and defender blocks share: the player dictionary and the
// mail they show (both retained), the name with its alliance, the coordinates of the player's
// city, the head picture, and the taps on the coordinates (a jump to the world) and on the
// picture (the player's profile).
class HVRMissilePlayerCell : public engine::Node,
                             public engine::SelectorResolver,
                             public engine::MemberVariableAssigner {
public:
    ~HVRMissilePlayerCell() override;

    // Nothing while a full-screen view slides in; on the coordinates: the jump, on the picture:
    // playHeadClick.
    void cellTouch(engine::Touch* touch);
    void playHeadClick();
    // The name preceded by "(" + alliance + ")" when the alliance is not empty.
    static std::string shownName(const engine::Dictionary* player);

    engine::Dictionary* getPlayer() const { return m_player.get(); }
    int getPointIndex() const { return m_pointIndex; }
    HVRLabel* getName() const { return m_name.get(); }
    HVRLabel* getTitle() const { return m_title.get(); }
    HVRLabel* getPosText() const { return m_posText.get(); }
    engine::Node* getPosBG() const { return m_posBG.get(); }
    engine::Node* getIconBtn() const { return m_iconBtn.get(); }
    engine::Node* getPicNode() const { return m_picNode.get(); }
    engine::Scale9Sprite* getBg() const { return m_bg.get(); }

    engine::SelectorResolver::MenuItemHandler onResolveCCBCCMenuItemSelector(engine::Ref*, const std::string&) override {
        return {};
    }
    engine::SelectorResolver::ControlHandler onResolveCCBCCControlSelector(engine::Ref*, const std::string&) override {
        return {};
    }
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;

protected:
    HVRMissilePlayerCell();
    // Loads the layout and draws the shared part; false when the layout is missing.
    bool initPlayer(const char* layout, engine::Dictionary* player, HVRMailInfo* mail, const char* titleKey);

    HVRSafeObject<engine::Dictionary> m_player;
    HVRSafeObject<HVRMailInfo> m_mail;
    int m_pointIndex = 0;
    HVRSafeObject<HVRHeadImgNode> m_headImgNode;
    HVRSafeObject<engine::Sprite> m_head;
    HVRSafeObject<HVRLabel> m_name, m_title, m_posText;
    HVRSafeObject<engine::Node> m_posBG, m_iconBtn, m_picNode, m_playerNode;
    HVRSafeObject<engine::Scale9Sprite> m_bg;
};
