#pragma once

#include <string>

#include "Engine.h"
#include "Ext/HVRSafeObject.h"
#include "Ext/HVRWeakCallback.h"
#include "model/HVRMailInfo.h"
#include "view/dialog/HVRBaseDialog.h"

class HVRHeadImgNode;
class HVRLabel;

// The encamp and occupy report (layout "OccupyMailCCB"): the tile taken with its coordinates, the
// player met there, the troops that stay (one DetectArmyCell each), delete, save and a jump to the
// tile. It holds its mail. Each drawing starts from a clean body and sizes the scroll to it; a
// "mailContentRead" of another mail leaves it alone.
class OccupyMailPopUpView : public HVRBaseDialog,
                            public engine::SelectorResolver,
                            public engine::MemberVariableAssigner {
public:
    static constexpr const char* kLayout = "OccupyMailCCB";
    static constexpr int kStartHeight = 666;
    static constexpr float kRowHeight = 110;

    // Null without a record.
    static OccupyMailPopUpView* create(HVRMailInfo* mail);
    ~OccupyMailPopUpView() override;

    void onEnter() override;
    void onExit() override;
    // Draws the report from the record; as the observer of "mailContentRead" only for its own uid.
    void refresh(engine::Ref* sender);
    void getData();
    void onDeleteClick(engine::Ref* sender, engine::Control::EventType event);
    void onAddSaveClick(engine::Ref* sender, engine::Control::EventType event);
    void onBtnPosClick(engine::Ref* sender, engine::Control::EventType event);
    void onOKDeleteMail();

    HVRMailInfo* getMail() const { return m_mail.get(); }
    int getContentHeight() const { return m_contentHeight; }
    engine::ScrollView* getScrollView() const { return m_scrollView.get(); }
    engine::Node* getArmsListNode() const { return m_armsListNode.get(); }
    engine::Node* getPlayerNode() const { return m_playerNode.get(); }
    engine::Node* getFailNode() const { return m_failNode.get(); }
    engine::Node* getListBG() const { return m_listBG.get(); }
    engine::Node* getBattlePicNode() const { return m_battlePicNode.get(); }
    engine::ControlButton* getAddSaveBtn() const { return m_addSaveBtn.get(); }
    engine::ControlButton* getUnSaveBtn() const { return m_unSaveBtn.get(); }
    HVRLabel* getText(const std::string& member) const;
    engine::Label* getPlayerName() const { return m_palyName.get(); }

    engine::SelectorResolver::MenuItemHandler onResolveCCBCCMenuItemSelector(engine::Ref*, const std::string&) override {
        return {};
    }
    engine::SelectorResolver::ControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                                          const std::string& selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    std::string getDescription() const override { return "OccupyMailPopUpView"; }

private:
    OccupyMailPopUpView();
    bool initWith(HVRMailInfo* mail);
    void draw();
    void placeContent();
    void showSaveState();
    void onSaveChanged(engine::Ref* result);

    HVRSafeObject<HVRMailInfo> m_mail;
    HVRSafeObject<engine::Node> m_contentNode;
    HVRSafeObject<engine::ScrollView> m_scrollView;
    HVRSafeObject<HVRHeadImgNode> m_headImgNode;
    int m_contentHeight = kStartHeight;
    // The body's layout as loaded, so each drawing starts from it.
    engine::Vec2 m_armsNamePos, m_armsNunPos, m_armsListPos;
    engine::Size m_listBGSize;
    bool m_sheetLoaded = false;
    HVRAliveToken<OccupyMailPopUpView> m_alive{this};

    HVRSafeObject<HVRLabel> m_titleText, m_timeText, m_occupyText, m_playLv, m_failText, m_armsName, m_armsNun;
    HVRSafeObject<engine::Label> m_palyName;
    HVRSafeObject<engine::Node> m_listContainer, m_failNode, m_downNode, m_picHeadNode, m_playerNode, m_totalNode,
            m_moveNode, m_armsListNode, m_battlePicNode;
    HVRSafeObject<engine::Scale9Sprite> m_listBG, m_buildBG, m_paneBg;
    HVRSafeObject<engine::ControlButton> m_deleteBtn, m_addSaveBtn, m_unSaveBtn;
};
