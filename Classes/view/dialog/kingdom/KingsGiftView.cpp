/*
 * Shows the packs a king can give away and a pop-up of the gifts already given. KingsGiftView
 * requests the packs each time it enters the scene, turns a successful reply into KingsGiftInfo
 * objects and reloads its table, whose rows draw themselves from those objects. A tap on a row's
 * gift button opens the player picker with that pack's ids. The pop-up follows the same path with
 * two parallel string lists in place of objects. Both tables compute a row's height separately
 * from the row that draws it, so the two calculations have to change together.
 */
#include "view/dialog/kingdom/KingsGiftView.h"

#include <cmath>

#include "Ext/GUI/CCBLoadFile.h"
#include "Ext/GUI/HVRBindMember.h"
#include "Ext/GUI/HVRCommonUtilsVisual.h"
#include "Ext/GUI/HVRLabel.h"
#include "Ext/GUI/HVRTouchUtils.h"
#include "Ext/HVRCommonUtils.h"
#include "Ext/HVRLoadSprite.h"
#include "command/KingdomCommands.h"
#include "command/NetResult.h"
#include "controller/HVRDialogController.h"
#include "controller/HVRNetController.h"
#include "controller/HVRRewardController.h"
#include "model/HVRDictReader.h"
#include "model/HVRGlobalData.h"
#include "model/HVRRecordHelpers.h"
#include "view/dialog/alliance/HVRAllianceInviteDlg.h"
#include "view/guiExt/HVRParticleFireAni.h"

using namespace engine;
using R = HVRDictReader;
namespace H = HVRRecordHelpers;

namespace {

constexpr float kRowWidth = 640;
// Four icons fit a row, centred at x = 70, 210, 350 and 490 inside the 640 wide row. kIconStart
// also serves as the y from which the first icon row steps down.
constexpr float kIconStep = 140, kIconRow = 130, kIconStart = 70;

// A non-empty dictionary of an array; null ends a walk.
Dictionary* entryAt(Array* list, size_t index) {
    // The walks that use this never ask for the count, so an unusable element also hides whatever
    // follows it: a full, an empty and a full dictionary count as one entry.
    auto* dict = dynamic_cast<Dictionary*>(list->objectAtIndex(index));
    return dict && dict->count() > 0 ? dict : nullptr;
}

// Notes each loaded sheet in held, so that freeSheets can later release exactly what was loaded,
// once per load.
void loadSheets(std::vector<int>& held, std::initializer_list<int> sheets) {
    for (int sheet : sheets) {
        HVRLoadSprite::doResourceByCommonIndex(sheet, true);
        held.push_back(sheet);
    }
}

void freeSheets(std::vector<int>& held) {
    for (int sheet : held) HVRLoadSprite::doResourceByCommonIndex(sheet, false);
    // Emptying the list makes a second call do nothing, which lets both cleanup() and a destructor
    // release the same sheets.
    held.clear();
}

// The result's data when it is a success with a dictionary; else null.
Dictionary* successData(Ref* result) {
    // A null result or one of another type fails the cast and gives null, just as an error code
    // does, so the reply handlers need a single check.
    auto* net = dynamic_cast<NetResult*>(result);
    return net && net->getErrorCode() == NetResult::kSuccess ? NetResult::dataDictionary(result) : nullptr;
}

// "(abbr)name", or the bare name without an abbreviation.
std::string withAbbr(const std::string& abbr, const std::string& name) {
    // With "ABC" and "Tom" this gives "(ABC)Tom".
    return abbr.empty() ? name : "(" + abbr + ")" + name;
}

// The label's height as shown, plus 6, whole.
int shownHeight(const HVRLabel* label) {
    // The cast drops the fraction: a label 20 high at scale 1 gives 26, one 40 high gives 46. The
    // history row and the table's height calculation both use this, which keeps their results
    // comparable.
    return static_cast<int>(label->getContentSize().height * label->getOriginScaleY() + 6);
}

}  // namespace

// ---------------------------------------------------------------- the pack

KingsGiftInfo* KingsGiftInfo::create() {
    auto* info = new KingsGiftInfo();
    // Nothing owns the pack yet, so it lives on only if the caller retains it, as adding it to an
    // array does.
    info->autorelease();
    return info;
}

