/*
 * Lets the player pick a general and a number of soldiers per type, shows load, time and cost, and
 * sends the march. The selection lives in HVRTroopsController: SoldierCell rows write counts
 * there, and the notifications it works with bring the dialog's labels up to date while the dialog
 * is entered. The general is a static id shared by the dialog and its rows. A tap on the march
 * button may pass a yes/no box and a server check before march(), which hands the line-up to the
 * world scene or sends a command answered in callSuccess.
 */
#include "view/dialog/HVRMarchDlg.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>

#include "Ext/GUI/CCBLoadFile.h"
#include "Ext/GUI/CCSliderBar.h"
#include "Ext/GUI/HVRBindMember.h"
#include "Ext/GUI/HVRCommonUtilsIcons.h"
#include "Ext/GUI/HVRCommonUtilsVisual.h"
#include "Ext/GUI/HVRLabel.h"
#include "Ext/HVRCityNotifications.h"
#include "Ext/HVRCommonUtils.h"
#include "Ext/HVRGameDataNotifications.h"
#include "Ext/HVRLoadSprite.h"
#include "Ext/HVRNotificationCenter.h"
#include "Ext/HVRNumberText.h"
#include "Ext/HVRTextHelpers.h"
#include "Ext/HVRWorldNotifications.h"
#include "command/NetResult.h"
#include "command/WorldCommands.h"
#include "controller/HVRArmyController.h"
#include "controller/HVRDialogController.h"
#include "controller/HVREQUMController.h"
#include "controller/HVRFakeWorldSeam.h"
#include "controller/HVRGameController.h"
#include "controller/HVRGuideController.h"
#include "controller/HVRLocalController.h"
#include "controller/HVRSceneController.h"
#include "controller/HVRSoundController.h"
#include "controller/HVRToolController.h"
#include "controller/HVRTroopsController.h"
#include "controller/HVRBuildingController.h"
#include "controller/HVRWorldSeam.h"
#include "Ext/HVRXMLParser.h"
#include "model/HVRAllianceTeamInfo.h"
#include "model/HVRDictReader.h"
#include "model/HVRGlobalData.h"
#include "model/HVRRecordHelpers.h"
#include "scene/world/HVRWorldController.h"
#include "view/dialog/HVRMarchHeroInfoDlg.h"
#include "view/dialog/HVRMarchToop.h"
#include "view/dialog/HVRYesNoDlg.h"
#include "view/dialog/HVRUseResToolDlg.h"
#include "view/dialog/tip/HVRTipsDlg.h"

using namespace engine;
namespace H = HVRRecordHelpers;

namespace {

// init loads these sheets and the destructor releases them from the same array, so the calls stay
// in pairs when the list changes. Sheet 204 is also taken by loadResource and by SoldierCell, with
// releases of their own.
constexpr int kSheets[] = {7, 8, 210, 204, 305, 206, 105};
constexpr float kIconSide = 35;
constexpr const char* kStaminaIcon = "info_icon_tili.png";
constexpr const char* kMarchPicture = "btn_yellow_2_2.png";
constexpr const char* kMarchGreyPicture = "btn_gray_1.png";
// The text of a server that does not answer.
constexpr const char* kConnectionErrorKey = "E100088";

HVRTroopsController* troops() { return HVRTroopsController::getInstance(); }
HVRWorldController* world() { return HVRWorldController::getInstance(); }
void sound(const char* name) { HVRSoundController::sharedSound()->playEffects(name); }
void post(const char* name, Ref* object = nullptr) {
    HVRNotificationCenter::sharedNotificationCenter()->postNotification(name, object);
}
// Looks up with find, so that asking for a type that was not chosen reads 0 and adds no entry to
// the shared map.
int chosenOf(const std::string& id) {
    const auto& chosen = troops()->chosenSoldiers;
    auto it = chosen.find(id);
    return it == chosen.end() ? 0 : it->second;
}
// The last two digits of the numeric id: "107012" gives 12. Text that is not a number gives 0.
int tierOf(const std::string& id) { return std::atoi(id.c_str()) % 100; }
// The text of a key with its placeholder {1}.
std::string textWith(const char* key, int value) { return H::textFromOne(key, {std::to_string(value)}); }

}  // namespace

// Function-local static, so the dialog and its SoldierCell rows share one value through the
// returned reference. Empty means that no general is chosen; init clears it before choosing.
std::string& HVRMarchDlg::selectedGeneralId() {
    static std::string id;
    return id;
}

// The general the walking preview was last built for. updateLoadInfo compares it with the selected
// one to decide on a rebuild.
std::string& HVRMarchDlg::walkedGeneralId() {
    static std::string id;
    return id;
}

HVRMarchDlg* HVRMarchDlg::create(uint32_t startIndex, uint32_t targetIndex, uint32_t haveOwner, int troopLimit,
                                 int marchType, int wtIndex, const std::string& team, int targetCityType) {
    auto* dialog = new (std::nothrow) HVRMarchDlg();
    if (!dialog) return nullptr;
    return autoreleasedOrNull(dialog, dialog->init(startIndex, targetIndex, haveOwner, troopLimit, marchType, wtIndex,
                                                   team, targetCityType));
}

// The tables hold plain pointers to this dialog as data source and delegate, so they are cleared
// first in case a table outlives it. Setting *m_alive to null then turns the callbacks made by
// callbackTo into no-ops.
HVRMarchDlg::~HVRMarchDlg() {
    for (auto* table : {m_troopTable.get(), m_heroTable.get()}) {
        if (!table) continue;
        table->setMultiTableViewDataSource(nullptr);
        table->setMultiColTableViewDelegate(nullptr);
    }
    *m_alive = nullptr;
    for (int sheet : kSheets) HVRLoadSprite::doResourceByCommonIndex(sheet, false);
    // The second load of 204 happens in a delayed callback that may not have run, so it is
    // released on its own flag.
    if (m_sheetLoadedAgain) HVRLoadSprite::doResourceByCommonIndex(204, false);
    world()->occupyFlag = 0;
}

