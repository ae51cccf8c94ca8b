/*
 * Announces a reached player level, plays its effects and claims the reward when it is dismissed.
 * init works out the level, its gains and its item list, and builds the reward grid, whose cells
 * gridAtIndex records in m_gridCells; onEnter starts the animation chain. A tap, the close button
 * and the delayed close after sharing all end in onRewardBtnClick, which claims once, sends the
 * command and closes. Timers run under fixed keys so that onExit can cancel them. m_rewardIds and
 * m_gridCells are matched by index when the icons fly off.
 */
#include "view/dialog/vip/HVRUserUpgradeDlg.h"

#include "Ext/GUI/CCBLoadFile.h"
#include "Ext/GUI/HVRBindMember.h"
#include "Ext/GUI/HVRLabel.h"
#include "Ext/GUI/HVRLabelBMFont.h"
#include "Ext/GUI/HVRLabelTTF.h"
#include "Ext/GUI/HVRMaskSprite.h"
#include "Ext/GUI/HVRWaitView.h"
#include "Ext/HVRCommonUtils.h"
#include "Ext/HVRFBUtilies.h"
#include "Ext/HVRHostNotifications.h"
#include "Ext/HVRLoadSprite.h"
#include "Ext/HVRNotificationCenter.h"
#include "Ext/HVRSettings.h"
#include "command/AccountCommands.h"
#include "controller/HVRGameController.h"
#include "controller/HVRParticleController.h"
#include "controller/HVRRewardController.h"
#include "controller/HVRSoundController.h"
#include "controller/HVRTalentController.h"
#include "model/HVRDictReader.h"
#include "model/HVRGlobalData.h"
#include "model/HVRRecordHelpers.h"
#include "view/guiExt/FlyRewardPic.h"

using namespace engine;
using HVRRecordHelpers::text;
using R = HVRDictReader;

namespace {

// Loaded in init and released in the destructor from this one list.
constexpr int kSheets[] = {102, 305};
constexpr const char* kMaskPicture = "Images/102_userLevelup_5.png";
constexpr const char* kShareId = "level_up";
// The two timer keys: whoever schedules under one must use the same key to cancel, as onExit does.
constexpr const char* kGiftKey = "userUpgradeGift";
constexpr const char* kShareCloseKey = "userUpgradeShareClose";
constexpr int kSpinnerMask = 64;

// The share entry "level_up" of the login data; null when absent.
Dictionary* shareEntry() {
    // find is used instead of the index operator, which would insert an empty entry when the share
    // is absent.
    auto& items = HVRGlobalData::shared()->fbShareItems;
    auto found = items.find(kShareId);
    return found == items.end() ? nullptr : found->second.get();
}

// A batch of the particles name + 1 ... name + count at the origin.
ParticleBatchNode* particleBatch(const std::string& name, int count) {
    // With "Capacity_" and 3 the batch holds Capacity_1, Capacity_2 and Capacity_3. A particle
    // that cannot be created is left out and the others still play.
    ParticleBatchNode* batch = HVRParticleController::createParticleBatch(nullptr);
    if (!batch) return nullptr;
    for (int n = 1; n <= count; ++n)
        if (Node* particle = HVRParticleController::createParticle(name + std::to_string(n), Vec2::ZERO)) {
            particle->setAnchorPoint(Vec2::ZERO);
            batch->addChild(particle);
        }
    return batch;
}

}  // namespace

HVRUserUpgradeDlg* HVRUserUpgradeDlg::create() {
    auto* dialog = new (std::nothrow) HVRUserUpgradeDlg();
    if (!dialog) return nullptr;
    // Registered before init and removed in the destructor, so the pair also holds for a dialog
    // whose init fails.
    HVRNotificationCenter::sharedNotificationCenter()->addObserver(dialog, &HVRUserUpgradeDlg::shareSuccess,
                                                                  notice::kFBFeedDialogResult);
    return autoreleasedOrNull(dialog, dialog->init());
}