// Overwrites every field, so a pack parsed again keeps nothing from the earlier dictionary.
void KingsGiftInfo::parse(Dictionary* dict) {
    presentId = R::getString(dict, "presentId");
    pDialogId = R::getString(dict, "pDialogId");
    rewardId = R::getString(dict, "rewardId");
    reward = R::findArray(dict, "reward");
    usedCount = R::getInt(dict, "usedCount");
    total = R::getInt(dict, "total");
}

int KingsGiftInfo::rewardCount() const {
    int n = 0;
    // Walks with the same entryAt() rule as the icon loop in refreshView(), so the height the
    // table reserves matches the icons drawn.
    if (reward)
        while (entryAt(reward.get(), static_cast<size_t>(n))) ++n;
    return n;
}

// ---------------------------------------------------------------- the pack row

KingsGiftCell* KingsGiftCell::create() {
    auto* cell = new KingsGiftCell();
    // The layout is loaded after construction, so a failed load can be reported by a null row,
    // which tableCellAtIndex() checks for.
    return autoreleasedOrNull(cell, cell->initWithLayout(kLayout));
}

KingsGiftCell::KingsGiftCell() = default;

// The sheets stay loaded for the row's whole life, as the row may be refilled many times.
KingsGiftCell::~KingsGiftCell() { freeSheets(m_sheets); }

float KingsGiftCell::rowHeight(int rewards) {
    // Rounds up to whole icon rows by integer division, then adds 195 for the parts around them: 0
    // rewards give 195, 1 to 4 give 325 and 5 give 455. The addition of 3 must stay inside the
    // division.
    return static_cast<float>((rewards + 3) / 4) * kIconRow + 85 + 110;
}

// An exact string comparison, made afresh at each call, so a change of the player's officer value
// takes effect at the next touch.
bool KingsGiftCell::mayGive() const { return HVRGlobalData::shared()->playerInfo.officer == "216000"; }

bool KingsGiftCell::initWithLayout(const char* layout) {
    if (!CCTableViewTouchIFCell::init()) return false;
    // Loading the layout fills the bound members through onAssignCCBMemberVariable(), so they can
    // be used only after this call.
    Node* root = CCBLoadFile(layout, this, this);
    if (!root) return false;
    setContentSize(root->getContentSize());
    if (m_giftBtn) {
        setButtonTitle(m_giftBtn.get(), H::text("110116").c_str());
        // Visibility is set once per row and not on refill; onTouchEnded() asks mayGive() again
        // for that reason.
        m_giftBtn->setVisible(mayGive());
    }
    return true;
}

void KingsGiftCell::onEnter() {
    CCTableViewTouchIFCell::onEnter();
    // Touch is on only between onEnter() and onExit(), so a row that is outside the scene takes no
    // touches.
    setTouchEnabled(true);
}

void KingsGiftCell::onExit() {
    setTouchEnabled(false);
    CCTableViewTouchIFCell::onExit();
}

void KingsGiftCell::setData(KingsGiftInfo* info) {
    m_info = info;
    refreshView();
}

