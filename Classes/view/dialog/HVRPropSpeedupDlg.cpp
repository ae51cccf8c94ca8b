/*
 * Lets the player spend speed-up items on a running queue, shown as a strip of owned items with a
 * chosen count and a live countdown. bestSolution picks the strip index and countRange the largest
 * count; refreshEditBox passes both on to setCount, which keeps slider, box and text in step. A
 * use goes from useTool through sureToUseTool to a controller, after which the dialog closes or
 * waits under a spinner until refreshView or a failed onSpeedUpReply releases it. m_selected is an
 * index into m_items, so list, cells and frame have to change together. The countdown and the
 * queue-removed notice close the dialog once the job is over.
 */
#include "view/dialog/HVRPropSpeedupDlg.h"

#include <algorithm>
#include <cmath>

#include "Ext/GUI/CCBLoadFile.h"
#include "Ext/GUI/CCSliderBar.h"
#include "Ext/GUI/HVRBindMember.h"
#include "Ext/GUI/HVRCountControls.h"
#include "Ext/GUI/HVRLabel.h"
#include "Ext/GUI/HVRTouchUtils.h"
#include "Ext/GUI/HVRWaitView.h"
#include "Ext/HVRCityNotifications.h"
#include "Ext/HVRCommonUtils.h"
#include "Ext/HVRCountEntry.h"
#include "Ext/HVRLoadSprite.h"
#include "Ext/HVRNotificationCenter.h"
#include "Ext/HVRNumberText.h"
#include "Ext/HVRTextHelpers.h"
#include "command/NetResult.h"
#include "controller/HVRBuildingController.h"
#include "controller/HVRDialogController.h"
#include "controller/HVRGameController.h"
#include "controller/HVRGuideController.h"
#include "controller/HVRItemIcons.h"
#include "controller/HVRQueueController.h"
#include "controller/HVRTaskController.h"
#include "controller/HVRToolController.h"
#include "model/HVRDictReader.h"
#include "model/HVRGlobalData.h"
#include "model/HVRRecordHelpers.h"
#include "view/dialog/HVRYesNoDlg.h"

using namespace engine;
namespace H = HVRRecordHelpers;

namespace {

constexpr int kSpeedUpType = 2;
constexpr int kUniversal = 1;
constexpr int kGoodsPack = 1;
constexpr int kSpinnerOpacity = 64;
constexpr float kCellY = 136.5f;
constexpr float kDragStart = 50;
// The starting worst value for the minima in Pass. It also bounds the fallback: an item longer
// than the time left by this many seconds or more is not recorded as the nearest one.
constexpr int kUnset = 10000000;
constexpr int kOverrun = 300;  ///< seconds an item may run past the job without a question
// Taken in onEnter only when no sibling carries this tag or the other one.
constexpr int kPanelTag = 5001;
constexpr int kOtherPanelTag = 5000;
// The keys under which the two timers are scheduled; closeDialog and onExit stop the countdown by
// its key.
constexpr char kCountdown[] = "propSpeedupCountdown";
constexpr char kCountRange[] = "propSpeedupCountRange";

const char* titleOf(int propType) {
    switch (propType) {
        case 3: return "102356";
        case 4: return "102354";
        case 5: return "102357";
        case 6: return "102355";
        case 7: return "102352";
        case 8: return "77100067";
        default: return "";
    }
}

HVRToolController* tools() { return HVRToolController::getInstance(); }

// One pass of the best solution over [from, to]; `t` runs on through the pass.
struct Pass {
    int bestCount = kUnset;
    int bestRemainder = kUnset;
    // The smallest distance to an item longer than the time left, kept apart from the fitting
    // items because it serves only when none fits.
    int bestUnder = kUnset;
    int bestValue = 0;
    // Stays -1 until an item fits at least once; bestSolution tests this to decide on a second
    // pass and on the fallback.
    int bestIndex = -1;
    int underIndex = 0;
};

// Both ends of the range are included and must be valid indices into the strip. t is a reference,
// so whatever an item adds to it also counts for the items after it and for a following pass; the
// order of the strip therefore affects the result.
void runPass(const std::vector<HVRPropSpeedupDlg::Candidate>& strip, int from, int to, double& t, int addition,
             bool raiseValue, Pass& pass) {
    for (int i = from; i <= to; ++i) {
        const HVRPropSpeedupDlg::Candidate& item = strip[static_cast<size_t>(i)];
        const int v = item.value;
        if (v <= 0) continue;
        const long long whole = static_cast<long long>(t);
        // The tolerance is added when the time is at most 299 s past a whole multiple of the item.
        // With v = 3600 and addition 300, t = 3700 leaves 100 and becomes 4000, while t = 7100
        // leaves 3500 and stays. Items of 300 s or less meet the condition whatever t is.
        if (whole % v <= 299) t += addition;
        long long k = static_cast<long long>(t / v);
        if (k >= 1) {
            // No more than the owned number can be used, so a small stock leaves a large remainder
            // e and loses to an item that covers more of the time.
            k = std::min<long long>(k, item.count);
            const long long e = static_cast<long long>(t - static_cast<double>(v) * static_cast<double>(k));
            // A candidate may be no worse in both remainder and count, so a tie goes to the later
            // item. With raiseValue it must also be longer than the best so far: after 3600 s has
            // won, a 300 s item is refused whatever its remainder.
            if (e <= pass.bestRemainder && k <= pass.bestCount && (!raiseValue || v > pass.bestValue)) {
                if (raiseValue) pass.bestValue = v;
                pass.bestCount = static_cast<int>(k);
                pass.bestRemainder = static_cast<int>(std::max<long long>(e, -kUnset));
                pass.bestIndex = i;
            }
        } else {
            // Here the item is longer than t, and the one that overshoots least is remembered. For
            // t = 500, an item of 3600 s is 3100 away and one of 900 s is 400 away, so the latter
            // is kept.
            const double d = std::fabs(t - v);
            if (d < pass.bestUnder) {
                pass.bestUnder = static_cast<int>(d);
                pass.underIndex = i;
            }
        }
    }
}

}  // namespace