HVRUserUpgradeDlg::~HVRUserUpgradeDlg() {
    HVRNotificationCenter::sharedNotificationCenter()->removeObserver(this, notice::kFBFeedDialogResult);
    // The grid calls back into this dialog through both pointers. They are cut here in case
    // something else keeps the grid alive longer than the dialog.
    if (m_grid) {
        m_grid->setMultiTableViewDataSource(nullptr);
        m_grid->setMultiColTableViewDelegate(nullptr);
    }
    if (m_sheetsHeld)
        for (int sheet : kSheets) HVRLoadSprite::doResourceByCommonIndex(sheet, false);
}

// The figures of a level are properties of the item with id kLevelZeroItem + level. The sum is
// made in 64 bits so that a large level cannot overflow it.
void HVRUserUpgradeDlg::levelData(int level, int64_t& power, int64_t& endowment) {
    const std::string id = std::to_string(static_cast<int64_t>(kLevelZeroItem) + level);
    power = HVRRecordHelpers::parseInt(HVRCommonUtils::getPropById(id, "power"));
    endowment = HVRRecordHelpers::parseInt(HVRCommonUtils::getPropById(id, "endowment"));
}

bool HVRUserUpgradeDlg::init() {
    if (!HVRBaseDialog::init()) return false;
    // Must exist before the grid is filled, because gridAtIndex appends to it without a check.
    m_gridCells = Array::create();
    HVRTalentController::getInstance()->makeEndowment();
    for (int sheet : kSheets) HVRLoadSprite::doResourceByCommonIndex(sheet, true);
    m_sheetsHeld = true;
    CCBLoadFile(kLayout, this, this);
    setContentSize(Director::getInstance()->getWinSize());
    if (m_hatAnimNode) m_hatAnimNode->setPositionY(m_hatAnimNode->getPositionY() + 40);

    HVRGlobalData* data = HVRGlobalData::shared();
    // The popup is for the level after the last one whose reward is recorded: with levelUpReward
    // at 4 it shows and claims level 5. Adding in 64 bits and clamping afterwards avoids overflow
    // at the top of the int range.
    m_level = HVRRecordHelpers::clampInt(static_cast<int64_t>(data->levelUpReward) + 1);
    // Without a positive limit in the data, 99999 stands in, so the top-level suffix below does
    // not appear at ordinary levels.
    const int maxLevel = data->playerMax[0] > 0 ? data->playerMax[0] : 99999;
    if (m_levelNum) {
        std::string shown = std::to_string(m_level);
        if (m_level >= maxLevel) shown += text("102183");
        m_levelNum->setString(shown);
    }
    if (txtLevel) txtLevel->setString("LEVEL");

    int64_t power = 0, endowment = 0, lastPower = 0, lastEndowment = 0;
    levelData(m_level, power, endowment);
    // Levels 1 and 2 keep zeros as their predecessor and show their full figures as the gain. From
    // level 3 on the difference is shown: 500 power after 380 reads +120.
    if (m_level >= 3) levelData(m_level - 1, lastPower, lastEndowment);
    if (m_powLabel) m_powLabel->setString(text("105034"));
    if (m_powNumLabel) m_powNumLabel->setString("+" + std::to_string(power - lastPower));
    if (m_skillLabel) m_skillLabel->setString(text("105035"));
    if (m_skillNumLabel) m_skillNumLabel->setString("+" + std::to_string(endowment - lastEndowment));
    if (m_fbTxt) m_fbTxt->setString(text("107098"));
    if (m_shareText) m_shareText->setString(text("101274"));

    const std::string items =
        HVRCommonUtils::getPropById(std::to_string(static_cast<int64_t>(kLevelZeroItem) + m_level), "level_item");
    m_rewardIds = HVRRecordHelpers::split(items, "|");
    // Without items the like node moves up one row step into the free space. The return also skips
    // the grid, the share check and the background flag below.
    if (m_rewardIds.empty()) {
        if (m_likeNode) m_likeNode->setPositionY(m_likeNode->getPositionY() + kRowStep);
        return true;
    }
    // Rows beyond the first: a count equal to kGridsInRow gives 0, one more gives 1. The
    // subtraction cannot wrap around, since an empty list has already returned.
    const int extraRows = static_cast<int>((m_rewardIds.size() - 1) / kGridsInRow);
    if (m_rewardlist && extraRows > 0) {
        const Size box = m_rewardlist->getContentSize();
        // Grown before the grid is created, because the grid takes its view size from this box.
        m_rewardlist->setContentSize(Size(box.width, box.height + kRowStep * extraRows));
    }
    if (m_rewardlist) {
        // The dialog is the data source from here on, so m_rewardIds must already be filled.
        m_grid = HVRMultiColumnTableView::create(this, m_rewardlist->getContentSize());
        if (m_grid) {
            m_grid->setMultiColTableViewDelegate(this);
            m_grid->setDirection(ScrollView::Direction::VERTICAL);
            m_grid->setVerticalFillOrder(TableView::VerticalFillOrder::TOP_DOWN);
            m_grid->setTouchPriority(1);
            // The grid takes no touches of its own; a tap on a reward is left to the dialog and
            // claims like a tap elsewhere.
            m_grid->setTouchEnabled(false);
            m_rewardlist->addChild(m_grid.get());
            m_grid->reloadData();
        }
    }
    Dictionary* share = shareEntry();
    // The share part appears only for players above level 3 and with an entry whose "ON" is 1. It
    // moves down by as much as the reward box grew.
    if (m_likeNode && data->playerInfo.level > 3 && share && R::getInt(share, "ON") == 1) {
        m_likeNode->setPositionY(m_likeNode->getPositionY() - kRowStep * extraRows);
        m_likeNode->setVisible(true);
    }
    // Coming back from the background keeps the dialogs while this flag is set.
    if (data->playerInfo.level == kPayingLevel) data->outsideViewOpen = true;
    return true;
}

