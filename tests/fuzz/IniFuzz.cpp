// Fuzzes the text table: reading any bytes, then looking up the keys they hold, plain and with
// arguments that look like placeholders and escapes.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "Engine.h"
#include "Ext/HVRIniParser.h"
#include "model/HVRGlobalData.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::setLogSink([](const std::string&) {});
    // A force above 0 tries the "_2" variants and keeps the key-value store (a file) out of the run.
    HVRGlobalData::shared()->setPlayerForce(2);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string text(reinterpret_cast<const char*>(data), size);
    HVRIniParser* table = HVRIniParser::create();
    table->parseText(text);

    const std::vector<std::string> arguments = {"{1}", "\\n", "{0}{", ""};
    size_t start = 0;
    for (int line = 0; line < 64 && start < text.size(); ++line) {
        size_t end = text.find_first_of(std::string("\n\r\0", 3), start);
        if (end == std::string::npos) end = text.size();
        size_t equals = text.find('=', start);
        std::string key = text.substr(start, (equals < end ? equals : end) - start);
        std::string plain = table->getObjectByKey(key);
        // Without arguments the filled text is the plain text.
        if (table->getObjectByKey(key, {}) != plain) __builtin_trap();
        table->getObjectByKey(key, arguments);
        start = end + 1;
    }
    engine::AutoreleasePool::getInstance()->clear();
    return 0;
}
