/*
 * Shows a list of web payment channels for one offer and passes the tapped one to the pay
 * controller. Loading the layout calls back into the dialog to bind its nodes; the backgrounds and
 * list container are then stretched, and only after that is the table built to the container's
 * final size. The table asks the dialog for rows, which are filled from `rechargeChannels`, and
 * reports taps back to it. Dialog and cells each take and give back the same common sheets.
 */
#include "view/dialog/exchange/HVRRechargeDlg.h"

#include "Ext/GUI/CCBLoadFile.h"
#include "Ext/GUI/HVRBindMember.h"
#include "Ext/GUI/HVRLabelBMFont.h"
#include "Ext/HVRLoadSprite.h"
#include "controller/HVRPayController.h"

using namespace engine;

// The keys must run from 1 without gaps, because a row looks up its index plus one. The part
// before the comma also names the picture and is what the pay controller receives.
const std::map<int, std::string> rechargeChannels = {
    {1, "paypal,PayPal"}, {2, "skrill,Skrill"}, {3, "paymaster,Paymaster"}};

namespace {

constexpr int kRechargeSheets[] = {6, 400};

// Accepts a null node, so backgrounds missing from the layout are simply skipped.
void growHeight(Node* node, float by) {
    if (!node) return;
    const Size size = node->getContentSize();
    node->setContentSize(Size(size.width, size.height + by));
}

}  // namespace

HVRRechargeCell* HVRRechargeCell::create() {
    auto* cell = new (std::nothrow) HVRRechargeCell();
    if (!cell) return nullptr;
    const bool made = cell->init();
    if (made) cell->setContentSize(Size(640, 159));
    return autoreleasedOrNull(cell, made);
}

// A non-empty channel doubles as the mark that this cell took the sheets, so a cell that never got
// data gives nothing back.
HVRRechargeCell::~HVRRechargeCell() {
    if (!m_channel.empty())
        for (int sheet : kRechargeSheets) HVRLoadSprite::doResourceByCommonIndex(sheet, false);
}

// The table reuses cells, so this can run many times on one cell, but the sheets are taken only on
// the first call. Channel keys must not be empty, or that first-call test stops working.
void HVRRechargeCell::setData(const std::string& channel, const std::string& name) {
    const bool first = m_channel.empty();
    m_channel = channel;
    m_name = name;
    if (first)
        for (int sheet : kRechargeSheets) HVRLoadSprite::doResourceByCommonIndex(sheet, true);
    refreshView();
}

void HVRRechargeCell::refreshView() {
    // A reused cell still carries the previous row's nodes; without this they would pile up under
    // the new ones.
    removeAllChildren();
    if (Sprite* picture = HVRLoadSprite::createSprite(m_channel + ".png")) {
        picture->setPosition(Vec2(110, 80));
        picture->setScale(0.576f, 0.9f);
        addChild(picture);
    }
    if (HVRLabelBMFont* label = HVRLabelBMFont::create(m_name, "pve_fnt_title.fnt")) {
        label->setAnchorPoint(Vec2(0, 0.5f));
        label->setPosition(Vec2(230, 80));
        addChild(label);
    }
    if (Scale9Sprite* line = HVRLoadSprite::createScale9Sprite("mail_separate3.png")) {
        line->setPreferredSize(Size(640, 4));
        line->setPosition(Vec2(320, 3));
        addChild(line);
    }
    if (Sprite* arrow = HVRLoadSprite::createSprite("UI_world_Arrow.png")) {
        arrow->setPosition(Vec2(580, 80));
        addChild(arrow);
    }
}

HVRRechargeDlg* HVRRechargeDlg::create(HVRGoldExchangeItem* offer, const std::string& uid) {
    auto* dialog = new (std::nothrow) HVRRechargeDlg();
    if (!dialog) return nullptr;
    return autoreleasedOrNull(dialog, dialog->init(offer, uid));
}

HVRRechargeDlg::~HVRRechargeDlg() {
    // The table holds plain pointers to this dialog, so they are cleared in case something else
    // keeps the table alive longer.
    if (m_table) {
        m_table->setDataSource(nullptr);
        m_table->setDelegate(nullptr);
    }
    for (int sheet : kRechargeSheets) HVRLoadSprite::doResourceByCommonIndex(sheet, false);
}

