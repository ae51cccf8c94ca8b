#pragma once

#include <string>
#include <vector>

#include "Engine.h"
#include "Ext/HVRSafeObject.h"
#include "ui/ScrollView.h"
#include "view/dialog/HVRArcBaseDlg.h"

class HVRFunBuildInfo;
class HVRLabel;

// One value row of the building information (layout "QELResCell"): a picture, a name, the value
// (a number in thousands or a text), the bonus after it and an optional help button.
class BuildResCell : public engine::Node, public engine::SelectorResolver, public engine::MemberVariableAssigner {
public:
    static constexpr const char* kLayout = "QELResCell";

    // Resource type (its picture when `picture` is empty), name, value, picture, value text (shown
    // instead of the value when not empty) and help type (0 none, 1 to 6 a tip).
    static BuildResCell* create(int resType, const std::string& name, int value, const std::string& picture,
                                const std::string& valueText, int helpType);
    ~BuildResCell() override;
    using engine::Node::init;
    virtual bool init(int resType, const std::string& name, int value, const std::string& picture,
                      const std::string& valueText, int helpType);

    // The bonus right after the value; "+0" and "-0" show nothing.
    void setOtherInfo(const std::string& bonus);
    // Moves the value to the right.
    void offSetMsgX(int dx);
    void onHelpBtnClick(engine::Ref* sender, engine::Control::EventType event);
    // The tip text key of a help type; null for none.
    static const char* helpTextKey(int helpType);

    int getHelpType() const { return m_helpType; }
    HVRLabel* getValueLabel() const { return m_valueLabel.get(); }
    HVRLabel* getNameLabel() const { return m_nameLabel.get(); }
    HVRLabel* getAddLabel() const { return m_addLabel.get(); }
    engine::Node* getPicNode() const { return m_picNode.get(); }
    engine::ControlButton* getHelpButton() const { return m_helpBtn.get(); }

    engine::SelectorResolver::MenuItemHandler onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                            const std::string& selectorName) override;
    engine::SelectorResolver::ControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                                          const std::string& selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    std::string getDescription() const override { return "BuildResCell"; }

protected:
    BuildResCell() = default;

private:
    HVRSafeObject<HVRLabel> m_valueLabel, m_nameLabel, m_addLabel;
    HVRSafeObject<engine::Node> m_picNode;
    HVRSafeObject<engine::ControlButton> m_helpBtn;
    HVRSafeObject<engine::Sprite> m_sprite_sign;
    int m_helpType = 0;
};

// The details of one city building (layout "QELResBuildView", shared with the open tile dialog):
// name, level and description, the values the building gives now (rows by building type), the
// button to its level table, and one button that demolishes it, moves the main building or
// cancels its running job after two confirmations.
class HVRBuildingInfoDlg : public HVRArcBaseDlg, public engine::SelectorResolver, public engine::MemberVariableAssigner {
public:
    static constexpr const char* kLayout = "QELResBuildView";
    static constexpr int kNoQueue = 32767;
    static constexpr float kRowX = 30;

    static HVRBuildingInfoDlg* create(int buildingKey);
    ~HVRBuildingInfoDlg() override;
    using HVRArcBaseDlg::init;
    bool init(int buildingKey) override;

    // The labels, the rows of the building type, the list's size and the button, from the game data.
    void updateInfo();
    // The cafeteria countdown, once a second while the period runs.
    void updateTimeForFood(float dt);
    void onDestroyClick(engine::Ref* sender, engine::Control::EventType event);
    void onMoreClick(engine::Ref* sender, engine::Control::EventType event);
    void onYesDestroy();
    void onFirstCancelQueue();
    void onLastCancelQueue();
    // The running job has ended: the hint of its queue type and the button back to its idle form.
    void onResetDesBtn();

    int getBuildingKey() const { return m_buildId; }
    int getQueueId() const { return m_queueId; }
    int getResType() const { return m_resType; }
    engine::ScrollView* getScrollView() const { return m_scrollView.get(); }
    // The rows in the order they were made.
    std::vector<BuildResCell*> getRows() const;
    HVRLabel* getFoodTimeLabel() const { return m_foodTimeLabel; }
    // A member of the layout by its name (labels, buttons and nodes).
    engine::Node* getMember(const std::string& name) const;

    void onEnter() override;
    void onExit() override;
    void cleanup() override;

    engine::SelectorResolver::MenuItemHandler onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                            const std::string& selectorName) override;
    engine::SelectorResolver::ControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                                          const std::string& selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    std::string getDescription() const override { return "HVRBuildingInfoDlg"; }

protected:
    HVRBuildingInfoDlg() = default;

private:
    BuildResCell* addRow(float y, int resType, const std::string& name, int value, const std::string& picture = "",
                         const std::string& valueText = "", int helpType = 0);
    // A centred one-text label in the list; returns the list's height for it.
    void addNote(const std::string& textKey, float width, float y);
    // The rows of the building type; returns the content height.
    int makeRows(const HVRFunBuildInfo& info);
    // The button's state without a running job.
    void applyIdleButton();
    // True when the running job's finish time has passed (or its queue is gone).
    bool jobEnded() const;
    int queueTypeOfJob() const;

    HVRSafeObject<engine::Node> m_mainNode, m_infoList, m_btnNode, m_moreNode, m_destroyNode, m_lvNode;
    HVRSafeObject<engine::ControlButton> m_instantBtn, m_upBtn;
    HVRSafeObject<engine::Scale9Sprite> m_buildBG, Spritebox, BigSprite, BgSprite, titleSpr;
    HVRSafeObject<HVRLabel> m_btnMsgLabel, m_upBtnMsgLabel, m_lvLabel, m_nameLabel, m_nextLabel, m_nextLvLabel,
        m_nextMsgLabel, m_prelabel, m_prenum;

    HVRLabel* m_foodTimeLabel = nullptr;  ///< not retained: a row's value label in the list
    int m_buildId = 0;
    int m_resType = -1;
    int m_queueId = kNoQueue;
    HVRSafeObject<engine::ScrollView> m_scrollView;
    bool m_sheetLoaded = false;
};
