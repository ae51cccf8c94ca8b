/*
 * Shows one general in a pop-up: the equipment worn, the summed effects of that equipment grouped
 * into titled sections, its total power, and the talent. The steps in init depend on their order,
 * because setData needs both the section effect ids and the nodes that loading the layout binds.
 * setData merges the item effects by name and passes each non-empty section to createPropretyTxt.
 * That method draws downwards from the shared m_cursor and leaves it below the section, so the
 * final cursor tells setData how far to stretch the panels. A touch outside the background removes
 * the dialog.
 */
#include "view/dialog/HVRMarchHeroInfoDlg.h"

#include <cmath>

#include "Ext/GUI/CCBLoadFile.h"
#include "Ext/GUI/HVRBindMember.h"
#include "Ext/GUI/HVRCommonUtilsVisual.h"
#include "Ext/GUI/HVRLabel.h"
#include "Ext/GUI/HVRTouchUtils.h"
#include "Ext/HVRCommonUtils.h"
#include "Ext/HVRLoadSprite.h"
#include "controller/HVRDialogController.h"
#include "controller/HVREQUMController.h"
#include "controller/HVRItemIcons.h"
#include "model/HVRGlobalData.h"
#include "model/HVRHeroInfo.h"
#include "model/HVRRecordHelpers.h"
#include "platform/Log.h"

using namespace engine;
namespace H = HVRRecordHelpers;

namespace {

constexpr int kSheets[] = {311, 312};
// The equipment posts shown in the six slots: weapon, helmet, clothes, trousers, shoes, jewellery.
constexpr int kPosts[HVRMarchHeroInfoDlg::kSlots] = {5, 1, 2, 3, 4, 6};
// Item records whose "effect" property lists the effect ids of a section. The index is the section
// number and must stay in step with kSectionLooks.
constexpr const char* kSectionItems[HVRMarchHeroInfoDlg::kSections] = {"12000100", "12000101", "12000102", "12000103"};
struct SectionLook {
    const char* icon;
    const char* title;
};
constexpr SectionLook kSectionLooks[HVRMarchHeroInfoDlg::kSections] = {{"hero_proprety_attack.png", "101209"},
                                                                      {"hero_proprety_produce.png", "101210"},
                                                                      {"hero_proprety_speed.png", "103602"},
                                                                      {"hero_proprety_collection.png", "115386"}};
constexpr const char* kPowerColour = "FFEEC77B";
constexpr const char* kValueColour = "ff70f02c";

// An empty sprite stands in for a missing frame, since the callers use the result without a null
// check.
Sprite* picture(const std::string& name) {
    Sprite* sprite = Sprite::createWithSpriteFrameName(name);
    return sprite ? sprite : Sprite::create();
}

// Splits a list at semicolons and drops empty pieces: "12;;15" gives "12" and "15", and an empty
// list gives no ids. The semicolon added at the end flushes the last id through the same branch as
// the others.
std::vector<std::string> splitIds(const std::string& list) {
    std::vector<std::string> ids;
    std::string id;
    for (char c : list + ";") {
        if (c != ';') {
            id += c;
            continue;
        }
        if (!id.empty()) ids.push_back(id);
        id.clear();
    }
    return ids;
}

}  // namespace

// A flag below 1 makes init take the picture sheets for this dialog; with any other value it
// neither loads nor releases them.
HVRMarchHeroInfoDlg::HVRMarchHeroInfoDlg(const std::string& generalId, int flag) : m_generalId(generalId), m_flag(flag) {}

HVRMarchHeroInfoDlg* HVRMarchHeroInfoDlg::create(const std::string& generalId, int flag) {
    auto* dialog = new (std::nothrow) HVRMarchHeroInfoDlg(generalId, flag);
    if (!dialog) return nullptr;
    return autoreleasedOrNull(dialog, dialog->init());
}

// Releases the sheets only if init took them, so loads and releases stay paired, even when init
// failed after taking them.
HVRMarchHeroInfoDlg::~HVRMarchHeroInfoDlg() {
    if (m_holdsSheets)
        for (int sheet : kSheets) HVRLoadSprite::doResourceByCommonIndex(sheet, false);
}

// The result is a reference, so an index out of range gets a static empty list that outlives the
// call.
const std::vector<HVRMarchHeroInfoDlg::EffectAndName>& HVRMarchHeroInfoDlg::getSection(int section) const {
    static const std::vector<EffectAndName> none;
    return section >= 0 && section < kSections ? m_sections[section] : none;
}

