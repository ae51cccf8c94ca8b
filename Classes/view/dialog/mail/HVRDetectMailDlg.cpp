/*
 * Shows a scout report as one scrollable column of sections. initWith loads the layout and the
 * scroll view, then either builds at once or requests the mail's detail, in which case the read
 * notification triggers refreshView. A build walks m_offset downward from 0 into negative values
 * while each section places its nodes at that offset and records itself in m_sections. At the end
 * everything is shifted up by the total height, so the column fills the scroll container from its
 * bottom to its top. Shared reports and type 6 notices take reduced paths.
 */
#include "view/dialog/mail/HVRDetectMailDlg.h"

#include <algorithm>
#include <cmath>
#include <new>

#include "Ext/GUI/CCBLoadFile.h"
#include "Ext/GUI/HVRBindMember.h"
#include "Ext/GUI/HVRTouchUtils.h"
#include "Ext/HVRCommonUtils.h"
#include "Ext/HVRLoadSprite.h"
#include "Ext/HVRGameDataNotifications.h"
#include "Ext/HVRNotificationCenter.h"
#include "Ext/HVRNumberText.h"
#include "controller/HVRMailController.h"
#include "controller/HVRRewardController.h"
#include "model/HVRChatInfo.h"
#include "model/HVRDictReader.h"
#include "model/HVRRecordHelpers.h"
#include "view/dialog/mail/AllianceHelpCell.h"
#include "view/dialog/mail/DetectArmyCell.h"
#include "view/dialog/mail/DetectBgCell.h"
#include "view/dialog/mail/DetectPlayerInfoCell.h"
#include "view/dialog/mail/DetectRewardPreviewCell.h"
#include "view/dialog/mail/DetectSiceneInfoCell.h"
#include "view/dialog/mail/DetectedByPlayerCell.h"
#include "view/dialog/mail/HVRReportActions.h"
#include "view/dialog/mail/MailItemCell.h"
#include "view/dialog/mail/OccupyLossPreviewCell.h"
#include "view/guiExt/MailPaperList.h"

using namespace engine;
using HVRRecordHelpers::text;
using R = HVRDictReader;

namespace {

HVRNotificationCenter* notifications() { return HVRNotificationCenter::sharedNotificationCenter(); }

std::string estimate(bool about, int number) { return (about ? "~" : "") + CC_CMDITOA(number); }

// The paper of a background gets the background's size, hanging from its top.
void fitPaper(Scale9Sprite* bg) {
    const Size size = bg->getPreferredSize();
    // The paper is found again by its tag, so resizing a background several times reuses one paper
    // instead of stacking new ones.
    auto* paper = dynamic_cast<MailPaperList*>(bg->getChildByTag(DetectBgCell::kPaperTag));
    if (!paper) {
        paper = MailPaperList::create(size.height, size.width);
        if (!paper) return;
        bg->addChild(paper, 0, DetectBgCell::kPaperTag);
    }
    paper->setData(size.height, size.width);
    paper->setPositionY(size.height);
}

// Joins the non-empty title labels with single spaces: "A", "" and "B" give "A B". Missing labels
// are skipped.
std::string frameTitle(DetectBgCell* cell) {
    std::string title;
    for (HVRLabel* label : {cell->getTitle(), cell->getTitle1(), cell->getTitle2()}) {
        if (!label || label->getString().empty()) continue;
        title += (title.empty() ? "" : " ") + label->getString();
    }
    return title;
}

}  // namespace

HVRDetectMailDlg* HVRDetectMailDlg::create(HVRMailInfo* mail) {
    if (!mail) return nullptr;
    auto* dialog = new (std::nothrow) HVRDetectMailDlg();
    if (!dialog) return nullptr;
    return autoreleasedOrNull(dialog, dialog->initWith(mail));
}

HVRDetectMailDlg::~HVRDetectMailDlg() {
    // m_sheets is set only once the sheets were requested, so a dialog whose base init failed does
    // not release sheets it never took.
    if (m_sheets)
        for (int sheet : kSheets) HVRLoadSprite::doResourceByCommonIndex(sheet, false);
}

