/*
 * Decides once, during init, whether the next person can be rescued, and sets up the whole dialog
 * from that answer. The number of people already rescued picks a requirement code, which is split
 * into a building type and a level and compared with the city's buildings. When it is met, the
 * person, rewards, duration and rescue button appear; otherwise a silhouette and, within a limit,
 * the needed level are shown. Nothing is recomputed later, so changed data needs a new dialog.
 * Both buttons end by leaving this dialog, one for the city's helicopter call and one for the
 * explore missions.
 */
#include "view/dialog/rescue/HVRRescueDlg.h"

#include "Ext/GUI/CCBLoadFile.h"
#include "Ext/GUI/HVRBindMember.h"
#include "Ext/GUI/HVRLabel.h"
#include "Ext/HVRCommonUtils.h"
#include "Ext/HVRLoadSprite.h"
#include "Ext/HVRTextHelpers.h"
#include "command/BuildingCommands.h"
#include "controller/HVRCitySeam.h"
#include "controller/HVRDialogController.h"
#include "controller/HVRExploreTaskController.h"
#include "controller/HVRGameController.h"
#include "controller/HVRHelicopterController.h"
#include "model/HVRGlobalData.h"
#include "model/HVRRecordHelpers.h"
#include "view/dialog/rescue/HVRExploreQuestDlg.h"
#include "view/dialog/rescue/HVRRescuePictures.h"

using namespace engine;

namespace {

// These are loaded together with the general sheet below and released with it, under the one flag
// m_sheetsLoaded.
constexpr int kSheets[] = {6, 505, 12};
constexpr int kGeneralSheet = 1;
constexpr float kCrewX = 32;
constexpr float kCrewY = 40;

std::string text(const char* key) { return HVRRecordHelpers::text(key); }

}  // namespace

HVRRescueDlg* HVRRescueDlg::create() {
    auto* dialog = new (std::nothrow) HVRRescueDlg();
    if (!dialog) return nullptr;
    return autoreleasedOrNull(dialog, dialog->init());
}

// Cleanup normally releases the sheets first, and this call then does nothing; it matters for a
// dialog destroyed without cleanup.
HVRRescueDlg::~HVRRescueDlg() { releaseSheets(); }

void HVRRescueDlg::cleanup() {
    releaseSheets();
    HVRBaseDialog::cleanup();
}

void HVRRescueDlg::releaseSheets() {
    // Both cleanup and the destructor come through here. The flag lets only the first call after a
    // load release the sheets, which keeps loads and releases paired.
    if (!m_sheetsLoaded) return;
    m_sheetsLoaded = false;
    for (int sheet : kSheets) HVRLoadSprite::doResourceByCommonIndex(sheet, false);
    HVRLoadSprite::doResourceByGeneralIndex(kGeneralSheet, false);
}

