/*
 * Fills a pop-up from the newest mail of the monster-report type and closes it on a tap. init
 * loads the sprite sheets, then the layout, whose named nodes arrive through
 * onAssignCCBMemberVariable, and finally calls setData, which stores the chosen report in m_report
 * and hands over to showDefeat or showVictory. Both of those read m_report, so they may run only
 * after it is set. A node the layout did not deliver stays null, which is why uses of the bound
 * nodes are guarded one by one. The sheets are held from init until cleanup or the destructor,
 * whichever comes first.
 */
#include "view/dialog/tip/HVRZombieAttackWinDlg.h"

#include "Ext/GUI/CCBLoadFile.h"
#include "Ext/GUI/HVRBindMember.h"
#include "Ext/GUI/HVRCommonUtilsVisual.h"
#include "Ext/GUI/HVRLabel.h"
#include "Ext/GUI/HVRTouchUtils.h"
#include "Ext/HVRCommonUtils.h"
#include "Ext/HVRLoadSprite.h"
#include "Ext/HVRNumberText.h"
#include "controller/HVRMailController.h"
#include "controller/HVRRewardController.h"
#include "controller/HVRToolController.h"
#include "model/HVRGlobalData.h"
#include "model/HVRMailMonsterCellInfo.h"
#include "model/HVRRecordHelpers.h"
#include "model/HVRToolInfo.h"
#include "model/HVRWorldMapData.h"

using namespace engine;
using R = HVRDictReader;

namespace {

// init loads and releaseSheets frees by walking this same list, so a sheet added here stays
// balanced on both sides.
constexpr int kCommonSheets[] = {305, 206, 509};
constexpr int kGeneralSheet = 1;
constexpr int kItemReward = 7;
constexpr int kExpReward = 6;
// Vertical finger travel, up or down, that still counts as a tap: a touch that moved 10 closes the
// dialog, one that moved 10.5 does not.
constexpr float kTapSlack = 10;
const Color3B kNameColour(58, 97, 127);
const Color3B kAmountColour(23, 142, 0);

// The picture of a reward record's type and id (the item id for items, -1 for experience).
std::string rewardPicture(int type, int id) {
    // Only experience and items look at id. showVictory leaves id at -1 for experience, which
    // selects item505.png, and a type without a case gives an empty name.
    switch (type) {
        case 0: return "ui_wood.png";
        case 1: return "ui_stone.png";
        case 2: return "ui_iron.png";
        case 3: return "ui_food.png";
        case 4: return "ui_silver.png";
        case 5: return "ui_gold.png";
        case kExpReward: return id == -1 ? "item505.png" : "icon_exp.png";
        case kItemReward: return HVRCommonUtils::getIcon(std::to_string(id));
        case 9: return "icon_combat.png";
        default: return "";
    }
}

// The shown name of a reward record: an item's name for items, else the reward controller's.
std::string rewardName(int type, int idOrValue) {
    // The second argument changes its meaning with the type: an item id for items, the amount for
    // the rest, so the caller has to pick which of the two to pass.
    if (type == kItemReward) return HVRCommonUtils::getNameById(std::to_string(idOrValue));
    return HVRRewardController::getInstance()->getNameByType(type, idOrValue);
}

HVRLabel* gridLabel(const std::string& text, const Color3B& colour, const Vec2& at) {
    // The anchor is the centre, so a name of any length stays centred under its picture. Null is
    // passed on to the callers, which test it before adding the label.
    HVRLabel* label = HVRLabel::create(text, 18);
    if (!label) return nullptr;
    label->setColor(colour);
    label->setAnchorPoint(Vec2(0.5f, 0.5f));
    label->setPosition(at);
    return label;
}

}  // namespace

HVRZombieAttackWinDlg* HVRZombieAttackWinDlg::create() {
    // With std::nothrow a failed allocation gives null here instead of an exception.
    auto* dialog = new (std::nothrow) HVRZombieAttackWinDlg();
    if (!dialog) return nullptr;
    return autoreleasedOrNull(dialog, dialog->init());
}

HVRZombieAttackWinDlg::~HVRZombieAttackWinDlg() { releaseSheets(); }

// Frees the sheets when the node is cleaned up rather than waiting for the destructor, which may
// run later if something still holds the dialog.
void HVRZombieAttackWinDlg::cleanup() {
    releaseSheets();
    HVRBaseDialog::cleanup();
}

