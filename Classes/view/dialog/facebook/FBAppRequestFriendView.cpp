/*
 * Shows a list of request dictionaries that can be narrowed down by sender name. init copies the
 * incoming entries into m_all, which later code only reads, and builds m_shown, the array behind
 * all the table callbacks. A search refills m_shown from m_all and then calls refresh, which
 * reloads the table and switches the empty-list tip. The layout has to be loaded first, since the
 * nodes that the rest of init works on are bound during that load.
 */
#include "view/dialog/facebook/FBAppRequestFriendView.h"

#include "Ext/GUI/CCBLoadFile.h"
#include "Ext/GUI/HVRBindMember.h"
#include "Ext/GUI/HVRCommonUtilsVisual.h"
#include "Ext/GUI/HVRLabel.h"
#include "Ext/GUI/HVRWaitView.h"
#include "Ext/HVRLoadSprite.h"
#include "controller/HVRGameController.h"
#include "model/HVRDictReader.h"
#include "model/HVRFBFriendDicts.h"
#include "model/HVRGlobalData.h"
#include "model/HVRRecordHelpers.h"
#include "view/dialog/facebook/RequestFriendCell.h"

using namespace engine;
using HVRRecordHelpers::text;

namespace {

constexpr char kRefreshKey[] = "FBAppRequestFriendView.refresh";

}  // namespace

FBAppRequestFriendView* FBAppRequestFriendView::create(Array* requests) {
    auto* view = new (std::nothrow) FBAppRequestFriendView();
    if (!view) return nullptr;
    return autoreleasedOrNull(view, view->init(requests));
}

// The table holds this view as data source and delegate; another reference could keep the table
// alive longer than the view, so both links are cut here.
FBAppRequestFriendView::~FBAppRequestFriendView() {
    if (m_table) {
        m_table->setMultiTableViewDataSource(nullptr);
        m_table->setMultiColTableViewDelegate(nullptr);
    }
}

bool FBAppRequestFriendView::init(Array* requests) {
    if (!HVRBaseDialog::init()) return false;
    Node* root = CCBLoadFile(kLayout, this, this);
    if (!root) return false;
    setContentSize(root->getContentSize());
    if (m_viewBg) {
        // The list takes over whatever height changeBGHeight adds. If the background goes from 700
        // to 850, grow is 150: a container 500 high at y 100 becomes 650 high at y -50, so y plus
        // height stays 600.
        const int before = static_cast<int>(m_viewBg->getContentSize().height);
        changeBGHeight(m_viewBg.get());
        const float grow = m_viewBg->getContentSize().height - static_cast<float>(before);
        if (m_listContainer) {
            const Size area = m_listContainer->getContentSize();
            m_listContainer->setContentSize(Size(area.width, area.height + grow));
            m_listContainer->setPositionY(m_listContainer->getPositionY() - grow);
        }
    }
    Scale9Sprite* background = HVRLoadSprite::createScale9Sprite("UI_chat_text.png");
    m_searchBox = EditBox::create(Size(490, 47), background ? background : Scale9Sprite::create());
    if (m_searchBox) {
        m_searchBox->setMaxLength(20);
        m_searchBox->setFont("", 24);
        m_searchBox->setFontColor(Color3B::BLACK);
        m_searchBox->setReturnType(EditBox::KeyboardReturnType::DONE);
        m_searchBox->setInputFlag(EditBox::InputFlag::INITIAL_CAPS_SENTENCE);
        m_searchBox->setText("");
        m_searchBox->setPlaceHolder("");
        if (m_searchNode) m_searchNode->addChild(m_searchBox.get());
    }
    // Null requests leave the list empty. Entries that are not dictionaries are dropped here,
    // which is what makes the unchecked static_casts in onSearchClick and gridAtIndex valid.
    m_all = Array::create();
    if (requests)
        for (Ref* item : *requests)
            if (dynamic_cast<Dictionary*>(item)) m_all->addObject(item);
    // A second array over the same objects, so that a search can empty it without losing the full
    // list.
    m_shown = Array::create();
    for (Ref* item : *m_all) m_shown->addObject(item);

    // Read after the container has grown, so the table covers the added height too.
    const Size area = m_listContainer ? m_listContainer->getContentSize() : Size(600, 600);
    m_table = HVRMultiColumnTableView::create(this, area);
    if (!m_table) return false;
    m_table->setDirection(ScrollView::Direction::VERTICAL);
    m_table->setVerticalFillOrder(TableView::VerticalFillOrder::TOP_DOWN);
    m_table->setMultiColTableViewDelegate(this);
    m_table->setTouchPriority(3);
    if (m_listContainer) m_listContainer->addChild(m_table.get());
    if (m_tip) {
        m_tip->setString(text("107104"));
        m_tip->setVisible(m_all->count() == 0);
    }
    m_table->reloadData();
    return true;
}