void HVRUserUpgradeDlg::onEnter() {
    HVRBaseDialog::onEnter();
    playLvAnim();
    setTouchEnabled(true);
    // A dialog can enter the scene more than once. The portrait is added only while its holder is
    // empty, whereas the animations above start on each entry.
    if (!m_pic || m_pic->getChildrenCount() > 0) return;
    HVRMaskSprite* portrait = HVRMaskSprite::create();
    TextureCache* cache = TextureCache::getInstance();
    // The mask file is loaded only when the cache does not have it yet.
    if (cache->hasImage(kMaskPicture) || cache->addImage(kMaskPicture))
        portrait->setMask(cache->getTextureForKey(kMaskPicture));
    // The player's picture may be one part of a larger sheet, so the texture is looked up by the
    // frame's texture name and cut to the frame's rectangle. If either is missing, the portrait is
    // added without a picture.
    if (SpriteFrame* frame = HVRLoadSprite::getSF(HVRGlobalData::shared()->playerInfo.getPic()))
        if (Texture2D* picture = cache->getTextureForKey(frame->getTextureName())) {
            portrait->setTextureRect(frame->getRect());
            portrait->initWithTexture(picture, frame->getRect());
        }
    portrait->setScale(1.2f);
    m_pic->addChild(portrait);
}

void HVRUserUpgradeDlg::onExit() {
    // Undoes the flag that init or onShareBtnClick may have set, so it does not outlast the
    // dialog.
    HVRGlobalData::shared()->outsideViewOpen = false;
    // Both timer callbacks capture this, so they are stopped when the dialog leaves the scene.
    unschedule(kGiftKey);
    unschedule(kShareCloseKey);
    setTouchEnabled(false);
    HVRBaseDialog::onExit();
}

