/*
 * Runs three dialogs around one stored moderator language code: a contact view, a grid to pick the
 * language from, and an introduction. The contact view requests the language list while it is
 * being set up and passes it to the grid when the language button is tapped. A picked code comes
 * back in two ways: the cell writes it to UserDefault, where later requests read it, and posts it
 * as a notification that makes the contact view swap its flag. The dialogs and the grid's cells
 * load their layout first, which fills the member pointers through onAssignCCBMemberVariable, so
 * code that uses those nodes must come after the load.
 */
#include "view/dialog/setting/MODContactView.h"

#include <cmath>
#include <cstdio>

#include "Ext/GUI/CCBLoadFile.h"
#include "Ext/GUI/HVRBindMember.h"
#include "Ext/GUI/HVRLabel.h"
#include "Ext/GUI/HVRTouchUtils.h"
#include "Ext/HVRCommonUtils.h"
#include "Ext/HVRLoadSprite.h"
#include "Ext/HVRModeratorNotifications.h"
#include "Ext/HVRNotificationCenter.h"
#include "Ext/HelpshiftTarvel.h"
#include "command/MissileCommands.h"
#include "command/NetResult.h"
#include "controller/HVRBuildingController.h"
#include "controller/HVRDialogController.h"
#include "controller/HVRMailController.h"
#include "controller/HVRNetController.h"
#include "controller/HVRParticleController.h"
#include "model/HVRDictReader.h"
#include "model/HVRRecordHelpers.h"
#include "view/dialog/Christmas/ChristmasTiles.h"

using namespace engine;
using HVRRecordHelpers::text;

namespace {

// Largest finger travel on either axis, in points, that still counts as a tap on a language cell.
constexpr float kTapSlop = 30;
// Flag pictures wider than this are scaled down further than narrower ones; a width of exactly 111
// still counts as narrow.
constexpr float kMaxPictureWidth = 111;

// One row of the lookup table. The code is the key, and flag is a picture name without its
// extension, which languageFlag completes.
struct ModLanguage {
    const char* code;
    const char* name;
    const char* flag;
};

// Several codes may share a name and flag, as "zh-Hans" and "zh_CN" do, but a code must appear
// only once because the lookup stops at the first match.
const ModLanguage kModLanguages[] = {
    {"zh-Hans", "简体中文", "CN"}, {"zh_CN", "简体中文", "CN"},  {"zh-Hant", "繁體中文", "TW"},
    {"zh_TW", "繁體中文", "TW"},   {"ms", "Indonesia", "ID"},   {"id", "Indonesia", "ID"},
    {"ja", "日本語", "JP"},         {"en", "English", "GbUs"},   {"fr", "Français", "FR"},
    {"it", "Italiano", "IT"},      {"de", "Deutsch", "DE"},     {"ru", "Pусский", "RU"},
    {"ko", "한국어", "KR"},         {"th", "ไทย", "TH"},          {"pt", "Português", "BrPr"},
    {"es", "Español", "ES"},       {"ar", "العربية", "AE"},     {"tr", "Türkçe", "TR"},
    {"pl", "Polski", "PL"},        {"nl", "Nederlands", "NL"},
};

// The flag picture of a moderator language; null for an unknown code.
Sprite* languageFlag(const std::string& code) {
    const std::string base = getStringByType(code, 0);
    // Without this check an unknown code would go on to ask for a picture with no base name.
    if (base.empty()) return nullptr;
    return HVRLoadSprite::createSprite(HVRCommonUtils::filterTWFlag(base) + ".png");
}

// The cast drops the fraction, so an extra height of 85.7 becomes 85 and the dialogs shift their
// nodes by whole points.
float truncated(float value) { return static_cast<float>(static_cast<int>(value)); }

// Y grows upwards, so lowering a node means subtracting. A null node is skipped, which lets
// callers pass layout members that were never bound.
void moveDown(Node* node, float by) {
    if (node) node->setPositionY(node->getPositionY() - by);
}

}  // namespace

