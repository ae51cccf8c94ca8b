#pragma once

#include "Engine.h"

// The gift-pack carousel above the gold store's list; its pages come with the gold-store offer
// views. A node of the carousel's size.
class GoldExchangeAdvertisingView : public engine::Node {
public:
    static constexpr float kWidth = 640;
    static constexpr float kHeight = 250;

    static GoldExchangeAdvertisingView* create();
    std::string getDescription() const override { return "GoldExchangeAdvertisingView"; }

private:
    GoldExchangeAdvertisingView() = default;
};