// ---------------------------------------------------------------- the strip cell

HVRPropSpeedupCell* HVRPropSpeedupCell::create(int itemId, int) {
    // The second argument is ignored; the cell depends on the item id alone.
    auto* cell = new (std::nothrow) HVRPropSpeedupCell();
    if (!cell) return nullptr;
    return autoreleasedOrNull(cell, cell->init(itemId));
}

bool HVRPropSpeedupCell::init(int itemId) {
    if (!Node::init()) return false;
    m_itemId = itemId;
    // A layout that fails to load does not fail the cell: it stays without that size, and the null
    // checks below skip the parts that were not bound.
    if (Node* layout = CCBLoadFile(kLayout, this, this)) setContentSize(layout->getContentSize());
    if (m_nodeIcon)
        HVRCommonUtils::createGoodsIcon(itemId, m_nodeIcon.get(), Size(95, 95), m_lblCount.get(), nullptr,
                                      m_lblName.get());
    // Both frames of the cell stay hidden, since the dialog marks the selection with one frame of
    // its own that it moves along the strip.
    if (m_kuang) m_kuang->setVisible(false);
    if (m_kuang2) m_kuang2->setVisible(false);
    return true;
}

SelectorResolver::MenuItemHandler HVRPropSpeedupCell::onResolveCCBCCMenuItemSelector(Ref*, const std::string&) {
    return {};
}

SelectorResolver::ControlHandler HVRPropSpeedupCell::onResolveCCBCCControlSelector(Ref*, const std::string&) {
    return {};
}

bool HVRPropSpeedupCell::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_lblName", HVRLabel*, m_lblName);
    HVR_BIND_MEMBER("m_lblCount", HVRLabel*, m_lblCount);
    HVR_BIND_MEMBER("m_nodeIcon", Node*, m_nodeIcon);
    HVR_BIND_MEMBER("m_kuang", Node*, m_kuang);
    HVR_BIND_MEMBER("m_kuang2", Node*, m_kuang2);
    return false;
}

// ---------------------------------------------------------------- the rules

int HVRPropSpeedupDlg::bestSolution(const std::vector<Candidate>& strip, int propType, double remaining,
                                    int freeSeconds) {
    // -1 means no selection; getSelectedItem turns it into item 0 and placeFrame hides the frame.
    if (strip.empty()) return -1;
    // The free seconds count only for the building kind, so callers may pass them for whatever
    // kind they have.
    const int f = propType == kBuildingPropType ? freeSeconds : 0;
    const int n = static_cast<int>(strip.size());
    double t = remaining - f;
    int own = -1;
    // Finds the last item of the job's own kind. The items up to it are treated as the own block,
    // which relies on the order made by initDataList.
    for (int i = 0; i < n; ++i)
        if (strip[static_cast<size_t>(i)].type2 == propType) own = i;
    Pass pass;
    // The first pass tries the own block, or the whole strip if there is no own item. Any item
    // that fits here ends the search, so a universal item is not preferred to a fitting own one.
    runPass(strip, 0, own == -1 ? n - 1 : own, t, f + kOverrun, true, pass);
    if (pass.bestIndex >= 0) return pass.bestIndex;
    // Reached when no own item fits even once. The pass starts again at the last own item and runs
    // through the universal ones, with t as the first pass left it, a smaller addition and no
    // demand for a rising value.
    if (own != -1) runPass(strip, own, n - 1, t, kOverrun, false, pass);
    // With no fitting item the least overshooting one is chosen, or index 0 if none was recorded,
    // so a strip that is not empty yields a valid index.
    return pass.bestIndex >= 0 ? pass.bestIndex : pass.underIndex;
}

