#pragma once

#include <vector>

#include "Engine.h"

// A row of stars 50 points apart: grey stars with lit ones over them, the star being earned
// blinking with glows, and a short star-up animation when a star is completed.
class CCStarBar : public engine::Node {
public:
    static constexpr float kSpacing = 50;
    static constexpr int kGlowHolderTag = 99;
    static constexpr const char* kGreyStar = "icon_xingxing02.png";
    static constexpr const char* kLitStar = "icon_xingxing01.png";

    static CCStarBar* createStarBar(int maxStars, bool centred);

    // See the source for when it plays the initial look or the star-up animation.
    void setProgress(int stars, float progress, bool allLit);

    int getStars() const { return m_stars; }
    float getProgress() const { return m_progress; }
    int getMaxStars() const { return m_maxStars; }
    bool isAllLit() const { return m_allLit; }
    // The node of star i (hidden while the star is not lit) and its lit sprite.
    engine::Node* getStarNode(int i) const;
    engine::Sprite* getLitStar(int i) const;
    engine::Node* getGlowHolder(int i) const;

    void onExit() override;

    std::string getDescription() const override { return "CCStarBar"; }

protected:
    CCStarBar() = default;

private:
    bool init(int maxStars, bool centred);
    void playInitialLook();
    void playStarUp();
    static void addGlows(engine::Node* holder, const char* first, const char* second);

    float m_progress = 0;
    int m_maxStars = 0;
    int m_stars = 0;
    bool m_allLit = false;
    std::vector<engine::Node*> m_starNodes;    ///< children, one per star
    std::vector<engine::Sprite*> m_litStars;   ///< the lit sprite of each star node
};
