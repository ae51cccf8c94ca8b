/*
 * Lets the player pick a game language, turn chat translation on or off per item, or pick a
 * national flag. The view holds row texts "0" and "1", its table turns them into blocks, and each
 * block fills itself with small cells that handle their own taps. A language or flag tap passes
 * through a yes/no dialog before touchEvent acts, while a translation switch flips at once in
 * UserDefault. Languages and flags travel as decimal index texts into the static tables, so a
 * number must mean the same entry in all columns. Block heights are worked out twice, in rowHeight
 * for the table and in the fill methods for the background, and the two must be changed together.
 */
#include "view/dialog/setting/LanguageSettingView.h"

#include <cmath>
#include <cstdlib>

#include "Ext/GUI/CCBLoadFile.h"
#include "Ext/GUI/HVRBindMember.h"
#include "Ext/GUI/HVRCommonUtilsVisual.h"
#include "Ext/GUI/HVRLabel.h"
#include "Ext/GUI/HVRTouchUtils.h"
#include "Ext/HVRCityNotifications.h"
#include "Ext/HVRCommonUtils.h"
#include "Ext/HVRLoadSprite.h"
#include "Ext/HVRNotificationCenter.h"
#include "Ext/HVRXMLParser.h"
#include "command/LoginCommands.h"
#include "command/PlayerCityCommands.h"
#include "controller/HVRDialogController.h"
#include "controller/HVRLocalController.h"
#include "model/HVRDictReader.h"
#include "model/HVRGlobalData.h"
#include "model/HVRRecordHelpers.h"
#include "view/dialog/HVRYesNoDlg.h"

using namespace engine;
using HVRRecordHelpers::text;

namespace {

// Cells per row, used both to place the cells and to work out the block's height in rowHeight.
constexpr int kLanguagesInRow = 4;
constexpr int kSwitchesInRow = 3;
// The steps are the distance from one grid row to the next; kChoiceColumn is the distance between
// columns.
constexpr float kChoiceStep = 150;
constexpr float kChoiceColumn = 153;
constexpr float kSwitchStep = 120;
constexpr float kBlockWidth = 640;
constexpr float kMinBlockHeight = 360;
constexpr float kMaxPictureWidth = 111;
constexpr float kPictureScale = 0.77f;

// The channels that offer simplified Chinese only.
bool isChineseOnlyRegion(const std::string& region) { return region == "wesmoor" || region == "tencent"; }

// The channel's rule for a language number.
bool channelAllows(int number) {
    // Number 12 is "zh_CN" in langType, so reordering the language columns means changing the
    // numbers here too.
    if (isChineseOnlyRegion(HVRGlobalData::shared()->publishRegion)) return number == 12;
    switch (number) {
        // By position in langType these are en, th, pt, zh_TW, zh_CN and vn.
        case 0: case 5: case 7: case 11: case 12: case 17: return true;
        default: return false;
    }
}

// The decimal index of a cell; -1 when it is none of [0, count).
int indexOf(const std::string& index, int count) {
    // The length limit keeps atoi far from overflow: at most four characters reach it.
    if (!HVRDictReader::isDecimalText(index) || index.size() > 4) return -1;
    const int number = std::atoi(index.c_str());
    // With a count of 18, "17" gives 17 and "18" gives -1, which the cells treat as having no
    // entry.
    return number >= 0 && number < count ? number : -1;
}

// The axes are tested separately and the limit itself still counts as a tap: with a slop of 30, a
// move of 30 across and 30 down passes, while 31 across alone does not.
bool movedTooFar(const Vec2& from, const Vec2& to, float slop) {
    return std::fabs(to.x - from.x) > slop || std::fabs(to.y - from.y) > slop;
}

}  // namespace

// --- a language or a flag ---

LanguageSettingCell* LanguageSettingCell::create(const std::string& index, bool flagMode) {
    auto* cell = new (std::nothrow) LanguageSettingCell();
    if (!cell) return nullptr;
    return autoreleasedOrNull(cell, cell->initCell(index, flagMode));
}

