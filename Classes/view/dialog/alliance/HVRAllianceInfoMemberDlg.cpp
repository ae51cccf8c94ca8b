/*
 * Shows an alliance's members as a scrolling list grouped under rank headings that fold open and
 * shut, with the holders of the official posts above it. Replies and notifications change the
 * record lists, generalData turns those lists into table rows, resetPosition reloads the table at
 * the same scroll place, and initUpOfView redraws the posts. The list can belong to the player's
 * own alliance or to another one, and that choice decides whether applications, the help button
 * and the join prompt appear. Requests start in onEnter and are cancelled in cleanup, while the
 * folding state is kept in a static array and stored on leaving.
 */
#include "view/dialog/alliance/HVRAllianceInfoMemberDlg.h"

#include <algorithm>

#include "Ext/GUI/CCBLoadFile.h"
#include "Ext/GUI/HVRBindMember.h"
#include "Ext/GUI/HVRTouchUtils.h"
#include "Ext/HVRAllianceStateNotifications.h"
#include "Ext/HVRGameDataNotifications.h"
#include "Ext/HVRLoadSprite.h"
#include "Ext/HVRNotificationCenter.h"
#include "Ext/HVRScreenNotifications.h"
#include "command/AllianceMembershipCommands.h"
#include "command/AllianceRankCommands.h"
#include "command/NetResult.h"
#include "controller/HVRAllianceManager.h"
#include "controller/HVRDialogController.h"
#include "controller/HVRMainScreenSeam.h"
#include "controller/HVRNetController.h"
#include "model/HVRDictReader.h"
#include "model/HVRGlobalData.h"
#include "model/HVRRecordHelpers.h"
#include "view/dialog/alliance/HVRAllianceMemberCell.h"
#include "view/dialog/alliance/HVRAllianceOfficialPosts.h"
#include "view/dialog/alliance/HVRAllianceRankAttrDlg.h"
#include "view/dialog/alliance/HVRJoinAllianceDlg.h"

using namespace engine;
using R = HVRDictReader;
using HVRRecordHelpers::text;

namespace {

// Loaded in init and given back in cleanup, which spells the same three numbers out again in its
// own list. Change both together, or a sheet stays loaded or is released without having been
// loaded.
constexpr int kListSheets[] = {7, 307, 105};
constexpr int kPopupFrame = 8;
constexpr int kTableTouchPriority = 3;
const Size kRowSize(640, 130);
const Size kHeadingSize(640, 112);
const Size kFooterSize(640, 390);
const Color3B kApplyColour(35, 99, 143);
const Color3B kVacantColour(147, 170, 195);

// Heading rank and default title, in the order of the headings.
struct Heading {
    int rank;
    const char* defaultKey;
};
// The position in this table is also the index into m_titleRows, titleExpandStates() and the
// stored folding string. Index 1, for example, is rank 4 everywhere. Reordering the entries would
// give players' stored folding states to the wrong headings.
constexpr Heading kHeadings[HVRAllianceInfoMemberDlg::kHeadingCount] = {
    {5, "115104"}, {4, "115103"}, {3, "115102"}, {2, "115101"}, {1, "115100"}, {0, "115171"}};

HVRPlayerInfo& listPlayer() { return HVRGlobalData::shared()->playerInfo; }
int playerRank() { return listPlayer().allianceInfo.rank; }

// A new record starts with one reference and the holder adds its own, so the creation reference is
// dropped here. The returned holder is then the sole owner, and the record goes when the last
// holder does.
HVRAllianceInfoMemberDlg::Record freshRecord() {
    auto* record = new HVRAllianceMemberInfo();
    HVRAllianceInfoMemberDlg::Record held(record);
    record->release();
    return held;
}

// Linear search that returns the first match, or null. The pointer is borrowed from the list, so
// it must not be used after that record is removed.
HVRAllianceMemberInfo* findByUid(const std::vector<HVRAllianceInfoMemberDlg::Record>& records, const std::string& uid) {
    for (const auto& record : records)
        if (record->getUid() == uid) return record.get();
    return nullptr;
}

void observe(HVRAllianceInfoMemberDlg* dialog, void (HVRAllianceInfoMemberDlg::*method)(Ref*), const char* name) {
    HVRNotificationCenter::sharedNotificationCenter()->addObserver(dialog, method, name);
}

// onExit unregisters by this list, so it must name the same six notifications that onEnter
// registers. One missing here would leave the notification centre calling a dialog that has left
// the screen.
constexpr const char* kObserved[] = {notice::kAllianceMemberData, notice::kAllianceRankTitleClick,
                                     notice::kAllianceDataChange, notice::kAllianceLeaderChange,
                                     notice::kAllianceAcceptOnePlayer, notice::kInviteTeleportSendSuccess};

}  // namespace

// One array shared by all instances, so it outlives a closed dialog. It starts as all zeros,
// meaning every heading closed, until init fills it from the stored string.
std::array<int, HVRAllianceInfoMemberDlg::kHeadingCount>& HVRAllianceInfoMemberDlg::titleExpandStates() {
    static std::array<int, kHeadingCount> states{};
    return states;
}

