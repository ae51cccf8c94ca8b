/*
 * Builds the battle report dialog from one mail, told from the side of the report's owner.
 * initWith loads the layout and either draws at once or asks for the content; the content notice
 * then runs refreshView, which clears and rebuilds the list. The section builders share a downward
 * cursor, m_y, and a running total, m_height, which sizeScroll turns into the scroll area, so it
 * has to run after the last section. Result and side are settled before the banner, because
 * titles, columns and honour depend on them. Taps go on to the player and monster cells.
 */
#include "view/dialog/mail/HVRBattleReportMailDlg.h"

#include <algorithm>
#include <cmath>
#include <new>

#include "Ext/GUI/CCBLoadFile.h"
#include "Ext/GUI/HVRBindMember.h"
#include "Ext/GUI/HVRCommonUtilsVisual.h"
#include "Ext/GUI/HVRTouchUtils.h"
#include "Ext/HVRCommonUtils.h"
#include "Ext/HVRGameDataNotifications.h"
#include "Ext/HVRLoadSprite.h"
#include "Ext/HVRNotificationCenter.h"
#include "controller/HVRDialogController.h"
#include "controller/HVRGeneralManager.h"
#include "controller/HVRMailController.h"
#include "model/HVRBattleReportSide.h"
#include "model/HVRChatInfo.h"
#include "model/HVRGlobalData.h"
#include "model/HVRRecordHelpers.h"
#include "view/dialog/mail/BattleReportResNode.h"
#include "view/dialog/mail/DetectRewardPreviewCell.h"
#include "view/dialog/mail/HVRMailBattleDetailDlg.h"
#include "view/dialog/mail/HVRMonsterInfoCell.h"
#include "view/dialog/mail/HVRPlayerHonorCell.h"
#include "view/dialog/mail/HVRPlayerInfoCell.h"
#include "view/dialog/mail/HVRReportActions.h"

using namespace engine;
using HVRRecordHelpers::text;

namespace {

HVRNotificationCenter* notifications() { return HVRNotificationCenter::sharedNotificationCenter(); }

// Vertical travel, in points, up to which a touch still counts as a tap and not as a scroll.
constexpr float kTapSlop = 20;
// Vertical step between reward rows, and also the height that a further row adds to the reward
// box.
constexpr float kRewardRow = 75;

// The anchor is the top left corner, so callers give the top of the text and can stack lines by
// subtracting label heights. A width of 0 sets no wrapping width.
Label* sectionLabel(const std::string& value, const Color3B& colour, float width = 0) {
    Label* label = Label::createWithSystemFont(value, "Helvetica", 20, Size(width, 0), TextHAlignment::LEFT);
    label->setColor(colour);
    label->setAnchorPoint(Vec2(0, 1));
    return label;
}

// The text keys of a type-3 battle's banner, by "pointType" 10, 12 or another point.
const char* pointText(int pointType, const char* at10, const char* at12, const char* other) {
    return pointType == 10 ? at10 : pointType == 12 ? at12 : other;
}

}  // namespace

// Null for a null mail, a failed allocation or a failed initWith. The other methods use m_mail
// without a check and rely on this one.
HVRBattleReportMailDlg* HVRBattleReportMailDlg::create(HVRMailInfo* mail) {
    if (!mail) return nullptr;
    auto* dialog = new (std::nothrow) HVRBattleReportMailDlg();
    if (!dialog) return nullptr;
    return autoreleasedOrNull(dialog, dialog->initWith(mail));
}

HVRBattleReportMailDlg::~HVRBattleReportMailDlg() {
    // The two flags tell which sheets initWith asked for, so that loads and releases stay paired
    // even when it stopped early.
    if (m_sheets)
        for (int sheet : kSheets) HVRLoadSprite::doResourceByCommonIndex(sheet, false);
    if (m_sharedSheet) HVRLoadSprite::doResourceByCommonIndex(kSharedSheet, false);
}

// Sheets are loaded before the layout, since the layout and the later sprites may draw from them.
// The content node is created here once and refilled by each refreshView.
bool HVRBattleReportMailDlg::initWith(HVRMailInfo* mail) {
    if (!HVRBaseDialog::init()) return false;
    m_mail = mail;
    for (int sheet : kSheets) HVRLoadSprite::doResourceByCommonIndex(sheet, true);
    m_sheets = true;
    if (mail->isShareReport) {
        HVRLoadSprite::doResourceByCommonIndex(kSharedSheet, true);
        m_sharedSheet = true;
    }
    Node* root = CCBLoadFile(kLayout, this, this);
    if (!root) return false;
    setContentSize(root->getContentSize());
    setFrameTitle(text("105513"));
    if (m_timeText) m_timeText->setString(HVRCommonUtils::timeStampToDate(mail->createTime));

    m_content = Node::create();
    // Fallback size for a layout without m_listContainer; the scroll view is then created but not
    // attached.
    Size viewSize(640, 640);
    if (m_listContainer) {
        viewSize = m_listContainer->getContentSize();
        // The list takes up the extra screen height, and the container is resized with it because
        // onTouchBegan tests touches against that container.
        viewSize.height += getExtendHeight();
        m_listContainer->setContentSize(viewSize);
    }
    m_scrollView = ScrollView::create(viewSize);
    m_scrollView->setDirection(ScrollView::Direction::VERTICAL);
    m_scrollView->getContainer()->addChild(m_content.get());
    if (m_listContainer) m_listContainer->addChild(m_scrollView.get());
    // Both blocks come out of the layout without cleanup, because refreshView puts the same nodes
    // back into the scrolled content.
    if (m_upNode) m_upNode->removeFromParentAndCleanup(false);
    if (m_failNode) m_failNode->removeFromParentAndCleanup(false);

    // A shared report is told from the side of the player who owns it, not of the one reading it.
    // Win, loss and the left column are all judged by this uid.
    m_ownerUid = mail->isShareReport ? mail->ownerUid : HVRGlobalData::shared()->playerInfo.uid;
    if (mail->isDetailLoaded) {
        refreshView();
    } else {
        // Until the content arrives the banner block stands alone in the list. refreshView later
        // detaches it and starts again.
        if (m_upNode) {
            m_upNode->setPosition(320, -220);
            m_content->addChild(m_upNode.get());
        }
        sizeScroll();
        getData();
    }
    return true;
}