LanguageSettingCell::~LanguageSettingCell() = default;

bool LanguageSettingCell::initCell(const std::string& index, bool flagMode) {
    if (!TableViewCell::init()) return false;
    m_flagMode = flagMode;
    // Loading the layout binds the label, picture node and frame through
    // onAssignCCBMemberVariable, so setData has to come after it.
    Node* root = CCBLoadFile(kLayout, this, this);
    if (!root) return false;
    setContentSize(root->getContentSize());
    if (m_name) m_name->setSystemFontSize(20);
    setData(index);
    return true;
}

// Everything taken from the previous index is reset first, so an index outside the table leaves a
// blank cell: number -1, no picture, no name and a hidden frame.
void LanguageSettingCell::setData(const std::string& index) {
    m_index = index;
    m_code.clear();
    m_nameKey.clear();
    m_selectable = true;
    std::string picture, name;
    if (m_flagMode) {
        // The flag range is 0 to 87, so "87" is "ZA" and "88" gives -1. Flag cells get no name and
        // no code.
        m_number = indexOf(index, LanguageSettingView::kFlags);
        if (m_number >= 0) picture = LanguageSettingView::countryName[m_number];
    } else {
        m_number = indexOf(index, LanguageSettingView::kEntries);
        if (m_number >= 0) {
            picture = LanguageSettingView::langIcon[m_number];
            name = LanguageSettingView::langName[m_number];
            m_code = LanguageSettingView::langType[m_number];
            m_nameKey = LanguageSettingView::langCode[m_number];
            // Decided once here and kept; both the grey picture and the reaction to a tap follow
            // this value.
            m_selectable = LanguageSettingView::isSelectableLanguage(m_number);
        }
    }
    // The old picture has to leave the node before the new one is added, or a cell given new data
    // would show both.
    if (m_picNode) m_picNode->removeAllChildrenWithCleanup(true);
    m_picture = picture.empty() ? nullptr : LanguageSettingView::flagPicture(picture);
    if (m_picture) {
        // Grey is passed in both directions, so a selectable language is explicitly set to normal
        // colours. Flags are left alone.
        if (!m_flagMode) HVRCommonUtils::setSpriteGray(m_picture.get(), !m_selectable);
        if (m_picNode) m_picNode->addChild(m_picture.get());
    }
    if (m_name) m_name->setString(name);
    // The frame marks the language in use. In flag mode m_code is empty, so the frame stays hidden
    // even for the flag being flown.
    if (m_iconBG)
        m_iconBG->setVisible(!m_code.empty() && m_code == HVRLocalController::shared()->getLanguageFileName());
}

void LanguageSettingCell::onEnter() {
    CCTableViewTouchIFCell::onEnter();
    setTouchEnabled(true);
}

void LanguageSettingCell::onExit() {
    setTouchEnabled(false);
    CCTableViewTouchIFCell::onExit();
}

bool LanguageSettingCell::onTouchBegan(Touch* touch, Event*) {
    // The frame serves as the touch area, and the visibility test is made on the cell because
    // setData hides the frame of languages not in use. A layout without the frame gives a cell
    // that cannot be tapped.
    if (!m_iconBG || !isNodeVisible(this) || !isTouchInside(m_iconBG.get(), touch)) return false;
    m_beginPoint = touch->getLocation();
    return true;
}

void LanguageSettingCell::onTouchEnded(Touch* touch, Event*) {
    // An index without a table entry and a drag beyond the slop both end here without a dialog.
    if (m_number < 0 || movedTooFar(m_beginPoint, touch->getLocation(), kTapSlop)) return;
    if (!m_flagMode && !m_selectable) {
        if (HVRGlobalData::shared()->publishRegion != "common") HVRCommonUtils::flyHint("", "", text("102192"), 0, 3.0f);
        return;
    }
    // The inner text call turns the key into the language's translated name, which then fills the
    // placeholder of 113996.
    const std::string message = m_flagMode ? text("110092") : text("113996", {text(m_nameKey)});
    // The dialog may outlive the picker: the cell stays alive until the answer.
    HVRSafeObject<LanguageSettingCell> self(this);
    HVRYesNoDlg::show(message, [self] { self->touchEvent(); }, 0, false);
}