HVRAllianceInfoMemberDlg* HVRAllianceInfoMemberDlg::create(const std::string& allianceId, bool otherAlliance,
                                                           int listMode) {
    auto* dialog = new (std::nothrow) HVRAllianceInfoMemberDlg();
    if (!dialog) return nullptr;
    // These fields must be set before init runs, because init already reads the other-alliance
    // flag and the list mode to pick texts, headings and visible parts.
    dialog->m_allianceId = allianceId;
    dialog->m_otherAlliance = otherAlliance;
    dialog->m_listMode = listMode;
    return autoreleasedOrNull(dialog, dialog->init());
}

HVRAllianceInfoMemberDlg::~HVRAllianceInfoMemberDlg() {
    // The table holds plain pointers to its data source and delegate. Clearing them stops a table
    // that something else still retains from calling a destroyed dialog.
    if (m_tableView) {
        m_tableView->setDataSource(nullptr);
        m_tableView->setDelegate(nullptr);
    }
}

bool HVRAllianceInfoMemberDlg::init() {
    if (!HVRBaseDialog::init()) return false;
    for (int sheet : kListSheets) HVRLoadSprite::doResourceByCommonIndex(sheet, true);
    m_sheetsLoaded = true;
    if (Node* root = CCBLoadFile(kLayout, this, this)) setContentSize(root->getContentSize());
    m_loading = nullptr;

    // The background and the list container both grow by the same extra height, and the table is
    // created afterwards so that it takes the enlarged size. Creating it earlier would leave it at
    // the layout's height.
    const float extend = getExtendHeight();
    if (m_background) {
        const Size size = m_background->getPreferredSize();
        m_background->setPreferredSize(Size(size.width, size.height + extend));
    }
    if (m_listContainer) {
        const Size size = m_listContainer->getContentSize();
        m_listContainer->setContentSize(Size(size.width, size.height + extend));
        if (m_introNode) {
            m_introNode->setContentSize(m_listContainer->getContentSize());
            m_introNode->setPosition(m_listContainer->getPosition());
        }
        m_tableView = TableView::create(this, m_listContainer->getContentSize());
        if (m_tableView) {
            m_tableView->setDirection(ScrollView::Direction::VERTICAL);
            m_tableView->setVerticalFillOrder(TableView::VerticalFillOrder::TOP_DOWN);
            m_tableView->setTouchPriority(kTableTouchPriority);
            m_tableView->setDelegate(this);
            m_listContainer->addChild(m_tableView.get());
        }
    }

    std::string stored = UserDefault::getInstance()->getStringForKey(kExpandKey, "");
    if (stored.empty()) stored = kDefaultExpand;
    const std::vector<std::string> parts = HVRRecordHelpers::split(stored, ",");
    // Reads at most one number per heading and ignores surplus parts. A shorter string such as
    // "1,0,1" sets the first three headings and leaves the others at whatever the shared array
    // already holds.
    for (size_t i = 0; i < parts.size() && i < static_cast<size_t>(kHeadingCount); ++i)
        titleExpandStates()[i] = HVRRecordHelpers::parseInt(parts[i]);
    // Must follow the parsing above, because each heading row copies its open flag from the shared
    // array when it is built.
    buildTitleRows();

    const HVRPlayerInfo& player = listPlayer();
    // Only the player's own list can be in this state: another alliance's list has members to show
    // even when the player belongs to no alliance.
    const bool noAlliance = !m_otherAlliance && !player.isInAlliance();
    if (m_noAllianeNode) m_noAllianeNode->setVisible(noAlliance);
    if (noAlliance) {
        if (m_noAllianceTip) m_noAllianceTip->setString(text("115067"));
        if (m_btnJoin) setButtonTitle(m_btnJoin.get(), text("115068").c_str());
    }
    if (m_helpBtn) m_helpBtn->setVisible(!m_otherAlliance);
    if (m_titleTxt) m_titleTxt->setString(text(m_listMode == 1 ? "115285" : "115027"));
    m_firstFill = true;
    return true;
}

// Builds one heading record per rank, from 5 down to 1, and adds the applications heading only on
// the player's own list in mode 0 with a rank above 3. Rank 4 gets it, rank 3 does not. Member
// counts are filled in later by generalData.
void HVRAllianceInfoMemberDlg::buildTitleRows() {
    m_titleRows.clear();
    const HVRPlayerInfo& player = listPlayer();
    const bool withApplications =
            !m_otherAlliance && player.isInAlliance() && player.allianceInfo.rank > 3 && m_listMode == 0;
    for (int i = 0; i < kHeadingCount; ++i) {
        // Leaving the loop, instead of skipping an entry, keeps each row's index equal to its
        // index in kHeadings. generalData recognises the missing applications heading by the
        // length of m_titleRows alone.
        if (i == kApplicationsHeading && !withApplications) break;
        Record heading = freshRecord();
        heading->setIsTitle(true);
        heading->setRank(kHeadings[i].rank);
        // The own alliance's titles, also over another alliance's list until its reply.
        const std::string custom = kHeadings[i].rank >= 1 ? player.allianceInfo.rankNames[kHeadings[i].rank - 1] : "";
        // Rank 5 reads rankNames[4] and rank 1 reads rankNames[0]. Rank 0 has no slot there, which
        // is why the lookup is guarded, and that heading always takes its default text.
        heading->setAllianceTitle(custom.empty() ? text(kHeadings[i].defaultKey) : custom);
        heading->setOpen(titleExpandStates()[static_cast<size_t>(i)] != 0);
        m_titleRows.push_back(heading);
    }
}

