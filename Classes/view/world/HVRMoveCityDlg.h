#pragma once

#include <string>

#include "Engine.h"
#include "Ext/HVRSafeObject.h"
#include "view/dialog/HVRBaseDialog.h"
#include "view/world/HVRPlacementDialog.h"

class HVRLabel;

// Relocation of the own city within the viewed (home) kingdom: the city's picture floats under the
// finger over the map; the move is paid with item 200005 or 200002 when owned, else with gold
// ("world.mv.gold").
class HVRMoveCityDlg : public HVRPlacementDialog {
public:
    static constexpr const char* kLayout = "WorldMoveCityView";
    static HVRMoveCityDlg* create();
    // The invitation mail the move answers (sent as "mailUid").
    void addMailUid(const std::string& uid) { m_mailUid = uid; }
    const std::string& getMailUid() const { return m_mailUid; }

    virtual int getFreeMoveItemId() const { return 200005; }
    virtual int getMoveItemId() const { return 200002; }
    virtual void doWhenHasItem(engine::Dictionary* d);
    virtual void onMoveCityClick(engine::Ref* sender, engine::Control::EventType event);
    virtual void doWhenUseMoney(engine::Dictionary* d);
    void onCancelClick(engine::Ref* sender, engine::Control::EventType event);
    // The move and cancel buttons take touch priority 1 (after the placement's 0).
    void onEnter() override;

    // The move button's checks (settling, the new-player area), then confirmMove.
    void doClick();
    void confirmMove();
    // The confirmed item path: the dictionary with the item's uuid to doWhenHasItem.
    void useTool();
    // The confirmed gold path.
    void confirmBuy();
    // Owned items 200005 and 200002.
    int getItemNum() const;
    // On the map, empty, not "stop"; the footprint's relic rule comes on top (markFootprint).
    static bool isCanRelocationTile(const engine::Vec2& tile);
    // False when the footprint mixes "neutrally" tiles with others.
    static bool isInRelicAndNormalBlock(const std::vector<engine::Vec2>& tiles);

    bool isBusy() const { return m_busy; }
    HVRLabel* getCountLabel() const { return m_countLabel.get(); }
    HVRLabel* getTextLabel() const { return m_textLabel.get(); }
    // The hand-over dictionary of the chosen tile (with the mail uid when set).
    engine::Dictionary* makeHandOver() const;
    std::string getDescription() const override { return "HVRMoveCityDlg"; }

protected:
    HVRMoveCityDlg() = default;
    bool init() override;
    bool isTileFree(const engine::Vec2& tile) const override { return isCanRelocationTile(tile); }
    std::vector<bool> markFootprint(const std::vector<engine::Vec2>& tiles) const override;
    bool isTouchRefused() const override { return m_busy; }

    bool m_busy = false;
    std::string m_mailUid;
    HVRSafeObject<HVRLabel> m_countLabel;
    HVRSafeObject<HVRLabel> m_textLabel;
};

// Relocation into the viewed kingdom when it is not the home kingdom: main building level 5 or
// lower only, after a confirmation (HVRCrossServerAlertView); paid with an item ("cross.world.mv"),
// bought first when none is owned.
class HVRCrossServerMoveCityView : public HVRMoveCityDlg {
public:
    static constexpr const char* kLayout = "CrossServerMoveCityView";
    static HVRCrossServerMoveCityView* create();
    void onEnter() override;
    void onExit() override;
    void doWhenHasItem(engine::Dictionary* d) override;
    void onMoveCityClick(engine::Ref* sender, engine::Control::EventType event) override;
    void doWhenUseMoney(engine::Dictionary* d) override;
    // The bought item's purchase failed or was refused: the dialog takes touches again.
    void onBuyFailed();
    std::string getDescription() const override { return "HVRCrossServerMoveCityView"; }

private:
    HVRCrossServerMoveCityView() = default;
    bool init() override;
    void onConfirm(engine::Ref* object);
};

// The confirmation before a move into another kingdom (layout "crossserveralert"); OK posts
// "crossServerConfirm".
class HVRCrossServerAlertView : public HVRBaseDialog,
                                public engine::SelectorResolver,
                                public engine::MemberVariableAssigner {
public:
    static constexpr const char* kLayout = "crossserveralert";
    static HVRCrossServerAlertView* create();
    void onClickOKBtn(engine::Ref* sender, engine::Control::EventType event);
    void onClickCancelBtn(engine::Ref* sender, engine::Control::EventType event);
    engine::SelectorResolver::MenuItemHandler onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                            const std::string& selectorName) override;
    engine::SelectorResolver::ControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                                          const std::string& selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    std::string getDescription() const override { return "HVRCrossServerAlertView"; }

private:
    HVRCrossServerAlertView() = default;
    bool init() override;
    HVRSafeObject<engine::ControlButton> m_confirmBtn, m_cancelBtn;
    HVRSafeObject<HVRLabel> m_title, m_hintText;
};