void FBAppRequestFriendView::onEnter() {
    HVRBaseDialog::onEnter();
    setTitleName(text("107092"));
    setTouchEnabled(true);
}

void FBAppRequestFriendView::onExit() {
    if (m_waitView) {
        m_waitView->remove();
        m_waitView = nullptr;
    }
    HVRGameController::getInstance()->removeWaitInterface();
    HVRGlobalData::shared()->outsideViewOpen = false;
    setTouchEnabled(false);
    HVRBaseDialog::onExit();
}

bool FBAppRequestFriendView::onTouchBegan(Touch*, Event*) { return true; }

// Both sides pass through upperAscii, so "an" finds "Joanna". An empty query, or a missing search
// box, matches every name and brings the full list back, in the order of m_all.
void FBAppRequestFriendView::onSearchClick(Ref*, Control::EventType) {
    const std::string query = HVRFBFriendDicts::upperAscii(m_searchBox ? m_searchBox->getText() : std::string());
    m_shown->removeAllObjects();
    for (Ref* item : *m_all) {
        const std::string name = HVRDictReader::getString(static_cast<Dictionary*>(item), "fromName");
        if (HVRFBFriendDicts::upperAscii(name).find(query) != std::string::npos) m_shown->addObject(item);
    }
    refresh();
}

void FBAppRequestFriendView::refresh(float) {
    if (m_shown->count() > 0) unschedule(kRefreshKey);
    if (m_table) m_table->reloadData();
    if (m_tip) m_tip->setVisible(m_shown->count() == 0);
}

TableViewCell* FBAppRequestFriendView::gridAtIndex(HVRMultiColumnTableView* table, ssize_t gridIndex) {
    if (gridIndex < 0 || static_cast<size_t>(gridIndex) >= m_shown->count()) return nullptr;
    auto* request = static_cast<Dictionary*>(m_shown->objectAtIndex(static_cast<size_t>(gridIndex)));
    if (auto* cell = dynamic_cast<RequestFriendCell*>(table->dequeueGrid())) {
        // A recycled cell still carries the request of its former row, so it has to be refilled
        // before it is returned.
        cell->setData(request);
        return cell;
    }
    return RequestFriendCell::create(request, m_listContainer.get());
}

// One row per shown request holds only while numberOfGridsInCell returns 1. With two columns, five
// requests would need three rows, not five.
ssize_t FBAppRequestFriendView::numberOfCellsInTableView(HVRMultiColumnTableView*) {
    return static_cast<ssize_t>(m_shown->count());
}

ssize_t FBAppRequestFriendView::numberOfGridsInCell(HVRMultiColumnTableView*) { return 1; }

Size FBAppRequestFriendView::gridSizeForTable(HVRMultiColumnTableView*) { return Size(600, 170); }

SelectorResolver::MenuItemHandler FBAppRequestFriendView::onResolveCCBCCMenuItemSelector(Ref*, const std::string&) {
    return {};
}

// The string is the link to the layout, so renaming the handler there means changing it here too.
// A selector that is not listed gets an empty handler.
SelectorResolver::ControlHandler FBAppRequestFriendView::onResolveCCBCCControlSelector(Ref* target,
                                                                                      const std::string& selectorName) {
    HVR_BIND_SELECTOR_TARGET_CHECK();
    HVR_BIND_CONTROL_SELECTOR("onSearchClick", onSearchClick);
    return {};
}

// A member whose name does not occur in the layout stays null, hence the checks in init before the
// nodes are used.
bool FBAppRequestFriendView::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_listContainer", Node*, m_listContainer);
    HVR_BIND_MEMBER("m_viewBg", Node*, m_viewBg);
    HVR_BIND_MEMBER("m_tip", HVRLabel*, m_tip);
    HVR_BIND_MEMBER("m_searchBtn", ControlButton*, m_searchBtn);
    HVR_BIND_MEMBER("m_searchNode", Node*, m_searchNode);
    HVR_BIND_MEMBER("m_container", Node*, m_container);
    return false;
}