// The largest count offered, between 1 and the owned number. Short items round up, because the
// last one overruns by less than its own length: 1000 s left and 300 s each give 3.33, so 4.
// Longer ones round down: 8000 s left and 3600 s each give 2.22, so 2. Time already within the
// free seconds gives a negative quotient and ends as 1.
int HVRPropSpeedupDlg::countRange(double remaining, int freeSeconds, int value, int owned) {
    if (value <= 0) return std::max(1, std::min(1, owned));
    const double m = (remaining - freeSeconds) / value;
    const double rounded = value <= kOverrun ? std::ceil(m) : std::floor(m);
    const double capped = std::min<double>(rounded, owned);
    return capped < 1 ? 1 : static_cast<int>(capped);
}

// ---------------------------------------------------------------- the dialog

HVRPropSpeedupDlg* HVRPropSpeedupDlg::create(int propType, int buildingId, int qid) {
    auto* dialog = new (std::nothrow) HVRPropSpeedupDlg();
    if (!dialog) return nullptr;
    return autoreleasedOrNull(dialog, dialog->init(propType, buildingId, qid));
}

HVRPropSpeedupDlg* HVRPropSpeedupDlg::show(int propType, int buildingId, int qid) {
    HVRPropSpeedupDlg* dialog = create(propType, buildingId, qid);
    if (dialog) HVRDialogController::getInstance()->addDialog(dialog, false, true);
    return dialog;
}

HVRPropSpeedupDlg::~HVRPropSpeedupDlg() {
    // The box was given this dialog as its delegate in init, so the link is cut before the dialog
    // is gone.
    if (m_editBox) m_editBox->setDelegate(nullptr);
    HVRLoadSprite::doResourceByCommonIndex(305, false);
    HVRLoadSprite::doResourceByCommonIndex(505, false);
    HVRLoadSprite::doResourceByWorldIndex(2, false);
    HVRLoadSprite::releaseDynamicResourceByType(kGoodsPack);
}

// The order matters: the time left and the item list must exist before a selection is made, and
// the slider and box before refreshEditBox writes the count into them. The frame is placed after
// that, once the selection is known.
bool HVRPropSpeedupDlg::init(int propType, int buildingId, int qid) {
    if (!HVRBaseDialog::init()) return false;
    HVRLoadSprite::doResourceByCommonIndex(305, true);
    HVRLoadSprite::doResourceByCommonIndex(505, true);
    HVRLoadSprite::doResourceByWorldIndex(2, true);
    if (!CCBLoadFile(kLayout, this, this)) return false;
    setContentSize(Director::getInstance()->getWinSize());
    m_propType = propType;
    m_buildingId = buildingId;
    m_qid = qid;
    if (m_nodeProp) {
        m_strip = ScrollView::create(m_nodeProp->getContentSize());
        if (m_strip) {
            m_strip->setDirection(ScrollView::Direction::HORIZONTAL);
            // The strip's own touch handling is off because the dialog scrolls it itself and has
            // to tell a drag from a tap.
            m_strip->setTouchEnabled(false);
            m_nodeProp->addChild(m_strip.get());
        }
    }
    if (m_lblInfo) m_lblInfo->setString(H::text("102358"));
    if (m_lblTitle) m_lblTitle->setString(*titleOf(propType) ? H::text(titleOf(propType)) : "");
    m_remaining = static_cast<float>(secondsLeft());
    initDataList();
    // If the job is already over, this calls closeDialog while there is no parent to be removed
    // from. The countdown scheduled further down then closes the dialog on its first tick.
    updateProgressBar();
    m_slider = hvr_count_controls::addSlider(m_sliderContainer.get(), 20, 1, 1, [this] { moveSlider(); });
    m_editBox = hvr_count_controls::addBox(m_editBoxNode.get(), this);
    if (m_editBox) m_editBox->setText("0");
    if (m_useBtn) m_useBtn->setTitleForState(H::text("102137"), Control::State::NORMAL);
    autoSelectBestSolution();
    refreshEditBox();
    if (m_strip) {
        m_frame = HVRLoadSprite::createScale9Sprite("world_icon_select.png");
        if (auto* frame = dynamic_cast<Scale9Sprite*>(m_frame.get())) frame->setContentSize(Size(kCellWidth, kCellWidth));
        if (m_frame) {
            // The frame sits among the cells so that it scrolls with them; fillStrip removes only
            // cells, so the frame survives a refill.
            m_strip->getContainer()->addChild(m_frame.get(), 1);
            m_frame->runAction(RepeatForever::create(
                Sequence::create({FadeTo::create(1.0f, 100), FadeTo::create(1.0f, 255)})));
        }
    }
    placeFrame();
    schedule([this](float dt) { updateProgressBar(dt); }, 1.0f, kCountdown);
    m_previous = m_selected;
    guideLight();
    return true;
}