// The sheets are loaded before the layout and the sprites created below. The layout load fills the
// node members, and the rest tests them because a missing node leaves null.
bool HVRRescueDlg::init() {
    if (!HVRBaseDialog::init()) return false;
    setTitleName(text("77004021"));
    for (int sheet : kSheets) HVRLoadSprite::doResourceByCommonIndex(sheet, true);
    HVRLoadSprite::doResourceByGeneralIndex(kGeneralSheet, true);
    m_sheetsLoaded = true;
    if (Node* root = CCBLoadFile(kLayout, this, this)) setContentSize(root->getContentSize());
    if (m_bg) m_bg->setPreferredSize(Size(m_bg->getContentSize().width, Director::getInstance()->getWinSize().height));
    if (m_noRescueLabel) m_noRescueLabel->setString(text("77004026"));
    // Must run before checkRequire and getRequireLevel, which look up the next code in the list
    // filled here; with an empty list no rescue would count as met.
    initRequires();

    // An id of -1 means there is nobody left to rescue. In that case met is false too, so code
    // under met can use next as a real id.
    const int next = HVRExploreTaskController::getInstance()->getHeroToSave();
    const bool nobody = next == -1;
    const bool met = !nobody && checkRequire();
    // Reward slots are only hidden here, never shown again, since the dialog is built a single
    // time.
    for (auto& slot : m_rwdNode)
        if (slot && !met) slot->setVisible(false);
    if (m_cryLabel) {
        if (nobody) {
            m_cryLabel->setVisible(false);
        } else if (met) {
            m_cryLabel->setString(text("77004029"));
        } else {
            // Reached when somebody is waiting but the requirement is not met. A level of 29 is
            // still shown and 30 hides the label. When no code is listed the level is 9999, so the
            // same comparison keeps that number off the screen.
            const int level = getRequireLevel();
            const std::string requirement = text("77004025");
            if (!requirement.empty())
                m_cryLabel->setString(HVRRecordHelpers::text("77004025", {std::to_string(level)}));
            m_cryLabel->setVisible(level <= kHighestShownLevel);
        }
    }
    if (met) {
        if (m_desLabel) m_desLabel->setString(text("77004015"));
        if (m_rewardLabel) m_rewardLabel->setString(text("102139"));
        if (m_needTimeLabel) m_needTimeLabel->setString(text("77004016"));
        if (m_timeLabel) m_timeLabel->setString(CC_SECTOA(HVRExploreTaskController::getInstance()->getRescueNeedTime()));
    } else {
        // The loop takes the plain pointers, so labels the layout did not supply arrive as null
        // and are skipped.
        for (HVRLabel* label : {m_desLabel.get(), m_rewardLabel.get(), m_needTimeLabel.get(), m_timeLabel.get()})
            if (label) label->setVisible(false);
    }
    if (m_noRescueLabel) m_noRescueLabel->setVisible(!met);
    if (m_rescueBtn) {
        if (met)
            setButtonTitle(m_rescueBtn.get(), text("77004017").c_str());
        else
            m_rescueBtn->setVisible(false);
    }
    if (m_exploreBtn) setButtonTitle(m_exploreBtn.get(), text("77004013").c_str());
    if (m_crewLabel) m_crewLabel->setString(text("77004012"));
    if (met)
        addPerson(getBigHeroPic(next), Vec2(100, 470), false);
    else
        addPerson(kSilhouette, Vec2(100, 450), true);
    initHeroPics();
    if (met) {
        // Filled only in the met case, because the slots were hidden above otherwise.
        initGoods();
        // On a pad these fixed positions replace the ones from the layout, so they have to be set
        // after it has loaded.
        if (HVRCommonUtils::isPad()) {
            if (m_rescueBtn) m_rescueBtn->setPosition(Vec2(173, -380));
            if (m_needTimeLabel) m_needTimeLabel->setPosition(Vec2(-177, -360));
            if (m_timeLabel) m_timeLabel->setPosition(Vec2(-177, -400));
        }
    }
    return true;
}

void HVRRescueDlg::addPerson(const std::string& picture, const Vec2& position, bool silhouette) {
    // Set before the picture is created, so showsSilhouette tells the chosen case even if the
    // sprite is missing and m_person is null.
    m_silhouette = silhouette;
    Sprite* person = HVRLoadSprite::createSprite(picture);
    m_person = person;
    if (!person) return;
    person->setPosition(position);
    person->setScale(0.6f);
    // A black tint removes the picture's colours but keeps its transparency, which leaves just the
    // outline filled in.
    if (silhouette) person->setColor(Color3B(0, 0, 0));
    addChild(person, 1);
}

void HVRRescueDlg::initRequires() {
    // Clearing first keeps a repeated call from appending the codes twice, which would shift
    // nothing at the front but list too many rescues.
    m_requires.clear();
    Dictionary* item = HVRRescuePictures::people("8000001");
    const size_t attributes = item->count();
    // One entry of the item is not a code, so the loop stops one short: an item of five entries
    // yields people_1 to people_4. An empty item yields no codes.
    for (size_t n = 1; n < attributes; ++n)
        m_requires.push_back(HVRDictReader::getInt(item, "people_" + std::to_string(n)));
}

