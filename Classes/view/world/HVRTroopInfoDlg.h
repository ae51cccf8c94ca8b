#pragma once

#include <string>

#include "Engine.h"
#include "Ext/HVRSafeObject.h"
#include "model/HVRMarchDetailInfo.h"
#include "view/world/HVRWorldTileDialogs.h"

class HVRLabel;

// The force whose soldier head pictures the troop cells show; the dialog sets it from its march's
// "shili" as it sends its request.
extern int HVRTroopInfoView_shili;

// The troop information dialog of a march (layout "TileInfo"): it asks the server for the march's
// composition ("world.get.march") and shows it in an HVRTroopInfoView; an unusable reply leaves
// it empty. Built over the tile record of index 0.
class HVRTroopInfoDlg : public HVROldBaseTile {
public:
    static constexpr float kViewLift = 40;
    static HVRTroopInfoDlg* create(const std::string& uuid, bool monster);
    bool init() override;
    void sendRequest();
    void onRequestCallback(engine::Ref* result);
    const std::string& getUuid() const { return m_uuid; }
    bool isMonster() const { return m_monster; }
    // The view of the reply, or null.
    engine::Node* getView() const;
    std::string getDescription() const override { return "HVRTroopInfoDlg"; }

    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;

private:
    HVRTroopInfoDlg(const HVRWorldCityInfo& info, const std::string& uuid, bool monster)
        : HVROldBaseTile(info), m_uuid(uuid), m_monster(monster) {}
    std::string m_uuid;
    bool m_monster = false;
};

// The composition of one march in a scrolling list of cells: the altar heroes, every member's
// soldiers two to a row (a monster view one cell of the monster), the leader's name and the total.
class HVRTroopInfoView : public engine::Node {
public:
    static constexpr int kTotalTag = 1001;
    static constexpr int kLeaderTag = 1002;
    static constexpr float kRowHeight = 135;
    static constexpr float kListWidth = 580;
    static constexpr float kListHeight = 300;

    static HVRTroopInfoView* create(engine::Dictionary* details, bool monster);
    bool init(engine::Dictionary* details, bool monster);
    using engine::Node::init;
    void cleanup() override;
    const HVRMarchDetailInfo& getInfo() const { return m_info; }
    engine::ScrollView* getList() const { return m_list; }
    engine::Node* getContainer() const { return m_container; }
    std::string getDescription() const override { return "HVRTroopInfoView"; }

private:
    HVRTroopInfoView() = default;
    HVRMarchDetailInfo m_info;
    engine::ScrollView* m_list = nullptr;  ///< child
    engine::Node* m_container = nullptr;   ///< the list's container
    bool m_sheetsLoaded = false;
};

// One cell of the troop list (layout "TroopArmyCell"): a name, a number text and a picture (the
// given one, or the soldier's head with its level numeral).
class HVRTroopArmyCell : public engine::Node, public engine::MemberVariableAssigner {
public:
    static constexpr const char* kLayout = "TroopArmyCell";
    static constexpr float kIconSize = 90;
    static HVRTroopArmyCell* create(const std::string& name, const std::string& numberText,
                                    const std::string& armyId, const std::string& picture);
    bool init() override;
    void cleanup() override;
    const std::string& getCellName() const { return m_name; }
    const std::string& getNumberText() const { return m_number; }
    const std::string& getArmyId() const { return m_armyId; }
    const std::string& getPicture() const { return m_picture; }
    HVRLabel* getNameTxt() const { return m_nameTxt.get(); }
    HVRLabel* getNumTxt() const { return m_numTxt.get(); }
    engine::Node* getIconNode() const { return m_iconNode.get(); }
    engine::Node* getLevelNode() const { return m_levelNode.get(); }
    std::string getDescription() const override { return "HVRTroopArmyCell"; }

    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;

private:
    HVRTroopArmyCell() = default;
    std::string m_name, m_number, m_armyId, m_picture;
    HVRSafeObject<HVRLabel> m_numTxt;
    HVRSafeObject<HVRLabel> m_nameTxt;
    HVRSafeObject<engine::Node> m_iconNode;
    HVRSafeObject<engine::Node> m_levelNode;
    int m_sheet = -1;  ///< the common sheet loaded for the head picture, -1 none
};
