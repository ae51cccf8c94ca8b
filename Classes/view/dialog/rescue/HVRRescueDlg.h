#pragma once

#include <string>
#include <vector>

#include "Engine.h"
#include "Ext/HVRSafeObject.h"
#include "view/dialog/HVRBaseDialog.h"

class HVRLabel;

// The next person the rescue helicopter can save (layout "RescueView"): the person or a dark
// silhouette, the building level the rescue needs, its three rewards and duration, the rescued
// crew, the rescue button and the switch to the explore missions. Built once from the helicopter's
// and the explore-task controller's data; opened full-screen after a "get.airplane" of type 1.
class HVRRescueDlg : public HVRBaseDialog, public engine::SelectorResolver, public engine::MemberVariableAssigner {
public:
    static constexpr const char* kLayout = "RescueView";
    static constexpr const char* kSilhouette = "guide_jiaoguan.png";
    static constexpr int kNoRequirement = 9999;
    static constexpr int kHighestShownLevel = 29;

    static HVRRescueDlg* create();
    ~HVRRescueDlg() override;
    void cleanup() override;

    void onRescueBtnClick(engine::Ref* sender, engine::Control::EventType event);
    void onExploreBtnClick(engine::Ref* sender, engine::Control::EventType event);
    void onExploreCallSuccess(engine::Ref* result);

    // The requirement codes of "people_1", "people_2", ... of item "8000001", in rescue order.
    void initRequires();
    // Whether the city meets the next rescue's requirement; false with nobody to rescue or no
    // requirement listed for the next rescue.
    bool checkRequire() const;
    // The level the next rescue needs; kNoRequirement with nobody to rescue or no code listed.
    int getRequireLevel() const;
    void initHeroPics();
    std::string getHeroPic(int heroId) const;
    std::string getBigHeroPic(int heroId) const;
    void initGoods();

    const std::vector<int>& getRequires() const { return m_requires; }
    // The person's picture or the silhouette.
    engine::Sprite* getPersonPicture() const { return m_person.get(); }
    bool showsSilhouette() const { return m_silhouette; }
    engine::ControlButton* getRescueBtn() const { return m_rescueBtn.get(); }
    engine::ControlButton* getExploreBtn() const { return m_exploreBtn.get(); }
    HVRLabel* getCryLabel() const { return m_cryLabel.get(); }
    HVRLabel* getNoRescueLabel() const { return m_noRescueLabel.get(); }
    HVRLabel* getTimeLabel() const { return m_timeLabel.get(); }
    engine::Node* getCrewPicNode() const { return m_crewPicNode.get(); }
    // The k-th reward slot, its picture holder and its count (k from 0); null past the third.
    engine::Node* getRewardSlot(size_t k) const { return k < 3 ? m_rwdNode[k].get() : nullptr; }
    engine::Node* getRewardPicNode(size_t k) const { return k < 3 ? m_rwdPicNode[k].get() : nullptr; }
    HVRLabel* getRewardNum(size_t k) const { return k < 3 ? m_rwdNum[k].get() : nullptr; }

    engine::SelectorResolver::MenuItemHandler onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                            const std::string& selectorName) override;
    engine::SelectorResolver::ControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                                          const std::string& selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    std::string getDescription() const override { return "HVRRescueDlg"; }

private:
    HVRRescueDlg() = default;
    bool init() override;
    // The requirement code of the next rescue; false when none is listed for it.
    bool nextCode(int& code) const;
    void addPerson(const std::string& picture, const engine::Vec2& position, bool silhouette);
    void releaseSheets();

    HVRSafeObject<engine::Scale9Sprite> m_bg;
    HVRSafeObject<engine::ControlButton> m_exploreBtn;
    HVRSafeObject<engine::ControlButton> m_rescueBtn;
    HVRSafeObject<HVRLabel> m_crewLabel;
    HVRSafeObject<HVRLabel> m_timeLabel;
    HVRSafeObject<HVRLabel> m_needTimeLabel;
    HVRSafeObject<HVRLabel> m_cryLabel;
    HVRSafeObject<HVRLabel> m_desLabel;
    HVRSafeObject<HVRLabel> m_rewardLabel;
    HVRSafeObject<HVRLabel> m_noRescueLabel;
    HVRSafeObject<engine::Node> m_crewPicNode;
    HVRSafeObject<engine::Node> m_rwdNode[3];
    HVRSafeObject<engine::Node> m_rwdPicNode[3];
    HVRSafeObject<HVRLabel> m_rwdNum[3];
    HVRSafeObject<engine::Sprite> m_heroShadow;

    std::vector<int> m_requires;
    HVRSafeObject<engine::Sprite> m_person;
    bool m_silhouette = false;
    bool m_sheetsLoaded = false;
};