std::string getStringByType(const std::string& code, int kind) {
    if (kind != 0 && kind != 1) return "";
    // The comparison is exact, including case and separators. For "en", kind 1 gives "English" and
    // kind 0 gives "GbUs".
    for (const ModLanguage& language : kModLanguages)
        if (code == language.code) return kind == 1 ? language.name : language.flag;
    return "";
}

void addModeratorDecoration(Node* background, Node* fire1, Node* fire2) {
    if (background) christmas_tiles::addColumn(background, "technology_09.png", false);
    for (int i = 1; i <= 4; ++i) {
        char name[16];
        // The names run from UiFire_1 to UiFire_4, eight characters plus the terminator, so they
        // fit the 16-byte buffer.
        std::snprintf(name, sizeof name, "UiFire_%d", i);
        HVRParticleController::addParticleTo(fire1, name);
        HVRParticleController::addParticleTo(fire2, name);
    }
}

// --- the contact view ---

MODContactView* MODContactView::create() {
    auto* view = new (std::nothrow) MODContactView();
    if (!view) return nullptr;
    return autoreleasedOrNull(view, view->init());
}

MODContactView::~MODContactView() = default;

std::string MODContactView::storedLanguage() {
    return UserDefault::getInstance()->getStringForKey(kLanguageKey, "en");
}

bool MODContactView::init() {
    if (!HVRBaseDialog::init()) return false;
    // Passing this view twice makes it both the member assigner and the selector resolver. The
    // node members below are usable only after this call.
    Node* root = CCBLoadFile(kLayout, this, this);
    if (!root) return false;
    setContentSize(root->getContentSize());
    // Height the screen offers beyond the layout. The bottom node and the background holder both
    // go down by this same amount and so keep their distance from each other.
    const float extend = truncated(getExtendHeight());
    moveDown(m_bottomNode.get(), extend);
    moveDown(m_bgContainer.get(), extend);
    if (m_contactBtn) setButtonTitle(m_contactBtn.get(), text("132001").c_str());
    if (m_howToBtn) setButtonTitle(m_howToBtn.get(), text("132003").c_str());
    if (m_mailBtn) setButtonTitle(m_mailBtn.get(), text("132035").c_str());
    if (m_introText) m_introText->setString(text("132002"));
    showFlag(storedLanguage());
    addModeratorDecoration(m_bgContainer.get(), m_fireNode1.get(), m_fireNode2.get());
    // Starts as an empty list before the request goes out, so the language button does nothing
    // until an answer with entries arrives.
    m_langList = Array::create();
    auto* command = new MODLanGetCommand();
    // The callback has to be set before sendAndRelease, which gives up this method's reference;
    // the command must not be used after that.
    command->setSuccessCallback(CallFuncO::create(this, &MODContactView::onLanguageList, nullptr));
    command->sendAndRelease();
    return true;
}

// Replaces the flag shown on the language node. It serves both the first display and later
// changes, and an unknown code leaves the node without a flag.
void MODContactView::showFlag(const std::string& code) {
    if (!m_lanNode) return;
    // Clearing both tags first keeps flags from piling up when the language changes repeatedly.
    m_lanNode->removeChildByTag(kFlagTag, true);
    m_lanNode->removeChildByTag(kOldFlagTag, true);
    Sprite* flag = languageFlag(code);
    if (!flag) return;
    // A 120 point wide picture is drawn about 81 points wide, a 100 point one 88.
    flag->setScale(flag->getContentSize().width > kMaxPictureWidth ? 0.6776f : 0.88f);
    m_lanNode->addChild(flag, 0, kFlagTag);
}

void MODContactView::onEnter() {
    HVRBaseDialog::onEnter();
    setTitleName(text("132000"));
    // The view listens only between onEnter and onExit, so a posted code reaches it only if it has
    // entered by then. That is why the cell goes back before it posts.
    HVRNotificationCenter::sharedNotificationCenter()->addObserver(this, &MODContactView::changeFlagIcon,
                                                                   notice::kChangeFlagIcon);
}

