/*
 * Builds the settings menu as a grid and carries out the action behind a tapped icon. An entry's
 * index ties the parts together: listedEntries picks the indices from a snapshot of the player's
 * rights, gridAtIndex maps a grid position to an index, and SettingCell turns that index into
 * title, icon and action. The list is made in init; the grid is filled in onEnter, where the clock
 * also starts, and onExit stops the clock. The sprite sheets taken in init are given back in the
 * destructor.
 */
#include "view/dialog/setting/HVRSettingDlg.h"

#include <cmath>

#include "Ext/GUI/CCBLoadFile.h"
#include "Ext/GUI/HVRBindMember.h"
#include "Ext/GUI/HVRLabel.h"
#include "Ext/GUI/HVRTouchUtils.h"
#include "Ext/HVRCommonUtils.h"
#include "Ext/HVRDevice.h"
#include "Ext/HVRLoadSprite.h"
#include "controller/HVRDialogController.h"
#include "controller/HVRLocalController.h"
#include "model/HVRGlobalData.h"
#include "model/HVRRecordHelpers.h"
#include "scene/battle/HVRBattleManager.h"
#include "view/dialog/HVRChangeServerDlg.h"
#include "view/dialog/HVRInviteForGiftDlg.h"
#include "view/dialog/HVRSetAccountDlg.h"
#include "view/dialog/HVRShieldUnlockDlg.h"
#include "view/dialog/setting/HVRCDkeyDlg.h"
#include "view/dialog/setting/HVRInnerSettingDlg.h"
#include "view/dialog/setting/HVRLoginServiceDlg.h"
#include "view/dialog/setting/HVRPushSettingDlg.h"
#include "view/dialog/setting/LanguageNewSettingView.h"
#include "view/dialog/setting/LanguageSettingView.h"
#include "platform/FileWatch.h"

using namespace engine;
using HVRRecordHelpers::text;

namespace {

// Names the clock's callback, so that onExit can unschedule exactly what onEnter scheduled.
constexpr const char* kTimerKey = "settingClock";
constexpr int kBlinkTag = 1;

// Title (a text key or a literal) and fixed icon of each entry, by index.
struct EntryLook {
    const char* title;
    bool literal;
    const char* icon;
};
// Rows are found by position, so their order must match the cases in SettingCell::touchEvent. Too
// many rows do not compile, but too few leave null pointers, from which titleOf and iconOf would
// build strings; a raised kLastEntry therefore needs its row here.
constexpr EntryLook kEntries[HVRSettingDlg::kLastEntry + 1] = {
    {"105253", false, ""},                       // 0 account, its icon by channel
    {"102910", false, ""},                       // 1 language, the flag of the language
    {"101216", false, "set_icon_explain.png"},   // 2 support
    {"101217", false, "set_icon_news.png"},      // 3 push notices
    {"101343", false, "set_icon_option.png"},    // 4 game options
    {"", false, ""},                             // 5 music: not in this menu
    {"", false, ""},                             // 6 sound: not in this menu
    {"101219", false, "set_icon_shield.png"},    // 7 blocked players
    {"101271", false, "cd_key_icon.png"},        // 8 gift code
    {"Lobi", true, "Setting_Lobi_btn.png"},      // 9
    {"101204", false, ""},                       // 10 support, game masters
    {"105253", false, ""},                       // 11 server list
    {"battle", true, ""},                        // 12 the sample battle
    {"ChangeServer", true, ""},                  // 13 test servers
    {"105052", false, "set_icon_friend.png"},    // 14 invite for gifts
    {"104903", false, "icon_proxy.png"},         // 15 agent switch
    {"77004031", false, ""},                     // 16 national flag, the player's flag
};

std::string accountIcon(const std::string& channel) {
    if (channel == "AppStore") return "icon_game-center.png";
    if (channel == "wesmoor" || channel == "AppStoreCn") return "icon_wesmoor.png";
    if (channel == "market_global") return "facebook_icon2.png";
    return "icon_facebook2.png";
}

// A flag picture of the language or the player, scaled to the grid; null when it does not exist.
Sprite* flagSprite(const std::string& code) {
    if (code.empty()) return nullptr;
    const std::string name = HVRCommonUtils::filterTWFlag(code) + ".png";
    if (!HVRLoadSprite::getSF(name)) return nullptr;
    Sprite* sprite = HVRLoadSprite::createSprite(name);
    // Wide pictures shrink more: one 120 wide is drawn about 81 wide, one 100 wide is drawn 88
    // wide. A width of exactly 111 still takes 0.88.
    if (sprite) sprite->setScale(sprite->getContentSize().width > 111 ? 0.6776f : 0.88f);
    return sprite;
}

// Accepts null, so touchEvent can pass the result of a create call straight in.
void openInView(HVRBaseDialog* dialog) {
    if (dialog) HVRDialogController::getInstance()->addDialogInView(dialog, true);
}

}  // namespace