void LanguageSettingCell::touchEvent() {
    if (m_number < 0) return;
    if (!m_flagMode) {
        HVRLocalController* local = HVRLocalController::shared();
        // Confirming the language already in use changes nothing and does not log out.
        if (m_code == local->getLanguageFileName()) return;
        UserDefault* store = UserDefault::getInstance();
        // The new code is stored and flushed before the text controller is cleared and initialised
        // again and the logout is sent, so the choice is already saved when the session ends.
        store->setStringForKey("preferred-language", m_code);
        store->setStringForKey("current-version-code", "");
        store->flush();
        local->clearLanguageCache();
        local->init();
        (new LogoutCommand())->sendAndRelease();
        // Comes last because it takes down the picker that holds this cell; the members needed
        // have been read by then.
        HVRDialogController::getInstance()->removeAllDialog();
        return;
    }
    const std::string code = LanguageSettingView::countryName[m_number];
    // The flag already flown needs no command, so the notification is posted and the dialog closed
    // directly. For another flag this method just sends the command and leaves the dialog open.
    if (code.empty() || code == HVRGlobalData::shared()->playerInfo.countryFlag) {
        HVRNotificationCenter::sharedNotificationCenter()->postNotification(notice::kModifyNationalFlag);
        HVRDialogController::getInstance()->removeLastDialog();
        return;
    }
    (new SetCountryFlagCommand(code))->sendAndRelease();
}

SelectorResolver::MenuItemHandler LanguageSettingCell::onResolveCCBCCMenuItemSelector(Ref*, const std::string&) { return {}; }

SelectorResolver::ControlHandler LanguageSettingCell::onResolveCCBCCControlSelector(Ref*, const std::string&) { return {}; }

// Members are matched by the names used in the layout, so a rename must be made in both places. A
// name the layout lacks leaves its member null, which is why the other methods test before use.
bool LanguageSettingCell::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_name", Label*, m_name);
    HVR_BIND_MEMBER("m_picNode", Node*, m_picNode);
    HVR_BIND_MEMBER("m_iconBG", Scale9Sprite*, m_iconBG);
    return false;
}

// --- a translation switch ---

LanguageTranslationCell* LanguageTranslationCell::create(Dictionary* item) {
    auto* cell = new (std::nothrow) LanguageTranslationCell();
    if (!cell) return nullptr;
    return autoreleasedOrNull(cell, cell->initCell(item));
}

LanguageTranslationCell::~LanguageTranslationCell() = default;

bool LanguageTranslationCell::initCell(Dictionary* item) {
    if (!TableViewCell::init()) return false;
    Node* root = CCBLoadFile(kLayout, this, this);
    if (!root) return false;
    setContentSize(root->getContentSize());
    setData(item);
    return true;
}

void LanguageTranslationCell::setData(Dictionary* item) {
    // The item is kept because storeKey reads its type again at each showState and tap.
    m_item = item;
    // The item's "name" is a text key, not the text to show.
    if (m_nameText) m_nameText->setString(text(HVRDictReader::getString(item, "name")));
    showState();
}

// A type of "3" gives "LanguageTranslation.set.3". Items with the same type share one stored
// value.
std::string LanguageTranslationCell::storeKey() const {
    return std::string(kKeyPrefix) + HVRDictReader::getString(m_item.get(), "type");
}