void MODContactView::onExit() {
    HVRNotificationCenter::sharedNotificationCenter()->removeObserver(this, notice::kChangeFlagIcon);
    HVRBaseDialog::onExit();
}

void MODContactView::cleanup() {
    // The request callbacks target this view, so pending ones are cancelled before it is torn
    // down.
    HVRNetController::shared()->cancelForTarget(this);
    HVRBaseDialog::cleanup();
}

void MODContactView::changeFlagIcon(Ref* object) {
    // A posted object that is null or not a String fails the cast and leaves the current flag
    // alone.
    if (auto* code = dynamic_cast<String*>(object)) showFlag(code->getString());
}

void MODContactView::onLanguageList(Ref* result) {
    Array* list = HVRDictReader::findArray(NetResult::dataDictionary(result), "langlist");
    // An answer without a usable list resets the member to an empty array instead of null, and the
    // language button stays inactive.
    m_langList = list ? list : Array::create();
}

void MODContactView::onClickSendMail(Ref*, Control::EventType) {
    // The language is read from storage at the moment of the tap, so a choice just made in the
    // grid counts without being passed back here.
    auto* command = new MODCommand(storedLanguage());
    command->setSuccessCallback(CallFuncO::create(this, &MODContactView::onModerator, nullptr));
    command->sendAndRelease();
}

void MODContactView::onModerator(Ref* result) {
    Dictionary* params = NetResult::dataDictionary(result);
    // An answer without a data dictionary opens no conversation.
    if (!params) return;
    HVRMailController::getInstance()->openMailDialogViewFirst(HVRDictReader::getString(params, "name"),
                                                              HVRDictReader::getString(params, "uid"),
                                                              HVRDictReader::getString(params, "lang"), 23);
}

void MODContactView::onClickIntro(Ref*, Control::EventType) {
    // Level 10 is the first that opens the introduction; level 9 still gets the hint.
    if (HVRBuildingController::getInstance()->getMainCityLv() > 9)
        HVRDialogController::getInstance()->addDialogInView(IntroPopUpView::create(), true, false, false);
    else
        HVRCommonUtils::flyHint("", "", text("132034"));
}

void MODContactView::onClickLanBtn(Ref*, Control::EventType) {
    // An empty list opens no grid, so a tap before the answer has come has no effect.
    if (m_langList && m_langList->count() > 0)
        HVRDialogController::getInstance()->addDialogInView(MODLanguageView2::create(m_langList.get()), true, false, false);
}

void MODContactView::onClickMailBtn(Ref*, Control::EventType) { HelpshiftTarvel::showConversation(); }

bool MODContactView::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_contactBtn", ControlButton*, m_contactBtn);
    HVR_BIND_MEMBER("m_howToBtn", ControlButton*, m_howToBtn);
    HVR_BIND_MEMBER("m_lanBtn", ControlButton*, m_lanBtn);
    HVR_BIND_MEMBER("m_mailBtn", ControlButton*, m_mailBtn);
    HVR_BIND_MEMBER("m_introText", HVRLabel*, m_introText);
    HVR_BIND_MEMBER("m_bottomNode", Node*, m_bottomNode);
    HVR_BIND_MEMBER("m_bgContainer", Node*, m_bgContainer);
    HVR_BIND_MEMBER("m_fireNode1", Node*, m_fireNode1);
    HVR_BIND_MEMBER("m_fireNode2", Node*, m_fireNode2);
    HVR_BIND_MEMBER("m_lanNode", Node*, m_lanNode);
    return false;
}

SelectorResolver::MenuItemHandler MODContactView::onResolveCCBCCMenuItemSelector(Ref*, const std::string&) { return {}; }

