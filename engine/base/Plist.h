#pragma once

#include <cstddef>

#include "base/Value.h"

namespace engine {

// Reads the top dictionary of a definition file into `out` (cleared first): an XML property list
// (<plist><dict><key>k</key><real>1</real>...) or, as the sheets of this engine are written, a JSON
// object. Scalars are kept (<true/>, <false/>, <integer>, <real>, <string>, <date>, <data> as text);
// nested dictionaries and arrays are skipped. False, with `out` empty, for text that is neither.
bool parsePlistDictionary(const char* data, size_t size, ValueMap& out);

}  // namespace engine