void HVRZombieAttackWinDlg::releaseSheets() {
    // Both cleanup and the destructor come here. The flag makes the second call do nothing, so
    // each load in init is matched by one release, and a dialog whose base init failed releases
    // nothing.
    if (!m_sheetsLoaded) return;
    m_sheetsLoaded = false;
    for (int sheet : kCommonSheets) HVRLoadSprite::doResourceByCommonIndex(sheet, false);
    HVRLoadSprite::doResourceByGeneralIndex(kGeneralSheet, false);
}

bool HVRZombieAttackWinDlg::init() {
    if (!HVRBaseDialog::init()) return false;
    // The sheets come before the layout and setData, since both may ask for pictures by frame
    // name.
    for (int sheet : kCommonSheets) HVRLoadSprite::doResourceByCommonIndex(sheet, true);
    HVRLoadSprite::doResourceByGeneralIndex(kGeneralSheet, true);
    m_sheetsLoaded = true;
    CCBLoadFile(kLayout, this, this);
    setContentSize(Director::getInstance()->getWinSize());
    // setData empties and fills this array without a null check, so it has to exist first.
    m_mailIds = Array::create();
    setData();
    return true;
}

void HVRZombieAttackWinDlg::onEnter() {
    HVRBaseDialog::onEnter();
    setTouchEnabled(true);
}

void HVRZombieAttackWinDlg::onExit() {
    setTouchEnabled(false);
    HVRBaseDialog::onExit();
}

// Centres a single short row around x = 0 and lets longer lists start at the left edge of a full
// row. One reward sits at 0, two at -70 and 70, three at -140, 0 and 140, four at -210, -70, 70
// and 210. From five on, the start stays at -210, so a last row that is not full is left-aligned.
Vec2 HVRZombieAttackWinDlg::rewardPosition(int i, int n) {
    float offset;
    if (n % 2 == 1 && n < 5)
        offset = n == 1 ? 0 : -140;
    else
        offset = n < 3 ? -70 : -210;
    // For i = 5 of n = 6 this gives column 1 and row 1, hence x = -210 + 140 = -70 and y = -9 -
    // 160 = -169.
    const int column = i % kColumns;
    const int row = i / kColumns;
    return Vec2(offset + kColumnStep * static_cast<float>(column), -9 - kRowStep * static_cast<float>(row));
}

void HVRZombieAttackWinDlg::setData() {
    m_mailIds->removeAllObjects();
    // Cleared before the searches below, so every early return leaves getShownReport at null
    // instead of at an earlier report.
    m_report = nullptr;
    // Both result pages add a bust to this node; emptying it keeps a second call from stacking
    // them.
    if (m_iconNode) m_iconNode->removeAllChildrenWithCleanup(true);
    for (const auto& mail : HVRGlobalData::shared()->mails)
        if (mail.second && mail.second->type == HVRMailMonsterCellInfo::kMailType)
            m_mailIds->addObject(String::create(mail.first));
    if (m_mailIds->count() == 0) return;
    // The ids are only keys into the mail table, so the controller orders them, and the first
    // entry afterwards is taken as the newest.
    HVRMailController::getInstance()->getSortMailByTime(m_mailIds.get());
    auto* newestId = static_cast<String*>(m_mailIds->objectAtIndex(0));
    const auto& mails = HVRGlobalData::shared()->mails;
    const auto newest = mails.find(newestId->getString());
    // The cast gives null when the mail is of another class, and the dialog then stays as the
    // layout left it.
    auto* folder = newest != mails.end() ? dynamic_cast<HVRMailMonsterCellInfo*>(newest->second.get()) : nullptr;
    if (!folder) return;
    // A first-kill report is followed by its fight; a list too short for it shows nothing.
    auto* report = dynamic_cast<HVRMailMonsterInfo*>(folder->reports->objectAtIndex(0));
    if (report && report->result == HVRMailMonsterInfo::kFirstKill)
        report = dynamic_cast<HVRMailMonsterInfo*>(folder->reports->objectAtIndex(1));
    if (!report) return;
    // Stored before the page methods run, because they take no report argument and read this
    // member.
    m_report = report;
    const std::string name = HVRCommonUtils::getNameById(report->monsterId);
    const std::string level = HVRCommonUtils::getPropById(report->monsterId, "level");
    if (report->result == HVRMailMonsterInfo::kDefeat)
        showDefeat(name, level);
    else if (report->result == HVRMailMonsterInfo::kVictory)
        showVictory();
    // Runs for any result, so a report that is neither a defeat nor a victory still names the
    // monster and its level.
    if (m_nameLV) m_nameLV->setString(name + " " + HVRRecordHelpers::text("10000030", {level}));
}