bool HVRDetectMailDlg::initWith(HVRMailInfo* mail) {
    if (!HVRBaseDialog::init()) return false;
    m_mail = mail;
    m_offset = 0;
    for (int sheet : kSheets) HVRLoadSprite::doResourceByCommonIndex(sheet, true);
    m_sheets = true;
    // Loading calls back into onAssignCCBMemberVariable, so the layout's nodes can be used only
    // after this line. Any of them may still be null, hence the checks below.
    Node* root = CCBLoadFile(kLayout, this, this);
    if (!root) return false;
    setContentSize(root->getContentSize());
    m_content = Node::create();
    if (m_mailTitle) m_mailTitle->setString("");
    if (m_timeText) m_timeText->setString("");
    setFrameTitle(text("105513"));

    const int point = mail->pointType;
    m_picture = point == 10 || point == 12 || point == 14 ? "Mail_darksoil.png" : "Mail_zhencha_succeed.png";
    if (m_battlePicNode)
        if (Sprite* picture = HVRLoadSprite::createSprite(m_picture)) m_battlePicNode->addChild(picture);
    if (m_timeText) m_timeText->setString(HVRCommonUtils::timeStampToDate(mail->createTime));

    // The same extra height goes to the background and to the list container, so the visible
    // scroll area grows with its frame. Without a container the view stays at 640 by 640.
    const float extra = getExtendHeight();
    if (m_bg) {
        const Size size = m_bg->getPreferredSize();
        m_bg->setPreferredSize(Size(size.width, size.height + extra));
        fitPaper(m_bg.get());
    }
    Size viewSize(640, 640);
    if (m_listContainer) {
        viewSize = m_listContainer->getContentSize();
        viewSize.height += extra;
        m_listContainer->setContentSize(viewSize);
    }
    m_scrollView = ScrollView::create(viewSize);
    m_scrollView->setDirection(ScrollView::Direction::VERTICAL);
    m_scrollView->setAnchorPoint(Vec2(0, 0));
    if (m_listContainer) m_listContainer->addChild(m_scrollView.get());
    // Nearly all sections hang below m_content. The talents' frame is the exception: it is added
    // to the scroll container directly, which refreshView has to allow for when it clears and when
    // it shifts.
    m_scrollView->getContainer()->addChild(m_content.get());

    if (mail->isDetailLoaded)
        refreshView();
    else
        getData();
    return true;
}

void HVRDetectMailDlg::getData() {
    // The answer reaches this dialog through the notification that onEnter subscribes to; one
    // posted before onEnter or after onExit does not trigger a build here.
    HVRMailController::getInstance()->readMailFromServer(m_mail->uid, std::to_string(m_mail->type));
}

void HVRDetectMailDlg::onEnter() {
    HVRBaseDialog::onEnter();
    setSwallowsTouches(false);
    setTouchEnabled(true);
    notifications()->addObserver(this, &HVRDetectMailDlg::refreshView, notice::kMailContentRead);
    // Replaces the general title that initWith set with the mail's sender label.
    setFrameTitle(m_mail->senderLabel);
}

void HVRDetectMailDlg::onExit() {
    setTouchEnabled(false);
    notifications()->removeObserver(this, notice::kMailContentRead);
    HVRBaseDialog::onExit();
}

void HVRDetectMailDlg::setFrameTitle(const std::string& title) {
    m_frameTitle = title;
    setTitleName(title);
}

void HVRDetectMailDlg::showSaveButtons() {
    // Exactly one of the two buttons is shown: m_addSaveBtn while save is 1, m_unSaveBtn for any
    // other value.
    const bool saved = m_mail->save == 1;
    if (m_unSaveBtn) m_unSaveBtn->setVisible(!saved);
    if (m_addSaveBtn) m_addSaveBtn->setVisible(saved);
}

// Returns the first section of that kind, or null. The pointer refers into m_sections, so it must
// not be kept across a build, which clears and refills the vector.
const HVRDetectMailDlg::Section* HVRDetectMailDlg::findSection(const std::string& kind) const {
    for (const Section& section : m_sections)
        if (section.kind == kind) return &section;
    return nullptr;
}