// The order matters: sheets before the layout that draws from them, the general before
// generateData, which passes its id on, and generateData before updateInfo, whose table reload
// reads m_soldierIds.
bool HVRMarchDlg::init(uint32_t startIndex, uint32_t targetIndex, uint32_t haveOwner, int troopLimit, int marchType,
                       int wtIndex, const std::string& team, int targetCityType) {
    if (!HVRBaseDialog::init()) return false;
    for (int sheet : kSheets) HVRLoadSprite::doResourceByCommonIndex(sheet, true);
    troops()->resetGeneralToSend();
    m_startIndex = startIndex;
    m_targetIndex = targetIndex;
    m_haveOwner = haveOwner;
    m_troopLimit = troopLimit;
    m_marchType = marchType;
    m_wtIndex = wtIndex;
    m_team = team;
    m_targetCityType = targetCityType;
    world()->marchHeroId.clear();

    m_layoutRoot = CCBLoadFile(kLayout, this, this);
    if (m_layoutRoot) setContentSize(m_layoutRoot->getContentSize());
    const float extra = getExtendHeight();
    // The extra height is cut to whole units for the moved nodes. With 50.7 the list goes down by
    // 50 and grows by 50, which leaves its top edge in place for a node anchored at the bottom;
    // the background takes the full 50.7.
    const float down = std::trunc(extra);
    if (m_bg) m_bg->setPreferredSize(Size(m_bg->getContentSize().width, m_bg->getContentSize().height + extra));
    if (m_downNode) m_downNode->setPositionY(m_downNode->getPositionY() - down);
    if (m_infoList) {
        m_infoList->setPositionY(m_infoList->getPositionY() - down);
        m_infoList->setContentSize(
            Size(m_infoList->getContentSize().width, m_infoList->getContentSize().height + down));
    }

    // The generals: the strongest worn equipment first, then by "order"; the ready ones listed, the
    // first of them chosen.
    m_generals.clear();
    // The power is worked out once per general and kept here, so the comparison below does not ask
    // for it again on each step and sees the same numbers throughout the sort.
    std::map<std::string, int> equipmentPower;
    const HVREQUMController* forge = HVREQUMController::getInstance();
    for (const auto& entry : HVRGlobalData::shared()->heroes) {
        m_generals.push_back(entry.second);
        equipmentPower[entry.second.heroId] = forge->getEQUMTotalPowerByHeroId(entry.second.heroId);
    }
    // A stable sort: generals equal in both power and order stay in the order of the heroes map,
    // so the list does not shuffle between openings.
    std::stable_sort(m_generals.begin(), m_generals.end(),
                     [&equipmentPower](const HVRHeroInfo& a, const HVRHeroInfo& b) {
                         const int powerA = equipmentPower[a.heroId], powerB = equipmentPower[b.heroId];
                         if (powerA != powerB) return powerA > powerB;
                         return a.getOrder() < b.getOrder();
                     });
    // Cleared before the choice, so that with no ready general the id stays empty. The march
    // button is then grey and onClickMarchBtn refuses.
    selectedGeneralId().clear();
    m_generalIds.clear();
    m_heroCells.clear();
    // Walking the sorted m_generals carries its order over to m_generalIds, which makes front()
    // the strongest ready general.
    for (const HVRHeroInfo& general : m_generals)
        if (general.heroStatus == 2) m_generalIds.push_back(general.heroId);
    if (!m_generalIds.empty()) {
        selectedGeneralId() = m_generalIds.front();
        // marchHeroId in the world controller mirrors the selected id. gridTouched keeps the two
        // equal in the same way.
        world()->marchHeroId = selectedGeneralId();
    }

    if (m_infoList) {
        // The dialog is both data source and delegate of the two tables; the callbacks tell them
        // apart by comparing the table pointer.
        m_troopTable = HVRMultiColumnTableView::create(this, m_infoList->getContentSize());
        if (m_troopTable) {
            m_troopTable->setDirection(ScrollView::Direction::VERTICAL);
            m_troopTable->setVerticalFillOrder(TableView::VerticalFillOrder::TOP_DOWN);
            m_troopTable->setMultiColTableViewDelegate(this);
            m_troopTable->setTouchPriority(3);
            m_infoList->addChild(m_troopTable.get());
        }
    }
    if (m_heroNode) {
        m_heroTable = HVRMultiColumnTableView::create(this, m_heroNode->getContentSize());
        if (m_heroTable) {
            m_heroTable->setDirection(ScrollView::Direction::HORIZONTAL);
            m_heroTable->setVerticalFillOrder(TableView::VerticalFillOrder::TOP_DOWN);
            m_heroTable->setMultiColTableViewDelegate(this);
            m_heroTable->setTouchPriority(3);
            m_heroNode->addChild(m_heroTable.get());
        }
    }

    troops()->totalLoad = 0;
    m_selectedTypeCount = 0;

    if (m_quickText) m_quickText->setString(H::text("105149"));
    if (m_timeText) m_timeText->setString(H::text("108536"));
    // This label and m_msg3Label read together as "chosen/maximum", for example "0/5000".
    // updateLoadInfo replaces these first values.
    if (m_msg1Label) m_msg1Label->setString("0/");
    if (m_msg3Label) m_msg3Label->setString(std::to_string(troops()->getMaxSoilder()));
    if (m_msg2Label) {
        char load[32];
        // The format prints no decimals: 1234.0 becomes "1234".
        std::snprintf(load, sizeof load, "%.f", static_cast<double>(troops()->totalLoad));
        m_msg2Label->setString(load);
    }
    if (m_timeLabel) m_timeLabel->setString(CC_SECTOA(0));
    setModelLayerOpacity(200);

    // Fills m_soldierIds and empties the shared selection. The quick fill at the end of init
    // depends on that empty start.
    generateData();
    if (m_hintText) m_hintText->setString(m_soldierIds.empty() ? H::text("102151") : std::string());

    // The key for the march types with a title of their own; null leaves the button text and the
    // time text as they are. onEnter sets the dialog's title again by the same types.
    const char* titleKey = m_marchType == 4 || m_marchType == 5 ? "108582" : m_marchType == 7 ? "115176" : nullptr;
    if (titleKey) {
        if (m_marchBtn) m_marchBtn->setTitleForState("", Control::State::NORMAL);
        setTitleName(H::text(titleKey));
        if (m_timeText) m_timeText->setString(H::text(titleKey));
    }

    // Loads sheet 204 once more shortly after opening and redraws the lists. onExit unschedules
    // it, so a dialog closed sooner leaves m_sheetLoadedAgain false.
    scheduleOnce([this](float dt) { loadResource(dt); }, 0.02f, "loadResource");

    // A target that costs stamina shows the cost where others show the load. Otherwise a resource
    // tile gets the icon of its resource, and for other targets the container is left alone.
    if (staminaApplies()) {
        putIcon(kStaminaIcon);
        if (m_msg2Label) m_msg2Label->setString(H::text("3100112") + std::to_string(staminaCost()));
    } else if (const HVRWorldCityInfo* tile = targetTile(); tile && tile->cityType == 3) {
        putIcon(HVRCommonUtils::getResourceIconByType(tile->resource.type));
    }

    updateInfo();
    // The quick button is a toggle. generateData has just set the chosen sum to 0, so this call
    // takes the selectAll branch and the dialog opens with a filled line-up.
    onClickQuickBtn();

    // Until the player record counts a first win, a guide light points at the march button. onExit
    // takes it away.
    if (HVRGlobalData::shared()->playerInfo.zombieBattleWin < 1 && m_marchBtn)
        HVRGuideController::getInstance()->showGuideLightOnNode(m_marchBtn.get(), 2);
    return true;
}

// The flag limits the extra load to one, to match the one release in the destructor. The lists are
// reloaded in either case.
void HVRMarchDlg::loadResource(float) {
    if (!m_sheetLoadedAgain) HVRLoadSprite::doResourceByCommonIndex(204, true);
    m_sheetLoadedAgain = true;
    updateInfo();
}

// Null when the world's table has no entry for the target, so callers test it. The pointer leads
// into the map itself: use it at once and look it up again later rather than keeping it, because
// the entry can change or go.
const HVRWorldCityInfo* HVRMarchDlg::targetTile() const {
    const auto& tiles = world()->cityTable;
    auto it = tiles.find(m_targetIndex);
    return it == tiles.end() ? nullptr : &it->second;
}

// A missing tile gives 0, the same as a tile whose cityType is 0.
int HVRMarchDlg::targetCityTypeOfTile() const {
    const HVRWorldCityInfo* tile = targetTile();
    return tile ? tile->cityType : 0;
}

// The target counts by the type handed to the dialog or by the type of the tile. A missing tile
// becomes -1, which matches none of the types, so m_targetCityType decides alone. March type 11 is
// left out whatever the target is.
bool HVRMarchDlg::staminaApplies() const {
    const HVRWorldCityInfo* tile = targetTile();
    const int t = tile ? tile->cityType : -1;
    const bool target = m_targetCityType == 15 || m_targetCityType == 6 || t == 6 || t == 7 || t == 9 || t == 15;
    return target && m_marchType != 11;
}

// The cost shown in the label. Type 15 is tested first, so it wins over the march type. A target
// of type 6 costs monsterExpDecr for march types 4 and 5 and monsterDecr for march type 0.
// callSuccess picks the amount it subtracts by its own conditions, so a change of the costs must
// be made in both places.
int HVRMarchDlg::staminaCost() const {
    const HVRWorldConfig& config = HVRGlobalData::shared()->worldConfig;
    const HVRWorldCityInfo* tile = targetTile();
    const int t = tile ? tile->cityType : -1;
    if (t == 15 || m_targetCityType == 15) return config.bossDecr;
    if ((m_marchType == 4 || m_marchType == 5) && (t == 6 || m_targetCityType == 6)) return config.monsterExpDecr;
    return config.monsterDecr;
}

// The container is emptied before the picture is tried, so repeated calls do not stack icons, and
// a picture that cannot be made leaves it empty.
void HVRMarchDlg::putIcon(const std::string& picture) {
    if (!m_iconContainer) return;
    m_iconContainer->removeAllChildren();
    if (Sprite* icon = HVRLoadSprite::createSprite(picture)) {
        HVRCommonUtils::setSpriteMaxSize(icon, kIconSide, true);
        m_iconContainer->addChild(icon);
    }
}

// Gives the guide a node by key. The result is null for an unknown key and for a button the layout
// did not bind.
Node* HVRMarchDlg::getGuideNode(const std::string& key) const {
    if (key == "attack") return m_marchBtn.get();
    if (key == "quick") return m_quickBtn.get();
    return nullptr;
}

// Finds a label by the name it is bound under in onAssignCCBMemberVariable; null if the name is
// unknown or the label was not bound.
HVRLabel* HVRMarchDlg::getLabel(const std::string& member) const {
    const std::pair<const char*, HVRLabel*> labels[] = {
        {"m_hintText1", m_hintText1.get()}, {"m_timeLabel", m_timeLabel.get()}, {"m_timeText", m_timeText.get()},
        {"m_quickText", m_quickText.get()}, {"m_msg1Label", m_msg1Label.get()}, {"m_msg2Label", m_msg2Label.get()},
        {"m_msg3Label", m_msg3Label.get()}, {"m_hintText", m_hintText.get()}};
    for (const auto& label : labels)
        if (member == label.first) return label.second;
    return nullptr;
}

