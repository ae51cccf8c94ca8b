#pragma once

#include <string>

#include "Engine.h"
#include "Ext/GUI/CCIFTouchNode.h"
#include "Ext/HVRSafeObject.h"

struct HVRMedalInfo;

// One medal of the medal wall (layout "MedalCell"): its picture (grey until obtained), its name,
// five stars for its level or "X" and the level from level 6, and two coloured particles when
// obtained. A tap inside the list's visible area explains the medal; on the own wall (mode 0) an
// obtained medal becomes the selected one.
class HVRMedalCell : public CCIFTouchNode, public engine::SelectorResolver, public engine::MemberVariableAssigner {
public:
    static constexpr const char* kLayout = "MedalCell";
    static constexpr int kStars = 5;
    static constexpr int kFirstSpecialLevel = 6;  ///< from this level "X" and the level replace the stars
    static constexpr float kTapSlack = 10;        ///< a tap ends within this many points of its start
    static constexpr const char* kFallbackIcon = "medal_1.png";
    static constexpr const char* kStarOn = "icon_xingxing01.png";
    static constexpr const char* kStarOff = "icon_xingxing02.png";

    // Mode 0 the player's own medal, 1 another player's; the area filters touches.
    static HVRMedalCell* create(const std::string& id, int mode, engine::Node* visibleArea);
    // Empties the holder and adds the medal's two particles "Achievement_1" and "Achievement_2" at
    // the point, coloured by the medal's colour sets (getMedalIconColor) and scaled.
    static void addMedalParticles(engine::Node* holder, const std::string& id, const engine::Vec2& at, float scale);
    void setData(const std::string& id, int mode, engine::Node* visibleArea);

    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;

    const std::string& getMedalId() const { return m_id; }
    engine::Sprite* getMedalIcon() const { return m_medalIcon.get(); }
    engine::Label* getNameLabel() const { return m_nameTTF.get(); }
    engine::Label* getSpecialStarLabel() const { return m_speStarTTF.get(); }
    engine::Node* getSpecialStarNode() const { return m_speStarNode.get(); }
    engine::Node* getStarNode() const { return m_starNode.get(); }
    engine::Node* getTouchNode() const { return m_touchNode.get(); }
    engine::Sprite* getSelectionFrame() const { return m_rectSp.get(); }

    engine::SelectorResolver::MenuItemHandler onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                            const std::string& selectorName) override;
    engine::SelectorResolver::ControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                                          const std::string& selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    std::string getDescription() const override { return "HVRMedalCell"; }

private:
    HVRMedalCell() = default;
    bool initCell(const std::string& id, int mode, engine::Node* visibleArea);
    HVRMedalInfo* record() const;
    void addParticle();
    void onOtherSelected(engine::Ref*);

    std::string m_id;
    int m_mode = 0;
    engine::Node* m_visibleArea = nullptr;  ///< the list's holder, an ancestor (not retained)
    engine::Vec2 m_touchStart;
    HVRSafeObject<engine::Sprite> m_medalIcon;
    HVRSafeObject<engine::Label> m_nameTTF;
    HVRSafeObject<engine::Label> m_speStarTTF;
    HVRSafeObject<engine::Node> m_speStarNode;
    HVRSafeObject<engine::Node> m_starNode;
    HVRSafeObject<engine::Node> m_touchNode;
    HVRSafeObject<engine::Sprite> m_rectSp;
};
