#pragma once

#include <string>

#include "Engine.h"
#include "Ext/GUI/CCIFTouchNode.h"
#include "Ext/HVRSafeObject.h"

class HVRHeadImgNode;
class HVRLabel;
class HVRMailInfo;

// The notice that another player scouted the player (layout "DetectedByPlayerCell"): the scout's
// head picture and the mail's notice text. A tap on the head (ending within 20 of its start)
// opens the own profile for the own uid, else the action pop-up on the scout.
class DetectedByPlayerCell : public CCIFTouchNode, public engine::MemberVariableAssigner {
public:
    static constexpr const char* kLayout = "DetectedByPlayerCell";
    static constexpr float kTapSlop = 20;

    static DetectedByPlayerCell* create(HVRMailInfo* mail);
    ~DetectedByPlayerCell() override;

    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;

    HVRMailInfo* getMail() const { return m_mail.get(); }
    engine::Label* getTipText() const { return m_tipText.get(); }
    engine::Node* getHeadBG() const { return m_headBG.get(); }
    engine::Node* getPlayHeadNode() const { return m_playHeadNode.get(); }

    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    std::string getDescription() const override { return "DetectedByPlayerCell"; }

private:
    DetectedByPlayerCell() = default;
    bool init() override;

    HVRSafeObject<HVRMailInfo> m_mail;
    engine::Vec2 m_touchStart;
    HVRSafeObject<HVRHeadImgNode> m_headLoader;
    HVRSafeObject<engine::Node> m_playHeadNode, m_headBG;
    HVRSafeObject<engine::Label> m_tipText;
    HVRSafeObject<HVRLabel> m_playerTitle;
};
