/*
 * Creates an autoreleased connector segment, or returns null when memory runs out.
 */
#include "view/dialog/PathLine.h"

#include <new>

PathLine* PathLine::create() {
    auto* line = new (std::nothrow) PathLine();
    if (line) line->autorelease();
    return line;
}
