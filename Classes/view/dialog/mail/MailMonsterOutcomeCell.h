#pragma once

#include <string>

#include "Engine.h"
#include "Ext/GUI/CCTableViewTouchIFCell.h"
#include "Ext/GUI/HVRLabel.h"
#include "Ext/HVRSafeObject.h"

class HVRMailMonsterCellInfo;
class HVRMailMonsterInfo;

// What the first-kill, victory and fail cells of a monster report share: the layout loaded into
// the cell, the paper background, the time, the monster's name, level and head, the coordinates
// that lead to the monster's tile (a tap ending at most 10 units above or below its start), the
// rewards and the troop lines. Each cell binds the members of its own layout.
class MailMonsterOutcomeCell : public CCTableViewTouchIFCell,
                               public engine::SelectorResolver,
                               public engine::MemberVariableAssigner {
public:
    static constexpr float kRewardStep = 75;

    ~MailMonsterOutcomeCell() override;
    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;
    void onTouchMoved(engine::Touch*, engine::Event*) override {}

    // Redraws the cell with the report.
    void setData(HVRMailMonsterInfo* report, HVRMailMonsterCellInfo* folder, int index);

    engine::SelectorResolver::MenuItemHandler onResolveCCBCCMenuItemSelector(engine::Ref*, const std::string&) override {
        return {};
    }
    engine::SelectorResolver::ControlHandler onResolveCCBCCControlSelector(engine::Ref*, const std::string&) override {
        return {};
    }

    HVRMailMonsterInfo* getReport() const { return m_report.get(); }
    // A bound label by its member name; null for another name.
    HVRLabel* getText(const std::string& member) const;
    engine::Node* getRewardNode() const { return m_rewardNode.get(); }
    engine::Node* getPosBG() const { return m_posBG.get(); }
    engine::Node* getHeadNode() const { return m_headNode.get(); }
    // The paper background (tag 200 or 201 in m_paperBg).
    engine::Node* getPaper() const;

protected:
    MailMonsterOutcomeCell() = default;
    // Loads the layout, sizes the cell, adds the paper with its tag and runs setData.
    bool initCell(const char* layout, int paperTag, HVRMailMonsterInfo* report, HVRMailMonsterCellInfo* folder,
                  int index);
    // The cell's own drawing of the report.
    virtual void redraw() = 0;

    // Common parts: the time, the name line (name, blank, "10000030" of the level), the
    // coordinates and the head.
    void drawTime();
    void drawName();
    void drawTile();
    void drawHead();
    std::string monsterName() const;
    std::string monsterLevel() const;
    // The reward rows of the first-kill and victory cells, the layout grown by (n − 1) × 75 past
    // two rewards (tipText moved down too when given), the paper n × 75 + 328 high.
    void drawRewards(HVRLabel* tipText);
    // The troop lines; `powerColon` adds ":" to the power title.
    void drawTroops(bool powerColon);

    HVRSafeObject<HVRMailMonsterInfo> m_report;
    HVRSafeObject<HVRMailMonsterCellInfo> m_folder;
    int m_index = 0;
    int m_paperTag = 200;
    engine::Vec2 m_touchStart;
    HVRSafeObject<engine::Node> m_layout;

    HVRSafeObject<engine::Node> m_paperBg, m_totalNode, m_headNode, m_rewardBG, m_posBG, m_armInfoNode, m_rewardNode,
            m_nodeMiss, m_nodeFail;
    HVRSafeObject<engine::Scale9Sprite> m_underlineSpr;
    HVRSafeObject<HVRLabel> m_titleText, m_posTxt, m_timeText, m_nameText, m_rewardTitleText, m_firstkillTipText,
            m_powerTitleText, m_powerText, m_woundedTitleText, m_woundedText, m_numTitleText, m_nunText, m_numText,
            m_killTitleText, m_killText, m_tipText, m_missText;
};