void KingsGiftCell::refreshView() {
    // Sheets are loaded at the first refresh, ahead of the sprites made below. The empty test
    // keeps a reused row from loading them again, which would leave loads without a matching
    // release.
    if (m_sheets.empty()) loadSheets(m_sheets, {11, 105});
    if (!m_info) return;
    const KingsGiftInfo& info = *m_info;
    // An exhausted pack stays in the list with its button disabled.
    if (m_giftBtn) m_giftBtn->setEnabled(info.usedCount < info.total);
    if (m_nameText) m_nameText->setString(H::text(info.pDialogId));
    if (m_numText)
        m_numText->setString(H::text("110127") + std::to_string(info.left()) + "/" + std::to_string(info.total));
    // Counts the rewards walked below and afterwards decides the row's height.
    int k = 0;
    if (m_iconContainer) {
        // A reused row still carries the icons of its previous pack.
        m_iconContainer->removeAllChildren();
        float x = kIconStart, y = kIconStart;
        // A pack without a reward array skips the loop and leaves k at 0; otherwise the first
        // unusable entry ends it.
        for (; info.reward; ++k) {
            Dictionary* entry = entryAt(info.reward.get(), static_cast<size_t>(k));
            if (!entry) break;
            // Starts a new icon row at every fourth reward. The step down comes before the first
            // icon as well, so the rows lie at y = 70 - 130 = -60, then -190, below the
            // container's origin.
            if (k % 4 == 0) {
                y -= kIconRow;
                x = kIconStart;
            }
            const int type = R::getInt(entry, "type");
            int count = 0, id = 0;
            // Goods keep their id and number in a nested dictionary under "value". For other types
            // "value" is itself the count, and the id stays 0 in the picture lookup.
            if (type == HVRRewardController::R_GOODS) {
                Dictionary* value = R::findDict(entry, "value");
                id = R::getInt(value, "id");
                count = R::getInt(value, "num");
            } else {
                count = R::getInt(entry, "value");
            }
            // Frame, icon and count are added in this order so that the later ones are drawn over
            // the earlier ones. A missing picture skips only its own sprite, and the reward keeps
            // its place in the grid.
            Sprite* frame = HVRLoadSprite::createSprite("icon_kuang.png");
            if (frame) {
                frame->setPosition(Vec2(x, y));
                m_iconContainer->addChild(frame);
            }
            if (Sprite* icon = HVRLoadSprite::createSprite(HVRRewardController::getInstance()->getPicByType(type, id))) {
                HVRCommonUtils::setSpriteMaxSize(icon, 100, true);
                icon->setPosition(Vec2(x, y));
                m_iconContainer->addChild(icon);
            }
            if (HVRLabel* label = HVRLabel::create(std::to_string(count), 20)) {
                label->setColor(Color3B::WHITE);
                label->setAnchorPoint(Vec2(0.5f, 0));
                // The count stands half its own height above the frame's lower edge: with a frame
                // 100 high at y = -60 the edge is -110, and a label 20 high goes to -100. Without
                // a frame the icon's centre is the base.
                const float frameBottom = frame ? y - frame->getContentSize().height / 2 : y;
                label->setPosition(Vec2(x, frameBottom + label->getContentSize().height / 2));
                m_iconContainer->addChild(label);
            }
            x += kIconStep;
        }
    } else {
        // Without a container nothing is drawn, but the row must still get the height the table
        // reserved for it.
        k = info.rewardCount();
    }
    // Must equal what KingsGiftView::tableCellSizeForIndex() returns for this pack, or
    // neighbouring rows overlap or leave gaps.
    const float h = rowHeight(k);
    addBG(h);
    if (m_titleNode) m_titleNode->setPositionY(h - 110);
}

void KingsGiftCell::addBG(float height) {
    // Called at every refresh, so the old background is removed before one of the new height is
    // added.
    if (m_cellBGNode) {
        m_cellBGNode->removeAllChildren();
        Scale9Sprite* bg = Scale9Sprite::createWithSpriteFrameName("Bg.png");
        // Without the picture the row still has its background's size.
        if (!bg) bg = Scale9Sprite::create();
        if (bg) {
            bg->setAnchorPoint(Vec2(0, 0));
            bg->setPreferredSize(Size(kRowWidth, height));
            m_cellBGNode->addChild(bg);
        }
    }
    if (m_sprItemBG) {
        // Everything here is placed from the row's top, so added icon rows extend it downwards. At
        // height 325 the panel is 140 high at y = 235 and the icons hang from y = 225, which puts
        // the first icon row at 225 - 60 = 165.
        m_sprItemBG->setPreferredSize(Size(m_sprItemBG->getPreferredSize().width, height - 185));
        m_sprItemBG->setPositionY(height - 90);
    }
    if (m_iconContainer) m_iconContainer->setPositionY(height - 100);
}

bool KingsGiftCell::onTouchBegan(Touch* touch, Event*) {
    // Kept for onTouchEnded(), which measures how far the finger has moved.
    m_touchStart = touch->getLocation();
    // Claims the touch only when it starts on the button; a touch elsewhere on the row is
    // declined.
    return m_giftBtn && isTouchInside(m_giftBtn.get(), touch);
}

void KingsGiftCell::onTouchEnded(Touch* touch, Event*) {
    // Checked again at release, because the button's enabled and visible states do not stop this
    // handler: it tests only the button's area.
    if (!m_info || m_info->usedCount >= m_info->total || !mayGive()) return;
    if (!m_giftBtn || !isTouchInside(m_giftBtn.get(), touch)) return;
    // A release that is still on the button but 20 or more from the start counts as scrolling the
    // list, not as a tap.
    if (touch->getLocation().distance(m_touchStart) >= kSlide) return;
    // The picker receives only the pack's ids and the mode. The row does not change its own count
    // here.
    if (HVRAllianceInviteDlg* picker = HVRAllianceInviteDlg::create(0, pickerMode(), m_info->presentId, m_info->pDialogId))
        HVRDialogController::getInstance()->addDialogInView(picker, true);
}