// --- the animations ---

void HVRUserUpgradeDlg::playLvAnim() {
    // Each label gets its own sequence, since a running action belongs to one node. The pulse
    // lasts 0.625 s and ends at scale 1.0, so the text returns to normal size.
    for (HVRLabel* label : {m_powNumLabel.get(), m_skillNumLabel.get()}) {
        if (!label) continue;
        label->runAction(Sequence::create({ScaleTo::create(0.125f, 1.3f), ScaleTo::create(0.125f, 0.9f),
                                           ScaleTo::create(0.125f, 1.1f), ScaleTo::create(0.25f, 1.0f)}));
    }
    // The particles start 0.15 s in, while the numbers are still pulsing.
    runAction(Sequence::create({DelayTime::create(0.15f), CallFunc::create([this] { playLvParticle(); })}));
}

void HVRUserUpgradeDlg::playLvParticle() {
    HVRParticleController::initParticle();
    if (m_LvAnimNode) {
        // Emptied first, so that playing again replaces the old batch.
        m_LvAnimNode->removeAllChildren();
        if (ParticleBatchNode* batch = particleBatch("Capacity_", 3)) m_LvAnimNode->addChild(batch);
    }
    playhatParticle();
    HVRSoundController::sharedSound()->playEffects("ui_levelup");
    // Both counters restart together, because they form the tags that pair a burst with its end.
    m_burstsStarted = m_burstsEnded = 0;
    // Stops a series still running from an earlier entry, so that two do not advance the counters
    // at once.
    unschedule(kGiftKey);
    schedule([this](float dt) { playGiftAnim(dt); }, 0.2f, 5, 0, kGiftKey);
}

void HVRUserUpgradeDlg::playhatParticle() {
    if (!m_hatAnimNode) return;
    m_hatAnimNode->removeAllChildren();
    if (ParticleBatchNode* batch = particleBatch("LevelUp_", 9)) m_hatAnimNode->addChild(batch);
}

void HVRUserUpgradeDlg::playGiftAnim(float) {
    ++m_burstsStarted;
    if (ParticleBatchNode* batch = particleBatch("Fireworks_", 4)) {
        const Size window = Director::getInstance()->getWinSize();
        HVRGlobalData* data = HVRGlobalData::shared();
        // At least 1, so the range handed to getRand is not empty even for a window without size.
        const int width = std::max(1, static_cast<int>(window.width));
        const int height = std::max(1, static_cast<int>(window.height));
        batch->setPosition(Vec2(static_cast<float>(data->getRand(0, width)), static_cast<float>(data->getRand(0, height))));
        // The first burst gets kFireworkTag + 1, and playGiftEndAnim finds it under that tag when
        // its own counter reaches 1.
        addChild(batch, 1000, kFireworkTag + m_burstsStarted);
    }
    runAction(Sequence::create({DelayTime::create(0.35f), CallFunc::create([this] { playGiftEndAnim(); })}));
}

void HVRUserUpgradeDlg::playGiftEndAnim() {
    // Counts even when the burst has no batch, so later ends still meet their own tags. It relies
    // on bursts ending in the order they started, which the equal delay gives.
    ++m_burstsEnded;
    if (Node* batch = getChildByTag(kFireworkTag + m_burstsEnded))
        if (Node* particle = HVRParticleController::createParticle("Fireworks_5", Vec2::ZERO)) batch->addChild(particle);
}

