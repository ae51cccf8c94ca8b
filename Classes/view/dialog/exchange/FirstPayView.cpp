/*
 * Builds the first-purchase pop-up, fills it once and closes it on a touch or through its button.
 * create() runs init(), which loads the picture sheet and then the layout; loading the layout
 * hands its named nodes to onAssignCCBMemberVariable(), and setData() writes into them afterwards.
 * A node the layout lacks stays null, so uses of the bound nodes are guarded. Both ways of closing
 * end in removeDialog(), and the button opens the gold store first.
 */
#include "view/dialog/exchange/FirstPayView.h"

#include "Ext/GUI/CCBLoadFile.h"
#include "Ext/GUI/HVRBindMember.h"
#include "Ext/GUI/HVRCommonUtilsVisual.h"
#include "Ext/GUI/HVRTouchUtils.h"
#include "Ext/HVRLoadSprite.h"
#include "controller/HVRDialogController.h"
#include "model/HVRRecordHelpers.h"
#include "view/dialog/exchange/GoldExchangeView.h"
#include "view/dialog/exchange/NewFirstPayCell.h"

using namespace engine;

namespace {

// A text of the table with its markup wrapped round the highlighted part, in a wrapping label.
Label* firstPayText(const std::string& key, const std::string& size, const std::string& part) {
    // The five values fill the text's placeholders in this order, so the opening and closing tags
    // must stay around the highlighted part. For the first text they are "[size=20]", the colour
    // tag, the text of "101501" and the two closing tags.
    const std::string markup = HVRRecordHelpers::text(key, {"[size=" + size + "]", "[color=ffffffff]",
                                                            HVRRecordHelpers::text(part), "[/color]", "[/size]"});
    Label* label = HVRCommonUtils::markupLabel(markup, 20, 570, TextHAlignment::CENTER, TextVAlignment::BOTTOM);
    label->setColor(Color3B::WHITE);
    return label;
}

}  // namespace

FirstPayView::~FirstPayView() {
    // The flag is set right after loading, so the sheet is also released when the layout failed to
    // load, and is not released when init() stopped before loading it.
    if (m_sheetLoaded) HVRLoadSprite::doResourceByCommonIndex(kSheet, false);
}

FirstPayView* FirstPayView::create() {
    auto* view = new (std::nothrow) FirstPayView();
    if (!view) return nullptr;
    return autoreleasedOrNull(view, view->init());
}

bool FirstPayView::init() {
    if (!HVRBaseDialog::init()) return false;
    // Comes before the layout and setData(), which look up pictures by name and need the sheet's
    // frames in place.
    HVRLoadSprite::doResourceByCommonIndex(kSheet, true);
    m_sheetLoaded = true;
    Node* layout = CCBLoadFile(kLayout, this, this);
    if (!layout) return false;
    setContentSize(layout->getContentSize());
    // Read before setData(), which places m_moveNode at a third of this height: 320 for a window
    // 960 high.
    m_winSize = Director::getInstance()->getWinSize();
    setData();
    return true;
}

void FirstPayView::setData() {
    if (m_moveNode) m_moveNode->setPosition(Vec2(0, m_winSize.height / 3));
    if (m_timeNode) m_timeNode->setVisible(false);
    if (m_diSpr) m_diSpr->setVisible(false);
    if (m_kuangSpr) m_kuangSpr->setVisible(true);
    if (m_bgSpr) m_bgSpr->setSpriteFrame(HVRLoadSprite::loadResource("activity_shouchongtu.png"));
    // The shift is relative to the current position. A second call would lower the nodes again,
    // from 100 to 80 and then to 60, and would add the texts and cells twice, so setData() belongs
    // to one loaded layout only.
    for (Node* lowered : {m_itemNode.get(), m_costNode.get()})
        if (lowered) lowered->setPositionY(lowered->getPositionY() - kItemsLowered);
    // Texts and rewards are built only when both blocks exist and are visible; otherwise m_text1
    // and m_text2 stay null.
    if (!m_itemNode || !m_labelNode || !m_itemNode->isVisible() || !m_labelNode->isVisible()) return;

    m_text1 = firstPayText("101500", "20", "101501");
    m_text2 = firstPayText("101502", "30", "101503");
    if (m_txtNode1 && m_text1) m_txtNode1->addChild(m_text1.get());
    if (m_txtNode2 && m_text2) m_txtNode2->addChild(m_text2.get());
    if (m_txtLabel3) m_txtLabel3->setString(HVRRecordHelpers::text("101504"));
    if (m_txtLabel4) m_txtLabel4->setString(HVRRecordHelpers::text("101505"));
    if (m_txtLabel5) m_txtLabel5->setString(HVRRecordHelpers::text("101506"));
    if (m_costLabel) m_costLabel->setString(HVRRecordHelpers::text("101507"));
    // Rewards count from 1 and the array from 0: reward 1 goes into m_itemNodes[0], bound from
    // "m_itemNode1". A missing slot or a cell that can't be made is passed over and the others are
    // still filled.
    for (int i = 1; i <= kRewardCells; ++i)
        if (m_itemNodes[i - 1])
            if (NewFirstPayCell* cell = NewFirstPayCell::create(i)) m_itemNodes[i - 1]->addChild(cell);
}

