/*
 * Shows the how-to-play guide as a table whose rows come from one database group, with a panel
 * that unrolls when the dialog opens. The dialog loads the group in init, counts it, and serves as
 * the table's data source, answering row heights from a cache and row views from recycled cells. A
 * cell looks its item up by row index and rearranges itself as a heading or a paragraph. The group
 * is shared: the dialog retains it and the cells keep a bare pointer. The rows are loaded in
 * onEnter, while a repeating timer started in init drives the unrolling.
 */
#include "view/dialog/HVRHowToPlayDlg.h"

#include <cmath>

#include "Ext/GUI/CCBLoadFile.h"
#include "Ext/GUI/HVRBindMember.h"
#include "Ext/GUI/HVRLabelTTF.h"
#include "Ext/HVRLoadSprite.h"
#include "Ext/HVRXMLParser.h"
#include "controller/HVRDialogController.h"
#include "controller/HVRLocalController.h"
#include "controller/HVRMainScreenSeam.h"
#include "model/HVRDictReader.h"
#include "model/HVRRecordHelpers.h"

using namespace engine;

namespace {

using HVRRecordHelpers::text;

constexpr const char* kGroup = "howtoPlay";
constexpr const char* kAnimKey = "HVRHowToPlayDlg::HTPAnim";
constexpr int kFirstItemId = 9300;
constexpr int kPictureTag = 0;

std::string levelOf(Dictionary* item) { return HVRDictReader::getString(item, "level"); }

}  // namespace

// --- the row ---

HVRHowToPlayCell* HVRHowToPlayCell::create(int index, Dictionary* group) {
    auto* cell = new (std::nothrow) HVRHowToPlayCell();
    if (!cell) return nullptr;
    return autoreleasedOrNull(cell, cell->init(index, group));
}

HVRHowToPlayCell::~HVRHowToPlayCell() = default;

// Item ids run on from 9300, so row 5 reads key "9305". The sum is made in long long so that a
// large index cannot overflow int. A missing key or an entry that is not a dictionary gives null.
Dictionary* HVRHowToPlayCell::itemOf(Dictionary* group, int index) {
    if (!group || index < 0) return nullptr;
    return dynamic_cast<Dictionary*>(group->objectForKey(std::to_string(kFirstItemId + static_cast<long long>(index))));
}

bool HVRHowToPlayCell::init(int index, Dictionary* group) {
    if (!CCTableViewTouchIFCell::init()) return false;
    if (!CCBLoadFile(kLayout, this, this)) return false;
    // The fixed width has to be set before setData, which reads the label's height to size the
    // stripe and place the text.
    if (m_contextText) m_contextText->setDimensions(Size(kTextWidth, 0));
    setContentSize(Size(640, 130));
    // setData finds its item through m_group, so the pointer is stored first. A recycled cell
    // keeps it and needs just a new index.
    m_group = group;
    setData(index);
    return true;
}

// Fills the cell for a row, both when new and when the table reuses it. For that reason each
// branch sets the visibility of both nodes instead of relying on what the previous row left
// behind.
void HVRHowToPlayCell::setData(int index) {
    Dictionary* item = itemOf(m_group, index);
    const std::string level = levelOf(item);
    const std::string content = text(HVRDictReader::getString(item, "content"));
    if (level == "1") {
        if (m_titleText) m_titleText->setString(content);
        if (m_titleNode) m_titleNode->setVisible(true);
        if (m_contextNode) m_contextNode->setVisible(false);
        return;
    }
    if (level != "2") return;
    if (m_contextText) m_contextText->setString(content);
    if (m_contextNode) m_contextNode->setVisible(true);
    if (m_titleNode) m_titleNode->setVisible(false);

    // The row's place in its section: rows passed, going back, before a heading.
    int place = 0;
    // With a heading at row 0, row 1 gets place 0 and no stripe, and row 2 gets place 1 and a
    // stripe. The count restarts after each heading, so a section's first paragraph is plain.
    for (int before = index - 1; before >= 0; --before) {
        if (levelOf(itemOf(m_group, before)) == "1") break;
        ++place;
    }
    if (m_bg) m_bg->setVisible(place % 2 == 1);

    const float textHeight = m_contextText ? m_contextText->getContentSize().height : 0;
    const std::string image = HVRDictReader::getString(item, "image");
    // A recycled cell may still carry the picture of its former row. Removing it by tag keeps
    // pictures from piling up, also when the new row has none.
    if (m_contextNode) m_contextNode->removeChildByTag(kPictureTag);
    if (!image.empty()) {
        Sprite* picture = HVRLoadSprite::createSprite(image + ".png");
        const float pictureHeight = picture ? picture->getContentSize().height : 0;
        if (picture && m_contextNode) {
            picture->setTag(kPictureTag);
            picture->setAnchorPoint(Vec2(0.5f, 0));
            picture->setPosition(320, 35);
            picture->setVisible(true);
            m_contextNode->addChild(picture);
        }
        // The picture stands at y 35, so the text starts 20 above its top edge. With a picture 200
        // high and text 57 high, the text goes to y 255 and the stripe becomes 317 high. A picture
        // that fails to load counts as height 0.
        if (m_contextText) m_contextText->setPositionY(pictureHeight + 55);
        if (m_bg) m_bg->setContentSize(Size(m_bg->getContentSize().width, textHeight + pictureHeight + 60));
    } else {
        if (m_bg) m_bg->setContentSize(Size(m_bg->getContentSize().width, textHeight + 40));
        if (m_contextText) m_contextText->setPositionY(20);
    }
}