void HVRDetectMailDlg::refreshView(Ref* sender) {
    // A string sender names the mail that was read, and another mail's uid is ignored. A null
    // sender, as in the direct call from initWith, or one of another type builds unconditionally.
    if (auto* uid = dynamic_cast<String*>(sender))
        if (uid->getCString() != m_mail->uid) return;
    const HVRMailInfo& mail = *m_mail;

    // A build starts from an empty scroll area: the sections and the frames beside them go.
    Node* container = m_scrollView->getContainer();
    // The children are copied first because removeFromParent changes the very list being walked.
    std::vector<Node*> beside;
    for (Node* child : container->getChildren())
        if (child != m_content.get()) beside.push_back(child);
    for (Node* child : beside) child->removeFromParent();
    m_content->removeAllChildren();
    // The previous build moved m_content up by its height. Without this reset a second build would
    // add its shift on top of the old one.
    m_content->setPosition(0, 0);
    m_sections.clear();
    m_offset = 0;

    showSaveButtons();
    // Must follow showSaveButtons, which would otherwise make one of the save buttons visible
    // again.
    if (mail.isShareReport)
        for (ControlButton* button : {m_addSaveBtn.get(), m_unSaveBtn.get(), m_deleteBtn.get(), m_shareBtn.get()})
            if (button) button->setVisible(false);

    if (mail.type == 6) {
        m_offset = 0;
        if (DetectedByPlayerCell* notice = DetectedByPlayerCell::create(m_mail.get())) {
            // The notice is the whole column here: one 300 high sets m_offset to -300 and ends up
            // at the container's bottom after the shift below.
            m_offset = 0 - static_cast<int>(notice->getContentSize().height);
            notice->setPosition(0, static_cast<float>(m_offset));
            m_content->addChild(notice);
            m_sections.push_back({"notice", notice, mail.title, {mail.contentText}});
        }
        if (m_mailTitle) m_mailTitle->setString(mail.title);
        if (m_shareBtn) m_shareBtn->setVisible(false);
    } else {
        // The add methods read m_report instead of the mail's dictionary, so it has to be filled
        // before the first of them runs. Their order here is the order on screen.
        m_report = HVRScoutReport::read(mail.scoutDetail.get());
        if (m_report.hasTarget) addPlayerInfo();
        if (m_report.resource) addResourceInfo();
        if (m_report.hasCityDefence) addCityDefence();
        // pointType 14 gets a troops section even without troop data; addSelfLeaderInfo then shows
        // a total of "~0".
        if (m_report.hasTroops || mail.pointType == 14) addSelfLeaderInfo();
        if (m_report.hasReinforcements) addAllianceHelpInfo();
        if (m_report.hasTraps) addFortInfo();
        if (m_report.hasTowers) addTowerInfo();
        if (!m_report.science.empty()) addScienceInfo();
        if (!m_report.talents.empty()) addTalentInfo();
        if (!m_report.abilities.empty()) addAbilityInfo();
        m_offset -= 20;
        if (m_mailTitle) m_mailTitle->setString(text("105527"));
    }

    // The top of the report shows first.
    float height = static_cast<float>(-m_offset);
    // Shifting the container's children moves m_content and the talents' frame alike. With
    // m_offset at -900, m_content goes from 0 to 900, and a node at its -900 lands at 0. The 3
    // added afterwards leaves a small gap at the top.
    for (Node* child : container->getChildren()) child->setPositionY(child->getPositionY() + height);
    height += 3;
    m_height = height;
    const Size view = m_scrollView->getViewSize();
    const float width = m_listContainer ? m_listContainer->getContentSize().width : view.width;
    m_scrollView->setContainerSize(Size(width, height));
    // Aligns the container's top with the view's top. A view of 640 and a height of 903 give -263;
    // a short report of 303 gives 337, which pushes it up instead of leaving it at the bottom.
    m_scrollView->setContentOffset(Vec2(0, view.height - height));
}

// --- sections ---

void HVRDetectMailDlg::placeFrame(const std::string& kind, DetectBgCell* cell) {
    m_offset -= kGap;
    m_offset -= static_cast<int>(cell->getBgCellHeight());
    cell->setPosition(0, static_cast<float>(m_offset));
    m_content->addChild(cell);
    m_sections.push_back({kind, cell, "", {}});
}

// Collapses a frame without rows to its title bar and gives the saved space back to m_offset. A
// background of 200 with a title bar of 40 shrinks to 50, so background and m_offset both go up by
// 150. Call it after placeFrame, which is what took the full height from m_offset.
void HVRDetectMailDlg::resetCellBG(DetectBgCell* cell) {
    Scale9Sprite* bg = cell ? cell->getBg() : nullptr;
    if (!bg) return;
    bg->setVisible(false);
    const Size size = bg->getPreferredSize();
    const float titleBar = cell->getTitleBG() ? cell->getTitleBG()->getPreferredSize().height : 0;
    const float shrunk = titleBar + 10;
    bg->setPreferredSize(Size(size.width, shrunk));
    fitPaper(bg);
    const float by = size.height - shrunk;
    bg->setPositionY(bg->getPositionY() + by);
    m_offset += static_cast<int>(by);
}

