/*
 * Declares the mission row and what it keeps between calls. create and setZIVQuestInfo are the two
 * full ways to fill it, and the getters report the values last filled in. m_questId links the
 * parts: it selects the mission, and both commands send it. Rows come from create alone, since the
 * constructor and init are private.
 */
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "Engine.h"
#include "Ext/GUI/CCTableViewTouchIFCell.h"
#include "Ext/HVRSafeObject.h"

class HVRLabel;

// One explore mission of the explore dialog (layout "ExploreCell"): its quality colour, its
// description, the crew it needs, its duration, the start or claim button, and the reward list the
// row shows when unfolded.
class ExploreCell : public CCTableViewTouchIFCell,
                    public engine::SelectorResolver,
                    public engine::MemberVariableAssigner {
public:
    static constexpr const char* kLayout = "ExploreCell";
    static constexpr float kCrewStep = 78.4f;

    // A row for a task dictionary, the "rescue_mission" group and the row index; null on failure.
    static ExploreCell* create(engine::Dictionary* task, engine::Dictionary* missions, int index);
    ~ExploreCell() override;

    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;

    // Refills a reused row; unfolded when its position's state is above 0, else folded.
    void setZIVQuestInfo(engine::Dictionary* task, engine::Dictionary* missions, int index, int rowState);
    // Looks the mission up by m_questId, so the id must be set first; it leaves the fold and the
    // buttons alone.
    void initZIVQuestInfo(engine::Dictionary* task, engine::Dictionary* missions);
    void updateBtnLabel(engine::Dictionary* task);
    void initHeroPics();
    std::string getHeroPic(int heroId) const;
    static std::string getDotQuality(int quality);
    static std::string getLineQuality(int quality);
    // Builds the reward list from m_rewards as it is now; a later refill needs another call to
    // show.
    void expand();
    void collapse();

    int getIndex() const { return m_index; }
    const std::string& getQuestID() const { return m_questId; }
    // True when each crew id is among the rescued heroes; onQuestBtnClick refuses to start
    // otherwise.
    bool canStart() const { return m_canStart; }
    bool isExpanded() const { return m_expanded; }
    int getQuality() const { return m_quality; }
    double getDuration() const { return m_duration; }
    // The row's own dictionary, not a copy: the next refill empties and reuses it.
    engine::Dictionary* getRewards() const { return m_rewards.get(); }
    engine::Node* getHeroNode() const { return m_heroNode.get(); }
    engine::Node* getRewardListNode() const { return m_rewardListNode.get(); }
    engine::ControlButton* getQuestBtn() const { return m_questBtn.get(); }
    engine::ControlButton* getRewardBtn() const { return m_rwdBtn.get(); }
    HVRLabel* getBtnLabel() const { return m_btnLabel.get(); }
    HVRLabel* getTimeLabel() const { return m_timeLabel.get(); }
    HVRLabel* getNameLabel() const { return m_nameLabel.get(); }

    // The dialog's reload after a claimed reward; an empty function for none.
    void setRewardCallBack(std::function<void()> callback) { m_rewardCallback = std::move(callback); }
    void activateRewardCallBack();

    void onQuestBtnClick(engine::Ref* sender, engine::Control::EventType event);
    void onRewardBtnClick(engine::Ref* sender, engine::Control::EventType event);
    void startSuccess(engine::Ref* result);
    void showTaskReward(engine::Ref* result);

    engine::SelectorResolver::MenuItemHandler onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                            const std::string& selectorName) override;
    engine::SelectorResolver::ControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                                          const std::string& selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    std::string getDescription() const override { return "ExploreCell"; }

private:
    ExploreCell() = default;
    using CCTableViewTouchIFCell::init;
    bool init(engine::Dictionary* task, engine::Dictionary* missions, int index);

    // The nodes down to m_timeLabel are bound by name while the layout loads; one that the layout
    // does not name stays null, hence the checks before use.
    HVRSafeObject<engine::Node> m_cellNode;
    HVRSafeObject<engine::Scale9Sprite> m_bg;
    HVRSafeObject<engine::LayerColor> m_rewardListBg;
    HVRSafeObject<engine::Sprite> m_arrow;
    HVRSafeObject<HVRLabel> m_rewardLabel;
    HVRSafeObject<engine::Node> m_rewardListNode;
    HVRSafeObject<engine::Scale9Sprite> m_colorLine;
    HVRSafeObject<engine::Node> m_heroNode;
    HVRSafeObject<engine::Sprite> m_colorDot;
    HVRSafeObject<HVRLabel> m_nameLabel;
    HVRSafeObject<engine::ControlButton> m_questBtn;
    HVRSafeObject<HVRLabel> m_btnLabel;
    HVRSafeObject<engine::ControlButton> m_rwdBtn;
    HVRSafeObject<HVRLabel> m_timeLabel;

    std::string m_questId;
    // The -1 here and the 360 of m_duration last only until init, which reads both from the
    // mission.
    int m_quality = -1;
    // Crew ids joined by ";", which initHeroPics splits.
    std::string m_crew;
    double m_duration = 360.0;
    // A text key, not the text itself; when it is empty the name label is cleared.
    std::string m_desKey;
    // Resource amounts by key, plus the unsplit item text under "goods".
    HVRSafeObject<engine::Dictionary> m_rewards;
    HVRSafeObject<engine::Dictionary> m_people;  ///< item "8000003" of "rescue_people"
    std::function<void()> m_rewardCallback;
    // Kept for the row's owner, who reads it through getIndex; the row's own steps do not depend
    // on it.
    int m_index = 0;
    bool m_canStart = true;
    // Set by expand and collapse along with the sizes and positions, so it must not be changed
    // alone.
    bool m_expanded = false;
};