// Compares the alliance ids and does not use m_otherAlliance, so the player's own alliance is
// recognised whichever flag the dialog was created with.
bool HVRAllianceInfoMemberDlg::isOwnAllianceShown() const {
    const HVRPlayerInfo& player = listPlayer();
    return player.isInAlliance() && m_allianceId == player.getAllianceId();
}

void HVRAllianceInfoMemberDlg::onEnter() {
    HVRBaseDialog::onEnter();
    if (HVRMainScreenSeam* screen = HVRMainScreenSeam::current()) screen->showPopupView(kPopupFrame);
    HVRNotificationCenter::sharedNotificationCenter()->postNotification(notice::kBackButtonNormal);
    setTitleName(text("115027"));

    const HVRPlayerInfo& player = listPlayer();
    // Members are requested only while none are held, so entering the screen again with a filled
    // list sends nothing. After an empty reply the next entry asks again.
    if ((m_otherAlliance || player.isInAlliance()) && m_members.empty()) requestMembers(false);
    // The rank test matches the one in buildTitleRows: applications are fetched only for players
    // whose rank can have the heading for them. Failure merely removes the loading picture, since
    // no rows were cleared for this request.
    if (!m_otherAlliance && player.isInAlliance() && player.allianceInfo.rank > 3 && m_applicants.empty()) {
        auto* command = new AllianceApplylistCommand(1);
        command->setSuccessCallback(CallFuncO::create(this, &HVRAllianceInfoMemberDlg::onGetAppAllianceMembers, nullptr));
        command->setFailCallback(CallFuncO::create(this, &HVRAllianceInfoMemberDlg::removeLoadingAni, nullptr));
        command->sendAndRelease();
    }
    observe(this, &HVRAllianceInfoMemberDlg::updateMemberList, notice::kAllianceMemberData);
    observe(this, &HVRAllianceInfoMemberDlg::updateShowData, notice::kAllianceRankTitleClick);
    observe(this, &HVRAllianceInfoMemberDlg::refresh, notice::kAllianceDataChange);
    observe(this, &HVRAllianceInfoMemberDlg::changeAllianceLeader, notice::kAllianceLeaderChange);
    observe(this, &HVRAllianceInfoMemberDlg::acceptOnePlayer, notice::kAllianceAcceptOnePlayer);
    observe(this, &HVRAllianceInfoMemberDlg::closeSelf, notice::kInviteTeleportSendSuccess);
    setTouchEnabled(true);
}

void HVRAllianceInfoMemberDlg::onExit() {
    // The folding state is stored only when the player's own alliance was on show. Headings folded
    // over another alliance's list change the shared array, but the next init overwrites those
    // changes from the stored string.
    if (isOwnAllianceShown()) {
        std::string joined;
        for (int i = 0; i < kHeadingCount; ++i) {
            if (i > 0) joined += ",";
            joined += std::to_string(titleExpandStates()[static_cast<size_t>(i)]);
        }
        UserDefault::getInstance()->setStringForKey(kExpandKey, joined);
    }
    HVRNotificationCenter* centre = HVRNotificationCenter::sharedNotificationCenter();
    for (const char* name : kObserved) centre->removeObserver(this, name);
    // Has to come before the base class's onExit, because removeLoadingAni does nothing once the
    // node is no longer running, and the picture would stay attached.
    removeLoadingAni();
    setTouchEnabled(false);
    HVRBaseDialog::onExit();
}

void HVRAllianceInfoMemberDlg::cleanup() {
    // Replies that come after it closed call nobody (and hold it no longer).
    HVRNetController::shared()->cancelForTarget(this);
    // The flag makes the release match the load exactly once, even if cleanup runs again or init
    // stopped before loading the sheets.
    if (m_sheetsLoaded) {
        for (int sheet : {307, 105, 7}) HVRLoadSprite::doResourceByCommonIndex(sheet, false);
        m_sheetsLoaded = false;
    }
    HVRBaseDialog::cleanup();
}

void HVRAllianceInfoMemberDlg::requestMembers(bool fromRefresh) {
    auto* command = new GetAllianceMembersCommand();
    command->putParam("allianceId", String::create(m_allianceId));
    command->setSuccessCallback(CallFuncO::create(this, &HVRAllianceInfoMemberDlg::onGetAllianceMembers, nullptr));
    // A refresh has already emptied the table rows, so its failure handler must rebuild them from
    // the records still held. The first request has cleared nothing and only needs the loading
    // picture removed.
    command->setFailCallback(fromRefresh
                                     ? CallFuncO::create(this, &HVRAllianceInfoMemberDlg::onGetAllianceMembersFail, nullptr)
                                     : CallFuncO::create(this, &HVRAllianceInfoMemberDlg::removeLoadingAni, nullptr));
    command->sendAndRelease();
    addLoadingAni();
}

// --- replies ---