// --- the menu ---

HVRSettingDlg* HVRSettingDlg::create() {
    auto* dialog = new (std::nothrow) HVRSettingDlg();
    if (!dialog) return nullptr;
    return autoreleasedOrNull(dialog, dialog->init());
}

HVRSettingDlg::~HVRSettingDlg() {
    // The flag is still false when the base init failed; giving the sheets back then would release
    // a hold that was never taken.
    if (!m_sheetsHeld) return;
    const FileWatch::Look look;
    HVRLoadSprite::doResourceByCommonIndex(208, false);
    HVRLoadSprite::doResourceByCommonIndex(7, false);
}

bool HVRSettingDlg::isGameMaster() { return HVRGlobalData::shared()->playerInfo.gmFlag == 1; }

// Copies the values out of the shared data, so that listedEntries depends on its argument alone
// and can be asked about other rights as well.
HVRSettingDlg::Rights HVRSettingDlg::currentRights() {
    HVRGlobalData* data = HVRGlobalData::shared();
    Rights rights;
    rights.channel = data->publishRegion;
    rights.language = HVRLocalController::shared()->getLanguageFileName();
    rights.gameMaster = isGameMaster();
    rights.giftCode = data->showCdKey;
    rights.agent = data->agentOptionShown;
    return rights;
}

// Later rules override earlier ones, so their order matters. Example: no game master, channel
// "AppStore", language "en", gift code on, agent off gives 0, 1, 2, 3, 4, 7, 8, 16. A game master
// on that channel gets 0 to 16 without 5 and 6, whatever the language and the switches say.
std::vector<unsigned> HVRSettingDlg::listedEntries(const Rights& rights) {
    std::vector<unsigned> entries;
    for (unsigned i = 0; i <= kLastEntry; ++i) {
        bool listed = true;
        if (rights.gameMaster) {
            listed = i != 5 && i != 6;
        } else if (i > 9) {
            listed = false;
        } else if (i == 8) {
            listed = rights.giftCode;
        } else if (i == 5 || i == 6) {
            listed = false;
        } else if (i == 9) {
            listed = rights.language == "ja";
        } else if (i == 0) {
            listed = rights.channel != "common";
        }
        // Must follow the chain above, where the rule for indices over 9 has just cleared entry 15
        // for ordinary players.
        if (i == 15 && rights.agent) listed = true;
        // The last rule wins over the ones above.
        if (i == 0) listed = rights.channel != "tencent";
        if (listed || i == kLastEntry) entries.push_back(i);
    }
    return entries;
}

std::string HVRSettingDlg::titleOf(unsigned index) {
    if (index > kLastEntry) return "";
    const EntryLook& look = kEntries[index];
    return look.literal ? look.title : text(look.title);
}

std::string HVRSettingDlg::iconOf(unsigned index) { return index > kLastEntry ? "" : kEntries[index].icon; }

// Replaces the list without reloading the table. The grid reads m_entries whenever it is asked for
// a cell or a row count, so a call after the table is filled needs a reloadData as well.
void HVRSettingDlg::generateShowSetting() { m_entries = listedEntries(currentRights()); }

bool HVRSettingDlg::init() {
    if (!HVRBaseDialog::init()) return false;
    // The sheets and the layout of one build are looked for as of one moment.
    const FileWatch::Look look;
    HVRLoadSprite::doResourceByCommonIndex(208, true);
    HVRLoadSprite::doResourceByCommonIndex(7, true);
    m_sheetsHeld = true;
    // Loading the layout fills the bound members through onAssignCCBMemberVariable, so whatever
    // uses them has to come after this line. A node the layout lacks stays null, hence the checks
    // below.
    if (Node* root = CCBLoadFile(kLayout, this, this)) setContentSize(root->getContentSize());
    setNodeContentSize(m_popupBG.get());
    setLabelText(m_Tips.get(), text("101220"));
    generateShowSetting();
    if (m_listContainer) {
        m_table = HVRMultiColumnTableView::create(this, m_listContainer->getContentSize());
        if (m_table) {
            m_table->setMultiColTableViewDelegate(this);
            m_table->setDirection(ScrollView::Direction::VERTICAL);
            m_table->setVerticalFillOrder(TableView::VerticalFillOrder::TOP_DOWN);
            m_listContainer->addChild(m_table.get());
        }
    }
    return true;
}

