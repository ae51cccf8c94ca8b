#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "Engine.h"
#include "Ext/HVRSafeObject.h"
#include "model/HVRWorldCityInfo.h"
#include "view/dialog/HVRBaseDialog.h"

class HVROldBaseTile;
class HVRLabel;

// The function of one ring button: it picks the button's icon ("tile_pop_icon<n>.png", the
// appoint button "icon_appoint.png") and the pop-up's click handler dispatches on it.
enum TileButtonState : int {
    TileButtonNone = -1,  ///< a new button, no function
    TileMoveCity = 0,
    TileOccupy = 1,
    TileProfile = 2,
    TileScout = 3,
    TileAttack = 4,
    TileTroopDetail = 5,
    TileRecall = 6,
    TileRally = 7,
    TileEnterCity = 8,
    TileReinforce = 9,
    TileSendResource = 10,
    TileInformation = 11,
    TileExplore = 12,
    TileTroopPanel1 = 15,  ///< 15 and 16: the march troop panel's own
    TileTroopPanel2 = 16,
    TileAllianceWar = 17,
    TileThrone = 18,
    TileAppoint = 19,
    TileCityStatus = 20,
    TileAllianceActivity = 21,
    TileInviteTeleport = 22,
    TileTerritoryMarch = 23,
    TileTerritoryMarch2 = 24,
    TileTerritoryMarch3 = 25,
    TilePlaceTerritory = 26,
    TileTerritoryGather = 27,
    TileLittleKingdom = 28,
    TileAllianceExplore = 29,
    TileRuinInformation = 30,
    TileMissile = 31,
};

// The pop-up over a tapped world tile: its name plate, coordinates, bookmark marker and a ring of
// up to six buttons (layout "WorldTilePopUp"). Each kind of tile decides its buttons. The pop-up
// keeps a copy of the tile record it is handed (the table may be cleared under it, on a change of
// kingdom); while it lives, the tile table keeps that record. Slots are numbered 1 to 6.
class HVRBaseTile : public HVRBaseDialog, public engine::MemberVariableAssigner, public engine::SelectorResolver {
public:
    static constexpr const char* kLayout = "WorldTilePopUp";
    static constexpr int kSlots = 6;
    static constexpr int kMarkerTag = 10;  ///< the slot node's marker child
    static constexpr int kIconTag = 1;     ///< the icon in a slot's button holder
    static constexpr int kOverlayTag = 2;  ///< the alliance explore's extra icon there

    ~HVRBaseTile() override;
    const HVRWorldCityInfo& getCityInfo() const { return m_info; }
    // The world's record of the tile while the tile table has it, else the copy.
    const HVRWorldCityInfo& liveInfo() const;
    // The tile indices the living rings hold.
    static std::set<uint32_t> heldIndices();

    // Loads the layout and fills the common parts (every kind's init runs it first).
    bool init() override;

    // The ring for the count: plays its layout sequence when the count changes, then makes six
    // fresh buttons of state -1 and hides the six slots.
    void setButtonCount(int count, bool unused = false);
    int getButtonCount() const { return static_cast<int>(m_buttons.size()); }
    // The count the ring was last set up for (0 before any).
    int getRingCount() const { return m_count; }
    // The slot's caption; ignored for 0 and a slot above the count.
    void setButtonName(int slot, const std::string& text);
    // Stores the state and dresses the slot; ignored out of range (or for a button not listed).
    void setButtonState(int slot, TileButtonState state);
    void setButtonState(engine::ControlButton* button, TileButtonState state);
    // Binds a handler of the pop-up to the slot's touch-up-inside.
    void setButtonCallback(int slot, engine::Control::Handler handler);
    engine::ControlButton* getButton(int slot) const;
    // -1 out of range, for null or a button not listed.
    int getButtonState(int slot) const;
    int getButtonState(engine::ControlButton* button) const;
    // Greys (false) or restores the slot's icon.
    void setButtonEnable(int slot, bool enabled);
    // The owner's name plate ("(" tag ")" name); nothing for a tile without an owner.
    void addNameNode();
    // Hands the pop-up to the world scene for placing, while the world is the current scene.
    void addToParent();
    // Places the ring centred on a map point.
    void resetPos(const engine::Vec2& mapPoint);
    // Closes once; later calls do nothing.
    virtual void closeThis();
    // Closes at once, without the once-only guard.
    void closeImmediately();
    int closeCount() const { return m_closeCount; }
    // The dialog that bookmarks this tile; the base names it "Untitled".
    virtual HVROldBaseTile* getFavoriteView();
    // Opens the bookmark dialog (with the click sound and the screen report), then closes.
    void keyPressedBtnFavorite(engine::Ref* sender, engine::Control::EventType event);

    void onEnter() override;
    void onExit() override;
    // Takes a touch only inside the bookmark marker or its add area.
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;

    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    engine::SelectorResolver::MenuItemHandler onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                            const std::string& selectorName) override;
    engine::SelectorResolver::ControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                                          const std::string& selectorName) override;

    // The text of the name plate; with rich text on, "[" and "]" of the names are doubled so that
    // a name cannot open or close markup.
    static std::string plateText(const std::string& allianceTag, const std::string& owner, bool rich);

    // --- what the layout gave (null when missing) ---
    engine::Node* getRoot() const { return m_root.get(); }
    engine::Node* getSlotNode(int slot) const;
    engine::Node* getSlotButtonNode(int slot) const;
    HVRLabel* getSlotName(int slot) const;
    engine::Sprite* getFaveIcon() const { return m_faveIcon.get(); }
    engine::Node* getAddNode() const { return m_addNode.get(); }
    engine::ControlButton* getAddButton() const { return m_addBtn.get(); }
    engine::Node* getNameNode() const { return m_nameNode.get(); }
    HVRLabel* getTitle() const { return m_title.get(); }
    HVRLabel* getTilePoint() const { return m_tilePoint.get(); }
    HVRLabel* getNameAndAlliance() const { return m_nameAndAlliance.get(); }
    engine::Scale9Sprite* getInfoBG() const { return m_infoBG.get(); }
    engine::Node* getIconNode() const { return m_iconNode.get(); }

    std::string getDescription() const override { return "HVRBaseTile"; }

protected:
    explicit HVRBaseTile(const HVRWorldCityInfo& info);
    bool initTile() { return init(); }
    HVRWorldCityInfo m_info;

private:
    // The layout's own binding: the dialog and the close, no sound, no report.
    void onFavoriteButton(engine::Ref* sender, engine::Control::EventType event);
    void openFavorite(bool report);
    bool touchOnMarker(engine::Touch* touch) const;
    // Removes the tap highlight in the world and leaves the parent.
    void close();

    int m_closeCount = 0;
    bool m_closing = false;
    int m_count = 0;
    HVRSafeObject<engine::Node> m_root;
    std::vector<HVRSafeObject<engine::ControlButton>> m_buttons;
    std::vector<int> m_states;
    std::map<int, std::string> m_favoriteScreens;
    HVRSafeObject<engine::Node> m_node[kSlots], m_btnNode[kSlots];
    HVRSafeObject<HVRLabel> m_nameText[kSlots];
    HVRSafeObject<engine::Node> m_iconNode, m_nameNode, m_bgCircleNode, m_addNode, m_resourceNode;
    HVRSafeObject<HVRLabel> m_nameAndAlliance, m_title, m_tilePoint;
    HVRSafeObject<engine::Sprite> m_faveIcon;
    HVRSafeObject<engine::ControlButton> m_addBtn;
    HVRSafeObject<engine::Scale9Sprite> m_infoBG;
};
