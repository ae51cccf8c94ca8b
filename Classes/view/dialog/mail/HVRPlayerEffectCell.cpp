/*
 * Lays out war effects as name and value rows and fits the cell's height to them. initWithEffects
 * stacks the rows from y = 0 upwards through createContent, which returns each row's height so
 * that the next one can start above it. The background is then resized and the title moved to keep
 * its distance from the top edge.
 */
#include "view/dialog/mail/HVRPlayerEffectCell.h"

#include <cmath>
#include <new>

#include "Ext/GUI/CCBLoadFile.h"
#include "Ext/GUI/HVRBindMember.h"
#include "model/HVRRecordHelpers.h"

using namespace engine;
using HVRRecordHelpers::text;

namespace {

constexpr float kRowGap = 5;
// Height added above the rows for the title.
constexpr float kTitleRoom = 60;

Label* rowLabel(const std::string& value, float width, TextHAlignment align, const Vec2& anchor, float x, float y) {
    // Height 0 lets a long text wrap at the given width and make the label taller, which
    // createContent relies on to measure a row.
    Label* label = Label::createWithSystemFont(value, "Helvetica", 20, Size(width, 0), align);
    label->setColor(Color3B::WHITE);
    label->setAnchorPoint(anchor);
    label->setPosition(x, y);
    return label;
}

}  // namespace

HVRPlayerEffectCell* HVRPlayerEffectCell::create(const std::vector<BattleReportWarEffect>& effects) {
    auto* cell = new (std::nothrow) HVRPlayerEffectCell();
    if (!cell) return nullptr;
    return autoreleasedOrNull(cell, cell->initWithEffects(effects));
}

std::string HVRPlayerEffectCell::valueText(const BattleReportWarEffect& effect) {
    // Halves round away from zero: 12.5 becomes "+13%" when show is 0 and "+13" otherwise.
    const long long rounded = std::llround(static_cast<double>(effect.value));
    return "+" + std::to_string(rounded) + (effect.show == 0 ? "%" : "");
}

bool HVRPlayerEffectCell::initWithEffects(const std::vector<BattleReportWarEffect>& effects) {
    if (!Node::init()) return false;
    Node* root = CCBLoadFile(kLayout, this, this);
    if (!root) return false;
    if (m_nameText) m_nameText->setString(text("114140"));
    float y = 0;
    // Rows 24 and 48 high start at 0 and 29, and y ends at 82.
    for (const BattleReportWarEffect& effect : effects) y += createContent(effect.name, valueText(effect), y) + kRowGap;
    // Takes off the gap after the last row: 82 becomes 77, and the cell is 137 high. An empty list
    // needs its own case, or the result would be -5.
    const float rows = effects.empty() ? 0 : y - kRowGap;
    const Size bg = m_sprBG ? m_sprBG->getContentSize() : root->getContentSize();
    const float height = rows + kTitleRoom;
    // Measured against the copy of the size taken before the resize. It is negative when the rows
    // need less than the layout's height, and the title then moves down.
    const float growth = height - bg.height;
    if (m_sprBG) m_sprBG->setContentSize(Size(bg.width, height));
    for (Node* node : {static_cast<Node*>(m_sprTitleBG.get()), static_cast<Node*>(m_nameText.get())})
        if (node) node->setPositionY(node->getPositionY() + growth);
    setContentSize(Size(bg.width, height));
    return true;
}

float HVRPlayerEffectCell::createContent(const std::string& name, const std::string& value, float y) {
    if (!m_nodeList) return 0;
    Label* nameLabel = rowLabel(name, 210, TextHAlignment::LEFT, Vec2(0, 0.5f), 20, 0);
    const float height = nameLabel->getContentSize().height;
    // The name alone sets the row's height, so it is placed only after being measured. Both labels
    // are centred on the same line, the value with its right edge at x = 280.
    nameLabel->setPositionY(y + height / 2);
    Label* valueLabel = rowLabel(value, 120, TextHAlignment::RIGHT, Vec2(1, 0.5f), 280, y + height / 2);
    m_nodeList->addChild(nameLabel);
    m_nodeList->addChild(valueLabel);
    // These are plain pointers; the labels live on because m_nodeList holds them as children.
    m_values.push_back(valueLabel);
    return height;
}

bool HVRPlayerEffectCell::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_sprBG", Node*, m_sprBG);
    HVR_BIND_MEMBER("m_sprTitleBG", Node*, m_sprTitleBG);
    HVR_BIND_MEMBER("m_nameText", HVRLabel*, m_nameText);
    HVR_BIND_MEMBER("m_nodeList", Node*, m_nodeList);
    return false;
}
