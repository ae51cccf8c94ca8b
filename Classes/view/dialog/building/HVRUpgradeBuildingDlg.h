#pragma once

#include <cstdlib>
#include <string>
#include <vector>

#include "Engine.h"
#include "Ext/GUI/CCIFTouchNode.h"
#include "Ext/HVRSafeObject.h"
#include "controller/HVRGuideTarget.h"
#include "ui/ScrollView.h"
#include "view/dialog/HVRArcBaseDlg.h"

class HVRLabel;
class HVRBuyResConfirmDlg;

// One requirement row of a job (layout "QELResUpCell"): a resource, an item, a building level, the
// busy build queue, a bonus or a science; whether the player meets it, and the way to meet it (buy,
// go to the building, speed the queue up). Shared by the upgrade, open-tile, clone and research
// dialogs, which place the rows in their scroll views.
class UpgradeCell : public CCIFTouchNode, public engine::SelectorResolver, public engine::MemberVariableAssigner {
public:
    static constexpr const char* kLayout = "QELResUpCell";
    enum Kind { kResource = 0, kItem = 1, kBuilding = 2, kQueue = 3, kBonus = 4, kScience = 5 };

    static UpgradeCell* create(int kind, int itemId, int needNum, bool altStyle);
    ~UpgradeCell() override;
    virtual bool init(int kind, int itemId, int needNum, bool altStyle);

    // The node that frames the row's touches, the id of what its owner builds and the owner's kind
    // (0 a building job, 1 a research job).
    void setTouchNode(engine::Node* node, int ownerId, int ownerKind);
    // A new building on a plot ("type|position"), with owner id 0.
    void setCreateBuildInfo(int type, int position);
    // Everything shown, again from the game data.
    void refresh();
    void spdCallBack();
    void rectCallBack(engine::Ref* object);
    void onEnterFrame(float dt);
    void ccTouchCancelled(engine::Touch* touch, engine::Event* event);

    bool isOk() const { return m_isOk; }
    int getType() const { return m_type; }
    int getItemId() const { return m_itemId; }
    int getNeedNum() const { return m_needNum; }
    int getGotoBuildKey() const { return m_gotoBuildKey; }
    int getLeftTime() const { return m_leftTime; }
    const std::string& getCreateInfo() const { return m_createInfo; }
    HVRLabel* getNameLabel() const { return m_nameLabel.get(); }
    HVRLabel* getValueLabel() const { return m_valueLabel.get(); }
    HVRLabel* getValue2Label() const { return m_value2Label.get(); }
    HVRLabel* getBtnLabel() const { return m_btnLabel.get(); }
    engine::Node* getButton() const { return m_btn.get(); }
    engine::Node* getTouchButton() const { return m_touchBtn.get(); }
    engine::Node* getYesMark() const { return m_yesSprite.get(); }
    engine::Node* getNoMark() const { return m_noSprite.get(); }
    engine::Node* getRectPic() const { return m_rectPic.get(); }
    engine::Node* getHintSprite() const { return m_upBuildtips.get(); }
    engine::Node* getPicNode() const { return m_picNode.get(); }

    void onEnter() override;
    void onExit() override;
    void cleanup() override;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;
    void onTouchCancelled(engine::Touch* touch, engine::Event* event) override;

    engine::SelectorResolver::MenuItemHandler onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                            const std::string& selectorName) override;
    engine::SelectorResolver::ControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                                          const std::string& selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;

    std::string getDescription() const override { return "UpgradeCell"; }

    // The text of "102120" without a leading colour mark "#RRGGBB" (only when one is there).
    static std::string withoutColourMark(const std::string& text);

protected:
    UpgradeCell() = default;

private:
    // Leaves its parent on the next frame (never inside its own callback) and tells its owner to
    // lay its rows out again.
    void removeLater();
    void placeValueAfter(HVRLabel* label, HVRLabel* after);
    void showValueColour(bool enough);

    HVRSafeObject<engine::Node> m_picNode;
    HVRSafeObject<HVRLabel> m_nameLabel, m_valueLabel, m_value2Label, m_btnLabel;
    HVRSafeObject<engine::Sprite> m_yesSprite, m_noSprite, m_btn, m_rectPic, m_upBuildtips;
    HVRSafeObject<engine::Node> m_touchBtn;

    bool m_isOk = true;
    int m_type = 0;
    int m_itemId = 0;
    int m_needNum = 0;
    int m_ownerId = 0;
    int m_gotoBuildKey = 0;
    int m_ownerKind = 0;
    std::string m_createInfo;
    engine::Node* m_touchNode = nullptr;  ///< not retained
    int m_enterCount = 0;
    int m_leftTime = 0;
    std::string m_queueText;
    bool m_altStyle = false;
    bool m_removing = false;
    bool m_sheetLoaded = false;
};