void HVRBattleReportMailDlg::getData() {
    HVRMailController::getInstance()->readMailFromServer(m_mail->uid, std::to_string(m_mail->type));
}

// The observer is added here and removed in onExit, so a content notice is handled only while the
// dialog is on stage.
void HVRBattleReportMailDlg::onEnter() {
    HVRBaseDialog::onEnter();
    notifications()->addObserver(this, &HVRBattleReportMailDlg::refreshView, notice::kMailContentRead);
    // Touches are not swallowed, so the scroll view and the buttons below still receive them while
    // this dialog watches for taps on cells.
    setSwallowsTouches(false);
    setTouchEnabled(true);
    if (m_mail->isShareReport) {
        if (m_mailTitle) m_mailTitle->setString(text("115281"));
        setFrameTitle(text("115281"));
    } else {
        setTitleName(m_frameTitle);
    }
}

void HVRBattleReportMailDlg::onExit() {
    setTouchEnabled(false);
    notifications()->removeObserver(this, notice::kMailContentRead);
    HVRBaseDialog::onExit();
}

// Keeps the title as well as showing it, so that onEnter can set it again.
void HVRBattleReportMailDlg::setFrameTitle(const std::string& title) {
    m_frameTitle = title;
    setTitleName(title);
}

// Missing attacker generals mark a report without a fight. Type 6 is excepted, because its monster
// section is drawn without that test.
bool HVRBattleReportMailDlg::noGenerals() const { return !m_mail->atkGen && m_mail->battleType != 6; }

// A null list or an empty uid matches nothing, so an unset owner is not taken for a helper.
// Entries that are not strings are passed over.
bool HVRBattleReportMailDlg::isInList(const Array* uids, const std::string& uid) const {
    if (!uids || uid.empty()) return false;
    for (Ref* object : *uids)
        if (auto* value = dynamic_cast<String*>(object))
            if (uid == value->getCString()) return true;
    return false;
}

// Returns 0 for a win, 1 when no winner is named and 2 for a loss. A helper wins with the leader
// of his side: with owner "7" in atkHelper, attacker "5" and winner "5", the side's uid equals the
// winner and the result is 0. The first two returns leave the uids and m_ownerAttacks as they
// were, so callers set those themselves.
int HVRBattleReportMailDlg::getReportResult() {
    const HVRMailInfo& mail = *m_mail;
    if (mail.winner.empty()) return 1;
    if (mail.winner == m_ownerUid) return 0;
    m_attackerUid = HVRBattleReportSide::read(mail.atkUser.get()).uid;
    m_defenderUid = HVRBattleReportSide::read(mail.defUser.get()).uid;
    m_ownerAttacks = isInList(mail.atkHelper.get(), m_ownerUid) || m_ownerUid == m_attackerUid || noGenerals();
    return (m_ownerAttacks ? m_attackerUid : m_defenderUid) == mail.winner ? 0 : 2;
}

