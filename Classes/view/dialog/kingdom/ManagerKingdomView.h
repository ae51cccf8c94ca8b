#pragma once

#include <string>
#include <vector>

#include "Engine.h"
#include "Ext/HVRSafeObject.h"
#include "view/dialog/HVRBaseDialog.h"

class HVRLabel;
class HVRLabelTTF;
class HVROfficeInfo;
class KingdomOfficalsCell;

// The king's management screen (layout "ManagerKingdomView"): the king, the eight officials and
// eight servants in management mode, the banner, the palace, the gifts and the resource output
// with its lock, in one scrolled page. The doors to rename, banner and palace are open while the
// king's flags allow them; the server decides each.
class ManagerKingdomView : public HVRBaseDialog, public engine::SelectorResolver, public engine::MemberVariableAssigner {
public:
    static constexpr const char* kLayout = "ManagerKingdomView";
    static constexpr const char* kTimerKey = "ManagerKingdomView.checkResTime";
    static constexpr float kTapSlack = 30;
    static constexpr float kContentHeight = 1410;
    static constexpr int kNameChars = 19;

    static ManagerKingdomView* create();
    ~ManagerKingdomView() override;
    std::string getDescription() const override { return "ManagerKingdomView"; }

    void onEnter() override;
    void onExit() override;
    // Drops the callbacks of its requests still on their way.
    void cleanup() override;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;

    void getOfficersData(engine::Ref* result);
    void refreshBanner();
    // Types 0 wood, 1 stone, 2 iron, 3 food choose; any other value frees all four.
    void refreshRes(int type);
    void checkResTime(float dt = 0);
    void onModifyResClick();
    void modifyOutputResSuccess(engine::Ref* result);
    void modifyOutputResFailed(engine::Ref* result);
    void refreshKingdomName(engine::Ref* object);
    void refreshKingdomBanner(engine::Ref* object);
    void refreshKingdomPalace(engine::Ref* object);

    void onChangeNameClick(engine::Ref* sender, engine::Control::EventType event);
    void onResClick1(engine::Ref* sender, engine::Control::EventType event);
    void onResClick2(engine::Ref* sender, engine::Control::EventType event);
    void onResClick3(engine::Ref* sender, engine::Control::EventType event);
    void onResClick4(engine::Ref* sender, engine::Control::EventType event);

    // The resource a target refresh lands on after type 4: the last "points" entry's "i", else
    // the view point; -1 when "points" is text that does not read as JSON.
    static int resourceTarget(engine::Dictionary* params, int viewPoint);

    HVROfficeInfo* getKing() const;
    engine::Array* getOffices() const { return m_offices.get(); }
    const std::vector<KingdomOfficalsCell*>& getCells() const { return m_cells; }
    int getChosenType() const { return m_resType; }
    double getLockEnd() const { return m_lockEnd; }
    bool isBannerLocked() const { return m_bannerLocked; }
    bool isPalaceLocked() const { return m_palaceLocked; }
    const std::string& getBanner() const { return m_banner; }
    const std::string& getBannerPicture() const { return m_bannerPicture; }
    const std::string& getPalaceId() const { return m_palaceId; }
    bool isTimerRunning() const { return m_timerRunning; }
    engine::Node* getGlow() const { return m_glow.get(); }
    engine::ScrollView* getScroll() const { return m_scroll.get(); }
    engine::ControlButton* getButton(const std::string& member) const;
    engine::Node* getNode(const std::string& member) const;
    std::string getText(const std::string& member) const;

    engine::SelectorResolver::MenuItemHandler onResolveCCBCCMenuItemSelector(engine::Ref*, const std::string&) override {
        return {};
    }
    engine::SelectorResolver::ControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                                          const std::string& selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;

private:
    ManagerKingdomView();
    bool init() override;
    void buildScroll();
    void buildCells();
    void applyKing(HVROfficeInfo* king);
    double remainingSeconds() const;
    void releaseSheets();
    // Opens a class of the dialog registry by name as a full-screen view or a centred pop-up.
    static void openByName(const std::string& className, engine::Dictionary* args, bool fullScreen);

    HVRSafeObject<engine::Array> m_offices;
    std::vector<KingdomOfficalsCell*> m_cells;  ///< children of m_oNode and m_sNode
    HVRSafeObject<engine::ScrollView> m_scroll;
    HVRSafeObject<engine::Node> m_glow;
    std::vector<int> m_sheets;
    std::string m_kingPicture, m_banner, m_bannerPicture, m_palaceId = "301";
    bool m_bannerLocked = true;
    bool m_palaceLocked = true;
    bool m_timerRunning = false;
    engine::Vec2 m_touchStart;
    double m_lockEnd = 0;
    int m_resType = -1;

    HVRSafeObject<engine::Node> m_viewBg, m_scNode, m_topNode, m_iconNode, m_kingNode, m_flagNode, m_flagArea, m_bannerAni,
        m_palaceNode, m_palaceArea, m_palaceAni, m_giftArea, m_officalsNode, m_servantNode, m_resNode, m_oNode, m_sNode;
    HVRSafeObject<HVRLabelTTF> m_kingTxt, m_playerTxt, m_allianceTxt;
    HVRSafeObject<engine::Label> m_changeFlag, m_giftSend;
    HVRSafeObject<HVRLabel> m_officialsTxt1, m_officialsTxt2, m_resTxt;
    HVRSafeObject<engine::ControlButton> m_nameBtn, m_changeBtn, m_woodBtn, m_stoneBtn, m_ironBtn, m_foodBtn, m_modifyBtn;
    HVRSafeObject<engine::Sprite> m_woodSelect, m_stoneSelect, m_ironSelect, m_foodSelect;
};