bool HVRRescueDlg::nextCode(int& code) const {
    if (HVRExploreTaskController::getInstance()->getHeroToSave() == -1) return false;
    // The number of people rescued is the index of the next code: after two rescues it is
    // m_requires[2], which came from people_3. Once the list is used up the result is false and
    // the caller's variable is left unchanged.
    const size_t rescued = HVRExploreTaskController::getInstance()->getSavedHeros().size();
    if (rescued >= m_requires.size()) return false;
    code = m_requires[rescued];
    return true;
}

bool HVRRescueDlg::checkRequire() const {
    int code = 0;
    if (!nextCode(code)) return false;
    // The last two digits are the level and the rest is the type. A code of 402015 gives level 15
    // and type 402000; a building key of 402000001 divided by 1000 is also 402000 and therefore
    // matches. A level thus cannot exceed 99.
    const int level = code % 100;
    const int type = code - level;
    for (const auto& building : HVRGlobalData::shared()->buildings)
        if (building.first / 1000 == type) return building.second.level >= level;
    // Reached when the city has no building of that type. Only a code ending in 00 is then met,
    // since it asks for level 0.
    return level <= 0;
}

int HVRRescueDlg::getRequireLevel() const {
    int code = 0;
    // The fallback lies above kHighestShownLevel, so init hides the level text for it without a
    // special case.
    return nextCode(code) ? code % 100 : kNoRequirement;
}

std::string HVRRescueDlg::getHeroPic(int heroId) const {
    // The small crew icons and the large portrait come from different items with different
    // suffixes, so the two getters are not interchangeable.
    return HVRRescuePictures::picture(HVRRescuePictures::people("8000003"), heroId, "_icon");
}

std::string HVRRescueDlg::getBigHeroPic(int heroId) const {
    return HVRRescuePictures::picture(HVRRescuePictures::people("8000002"), heroId, "_image");
}

void HVRRescueDlg::initHeroPics() {
    if (!m_crewPicNode) return;
    // Old frames go first, so calling this again rebuilds the row instead of drawing over it.
    m_crewPicNode->removeAllChildrenWithCleanup(true);
    const std::vector<int>& rescued = HVRExploreTaskController::getInstance()->getSavedHeros();
    for (size_t i = 0; i < rescued.size(); ++i) {
        Sprite* frame = HVRLoadSprite::createSprite("icon_kuang.png");
        if (!frame) continue;
        // Spacing follows the index: the second frame is at 32 + 78.4 = 110.4. A frame that fails
        // to load leaves its place empty.
        frame->setPosition(Vec2(kCrewX + 78.4f * static_cast<float>(i), kCrewY));
        m_crewPicNode->addChild(frame);
        if (Sprite* picture = HVRLoadSprite::createSprite(getHeroPic(rescued[i]))) {
            const Size size = frame->getContentSize();
            picture->setPosition(Vec2(size.width / 2, size.height / 2));
            frame->addChild(picture);
        }
        frame->setScale(0.6f);
    }
}

// Icons are added without removing earlier ones, so this is meant to run once per dialog; a second
// call would stack them.
void HVRRescueDlg::initGoods() {
    HVRHelicopterController* helicopter = HVRHelicopterController::getInstance();
    if (!helicopter->hasItems()) return;
    const std::vector<int>& ids = helicopter->getItemIds();
    const std::vector<int>& counts = helicopter->getItemNums();
    // Three slots; a shorter reply leaves the rest empty.
    for (size_t k = 0; k < 3 && k < ids.size() && k < counts.size(); ++k) {
        if (m_rwdPicNode[k])
            if (Sprite* icon = HVRLoadSprite::createSprite(HVRCommonUtils::getIcon(std::to_string(ids[k]))))
                m_rwdPicNode[k]->addChild(icon);
        if (m_rwdNum[k]) m_rwdNum[k]->setString(std::to_string(counts[k]));
    }
}

void HVRRescueDlg::onRescueBtnClick(Ref*, Control::EventType) {
    HVRDialogController::getInstance()->removeDialog(this, true);
    // The dialog may already be gone after the removal, so this line uses no members and gets the
    // city from a static call. Without a current city the click just closes the dialog.
    if (HVRCitySeam* city = HVRCitySeam::current()) city->helicopterCall(0);
}

