/*
 * Draws a won monster fight: the shared helpers fill in the time, name, coordinates, head, troop
 * lines and rewards, and this class adds its two titles and the binding of its layout. The row is
 * also the fallback for results that MailMonsterCell has no case for.
 */
#include "view/dialog/mail/MailMonsterVictoryCell.h"

#include <new>

#include "Ext/GUI/HVRBindMember.h"
#include "model/HVRMailMonsterCellInfo.h"
#include "model/HVRMailMonsterInfo.h"
#include "model/HVRRecordHelpers.h"

using namespace engine;
using HVRRecordHelpers::text;

MailMonsterVictoryCell* MailMonsterVictoryCell::create(HVRMailMonsterInfo* report, HVRMailMonsterCellInfo* folder,
                                                       int index) {
    auto* cell = new (std::nothrow) MailMonsterVictoryCell();
    if (!cell) return nullptr;
    // initCell runs redraw before it returns, so the new cell is already filled with the report.
    // 200 is the tag under which getPaper finds the paper again.
    return autoreleasedOrNull(cell, cell->initCell(kLayout, 200, report, folder, index));
}

void MailMonsterVictoryCell::redraw() {
    if (m_titleText) m_titleText->setString(text("105117"));
    drawTime();
    drawName();
    drawTile();
    drawHead();
    if (m_rewardTitleText) m_rewardTitleText->setString(text("114131"));
    drawTroops(true);
    // Passes null because this cell has no tip to move down with the troop block. With three
    // rewards the paper becomes 3 * 75 + 328 = 553 high, inside the row's 583.
    drawRewards(nullptr);
}

// The strings have to match the member names in the layout. The defeat, miss and first-kill
// members have no line here and stay null, so getText gives null for m_missText on this cell.
bool MailMonsterVictoryCell::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_paperBg", Node*, m_paperBg);
    HVR_BIND_MEMBER("m_totalNode", Node*, m_totalNode);
    HVR_BIND_MEMBER("m_headNode", Node*, m_headNode);
    HVR_BIND_MEMBER("m_rewardBG", Node*, m_rewardBG);
    HVR_BIND_MEMBER("m_posBG", Node*, m_posBG);
    HVR_BIND_MEMBER("m_armInfoNode", Node*, m_armInfoNode);
    HVR_BIND_MEMBER("m_rewardNode", Node*, m_rewardNode);
    HVR_BIND_MEMBER("m_underlineSpr", Scale9Sprite*, m_underlineSpr);
    HVR_BIND_MEMBER("m_titleText", HVRLabel*, m_titleText);
    HVR_BIND_MEMBER("m_posTxt", HVRLabel*, m_posTxt);
    HVR_BIND_MEMBER("m_timeText", HVRLabel*, m_timeText);
    HVR_BIND_MEMBER("m_nameText", HVRLabel*, m_nameText);
    HVR_BIND_MEMBER("m_rewardTitleText", HVRLabel*, m_rewardTitleText);
    HVR_BIND_MEMBER("m_tipText", HVRLabel*, m_tipText);
    HVR_BIND_MEMBER("m_powerTitleText", HVRLabel*, m_powerTitleText);
    HVR_BIND_MEMBER("m_powerText", HVRLabel*, m_powerText);
    HVR_BIND_MEMBER("m_woundedTitleText", HVRLabel*, m_woundedTitleText);
    HVR_BIND_MEMBER("m_woundedText", HVRLabel*, m_woundedText);
    HVR_BIND_MEMBER("m_numTitleText", HVRLabel*, m_numTitleText);
    HVR_BIND_MEMBER("m_numText", HVRLabel*, m_numText);
    HVR_BIND_MEMBER("m_killTitleText", HVRLabel*, m_killTitleText);
    HVR_BIND_MEMBER("m_killText", HVRLabel*, m_killText);
    return false;
}
