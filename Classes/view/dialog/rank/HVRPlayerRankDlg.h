#pragma once

#include <string>

#include "Engine.h"
#include "Ext/HVRSafeObject.h"
#include "model/HVRPlayerRankInfo.h"
#include "view/dialog/rank/HVRRankListDlg.h"
#include "view/dialog/rank/HVRRankRowCell.h"

class HVRHeadImgNode;
class HVRLabel;

// A row of the player rankings (layout "PlayerRankCell"): place mark, portrait, honour badge,
// faction, name with the alliance tag, alliance line and the kind's value. The own row is framed;
// a tap opens the own profile, or the actions on another player with mail.
class HVRPlayerRankCell : public HVRRankRowCell {
public:
    static constexpr const char* kLayout = "PlayerRankCell";
    static constexpr float kHeadSize = 60;

    static HVRPlayerRankCell* create(HVRPlayerRankInfo* row, int index, int kind);
    ~HVRPlayerRankCell() override;

    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;

    // The row is kept, not owned: the dialog's rows hold it.
    void setData(HVRPlayerRankInfo* row, int index, int kind);

    HVRPlayerRankInfo* getRow() const { return m_row; }
    engine::Label* getNameText() const { return m_text1.get(); }
    HVRLabel* getAllianceText() const { return m_text2.get(); }
    HVRLabel* getValueText() const { return m_text3.get(); }
    engine::Node* getHonourBadge() const { return m_rankIcon.get(); }
    engine::Node* getFactionNode() const { return m_campNode.get(); }

    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    std::string getDescription() const override { return "HVRPlayerRankCell"; }

private:
    HVRPlayerRankCell() = default;
    bool init(HVRPlayerRankInfo* row, int index, int kind);

    HVRSafeObject<engine::Label> m_text1;
    HVRSafeObject<HVRLabel> m_text2, m_text3;
    HVRSafeObject<engine::Node> m_rankIcon, m_campNode;
    HVRSafeObject<HVRHeadImgNode> m_headImg;
    HVRPlayerRankInfo* m_row = nullptr;
};

// One of the four server-wide player rankings (layout "AllianceRank"): 1 power, 2 honour,
// 3 building, 4 level. Each opening asks for its list once; the rows and the own place come from
// the game data on every "server.rank".
class HVRPlayerRankDlg : public HVRRankListDlg<HVRPlayerRankInfo, HVRPlayerRankCell> {
public:
    static constexpr const char* kLayout = "AllianceRank";

    static HVRPlayerRankDlg* create(int kind);

    void onEnter() override;
    void cleanup() override;

    // Sends the kind's command after showing the wait spinner; a kind outside 1 to 4 does neither.
    void getRankData();
    // The own place and the rows from the game data.
    void updateInfo() override;

    std::string getDescription() const override { return "HVRPlayerRankDlg"; }

private:
    HVRPlayerRankDlg();
    bool init() override;

    bool m_sheetLoaded = false;
};