void HVRUserUpgradeDlg::playGetRewardAnim() {
    const size_t count = m_gridCells ? m_gridCells->count() : 0;
    std::vector<float> delays;
    // Three cells get 0.1, 0.2 and 0.3 s. The shuffle below only reorders these values, so the
    // icons leave one at a time but in random order.
    for (size_t i = 0; i < count; ++i) delays.push_back(0.1f * static_cast<float>(i + 1));
    HVRGlobalData* data = HVRGlobalData::shared();
    // Swaps each entry with one at or before its own place. This relies on getRand leaving out its
    // upper bound: for the last index, i + 1 would lie past the end.
    for (size_t i = 1; i < delays.size(); ++i)
        std::swap(delays[i], delays[static_cast<size_t>(data->getRand(0, static_cast<int>(i) + 1))]);
    // Cell i is taken to show reward i, which holds as long as the cells were created in list
    // order. The double limit covers lists of different length.
    for (size_t i = 0; i < count && i < m_rewardIds.size(); ++i) {
        auto* cell = dynamic_cast<Node*>(m_gridCells->objectAtIndex(i));
        Node* holder = cell ? cell->getChildByTag(kGridNodeTag) : nullptr;
        Node* icon = holder ? holder->getChildByTag(kIconTag) : nullptr;
        // A cell without its tagged holder or icon is skipped, and the rest still fly.
        if (!icon || !icon->getParent()) continue;
        // The icon's position is relative to its holder, so it is converted to world space for the
        // flying picture, which starts outside this grid.
        const Vec2 start = icon->getParent()->convertToWorldSpace(icon->getPosition());
        const std::string picture =
            HVRRewardController::getInstance()->getPicByType(7, HVRRecordHelpers::parseInt(m_rewardIds[i]));
        FlyRewardPic::addFlyRewardAnim("goods", start, picture, delays[i]);
        HVRSoundController::sharedSound()->playEffects("ui_collect");
    }
}

// --- claiming ---

void HVRUserUpgradeDlg::onRewardBtnClick(Ref*, Control::EventType) {
    // One claim per popup, however many routes lead here.
    if (m_claimed) return;
    // Set before anything else happens, so a second route arriving during the steps below finds
    // the claim already made.
    m_claimed = true;
    // The flight reads the positions of the icons, so it comes before closeSelf.
    if (!m_rewardIds.empty()) playGetRewardAnim();
    (new UserLevelRewardCommand(m_level))->sendAndRelease();
    closeSelf();
}

bool HVRUserUpgradeDlg::onTouchBegan(Touch* touch, Event*) {
    // A touch on the visible share button is not claimed and stays free for the button. Any other
    // touch is claimed, wherever it lands.
    return !(m_shareBtn && isNodeVisible(m_shareBtn.get()) && isTouchInside(m_shareBtn.get(), touch));
}

void HVRUserUpgradeDlg::onTouchEnded(Touch* touch, Event*) {
    // Checked again at the end: a touch that began elsewhere but is released over the share button
    // does not claim.
    if (m_shareBtn && isNodeVisible(m_shareBtn.get()) && isTouchInside(m_shareBtn.get(), touch)) return;
    onRewardBtnClick();
}

void HVRUserUpgradeDlg::onCloseUserUpgradeDlg(Ref*, Control::EventType) {
    // The buttons and the touch are switched off first, so no new share or tap starts while the
    // dialog closes.
    if (m_shareBtn) m_shareBtn->setEnabled(false);
    if (m_fbShareBtn) m_fbShareBtn->setEnabled(false);
    setTouchEnabled(false);
    onRewardBtnClick();
}

// --- sharing ---

