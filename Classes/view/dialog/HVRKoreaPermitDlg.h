#pragma once

#include <map>
#include <string>
#include <vector>

#include "Engine.h"
#include "Ext/GUI/CCTableViewTouchIFCell.h"
#include "Ext/GUI/HVRTableViewDelegate.h"
#include "Ext/HVRSafeObject.h"
#include "view/dialog/HVRBaseDialog.h"

class HVRLabel;

// The consent to the terms of service and the privacy policy that the Korean stores ("nstore",
// "tstore") ask before the first login (layout "permit"; fixed Korean texts): both documents in
// scrolling lists, one consent button each. Once both are pressed the consent is stored
// ("service_terms_check" "ok") and the dialog closes; there is no refusal.
class HVRKoreaPermitDlg : public HVRBaseDialog, public engine::MemberVariableAssigner, public engine::SelectorResolver {
public:
    static constexpr const char* kLayout = "permit";
    static constexpr int kSheets[2] = {7, 305};

    // text1 and text2 are not shown; blocks1 are the terms and blocks2 the privacy policy, one
    // text a paragraph.
    static HVRKoreaPermitDlg* create(const std::string& title, const std::string& text1,
                                     const std::vector<std::string>& blocks1, const std::string& text2,
                                     const std::vector<std::string>& blocks2);
    ~HVRKoreaPermitDlg() override;

    // Both consents given.
    bool checkPermit() const { return m_termsAccepted && m_privacyAccepted; }
    // Stores the consent and closes once both are given.
    void doPermit();
    void onBtn1Click(engine::Ref* sender, engine::Control::EventType event);
    void onBtn2Click(engine::Ref* sender, engine::Control::EventType event);

    const std::string& getTitle() const { return m_titleText; }
    const std::vector<std::string>& getTerms() const { return m_blocks1; }
    const std::vector<std::string>& getPrivacy() const { return m_blocks2; }
    engine::ControlButton* getTermsButton() const { return m_btn1.get(); }
    engine::ControlButton* getPrivacyButton() const { return m_btn2.get(); }
    engine::Array* getTabs() const { return m_tabs.get(); }
    std::string getDescription() const override { return "HVRKoreaPermitDlg"; }

    engine::SelectorResolver::MenuItemHandler onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                            const std::string& selectorName) override;
    engine::SelectorResolver::ControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                                          const std::string& selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;

protected:
    HVRKoreaPermitDlg() = default;

private:
    bool initWith(const std::string& title, const std::string& text1, const std::vector<std::string>& blocks1,
                  const std::string& text2, const std::vector<std::string>& blocks2);

    std::string m_titleText;
    std::string m_text1;
    std::string m_text2;
    std::vector<std::string> m_blocks1;
    std::vector<std::string> m_blocks2;
    bool m_termsAccepted = false;
    bool m_privacyAccepted = false;
    bool m_sheetsKept = false;
    HVRSafeObject<engine::Array> m_tabs;  ///< the two KoreaTextTab lists
    HVRSafeObject<HVRLabel> m_title, m_title1, m_title2;
    HVRSafeObject<engine::Node> m_viewContainer1, m_viewContainer2;
    HVRSafeObject<engine::ControlButton> m_btn1, m_btn2;
};

// One scrolling document of the consent dialog, measured as it is read: it shows only the blocks
// measured so far and, while the reader is within 50 points of the list's end, measures up to six
// more a frame, keeping the view where it was.
class KoreaTextTab : public engine::Node, public engine::TableViewDataSource, public HVRTableViewDelegate {
public:
    static constexpr float kWidth = 500;
    static constexpr float kFontSize = 22;
    static constexpr int kBlocksPerFrame = 6;
    static constexpr float kNearEnd = -50;  ///< the content offset above which the end is near
    static constexpr int kTouchPriority = 1;

    static KoreaTextTab* create(const std::vector<std::string>& blocks, engine::Node* container);
    ~KoreaTextTab() override;

    // The per-frame measuring step.
    void measure(float dt = 0);
    // The height of a block as a label of width 500 and size 22 shows it.
    static int measureBlock(const std::string& text);

    engine::Size cellSizeForTable(engine::TableView*) override { return engine::Size(600, 30); }
    engine::Size tableCellSizeForIndex(engine::TableView* table, ssize_t idx) override;
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, ssize_t idx) override;
    ssize_t numberOfCellsInTableView(engine::TableView*) override {
        return static_cast<ssize_t>(m_heights.size());
    }

    size_t measuredCount() const { return m_heights.size(); }
    engine::TableView* getTable() const { return m_table.get(); }
    std::string getDescription() const override { return "KoreaTextTab"; }

private:
    KoreaTextTab() = default;
    bool initWith(const std::vector<std::string>& blocks, engine::Node* container);

    std::vector<std::string> m_blocks;
    HVRSafeObject<engine::Node> m_container;
    HVRSafeObject<engine::TableView> m_table;
    std::map<int, int> m_heights;  ///< block index -> measured height
};

// One text block of a consent list: a white label of width 500 and size 22.
class KoreaTextCell : public CCTableViewTouchIFCell {
public:
    static KoreaTextCell* create(const std::string& text);
    using CCTableViewTouchIFCell::init;
    bool init(const std::string& text);
    void setData(const std::string& text);
    void refreshView();

    const std::string& getText() const { return m_text; }
    std::string getDescription() const override { return "KoreaTextCell"; }

private:
    KoreaTextCell() = default;

    std::string m_text;
    HVRSafeObject<HVRLabel> m_label;
};
