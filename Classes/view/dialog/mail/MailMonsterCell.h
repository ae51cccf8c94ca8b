#pragma once

#include <string>

#include "Engine.h"
#include "Ext/GUI/CCTableViewTouchIFCell.h"
#include "Ext/GUI/HVRLabel.h"
#include "Ext/HVRSafeObject.h"

class HVRMailMonsterCellInfo;
class HVRMailMonsterInfo;
class MailMonsterOutcomeCell;

// A row of the monster folder: the outcome cell of its report (1 first kill, 2 defeat, 4 miss, any
// other victory) in a container, or the load-more label for the load-more row (type 3). Takes no
// touches itself.
class MailMonsterCell : public CCTableViewTouchIFCell {
public:
    static MailMonsterCell* create(HVRMailMonsterInfo* report, HVRMailMonsterCellInfo* folder, int index);
    ~MailMonsterCell() override;
    void setData(HVRMailMonsterInfo* report, HVRMailMonsterCellInfo* folder, int index);

    HVRMailMonsterInfo* getReport() const { return m_report.get(); }
    int getIndex() const { return m_index; }
    HVRLabel* getLoadMoreLabel() const { return m_loadMore.get(); }
    // The outcome cell shown; null on the load-more row.
    MailMonsterOutcomeCell* getOutcomeCell() const;
    std::string getDescription() const override { return "MailMonsterCell"; }

private:
    MailMonsterCell() = default;
    bool initWith(HVRMailMonsterInfo* report, HVRMailMonsterCellInfo* folder, int index);

    HVRSafeObject<HVRMailMonsterInfo> m_report;
    HVRSafeObject<HVRMailMonsterCellInfo> m_folder;
    int m_index = 0;
    HVRSafeObject<engine::Node> m_container;
    HVRSafeObject<HVRLabel> m_loadMore;
};
