/*
 * Supplies the parts in which this training view differs from its base dialog. A table of layout
 * rows pairs a member name with the kind of node expected there; the binder checks incoming nodes
 * against it and stores them by name, and the later steps fetch them by the same names. The texts,
 * figures and bars are then written into those nodes from the unit's record and the shared stat
 * maxima. The info button passes the current unit on to HVRSoldierInfoDlg.
 */
#include "view/dialog/soldier/HVRProduceSoldierDlgNew.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "Ext/GUI/HVRBindMember.h"
#include "Ext/GUI/HVRLabel.h"
#include "Ext/HVRCommonUtils.h"
#include "Ext/HVRLoadSprite.h"
#include "Ext/HVRNumberText.h"
#include "Ext/HVRSingleton.h"
#include "controller/HVRDialogController.h"
#include "model/HVRArmyInfo.h"
#include "model/HVRGlobalData.h"
#include "model/HVRRecordHelpers.h"
#include "view/HVRGameUI.h"
#include "view/dialog/soldier/HVRSoldierInfoDlg.h"

using namespace engine;
namespace H = HVRRecordHelpers;

namespace {

// The node class a row expects. fits() turns it into a cast; Node accepts whatever is not null.
enum class Kind { Node, Label, Button, Sprite, Scale9 };

struct NewRow {
    std::string name;
    Kind kind;
};

// The members of the layout "QELProductionSoldierViewNew", the figure rows n = 1 to 8 last.
const std::vector<NewRow>& newLayoutRows() {
    // Built on the first call and shared by later ones, so the reference handed out stays valid.
    static const std::vector<NewRow> rows = [] {
        std::vector<NewRow> list;
        for (const char* name : {"m_soldierNode", "m_soldierIconNode", "m_particleNode", "m_bottomNodeAll",
                                 "m_resNode", "m_makeResNode", "m_woodNode", "m_foodNode", "m_ironNode",
                                 "m_stoneNode", "m_sliderNode", "m_useEditNode", "m_bottomNode", "m_cdBarNode",
                                 "m_arcNode", "m_have", "m_hs_bg"})
            list.push_back({name, Kind::Node});
        for (const char* name : {"m_fortHelpBtn", "m_immediateBtn", "m_trainBtn", "m_clearCDBtn", "m_infoBtn"})
            list.push_back({name, Kind::Button});
        for (const char* name : {"m_fortLimitTxt", "m_woodTxt", "m_useWoodTxt", "m_foodTxt", "m_useFoodTxt",
                                 "m_ironTxt", "m_useIronTxt", "m_stoneTxt", "m_useStoneTxt", "m_lockTxt",
                                 "m_btnTitle1", "m_btnUseGoldTxt", "m_timeTxt", "m_nameText", "m_timeText",
                                 "m_cdGoldTxt", "m_cdBtnTxt", "m_numValueTxt", "m_numTxt", "m_numValueTxt2",
                                 "m_nameLabel"})
            list.push_back({name, Kind::Label});
        list.push_back({"m_progrossBar", Kind::Sprite});
        list.push_back({"m_progressBG", Kind::Scale9});
        list.push_back({"m_typeicon", Kind::Sprite});
        // n = 1 adds m_attrNode1, m_attr_name1, m_attr_num1 and m_attrBar1. fillFigures builds its
        // names from the same constant, so the two loops must keep the same numbering.
        for (int n = 1; n <= HVRProduceSoldierDlgNew::kFigureRows; ++n) {
            list.push_back({"m_attrNode" + std::to_string(n), Kind::Node});
            list.push_back({"m_attr_name" + std::to_string(n), Kind::Label});
            list.push_back({"m_attr_num" + std::to_string(n), Kind::Label});
            list.push_back({"m_attrBar" + std::to_string(n), Kind::Sprite});
        }
        return list;
    }();
    return rows;
}

// A null node fits no kind, because a dynamic_cast of null gives null.
bool fits(Kind kind, Node* node) {
    switch (kind) {
        case Kind::Node: return node != nullptr;
        case Kind::Label: return dynamic_cast<HVRLabel*>(node) != nullptr;
        case Kind::Button: return dynamic_cast<ControlButton*>(node) != nullptr;
        case Kind::Sprite: return dynamic_cast<Sprite*>(node) != nullptr;
        case Kind::Scale9: return dynamic_cast<Scale9Sprite*>(node) != nullptr;
    }
    return false;
}

// The format must take exactly one double: "%.2f" with 1.5 gives "1.50". Text beyond 47 characters
// is cut by snprintf.
std::string formatted(const char* format, double value) {
    char text[48];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

// The top value of a stat, used as the full length of its bar. An unknown key gives 0, which the
// ratio in fillFigures turns into an empty bar instead of a division by zero.
int largest(const char* key) {
    const auto& maxima = HVRGlobalData::shared()->soldierStatMaxima;
    auto found = maxima.find(key);
    return found == maxima.end() ? 0 : found->second;
}

}  // namespace

HVRProduceSoldierDlgNew* HVRProduceSoldierDlgNew::create(int buildingKey, int guideNum, bool showLight) {
    auto* dialog = new (std::nothrow) HVRProduceSoldierDlgNew();
    if (!dialog) return nullptr;
    // These are set before initDialog() so that the setup can already read them.
    dialog->m_buildingKey = buildingKey;
    dialog->m_guideNum = guideNum;
    dialog->m_showLight = showLight;
    if (!dialog->initDialog()) {
        // The object is not in the autorelease pool yet, so a failed setup has to delete it here.
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

bool HVRProduceSoldierDlgNew::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    for (const NewRow& row : newLayoutRows()) {
        hvr_bind::noteRow(row.name.c_str());
        if (!hvr_bind::sameName(memberName, row.name)) continue;
        const bool ok = fits(row.kind, node);
        if (!ok)
            hvr_bind::reportBadMember(memberName, node, "Classes/view/dialog/HVRProduceSoldierDlgNew",
                                      "onAssignCCBMemberVariable", __LINE__);
        // A node of the wrong kind is reported and stored as null, so no one later uses it as the
        // wrong class. The name still counts as handled and the result is true.
        storeMember(memberName, ok ? node : nullptr);
        return true;
    }
    return false;
}

void HVRProduceSoldierDlgNew::showValuePanels() {
    if (Node* info = member("m_infoBtn")) info->setVisible(!m_isMissile);
}

void HVRProduceSoldierDlgNew::finishInit() {
    // Building type and the key of its title text.
    static const std::pair<int, const char*> titles[] = {
        {423000, "89200000"}, {424000, "89200002"}, {425000, "89200001"}, {426000, "89200003"}};
    m_title.clear();
    for (const auto& title : titles)
        if (buildingType() == title.first) m_title = H::text(title.second);
    // Without a match the title stays empty and the frame is left as it is. Without a game UI the
    // title is still kept for getTitle().
    if (!m_title.empty() && HVRSingleton<HVRGameUI>::existing()) setTitleName(m_title);
    if (m_isTrap) setVisible("m_infoBtn", false);
}

void HVRProduceSoldierDlgNew::fillFigures(const HVRArmyInfo& unit) {
    // The last two digits of the id are the grade, counted from 0: an id ending in 03 gives grade
    // 3 and is shown as the numeral for 4.
    const int grade = unit.id.empty() ? 0 : static_cast<int>(H::parseInt(unit.id) % 100);
    setLabel("m_nameLabel", HVRCommonUtils::getRomannum(grade + 1) + " " + H::text(unit.getNameShort()));
    if (auto* icon = dynamic_cast<Sprite*>(member("m_typeicon"))) HVRLoadSprite::setTexture(icon, unit.getTypeIcon());
    // Name and type icon are set for traps and missiles too, but their figure rows are left
    // untouched.
    if (m_isTrap || m_isMissile || unit.isMissile) return;

    struct Figure {
        const char* name;
        std::string value;
        float bar;
    };
    // The value is a double, so the division keeps its fraction: 150 against a maximum of 600
    // gives 0.25.
    auto ratio = [](double value, int most) { return most > 0 ? static_cast<float>(value / most) : 0.f; };
    // Upkeep and power have no maximum here, so their bars show the grade: grade 0 fills 0.1,
    // grade 9 fills 1.0.
    const float gradeBar = static_cast<float>(grade + 1) / 10;
    // The order decides the row: the first entry goes to m_attr_name1. Range is shown as a tenth
    // and at least 1, so 5 shows 1 and 60 shows 6, while its bar compares the undivided range.
    const Figure figures[kFigureRows] = {
        {"103600", CC_CMDITOA(unit.attack), ratio(unit.attack, largest("attack"))},
        {"103601", CC_CMDITOA(unit.defence), ratio(unit.defence, largest("defence"))},
        {"103605", CC_CMDITOA(unit.health), ratio(unit.health, largest("health"))},
        {"103603", CC_CMDITOA(std::max(1, unit.range / 10)), ratio(unit.range, largest("range"))},
        {"103602", CC_CMDITOA(unit.speed), ratio(unit.speed, largest("speed"))},
        {"103604", CC_CMDITOA(unit.load), ratio(unit.load, largest("load"))},
        {"103606", formatted("%.2f", unit.upkeep), gradeBar},
        {"102163", formatted("%.1f", unit.power), gradeBar},
    };
    for (int n = 1; n <= kFigureRows; ++n) {
        const Figure& figure = figures[n - 1];
        setLabel("m_attr_name" + std::to_string(n), H::text(figure.name));
        setLabel("m_attr_num" + std::to_string(n), figure.value);
        // Units that are not soldiers get names and numbers, but their bars keep the scale they
        // had.
        if (unit.isSoldier)
            if (Node* bar = member("m_attrBar" + std::to_string(n))) bar->setScaleX(figure.bar);
    }
}

void HVRProduceSoldierDlgNew::onInfoBtnClick(Ref*, Control::EventType) {
    HVRArmyInfo* unit = currentUnitRecord();
    if (!unit) return;
    if (HVRSoldierInfoDlg* info = HVRSoldierInfoDlg::create(unit, m_buildingKey))
        HVRDialogController::getInstance()->addDialog(info, false, true);
}

// Only the press of the unit picture; there is no detail panel to close.
bool HVRProduceSoldierDlgNew::onTouchBegan(Touch* touch, Event*) {
    pressUnitPicture(touch);
    // The touch is taken whether or not it hit the picture.
    return true;
}