bool KingsGiftCell::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    // The quoted names have to match the names in the layout file. A name that is not listed ends
    // in false, and a member the layout never supplies stays null, hence the null checks before
    // use.
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_nameText", HVRLabel*, m_nameText);
    HVR_BIND_MEMBER("m_numText", HVRLabel*, m_numText);
    HVR_BIND_MEMBER("m_iconContainer", Node*, m_iconContainer);
    HVR_BIND_MEMBER("m_titleNode", Node*, m_titleNode);
    HVR_BIND_MEMBER("m_cellBGNode", Node*, m_cellBGNode);
    HVR_BIND_MEMBER("m_giftBtn", ControlButton*, m_giftBtn);
    HVR_BIND_MEMBER("m_sprItemBG", Scale9Sprite*, m_sprItemBG);
    return false;
}

// ---------------------------------------------------------------- the gift screen

KingsGiftView* KingsGiftView::create() {
    auto* view = new KingsGiftView();
    return autoreleasedOrNull(view, view->initWithLayout(kLayout));
}

KingsGiftView::~KingsGiftView() {
    // The list refers back to this view as its data source and delegate. Cutting both links keeps
    // a list that outlives the view from calling into a destroyed object.
    if (m_list) {
        m_list->setDataSource(nullptr);
        m_list->setDelegate(nullptr);
    }
    releaseSheets();
}

void KingsGiftView::releaseSheets() { freeSheets(m_sheets); }

bool KingsGiftView::initWithLayout(const char* layout) {
    if (!HVRBaseDialog::init()) return false;
    // Loaded before the layout and the sprites below, which may need pictures from these sheets.
    loadSheets(m_sheets, {8, 7, 12, 310});
    // Has to exist before the list is made, since numberOfCellsInTableView() uses it without a
    // null check.
    m_gifts = Array::create();
    Node* root = CCBLoadFile(layout, this, this);
    if (!root) return false;
    setContentSize(root->getContentSize());
    const Size window = Director::getInstance()->getWinSize();
    // The difference to a layout height of 852, cut to whole points: a window 1136 high gives 284.
    // A lower window gives a negative value, which shrinks the list and moves the nodes up.
    const float extra = static_cast<float>(static_cast<int>(window.height - 852));
    if (m_listContainer) {
        const Size area = m_listContainer->getContentSize();
        // Resized before createVerticalListIn() is handed the container, so that the list is made
        // for the final height.
        m_listContainer->setContentSize(Size(area.width, area.height + extra));
    }
    for (Node* node : {m_bgContainer.get(), m_downNode.get()})
        if (node) node->setPositionY(node->getPositionY() - extra);
    m_list = createVerticalListIn(m_listContainer.get(), this, this, 1);
    if (m_introBtn) setButtonTitle(m_introBtn.get(), H::text("108730").c_str());
    if (m_historyBtn) setButtonTitle(m_historyBtn.get(), H::text("110110").c_str());
    for (Node* holder : {m_fireNode1.get(), m_fireNode2.get()})
        if (holder)
            if (HVRParticleFireAni* fire = HVRParticleFireAni::create()) holder->addChild(fire);
    if (m_bgContainer) {
        // Used only for its texture and height; the tiles below are sprites of their own.
        Sprite* first = HVRLoadSprite::createSprite("technology_09.png");
        if (first && first->getTexture()) {
            // A batch node draws children that share its texture, so each tile is made from the
            // same picture as the first.
            if (SpriteBatchNode* batch = SpriteBatchNode::createWithTexture(first->getTexture(), 29)) {
                // Tiles are stacked from the bottom until the window's height is covered: with a
                // picture 200 high and a window of 852 they lie at y = 0, 200, 400, 600 and 800.
                const float height = first->getContentSize().height;
                // A picture under one point high would never reach the top.
                for (float y = 0; height >= 1 && y < window.height; y += height) {
                    Sprite* tile = HVRLoadSprite::createSprite("technology_09.png");
                    if (!tile) break;
                    tile->setAnchorPoint(Vec2(0, 0));
                    tile->setPosition(Vec2(0, y));
                    batch->addChild(tile);
                }
                m_bgContainer->addChild(batch);
            }
        }
    }
    return true;
}