void HVRBattleReportMailDlg::refreshView(Ref* sender) {
    // A direct call passes null and always draws. A notice carries a mail uid, and one meant for
    // another mail is dropped here.
    if (auto* uid = dynamic_cast<String*>(sender))
        if (uid->getCString() != m_mail->uid) return;
    const HVRMailInfo& mail = *m_mail;
    // Every build starts from an empty content node; the banner block is the reader's.
    if (m_upNode) m_upNode->removeFromParentAndCleanup(false);
    // After an earlier build this node may sit inside a hint box, so it is taken out before
    // removeAllChildren drops that box.
    if (m_failNode) m_failNode->removeFromParentAndCleanup(false);
    m_content->removeAllChildren();
    m_sections.clear();
    m_detailBtn = nullptr;
    // Sections hang below y 0: the cursor starts under the 220 high banner and m_height starts
    // with that banner counted. The two then move separately, as a section may count more height
    // than it moves the cursor; addRewards, for example, lowers m_y by h + 25 and adds h + 40.
    m_y = -220;
    m_height = 220;
    m_firstCell = false;
    if (m_upNode) {
        m_upNode->setPosition(320, -220);
        m_content->addChild(m_upNode.get());
        m_sections.push_back({"up", m_upNode.get(), 220});
    }

    if (m_shareBtn) m_shareBtn->setVisible(false);
    showSaveButtons();
    if (m_mailTitle)
        m_mailTitle->setString(text("105518", {std::to_string(static_cast<int>(mail.warPoint.x)),
                                               std::to_string(static_cast<int>(mail.warPoint.y))}));

    const HVRBattleReportSide attacker = HVRBattleReportSide::read(mail.atkUser.get());
    const HVRBattleReportSide defender = HVRBattleReportSide::read(mail.defUser.get());
    std::string atkName = attacker.nameWithAlliance();
    std::string defName = defender.nameWithAlliance();
    m_attackerUid = attacker.uid;
    m_defenderUid = defender.uid;
    const bool boss = !defender.npcId.empty();
    // The owner's own name gives way to a fixed text. As defender this depends on the type: 3 has
    // its own text, and 6 keeps the name.
    if (m_ownerUid == m_attackerUid) {
        atkName = text("102187");
    } else if (m_ownerUid == m_defenderUid) {
        if (mail.battleType == 3)
            defName = text("108678");
        else if (mail.battleType != 6)
            defName = text("102187");
    }
    m_ownerAttacks = isInList(mail.atkHelper.get(), m_ownerUid) || noGenerals();
    m_ownerDefends = isInList(mail.defHelper.get(), m_ownerUid);
    if (mail.atkAlliance) {
        // An empty translation leaves the plain name, so the headline does not lose a side.
        const std::string named = text("105595", {atkName});
        if (!named.empty()) atkName = named;
    }
    if (mail.defAlliance) {
        const std::string named = text("105595", {defName});
        if (!named.empty()) defName = named;
    }
    // Monster names are set last, so they replace whatever the owner and alliance steps above
    // produced.
    if (attacker.monster) atkName = HVRCommonUtils::getNameById(attacker.uid);
    if (boss) defName = HVRCommonUtils::getNameById(defender.npcId);
    if (m_attackText) m_attackText->setString(text("105547", {atkName, defName}));

    const int result = getReportResult();
    // getReportResult may have overwritten this flag with a wider test that also accepts the lead
    // attacker's uid. It is set back to the helper list test before ownerAttacks is read.
    m_ownerAttacks = isInList(mail.atkHelper.get(), m_ownerUid) || noGenerals();
    const bool attacks = ownerAttacks();

    // The missing fight is checked before the shield, so a report with both shows the first hint.
    // autoResizeHintNode also makes the block visible; without a hint it is hidden.
    if (noGenerals()) {
        if (m_hintText) m_hintText->setString(text("105535"));
        autoResizeHintNode();
    } else if (mail.isResourceShieldState) {
        if (m_hintText) m_hintText->setString(text("103765"));
        autoResizeHintNode();
    } else if (m_failNode) {
        m_failNode->setVisible(false);
    }

    setFrameTitle(text(result == 0 ? "105117" : result == 2 ? "105118" : "105549"));
    // These reports clear the headline and coordinates written above, so this has to come after
    // them.
    if (mail.msReport == 1) {
        if (m_attackText) m_attackText->setString("");
        if (m_mailTitle) m_mailTitle->setString("");
        setFrameTitle(text("133053"));
    }

    // The banner.
    const bool won = result == 0;
    const char* frame = won ? "mail_title_blue.png" : "mail_title_red.png";
    bool monsterSection = false;
    switch (mail.battleType) {
        case 2:
            if (won)
                setBanner("mail_title_green.png", "Mail_caiji.png", "105117");
            else
                setBanner(frame, "Mail_gongcheng_Failure.png", "105118");
            break;
        case 3: {
            // The point picks one of three texts, and result and side pick the set. An attacker
            // who lost at point 10 gets "105701", at point 12 "105705", and elsewhere "105582", or
            // "105583" without generals.
            const int point = mail.pointType;
            const bool dark = point == 10 || point == 12;
            const char* key = nullptr;
            if (won)
                key = attacks ? pointText(point, "105700", "105704", "105578") : pointText(point, "105702", "105706", "105579");
            else if (attacks)
                key = noGenerals() ? pointText(point, "105701", "105705", "105583") : pointText(point, "105701", "105705", "105582");
            else
                key = noGenerals() ? pointText(point, "105703", "105707", "105581") : pointText(point, "105703", "105707", "105580");
            setBanner(frame, dark ? "Mail_darksoil.png" : won ? "Mail_gongcheng_succeed.png" : "Mail_gongcheng_Failure.png",
                      key);
            break;
        }
        case 4:
            setBanner(frame, won ? "Mail_zhencha_succeed.png" : "Mail_gongcheng_Failure.png", won ? "105117" : "105118");
            break;
        // Picture and title are the same for a win and a loss here; the result shows only in the
        // colour of the frame.
        case 6:
            setBanner(frame, "Mail_monster.png", "133053");
            monsterSection = true;
            break;
        case 7:
            setBanner(frame, won ? "Mail_gongcheng_succeed.png" : "Mail_gongcheng_Failure.png",
                      won ? (attacks ? "115337" : "115339") : (attacks ? "115338" : "115340"));
            break;
        default:
            if (mail.msReport == 1) {
                setBanner(frame, "Mail_monster.png", "133083");
                monsterSection = true;
            } else {
                setBanner(frame, won ? "Mail_gongcheng_succeed.png" : "Mail_gongcheng_Failure.png",
                          won ? "105117" : "105118");
            }
            break;
    }
    // Built after the switch but before the other sections, so that it lies directly under the
    // banner.
    if (monsterSection) handleMonsterBattleInfo();
    // The size is set after setBanner, which may have swapped the sprite frame.
    if (m_titleBg) m_titleBg->setContentSize(Size(620, 44));

    // The sections.
    if (mail.battleType == 6) {
        addMonsterAndUserInfo();
    } else if (mail.msReport == 1) {
        // the monster section alone
    } else if (noGenerals()) {
        BattleReportResNode* box = BattleReportResNode::create("");
        if (box) {
            // autoResizeHintNode has already run, so this is the grown height. Without a hint
            // background the box is 80 + 60 = 140 high.
            const float h = (m_hintBG ? m_hintBG->getContentSize().height : 80) + 60;
            box->setBgHeight(h);
            box->setM_textNeiRong(true, text("105535"));
            box->setPosition(0, m_y - h - 10);
            if (m_failNode) {
                m_failNode->setPosition(310, h / 2);
                box->addChild(m_failNode.get());
            }
            m_content->addChild(box);
            m_sections.push_back({"hint", box, h - 30});
            m_y -= h;
            m_height += h - 30;
        }
    } else {
        // The shield hint takes the place of the rewards. Type 7 shows neither.
        if (mail.isResourceShieldState) {
            BattleReportResNode* box = BattleReportResNode::create("");
            if (box) {
                const float h = (m_hintBG ? m_hintBG->getContentSize().height : 80) + 60;
                box->setBgHeight(h);
                box->setPosition(0, m_y - h - 10);
                if (m_failNode) {
                    m_failNode->setPosition(310, h / 2);
                    box->addChild(m_failNode.get());
                }
                m_content->addChild(box);
                m_sections.push_back({"hint", box, h});
                m_y -= h + 25;
                m_height += h;
            }
        } else if (mail.battleType != 7) {
            addRewards();
        }
        // This fills the two effect lists that addUserEffect reads below, so it has to come first.
        generateWarEff();
        // The owner's honour is paired with the power lost by the opposing side.
        if (attacks)
            addHonorNode(mail.defPowerLost, mail.atkUserHonor);
        else
            addHonorNode(mail.atkPowerLost, mail.defUserHonor);
        addUserInfo(attacks);
        addUserEffect(attacks);

        // If the picture does not load, a plain button is used, so the way to the detail dialog
        // remains.
        Scale9Sprite* normal = HVRLoadSprite::createScale9Sprite("btn_blue_5_2.png");
        ControlButton* button = normal ? ControlButton::create(normal) : ControlButton::create();
        button->setPreferredSize(Size(205, 62));
        HVRCommonUtils::setButtonTitle(button, text("114114"));
        HVRCommonUtils::setButtonTitleColor(button, Color3B(255, 225, 125));
        HVRCommonUtils::setButtonTitleFontSize(button, 20);
        button->addTargetWithActionForControlEvents(
                this, [this](Ref* sender, Control::EventType event) { onBattleDetailClick(sender, event); },
                Control::EventType::TOUCH_UP_INSIDE);
        button->setPosition(320, m_y - 50);
        m_content->addChild(button);
        m_detailBtn = button;
        m_sections.push_back({"detail", button, 112});
        m_y -= 100;
        m_height += 112;
    }

    // This comes after the sections so that it overrides the titles set above and hides the
    // buttons that showSaveButtons has just shown.
    if (mail.isShareReport) {
        for (ControlButton* button : {m_addSaveBtn.get(), m_unSaveBtn.get(), m_deleteBtn.get()})
            if (button) button->setVisible(false);
        if (m_mailTitle) m_mailTitle->setString(text("115281"));
        setFrameTitle(text("115281"));
    }
    // The button was hidden at the start of the build and comes back only for an alliance member
    // reading his own report, and not for monster reports.
    if (m_shareBtn)
        m_shareBtn->setVisible(HVRGlobalData::shared()->playerInfo.isInAlliance() && !mail.isShareReport &&
                               mail.battleType != 6 && mail.msReport != 1);
    sizeScroll();
}

