/*
 * Draws one table row as a header, a button or a ranking entry, chosen by which keys the row's
 * dictionary holds. setData first hides and empties what an earlier row may have left, then shows
 * the parts the new row needs and passes ranking entries to drawRank. The kind given at creation
 * picks the time header's text and, together with the "totalRank" mark, the medal style. The
 * button opens another ActivityHistoryView.
 */
#include "view/dialog/activity/ActivityHistoryCell.h"

#include "Ext/GUI/CCBLoadFile.h"
#include "Ext/GUI/HVRBindMember.h"
#include "Ext/GUI/HVRCommonUtilsVisual.h"
#include "Ext/GUI/HVRLabel.h"
#include "Ext/HVRCommonUtils.h"
#include "Ext/HVRLoadSprite.h"
#include "controller/HVRDialogController.h"
#include "model/HVRDictReader.h"
#include "model/HVRRecordHelpers.h"
#include "view/dialog/activity/ActivityHistoryView.h"

using namespace engine;
using R = HVRDictReader;
using HVRRecordHelpers::text;

namespace {

const Color3B kName(201, 188, 149);
const Color3B kAlliance(173, 164, 154);
const Color3B kMedalName(255, 201, 0);
const Color3B kMedalAlliance(216, 168, 107);
constexpr float kTimeTitleX = -15;

// Accepts null, so parts the layout did not bind and ranks without a medal background are skipped.
void show(Node* node, bool visible) {
    if (node) node->setVisible(visible);
}

}  // namespace

ActivityHistoryCell* ActivityHistoryCell::create(Dictionary* row, int kind, int index) {
    auto* cell = new (std::nothrow) ActivityHistoryCell(kind, index);
    if (!cell) return nullptr;
    if (!cell->init()) {
        // Not yet autoreleased at this point, so a failed cell must be deleted by hand.
        delete cell;
        return nullptr;
    }
    cell->autorelease();
    // Only after init, because the labels and nodes setData fills are bound while the layout
    // loads.
    cell->setData(row);
    return cell;
}

bool ActivityHistoryCell::init() {
    if (!CCTableViewTouchIFCell::init()) return false;
    if (Node* root = CCBLoadFile(kLayout, this, this)) setContentSize(root->getContentSize());
    if (m_btnHistory) HVRCommonUtils::setButtonTitle(m_btnHistory.get(), text("105836"));
    return true;
}

// Serves new and reused cells alike, so whatever one kind of row changes has to be reset here or
// in drawRank.
void ActivityHistoryCell::setData(Dictionary* row) {
    m_row = row;
    const int rank = R::getInt(row, "rank");
    // Everything a row may show starts hidden, and the branches below turn on only their own
    // parts.
    for (Node* node : {m_line.get(), m_nodeBg1.get(), m_nodeBg2.get(), m_nodeBg3.get(), m_titleNode.get(), m_rNode.get(),
                       static_cast<Node*>(m_btnHistory.get())})
        show(node, false);
    for (HVRLabel* label : {m_numLabel.get(), m_nameTxt.get(), m_titleTxt.get(), m_timeTxt.get()}) setLabelText(label, "");
    // Undoes the shift a time header makes; otherwise a reused cell would draw its round title 15
    // units to the left.
    if (m_titleTxt) m_titleTxt->setPositionX(0);

    // The first key found decides, in the order history, time, round. A ranking entry must
    // therefore carry none of these, or it would be drawn as a button or header.
    if (R::has(row, "history")) {
        show(m_btnHistory.get(), true);
    } else if (R::has(row, "time")) {
        show(m_titleNode.get(), true);
        if (m_titleTxt) m_titleTxt->setPositionX(kTimeTitleX);
        setLabelText(m_titleTxt.get(), text(m_kind == 2 ? "133009" : m_kind == 3 ? "133063" : "105827"));
        // Turns milliseconds into seconds: 1500000000000 becomes 1500000000. The read is 64-bit
        // because the millisecond value does not fit in an int.
        const int64_t seconds = R::getInt64(row, "time") / 1000;
        setLabelText(m_timeTxt.get(), HVRCommonUtils::timeStampToYMD(HVRRecordHelpers::clampInt(seconds)));
    } else if (R::has(row, "round")) {
        show(m_titleNode.get(), true);
        setLabelText(m_titleTxt.get(), text("105826", {R::getString(row, "round")}));
    } else {
        drawRank(row, rank);
    }
    if (m_shiliSpr) {
        // Checked for every kind of row, and set both ways so that a reused cell loses the former
        // row's badge. A "shili" of 3 loads "Honor_3.png".
        const bool honour = R::has(row, "shili");
        m_shiliSpr->setVisible(honour);
        if (honour) HVRLoadSprite::setTexture(m_shiliSpr.get(), "Honor_" + std::to_string(R::getInt(row, "shili")) + ".png");
    }
}

