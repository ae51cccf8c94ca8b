#pragma once

#include <string>
#include <vector>

#include "Engine.h"
#include "Ext/HVRSafeObject.h"
#include "view/dialog/HVRBaseDialog.h"

class HVRLabel;
class KingdomOfficalsCell;

// The kingdom seen by a player who is not its king at home (layout "CheckKingdomView"): the
// king's picture, name and alliance, the kingdom's name and its sixteen offices, asked of the
// viewed kingdom when made. A tap on an office or the king opens its holder without management;
// at home the gift area opens the king's gifts. The number it is given is kept and changes nothing.
class CheckKingdomView : public HVRBaseDialog, public engine::MemberVariableAssigner, public engine::SelectorResolver {
public:
    static constexpr const char* kLayout = "CheckKingdomView";
    static CheckKingdomView* create(int serverId);
    ~CheckKingdomView() override;
    std::string getDescription() const override { return "CheckKingdomView"; }
    int getServerId() const { return m_serverId; }

    void onEnter() override;
    void onExit() override;
    void cleanup() override;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;
    // The "kingdom.officers" reply.
    void getOfficersData(engine::Ref* result);
    // Redraws every office cell.
    void refreshView();

    engine::Array* getOffices() const { return m_offices.get(); }
    engine::Node* getGiftNode() const { return m_giftNode.get(); }
    engine::Node* getGiftArea() const { return m_giftArea.get(); }
    engine::Node* getKingNode() const { return m_kingNode.get(); }
    const std::vector<KingdomOfficalsCell*>& getCells() const { return m_cells; }
    HVRLabel* getLabel(const std::string& member) const;
    const std::string& getKingPicture() const { return m_kingPicture; }

    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    engine::SelectorResolver::ControlHandler onResolveCCBCCControlSelector(engine::Ref*, const std::string&) override {
        return {};
    }
    engine::SelectorResolver::MenuItemHandler onResolveCCBCCMenuItemSelector(engine::Ref*, const std::string&) override {
        return {};
    }

private:
    explicit CheckKingdomView(int serverId);
    bool initView();
    void asyDelayLoad();

    int m_serverId;
    std::string m_kingPicture;
    bool m_sheetsLoaded = false;
    HVRSafeObject<engine::Array> m_offices;
    std::vector<KingdomOfficalsCell*> m_cells;  ///< children of m_oNode and m_sNode
    HVRSafeObject<engine::ScrollView> m_scroll;
    HVRSafeObject<engine::Node> m_viewBg, m_scNode, m_topNode, m_iconNode, m_kingNode, m_officalsNode, m_servantNode,
        m_oNode, m_sNode, m_giftNode, m_giftArea;
    HVRSafeObject<HVRLabel> m_kingTxt, m_playerTxt, m_allianceTxt, m_officialsTxt1, m_officialsTxt2, m_giftSend;
};