void KingsGiftView::onEnter() {
    HVRBaseDialog::onEnter();
    setTitleName(H::text("110122"));
    CommandBase* command = makeInfoRequest();
    // The callback is set before sending so that no reply can miss it. The command must not be
    // used after sendAndRelease().
    command->setCallback(CallFuncO::create(this, &KingsGiftView::onGetInfo, nullptr));
    command->sendAndRelease();
}

void KingsGiftView::onExit() {
    // Takes back the flag that onIntroClick() raises, whether or not the help was opened.
    HVRGlobalData::shared()->outsideViewOpen = false;
    HVRBaseDialog::onExit();
}

void KingsGiftView::cleanup() {
    // Cancels requests still pending for this view first, so that a late reply does not reach
    // onGetInfo() once the view is being torn down.
    HVRNetController::shared()->cancelForTarget(this);
    releaseSheets();
    HVRBaseDialog::cleanup();
}

CommandBase* KingsGiftView::makeInfoRequest() const { return new KingsGiftGetInfoCommand(); }

void KingsGiftView::onGetInfo(Ref* result) {
    Dictionary* params = successData(result);
    // A failed reply changes nothing: the packs from an earlier success stay on show.
    if (!params) return;
    // Emptied only after the success check. A success without "List" therefore leaves an empty
    // table, and a repeated reply does not double the packs.
    m_gifts->removeAllObjects();
    if (Array* list = R::findArray(params, "List")) {
        // The key is "List" here but "list" in the history reply. The walk ends at the first
        // unusable entry, so later ones are not shown.
        for (size_t i = 0; Dictionary* entry = entryAt(list, i); ++i) {
            KingsGiftInfo* info = makeInfo();
            info->parse(entry);
            m_gifts->addObject(info);
        }
    }
    // The table reads m_gifts through this view, so it is reloaded only after the array is
    // complete.
    if (m_list) m_list->reloadData();
}

void KingsGiftView::onIntroClick(Ref*, Control::EventType) {
    // Raised before the help opens and cleared in onExit().
    HVRGlobalData::shared()->outsideViewOpen = true;
    HVRCommonUtils::showHelpShiftFAQ("45201");
}

void KingsGiftView::onHistoryClick(Ref*, Control::EventType) { openHistory(); }

void KingsGiftView::openHistory() const {
    if (GiftGiveHistoryView* history = GiftGiveHistoryView::create())
        HVRDialogController::getInstance()->addDialog(history, false, true);
}

ssize_t KingsGiftView::numberOfCellsInTableView(TableView*) { return static_cast<ssize_t>(m_gifts->count()); }

Size KingsGiftView::cellSizeForTable(TableView*) { return Size(kRowWidth, 140); }

Size KingsGiftView::tableCellSizeForIndex(TableView* table, ssize_t index) {
    // An index outside the current packs gets an empty size, which keeps objectAtIndex() within
    // the array.
    if (index < 0 || index >= numberOfCellsInTableView(table)) return Size::ZERO;
    // The unchecked cast holds because onGetInfo() is the one place that adds to m_gifts, and it
    // adds only KingsGiftInfo objects.
    auto* info = static_cast<KingsGiftInfo*>(m_gifts->objectAtIndex(static_cast<size_t>(index)));
    return Size(kRowWidth, KingsGiftCell::rowHeight(info->rewardCount()));
}

TableViewCell* KingsGiftView::tableCellAtIndex(TableView* table, ssize_t index) {
    if (index < 0 || index >= numberOfCellsInTableView(table)) return nullptr;
    // With no row to reuse the cast gives null, and a new row is made.
    auto* cell = dynamic_cast<KingsGiftCell*>(table->dequeueCell());
    if (!cell) cell = makeCell();
    // A new and a reused row are filled the same way, so whatever depends on the pack must be set
    // in refreshView().
    if (cell) cell->setData(static_cast<KingsGiftInfo*>(m_gifts->objectAtIndex(static_cast<size_t>(index))));
    return cell;
}

