// Fuzzes the game database reader: any bytes either index cleanly or leave the database empty.

#include <cstddef>
#include <cstdint>
#include <string>

#include "Engine.h"
#include "Ext/HVRXMLParser.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::setLogSink([](const std::string&) {});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    HVRXMLParser* database = HVRXMLParser::create();
    bool read = database->initWithText(std::string(reinterpret_cast<const char*>(data), size));
    if (!read && (database->itemCount() != 0 || database->groupCount() != 0)) __builtin_trap();
    // The group pointer is dereferenced even after a refused read, so an empty database must still
    // hand back a group. A key listed there has to lead to an object with at least one field.
    for (const auto& entry : *database->getGroupByKey("goods")) {
        engine::Dictionary* item = database->getObjectByKey(entry.first);
        if (item->count() == 0) __builtin_trap();
        item->valueForKey("name");
    }
    database->getObjectByKey("1001")->valueForKey("id");
    // Drains what this input autoreleased, as no frame loop runs here to do it between inputs.
    engine::AutoreleasePool::getInstance()->clear();
    return 0;
}