bool HVRMarchHeroInfoDlg::init() {
    if (!HVRBaseDialog::init()) return false;
    if (m_flag < 1 && !m_holdsSheets) {
        for (int sheet : kSheets) HVRLoadSprite::doResourceByCommonIndex(sheet, true);
        m_holdsSheets = true;
    }
    for (int section = 0; section < kSections; ++section)
        m_effectIds[section] = HVRCommonUtils::getPropById(kSectionItems[section], "effect");
    // Loading the layout fills the node members through onAssignCCBMemberVariable. Until then they
    // are null and setData would skip most of its work.
    if (!CCBLoadFile(kLayout, this, this)) return false;
    setContentSize(Director::getInstance()->getWinSize());
    if (m_talentTxt) m_talentTxt->setString(H::text("77004033"));
    if (m_equipTxt) m_equipTxt->setString(H::text("77004032"));
    setData();
    return true;
}

void HVRMarchHeroInfoDlg::setData() {
    const auto& heroes = HVRGlobalData::shared()->heroes;
    const auto found = heroes.find(m_generalId);
    // An id that is not in the table gives a default record, so the code below needs no separate
    // path for an unknown general.
    const HVRHeroInfo hero = found == heroes.end() ? HVRHeroInfo() : found->second;
    if (m_title) m_title->setString(hero.name);

    HVREQUMController* forge = HVREQUMController::getInstance();
    m_merged.clear();
    for (int slot = 0; slot < kSlots; ++slot) {
        // The slot is only the place on screen; kPosts turns it into the equipment post, so slot 0
        // asks for post 5. A slot without an item keeps what the layout shows there.
        HVREQUMinfo* item = forge->getEQUMListByHeroIdPos(m_generalId, kPosts[slot]);
        if (!item) continue;
        if (m_picNode[slot]) HVRCommonUtils::createEQUMIcon(item->uuid, m_picNode[slot].get(), 136, false, false);
        if (m_picBG[slot]) m_picBG[slot]->setSpriteFrame(HVRCommonUtils::getEQUMColorPng(std::to_string(item->itemId), true));
        const std::vector<std::pair<std::string, float>> shown = item->getShowEffect();
        // Only the first four effects of an item count. Equal names are added up across items: 1.5
        // on one and 2 on another become a single entry of 3.5.
        for (size_t i = 0; i < shown.size() && i < 4; ++i) {
            bool merged = false;
            for (EffectAndName& entry : m_merged)
                if (entry.name == shown[i].first) {
                    entry.value += shown[i].second;
                    merged = true;
                    break;
                }
            if (!merged) m_merged.push_back({shown[i].first, shown[i].second});
        }
    }

    if (m_totalPower) {
        m_totalPower->removeAllChildren();
        const std::string text = HVRCommonUtils::format("[color=%s]%s[/color] [color=%s]%d[/color]", kPowerColour,
                                                        H::text("105034").c_str(), kPowerColour,
                                                        forge->getEQUMTotalPowerByHeroId(m_generalId));
        Label* power = HVRCommonUtils::markupLabel(text, 24, 225);
        power->setAnchorPoint(Vec2(0.5f, 0.5f));
        m_totalPower->addChild(power);
    }

    // The cursor is a y offset inside m_txtNode and grows more negative as sections are added. It
    // must be reset before the loop, as each section starts where the last one ended.
    m_gap = 30;
    m_rowHeight = 40;
    m_cursor = -40;
    m_entryLabels.clear();
    for (int section = 0; section < kSections; ++section) {
        m_sections[section].clear();
        // Ids are matched to the merged effects through their names, so sections follow the order
        // of their id list. An effect whose name belongs to no listed id is not shown.
        for (const std::string& id : splitIds(m_effectIds[section])) {
            const std::string name = forge->getNameByEffectId(std::atoi(id.c_str()));
            if (name.empty()) continue;
            for (const EffectAndName& entry : m_merged)
                if (entry.name == name) m_sections[section].push_back(entry);
        }
        if (!m_sections[section].empty())
            createPropretyTxt(m_sections[section], kSectionLooks[section].icon, kSectionLooks[section].title);
    }

    if (m_infoList) {
        // The cursor is negative, so subtracting it adds height: a layout height of 100 with the
        // cursor at -160 and a gap of 30 gives 100 + 160 + 15 = 275. The growth is added to the
        // current size, so the result depends on the size the node has on entry.
        const int height = static_cast<int>(m_infoList->getContentSize().height - m_cursor + m_gap / 2.0f);
        const int width = static_cast<int>(m_infoList->getContentSize().width);
        m_infoList->setContentSize(Size(static_cast<float>(width), static_cast<float>(height)));
        // Moves the text origin to the new top edge, so that the negative offsets of the sections
        // run down inside the list.
        if (m_txtNode) m_txtNode->setPositionY(static_cast<float>(height));
        if (m_bg) {
            const Size bg = m_bg->getContentSize();
            m_bg->setPreferredSize(Size(bg.width, bg.height + m_gap / 2.0f - m_cursor + 60));
        }
        if (m_propretySpr) {
            const float line = m_xian9Spr ? m_xian9Spr->getContentSize().height : 0;
            m_propretySpr->setPreferredSize(Size(static_cast<float>(width), height - 70 - line));
        }
        // Raises the content by half of the added list height; with the cursor at -160 that is 175
        // * 0.5 = 87.5.
        if (m_mainNode) m_mainNode->setPositionY(m_mainNode->getPositionY() + (m_gap / 2.0f - m_cursor) * 0.5f);
    }

    // The talent block depends on the skill field alone. Without a skill the node is hidden and
    // the description cleared.
    if (!hero.skill.empty()) {
        if (m_talentNode[0]) m_talentNode[0]->setVisible(true);
        if (m_talentPicNode[0]) {
            Sprite* skill = picture(hero.icon2 + ".png");
            HVRCommonUtils::setSpriteMaxSize(skill, 108);
            m_talentPicNode[0]->addChild(skill);
        }
        if (m_talentDesc) m_talentDesc->setString(hero.desSkill);
    } else {
        if (m_talentNode[0]) m_talentNode[0]->setVisible(false);
        if (m_talentDesc) m_talentDesc->setString("");
    }
}