void LanguageTranslationCell::showState() {
    // Empty means translated, so a switch that was never stored starts in the translated state.
    const bool translated = UserDefault::getInstance()->getStringForKey(storeKey()).empty();
    if (m_touchBtnOpenBg) m_touchBtnOpenBg->setVisible(translated);
    if (m_touchBtnCloseBg) m_touchBtnCloseBg->setVisible(!translated);
}

void LanguageTranslationCell::touchEvent() {
    UserDefault* store = UserDefault::getInstance();
    const std::string key = storeKey();
    // Flips between two values: "" becomes "1" and "1" becomes "". There is no confirmation, and
    // the flush saves the change at once.
    store->setStringForKey(key.c_str(), store->getStringForKey(key).empty() ? "1" : "");
    store->flush();
    showState();
}

void LanguageTranslationCell::onEnter() {
    CCTableViewTouchIFCell::onEnter();
    setTouchEnabled(true);
}

void LanguageTranslationCell::onExit() {
    setTouchEnabled(false);
    CCTableViewTouchIFCell::onExit();
}

bool LanguageTranslationCell::onTouchBegan(Touch* touch, Event*) {
    // The close picture is the touch area in both states, even while showState has hidden it in
    // favour of the open one.
    if (!m_touchBtnCloseBg || !isNodeVisible(this) || !isTouchInside(m_touchBtnCloseBg.get(), touch)) return false;
    m_beginPoint = touch->getLocation();
    return true;
}

void LanguageTranslationCell::onTouchEnded(Touch* touch, Event*) {
    if (!movedTooFar(m_beginPoint, touch->getLocation(), LanguageSettingCell::kTapSlop)) touchEvent();
}

SelectorResolver::MenuItemHandler LanguageTranslationCell::onResolveCCBCCMenuItemSelector(Ref*, const std::string&) { return {}; }

SelectorResolver::ControlHandler LanguageTranslationCell::onResolveCCBCCControlSelector(Ref*, const std::string&) { return {}; }

bool LanguageTranslationCell::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_nameText", Label*, m_nameText);
    HVR_BIND_MEMBER("m_touchBtnOpenBg", Sprite*, m_touchBtnOpenBg);
    HVR_BIND_MEMBER("m_touchBtnCloseBg", Sprite*, m_touchBtnCloseBg);
    return false;
}

// --- a block ---

LanguageSettingAndTranslationCell* LanguageSettingAndTranslationCell::create(const std::string& row, bool flagMode) {
    auto* cell = new (std::nothrow) LanguageSettingAndTranslationCell();
    if (!cell) return nullptr;
    return autoreleasedOrNull(cell, cell->initCell(row, flagMode));
}

LanguageSettingAndTranslationCell::~LanguageSettingAndTranslationCell() {
    // cleanup clears the flag, so the sheet is released here just for a block that never went
    // through cleanup, such as one whose layout failed to load.
    if (m_sheetLoaded) HVRLoadSprite::doResourceByCommonIndex(kSheet, false);
}

bool LanguageSettingAndTranslationCell::initCell(const std::string& row, bool flagMode) {
    if (!TableViewCell::init()) return false;
    HVRLoadSprite::doResourceByCommonIndex(kSheet, true);
    // Set right after the load, before any step that can fail, so that the release in the
    // destructor matches it.
    m_sheetLoaded = true;
    Node* root = CCBLoadFile(kLayout, this, this);
    if (!root) return false;
    setContentSize(root->getContentSize());
    // The height has to be saved before setData runs, because the fill methods stretch the
    // background.
    if (m_listBG) m_listBGHeight = m_listBG->getContentSize().height;
    // setData uses the array without a null test, so it must exist by now.
    m_entries = Array::create();
    setData(row, flagMode);
    return true;
}

// Gives the sheet back as soon as the node is cleaned up instead of waiting for the last reference
// to go; clearing the flag prevents a second release in the destructor.
void LanguageSettingAndTranslationCell::cleanup() {
    if (m_sheetLoaded) HVRLoadSprite::doResourceByCommonIndex(kSheet, false);
    m_sheetLoaded = false;
    CCTableViewTouchIFCell::cleanup();
}