void HVRUserUpgradeDlg::onShareBtnClick(Ref*, Control::EventType) {
    // Disabled at once, so a second tap cannot open another feed dialog.
    if (m_fbShareBtn) m_fbShareBtn->setEnabled(false);
    if (m_shareBtn) m_shareBtn->setEnabled(false);
    HVRGlobalData* data = HVRGlobalData::shared();
    // Sharing leads out of the game, and the dialog has to be there on return to receive the
    // result; onExit clears the flag.
    data->outsideViewOpen = true;
    const HVRPlayerInfo& player = data->playerInfo;
    // Default texts and picture, used when the login data has no share entry. An entry replaces
    // all of them together.
    std::string name = "Halvaren";
    std::string caption = text("107088");
    std::string descriptionKey = "107087";
    std::string description = text(descriptionKey);
    std::string link = HVRSettings::get("facebookAppLink") + "?from_feed=android_king";
    std::string picture = HVRSettings::get("imageHost") + "/hvr/img/King_Feed_1.png";
    std::string reference;
    if (Dictionary* share = shareEntry()) {
        name = text(R::getString(share, "name"));
        caption = text(R::getString(share, "caption"));
        // The key is kept beside the translated text because the share log below records the key.
        descriptionKey = R::getString(share, "linkDescription");
        description = text(descriptionKey, {std::to_string(player.level)});
        picture = R::getString(share, "pictureUrl");
        link = R::getString(share, "link");
        reference = R::getString(share, "ref");
    }
    HVRFBUtilies::fbPublishFeedDialog(name, caption, description, link, picture, 1, reference);
    HVRFBUtilies::appEventShareLog(std::to_string(player.serverId), player.level,
                                   HVRCommonUtils::getMainCityLevel(), descriptionKey);
    HVRFBUtilies::appEventLevelUp(player.level);
    HVRGameController* game = HVRGameController::getInstance();
    if (m_fbShareBtn) game->showWaitInterface(m_fbShareBtn.get(), kSpinnerMask);
    // Kept in a member so that delayClose can take this wait view away.
    if (m_shareBtn) m_waitView = game->showWaitInterface(m_shareBtn.get(), kSpinnerMask);
}

// Called for the feed dialog's result notice. The argument is not examined, so any such notice
// starts the closing timer; its key lets onExit cancel it.
void HVRUserUpgradeDlg::shareSuccess(Ref*) {
    scheduleOnce([this](float dt) { delayClose(dt); }, kShareCloseDelay, kShareCloseKey);
}

void HVRUserUpgradeDlg::delayClose(float) {
    if (m_waitView) {
        // Removed and forgotten before the claim, so the wait view does not stay behind on the
        // button.
        m_waitView->removeFromParent();
        m_waitView = nullptr;
    }
    onRewardBtnClick();
}

// --- the reward grids ---

ssize_t HVRUserUpgradeDlg::numberOfCellsInTableView(HVRMultiColumnTableView*) {
    // Rounds up, so a partly filled last row still counts: one item gives one row, kGridsInRow + 1
    // items give two, and none gives zero.
    return static_cast<ssize_t>((m_rewardIds.size() + kGridsInRow - 1) / kGridsInRow);
}

// Each row reports the full number of grids, even a last one with fewer items; gridAtIndex answers
// null for the places past the end.
ssize_t HVRUserUpgradeDlg::numberOfGridsInCell(HVRMultiColumnTableView*) { return kGridsInRow; }

Size HVRUserUpgradeDlg::gridSizeForTable(HVRMultiColumnTableView*) { return Size(kGridWidth, kGridHeight); }