// --- the lists ---

void HVRMarchDlg::insertByTier(const std::string& id) {
    // Keeps the list in falling order of tier. The id goes before the first lower tier, so equal
    // tiers stay in order of insertion: into 9, 7, 7, 3 a new 7 goes between the second 7 and the
    // 3. selectAll relies on this to take the highest tiers first.
    const int tier = tierOf(id);
    auto at = std::find_if(m_soldierIds.begin(), m_soldierIds.end(),
                           [tier](const std::string& other) { return tierOf(other) < tier; });
    m_soldierIds.insert(at, id);
}

void HVRMarchDlg::generateData() {
    HVRTroopsController* t = troops();
    // A line-up left from an earlier opening gives its general selections back first: emptied
    // alone, its types would still hold them and the new fill could choose fewer.
    std::vector<std::string> left;
    // The ids are copied out first, because the calls below change the selection and must not do
    // so while this loop walks the map.
    for (const auto& entry : t->chosenSoldiers)
        if (entry.second > 0) left.push_back(entry.first);
    for (const std::string& id : left) t->updateTmpBattleData(id, 0, id, selectedGeneralId());
    t->chosenSoldiers.clear();
    t->availableSoldiers.clear();
    t->freeSnapshot.clear();
    m_soldierIds.clear();
    // Types that are not soldiers or have none free are skipped. For the others, available and
    // snapshot start equal; the snapshot remembers which free count has been taken into account,
    // and updateArmyNumber works from the difference.
    for (const auto& entry : HVRGlobalData::shared()->soldiers) {
        const HVRArmyInfo& army = entry.second;
        if (army.free <= 0 || !army.isSoldier) continue;
        t->availableSoldiers[entry.first] = army.free;
        t->freeSnapshot[entry.first] = army.free;
        insertByTier(entry.first);
    }
}

// Runs on kTroopsBack. The change since the snapshot is added to the available count instead of
// replacing it, so what the selection has done to that count is kept: snapshot 100, available 40
// and free now 130 give available 70 and snapshot 130.
void HVRMarchDlg::updateArmyNumber(Ref*) {
    HVRTroopsController* t = troops();
    m_soldierIds.clear();
    for (const auto& entry : HVRGlobalData::shared()->soldiers) {
        const HVRArmyInfo& army = entry.second;
        if (!army.isSoldier) continue;
        // A type not seen before gets a snapshot of 0 here, so its whole free count is added as
        // new.
        int& snapshot = t->freeSnapshot[entry.first];
        if (army.free != snapshot) {
            t->availableSoldiers[entry.first] += army.free - snapshot;
            snapshot = army.free;
        }
        // The list is rebuilt from nothing, so a type whose free count fell to 0 drops out and a
        // new one takes its place by tier.
        if (army.free != 0) insertByTier(entry.first);
    }
    updateInfo();
}

// Counts the types in the list, not the whole chosen map. The sum runs in 64 bits and is cut to
// INT32_MAX, so large armies cannot overflow it; negative entries count as 0.
int HVRMarchDlg::chosenSum() const {
    int64_t sum = 0;
    for (const std::string& id : m_soldierIds) sum += std::max(0, chosenOf(id));
    return static_cast<int>(std::min<int64_t>(sum, INT32_MAX));
}

// The most soldiers this march may hold. March types 5 and 7 also obey m_troopLimit: with a
// maximum of 50000 and a limit of 20000 they get 20000, the others 50000. SoldierCell::valueChange
// applies the same rule and has to stay in step.
int HVRMarchDlg::marchCap() const {
    const int cap = troops()->getMaxSoilder();
    return m_marchType == 5 || m_marchType == 7 ? std::min(cap, m_troopLimit) : cap;
}

// Changes the shared selection, not the rows on screen; onClickQuickBtn refreshes those
// afterwards.
void HVRMarchDlg::unselectAll() {
    for (const std::string& id : m_soldierIds) troops()->updateTmpBattleData(id, 0, id, selectedGeneralId());
}

// Fills from the highest tier down until the cap is reached or, on a resource tile, until the
// line-up can carry what is there. Like unselectAll, it leaves the redraw to the caller.
void HVRMarchDlg::selectAll() {
    HVRTroopsController* t = troops();
    const int cap = marchCap();
    // Sets each listed type to 0 first. The load then starts without them, and the types after an
    // early break below stay at 0.
    for (const std::string& id : m_soldierIds) t->updateTmpBattleData(id, 0, id, selectedGeneralId());

    bool resourceMode = false;
    double unitLoad = 1, remaining = 0;
    if (const HVRWorldCityInfo* tile = targetTile(); tile && tile->cityType == 3) {
        unitLoad = std::max(1, HVRCommonUtils::getResourceLoadByType(tile->resource.type));
        // If a known march already ends at this tile, the stock is not used as a limit and the
        // fill goes by the cap alone.
        bool bound = false;
        for (const auto& entry : world()->marchs)
            if (entry.second && static_cast<uint32_t>(entry.second->endPointIndex) == m_targetIndex) bound = true;
        if (!bound) {
            resourceMode = true;
            // The amount to carry, in units of the resource: a stock of 1000 makes 1003.
            remaining = static_cast<double>(tile->resource.value) + 3;
        }
    }

    const auto& soldiers = HVRGlobalData::shared()->soldiers;
    HVRArmyController* army = HVRArmyController::getInstance();
    int sum = 0;
    for (const std::string& id : m_soldierIds) {
        int n = t->freeSnapshot[id];
        // Cuts the type to the room that is left: with a cap of 100 and 80 already taken, 30
        // becomes 20.
        if (sum + n >= cap) n = cap - sum;
        if (resourceMode) {
            auto record = soldiers.find(id);
            double perSoldier = record == soldiers.end()
                                    ? 0
                                    : army->getLoad(record->second, !t->generalSlots.empty(), 1, selectedGeneralId());
            // A missing record or a load of 0 counts as 1, which keeps the division below defined.
            if (perSoldier <= 0) perSoldier = 1;
            // The whole units carried if all n went. Say remaining is 1003, unitLoad 2, the load
            // per soldier 4 and nothing is loaded yet: 800 soldiers would carry 1600, more than
            // needed, so the number is cut to ceil(2006 / 4) = 502.
            const double carried = std::trunc(std::trunc(n * perSoldier + t->totalLoad) / unitLoad);
            if (remaining < carried) {
                const double fit = std::ceil((remaining * unitLoad - t->totalLoad) / perSoldier);
                // If the load already exceeds the need, the fit is negative and becomes 0. The
                // smaller of the two numbers is kept, so the cap still holds.
                n = std::min(n, static_cast<int>(std::max(0.0, fit)));
            }
        }
        // Must come before the test of totalLoad below, which expects this type's load to be
        // included, as does the next round of the loop.
        t->updateTmpBattleData(id, n, id, selectedGeneralId());
        sum += n;
        if (sum >= cap) break;
        // The stock is covered, so lower tiers stay at home. In the example 502 soldiers load
        // 2008, which is above 2006.
        if (resourceMode && remaining * unitLoad < t->totalLoad) break;
    }
    post(notice::kGuideIndexChange, String::create("ED_quick"));
}

// A toggle: fills an empty line-up and clears any other. It does nothing when there are no
// soldiers to list. init calls it too, for the first fill.
void HVRMarchDlg::onClickQuickBtn(Ref*, Control::EventType) {
    if (m_soldierIds.empty()) return;
    // Soldiers chosen, whatever they carry: a line-up of load-0 soldiers is cleared too.
    if (chosenSum() == 0)
        selectAll();
    else
        unselectAll();
    troops()->changeArrTime();
    if (!m_troopTable || !m_troopTable->getContainer()) return;
    // The rows in the table: its strips hold them.
    std::vector<HVRSafeObject<SoldierCell>> rows;
    // The rows are collected and held before the first refresh. A refresh writes to the troops
    // controller, and whatever that sets off must not change the child lists while they are being
    // walked.
    for (Node* strip : m_troopTable->getContainer()->getChildren())
        for (Node* grid : strip->getChildren())
            if (auto* row = dynamic_cast<SoldierCell*>(grid)) rows.emplace_back(row);
    // Each row reads its count back from the shared selection, which selectAll and unselectAll
    // changed without touching the sliders.
    for (const auto& row : rows) row->refresh();
}

// Restores the selection mark after a reload, because HeroCell::setData hides it. The first cell
// is marked if it shows the selected general.
void HVRMarchDlg::chooseTheFirstHero(float) {
    if (m_generalIds.empty() || m_heroCells.empty()) return;
    if (auto* cell = dynamic_cast<HeroCell*>(m_heroCells.front().get()))
        cell->isChoose(cell->getHeroId() == selectedGeneralId());
}

