#pragma once

#include <string>
#include <vector>

#include "view/dialog/kingdom/KingsGiftView.h"

// A facility's gift pack; read as the king's.
class LittleKingsGiftInfo : public KingsGiftInfo {
public:
    static LittleKingsGiftInfo* create();
};

// A facility's pack row (layout "KingsGiftCellLittle"): the button shows to everyone who can open
// the screen (the server decides who may give) and opens the picker in the facility's mode.
class LittleKingsGiftCell : public KingsGiftCell {
public:
    static constexpr const char* kLayout = "KingsGiftCellLittle";
    static LittleKingsGiftCell* create();
    void setData(KingsGiftInfo* info, int type);
    int getType() const { return m_type; }
    std::string getDescription() const override { return "LittleKingsGiftCell"; }

protected:
    bool mayGive() const override { return true; }
    int pickerMode() const override { return m_type; }

private:
    LittleKingsGiftCell() = default;
    int m_type = 0;
};

// A facility lord's gifts for the facility of a tile type (21 to 24), layout "KingsGiftViewLittle".
class LittleKingsGiftView : public KingsGiftView {
public:
    static constexpr const char* kLayout = "KingsGiftViewLittle";
    static LittleKingsGiftView* create(int type);
    std::string getDescription() const override { return "LittleKingsGiftView"; }
    int getType() const { return m_type; }

    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, ssize_t index) override;

protected:
    CommandBase* makeInfoRequest() const override;
    KingsGiftInfo* makeInfo() const override;
    KingsGiftCell* makeCell() const override { return LittleKingsGiftCell::create(); }
    void openHistory() const override;

private:
    LittleKingsGiftView() = default;
    int m_type = 0;
};

// A facility's history row (layout "FacilitiesGiftHistoryCellLittle").
class LittleKingsGiftHistoryCell : public KingsGiftHistoryCell {
public:
    static constexpr const char* kLayout = "FacilitiesGiftHistoryCellLittle";
    static LittleKingsGiftHistoryCell* create();
    std::string getDescription() const override { return "LittleKingsGiftHistoryCell"; }

protected:
    float backgroundWidth() const override { return 530; }
    float textDrop() const override { return 0; }
    const std::vector<std::string>& spareMembers() const override;

private:
    LittleKingsGiftHistoryCell() = default;
};

// A facility's history pop-up (layout "WarBuildInfoLittle").
class LittleGiftGiveHistoryView : public GiftGiveHistoryView {
public:
    static constexpr const char* kLayout = "WarBuildInfoLittle";
    static LittleGiftGiveHistoryView* create(int type);
    std::string getDescription() const override { return "LittleGiftGiveHistoryView"; }
    int getType() const { return m_type; }
    engine::ControlButton* getBuildInforButton() const { return m_BuildInfor.get(); }

    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;

protected:
    CommandBase* makeHistoryRequest() const override;
    KingsGiftHistoryCell* makeCell() const override { return LittleKingsGiftHistoryCell::create(); }
    float measureWidth() const override { return 480; }
    const std::vector<std::string>& spareMembers() const override;
    const std::vector<std::string>& spareSelectors() const override;

private:
    explicit LittleGiftGiveHistoryView(int type) : m_type(type) {}
    int m_type;
    HVRSafeObject<engine::ControlButton> m_BuildInfor;
};
