#pragma once

#include <cstdint>
#include <string>
#include <unordered_set>
#include <utility>
#include <vector>

#include "Engine.h"

// The opened cells of a fog, kept on the device in the key-value store under the fog's name: the
// entries "x_y" (each number written with "%.f") joined by ",". The list only grows. Read once
// into a set of entries (whole entries compare: "1_2" is not "11_2"); new entries go to the text
// and the set, and the store is written once per commit, not once per cell. Entries that are not
// two integers joined by "_" stay in the text but open no cell.
class HVRFogController : public engine::Ref {
public:
    static HVRFogController* create(const std::string& name);

    const std::string& getName() const { return m_name; }
    // The stored text of a fog (empty when none).
    std::string getFogOpenArea(const std::string& name);
    // Whether the stored list of a fog holds an entry equal to the cell's text.
    bool isFogOpen(const std::string& name, const std::string& cell);
    // Appends the cell to the fog's list and writes it; nothing for an empty text or a listed one.
    void saveFogOpenArea(const std::string& name, const std::string& cell);

    // --- this controller's fog ---
    // Adds the cell to the list without writing; false when it is empty or listed already.
    bool addFogOpenArea(const std::string& cell);
    // Writes the list when something was added since the last write.
    void commit();
    // The cells of the stored entries that are two integers, each once, in stored order.
    const std::vector<std::pair<int, int>>& getOpenCells();
    size_t getOpenCellCount() { return getOpenCells().size(); }
    // The text of a cell: x and y with "%.f", joined by "_".
    static std::string cellText(float x, float y);
    // The two integers of an entry; false for any other text.
    static bool parseCell(const std::string& entry, int& x, int& y);

private:
    struct List {
        std::string text;
        std::unordered_set<std::string> entries;
        std::vector<std::pair<int, int>> cells;
        void load(const std::string& stored);
        bool add(const std::string& cell);
    };

    HVRFogController() = default;
    // This controller's list, read again when the store changed behind it.
    List& own();
    void write(const std::string& name, const std::string& text);

    std::string m_name;
    List m_list;
    bool m_loaded = false;
    bool m_dirty = false;
    uint64_t m_storeChanges = 0;  ///< the store's change count when the list was last read or written
};