// --- the load, the time and the buttons ---

void HVRMarchDlg::updateInfo() {
    // Reloading asks gridAtIndex for the cells again, which gives the rows their current counts.
    // The mark on the general follows in a short delayed call, once the cells are there.
    if (m_troopTable) m_troopTable->reloadData();
    if (m_heroTable) m_heroTable->reloadData();
    scheduleOnce([this](float dt) { chooseTheFirstHero(dt); }, 0.02f, "chooseTheFirstHero");
    sound("world_atcbutton");
}

void HVRMarchDlg::setAddBtnState() {
    // The threshold is 2 to the power -23, about 0.00000012: a float above zero by more than
    // rounding. With the effect active, the add button is hidden and the maximum is shown in
    // green.
    if (HVRCommonUtils::getEffectValueByNum(8) > std::ldexp(1.0f, -23)) {
        if (m_addBtn) m_addBtn->setVisible(false);
        if (m_msg3Label) m_msg3Label->setColor(Color3B(86, 180, 29));
        return;
    }
    if (m_addBtn) m_addBtn->setVisible(true);
    if (m_msg3Label) m_msg3Label->setColor(Color3B(255, 247, 255));
    if (m_layoutRoot)
        if (auto* manager = dynamic_cast<AnimationManager*>(m_layoutRoot->getUserObject()))
            manager->runAnimationsForSequenceNamed("Default Timeline");
}

void HVRMarchDlg::setMarchButtonPicture(const std::string& picture) {
    // updateLoadInfo calls this on each change of the load, so the name of the last picture is
    // kept and no new background is made for the same one.
    if (picture == m_marchButtonPicture) return;
    m_marchButtonPicture = picture;
    if (!m_marchBtn) return;
    if (Scale9Sprite* background = HVRLoadSprite::createScale9Sprite(picture))
        m_marchBtn->setBackgroundSpriteForState(background, Control::State::NORMAL);
}

// march() switches the button off before sending. The paths that send nothing, or learn that
// nothing was sent, must switch it on again.
void HVRMarchDlg::enableMarchButton(bool enabled) {
    if (m_marchBtn) m_marchBtn->setEnabled(enabled);
}

// Runs on kTroopsBattleLoad and once from onEnter. It rebuilds the labels, icon and button picture
// from the shared selection, so it can be called at any time without preparation.
void HVRMarchDlg::updateLoadInfo(Ref*) {
    int load = troops()->totalLoad;
    if (const HVRWorldCityInfo* tile = targetTile(); tile && tile->cityType == 3) {
        // On a resource tile the load is shown in whole units of the resource: 1999 at 4 per unit
        // is 499. A rate below 1 is raised to 1 to avoid a division by zero.
        load /= std::max(1, HVRCommonUtils::getResourceLoadByType(tile->resource.type));
        if (m_msg2Label) {
            // The blink runs forever, so the old one is stopped before another starts; otherwise
            // they would pile up, or keep fading a label that should be steady.
            m_msg2Label->stopAllActions();
            if (load == 0) {
                m_msg2Label->setColor(Color3B::RED);
                m_msg2Label->runAction(RepeatForever::create(Sequence::create(
                    {FadeTo::create(0.6f, 127), FadeTo::create(0.6f, 255), DelayTime::create(2)})));
            } else {
                // The fade may have been stopped halfway, so full opacity is set again.
                m_msg2Label->setOpacity(255);
                m_msg2Label->setColor(Color3B(255, 255, 255));
            }
        }
    }
    // The normal state comes first, and the stamina branch below swaps the help button for the
    // stamina node.
    if (m_helpBtn) m_helpBtn->setVisible(true);
    if (m_stamineNode) m_stamineNode->setVisible(false);
    if (staminaApplies()) {
        putIcon(kStaminaIcon);
        if (m_msg2Label) m_msg2Label->setString(H::text("3100112") + std::to_string(staminaCost()));
        if (m_helpBtn) m_helpBtn->setVisible(false);
        if (m_stamineNode) m_stamineNode->setVisible(true);
    } else if (m_msg2Label) {
        m_msg2Label->setString(CC_CMDITOA(load));
    }
    if (m_msg1Label) m_msg1Label->setString(std::to_string(chosenSum()) + "/");
    if (m_msg3Label) m_msg3Label->setString(std::to_string(marchCap()));

    // The old number of chosen types is kept to see below whether it changed.
    const int previous = m_selectedTypeCount;
    m_selectedTypeCount = 0;
    for (const std::string& id : m_soldierIds) m_selectedTypeCount += chosenOf(id) >= 1;

    if (m_heroInfoBtn) m_heroInfoBtn->setVisible(true);
    // Grey is a matter of the picture alone. The button still takes taps, so that onClickMarchBtn
    // and march() can tell the player what is missing.
    const bool grey = m_selectedTypeCount == 0 || selectedGeneralId().empty();
    setMarchButtonPicture(grey ? kMarchGreyPicture : kMarchPicture);
    if (selectedGeneralId().empty() && m_heroInfoBtn) m_heroInfoBtn->setVisible(false);

    // The preview is rebuilt when the number of chosen types or the general changes. Sending more
    // or fewer soldiers of a type already chosen leaves it running.
    if (m_selectedTypeCount != previous || walkedGeneralId() != selectedGeneralId()) {
        walkedGeneralId() = selectedGeneralId();
        armyWalk();
    }
    if (m_alertNode) m_alertNode->removeAllChildren();
}

// Builds the walking preview anew from the chosen soldiers and the general. Old figures are
// removed first.
void HVRMarchDlg::armyWalk() {
    if (!m_troops) return;
    ++m_previewBuilds;
    m_troops->removeAllChildren();
    Sprite* batch = Sprite::create();
    if (SpriteFrame* frame = HVRLoadSprite::getSF("a107000_N_move.png")) batch->setSpriteFrame(frame);
    // With an empty texture rectangle the sprite draws nothing itself but keeps its texture; it is
    // handed to MarchToop for the figures.
    batch->setTextureRect(Rect(0, 0, 0, 0));
    m_troops->addChild(batch);
    std::vector<std::string> kinds;
    // Several soldier types can share one kind, so each kind is entered once, in the order of the
    // chosen map. Types without a kind are left out.
    for (const auto& entry : troops()->chosenSoldiers) {
        if (entry.second <= 0) continue;
        const std::string kind = MarchToop::kindOfSoldier(std::atoi(entry.first.c_str()));
        if (!kind.empty() && std::find(kinds.begin(), kinds.end(), kind) == kinds.end()) kinds.push_back(kind);
    }
    MarchToop* preview = MarchToop::create(selectedGeneralId(), batch, kinds);
    if (preview) {
        preview->startWalk();
        // The node holds the preview as its user object, since the local pointer ends with this
        // method.
        m_troops->setUserObject(preview);
    }
    // Shifts the group by the number of kinds. With none, or more than three, the node stays where
    // it was.
    switch (kinds.size()) {
    case 1: m_troops->setPositionX(0); break;
    case 2: m_troops->setPositionX(100); break;
    case 3: m_troops->setPositionX(199.4f); break;
    default: break;
    }
}

void HVRMarchDlg::makeArrTime(Ref*) {
    if (!m_timeLabel) return;
    // With no speed there is no time to work out, so zero is shown.
    if (troops()->marchSpeed == 0) {
        m_timeLabel->setString(CC_SECTOA(0));
        return;
    }
    // March type -1, not yet decided, is timed as type 0.
    const double ms = world()->getMarchTime(static_cast<int>(m_startIndex), static_cast<int>(m_targetIndex),
                                            targetCityTypeOfTile(), std::max(m_marchType, 0), false, false);
    // Milliseconds are cut to whole seconds: 65999 gives 65. The next line shows 0 for a value
    // that is not finite or too large, because converting it to int would be undefined.
    const double seconds = std::trunc(ms / 1000);
    m_timeLabel->setString(CC_SECTOA(std::isfinite(seconds) && seconds < INT32_MAX ? static_cast<int>(seconds) : 0));
}

void HVRMarchDlg::onEnter() {
    setAddBtnState();
    if (m_marchType == 4 || m_marchType == 5)
        setTitleName(H::text("108582"));
    else if (m_marchType == 7)
        setTitleName(H::text("115176"));
    else
        setTitleName(H::text("105150"));
    HVRNotificationCenter* center = HVRNotificationCenter::sharedNotificationCenter();
    // These observers are removed one by one in onExit; a new one here needs its counterpart
    // there.
    center->addObserver(this, &HVRMarchDlg::updateArmyNumber, notice::kTroopsBack);
    center->addObserver(this, &HVRMarchDlg::updateLoadInfo, notice::kTroopsBattleLoad);
    center->addObserver(this, &HVRMarchDlg::makeArrTime, notice::kTroopsTime);
    scheduleUpdate();
    HVRBaseDialog::onEnter();
    m_running = true;
    // The fill in init ran before the observers were added, so the labels are brought up to date
    // by a direct call.
    updateLoadInfo();
}