// Draws a title line and then the entries in two columns. With the cursor at -40 and three
// entries, the title sits at -85, the rows start at -110 and -150, and the cursor ends at -160.
// The caller leaves out empty sections, as even those would move the cursor.
void HVRMarchHeroInfoDlg::createPropretyTxt(const std::vector<EffectAndName>& entries, const char* icon, const char* titleKey) {
    if (!m_txtNode) return;
    const float y0 = static_cast<float>(m_cursor - m_gap - 15);
    Sprite* band = picture("new_level_bg.png");
    band->setFlippedX(true);
    band->setAnchorPoint(Vec2(0, 0.5f));
    m_txtNode->addChild(band);
    Sprite* mark = picture(icon);
    mark->setAnchorPoint(Vec2(0, 0.5f));
    mark->setPosition(Vec2(0, y0));
    m_txtNode->addChild(mark);
    const float iconWidth = mark->getContentSize().width;
    // The band starts at the middle of the icon, which was added after it and so is drawn on top.
    band->setPosition(Vec2(iconWidth * 0.5f, y0));
    if (HVRLabel* title = HVRLabel::create(H::text(titleKey), 24)) {
        title->setColor(Color3B(180, 127, 0));
        title->setHorizontalAlignment(TextHAlignment::CENTER);
        title->setAnchorPoint(Vec2(0, 0.5f));
        title->setPosition(Vec2(iconWidth + 10, y0));
        m_txtNode->addChild(title);
    }
    m_cursor -= 10;
    for (size_t i = 0; i < entries.size(); ++i) {
        const std::string value = HVRCommonUtils::format("%.2f", static_cast<double>(entries[i].value));
        const std::string coloured = HVRCommonUtils::format("[color=%s]%s[/color]", kValueColour, value.c_str());
        Label* label = HVRCommonUtils::markupLabel(H::textFromOne(entries[i].name, {coloured}), 20, 250);
        label->setAnchorPoint(Vec2(0, 1));
        label->setColor(Color3B(255, 238, 195));
        // Even indexes go left and odd ones right, so entry 3 is at x 260 in the second row. The
        // cast to int keeps the product with the negative row height signed.
        label->setPosition(Vec2(i % 2 == 0 ? 0.0f : 260.0f,
                                static_cast<float>(static_cast<int>(i / 2) * -m_rowHeight - 2 * m_gap + m_cursor)));
        m_txtNode->addChild(label);
        m_entryLabels.push_back(label);
    }
    // The integer division counts the rows below the first: one or two entries add none, three or
    // four add one row of 40. It must match the row formula above, or the next section would
    // overlap or drift away.
    m_cursor += (static_cast<int>(entries.size()) - 1) / 2 * -m_rowHeight - 2 * m_gap - 10;
}

