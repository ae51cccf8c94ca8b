#include "Ext/HVRCommonUtils.h"

#include <algorithm>
#include <cstdlib>

#include "Ext/GUI/HVRFilterSprite.h"
#include "Ext/GUI/HVRLabel.h"
#include "Ext/HVRLoadSprite.h"
#include "Ext/HVRNumberText.h"
#include "controller/HVREQUMController.h"
#include "controller/HVREquipmentController.h"
#include "controller/HVRToolController.h"
#include "model/HVRGlobalData.h"
#include "model/HVRRecordHelpers.h"

using namespace engine;

namespace {

// The tint of a quality background 1 to 5: hue, saturation (brightness 1) and the filter's
// brightness, contrast and saturation.
struct QualityTint {
    float hue, saturation, brightness, contrast, filterSaturation;
};
const QualityTint kQualityTints[5] = {
    {137, 0.7f, 0.02f, 1.06f, 0.94f}, {201, 0.81f, 0.02f, 1.06f, 2.45f}, {293, 0.61f, 0.02f, 1.04f, 0.94f},
    {27, 0.7f, 0.06f, 1.06f, 0.94f},  {48, 0.75f, 0.02f, 1.24f, 1.64f},
};

constexpr const char* kFlagGrey = "Alliance_Flag_Gre.png";
constexpr const char* kCountBadge = "BG_quatnity.png";
constexpr const char* kCountFont = "pve_fnt_boss.fnt";
constexpr int kGoodsBackgroundTag = 100;
constexpr int kGoodsPictureTag = 99;
constexpr int kMaterialBackgroundTag = 12;
constexpr int kMaterialPictureTag = 23;
constexpr float kMaterialPictureShare = 0.8f;

// A filter sprite of a frame (the loader's fallback when it is missing), tinted.
Sprite* tintedSprite(const std::string& frame, const Color3B& colour, float brightness, float contrast,
                     float saturation) {
    HVRFilterSprite* sprite = HVRFilterSprite::createWithSpriteFrame(HVRLoadSprite::loadResource(frame));
    if (sprite) sprite->setParam(colour, brightness, contrast, saturation);
    return sprite;
}

void setText(LabelProtocol* label, const std::string& text) {
    if (label) label->setString(text);
}

// Fits picture and background into `size` (enlarging), the picture to its share of it.
void fitPair(Sprite* picture, Sprite* background, float size, float pictureShare) {
    if (size == -1) return;
    HVRCommonUtils::setSpriteMaxSize(picture, pictureShare * size, true);
    HVRCommonUtils::setSpriteMaxSize(background, size, true);
}

}  // namespace

Sprite* HVRCommonUtils::getRomanSprite(int n) { return HVRLoadSprite::createSprite("Roman_" + std::to_string(n) + ".png"); }

Sprite* HVRCommonUtils::getromanSprite(int n) { return HVRLoadSprite::createSprite("roman_" + std::to_string(n) + ".png"); }

Sprite* HVRCommonUtils::getItemBGByColor(int quality) {
    if (quality == 0) return HVRLoadSprite::createSprite("tool_1.png");
    if (quality < 1 || quality > 5) return HVRLoadSprite::createSprite("no_iconFlag.png");
    const QualityTint& tint = kQualityTints[quality - 1];
    return tintedSprite("tool_1.png", covertHSBToRGB(tint.hue, tint.saturation, 1), tint.brightness, tint.contrast,
                        tint.filterSaturation);
}

void HVRCommonUtils::changeAllianceFlagBGByRank(Sprite* sprite, int rank, bool highlighted) {
    Node* parent = sprite ? sprite->getParent() : nullptr;
    if (!parent) return;
    Sprite* background = nullptr;
    if (highlighted) {
        background = rank == 5 ? tintedSprite(kFlagGrey, covertHSBToRGB(0, 0, 1), 0.04f, 1.01f, 0)
                               : HVRLoadSprite::createSprite(kFlagGrey);
    } else if (rank == 4) {
        background = HVRLoadSprite::createSprite("Alliance_Flag_04.png");
    } else if (rank == 5) {
        background = HVRLoadSprite::createSprite("Alliance_Flag_05.png");
    } else {
        const float hue = rank == 1 ? 48.f : rank == 2 ? 76.f : 197.f;
        background = tintedSprite(kFlagGrey, covertHSBToRGB(hue, 1, 1), 0, 1, 3.12f);
    }
    if (!background) return;
    background->setPosition(sprite->getPosition());
    parent->addChild(background, sprite->getLocalZOrder() - 1);
}

