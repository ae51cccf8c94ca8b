/*
 * Shows the marches known to HVREnemyInfoController as a scrolling list with a countdown per row,
 * for one building. The dialog takes the row count from the controller's list, and the table then
 * asks it for rows, each of which looks its record up by index in that shared list whenever it
 * needs it. A row ticks once a second and posts kWatchTower when its time has run out. The dialog
 * observes that notification and answers with a rebuild deferred to the scheduler, so the posting
 * row is not removed while its own code still runs.
 */
#include "view/dialog/building/HVREnemyInfoListDlg.h"

#include "Ext/GUI/CCBLoadFile.h"
#include "Ext/GUI/HVRBindMember.h"
#include "Ext/GUI/HVRCommonUtilsVisual.h"
#include "Ext/GUI/HVRLabel.h"
#include "Ext/HVRCityNotifications.h"
#include "Ext/HVRCommonUtils.h"
#include "Ext/HVRLoadSprite.h"
#include "Ext/HVRNotificationCenter.h"
#include "Ext/HVRTextHelpers.h"
#include "controller/HVRBuildingController.h"
#include "controller/HVRDialogController.h"
#include "controller/HVREnemyInfoController.h"
#include "controller/HVRGuideController.h"
#include "model/HVRGlobalData.h"
#include "model/HVRRecordHelpers.h"
#include "view/dialog/HVREnemyInfoDetail2Dlg.h"
#include "view/dialog/building/HVRBuildingInfoMoreDlg.h"
#include "view/dialog/building/HVRFakeEnemyInfoCell.h"
#include "view/guiExt/HVRHeadImgNode.h"

using namespace engine;
namespace H = HVRRecordHelpers;

namespace {
// Taken in the dialog's init and given back in its destructor; both loops run over this array, so
// a change here keeps them paired.
constexpr int kListSheets[] = {8, 500, 504};
constexpr float kPictureSize = 100;
constexpr float kHeadPictureSize = 95;
const Vec2 kFakeRowPosition(0, 620);
constexpr int kFakeRowZOrder = 999;
constexpr float kBarTextWidth = 550;
const Color3B kTradeTint(62, 85, 46);

// The empty check matters: a player without an alliance would otherwise match a record whose
// allianceId is empty as well.
bool ownAlliance(const HVREnemyInfo& record) {
    const std::string& alliance = HVRGlobalData::shared()->playerInfo.getAllianceId();
    return !alliance.empty() && record.allianceId == alliance;
}

void setBar(Scale9Sprite* bar, float scale) {
    if (bar) bar->setScaleX(scale);
}
}  // namespace

// --- the row ---

std::string EnemyInfoCell::kindTextKey(const HVREnemyInfo& r) {
    // Types without a case, such as 2, 6 or 7, get the default key; types 0 and 8 share one text.
    std::string key;
    switch (r.type) {
        case 0: key = "108607"; break;
        case 1: key = "108605"; break;
        case 3: key = "108606"; break;
        case 4: key = "115132"; break;
        case 5: key = "108582"; break;
        case 8: key = "108607"; break;
        case 9: key = "77001000"; break;
        case 13: key = "88100008"; break;
        default: key = "108586"; break;
    }
    // Runs after the switch, so for defType 14 of the player's own alliance it replaces whatever
    // key the type had chosen.
    if (r.defType == 14 && ownAlliance(r)) key = "108586";
    return key;
}

// Text for a row that may not show its time. A combination without a key, such as type 0 with
// defType 14 of another alliance, falls back to "108611".
std::string EnemyInfoCell::hiddenTimeText(const HVREnemyInfo& r) {
    std::string key;
    if (r.type == 0 || r.type == 4) {
        if (r.defType == 1) key = "137417";
        else if (r.defType == 2) key = "137419";
        else if (r.defType == 3) key = "137418";
        else if (r.defType == 14 && ownAlliance(r)) key = "115361";
    } else if (r.type == 7) {
        if (r.defType == 1) key = "137420";
        else if (r.defType == 2) key = "137422";
        else if (r.defType == 3) key = "137421";
    } else if (r.type == 1) {
        key = "137440";
    } else if (r.type == 9) {
        key = "103734";
    }
    return H::text(key.empty() ? "108611" : key);
}

