/*
 * Fills a scrolling dialog with the level table of a building: a header row, one row per level
 * with the current level marked, and a description above the table. init loads the layout and
 * prepares the list and two empty nodes, one for backgrounds and one for labels; updateInfo draws
 * the content each time the dialog is entered. It takes the level text from the building's record
 * or, when the show type is not negative, from the type's properties, and analyzeInfo turns that
 * text into rows and returns their height. getRowTexts reads the texts back through the tags and
 * row starts that analyzeInfo leaves behind.
 */
#include "view/dialog/building/HVRBuildingInfoMoreDlg.h"

#include <algorithm>
#include <vector>

#include "Ext/GUI/CCBLoadFile.h"
#include "Ext/GUI/HVRBindMember.h"
#include "Ext/GUI/HVRLabel.h"
#include "Ext/HVRCommonUtils.h"
#include "Ext/HVRLoadSprite.h"
#include "Ext/HVRNumberText.h"
#include "controller/HVRBuildingController.h"
#include "controller/HVRMainScreenSeam.h"
#include "model/HVRLevelInformation.h"
#include "model/HVRPlayerInfo.h"
#include "model/HVRRecordHelpers.h"

using namespace engine;

namespace {

using HVRRecordHelpers::text;

// Building types without the three trailing digits of a full building id. isType multiplies the
// first two by 1000 before comparing, while kResearchType is compared directly with an id that is
// itself a type.
constexpr int kWatchTowerType = 417000;
constexpr int kMarchType = 427000;
constexpr int kResearchType = 403000;

// The number part of an item in thousands; a part that is no number reads 0.
std::string thousands(const std::string& part) { return CC_CMDITOA(HVRRecordHelpers::parseInt(part)); }

// The anchor is the top left corner, so y is the upper edge of the row and the height grows
// downwards from it. Null when the frame gives no sprite.
Scale9Sprite* rowBackground(const char* frame, float width, float height, float x, float y) {
    Scale9Sprite* sprite = HVRLoadSprite::createScale9Sprite(frame);
    if (!sprite) return nullptr;
    sprite->setAnchorPoint(Vec2(0, 1));
    sprite->setPreferredSize(Size(width, height));
    sprite->setPosition(x, y);
    return sprite;
}

// The drawn height of a label: its height by its renderer's y scale.
float drawnHeight(const HVRLabel* label) { return label->getContentSize().height * label->getOriginScaleY(); }

}  // namespace

// Null when the allocation or init fails.
HVRBuildingInfoMoreDlg* HVRBuildingInfoMoreDlg::create(int buildId, bool flag, int showType) {
    auto* dialog = new (std::nothrow) HVRBuildingInfoMoreDlg();
    if (!dialog) return nullptr;
    return autoreleasedOrNull(dialog, dialog->init(buildId, flag, showType));
}

HVRBuildingInfoMoreDlg::~HVRBuildingInfoMoreDlg() = default;

bool HVRBuildingInfoMoreDlg::init(int buildId, bool flag, int showType) {
    if (!HVRBaseDialog::init()) return false;
    // The title set here comes from the building's record; with a show type of 0 or more,
    // updateInfo replaces it with the name of the type.
    const std::string name = text(HVRBuildingController::getInstance()->getFunbuildById(buildId).name);
    if (auto* screen = HVRMainScreenSeam::current()) screen->setPopupTitleName(name);
    m_buildId = buildId;
    m_showType = showType;
    m_flag = flag;
    Node* root = CCBLoadFile(kLayout, this, this);
    if (!root) return false;
    setContentSize(root->getContentSize());

    // The background and the list grow by the same whole number of units. This has to happen
    // before the scroll view is made, because that takes its size from the list.
    const int extra = static_cast<int>(getExtendHeight());
    for (Node* node : {static_cast<Node*>(m_viewBg.get()), m_infoList.get()}) {
        if (!node) continue;
        const Size size = node->getContentSize();
        node->setContentSize(Size(size.width, size.height + extra));
    }
    if (m_viewBg) m_viewBg->setPreferredSize(m_viewBg->getContentSize());

    const Size listSize = m_infoList ? m_infoList->getContentSize() : Size();
    m_scrollView = ScrollView::create(listSize);
    m_scrollView->setDirection(ScrollView::Direction::VERTICAL);
    if (m_infoList) m_infoList->addChild(m_scrollView.get());
    // Neither node has a parent yet; analyzeInfo puts them into the scroll container once their
    // content is complete.
    m_bgNode = Node::create();
    m_textNode = Node::create();
    return true;
}

