/*
 * Builds the screen that splits one resource's hourly income into its sources and lists the
 * buildings behind it. HVRMainCityMoreDlg::updateInfo reads the city data, then fills the scroll
 * container from the bottom up, because y is 0 at the bottom and everything above the building
 * rows shifts with their number. The effect percentage it fetches is handed to each TmpBuildCell,
 * which looks up its own building record and works out its own share. The dialog and its three
 * cell types get their labels and nodes during CCBLoadFile, through onAssignCCBMemberVariable, so
 * none of those members may be used before that call. The dialog also holds two sprite sheets,
 * given back once by cleanup or the destructor.
 */
#include "view/dialog/building/HVRMainCityMoreDlg.h"

#include <algorithm>
#include <cstdlib>

#include "Ext/GUI/CCBLoadFile.h"
#include "Ext/GUI/HVRBindMember.h"
#include "Ext/GUI/HVRCommonUtilsVisual.h"
#include "Ext/GUI/HVRLabel.h"
#include "Ext/HVRCommonUtils.h"
#include "Ext/HVRLoadSprite.h"
#include "Ext/HVRNumberText.h"
#include "controller/HVRBuildingController.h"
#include "controller/HVRCitySeam.h"
#include "controller/HVRDialogController.h"
#include "controller/HVRGeneralManager.h"
#include "model/HVRGlobalData.h"
#include "model/HVRRecordHelpers.h"
#include "view/dialog/HVRCityIncome.h"
#include "view/dialog/building/HVRMainCityDlg.h"

using namespace engine;
namespace H = HVRRecordHelpers;
namespace I = HVRCityIncome;

namespace {

// The loading loop in init and both release loops walk this one array, which keeps loads and
// releases paired when an entry is added or removed.
constexpr int kSheets[2] = {504, 7};

// The breakdown's figures of a kind: the title part appended to "104907_1", the building type and
// the effect number.
struct KindRow {
    // Null for a kind without a resource; updateInfo then leaves the title at its first part.
    const char* titlePart;
    // Compared with a building key divided by 1000.
    int type;
    // The same number is used for the total effect, the VIP part and the generals' part, so the
    // three can be subtracted from each other.
    int effect;
};
// Kinds outside 0 to 3 still get building type 415000, the one food uses, so the dialog lists
// those buildings even when it has no resource figures to show.
KindRow kindRow(int kind) {
    switch (kind) {
        case 0: return {"102011", 413000, 50};
        case 1: return {"102010", 412000, 51};
        case 2: return {"102012", 414000, 52};
        case 3: return {"102013", 415000, 53};
        default: return {nullptr, 415000, 0};
    }
}

// A layout may leave a node unbound, so null is accepted and ignored.
void showNode(Node* node, bool visible) {
    if (node) node->setVisible(visible);
}

// The x of `label` := the x of `after` minus its width times its base x scale.
void placeBefore(Node* label, HVRLabel* after) {
    // Set the text of `after` first, since its width decides the result: with `after` at x 200, 60
    // wide and a base scale of 0.5, `label` lands at 170. If either is null nothing moves.
    if (!label || !after) return;
    label->setPositionX(after->getPositionX() - after->getContentSize().width * after->getOriginScaleX());
}

// The x of `label` := the x of `before` plus its width times its base x scale.
void placeAfter(Node* label, HVRLabel* before) {
    // The mirror case, with the same need for `before` to have its final text and position: at x
    // 100, 80 wide and scale 1 it puts `label` at 180.
    if (!label || !before) return;
    label->setPositionX(before->getPositionX() + before->getContentSize().width * before->getOriginScaleX());
}

// Output text of a building, stored as parameter 1. A record without that parameter gives an empty
// text; find is used because the record is const and must not gain an entry.
std::string paraText(const HVRFunBuildInfo& record) {
    const auto found = record.paraTexts.find(1);
    return found == record.paraTexts.end() ? std::string() : found->second;
}

std::string levelText(int level) { return H::text("102272", {std::to_string(level)}); }

}  // namespace

// --- TmpBuildCell ---

TmpBuildCell* TmpBuildCell::create(int buildingKey, float effectValue) {
    auto* cell = new (std::nothrow) TmpBuildCell();
    if (!cell) return nullptr;
    return autoreleasedOrNull(cell, cell->init(buildingKey, effectValue));
}