// Children lie at negative y, so the content is raised by its full height to bring y 0 to the top.
// The offset then shows that top: a view of 600 and a height of 1000 give -400. A rebuild
// therefore returns the list to its beginning.
void HVRBattleReportMailDlg::sizeScroll() {
    const Size viewSize = m_scrollView->getViewSize();
    m_content->setPositionY(m_height);
    m_scrollView->setContainerSize(Size(viewSize.width, m_height));
    m_scrollView->setContentOffset(Vec2(0, viewSize.height - m_height));
}

// The two buttons exclude each other: m_unSaveBtn shows while the mail is not saved, m_addSaveBtn
// while it is.
void HVRBattleReportMailDlg::showSaveButtons() {
    const bool saved = m_mail->save == 1;
    if (m_unSaveBtn) m_unSaveBtn->setVisible(!saved);
    if (m_addSaveBtn) m_addSaveBtn->setVisible(saved);
}

// The background only grows. A text 90 high wants 130; on a background of 80 that adds 50 and
// moves the line up by 25. A second call with the same text finds enough room and changes nothing,
// so rebuilds do not push the line further.
void HVRBattleReportMailDlg::autoResizeHintNode() {
    if (!m_hintText || !m_hintBG) return;
    if (m_failNode) m_failNode->setVisible(true);
    const float wanted = m_hintText->getContentSize().height + 40;
    const Size bg = m_hintBG->getContentSize();
    if (wanted <= bg.height) return;
    m_hintBG->setContentSize(Size(bg.width, wanted));
    if (m_hintLine) m_hintLine->setPositionY(m_hintLine->getPositionY() + (wanted - bg.height) / 2);
}