// m_running goes first, because the answers and yes/no boxes that can still arrive test it before
// acting. The pending march is dropped too, though a command already sent is not stopped by this.
void HVRMarchDlg::onExit() {
    m_running = false;
    m_pendingMarch = nullptr;
    HVRGuideController::getInstance()->removeGuideLightNode();
    unscheduleUpdate();
    unscheduleAllCallbacks();
    HVRNotificationCenter* center = HVRNotificationCenter::sharedNotificationCenter();
    center->removeObserver(this, notice::kTroopsBack);
    center->removeObserver(this, notice::kTroopsBattleLoad);
    center->removeObserver(this, notice::kTroopsTime);
    HVRBaseDialog::onExit();
}

void HVRMarchDlg::update(float) {
    // A direct send answered without a callback (its error was shown): the button comes back.
    if (m_pendingMarch && m_pendingMarch->getReferenceCount() == 1) {
        m_pendingMarch = nullptr;
        enableMarchButton(true);
    }
    if (!m_land1 || !m_land2) return;
    // The two strips move 2 units per call, whatever time has passed. Both move before the tests,
    // so a strip that has left on the left is joined to the other's new position without a gap: at
    // width 640 the first one jumps when its x reaches -640.
    m_land1->setPositionX(m_land1->getPositionX() - 2);
    m_land2->setPositionX(m_land2->getPositionX() - 2);
    if (m_land1->getPositionX() + m_land1->getContentSize().width <= 0)
        m_land1->setPositionX(m_land2->getPositionX() + m_land2->getContentSize().width);
    if (m_land2->getPositionX() + m_land2->getContentSize().width <= 0)
        m_land2->setPositionX(m_land1->getPositionX() + m_land1->getContentSize().width);
}

// Goes through the obstacles in turn: the guide, a missing general, a confirmation, then the
// server check. The steps that wait for an answer return here and go on from their callback.
void HVRMarchDlg::onClickMarchBtn(Ref*, Control::EventType) {
    if (HVRGuideController::getInstance()->isInNewGuide()) {
        // In the guide nothing is sent: the guide's world, if there is one, makes its own march
        // and the dialogs close.
        if (auto* fake = HVRFakeWorldSeam::current()) fake->createRescueMarch();
        HVRDialogController::getInstance()->removeAllDialog();
        return;
    }
    if (selectedGeneralId().empty()) {
        HVRCommonUtils::flyText(H::text("30900001"), Color3B::RED, 0.5f);
        sound("ui_click_disabled");
        return;
    }
    if (troops()->isHaveDefHeroInBattle() && troops()->notice) {
        // The box can be answered after this dialog has closed. The held reference keeps the
        // object alive, and m_running tells whether it is still on screen. The last function flips
        // the notice flag, which decides whether this question is asked at all.
        HVRSafeObject<HVRMarchDlg> self(this);
        HVRYesNoDlg::show(
            H::text("102193"), [self] { if (self->m_running) self->march(); }, 0, false, nullptr,
            [] { troops()->notice = !troops()->notice; });
        return;
    }
    const HVRWorldCityInfo* tile = targetTile();
    // Tiles of types 0, 2 and 3 are checked with the server first. Other types, and a target
    // without a tile entry, march at once.
    if (tile && (tile->cityType == 0 || tile->cityType == 2 || tile->cityType == 3)) {
        auto* check = new WorldMarchCheck(static_cast<int>(m_targetIndex), tile->cityType, world()->marchTargetKind);
        // Nothing was taken before the check.
        check->setStaminaTaken(0);
        check->setCallback(callbackTo(&HVRMarchDlg::checkCanMarch));
        // Gives up this method's hold on the command, so everything must be set before it and the
        // pointer not used after it.
        check->sendAndRelease();
        HVRGameController::getInstance()->showWaitInterface();
        return;
    }
    march();
}

// Makes a callback that does not keep the dialog alive. It shares the m_alive cell, which the
// destructor sets to null, so an answer after the dialog's end is ignored. A dialog that is closed
// but not yet destroyed still gets the call, so the handlers test m_running themselves.
CallFuncO* HVRMarchDlg::callbackTo(void (HVRMarchDlg::*handler)(Ref*)) {
    std::shared_ptr<HVRMarchDlg*> alive = m_alive;
    return CallFuncO::create(
        [alive, handler](Ref* result) {
            if (HVRMarchDlg* dialog = *alive) (dialog->*handler)(result);
        },
        nullptr);
}

// The wait interface is removed before any return, so that none of the outcomes below leaves it on
// the screen.
void HVRMarchDlg::checkCanMarch(Ref* object) {
    HVRGameController::getInstance()->removeWaitInterface();
    if (!m_running) return;
    auto* result = dynamic_cast<NetResult*>(object);
    if (result && result->getErrorCode() == NetResult::kServerError) {
        HVRDialogController::getInstance()->removeAllDialog();
        return;
    }
    if (result && result->getErrorCode() == NetResult::kTimeout) {
        // Not checked: nothing goes.
        HVRCommonUtils::flyText(H::text(kConnectionErrorKey), Color3B::RED, 0.5f);
        enableMarchButton(true);
        return;
    }
    auto* data = result ? dynamic_cast<Dictionary*>(result->getData()) : nullptr;
    // An answer without a dictionary raises no objection, and the march goes on.
    if (!data) {
        march();
        return;
    }
    HVRSafeObject<HVRMarchDlg> self(this);
    // Continues after a yes/no box. It holds the dialog while the box is open and marches if the
    // dialog is still running.
    auto goOn = [self] { if (self->m_running) self->march(); };
    if (HVRDictReader::getString(data, "needBreakShield") == "true") {
        HVRYesNoDlg::show(H::text("101438"), goOn, 0);
        return;
    }
    const HVRWorldCityInfo* tile = targetTile();
    std::string allianceId;
    // An owner missing from the table leaves the alliance id empty, the same as an owner without
    // an alliance.
    if (tile) {
        auto owner = world()->playerTileTable.find(tile->ownerName);
        if (owner != world()->playerTileTable.end()) allianceId = owner->second.allianceId;
    }
    // The search for other marches below is for resource tiles whose owner has no known alliance;
    // the rest can go.
    if (!tile || tile->cityType != 3 || !allianceId.empty()) {
        march();
        return;
    }
    for (const auto& entry : world()->marchs) {
        const HVRMarchInfo* other = entry.second.get();
        // One march in state 0 heading for the same tile is enough to ask. The player may go on or
        // close the dialog.
        if (other && other->state == 0 && static_cast<uint32_t>(other->endPointIndex) == m_targetIndex) {
            HVRYesNoDlg::marchAlertShow(H::text("108897"), goOn, [self] { self->closeSelf(); });
            return;
        }
    }
    march();
}

// The last step of every route from the button. The checks that can refuse come before the button
// is disabled, so their returns have nothing to undo.
void HVRMarchDlg::march() {
    post(notice::kGuideIndexChange, String::create("ED_attack"));
    Dictionary* soldiers = troops()->saveBattle();
    if (!soldiers || soldiers->count() == 0) {
        HVRYesNoDlg::showYesDialog(H::text("105112"), false, nullptr);
        sound("ui_click_disabled");
        return;
    }
    Dictionary* deployment = Dictionary::create();
    deployment->setObject(soldiers, "soldier");
    deployment->setObject(Integer::create(static_cast<int>(m_targetIndex)), "targetIndex");
    deployment->setObject(Integer::create(static_cast<int>(m_haveOwner)), "haveOwner");
    // The list of generals stays empty; the general travels as an id of its own in both ways of
    // sending.
    deployment->setObject(Array::create(), "generals");

    // For type 5 this is the team, for type 4 the number m_wtIndex as text, otherwise empty.
    std::string rallyText;
    if (m_marchType == 5 || m_marchType == 7) {
        if (m_marchType == 5) rallyText = m_team;
        // The whole line-up is measured against the limit once more before sending. The message
        // names the limit itself.
        if (m_troopLimit < troops()->chosenTotal) {
            HVRYesNoDlg::showYesDialog(textWith(m_marchType == 5 ? "115194" : "115166", m_troopLimit), false, nullptr);
            return;
        }
    } else if (m_marchType == 4) {
        rallyText = std::to_string(m_wtIndex);
    }

    sound("world_march");
    // Prevents a second march from a double tap while this one is under way.
    enableMarchButton(false);
    HVRWorldSeam* scene = HVRWorldSeam::current();
    const bool inWorld = HVRSceneController::getInstance()->getCurrentSceneId() == HVRSceneController::kWorldSceneId;
    // In the world the scene takes over the march. A march of type 4 is left to the direct command
    // below, unless the target type is 6.
    if (inWorld && scene && (m_marchType != 4 || m_targetCityType == 6)) {
        scene->afterMarchDeploy(deployment, m_marchType, rallyText, m_targetCityType, selectedGeneralId());
        HVRDialogController::getInstance()->removeAllDialog();
        return;
    }
    if (m_marchType == -1) {
        // No world to decide the kind: nothing goes, the button is back.
        enableMarchButton(true);
        return;
    }
    auto* command = new WorldMarchCommand(static_cast<int>(m_targetIndex), m_marchType, 1, soldiers, nullptr, -1,
                                          Array::create(), m_wtIndex, m_team, selectedGeneralId());
    // The stamina is taken on success only: nothing to give back on an error.
    command->setStaminaTaken(0);
    // Kept in a member before sending, so that update() can notice a command that drops its
    // callback unanswered.
    m_pendingMarch = callbackTo(&HVRMarchDlg::callSuccess);
    command->setCallback(m_pendingMarch.get());
    command->sendAndRelease();
}

