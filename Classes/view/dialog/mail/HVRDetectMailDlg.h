#pragma once

#include <string>
#include <vector>

#include "Engine.h"
#include "Ext/GUI/HVRLabel.h"
#include "Ext/HVRSafeObject.h"
#include "Ext/HVRWeakCallback.h"
#include "model/HVRMailInfo.h"
#include "model/HVRScoutReport.h"
#include "view/dialog/HVRBaseDialog.h"

class DetectBgCell;

// The scout report reader (layout "DetectViewCCB"). A type 8 report stacks, from the top, exactly
// the sections the server sent (target, resources, city defence, troops, reinforcements, traps,
// towers, research, talents, abilities); a type 6 mail shows the notice of being scouted. Every
// build starts from an empty scroll area. The reader holds its record for its whole life, also a
// detached one from a chat link (which offers no delete, save or share), so a full-screen view
// opened over it leaves it whole. Opened without its content it asks for it once and builds on
// its own uid's "mailContentRead".
class HVRDetectMailDlg : public HVRBaseDialog,
                         public engine::SelectorResolver,
                         public engine::MemberVariableAssigner {
public:
    static constexpr const char* kLayout = "DetectViewCCB";
    static constexpr int kSheets[] = {105, 8, 204};
    static constexpr int kGap = 10;        ///< between two sections
    static constexpr int kTapSlop = 20;    ///< the most a tap may travel up or down
    static constexpr int kTileRow = 145;   ///< research and ability rows

    // One placed section: its kind ("notice", "target", "resources", "cityDefence", "troops",
    // "reinforcements", "traps", "towers", "research", "talents", "abilities"), its node, its
    // title and the text of each row in order.
    struct Section {
        std::string kind;
        engine::Node* node = nullptr;  ///< a child of the content node or of the scroll container
        std::string title;
        std::vector<std::string> rows;
    };

    // Null without a record.
    static HVRDetectMailDlg* create(HVRMailInfo* mail);
    ~HVRDetectMailDlg() override;

    void onEnter() override;
    void onExit() override;

    // Builds the report from the record; the observer of "mailContentRead", which builds only for
    // this mail's uid.
    void refreshView(engine::Ref* sender = nullptr);
    // Asks the mail box for the content ("mail.read").
    void getData();
    // Shrinks a section without rows to its title bar; the running offset follows.
    void resetCellBG(DetectBgCell* cell);

    // --- sections (each moves the running offset down) ---
    void addPlayerInfo();
    void addResourceInfo();
    void addCityDefence();
    void addSelfLeaderInfo();
    void addAllianceHelpInfo();
    void addFortInfo();
    void addTowerInfo();
    void addScienceInfo();
    void addTalentInfo();
    void addAbilityInfo();

    // --- actions ---
    void onDeleteClick(engine::Ref* sender = nullptr,
                       engine::Control::EventType event = engine::Control::EventType::TOUCH_UP_INSIDE);
    void onOkDeleteMail();
    void onAddSaveClick(engine::Ref* sender = nullptr,
                        engine::Control::EventType event = engine::Control::EventType::TOUCH_UP_INSIDE);
    void onShareClick(engine::Ref* sender = nullptr,
                      engine::Control::EventType event = engine::Control::EventType::TOUCH_UP_INSIDE);
    // "115297" with the target's "(abbr)name", or without a target unfilled.
    std::string shareMessage() const;

    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;

    // --- what tests and the main job read ---
    HVRMailInfo* getMail() const { return m_mail.get(); }
    const std::vector<Section>& getSections() const { return m_sections; }
    const Section* findSection(const std::string& kind) const;
    engine::Node* getContentNode() const { return m_content.get(); }
    engine::ScrollView* getScrollView() const { return m_scrollView.get(); }
    int getOffset() const { return m_offset; }
    float getContentHeight() const { return m_height; }
    const std::string& getFrameTitle() const { return m_frameTitle; }
    const std::string& getReportPicture() const { return m_picture; }
    HVRLabel* getMailTitle() const { return m_mailTitle.get(); }
    HVRLabel* getTimeText() const { return m_timeText.get(); }
    engine::Node* getListContainer() const { return m_listContainer.get(); }
    engine::ControlButton* getShareButton() const { return m_shareBtn.get(); }
    engine::ControlButton* getDeleteButton() const { return m_deleteBtn.get(); }
    engine::ControlButton* getAddSaveButton() const { return m_addSaveBtn.get(); }
    engine::ControlButton* getUnSaveButton() const { return m_unSaveBtn.get(); }

    engine::SelectorResolver::MenuItemHandler onResolveCCBCCMenuItemSelector(engine::Ref*, const std::string&) override;
    engine::SelectorResolver::ControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                                          const std::string& selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    std::string getDescription() const override { return "HVRDetectMailDlg"; }

private:
    HVRDetectMailDlg() = default;
    bool initWith(HVRMailInfo* mail);
    void showSaveButtons();
    void setFrameTitle(const std::string& title);
    // Places a framed section: the gap, then its height, at the new offset in the content node.
    void placeFrame(const std::string& kind, DetectBgCell* cell);
    // The frame's background grows downwards by `by` (its paper follows).
    static void growBg(DetectBgCell* cell, float by);
    // Tiles two per row, each row `step` apart from `firstY` (step below 0: downwards), a single
    // tile centred; the texts of the tiles go to the section's rows.
    void placeTiles(DetectBgCell* cell, const std::vector<engine::Node*>& tiles, float firstY, float step);
    int force() const { return m_report.hasTarget ? m_report.target.shili : 0; }
    Section& lastSection() { return m_sections.back(); }

    HVRSafeObject<HVRMailInfo> m_mail;
    HVRScoutReport m_report;
    bool m_sheets = false;
    HVRSafeObject<engine::Node> m_content;
    HVRSafeObject<engine::ScrollView> m_scrollView;
    int m_offset = 0;  ///< the lower edge of the last section, 0 at the top, negative downwards
    float m_height = 0;
    std::vector<Section> m_sections;
    std::string m_frameTitle, m_picture;
    engine::Vec2 m_touchStart;

    HVRSafeObject<engine::Node> m_listContainer, m_bgNode, m_battlePicNode;
    HVRSafeObject<HVRLabel> m_mailTitle, m_timeText, m_playerTitle;
    HVRSafeObject<engine::Scale9Sprite> m_buildBG, m_bg;
    HVRSafeObject<engine::ControlButton> m_deleteBtn, m_addSaveBtn, m_unSaveBtn, m_shareBtn;
    HVRAliveToken<HVRDetectMailDlg> m_alive{this};
};