// Also runs on blocks the table reuses, so the old cells, entries, offset of m_totalNode and
// background height are reset before the row is filled.
void LanguageSettingAndTranslationCell::setData(const std::string& row, bool flagMode) {
    m_row = row;
    m_flagMode = flagMode;
    if (m_listNode) m_listNode->removeAllChildrenWithCleanup(true);
    if (m_totalNode) m_totalNode->setPositionY(80);
    // Without this reset a reused block would keep its stretched height, and fillSwitches, which
    // adds to the current height, would make it grow with each reuse.
    if (m_listBG) m_listBG->setPreferredSize(Size(m_listBG->getContentSize().width, m_listBGHeight));
    m_entries->removeAllObjects();
    if (row == "0") fillChoices();
    else if (row == "1") fillSwitches();
}

void LanguageSettingAndTranslationCell::fillChoices() {
    if (m_translationTitle) m_translationTitle->setString(text("102910"));
    if (m_translationDes) m_translationDes->setVisible(false);
    const int count = m_flagMode ? LanguageSettingView::kFlags : LanguageSettingView::kEntries;
    // Replaces the language title set above when the block shows flags.
    if (m_flagMode && m_translationTitle) m_translationTitle->setString(text("77004031"));
    // The entries are the texts "0", "1" and so on; the loop below hands them to the cells as
    // their index.
    for (int i = 0; i < count; ++i) m_entries->addObject(String::create(std::to_string(i)));
    int position = 0;
    for (Ref* entry : *m_entries.get()) {
        LanguageSettingCell* cell = LanguageSettingCell::create(static_cast<String*>(entry)->getString(), m_flagMode);
        if (cell && m_listNode) {
            // Four to a row, growing downwards: entry 6 is in column 2 of row 1, at x 306 and y
            // -150.
            cell->setPosition(Vec2(static_cast<float>(position % kLanguagesInRow) * kChoiceColumn,
                                   -static_cast<float>(position / kLanguagesInRow) * kChoiceStep));
            m_listNode->addChild(cell);
        }
        // Counted even when a cell could not be made, so the later ones keep their places.
        ++position;
    }
    // This is the number of the last row, counted from 0, not the row count: 18 languages give 17
    // / 4 = 4 and 88 flags give 87 / 4 = 21.
    const int rows = (position - 1) / kLanguagesInRow;
    if (rows > 1) {
        // The 18 languages need 3 * 150 + 350 = 800 and the 88 flags 20 * 150 + 350 = 3350. Up to
        // eight entries fit the layout's own height.
        if (m_listBG) m_listBG->setPreferredSize(Size(m_listBG->getContentSize().width, (rows - 1) * kChoiceStep + 350));
        // Raises the content to suit the taller block: 3 * 150 + 80 = 530 for languages, 21 * 150
        // + 80 = 3230 for flags.
        if (m_totalNode) m_totalNode->setPositionY((m_flagMode ? rows : rows - 1) * kChoiceStep + 80);
    }
}

