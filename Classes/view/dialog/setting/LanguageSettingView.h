#pragma once

#include <array>
#include <string>
#include <vector>

#include "Engine.h"
#include "Ext/GUI/CCTableViewTouchIFCell.h"
#include "Ext/GUI/HVRTableViewDelegate.h"
#include "Ext/HVRSafeObject.h"
#include "view/dialog/HVRBaseDialog.h"

class HVRLabel;

// One language or one flag of the grid (layout "QELLanguageSettingCell"). A tap on its frame
// within 30 points asks for confirmation (110092 for a flag, 113996 with the language's name);
// a language that is not selectable is grey and answers with hint 102192 instead (nothing in the
// "common" channel).
class LanguageSettingCell : public CCTableViewTouchIFCell,
                            public engine::SelectorResolver,
                            public engine::MemberVariableAssigner {
public:
    static constexpr const char* kLayout = "QELLanguageSettingCell";
    static constexpr float kTapSlop = 30;

    // index: the decimal number of the language (0 to 17) or of the flag (0 to 87).
    static LanguageSettingCell* create(const std::string& index, bool flagMode);
    ~LanguageSettingCell() override;

    void setData(const std::string& index);
    // The confirmed choice: a new language is stored and the game logs out; a new flag is sent
    // ("set.countryflag"), the flown one closes the view and posts "ModifyNationalFlag".
    void touchEvent();
    // The confirmation's cancel: nothing.
    void cancelChangeLan() {}

    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchMoved(engine::Touch*, engine::Event*) override {}
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;

    const std::string& getCode() const { return m_code; }
    bool isSelectable() const { return m_selectable; }
    engine::Sprite* getPicture() const { return m_picture.get(); }
    engine::Scale9Sprite* getIconBG() const { return m_iconBG.get(); }
    engine::Label* getNameLabel() const { return m_name.get(); }

    engine::SelectorResolver::MenuItemHandler onResolveCCBCCMenuItemSelector(engine::Ref*, const std::string&) override;
    engine::SelectorResolver::ControlHandler onResolveCCBCCControlSelector(engine::Ref*, const std::string&) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    std::string getDescription() const override { return "LanguageSettingCell"; }

private:
    LanguageSettingCell() = default;
    bool initCell(const std::string& index, bool flagMode);

    std::string m_index;
    bool m_flagMode = false;
    int m_number = -1;        ///< the table entry; -1 for an index that is none
    std::string m_code;       ///< the language code; empty in flag mode
    std::string m_nameKey;    ///< the text key of the language's name; empty in flag mode
    bool m_selectable = true;
    engine::Vec2 m_beginPoint;
    HVRSafeObject<engine::Sprite> m_picture;
    HVRSafeObject<engine::Label> m_name;
    HVRSafeObject<engine::Node> m_picNode;
    HVRSafeObject<engine::Scale9Sprite> m_iconBG;
};

// One chat translation switch (layout "QELLanguageTranslationSettingCell") over a "changeLanguage"
// item: "LanguageTranslation.set." + its "type" holds "" (translated) or "1"; a tap flips it.
class LanguageTranslationCell : public CCTableViewTouchIFCell,
                                public engine::SelectorResolver,
                                public engine::MemberVariableAssigner {
public:
    static constexpr const char* kLayout = "QELLanguageTranslationSettingCell";
    static constexpr const char* kKeyPrefix = "LanguageTranslation.set.";

    static LanguageTranslationCell* create(engine::Dictionary* item);
    ~LanguageTranslationCell() override;

    void setData(engine::Dictionary* item);
    // Flips the stored switch and the two pictures.
    void touchEvent();
    // The store key of the item's switch.
    std::string storeKey() const;

    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchMoved(engine::Touch*, engine::Event*) override {}
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;

    engine::Sprite* getOpenBg() const { return m_touchBtnOpenBg.get(); }
    engine::Sprite* getCloseBg() const { return m_touchBtnCloseBg.get(); }

    engine::SelectorResolver::MenuItemHandler onResolveCCBCCMenuItemSelector(engine::Ref*, const std::string&) override;
    engine::SelectorResolver::ControlHandler onResolveCCBCCControlSelector(engine::Ref*, const std::string&) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    std::string getDescription() const override { return "LanguageTranslationCell"; }

private:
    LanguageTranslationCell() = default;
    bool initCell(engine::Dictionary* item);
    // The pictures of the stored value.
    void showState();

    HVRSafeObject<engine::Dictionary> m_item;
    engine::Vec2 m_beginPoint;
    HVRSafeObject<engine::Label> m_nameText;
    HVRSafeObject<engine::Sprite> m_touchBtnOpenBg, m_touchBtnCloseBg;
};