// Zero if the queue no longer exists, and negative once its finish time has passed; callers
// compare with <= 0 rather than == 0.
double HVRPropSpeedupDlg::secondsLeft() const {
    HVRQueueInfo* queue = HVRQueueController::getInstance()->getQueue(m_qid);
    if (!queue) return 0;
    return queue->finishSeconds() - HVRGlobalData::shared()->getWorldTime();
}

int HVRPropSpeedupDlg::freeSeconds() const {
    return m_propType == kBuildingPropType ? HVRGlobalData::shared()->freeSpeedupSeconds : 0;
}

int HVRPropSpeedupDlg::getSelectedItem() const {
    return m_selected >= 0 && m_selected < static_cast<int>(m_items.size()) ? m_items[static_cast<size_t>(m_selected)]
                                                                             : 0;
}

// Keeps owned speed-up items of the job's kind or the universal kind. The kinds with a title are
// numbered above the universal 1, so sorting by falling type2 puts the own items first, as
// bestSolution requires.
void HVRPropSpeedupDlg::initDataList() {
    m_items.clear();
    for (const auto& [id, tool] : tools()->toolMap) {
        if (!tool || tool->type != kSpeedUpType || tool->getCNT() <= 0) continue;
        if (tool->type2 == m_propType || tool->type2 == kUniversal) m_items.push_back(id);
    }
    // The kind's own items before the universal ones; by id, larger first.
    std::sort(m_items.begin(), m_items.end(), [](int a, int b) {
        const int typeA = tools()->getToolInfoById(a)->type2;
        const int typeB = tools()->getToolInfoById(b)->type2;
        return typeA != typeB ? typeA > typeB : a > b;
    });
    fillStrip();
}

void HVRPropSpeedupDlg::fillStrip() {
    if (!m_strip) return;
    Node* container = m_strip->getContainer();
    // Walks over a copy of the child list, because removing a child changes the container's own
    // list during the loop.
    for (Node* child : std::vector<Node*>(container->getChildren().begin(), container->getChildren().end()))
        if (dynamic_cast<HVRPropSpeedupCell*>(child)) child->removeFromParent();
    for (size_t i = 0; i < m_items.size(); ++i)
        if (HVRPropSpeedupCell* cell = HVRPropSpeedupCell::create(m_items[i], m_qid)) {
            cell->setPosition((static_cast<float>(i) + 0.5f) * kCellWidth, kCellY);
            container->addChild(cell);
        }
    const Size view = m_strip->getViewSize();
    // The content is never narrower than the view, so a short strip still fills it.
    m_strip->setContentSize(Size(std::max(view.width, kCellWidth * static_cast<float>(m_items.size())), view.height));
}

// Chooses from m_remaining, not from the live clock, so a caller must set that first. The strip is
// then scrolled to bring the chosen cell to the left edge, but not beyond the last cell; if all
// cells fit in the width, the offset is 0.
void HVRPropSpeedupDlg::autoSelectBestSolution() {
    std::vector<Candidate> strip;
    for (int id : m_items) {
        HVRToolInfo* tool = tools()->getToolInfoById(id);
        strip.push_back({tool->type2, tool->getCNT(), tool->getSpeedUpSeconds()});
    }
    m_selected = bestSolution(strip, m_propType, m_remaining, HVRGlobalData::shared()->freeSpeedupSeconds);
    if (!m_strip) return;
    const float n = static_cast<float>(m_items.size());
    const float width = m_nodeProp ? m_nodeProp->getContentSize().width : m_strip->getViewSize().width;
    float x = -kCellWidth * static_cast<float>(std::max(0, m_selected));
    x = kCellWidth * n < width ? 0 : std::max(x, width - kCellWidth * n);
    m_strip->setContentOffset(Vec2(x, 0), false);
    m_savedOffset = Vec2(x, 0);
}

// Takes over the selected item's length and count limit and proposes the full limit. With no
// selection all three become 0, which disables the slider and makes useTool return at once.
void HVRPropSpeedupDlg::refreshEditBox() {
    const int itemId = getSelectedItem();
    if (itemId == 0) {
        m_maxCount = 0;
        m_value = 0;
        setCount(0);
        return;
    }
    HVRToolInfo* tool = tools()->getToolInfoById(itemId);
    m_value = tool->getSpeedUpSeconds();
    m_maxCount = countRange(m_remaining, freeSeconds(), m_value, tool->getCNT());
    // The slider works in fractions of the limit, so its minimum stands for one item: with a limit
    // of 4 it is 0.25.
    if (m_slider) m_slider->setMinimumValue(1.f / static_cast<float>(m_maxCount));
    setCount(m_maxCount);
}