TableViewCell* HVRUserUpgradeDlg::gridAtIndex(HVRMultiColumnTableView* table, ssize_t gridIndex) {
    if (gridIndex < 0 || static_cast<size_t>(gridIndex) >= m_rewardIds.size()) return nullptr;
    if (TableViewCell* recycled = table ? table->dequeueGrid() : nullptr) return recycled;
    const int id = HVRRecordHelpers::parseInt(m_rewardIds[static_cast<size_t>(gridIndex)]);
    TableViewCell* cell = TableViewCell::create();
    Node* holder = Node::create();
    holder->setPosition(Vec2(93, 90));
    // The tags on the holder and the icon are how playGetRewardAnim finds the picture again, so
    // both must stay in step with its lookups.
    cell->addChild(holder, 1000, kGridNodeTag);
    if (Scale9Sprite* frame = HVRLoadSprite::createScale9Sprite("tool_6.png")) {
        frame->setPreferredSize(Size(100, 100));
        holder->addChild(frame);
    }
    const std::string picture = HVRRewardController::getInstance()->getPicByType(7, id);
    if (Scale9Sprite* icon = HVRLoadSprite::createScale9Sprite(picture)) {
        icon->setPositionY(3);
        const float width = icon->getContentSize().width;
        // Shrinks a wide picture to 94 and leaves a smaller one alone: a width of 188 gives 0.5, a
        // width of 60 gives 1. The test for zero keeps the division valid.
        icon->setScale(width > 0 ? std::min(1.0f, 94 / width) : 1.0f);
        holder->addChild(icon, 999, kIconTag);
    }
    if (Sprite* border = HVRLoadSprite::createSprite("item_cell_border.png")) {
        border->setScale(0.67f);
        holder->addChild(border);
    }
    HVRLabel* label = HVRLabel::create(HVRCommonUtils::getNameById(std::to_string(id)), 20,
                                       Size(140, 0), TextHAlignment::CENTER, TextVAlignment::TOP);
    if (label) {
        // Anchored at its top edge, so a name that wraps grows downwards, away from the picture.
        label->setAnchorPoint(Vec2(0.5f, 1));
        label->setColor(Color3B(255, 194, 73));
        label->setPosition(Vec2(0, -50));
        holder->addChild(label);
    }
    // Recorded in creation order for playGetRewardAnim, which uses the position in this array as
    // the reward index.
    m_gridCells->addObject(cell);
    return cell;
}

SelectorResolver::MenuItemHandler HVRUserUpgradeDlg::onResolveCCBCCMenuItemSelector(Ref*, const std::string&) {
    return {};
}

SelectorResolver::ControlHandler HVRUserUpgradeDlg::onResolveCCBCCControlSelector(Ref* target,
                                                                                 const std::string& selectorName) {
    // Only sharing and closing are connected by name. onRewardBtnClick is missing here because the
    // touch, the close button and the delayed close call it directly.
    HVR_BIND_SELECTOR_TARGET_CHECK();
    HVR_BIND_CONTROL_SELECTOR("onShareBtnClick", onShareBtnClick);
    HVR_BIND_CONTROL_SELECTOR("onCloseUserUpgradeDlg", onCloseUserUpgradeDlg);
    return {};
}

// A name not listed here gives false, and a listed one absent from the layout leaves its member
// null, which the other methods check before use.
bool HVRUserUpgradeDlg::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_powLabel", HVRLabel*, m_powLabel);
    HVR_BIND_MEMBER("m_powNumLabel", HVRLabel*, m_powNumLabel);
    HVR_BIND_MEMBER("m_skillLabel", HVRLabel*, m_skillLabel);
    HVR_BIND_MEMBER("m_skillNumLabel", HVRLabel*, m_skillNumLabel);
    HVR_BIND_MEMBER("m_rewardlist", Node*, m_rewardlist);
    HVR_BIND_MEMBER("m_LvAnimNode", Node*, m_LvAnimNode);
    HVR_BIND_MEMBER("m_hatAnimNode", Node*, m_hatAnimNode);
    HVR_BIND_MEMBER("m_likeNode", Node*, m_likeNode);
    HVR_BIND_MEMBER("m_fbTxt", HVRLabelTTF*, m_fbTxt);
    HVR_BIND_MEMBER("m_fbShareBtn", ControlButton*, m_fbShareBtn);
    HVR_BIND_MEMBER("m_dibanSprR", Sprite*, m_dibanSprR);
    HVR_BIND_MEMBER("m_shareBtn", ControlButton*, m_shareBtn);
    HVR_BIND_MEMBER("m_shareText", HVRLabel*, m_shareText);
    HVR_BIND_MEMBER("m_pic", Node*, m_pic);
    HVR_BIND_MEMBER("txtLevel", HVRLabelBMFont*, txtLevel);
    HVR_BIND_MEMBER("m_levelNum", HVRLabelBMFont*, m_levelNum);
    return false;
}