// Extends the background downward: it gets taller by the amount and moves down by the same amount.
// A negative amount shrinks it. m_offset is left alone, so callers must move it themselves or the
// next section will overlap.
void HVRDetectMailDlg::growBg(DetectBgCell* cell, float by) {
    Scale9Sprite* bg = cell->getBg();
    if (!bg) return;
    const Size size = bg->getPreferredSize();
    bg->setPreferredSize(Size(size.width, size.height + by));
    fitPaper(bg);
    bg->setPositionY(bg->getPositionY() - by);
}

// Lays tiles out in two columns, with i / 2 as the row. In a background 600 wide, tiles 100 wide
// start at x 100 and 400, while a lone tile is centred at 250. With three tiles the last one stays
// in the left column. Tile names go to lastSection(), so the section must already be recorded.
void HVRDetectMailDlg::placeTiles(DetectBgCell* cell, const std::vector<Node*>& tiles, float firstY, float step) {
    Scale9Sprite* bg = cell->getBg();
    if (!bg) return;
    const float width = bg->getPreferredSize().width;
    for (size_t i = 0; i < tiles.size(); ++i) {
        Node* tile = tiles[i];
        const float half = tile->getContentSize().width / 2;
        const float centre = tiles.size() == 1 ? width / 2 : (i % 2 == 0 ? width / 4 : 3 * width / 4);
        tile->setPosition(centre - half, firstY + step * static_cast<float>(i / 2));
        bg->addChild(tile);
        if (auto* item = dynamic_cast<MailItemCell*>(tile)) lastSection().rows.push_back(item->getName());
    }
}

void HVRDetectMailDlg::addPlayerInfo() {
    DetectPlayerInfoCell* cell = DetectPlayerInfoCell::create(m_report.target, m_mail->pointType);
    if (!cell) return;
    // Sets m_offset outright instead of lowering it, so this has to be the first section. A cell
    // 200 high gives -205.
    m_offset = 0 - static_cast<int>(cell->getContentSize().height) - 5;
    cell->setPosition(0, static_cast<float>(m_offset));
    m_content->addChild(cell);
    m_sections.push_back({"target", cell, DetectPlayerInfoCell::nameLine(m_report.target), {}});
    for (HVRLabel* line : {cell->getPlayLv(), cell->getPlayPoint(), cell->getSuzerain()})
        if (line && !line->getString().empty()) lastSection().rows.push_back(line->getString());
}

void HVRDetectMailDlg::addResourceInfo() {
    Array* records = HVRRewardController::getInstance()->getRewardArr(m_report.resource.get());
    const int n = records ? static_cast<int>(records->count()) : 0;
    DetectBgCell* cell = DetectBgCell::create(text("114127"));
    if (!cell) return;
    // Rows take 75 each: three records make a background of 280 with rows at 40, 115 and 190, so
    // the first record sits lowest.
    if (n > 0) cell->setBgHeight(static_cast<float>(75 * n + 55));
    placeFrame("resources", cell);
    cell->setTitle(text("114126"), "", text("114127"));
    lastSection().title = frameTitle(cell);
    for (int i = 0; i < n; ++i) {
        auto* record = dynamic_cast<Dictionary*>(records->objectAtIndex(static_cast<size_t>(i)));
        const int type = R::getInt(record, "type");
        const float y = static_cast<float>(75 * i + 40);
        DetectRewardPreviewCell* row = DetectRewardPreviewCell::create(type, R::getInt(record, "notCollect"), 0, i > 0);
        Label* amount = Label::createWithSystemFont(CC_CMDITOA(R::getInt(record, "value")) + " +", "Helvetica", 20);
        // A row that can't be built leaves its slot empty, since positions follow the record's
        // index.
        if (!row || !amount || !cell->getBg()) continue;
        row->setAnchorPoint(Vec2(0, 0));
        row->setPosition(0, y);
        cell->getBg()->addChild(row);
        amount->setColor(Color3B::WHITE);
        amount->setAnchorPoint(Vec2(0.5f, 0.5f));
        amount->setPosition(320, y);
        cell->getBg()->addChild(amount);
        const Label* name = row->getNameLabel();
        const Label* count = row->getAmountLabel();
        lastSection().rows.push_back((name ? name->getString() + " " : "") + amount->getString() + " " +
                                     (count ? count->getString() : ""));
    }
    if (m_report.resourceShield) {
        const float height = static_cast<float>(45 * n + 25);
        // A half transparent black layer. It is added to m_content after the cell, so it draws
        // over the frame and not inside it.
        if (LayerColor* shield = LayerColor::create(Color4B(0, 0, 0, 127), 625, height)) {
            shield->setPosition(cell->getPosition());
            m_content->addChild(shield);
            Label* hint = Label::createWithSystemFont(text("103766"), "Helvetica", 20, Size(600, 0), TextHAlignment::CENTER);
            if (hint) {
                hint->setPosition(625 / 2.0f, height / 2);
                shield->addChild(hint);
            }
            lastSection().rows.push_back(text("103766"));
        }
    }
    if (n == 0) resetCellBG(cell);
}