// Puts the time into a sentence chosen by type and defType. Without a matching key the bare time
// is returned, so a new type still shows a countdown. Type 4 has no branch because onEnterFrame
// writes its two labels itself.
std::string EnemyInfoCell::countdownText(const HVREnemyInfo& r, int remaining) {
    std::string key;
    if (r.type == 0) {
        if (r.defType == 1) key = "137411";
        else if (r.defType == 2) key = "137413";
        else if (r.defType == 3) key = "137412";
        else if (r.defType == 14 && ownAlliance(r)) key = "115360";
    } else if (r.type == 7) {
        if (r.defType == 1) key = "137414";
        else if (r.defType == 2) key = "137416";
        else if (r.defType == 3) key = "137415";
    } else if (r.type == 1) {
        if (r.defType == 1) key = "137426";
        else if (r.defType == 2) key = "137428";
        else if (r.defType == 3) key = "137427";
    }
    const std::string time = CC_SECTOA(remaining);
    return key.empty() ? time : H::text(key, {time});
}

// Share of a stretch of time already passed, where part is what is left of whole: 30 left of 120
// gives 1 - 0.25 = 0.75.
float EnemyInfoCell::barScale(double part, double whole) {
    // A march or a wait of no length is over: a full bar.
    if (!(whole > 0)) return 1.0f;
    const double scale = 1.0 - part / whole;
    // More time left than the whole would give a negative scale and mirror the bar: 150 left of
    // 120 is -0.25 and becomes 0.
    return scale < 0 ? 0.0f : static_cast<float>(scale);
}

EnemyInfoCell* EnemyInfoCell::create(int index, int buildingKey) {
    auto* cell = new (std::nothrow) EnemyInfoCell();
    if (!cell) return nullptr;
    return autoreleasedOrNull(cell, cell->init(index, buildingKey));
}

// The picture request is cancelled first so that it can't deliver into a destroyed row; the sheet
// taken in init is then given back.
EnemyInfoCell::~EnemyInfoCell() {
    if (m_headImage) m_headImage->cancelHeadImg();
    HVRLoadSprite::doResourceByCommonIndex(kSheet, false);
}

bool EnemyInfoCell::init(int index, int buildingKey) {
    if (!TableViewCell::init()) return false;
    HVRLoadSprite::doResourceByCommonIndex(kSheet, true);
    // Loading the layout fills the member nodes through onAssignCCBMemberVariable, so it has to
    // come before setData, which writes to them. The head image is also created before setData,
    // which may start a picture load with it.
    CCBLoadFile(kLayout, this, this);
    m_headImage = HVRHeadImgNode::create();
    setData(index, buildingKey);
    setContentSize(Size(640, 146));
    return true;
}

// Looks the record up anew on each call instead of keeping a pointer, since the shared list can
// change while the row is on screen. The result is null when the index no longer fits, so callers
// have to check it.
HVREnemyInfo* EnemyInfoCell::record() const {
    const auto& list = HVREnemyInfoController::getInstance()->getList();
    if (m_index < 0 || static_cast<size_t>(m_index) >= list.size()) return nullptr;
    return list[static_cast<size_t>(m_index)].get();
}

