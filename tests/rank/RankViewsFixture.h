#pragma once

// The rankings menu, the honour ranks and the equipment power ranking against the development
// server through the real Java client: the suite's own text table and game database (the fourteen
// honour ranks, one piece of equipment, six effect names, 102 and 104 sharing one), the player
// "Me" (uid "u-me"), the rankings and dialogs emptied after each case.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Ext/GUI/HVRLabel.h"
#include "controller/HVRDialogController.h"
#include "controller/HVRGameController.h"
#include "model/HVREffectDescriptions.h"
#include "model/HVRGlobalData.h"
#include "net/CityRoadFixture.h"
#include "support/HintCards.h"

namespace rankviews {

inline const char* const kTexts =
    "E100001=Something went wrong\n"
    "102163=Power\n108100=Ranking\n108101=Player\n108102=Alliance\n108103=Power\n108104=Your place{0}\n"
    "108106=How rankings work\n108108=Honour\n108110=Buildings\n108112=Level\n115825=Name\n"
    "105513=Lists\n107510=Power\n4100101=Equipment\n4100021_1=Hero level\n4100021_2=Hero lvl\n"
    "80000149=Here\n80000150=Everywhere\n80000152=Owner\n80000153=Not open\n31900000=Kills are closed\n"
    "137051=Google Play\n137052=Leaderboards on Google Play\n111083=Game Center\n111084=Leaderboards in Game Center\n"
    "31000200=Nobody\n31000201=Recruit\n31000202=Private\n31000213=Overlord\n31000214=Emperor\n"
    "31001000=Rank\n31001001=Your rank\n31001003=Honour needed\n31000500=How honour works\n31000501=Honour\n"
    "31000502=Honour ranks\n"
    "eq_name=Sun Blade\neq_des=Forged in fire\n"
    "eff_a=Attack +{0}\neff_b=Defence +{0}\neff_c=Speed +{0}\neff_e=Health +{0}\neff_f=Load +{0}\n";

// Rank r (1..14) is item 31000110 + r with name key 31000200 + r (rank 14's "31000214;x"), badge
// "honor_100rr"; its threshold 3100000 + r - 1 is 0, 100, 200, ... 1300.
inline std::string database() {
    std::string xml = "<Database><Group name=\"honor\">";
    xml += "<ItemSpec id=\"31000110\" name=\"31000200\" icon=\"honor_10000\"/>";
    for (int rank = 1; rank <= 14; ++rank) {
        const std::string badge = (rank < 10 ? "honor_1000" : "honor_100") + std::to_string(rank);
        const std::string name = rank == 14 ? "31000214;x" : std::to_string(31000200 + rank);
        xml += "<ItemSpec id=\"" + std::to_string(31000110 + rank) + "\" name=\"" + name + "\" icon=\"" + badge + "\"/>";
        xml += "<ItemSpec id=\"" + std::to_string(3100000 + rank - 1) + "\" honor_value=\"" +
               std::to_string((rank - 1) * 100) + "\"/>";
    }
    xml += "</Group><Group name=\"goods\">"
           "<ItemSpec id=\"500100\" name=\"eq_name\" des=\"eq_des\" icon=\"heq\" color=\"2\" heroLevelLimit=\"10\"/>"
           "</Group><Group name=\"effect_des\">";
    const char* effects[][2] = {{"101", "eff_a"}, {"102", "eff_b"}, {"103", "eff_c"},
                                {"104", "eff_b"}, {"105", "eff_e"}, {"106", "eff_f"}};
    for (const auto& effect : effects)
        xml += std::string("<ItemSpec id=\"9") + effect[0] + "\" effect=\"" + effect[0] + "\" effect_des=\"" +
               effect[1] + "\"/>";
    xml += "</Group></Database>";
    return xml;
}

class RankViewsFixture : public CityRoadFixture {
protected:
    RankViewsFixture() : CityRoadFixture(kTexts, databaseText().c_str()) {}

    // The lists come through the Java client, slow on a loaded machine: waits go by the clock.
    bool waitFor(const std::string& cmd, size_t count) {
        const bool done = pumpUntilDelivered([&] { return framesOf(cmd).size() >= count && idle(); });
        pumpFrames(2);
        return done;
    }

    void SetUp() override {
        CityRoadFixture::SetUp();
        HVREffectDescriptions::purgeData();
        data()->playerInfo.uid = "u-me";
        data()->playerInfo.name = "Me";
        data()->honorRange.clear();
        engine::SpriteFrameCache* frames = engine::SpriteFrameCache::getInstance();
        for (const char* name : {"honor_10000.png", "honor_10001.png", "honor_10013.png", "honor_10014.png",
                                 "icon_google-play.png", "icon_gamecenter.png", "heq.png", "tool_3.png"})
            frames->addSpriteFrame(engine::SpriteFrame::create("frames.png", engine::Rect(0, 0, 100, 100)), name);
    }
    void TearDown() override {
        HVRDialogController::getInstance()->removeAllDialog();
        removeHintCards();
        pumpFrames(2);
        HVREffectDescriptions::purgeData();
        CityRoadFixture::TearDown();
    }

    static HVRDialogController* dialogs() { return HVRDialogController::getInstance(); }
    static HVRRankListInfo& ranks() { return data()->rankList; }
    static bool spinnerShown() { return HVRGameController::getInstance()->getWaitView() != nullptr; }
    template <typename T>
    static T* current() {
        return dynamic_cast<T*>(dialogs()->getCurrentDialog());
    }
    static std::string textOf(HVRLabel* label) { return label ? label->getString() : std::string("<none>"); }
    static std::string frameOf(engine::Sprite* sprite) {
        return sprite && sprite->getSpriteFrame() ? sprite->getSpriteFrame()->getName() : std::string();
    }
    // A touch that begins at the centre of the node and ends `drift` away from it.
    template <typename Target>
    static void tap(Target* target, engine::Node* area, const engine::Vec2& drift = engine::Vec2::ZERO) {
        const engine::Size size = area->getContentSize();
        const engine::Vec2 centre = area->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2));
        engine::Touch touch;
        touch.setTouchInfo(0, centre, true);
        if (!target->onTouchBegan(&touch, nullptr)) return;
        touch.setTouchInfo(0, centre + drift, true);
        target->onTouchEnded(&touch, nullptr);
    }

private:
    static const std::string& databaseText() {
        static const std::string xml = database();
        return xml;
    }
};

}  // namespace rankviews