void HVRMarchDlg::callSuccess(Ref* object) {
    // Cleared first, so that update() does not take an answered march for a dropped one.
    m_pendingMarch = nullptr;
    if (!m_running) return;
    auto* result = dynamic_cast<NetResult*>(object);
    if (!result || result->getErrorCode() != NetResult::kSuccess) {
        // Not sent (time-out, lost connection): the dialog stays as it was.
        enableMarchButton(true);
        return;
    }
    // removeAllDialog also takes this dialog away, and its members are read below, so it is held
    // until the method returns.
    HVRSafeObject<HVRMarchDlg> keep(this);
    HVRDialogController::getInstance()->removeAllDialog();
    HVRWorldController* w = world();
    const HVRWorldConfig& config = HVRGlobalData::shared()->worldConfig;
    // Types other than 4 pay for the targets named here and then change to the world scene. Type 4
    // stays in the current scene and opens the team's details instead.
    if (m_marchType != 4) {
        if (m_targetCityType == 15) {
            w->staminaValue -= config.bossDecr;
            post(notice::kCurrentStamine);
        } else if (m_targetCityType == 6 && m_marchType == 5) {
            w->staminaValue -= config.monsterExpDecr;
            post(notice::kCurrentStamine);
        }
        HVRSceneController::getInstance()->gotoScene(HVRSceneController::kWorldSceneId, false, true, -1);
        return;
    }
    const HVRWorldCityInfo* tile = targetTile();
    // The tile's own type decides; the type handed to the dialog counts only if there is no tile
    // entry.
    if ((tile && tile->cityType == 15) || (!tile && m_targetCityType == 15)) {
        w->staminaValue -= config.bossDecr;
        post(notice::kCurrentStamine);
    }
    auto* data = dynamic_cast<Dictionary*>(result->getData());
    auto* team = data ? dynamic_cast<Dictionary*>(data->objectForKey("allianceBattleTeam")) : nullptr;
    if (!team) return;
    // The member keeps the info alive beyond this method for the detail dialog, which receives it
    // through the arguments.
    m_startedRally = HVRAllianceTeamInfo::create();
    m_startedRally->parseInfo(team);
    Dictionary* args = Dictionary::create();
    args->setObject(m_startedRally.get(), "info");
    if (HVRBaseDialog* detail = HVRDialogController::getInstance()->createDialog("HVRAllianceWarDetailDlg", args))
        HVRDialogController::getInstance()->addDialogInView(detail, true);
}

void HVRMarchDlg::onHelpClick(Ref*, Control::EventType) {
    if (HVRTipsDlg* tip = HVRTipsDlg::create(H::text("102194"), static_cast<TextHAlignment>(1)))
        HVRDialogController::getInstance()->addDialog(tip, true, false);
}

void HVRMarchDlg::onClickInfoBtn(Ref*, Control::EventType) {
    if (HVRMarchHeroInfoDlg* info = HVRMarchHeroInfoDlg::create(selectedGeneralId(), 0))
        HVRDialogController::getInstance()->addDialog(info, true, false);
}

void HVRMarchDlg::onAddStamineClick(Ref*, Control::EventType) {
    if (HVRUseResToolDlg* tools = HVRUseResToolDlg::create(13, "", "", 0))
        HVRDialogController::getInstance()->addDialogInView(tools, true);
}

void HVRMarchDlg::onAddClick(Ref*, Control::EventType) {
    struct Item {
        std::string id;
        int order;
    };
    std::vector<Item> items;
    const int level = HVRBuildingController::getInstance()->getMainCityLv(true);
    Dictionary* goods = HVRLocalController::shared()->DBXMLManager()->getGroupByKey("goods");
    for (const auto& entry : *goods) {
        auto* item = dynamic_cast<Dictionary*>(entry.second);
        if (!item) continue;
        // Goods that match both types and whose level the main city has reached.
        if (HVRDictReader::getInt(item, "type2") != 14 || HVRDictReader::getInt(item, "type") != 4 || HVRDictReader::getInt(item, "lv") > level) continue;
        items.push_back({entry.first, HVRDictReader::getInt(item, "order_num")});
    }
    // Highest order_num first: 3, 1, 2 becomes 3, 2, 1. Equal numbers keep the order in which they
    // were read.
    std::stable_sort(items.begin(), items.end(), [](const Item& a, const Item& b) { return a.order > b.order; });
    // A reference to the shared list in slot 14, the same number passed below as statusType. It is
    // overwritten on each click, so the level filter is applied afresh.
    std::vector<std::string>& list = HVRToolController::getInstance()->statusItemLists[14];
    list.clear();
    for (const Item& item : items) list.push_back(item.id);
    Dictionary* args = Dictionary::create();
    args->setObject(Integer::create(14), "statusType");
    args->setObject(String::create(H::text("101413")), "title");
    args->setObject(String::create(H::text("101450")), "text");
    if (HVRBaseDialog* dialog = HVRDialogController::getInstance()->createDialog("HVRUseItemStatusDlg", args))
        HVRDialogController::getInstance()->addDialogInView(dialog, true);
}

// --- the tables ---

void HVRMarchDlg::gridTouched(HVRMultiColumnTableView* table, TableViewCell* grid) {
    // A touch counts in the strip of generals; the troop rows act through their own controls.
    if (!table || table != m_heroTable.get()) return;
    if (auto* cell = dynamic_cast<HeroCell*>(grid)) {
        // The id is set before the notifications go out, because makeArrTime and updateLoadInfo
        // read it when they run.
        selectedGeneralId() = cell->getHeroId();
        world()->marchHeroId = selectedGeneralId();
        post(notice::kTroopsTime);
    }
    post(notice::kTroopsBattleLoad);
    // Going over the held cells with the same comparison marks the touched general and clears the
    // earlier one.
    for (const auto& held : m_heroCells)
        if (auto* cell = dynamic_cast<HeroCell*>(held.get())) cell->isChoose(cell->getHeroId() == selectedGeneralId());
}

Size HVRMarchDlg::gridSizeForTable(HVRMultiColumnTableView* table) {
    if (table && table == m_troopTable.get()) return Size(kRowWidth, kRowHeight);
    if (table && table == m_heroTable.get()) return Size(kHeroCellSize, kHeroCellSize);
    return Size::ZERO;
}

TableViewCell* HVRMarchDlg::gridAtIndex(HVRMultiColumnTableView* table, ssize_t gridIndex) {
    if (!table || gridIndex < 0) return nullptr;
    const auto i = static_cast<size_t>(gridIndex);
    if (table == m_troopTable.get()) {
        // A grid beyond the list gives null instead of reading past its end.
        if (i >= m_soldierIds.size()) return nullptr;
        const std::string& id = m_soldierIds[i];
        SoldierCell* row = dynamic_cast<SoldierCell*>(table->dequeueGrid());
        // A reused row gets its count from the shared selection, so scrolling a row out of view
        // does not lose what was chosen.
        if (row)
            row->setData(id, chosenOf(id), m_marchType, m_troopLimit);
        else
            row = SoldierCell::create(id, chosenOf(id), m_marchType, m_troopLimit);
        if (row) row->setTag(static_cast<int>(gridIndex));
        return row;
    }
    if (table == m_heroTable.get()) {
        if (i >= m_generalIds.size()) return nullptr;
        HeroCell* cell = dynamic_cast<HeroCell*>(table->dequeueGrid());
        if (cell) {
            cell->setData(m_generalIds[i]);
            cell->setTag(static_cast<int>(gridIndex));
            // The held cells are the ones gridTouched and chooseTheFirstHero mark. A reused cell
            // takes the entry at its index if there is one.
            if (i < m_heroCells.size())
                m_heroCells[i] = cell;
            else
                m_heroCells.emplace_back(cell);
            return cell;
        }
        cell = HeroCell::create(m_generalIds[i]);
        if (!cell) return nullptr;
        cell->setTag(static_cast<int>(gridIndex));
        m_heroCells.emplace_back(cell);
        return cell;
    }
    return nullptr;
}