// The cell claims no touch, so the moved and ended handlers have nothing to do.
bool HVRHowToPlayCell::onTouchBegan(Touch*, Event*) { return false; }
void HVRHowToPlayCell::onTouchMoved(Touch*, Event*) {}
void HVRHowToPlayCell::onTouchEnded(Touch*, Event*) {}

void HVRHowToPlayCell::onEnter() {
    CCTableViewTouchIFCell::onEnter();
    setTouchEnabled(true);
}

void HVRHowToPlayCell::onExit() {
    setTouchEnabled(false);
    CCTableViewTouchIFCell::onExit();
}

SelectorResolver::MenuItemHandler HVRHowToPlayCell::onResolveCCBCCMenuItemSelector(Ref*, const std::string&) {
    return {};
}

SelectorResolver::ControlHandler HVRHowToPlayCell::onResolveCCBCCControlSelector(Ref*, const std::string&) { return {}; }

bool HVRHowToPlayCell::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_titleNode", Node*, m_titleNode);
    HVR_BIND_MEMBER("m_contextNode", Node*, m_contextNode);
    HVR_BIND_MEMBER("m_titleText", HVRLabelTTF*, m_titleText);
    HVR_BIND_MEMBER("m_contextText", HVRLabelTTF*, m_contextText);
    HVR_BIND_MEMBER("m_bg", Scale9Sprite*, m_bg);
    HVR_BIND_MEMBER("m_line", Scale9Sprite*, m_line);
    HVR_BIND_MEMBER("m_image", Scale9Sprite*, m_image);
    return false;
}

// --- the dialog ---

HVRHowToPlayDlg* HVRHowToPlayDlg::create() {
    auto* dialog = new (std::nothrow) HVRHowToPlayDlg();
    if (!dialog) return nullptr;
    return autoreleasedOrNull(dialog, dialog->init());
}

// The table holds bare pointers to this dialog as data source and delegate. They are cleared here
// because another holder, such as its parent node, may keep the table alive a little longer.
HVRHowToPlayDlg::~HVRHowToPlayDlg() {
    if (m_tableView) {
        m_tableView->setDataSource(nullptr);
        m_tableView->setDelegate(nullptr);
    }
}

bool HVRHowToPlayDlg::init() {
    if (!HVRBaseDialog::init()) return false;
    HVRXMLParser* database = HVRLocalController::shared()->DBXMLManager();
    m_group = database ? database->getGroupByKey(kGroup) : Dictionary::create();
    // The count and the emptied height cache come before the table is created, since the table
    // asks this dialog for both.
    m_rowCount = static_cast<int>(m_group->count());
    m_heights.clear();

    Node* root = CCBLoadFile(kLayout, this, this);
    if (!root) return false;
    m_winSize = Director::getInstance()->getWinSize();
    root->setContentSize(Size(m_winSize.width, m_winSize.height - 140));
    if (m_bg) m_bg->setContentSize(Size(m_winSize.width + 2, m_winSize.height - 140));
    setContentSize(m_winSize);

    if (m_list) {
        // The list's position is worked out from the height just set. In a window 960 high the
        // list is 560 high and starts at y 440.
        m_list->setContentSize(Size(m_list->getContentSize().width, m_winSize.height - 400));
        m_list->setPositionY(m_list->getContentSize().height - 120);
    }
    if (m_bottom) m_bottom->setPositionY(-122);

    m_tableView = TableView::create(this, m_list ? m_list->getContentSize() : Size());
    m_tableView->setDelegate(this);
    m_tableView->setDirection(ScrollView::Direction::VERTICAL);
    m_tableView->setVerticalFillOrder(TableView::VerticalFillOrder::TOP_DOWN);
    m_tableView->setTouchPriority(1);
    m_tableView->setTag(kTableTag);
    if (m_list) m_list->addChild(m_tableView.get());

    // The panel starts at 240 high, after the full size set above, and HTPAnim grows it from
    // there. The first step comes after half a second, then one every 0.1 seconds.
    if (m_bg) m_bg->setPreferredSize(Size(640, 240));
    schedule([this](float dt) { HTPAnim(dt); }, 0.1f, Scheduler::REPEAT_FOREVER, 0.5f, kAnimKey);
    return true;
}

