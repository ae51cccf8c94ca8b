/*
 * Looks up the rescue group and its items and builds picture names, with an empty dictionary
 * standing in for a missing database or item.
 */
#include "view/dialog/rescue/HVRRescuePictures.h"

#include "Ext/HVRXMLParser.h"
#include "controller/HVRLocalController.h"
#include "model/HVRDictReader.h"

using namespace engine;

namespace HVRRescuePictures {

Dictionary* group(const std::string& name) {
    HVRXMLParser* database = HVRLocalController::shared()->DBXMLManager();
    return database ? database->getGroupByKey(name) : Dictionary::create();
}

Dictionary* people(const std::string& itemId) {
    auto* item = dynamic_cast<Dictionary*>(group("rescue_people")->objectForKey(itemId));
    return item ? item : Dictionary::create();
}

std::string picture(const Dictionary* item, int heroId, const std::string& suffix) {
    // With heroId 7 and suffix "_image" the attribute read is "people_7_image"; a value "abc"
    // gives "abc.png".
    return HVRDictReader::getString(item, "people_" + std::to_string(heroId) + suffix) + ".png";
}

}  // namespace HVRRescuePictures