// One block of the picker (layout "QELLanguageTranslationCell"): row "0" the languages or flags,
// four a row; row "1" the translation switches, three a row; any other row is empty.
class LanguageSettingAndTranslationCell : public CCTableViewTouchIFCell,
                                          public engine::SelectorResolver,
                                          public engine::MemberVariableAssigner {
public:
    static constexpr const char* kLayout = "QELLanguageTranslationCell";
    static constexpr int kSheet = 6;

    static LanguageSettingAndTranslationCell* create(const std::string& row, bool flagMode);
    ~LanguageSettingAndTranslationCell() override;

    void setData(const std::string& row, bool flagMode);

    void onEnter() override;
    void onExit() override;
    void cleanup() override;
    // Touches are taken and nothing is claimed.
    bool onTouchBegan(engine::Touch*, engine::Event*) override { return false; }
    void onTouchMoved(engine::Touch*, engine::Event*) override {}
    void onTouchEnded(engine::Touch*, engine::Event*) override {}

    const std::string& getRow() const { return m_row; }
    // Index strings in block "0", the items in block "1".
    engine::Array* getEntries() const { return m_entries.get(); }
    engine::Node* getListNode() const { return m_listNode.get(); }
    engine::Node* getTotalNode() const { return m_totalNode.get(); }
    engine::Scale9Sprite* getListBG() const { return m_listBG.get(); }
    HVRLabel* getTitle() const { return m_translationTitle.get(); }
    HVRLabel* getDes() const { return m_translationDes.get(); }

    engine::SelectorResolver::MenuItemHandler onResolveCCBCCMenuItemSelector(engine::Ref*, const std::string&) override;
    engine::SelectorResolver::ControlHandler onResolveCCBCCControlSelector(engine::Ref*, const std::string&) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    std::string getDescription() const override { return "LanguageSettingAndTranslationCell"; }

private:
    LanguageSettingAndTranslationCell() = default;
    bool initCell(const std::string& row, bool flagMode);
    void fillChoices();
    void fillSwitches();

    std::string m_row;
    bool m_flagMode = false;
    bool m_sheetLoaded = false;
    float m_listBGHeight = 0;  ///< the layout's height of m_listBG
    HVRSafeObject<engine::Array> m_entries;
    HVRSafeObject<HVRLabel> m_translationTitle, m_translationDes;
    HVRSafeObject<engine::Node> m_listNode, m_totalNode;
    HVRSafeObject<engine::Scale9Sprite> m_listBG;
};

// Extra facts of a language; there are none.
class LanguageSettingUtil {
public:
    static engine::Dictionary* getMoreLangInfoById(const std::string&) { return nullptr; }
};