void HVRSettingDlg::onEnter() {
    HVRBaseDialog::onEnter();
    setTitleName(text("101218"));
    // Entering again refills the cells, which refreshes the flags and the account icon; the choice
    // of entries stays as generateShowSetting last left it.
    if (m_table) {
        // The entries' layouts in one look.
        const FileWatch::Look look;
        m_table->reloadData();
    }
    // Draws the time at once, as the scheduled callback first runs a second later.
    onTimer();
    schedule([this](float dt) { onTimer(dt); }, 1.0f, kTimerKey);
}

void HVRSettingDlg::onExit() {
    unschedule(kTimerKey);
    HVRBaseDialog::onExit();
}

// Reads the world time anew on each call instead of adding up the steps, so a late or skipped tick
// causes no drift.
void HVRSettingDlg::onTimer(float) {
    setLabelText(m_timeText.get(),
                 text("105259") + " " + HVRCommonUtils::timeStampToUTCDate(HVRGlobalData::shared()->getWorldTime()));
}

TableViewCell* HVRSettingDlg::gridAtIndex(HVRMultiColumnTableView* table, ssize_t gridIndex) {
    // A grid position is not an entry index: with the entries 0, 1, 2, 3, 4, 7, 8, 16, position 5
    // is entry 7. The last row may also have more places than entries; with 9 entries, positions 9
    // to 11 get null.
    if (gridIndex < 0 || static_cast<size_t>(gridIndex) >= m_entries.size()) return nullptr;
    const unsigned index = m_entries[static_cast<size_t>(gridIndex)];
    if (auto* cell = dynamic_cast<SettingCell*>(table->dequeueGrid())) {
        cell->setData(index);
        return cell;
    }
    return SettingCell::create(index);
}

ssize_t HVRSettingDlg::numberOfCellsInTableView(HVRMultiColumnTableView*) {
    // Rounds up to whole rows: 8 entries give 11 / 4 = 2 rows, 9 give 12 / 4 = 3, and an empty
    // list gives 0.
    return static_cast<ssize_t>((m_entries.size() + kColumns - 1) / kColumns);
}

SelectorResolver::MenuItemHandler HVRSettingDlg::onResolveCCBCCMenuItemSelector(Ref*, const std::string&) { return {}; }

SelectorResolver::ControlHandler HVRSettingDlg::onResolveCCBCCControlSelector(Ref*, const std::string&) { return {}; }

bool HVRSettingDlg::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_popupBG", Scale9Sprite*, m_popupBG);
    HVR_BIND_MEMBER("m_xian9Spr", Scale9Sprite*, m_xian9Spr);
    HVR_BIND_MEMBER("m_Tips", HVRLabel*, m_Tips);
    HVR_BIND_MEMBER("m_timeText", HVRLabel*, m_timeText);
    HVR_BIND_MEMBER("m_listContainer", Node*, m_listContainer);
    return false;
}

// --- one entry ---

SettingCell* SettingCell::create(unsigned index) {
    auto* cell = new (std::nothrow) SettingCell();
    if (!cell) return nullptr;
    return autoreleasedOrNull(cell, cell->init(index));
}

bool SettingCell::init(unsigned index) {
    if (!CCTableViewTouchIFCell::init()) return false;
    if (Node* root = CCBLoadFile(kLayout, this, this)) setContentSize(root->getContentSize());
    if (m_HintNode) m_HintNode->setVisible(false);
    // Guards against a direct caller, since listedEntries already keeps 10 to 13 from ordinary
    // players. For index 12 and a player who is no game master, init fails.
    if (!(index < 10 || (index >= 14 && index <= HVRSettingDlg::kLastEntry) || HVRSettingDlg::isGameMaster())) return false;
    setData(index);
    return true;
}