// True when the id is the type followed by any three digits: 417000012 less 417000 * 1000 leaves
// 12 and matches, 417001000 leaves 1000 and does not. The product is formed in long long so that a
// large type cannot overflow.
bool HVRBuildingInfoMoreDlg::isType(int type) const {
    const long long offset = static_cast<long long>(m_buildId) - static_cast<long long>(type) * 1000;
    return offset >= 0 && offset <= 999;
}

void HVRBuildingInfoMoreDlg::updateInfo() {
    // Entered again (back from a view above it): the table is drawn afresh, not twice.
    if (m_scrollView) m_scrollView->getContainer()->removeAllChildren();
    // Both nodes outlive the clearing of the container, so their own children must be removed too.
    // Being detached by then, they can be added to the container again.
    m_bgNode->removeAllChildren();
    m_textNode->removeAllChildren();
    m_descBox = nullptr;

    // Stays -1 when a type is shown instead of a building, and then no row is marked as the
    // current level.
    m_curLevel = -1;
    std::string descriptionKey;
    int height = 0;
    HVRBuildingController* city = HVRBuildingController::getInstance();
    const Size listSize = m_infoList ? m_infoList->getContentSize() : Size();
    // A negative show type means m_buildId is a full building id with a record and a level;
    // otherwise the id is used as a type to look up the name and the level text.
    if (m_showType < 0) {
        const HVRFunBuildInfo record = city->getFunbuildById(m_buildId);
        m_curLevel = record.level;
        descriptionKey = record.description;
        height = analyzeInfo(record.information);
    } else {
        const std::string type = std::to_string(m_buildId);
        if (auto* screen = HVRMainScreenSeam::current()) screen->setPopupTitleName(HVRCommonUtils::getNameById(type, 0));
        const std::string levelText = HVRCommonUtils::getPropById(type, "information");
        if (m_buildId == kResearchType) {
            HVRLabel* label = HVRLabel::create(text("102078"), 24, Size(480, 0), TextHAlignment::CENTER,
                                               TextVAlignment::CENTER);
            if (label) {
                label->setColor(Color3B::WHITE);
                const int width = static_cast<int>(label->getContentSize().width * label->getOriginScaleX());
                label->setPosition((listSize.width - width) / 2, static_cast<int>(listSize.height / 2 - 100));
                m_scrollView->getContainer()->addChild(label);
            }
            // Without a table, the height is chosen so that the note sits at half of it: a list
            // 700 high gives 500, with the note at 250.
            height = static_cast<int>(listSize.height - 200);
        } else {
            height = analyzeInfo(levelText);
        }
        descriptionKey = city->getFunbuildById(m_buildId).description;
    }

    int contentHeight = height;
    if (!descriptionKey.empty()) {
        m_descBox = HVRLoadSprite::createScale9Sprite("cell_bg_6.png");
        if (m_descBox) {
            m_descBox->setAnchorPoint(Vec2(0.5f, 0.5f));
            m_descBox->setPreferredSize(Size(620, 80));
            m_descBox->setPosition(10, height + 20);
            // Order -1 keeps the box behind the table nodes, which are added with the default
            // order.
            m_scrollView->getContainer()->addChild(m_descBox.get(), -1);
            HVRLabel* label = HVRLabel::create("    " + text(descriptionKey), 20, Size(600, 0), TextHAlignment::LEFT,
                                               TextVAlignment::TOP);
            if (label) {
                label->setAnchorPoint(Vec2(0.5f, 0.5f));
                label->setColor(Color3B::WHITE);
                label->setPosition(320, 40);
                m_descBox->addChild(label);
            }
        }
        // The description takes 100 units above the table, so a table of 300 makes a content
        // height of 400. Without a description key the content is just the table.
        contentHeight = height + 100;
    }
    m_scrollView->setContainerSize(Size(listSize.width, contentHeight));
    // Lines up the top of the content with the top of the view, as offsets count from the bottom:
    // a view of 600 with content of 900 needs -300, with content of 400 it needs 200.
    m_scrollView->setContentOffset(Vec2(0, listSize.height - contentHeight), false);
}

