#pragma once

#include <string>

#include "Engine.h"

// A nine-patch bar stretched to a fraction of its full width, over an optional background, with
// optional end caps: the start cap appears once the bar shows anything, the end cap (mirrored)
// once it is full. A bar narrower than its left inset is scaled down instead of resized.
class MRProgressBar : public engine::Node {
public:
    static MRProgressBar* create(engine::Scale9Sprite* bar, engine::Node* back, const std::string& capPicture,
                                 const engine::Size& fullSize, bool showCaps);
    ~MRProgressBar() override;

    void setData(engine::Scale9Sprite* bar, engine::Node* back, const std::string& capPicture,
                 const engine::Size& fullSize, bool showCaps);
    // f from 0 (empty) to 1 (full); a negative fraction shows nothing.
    void changeProgressBar(float fraction);
    void setBarOff(float x, float y);

    engine::Scale9Sprite* getBar() const { return m_bar; }
    engine::Sprite* getStartCap() const { return m_startCap; }
    engine::Sprite* getEndCap() const { return m_endCap; }
    const engine::Size& getBarSize() const { return m_barSize; }

    std::string getDescription() const override { return "MRProgressBar"; }

protected:
    MRProgressBar() = default;

private:
    void dropRetained();

    engine::Scale9Sprite* m_bar = nullptr;  ///< retained
    engine::Node* m_back = nullptr;         ///< retained
    engine::Sprite* m_startCap = nullptr;   ///< retained
    engine::Sprite* m_endCap = nullptr;     ///< retained
    engine::Size m_fullSize;
    engine::Size m_barSize;
    bool m_showCaps = false;
};