void HVRDetectMailDlg::addCityDefence() {
    DetectBgCell* cell = DetectBgCell::create(text("102206"));
    if (!cell) return;
    placeFrame("cityDefence", cell);
    cell->setNumTitle(text("102206"), CC_CMDITOA(m_report.cityDefValue) + "/" + CC_CMDITOA(m_report.cityDefMax));
    lastSection().title = frameTitle(cell);
    // This section has no rows, its figures being in the title, so the frame is collapsed straight
    // away.
    resetCellBG(cell);
}

void HVRDetectMailDlg::addSelfLeaderInfo() {
    DetectBgCell* cell = DetectBgCell::create("");
    if (!cell) return;
    // refreshView gets here without troops only for pointType 14. The title alone is shown and the
    // body collapsed.
    if (!m_report.hasTroops) {
        cell->setNumTitle(text("105530"), "~" + CC_CMDITOA(0));
        placeFrame("troops", cell);
        lastSection().title = frameTitle(cell);
        resetCellBG(cell);
        return;
    }
    const std::vector<HVRScoutReport::Row>& troops = m_report.troops;
    const int n = static_cast<int>(troops.size());
    cell->setNumTitle(text("105530"), estimate(m_report.troopTotal.about, m_report.troopTotal.total));
    // Has to precede placeFrame, which takes this height from m_offset. Two troops give 258, with
    // rows at 0 and 110.
    if (n > 0) cell->setBgHeight(static_cast<float>(110 * n + 38));
    placeFrame("troops", cell);
    lastSection().title = frameTitle(cell);
    Scale9Sprite* bg = cell->getBg();
    for (int i = 0; i < n && bg; ++i) {
        const HVRScoutReport::Row& troop = troops[static_cast<size_t>(i)];
        DetectArmyCell* row = DetectArmyCell::create(troop.id, 0, troop.num, true, "");
        if (!row) continue;
        row->setAnchorPoint(Vec2(0, 0));
        row->setPosition(0, static_cast<float>(110 * i));
        // Each row carries its own separator at its lower edge, centred on the background's width.
        if (Sprite* line = HVRLoadSprite::createSprite("line_v2.png")) {
            line->setAnchorPoint(Vec2(0.5f, 0.5f));
            line->setPosition(bg->getPreferredSize().width / 2, 0);
            line->setScaleX(90);
            row->addChild(line);
        }
        bg->addChild(row);
        lastSection().rows.push_back(troop.id + " " + (row->getCountText() ? row->getCountText()->getString() : ""));
    }
    if (n == 0) resetCellBG(cell);
}

