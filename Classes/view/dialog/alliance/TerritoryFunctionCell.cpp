/*
 * Builds one effect card and fills it from text keys, an effect id and a state. Creation takes
 * hold of the shared sprite sheet, loads the layout, which binds the labels and the picture node,
 * and then calls setData to write the texts and make the icon. The sheet stays held until the
 * destructor gives it back.
 */
#include "view/dialog/alliance/TerritoryFunctionCell.h"

#include "Ext/GUI/CCBLoadFile.h"
#include "Ext/GUI/HVRBindMember.h"
#include "Ext/GUI/HVRCommonUtilsVisual.h"
#include "Ext/GUI/HVRLabel.h"
#include "Ext/HVRLoadSprite.h"
#include "model/HVRRecordHelpers.h"

using namespace engine;
namespace H = HVRRecordHelpers;

namespace {

constexpr int kCardSheet = 504;

}  // namespace

TerritoryFunctionCell* TerritoryFunctionCell::create(const std::string& k2, const std::string& description,
                                                     const std::string& title, const std::string& id, int state) {
    auto* cell = new (std::nothrow) TerritoryFunctionCell();
    if (!cell) return nullptr;
    return autoreleasedOrNull(cell, cell->init(k2, description, title, id, state));
}

TerritoryFunctionCell::~TerritoryFunctionCell() {
    // The flag keeps the release paired with the load: a cell whose base init failed never took
    // the sheet and must not give it back.
    if (m_sheetHeld) HVRLoadSprite::doResourceByCommonIndex(kCardSheet, false);
}

bool TerritoryFunctionCell::init(const std::string& k2, const std::string& description, const std::string& title,
                                 const std::string& id, int state) {
    if (!CCTableViewTouchIFCell::init()) return false;
    HVRLoadSprite::doResourceByCommonIndex(kCardSheet, true);
    // Set before the layout is loaded, so that a failed load still releases the sheet when the
    // cell is destroyed.
    m_sheetHeld = true;
    Node* root = CCBLoadFile(kLayout, this, this);
    if (!root) return false;
    setContentSize(root->getContentSize());
    setData(k2, description, title, id, state);
    return true;
}

std::string TerritoryFunctionCell::iconOf(const std::string& id) {
    // Ids are compared as text, so "1" matches but "01" would get the empty name.
    if (id == "1") return "gather_buff.png";
    if (id == "2") return "resource_buff.png";
    if (id == "3") return "storage_buff.png";
    if (id == "4") return "def_buff.png";
    return "";
}

void TerritoryFunctionCell::setData(const std::string& k2, const std::string& description, const std::string& title,
                                    const std::string& id, int state) {
    m_k2 = k2;
    m_description = description;
    m_title = title;
    m_id = id;
    m_state = state;
    // Removes the icon of an earlier call, so repeated calls do not stack sprites.
    if (m_picNode) m_picNode->removeAllChildren();
    if (m_nameLabel) m_nameLabel->setString(H::text(title));
    // The description is a text key, and k2 is the value put into that text.
    if (m_desLabel) m_desLabel->setString(H::text(description, {k2}));
    m_iconSprite = HVRLoadSprite::createSprite(iconOf(id));
    if (!m_iconSprite) return;
    // States 0 and 1 give a grey icon, 2 and above a coloured one. The sprite is new on each call,
    // so no earlier grey has to be undone.
    if (state < 2) HVRCommonUtils::setSpriteGray(m_iconSprite.get(), true);
    if (m_picNode) m_picNode->addChild(m_iconSprite.get());
}

bool TerritoryFunctionCell::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_nameLabel", HVRLabel*, m_nameLabel);
    HVR_BIND_MEMBER("m_desLabel", HVRLabel*, m_desLabel);
    HVR_BIND_MEMBER("m_picNode", Node*, m_picNode);
    return false;
}
