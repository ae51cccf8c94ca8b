/*
 * Writes a small text table and item database for each test and produces the malformed values that
 * the record tests send. SetUp puts the tables where the engine looks for files. makeBadDict calls
 * makeBadValue for each key, and badValueName labels the failing kind in the test output.
 */
#include "model/RecordsFixture.h"

#include "support/LocalTables.h"

using namespace engine;

namespace {

const char* const kTexts =
    "115312=Territory {1}\n"
    "115376=Farm\n"
    "115377=Sawmill\n"
    "115378=Mine\n"
    "115379=Quarry\n"
    "115225=[{1}] gathered {2} at {3} from {4}\n"
    "115226=[{1}] scouted {2} of {3}\n"
    "115227=[{1}] donated {2}\n"
    "115228=[{1}] joined\n"
    "115229=[{1}] left\n"
    "133080=[{1}] bought {2}\n"
    "115401=[{1}] lost {2}\n"
    "115402=[{1}] took {2}\n"
    "108577=Stone\n"
    "name_107001=Spearman\n"
    "desc_107001=Fights in front\n";

// The VIP rows cover odd input: 6999 has no points and an empty effect, and 7001 has effect parts
// with one and with three numbers next to a proper pair.
const char* const kDatabase =
    "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
    "<tables>\n"
    "  <Group id=\"soldier\">\n"
    "    <ItemSpec id=\"107001\" name=\"name_107001\" nameshort=\"Spear\" description=\"desc_107001\""
    " typeicon=\"type_inf\" flag=\"flag_inf\" featureicon=\"f1;f2\" featuredescription=\"t1;d1|t2\"/>\n"
    "  </Group>\n"
    "  <Group id=\"goods\">\n"
    "    <ItemSpec id=\"200100\" name=\"name_107001\"/>\n"
    "  </Group>\n"
    "  <Group id=\"vip\">\n"
    "    <ItemSpec id=\"6999\" effect=\"\"/>\n"
    "    <ItemSpec id=\"7000\" point=\"100\" effect=\"501;10|502;20\"/>\n"
    "    <ItemSpec id=\"7001\" point=\"500\" effect=\"501;30|7|1;2;3\"/>\n"
    "  </Group>\n"
    "</tables>\n";

}  // namespace

void RecordsTest::SetUp() {
    EngineTest::SetUp();
    // Needs writableDir, so the engine fixture's SetUp runs first. The search path is then reduced
    // to that directory, so lookups find these tables.
    writeLocalTables(writableDir, kTexts, kDatabase);
    FileUtils::getInstance()->setSearchPaths({writableDir});
}

const char* badValueName(BadValue kind) {
    switch (kind) {
        case BadValue::Dictionary: return "dictionary";
        case BadValue::Array: return "array";
        case BadValue::Huge: return "huge";
        case BadValue::HugeNegative: return "huge negative";
        case BadValue::NotANumber: return "not a number";
        case BadValue::HugeExponent: return "huge in exponent form";
    }
    return "";
}

Ref* makeBadValue(BadValue kind) {
    switch (kind) {
        case BadValue::Dictionary: return makeDict({{"x", "1"}});
        case BadValue::Array: return makeArray({"1", "2"});
        // Too large even for 64 bits, unlike a value that merely exceeds int; -1e308 is close to
        // the lowest double.
        case BadValue::Huge: return String::create("99999999999999999999999999999999");
        case BadValue::HugeNegative: return String::create("-1e308");
        case BadValue::NotANumber: return String::create("nan");
        case BadValue::HugeExponent: return String::create("1e300");
    }
    return nullptr;
}

Dictionary* makeBadDict(std::initializer_list<const char*> keys, BadValue kind) {
    Dictionary* dict = Dictionary::create();
    // Makes a new value for each key, so no two keys share an object.
    for (const char* key : keys) dict->setObject(makeBadValue(kind), key);
    return dict;
}