void HVRCommonUtils::createMateralIcon(const std::string& itemId, Node* node, float size) {
    const HVREQUMController::Material* material = HVREQUMController::getInstance()->findMaterial(itemId);
    if (!node || !material) return;
    Sprite* picture = HVRLoadSprite::createSprite(material->picture + ".png");
    Sprite* background =
        HVRLoadSprite::createSprite(HVREQUMController::getInstance()->getToolBgByColor(material->quality));
    fitPair(picture, background, size, kMaterialPictureShare);
    node->addChild(background, 0, kMaterialBackgroundTag);
    node->addChild(picture, 1, kMaterialPictureTag);
}

void HVRCommonUtils::createEQUMIcon(const std::string& uuid, Node* node, float size, bool showHero, bool heroStyle) {
    const HVREQUMController::OwnedEquipment* owned = HVREQUMController::getInstance()->findEquipment(uuid);
    if (!node || !owned) return;
    Sprite* picture = HVRLoadSprite::createSprite(owned->picture + ".png", true, HVRLoadSpriteType_Equipment);
    Sprite* background = HVRLoadSprite::createSprite(getEQUMColorPng(owned->itemId, heroStyle));
    fitPair(picture, background, size, kMaterialPictureShare);
    node->addChild(picture, 1, 1);
    node->addChild(background, 0, 0);
    if (!showHero || owned->heroId.empty()) return;
    const auto& heroes = HVRGlobalData::shared()->heroes;
    auto hero = heroes.find(owned->heroId);
    if (hero == heroes.end()) return;
    Sprite* head = HVRLoadSprite::createSprite(hero->second.getHeadIcon());
    if (!head) return;
    head->setScale(0.3f);
    const float width = head->getContentSize().width;
    head->setPosition(size / 2 - 0.15f * width, -size / 2 + 0.05f * width);
    node->addChild(head, 2, 2);
}

void HVRCommonUtils::createGoodsIcon(int itemId, Node* node, const Size& size, LabelProtocol* countLabel,
                                     LabelProtocol* descriptionLabel, LabelProtocol* nameLabel) {
    HVRToolController* tools = HVRToolController::getInstance();
    if (!tools->hasToolInfo(itemId) || !node) {
        setText(countLabel, "");
        setText(descriptionLabel, "");
        setText(nameLabel, "");
        return;
    }
    const HVRToolInfo* item = tools->getToolInfoById(itemId);
    Sprite* picture = HVRLoadSprite::createSprite(item->icon + ".png", true, HVRLoadSpriteType_Goods);
    const bool equipmentKind = item->type == 7 || item->type == 9;
    Sprite* background = HVRLoadSprite::createSprite(
        equipmentKind ? HVREquipmentController::getInstance()->getToolEqBgByColor(item->color)
                      : getToolBgByColor(item->color));
    const float side = size.width - 5;
    setSpriteMaxSize(background, side, true);
    setSpriteMaxSize(picture, side, true);
    node->addChild(background, 0, kGoodsBackgroundTag);
    node->addChild(picture, 0, kGoodsPictureTag);

    const Size nodeSize = node->getContentSize();
    const bool hasSize = nodeSize.width != 0 || nodeSize.height != 0;
    if ((item->type == 3 || item->type == 6) && !item->getPara().empty() &&
        HVRGlobalData::shared()->publishRegion != "common") {
        Scale9Sprite* badge = HVRLoadSprite::createScale9Sprite(kCountBadge);
        HVRLabel* count = HVRLabel::create(ITOA_K(std::atoi(item->getPara().c_str())), kCountFont);
        if (badge && count) {
            badge->setColor(getItemColor(item->color));
            badge->setOpacity(200);
            badge->setPreferredSize(Size(size.width, 0.2f * size.height));
            const Size text = count->getContentSize();
            if (text.height > 0) {
                float scale = 0.2f * size.height / text.height;
                if (text.width * scale > size.width && text.width > 0) scale = size.width / text.width;
                count->setScale(scale);
            }
            count->setPositionY(0.1f * size.height + 5);
            if (hasSize) count->setPositionX(size.width / 2);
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