// Fills a new row from init and a reused one from gridAtIndex, so whatever the last record left
// behind must be overwritten here.
void EnemyInfoCell::setData(int index, int buildingKey) {
    m_index = index;
    m_buildingKey = buildingKey;
    if (m_mainNode) m_mainNode->setVisible(true);
    // A refilled row: the previous sender's uploaded picture must not arrive here any more.
    if (m_headImage) m_headImage->cancelHeadImg();
    HVREnemyInfo* r = record();
    if (!r) return;
    // With abbr "ABC" and name "Tom" the label reads "(ABC)Tom"; without an abbr it is the bare
    // name.
    std::string name = r->abbr.empty() ? r->name : "(" + r->abbr + ")" + r->name;
    // This date stays visible for type 4 only; for the other types the same label is overwritten
    // with the kind text further down.
    if (m_timeLabel) m_timeLabel->setString(HVRCommonUtils::timeStampToDate(r->arrivalSeconds));
    m_kindText = H::text(kindTextKey(*r));
    static const int kUntinted[] = {0, 1, 4, 8, 9, 13};
    bool tinted = true;
    // Ends up true only if the type equals none of the listed ones, so 3, 5 or 7 are tinted.
    for (int kind : kUntinted) tinted = tinted && r->type != kind;
    if (m_timeLabel && tinted) m_timeLabel->setColor(kTradeTint);
    // A reused row may still have the size 22 of a type 4 record, so the normal size is set before
    // the branch below.
    if (m_nameLabel) m_nameLabel->setSystemFontSize(26);
    // Type 4 has two phases, a wait and then the march, so it uses m_node2 with two titles and two
    // bars; the other types use m_node1 with a single bar.
    const bool rally = r->type == 4;
    if (m_node1) m_node1->setVisible(!rally);
    if (m_node2) m_node2->setVisible(rally);
    if (rally) {
        if (m_titleLabel0) m_titleLabel0->setString(m_kindText);
        if (m_titleLabel1) m_titleLabel1->setString(H::text("129056"));
        if (m_nameLabel) {
            m_nameLabel->setPositionY(120);
            m_nameLabel->setSystemFontSize(22);
        }
    } else {
        if (m_timeLabel) m_timeLabel->setString(m_kindText);
        // For this type uid is an id for the name lookup, not a player's. The name is replaced
        // here, before the label is set below.
        if (r->type == HVREnemyInfo::kTypeMonster)
            name = HVRCommonUtils::getNameById(r->uid) + "  " + H::text("107005", {std::to_string(r->level)});
    }
    if (m_nameLabel) m_nameLabel->setString(name);
    if (m_picNode) {
        // Clears the pictures of the row's previous record; without this they would pile up under
        // the new ones.
        m_picNode->removeAllChildren();
        const bool monster = r->type == 8 || r->type == 9;
        const std::string picture = monster ? HVRCommonUtils::getPropById(r->uid, "icon") + ".png" : r->pic + ".png";
        // A bare ".png" means that the record or the property gave no picture name, so no sprite
        // is asked for.
        if (Sprite* icon = picture == ".png" ? nullptr : HVRLoadSprite::createSprite(picture)) {
            HVRCommonUtils::setSpriteMaxSize(icon, kPictureSize);
            m_picNode->addChild(icon);
        }
        if (m_headImage && HVRCommonUtils::isUseCustomPic(r->picVer))
            m_headImage->initHeadImgUrl2(m_picNode.get(), HVRCommonUtils::getCustomPicUrl(r->uid, r->picVer), 1.0f,
                                         kHeadPictureSize, true, Vec2::ZERO);
        if (r->type == HVREnemyInfo::kTypeMonster) {
            // Level 12 still counts as low and 13 does not; the same flag picks both the badge and
            // the frame colour.
            const bool low = r->level <= 12;
            if (Sprite* badge = HVRLoadSprite::createSprite(low ? "Activty_icon_BG2.png" : "Activty_icon_BG3.png")) {
                HVRCommonUtils::setSpriteMaxSize(badge, kPictureSize, true);
                m_picNode->addChild(badge);
            }
            if (Sprite* frame = HVRLoadSprite::createSprite(HVRCommonUtils::getToolBgByColor(low ? 1 : 0))) {
                HVRCommonUtils::setSpriteMaxSize(frame, kPictureSize, true);
                // The negative order puts the frame behind the icon and the badge, although it is
                // added after them.
                m_picNode->addChild(frame, -100);
            }
        }
    }
    if (m_timeLabel) m_timeLabel->setVisible(true);
    m_marchTime = r->marchTime;
    m_arrivalTime = r->arrivalTime;
    // What remains of the time from creation to arrival once the march is taken off: created at
    // 1000, arriving at 1900 with a march of 600 leaves a wait of 300.
    m_waitTime = (static_cast<double>(r->arrivalTime) - r->createTime) - r->marchTime;
    m_kind = r->type;
    // Ticks once right away, so a refilled row does not show the old countdown until the next
    // second. If the march is already over, this posts kWatchTower while the table is still being
    // filled.
    onEnterFrame(0);
}

