#pragma once

#include <cstdint>
#include <set>
#include <string>

#include "Engine.h"
#include "model/HVRWorldCityInfo.h"

// A ring of buttons over a world tile. Each kind keeps the tile record it is handed (a copy, so
// that the table may change under it) and loads the ring's layout; the buttons come with the tile
// pop-ups. While a ring lives, the tile table keeps its record.
class HVRBaseTile : public engine::Node {
public:
    static constexpr const char* kLayout = "WorldTileRing";
    ~HVRBaseTile() override;
    const HVRWorldCityInfo& getCityInfo() const { return m_info; }
    // The tile indices the living rings hold.
    static std::set<uint32_t> heldIndices();
    // Closes at once (removed from its parent).
    void closeImmediately();
    // Places the ring centred on a map point.
    void resetPos(const engine::Vec2& mapPoint);
    int closeCount() const { return m_closeCount; }

protected:
    explicit HVRBaseTile(const HVRWorldCityInfo& info);
    bool initTile();

private:
    HVRWorldCityInfo m_info;
    int m_closeCount = 0;
};

// The ring of a blank tile.
class HVRBlankTile : public HVRBaseTile {
public:
    static HVRBlankTile* create(HVRWorldCityInfo& info);
    std::string getDescription() const override { return "HVRBlankTile"; }

private:
    explicit HVRBlankTile(const HVRWorldCityInfo& info) : HVRBaseTile(info) {}
};

// The ring of a city or a march camp.
class HVRPlayerTile : public HVRBaseTile {
public:
    static HVRPlayerTile* create(HVRWorldCityInfo& info);
    std::string getDescription() const override { return "HVRPlayerTile"; }

private:
    explicit HVRPlayerTile(const HVRWorldCityInfo& info) : HVRBaseTile(info) {}
};

// The ring of a resource field.
class HVRResourceTile : public HVRBaseTile {
public:
    static HVRResourceTile* create(HVRWorldCityInfo& info);
    std::string getDescription() const override { return "HVRResourceTile"; }
    // The tutorial's target: the "attack" button; null until the buttons come.
    engine::Node* getNodeByType(const std::string& kind) const { (void)kind; return nullptr; }

private:
    explicit HVRResourceTile(const HVRWorldCityInfo& info) : HVRBaseTile(info) {}
};

// The ring of a monster-attack camp.
class HVRMonsterTile : public HVRBaseTile {
public:
    static HVRMonsterTile* create(HVRWorldCityInfo& info);
    std::string getDescription() const override { return "HVRMonsterTile"; }

private:
    explicit HVRMonsterTile(const HVRWorldCityInfo& info) : HVRBaseTile(info) {}
};

// The ring of an alliance fort.
class HVRTerritoryTile : public HVRBaseTile {
public:
    static HVRTerritoryTile* create(HVRWorldCityInfo& info);
    std::string getDescription() const override { return "HVRTerritoryTile"; }

private:
    explicit HVRTerritoryTile(const HVRWorldCityInfo& info) : HVRBaseTile(info) {}
};

// The ring of an alliance super mine.
class HVRTerritoryResourceTile : public HVRBaseTile {
public:
    static HVRTerritoryResourceTile* create(HVRWorldCityInfo& info);
    std::string getDescription() const override { return "HVRTerritoryResourceTile"; }

private:
    explicit HVRTerritoryResourceTile(const HVRWorldCityInfo& info) : HVRBaseTile(info) {}
};

// The ring of the throne.
class HVRThroneTile : public HVRBaseTile {
public:
    static HVRThroneTile* create(HVRWorldCityInfo& info);
    std::string getDescription() const override { return "HVRThroneTile"; }

private:
    explicit HVRThroneTile(const HVRWorldCityInfo& info) : HVRBaseTile(info) {}
};

// The ring of a small-kingdom building.
class HVRThroneTileLittle : public HVRBaseTile {
public:
    static HVRThroneTileLittle* create(HVRWorldCityInfo& info);
    std::string getDescription() const override { return "HVRThroneTileLittle"; }

private:
    explicit HVRThroneTileLittle(const HVRWorldCityInfo& info) : HVRBaseTile(info) {}
};

// The ring of a trebuchet.
class HVRTrebuchetTile : public HVRBaseTile {
public:
    static HVRTrebuchetTile* create(HVRWorldCityInfo& info);
    std::string getDescription() const override { return "HVRTrebuchetTile"; }

private:
    explicit HVRTrebuchetTile(const HVRWorldCityInfo& info) : HVRBaseTile(info) {}
};