// Fills just one of three alternative node groups. An upgrade or any other non-idle state wins
// over a running boost, and a boost wins over the plain view, so a building that is both upgrading
// and boosted shows its upgrade.
bool TmpBuildCell::init(int buildingKey, float effect) {
    if (!CCIFTouchNode::init()) return false;
    m_buildingKey = buildingKey;
    if (!CCBLoadFile(kLayout, this, this)) return false;
    // All three groups start hidden whatever the layout says; the branch taken below shows its own
    // group as its last step.
    showNode(m_normalNode.get(), false);
    showNode(m_upNode.get(), false);
    showNode(m_effNode.get(), false);

    HVRBuildingController* city = HVRBuildingController::getInstance();
    // A key the city does not have falls back to a default record, so the row is still built
    // instead of failing.
    const HVRFunBuildInfo record = city->hasBuilding(buildingKey) ? city->getFunbuildById(buildingKey) : HVRFunBuildInfo();
    const int para = I::paraValue(record);
    const std::string unit = H::text("102201");
    if (m_iconNode) {
        // The picture depends on the art style in use: a record picture "a" with style 2 gives
        // "a_2.png".
        const std::string picture = record.pic + "_" + std::to_string(HVRGlobalData::shared()->artStyle) + ".png";
        if (Sprite* sprite = HVRLoadSprite::createSprite(picture)) {
            HVRCommonUtils::setSpriteMaxSize(sprite, 105, false);
            m_iconNode->addChild(sprite);
        }
    }

    if (record.state != FUN_BUILD_IDLE) {
        setLabelText(m_curLvLabel.get(), levelText(record.level));
        // The sum is made in 64 bits and clamped, so the highest int level cannot overflow.
        setLabelText(m_nextLvLabel.get(), "->" + levelText(H::clampInt(static_cast<int64_t>(record.level) + 1)));
        setLabelText(m_curValueLabel.get(), paraText(record));
        // Only the first comma-separated value is shown: "120,300" becomes "->120". Without any
        // value the arrow stands alone, and the check keeps front() from being called on an empty
        // vector.
        const std::vector<std::string> next = H::split(record.nextLevelParas, ",");
        setLabelText(m_nextValueLabel.get(), "->" + (next.empty() ? std::string() : next.front()));
        if (m_iconNode)
            if (Sprite* up = HVRLoadSprite::createSprite("icon_build_up_2.png")) {
                up->setPosition(-70, 0);
                m_iconNode->addChild(up);
            }
        showNode(m_upNode.get(), true);
    } else if (I::boostRuns(record, HVRGlobalData::shared()->getWorldTime())) {
        setLabelText(m_efflvLabel.get(), levelText(record.level));
        const int amount = I::boostShare(para, effect);
        // m_tmp1Label gives way to the boost amount; when the share is 0 or less, it stays visible
        // and the amount label keeps its layout text.
        if (amount > 0) {
            setLabelText(m_effValue2Label.get(), "+" + std::to_string(amount));
            showNode(m_tmp1Label.get(), false);
        }
        setLabelText(m_effValueLabel.get(), paraText(record));
        setLabelText(m_hLabel.get(), unit);
        // Must follow the text changes above, because the position comes from the width of the
        // amount label.
        placeBefore(m_effValueLabel.get(), m_effValue2Label.get());
        if (m_iconNode) {
            Sprite* gain = Sprite::create();
            HVRCommonUtils::makeEffectSpr(gain, "Gain_%d.png", 16, 0.1f, 0);
            gain->setScale(2);
            gain->setPosition(-90, -70);
            gain->setOpacity(175);
            m_iconNode->addChild(gain);
        }
        showNode(m_effNode.get(), true);
    } else {
        setLabelText(m_lvLabel.get(), levelText(record.level));
        const int amount = I::effectBonus(para, effect);
        setLabelText(m_valueAddLabel.get(), amount > 0 ? "+" + std::to_string(amount) : std::string());
        setLabelText(m_addHLabel.get(), unit);
        setLabelText(m_valueLabel.get(), paraText(record));
        // As in the boost branch, the amount has to be set before the output is placed to its
        // left.
        placeBefore(m_valueLabel.get(), m_valueAddLabel.get());
        showNode(m_normalNode.get(), true);
    }
    return true;
}

// Null both for an unknown name and for a member that is not a label, such as m_bg.
HVRLabel* TmpBuildCell::getLabel(const std::string& member) const { return dynamic_cast<HVRLabel*>(getMember(member)); }

