/*
 * Builds the text rows that list an equipment piece's values. Each value is packed into a small
 * dictionary, which create turns into a cell and setData turns into label texts and a colour. The
 * layout must be loaded before setData runs, since setData writes only to labels that are already
 * bound. In fillRows one running y places rows and separators and ends up as the returned height.
 */
#include "view/dialog/equip/HVREquipmentInfoCell.h"

#include "Ext/GUI/CCBLoadFile.h"
#include "Ext/GUI/HVRBindMember.h"
#include "Ext/GUI/HVRLabel.h"
#include "Ext/HVRCommonUtils.h"
#include "controller/HVREquipmentController.h"
#include "model/HVRDictReader.h"
#include "model/HVRRecordHelpers.h"

using namespace engine;
using R = HVRDictReader;

namespace {

constexpr float kRowX = 280;
constexpr float kFirstRow = 28;

// The number travels as text with two decimals and is read back as a number in setData, so 7.5 is
// stored as "7.50" and shown as "+ 7.50%".
Dictionary* rowOf(const char* colour, const std::string& key, float value) {
    Dictionary* row = Dictionary::create();
    row->setObject(String::create(colour), "color");
    row->setObject(String::create(key), "msg1");
    row->setObject(String::create(HVRCommonUtils::format("%.2f", static_cast<double>(value))), "value");
    return row;
}

void addSeparator(Node* holder, float y, const Color3B& colour) {
    LayerColor* line = LayerColor::create(Color4B(colour.r, colour.g, colour.b, 255), 550, 2);
    line->setPosition(Vec2(kRowX, y));
    holder->addChild(line);
}

}  // namespace

HVREquipmentInfoCell* HVREquipmentInfoCell::create(Dictionary* data) {
    auto* cell = new (std::nothrow) HVREquipmentInfoCell();
    if (!cell) return nullptr;
    const bool made = cell->CCTableViewTouchIFCell::init();
    if (made) {
        CCBLoadFile(kLayout, cell, cell);
        cell->setData(data);
    }
    return autoreleasedOrNull(cell, made);
}

void HVREquipmentInfoCell::setData(Dictionary* data) {
    if (m_msg1Label) m_msg1Label->setString(HVRRecordHelpers::text(R::getString(data, "msg1")));
    if (!m_msg2Label) return;
    // A literal "msg2" wins over "value"; the number is read only when "msg2" is absent.
    if (R::has(data, "msg2")) {
        m_msg2Label->setString(R::getString(data, "msg2"));
    } else {
        const double value = R::getDouble(data, "value");
        // A negative value means there is nothing to show, so -1 prints "- %" without a figure,
        // while 0 prints "+ 0.00%".
        m_msg2Label->setString(value >= 0 ? HVRCommonUtils::format("+ %.2f%%", value) : std::string("- %"));
    }
    m_msg2Label->setColor(R::getString(data, "color") == "1" ? Color3B(1, 188, 0) : Color3B(200, 200, 200));
}

float HVREquipmentInfoCell::fillRows(Node* holder, const std::string& uuid, const Color3B& separator) {
    float y = kFirstRow;
    HVREquipmentController* workshop = HVREquipmentController::getInstance();
    const EQUIP_ON_INFO* piece = workshop->getEquipmentByUuid(uuid);
    const HVREquipmentInfo* definition = workshop->getEquipmentInfoByUuid(uuid);
    // With no holder or an unknown piece nothing is added and the result is the start height 28,
    // not 0.
    if (!holder || !piece) return y;
    bool parts = false;
    for (auto part = piece->partList.rbegin(); part != piece->partList.rend(); ++part) {
        const HVREquipmentPartsInfo* info = workshop->getPartInfo(*part);
        std::string shown;
        float value = 0;
        if (!info) continue;
        info->getPartDiasValues(shown, value);
        // A part without a definition or a text is skipped before y moves, so it leaves no gap.
        if (shown.empty()) continue;
        if (HVREquipmentInfoCell* row = create(rowOf("1", shown, value))) {
            row->setPosition(Vec2(kRowX, y));
            holder->addChild(row);
        }
        // Advances even if the row could not be created, so the rows after it keep their places.
        y += kRowStep;
        parts = true;
    }
    if (parts) {
        addSeparator(holder, y, separator);
        y += 6 - 4;
    }
    // Checked only here so that the part rows still appear when the definition is missing.
    if (!definition) return y;
    bool attributes = false;
    for (const auto& shown : definition->showMap) {
        if (shown.second.empty()) continue;
        auto value = piece->propMap.find(shown.first);
        if (HVREquipmentInfoCell* row = create(rowOf("0", shown.second, value == piece->propMap.end() ? -1.f : value->second))) {
            row->setPosition(Vec2(kRowX, y));
            holder->addChild(row);
        }
        y += kRowStep;
        attributes = true;
    }
    if (attributes) {
        addSeparator(holder, y, separator);
        y += 6;
    }
    return y;
}

bool HVREquipmentInfoCell::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_msg1Label", HVRLabel*, m_msg1Label);
    HVR_BIND_MEMBER("m_msg2Label", HVRLabel*, m_msg2Label);
    return false;
}
