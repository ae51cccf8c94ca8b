#pragma once

#include <string>

#include "Engine.h"
#include "Ext/HVRSafeObject.h"

// One item's (or resource's) picture on its quality background inside the frame "icon_kuang.png",
// for the rows of the mail reports. Its size is the picture's unscaled size.
class HVRGeneralHeadPic : public engine::Node {
public:
    static constexpr const char* kFrame = "icon_kuang.png";
    static constexpr int kItemColour = -1;  ///< the colour taken from the item's "color"

    // The item id of the game database as text; the colour a quality, or kItemColour; the type 7
    // (an item picture from the goods pack), 8 or 16 (an item picture) or a resource type.
    static HVRGeneralHeadPic* create(const std::string& itemId, int colour, int type);

    // The picture and the frame in grey (166, 166, 166); the background keeps its colours.
    void setGray();

    engine::Sprite* getPicture() const { return m_picture.get(); }
    engine::Sprite* getFrame() const { return m_frame.get(); }
    engine::Sprite* getBackground() const { return m_background.get(); }
    int getColour() const { return m_colour; }
    std::string getDescription() const override { return "HVRGeneralHeadPic"; }

private:
    HVRGeneralHeadPic() = default;
    bool initWith(const std::string& itemId, int colour, int type);

    int m_colour = 0;
    HVRSafeObject<engine::Sprite> m_picture;
    HVRSafeObject<engine::Sprite> m_frame;
    HVRSafeObject<engine::Sprite> m_background;
};