// Looks members up by the names used in the layout. This table is separate from the bindings in
// onAssignCCBMemberVariable, so a new member has to be entered in both to be found here.
Node* TmpBuildCell::getMember(const std::string& member) const {
    const std::pair<const char*, Node*> members[] = {
        {"m_normalNode", m_normalNode.get()},       {"m_upNode", m_upNode.get()},
        {"m_effNode", m_effNode.get()},             {"m_iconNode", m_iconNode.get()},
        {"m_lvLabel", m_lvLabel.get()},             {"m_valueLabel", m_valueLabel.get()},
        {"m_valueAddLabel", m_valueAddLabel.get()}, {"m_addHLabel", m_addHLabel.get()},
        {"m_curLvLabel", m_curLvLabel.get()},       {"m_nextLvLabel", m_nextLvLabel.get()},
        {"m_curValueLabel", m_curValueLabel.get()}, {"m_nextValueLabel", m_nextValueLabel.get()},
        {"m_efflvLabel", m_efflvLabel.get()},       {"m_effValueLabel", m_effValueLabel.get()},
        {"m_effValue2Label", m_effValue2Label.get()}, {"m_tmp1Label", m_tmp1Label.get()},
        {"m_hLabel", m_hLabel.get()},               {"m_bg", m_bg.get()},
    };
    for (const auto& entry : members)
        if (member == entry.first) return entry.second;
    return nullptr;
}

bool TmpBuildCell::onTouchBegan(Touch* touch, Event*) {
    // A row scrolled out of the list area still has a position on screen, so the touch must lie
    // inside both the list area and the row's background. Until setTouchNode has been called the
    // row refuses every touch.
    if (!m_touchNode || !isTouchInside(m_touchNode, touch) || !isTouchInside(m_bg.get(), touch)) return false;
    m_touchStartY = H::truncToInt(touch->getLocation().y);
    return true;
}

void TmpBuildCell::onTouchEnded(Touch* touch, Event*) {
    // Tells a tap from a scroll by vertical movement alone. A touch from y 300.9 to 319.5 is
    // compared as 300 and 319, a move of 19, and still counts; one ending at 320 does not. The
    // subtraction is done in 64 bits so that it cannot overflow.
    if (std::abs(static_cast<int64_t>(H::truncToInt(touch->getLocation().y)) - m_touchStartY) > kTapSlack) return;
    HVRCitySeam* city = HVRCitySeam::current();
    // With no current city nothing happens and the dialogs stay open.
    if (!city) return;
    HVRSafeObject<TmpBuildCell> keep(this);  // closing every dialog releases the row
    city->onMoveToBuildAndPlay(m_buildingKey, true);
    HVRDialogController::getInstance()->removeAllDialog();
}

void TmpBuildCell::onEnter() {
    CCIFTouchNode::onEnter();
    // Touches are enabled only between onEnter and onExit, so a row that is off the stage does not
    // react.
    setTouchEnabled(true);
}

void TmpBuildCell::onExit() {
    setTouchEnabled(false);
    CCIFTouchNode::onExit();
}

SelectorResolver::MenuItemHandler TmpBuildCell::onResolveCCBCCMenuItemSelector(Ref*, const std::string&) { return {}; }

SelectorResolver::ControlHandler TmpBuildCell::onResolveCCBCCControlSelector(Ref*, const std::string&) { return {}; }

// Called for the named nodes while CCBLoadFile runs. The strings must match the layout's variable
// names exactly; a name that matches none of them ends in false.
bool TmpBuildCell::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_normalNode", Node*, m_normalNode);
    HVR_BIND_MEMBER("m_upNode", Node*, m_upNode);
    HVR_BIND_MEMBER("m_effNode", Node*, m_effNode);
    HVR_BIND_MEMBER("m_iconNode", Node*, m_iconNode);
    HVR_BIND_MEMBER("m_lvLabel", HVRLabel*, m_lvLabel);
    HVR_BIND_MEMBER("m_valueLabel", HVRLabel*, m_valueLabel);
    HVR_BIND_MEMBER("m_valueAddLabel", HVRLabel*, m_valueAddLabel);
    HVR_BIND_MEMBER("m_addHLabel", HVRLabel*, m_addHLabel);
    HVR_BIND_MEMBER("m_curLvLabel", HVRLabel*, m_curLvLabel);
    HVR_BIND_MEMBER("m_nextLvLabel", HVRLabel*, m_nextLvLabel);
    HVR_BIND_MEMBER("m_curValueLabel", HVRLabel*, m_curValueLabel);
    HVR_BIND_MEMBER("m_nextValueLabel", HVRLabel*, m_nextValueLabel);
    HVR_BIND_MEMBER("m_efflvLabel", HVRLabel*, m_efflvLabel);
    HVR_BIND_MEMBER("m_effValueLabel", HVRLabel*, m_effValueLabel);
    HVR_BIND_MEMBER("m_effValue2Label", HVRLabel*, m_effValue2Label);
    HVR_BIND_MEMBER("m_tmp1Label", HVRLabel*, m_tmp1Label);
    HVR_BIND_MEMBER("m_hLabel", HVRLabel*, m_hLabel);
    HVR_BIND_MEMBER("m_bg", Node*, m_bg);
    return false;
}