// Serves new and reused cells alike, so the old icon is removed before the new one is chosen;
// otherwise pictures of two entries would lie on each other. An entry without a picture leaves the
// icon node empty.
void SettingCell::setData(unsigned index) {
    m_index = index;
    if (m_iconBG) m_iconBG->removeAllChildren();
    if (index > HVRSettingDlg::kLastEntry) return;
    setLabelText(m_itemName.get(), HVRSettingDlg::titleOf(index));
    if (!m_iconNode) return;
    m_iconNode->removeAllChildren();
    Sprite* icon = nullptr;
    if (index == 0) {
        icon = HVRLoadSprite::createSprite(accountIcon(HVRGlobalData::shared()->publishRegion));
        if (icon && HVRCommonUtils::accountNeedBind()) {
            if (Sprite* blink = HVRLoadSprite::createSprite("ui_select.png")) {
                blink->setScale(1.4f);
                blink->setPosition(Vec2(icon->getContentSize().width / 2, icon->getContentSize().height / 2));
                blink->runAction(RepeatForever::create(Sequence::create({FadeIn::create(0.5f), FadeOut::create(0.5f)})));
                // As a child of the icon, centred in the icon's own coordinates, the blinking
                // frame goes away together with the icon when the cell is reused. One blink takes
                // a second, half fading in and half fading out.
                icon->addChild(blink, 1, kBlinkTag);
            }
        }
    } else if (index == 1) {
        icon = flagSprite(LanguageSettingView::getLanguageIconByType(HVRLocalController::shared()->getLanguageFileName()));
    } else if (index == 16) {
        icon = flagSprite(HVRGlobalData::shared()->playerInfo.countryFlag);
    } else if (!HVRSettingDlg::iconOf(index).empty()) {
        icon = HVRLoadSprite::createSprite(HVRSettingDlg::iconOf(index));
    }
    if (icon) m_iconNode->addChild(icon);
}

void SettingCell::onEnter() {
    CCTableViewTouchIFCell::onEnter();
    setTouchEnabled(true);
}

void SettingCell::onExit() {
    setTouchEnabled(false);
    CCTableViewTouchIFCell::onExit();
}

bool SettingCell::onTouchBegan(Touch* touch, Event*) {
    if (!touch) return false;
    m_touchStart = touch->getLocation();
    // Returning true claims the touch; without it onTouchEnded would not be called for this touch.
    return isTouchInside(m_iconBG.get(), touch);
}

void SettingCell::onTouchEnded(Touch* touch, Event*) {
    if (!touch) return;
    const Vec2 end = touch->getLocation();
    // Each axis is checked by itself: a move of 30 across and 30 up still counts as a tap, while
    // 31 along one axis does not.
    if (std::fabs(end.x - m_touchStart.x) > kTapSlop || std::fabs(end.y - m_touchStart.y) > kTapSlop) return;
    touchEvent();
}

void SettingCell::touchEvent() {
    const std::string& channel = HVRGlobalData::shared()->publishRegion;
    switch (m_index) {
        case 0:
            // The two channels that share an icon in accountIcon open the platform's user centre
            // in place of the account panel.
            if (channel == "wesmoor" || channel == "AppStoreCn") HVRDevice::showUserCenter();
            else openInView(HVRSetAccountDlg::create());
            break;
        case 1: openInView(LanguageSettingView::create(false)); break;
        case 2:
        case 10: HVRCommonUtils::showHelpShiftFAQSimple(); break;
        case 3: openInView(HVRPushSettingDlg::create()); break;
        case 4: openInView(HVRInnerSettingDlg::create()); break;
        case 7: openInView(HVRShieldUnlockDlg::create()); break;
        case 8:
            if (HVRCDkeyDlg* dialog = HVRCDkeyDlg::create()) HVRDialogController::getInstance()->addDialog(dialog, false, true);
            break;
        case 11: openInView(HVRLoginServiceDlg::create(3)); break;
        case 12: HVRBattleManager::shared()->requestBattleInfo(0, 0, 0); break;
        case 13: openInView(HVRChangeServerDlg::create()); break;
        case 14: openInView(HVRInviteForGiftDlg::create()); break;
        case 15: openInView(LanguageNewSettingView::create(false)); break;
        // The same view as for entry 1, here opened in its flag mode.
        case 16: openInView(LanguageSettingView::create(true)); break;
        default: break;  // 9 and the unknown ones
    }
}

SelectorResolver::MenuItemHandler SettingCell::onResolveCCBCCMenuItemSelector(Ref*, const std::string&) { return {}; }

SelectorResolver::ControlHandler SettingCell::onResolveCCBCCControlSelector(Ref*, const std::string&) { return {}; }

bool SettingCell::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_itemName", HVRLabel*, m_itemName);
    HVR_BIND_MEMBER("m_iconNode", Node*, m_iconNode);
    HVR_BIND_MEMBER("m_HintNode", Node*, m_HintNode);
    HVR_BIND_MEMBER("m_iconBG", Sprite*, m_iconBG);
    return false;
}