// The single place where the count changes; buttons, slider and box all come through here. Any
// input is clamped to 1 up to m_maxCount, or to 0 when there is nothing to use.
void HVRPropSpeedupDlg::setCount(long long count) {
    m_chosenCount = m_maxCount > 0 ? static_cast<int>(std::max(1LL, std::min<long long>(count, m_maxCount))) : 0;
    // Showing the count moves the slider, which can call moveSlider; the flag stops that from
    // entering setCount again.
    m_settingSlider = true;
    hvr_count_controls::show(m_slider.get(), m_chosenCount, m_maxCount);
    m_settingSlider = false;
    if (m_slider) m_slider->setEnabled(m_maxCount > 0);
    if (m_editBox) m_editBox->setText(CC_CMDITOA(m_chosenCount));
    if (m_jieshao)
        m_jieshao->setString(H::text("102457", {CC_SECTOA(static_cast<int>(std::min<long long>(
                                                   static_cast<long long>(m_value) * m_chosenCount, 2000000000)))}));
}

void HVRPropSpeedupDlg::moveSlider() {
    if (m_settingSlider || !m_slider) return;
    setCount(hvr_count_controls::countOf(m_slider.get(), m_maxCount));
}

void HVRPropSpeedupDlg::onAddClick(Ref*, Control::EventType) {
    setCount(static_cast<long long>(m_chosenCount) + 1);
}

void HVRPropSpeedupDlg::onSubClick(Ref*, Control::EventType) {
    setCount(static_cast<long long>(m_chosenCount) - 1);
}

// Only strips what is not a digit while typing. The number takes effect in editBoxReturn, so a
// half-typed value does not move the slider.
void HVRPropSpeedupDlg::editBoxTextChanged(EditBox* editBox, const std::string& text) {
    const std::string digits = hvr_count::digitsOnly(text);
    if (digits != text) editBox->setText(digits);
}

void HVRPropSpeedupDlg::editBoxReturn(EditBox* editBox) {
    setCount(hvr_count::countOf(editBox->getText(), std::max(1, m_maxCount)));
}

void HVRPropSpeedupDlg::editBoxEditingDidBegin(EditBox*) {}

void HVRPropSpeedupDlg::placeFrame() {
    if (m_frame) {
        m_frame->setVisible(m_selected >= 0);
        m_frame->setPosition(kCellWidth * static_cast<float>(std::max(0, m_selected)) + kCellWidth / 2, kCellY);
    }
}

// Brings the strip back between its two ends after a free drag; it does not align it to a cell.
// The right limit is 0 when the cells are narrower than the view. A duration of 0 jumps there at
// once.
void HVRPropSpeedupDlg::snapStrip(float duration) {
    if (!m_strip) return;
    const float width = m_strip->getViewSize().width;
    const float n = static_cast<float>(m_items.size());
    const float low = kCellWidth * n < width ? 0 : width - kCellWidth * n;
    const float x = std::max(low, std::min(0.f, m_strip->getContentOffset().x));
    if (duration > 0) m_strip->setContentOffsetInDuration(Vec2(x, 0), duration);
    else m_strip->setContentOffset(Vec2(x, 0), false);
    m_savedOffset = Vec2(x, 0);
}

void HVRPropSpeedupDlg::selectIndex(int index) {
    // A tap past the last cell arrives here as an index that is too large and is dropped; choosing
    // the current item again keeps the count the player has set.
    if (index < 0 || index >= static_cast<int>(m_items.size()) || index == m_selected) return;
    m_selected = index;
    m_previous = index;
    placeFrame();
    // The count limit is worked out a moment after the frame has moved, not in the same call.
    scheduleOnce([this](float) { refreshEditBox(); }, 0.1f, kCountRange);
}

void HVRPropSpeedupDlg::keypressedBtnLast(Ref*, Control::EventType) {
    const int n = static_cast<int>(m_items.size());
    if (n == 0) return;
    // The strip moves along unless the selection is one of the last two cells. With 6 items it
    // scrolls from indices 0 to 3; from 4 or 5 only the frame moves.
    if (m_strip && m_selected <= n - 3) {
        const float low = std::min(0.f, 315 - kCellWidth * static_cast<float>(n));
        const float x = std::max(low, std::min(0.f, m_strip->getContentOffset().x + kCellWidth));
        m_strip->setContentOffsetInDuration(Vec2(x, 0), 0.2f);
        m_savedOffset = Vec2(x, 0);
    }
    selectIndex(std::max(0, std::min(n - 1, m_selected - 1)));
}

void HVRPropSpeedupDlg::keypressedBtnNext(Ref*, Control::EventType) {
    const int n = static_cast<int>(m_items.size());
    if (n == 0) return;
    // The mirror case: from the first two cells only the frame moves, and from index 2 on the
    // strip scrolls as well.
    if (m_strip && m_selected > 1) {
        const float low = std::min(0.f, 315 - kCellWidth * static_cast<float>(n));
        const float x = std::max(low, std::min(0.f, m_strip->getContentOffset().x - kCellWidth));
        m_strip->setContentOffsetInDuration(Vec2(x, 0), 0.2f);
        m_savedOffset = Vec2(x, 0);
    }
    selectIndex(std::max(0, std::min(n - 1, m_selected + 1)));
}

