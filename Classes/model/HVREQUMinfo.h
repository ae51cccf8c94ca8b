#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "Engine.h"

// One hero-equipment item: a piece the player owns (server form) or a definition of the game
// database (database form).
class HVREQUMinfo : public engine::Ref {
public:
    // An effect of the piece: its shown name and value.
    struct EffectAndName {
        std::string name;   ///< text key of the effect
        float value = 0.f;  ///< the effect's value
    };

    // Server form: the server dictionary completed from the database item of its "itemId"; an
    // "attr" entry that is not two numbers ("effect,value") is left out.
    explicit HVREQUMinfo(const engine::Dictionary* dict);
    // Database form: the database item itself ("isaAnalysis" and "forgoing" keys).
    HVREQUMinfo(const engine::Dictionary* item, bool fromDatabase);

    // The looks of the piece's quality grade (colorOfQuality, qualityName).
    engine::Color3B getColorByType() const;
    std::string getQualityByColor() const;
    // The forge's text colour of a quality grade: 0 grey, 1 green, 2 blue, 3 purple, 4 orange,
    // 5 red, else white.
    static engine::Color3B colorOfQuality(int quality);
    // Name of a quality grade 0 to 5 (texts 77009000 to 77009005); empty otherwise.
    static std::string qualityName(int quality);
    // The shown name (a text key) of an equipment effect id (HVREffectDescriptions, the group
    // "effect_des"); empty when unknown.
    static std::string effectName(int effectId);
    // (name, value) pairs in effect id order, without a name that occurred already.
    std::vector<std::pair<std::string, float>> getShowEffect() const;
    // An attribute text "effect,value|effect,value…": effect id to (name, value). A pair of other
    // than two fields or a non-number is left out; a repeated effect keeps its first value.
    static std::map<int, EffectAndName> parseAttributes(const std::string& text);
    // getShowEffect of such a map.
    static std::vector<std::pair<std::string, float>> shownEffects(const std::map<int, EffectAndName>& effects);
    void setInfoData(const engine::Dictionary*) {}

    std::string uuid;                          ///< "uuid"
    int heroId = 0;                            ///< "heroid": 0 when nobody wears it
    int itemId = 0;                            ///< "itemId"
    int color = 0;                             ///< item "color": quality grade
    int power = 0;                             ///< "power"
    int heroLevelLimit = 0;                    ///< item "heroLevelLimit"
    int costType3 = 0;                         ///< item "cost", part "3;n"
    int costType2 = 0;                         ///< item "cost", part "2;n"
    int costType0 = 0;                         ///< item "cost", part "0;n"
    int costType1 = 0;                         ///< item "cost", part "1;n"
    int forgingTime = 0;                       ///< item "fogoingtime"
    int forgeValue = -1;                       ///< item "FMCvalue"
    bool canAnalysis = true;                   ///< item "isAnalysis" / "isaAnalysis"
    bool state = false;                        ///< "sta": worn
    int position = 0;                          ///< item "position"
    std::string name;                          ///< item "name"
    std::string description;                   ///< item "des"
    std::string icon;                          ///< item "icon"
    std::map<int, EffectAndName> attributes;   ///< "attr": effect id to (name, value)
    std::vector<std::pair<int, int>> forging;  ///< item "forging" / "forgoing" pairs

private:
    void resetFields();
    // The database properties; the key names differ between the two forms.
    void readItem(const engine::Dictionary* item, const char* analysisKey, const char* forgingKey);
};