// Connects the control names used in the layout to the handlers. The strings must match the
// layout, so renaming a handler must not change them.
SelectorResolver::ControlHandler MODContactView::onResolveCCBCCControlSelector(Ref* target, const std::string& selectorName) {
    HVR_BIND_SELECTOR_TARGET_CHECK();
    HVR_BIND_CONTROL_SELECTOR("onClickSendMail", onClickSendMail);
    HVR_BIND_CONTROL_SELECTOR("onClickIntro", onClickIntro);
    HVR_BIND_CONTROL_SELECTOR("onClickLanBtn", onClickLanBtn);
    HVR_BIND_CONTROL_SELECTOR("onClickMailBtn", onClickMailBtn);
    return {};
}

// --- the language grid ---

MODLanguageView2* MODLanguageView2::create(Array* langList) {
    auto* view = new (std::nothrow) MODLanguageView2();
    if (!view) return nullptr;
    return autoreleasedOrNull(view, view->initView(langList));
}

MODLanguageView2::~MODLanguageView2() = default;

// Builds the grid in one pass from the list it is given, so entries added to the list later do not
// appear.
bool MODLanguageView2::initView(Array* langList) {
    if (!HVRBaseDialog::init()) return false;
    Node* root = CCBLoadFile(kLayout, this, this);
    if (!root) return false;
    setContentSize(root->getContentSize());
    const float extend = truncated(getExtendHeight());
    moveDown(m_bottomNode.get(), extend);
    // Without the container the dialog still opens, but with no grid and no decoration.
    if (!m_container) return true;
    const Size area = m_container->getContentSize();
    // With an extra height of 100, a container 600 high becomes 660 and moves down 140. If it is
    // anchored at its bottom edge, its top edge drops by 80 whatever the extra height is.
    m_container->setContentSize(Size(area.width, area.height + extend - 40));
    moveDown(m_container.get(), extend + 40);
    // Read again after the resize, because the scroll view and the header pieces are placed by the
    // new height.
    const Size size = m_container->getContentSize();
    m_scroll = ScrollView::create(size);
    m_scroll->setDirection(ScrollView::Direction::VERTICAL);
    m_container->addChild(m_scroll.get());
    if (m_libBg) m_libBg->setPositionY(size.height);
    if (m_upSpr) m_upSpr->setPositionY(size.height);
    if (m_subTitle) {
        m_subTitle->setString(text("102910"));
        m_subTitle->setPositionY(size.height + 50);
    }
    moveDown(m_bgContainer.get(), extend);
    Node* grid = Node::create();
    // Cells are laid out downwards from this origin with negative y, so the first row sits 150
    // below the top of the scroll area.
    grid->setPositionY(size.height - 150);
    int i = 0;
    if (langList) {
        for (Ref* entry : *langList) {
            auto* item = dynamic_cast<Dictionary*>(entry);
            // Entries that are not dictionaries or have no "lang" are passed over. The index grows
            // only when a cell is added, so skipped entries leave no gaps.
            if (!item || !HVRDictReader::has(item, "lang")) continue;
            MODLanguageViewCell* cell = MODLanguageViewCell::create(HVRDictReader::getString(item, "lang"));
            if (!cell) continue;
            // Column is the remainder and row the quotient of the index by four: index 5 is column
            // 1, row 1, at (153, -150).
            cell->setPosition(Vec2(static_cast<float>(i % 4) * 153, -static_cast<float>(i / 4) * 150));
            grid->addChild(cell);
            ++i;
        }
    }
    m_scroll->getContainer()->addChild(grid);
    m_scroll->setContainerSize(size);
    addModeratorDecoration(m_bgContainer.get(), m_fireNode1.get(), m_fireNode2.get());
    return true;
}

bool MODLanguageView2::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_container", Node*, m_container);
    HVR_BIND_MEMBER("m_bottomNode", Node*, m_bottomNode);
    HVR_BIND_MEMBER("m_bgContainer", Node*, m_bgContainer);
    HVR_BIND_MEMBER("m_fireNode1", Node*, m_fireNode1);
    HVR_BIND_MEMBER("m_fireNode2", Node*, m_fireNode2);
    HVR_BIND_MEMBER("m_upSpr", Scale9Sprite*, m_upSpr);
    HVR_BIND_MEMBER("m_libBg", Scale9Sprite*, m_libBg);
    HVR_BIND_MEMBER("m_subTitle", HVRLabel*, m_subTitle);
    return false;
}

