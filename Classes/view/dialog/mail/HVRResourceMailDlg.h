#pragma once

#include <string>

#include "Engine.h"
#include "Ext/HVRSafeObject.h"
#include "Ext/HVRWeakCallback.h"
#include "model/HVRMailInfo.h"
#include "view/dialog/HVRBaseDialog.h"

class HVRLabel;

// The gathering report (layout "ResourceMailCCB"): the level and kind of the gathered point, its
// place (a tap jumps there on the world map) and the resources brought home, with delete and
// save. It holds its mail; a report opened before its detail asks for it once and draws on its
// own "mailContentRead". Each drawing replaces the resource rows.
class HVRResourceMailDlg : public HVRBaseDialog,
                           public engine::MemberVariableAssigner,
                           public engine::SelectorResolver {
public:
    static constexpr const char* kLayout = "ResourceMailCCB";
    static constexpr int kPointY = -444;      ///< the point block's y in the content
    static constexpr int kContentHeight = 630;  ///< the resources block's y is its negative

    // Null without a record.
    static HVRResourceMailDlg* create(HVRMailInfo* mail);
    ~HVRResourceMailDlg() override;

    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchMoved(engine::Touch*, engine::Event*) override {}
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;
    void doWhenClose() override {}

    // Draws the detail; as the observer of "mailContentRead" only for its own uid.
    void refresh(engine::Ref* sender);
    // Asks for the detail ("mail.read").
    void getData();
    void onPosClick(engine::Ref* sender = nullptr,
                    engine::Control::EventType event = engine::Control::EventType::TOUCH_UP_INSIDE);
    void onDeleteClick(engine::Ref* sender = nullptr,
                       engine::Control::EventType event = engine::Control::EventType::TOUCH_UP_INSIDE);
    void onOkDeleteMail();
    void onAddSaveClick(engine::Ref* sender = nullptr,
                        engine::Control::EventType event = engine::Control::EventType::TOUCH_UP_INSIDE);

    HVRMailInfo* getMail() const { return m_mail.get(); }
    engine::Node* getContentNode() const { return m_content.get(); }
    engine::ScrollView* getScrollView() const { return m_scrollView.get(); }
    engine::Node* getListContainer() const { return m_listContainer.get(); }
    engine::Node* getRewardNode() const { return m_rewardNode.get(); }
    engine::Node* getPlayerNode() const { return m_playerNode.get(); }
    engine::Node* getRewardCellNode() const { return m_rewardCellNode.get(); }
    engine::Node* getPosBG() const { return m_posBG.get(); }
    HVRLabel* getText(const std::string& member) const;
    engine::ControlButton* getAddSaveBtn() const { return m_addSaveBtn.get(); }
    engine::ControlButton* getUnSaveBtn() const { return m_unSaveBtn.get(); }

    engine::SelectorResolver::MenuItemHandler onResolveCCBCCMenuItemSelector(engine::Ref*, const std::string&) override {
        return {};
    }
    engine::SelectorResolver::ControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                                          const std::string& selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    std::string getDescription() const override { return "HVRResourceMailDlg"; }

private:
    HVRResourceMailDlg();
    bool initWith(HVRMailInfo* mail);
    void showSaveState();
    void sizeScroll();
    void onSaveChanged(engine::Ref* result);
    void addPointPicture();

    HVRSafeObject<HVRMailInfo> m_mail;
    HVRSafeObject<engine::Node> m_content;
    HVRSafeObject<engine::ScrollView> m_scrollView;
    int m_cursor = 0;
    HVRAliveToken<HVRResourceMailDlg> m_alive{this};

    HVRSafeObject<HVRLabel> m_titleText, m_timeText, m_nameText, m_descriptionText, m_rewardTitle, m_playerTitle,
            m_posTxt, m_deleteBtnTitle;
    HVRSafeObject<engine::Node> m_posBG, m_listContainer, m_totalNode, m_rewardNode, m_playerNode, m_downNode,
            m_battlePicNode, m_rewardCellNode;
    HVRSafeObject<engine::Scale9Sprite> m_buildBG, m_bg;
    HVRSafeObject<engine::ControlButton> m_deleteBtn, m_addSaveBtn, m_unSaveBtn;
};
