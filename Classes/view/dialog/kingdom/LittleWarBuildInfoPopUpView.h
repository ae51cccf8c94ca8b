#pragma once

#include <string>

#include "view/dialog/kingdom/WarBuildInfoPopUpView.h"

// A facility's war information (layout "WarBuildInfoLittle"): the throne's three faces, each with
// its own button (the shown face's disabled), the facility's picture and its buffs with their
// countdown on the first face, its state asked by facility type once it is on the stage.
class LittleWarBuildInfoPopUpView : public WarBuildInfoPopUpView {
public:
    static constexpr const char* kLayout = "WarBuildInfoLittle";
    static constexpr float kEffectStep = 25;
    static LittleWarBuildInfoPopUpView* create(HVRWorldCityInfo& info);
    std::string getDescription() const override { return "LittleWarBuildInfoPopUpView"; }

    void onEnter() override;
    void onHistoryClick(engine::Ref* sender, engine::Control::EventType event) override;
    void onKingRecordClick(engine::Ref* sender, engine::Control::EventType event) override;
    void onClickBuileInfor(engine::Ref* sender, engine::Control::EventType event);
    void showTab(int face) override;
    // The facility's picture of a tile type (21 to 24); null for others.
    static engine::Sprite* setFacilititiesIcon(int type);

    bool isBuffRunning() const { return m_buffRunning; }
    double getBuffEndTime() const { return m_buffEndTime; }
    int getEffectCount() const { return m_effects; }
    engine::ScrollView* getInfoScroll() const { return m_infoScroll.get(); }
    HVRLabel* getLabel(const std::string& member) const override;
    engine::ControlButton* getBuildInforButton() const { return m_BuildInfor.get(); }

    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    engine::SelectorResolver::ControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                                          const std::string& selectorName) override;

protected:
    const char* notice() const override;
    void sendStateRequest() override;
    CommandBase* makeBulletinRequest(int start, int end) override;
    CommandBase* makeKingRecordRequest(int page) override;
    std::string buildingName() const override;
    void showTitles(int phase) override;
    bool showsKingIcon() const override { return false; }
    void applyExtra(engine::Dictionary* params) override;
    void stepExtra(float dt) override;
    const char* noKingRecordKey() const override { return "110514"; }
    FightInfo* makeRow() const override { return LittleFightInfo::create(); }
    FightInfoCell* makeCell() const override;

private:
    explicit LittleWarBuildInfoPopUpView(const HVRWorldCityInfo& info) : WarBuildInfoPopUpView(info) {}
    bool initLittle();
    void showStoppedBuff();
    void enableFaceButtons(int face);

    bool m_buffRunning = false;
    double m_buffEndTime = 0;
    int m_effects = 0;
    Retry m_buffRetry;
    HVRSafeObject<engine::ScrollView> m_infoScroll;
    HVRSafeObject<HVRLabel> m_EffectTime;
    HVRSafeObject<engine::ControlButton> m_BuildInfor;
    HVRSafeObject<engine::Node> m_FacilitiesIocn, m_BuildinforListNode, m_EffectListNode;
};