// --- a language of the grid ---

MODLanguageViewCell* MODLanguageViewCell::create(const std::string& code) {
    auto* cell = new (std::nothrow) MODLanguageViewCell();
    if (!cell) return nullptr;
    return autoreleasedOrNull(cell, cell->initCell(code));
}

MODLanguageViewCell::~MODLanguageViewCell() = default;

// Keeps the code for the tap and fills in name and flag. A code the table does not know still
// yields a cell, with an empty name and no picture.
bool MODLanguageViewCell::initCell(const std::string& code) {
    if (!TableViewCell::init()) return false;
    m_code = code;
    Node* root = CCBLoadFile(kLayout, this, this);
    if (!root) return false;
    setContentSize(root->getContentSize());
    if (m_name) {
        m_name->setSystemFontSize(20);
        m_name->setString(getStringByType(code, 1));
    }
    if (m_picNode) {
        m_picNode->removeAllChildrenWithCleanup(true);
        if (Sprite* flag = languageFlag(code)) {
            // Narrower pictures keep their full size here, unlike in the contact view, which
            // shrinks them too.
            if (flag->getContentSize().width > kMaxPictureWidth) flag->setScale(0.77f);
            m_picNode->addChild(flag);
        }
    }
    return true;
}

void MODLanguageViewCell::onEnter() {
    CCTableViewTouchIFCell::onEnter();
    // Touches are enabled after the base class has entered and disabled before it exits, in
    // mirrored order.
    setTouchEnabled(true);
}

void MODLanguageViewCell::onExit() {
    setTouchEnabled(false);
    CCTableViewTouchIFCell::onExit();
}

bool MODLanguageViewCell::onTouchBegan(Touch* touch, Event*) {
    // Refusing the touch here also means onTouchEnded is not called for it, so m_beginPoint is
    // always fresh there. A cell without its icon background cannot be tapped.
    if (!m_iconBG || !isNodeVisible(this) || !isTouchInside(m_iconBG.get(), touch)) return false;
    m_beginPoint = touch->getLocation();
    return true;
}

void MODLanguageViewCell::onTouchEnded(Touch* touch, Event*) {
    const Vec2 end = touch->getLocation();
    // Keeps a drag that scrolls the grid from choosing a language. Each axis is tested alone: from
    // (100, 200) a release at (130, 170) is a tap, one at (131, 200) is not.
    if (std::fabs(end.x - m_beginPoint.x) > kTapSlop || std::fabs(end.y - m_beginPoint.y) > kTapSlop) return;
    UserDefault* store = UserDefault::getInstance();
    // Stored before the dialog closes and before the post, so whoever reacts to either already
    // reads the new language.
    store->setStringForKey(MODContactView::kLanguageKey, m_code);
    store->flush();
    // The post carries its own copy: going back releases the grid and this cell.
    String* code = String::create(m_code);
    // Holds the autoreleased string until the method returns, so it is still valid when it is
    // posted.
    HVRSafeObject<String> keep(code);
    HVRDialogController* dialogs = HVRDialogController::getInstance();
    // The cell may be destroyed by this call, so the code after it uses locals only. Keep member
    // access above this line.
    dialogs->goBackDialog(dynamic_cast<HVRBaseDialog*>(dialogs->getCurrentDialog()));
    HVRNotificationCenter::sharedNotificationCenter()->postNotification(notice::kChangeFlagIcon, code);
}

SelectorResolver::MenuItemHandler MODLanguageViewCell::onResolveCCBCCMenuItemSelector(Ref*, const std::string&) { return {}; }

SelectorResolver::ControlHandler MODLanguageViewCell::onResolveCCBCCControlSelector(Ref*, const std::string&) { return {}; }

