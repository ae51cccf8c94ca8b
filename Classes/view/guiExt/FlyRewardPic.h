#pragma once

#include <string>

#include "Engine.h"

// A picture that grows, then flies from a point to the heads-up display's store button over a
// darkened screen (level-up rewards). The darkening (tag 90001 on the display) is added by the
// first picture and lifted when the last picture in flight has landed.
class FlyRewardPic : public engine::Node {
public:
    static constexpr int kDarkTag = 90001;
    static constexpr int kDarkZOrder = 10001;
    static constexpr int kPictureZOrder = 10002;
    static constexpr uint8_t kDarkOpacity = 200;

    // The entry point: darkens the display when it is not darkened yet and adds the picture.
    static void addFlyRewardAnim(const std::string& type, const engine::Vec2& start, const std::string& pictureName,
                                 float delay);
    static FlyRewardPic* create(const std::string& type, const engine::Vec2& start, const std::string& pictureName,
                                float delay);
    // Pictures added and not yet landed.
    static int picturesInFlight() { return s_inFlight; }

    ~FlyRewardPic() override;
    engine::Sprite* getPicture() const { return m_picture; }
    const engine::Vec2& getFlightTarget() const { return m_target; }

    std::string getDescription() const override { return "FlyRewardPic"; }

protected:
    FlyRewardPic() = default;

private:
    bool init(const std::string& type, const engine::Vec2& start, const std::string& pictureName, float delay);
    void flyPhase();
    void onFlyRewardDelete();

    static int s_inFlight;

    engine::Sprite* m_picture = nullptr;  ///< retained
    std::string m_type;
    engine::Vec2 m_start;
    std::string m_pictureName;
    engine::Vec2 m_target;
    float m_delay = 0;
    bool m_counted = false;  ///< counted among the pictures in flight
};