void HVRAllianceInfoMemberDlg::onGetAllianceMembers(Ref* result) {
    // A reply can arrive while the dialog is off the screen but not yet cleaned up. It is dropped
    // then, and the lists stay as they were.
    if (!isRunning()) return;
    removeLoadingAni();
    // The rows go first because they point into m_members, whose records are released on the next
    // line.
    m_tableRows.clear();
    m_members.clear();
    Dictionary* params = NetResult::dataDictionary(result);

    // Titles arrive keyed by rank, "5" to "1", and an empty one falls back to the default text.
    // They replace the player's own alliance titles that buildTitleRows put in. Without this
    // dictionary the earlier titles stay.
    if (Dictionary* names = R::findDict(params, "rankName")) {
        for (int i = 0; i < 5; ++i) {
            const std::string key = std::to_string(kHeadings[i].rank);
            const std::string title = R::getString(names, key);
            m_rankTitleTexts[static_cast<size_t>(i)] = title.empty() ? text(kHeadings[i].defaultKey) : title;
        }
        for (size_t i = 0; i < 5 && i < m_titleRows.size(); ++i) m_titleRows[i]->setAllianceTitle(m_rankTitleTexts[i]);
    }
    // The key works in reverse: applying for posts is open when the reply has no text under it.
    // The flag lives in the global data, so it is shared with code outside this dialog.
    HVRGlobalData::shared()->canApplyOffical = R::getString(params, "officalApply").empty();
    Dictionary* posts = R::getDict(params, "allianceOffical");
    // Posts are numbered from 1 and the array from 0, so the holder of post 3 is stored at index
    // 2. An empty uid marks a vacant post, and initUpOfView and onTouchEnded rely on that.
    for (int post = 1; post <= alliance_posts::kCount; ++post)
        m_officialUids[static_cast<size_t>(post - 1)] = R::getString(posts, std::to_string(post));

    if (Array* list = R::findArray(params, "list")) {
        m_members.reserve(list->count());
        for (Ref* element : *list) {
            auto* entry = dynamic_cast<Dictionary*>(element);
            if (!entry) continue;
            Record member = freshRecord();
            member->parse(entry);
            // Every member of another alliance counts as online. Each heading there shows an
            // online count equal to its total, and the sort below falls back to power alone.
            if (m_otherAlliance) member->setOnline(true);
            member->setAllianceId(m_allianceId);
            member->setIsManager(false);
            member->setIsTitle(false);
            for (int post = 1; post <= alliance_posts::kCount; ++post) {
                const std::string& holder = m_officialUids[static_cast<size_t>(post - 1)];
                if (!holder.empty() && holder == member->getUid()) {
                    member->setofficalType(post);
                    break;
                }
            }
            m_members.push_back(member);
        }
    }
    // Online first, then the higher power; equal members keep the server's order.
    std::stable_sort(m_members.begin(), m_members.end(), [](const Record& a, const Record& b) {
        // For example, an online member with power 500, an offline one with 900 and an online one
        // with 700 end up as 700, 500, 900.
        if (a->getOnline() != b->getOnline()) return a->getOnline();
        return a->getPower() > b->getPower();
    });
    generalData();
    resetPosition();
    initUpOfView();
}

void HVRAllianceInfoMemberDlg::onGetAllianceMembersFail(Ref*) {
    if (!isRunning()) return;
    removeLoadingAni();
    generalData();
    resetPosition();
    initUpOfView();
}

void HVRAllianceInfoMemberDlg::onGetAppAllianceMembers(Ref*) {
    if (!isRunning()) return;
    // The reply itself is not read: the applicants come from the manager's map, which therefore
    // has to be up to date before this callback runs. The old rows are not read again before
    // generalData clears them.
    m_applicants.clear();
    for (const auto& [uid, player] : HVRAllianceManager::getInstance()->applyUserMap) {
        if (!player) continue;
        Record applicant = freshRecord();
        // Rank 0 is what ties an applicant to the applications heading. generalData counts and
        // shows only records in this list that still have that rank.
        applicant->setRank(0);
        applicant->setName(player->name);
        applicant->setUid(player->uid);
        applicant->setPic2(player->pic);
        applicant->setPointId(player->pointId);
        applicant->setMainCityLv(player->mainCityLv);
        applicant->setShili(player->shili);
        applicant->setPower(HVRRecordHelpers::truncToInt64(player->power));
        applicant->setIsManager(true);
        m_applicants.push_back(applicant);
    }
    generalData();
    resetPosition();
}

// --- rows ---

void HVRAllianceInfoMemberDlg::place(HVRAllianceMemberInfo* record, bool swapOnline) {
    // Records are laid out two to a row. A new row starts when there is none yet, when the last
    // one is full, or when the last one is a heading. Three members under a heading therefore give
    // one full row and one row with a single record.
    if (m_tableRows.empty() || m_tableRows.back().size() >= 2 || m_tableRows.back().front()->getIsTitle()) {
        m_tableRows.push_back({record});
        return;
    }
    Row& row = m_tableRows.back();
    row.push_back(record);
    // Within a pair the online member takes the left place. Applicants are placed without this, so
    // they keep the order of their list.
    if (swapOnline && record->getOnline() && !row.front()->getOnline()) std::swap(row[0], row[1]);
}

