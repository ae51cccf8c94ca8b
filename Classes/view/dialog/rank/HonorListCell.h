#pragma once

#include <string>

#include "Engine.h"
#include "Ext/GUI/CCTableViewTouchIFCell.h"
#include "Ext/HVRSafeObject.h"

class HVRLabel;

// One honour rank of the list (layout "HonorInfoCell"): its badge, its name and the honour it
// needs. Row 0 is the highest rank (14), row 13 the lowest (1).
class HonorListCell : public CCTableViewTouchIFCell,
                      public engine::SelectorResolver,
                      public engine::MemberVariableAssigner {
public:
    static constexpr const char* kLayout = "HonorInfoCell";
    static constexpr int kTopRankItem = 31000124;       ///< the name and badge of rank 14
    static constexpr int kTopThresholdItem = 3100013;   ///< the honour rank 14 needs

    static HonorListCell* create(int index);

    void onEnter() override;
    void onExit() override;
    void setData(int index);
    void refreashData(engine::Ref* object);

    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;

    // The INI text of the first ";"-separated key of an item's "name"; empty without the item.
    static std::string rankName(int itemId);

    int getIndex() const { return m_index; }
    HVRLabel* getRankLabel() const { return m_rank.get(); }
    HVRLabel* getNeedLabel() const { return m_upneed.get(); }
    engine::Sprite* getBadge() const { return m_numspr.get(); }

    engine::SelectorResolver::MenuItemHandler onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                            const std::string& selectorName) override;
    engine::SelectorResolver::ControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                                          const std::string& selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    std::string getDescription() const override { return "HonorListCell"; }

private:
    HonorListCell() = default;
    bool init() override;

    HVRSafeObject<HVRLabel> m_rank, m_upneed;
    HVRSafeObject<engine::Sprite> m_numspr;
    int m_index = 0;
};