bool KingsGiftView::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_buildBG", Scale9Sprite*, m_buildBG);
    HVR_BIND_MEMBER("m_listContainer", Node*, m_listContainer);
    HVR_BIND_MEMBER("m_introBtn", ControlButton*, m_introBtn);
    HVR_BIND_MEMBER("m_historyBtn", ControlButton*, m_historyBtn);
    HVR_BIND_MEMBER("m_downNode", Node*, m_downNode);
    HVR_BIND_MEMBER("m_bgContainer", Node*, m_bgContainer);
    HVR_BIND_MEMBER("m_fireNode1", Node*, m_fireNode1);
    HVR_BIND_MEMBER("m_fireNode2", Node*, m_fireNode2);
    return false;
}

SelectorResolver::ControlHandler KingsGiftView::onResolveCCBCCControlSelector(Ref* target,
                                                                              const std::string& selectorName) {
    HVR_BIND_SELECTOR_TARGET_CHECK();
    HVR_BIND_CONTROL_SELECTOR("onIntroClick", onIntroClick);
    HVR_BIND_CONTROL_SELECTOR("onHistoryClick", onHistoryClick);
    return {};
}

// ---------------------------------------------------------------- the history row

KingsGiftHistoryCell* KingsGiftHistoryCell::create() {
    auto* cell = new KingsGiftHistoryCell();
    return autoreleasedOrNull(cell, cell->initWithLayout(kLayout));
}

KingsGiftHistoryCell::KingsGiftHistoryCell() = default;

KingsGiftHistoryCell::~KingsGiftHistoryCell() = default;

const std::vector<std::string>& KingsGiftHistoryCell::spareMembers() const {
    // Built once and returned by reference, so the names stay valid after the call and keep the
    // same order for m_spare.
    static const std::vector<std::string> spare = {"m_historyNode", "m_clickBg",    "m_moveNode", "m_node1",
                                                   "m_kingNode",    "m_renderBg1",  "m_renderBg2", "m_icon",
                                                   "m_txt1",        "m_txt2",       "m_txt3"};
    return spare;
}

bool KingsGiftHistoryCell::initWithLayout(const char* layout) {
    if (!CCTableViewTouchIFCell::init()) return false;
    Node* root = CCBLoadFile(layout, this, this);
    if (!root) return false;
    setContentSize(root->getContentSize());
    // This part of the shared war-record layout has no use in a gift row.
    if (m_node2) m_node2->setVisible(false);
    return true;
}

void KingsGiftHistoryCell::setData(const std::string& content, const std::string& time) {
    m_content = content;
    m_time = time;
    refresh();
}

void KingsGiftHistoryCell::refresh() {
    // The texts are already stored by setData(), so a layout lacking either label shows nothing
    // but still answers getContent().
    if (!m_contentTxt || !m_timeTxt) return;
    m_contentTxt->setString(m_content);
    m_timeTxt->setString(m_time);
    const int c = shownHeight(m_contentTxt.get());
    // The background is at least 60 high and otherwise 33 more than the text: 26 gives 60, 27 also
    // gives 60 and 46 gives 79. The table reserves 2 more in both cases, see
    // GiftGiveHistoryView::tableCellSizeForIndex().
    const float d = c < 27 ? 60 : static_cast<float>(c + 33);
    if (m_cellBg) m_cellBg->setPreferredSize(Size(backgroundWidth(), d));
    const float timeHeight = m_timeTxt->getContentSize().height;
    m_timeTxt->setPositionY(d - timeHeight / 2);
    // The text lies below the time, both measured from the background's top: with d = 79 and a
    // time label 20 high, the time goes to y = 69 and the text to 39.
    m_contentTxt->setPositionY(d - timeHeight - textDrop());
}

bool KingsGiftHistoryCell::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_cellBg", Scale9Sprite*, m_cellBg);
    HVR_BIND_MEMBER("m_contentTxt", HVRLabel*, m_contentTxt);
    HVR_BIND_MEMBER("m_node2", Node*, m_node2);
    HVR_BIND_MEMBER("m_timeTxt", HVRLabel*, m_timeTxt);
    const std::vector<std::string>& spare = spareMembers();
    // Runs for each node the layout offers. After the first call the size is unchanged, so nodes
    // already held are kept.
    m_spare.resize(spare.size());
    // Name i belongs to slot i, so the list's order must not change between calls.
    for (size_t i = 0; i < spare.size(); ++i) HVR_BIND_MEMBER(spare[i].c_str(), Node*, m_spare[i]);
    return false;
}

// ---------------------------------------------------------------- the history pop-up