void LanguageSettingAndTranslationCell::fillSwitches() {
    if (m_translationDes) {
        m_translationDes->setVisible(true);
        // The text is set before the description's height is read below to place the list under
        // it.
        m_translationDes->setString(text("102912"));
    }
    if (m_translationTitle) m_translationTitle->setString(text("102911"));
    if (m_listNode) {
        const float desY = m_translationDes ? m_translationDes->getPositionY() : 0;
        const float desHeight = m_translationDes ? m_translationDes->getContentSize().height : 0;
        // The list hangs 120 below the description's lower edge as computed here; without a
        // description, position and height count as 0 and y is -120.
        m_listNode->setPosition(Vec2(-320, desY - desHeight - 120));
    }
    int position = 0;
    for (Dictionary* item : LanguageSettingView::translationItems()) {
        m_entries->addObject(item);
        LanguageTranslationCell* cell = LanguageTranslationCell::create(item);
        if (cell && m_listNode) {
            // Three to a row: item 4 is in column 1 of row 1, at x 214 + 46 = 260 and y -120.
            cell->setPosition(Vec2(static_cast<float>(position % kSwitchesInRow) * 214 + 46,
                                   -static_cast<float>(position / kSwitchesInRow) * kSwitchStep));
            m_listNode->addChild(cell);
        }
        ++position;
    }
    // Again the number of the last row. With no items, -1 / 3 truncates to 0 and the block keeps
    // its size; the same holds for up to six items.
    const int rows = (position - 1) / kSwitchesInRow;
    if (rows > 1) {
        if (m_listBG) {
            const Size size = m_listBG->getContentSize();
            // Adds to the height setData has just restored: seven items give row number 2 and 120
            // + 120 = 240 more.
            m_listBG->setPreferredSize(Size(size.width, size.height + (rows - 1) * kSwitchStep + 120));
        }
        if (m_totalNode) m_totalNode->setPositionY((rows - 1) * kSwitchStep + 200);
    }
}

void LanguageSettingAndTranslationCell::onEnter() {
    CCTableViewTouchIFCell::onEnter();
    setTouchEnabled(true);
}

void LanguageSettingAndTranslationCell::onExit() {
    setTouchEnabled(false);
    CCTableViewTouchIFCell::onExit();
}

SelectorResolver::MenuItemHandler LanguageSettingAndTranslationCell::onResolveCCBCCMenuItemSelector(Ref*, const std::string&) {
    return {};
}

SelectorResolver::ControlHandler LanguageSettingAndTranslationCell::onResolveCCBCCControlSelector(Ref*, const std::string&) {
    return {};
}

bool LanguageSettingAndTranslationCell::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_translationTitle", HVRLabel*, m_translationTitle);
    HVR_BIND_MEMBER("m_translationDes", HVRLabel*, m_translationDes);
    HVR_BIND_MEMBER("m_listNode", Node*, m_listNode);
    HVR_BIND_MEMBER("m_totalNode", Node*, m_totalNode);
    HVR_BIND_MEMBER("m_listBG", Scale9Sprite*, m_listBG);
    return false;
}

// --- the picker ---

LanguageSettingView* LanguageSettingView::create(bool flagPicker) {
    auto* view = new (std::nothrow) LanguageSettingView(flagPicker);
    if (!view) return nullptr;
    return autoreleasedOrNull(view, view->init());
}

LanguageSettingView::~LanguageSettingView() {
    // The table points back to this view as data source and delegate; clearing both keeps it from
    // calling a destroyed view if something else still holds the table.
    if (m_table) {
        m_table->setDataSource(nullptr);
        m_table->setDelegate(nullptr);
    }
    if (m_sheetLoaded) HVRLoadSprite::doResourceByCommonIndex(kSheet, false);
}

// A flag's number is just its position here, while the text itself is sent to the server. The list
// must fill all 88 places: a shorter one would still compile and leave null entries that setData
// turns into a std::string.
const char* const LanguageSettingView::countryName[kFlags] = {
    "AE", "AL", "AM", "AO", "AR", "AT", "AU", "AZ", "BD", "BE", "BG", "BH", "BR", "BrPr", "BY", "CA", "CH", "CL",
    "CN", "CP", "CZ", "DE", "DK", "DZ", "EC", "EE", "EG", "ES", "FI", "FR", "GB", "GbUs", "GR", "HK", "HR", "HU",
    "ID", "IE", "IL", "IN", "IR", "IT", "JP", "KH", "KR", "KW", "KZ", "LA", "LB", "LI", "LT", "LU", "LV", "MK",
    "MM", "MX", "MY", "NG", "NL", "NO", "NZ", "PA", "PE", "PH", "PK", "PL", "PT", "RO", "RS", "RU", "SA", "SE",
    "SG", "SI", "SK", "SY", "TH", "TN", "TR", "TW", "UA", "UN", "US", "UZ", "VE", "VN", "YE", "ZA"};