// Runs every second and directly from setData. The times come from the copies made there, while
// the record is read again for its texts and to stop when it is gone.
void EnemyInfoCell::onEnterFrame(float) {
    HVREnemyInfo* r = record();
    if (!r) return;
    // Without "3" for this building the countdown is replaced by a text, except for kTypeMonster.
    // Returning here also means that such a row does not post kWatchTower.
    if (!HVREnemyInfoDetail2Dlg::isContains("3", m_buildingKey) && m_kind != HVREnemyInfo::kTypeMonster) {
        if (m_barLabel) m_barLabel->setString(hiddenTimeText(*r));
        if (m_bar) m_bar->setColor(Color3B::BLACK);
        return;
    }
    // Seconds until arrival, cut to whole ones; zero or negative once the arrival has passed.
    const int remaining = static_cast<int>(m_arrivalTime - HVRGlobalData::shared()->getWorldTime());
    if (m_kind == 4) {
        const int f = m_marchTime;
        // More time left than the march takes means the wait is still on. With a march of 600 and
        // a wait of 300, 700 left shows 100 on the first bar at about 0.67 and the full 600 on the
        // empty second bar.
        if (remaining > f) {
            if (m_barLabel1) m_barLabel1->setString(CC_SECTOA(f));
            if (m_barLabel0) m_barLabel0->setString(CC_SECTOA(remaining - f));
            setBar(m_bar0.get(), barScale(remaining - f, m_waitTime));
            setBar(m_bar1.get(), 0);
        } else {
            // The march phase: the first bar is full at zero, and with 450 left of 600 the second
            // stands at 0.25.
            if (m_barLabel1) m_barLabel1->setString(CC_SECTOA(remaining));
            if (m_barLabel0) m_barLabel0->setString(CC_SECTOA(0));
            setBar(m_bar1.get(), barScale(remaining, f));
            setBar(m_bar0.get(), 1);
        }
    } else {
        if (m_barLabel) {
            m_barLabel->setString(countdownText(*r, remaining));
            const float width = m_barLabel->getContentSize().width;
            // Squeezes a text that is too wide, so 1100 gives a scale of 0.5. The 1.0 branch
            // undoes an earlier squeeze when the text gets shorter again.
            m_barLabel->setScaleX(width > kBarTextWidth ? kBarTextWidth / width : 1.0f);
        }
        setBar(m_bar.get(), barScale(remaining, m_marchTime));
    }
    // Repeats every second while the row still has its record; the dialog merges the repeated
    // posts into one pending rebuild.
    if (remaining < 1) HVRNotificationCenter::sharedNotificationCenter()->postNotification(notice::kWatchTower);
}

void EnemyInfoCell::onEnter() {
    CCTableViewTouchIFCell::onEnter();
    schedule([this](float dt) { onEnterFrame(dt); }, 1.0f, "EnemyInfoCell::onEnterFrame");
    // The zombie-attack guide's detail is opened once by the list, not by every row.
}

void EnemyInfoCell::onExit() {
    // The key must match the one given in onEnter, or the callback would go on running for a row
    // that has left the scene.
    unschedule("EnemyInfoCell::onEnterFrame");
    CCTableViewTouchIFCell::onExit();
}