// Rebuilds all rows from the three record lists. Rows hold borrowed pointers, so whoever removes
// records must clear or rebuild the rows before the table reads them again. A member whose rank
// matches no heading gets no row, and nothing appears on screen until the table is reloaded.
void HVRAllianceInfoMemberDlg::generalData() {
    m_tableRows.clear();
    const size_t headings = m_titleRows.size();
    for (size_t i = 0; i < headings && i < static_cast<size_t>(kApplicationsHeading); ++i) {
        HVRAllianceMemberInfo* heading = m_titleRows[i].get();
        int count = 0;
        int online = 0;
        for (const Record& member : m_members) {
            if (member->getRank() != heading->getRank()) continue;
            ++count;
            if (member->getOnline()) ++online;
        }
        // Counts are set before the open check, so a closed heading still shows its totals.
        heading->setAppNum(count);
        heading->setappOnlineNum(online);
        m_tableRows.push_back({heading});
        if (!heading->getOpen()) continue;
        for (const Record& member : m_members)
            if (member->getRank() == heading->getRank()) place(member.get(), true);
    }
    // Without the applications heading, index kApplicationsHeading would lie past the end of
    // m_titleRows.
    if (headings <= static_cast<size_t>(kApplicationsHeading)) return;
    HVRAllianceMemberInfo* applications = m_titleRows[kApplicationsHeading].get();
    int count = 0;
    for (const Record& applicant : m_applicants)
        if (applicant->getRank() == 0) ++count;
    applications->setAppNum(count);
    m_tableRows.push_back({applications});
    if (!applications->getOpen()) return;
    for (const Record& applicant : m_applicants)
        if (applicant->getRank() == 0) place(applicant.get(), false);
}

// Reloads the table and keeps the distance from the top of the list. With a view 800 high, content
// growing from 2000 to 2400 moves the minimum offset from -1200 to -1600. An old offset of -1000,
// which is 200 below the top, becomes -1400 and is still 200 below it.
void HVRAllianceInfoMemberDlg::resetPosition() {
    if (!m_tableView) return;
    if (m_listContainer) m_tableView->setViewSize(m_listContainer->getContentSize());
    // Both values must be read before reloadData, which recalculates the content size. They are
    // read after setViewSize so that the two minimums refer to the same view height.
    const Vec2 offset = m_tableView->getContentOffset();
    const Vec2 minimum = m_tableView->minContainerOffset();
    m_tableView->reloadData();
    // The first fill has no earlier scroll place worth keeping, so the offset left by the reload
    // stands.
    if (m_firstFill) {
        m_firstFill = false;
        return;
    }
    m_tableView->setContentOffset(Vec2(offset.x, offset.y + (m_tableView->minContainerOffset().y - minimum.y)), false);
}

// --- notifications ---

void HVRAllianceInfoMemberDlg::updateMemberList(Ref*) {
    // Only redraws the existing rows. It does not regroup them, so a changed rank or online state
    // needs generalData first.
    if (m_tableView) m_tableView->reloadData();
}

void HVRAllianceInfoMemberDlg::updateShowData(Ref* object) {
    m_tableRows.clear();
    auto* info = dynamic_cast<Dictionary*>(object);
    // Rank 0 is a real heading, the applications, so the presence of the number is tested instead
    // of treating 0 as "no rank".
    if (info && R::hasNumber(info, "rank")) {
        const int rank = R::getInt(info, "rank");
        for (size_t i = 0; i < m_titleRows.size(); ++i) {
            if (m_titleRows[i]->getRank() != rank) continue;
            const bool open = !m_titleRows[i]->getOpen();
            m_titleRows[i]->setOpen(open);
            // The heading and the shared array change together: generalData reads the first, while
            // onExit stores the second.
            titleExpandStates()[i] = open ? 1 : 0;
            break;
        }
    }
    generalData();
    resetPosition();
    initUpOfView();
}

// Asks for the whole list again and meanwhile patches the records already held. A string names a
// player whose records are reset; a dictionary carries a player's new rank and post. The rows are
// not rebuilt here, which is left to the reply handler or, with the patched records, to the
// failure handler.
void HVRAllianceInfoMemberDlg::refresh(Ref* object) {
    m_tableRows.clear();
    requestMembers(true);
    if (auto* uid = dynamic_cast<String*>(object)) {
        if (HVRAllianceMemberInfo* member = findByUid(m_members, uid->getString())) member->reset();
        if (HVRAllianceMemberInfo* applicant = findByUid(m_applicants, uid->getString())) applicant->reset();
        return;
    }
    auto* info = dynamic_cast<Dictionary*>(object);
    if (!info) return;
    const std::string playerId = R::getString(info, "playerId");
    HVRAllianceMemberInfo* member = playerId.empty() ? nullptr : findByUid(m_members, playerId);
    if (!member) return;
    const int post = R::getInt(info, "offical");
    member->setRank(R::getInt(info, "rank"));
    // This operation takes the post away: both the member's own mark and the holder's uid are
    // cleared, so that initUpOfView treats the post as vacant. The range check protects the array
    // when the message names no valid post.
    if (R::getInt(info, "operateType") == 4) {
        member->setofficalType(0);
        if (alliance_posts::isPost(post)) m_officialUids[static_cast<size_t>(post - 1)].clear();
        return;
    }
    if (post == 0) {
        member->setofficalType(0);
    } else if (alliance_posts::isPost(post)) {
        member->setofficalType(post);
        m_officialUids[static_cast<size_t>(post - 1)] = playerId;
    }
}