// A one-label heading row (layout "ResUpTitleCell02").
class UpgradeTitleCell : public engine::Node, public engine::SelectorResolver, public engine::MemberVariableAssigner {
public:
    static constexpr const char* kLayout = "ResUpTitleCell02";
    static UpgradeTitleCell* create(const std::string& title);
    ~UpgradeTitleCell() override;
    virtual bool init(const std::string& title);
    HVRLabel* getTitleLabel() const { return m_titleLabel.get(); }

    engine::SelectorResolver::MenuItemHandler onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                            const std::string& selectorName) override;
    engine::SelectorResolver::ControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                                          const std::string& selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    std::string getDescription() const override { return "UpgradeTitleCell"; }

protected:
    UpgradeTitleCell() = default;

private:
    HVRSafeObject<HVRLabel> m_titleLabel;
};

// The panel that builds a new building on a plot or upgrades one (layout "QELUpgrade"): name and
// level, what the next level brings, the build time after the build-speed bonus, the requirement
// rows, the normal start (missing resources and items bought with gold after a confirmation) and
// the instant start; with no build queue free it offers to rent or open one.
class HVRUpgradeBuildingDlg : public HVRArcBaseDlg,
                              public engine::SelectorResolver,
                              public engine::MemberVariableAssigner,
                              public HVRGuideTarget {
public:
    static constexpr const char* kLayout = "QELUpgrade";
    static constexpr float kRowX = 30;
    static constexpr float kFirstRowY = 25;
    static constexpr float kRowStep = 46;

    // Upgrade: the building key and 0; build new: the type's item id and the plot (above 0).
    static HVRUpgradeBuildingDlg* create(int buildId, int pos);
    ~HVRUpgradeBuildingDlg() override;

    using HVRArcBaseDlg::init;
    virtual bool init(int buildId, int pos);

    void updateInfo(engine::Ref* object);
    void updateParasInfo();
    void onCreateOrUpClick(engine::Ref* sender, engine::Control::EventType event);
    void onInstantClick(engine::Ref* sender, engine::Control::EventType event);
    void onTouchUpBtn();
    void onOkUp();
    void onLastUp();
    void showWarningInstantUp();
    void onOkInstantUp();
    void onBuyBuildingCallback(engine::Ref* object);
    void onYesRent();
    void yesCallback();
    void onYesOpen();
    void onGotoSpdView();
    std::string getSoldierIcon(const std::string& soldierId) const;

    int getBuildingKey() const { return m_buildId; }
    int getKind() const { return m_pos; }
    bool isBuildNew() const { return m_pos > 0; }
    int getInstantGold() const { return m_instantGold; }
    int getResGold() const { return m_resGold; }
    int getBuildTime() const { return m_buildTime; }
    int getQueueId() const { return m_queueId; }
    int getRentTime() const { return m_rentTime; }
    int getLackFood() const { return m_lackFood; }
    int getLackWood() const { return m_lackWood; }
    int getLackIron() const { return m_lackIron; }
    int getLackStone() const { return m_lackStone; }
    engine::ScrollView* getScrollView() const { return m_scrollView.get(); }
    // The rows in the order they were made (the lowest first).
    std::vector<UpgradeCell*> getRows() const;
    engine::ControlButton* getUpButton() const { return m_upBtn.get(); }
    engine::ControlButton* getInstantButton() const { return m_instantBtn.get(); }
    engine::ControlButton* getGreyButton() const { return m_greyBtn.get(); }
    // A member of the layout by its name (labels and nodes of the info lines and the list).
    engine::Node* getMember(const std::string& name) const;

    // --- the tutorial's hooks ---
    engine::Node* getGuideNode(int itemId) const;
    // The tutorial presses the start button for the player.
    void newGuideAutoClick();
    int guideAutoClicks() const { return m_guideAutoClicks; }
    // Answers the upgrade codes ("BC_<item>") and presses the button for "build".
    engine::Node* getGuideTargetNode(const std::string& area) const override {
        const std::string item = argumentOf(area, "BC");
        return item.empty() ? nullptr : getGuideNode(std::atoi(item.c_str()));
    }
    bool isGuideTargetReady() const override { return isAniComplete(); }
    bool guideAutoClick(const std::string& param) override {
        if (param != "build") return false;
        newGuideAutoClick();
        return true;
    }

    void onEnter() override;
    void onExit() override;
    void cleanup() override;

    engine::SelectorResolver::MenuItemHandler onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                            const std::string& selectorName) override;
    engine::SelectorResolver::ControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                                          const std::string& selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;

    std::string getDescription() const override { return "HVRUpgradeBuildingDlg"; }