void ActivityHistoryCell::drawRank(Dictionary* row, int rank) {
    show(m_rNode.get(), true);
    // Medals are added as children, so without this a reused cell would pile them up.
    if (m_rankNode) m_rankNode->removeAllChildren();
    if (m_allianceNode) m_allianceNode->removeAllChildren();
    // Back to the plain colours first, since a medal row changes them below.
    if (m_nameTxt) m_nameTxt->setColor(kName);
    if (m_allianceTxt) m_allianceTxt->setColor(kAlliance);
    // Kinds 2 and 3 always use this style; other rows need the "totalRank" mark that the view adds
    // to its overall lists.
    if (R::has(row, "totalRank") || m_kind == 2 || m_kind == 3) {
        if (rank > 3) {
            setLabelText(m_numLabel.get(), std::to_string(rank));
        } else {
            show(getMedalBg(rank), true);
            // Image numbers run one ahead of the place: rank 1 uses "Alliance_Ranking2.png" and
            // rank 3 uses "Alliance_Ranking4.png".
            if (m_rankNode)
                if (Sprite* medal = HVRLoadSprite::createSprite("Alliance_Ranking" + std::to_string(rank + 1) + ".png"))
                    m_rankNode->addChild(medal);
            if (m_nameTxt) m_nameTxt->setColor(kMedalName);
            if (m_allianceTxt) m_allianceTxt->setColor(kMedalAlliance);
        }
    } else {
        setLabelText(m_numLabel.get(), std::to_string(rank));
        show(m_line.get(), true);
    }
    // "abbr" wins over "allianceAbbr" when both exist. Tag "ABC" and name "Rider" give
    // "(ABC)Rider"; an empty tag gives just "Rider", without brackets.
    const std::string tag = R::has(row, "abbr") ? R::getString(row, "abbr") : R::getString(row, "allianceAbbr");
    setLabelText(m_nameTxt.get(), (tag.empty() ? std::string() : "(" + tag + ")") + R::getString(row, "name"));
}

void ActivityHistoryCell::onClickHistory(Ref*, Control::EventType) {
    // Kind 1 is the list of overall tops, whose rows come with time headers and medals.
    if (ActivityHistoryView* view = ActivityHistoryView::create(1)) HVRDialogController::getInstance()->addDialog(view, false, true);
}

// Null for a rank outside 1 to 3, which show ignores.
Node* ActivityHistoryCell::getMedalBg(int rank) const {
    switch (rank) {
        case 1: return m_nodeBg1.get();
        case 2: return m_nodeBg2.get();
        case 3: return m_nodeBg3.get();
        default: return nullptr;
    }
}

SelectorResolver::ControlHandler ActivityHistoryCell::onResolveCCBCCControlSelector(Ref* target,
                                                                                    const std::string& selectorName) {
    HVR_BIND_SELECTOR_TARGET_CHECK();
    HVR_BIND_CONTROL_SELECTOR("onClickHistory", onClickHistory);
    return {};
}

// Called by the loader during init. Parts missing from the layout stay empty, which is why their
// uses are guarded.
bool ActivityHistoryCell::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_numLabel", HVRLabel*, m_numLabel);
    HVR_BIND_MEMBER("m_nameTxt", HVRLabel*, m_nameTxt);
    HVR_BIND_MEMBER("m_titleTxt", HVRLabel*, m_titleTxt);
    HVR_BIND_MEMBER("m_allianceTxt", HVRLabel*, m_allianceTxt);
    HVR_BIND_MEMBER("m_timeTxt", HVRLabel*, m_timeTxt);
    HVR_BIND_MEMBER("m_line", Node*, m_line);
    HVR_BIND_MEMBER("m_nodeBg", Node*, m_nodeBg);
    HVR_BIND_MEMBER("m_nodeBg1", Node*, m_nodeBg1);
    HVR_BIND_MEMBER("m_nodeBg2", Node*, m_nodeBg2);
    HVR_BIND_MEMBER("m_nodeBg3", Node*, m_nodeBg3);
    HVR_BIND_MEMBER("m_rankNode", Node*, m_rankNode);
    HVR_BIND_MEMBER("m_allianceNode", Node*, m_allianceNode);
    HVR_BIND_MEMBER("m_titleNode", Node*, m_titleNode);
    HVR_BIND_MEMBER("m_rNode", Node*, m_rNode);
    HVR_BIND_MEMBER("m_shiliSpr", Sprite*, m_shiliSpr);
    HVR_BIND_MEMBER("m_btnHistory", ControlButton*, m_btnHistory);
    return false;
}
