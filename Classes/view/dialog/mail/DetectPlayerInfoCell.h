#pragma once

#include <string>

#include "Engine.h"
#include "Ext/HVRSafeObject.h"
#include "model/HVRScoutReport.h"

class HVRHeadImgNode;
class HVRLabel;

// The scouted target's block of a scout report (layout "DetectPlayerCell"): the head picture (a
// held lord greyed), the name with the alliance's short name, the level, the coordinates (a tap
// jumps there) and the lord's state; a target without defender shows its level picture and the
// name or the "115312" count line.
class DetectPlayerInfoCell : public engine::Node, public engine::MemberVariableAssigner {
public:
    static constexpr const char* kLayout = "DetectPlayerCell";
    static constexpr int kSheet = 504;

    static DetectPlayerInfoCell* create(const HVRScoutReport::Target& user, int pointType);
    ~DetectPlayerInfoCell() override;

    // The name line of a target: "(abbr)" before the name, or for a target without defender and
    // without a name the "115312" line with its count.
    static std::string nameLine(const HVRScoutReport::Target& user);
    // Inside the coordinates: stops the return to the chat and jumps to the target's tile. True
    // when it jumped.
    bool cellTouch(engine::Touch* touch);

    const HVRScoutReport::Target& getUser() const { return m_user; }
    int getPointType() const { return m_pointType; }
    engine::Label* getPlayName() const { return m_playName.get(); }
    HVRLabel* getPlayLv() const { return m_playLv.get(); }
    HVRLabel* getPlayPoint() const { return m_playPoint.get(); }
    HVRLabel* getSuzerain() const { return m_suzerain.get(); }
    engine::Node* getPlayHeadNode() const { return m_playHeadNode.get(); }
    engine::Node* getPosBG() const { return m_posBG.get(); }
    HVRHeadImgNode* getHeadLoader() const { return m_headLoader.get(); }

    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    std::string getDescription() const override { return "DetectPlayerInfoCell"; }

private:
    DetectPlayerInfoCell() = default;
    bool init() override;

    HVRScoutReport::Target m_user;
    int m_pointType = 0;  ///< kept, not used
    bool m_sheet = false;
    HVRSafeObject<HVRHeadImgNode> m_headLoader;
    HVRSafeObject<engine::Node> m_playHeadNode, m_palyInfoNode, m_failNode, m_posBG;
    HVRSafeObject<engine::Label> m_playName;
    HVRSafeObject<HVRLabel> m_playLv, m_playPoint, m_failText, m_towerTipTitle, m_suzerain;
};
