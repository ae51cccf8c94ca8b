#pragma once

#include <string>

#include "Engine.h"
#include "Ext/HVRSafeObject.h"
#include "Ext/HVRWeakCallback.h"
#include "model/HVRAllianceRankInfo.h"
#include "view/dialog/rank/HVRRankListDlg.h"
#include "view/dialog/rank/HVRRankRowCell.h"

class HVRLabel;

// A row of the alliance ranking (layout "AllianceRankCell"): place mark, flag, "(tag)name", the
// leader line and the kind's value. The own alliance's row is framed; a tap asks the dialog it
// shows in to open that alliance's page.
class AllianceRankListCell : public HVRRankRowCell {
public:
    static constexpr const char* kLayout = "AllianceRankCell";
    static constexpr float kFlagScale = 0.4f;
    static constexpr float kPlainFlagSize = 64;

    static AllianceRankListCell* create(HVRAllianceRankInfo* row, int index, int kind);

    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;

    // The row is kept, not owned: the dialog's rows hold it.
    void setData(HVRAllianceRankInfo* row, int index, int kind);

    HVRAllianceRankInfo* getRow() const { return m_row; }
    HVRLabel* getNameText() const { return m_text1.get(); }
    HVRLabel* getLeaderText() const { return m_text2.get(); }
    HVRLabel* getValueText() const { return m_text3.get(); }

    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    std::string getDescription() const override { return "AllianceRankListCell"; }

private:
    AllianceRankListCell() = default;
    bool init(HVRAllianceRankInfo* row, int index, int kind);

    HVRSafeObject<HVRLabel> m_text1, m_text2, m_text3;
    HVRSafeObject<engine::Node> m_numnode, m_rankIcon, m_campNode;  ///< not filled
    HVRAllianceRankInfo* m_row = nullptr;
};

// The alliance ranking (layout "AllianceRank"): kind 1 by power from "alliance.rank"; kind 2 (by
// kills) loads nothing. The caption shows the own alliance's place, or 108105 without an alliance.
// A row's tap searches the alliance by name ("al.search", page 1, type 1) and opens the found
// entry of the row's uid; one search is in flight at a time.
class HVRAllianceRankDlg : public HVRRankListDlg<HVRAllianceRankInfo, AllianceRankListCell> {
public:
    static constexpr const char* kLayout = "AllianceRank";

    static HVRAllianceRankDlg* create(int kind);

    void onEnter() override;
    void cleanup() override;

    // Sends "alliance.rank" after showing the wait spinner for kind 1; any other kind does neither.
    void getRankData();
    void updateInfo() override;

    // Searches the row's alliance unless a search is in flight; false when none was sent. An
    // answer after the dialog has gone opens nothing.
    bool lookUpAlliance(const HVRAllianceRankInfo* row);
    // The search's success: opens the entry of "list" whose "uid" is the row's; nothing without one.
    void showAllianceInfo(engine::Ref* result);
    bool isLookingUp() const { return m_lookingUp; }

    std::string getDescription() const override { return "HVRAllianceRankDlg"; }

private:
    HVRAllianceRankDlg();
    bool init() override;
    void lookUpFailed(engine::Ref* result);

    bool m_sheetsLoaded = false;
    bool m_lookingUp = false;       ///< a search waits for its reply
    std::string m_lookUpUid;        ///< the uid of the row searched for
    HVRAliveToken<HVRAllianceRankDlg> m_alive{this};
};
