#pragma once

#include <string>

#include "Engine.h"
#include "Ext/GUI/CCTableViewTouchIFCell.h"
#include "Ext/HVRSafeObject.h"
#include "model/FightInfo.h"

class HVRHeadImgNode;
class HVRLabel;

// One row of the throne's war information (layout "FightInfoCellCCB"): a bulletin line in its
// side's colours with its time, or a past king with his reign, date and picture.
class FightInfoCell : public CCTableViewTouchIFCell, public engine::MemberVariableAssigner {
public:
    static constexpr const char* kLayout = "FightInfoCellCCB";
    static constexpr float kMinLineHeight = 56;

    static FightInfoCell* create();
    ~FightInfoCell() override;
    // Shows the row; the index is the row's place on the king records' face (0 the newest), -1
    // on the bulletin's.
    void setData(FightInfo* info, int rowIndex);
    // The background's height + 8, and 32 more when the time line shows.
    float getMaxHeight(int rowIndex = -1) const;
    // The touch lies inside m_clickBg.
    bool checkIsEventInSide(engine::Touch* touch) const;
    // The time of a bulletin line: "%H:%M" on today's date (of the game's clock), else
    // "%Y-%m-%d  %H:%M".
    static std::string lineTime(int64_t seconds);

    FightInfo* getInfo() const { return m_info.get(); }
    int getRowIndex() const { return m_rowIndex; }
    const std::string& getBackgroundName() const { return m_background; }
    HVRLabel* getLabel(const std::string& member) const;
    engine::Node* getNode(const std::string& member) const;

    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    std::string getDescription() const override { return "FightInfoCell"; }

protected:
    FightInfoCell() = default;
    bool initWithLayout(const char* layout);
    // What a facility's row changes: the reign's text key, the head picture and the side's
    // background and colour.
    virtual const char* reignKey() const { return "110132"; }
    virtual std::string headPicture(const FightInfo& info) const;
    virtual void sideLook(int side, std::string& background, engine::Color3B& colour) const;

private:
    void showKingRecord(const FightInfo& info, int rowIndex);
    void showBulletin(const FightInfo& info);

    HVRSafeObject<FightInfo> m_info;
    int m_rowIndex = -1;
    std::string m_background;
    HVRSafeObject<HVRHeadImgNode> m_headNode;
    HVRSafeObject<engine::Scale9Sprite> m_clickBg, m_cellBg;
    HVRSafeObject<engine::Node> m_moveNode, m_icon, m_node1, m_node2, m_historyNode, m_kingNode, m_renderBg1, m_renderBg2;
    HVRSafeObject<HVRLabel> m_timeTxt, m_contentTxt, m_txt1, m_txt2, m_txt3;
};