Sprite* LanguageSettingView::flagPicture(const std::string& base) {
    Sprite* picture = HVRLoadSprite::createSprite(HVRCommonUtils::filterTWFlag(base) + ".png");
    // The factor is fixed rather than fitted to the picture: one 144 wide comes out at about 111,
    // and one of 111 or less keeps its size.
    if (picture && picture->getContentSize().width > kMaxPictureWidth) picture->setScale(kPictureScale);
    return picture;
}

std::string LanguageSettingView::getLanguageIconByType(const std::string& code) {
    // The first match wins and case matters: "de" gives "DE", while "zh_cn" matches nothing and
    // gives an empty text.
    for (int i = 0; i < kEntries; ++i)
        if (code == langType[i]) return langIcon[i];
    return "";
}

bool LanguageSettingView::isSelectableLanguage(int number) {
    // The range test must come first, since number is used as an index into langType below.
    if (number < 0 || number >= kEntries) return false;
    return channelAllows(number) && HVRLocalController::hasTextTable(langType[number]);
}

std::vector<std::string> LanguageSettingView::selectableCodes() {
    std::vector<std::string> codes;
    for (int i = 0; i < kEntries; ++i)
        if (isSelectableLanguage(i)) codes.push_back(langType[i]);
    return codes;
}

// Gives an empty list when the database or its group is absent. The vector holds plain pointers to
// items owned by the database, so callers that keep one must retain it.
std::vector<Dictionary*> LanguageSettingView::translationItems() {
    std::vector<Dictionary*> items;
    HVRXMLParser* database = HVRLocalController::shared()->DBXMLManager();
    Dictionary* group = database ? database->getGroupByKey("changeLanguage") : nullptr;
    if (!group) return items;
    for (const auto& entry : *group) {
        auto* item = dynamic_cast<Dictionary*>(entry.second);
        // Entries of the group that are not dictionaries are skipped.
        if (item && HVRDictReader::getString(item, "open") != "1") items.push_back(item);
    }
    return items;
}

// The table asks for this before a block exists, so the height is computed from the entry counts
// alone and has to agree with what the fill methods build.
float LanguageSettingView::rowHeight(const std::string& row, bool flagMode) {
    if (row == "0") {
        // The flags count whole rows, the languages rows after the first entry.
        const int rows = flagMode ? kFlags / kLanguagesInRow : (kEntries - 1) / kLanguagesInRow;
        // Languages: 17 / 4 = 4 gives 3 * 150 + 360 = 810. Flags: 88 / 4 = 22 gives 21 * 150 + 360
        // = 3510, one step more to match their higher m_totalNode.
        return rows > 1 ? (rows - 1) * kChoiceStep + kMinBlockHeight : kMinBlockHeight;
    }
    if (row == "1") {
        // The size is cast to int before the subtraction; with no items an unsigned 0 - 1 would
        // wrap to a huge row count, while -1 / 3 is 0.
        const int rows = (static_cast<int>(translationItems().size()) - 1) / kSwitchesInRow;
        // Seven items give row number 2 and 2 * 120 + 360 = 600; six or fewer stay at 360.
        return rows >= 2 ? rows * kSwitchStep + kMinBlockHeight : kMinBlockHeight;
    }
    return kMinBlockHeight;
}