void EnemyInfoCell::onClickWatchBtn(Ref*, Control::EventType) {
    HVREnemyInfo* r = record();
    if (!r) return;
    // Hands over the uuid rather than the row index, because an index may stand for another march
    // once the list has changed.
    if (HVREnemyInfoDetail2Dlg* detail = HVREnemyInfoDetail2Dlg::create(r->uuid, m_buildingKey, r->type))
        HVRDialogController::getInstance()->addDialogInView(detail, true, false, false);
}

void EnemyInfoCell::onMoreClick(Ref*, Control::EventType) {
    if (HVRBuildingInfoMoreDlg* table = HVRBuildingInfoMoreDlg::create(m_buildingKey, false, -1))
        HVRDialogController::getInstance()->addDialog(table, false, true);
}

SelectorResolver::MenuItemHandler EnemyInfoCell::onResolveCCBCCMenuItemSelector(Ref*, const std::string&) {
    return {};
}

SelectorResolver::ControlHandler EnemyInfoCell::onResolveCCBCCControlSelector(Ref* target,
                                                                             const std::string& selectorName) {
    HVR_BIND_SELECTOR_TARGET_CHECK();
    HVR_BIND_CONTROL_SELECTOR("onClickWatchBtn", onClickWatchBtn);
    HVR_BIND_CONTROL_SELECTOR("onMoreClick", onMoreClick);
    return {};
}

// Called while CCBLoadFile runs in init. The names must match those in the layout; the row's other
// methods check these members for null before using them.
bool EnemyInfoCell::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_watchBtn", ControlButton*, m_watchBtn);
    HVR_BIND_MEMBER("m_nameLabel", Label*, m_nameLabel);
    HVR_BIND_MEMBER("m_timeLabel", HVRLabel*, m_timeLabel);
    HVR_BIND_MEMBER("m_barLabel", HVRLabel*, m_barLabel);
    HVR_BIND_MEMBER("m_titleLabel0", HVRLabel*, m_titleLabel0);
    HVR_BIND_MEMBER("m_titleLabel1", HVRLabel*, m_titleLabel1);
    HVR_BIND_MEMBER("m_barLabel0", HVRLabel*, m_barLabel0);
    HVR_BIND_MEMBER("m_barLabel1", HVRLabel*, m_barLabel1);
    HVR_BIND_MEMBER("m_picNode", Node*, m_picNode);
    HVR_BIND_MEMBER("m_mainNode", Node*, m_mainNode);
    HVR_BIND_MEMBER("m_node1", Node*, m_node1);
    HVR_BIND_MEMBER("m_node2", Node*, m_node2);
    HVR_BIND_MEMBER("m_bar", Scale9Sprite*, m_bar);
    HVR_BIND_MEMBER("m_bar0", Scale9Sprite*, m_bar0);
    HVR_BIND_MEMBER("m_bar1", Scale9Sprite*, m_bar1);
    return false;
}

// --- the list ---

HVREnemyInfoListDlg* HVREnemyInfoListDlg::create(int buildingKey) {
    auto* dialog = new (std::nothrow) HVREnemyInfoListDlg();
    if (!dialog) return nullptr;
    return autoreleasedOrNull(dialog, dialog->init(buildingKey));
}

HVREnemyInfoListDlg::~HVREnemyInfoListDlg() {
    // Cuts the table's links back to this dialog, so that a table which outlives it can't ask it
    // for rows or report touches to it.
    if (m_table) {
        m_table->setMultiTableViewDataSource(nullptr);
        m_table->setMultiColTableViewDelegate(nullptr);
    }
    for (int sheet : kListSheets) HVRLoadSprite::doResourceByCommonIndex(sheet, false);
}