// Frame and picture names are stored even when the nodes are missing or a picture does not load. A
// frame that fails to load leaves the current one in place.
void HVRBattleReportMailDlg::setBanner(const std::string& frame, const std::string& picture, const std::string& title) {
    m_bannerFrame = frame;
    m_bannerPicture = picture;
    if (auto* banner = dynamic_cast<Scale9Sprite*>(m_titleBg.get()))
        if (SpriteFrame* sprite = HVRLoadSprite::loadResource(frame)) banner->setSpriteFrame(sprite);
    if (m_battlePicNode) {
        // The old picture is removed first, since a rebuild would otherwise stack a second one on
        // it.
        m_battlePicNode->removeAllChildren();
        if (Sprite* sprite = HVRLoadSprite::createSprite(picture)) m_battlePicNode->addChild(sprite);
    }
    if (m_upTitle) m_upTitle->setString(text(title));
}

// Adds and records the section but leaves m_y and m_height alone; the caller moves both
// afterwards.
void HVRBattleReportMailDlg::place(const std::string& kind, Node* node, float height) {
    m_content->addChild(node);
    m_sections.push_back({kind, node, height});
}

// Gives the recorded nodes in build order, or an empty list when the kind was not drawn. Where two
// cells stand side by side, just one of them is recorded.
std::vector<Node*> HVRBattleReportMailDlg::sectionNodes(const std::string& kind) const {
    std::vector<Node*> nodes;
    for (const Section& section : m_sections)
        if (section.kind == kind) nodes.push_back(section.node);
    return nodes;
}

// --- sections ---

void HVRBattleReportMailDlg::addRewards() {
    const Array* rewards = m_mail->reward.get();
    // Entries that are not dictionaries are filtered out before counting, so the box height
    // matches the usable entries and an empty result draws no box.
    std::vector<Dictionary*> entries;
    if (rewards)
        for (Ref* object : *rewards)
            if (auto* entry = dynamic_cast<Dictionary*>(object)) entries.push_back(entry);
    if (entries.empty()) return;
    BattleReportResNode* box = BattleReportResNode::create(text("104904"));
    if (!box) return;
    const int count = static_cast<int>(entries.size());
    // The plain box has room for two rows. Four rewards add 75 * 2 = 150.
    if (count > 2) box->setBgHeight(box->getBgCellHeight() + kRewardRow * static_cast<float>(count - 2));
    const float h = box->getBgCellHeight();
    for (int index = 0; index < count; ++index) {
        const HVRBattleReward reward = HVRBattleReward::read(entries[static_cast<size_t>(index)]);
        DetectRewardPreviewCell* row = DetectRewardPreviewCell::create(reward.type, reward.value, 0, index != 0);
        if (!row) continue;
        // Rows are stacked upwards from 40, so the first reward is the lowest. A single one is
        // centred at 77.5, midway between the two row positions 40 and 115.
        row->setPosition(-10, count == 1 ? 77.5f : 40 + kRewardRow * static_cast<float>(index));
        if (Node* bg = box->getBg()) bg->addChild(row);
    }
    box->setPosition(0, m_y - h - 10);
    place("plunder", box, h + 40);
    m_y -= h + 10 + 15;
    m_height += h + 40;
}

void HVRBattleReportMailDlg::handleMonsterBattleInfo() {
    const HVRMailInfo& mail = *m_mail;
    BattleReportResNode* box = BattleReportResNode::create(text("133094"));
    if (!box) return;
    box->setBgHeight(box->getBgCellHeight() + 80);
    const float h = box->getBgCellHeight();
    const Color3B textColour(130, 99, 56);
    const Color3B numberColour(125, 35, 29);
    struct Line {
        std::string text;
        std::string number;
        float width;
    };
    std::vector<Line> lines;
    if (mail.msReport == 1) {
        lines = {{text("133081"), "", 530},
                 {text("133084"), std::to_string(mail.killRound), 0},
                 {text("133095"), std::to_string(mail.userScore), 0},
                 {text("133056"), "", 0}};
    } else {
        // The text before the score depends on whether the defender is the winner, so
        // m_defenderUid must already be set; refreshView does that before the banner.
        lines = {{text(mail.winner == m_defenderUid ? "133095" : "133057"), std::to_string(mail.userScore), 530},
                 {text("133056"), "", 0}};
    }
    // Labels are anchored at their top, and the next line starts 5 below the real height of the
    // last. A first line that wraps at 530 therefore pushes the others down instead of overlapping
    // them.
    float y = h - 50;
    for (const Line& line : lines) {
        Label* label = sectionLabel(line.text, textColour, line.width);
        label->setPosition(20, y);
        box->addChild(label);
        if (!line.number.empty()) {
            Label* number = sectionLabel(line.number, numberColour);
            number->setPosition(20 + label->getContentSize().width + 10, y);
            box->addChild(number);
        }
        y -= label->getContentSize().height + 5;
    }
    box->setPosition(0, m_y - h - 10);
    place("monster", box, h + 40);
    m_y -= h + 10;
    m_height += h + 40;
}