// The first part of an item is a text key and the others are numbers put into that text. An item
// with no parts or more than three gives an empty string.
std::string HVRBuildingInfoMoreDlg::itemText(const std::vector<std::string>& parts) const {
    switch (parts.size()) {
    case 1:
        return text(parts[0]);
    case 2:
        // For this key the second part holds two text keys joined by "_", and the player's shili
        // chooses one: 1 takes the first, any other value the second. Unless there are exactly
        // two, the part is treated as a number like the rest.
        if (isType(kMarchType) && parts[0] == "102263") {
            const std::vector<std::string> names = HVRRecordHelpers::split(parts[1], "_");
            if (names.size() == 2) return text(HVRRecordHelpers::ownPlayer().shili == 1 ? names[0] : names[1]);
        }
        return text(parts[0], {thousands(parts[1])});
    case 3:
        return text(parts[0], {thousands(parts[1]), thousands(parts[2])});
    default:
        return std::string();
    }
}

// Makes a header text that is too wide fit its column. More than 28 units over, it is squeezed
// sideways and lineY stays, as the height does not change; up to 28 over, the font shrinks and
// lineY is set anew.
void HVRBuildingInfoMoreDlg::fitHeaderLabel(HVRLabel* label, unsigned columnWidth, int& lineY) {
    if (!label) return;
    const int width = static_cast<int>(label->getContentSize().width);
    const long long column = columnWidth;
    if (width > column + 28) {
        const double scale = static_cast<double>(column + 28) / width;
        // Never narrower than half: in a column of 100, a width of 160 gets 128 / 160 = 0.8, while
        // 300 would get 0.43 and is held at 0.5.
        label->setScaleX(static_cast<float>(std::max(scale, 0.5)));
    } else if (width > column) {
        const float before = drawnHeight(label);
        // One font step for each full 11 units of excess, by integer division: 22 over takes off
        // 2, 10 over takes off nothing. The old height is read first because the new one is
        // derived from it by the ratio of the font sizes.
        const float size = std::max(label->getFontSize() - static_cast<float>((width - column) / 11), kLeastFontSize);
        label->setFontSize(size);
        lineY = static_cast<int>(before * size / kHeaderFontSize + 5);
    }
}

