/*
 * Draws a lost or a missed monster fight from one layout that holds both variants. The shared
 * initCell loads the layout, which binds the members through onAssignCCBMemberVariable, and ends
 * in redraw, which shows one variant's node and fills its labels.
 */
#include "view/dialog/mail/MailMonsterFailCell.h"

#include <new>

#include "Ext/GUI/HVRBindMember.h"
#include "model/HVRMailMonsterCellInfo.h"
#include "model/HVRMailMonsterInfo.h"
#include "model/HVRRecordHelpers.h"
#include "view/guiExt/MailPaperList.h"

using namespace engine;
using HVRRecordHelpers::text;

MailMonsterFailCell* MailMonsterFailCell::create(HVRMailMonsterInfo* report, HVRMailMonsterCellInfo* folder, int index,
                                                 bool miss) {
    auto* cell = new (std::nothrow) MailMonsterFailCell();
    if (!cell) return nullptr;
    // Set before initCell, because initCell already runs redraw, which picks the variant by this
    // flag.
    cell->m_miss = miss;
    return autoreleasedOrNull(cell, cell->initCell(kLayout, 201, report, folder, index));
}

void MailMonsterFailCell::redraw() {
    if (m_nodeMiss) m_nodeMiss->setVisible(m_miss);
    if (m_nodeFail) m_nodeFail->setVisible(!m_miss);
    drawTime();
    if (m_tipText) m_tipText->setString(text("103757", {monsterLevel(), monsterName()}));
    drawName();
    drawTile();
    drawHead();
    if (m_miss) {
        if (m_titleText) m_titleText->setString(text("103786"));
        // Takes the line drawName has just written, name and level together, so drawName must run
        // first. The bare name stands in when the layout has no m_nameText.
        if (m_missText) m_missText->setString(text("103787", {m_nameText ? m_nameText->getString() : monsterName()}));
    } else {
        if (m_titleText) m_titleText->setString(text("105118"));
        drawTroops(false);
    }
    // The cast keeps n - 1 signed: without rewards, -1 / 4 is 0 and not a huge unsigned number.
    // The integer division drops the rest, so one to four rewards give a height of 335 and five
    // give 160 + 335 = 495.
    const int n = m_report->rateReward ? static_cast<int>(m_report->rateReward->count()) : 0;
    if (auto* paper = dynamic_cast<MailPaperList*>(getPaper()))
        paper->setData(static_cast<float>((n - 1) / 4) * 160 + 335, 612);
}

// Members without a line here, such as m_rewardBG and m_totalNode, stay null in this cell, so
// shared drawing code has to test them before use.
bool MailMonsterFailCell::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_headNode", Node*, m_headNode);
    HVR_BIND_MEMBER("m_paperBg", Node*, m_paperBg);
    HVR_BIND_MEMBER("m_posBG", Node*, m_posBG);
    HVR_BIND_MEMBER("m_armInfoNode", Node*, m_armInfoNode);
    HVR_BIND_MEMBER("m_rewardNode", Node*, m_rewardNode);
    HVR_BIND_MEMBER("m_nodeMiss", Node*, m_nodeMiss);
    HVR_BIND_MEMBER("m_nodeFail", Node*, m_nodeFail);
    HVR_BIND_MEMBER("m_underlineSpr", Scale9Sprite*, m_underlineSpr);
    HVR_BIND_MEMBER("m_titleText", HVRLabel*, m_titleText);
    HVR_BIND_MEMBER("m_posTxt", HVRLabel*, m_posTxt);
    HVR_BIND_MEMBER("m_timeText", HVRLabel*, m_timeText);
    HVR_BIND_MEMBER("m_tipText", HVRLabel*, m_tipText);
    HVR_BIND_MEMBER("m_nameText", HVRLabel*, m_nameText);
    HVR_BIND_MEMBER("m_powerTitleText", HVRLabel*, m_powerTitleText);
    HVR_BIND_MEMBER("m_powerText", HVRLabel*, m_powerText);
    HVR_BIND_MEMBER("m_woundedTitleText", HVRLabel*, m_woundedTitleText);
    HVR_BIND_MEMBER("m_woundedText", HVRLabel*, m_woundedText);
    HVR_BIND_MEMBER("m_numTitleText", HVRLabel*, m_numTitleText);
    HVR_BIND_MEMBER("m_numText", HVRLabel*, m_numText);
    HVR_BIND_MEMBER("m_killTitleText", HVRLabel*, m_killTitleText);
    HVR_BIND_MEMBER("m_killText", HVRLabel*, m_killText);
    HVR_BIND_MEMBER("m_missText", HVRLabel*, m_missText);
    return false;
}