GiftGiveHistoryView* GiftGiveHistoryView::create() {
    auto* view = new GiftGiveHistoryView();
    return autoreleasedOrNull(view, view->initWithLayout(kLayout));
}

GiftGiveHistoryView::GiftGiveHistoryView() = default;

GiftGiveHistoryView::~GiftGiveHistoryView() {
    if (m_list) {
        m_list->setDataSource(nullptr);
        m_list->setDelegate(nullptr);
    }
    freeSheets(m_sheets);
}

const std::vector<std::string>& GiftGiveHistoryView::spareMembers() const {
    static const std::vector<std::string> spare = {
        "m_touchNode",    "m_picNode",    "m_occupyTitle", "m_iconContainer", "m_occupyName",  "m_allianceNode",
        "m_allianceName", "m_timeTitle",  "m_timeText",    "m_soldierNode",   "m_soldierText", "m_noRecordText",
        "m_noRecordText2"};
    return spare;
}

const std::vector<std::string>& GiftGiveHistoryView::spareSelectors() const {
    static const std::vector<std::string> spare = {"onInfoClick", "onHistoryClick", "onKingRecordClick"};
    return spare;
}

bool GiftGiveHistoryView::initWithLayout(const char* layout) {
    if (!HVRBaseDialog::init()) return false;
    loadSheets(m_sheets, {7, 208});
    Node* root = CCBLoadFile(layout, this, this);
    if (!root) return false;
    setContentSize(root->getContentSize());
    // A label used only for measuring and not added to any node. A width with height 0 lets it
    // wrap at that width and grow as tall as the text needs.
    m_measure = HVRLabel::create("", 20, Size(measureWidth(), 0), TextHAlignment::LEFT, TextVAlignment::TOP);
    if (m_measure) m_measure->setAnchorPoint(Vec2(0, 1));
    if (m_listNode) {
        const Size area = m_listNode->getContentSize();
        // The node is enlarged only while the list is made, then gets its own size back. Moving it
        // down by 58 afterwards gives the extra height to the lower end: a node 500 high at y =
        // 100 ends at y = 42 with a list of 558, and 42 + 558 is again 600.
        m_listNode->setContentSize(Size(area.width, area.height + 58));
        m_list = createVerticalListIn(m_listNode.get(), this, this, 0);
        m_listNode->setContentSize(area);
        if (m_list) m_listNode->setPositionY(m_listNode->getPositionY() - 58);
    }
    if (m_titleText) m_titleText->setString(H::text("110122"));
    // Hides the parts of the shared layout that this pop-up does not use. The casts give the list
    // one element type, as it mixes nodes and buttons.
    for (Node* node : {static_cast<Node*>(m_infoNode.get()), static_cast<Node*>(m_historyBtn.get()),
                       static_cast<Node*>(m_infoBtn.get()), static_cast<Node*>(m_kingRecordBtn.get())})
        if (node) node->setVisible(false);
    if (m_historyNode) m_historyNode->setVisible(true);
    // Sent once per pop-up, not at each entry. It comes last, so a failed load returns before any
    // request is pending.
    CommandBase* command = makeHistoryRequest();
    command->setCallback(CallFuncO::create(this, &GiftGiveHistoryView::onGetHistory, nullptr));
    command->sendAndRelease();
    return true;
}

void GiftGiveHistoryView::onEnter() {
    HVRBaseDialog::onEnter();
    setTouchEnabled(true);
}

void GiftGiveHistoryView::onExit() {
    setTouchEnabled(false);
    HVRBaseDialog::onExit();
}

void GiftGiveHistoryView::cleanup() {
    // As in the gift screen, pending replies are cancelled before the sheets go and the base class
    // cleans up.
    HVRNetController::shared()->cancelForTarget(this);
    freeSheets(m_sheets);
    HVRBaseDialog::cleanup();
}

CommandBase* GiftGiveHistoryView::makeHistoryRequest() const { return new GetKingsGiftHistoryCommand(); }

