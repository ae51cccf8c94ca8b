#pragma once

#include <string>

#include "Engine.h"
#include "Ext/HVRSafeObject.h"
#include "Ext/HVRWeakCallback.h"
#include "model/HVRMailInfo.h"
#include "view/dialog/HVRBaseDialog.h"

class HVRLabel;

// The missile report (layout "MailMissileView"): where the missile struck, who fired it, the
// attacker block and the defender block with the losses, delete and save. It holds its mail (a
// push may replace the map's record). Each drawing replaces the blocks and sizes the scroll to
// them; a "mailContentRead" of another mail leaves it alone. A tap (at most 20 up or down) goes to
// the block under it.
class HVRMailMissileDlg : public HVRBaseDialog,
                          public engine::MemberVariableAssigner,
                          public engine::SelectorResolver {
public:
    static constexpr const char* kLayout = "MailMissileView";
    static constexpr int kHeadHeight = 304;
    static constexpr int kBlockGap = 15;

    // Null without a record.
    static HVRMailMissileDlg* create(HVRMailInfo* mail);
    ~HVRMailMissileDlg() override;

    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchMoved(engine::Touch*, engine::Event*) override {}
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;

    // Draws the texts and the two blocks; as the observer of "mailContentRead" only for its own uid.
    void refreshView(engine::Ref* sender);
    void addAtkInfo(int x, int unused);
    void addDefInfo(int x, int unused);
    void onDeleteClick(engine::Ref* sender, engine::Control::EventType event);
    void onAddSaveClick(engine::Ref* sender, engine::Control::EventType event);
    void onOKDeleteMail();

    HVRMailInfo* getMail() const { return m_mail.get(); }
    engine::Node* getContentNode() const { return m_contentNode.get(); }
    engine::ScrollView* getScrollView() const { return m_scrollView.get(); }
    int getContentHeight() const { return m_contentHeight; }
    engine::Node* getListContainer() const { return m_listContainer.get(); }
    HVRLabel* getMailTitle() const { return m_mailTitle.get(); }
    HVRLabel* getAttackText() const { return m_attackText.get(); }
    HVRLabel* getTimeText() const { return m_timeText.get(); }
    engine::ControlButton* getAddSaveBtn() const { return m_addSaveBtn.get(); }
    engine::ControlButton* getUnSaveBtn() const { return m_unSaveBtn.get(); }

    engine::SelectorResolver::MenuItemHandler onResolveCCBCCMenuItemSelector(engine::Ref*, const std::string&) override {
        return {};
    }
    engine::SelectorResolver::ControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                                          const std::string& selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    std::string getDescription() const override { return "HVRMailMissileDlg"; }

private:
    HVRMailMissileDlg();
    bool initWith(HVRMailInfo* mail);
    void place(engine::Node* block);
    void placeContent();
    void showSaveState();
    void onSaveChanged(engine::Ref* result);

    HVRSafeObject<HVRMailInfo> m_mail;
    HVRSafeObject<engine::Node> m_contentNode;
    HVRSafeObject<engine::ScrollView> m_scrollView;
    int m_cursor = -kHeadHeight;
    int m_contentHeight = kHeadHeight;
    std::string m_attackerUid, m_ownUid;
    bool m_sheetsLoaded = false;
    engine::Vec2 m_touchStart;
    HVRAliveToken<HVRMailMissileDlg> m_alive{this};

    HVRSafeObject<engine::Node> m_listContainer, m_totalNode, m_upNode, m_bgNode, m_battlePicNode;
    HVRSafeObject<HVRLabel> m_mailTitle, m_attackText, m_timeText, m_upTitle;
    HVRSafeObject<engine::Scale9Sprite> m_buildBG, m_titleBg;
    HVRSafeObject<engine::ControlButton> m_deleteBtn, m_addSaveBtn, m_unSaveBtn;
};
