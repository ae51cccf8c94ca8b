#pragma once

#include <sys/types.h>

#include "scene/Node.h"

namespace engine {

// One row of a table view; the table sets its index when it shows the row.
class TableViewCell : public Node {
public:
    static constexpr ssize_t INVALID_INDEX = -1;

    static TableViewCell* create();

    ssize_t getIdx() const { return _idx; }
    void setIdx(ssize_t idx) { _idx = idx; }
    // Forgets the index, for a row going back to the table's pool.
    void reset() { _idx = INVALID_INDEX; }

    std::string getDescription() const override { return "TableViewCell"; }

protected:
    TableViewCell() = default;

private:
    ssize_t _idx = INVALID_INDEX;
};

}  // namespace engine