bool HVRRechargeDlg::init(HVRGoldExchangeItem* offer, const std::string& uid) {
    if (!offer || !HVRBaseDialog::init()) return false;
    m_offer = offer;
    m_uid = uid;
    for (int sheet : kRechargeSheets) HVRLoadSprite::doResourceByCommonIndex(sheet, true);
    Node* layout = CCBLoadFile(kLayout, this, this);
    // The list container is the one bound node the dialog cannot do without; the backgrounds are
    // optional.
    if (!layout || !m_listContainer) return false;
    setContentSize(layout->getContentSize());
    if (m_buildBG) {
        const float before = m_buildBG->getContentSize().height;
        changeBGHeight(m_buildBG.get());
        // The growth is cut to whole units: from 800 to 950.6 the other nodes grow by 150, not
        // 150.6.
        const float grow = static_cast<float>(static_cast<int>(m_buildBG->getContentSize().height - before));
        growHeight(m_bg.get(), grow);
        growHeight(m_bg1.get(), grow);
        growHeight(m_listContainer.get(), grow);
    }
    // The view size is read once here, so the container must already have its final height.
    m_table = TableView::create(this, m_listContainer->getContentSize());
    if (!m_table) return false;
    m_table->setDirection(ScrollView::Direction::VERTICAL);
    m_table->setVerticalFillOrder(TableView::VerticalFillOrder::TOP_DOWN);
    m_table->setDelegate(this);
    m_listContainer->addChild(m_table.get());
    m_table->reloadData();
    return true;
}

Size HVRRechargeDlg::tableCellSizeForIndex(TableView*, ssize_t) { return Size(kCellWidth, kCellHeight); }

Size HVRRechargeDlg::cellSizeForTable(TableView*) { return Size(kCellWidth, kCellHeight); }

TableViewCell* HVRRechargeDlg::tableCellAtIndex(TableView* table, ssize_t index) {
    if (index < 0 || index >= numberOfCellsInTableView(table)) return nullptr;
    // The cast also turns an empty reuse queue into null, and then a new cell is made.
    auto* cell = dynamic_cast<HVRRechargeCell*>(table->dequeueCell());
    if (!cell) cell = HVRRechargeCell::create();
    auto entry = rechargeChannels.find(static_cast<int>(index) + 1);
    if (!cell || entry == rechargeChannels.end()) return cell;
    const size_t comma = entry->second.find(',');
    // Row 0 looks up key 1, "paypal,PayPal": the comma is at 6, so the key is "paypal" and the
    // name starts at 7, "PayPal". An entry without a comma is used whole as the key, with an empty
    // name.
    cell->setData(entry->second.substr(0, comma), comma == std::string::npos ? "" : entry->second.substr(comma + 1));
    return cell;
}

ssize_t HVRRechargeDlg::numberOfCellsInTableView(TableView*) { return static_cast<ssize_t>(rechargeChannels.size()); }

void HVRRechargeDlg::tableCellTouched(TableView*, TableViewCell* touched) {
    auto* cell = dynamic_cast<HVRRechargeCell*>(touched);
    if (!cell || !m_offer) return;
    // The channel comes from the touched cell itself, so no row index is needed here.
    HVRPayController::getInstance()->paynib(m_offer->id, m_offer->dollar, m_offer->goldDoller, m_uid,
                                            cell->getChannel());
}

SelectorResolver::MenuItemHandler HVRRechargeDlg::onResolveCCBCCMenuItemSelector(Ref*, const std::string&) {
    return {};
}

SelectorResolver::ControlHandler HVRRechargeDlg::onResolveCCBCCControlSelector(Ref*, const std::string&) { return {}; }

bool HVRRechargeDlg::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_listContainer", Node*, m_listContainer);
    HVR_BIND_MEMBER("m_buildBG", Scale9Sprite*, m_buildBG);
    HVR_BIND_MEMBER("m_bg", Scale9Sprite*, m_bg);
    HVR_BIND_MEMBER("m_bg1", Scale9Sprite*, m_bg1);
    return false;
}
