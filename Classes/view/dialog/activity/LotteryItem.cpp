/*
 * Assembles a reel picture as a node: base, grade colour, reward picture and label, added in this
 * order so that later ones draw over earlier ones. The type picks one table row, which decides the
 * label text, the picture file and its scaling. A picture that cannot be made is skipped and the
 * item is still built.
 */
#include "view/dialog/activity/LotteryItem.h"

#include <new>

#include "Ext/GUI/HVRLabel.h"
#include "Ext/HVRLoadSprite.h"
#include "model/HVRRecordHelpers.h"

using namespace engine;

namespace {

// A reel kind's name text, picture format and whether its picture is scaled to kPictureHeight.
struct ReelKind {
    const char* nameKey;
    const char* pictureFormat;
    bool pictureFromGradeOne;  ///< the picture number is grade + 1, else the grade
    bool scaled;
};
// The row's position is the type. The range checks in nameOfType and init name the last index, 3,
// and have to change along with the rows.
constexpr ReelKind kKinds[] = {
    {"102351", "login_reward_gold_%d.png", true, true},
    {"102352", "login_reward_silver_%d.png", true, true},
    {"102353", "login_reward_card_%d.png", true, false},
    {"102354", "loginReward_multiple_%d.png", false, false},
};
constexpr float kPictureHeight = 118;
const Vec2 kPictureCentre(75, 110);

std::string formatted(const char* format, int number) {
    char name[64];
    // The size limit cuts a longer name to 63 characters plus the terminator.
    snprintf(name, sizeof name, format, number);
    return name;
}

}  // namespace

LotteryItem::~LotteryItem() = default;

LotteryItem* LotteryItem::create(int type, int grade) {
    auto* item = new (std::nothrow) LotteryItem();
    if (!item) return nullptr;
    return autoreleasedOrNull(item, item->init(type, grade));
}

void LotteryItem::setLabel(HVRLabel* label) { m_label = label; }

std::string LotteryItem::nameOfType(int type) {
    if (type < 0 || type > 3) return "";
    return " " + HVRRecordHelpers::text(kKinds[type].nameKey);
}

bool LotteryItem::init(int type, int grade) {
    if (!Node::init()) return false;
    // Checked before the type is stored or used as an index into the table.
    if (type < 0 || type > 3) return false;
    m_type = type;
    m_lcolor = grade;
    setContentSize(Size(kWidth, kHeight));
    if (Sprite* base = HVRLoadSprite::createSprite("loginReward_bg_item.png")) {
        base->setAnchorPoint(Vec2::ZERO);
        addChild(base);
    }
    if (Sprite* colour = HVRLoadSprite::createSprite(formatted("loginReward_color_%d.png", grade))) {
        colour->setPosition(kPictureCentre);
        addChild(colour);
    }
    const ReelKind& kind = kKinds[type];
    // For grade 2, type 0 asks for "login_reward_gold_3.png" but type 3 for
    // "loginReward_multiple_2.png".
    if (Sprite* picture = HVRLoadSprite::createSprite(formatted(kind.pictureFormat, kind.pictureFromGradeOne ? grade + 1 : grade))) {
        const float height = picture->getContentSize().height;
        // A picture 236 high is halved on both axes, keeping its proportions; zero height is left
        // out, as it cannot be a divisor.
        if (kind.scaled && height > 0) picture->setScale(kPictureHeight / height);
        picture->setPosition(kPictureCentre);
        addChild(picture);
    }
    HVRLabel* label = HVRLabel::create(nameOfType(type), 20);
    if (label) {
        label->setAnchorPoint(Vec2(0.5f, 0.5f));
        label->setPosition(Vec2(75, 25));
        label->setColor(Color3B(255, 222, 0));
        addChild(label);
        // The label is a child for drawing and is also held in m_label, so that getLabel can hand
        // it out for later changes.
        setLabel(label);
    }
    return true;
}