void HVRPropSpeedupDlg::onUseClick(Ref*, Control::EventType) { useTool(); }

void HVRPropSpeedupDlg::useTool() {
    if (m_chosenCount <= 0 || getSelectedItem() == 0 || m_value == 0) return;
    const double r = secondsLeft();
    // Asks first when the items would run more than 300 s past the job and its free seconds. With
    // 1000 s left and none free, 4 items of 300 s make 1200 and go through, while one of 3600 s
    // exceeds 1300 and asks.
    if (static_cast<double>(m_value) * m_chosenCount > r + freeSeconds() + kOverrun) {
        HVRSafeObject<HVRPropSpeedupDlg> keep(this);
        HVRYesNoDlg::show(H::text("101036"), [keep] { keep->sureToUseTool(); }, 0);
        return;
    }
    sureToUseTool();
}

void HVRPropSpeedupDlg::sureToUseTool() {
    HVRSafeObject<HVRPropSpeedupDlg> keep(this);
    // A use that arrives during a drag spends nothing: it ends the drag and drops the selection.
    if (m_dragging) {
        m_selected = -1;
        m_dragging = false;
        snapStrip(0);
        return;
    }
    const int itemId = getSelectedItem();
    // m_ready and the spinner keep a second use from being sent while one is under way.
    if (itemId == 0 || !m_ready || m_spinner || m_value <= 0 || m_chosenCount <= 0) return;
    m_ready = false;
    // The time is read again because the question may have stood open for a while.
    const double r = secondsLeft();
    const int f = freeSeconds();
    int count = m_chosenCount;
    double total = static_cast<double>(m_value) * count;
    // Cuts the count when at least one whole item would be surplus. With 1000 s left and 6 items
    // of 300 s, the 1800 s exceed the need by 800, so the count falls to ceil(3.33) = 4, or 1200
    // s.
    if (total - r >= m_value) {
        count = std::max(1, static_cast<int>(std::ceil(r / m_value)));
        total = static_cast<double>(m_value) * count;
    }
    bool closing = false;
    // For a building the job counts as done when the rest falls within the free seconds, so the
    // dialog closes without waiting. Otherwise the spinner stays up until refreshView hears of the
    // new queue time.
    if (m_propType == kBuildingPropType && r <= total + f) {
        closing = true;
    } else if (m_strip) {
        m_spinner = HVRGameController::getInstance()->showWaitInterface(m_sprBG.get(), kSpinnerOpacity);
        HVRNotificationCenter::sharedNotificationCenter()->addObserver(this, &HVRPropSpeedupDlg::refreshView,
                                                                       notice::kQueueTimeUpdate);
        m_observingUpdate = true;
    }
    // Set ahead of the answer, because refreshView chooses the next item from this value; a failed
    // reply replaces it with the real time left.
    m_remaining = static_cast<float>(r - total);
    HVRToolInfo* tool = tools()->getToolInfoById(itemId);
    HVRBuildingController* city = HVRBuildingController::getInstance();
    // An idle or unknown building has no job of its own to shorten, so the queue is sped up
    // directly by its id. Otherwise the building controller does it, and its zero return means
    // that no hint is shown.
    const bool idle = !city->hasBuilding(m_buildingId) || city->getFunbuildById(m_buildingId).state == FUN_BUILD_IDLE;
    bool sent = true;
    if (idle) {
        auto* onReply = CallFuncO::create([keep, itemId, count](Ref* result) { keep->onSpeedUpReply(itemId, count, result); },
                                          nullptr);
        HVRQueueController::getInstance()->startCCDQueue(m_qid, std::to_string(itemId), false, 0, "", 1, count, onReply);
    } else {
        sent = city->costCD(m_buildingId, std::to_string(itemId), count, 0) != 0;
    }
    if (sent)
        HVRCommonUtils::flyHintWithDefault(HVRCommonUtils::getIcon(std::to_string(itemId)), "",
                                           H::text("104909", {tool->getName()}));
    m_ready = true;
    if (closing) closeDialog();
}

// A result that is null or of another type counts as a failure, just like an error code.
void HVRPropSpeedupDlg::onSpeedUpReply(int itemId, int count, Ref* result) {
    auto* outcome = dynamic_cast<NetResult*>(result);
    if (outcome && outcome->getErrorCode() == NetResult::kSuccess) {
        // The server took the items: the counts fall now, before the reply's queue times apply.
        HVRToolInfo* tool = tools()->getToolInfoById(itemId);
        tool->setCNT(tool->getCNT() - count);
        return;
    }
    // Nothing was used: the strip stays and takes touches again.
    if (m_spinner) m_spinner->remove();
    m_spinner = nullptr;
    if (m_observingUpdate) HVRNotificationCenter::sharedNotificationCenter()->removeObserver(this, notice::kQueueTimeUpdate);
    m_observingUpdate = false;
    // Undoes the advance made in sureToUseTool before a new item and count are proposed.
    m_remaining = static_cast<float>(secondsLeft());
    autoSelectBestSolution();
    refreshEditBox();
    placeFrame();
}

