/*
 * Holds the drawing and touch code that the outcome cells of a monster report share. A subclass's
 * create calls initCell, which loads the layout and then passes the report to setData; setData
 * stores it and calls the subclass's redraw, which puts the cell together from the draw helpers
 * here. The helpers read m_report without a check, so they may run only after setData has stored
 * one. Layout members can be null, as each subclass binds its own set.
 */
#include "view/dialog/mail/MailMonsterOutcomeCell.h"

#include <cstdio>

#include "Ext/GUI/CCBLoadFile.h"
#include "Ext/GUI/HVRTouchUtils.h"
#include "Ext/HVRCommonUtils.h"
#include "Ext/HVRLoadSprite.h"
#include "Ext/HVRNumberText.h"
#include "model/HVRDictReader.h"
#include "model/HVRMailMonsterCellInfo.h"
#include "model/HVRMailMonsterInfo.h"
#include "model/HVRRecordHelpers.h"
#include "view/dialog/mail/DetectRewardPreviewCell.h"
#include "view/dialog/mail/MailReportFolderView.h"
#include "view/guiExt/MailPaperList.h"

using namespace engine;
using HVRRecordHelpers::text;
using R = HVRDictReader;

// Defined here, where the record types that the header only forward-declares are complete.
MailMonsterOutcomeCell::~MailMonsterOutcomeCell() = default;

bool MailMonsterOutcomeCell::initCell(const char* layout, int paperTag, HVRMailMonsterInfo* report,
                                      HVRMailMonsterCellInfo* folder, int index) {
    if (!report || !CCTableViewTouchIFCell::init()) return false;
    // The cell is both resolver and assigner, so its members are bound during this call. The paper
    // and setData below depend on them and have to come after it.
    m_layout = CCBLoadFile(layout, this, this);
    if (!m_layout) return false;
    setContentSize(Size(640, 130));
    m_paperTag = paperTag;
    if (m_paperBg)
        if (MailPaperList* paper = MailPaperList::create(200, 620)) m_paperBg->addChild(paper, 0, paperTag);
    setData(report, folder, index);
    return true;
}

void MailMonsterOutcomeCell::onEnter() {
    CCTableViewTouchIFCell::onEnter();
    // Touches are on only while the cell is in the scene. When MailMonsterCell drops an outcome
    // cell for a new report, onExit switches them off again.
    setTouchEnabled(true);
}

void MailMonsterOutcomeCell::onExit() {
    setTouchEnabled(false);
    CCTableViewTouchIFCell::onExit();
}

void MailMonsterOutcomeCell::setData(HVRMailMonsterInfo* report, HVRMailMonsterCellInfo* folder, int index) {
    if (!report) return;
    m_report = report;
    m_folder = folder;
    m_index = index;
    redraw();
}

// Finds the paper by the tag given in initCell. Null when the layout has no m_paperBg or the paper
// could not be created, so callers check the result before they size it.
Node* MailMonsterOutcomeCell::getPaper() const { return m_paperBg ? m_paperBg->getChildByTag(m_paperTag) : nullptr; }

// Looks the name up in a table of pointers to this cell's own members. A listed name also gives
// null when the current layout has not bound that label. A new label member needs an entry here to
// be found.
HVRLabel* MailMonsterOutcomeCell::getText(const std::string& member) const {
    const std::pair<const char*, const HVRSafeObject<HVRLabel>*> labels[] = {
            {"m_titleText", &m_titleText},         {"m_posTxt", &m_posTxt},
            {"m_timeText", &m_timeText},           {"m_nameText", &m_nameText},
            {"m_rewardTitleText", &m_rewardTitleText}, {"m_firstkillTipText", &m_firstkillTipText},
            {"m_powerTitleText", &m_powerTitleText}, {"m_powerText", &m_powerText},
            {"m_woundedTitleText", &m_woundedTitleText}, {"m_woundedText", &m_woundedText},
            {"m_numTitleText", &m_numTitleText},   {"m_nunText", &m_nunText},
            {"m_numText", &m_numText},             {"m_killTitleText", &m_killTitleText},
            {"m_killText", &m_killText},           {"m_tipText", &m_tipText},
            {"m_missText", &m_missText}};
    for (const auto& label : labels)
        if (member == label.first) return label.second->get();
    return nullptr;
}

void MailMonsterOutcomeCell::drawTime() {
    if (m_timeText) m_timeText->setString(HVRCommonUtils::timeStampToDate(m_report->createTime));
}

std::string MailMonsterOutcomeCell::monsterName() const { return HVRCommonUtils::getNameById(m_report->monsterId); }

std::string MailMonsterOutcomeCell::monsterLevel() const {
    return HVRCommonUtils::getPropById(m_report->monsterId, "level");
}

void MailMonsterOutcomeCell::drawName() {
    if (m_nameText) m_nameText->setString(monsterName() + " " + text("10000030", {monsterLevel()}));
}

void MailMonsterOutcomeCell::drawTile() {
    MailReportFolderView::showTile(m_posTxt.get(), m_posBG.get(), m_underlineSpr.get(), m_report->xy);
}