// --- TmpMsgCell ---

TmpMsgCell* TmpMsgCell::create(const std::string& title, const std::string& value) {
    auto* cell = new (std::nothrow) TmpMsgCell();
    if (!cell) return nullptr;
    return autoreleasedOrNull(cell, cell->init(title, value));
}

bool TmpMsgCell::init(const std::string& title, const std::string& value) {
    // The checks run in order: the layout is loaded only once the base node is initialised, and
    // the labels are filled only once the layout is there.
    if (!Node::init() || !CCBLoadFile(kLayout, this, this)) return false;
    setLabelText(m_msg1Label.get(), title);
    setLabelText(m_msg2Label.get(), value);
    return true;
}

SelectorResolver::MenuItemHandler TmpMsgCell::onResolveCCBCCMenuItemSelector(Ref*, const std::string&) { return {}; }

SelectorResolver::ControlHandler TmpMsgCell::onResolveCCBCCControlSelector(Ref*, const std::string&) { return {}; }

bool TmpMsgCell::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_msg1Label", HVRLabel*, m_msg1Label);
    HVR_BIND_MEMBER("m_msg2Label", HVRLabel*, m_msg2Label);
    return false;
}

// --- ResMoreInfoCell ---

ResMoreInfoCell* ResMoreInfoCell::create(int kind, const std::string& text, int base, int bonus) {
    auto* cell = new (std::nothrow) ResMoreInfoCell();
    if (!cell) return nullptr;
    return autoreleasedOrNull(cell, cell->init(kind, text, base, bonus));
}

// The value shown is the sum of `base` and `bonus`, so the caller must pass the bonus alone, not a
// total that already contains the base. With base 1000 and bonus 250 the row reads 1250.
bool ResMoreInfoCell::init(int kind, const std::string&, int base, int bonus) {
    if (!Node::init() || !CCBLoadFile(kLayout, this, this)) return false;
    setLabelText(m_nameLabel.get(), H::text("102134", {HVRCommonUtils::getResourceNameByType(kind)}));
    const std::string icon = HVRCommonUtils::getResourceIconByType(kind);
    // The frame is looked up first because the sprite made from it is used below without a null
    // check.
    if (m_picNode && !icon.empty() && HVRLoadSprite::getSF(icon)) {
        Sprite* sprite = HVRLoadSprite::createSprite(icon);
        HVRCommonUtils::setSpriteMaxSize(sprite, 80, true);
        m_picNode->addChild(sprite);
    }
    // Two large ints can exceed the int range, so they are added in 64 bits and clamped.
    setLabelText(m_valueLabel.get(), std::to_string(H::clampInt(static_cast<int64_t>(base) + bonus)));
    setLabelText(m_effLabel.get(), "");
    setLabelText(m_hLabel.get(), H::text("102201"));
    // The order of these two calls matters: the unit is placed from the effect label, which must
    // already have moved behind the value.
    placeAfter(m_effLabel.get(), m_valueLabel.get());
    placeAfter(m_hLabel.get(), m_effLabel.get());
    return true;
}

SelectorResolver::MenuItemHandler ResMoreInfoCell::onResolveCCBCCMenuItemSelector(Ref*, const std::string&) {
    return {};
}

SelectorResolver::ControlHandler ResMoreInfoCell::onResolveCCBCCControlSelector(Ref*, const std::string&) {
    return {};
}