void HVRAllianceInfoMemberDlg::changeAllianceLeader(Ref* object) {
    m_tableRows.clear();
    auto* info = dynamic_cast<Dictionary*>(object);
    const std::string previous = R::getString(info, "playerId");
    const int previousRank = R::getInt(info, "rank");
    // The new leader is taken from the player's alliance data, not from the message, which
    // describes only the former leader. That data must already be updated when the notification is
    // sent.
    const std::string& leader = listPlayer().allianceInfo.leaderUid;
    for (const Record& member : m_members) {
        // The former leader takes the rank given in the message and the new one takes rank 5. The
        // list needs no new sort, because generalData picks members by rank.
        if (!previous.empty() && member->getUid() == previous) member->setRank(previousRank);
        else if (!leader.empty() && member->getUid() == leader) member->setRank(5);
    }
    generalData();
    resetPosition();
}

void HVRAllianceInfoMemberDlg::acceptOnePlayer(Ref* object) {
    m_tableRows.clear();
    auto* uid = dynamic_cast<String*>(object);
    HVRAllianceMemberInfo* applicant = uid && !uid->getString().empty() ? findByUid(m_applicants, uid->getString())
                                                                         : nullptr;
    // An unknown or empty uid adds nobody, but the rows cleared above are still rebuilt below.
    if (applicant) {
        Record member = freshRecord();
        member->setRank(1);
        member->setName(applicant->getName());
        member->setPoints(applicant->getPoints());
        member->setKills(applicant->getKills());
        member->setPointId(applicant->getPointId());
        member->setMainCityLv(applicant->getMainCityLv());
        member->setPic2(applicant->getPic2());
        member->setUid(applicant->getUid());
        member->setPower(applicant->getPower());
        member->setShili(applicant->getShili());
        member->setAllianceId(m_allianceId);
        member->setIsManager(false);
        member->setIsTitle(false);
        member->setOnline(true);
        // The newcomer goes to the front and is marked online, so it leads the rank 1 group until
        // the next reply sorts the list again.
        m_members.insert(m_members.begin(), member);
        // Must come after the copying above, since the new member's values are read from this
        // record. The record is reset but stays in m_applicants.
        applicant->reset();
    }
    generalData();
    resetPosition();
}

void HVRAllianceInfoMemberDlg::closeSelf(Ref*) {
    if (m_listMode == 1) HVRDialogController::getInstance()->goBackDialog(this);
}

// --- loading picture ---

void HVRAllianceInfoMemberDlg::addLoadingAni() {
    if (!m_listContainer) return;
    if (!m_loading) {
        m_loading = HVRLoadSprite::createSprite("loading_1.png");
        if (!m_loading) return;
        m_loading->setAnchorPoint(Vec2(0.5f, 0.5f));
        const Size box = m_listContainer->getContentSize();
        m_loading->setPosition(Vec2(box.width / 2, box.height / 2));
        m_loading->runAction(RepeatForever::create(RotateTo::create(0.5f, 720)));
    }
    // A second request may start while the picture is still showing. The parent check avoids
    // adding the same node twice, which the engine does not allow.
    if (!m_loading->getParent()) m_listContainer->addChild(m_loading.get(), kLoadingZ);
}

void HVRAllianceInfoMemberDlg::removeLoadingAni(Ref*) {
    if (!isRunning() || !m_loading) return;
    m_loading->stopAllActions();
    m_loading->removeFromParent();
    m_loading = nullptr;
}

// --- official posts ---

ControlButton* HVRAllianceInfoMemberDlg::getApplyButton(int post) const {
    return alliance_posts::isPost(post) ? m_applyBtn[static_cast<size_t>(post - 1)].get() : nullptr;
}

Label* HVRAllianceInfoMemberDlg::getPostText(int post) const {
    return alliance_posts::isPost(post) ? m_officalTxt[static_cast<size_t>(post - 1)].get() : nullptr;
}

Label* HVRAllianceInfoMemberDlg::getPostName(int post) const {
    return alliance_posts::isPost(post) ? m_officalName[static_cast<size_t>(post - 1)].get() : nullptr;
}