// From 240 the panel passes 340, 440 and so on to 840, and the seventh step reaches 940, which
// ends the run. The last step then sets exact final places, because steps of 100 rarely land on
// them: in a window 960 high the panel ends at 820, the list at -120 and the bottom at -680.
void HVRHowToPlayDlg::HTPAnim(float) {
    if (!m_bg) {
        unschedule(kAnimKey);
        return;
    }
    const float height = m_bg->getPreferredSize().height + 100;
    if (m_list) m_list->setPositionY(m_list->getPositionY() - 100);
    if (m_bottom) m_bottom->setPositionY(m_bottom->getPositionY() - 100);
    m_bg->setPreferredSize(Size(640, height));
    if (height >= 850) {
        m_bg->setPreferredSize(Size(640, m_winSize.height - 140));
        if (m_list) m_list->setPositionY(-120);
        if (m_bottom) m_bottom->setPositionY(280 - m_winSize.height);
        unschedule(kAnimKey);
    }
}

// The height is estimated from the text and the picture without building a cell, then cached. A
// level other than "1" or "2" gives a row of height 0.
int HVRHowToPlayDlg::rowHeight(ssize_t index) {
    const auto cached = m_heights.find(index);
    if (cached != m_heights.end()) return cached->second;
    Dictionary* item = HVRHowToPlayCell::itemOf(m_group.get(), static_cast<int>(index));
    const std::string level = levelOf(item);
    double height = 0;
    if (level == "1") {
        height = 90;
    } else if (level == "2") {
        const size_t bytes = text(HVRDictReader::getString(item, "content")).size();
        // The estimate counts bytes, not characters, at 38.3 to a line. A text of 100 bytes gives
        // 3 lines, so 3 * 28.5 + 40 = 125.5, kept as 125. With a picture 200 high it is 85.5 + 200
        // + 90 = 375.5, kept as 375.
        const double lines = std::ceil(static_cast<double>(bytes) / 38.3);
        height = lines * 28.5 + 40;
        const std::string image = HVRDictReader::getString(item, "image");
        if (!image.empty()) {
            Sprite* picture = HVRLoadSprite::createSprite(image + ".png");
            height = lines * 28.5 + (picture ? picture->getContentSize().height : 0) + 90;
        }
    }
    const int kept = HVRRecordHelpers::truncToInt(height);
    m_heights[index] = kept;
    return kept;
}

Size HVRHowToPlayDlg::tableCellSizeForIndex(TableView*, ssize_t idx) {
    return Size(640, static_cast<float>(rowHeight(idx)));
}

Size HVRHowToPlayDlg::cellSizeForTable(TableView*) { return Size(640, 80); }

TableViewCell* HVRHowToPlayDlg::tableCellAtIndex(TableView* table, ssize_t idx) {
    if (idx < 0 || idx >= m_rowCount) return nullptr;
    // Requesting the last row hides the bottom sprite, and requesting another row shows it again,
    // so the sprite follows the row the table asked for most recently.
    if (m_bottom) m_bottom->setVisible(idx != m_rowCount - 1);
    if (auto* cell = dynamic_cast<HVRHowToPlayCell*>(table ? table->dequeueCell() : nullptr)) {
        cell->setData(static_cast<int>(idx));
        return cell;
    }
    return HVRHowToPlayCell::create(static_cast<int>(idx), m_group.get());
}

ssize_t HVRHowToPlayDlg::numberOfCellsInTableView(TableView*) { return m_rowCount; }

// The touch has to be claimed here for onTouchEnded to receive it and test the closing strip.
bool HVRHowToPlayDlg::onTouchBegan(Touch*, Event*) { return true; }
void HVRHowToPlayDlg::onTouchMoved(Touch*, Event*) {}

void HVRHowToPlayDlg::onTouchEnded(Touch* touch, Event*) {
    if (touch && touch->getLocation().y < kCloseStripHeight) closeSelf();
}

void HVRHowToPlayDlg::onCloseClick(Ref*, Control::EventType) { closeSelf(); }

void HVRHowToPlayDlg::onEnter() {
    setTouchEnabled(true);
    HVRBaseDialog::onEnter();
    // The rows load when the guide shows; their heights are asked for in index order then.
    m_tableView->reloadData();
    if (auto* screen = HVRMainScreenSeam::current()) screen->setPopupTitleName(text("101216"));
}

void HVRHowToPlayDlg::onExit() {
    setTouchEnabled(false);
    // Stops the unrolling if the dialog leaves before the last step. The key must be the one used
    // in init.
    unschedule(kAnimKey);
    HVRBaseDialog::onExit();
}

SelectorResolver::MenuItemHandler HVRHowToPlayDlg::onResolveCCBCCMenuItemSelector(Ref*, const std::string&) {
    return {};
}

SelectorResolver::ControlHandler HVRHowToPlayDlg::onResolveCCBCCControlSelector(Ref*, const std::string&) { return {}; }

bool HVRHowToPlayDlg::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_list", Node*, m_list);
    HVR_BIND_MEMBER("m_bg", Scale9Sprite*, m_bg);
    HVR_BIND_MEMBER("m_bottom", Sprite*, m_bottom);
    return false;
}