bool ResMoreInfoCell::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_nameLabel", HVRLabel*, m_nameLabel);
    HVR_BIND_MEMBER("m_valueLabel", HVRLabel*, m_valueLabel);
    HVR_BIND_MEMBER("m_effLabel", HVRLabel*, m_effLabel);
    HVR_BIND_MEMBER("m_hLabel", HVRLabel*, m_hLabel);
    HVR_BIND_MEMBER("m_picNode", Node*, m_picNode);
    return false;
}

// --- HVRMainCityMoreDlg ---

HVRMainCityMoreDlg* HVRMainCityMoreDlg::create(int buildingKey, int kind) {
    auto* dialog = new (std::nothrow) HVRMainCityMoreDlg();
    if (!dialog) return nullptr;
    return autoreleasedOrNull(dialog, dialog->init(buildingKey, kind));
}

// Order matters here: the layout binds m_infoList, the list is stretched, the scroll view takes
// the stretched size, and only then can updateInfo run, since it uses the scroll view's container
// without a check.
bool HVRMainCityMoreDlg::init(int buildingKey, int kind) {
    if (!HVRBaseDialog::init()) return false;
    m_buildingKey = buildingKey;
    m_kind = kind;
    for (int sheet : kSheets) HVRLoadSprite::doResourceByCommonIndex(sheet, true);
    // From here on a failing init is covered as well: the destructor sees the flag and releases
    // the sheets. If the base init fails, the flag is still false and nothing is released.
    m_sheetsLoaded = true;
    Node* root = CCBLoadFile(kLayout, this, this);
    if (!root) return false;
    setContentSize(root->getContentSize());
    // The list and the background grow by the same extra height, which keeps the frame around the
    // list intact.
    const float extra = getExtendHeight();
    if (m_infoList) {
        const Size size = m_infoList->getContentSize();
        m_infoList->setContentSize(Size(size.width, size.height + extra));
    }
    m_scrollView = ScrollView::create(m_infoList ? m_infoList->getContentSize() : Size());
    m_scrollView->setDirection(ScrollView::Direction::VERTICAL);
    if (m_infoList) m_infoList->addChild(m_scrollView.get());
    if (mm_bg) {
        const Size size = mm_bg->getPreferredSize();
        mm_bg->setPreferredSize(Size(size.width, size.height + extra));
    }
    updateInfo();
    return true;
}

HVRMainCityMoreDlg::~HVRMainCityMoreDlg() {
    if (m_sheetsLoaded)
        for (int sheet : kSheets) HVRLoadSprite::doResourceByCommonIndex(sheet, false);
}

void HVRMainCityMoreDlg::cleanup() {
    if (m_sheetsLoaded)
        for (int sheet : kSheets) HVRLoadSprite::doResourceByCommonIndex(sheet, false);
    // Clearing the flag stops the destructor, or a second cleanup, from releasing the sheets
    // again.
    m_sheetsLoaded = false;
    HVRBaseDialog::cleanup();
}