void HVRDetectMailDlg::addAllianceHelpInfo() {
    DetectBgCell* cell = DetectBgCell::create("");
    if (!cell) return;
    cell->setNumTitle(text("105531"), estimate(m_report.reinTotal.about, m_report.reinTotal.total));
    placeFrame("reinforcements", cell);
    lastSection().title = frameTitle(cell);
    int grown = 0;
    if (!m_report.reinforcers.empty()) {
        for (size_t i = 0; i < m_report.reinforcers.size(); ++i) {
            const HVRScoutReport::Reinforcer& player = m_report.reinforcers[i];
            // Troops are matched to players by index. When the troop list is shorter, the
            // remaining players are shown without troops.
            const auto* troops = i < m_report.reinTroops.size() ? &m_report.reinTroops[i] : nullptr;
            AllianceHelpCell* helper = AllianceHelpCell::create(player, troops);
            if (!helper) continue;
            helper->setPosition(25, static_cast<float>(m_offset + 90));
            // Helpers are children of m_content, not of the background, so they are positioned by
            // the running m_offset and the frame is stretched behind them afterwards.
            m_content->addChild(helper);
            m_offset -= helper->getH();
            grown += helper->getH();
            std::string row = player.nameWithAbbr();
            if (troops)
                for (const HVRScoutReport::ReinTroop& troop : *troops) row += ", " + troop.armyId + " ~" + CC_CMDITOA(troop.count);
            lastSection().rows.push_back(row);
        }
        // The first 75 of the helpers' height fall into the frame's existing body. Two helpers of
        // 150 lower m_offset by 300 and then return 75, and grown becomes 225 as well, so frame
        // and offset stay in step.
        m_offset += 75;
        grown -= 75;
    } else {
        resetCellBG(cell);
    }
    growBg(cell, static_cast<float>(grown));
}

void HVRDetectMailDlg::addFortInfo() {
    const std::vector<HVRScoutReport::Row>& traps = m_report.traps;
    const int n = static_cast<int>(traps.size());
    const bool about = m_report.trapTotal.about;
    const std::string number = estimate(about, m_report.trapTotal.total);
    DetectBgCell* cell = DetectBgCell::create(number);
    if (!cell) return;
    cell->setNumTitle(text("105529"), number);
    // Read before setBgHeight changes it. With a layout height of 200, three traps give 45 * 3 +
    // 200 - 85 = 250.
    const float layoutHeight = cell->getBgCellHeight();
    if (n > 0) cell->setBgHeight(static_cast<float>(45 * n) + layoutHeight - 85);
    placeFrame("traps", cell);
    lastSection().title = frameTitle(cell);
    for (int i = 0; i < n && cell->getBg(); ++i) {
        const HVRScoutReport::Row& trap = traps[static_cast<size_t>(i)];
        OccupyLossPreviewCell* row =
                OccupyLossPreviewCell::create(HVRCommonUtils::getNameById(trap.id, force()), trap.num, about);
        if (!row) continue;
        row->setAnchorPoint(Vec2(0, 0));
        // Several rows start at 40 and climb by 45; a single row sits a little higher, at 60.
        row->setPosition(60, n == 1 ? 60.0f : static_cast<float>(45 * i + 40));
        cell->getBg()->addChild(row);
        lastSection().rows.push_back(row->getNameLabel()->getString() + " " + row->getCountLabel()->getString());
    }
    if (n == 0) resetCellBG(cell);
}

void HVRDetectMailDlg::addTowerInfo() {
    const std::string picture = "battle_tower_" + std::to_string(force()) + ".png";
    DetectBgCell* cell = DetectBgCell::create(text("102016"));
    if (!cell) return;
    placeFrame("towers", cell);
    lastSection().title = frameTitle(cell);
    std::vector<Node*> tiles;
    // At most two towers are shown, so both tiles fit in one row and no row step is needed.
    const size_t shown = std::min<size_t>(m_report.towers.size(), 2);
    for (size_t i = 0; i < shown; ++i) {
        const HVRScoutReport::Tower& tower = m_report.towers[i];
        if (MailItemCell* tile = MailItemCell::create(text("108634") + estimate(tower.about, tower.level), picture, ""))
            tiles.push_back(tile);
    }
    placeTiles(cell, tiles, 10, 0);
    growBg(cell, 60);
    // Matches the growth of the frame just above, so the next section starts below its new lower
    // edge.
    m_offset -= 60;
}