void HVRBattleReportMailDlg::addHonorNode(int powerLost, int honour) {
    // No honour means no cell, and neither the cursor nor the height moves, so no gap is left.
    if (honour < 1) return;
    HVRPlayerHonorCell* cell = HVRPlayerHonorCell::create(powerLost, honour);
    if (!cell) return;
    cell->setPosition(10, m_y - 170);
    place("honour", cell, 170);
    m_y -= 170;
    m_height += 170;
}

// The owner's side stands on the left at 10 and the other at 327. If either cell cannot be
// created, neither is drawn.
void HVRBattleReportMailDlg::addUserInfo(bool ownerAttacks) {
    HVRMailInfo* mail = m_mail.get();
    HVRPlayerInfoCell* attacker = HVRPlayerInfoCell::create(mail->atkUser.get(), mail->atkGen.get(), mail);
    HVRPlayerInfoCell* defender = HVRPlayerInfoCell::create(mail->defUser.get(), mail->defGen.get(), mail);
    if (!attacker || !defender) return;
    const float c = attacker->getContentSize().height;
    attacker->setPosition(ownerAttacks ? 10 : 327, m_y - c);
    defender->setPosition(ownerAttacks ? 327 : 10, m_y - c);
    // The cells share one row, so one section is recorded and the height is counted once. The
    // attacker's height is used for both.
    place("players", ownerAttacks ? attacker : defender, c + 15);
    m_content->addChild(ownerAttacks ? defender : attacker);
    m_firstCell = true;
    m_y -= c;
    m_height += c + 15;
}

void HVRBattleReportMailDlg::addMonsterAndUserInfo() {
    HVRMailInfo* mail = m_mail.get();
    HVRMonsterInfoCell* attacker = HVRMonsterInfoCell::create(mail->atkUser.get(), mail->atkGen.get(), mail);
    HVRMonsterInfoCell* defender = HVRMonsterInfoCell::create(mail->defUser.get(), mail->defGen.get(), mail);
    if (!attacker || !defender) return;
    // This is also the distance between the two cells. With failTimes 0 the attacker lies 300
    // below the cursor and the defender 565, so 265 apart; otherwise it is 575 and 275. The total
    // height grows by 449 or 459.
    const float firstHeight = mail->failTimes < 1 ? 265 : 275;
    attacker->setPosition(0, m_y - 300);
    m_y -= 300 + 275 - (mail->failTimes < 1 ? 10 : 0);
    defender->setPosition(0, m_y);
    m_y -= 184;
    place("monsterCells", attacker, firstHeight + 184);
    m_content->addChild(defender);
    m_height += firstHeight + 184;
}

// The owner's effects go in the left column and the other side's in the right, which starts 10
// past the middle, at 330 for a 640 wide list. A side without effects leaves its column empty.
void HVRBattleReportMailDlg::addUserEffect(bool ownerAttacks) {
    const float right = (m_listContainer ? m_listContainer->getContentSize().width : 640) / 2 + 10;
    const std::vector<BattleReportWarEffect>& left = ownerAttacks ? m_atkEffects : m_defEffects;
    const std::vector<BattleReportWarEffect>& other = ownerAttacks ? m_defEffects : m_atkEffects;
    float tallest = 0;
    Node* first = nullptr;
    for (const auto& [effects, x] : {std::make_pair(&left, 10.f), std::make_pair(&other, right)}) {
        if (effects->empty()) continue;
        HVRPlayerEffectCell* cell = HVRPlayerEffectCell::create(*effects);
        if (!cell) continue;
        const float e = cell->getContentSize().height;
        cell->setPosition(x, m_y - e + 23);
        m_content->addChild(cell);
        if (!first) first = cell;
        tallest = std::max(tallest, e);
    }
    // The taller column sets the space for both. Heights of 120 and 200 lower the cursor by 230
    // and add 215 to the total. Without any cell nothing moves.
    if (tallest <= 0) return;
    m_sections.push_back({"effects", first, tallest + 15});
    m_y -= 30 + tallest;
    m_height += tallest + 15;
}

void HVRBattleReportMailDlg::generateWarEff() { collectWarEffects(*m_mail, m_atkEffects, m_defEffects); }

