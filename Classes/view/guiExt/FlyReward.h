#pragma once

#include <string>

#include "Engine.h"

// The fly-in of a reply's "reward" list: one icon per item with its gain pops up in the middle of
// the screen and flies to the head picture of the heads-up display, while the bag takes the new
// counts. An entry without a gain (0 or less, or no count) shows no icon; the others still do.
class FlyReward : public engine::Node {
public:
    static constexpr int kZOrder = 1000;          ///< on the level-4 layer
    static constexpr float kIconSide = 90;        ///< the longer side of an icon picture
    static constexpr float kIconSpacing = 300;    ///< between icons
    static constexpr float kPairOffset = 150;     ///< the centre moves left with two or more
    static constexpr const char* kNoLabelItem = "200361";
    static constexpr const char* kSound = "ui_loteryrwd";

    // Never null; the reply is used during creation only.
    static FlyReward* create(engine::Dictionary* reply);

    bool init() override;
    // Shows the icons of a display list ({"value": {"itemId", "countString"}} per entry).
    void show(engine::Array* list);
    // Removes the icon, then posts "msg_uicomponent_shake_head".
    void aniComplete(engine::Ref* icon);
    void removeSelf();
    void removeSelf(engine::Ref*) { removeSelf(); }

    void onEnter() override;
    void onExit() override;

    // The icons show has put up so far.
    int getShownIcons() const { return m_shownIcons; }

    std::string getDescription() const override { return "FlyReward"; }

protected:
    explicit FlyReward(engine::Dictionary* reply) : m_reply(reply) {}

private:
    engine::Dictionary* m_reply;  ///< not retained; null after init
    int m_shownIcons = 0;
};