void FirstPayView::onEnter() {
    HVRBaseDialog::onEnter();
    setTouchEnabled(true);
}

void FirstPayView::onExit() {
    setTouchEnabled(false);
    HVRBaseDialog::onExit();
}

// Claiming the touch is what makes the engine deliver its end to onTouchEnded().
bool FirstPayView::onTouchBegan(Touch*, Event*) { return true; }

void FirstPayView::onTouchEnded(Touch* touch, Event*) {
    // Only the point of release counts: a touch that began outside and ends inside leaves the
    // dialog open. Without an m_touch node, any release closes it.
    if (m_touch && isTouchInside(m_touch.get(), touch)) return;
    HVRDialogController::getInstance()->removeDialog(this, true);
}

void FirstPayView::onClickCostBtn(Ref*, Control::EventType) {
    HVRDialogController* dialogs = HVRDialogController::getInstance();
    // Held across the store's opening: closing drops the dialog controller's hold.
    HVRSafeObject<FirstPayView> self(this);
    // When the store can't be made, this dialog closes all the same.
    if (GoldExchangeView* store = GoldExchangeView::create()) dialogs->addDialogInView(store, true, false);
    dialogs->removeDialog(this, true);
}

SelectorResolver::MenuItemHandler FirstPayView::onResolveCCBCCMenuItemSelector(Ref*, const std::string&) { return {}; }

SelectorResolver::ControlHandler FirstPayView::onResolveCCBCCControlSelector(Ref* target, const std::string& selectorName) {
    HVR_BIND_SELECTOR_TARGET_CHECK();
    // The string must equal the selector name stored in the layout, or the button does nothing.
    HVR_BIND_CONTROL_SELECTOR("onClickCostBtn", onClickCostBtn);
    return {};
}

bool FirstPayView::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_moveNode", Node*, m_moveNode);
    HVR_BIND_MEMBER("m_bgNode", Node*, m_bgNode);
    HVR_BIND_MEMBER("m_touch", Node*, m_touch);
    HVR_BIND_MEMBER("m_itemNode", Node*, m_itemNode);
    HVR_BIND_MEMBER("m_labelNode", Node*, m_labelNode);
    HVR_BIND_MEMBER("m_itemNode1", Node*, m_itemNodes[0]);
    HVR_BIND_MEMBER("m_itemNode2", Node*, m_itemNodes[1]);
    HVR_BIND_MEMBER("m_itemNode3", Node*, m_itemNodes[2]);
    HVR_BIND_MEMBER("m_itemNode4", Node*, m_itemNodes[3]);
    HVR_BIND_MEMBER("m_txtNode1", Node*, m_txtNode1);
    HVR_BIND_MEMBER("m_txtNode2", Node*, m_txtNode2);
    HVR_BIND_MEMBER("m_costNode", Node*, m_costNode);
    HVR_BIND_MEMBER("m_timeNode", Node*, m_timeNode);
    HVR_BIND_MEMBER("m_kuangSpr", Scale9Sprite*, m_kuangSpr);
    HVR_BIND_MEMBER("m_diSpr", Scale9Sprite*, m_diSpr);
    HVR_BIND_MEMBER("m_bgSpr", Sprite*, m_bgSpr);
    HVR_BIND_MEMBER("m_txtLabel3", HVRLabel*, m_txtLabel3);
    HVR_BIND_MEMBER("m_txtLabel4", HVRLabel*, m_txtLabel4);
    HVR_BIND_MEMBER("m_txtLabel5", HVRLabel*, m_txtLabel5);
    HVR_BIND_MEMBER("m_costLabel", HVRLabel*, m_costLabel);
    HVR_BIND_MEMBER("m_costBtn", ControlButton*, m_costBtn);
    // These names fill indices 0 to 7, the whole of m_bannerNodes; another one needs a larger
    // kBannerNodes. "m_timeLabel" is held as a plain node here, since no countdown is written to
    // it.
    HVR_BIND_MEMBER("m_infoTTF", Node*, m_bannerNodes[0]);
    HVR_BIND_MEMBER("m_timeLabel", Node*, m_bannerNodes[1]);
    HVR_BIND_MEMBER("m_monthNode", Node*, m_bannerNodes[2]);
    HVR_BIND_MEMBER("m_moreLabel", Node*, m_bannerNodes[3]);
    HVR_BIND_MEMBER("m_icon_node_1", Node*, m_bannerNodes[4]);
    HVR_BIND_MEMBER("m_icon_node_2", Node*, m_bannerNodes[5]);
    HVR_BIND_MEMBER("m_rwd_label_1", Node*, m_bannerNodes[6]);
    HVR_BIND_MEMBER("m_rwd_label_2", Node*, m_bannerNodes[7]);
    return false;
}