void HVRDetectMailDlg::addScienceInfo() {
    DetectBgCell* cell = DetectBgCell::create(text("105533"));
    if (!cell) return;
    placeFrame("research", cell);
    lastSection().title = frameTitle(cell);
    std::vector<Node*> tiles;
    for (const std::string& id : m_report.science)
        if (MailItemCell* tile = MailItemCell::create(HVRCommonUtils::getNameById(id, 0),
                                                      HVRCommonUtils::getIconByShili(id, force()), ""))
            tiles.push_back(tile);
    placeTiles(cell, tiles, 10, kTileRow);
    // Rounds up, so 5 entries need 3 rows. The count comes from the ids, so an entry whose tile
    // could not be created still takes up space.
    const int rows = static_cast<int>((m_report.science.size() + 1) / 2);
    // One row's growth is kTileRow - 75; each further row adds a full kTileRow. The frame and
    // m_offset move by the same amount.
    const int by = kTileRow * rows - 75;
    growBg(cell, static_cast<float>(by));
    m_offset -= by;
}

void HVRDetectMailDlg::addTalentInfo() {
    Scale9Sprite* frame = HVRLoadSprite::createScale9Sprite("rect_1.png");
    Node* container = m_scrollView->getContainer();
    const int top = m_offset;
    if (frame) {
        // Anchored at its top left, the frame can be positioned now and given its size after the
        // loop, once the rows are known.
        frame->setAnchorPoint(Vec2(0, 1));
        frame->setPosition(30, static_cast<float>(m_offset));
        container->addChild(frame);
    }
    const float width = m_listContainer ? m_listContainer->getContentSize().width : 640;
    m_sections.push_back({"talents", frame, "", {}});
    for (size_t i = 0; i < m_report.talents.size(); ++i) {
        // Only even indices open a new row; the odd one that follows shares it. At a width of 640
        // the two columns are at x 110 and 430.
        if (i % 2 == 0) m_offset -= 115;
        DetectSiceneInfoCell* tile = DetectSiceneInfoCell::create(m_report.talents[i]);
        if (!tile) continue;
        tile->setAnchorPoint(Vec2(0.5f, 1));
        const float x = i % 2 == 0 ? std::floor(width / 4 - 50) : std::floor(3 * width / 4 - 50);
        tile->setPosition(x, static_cast<float>(m_offset));
        m_content->addChild(tile);
        if (tile->getNameText()) lastSection().rows.push_back(tile->getNameText()->getString());
    }
    // Five talents use three rows of 115, so the frame becomes 345 + 5 = 350 high. The 30 below it
    // is spacing that the frame does not cover.
    if (frame) frame->setPreferredSize(Size(580, static_cast<float>(top - m_offset + 5)));
    m_offset -= 30;
}

void HVRDetectMailDlg::addAbilityInfo() {
    DetectBgCell* cell = DetectBgCell::create(text("105533"));
    if (!cell) return;
    // Taken before growBg, because both the growth and the final step of m_offset are based on the
    // unstretched height.
    const int layoutHeight = static_cast<int>(cell->getBgCellHeight());
    placeFrame("abilities", cell);
    lastSection().title = frameTitle(cell);
    // The frame grows to hold its rows; the offset moves past the frame's lower edge.
    const int rows = static_cast<int>((m_report.abilities.size() + 1) / 2);
    const int by = rows * (layoutHeight - 2) - 62;
    growBg(cell, static_cast<float>(by));
    std::vector<Node*> tiles;
    for (const std::string& id : m_report.abilities) {
        MailItemCell* tile = MailItemCell::create(HVRCommonUtils::getNameById(id, 0), HVRCommonUtils::getIcon(id), id);
        if (!tile) continue;
        tile->setContent(m_mail->scoutDetail.get());
        tiles.push_back(tile);
    }
    const float bgHeight = cell->getBgCellHeight();
    // Unlike the research tiles, which climb from the bottom, these start near the top of the
    // grown background and step down, so the first pair is the uppermost.
    placeTiles(cell, tiles, bgHeight - 50 - kTileRow, -kTileRow);
    // With a layout height of 200, one row grows the frame by 136 but moves m_offset by 198; three
    // rows use 532 for both.
    m_offset -= std::max(by, layoutHeight - 2);
}

// --- actions ---

void HVRDetectMailDlg::onDeleteClick(Ref*, Control::EventType) {
    if (m_mail->isShareReport) return;
    // The callback holds a reference to the dialog, which keeps it alive until the question is
    // answered or dropped.
    HVRReportActions::askDelete(m_mail.get(), [alive = HVRSafeObject<HVRDetectMailDlg>(this)] { alive->onOkDeleteMail(); });
}

void HVRDetectMailDlg::onOkDeleteMail() { HVRReportActions::deleteMail(m_mail.get(), this); }