void HVRMarchHeroInfoDlg::onEnter() {
    HVRBaseDialog::onEnter();
    setTouchEnabled(true);
}

void HVRMarchHeroInfoDlg::onExit() {
    setTouchEnabled(false);
    HVRBaseDialog::onExit();
}

// A touch on the background is not claimed and leaves the dialog open. Any other touch closes it,
// as does every touch when the layout gave no m_bg. No member is used after the removal.
bool HVRMarchHeroInfoDlg::onTouchBegan(Touch* touch, Event*) {
    if (m_bg && isTouchInside(m_bg.get(), touch)) return false;
    HVRDialogController::getInstance()->removeDialog(this, true);
    return true;
}

void HVRMarchHeroInfoDlg::onTouchMoved(Touch*, Event*) {}

void HVRMarchHeroInfoDlg::onTouchEnded(Touch*, Event*) {}

// Both resolvers return empty handlers, so the layout's controls trigger nothing here; closing
// goes through onTouchBegan.
SelectorResolver::MenuItemHandler HVRMarchHeroInfoDlg::onResolveCCBCCMenuItemSelector(Ref*, const std::string&) { return {}; }

SelectorResolver::ControlHandler HVRMarchHeroInfoDlg::onResolveCCBCCControlSelector(Ref*, const std::string&) { return {}; }

// The strings must match the member names in the layout. The layout numbers from 1 and the arrays
// from 0, so "m_picNode1" goes to m_picNode[0]. A name that matches nothing is logged and reported
// as not assigned.
bool HVRMarchHeroInfoDlg::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_infoList", Node*, m_infoList);
    HVR_BIND_MEMBER("m_bg", Scale9Sprite*, m_bg);
    HVR_BIND_MEMBER("m_xian9Spr", Scale9Sprite*, m_xian9Spr);
    HVR_BIND_MEMBER("m_bgNode", Node*, m_bgNode);
    HVR_BIND_MEMBER("m_title", HVRLabel*, m_title);
    HVR_BIND_MEMBER("m_picNode1", Node*, m_picNode[0]);
    HVR_BIND_MEMBER("m_picNode2", Node*, m_picNode[1]);
    HVR_BIND_MEMBER("m_picNode3", Node*, m_picNode[2]);
    HVR_BIND_MEMBER("m_picNode4", Node*, m_picNode[3]);
    HVR_BIND_MEMBER("m_picNode5", Node*, m_picNode[4]);
    HVR_BIND_MEMBER("m_picNode6", Node*, m_picNode[5]);
    HVR_BIND_MEMBER("m_picBG1", Sprite*, m_picBG[0]);
    HVR_BIND_MEMBER("m_picBG2", Sprite*, m_picBG[1]);
    HVR_BIND_MEMBER("m_picBG3", Sprite*, m_picBG[2]);
    HVR_BIND_MEMBER("m_picBG4", Sprite*, m_picBG[3]);
    HVR_BIND_MEMBER("m_picBG5", Sprite*, m_picBG[4]);
    HVR_BIND_MEMBER("m_picBG6", Sprite*, m_picBG[5]);
    HVR_BIND_MEMBER("m_talentNode1", Node*, m_talentNode[0]);
    HVR_BIND_MEMBER("m_talentNode2", Node*, m_talentNode[1]);
    HVR_BIND_MEMBER("m_talentNode3", Node*, m_talentNode[2]);
    HVR_BIND_MEMBER("m_talentPicNode1", Node*, m_talentPicNode[0]);
    HVR_BIND_MEMBER("m_talentPicNode2", Node*, m_talentPicNode[1]);
    HVR_BIND_MEMBER("m_talentPicNode3", Node*, m_talentPicNode[2]);
    HVR_BIND_MEMBER("m_txtNode", Node*, m_txtNode);
    HVR_BIND_MEMBER("m_equipTxt", HVRLabel*, m_equipTxt);
    HVR_BIND_MEMBER("m_talentTxt", HVRLabel*, m_talentTxt);
    HVR_BIND_MEMBER("m_talentDesc", HVRLabel*, m_talentDesc);
    HVR_BIND_MEMBER("m_totalPower", Node*, m_totalPower);
    HVR_BIND_MEMBER("m_mainNode", Node*, m_mainNode);
    HVR_BIND_MEMBER("m_propretySpr", Scale9Sprite*, m_propretySpr);
    logMessage("Classes/view/dialog/HVRMarchHeroInfoDlg: no member %s (line %d)", memberName.c_str(), __LINE__);
    return false;
}