bool HVREnemyInfoListDlg::init(int buildingKey) {
    if (!HVRBaseDialog::init()) return false;
    for (int sheet : kListSheets) HVRLoadSprite::doResourceByCommonIndex(sheet, true);
    m_buildingKey = buildingKey;
    if (Node* root = CCBLoadFile(kLayout, this, this)) setContentSize(root->getContentSize());
    // The list area is stretched first and the table then takes the stretched size. Without
    // m_infoList no table is made, which is why later code checks m_table.
    if (m_infoList) {
        const Size size = m_infoList->getContentSize();
        m_infoList->setContentSize(Size(size.width, size.height + getExtendHeight()));
        m_table = HVRMultiColumnTableView::create(this, m_infoList->getContentSize());
        if (m_table) {
            m_table->setDirection(ScrollView::Direction::VERTICAL);
            m_table->setVerticalFillOrder(TableView::VerticalFillOrder::TOP_DOWN);
            m_table->setMultiColTableViewDelegate(this);
            m_table->setTouchPriority(3);
            m_infoList->addChild(m_table.get());
        }
    }
    if (m_msgLabel) m_msgLabel->setString(H::text("108647"));
    HVRBuildingController* city = HVRBuildingController::getInstance();
    // An unknown key gives a default-constructed building, so the title is still built from that
    // object's own values.
    const HVRFunBuildInfo building = city->hasBuilding(buildingKey) ? city->getFunbuildById(buildingKey) : HVRFunBuildInfo();
    std::string title = H::text(building.name) + " " + H::text("102272", {std::to_string(building.level)});
    if (building.level >= HVRGlobalData::shared()->playerMax[2]) title += H::text("102183");
    setTitleName(title);
    // In the new-player guide a made-up row is laid over the table, and the empty-list message is
    // hidden so that the two don't overlap.
    if (HVRGuideController::getInstance()->isInNewGuide() && !m_fakeCell) {
        if (FakeEnemyInfoCell* fake = FakeEnemyInfoCell::create()) {
            fake->setPosition(kFakeRowPosition);
            addChild(fake, kFakeRowZOrder);
            if (m_msgLabel) m_msgLabel->setVisible(false);
            m_fakeCell = fake;
            setModelLayerTouchCallback([this](Touch* touch) { onSingleTouch(touch); });
            // Posted last, when m_fakeCell is set and touches are forwarded, so a listener that
            // asks for getFakeCellGuideNode already finds the row.
            HVRNotificationCenter::sharedNotificationCenter()->postNotification(notice::kGuideIndexChange,
                                                                                String::create("BU_417000_soldier"));
        }
    }
    return true;
}

Node* HVREnemyInfoListDlg::getFakeCellGuideNode() const { return m_fakeCell ? m_fakeCell->getMainNode() : nullptr; }

void HVREnemyInfoListDlg::onSingleTouch(Touch* touch) {
    if (m_fakeCell) m_fakeCell->isCellTouched(touch);
}

void HVREnemyInfoListDlg::onEnter() {
    HVRBaseDialog::onEnter();
    HVRNotificationCenter* center = HVRNotificationCenter::sharedNotificationCenter();
    // Observing starts before the first updateInfo, so a row that finds its march over while being
    // filled is already heard.
    center->addObserver(this, &HVREnemyInfoListDlg::requestUpdate, notice::kWatchTower);
    center->addObserver(this, &HVREnemyInfoListDlg::requestUpdate, notice::kEnemyInfoListChange);
    updateInfo();
    // The zombie-attack guide leads straight into the first march's detail, once.
    const std::string guide = UserDefault::getInstance()->getStringForKey("onZombieGuide");
    // Read after updateInfo, which has run the controller's checkEnemyData, so the front entry
    // belongs to the list as it is now shown.
    const auto& list = HVREnemyInfoController::getInstance()->getList();
    if (!guide.empty() && !list.empty() && list.front()) {
        if (HVREnemyInfoDetail2Dlg* detail =
                HVREnemyInfoDetail2Dlg::create(list.front()->uuid, m_buildingKey, list.front()->type))
            HVRDialogController::getInstance()->addDialogInView(detail, true, false, false);
    }
}

void HVREnemyInfoListDlg::onExit() {
    HVRNotificationCenter* center = HVRNotificationCenter::sharedNotificationCenter();
    center->removeObserver(this, notice::kWatchTower);
    center->removeObserver(this, notice::kEnemyInfoListChange);
    if (m_updatePending) unschedule(m_updateKey);
    // If the flag stayed set after the unschedule, a dialog that enters again would ignore every
    // later request.
    m_updatePending = false;
    HVRBaseDialog::onExit();
}

