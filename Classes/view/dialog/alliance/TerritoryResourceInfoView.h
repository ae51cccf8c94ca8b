#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "Engine.h"
#include "Ext/GUI/HVRLabel.h"
#include "Ext/HVRSafeObject.h"
#include "view/dialog/HVRBaseDialog.h"

class HVRWorldCityInfo;

// The summary of an alliance resource point (layout "TerritoryResourceInfoView"): its quantity,
// its defence while it is raised with the countdown, and the tear-down. It keeps the tile's index
// and looks the record up in the world's tile table on use. A touch outside m_buildBG closes it.
class TerritoryResourceInfoView : public HVRBaseDialog,
                                  public engine::MemberVariableAssigner,
                                  public engine::SelectorResolver {
public:
    static constexpr const char* kLayout = "TerritoryResourceInfoView";

    static TerritoryResourceInfoView* create(HVRWorldCityInfo& tile);
    ~TerritoryResourceInfoView() override;
    void onEnter() override;
    void onExit() override;
    void update(float dt) override;
    bool onTouchBegan(engine::Touch*, engine::Event*) override { return true; }
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;

    void refreshView();
    void onWithdrawBtnClick(engine::Ref* sender, engine::Control::EventType event);
    void secondConfirm();
    void withDraw();
    bool isClosed() const { return m_closed; }

    // --- what both resource point panels share ---
    // The text key's text of a WorldResourceType (0 "115377", 1 "115379", 2 "115378", 3 "115376");
    // empty for any other.
    static std::string resourceName(int type);
    // "(" abbreviation ")" " " resource name " " "(x,y)".
    static std::string nameLine(const HVRWorldCityInfo& tile);
    // The quantity left at `now` (seconds): never below 0.
    static int64_t remaining(const HVRWorldCityInfo& tile, double now);
    // The defence being raised at `now`: never below 0 nor past the maximum (when one is known).
    static double raisedDefence(const HVRWorldCityInfo& tile, double now);
    // The record of a tile index in the world's table; null when it is gone.
    static HVRWorldCityInfo* lookUp(uint32_t index);
    // The tear-down's first question for the panel: the panel closes once at once; OK asks the
    // second question, which on OK sends "territory.resource.cancel" and closes every dialog.
    // The panel is kept alive until the questions are answered.
    template <class Panel>
    static void askWithdraw(Panel* panel, uint32_t index);
    // The second question; OK runs the panel's withDraw.
    template <class Panel>
    static void askAgain(Panel* panel, uint32_t index);
    // The question of the text key with the resource name of the tile.
    static void showWithdrawQuestion(const char* key, uint32_t index, std::function<void()> yes,
                                     std::function<void()> no);
    // "territory.resource.cancel" for the tile, then every dialog closes; nothing without a record.
    static void sendWithdraw(uint32_t index);
    // The centred hint "115286" when the player's rank is 3 or lower and the touch is on the
    // disabled button; true when shown.
    static bool hintRank(engine::ControlButton* button, engine::Touch* touch);

    engine::Node* getBuildBG() const { return m_buildBG.get(); }
    HVRLabel* getNameAndLevelText() const { return m_nameAndLevelText.get(); }
    HVRLabel* getCapText() const { return m_capText.get(); }
    HVRLabel* getSpeedText() const { return m_speedText.get(); }
    HVRLabel* getAlreadyGetText() const { return m_alreadyGetText.get(); }
    HVRLabel* getCapLabel() const { return m_capLabel.get(); }
    HVRLabel* getDefLabel() const { return m_defLabel.get(); }
    HVRLabel* getTimeLabel() const { return m_timeLabel.get(); }
    engine::ControlButton* getWithdrawButton() const { return m_withdrawBtn.get(); }

    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    engine::SelectorResolver::MenuItemHandler onResolveCCBCCMenuItemSelector(engine::Ref*, const std::string&) override {
        return {};
    }
    engine::SelectorResolver::ControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                                          const std::string& selectorName) override;
    std::string getDescription() const override { return "TerritoryResourceInfoView"; }

    // Closes the panel unless it was closed already.
    void closeOnce();

private:
    explicit TerritoryResourceInfoView(uint32_t index) : m_tileIndex(index) {}
    bool init() override;

    uint32_t m_tileIndex = 0;
    bool m_closed = false;
    bool m_sheetsHeld = false;
    HVRSafeObject<HVRLabel> m_nameAndLevelText, m_capText, m_speedText, m_alreadyGetText, m_capLabel, m_defLabel,
            m_timeLabel, m_smalIntoTxt, m_withdrawLabel;
    HVRSafeObject<engine::Node> m_icon, m_buildBG;
    HVRSafeObject<engine::ControlButton> m_withdrawBtn;
};

template <class Panel>
void TerritoryResourceInfoView::askWithdraw(Panel* panel, uint32_t index) {
    HVRSafeObject<Panel> keep(panel);
    panel->closeOnce();
    showWithdrawQuestion("115344", index, [keep] { keep->secondConfirm(); }, [keep] { keep->closeOnce(); });
}

template <class Panel>
void TerritoryResourceInfoView::askAgain(Panel* panel, uint32_t index) {
    HVRSafeObject<Panel> keep(panel);
    showWithdrawQuestion("115355", index, [keep] { keep->withDraw(); }, [keep] { keep->closeOnce(); });
}