void GiftGiveHistoryView::onGetHistory(Ref* result) {
    Dictionary* params = successData(result);
    if (!params) return;
    // Both lists are cleared and filled together, so one index always means the same gift in each.
    m_texts.clear();
    m_times.clear();
    // One king's name heads the whole reply, so it is built once outside the loop.
    const std::string king = withAbbr(R::getString(params, "kingAbbr"), R::getString(params, "kingName"));
    if (Array* list = R::findArray(params, "list")) {
        for (size_t i = 0; Dictionary* entry = entryAt(list, i); ++i) {
            const std::string receiver = withAbbr(R::getString(entry, "abbr"), R::getString(entry, "toUserName"));
            // The pack's name is itself a text key and is looked up first, then inserted as the
            // third value after king and receiver.
            m_texts.push_back(H::text("110126", {king, receiver, H::text(R::getString(entry, "pDialogId"))}));
            m_times.push_back(HVRCommonUtils::timeStampToDHM(R::getInt(entry, "sendTime")));
        }
    }
    if (m_list) m_list->reloadData();
}

// Claims touches outside the list only; those inside are declined and left to the list. Without a
// list node every touch is claimed and can close the pop-up.
bool GiftGiveHistoryView::onTouchBegan(Touch* touch, Event*) { return !m_listNode || !isTouchInside(m_listNode.get(), touch); }

void GiftGiveHistoryView::onTouchEnded(Touch* touch, Event*) {
    // A touch that began outside but ended on the list does not close the pop-up.
    if (m_listNode && isTouchInside(m_listNode.get(), touch)) return;
    closeSelf();
}

ssize_t GiftGiveHistoryView::numberOfCellsInTableView(TableView*) { return static_cast<ssize_t>(m_texts.size()); }

Size GiftGiveHistoryView::cellSizeForTable(TableView*) { return Size(kRowWidth, 60); }

Size GiftGiveHistoryView::tableCellSizeForIndex(TableView* table, ssize_t index) {
    if (index < 0 || index >= numberOfCellsInTableView(table)) return Size::ZERO;
    // Without a measuring label each row gets the height of a short text.
    if (!m_measure) return Size(kRowWidth, 62);
    // The width is set before the text so that the height read next belongs to the right wrapping.
    m_measure->setDimensions(Size(measureWidth(), 0));
    m_measure->setString(m_texts[static_cast<size_t>(index)]);
    const int m = shownHeight(m_measure.get());
    // Always 2 more than the row's background: a measured 26 gives 62 against 60, and 46 gives 81
    // against 79. This holds as long as the row's label wraps the text as m_measure does.
    return Size(kRowWidth, m < 27 ? 62 : static_cast<float>(m + 35));
}

TableViewCell* GiftGiveHistoryView::tableCellAtIndex(TableView* table, ssize_t index) {
    if (index < 0 || index >= numberOfCellsInTableView(table)) return nullptr;
    auto* cell = dynamic_cast<KingsGiftHistoryCell*>(table->dequeueCell());
    if (!cell) cell = makeCell();
    // The index is checked against m_texts alone; m_times has the same length because
    // onGetHistory() fills both.
    if (cell) cell->setData(m_texts[static_cast<size_t>(index)], m_times[static_cast<size_t>(index)]);
    return cell;
}

bool GiftGiveHistoryView::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_listNode", Node*, m_listNode);
    HVR_BIND_MEMBER("m_titleText", HVRLabel*, m_titleText);
    HVR_BIND_MEMBER("m_infoNode", Node*, m_infoNode);
    HVR_BIND_MEMBER("m_historyNode", Node*, m_historyNode);
    HVR_BIND_MEMBER("m_historyBtn", ControlButton*, m_historyBtn);
    HVR_BIND_MEMBER("m_kingRecordBtn", ControlButton*, m_kingRecordBtn);
    HVR_BIND_MEMBER("m_infoBtn", ControlButton*, m_infoBtn);
    const std::vector<std::string>& spare = spareMembers();
    m_spare.resize(spare.size());
    for (size_t i = 0; i < spare.size(); ++i) HVR_BIND_MEMBER(spare[i].c_str(), Node*, m_spare[i]);
    return false;
}

SelectorResolver::ControlHandler GiftGiveHistoryView::onResolveCCBCCControlSelector(Ref* target,
                                                                                    const std::string& selectorName) {
    // The unused buttons' handler names are bound to a function that does nothing, so the names in
    // the shared layout still resolve.
    HVR_BIND_SELECTOR_TARGET_CHECK();
    // The shared layout's buttons are hidden here.
    for (const std::string& name : spareSelectors()) HVR_BIND_CONTROL_SELECTOR(name.c_str(), onSpareClick);
    return {};
}