// Both lists are cleared first, so a rebuild does not add the same effects twice. Each side is
// read into its own map, because initBattleReportWarEffect empties the map it is given.
void HVRBattleReportMailDlg::collectWarEffects(const HVRMailInfo& mail, std::vector<BattleReportWarEffect>& attacker,
                                               std::vector<BattleReportWarEffect>& defender) {
    attacker.clear();
    defender.clear();
    std::map<int, int> attackerMap = hvrReadWarEffects(mail.atkWarEffect.get());
    initBattleReportWarEffect(attackerMap, true, attacker);
    std::map<int, int> defenderMap = hvrReadWarEffects(mail.dfWarEffect.get());
    initBattleReportWarEffect(defenderMap, false, defender);
}

// Adds up, for each attribute shown in mails for this side, the values of the effect ids named in
// its effect string. With "12;3|45" and the values 12 -> 5 and 45 -> 7 the sum is 12, as the part
// after ";" is ignored. An attribute with a sum of 0 or less, or without a name, is left out.
void HVRBattleReportMailDlg::initBattleReportWarEffect(std::map<int, int>& effects, bool attacker,
                                                       std::vector<BattleReportWarEffect>& list) {
    for (const auto& entry : HVRGeneralManager::getInstance()->attributeInfos) {
        const HVRAttributeInfo& info = *entry.second;
        if (!info.inMail || !(attacker ? info.isAttack : info.isDefend)) continue;
        // Each "|" piece up to its first ";": an effect id when it holds only digits.
        int64_t sum = 0;
        int64_t id = 0;
        int digits = 0;
        bool plain = true;
        bool inTail = false;
        const std::string& effect = info.effect;
        // The loop runs one step past the end and supplies a "|" there, so the last piece is
        // closed like the others.
        for (size_t i = 0; i <= effect.size(); ++i) {
            const char c = i < effect.size() ? effect[i] : '|';
            if (c == '|') {
                // An empty piece, one with another character before its ";", or one of more than
                // nine digits is skipped. Nine digits stay below the int limit, which keeps the
                // cast exact.
                if (plain && digits > 0 && digits <= 9) {
                    auto found = effects.find(static_cast<int>(id));
                    if (found != effects.end()) sum += found->second;
                }
                id = 0;
                digits = 0;
                plain = true;
                inTail = false;
            } else if (inTail) {
                continue;
            } else if (c == ';') {
                inTail = true;
            } else if (c >= '0' && c <= '9') {
                if (++digits <= 9) id = id * 10 + (c - '0');
            } else {
                plain = false;
            }
        }
        if (sum <= 0) continue;
        const std::string name = text(info.name);
        if (name.empty()) continue;
        list.push_back({name, static_cast<float>(sum), info.show, info.mailOrder});
    }
    // Higher mailOrder comes first. The stable sort keeps equal ones in the order of
    // attributeInfos, so the rows do not change places between builds.
    std::stable_sort(list.begin(), list.end(), [](const BattleReportWarEffect& a, const BattleReportWarEffect& b) {
        return a.mailOrder > b.mailOrder;
    });
    effects.clear();
}

// --- actions ---

void HVRBattleReportMailDlg::onDeleteClick(Ref*, Control::EventType) {
    // A shared report cannot be deleted here. The check stands beside the hidden button, so the
    // handler holds even if it is called another way; saving and sharing do the same.
    if (m_mail->isShareReport) return;
    // The confirm action carries its own HVRSafeObject to this dialog, as it runs later, when the
    // player answers.
    HVRReportActions::askDelete(m_mail.get(), [alive = HVRSafeObject<HVRBattleReportMailDlg>(this)] {
        alive->onOkDeleteMail();
    });
}

void HVRBattleReportMailDlg::onOkDeleteMail() { HVRReportActions::deleteMail(m_mail.get(), this); }

void HVRBattleReportMailDlg::onAddSaveClick(Ref*, Control::EventType) {
    if (m_mail->isShareReport) return;
    // The buttons are redrawn from the callback and not at once, since they follow the save value
    // of the mail.
    HVRReportActions::toggleSave(m_mail.get(),
                                 m_alive.callback([](HVRBattleReportMailDlg* view, Ref*) { view->showSaveButtons(); }));
}

// Gives the text key and the name to put into it, which is the opposing side's. An attacker who
// won shares "115277" with the defender's name, and a defender who won "115279" with the
// attacker's.
std::pair<std::string, std::string> HVRBattleReportMailDlg::shareText() {
    const HVRMailInfo& mail = *m_mail;
    const HVRBattleReportSide attacker = HVRBattleReportSide::read(mail.atkUser.get());
    const HVRBattleReportSide defender = HVRBattleReportSide::read(mail.defUser.get());
    const std::string atkName = attacker.nameWithAlliance();
    const std::string defName = defender.nameWithAlliance();
    const int result = getReportResult();
    // getReportResult returns early on a win by the owner or without a winner and then sets no
    // uids, so they are set here before the side is judged.
    m_attackerUid = attacker.uid;
    m_defenderUid = defender.uid;
    const bool attacks = ownerAttacks();
    if (result == 0) return attacks ? std::make_pair("115277", defName) : std::make_pair("115279", atkName);
    if (result == 1) return attacks ? std::make_pair("115283", defName) : std::make_pair("115284", atkName);
    // A loss asks whether the owner defends, as helper or as leader; an owner found in neither
    // place gets the attacker's text.
    const bool defends = isInList(mail.defHelper.get(), m_ownerUid) || m_ownerUid == m_defenderUid;
    return defends ? std::make_pair("115280", atkName) : std::make_pair("115278", defName);
}

