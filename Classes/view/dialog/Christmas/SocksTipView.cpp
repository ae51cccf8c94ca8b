/*
 * Shows the rules of the exchange above a scrolling list of past exchanges, and closes on a touch
 * that ends outside the frame. init loads the layout first, since that assigns the labels and
 * nodes, then writes the rules and moves the history label into a scroll view. The history is the
 * controller's sockHistory string, turned into lines by historyText when the dialog is built, so
 * later changes to it don't appear in an open dialog.
 */
#include "view/dialog/Christmas/SocksTipView.h"

#include <map>
#include <vector>

#include "Ext/GUI/CCBLoadFile.h"
#include "Ext/GUI/HVRBindMember.h"
#include "Ext/GUI/HVRLabel.h"
#include "Ext/GUI/HVRTouchUtils.h"
#include "Ext/HVRCommonUtils.h"
#include "controller/ChristmasActController.h"
#include "controller/HVRDialogController.h"
#include "model/HVRRecordHelpers.h"

using namespace engine;
using HVRRecordHelpers::text;

namespace {

// The rules appear in array order, not in number order: 101335 comes before 101330.
constexpr const char* kRuleKeys[] = {"101316", "101317", "101318", "101319", "101320", "101321", "101335", "101330"};

}  // namespace

SocksTipView* SocksTipView::create() {
    auto* view = new (std::nothrow) SocksTipView();
    if (!view) return nullptr;
    return autoreleasedOrNull(view, view->init());
}

std::string SocksTipView::historyText(const std::string& history) {
    std::string lines;
    std::map<std::string, std::string> names;  // an item's name looked up once per history
    size_t begin = 0;
    // The test is <= so that an empty last entry is also visited and skipped; begin then becomes
    // size + 1 and ends the loop. An empty history gives an empty string.
    while (begin <= history.size()) {
        size_t end = history.find('|', begin);
        if (end == std::string::npos) end = history.size();
        // The entry's ";" places: two or three parts only.
        size_t cuts[3];
        size_t count = 0;
        // Stops at the entry's end, or at npos, which is larger than any end. The limit of three
        // keeps cuts in bounds and still tells an entry with too many parts from one with exactly
        // two cuts.
        for (size_t at = history.find(';', begin); at < end && count < 3; at = history.find(';', at + 1)) cuts[count++] = at;
        if (count == 2) {
            // For "k;200001;5" the cuts are 1 and 8: the id is the 6 characters from 2, and the
            // number is the 1 character from 9.
            const std::string id = history.substr(cuts[0] + 1, cuts[1] - cuts[0] - 1);
            auto name = names.find(id);
            if (name == names.end()) name = names.emplace(id, HVRCommonUtils::getNameById(id, 0)).first;
            lines += text(history.substr(begin, cuts[0] - begin), {name->second, history.substr(cuts[1] + 1, end - cuts[1] - 1)});
            lines += '\n';
        } else if (count == 1) {
            lines += text(history.substr(begin, cuts[0] - begin), {history.substr(cuts[0] + 1, end - cuts[0] - 1)});
            lines += '\n';
        }
        begin = end + 1;
    }
    return lines;
}

bool SocksTipView::init() {
    if (!HVRBaseDialog::init()) return false;
    CCBLoadFile(kLayout, this, this);
    setContentSize(Director::getInstance()->getWinSize());
    setLabelText(m_titleLabel.get(), text("101315"));
    std::string rules;
    for (const char* key : kRuleKeys) rules += text(key) + "\n";
    setLabelText(m_tipLabel.get(), rules);
    if (!m_infoList) return true;
    m_scrollView = ScrollView::create(m_infoList->getContentSize());
    if (!m_scrollView) return true;
    m_scrollView->setDirection(ScrollView::Direction::VERTICAL);
    m_infoList->addChild(m_scrollView.get());
    if (m_msgLabel) {
        m_msgLabel->setString(historyText(ChristmasActController::getInstance()->sockHistory));
        m_msgLabel->setPosition(Vec2(0, 0));
        // A node has one parent at a time, so the label leaves the layout before it joins the
        // container; false keeps its actions running.
        m_msgLabel->removeFromParentAndCleanup(false);
        if (Node* container = m_scrollView->getContainer()) container->addChild(m_msgLabel.get());
        // Measured after setString because the text decides the height. The scale counts too: 1625
        // at scale 0.5 is 812.5, cut to 812.
        const float height = m_msgLabel->getContentSize().height * m_msgLabel->getScaleY();
        m_scrollView->setContainerSize(Size(m_infoList->getContentSize().width, static_cast<float>(static_cast<int>(height))));
    }
    return true;
}

void SocksTipView::onEnter() {
    HVRBaseDialog::onEnter();
    setTouchEnabled(true);
}

void SocksTipView::onExit() {
    setTouchEnabled(false);
    HVRBaseDialog::onExit();
}

// Claims each touch; without true, onTouchEnded would not be called for it.
bool SocksTipView::onTouchBegan(Touch*, Event*) { return true; }

// Only the end point counts, so a drag from inside the frame to outside closes the dialog. Without
// a frame node, any touch does.
void SocksTipView::onTouchEnded(Touch* touch, Event*) {
    if (m_touchNode && isTouchInside(m_touchNode.get(), touch)) return;
    // Kept last, as removal can release this dialog.
    HVRDialogController::getInstance()->removeDialog(this, true);
}

bool SocksTipView::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_titleLabel", HVRLabel*, m_titleLabel);
    HVR_BIND_MEMBER("m_tipLabel", HVRLabel*, m_tipLabel);
    HVR_BIND_MEMBER("m_msgLabel", HVRLabel*, m_msgLabel);
    HVR_BIND_MEMBER("m_touchNode", Node*, m_touchNode);
    HVR_BIND_MEMBER("m_infoList", Node*, m_infoList);
    return false;
}