// Empties the container and rebuilds it whole. Heights follow from the row count n: rows fill 0 to
// 100 * n, then come the header, the title strip, the text lines and the summary.
void HVRMainCityMoreDlg::updateInfo() {
    Node* container = m_scrollView->getContainer();
    container->removeAllChildren();
    const KindRow row = kindRow(m_kind);
    m_title = H::text("104907_1") + (row.titlePart ? H::text(row.titlePart) : std::string());
    // The base is looked up only for the four resource kinds; other kinds count as 0.
    const int base = m_kind >= 0 && m_kind < 4 ? I::hourlyBase(m_kind) : 0;
    const float effect = HVRCommonUtils::getEffectValueByNum(row.effect, true);
    const float vip = HVRCommonUtils::getVipEffectValueByNum(row.effect);
    const float generals = HVRGeneralManager::getInstance()->getValueByEffect(row.effect);

    int boost = 0;
    // Cleared because the loop below appends; a second call would otherwise list each building
    // twice.
    m_buildings.clear();
    const int now = HVRGlobalData::shared()->getWorldTime();
    // Turns a percentage into a multiplier: an effect of 25 gives 1.25, so a boosted building's
    // extra output includes the effect bonus.
    const double factor = static_cast<double>(effect) / 100 + 1;
    for (const auto& entry : HVRGlobalData::shared()->buildings) {
        // Integer division strips the last three digits: key 415000011 gives 415000 and belongs to
        // kind 3.
        if (entry.first / 1000 != row.type) continue;
        // The running sum is cut to an int after each building, not once at the end. Three boosted
        // buildings of 103 at 25 percent add 128.75 each and give 128, 256 and 384, where a single
        // cut would give 386.
        if (I::boostRuns(entry.second, now)) boost = H::truncToInt(boost + I::paraValue(entry.second) * factor);
        m_buildings.emplace_back(entry.first, entry.second.level);
    }
    // The stable sort keeps buildings of equal level in the order the loop met them, so the list
    // does not depend on how the sort breaks ties.
    std::stable_sort(m_buildings.begin(), m_buildings.end(),
                     [](const std::pair<int, int>& a, const std::pair<int, int>& b) { return a.second > b.second; });

    const int n = static_cast<int>(m_buildings.size());
    int k = 0;
    // Walks the list backwards because row 0 sits at the bottom: the lowest level is placed first
    // and the highest ends on top.
    for (auto it = m_buildings.rbegin(); it != m_buildings.rend(); ++it, ++k) {
        TmpBuildCell* cell = TmpBuildCell::create(it->first, effect);
        // The loop still advances k, so a row that cannot be created leaves a gap and the others
        // keep their places; the header height uses n and is not affected.
        if (!cell) continue;
        // Needed for taps, since a row without a list area accepts none.
        cell->setTouchNode(m_infoList.get());
        cell->setPosition(0, static_cast<float>(kRowStep * k));
        container->addChild(cell);
    }
    const float top = static_cast<float>(kRowStep) * static_cast<float>(n);

    m_header = HVRLoadSprite::createScale9Sprite("cell_bg_6.png");
    m_header->setPreferredSize(Size(620, 45));
    m_header->setAnchorPoint(Vec2(0.5f, 0));
    m_header->setPosition(10, top + 2);
    container->addChild(m_header.get(), -1);
    HVRLabel* heading = HVRLabel::create(H::text("110127"), 20);
    heading->setAnchorPoint(Vec2(0, 0.5f));
    heading->setPosition(30, 23);
    m_header->addChild(heading);
    m_headerCount = HVRLabel::create(CC_CMDITOA(n), 20);
    m_headerCount->setAnchorPoint(Vec2(0, 0.5f));
    // Follows the heading's real width, so the count stays behind it whatever the length of the
    // translated text.
    m_headerCount->setPosition(heading->getContentSize().width + 30, 23);
    m_header->addChild(m_headerCount.get());
    HVRLabel* output = HVRLabel::create(H::text("102203"), 20);
    output->setAnchorPoint(Vec2(0.5f, 0.5f));
    output->setPosition(535, 23);
    m_header->addChild(output);

    Scale9Sprite* strip = HVRLoadSprite::createScale9Sprite("title_blue_1.png");
    strip->setPreferredSize(Size(640, 60));
    strip->setAnchorPoint(Vec2(0.5f, 0));
    strip->setPosition(0, top + 49);
    container->addChild(strip, -1);
    HVRLabel* title = HVRLabel::create(m_title, 24);
    title->setAnchorPoint(Vec2(0.5f, 0.5f));
    title->setPosition(320, 30);
    title->setColor(Color3B(71, 229, 221));
    strip->addChild(title);

    // Everything on top of the base: boosts plus the effect percentage. With base 1000, effect 25
    // and boost 300 this is 550, and the summary, which adds the base, shows 1550.
    const float total = static_cast<float>(static_cast<double>(boost) + static_cast<float>(base) * effect / 100);
    Scale9Sprite* panel = HVRLoadSprite::createScale9Sprite("cell_bg_6.png");
    panel->setAnchorPoint(Vec2(0.5f, 1));
    panel->setPosition(10, top + 124);
    container->addChild(panel, -1);

    float contentTop = top + 124;
    if (m_kind != -1) {
        const std::string unit = H::text("102201");
        const float b = static_cast<float>(base);
        // Listed from the bottom line to the top one, so the base comes last here and appears
        // first on screen. VIP and generals are parts of the whole effect and are subtracted to
        // get the remaining bonus: base 1000, effect 25, VIP 10 and generals 5 give 100, 50 and a
        // rest of 100. Each line is truncated on its own, so the parts can add up to slightly less
        // than the total.
        const std::pair<const char*, int> lines[] = {
            {"102300", H::truncToInt(static_cast<float>(boost))},
            {"102109", H::truncToInt(b * generals / 100)},
            {"102175", H::truncToInt(b * (effect - vip - generals) / 100)},
            {"102189", H::truncToInt(b * vip / 100)},
            {"102190", H::truncToInt(total)},
            {"102304", base},
        };
        float y = top + 124;
        for (const auto& line : lines) {
            if (TmpMsgCell* cell = TmpMsgCell::create(H::text(line.first), CC_CMDITOA(line.second) + unit)) {
                cell->setPosition(0, y);
                container->addChild(cell);
            }
            y += 50;
        }
        // The lines start at top + 124 and take six steps of 50, which gives 424. Adding or
        // removing a line means changing this number too, or the summary overlaps the lines or
        // leaves a gap.
        contentTop = top + 424;
        panel->setPreferredSize(Size(620, 300));
    } else {
        panel->setPreferredSize(Size(620, 0));
    }
    if (ResMoreInfoCell* summary = ResMoreInfoCell::create(m_kind, "", base, H::truncToInt(total))) {
        summary->setPosition(0, contentTop + 10);
        container->addChild(summary);
    }
    const Size list = m_infoList ? m_infoList->getContentSize() : Size();
    // The 115 points above contentTop make room for the summary row, which starts 10 points up.
    m_scrollView->setContainerSize(Size(list.width, contentTop + 115));
    // Starts the view at the upper end of the content. With a container 839 high in a list of 700
    // the offset is -139, which lines up both upper edges.
    m_scrollView->setContentOffset(Vec2(0, list.height - (contentTop + 115)), false);
}