void HVRBattleReportMailDlg::onShareClick(Ref*, Control::EventType) {
    if (m_mail->isShareReport) return;
    const auto [key, name] = shareText();
    HVRReportActions::share(m_mail.get(), text(key, {name}), CHAT_POST_BATTLE_REPORT, key);
}

void HVRBattleReportMailDlg::onBattleDetailClick(Ref*, Control::EventType) {
    if (HVRMailBattleDetailDlg* detail = HVRMailBattleDetailDlg::create(m_mail.get()))
        HVRDialogController::getInstance()->addDialog(detail, false, false);
}

// --- taps ---

bool HVRBattleReportMailDlg::onTouchBegan(Touch* touch, Event*) {
    m_touchStart = touch->getLocation();
    return m_listContainer && isTouchInside(m_listContainer.get(), touch);
}

void HVRBattleReportMailDlg::onTouchMoved(Touch*, Event*) {}

void HVRBattleReportMailDlg::onTouchEnded(Touch* touch, Event*) {
    if (!m_listContainer || !isTouchInside(m_listContainer.get(), touch)) return;
    // Only vertical travel counts: a move of 20 is still a tap, while 21 is taken as a scroll and
    // reaches no cell.
    if (std::fabs(touch->getLocation().y - m_touchStart.y) > kTapSlop) return;
    // A jump closes this reader: the children are taken first.
    HVRSafeObject<HVRBattleReportMailDlg> keep(this);
    // The children are copied into holders because a cell's answer may empty or close the list
    // while it is being walked.
    std::vector<HVRSafeObject<Node>> children;
    for (Node* child : m_content->getChildren()) children.emplace_back(child);
    // The first cell that accepts the touch ends the search, so one tap starts at most one action.
    for (const HVRSafeObject<Node>& child : children) {
        if (auto* player = dynamic_cast<HVRPlayerInfoCell*>(child.get())) {
            if (player->cellTouch(touch)) return;
        } else if (auto* monster = dynamic_cast<HVRMonsterInfoCell*>(child.get())) {
            if (monster->cellTouch(touch)) return;
        }
    }
}

// --- binding ---

SelectorResolver::MenuItemHandler HVRBattleReportMailDlg::onResolveCCBCCMenuItemSelector(Ref*, const std::string&) {
    return {};
}

// The strings must match the selector names in the layout. An unknown name gets an empty handler.
SelectorResolver::ControlHandler HVRBattleReportMailDlg::onResolveCCBCCControlSelector(Ref* target,
                                                                                       const std::string& selectorName) {
    HVR_BIND_SELECTOR_TARGET_CHECK();
    HVR_BIND_CONTROL_SELECTOR("onDeleteClick", onDeleteClick);
    HVR_BIND_CONTROL_SELECTOR("onAddSaveClick", onAddSaveClick);
    HVR_BIND_CONTROL_SELECTOR("onShareClick", onShareClick);
    return {};
}

// Runs while CCBLoadFile is at work in initWith, so members are ready right after it returns. A
// name missing from the layout leaves its member empty, which is why the code above tests most of
// them before use.
bool HVRBattleReportMailDlg::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_listContainer", Node*, m_listContainer);
    HVR_BIND_MEMBER("m_mailTitle", HVRLabel*, m_mailTitle);
    HVR_BIND_MEMBER("m_attackText", Label*, m_attackText);
    HVR_BIND_MEMBER("m_failNode", Node*, m_failNode);
    HVR_BIND_MEMBER("m_timeText", HVRLabel*, m_timeText);
    HVR_BIND_MEMBER("m_hintText", HVRLabel*, m_hintText);
    HVR_BIND_MEMBER("m_upTitle", HVRLabel*, m_upTitle);
    HVR_BIND_MEMBER("m_deleteBtn", ControlButton*, m_deleteBtn);
    HVR_BIND_MEMBER("m_buildBG", Node*, m_buildBG);
    HVR_BIND_MEMBER("m_bgNode", Node*, m_bgNode);
    HVR_BIND_MEMBER("m_downNode", Node*, m_downNode);
    HVR_BIND_MEMBER("m_upNode", Node*, m_upNode);
    // Bound as a plain Node, so setBanner has to cast it before it can change the frame.
    HVR_BIND_MEMBER("m_titleBg", Node*, m_titleBg);
    HVR_BIND_MEMBER("m_totalNode", Node*, m_totalNode);
    HVR_BIND_MEMBER("m_unSaveBtn", ControlButton*, m_unSaveBtn);
    HVR_BIND_MEMBER("m_addSaveBtn", ControlButton*, m_addSaveBtn);
    HVR_BIND_MEMBER("m_battlePicNode", Node*, m_battlePicNode);
    HVR_BIND_MEMBER("m_shareBtn", ControlButton*, m_shareBtn);
    HVR_BIND_MEMBER("m_hintBG", Node*, m_hintBG);
    HVR_BIND_MEMBER("m_hintLine", Node*, m_hintLine);
    return false;
}