void MailMonsterOutcomeCell::drawHead() {
    if (!m_headNode) return;
    // Cleared first so that a redraw doesn't stack a second head on the old one; without an icon
    // sprite the node stays empty.
    m_headNode->removeAllChildren();
    if (Sprite* head = HVRLoadSprite::createSprite(HVRCommonUtils::getPropById(m_report->monsterId, "icon") + ".png")) {
        head->setAnchorPoint(Vec2(0, 0));
        m_headNode->addChild(head);
    }
}

// Rebuilds the reward rows, but moves and grows the layout relative to where it stands now. A
// second run on the same cell with more than two rewards would add the shift again;
// MailMonsterCell avoids that by making a new outcome cell for each report.
void MailMonsterOutcomeCell::drawRewards(HVRLabel* tipText) {
    Array* rewards = m_report->rateReward.get();
    const size_t n = rewards ? rewards->count() : 0;
    if (m_rewardNode) m_rewardNode->removeAllChildren();
    for (size_t i = 0; i < n; ++i) {
        auto* entry = dynamic_cast<Dictionary*>(rewards->objectAtIndex(i));
        if (!entry) continue;
        const int type = R::getInt(entry, "type");
        int id = 0;
        int count = 0;
        // For these two types "value" is a dictionary with the item's id. Equipment counts as one
        // piece; an item takes "rewardAdd" when it is there and "count" otherwise.
        if (type == DetectRewardPreviewCell::kItem || type == DetectRewardPreviewCell::kEquipment) {
            Dictionary* value = R::getDict(entry, "value");
            id = R::getInt(value, "itemId");
            if (type == DetectRewardPreviewCell::kEquipment)
                count = 1;
            else
                count = R::hasValue(value, "rewardAdd") ? R::getInt(value, "rewardAdd") : R::getInt(value, "count");
        } else {
            // For the other types "value" is itself the number, passed on in the id argument while
            // the count stays 0.
            id = R::getInt(entry, "value");
        }
        // The last argument is true for each row but the last one.
        DetectRewardPreviewCell* cell = DetectRewardPreviewCell::create(type, id, count, i + 1 != n);
        if (!cell || !m_rewardNode) continue;
        cell->setAnchorPoint(Vec2(0, 0));
        // The place follows the index in the array, so a skipped entry leaves its slot empty. Rows
        // go down by 75: the first sits at -5, the third at -155.
        cell->setPosition(-300, -kRewardStep * static_cast<float>(i) - 5);
        m_rewardNode->addChild(cell);
    }
    if (n > 2) {
        // Three rewards give g = 2 * 75 = 150. The background gets that much taller, the troop
        // block and the tip move down by it and m_totalNode moves up. The n > 2 test also keeps
        // the unsigned n - 1 from wrapping at 0.
        const float g = static_cast<float>(n - 1) * kRewardStep;
        if (m_rewardBG) m_rewardBG->setContentSize(Size(m_rewardBG->getContentSize().width, m_rewardBG->getContentSize().height + g));
        if (m_armInfoNode) m_armInfoNode->setPositionY(m_armInfoNode->getPositionY() - g);
        if (tipText) tipText->setPositionY(tipText->getPositionY() - g);
        if (m_totalNode) m_totalNode->setPositionY(m_totalNode->getPositionY() + g);
    }
    if (auto* paper = dynamic_cast<MailPaperList*>(getPaper()))
        paper->setData(static_cast<float>(n) * kRewardStep + 328, 612);
}

void MailMonsterOutcomeCell::drawTroops(bool powerColon) {
    if (m_woundedTitleText) m_woundedTitleText->setString(text("108600", {""}));
    if (m_woundedText) m_woundedText->setString(CC_CMDITOA(m_report->total));
    if (m_powerTitleText) m_powerTitleText->setString(text("102163") + (powerColon ? ":" : ""));
    if (m_powerText) m_powerText->setString("-" + CC_CMDITOA(m_report->powerLost));
    if (m_killTitleText) m_killTitleText->setString(text("105546"));
    if (m_killText) m_killText->setString(CC_CMDITOA(m_report->survived));
    if (m_numTitleText) m_numTitleText->setString(text("105545"));
    if (m_numText) m_numText->setString(CC_CMDITOA(m_report->hurt));
}

bool MailMonsterOutcomeCell::onTouchBegan(Touch* touch, Event*) {
    // Kept for onTouchEnded, which compares it with the end point to tell a tap from a drag.
    m_touchStart = touch->getLocation();
    // Claims the touch only on the coordinates and only for a report of the folder's mail type;
    // other touches are left to the list.
    return m_report && m_report->type == HVRMailMonsterCellInfo::kMailType && isTouchInside(m_posBG.get(), touch);
}

void MailMonsterOutcomeCell::onTouchEnded(Touch* touch, Event*) {
    if (m_report) MailReportFolderView::endTileTap(m_touchStart, touch, m_report->xy);
}