std::vector<TmpMsgCell*> HVRMainCityMoreDlg::getLines() const {
    std::vector<TmpMsgCell*> lines;
    for (Node* child : m_scrollView->getContainer()->getChildren())
        if (auto* line = dynamic_cast<TmpMsgCell*>(child)) lines.push_back(line);
    // updateInfo adds the lines from the bottom up, so they are sorted by height to return the top
    // one first.
    std::sort(lines.begin(), lines.end(), [](Node* a, Node* b) { return a->getPositionY() > b->getPositionY(); });
    return lines;
}

// Null when the summary row could not be created.
ResMoreInfoCell* HVRMainCityMoreDlg::getSummary() const {
    for (Node* child : m_scrollView->getContainer()->getChildren())
        if (auto* summary = dynamic_cast<ResMoreInfoCell*>(child)) return summary;
    return nullptr;
}

// Rows come in the container's child order without sorting. updateInfo adds the lowest level
// first, so do not pair this list index by index with getBuildings, which starts at the highest.
std::vector<TmpBuildCell*> HVRMainCityMoreDlg::getBuildingRows() const {
    std::vector<TmpBuildCell*> rows;
    for (Node* child : m_scrollView->getContainer()->getChildren())
        if (auto* row = dynamic_cast<TmpBuildCell*>(child)) rows.push_back(row);
    return rows;
}

void HVRMainCityMoreDlg::doWhenClose() {
    if (getCloseKind() != CloseKind::Back) return;
    HVRDialogController* dialogs = HVRDialogController::getInstance();
    // The main city dialog this one was opened from comes back by itself.
    if (dynamic_cast<HVRMainCityDlg*>(dialogs->getCurrentDialog()) || dynamic_cast<HVRMainCityDlg*>(dialogs->getGoBackTop()))
        return;
    // Opens the dialog for the main building's key, not for m_buildingKey. If it cannot be
    // created, nothing is opened.
    if (HVRMainCityDlg* dialog = HVRMainCityDlg::create(HVRBuildingController::kMainBuildingKey))
        dialogs->addDialogInView(dialog, true, false, false);
}

SelectorResolver::MenuItemHandler HVRMainCityMoreDlg::onResolveCCBCCMenuItemSelector(Ref*, const std::string&) {
    return {};
}

SelectorResolver::ControlHandler HVRMainCityMoreDlg::onResolveCCBCCControlSelector(Ref*, const std::string&) {
    return {};
}

// updateInfo and init accept a layout without m_infoList or mm_bg; the other two nodes are only
// bound here.
bool HVRMainCityMoreDlg::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_infoList", Node*, m_infoList);
    HVR_BIND_MEMBER("mm_bg", Scale9Sprite*, mm_bg);
    HVR_BIND_MEMBER("m_bgNode", Node*, m_bgNode);
    HVR_BIND_MEMBER("m_infoTotalNode", Node*, m_infoTotalNode);
    return false;
}
