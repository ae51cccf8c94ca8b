#pragma once

#include <string>
#include <vector>

#include "Engine.h"
#include "scene/building/HVRButtonRing.h"

// The ring of up to five buttons over the tavern, the harbour building or the harbour ship: month
// card, daily sign-in, lottery, treasure mine, april-fool event, daily activity. The city makes
// one, hidden, in its ring layer, moves it over the tapped building and calls onShow; each onShow
// rebuilds the content. Its layout is the building ring's. Main thread only.
class HVRActBuildingBtnMenu : public HVRButtonRing {
public:
    static HVRActBuildingBtnMenu* create();
    ~HVRActBuildingBtnMenu() override;
    bool init() override;
    void onEnter() override;
    void onExit() override;

    void onShow(int activityId);
    // The harbour ship's two buttons: month card and sign-in.
    void addSignBoxInfo();
    void onHide();
    void onBtn1Click(engine::Ref* sender, engine::Control::EventType event) override;
    void onBtn2Click(engine::Ref* sender, engine::Control::EventType event) override;
    void onBtn3Click(engine::Ref* sender, engine::Control::EventType event) override;
    void onBtn4Click(engine::Ref* sender, engine::Control::EventType event) override;
    void onBtn5Click(engine::Ref* sender, engine::Control::EventType event) override;
    void onClickFunc(int index);
    bool onShowInfo();
    void onHideShadow(bool resetSelection) override;
    void onEnterFrame(float) {}

    // --- what the ring shows ---
    int getActivityId() const { return m_activityId; }
    const std::vector<std::string>& getButtonKeys() const { return m_keys; }
    HVRLabel* getTitle() const { return m_nameLabel.get(); }
    bool isButtonShown(int index) const;

    std::string getDescription() const override { return "HVRActBuildingBtnMenu"; }

protected:
    HVRActBuildingBtnMenu() = default;

private:
    struct Entry {
        std::string picture;
        std::string key;
    };
    // Puts the entry on button `button` (1 to 5) with the caption's dimensions.
    void fill(int button, const Entry& entry, const engine::Size& captionSize);
    void hideButton(int button);
    void setNodePos(int button, float x, float y);
    void openRing();

    int m_activityId = 0;
    std::vector<std::string> m_keys;  ///< text key of each shown button, in button order
};