bool LanguageSettingView::init() {
    if (!HVRBaseDialog::init()) return false;
    HVRLoadSprite::doResourceByCommonIndex(kSheet, true);
    m_sheetLoaded = true;
    Node* root = CCBLoadFile(kLayout, this, this);
    if (!root) return false;
    setContentSize(root->getContentSize());
    // The double cast drops the fraction, so the sizes below grow by whole points: 12.7 becomes
    // 12.
    const float extend = static_cast<float>(static_cast<int>(getExtendHeight()));
    if (m_popupBG) {
        const Size size = m_popupBG->getContentSize();
        m_popupBG->setPreferredSize(Size(size.width, size.height + extend));
    }
    // The container is stretched by the same amount as the background, and before the table is
    // created inside it.
    if (m_listContainer) {
        const Size size = m_listContainer->getContentSize();
        m_listContainer->setContentSize(Size(size.width, size.height + extend));
    }
    // The data source methods read the rows without a null test, so the array is made before the
    // table that calls them.
    m_rows = Array::create();
    m_table = createVerticalListIn(m_listContainer.get(), this, this, 1);
    setDataList();
    return true;
}

void LanguageSettingView::cleanup() {
    // Pairs with the load in init; the flag makes sure that cleanup and the destructor together
    // release the sheet once.
    if (m_sheetLoaded) HVRLoadSprite::doResourceByCommonIndex(kSheet, false);
    m_sheetLoaded = false;
    HVRBaseDialog::cleanup();
}

void LanguageSettingView::setDataList() {
    m_rows->removeAllObjects();
    m_rows->addObject(String::create("0"));
    // The flag picker has no translation block, so its table consists of row "0" alone.
    if (!m_flagPicker) m_rows->addObject(String::create("1"));
    // Reloading comes after the rows are complete, because the table then asks for their count,
    // sizes and cells.
    if (m_table) m_table->reloadData();
}

void LanguageSettingView::onEnter() {
    HVRBaseDialog::onEnter();
    setTitleName(text(m_flagPicker ? "77004031" : "102910"));
}

void LanguageSettingView::onExit() { HVRBaseDialog::onExit(); }

Size LanguageSettingView::tableCellSizeForIndex(TableView*, ssize_t idx) {
    // An index outside the rows gets an empty size here and a null cell in tableCellAtIndex.
    if (idx < 0 || static_cast<size_t>(idx) >= m_rows->count()) return Size::ZERO;
    const auto* row = static_cast<String*>(m_rows->objectAtIndex(static_cast<size_t>(idx)));
    return Size(kBlockWidth, rowHeight(row->getString(), m_flagPicker));
}

// A fixed size that ignores the row; the real heights of the blocks come from
// tableCellSizeForIndex.
Size LanguageSettingView::cellSizeForTable(TableView*) { return Size(640, 350); }

TableViewCell* LanguageSettingView::tableCellAtIndex(TableView* table, ssize_t idx) {
    if (idx < 0 || static_cast<size_t>(idx) >= m_rows->count()) return nullptr;
    const std::string row = static_cast<String*>(m_rows->objectAtIndex(static_cast<size_t>(idx)))->getString();
    // A recycled block keeps its loaded layout and just has its contents rebuilt. The cast also
    // covers an empty queue, since a null result falls through to creating a new block.
    if (auto* cell = dynamic_cast<LanguageSettingAndTranslationCell*>(table->dequeueCell())) {
        cell->setData(row, m_flagPicker);
        return cell;
    }
    return LanguageSettingAndTranslationCell::create(row, m_flagPicker);
}

ssize_t LanguageSettingView::numberOfCellsInTableView(TableView*) { return static_cast<ssize_t>(m_rows->count()); }

SelectorResolver::MenuItemHandler LanguageSettingView::onResolveCCBCCMenuItemSelector(Ref*, const std::string&) { return {}; }

SelectorResolver::ControlHandler LanguageSettingView::onResolveCCBCCControlSelector(Ref*, const std::string&) { return {}; }

bool LanguageSettingView::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    // Both members are optional to init, which stretches whichever of them the layout supplied.
    HVR_BIND_MEMBER("m_popupBG", Scale9Sprite*, m_popupBG);
    HVR_BIND_MEMBER("m_listContainer", Node*, m_listContainer);
    return false;
}
