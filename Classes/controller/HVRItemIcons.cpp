/*
 * Builds item, material and equipment icons by looking up the player's record, loading a picture
 * and a quality background from it, and hanging both as children on a node the caller owns. The
 * children are only added, never replaced, so a caller that draws again into the same node has to
 * clear the old icon first. GoodsIconKey serves that decision: it remembers the record fields the
 * goods icon depends on, and while they match, setGoodsCount alone brings the label up to date.
 */
#include "controller/HVRItemIcons.h"

#include <cstdlib>

#include "Ext/GUI/HVRCommonUtilsVisual.h"
#include "Ext/GUI/HVRLabel.h"
#include "Ext/HVRCommonUtils.h"
#include "Ext/HVRLoadSprite.h"
#include "Ext/HVRNumberText.h"
#include "controller/HVREQUMController.h"
#include "controller/HVREquipmentController.h"
#include "controller/HVRToolController.h"
#include "model/HVRGlobalData.h"
#include "model/HVRRecordHelpers.h"

using namespace engine;
namespace U = HVRCommonUtils;

namespace {

constexpr const char* kCountBadge = "BG_quatnity.png";
constexpr const char* kCountFont = "pve_fnt_boss.fnt";
constexpr int kGoodsBackgroundTag = 100;
constexpr int kGoodsPictureTag = 99;
constexpr int kMaterialBackgroundTag = 12;
constexpr int kMaterialPictureTag = 23;
constexpr float kMaterialPictureShare = 0.8f;

void setText(LabelProtocol* label, const std::string& text) {
    if (label) label->setString(text);
}

// Fits picture and background into `size` (enlarging), the picture to its share of it.
void fitPair(Sprite* picture, Sprite* background, float size, float pictureShare) {
    // -1 is compared exactly and means "keep the sprites' own sizes"; other values scale, with
    // size 100 and share 0.8 giving an 80 picture on a 100 background.
    if (size == -1) return;
    U::setSpriteMaxSize(picture, pictureShare * size, true);
    U::setSpriteMaxSize(background, size, true);
}

}  // namespace

std::string HVRCommonUtils::getEQUMIcon(const std::string& uuid, const std::string& itemId) {
    // A uuid takes precedence: when it is given but not owned the result is empty, and the item id
    // is not tried.
    if (!uuid.empty()) {
        const HVREQUMinfo* owned = HVREQUMController::getInstance()->getEqumInforByUUID(uuid);
        return owned ? owned->icon + ".png" : "";
    }
    if (!itemId.empty()) return U::getPropById(itemId, "icon") + ".png";
    return "";
}

void HVRCommonUtils::createMateralIcon(const std::string& itemId, Node* node, float size) {
    // The item id is the text's leading digits.
    const HVRToolInfo* material =
        HVREQUMController::getInstance()->getMateralInfoByItemId(std::to_string(HVRRecordHelpers::parseInt(itemId)));
    // Checked before any sprite is made, so an unknown material or a null node leaves the node
    // untouched.
    if (!node || !material) return;
    Sprite* picture = HVRLoadSprite::createSprite(material->icon + ".png");
    Sprite* background =
        HVRLoadSprite::createSprite(HVREQUMController::getInstance()->getToolBgByColor(material->color));
    fitPair(picture, background, size, kMaterialPictureShare);
    node->addChild(background, 0, kMaterialBackgroundTag);
    node->addChild(picture, 1, kMaterialPictureTag);
}

void HVRCommonUtils::createEQUMIcon(const std::string& uuid, Node* node, float size, bool showHero, bool heroStyle) {
    const HVREQUMinfo* owned = HVREQUMController::getInstance()->getEqumInforByUUID(uuid);
    if (!node || !owned) return;
    Sprite* picture = HVRLoadSprite::createSprite(owned->icon + ".png", true, HVRLoadSpriteType_Equipment);
    Sprite* background = HVRLoadSprite::createSprite(U::getEQUMColorPng(std::to_string(owned->itemId), heroStyle));
    fitPair(picture, background, size, kMaterialPictureShare);
    node->addChild(picture, 1, 1);
    node->addChild(background, 0, 0);
    // A hero id of 0 or less counts as worn by nobody, so the icon ends here without a head.
    if (!showHero || owned->heroId <= 0) return;
    const auto& heroes = HVRGlobalData::shared()->heroes;
    auto hero = heroes.find(std::to_string(owned->heroId));
    if (hero == heroes.end()) return;
    Sprite* head = HVRLoadSprite::createSprite(hero->second.getHeadIcon());
    if (!head) return;
    head->setScale(0.3f);
    const float width = head->getContentSize().width;
    // Places the head at the lower right of an icon centred on the node's origin. At scale 0.3
    // half the head's drawn width is 0.15 of its full width: with size 100 and width 80, x is 50 -
    // 12 = 38, so a centred head ends flush at 50, and y is -50 + 4 = -46.
    head->setPosition(size / 2 - 0.15f * width, -size / 2 + 0.05f * width);
    node->addChild(head, 2, 2);
}

