#include "ui/TableViewCell.h"

namespace engine {

TableViewCell* TableViewCell::create() {
    auto* cell = new TableViewCell();
    return autoreleasedOrNull(cell, cell->init());
}

}  // namespace engine
