/*
 * Shows one help record as a line of text with its age. create stores the record before init,
 * because init loads the layout and then fills the labels from m_record through setData. The
 * table's owner calls setData again for a reused cell, and the age is worked out at that moment,
 * so it does not advance by itself.
 */
#include "view/dialog/facebook/FBHelpRecordCell.h"

#include <new>

#include "Ext/GUI/CCBLoadFile.h"
#include "Ext/GUI/HVRBindMember.h"
#include "Ext/GUI/HVRLabel.h"
#include "model/HVRDictReader.h"
#include "model/HVRGlobalData.h"
#include "model/HVRRecordHelpers.h"

using namespace engine;
using HVRRecordHelpers::text;

FBHelpRecordCell::FBHelpRecordCell() = default;

FBHelpRecordCell* FBHelpRecordCell::create(Dictionary* record) {
    auto* cell = new (std::nothrow) FBHelpRecordCell();
    if (!cell) return nullptr;
    cell->m_record = record;
    return autoreleasedOrNull(cell, cell->init());
}

FBHelpRecordCell::~FBHelpRecordCell() = default;

bool FBHelpRecordCell::init() {
    if (!CCTableViewTouchIFCell::init()) return false;
    Node* root = CCBLoadFile(kLayout, this, this);
    if (!root) return false;
    setContentSize(root->getContentSize());
    setData(m_record.get());
    return true;
}

std::string FBHelpRecordCell::ageText(int64_t seconds) {
    // The start values cover everything below a minute, negative ages included.
    int64_t count = 1;
    const char* unit = "105590";
    // Units are tried from the largest down and the division drops the rest: 90000 seconds give 1
    // day, 7199 give 1 hour, 150 give 2 minutes.
    if (seconds >= 86400) {
        count = seconds / 86400;
        unit = "105592";
    } else if (seconds >= 3600) {
        count = seconds / 3600;
        unit = "105591";
    } else if (seconds >= 60) {
        count = seconds / 60;
    }
    return std::to_string(count) + text(unit) + " " + text("105593");
}

void FBHelpRecordCell::setData(Dictionary* record) {
    m_record = record;
    setLabelText(m_descTxt.get(), text("107064", {HVRDictReader::getString(record, "name")}));
    HVRGlobalData* data = HVRGlobalData::shared();
    // The record's milliseconds become whole seconds before changeTime, so that both sides of the
    // subtraction below are in seconds.
    const int64_t given = data->changeTime(HVRRecordHelpers::truncToInt64(HVRDictReader::getDouble(record, "time") / 1000));
    setLabelText(m_timeTxt.get(), ageText(data->getWorldTime() - given));
}

bool FBHelpRecordCell::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_descTxt", HVRLabel*, m_descTxt);
    HVR_BIND_MEMBER("m_timeTxt", HVRLabel*, m_timeTxt);
    return false;
}