void HVRZombieAttackWinDlg::showDefeat(const std::string& name, const std::string& level) {
    const HVRMailMonsterInfo& report = *m_report;
    if (m_node_win) m_node_win->setVisible(false);
    if (m_hand) m_hand->setVisible(true);
    if (m_iconNode) {
        std::string picture = HVRCommonUtils::getPropById(report.monsterId, "icon_body") + ".png";
        // The body picture is named by the monster's own record; when no sprite frame of that name
        // is found, a general bust takes its place.
        if (!HVRLoadSprite::getSF(picture)) picture = "rm_bust.png";
        if (Sprite* bust = HVRLoadSprite::createSprite(picture)) m_iconNode->addChild(bust);
    }
    if (m_powerTitleText) m_powerTitleText->setString(HVRRecordHelpers::text("102163"));
    if (m_powerText) m_powerText->setString("-" + CC_CMDITOA(report.powerLost));
    if (m_woundedTitleText) m_woundedTitleText->setString(HVRRecordHelpers::text("108600", {""}));
    if (m_woundedText) m_woundedText->setString(CC_CMDITOA(report.total));
    if (m_killTitleText) m_killTitleText->setString(HVRRecordHelpers::text("105546"));
    if (m_killText) m_killText->setString(CC_CMDITOA(report.survived));
    if (m_numTitleText) m_numTitleText->setString(HVRRecordHelpers::text("105545"));
    if (m_numText) m_numText->setString(CC_CMDITOA(report.hurt));
    if (m_posTxt) {
        const Vec2 tile = HVRWorldMapData::tileOfIndex(report.xy);
        char x[32], y[32];
        // "%.f" prints no decimals, so a tile coordinate of 412.0 is shown as 412.
        snprintf(x, sizeof x, "%.f", tile.x);
        snprintf(y, sizeof y, "%.f", tile.y);
        m_posTxt->setString(HVRRecordHelpers::text("105521", {x, y}));
        // The background takes the width of the text, so this must follow setString. The label's
        // original x scale is multiplied in because the content size is unscaled; the height is
        // kept.
        if (m_posBG)
            m_posBG->setContentSize(Size(m_posTxt->getContentSize().width * m_posTxt->getOriginScaleX(),
                                         m_posBG->getContentSize().height));
    }
    if (m_tipText) m_tipText->setString(HVRRecordHelpers::text("103757", {level, name}));
}

void HVRZombieAttackWinDlg::showVictory() {
    if (m_node_false) m_node_false->setVisible(false);
    if (m_hand) m_hand->setVisible(false);
    if (m_iconNode)
        if (Sprite* bust = HVRLoadSprite::createSprite(
                HVRCommonUtils::getUserBustPic(HVRGlobalData::shared()->playerInfo.pic))) {
            bust->setScale(0.8f);
            bust->setPosition(Vec2(-10, 105));
            m_iconNode->addChild(bust);
        }
    if (!m_rewardNode) return;
    // Records are placed by their index, so one whose picture or label cannot be made leaves a gap
    // and does not shift the others.
    Array* records = m_report->rateReward.get();
    const int n = static_cast<int>(records->count());
    for (int i = 0; i < n; ++i) {
        auto* record = dynamic_cast<Dictionary*>(records->objectAtIndex(static_cast<size_t>(i)));
        const int type = R::getInt(record, "type");
        // Stays -1 for experience, the value rewardPicture checks for.
        int id = -1;
        int amount = 0;
        if (type == kItemReward) {
            // An item's "value" is a dictionary, while other types hold a plain number there.
            // "rewardAdd" wins over "count": with rewardAdd 5 and count 20 the label reads +5.
            Dictionary* value = R::getDict(record, "value");
            id = R::getInt(value, "itemId");
            amount = R::has(value, "rewardAdd") ? R::getInt(value, "rewardAdd") : R::getInt(value, "count");
        } else {
            amount = R::getInt(record, "value");
            if (type != kExpReward) id = amount;
        }
        const Vec2 at = rewardPosition(i, n);
        const float row = static_cast<float>(i / kColumns);
        // Frame, backing and picture share one centre and are added in this order, so the picture
        // lies on top. Their size limits of 102, 80 and 96 leave the rim of the frame visible.
        if (Sprite* frame = HVRLoadSprite::createSprite(kRewardFrame)) {
            frame->setName(kRewardFrame);
            frame->setAnchorPoint(Vec2(0.5f, 0.5f));
            HVRCommonUtils::setSpriteMaxSize(frame, 102);
            frame->setPosition(at);
            m_rewardNode->addChild(frame);
        }
        if (type == kItemReward) {
            const int colour = HVRToolController::getInstance()->getToolInfoById(id)->color;
            // A negative colour means the item gets no coloured backing.
            if (colour >= 0)
                if (Sprite* back = HVRLoadSprite::createSprite(HVRCommonUtils::getToolBgByColor(colour))) {
                    HVRCommonUtils::setSpriteMaxSize(back, 80);
                    back->setPosition(at);
                    m_rewardNode->addChild(back);
                }
        }
        if (Sprite* picture = HVRLoadSprite::createSprite(rewardPicture(type, id))) {
            HVRCommonUtils::setSpriteMaxSize(picture, 96);
            picture->setPosition(at);
            m_rewardNode->addChild(picture);
        }
        // Name and amount keep fixed heights per row instead of following the picture: -73.6 and
        // -97.6 in row 0, -233.6 and -257.6 in row 1.
        if (HVRLabel* label = gridLabel(rewardName(type, type == kItemReward ? id : amount), kNameColour,
                                        Vec2(at.x, -73.6f - kRowStep * row)))
            m_rewardNode->addChild(label);
        if (HVRLabel* label = gridLabel("+" + CC_CMDITOA(amount), kAmountColour, Vec2(at.x, -97.6f - kRowStep * row)))
            m_rewardNode->addChild(label);
    }
}

