#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "Engine.h"
#include "Ext/GUI/HVRAniNode.h"
#include "Ext/GUI/HVRInputFieldMultiLine.h"
#include "Ext/GUI/HVRLabel.h"
#include "Ext/GUI/HVRTouchSwitch.h"
#include "Ext/HVRSafeObject.h"
#include "model/HVRWorldCityInfo.h"
#include "view/dialog/HVRBaseDialog.h"
#include "view/world/HVRAllianceAreaView.h"
#include "view/world/HVRMoveCityDlg.h"

// The dialogs the world opens for a tile. Each keeps what it is handed and loads its layout; its
// content comes with its feature.

// The base of the old-style tile dialogs, centred in the world's dialog layer over a transparent
// modal layer; it keeps a copy of its tile. A touch outside m_tileBg closes it; the optional
// layout "TileInfo"; a grid of wide buttons (none of the dialogs fills it from code).
class HVROldBaseTile : public HVRBaseDialog, public engine::MemberVariableAssigner, public engine::SelectorResolver {
public:
    static constexpr const char* kLayout = "WorldOldTileView";
    static constexpr const char* kInfoLayout = "TileInfo";
    static constexpr int kSheet = 305;
    static HVROldBaseTile* create(HVRWorldCityInfo& info);
    ~HVROldBaseTile() override;
    std::string getDescription() const override { return "HVROldBaseTile"; }
    const HVRWorldCityInfo& getCityInfo() const { return m_info; }

    using HVRBaseDialog::init;
    // With the layout: loads "TileInfo" into the dialog, its members bound by the dialog's own
    // assigner; a touch outside m_tileBg then closes it. Loads the common sheet 305.
    bool init(bool withLayout);
    // Leaves the parent at once, no animation; each call acts.
    virtual void closeThis();
    // The bookmark dialog of the tile, named "Untitled", type 0.
    virtual HVROldBaseTile* getFavoriteView();
    // Shows getFavoriteView() in the world (when shown), then closes in any case.
    void keyPressedBtnFavorite(engine::Ref* sender, engine::Control::EventType event);
    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;
    void cleanup() override;

    // --- the button grid ---
    // The content height of m_tileBg, 0 without it.
    float getBgHeight() const;
    // Rebuilds n buttons: two columns at x -128 / 128, rows 84 apart from 440 - h down; an odd
    // count puts its last button alone on row 0 (500 wide when wide). Returns getBgHeight().
    float setButtonCount(int count, bool wide);
    void setButtonName(int number, const std::string& text);
    void setButtonCallback(int number, engine::Control::Handler handler);
    // Stores the state only; ignored out of range (or for a button not listed).
    void setButtonState(int number, int state);
    void setButtonState(engine::ControlButton* button, int state);
    engine::ControlButton* getButton(int number) const;
    // -1 out of range, for null or a button not listed.
    int getButtonState(int number) const;
    int getButtonState(engine::ControlButton* button) const;
    int getButtonCount() const { return static_cast<int>(m_buttons.size()); }

    engine::Node* getSubNode() const { return m_subNode.get(); }
    engine::Node* getTileBg() const { return m_tileBg.get(); }
    HVRLabel* getTitle() const { return m_title.get(); }
    engine::Node* getButtonNode() const { return m_buttonNode.get(); }

    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    engine::SelectorResolver::MenuItemHandler onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                            const std::string& selectorName) override;
    engine::SelectorResolver::ControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                                          const std::string& selectorName) override;

protected:
    explicit HVROldBaseTile(const HVRWorldCityInfo& info);
    // Sheets released on clean-up (the base's 305 included).
    void holdSheets(std::initializer_list<int> sheets);
    HVRSafeObject<engine::Node> m_subNode;
    HVRSafeObject<engine::Node> m_tileBg;
    HVRSafeObject<HVRLabel> m_title;
    HVRSafeObject<engine::Node> m_buildBG;
    HVRSafeObject<engine::Scale9Sprite> m_dimianBG;
    HVRSafeObject<engine::Node> m_buttonNode;
    HVRWorldCityInfo m_info;

private:
    void releaseSheets();
    bool touchOutside(engine::Touch* touch) const;
    std::vector<HVRSafeObject<engine::ControlButton>> m_buttons;
    std::vector<int> m_states;
    std::vector<int> m_sheets;
};

// The bookmark dialog of a tile (layout "addFavorite"): its coordinates, a name field of at most
// 15 characters, three bookmark types (0, 1, 2); OK sends the bookmark through the world and
// closes. A tile the table does not hold yet gets an empty record there.
class HVRAddFavorite : public HVROldBaseTile {
public:
    static constexpr const char* kFavoriteLayout = "addFavorite";
    static constexpr int kMaxChars = 15;
    static HVRAddFavorite* create(uint32_t tileIndex, const std::string& name, int type);
    bool init() override;
    std::string getDescription() const override { return "HVRAddFavorite"; }
    uint32_t getTileIndex() const { return m_tileIndex; }
    const std::string& getFavoriteName() const { return m_favoriteName; }
    int getFavoriteType() const { return m_type; }
    // Selects a type: the frame and the particle move to x -155, 0 or 155 (another value keeps x).
    void clickIcon(int type);
    void keyPressedBtnOk(engine::Ref* sender, engine::Control::EventType event);

    HVRInputFieldMultiLine* getField() const { return m_field.get(); }
    engine::Node* getIcon(int type) const;
    engine::Sprite* getSelectSprite() const { return m_selectSprite.get(); }
    engine::Node* getParticalNode() const { return m_particalNode.get(); }
    HVRLabel* getLocation() const { return m_location.get(); }
    engine::ControlButton* getOkButton() const { return m_btnOk.get(); }

    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    engine::SelectorResolver::ControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                                          const std::string& selectorName) override;

private:
    HVRAddFavorite(const HVRWorldCityInfo& info, uint32_t index, const std::string& name, int type)
        : HVROldBaseTile(info), m_tileIndex(index), m_favoriteName(name), m_type(type) {}
    uint32_t m_tileIndex;
    std::string m_favoriteName;
    int m_type;
    bool m_sent = false;  ///< one bookmark per dialog, however often OK is pressed
    HVRSafeObject<HVRInputFieldMultiLine> m_field;
    HVRSafeObject<HVRLabel> m_titleNew, m_location, m_tapLabel, m_choLabel, m_iconLabel[3];
    HVRSafeObject<engine::Node> m_editTitleNode, m_icon[3], m_particalNode;
    HVRSafeObject<engine::Sprite> m_selectSprite;
    HVRSafeObject<engine::ControlButton> m_btnOk;
};

// The state animation over an alliance building in the world: the layout it is given
// ("WordBuild", "WordRemove") loaded into the node itself; entering runs its "FadeIn".
class HVRAAreaBuildCCB : public HVRAniNode, public engine::MemberVariableAssigner {
public:
    static HVRAAreaBuildCCB* create();
    bool init() override;
    HVRAAreaBuildCCB* setCCBName(const std::string& layout);
    const std::string& getCCBName() const { return m_layout; }
    void onEnter() override;
    std::string getDescription() const override { return "HVRAAreaBuildCCB"; }
    bool onAssignCCBMemberVariable(engine::Ref*, const std::string&, engine::Node*) override { return false; }

private:
    HVRAAreaBuildCCB() = default;
    std::string m_layout;
};