void HVRDetectMailDlg::onAddSaveClick(Ref*, Control::EventType) {
    if (m_mail->isShareReport) return;
    HVRReportActions::toggleSave(m_mail.get(),
                                 m_alive.callback([](HVRDetectMailDlg* view, Ref*) { view->showSaveButtons(); }));
}

std::string HVRDetectMailDlg::shareMessage() const {
    // Reads the scout detail afresh instead of using m_report, so the message does not depend on a
    // build having run.
    const HVRScoutReport report = HVRScoutReport::read(m_mail->scoutDetail.get());
    if (!report.hasTarget) return text("115297");
    return text("115297", {report.target.nameWithAbbr()});
}

void HVRDetectMailDlg::onShareClick(Ref*, Control::EventType) {
    if (m_mail->isShareReport || m_mail->type == 6) return;
    HVRReportActions::share(m_mail.get(), shareMessage(), CHAT_POST_REPORT_WITH_UID);
}

// --- taps ---

bool HVRDetectMailDlg::onTouchBegan(Touch* touch, Event*) {
    m_touchStart = touch->getLocation();
    // Touches that begin outside the list are not claimed, so no move or end follows for them
    // here.
    return m_listContainer && isTouchInside(m_listContainer.get(), touch);
}

void HVRDetectMailDlg::onTouchMoved(Touch*, Event*) {}

void HVRDetectMailDlg::onTouchEnded(Touch* touch, Event*) {
    if (!m_listContainer || !isTouchInside(m_listContainer.get(), touch)) return;
    // A vertical movement above kTapSlop counts as scrolling, not as a tap. Horizontal movement is
    // not considered.
    if (std::abs(static_cast<int>(m_touchStart.y - touch->getLocation().y)) > kTapSlop) return;
    // A jump closes this reader: the children are taken first.
    HVRSafeObject<HVRDetectMailDlg> keep(this);
    std::vector<HVRSafeObject<Node>> children;
    for (Node* child : m_content->getChildren()) children.emplace_back(child);
    // Among the direct children, only target cells react to taps, and the first one that reports
    // the touch as handled ends the search.
    for (const HVRSafeObject<Node>& child : children)
        if (auto* target = dynamic_cast<DetectPlayerInfoCell*>(child.get()))
            if (isTouchInside(target, touch) && target->cellTouch(touch)) return;
}

// --- binding ---

SelectorResolver::MenuItemHandler HVRDetectMailDlg::onResolveCCBCCMenuItemSelector(Ref*, const std::string&) {
    return {};
}

SelectorResolver::ControlHandler HVRDetectMailDlg::onResolveCCBCCControlSelector(Ref* target,
                                                                                 const std::string& selectorName) {
    HVR_BIND_SELECTOR_TARGET_CHECK();
    HVR_BIND_CONTROL_SELECTOR("onDeleteClick", onDeleteClick);
    HVR_BIND_CONTROL_SELECTOR("onAddSaveClick", onAddSaveClick);
    HVR_BIND_CONTROL_SELECTOR("onShareClick", onShareClick);
    // An empty handler tells the loader that this dialog has no action under that name.
    return {};
}

bool HVRDetectMailDlg::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_listContainer", Node*, m_listContainer);
    HVR_BIND_MEMBER("m_bgNode", Node*, m_bgNode);
    HVR_BIND_MEMBER("m_battlePicNode", Node*, m_battlePicNode);
    HVR_BIND_MEMBER("m_mailTitle", HVRLabel*, m_mailTitle);
    HVR_BIND_MEMBER("m_timeText", HVRLabel*, m_timeText);
    HVR_BIND_MEMBER("m_playerTitle", HVRLabel*, m_playerTitle);
    HVR_BIND_MEMBER("m_buildBG", Scale9Sprite*, m_buildBG);
    HVR_BIND_MEMBER("m_bg", Scale9Sprite*, m_bg);
    HVR_BIND_MEMBER("m_deleteBtn", ControlButton*, m_deleteBtn);
    HVR_BIND_MEMBER("m_addSaveBtn", ControlButton*, m_addSaveBtn);
    HVR_BIND_MEMBER("m_unSaveBtn", ControlButton*, m_unSaveBtn);
    HVR_BIND_MEMBER("m_shareBtn", ControlButton*, m_shareBtn);
    return false;
}
