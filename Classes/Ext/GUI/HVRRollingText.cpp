/*
 * Lays a list of texts out in a clip window and, when they are too wide for it, moves them left
 * step by step. Creation fills the fields first, because init already runs enterFrame once to
 * place the texts; later calls come from a timer that runs between onEnter and onExit. The rows
 * live only as children of the clip node, and m_nextIndex remembers which text is to be added
 * next.
 */
#include "Ext/GUI/HVRRollingText.h"

#include <cmath>

#include "Ext/GUI/HVRClipNode.h"
#include "Ext/GUI/HVRLabel.h"

using namespace engine;

namespace {
const char kStepTimer[] = "HVRRollingText.enterFrame";
}

RollRender* RollRender::create(const std::string& text, const Color3B& color) {
    auto* row = new RollRender();
    // Text and colour must be set before init, which builds the label from them.
    row->m_text = text;
    row->m_color = color;
    return autoreleasedOrNull(row, row->init());
}

RollRender::~RollRender() {
    if (m_label) m_label->release();
}

bool RollRender::init() {
    if (!Node::init()) return false;
    m_label = HVRLabel::create(m_text, 20.0f);
    if (!m_label) return false;
    // This extra reference keeps m_label valid for getW even if the label is removed from the
    // children; the destructor gives it back.
    m_label->retain();
    m_label->setColor(m_color);
    m_label->setAnchorPoint(Vec2::ZERO);
    addChild(m_label);
    return true;
}

int RollRender::getW() const {
    if (!m_label) return 0;
    // Truncation keeps row widths whole: 60.9 counts as 60.
    return static_cast<int>(std::trunc(m_label->getContentSize().width * m_label->getOriginScaleX()));
}

HVRRollingText* HVRRollingText::create(Array* texts, int width, const Color3B& color) {
    auto* ticker = new HVRRollingText();
    ticker->m_texts = texts;
    if (texts) texts->retain();
    ticker->m_width = width;
    ticker->m_fontColor = color;
    return autoreleasedOrNull(ticker, ticker->init());
}

HVRRollingText::~HVRRollingText() {
    if (m_texts) m_texts->release();
}

bool HVRRollingText::init() {
    if (!Node::init()) return false;
    m_clipNode = HVRClipNode::create(m_width, kHeight);
    if (!m_clipNode) return false;
    m_clipNode->setAnchorPoint(Vec2(0, 0.5f));
    addChild(m_clipNode);
    // With no rows yet, this call does the first layout and moves nothing.
    enterFrame(0);
    return true;
}

void HVRRollingText::onEnter() {
    Node::onEnter();
    schedule([this](float dt) { enterFrame(dt); }, kInterval, kStepTimer);
}

void HVRRollingText::onExit() {
    unschedule(kStepTimer);
    Node::onExit();
}

std::string HVRRollingText::textAt(size_t index) const {
    auto* text = dynamic_cast<String*>(m_texts->objectAtIndex(index));
    return text ? text->getString() : std::string();
}

// The index must be below the text count on entry. It advances only after success, so a failed row
// is tried again with the same text.
RollRender* HVRRollingText::addRow(float x) {
    RollRender* row = RollRender::create(textAt(static_cast<size_t>(m_nextIndex)), m_fontColor);
    if (!row) return nullptr;
    row->setPosition(x, 0);
    m_clipNode->addChild(row);
    ++m_nextIndex;
    return row;
}

void HVRRollingText::enterFrame(float) {
    if (!m_texts || m_texts->count() == 0 || !m_clipNode) return;
    const int count = static_cast<int>(m_texts->count());
    const auto& rows = m_clipNode->getChildren();
    if (rows.empty()) {
        float x = 0;
        // Widths of 60 and 50 put the rows at 0 and 65 and leave x at 120, the gap after the last
        // text included; a window of 100 then rolls.
        while (m_nextIndex < count) {
            RollRender* row = addRow(x);
            if (!row) return;
            x += row->getW() + kFirstGap;
        }
        if (m_width < x) m_rolling = true;
        return;
    }
    if (!m_rolling) return;
    for (size_t k = 0; k < rows.size(); ++k) {
        // The first layout leaves the index equal to count, so it has to wrap to 0 before addRow
        // reads a text.
        m_nextIndex %= count;
        auto* row = static_cast<RollRender*>(rows[k]);
        row->setPositionX(row->getPositionX() - kStep);
        // A row whose right end has left the window goes; the next one takes its place.
        while (row->getPositionX() < -row->getW()) {
            // The row may be destroyed here, so the pointer is replaced before its next use. The
            // row that moves into slot k has not stepped yet and does so below.
            m_clipNode->removeChild(row);
            if (k >= rows.size()) return;
            row = static_cast<RollRender*>(rows[k]);
            row->setPositionX(row->getPositionX() - kStep);
        }
        // Only the last row can call for a follower. The loop then reaches that new row in the
        // same pass: a row ending at 98 in a window of 100 places the next at 168, which steps to
        // 166 at once.
        if (k + 1 == rows.size() && m_width > row->getPositionX() + row->getW()) {
            if (!addRow(row->getPositionX() + row->getW() + kRollGap)) return;
        }
    }
}