// Draws the table from y 0 downwards, y being the upper edge of the current row, and returns the
// total height. Row 0 is the header, and the index of each later row is the level it describes.
int HVRBuildingInfoMoreDlg::analyzeInfo(const std::string& levelText) {
    const HVRLevelInformation table(levelText);
    const bool watchTower = isType(kWatchTowerType);
    m_firstW = kFirstColumnWidth;
    m_colW = 0;
    m_rowFirstLabel.clear();
    size_t columnCount = 0;
    int y = 0;
    int total = 0;
    int labelIndex = 0;
    std::vector<HVRLabel*> rowLabels;
    for (size_t i = 0; i < table.rowCount(); ++i) {
        const HVRLevelInformation::Row& row = *table.row(i);
        columnCount = row.size();
        if (columnCount == 1)
            m_firstW = kTableWidth;
        else
            m_colW = (kTableWidth - m_firstW) / static_cast<unsigned>(columnCount - 1);
        const int firstW = static_cast<int>(m_firstW);
        const int colW = static_cast<int>(m_colW);
        // Starts one column too far left because x advances after the first column as well; column
        // 1 then begins at firstW + 5 and column 2 at firstW + 5 + colW.
        int x = firstW + 5 - colW;
        int rowH = 0;
        rowLabels.clear();
        // Recorded before the row's labels are made, so a row without labels has the same start as
        // the next one.
        m_rowFirstLabel.push_back(labelIndex);
        for (size_t j = 0; j < columnCount; ++j) {
            int lineY = 0;
            for (const HVRLevelInformation::Item& item : row[j]) {
                const std::string content = itemText(item);
                const int headerLift = i == 0 ? 10 : 0;
                HVRLabel* label = nullptr;
                if (j == 0) {
                    label = HVRLabel::create(content, 20, Size(static_cast<float>(firstW), 0), TextHAlignment::CENTER,
                                             TextVAlignment::CENTER);
                    if (label) {
                        label->setAnchorPoint(Vec2(0.5f, 1));
                        label->setPosition(firstW / 2, y - lineY + headerLift);
                    }
                } else if (watchTower && j == 2) {
                    // The third column of this type has a fixed place and width, 25 units right of
                    // its separator at x 200, instead of the even column width.
                    label = HVRLabel::create(content, kHeaderFontSize, Size(330, 0), TextHAlignment::LEFT,
                                             TextVAlignment::CENTER);
                    if (label) {
                        label->setAnchorPoint(Vec2(0, 1));
                        label->setPosition(225, y - lineY + 10);
                    }
                } else {
                    label = HVRLabel::create(content, kHeaderFontSize, Size(static_cast<float>(colW - 20), 0),
                                             TextHAlignment::LEFT, TextVAlignment::CENTER);
                    if (label) {
                        label->setAnchorPoint(Vec2(0, 1));
                        label->setPosition(x, y - lineY + headerLift);
                    }
                }
                // A label that could not be made uses up neither a tag nor height, so the tags
                // stay without gaps.
                if (!label) continue;
                label->setColor(Color3B::WHITE);
                lineY += static_cast<int>(drawnHeight(label)) + 5;
                label->setTag(labelIndex++);
                m_textNode->addChild(label);
                rowLabels.push_back(label);
                // Must come before rowH is updated, since a smaller font changes lineY.
                if (i == 0 && j != 0) fitHeaderLabel(label, m_colW, lineY);
                rowH = std::max(rowH, lineY);
            }
            x += colW;
        }
        // Removes the gap after the last label of the tallest cell: two labels drawn 24 high give
        // 29 + 29 - 5 = 53, and the row then takes 63.
        if (rowH != 0) rowH -= 5;

        Scale9Sprite* background = nullptr;
        // Level 5 marks the row with index 5. The lower bound of 1 keeps the header from being
        // marked.
        if (m_curLevel >= 1 && static_cast<size_t>(m_curLevel) == i)
            background = rowBackground("cell_bg_8_3.png", 620, rowH + 10, 0, y);
        else if (i == 0)
            background = rowBackground("title_blue_1.png", 640, 60, -10, y + 25);
        else
            background = rowBackground(i % 2 == 1 ? "cell_bg_8_1.png" : "cell_bg_8_2.png", 620, rowH + 10, 0, y);
        if (background) m_bgNode->addChild(background);

        // The row is 10 higher than its text, so moving the labels down by 5 leaves equal space
        // above and below.
        for (HVRLabel* label : rowLabels) label->setPositionY(label->getPositionY() - 5);
        total += rowH + 10;
        y = -total;
    }

    // The separators follow the column count of the last row; one column or none gives no
    // separator.
    for (size_t c = 1; c < columnCount; ++c) {
        Scale9Sprite* line = HVRLoadSprite::createScale9Sprite("decorate_xian_1.png");
        if (!line) continue;
        // The strip is laid out horizontally and then turned by 90 degrees, so its width becomes
        // its length: starting at y 15, total + 15 units reach down to the end of the last row.
        line->setPreferredSize(Size(static_cast<float>(total + 15), 2));
        line->setAnchorPoint(Vec2(0, 0));
        line->setRotation(90);
        const float lx = c == 1 ? m_firstW : m_firstW + static_cast<float>((c - 1) * m_colW);
        if (watchTower)
            line->setPosition(c == 2 ? Vec2(200, 0) : Vec2(lx - 15, 10));
        else
            line->setPosition(lx, 15);
        m_bgNode->addChild(line);
    }

    const Size listSize = m_infoList ? m_infoList->getContentSize() : Size();
    const float x0 = static_cast<float>(static_cast<int>((listSize.width - kTableWidth) / 2));
    // Lifts both nodes by the full height, so rows drawn at 0 down to -total fill the container
    // from total down to 0.
    m_bgNode->setPosition(x0, static_cast<float>(total));
    m_textNode->setPosition(x0, static_cast<float>(total));
    m_scrollView->getContainer()->addChild(m_bgNode.get());
    m_scrollView->getContainer()->addChild(m_textNode.get());
    return total;
}

std::vector<std::vector<std::string>> HVRBuildingInfoMoreDlg::getRowTexts() const {
    std::vector<std::vector<std::string>> rows(m_rowFirstLabel.size());
    for (Node* child : m_textNode->getChildren()) {
        auto* label = dynamic_cast<HVRLabel*>(child);
        if (!label) continue;
        // The row whose first label comes last at or before this one.
        size_t row = 0;
        while (row + 1 < m_rowFirstLabel.size() && m_rowFirstLabel[row + 1] <= label->getTag()) ++row;
        if (row < rows.size()) rows[row].push_back(label->getString());
    }
    return rows;
}

void HVRBuildingInfoMoreDlg::onEnter() {
    HVRBaseDialog::onEnter();
    // Drawing here and not in init means that the record, and with it the level, is read again on
    // every entry.
    updateInfo();
}

void HVRBuildingInfoMoreDlg::onExit() { HVRBaseDialog::onExit(); }

// Both members stay null if the layout does not name them, which is why they are tested before use
// elsewhere.
bool HVRBuildingInfoMoreDlg::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_infoList", Node*, m_infoList);
    HVR_BIND_MEMBER("m_viewBg", Scale9Sprite*, m_viewBg);
    return false;
}