void HVREnemyInfoListDlg::requestUpdate(Ref*) {
    // A row's tick posts from inside the table: rebuilding there would free the row that posted.
    if (m_updatePending) return;
    // Three rows running out in the same tick thus lead to one rebuild, not three.
    m_updatePending = true;
    // A new key for each ask: the rebuild's own rows ask again while its one-shot entry still runs.
    m_updateKey = "HVREnemyInfoListDlg::updateInfo#" + std::to_string(++m_updateAsks);
    scheduleOnce(
        [this](float) {
            // Cleared before the rebuild, because the new rows may post again from within it; with
            // the flag still set, those requests would be dropped.
            m_updatePending = false;
            updateInfo();
        },
        0, m_updateKey);
}

// The order matters: old rows go first, then the controller checks its data, then the count is
// taken, and only then does the table reload, since it asks for that count.
void HVREnemyInfoListDlg::updateInfo() {
    ++m_rebuilds;
    if (m_table && m_table->getContainer()) m_table->getContainer()->removeAllChildren();
    HVREnemyInfoController* enemies = HVREnemyInfoController::getInstance();
    enemies->checkEnemyData();
    // A snapshot that holds until the next rebuild. If the list shrinks in between, record()
    // returns null for the rows beyond its end.
    m_rowCount = static_cast<int>(enemies->getList().size());
    if (m_table) m_table->reloadData();
    if (m_msgLabel) {
        m_msgLabel->setVisible(m_rowCount == 0);
        // In the tutorial the message stays hidden even when the list is empty.
        if (HVRGuideController::getInstance()->isInTutorial()) m_msgLabel->setVisible(false);
    }
}

TableViewCell* HVREnemyInfoListDlg::gridAtIndex(HVRMultiColumnTableView* table, ssize_t gridIndex) {
    if (gridIndex < 0 || gridIndex >= m_rowCount) return nullptr;
    const int index = static_cast<int>(gridIndex);
    // With no row to reuse the cast gives null and a new row is made; a reused one is refilled,
    // and its picture request cancelled, by setData.
    if (auto* row = dynamic_cast<EnemyInfoCell*>(table->dequeueGrid())) {
        row->setData(index, m_buildingKey);
        return row;
    }
    return EnemyInfoCell::create(index, m_buildingKey);
}

ssize_t HVREnemyInfoListDlg::numberOfCellsInTableView(HVRMultiColumnTableView*) { return m_rowCount; }

// One grid per cell makes the multi-column table a plain list, so a grid index equals the index in
// the controller's list.
ssize_t HVREnemyInfoListDlg::numberOfGridsInCell(HVRMultiColumnTableView*) { return 1; }

Size HVREnemyInfoListDlg::gridSizeForTable(HVRMultiColumnTableView*) { return Size(kRowWidth, kRowHeight); }

void HVREnemyInfoListDlg::gridTouched(HVRMultiColumnTableView*, TableViewCell* grid) {
    // A null grid or one of another class fails the cast and the touch is ignored.
    if (auto* row = dynamic_cast<EnemyInfoCell*>(grid)) row->cellTouchEnded();
}

SelectorResolver::MenuItemHandler HVREnemyInfoListDlg::onResolveCCBCCMenuItemSelector(Ref*, const std::string&) {
    return {};
}

SelectorResolver::ControlHandler HVREnemyInfoListDlg::onResolveCCBCCControlSelector(Ref*, const std::string&) {
    return {};
}

bool HVREnemyInfoListDlg::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_buildBG", Scale9Sprite*, m_buildBG);
    HVR_BIND_MEMBER("m_infoList", Node*, m_infoList);
    HVR_BIND_MEMBER("m_msgLabel", HVRLabel*, m_msgLabel);
    return false;
}