// The game language and chat translation picker, or the national-flag picker (layout
// "QELLanguageSettingView", full screen): a table of the choice block and, for languages, the
// translation block.
class LanguageSettingView : public HVRBaseDialog,
                            public engine::SelectorResolver,
                            public engine::MemberVariableAssigner,
                            public engine::TableViewDataSource,
                            public HVRTableViewDelegate {
public:
    static constexpr const char* kLayout = "QELLanguageSettingView";
    static constexpr int kSheet = 208;

    static constexpr int kEntries = 18;  ///< the languages, numbered 0 to 17
    static constexpr int kFlags = 88;    ///< the flags, numbered 0 to 87

    using Column = std::array<const char*, kEntries>;

    // The languages by number: the "preferred-language" code, the flag picture, the name in its
    // own script and the text key of the translated name.
    static constexpr Column langType = {"en", "fr", "de", "ru", "ko", "th", "ja", "pt", "es",
                                        "tr", "id", "zh_TW", "zh_CN", "it", "pl", "nl", "ar", "vn"};
    static constexpr Column langIcon = {"GbUs", "FR", "DE", "RU", "KR", "TH", "JP", "BrPr", "ES",
                                        "TR", "ID", "TW", "CN", "IT", "PL", "NL", "AE", "VN"};
    static constexpr Column langName = {"English", "Français", "Deutsch",  "Pусский",  "한국어",     "ไทย",
                                        "日本語",  "Português", "Español", "Türkçe",   "Indonesia", "繁體中文",
                                        "简体中文", "Italiano", "Polski",  "Nederlands", "العربية",  "Tiếng Việt"};
    static constexpr Column langCode = {"102913", "102917", "102919", "102920", "102921", "102935",
                                        "102928", "102918", "102916", "102936", "102941", "102915",
                                        "102914", "102922", "102931", "102930", "103052", "102938"};
    // The column with other first and last entries.
    static constexpr Column withEnds(Column column, const char* first, const char* last) {
        column.front() = first;
        column.back() = last;
        return column;
    }
    // The flags by number: the picture's base name, also the code sent for the flag.
    static const char* const countryName[kFlags];

    static LanguageSettingView* create(bool flagPicker);
    ~LanguageSettingView() override;

    // The picture of a flag base name (Taiwan's filtered), scaled down when wider than a cell's
    // frame; null when the picture cannot be made.
    static engine::Sprite* flagPicture(const std::string& base);
    // The flag picture of the first language of the code; empty for none.
    static std::string getLanguageIconByType(const std::string& code);
    // The channel allows the language and the text controller has its table.
    static bool isSelectableLanguage(int number);
    // The codes of the selectable languages, in table order.
    static std::vector<std::string> selectableCodes();
    // The "changeLanguage" items that get a switch (every one whose "open" is not "1").
    static std::vector<engine::Dictionary*> translationItems();
    // The height of a block row.
    static float rowHeight(const std::string& row, bool flagMode);

    bool isFlagPicker() const { return m_flagPicker; }
    engine::TableView* getTable() const { return m_table.get(); }
    engine::Array* getRows() const { return m_rows.get(); }

    void onEnter() override;
    void onExit() override;
    void cleanup() override;

    engine::Size tableCellSizeForIndex(engine::TableView* table, ssize_t idx) override;
    engine::Size cellSizeForTable(engine::TableView* table) override;
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, ssize_t idx) override;
    ssize_t numberOfCellsInTableView(engine::TableView* table) override;
    void tableCellWillRecycle(engine::TableView*, engine::TableViewCell*) override {}

    engine::SelectorResolver::MenuItemHandler onResolveCCBCCMenuItemSelector(engine::Ref*, const std::string&) override;
    engine::SelectorResolver::ControlHandler onResolveCCBCCControlSelector(engine::Ref*, const std::string&) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    std::string getDescription() const override { return "LanguageSettingView"; }

private:
    explicit LanguageSettingView(bool flagPicker) : m_flagPicker(flagPicker) {}
    bool init() override;
    void setDataList();

    bool m_flagPicker = false;
    bool m_sheetLoaded = false;
    HVRSafeObject<engine::Array> m_rows;
    HVRSafeObject<engine::TableView> m_table;
    HVRSafeObject<engine::Scale9Sprite> m_popupBG;
    HVRSafeObject<engine::Node> m_listContainer;
};
