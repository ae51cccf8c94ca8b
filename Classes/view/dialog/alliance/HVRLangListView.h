#pragma once

#include <string>
#include <vector>

#include "Engine.h"
#include "Ext/GUI/CCIFTouchNode.h"
#include "Ext/GUI/HVRMultiColumnTableView.h"
#include "Ext/HVRSafeObject.h"

class HVRLabel;

// One language of the alliance language grid (layout "UpdateAllianceLangCell"), 280 x 70.
class HVRLangCell : public engine::Node, public engine::SelectorResolver, public engine::MemberVariableAssigner {
public:
    static constexpr const char* kLayout = "UpdateAllianceLangCell";
    static constexpr int kMarkTag = 1;  ///< the selection mark among the children of m_celectNode

    static HVRLangCell* create(const std::string& languageId, bool selected);
    void setData(const std::string& languageId, bool selected);
    void setCelect(bool selected);
    bool isCelect() const { return m_selected; }
    const std::string& getLanguageId() const { return m_languageId; }
    HVRLabel* getNameLabel() const { return m_langText.get(); }

    // The layout has no handlers.
    engine::SelectorResolver::MenuItemHandler onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                            const std::string& selectorName) override;
    engine::SelectorResolver::ControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                                          const std::string& selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    std::string getDescription() const override { return "HVRLangCell"; }

private:
    HVRLangCell() = default;
    bool initWith(const std::string& languageId, bool selected);

    std::string m_languageId;
    bool m_selected = false;
    HVRSafeObject<HVRLabel> m_langText;
    HVRSafeObject<engine::Node> m_celectNode, m_clickNode;
};

// The alliance language grid in the settings' language section: the marked languages of the
// database group "language", three a row; a tap on one sends "al.attr" with its "lang_id". The
// record takes the language on success; a refusal puts the marks back.
class HVRLangListView : public CCIFTouchNode,
                        public HVRMultiColumnTableViewDelegate,
                        public HVRMultiColumnTableViewDataSource {
public:
    static constexpr int kNone = 999;
    static constexpr float kRowHeight = 70;

    static HVRLangListView* create(engine::Node* host);
    ~HVRLangListView() override;

    void onEnter() override;
    void onExit() override;
    void cleanup() override;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;

    engine::TableViewCell* gridAtIndex(HVRMultiColumnTableView* table, ssize_t index) override;
    ssize_t numberOfCellsInTableView(HVRMultiColumnTableView*) override { return 1; }
    ssize_t numberOfGridsInCell(HVRMultiColumnTableView*) override { return 1; }
    engine::Size gridSizeForTable(HVRMultiColumnTableView*) override { return m_gridSize; }
    void gridTouched(HVRMultiColumnTableView*, engine::TableViewCell*) override {}

    const std::vector<std::string>& getLanguageIds() const { return m_languageIds; }
    const std::vector<HVRSafeObject<HVRLangCell>>& getCells() const { return m_cells; }
    int getSelectedIndex() const { return m_selected; }
    const engine::Size& getGridSize() const { return m_gridSize; }
    HVRMultiColumnTableView* getTable() const { return m_table.get(); }

    std::string getDescription() const override { return "HVRLangListView"; }

private:
    HVRLangListView() = default;
    bool initWith(engine::Node* host);
    // Marks the entry (every entry when it is the last one); kNone marks none.
    void showMarks(int index);
    void changeLangSuccess(engine::Ref* result);
    void changeLangFail(engine::Ref* result);

    engine::Node* m_host = nullptr;  ///< the list lies inside it; not held, to leave no cycle
    HVRSafeObject<HVRMultiColumnTableView> m_table;
    std::vector<std::string> m_languageIds;
    std::vector<HVRSafeObject<HVRLangCell>> m_cells;
    int m_selected = kNone;
    int m_sent = kNone;  ///< the entry of the "al.attr" on its way
    engine::Size m_gridSize;
    engine::Vec2 m_touchStart;
};
