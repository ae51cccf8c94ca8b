#pragma once

#include <cstdint>
#include <string>

#include "Engine.h"
#include "Ext/HVRSingleton.h"

// The heads-up display shared by the city and the world; its screen comes with the main screen.
class HVRGameUI : public engine::Layer {
public:
    // Destroys the singleton.
    HVR_SINGLETON(HVRGameUI, getInstance, purgeData)

    // Opens the account-binding view.
    void showBindView() { ++m_bindViewRequests; }
    int bindViewRequests() const { return m_bindViewRequests; }

    // Switches the frame for a full-screen view of that kind (0 none, 1 arc menu, 3 mail, 4 store,
    // 5 maps, 6 sacrifice and merchant, 7 month card, 8 events); the look comes with the main screen.
    void showPopupView(int mode) { m_popupFrameMode = mode; }
    int getPopupFrameMode() const { return m_popupFrameMode; }
    // The title of the frame.
    void setPopupTitleName(const std::string& title) { m_popupTitleName = title; }
    const std::string& getPopupTitleName() const { return m_popupTitleName; }
    // Counted up by the frame handler while no dialog opens; the dialog controller resets it.
    int getQuestHintIdleCount() const { return m_questHintIdleCount; }
    void setQuestHintIdleCount(int count) { m_questHintIdleCount = count; }
    // The world point of the head picture, where reward icons fly.
    engine::Vec2 getHeadPicWorldPoint() const;
    // The store button (reward pictures fly to it and make it pulse) and its world point.
    engine::Node* getStoreBtn() const { return m_storeBtn; }
    engine::Vec2 getStoreWorldPoint() const;
    // The counter icon of a resource (0 wood, 1 stone, 2 iron, 3 food); null for other types.
    engine::Node* getResourceIcon(int type) const;
    // The counter icon of the resource scales to 0.3 in 0.1 s, then at once to 0.4; other types
    // do nothing.
    void playIconByType(int type);
    // Opens the gold store of the display.
    void showGoldBuyPanel() { ++m_goldBuyPanels; }
    int goldBuyPanels() const { return m_goldBuyPanels; }
    // Shows the player's gold.
    void updateGold(int gold) { m_shownGold = gold; }
    int getShownGold() const { return m_shownGold; }
    // Leaves building-move mode (the controller's CancelMoveBuild); the cancel bar comes with the
    // main screen.
    void onCancelMoveBuild();
    // Refreshes the tester feedback marker.
    void setTestFBFlame() { ++m_testFBFlames; }
    int testFBFlames() const { return m_testFBFlames; }
    std::string getDescription() const override { return "HVRGameUI"; }

    // The node of the build-queue cells (it carries the queue-rent wait view).
    static constexpr int kBuildQueueNodeTag = 64;
    // Sets the player's gold and shows it; the resource bar comes with the main screen.
    void updateGold(int64_t gold);
    // The main screen's follow-ups of city jobs, counted until the main screen shows them.
    using engine::Node::setUserData;
    void setUserData() { ++m_userDataRefreshes; }
    void updateBuildState(bool, int) { ++m_buildStateRefreshes; }
    void showResBar() { ++m_resBarShows; }
    void onOpenShowBuildQueue2() { ++m_buildQueue2Shows; }
    void checkShowQuestPrc() { ++m_questPrcChecks; }
    void showFlygold() {}
    // Refreshes the burning and watchtower state of the display at once; counted until the main
    // screen shows it.
    void showCityFireBtn(engine::Ref*) { ++m_cityFireChecks; }
    int cityFireChecks() const { return m_cityFireChecks; }
    // Hides the quest panel; counted until the main screen shows it.
    void hideQuest() { ++m_questHides; }
    int questHides() const { return m_questHides; }
    // Shows or hides the tutorial-dependent buttons by the main building's level; counted until
    // the main screen shows them.
    void CheckGuideUIShow() { ++m_guideUIChecks; }
    int guideUIChecks() const { return m_guideUIChecks; }
    // Shows what a finished construction earned; kept until the main screen shows it.
    void showFlyCBView(int exp, int power) {
        m_lastFlyCBExp = exp;
        m_lastFlyCBPower = power;
        ++m_flyCBViews;
    }
    int flyCBViews() const { return m_flyCBViews; }
    int lastFlyCBExp() const { return m_lastFlyCBExp; }
    int lastFlyCBPower() const { return m_lastFlyCBPower; }
    int userDataRefreshes() const { return m_userDataRefreshes; }
    // The city's frame of the display, made as the city is entered; counted until the main screen.
    void onCreateCropSceneUI() { ++m_cropSceneUIs; }
    int cropSceneUIs() const { return m_cropSceneUIs; }
    int buildStateRefreshes() const { return m_buildStateRefreshes; }
    int resBarShows() const { return m_resBarShows; }

private:
    HVRGameUI() = default;
    // A new singleton fills the window and marks the display as made; its end takes it off the
    // screen and clears the mark.
    void initSingleton();
    static void destroySingleton(HVRGameUI* gameUI);
    int m_bindViewRequests = 0;
    int m_questHides = 0;
    int m_guideUIChecks = 0;
    int m_popupFrameMode = 0;
    std::string m_popupTitleName;
    int m_questHintIdleCount = 0;
    // Children standing in for the frame's pictures until the main screen comes.
    engine::Node* m_headPic = nullptr;
    engine::Node* m_storeBtn = nullptr;
    engine::Node* m_resourceIcons[4] = {};
    int m_goldBuyPanels = 0;
    int m_shownGold = 0;
    int m_testFBFlames = 0;
    int m_userDataRefreshes = 0;
    int m_buildStateRefreshes = 0;
    int m_resBarShows = 0;
    int m_cityFireChecks = 0;
    int m_buildQueue2Shows = 0;
    int m_questPrcChecks = 0;
    int m_flyCBViews = 0;
    int m_lastFlyCBExp = 0;
    int m_lastFlyCBPower = 0;
    int m_cropSceneUIs = 0;
};