// Works in three passes: hide the apply buttons, write the names of the holders, then treat the
// vacant posts. It needs m_members and m_officialUids to be current, so it runs after they have
// been updated.
void HVRAllianceInfoMemberDlg::initUpOfView() {
    for (size_t i = 0; i < alliance_posts::kCount; ++i) {
        if (ControlButton* button = m_applyBtn[i].get()) {
            // Hiding and disabling every button first keeps one from an earlier state from
            // remaining beside a post that has since been filled.
            button->setVisible(false);
            button->setEnabled(false);
            setButtonTitle(button, text("77000036").c_str());
        }
        if (m_officalName[i]) m_officalName[i]->setString(text(alliance_posts::kNameKeys[i]));
    }
    for (const Record& member : m_members) {
        for (size_t i = 0; i < alliance_posts::kCount; ++i) {
            if (m_officialUids[i].empty() || member->getUid() != m_officialUids[i]) continue;
            member->setofficalType(static_cast<int>(i) + 1);
            if (m_officalTxt[i]) {
                m_officalTxt[i]->setString(member->getName());
                m_officalTxt[i]->setVisible(true);
            }
        }
    }
    const HVRPlayerInfo& player = listPlayer();
    const bool ownList = player.getAllianceId() == m_allianceId;
    const int rank = playerRank();
    for (size_t i = 0; i < alliance_posts::kCount; ++i) {
        if (!m_officialUids[i].empty()) continue;
        Label* label = m_officalTxt[i].get();
        // For a vacant post, a player below rank 5 sees the apply text and button while applying
        // is open, but only on their own alliance's list. The leader, rank 5, sees the vacant text
        // instead, again only there. While applying is closed, other players' labels are left
        // unchanged.
        if (HVRGlobalData::shared()->canApplyOffical && rank != 5) {
            if (!ownList) {
                if (label) label->setVisible(false);
                continue;
            }
            if (ControlButton* button = m_applyBtn[i].get()) {
                button->setVisible(true);
                button->setEnabled(true);
            }
            if (label) {
                label->setString(text("77000036"));
                label->setColor(kApplyColour);
                label->setVisible(true);
            }
        } else if (rank == 5 && label) {
            label->setString(text("77000037"));
            label->setColor(kVacantColour);
            label->setVisible(ownList);
        }
    }
}

void HVRAllianceInfoMemberDlg::setBtnUnvisible(Ref*) {
    // Runs after a successful application. Clearing the global flag also makes onTouchEnded ignore
    // further taps, until a later members reply sets it again.
    HVRGlobalData::shared()->canApplyOffical = false;
    for (size_t i = 0; i < alliance_posts::kCount; ++i)
        if (m_officialUids[i].empty() && m_officalTxt[i]) m_officalTxt[i]->setVisible(false);
}

// The buttons and the label taps both send through here. No failure callback is set, so after a
// failed application the posts look the same and the player can try again.
void HVRAllianceInfoMemberDlg::applyForPost(int post) {
    if (!alliance_posts::isPost(post)) return;
    auto* command = new ApplyAllianceOffical(m_allianceId, post);
    command->setSuccessCallback(CallFuncO::create(this, &HVRAllianceInfoMemberDlg::setBtnUnvisible, nullptr));
    command->sendAndRelease();
}

void HVRAllianceInfoMemberDlg::onClickBtn1(Ref*, Control::EventType) { applyForPost(1); }
void HVRAllianceInfoMemberDlg::onClickBtn2(Ref*, Control::EventType) { applyForPost(2); }
void HVRAllianceInfoMemberDlg::onClickBtn3(Ref*, Control::EventType) { applyForPost(3); }
void HVRAllianceInfoMemberDlg::onClickBtn4(Ref*, Control::EventType) { applyForPost(4); }

// Claiming the touch is what makes the engine deliver its end to onTouchEnded, where the post
// labels are tested.
bool HVRAllianceInfoMemberDlg::onTouchBegan(Touch*, Event*) { return true; }

void HVRAllianceInfoMemberDlg::onTouchEnded(Touch* touch, Event*) {
    if (!HVRGlobalData::shared()->canApplyOffical || playerRank() == 5) return;
    for (int post = 1; post <= alliance_posts::kCount; ++post) {
        Label* label = m_officalTxt[static_cast<size_t>(post - 1)].get();
        // Only a visible label of a vacant post reacts. Names of holders use the same labels, so
        // without the uid check a tap on a name would send an application.
        if (!label || !label->isVisible() || !m_officialUids[static_cast<size_t>(post - 1)].empty()) continue;
        if (!isTouchInside(label, touch)) continue;
        if (listPlayer().getAllianceId() == m_allianceId) applyForPost(post);
        // The first label hit ends the search, so one tap sends at most one application.
        return;
    }
}

// --- buttons ---

void HVRAllianceInfoMemberDlg::onHelpClick(Ref*, Control::EventType) {
    if (auto* view = HVRAllianceRankAttrDlg::create()) HVRDialogController::getInstance()->addDialogInView(view, true);
}

void HVRAllianceInfoMemberDlg::onApply(Ref*, Control::EventType) {}

void HVRAllianceInfoMemberDlg::openJoinAlliance(Ref*, Control::EventType) {
    // The controller is kept in a local variable because removing all dialogs can take this one
    // too. Nothing after that call may touch a member.
    HVRDialogController* dialogs = HVRDialogController::getInstance();
    dialogs->removeAllDialog();
    if (auto* list = HVRJoinAllianceDlg::create(11)) dialogs->addDialogInView(list, true);
}

// --- table ---

ssize_t HVRAllianceInfoMemberDlg::numberOfCellsInTableView(TableView*) { return static_cast<ssize_t>(m_tableRows.size()); }

// A pair and a single member share the same height, so an odd last member does not shift the
// layout. Headings and the footer rank have heights of their own, and an index outside the rows
// takes no space.
Size HVRAllianceInfoMemberDlg::tableCellSizeForIndex(TableView*, ssize_t index) {
    if (index < 0 || static_cast<size_t>(index) >= m_tableRows.size()) return Size::ZERO;
    const Row& row = m_tableRows[static_cast<size_t>(index)];
    if (row.size() == 2) return kRowSize;
    if (row.size() != 1) return Size::ZERO;
    if (row.front()->getIsTitle()) return kHeadingSize;
    if (row.front()->getRank() == HVRAllianceMemberCell::kFooterRank) return kFooterSize;
    return kRowSize;
}