void HVRCommonUtils::createGoodsIcon(int itemId, Node* node, const Size& size, LabelProtocol* countLabel,
                                   LabelProtocol* descriptionLabel, LabelProtocol* nameLabel) {
    HVRToolController* tools = HVRToolController::getInstance();
    // The labels are emptied here too when the node is null, even for an item the player owns.
    if (!tools->hasToolInfo(itemId) || !node) {
        setText(countLabel, "");
        setText(descriptionLabel, "");
        setText(nameLabel, "");
        return;
    }
    const HVRToolInfo* item = tools->getToolInfoById(itemId);
    Sprite* picture = HVRLoadSprite::createSprite(item->icon + ".png", true, HVRLoadSpriteType_Goods);
    // Kinds 7 and 9 take their background from the equipment controller's colour table, the rest
    // from the common one.
    const bool equipmentKind = item->type == 7 || item->type == 9;
    Sprite* background = HVRLoadSprite::createSprite(
        equipmentKind ? HVREquipmentController::getInstance()->getToolEqBgByColor(item->color)
                      : U::getToolBgByColor(item->color));
    const float side = size.width - 5;
    U::setSpriteMaxSize(background, side, true);
    U::setSpriteMaxSize(picture, side, true);
    node->addChild(background, 0, kGoodsBackgroundTag);
    node->addChild(picture, 0, kGoodsPictureTag);

    const Size nodeSize = node->getContentSize();
    // A node without a size keeps its children centred on its origin; one with a size has them
    // moved inwards further down.
    const bool hasSize = nodeSize.width != 0 || nodeSize.height != 0;
    // The badge shows the item's para in short form, and is left out when para is empty or the
    // publish region is "common".
    if ((item->type == 3 || item->type == 6) && !item->getPara().empty() &&
        HVRGlobalData::shared()->publishRegion != "common") {
        Scale9Sprite* badge = HVRLoadSprite::createScale9Sprite(kCountBadge);
        HVRLabel* count = HVRLabel::create(U::ITOA_K(std::atoi(item->getPara().c_str())), kCountFont);
        if (badge && count) {
            badge->setColor(U::getItemColor(item->color));
            badge->setOpacity(200);
            badge->setPreferredSize(Size(size.width, 0.2f * size.height));
            const Size text = count->getContentSize();
            if (text.height > 0) {
                float scale = 0.2f * size.height / text.height;
                // The text is scaled to the badge's height first, then shrunk further if too wide.
                // For a 100 x 100 icon the badge is 20 high: a 300 x 40 text gets 0.5, would be
                // 150 wide, and so ends at 100 / 300 = 0.33.
                if (text.width * scale > size.width && text.width > 0) scale = size.width / text.width;
                count->setScale(scale);
            }
            count->setPositionY(0.1f * size.height + 5);
            if (hasSize) count->setPositionX(size.width / 2);
            // Copies the count's final position, so it has to follow both setPosition calls above.
            // The badge is then added before the count, which keeps the digits on top.
            badge->setPosition(count->getPosition());
            node->addChild(badge);
            node->addChild(count);
        }
    }
    if (hasSize) {
        if (background) background->setPosition(size.width / 2, size.width / 2);
        if (picture) picture->setPosition(side / 2, side / 2);
    }
    setText(descriptionLabel, HVRRecordHelpers::text(item->des));
    setText(nameLabel, HVRRecordHelpers::text(item->name));
    setText(countLabel, CC_CMDITOA(item->getCNT()));
}

void HVRItemIcons::setGoodsCount(int itemId, LabelProtocol* countLabel) {
    HVRToolController* tools = HVRToolController::getInstance();
    setText(countLabel, tools->hasToolInfo(itemId) ? CC_CMDITOA(tools->getToolInfoById(itemId)->getCNT()) : "");
}

// The pointer alone is not enough, since a record can change in place; the copied fields reveal
// that. The remembered pointer is compared and never followed.
bool HVRItemIcons::GoodsIconKey::matches(const HVRToolInfo* record) const {
    return record && record == item && record->icon == icon && record->getPara() == para &&
           record->color == color && record->type == type;
}

// Copies the strings instead of pointing at them, so matches() can notice a later change to the
// same record.
void HVRItemIcons::GoodsIconKey::take(const HVRToolInfo* record) {
    item = record;
    icon = record ? record->icon : std::string();
    para = record ? record->getPara() : std::string();
    color = record ? record->color : 0;
    type = record ? record->type : 0;
}

void HVRItemIcons::createResourceIcon(int type, Node* node, float background, float icon) {
    if (!node) return;
    // The background goes in first because both sprites share the same z order. Either one may
    // fail to load without stopping the other.
    if (Sprite* back = HVRLoadSprite::createSprite(HVRCommonUtils::getToolBgByColor(2))) {
        HVRCommonUtils::setSpriteMaxSize(back, background);
        node->addChild(back);
    }
    if (Sprite* picture = HVRLoadSprite::createSprite(HVRCommonUtils::getResourceIconByType(type))) {
        HVRCommonUtils::setSpriteMaxSize(picture, icon);
        node->addChild(picture);
    }
}
