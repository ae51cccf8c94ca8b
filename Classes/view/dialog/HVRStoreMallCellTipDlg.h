#pragma once

#include <string>

#include "Engine.h"
#include "Ext/HVRSafeObject.h"
#include "view/dialog/HVRBaseDialog.h"

class HVRLabel;

// One entry of the contents tip (layout "StoreMallCellRewardTip"): the item's picture, name and
// count; grey entries are tinted (90, 85, 81).
class HVRStoreMallCellTipReward : public engine::Node,
                                  public engine::SelectorResolver,
                                  public engine::MemberVariableAssigner {
public:
    static constexpr const char* kLayout = "StoreMallCellRewardTip";
    static constexpr int kItemKind = 7;

    // The fourth number is not read.
    static HVRStoreMallCellTipReward* create(int kind, int id, int count, int unused, bool grey);
    bool init(int kind, int id, int count, bool grey);

    int getKind() const { return m_kind; }
    int getItemId() const { return m_id; }
    int getCount() const { return m_count; }
    bool isGrey() const { return m_grey; }
    engine::Node* getPicNode() const { return m_picNode.get(); }
    HVRLabel* getNameText() const { return m_nameText.get(); }
    HVRLabel* getNumText() const { return m_numText.get(); }

    engine::SelectorResolver::MenuItemHandler onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                            const std::string& selectorName) override;
    engine::SelectorResolver::ControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                                          const std::string& selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;

    std::string getDescription() const override { return "HVRStoreMallCellTipReward"; }

protected:
    HVRStoreMallCellTipReward() = default;

private:
    int m_kind = 0, m_id = 0, m_count = 0;
    bool m_grey = false;
    HVRSafeObject<engine::Node> m_picNode;
    HVRSafeObject<HVRLabel> m_nameText, m_numText;
};

// The tip over a held pack of the store (layout "StoreMallCellTip"): the pack's name and its
// contents, four to a row, rows going down. The contents text is "id;count|id;count|..."; an entry
// without an id above 0 and a count of 0 or more is skipped. It takes every touch and does not
// close itself: the store removes it.
class HVRStoreMallCellTipDlg : public HVRBaseDialog,
                               public engine::SelectorResolver,
                               public engine::MemberVariableAssigner {
public:
    static constexpr const char* kLayout = "StoreMallCellTip";
    static constexpr int kHintLevel = 5;
    static constexpr float kColumnWidth = 113.5f;
    static constexpr float kRowHeight = 155.f;

    // Width and alignment are not read.
    static HVRStoreMallCellTipDlg* create(const std::string& contents, const std::string& title, float width = 0,
                                          engine::TextHAlignment alignment = engine::TextHAlignment::CENTER);
    // Adds a new tip at the point on the layer of scene level 5 when that layer is empty; null when
    // a tip (or anything) is already there.
    static HVRStoreMallCellTipDlg* showOnHintLayer(const std::string& contents, const std::string& title,
                                                   const engine::Vec2& point);
    using HVRBaseDialog::init;
    bool init(const std::string& contents, const std::string& title);

    engine::Node* getRewardList() const { return m_rewardList.get(); }
    HVRLabel* getTitleName() const { return m_titleName.get(); }

    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;

    engine::SelectorResolver::MenuItemHandler onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                            const std::string& selectorName) override;
    engine::SelectorResolver::ControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                                          const std::string& selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;

    std::string getDescription() const override { return "HVRStoreMallCellTipDlg"; }

protected:
    HVRStoreMallCellTipDlg() = default;

private:
    HVRSafeObject<engine::Node> m_rewardList, m_rewardBG;
    HVRSafeObject<HVRLabel> m_titleName;
};