protected:
    HVRUpgradeBuildingDlg() = default;

private:
    // The values the dialog reads of its building or type.
    struct Source {
        bool found = false;
        std::string name, description, item, building;
        int level = 0, type = 0, time = 0, wood = 0, stone = 0, food = 0, iron = 0, state = 0;
    };
    Source readSource() const;
    // Per-type info lines and description of the next level (upgrade mode).
    void updateInfoLines();
    void updateNextUnlock(const std::string& openArms, int level);
    // Sets the y of the four info lines to their layout heights plus the amounts.
    void placeLines(float dy1, float dy2, float dy3, float dy4);
    // The start checks of the main building before the shield level.
    bool isShieldLevelUp() const;
    bool foodShopWarning(void (HVRUpgradeBuildingDlg::*then)());
    UpgradeCell* addRow(int kind, int item, int amount, float& y);

    HVRSafeObject<engine::Node> m_mainNode, CenterNode, m_btnNode, m_inBtnNode, m_nodeRequireBG, m_iconNode, m_kuang,
        m_infoList, m_node1, m_node2, m_node3, m_node4, m_para1Node, m_para2Node, m_para3Node, m_para4Node;
    HVRSafeObject<engine::ControlButton> m_instantBtn, m_upBtn, m_greyBtn;
    HVRSafeObject<HVRLabel> m_demandLabel, m_requestlabel, m_timeLabel, m_btnMsgLabel, m_inBtnGoldNum,
        m_upBtnMsgLabel, m_nameLabel, m_lvLabel, m_nextLabel, m_nextLvLabel, m_nextMsgLabel, m_prelabel, m_prenum,
        m_output, m_capacity, m_capacity1, m_capacity2, m_text1, m_text2, m_text11, m_text22, m_labeltext31,
        m_labeltext32, m_labeltext41, m_labeltext42, plus1, plus2, plus3, plus4, m_para1Name, m_para2Name, m_para3Name,
        m_para4Name, m_para1Num, m_para2Num, m_para3Num, m_para4Num, m_next1Num, m_next2Num, m_next3Num, m_next4Num;
    HVRSafeObject<engine::Scale9Sprite> m_buildBG, m_TitleNode, BigSprite, Spritebox;
    HVRSafeObject<engine::Sprite> Hourglass;
    // The next unlock's picture, name plate and name.
    HVRSafeObject<engine::Sprite> m_soldierIcon;
    HVRSafeObject<HVRLabel> m_soldierName;
    HVRSafeObject<engine::Sprite> m_soldierPlate;

    int m_buildId = 0;
    int m_pos = 0;
    int m_instantGold = 0;
    int m_resGold = 0;
    int m_buildTime = 0;
    HVRSafeObject<engine::ScrollView> m_scrollView;
    int m_enterCount = 0;
    int m_queueId = 32767;
    int m_rentTime = 0;
    int m_lackFood = 0, m_lackWood = 0, m_lackIron = 0, m_lackStone = 0;
    float m_nodeY1 = 0, m_nodeY2 = 0, m_nodeY3 = 0, m_nodeY4 = 0;
    int m_guideAutoClicks = 0;
    bool m_canStart = true;  ///< the source exists and every prerequisite is met
    bool m_sheetsLoaded = false;
    HVRSafeObject<HVRBuyResConfirmDlg> m_confirm;  ///< the purchase confirmation this dialog opened
};
