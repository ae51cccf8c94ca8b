#pragma once

#include <map>
#include <string>
#include <vector>

#include "Engine.h"
#include "Ext/GUI/HVRLabel.h"
#include "Ext/HVRSafeObject.h"
#include "Ext/HVRWeakCallback.h"
#include "model/HVRMailInfo.h"
#include "view/dialog/HVRBaseDialog.h"
#include "view/dialog/mail/HVRPlayerEffectCell.h"

// The battle report reader (layout "BattleReportMailCCB"): the place, who fought whom, the result
// seen from the report's owner, a banner for the kind of battle and, in one scroll area, the
// plunder or a hint, the honour, the two sides' cells, their war effects and the button to the
// battle detail. A report opened from a chat link (a detached record) is owned by its sharer and
// offers no delete, save or share. Every build, also one started by "mailContentRead" of its own
// uid, starts from an empty content node and sizes the scroll area anew.
class HVRBattleReportMailDlg : public HVRBaseDialog,
                               public engine::SelectorResolver,
                               public engine::MemberVariableAssigner {
public:
    static constexpr const char* kLayout = "BattleReportMailCCB";
    static constexpr int kSheets[] = {105, 500};
    static constexpr int kSharedSheet = 8;

    // One placed section: its kind ("up", "plunder", "monster", "hint", "honour", "players",
    // "effects", "detail", "monsterCells"), its node and the height it added.
    struct Section {
        std::string kind;
        engine::Node* node = nullptr;  ///< a child of the content node
        float height = 0;
    };

    // Null without a record.
    static HVRBattleReportMailDlg* create(HVRMailInfo* mail);
    ~HVRBattleReportMailDlg() override;

    void onEnter() override;
    void onExit() override;

    // Builds the view from the record; the observer of "mailContentRead", which builds only for
    // this mail's uid.
    void refreshView(engine::Ref* sender = nullptr);
    // 0 the owner's side won, 1 nobody won, 2 the owner's side lost.
    int getReportResult();
    void getData();

    // --- actions ---
    void onDeleteClick(engine::Ref* sender = nullptr,
                       engine::Control::EventType event = engine::Control::EventType::TOUCH_UP_INSIDE);
    void onOkDeleteMail();
    void onAddSaveClick(engine::Ref* sender = nullptr,
                        engine::Control::EventType event = engine::Control::EventType::TOUCH_UP_INSIDE);
    void onShareClick(engine::Ref* sender = nullptr,
                      engine::Control::EventType event = engine::Control::EventType::TOUCH_UP_INSIDE);
    void onBattleDetailClick(engine::Ref* sender = nullptr,
                             engine::Control::EventType event = engine::Control::EventType::TOUCH_UP_INSIDE);
    // The share's text key and its one parameter, by the result.
    std::pair<std::string, std::string> shareText();

    // --- sections ---
    void addRewards();
    void handleMonsterBattleInfo();
    void addUserInfo(bool ownerAttacks);
    void addMonsterAndUserInfo();
    void addUserEffect(bool ownerAttacks);
    void addHonorNode(int powerLost, int honour);
    void generateWarEff();
    // Both sides' war-effect lists of the record (generateWarEff without a reader).
    static void collectWarEffects(const HVRMailInfo& mail, std::vector<BattleReportWarEffect>& attacker,
                                  std::vector<BattleReportWarEffect>& defender);
    // A side's effect map over the general manager's attribute definitions shown in mails: one row
    // per definition whose effects sum above 0, larger mail order first. Empties the map.
    static void initBattleReportWarEffect(std::map<int, int>& effects, bool attacker,
                                          std::vector<BattleReportWarEffect>& list);

    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;

    // --- what tests and the main job read ---
    HVRMailInfo* getMail() const { return m_mail.get(); }
    const std::vector<Section>& getSections() const { return m_sections; }
    engine::Node* getContentNode() const { return m_content.get(); }
    engine::ScrollView* getScrollView() const { return m_scrollView.get(); }
    float getContentHeight() const { return m_height; }
    const std::string& getFrameTitle() const { return m_frameTitle; }
    const std::string& getBannerFrame() const { return m_bannerFrame; }
    const std::string& getBannerPicture() const { return m_bannerPicture; }
    HVRLabel* getUpTitle() const { return m_upTitle.get(); }
    HVRLabel* getMailTitle() const { return m_mailTitle.get(); }
    engine::Label* getAttackText() const { return m_attackText.get(); }
    HVRLabel* getHintText() const { return m_hintText.get(); }
    engine::Node* getFailNode() const { return m_failNode.get(); }
    engine::ControlButton* getShareButton() const { return m_shareBtn.get(); }
    engine::ControlButton* getDeleteButton() const { return m_deleteBtn.get(); }
    engine::ControlButton* getAddSaveButton() const { return m_addSaveBtn.get(); }
    engine::ControlButton* getUnSaveButton() const { return m_unSaveBtn.get(); }
    engine::ControlButton* getDetailButton() const { return m_detailBtn.get(); }
    const std::vector<BattleReportWarEffect>& getAttackerEffects() const { return m_atkEffects; }
    const std::vector<BattleReportWarEffect>& getDefenderEffects() const { return m_defEffects; }
    bool ownerAttacks() const { return m_ownerAttacks || m_ownerUid == m_attackerUid; }
    // The nodes of a kind of section, in the content node's order.
    std::vector<engine::Node*> sectionNodes(const std::string& kind) const;

    engine::SelectorResolver::MenuItemHandler onResolveCCBCCMenuItemSelector(engine::Ref*, const std::string&) override;
    engine::SelectorResolver::ControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                                          const std::string& selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    std::string getDescription() const override { return "HVRBattleReportMailDlg"; }

private:
    HVRBattleReportMailDlg() = default;
    bool initWith(HVRMailInfo* mail);
    void sizeScroll();
    void showSaveButtons();
    void autoResizeHintNode();
    void setBanner(const std::string& frame, const std::string& picture, const std::string& title);
    void setFrameTitle(const std::string& title);
    // No "atkGen" list and not a monster attack.
    bool noGenerals() const;
    bool isInList(const engine::Array* uids, const std::string& uid) const;
    void place(const std::string& kind, engine::Node* node, float height);

    HVRSafeObject<HVRMailInfo> m_mail;
    bool m_sheets = false;
    bool m_sharedSheet = false;
    HVRSafeObject<engine::Node> m_content;
    HVRSafeObject<engine::ScrollView> m_scrollView;
    float m_y = -220;      ///< the top of the next section
    float m_height = 220;  ///< the content's height
    bool m_firstCell = false;
    std::string m_attackerUid, m_defenderUid, m_ownerUid;
    bool m_ownerAttacks = false;
    bool m_ownerDefends = false;
    std::vector<BattleReportWarEffect> m_atkEffects, m_defEffects;
    std::vector<Section> m_sections;
    std::string m_frameTitle, m_bannerFrame, m_bannerPicture;
    engine::Vec2 m_touchStart;
    HVRSafeObject<engine::ControlButton> m_detailBtn;

    HVRSafeObject<engine::Node> m_listContainer, m_failNode, m_buildBG, m_bgNode, m_downNode, m_upNode, m_titleBg,
            m_totalNode, m_battlePicNode, m_hintBG, m_hintLine;
    HVRSafeObject<HVRLabel> m_mailTitle, m_timeText, m_hintText, m_upTitle;
    HVRSafeObject<engine::Label> m_attackText;
    HVRSafeObject<engine::ControlButton> m_deleteBtn, m_unSaveBtn, m_addSaveBtn, m_shareBtn;
    HVRAliveToken<HVRBattleReportMailDlg> m_alive{this};
};
