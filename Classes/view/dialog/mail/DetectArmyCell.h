#pragma once

#include <string>

#include "Engine.h"
#include "Ext/GUI/CCTableViewTouchIFCell.h"
#include "Ext/HVRSafeObject.h"

class HVRLabel;

// One troop row of the reports and the march detail (layout "DetectMailNewView"): keeps the troop
// id, the picture variant, the count (below 0: no count shown), the estimate flag and the name key;
// shows the count ("~" before an estimate); with a name key the picture id + ".png" and the key's
// text, without one the soldier type's head picture and the level badge of the id.
class DetectArmyCell : public CCTableViewTouchIFCell, public engine::MemberVariableAssigner {
public:
    static constexpr const char* kLayout = "DetectMailNewView";
    static DetectArmyCell* create(const std::string& id, int variant, int count, bool estimate,
                                  const std::string& nameKey);
    const std::string& getId() const { return m_id; }
    int getVariant() const { return m_variant; }
    int getCount() const { return m_count; }
    bool isEstimate() const { return m_estimate; }
    const std::string& getNameKey() const { return m_nameKey; }
    HVRLabel* getCountText() const { return m_nunText.get(); }
    HVRLabel* getNameText() const { return m_nameText.get(); }
    engine::Node* getHeadPicNode() const { return m_headPicNode.get(); }
    engine::Node* getLevelNode() const { return m_levelNode.get(); }
    // "Roman_" + (the id's last two digits + 1) + ".png": "107012" gives "Roman_13.png".
    static std::string levelBadge(const std::string& id);
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    std::string getDescription() const override { return "DetectArmyCell"; }

private:
    DetectArmyCell() = default;
    bool init() override;
    std::string m_id;
    int m_variant = 0;
    int m_count = 0;
    bool m_estimate = false;
    std::string m_nameKey;
    HVRSafeObject<HVRLabel> m_nameText, m_nunText;
    HVRSafeObject<engine::Node> m_headPicNode, m_levelNode;
};