// Ends the wait after the queue time has changed: used-up items leave the list, then cells,
// selection, count and frame are rebuilt in that order, as each relies on the one before. With no
// items left the dialog closes instead.
void HVRPropSpeedupDlg::refreshView(Ref*) {
    HVRSafeObject<HVRPropSpeedupDlg> keep(this);
    if (m_selected >= 0 && m_strip) {
        const Vec2 offset = m_strip->getContentOffset();
        std::vector<int> kept;
        for (int id : m_items)
            if (tools()->getToolInfoById(id)->getCNT() > 0) kept.push_back(id);
        m_items = kept;
        m_selected = std::min(m_selected, static_cast<int>(m_items.size()) - 1);
        fillStrip();
        m_strip->setContentOffset(offset, false);
        autoSelectBestSolution();
        refreshEditBox();
        placeFrame();
        snapStrip(0);
    }
    if (m_items.empty()) {
        closeDialog();
        return;
    }
    if (m_spinner) m_spinner->remove();
    m_spinner = nullptr;
    if (m_observingUpdate) HVRNotificationCenter::sharedNotificationCenter()->removeObserver(this, notice::kQueueTimeUpdate);
    m_observingUpdate = false;
}

// The notice concerns any removed queue, so its id is compared and other queues are ignored.
void HVRPropSpeedupDlg::checkClose(Ref* object) {
    auto* qid = dynamic_cast<Integer*>(object);
    if (qid && qid->getValue() == m_qid) closeDialog();
}

void HVRPropSpeedupDlg::updateProgressBar(float) {
    const double r = secondsLeft();
    // A building job closes the dialog as soon as the rest is within the free seconds, since no
    // item is needed from then on.
    if (r <= 0 || (m_propType == kBuildingPropType && r <= freeSeconds())) {
        closeDialog();
        return;
    }
    HVRQueueInfo* queue = HVRQueueController::getInstance()->getQueue(m_qid);
    const double whole = queue ? queue->finishSeconds() - queue->startSeconds() : 0;
    if (m_progressTime)
        m_progressTime->setScaleX(static_cast<float>(whole > 0 ? std::max(0.0, std::min(1.0, 1 - r / whole)) : 1.0));
    if (m_progressTxt) m_progressTxt->setString(CC_SECTOA(static_cast<int>(std::min(r, 2e9))));
}

void HVRPropSpeedupDlg::closeDialog() {
    // Removal may drop the last reference from outside, so the dialog holds itself until the
    // method has returned.
    HVRSafeObject<HVRPropSpeedupDlg> keep(this);
    if (m_spinner) m_spinner->remove();
    m_spinner = nullptr;
    unschedule(kCountdown);
    // Without a parent there is nothing to remove, which covers the call from init and a repeated
    // close.
    if (getParent()) HVRDialogController::getInstance()->removeDialog(this, true);
}

// Runs at the end of init and chooses at most one hint by the queue's item. One case shows the
// layout's own sprite; the others light the use button through the guide controller, and onExit
// removes that light.
void HVRPropSpeedupDlg::guideLight() {
    if (m_guideLight) m_guideLight->setVisible(false);
    HVRQueueInfo* queue = HVRQueueController::getInstance()->getQueue(m_qid);
    if (!queue || !m_useBtn) return;
    HVRBuildingController* city = HVRBuildingController::getInstance();
    const int level = city->hasBuilding(m_buildingId) ? city->getFunbuildById(m_buildingId).level : 0;
    bool light = false;
    if (queue->itemId == 400000) {
        light = queue->type == HVRQueueInfo::kTypeBuilding && (level == 2 || level == 3);
    } else if (queue->itemId == 107000) {
        const HVRQuestInfo* quest = HVRTaskController::getInstance()->getRecommendQuest(false);
        light = quest && quest->itemId == "2202101" && queue->updateTime > 0;
    } else if (queue->itemId == 425000) {
        if (m_guideLight && level == 1) m_guideLight->setVisible(true);
    } else if (queue->itemId == 700200) {
        const auto& sciences = HVRGlobalData::shared()->science.scienceMap;
        auto found = sciences.find(700200);
        light = found != sciences.end() && found->second.cdTime > 0 && found->second.level == 0;
    }
    if (light) HVRGuideController::getInstance()->showGuideLightOnNode(m_useBtn.get(), 2);
}

void HVRPropSpeedupDlg::onEnter() {
    HVRBaseDialog::onEnter();
    setTouchEnabled(true);
    HVRNotificationCenter::sharedNotificationCenter()->addObserver(this, &HVRPropSpeedupDlg::checkClose,
                                                                   notice::kQueueRemove);
    Node* parent = getParent();
    if (!parent || (!parent->getChildByTag(kOtherPanelTag) && !parent->getChildByTag(kPanelTag))) setTag(kPanelTag);
}

