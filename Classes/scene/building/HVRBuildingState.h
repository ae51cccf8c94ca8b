#pragma once

#include <string>
#include <vector>

#include "Engine.h"
#include "Ext/GUI/HVRAniNode.h"

// The bubble over one building of the own city: its time bar while a job runs and the one-touch
// target of what can be done now (free finish, alliance help, collect a finished job or the
// output, prison, free prayer, merchant). This least form keeps the building it was made for and
// which targets are shown; the building node drives it (create, the checks, the collect view,
// hidden targets). Main thread only.
class HVRBuildingState : public HVRAniNode {
public:
    // The targets, by the kinds of onHideBtn and onPlayCanRec.
    enum Target {
        kFree = 1,       ///< finish the building job for free
        kRec = 2,        ///< collect a finished queue job
        kHelp = 3,       ///< ask the alliance for help
        kGet = 4,        ///< collect a resource building's output
        kPrison = 5,
        kSacrifice = 6,  ///< pray for free at the wishing pool
        kStore = 7,      ///< visit the travelling merchant
    };

    // A bubble for the building; null when it has nothing to show: no record, or idle without a
    // queue job (the alliance-help building, wishing pool, prison and merchant excepted). An idle
    // resource building gets the get target.
    static HVRBuildingState* create(int buildingKey);

    int getBuildKey() const { return m_buildKey; }
    // 0 for the building's own job, the queue type of a production building, -1 for none.
    int getQueueType() const { return m_queueType; }
    int getQid() const { return m_qid; }
    // A job shown that began less than 5 seconds ago.
    bool isNewCreate() const { return m_totalTime > 0 && m_leftTime > 0 && m_totalTime - m_leftTime < 5; }

    void onCheckAllianceHelp() { ++m_checks[kHelp]; }
    void onCheckPrisonState() { ++m_checks[kPrison]; }
    void onCheckSacrificeState() { ++m_checks[kSacrifice]; }
    void onCheckMysteryStoreState() { ++m_checks[kStore]; }
    // How often the check of a target (kHelp, kPrison, kSacrifice, kStore) ran.
    int checksOf(Target target) const { return m_checks[target]; }

    // The collect view: the time part goes, the rec target shows (production buildings).
    void onShowRecState();
    // Hides a target (4 help, 5 prison, 6 sacrifice, 7 store).
    void onHideBtn(int kind);
    // Shows a target (the bubble's own conditions show them).
    void showTarget(Target target) { setShown(target, true); }
    bool isShown(Target target) const { return m_shown[target]; }
    bool isRecNodeVisible() const { return isShown(kRec); }
    bool isGetNodeVisible() const { return isShown(kGet); }
    bool isFreeNodeVisible() const { return isShown(kFree); }
    bool isHelpNodeVisible() const { return isShown(kHelp); }
    // False in a visited city; otherwise whether the free, rec, help or get target shows.
    bool isCanClick() const;
    // A tap on the building goes to the first shown of free, rec, help, get, sacrifice, store.
    void ClickState();
    // Presses the rec target (the automatic collection).
    void autoClickRecBtn();
    // The targets pressed, oldest first.
    const std::vector<Target>& getPressed() const { return m_pressed; }
    // The tutorial's access by name: "cd" the free target, "troop" the rec target, "collect" the
    // get target. This form has no buttons to point at (null); autoClickKey presses a shown one.
    engine::Node* getGuideNode(const std::string& name) const;
    bool autoClickKey(const std::string& name);

    // False from a touch that started on the get target until it ends.
    bool isTouchReleased() const { return m_touchReleased; }
    void setTouchReleased(bool released) { m_touchReleased = released; }

    std::string getDescription() const override { return "HVRBuildingState"; }

private:
    HVRBuildingState() = default;
    bool initState(int buildingKey);
    void setShown(Target target, bool shown) { m_shown[target] = shown; }
    void press(Target target) { m_pressed.push_back(target); }

    int m_buildKey = 0;
    int m_queueType = -1;
    int m_qid = 32767;
    int m_totalTime = 1;
    int m_leftTime = 0;
    bool m_touchReleased = true;
    bool m_shown[8] = {};  ///< by Target
    int m_checks[8] = {};  ///< by Target
    std::vector<Target> m_pressed;
};