bool HVRZombieAttackWinDlg::onTouchBegan(Touch* touch, Event*) {
    if (!touch) return false;
    // Kept for onTouchEnded, which measures the travel from here.
    m_touchStart = touch->getLocation();
    return isTouchInside(this, touch);
}

void HVRZombieAttackWinDlg::onTouchMoved(Touch*, Event*) {}

void HVRZombieAttackWinDlg::onTouchEnded(Touch* touch, Event*) {
    if (!touch || !isTouchInside(this, touch)) return;
    // Only the vertical distance counts, so a sideways swipe that ends inside still closes the
    // dialog.
    if (std::fabs(touch->getLocation().y - m_touchStart.y) > kTapSlack) return;
    onRewardBtnClick(nullptr, Control::EventType::TOUCH_UP_INSIDE);
}

void HVRZombieAttackWinDlg::onRewardBtnClick(Ref*, Control::EventType) { closeSelf(); }

void HVRZombieAttackWinDlg::onOKBtnClick(Ref*, Control::EventType) {}

void HVRZombieAttackWinDlg::onSkillBtnClick(Ref*, Control::EventType) {}

// The empty handlers mean that this class connects no button of the layout; closing goes through
// the touch methods.
SelectorResolver::MenuItemHandler HVRZombieAttackWinDlg::onResolveCCBCCMenuItemSelector(Ref*, const std::string&) {
    return {};
}

SelectorResolver::ControlHandler HVRZombieAttackWinDlg::onResolveCCBCCControlSelector(Ref*, const std::string&) {
    return {};
}

// Called for each named node while the layout loads. A layout name must match its string here
// exactly, otherwise the member stays null and its part of the page is skipped.
bool HVRZombieAttackWinDlg::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_nameLV", HVRLabel*, m_nameLV);
    HVR_BIND_MEMBER("m_node_false", Node*, m_node_false);
    HVR_BIND_MEMBER("m_node_win", Node*, m_node_win);
    HVR_BIND_MEMBER("m_rewardNode", Node*, m_rewardNode);
    HVR_BIND_MEMBER("m_powerTitleText", HVRLabel*, m_powerTitleText);
    HVR_BIND_MEMBER("m_powerText", HVRLabel*, m_powerText);
    HVR_BIND_MEMBER("m_woundedTitleText", HVRLabel*, m_woundedTitleText);
    HVR_BIND_MEMBER("m_woundedText", HVRLabel*, m_woundedText);
    HVR_BIND_MEMBER("m_numTitleText", HVRLabel*, m_numTitleText);
    HVR_BIND_MEMBER("m_numText", HVRLabel*, m_numText);
    HVR_BIND_MEMBER("m_killTitleText", HVRLabel*, m_killTitleText);
    HVR_BIND_MEMBER("m_killText", HVRLabel*, m_killText);
    HVR_BIND_MEMBER("m_posTxt", HVRLabel*, m_posTxt);
    HVR_BIND_MEMBER("m_posBG", Node*, m_posBG);
    HVR_BIND_MEMBER("m_tipText", HVRLabel*, m_tipText);
    HVR_BIND_MEMBER("m_iconNode", Node*, m_iconNode);
    HVR_BIND_MEMBER("m_hand", Sprite*, m_hand);
    return false;
}