void HVRRescueDlg::onExploreBtnClick(Ref*, Control::EventType) {
    HVRGameController::getInstance()->showWaitInterface();
    // The last argument is 0 here, while the explore dialog passes 1 for its renewals. The switch
    // of dialogs waits for the success callback, so this one stays open until then.
    auto* command = new ExploreQuestCommand("", 0, 0);
    command->setSuccessCallback(CallFuncO::create(this, &HVRRescueDlg::onExploreCallSuccess, nullptr));
    command->sendAndRelease();
}

void HVRRescueDlg::onExploreCallSuccess(Ref*) {
    HVRGameController::getInstance()->removeWaitInterface();
    HVRDialogController* dialogs = HVRDialogController::getInstance();
    dialogs->addDialogInView(HVRExploreQuestDlg::create(), true, false, false);
    // Removal comes last because it may destroy this object; the controller pointer was fetched
    // beforehand.
    dialogs->removeDialog(this, true);
}

SelectorResolver::MenuItemHandler HVRRescueDlg::onResolveCCBCCMenuItemSelector(Ref*, const std::string&) { return {}; }

SelectorResolver::ControlHandler HVRRescueDlg::onResolveCCBCCControlSelector(Ref* target, const std::string& selectorName) {
    HVR_BIND_SELECTOR_TARGET_CHECK();
    // The strings must equal the selector names in the layout; others fall through to the empty
    // handler.
    HVR_BIND_CONTROL_SELECTOR("onExploreBtnClick", onExploreBtnClick);
    HVR_BIND_CONTROL_SELECTOR("onRescueBtnClick", onRescueBtnClick);
    return {};
}

bool HVRRescueDlg::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_bg", Scale9Sprite*, m_bg);
    HVR_BIND_MEMBER("m_exploreBtn", ControlButton*, m_exploreBtn);
    HVR_BIND_MEMBER("m_rescueBtn", ControlButton*, m_rescueBtn);
    HVR_BIND_MEMBER("m_crewLabel", HVRLabel*, m_crewLabel);
    HVR_BIND_MEMBER("m_timeLabel", HVRLabel*, m_timeLabel);
    HVR_BIND_MEMBER("m_needTimeLabel", HVRLabel*, m_needTimeLabel);
    HVR_BIND_MEMBER("m_cryLabel", HVRLabel*, m_cryLabel);
    HVR_BIND_MEMBER("m_desLabel", HVRLabel*, m_desLabel);
    HVR_BIND_MEMBER("m_rewardLabel", HVRLabel*, m_rewardLabel);
    HVR_BIND_MEMBER("m_noRescueLabel", HVRLabel*, m_noRescueLabel);
    HVR_BIND_MEMBER("m_crewPicNode", Node*, m_crewPicNode);
    // The layout numbers the slots from 1 and the arrays from 0, so m_rwdNode1 goes to index 0.
    // The three arrays must use the same shift, because initGoods fills icon and count of a slot
    // by one index.
    HVR_BIND_MEMBER("m_rwdNode1", Node*, m_rwdNode[0]);
    HVR_BIND_MEMBER("m_rwdNode2", Node*, m_rwdNode[1]);
    HVR_BIND_MEMBER("m_rwdNode3", Node*, m_rwdNode[2]);
    HVR_BIND_MEMBER("m_rwdPicNode1", Node*, m_rwdPicNode[0]);
    HVR_BIND_MEMBER("m_rwdPicNode2", Node*, m_rwdPicNode[1]);
    HVR_BIND_MEMBER("m_rwdPicNode3", Node*, m_rwdPicNode[2]);
    HVR_BIND_MEMBER("m_rwdNum1", HVRLabel*, m_rwdNum[0]);
    HVR_BIND_MEMBER("m_rwdNum2", HVRLabel*, m_rwdNum[1]);
    HVR_BIND_MEMBER("m_rwdNum3", HVRLabel*, m_rwdNum[2]);
    HVR_BIND_MEMBER("m_heroShadow", Sprite*, m_heroShadow);
    return false;
}