ssize_t HVRMarchDlg::numberOfCellsInTableView(HVRMultiColumnTableView* table) {
    if (table && table == m_troopTable.get()) return static_cast<ssize_t>(m_soldierIds.size());
    if (table && table == m_heroTable.get()) return static_cast<ssize_t>(m_generalIds.size());
    return 0;
}

// One grid per cell makes the grid index equal to the index in m_soldierIds or m_generalIds, which
// gridAtIndex relies on.
ssize_t HVRMarchDlg::numberOfGridsInCell(HVRMultiColumnTableView*) { return 1; }

SelectorResolver::MenuItemHandler HVRMarchDlg::onResolveCCBCCMenuItemSelector(Ref*, const std::string&) {
    return {};
}

// The strings are the handler names used in the layout, so renaming a method here must leave the
// string alone. An unmatched name gets an empty handler.
SelectorResolver::ControlHandler HVRMarchDlg::onResolveCCBCCControlSelector(Ref* target,
                                                                            const std::string& selectorName) {
    HVR_BIND_SELECTOR_TARGET_CHECK();
    HVR_BIND_CONTROL_SELECTOR("onClickQuickBtn", onClickQuickBtn);
    HVR_BIND_CONTROL_SELECTOR("onClickMarchBtn", onClickMarchBtn);
    HVR_BIND_CONTROL_SELECTOR("onHelpClick", onHelpClick);
    HVR_BIND_CONTROL_SELECTOR("onAddClick", onAddClick);
    HVR_BIND_CONTROL_SELECTOR("onAddStamineClick", onAddStamineClick);
    HVR_BIND_CONTROL_SELECTOR("onClickInfoBtn", onClickInfoBtn);
    return {};
}

// Runs while the layout is loaded in init. A node the layout lacks leaves its member null, which
// is why the members are tested before use.
bool HVRMarchDlg::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_bg", Scale9Sprite*, m_bg);
    HVR_BIND_MEMBER("m_marchBtn", ControlButton*, m_marchBtn);
    HVR_BIND_MEMBER("m_quickBtn", ControlButton*, m_quickBtn);
    HVR_BIND_MEMBER("m_helpBtn", ControlButton*, m_helpBtn);
    HVR_BIND_MEMBER("m_hintText1", HVRLabel*, m_hintText1);
    HVR_BIND_MEMBER("m_infoList", Node*, m_infoList);
    HVR_BIND_MEMBER("m_checkBoxContainer", Node*, m_checkBoxContainer);
    HVR_BIND_MEMBER("m_timeLabel", HVRLabel*, m_timeLabel);
    HVR_BIND_MEMBER("m_timeText", HVRLabel*, m_timeText);
    HVR_BIND_MEMBER("m_quickText", HVRLabel*, m_quickText);
    HVR_BIND_MEMBER("m_msg1Label", HVRLabel*, m_msg1Label);
    HVR_BIND_MEMBER("m_msg2Label", HVRLabel*, m_msg2Label);
    HVR_BIND_MEMBER("m_msg3Label", HVRLabel*, m_msg3Label);
    HVR_BIND_MEMBER("m_hintText", HVRLabel*, m_hintText);
    HVR_BIND_MEMBER("m_addBtn", ControlButton*, m_addBtn);
    HVR_BIND_MEMBER("m_downNode", Node*, m_downNode);
    HVR_BIND_MEMBER("m_alertNode", Node*, m_alertNode);
    HVR_BIND_MEMBER("m_iconContainer", Node*, m_iconContainer);
    HVR_BIND_MEMBER("m_stamineNode", Node*, m_stamineNode);
    HVR_BIND_MEMBER("m_leaderNode", Node*, m_leaderNode);
    HVR_BIND_MEMBER("m_heroNode", Node*, m_heroNode);
    HVR_BIND_MEMBER("m_troops", Node*, m_troops);
    HVR_BIND_MEMBER("m_heroInfoBtn", ControlButton*, m_heroInfoBtn);
    HVR_BIND_MEMBER("m_land1", Scale9Sprite*, m_land1);
    HVR_BIND_MEMBER("m_land2", Scale9Sprite*, m_land2);
    return false;
}

// --- a troop row ---

SoldierCell* SoldierCell::create(const std::string& id, int count, int marchType, int troopLimit) {
    auto* cell = new (std::nothrow) SoldierCell();
    if (!cell) return nullptr;
    return autoreleasedOrNull(cell, cell->init(id, count, marchType, troopLimit));
}

// The edit box holds a plain pointer to this row as its delegate, so it is cleared in case the box
// lives longer. The release of sheet 204 answers the load in init.
SoldierCell::~SoldierCell() {
    if (m_editBox) m_editBox->setDelegate(nullptr);
    HVRLoadSprite::doResourceByCommonIndex(204, false);
}

bool SoldierCell::init(const std::string& id, int count, int marchType, int troopLimit) {
    if (!TableViewCell::init()) return false;
    HVRLoadSprite::doResourceByCommonIndex(204, true);
    CCBLoadFile(kLayout, this, this);
    if (m_subBtn) m_subBtn->setTouchPriority(2);
    if (m_addBtn) m_addBtn->setTouchPriority(2);

    Scale9Sprite* track = HVRLoadSprite::createScale9Sprite("bar4_bg.png");
    Sprite* progress = HVRLoadSprite::createSprite("bar4_bar_blue.png");
    Sprite* thumb = HVRLoadSprite::createSprite("bar2_btn.png");
    if (track) {
        track->setAnchorPoint(Vec2(0.5f, 0.5f));
        track->setPosition(Vec2(142, 16));
        track->setPreferredSize(Size(285, 15));
    }
    m_slider = CCSliderBar::createSlider(track, progress, thumb);
    if (m_slider) {
        // The slider runs from 0 to 1 as a share of m_maxCount, so its range stays the same when
        // the row is reused for another type.
        m_slider->setMinimumValue(0);
        m_slider->setMaximumValue(1);
        const float width = progress->getContentSize().width;
        // Stretches the bar picture to a width of 280: a picture 140 wide gets scale 2. A width of
        // 0 keeps scale 1.
        m_slider->setProgressScaleX(width > 0 ? 280 / width : 1);
        m_slider->setTag(1);
        m_slider->setLimitMoveValue(0);
        m_slider->setTouchPriority(3);
        m_slider->addTargetWithActionForControlEvents(
            this, [this](Ref* sender, Control::EventType event) { valueChange(sender, event); },
            Control::EventType::VALUE_CHANGED);
        if (m_sliderNode) m_sliderNode->addChild(m_slider.get());
    }

    const Size boxSize = m_editNode ? m_editNode->getContentSize() : Size(120, 40);
    m_editBox = EditBox::create(boxSize, HVRLoadSprite::createScale9Sprite("hospital_text_bg1.png"));
    if (m_editBox) {
        m_editBox->setInputMode(EditBox::InputMode::NUMERIC);
        m_editBox->setText("0");
        m_editBox->setDelegate(this);
        m_editBox->setMaxLength(kMaxDigits);
        m_editBox->setReturnType(EditBox::KeyboardReturnType::DONE);
        m_editBox->setPosition(Vec2(boxSize.width / 2, boxSize.height / 2));
        if (m_editNode) m_editNode->addChild(m_editBox.get());
    }
    // Comes last, since it fills the slider and the edit box made above.
    setData(id, count, marchType, troopLimit);
    return true;
}

void SoldierCell::setSliderValue(float value) {
    if (m_slider) m_slider->setValue(value);
}

