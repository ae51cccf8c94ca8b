#pragma once

namespace engine {

// Whether no element of the XML text [p, end) nests deeper than `limit` (rapidxml recurses once per
// level, so deep input must be refused before parsing). Comments, CDATA, processing instructions and
// declarations are skipped the way rapidxml skips them, so their content never lowers the count; the
// scan may overcount odd texts, never undercount.
bool xmlNestingWithin(const char* p, const char* end, int limit);

}  // namespace engine
