#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "Engine.h"
#include "Ext/GUI/HVRLabel.h"
#include "Ext/HVRSafeObject.h"
#include "view/dialog/HVRBaseDialog.h"

class HVRWorldCityInfo;

// What both resource point panels share: the tile's index (the record is looked up in the world's
// tile table on each use), the world's own-city arrow hidden while open, the countdown of a point
// being raised, the tear-down with its two questions, and the close on a touch outside m_buildBG.
class TerritoryResourcePanel : public HVRBaseDialog {
public:
    ~TerritoryResourcePanel() override;
    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(engine::Touch*, engine::Event*) override { return true; }
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;

    // The panel closes at once and asks "115344"; OK asks "115355", whose OK sends
    // "territory.resource.cancel" and closes every dialog. The panel is held until the questions
    // are answered; a cancel does nothing more (it is closed already).
    void onWithdrawBtnClick(engine::Ref* sender, engine::Control::EventType event);
    void secondConfirm();
    // The command for the point's uid, main tile and resource type; nothing without a record or uid.
    void withDraw();
    // Closes the panel unless it was closed already.
    void closeOnce();
    bool isClosed() const { return m_closed; }
    uint32_t getTileIndex() const { return m_tileIndex; }
    // The record in the world's table; null once it is gone.
    HVRWorldCityInfo* getTile() const { return lookUp(m_tileIndex); }

    // The text of a WorldResourceType (0 "115377", 1 "115379", 2 "115378", 3 "115376"); empty
    // for any other.
    static std::string resourceName(int type);
    // "(" abbreviation ")" " " resource name " " "(x,y)".
    static std::string nameLine(const HVRWorldCityInfo& tile);
    // The quantity left at `now` (seconds): never below 0.
    static int64_t remaining(const HVRWorldCityInfo& tile, double now);
    // The defence being raised at `now`: never below 0 nor past the maximum (when one is known).
    static double raisedDefence(const HVRWorldCityInfo& tile, double now);
    static HVRWorldCityInfo* lookUp(uint32_t index);
    // The server time stamp in whole seconds.
    static double now();

    engine::Node* getBuildBG() const { return m_buildBG.get(); }
    engine::ControlButton* getWithdrawButton() const { return m_withdrawBtn.get(); }
    HVRLabel* getNameAndLevelText() const { return m_nameAndLevelText.get(); }
    HVRLabel* getCapLabel() const { return m_capLabel.get(); }
    HVRLabel* getCapText() const { return m_capText.get(); }
    HVRLabel* getSpeedText() const { return m_speedText.get(); }
    HVRLabel* getAlreadyGetText() const { return m_alreadyGetText.get(); }
    HVRLabel* getDefLabel() const { return m_defLabel.get(); }
    HVRLabel* getTimeLabel() const { return m_timeLabel.get(); }

protected:
    explicit TerritoryResourcePanel(uint32_t index) : m_tileIndex(index) {}
    // Base init, the sheets 502 and 504, the arrow hidden, the layout loaded (its members bound
    // by the panel).
    bool initPanel(const char* layout);
    // In state 0 m_timeLabel reads "115305" + ": " + the countdown to the update time.
    void showCountdown() const;
    // The resource's picture in m_icon (at most 30), m_capLabel "115382", m_capText what is left,
    // each placed after the one before.
    void showRemaining(const HVRWorldCityInfo& tile, double now);
    // The note "135010", the tear-down button (enabled from rank 4) and its title.
    void showWithdraw(const engine::Color3B& noteColour);
    // Binds the shared members; false for another name.
    bool bindShared(const std::string& memberName, engine::Node* node);

    HVRSafeObject<engine::Node> m_buildBG, m_icon;
    HVRSafeObject<engine::ControlButton> m_withdrawBtn;
    HVRSafeObject<HVRLabel> m_smalIntoTxt, m_withdrawLabel, m_nameAndLevelText, m_capLabel, m_capText, m_speedText,
            m_alreadyGetText, m_defLabel, m_timeLabel;

private:
    void ask(const char* key, std::function<void()> yes);

    uint32_t m_tileIndex = 0;
    bool m_closed = false;
    bool m_sheetsHeld = false;
};