Size HVRAllianceInfoMemberDlg::cellSizeForTable(TableView*) { return kRowSize; }

TableViewCell* HVRAllianceInfoMemberDlg::tableCellAtIndex(TableView* table, ssize_t index) {
    if (index < 0 || static_cast<size_t>(index) >= m_tableRows.size()) return nullptr;
    const Row& row = m_tableRows[static_cast<size_t>(index)];
    auto* cell = dynamic_cast<HVRAllianceMemberCell*>(table->dequeueCell());
    if (!cell) cell = HVRAllianceMemberCell::create(m_listMode);
    if (!cell) return nullptr;
    // Both places are passed every time, null for a missing record, because a reused cell may last
    // have shown a full pair or a heading.
    cell->bind(row.empty() ? nullptr : row[0], row.size() > 1 ? row[1] : nullptr);
    return cell;
}

void HVRAllianceInfoMemberDlg::tableCellWillRecycle(TableView*, TableViewCell*) {}

SelectorResolver::MenuItemHandler HVRAllianceInfoMemberDlg::onResolveCCBCCMenuItemSelector(Ref*, const std::string&) {
    return {};
}

SelectorResolver::ControlHandler HVRAllianceInfoMemberDlg::onResolveCCBCCControlSelector(Ref* target,
                                                                                         const std::string& selectorName) {
    HVR_BIND_SELECTOR_TARGET_CHECK();
    HVR_BIND_CONTROL_SELECTOR("onHelpClick", onHelpClick);
    HVR_BIND_CONTROL_SELECTOR("onApply", onApply);
    HVR_BIND_CONTROL_SELECTOR("openJoinAlliance", openJoinAlliance);
    HVR_BIND_CONTROL_SELECTOR("onClickBtn1", onClickBtn1);
    HVR_BIND_CONTROL_SELECTOR("onClickBtn2", onClickBtn2);
    HVR_BIND_CONTROL_SELECTOR("onClickBtn3", onClickBtn3);
    HVR_BIND_CONTROL_SELECTOR("onClickBtn4", onClickBtn4);
    return {};
}

bool HVRAllianceInfoMemberDlg::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_background", Scale9Sprite*, m_background);
    HVR_BIND_MEMBER("m_listContainer", Node*, m_listContainer);
    HVR_BIND_MEMBER("m_helpBtn", ControlButton*, m_helpBtn);
    HVR_BIND_MEMBER("m_noAllianeNode", Node*, m_noAllianeNode);
    HVR_BIND_MEMBER("m_noAllianceTip", Label*, m_noAllianceTip);
    HVR_BIND_MEMBER("m_btnJoin", ControlButton*, m_btnJoin);
    HVR_BIND_MEMBER("m_introNode", Node*, m_introNode);
    HVR_BIND_MEMBER("m_titleTxt", Label*, m_titleTxt);
    HVR_BIND_MEMBER("m_zhanshen_iconNode", Node*, m_zhanshen_iconNode);
    HVR_BIND_MEMBER("m_zhaoren_iconNode", Node*, m_zhaoren_iconNode);
    HVR_BIND_MEMBER("m_neizheng_iconNode", Node*, m_neizheng_iconNode);
    HVR_BIND_MEMBER("m_waijiao_iconNode", Node*, m_waijiao_iconNode);
    // The layout numbers these parts from 1 and the arrays start at 0, so part 1 goes to index 0,
    // matching the post - 1 used elsewhere.
    HVR_BIND_MEMBER("m_applyBtn1", ControlButton*, m_applyBtn[0]);
    HVR_BIND_MEMBER("m_applyBtn2", ControlButton*, m_applyBtn[1]);
    HVR_BIND_MEMBER("m_applyBtn3", ControlButton*, m_applyBtn[2]);
    HVR_BIND_MEMBER("m_applyBtn4", ControlButton*, m_applyBtn[3]);
    HVR_BIND_MEMBER("m_officalName1", Label*, m_officalName[0]);
    HVR_BIND_MEMBER("m_officalName2", Label*, m_officalName[1]);
    HVR_BIND_MEMBER("m_officalName3", Label*, m_officalName[2]);
    HVR_BIND_MEMBER("m_officalName4", Label*, m_officalName[3]);
    HVR_BIND_MEMBER("m_officalTxt1", Label*, m_officalTxt[0]);
    HVR_BIND_MEMBER("m_officalTxt2", Label*, m_officalTxt[1]);
    HVR_BIND_MEMBER("m_officalTxt3", Label*, m_officalTxt[2]);
    HVR_BIND_MEMBER("m_officalTxt4", Label*, m_officalTxt[3]);
    // The applications' parts (HVRAllianceApplyDlg), hidden in the layout: taken, not kept.
    for (const char* unused : {"m_showUserBtn", "m_applyNode", "m_tip", "m_btnNode"}) {
        hvr_bind::noteRow(unused);
        if (hvr_bind::sameName(memberName, unused)) return true;
    }
    return false;
}
