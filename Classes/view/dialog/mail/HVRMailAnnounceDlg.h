#pragma once

#include <string>
#include <vector>

#include "Engine.h"
#include "Ext/GUI/HVRLabel.h"
#include "Ext/GUI/HVRLabelTTF.h"
#include "Ext/GUI/HVRMultiColumnTableView.h"
#include "Ext/HVRSafeObject.h"
#include "Ext/HVRWeakCallback.h"
#include "view/dialog/HVRBaseDialog.h"

class HVRMailInfo;

// The reader of a version announcement (mail type 16, layout "MailAnnounce"): its version, date
// and text, the rewards it carries and one action button: the store page of a version newer than
// the app's, else the reward's collection. Versions are compared number by number; a version that
// is not at least three numbers joined by "." leaves the button without effect and builds no row.
// A reader opened before the mail's detail fills itself when "mailContentRead" names its mail.
// Saving and collecting change the mail on the server's success.
class HVRMailAnnounceDlg : public HVRBaseDialog,
                           public engine::SelectorResolver,
                           public engine::MemberVariableAssigner,
                           public HVRMultiColumnTableViewDataSource,
                           public HVRMultiColumnTableViewDelegate {
public:
    static constexpr const char* kLayout = "MailAnnounce";
    static constexpr int kStartHeight = 650;  ///< the scrolling content's height before the rows
    static constexpr float kRowStep = 136;    ///< between reward rows
    // What the action button does.
    enum UpdateMode {
        kModeNone = 0,    ///< nothing
        kModeUpdate = 1,  ///< opens the store page of the new version
        kModeReward = 2,  ///< collects the reward
    };

    static HVRMailAnnounceDlg* create(HVRMailInfo* mail);
    ~HVRMailAnnounceDlg() override;

    void onEnter() override;
    void onExit() override;

    // Fills the buttons, the text and the reward rows; keepFrame leaves the list's frame as it is.
    void refresh(bool keepFrame);
    // Draws again after the reward was collected.
    void refreshRewardStatus();
    // "mail.read" for the mail's detail.
    void getData();
    // "mailContentRead" of this mail: fills the reader.
    void onContentRead(engine::Ref* object);

    void onDeleteClick(engine::Ref* sender = nullptr,
                       engine::Control::EventType event = engine::Control::EventType::TOUCH_UP_INSIDE);
    void onOKDeleteMail();
    void onAddSaveClick(engine::Ref* sender = nullptr,
                        engine::Control::EventType event = engine::Control::EventType::TOUCH_UP_INSIDE);
    void onUpdateBtnClick(engine::Ref* sender = nullptr,
                          engine::Control::EventType event = engine::Control::EventType::TOUCH_UP_INSIDE);

    // Which version is newer: 1 when `a` is, -1 when `b` is, 0 when equal; the numbers compared
    // one by one (a missing one counts 0). False in `comparable` (and 0) unless both are at least
    // three decimal numbers joined by ".".
    static int compareVersions(const std::string& a, const std::string& b, bool& comparable);
    // The announcement's text with each "\r\n" and lone "\r" as "\n ".
    static std::string announcementText(const std::string& contents);

    // --- the empty grid ---
    engine::TableViewCell* gridAtIndex(HVRMultiColumnTableView*, ssize_t) override { return nullptr; }
    ssize_t numberOfCellsInTableView(HVRMultiColumnTableView*) override { return 0; }
    ssize_t numberOfGridsInCell(HVRMultiColumnTableView*) override { return 2; }
    engine::Size gridSizeForTable(HVRMultiColumnTableView*) override { return engine::Size(200, 160); }
    void gridTouched(HVRMultiColumnTableView*, engine::TableViewCell*) override {}

    // --- what tests read ---
    HVRMailInfo* getMail() const { return m_mail.get(); }
    int getUpdateMode() const { return m_updateMode; }
    int getContentHeight() const { return m_contentHeight; }
    engine::ControlButton* getUpdateButton() const { return m_updateBtn.get(); }
    engine::ControlButton* getAddSaveButton() const { return m_addSaveBtn.get(); }
    engine::ControlButton* getUnSaveButton() const { return m_unSaveBtn.get(); }
    HVRLabelTTF* getUpdateContent() const { return m_updateContent.get(); }
    HVRLabel* getTitleText() const { return m_titleText.get(); }
    // The reward rows in order (name and count labels tagged kNameTag, kCountTag; the separator
    // kLineTag; the icon kIconTag).
    const std::vector<engine::Node*>& getRewardRows() const { return m_rows; }
    static constexpr int kNameTag = 1;
    static constexpr int kCountTag = 2;
    static constexpr int kLineTag = 3;
    static constexpr int kIconTag = 4;
    engine::Node* getKuangBG() const { return m_kuangBG.get(); }

    engine::SelectorResolver::MenuItemHandler onResolveCCBCCMenuItemSelector(engine::Ref*, const std::string&) override;
    engine::SelectorResolver::ControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                                          const std::string& selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    std::string getDescription() const override { return "HVRMailAnnounceDlg"; }

private:
    HVRMailAnnounceDlg() = default;
    bool initDialog(HVRMailInfo* mail);
    bool isHeld();
    void showSaveButtons();
    // The first fill: the rows with the list's frame, then the scroll view's content.
    void fill();
    void placeContent();
    void clearRows();

    HVRSafeObject<HVRMailInfo> m_mail;
    int m_updateMode = kModeNone;
    int m_contentHeight = kStartHeight;
    int m_listGrowth = 0;   ///< what the reward list added to the content at the first fill
    bool m_filled = false;  ///< refresh ran with the detail
    bool m_saving = false;  ///< a save or unsave waits for its reply
    std::vector<engine::Node*> m_rows;  ///< children of m_ListStartNode
    HVRSafeObject<engine::ScrollView> m_scrollView;
    HVRSafeObject<engine::Node> m_listNode;  ///< the scroll view's content

    HVRSafeObject<HVRLabel> m_titleText, m_contentText, m_timeText, m_rewardTitleText, m_updateTitle;
    HVRSafeObject<HVRLabelTTF> m_updateContent;
    HVRSafeObject<engine::Node> m_moveNode, m_totalNode, m_listContainer, m_ListStartNode, m_moveDownListNode,
            m_zhuangshibg, m_kuangBG, m_buildBG;
    HVRSafeObject<engine::ControlButton> m_deleteBtn, m_addSaveBtn, m_unSaveBtn, m_updateBtn;
    HVRAliveToken<HVRMailAnnounceDlg> m_alive{this};
};