// Shows one type in the row, new or reused, and writes its count to the shared selection. The
// upper end is the free snapshot, 0 for a type without one.
void SoldierCell::setData(const std::string& id, int count, int marchType, int troopLimit) {
    m_soldierId = id;
    m_count = count;
    m_marchType = marchType;
    m_troopLimit = troopLimit;
    if (m_nameLabel) m_nameLabel->setString(HVRCommonUtils::getNameById(id));
    HVRTroopsController* t = troops();
    auto snapshot = t->freeSnapshot.find(id);
    m_maxCount = snapshot == t->freeSnapshot.end() ? 0 : snapshot->second;
    if (m_slider) m_slider->setEnabled(true);
    if (m_picNode) {
        m_picNode->removeAllChildren();
        const auto& soldiers = HVRGlobalData::shared()->soldiers;
        auto record = soldiers.find(id);
        if (record != soldiers.end())
            if (Sprite* head = HVRLoadSprite::createSprite(record->second.getHeadIcon(0))) {
                const float width = head->getContentSize().width;
                if (width > 0) head->setScale(180 / width);
                m_picNode->addChild(head);
            }
    }
    if (m_levelNode) {
        m_levelNode->removeAllChildren();
        // The last two characters of the id plus one give the numeral: "107003" shows IV. Shorter
        // ids are used whole.
        const std::string last = id.size() >= 2 ? id.substr(id.size() - 2) : id;
        if (Sprite* numeral = HVRCommonUtils::getRomanSprite(std::atoi(last.c_str()) + 1)) m_levelNode->addChild(numeral);
    }
    // With no soldiers the slider goes to 0 instead of dividing by zero; 250 of 1000 puts it at
    // 0.25.
    setSliderValue(m_maxCount < 1 ? 0 : static_cast<float>(count) / m_maxCount);
    // The text and the selection are set from the count itself after the slider, so the exact
    // number stands and not one worked back from a float.
    if (m_editBox) m_editBox->setText(std::to_string(count));
    t->updateTmpBattleData(id, count, id, HVRMarchDlg::selectedGeneralId());
}

void SoldierCell::refresh() { setData(m_soldierId, chosenOf(m_soldierId), m_marchType, m_troopLimit); }

// Turns typed text into a count from 0 to maxCount. With a maximum of 1000, "2500" gives 1000,
// "12abc" gives 12, and "-5", blanks or plain letters give 0. A negative maximum is treated as 0.
int SoldierCell::parseCount(const std::string& text, int maxCount) {
    const int top = std::max(0, maxCount);
    size_t start = 0;
    while (start < text.size() && (text[start] == ' ' || text[start] == '\t')) ++start;
    if (start == text.size()) return 0;
    const char* begin = text.c_str() + start;
    char* end = nullptr;
    // strtoll does not reset errno when it succeeds, so an old ERANGE would otherwise be taken for
    // an overflow. A number too long for 64 bits ends at the maximum, or at 0 if it is negative.
    errno = 0;
    const long long value = std::strtoll(begin, &end, 10);
    if (end == begin) return 0;
    if (errno == ERANGE) return value < 0 ? 0 : top;
    if (value <= 0) return 0;
    return value >= top ? top : static_cast<int>(value);
}

// The slider's handler, and the place where a moved slider becomes a count. The edit box shows
// what the controller returned, which need not be the number asked for.
void SoldierCell::valueChange(Ref*, Control::EventType) {
    if (m_maxCount < 1 || !m_slider) return;
    sound("ui_confirm");
    HVRTroopsController* t = troops();
    // Rounded to the nearest number, since the float product can fall just below the count that
    // was meant.
    const int n = static_cast<int>(std::lround(m_slider->getValue() * m_maxCount));
    const int chosen = t->updateTmpBattleData(m_soldierId, n, m_soldierId, HVRMarchDlg::selectedGeneralId());
    if (m_editBox) m_editBox->setText(std::to_string(chosen));
    t->changeArrTime();
    int cap = t->getMaxSoilder();
    if (m_marchType == 5 || m_marchType == 7) cap = std::min(cap, m_troopLimit);
    int64_t sum = 0;
    for (const auto& entry : t->chosenSoldiers)
        if (entry.second > 0) sum += entry.second;
    if (sum > cap) {
        // Takes the excess off this row alone. With 600 of 1000 here, 500 in other rows and a cap
        // of 1000, the sum is 1100 and the slider goes to (600 + 1000 - 1100) / 1000 = 0.5, that
        // is 500 soldiers. If the others fill the cap by themselves it goes to 0.
        const double value = (static_cast<double>(n) + cap - static_cast<double>(sum)) / m_maxCount;
        setSliderValue(value < 0 ? 0 : static_cast<float>(value));
    }
}

// The two buttons move the slider by one soldier and leave the count and the text to valueChange.
// Here the count stops at 0, in onAddClick at m_maxCount.
void SoldierCell::onSubClick(Ref*, Control::EventType) {
    if (!m_slider) return;
    const float v = m_slider->getValue() * m_maxCount;
    const int count = std::max(0, static_cast<int>(v - 1));
    setSliderValue(m_maxCount < 1 ? 0 : static_cast<float>(count) / m_maxCount);
}

void SoldierCell::onAddClick(Ref*, Control::EventType) {
    if (!m_slider) return;
    const float v = m_slider->getValue() * m_maxCount;
    const int count = std::min(m_maxCount, static_cast<int>(v + 1));
    setSliderValue(m_maxCount < 1 ? 0 : static_cast<float>(count) / m_maxCount);
}

void SoldierCell::editBoxReturn(EditBox* editBox) {
    const int typed = parseCount(editBox ? editBox->getText() : std::string(), m_maxCount);
    const int chosen = troops()->updateTmpBattleData(m_soldierId, typed, m_soldierId, HVRMarchDlg::selectedGeneralId());
    // The slider follows the number the controller returned, not the typed one.
    setSliderValue(m_maxCount < 1 ? 0 : static_cast<float>(chosen) / m_maxCount);
    // valueChange returns early for a row without soldiers, so the typed text is replaced here.
    if (m_maxCount < 1 && m_editBox) m_editBox->setText(std::to_string(chosen));
}

SelectorResolver::MenuItemHandler SoldierCell::onResolveCCBCCMenuItemSelector(Ref*, const std::string&) { return {}; }

SelectorResolver::ControlHandler SoldierCell::onResolveCCBCCControlSelector(Ref* target,
                                                                            const std::string& selectorName) {
    HVR_BIND_SELECTOR_TARGET_CHECK();
    HVR_BIND_CONTROL_SELECTOR("onSubClick", onSubClick);
    HVR_BIND_CONTROL_SELECTOR("onAddClick", onAddClick);
    return {};
}

bool SoldierCell::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_nameLabel", HVRLabel*, m_nameLabel);
    HVR_BIND_MEMBER("m_picNode", Node*, m_picNode);
    HVR_BIND_MEMBER("m_levelNode", Node*, m_levelNode);
    HVR_BIND_MEMBER("m_sliderNode", Node*, m_sliderNode);
    HVR_BIND_MEMBER("m_editNode", Node*, m_editNode);
    HVR_BIND_MEMBER("m_subBtn", ControlButton*, m_subBtn);
    HVR_BIND_MEMBER("m_addBtn", ControlButton*, m_addBtn);
    HVR_BIND_MEMBER("m_kuangBg", Node*, m_kuangBg);
    return false;
}

// --- a general of the strip ---

HeroCell* HeroCell::create(const std::string& id) {
    auto* cell = new (std::nothrow) HeroCell();
    if (!cell) return nullptr;
    return autoreleasedOrNull(cell, cell->init(id));
}

bool HeroCell::init(const std::string& id) {
    if (!TableViewCell::init()) return false;
    if (Node* root = CCBLoadFile(kLayout, this, this)) setContentSize(root->getContentSize());
    setData(id);
    return true;
}

// The ids come from m_generalIds, which was filled from this same map.
void HeroCell::setData(const std::string& id) {
    m_heroId = id;
    HVRHeroInfo& general = HVRGlobalData::shared()->heroes[id];
    if (m_iconNode) {
        m_iconNode->removeAllChildren();
        if (Sprite* head = HVRLoadSprite::createSprite(general.icon + ".png")) {
            HVRCommonUtils::setSpriteMaxSize(head, 100, true);
            m_iconNode->addChild(head);
        }
    }
    // A reused cell may still carry the mark of its former general. The dialog sets the mark again
    // through isChoose.
    if (m_sprSel) m_sprSel->setVisible(false);
}

void HeroCell::isChoose(bool chosen) {
    if (m_sprSel) m_sprSel->setVisible(chosen);
}

// The visible mark is the state itself; there is no separate flag. A cell whose layout has no mark
// counts as not chosen.
bool HeroCell::isChosen() const { return m_sprSel && m_sprSel->isVisible(); }

SelectorResolver::MenuItemHandler HeroCell::onResolveCCBCCMenuItemSelector(Ref*, const std::string&) { return {}; }

SelectorResolver::ControlHandler HeroCell::onResolveCCBCCControlSelector(Ref*, const std::string&) { return {}; }

bool HeroCell::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_sprSel", Sprite*, m_sprSel);
    HVR_BIND_MEMBER("m_iconNode", Node*, m_iconNode);
    return false;
}