void HVRPropSpeedupDlg::onExit() {
    HVRGuideController::getInstance()->removeGuideLightNode();
    setTouchEnabled(false);
    HVRNotificationCenter* centre = HVRNotificationCenter::sharedNotificationCenter();
    centre->removeObserver(this, notice::kQueueRemove);
    centre->removeObserver(this, notice::kQueueTimeUpdate);
    m_observingUpdate = false;
    unschedule(kCountdown);
    HVRBaseDialog::onExit();
}

// Claims each touch, so that onTouchEnded can also see one that ends outside the background. The
// offset saved here is the base for the whole drag.
bool HVRPropSpeedupDlg::onTouchBegan(Touch* touch, Event*) {
    m_touchStart = touch->getLocation();
    if (m_strip) m_savedOffset = m_strip->getContentOffset();
    m_dragging = false;
    return true;
}

void HVRPropSpeedupDlg::onTouchMoved(Touch* touch, Event*) {
    if (m_spinner || !m_strip || !m_nodeProp) return;
    const float dx = touch->getLocation().x - m_touchStart.x;
    // A drag starts after more than 50 units sideways and with the finger inside the strip. Once
    // begun it goes on outside the strip, and the offset may pass the ends until snapStrip
    // corrects it.
    if (!m_dragging && std::fabs(dx) <= kDragStart) return;
    if (!m_dragging && !isTouchInside(m_nodeProp.get(), touch)) return;
    m_dragging = true;
    m_strip->setContentOffset(Vec2(m_savedOffset.x + dx, 0), false);
}

void HVRPropSpeedupDlg::onTouchEnded(Touch* touch, Event*) {
    HVRSafeObject<HVRPropSpeedupDlg> keep(this);
    // Comes before the spinner check, so the player can leave the dialog even while it waits for
    // an answer.
    if (m_sprBG && !isTouchInside(m_sprBG.get(), touch)) {
        closeDialog();
        return;
    }
    if (m_spinner) return;
    if (m_dragging) {
        snapStrip(0.2f);
        m_dragging = false;
        return;
    }
    if (!m_strip || !m_nodeProp || !isTouchInside(m_nodeProp.get(), touch)) return;
    // Measured in the container's own space, so the scroll offset is already included and dividing
    // by the cell width gives the index.
    const Vec2 inside = m_strip->getContainer()->convertToNodeSpace(touch->getLocation());
    if (inside.x < 0) return;
    selectIndex(static_cast<int>(std::floor(inside.x / kCellWidth)));
}

SelectorResolver::MenuItemHandler HVRPropSpeedupDlg::onResolveCCBCCMenuItemSelector(Ref*, const std::string&) {
    return {};
}

SelectorResolver::ControlHandler HVRPropSpeedupDlg::onResolveCCBCCControlSelector(Ref* target,
                                                                                  const std::string& selectorName) {
    HVR_BIND_SELECTOR_TARGET_CHECK();
    HVR_BIND_CONTROL_SELECTOR("keypressedBtnLast", keypressedBtnLast);
    HVR_BIND_CONTROL_SELECTOR("keypressedBtnNext", keypressedBtnNext);
    HVR_BIND_CONTROL_SELECTOR("onAddClick", onAddClick);
    HVR_BIND_CONTROL_SELECTOR("onSubClick", onSubClick);
    HVR_BIND_CONTROL_SELECTOR("onUseClick", onUseClick);
    return {};
}

// Connects the layout's nodes by name. Those the layout lacks stay null, which is why the methods
// test them before use.
bool HVRPropSpeedupDlg::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_sprBG", Node*, m_sprBG);
    HVR_BIND_MEMBER("m_nodeTime", Node*, m_nodeTime);
    HVR_BIND_MEMBER("m_progressTime", Scale9Sprite*, m_progressTime);
    HVR_BIND_MEMBER("m_progressTxt", HVRLabel*, m_progressTxt);
    HVR_BIND_MEMBER("m_nodeProp", Node*, m_nodeProp);
    HVR_BIND_MEMBER("m_lblInfo", HVRLabel*, m_lblInfo);
    HVR_BIND_MEMBER("m_lblTitle", HVRLabel*, m_lblTitle);
    HVR_BIND_MEMBER("m_jieshao", Label*, m_jieshao);
    HVR_BIND_MEMBER("m_sliderContainer", Node*, m_sliderContainer);
    HVR_BIND_MEMBER("m_editBoxNode", Node*, m_editBoxNode);
    HVR_BIND_MEMBER("m_useBtn", ControlButton*, m_useBtn);
    HVR_BIND_MEMBER("m_guideLight", Sprite*, m_guideLight);
    return false;
}