bool MODLanguageViewCell::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_name", Label*, m_name);
    HVR_BIND_MEMBER("m_picNode", Node*, m_picNode);
    HVR_BIND_MEMBER("m_iconBG", Scale9Sprite*, m_iconBG);
    return false;
}

// --- the introduction ---

IntroPopUpView* IntroPopUpView::create() {
    auto* view = new (std::nothrow) IntroPopUpView();
    if (!view) return nullptr;
    return autoreleasedOrNull(view, view->init());
}

IntroPopUpView::~IntroPopUpView() = default;

bool IntroPopUpView::init() {
    if (!HVRBaseDialog::init()) return false;
    Node* root = CCBLoadFile(kLayout, this, this);
    if (!root) return false;
    setContentSize(root->getContentSize());
    const float extend = truncated(getExtendHeight());
    moveDown(m_bottomNode.get(), extend);
    moveDown(m_bgContainer.get(), extend);
    if (m_container) {
        const Size area = m_container->getContentSize();
        // The container grows by the same amount it moves down, so its top edge stays in place if
        // it is anchored at the bottom.
        m_container->setContentSize(Size(area.width, area.height + extend));
        moveDown(m_container.get(), extend);
        const Size size = m_container->getContentSize();
        m_scroll = ScrollView::create(size);
        m_scroll->setDirection(ScrollView::Direction::VERTICAL);
        m_container->addChild(m_scroll.get());
        // Listed in reading order, top to bottom. The loop below starts at index 8, so adding or
        // removing a key means changing that bound as well.
        static const char* const kTexts[] = {"132004", "132025", "132026", "132027", "132028",
                                             "132029", "132030", "132031", "132032"};
        int s = 0;
        // Runs backwards because the labels are stacked from the bottom up: the last text is
        // placed at y 0 and the first ends on top.
        for (int i = 8; i >= 0; --i) {
            const std::string key = kTexts[i];
            Color3B colour(143, 119, 85);
            // The colour follows the key and not the position, so reordering the texts keeps their
            // colours.
            if (key == "132025" || key == "132029" || key == "132031") colour = Color3B(228, 138, 34);
            else if (key == "132027") colour = Color3B(0, 109, 172);
            // A height of 0 lets the label wrap at 600 and grow as tall as its text needs, which
            // is why the height is measured only afterwards.
            HVRLabel* label = HVRLabel::create(text(key), 28, Size(600, 0), TextHAlignment::LEFT, TextVAlignment::TOP);
            // A label that could not be made is skipped before s changes, so it leaves no hole in
            // the stack.
            if (!label) continue;
            label->setColor(colour);
            label->setAnchorPoint(Vec2(0, 0));
            label->setPosition(Vec2(0, static_cast<float>(s)));
            m_scroll->getContainer()->addChild(label);
            // Moves up by the height as drawn plus a gap of 10. A content height of 90 at scale
            // 0.5 adds 55, which is where the next label begins.
            s += static_cast<int>(label->getContentSize().height * label->getOriginScaleY()) + 10;
        }
        m_scroll->setContainerSize(Size(600, static_cast<float>(s)));
        // Lines up the top of the texts with the top of the view. With a view 700 high and 1500 of
        // text the offset is -800; with only 500 of text it is 200, which lifts the short content
        // to the top.
        m_scroll->setContentOffset(Vec2(0, size.height - static_cast<float>(s)));
    }
    addModeratorDecoration(m_bgContainer.get(), m_fireNode1.get(), m_fireNode2.get());
    return true;
}

bool IntroPopUpView::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_container", Node*, m_container);
    HVR_BIND_MEMBER("m_bottomNode", Node*, m_bottomNode);
    HVR_BIND_MEMBER("m_bgContainer", Node*, m_bgContainer);
    HVR_BIND_MEMBER("m_fireNode1", Node*, m_fireNode1);
    HVR_BIND_MEMBER("m_fireNode2", Node*, m_fireNode2);
    return false;
}
