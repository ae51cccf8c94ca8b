/*
 * Shows one row of the monster folder by handing the report to an outcome cell picked from its
 * result. A reused row gets its next report through setData, which throws away the former outcome
 * cell and builds a new one, so nothing drawn or moved for the last report carries over.
 */
#include "view/dialog/mail/MailMonsterCell.h"

#include <new>

#include "model/HVRMailMonsterCellInfo.h"
#include "model/HVRMailMonsterInfo.h"
#include "view/dialog/mail/MailMonsterFailCell.h"
#include "view/dialog/mail/MailMonsterFirstKillCell.h"
#include "view/dialog/mail/MailMonsterVictoryCell.h"
#include "view/dialog/mail/MailReportFolderView.h"

using namespace engine;

MailMonsterCell* MailMonsterCell::create(HVRMailMonsterInfo* report, HVRMailMonsterCellInfo* folder, int index) {
    auto* cell = new (std::nothrow) MailMonsterCell();
    if (!cell) return nullptr;
    return autoreleasedOrNull(cell, cell->initWith(report, folder, index));
}

MailMonsterCell::~MailMonsterCell() = default;

bool MailMonsterCell::initWith(HVRMailMonsterInfo* report, HVRMailMonsterCellInfo* folder, int index) {
    if (!report || !CCTableViewTouchIFCell::init()) return false;
    m_container = Node::create();
    addChild(m_container.get());
    // The label is made for the cell itself and not for m_container, so it outlives the clearing
    // in setData and is only shown or hidden there.
    m_loadMore = MailReportFolderView::addLoadMoreLabel(this);
    setData(report, folder, index);
    return true;
}

void MailMonsterCell::setData(HVRMailMonsterInfo* report, HVRMailMonsterCellInfo* folder, int index) {
    if (!report) return;
    m_report = report;
    m_folder = folder;
    m_index = index;
    m_container->removeAllChildren();
    if (m_loadMore) m_loadMore->setVisible(false);
    if (report->type == MailReportFolderView::kLoadMoreType) {
        if (m_loadMore) m_loadMore->setVisible(true);
        return;
    }
    Node* outcome = nullptr;
    switch (report->result) {
        case HVRMailMonsterInfo::kFirstKill: outcome = MailMonsterFirstKillCell::create(report, folder, index); break;
        case HVRMailMonsterInfo::kDefeat: outcome = MailMonsterFailCell::create(report, folder, index, false); break;
        case HVRMailMonsterInfo::kStat: outcome = MailMonsterFailCell::create(report, folder, index, true); break;
        // A result without a case of its own is drawn as a victory. MailMonsterListView::heightOf
        // splits the results the same way, so a new outcome has to be added in both.
        default: outcome = MailMonsterVictoryCell::create(report, folder, index); break;
    }
    if (outcome) m_container->addChild(outcome);
}

// Null as well when the outcome cell could not be created, since the container then stays empty.
MailMonsterOutcomeCell* MailMonsterCell::getOutcomeCell() const {
    const auto& children = m_container->getChildren();
    return children.empty() ? nullptr : dynamic_cast<MailMonsterOutcomeCell*>(children.front());
}
