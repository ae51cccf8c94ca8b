#include "Ext/HVRLoadSprite.h"

#include <sys/stat.h>

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <set>
#include <utility>
#include <nlohmann/json.hpp>

#include "Ext/HVRCommonUtils.h"
#include "Ext/HVRDynamicResourceController.h"
#include "Ext/HVRSafeObject.h"
#include "Ext/HVRSingleton.h"
#include "Ext/ImageLoadAsync.h"
#include "model/HVRGlobalData.h"

using namespace engine;

int HVRLoadSprite::m_currentResourceSceneId = -1;

namespace {

using Json = nlohmann::json;

// Longest sheet name formatName makes.
constexpr size_t kMaxSheetName = 255;
// The scene that names no scene when its sheets are asked for (the generals of the tutorial).
constexpr int kGeneralsSceneId = 987;
// Flags narrower than this are missing pictures (the fallback is 2 wide).
constexpr float kMinFlagWidth = 25;

// A sheet file read into engine values: objects as dictionaries, arrays as arrays, everything
// else as text.
Ref* toValue(const Json& json) {
    if (json.is_object()) {
        Dictionary* dict = Dictionary::create();
        for (const auto& [key, value] : json.items()) dict->setObject(toValue(value), key);
        return dict;
    }
    if (json.is_array()) {
        Array* array = Array::createWithCapacity(json.size());
        for (const Json& value : json) array->addObject(toValue(value));
        return array;
    }
    if (json.is_string()) return String::create(json.get<std::string>());
    if (json.is_boolean()) return String::create(json.get<bool>() ? "true" : "false");
    if (json.is_number_integer()) return String::create(std::to_string(json.get<long long>()));
    if (json.is_number()) return String::create(json.dump());
    return String::create("");
}

// The sheet at a full path as a dictionary; null when it cannot be read.
Dictionary* readSheet(const std::string& fullPath) {
    FileUtils* files = FileUtils::getInstance();
    if (!files->isFileExist(fullPath)) return nullptr;
    Json doc = Json::parse(files->getStringFromFile(fullPath), nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) return nullptr;
    return static_cast<Dictionary*>(toValue(doc));
}

// A size written as text ("{64,64}") or as a pair of numbers.
bool readSize(Ref* value, Size& out) {
    float numbers[2];
    if (auto* text = dynamic_cast<String*>(value)) {
        const char* cursor = text->getCString();
        for (float& number : numbers) {
            while (*cursor == '{' || *cursor == ',' || *cursor == ' ') ++cursor;
            char* end = nullptr;
            number = std::strtof(cursor, &end);
            if (end == cursor) return false;
            cursor = end;
        }
    } else if (auto* pair = dynamic_cast<Array*>(value)) {
        if (pair->count() != 2) return false;
        for (size_t i = 0; i < 2; ++i) {
            auto* number = dynamic_cast<String*>(pair->objectAtIndex(i));
            if (!number) return false;
            numbers[i] = number->floatValue();
        }
    } else {
        return false;
    }
    out = Size(numbers[0], numbers[1]);
    return true;
}

std::string folderOf(const std::string& path) {
    size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

// The atlas a sheet names ("texture", or "metadata" / "textureFileName"), relative to the sheet;
// without one the sheet's name with ".png" for its extension.
std::string atlasOf(const std::string& sheet, Dictionary* contents) {
    std::string named = contents->valueForKey("texture")->getString();
    if (named.empty())
        if (auto* metadata = dynamic_cast<Dictionary*>(contents->objectForKey("metadata")))
            named = metadata->valueForKey("textureFileName")->getString();
    if (!named.empty()) return FileUtils::getInstance()->isAbsolutePath(named) ? named : folderOf(sheet) + named;
    size_t dot = sheet.rfind('.');
    size_t slash = sheet.rfind('/');
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return sheet + ".png";
    return sheet.substr(0, dot) + ".png";
}

// The holders of each sheet: its loads not yet given back.
class SheetHolders {
public:
    HVR_SINGLETON(SheetHolders, getInstance, purgeData)
    std::map<std::string, int> counts;  ///< full path of a sheet to its holders
    std::set<std::string> commonSet;    ///< sheets of the common set held by loadCommonResource

private:
    SheetHolders() = default;
};

// The sheet's path as the search paths find it: a place found before serves without a look at the
// disk while no change notice touched it.
std::string sheetPath(const std::string& sheet) {
    struct stat seen {};
    return FileUtils::getInstance()->fullPathForFilename(sheet, &seen);
}

// Whether the frame cache holds the sheet at the path sheetPath found (the cache keys sheets by
// that path).
bool sheetLoaded(const std::string& path) { return SpriteFrameCache::getInstance()->isSheetLoadedAt(path); }

void loadOrRelease(const char* format, int index, bool load) {
    if (load)
        HVRLoadSprite::doLoadResource(format, index);
    else
        HVRLoadSprite::doReleaseResource(format, index);
}

}  // namespace

std::string HVRLoadSprite::formatName(const char* format, int index) {
    // A format whose only conversion is one "%d" (all the sheet formats) is filled without printf,
    // cut where the buffer below would cut it.
    const char* mark = std::strstr(format, "%d");
    if (mark && std::memchr(format, '%', static_cast<size_t>(mark - format)) == nullptr &&
        std::strchr(mark + 2, '%') == nullptr) {
        char digits[16];
        const char* digitsEnd = std::to_chars(digits, digits + sizeof digits, index).ptr;
        std::string name;
        name.reserve(std::strlen(format) + sizeof digits);
        name.append(format, static_cast<size_t>(mark - format));
        name.append(digits, static_cast<size_t>(digitsEnd - digits));
        name.append(mark + 2);
        if (name.size() > kMaxSheetName) name.resize(kMaxSheetName);
        return name;
    }
    char name[kMaxSheetName + 1];
    std::snprintf(name, sizeof name, format, index);
    return name;
}

// --- frames and sprites ---

SpriteFrame* HVRLoadSprite::loadResource(const std::string& name) {
    if (SpriteFrame* frame = getSF(name)) return frame;
    logMessage("texture can not be found: %s", name.c_str());
    TextureCache* textures = TextureCache::getInstance();
    if (!textures->hasImage(kFallbackTexture)) {
        logMessage("[NOT FOUND IMG: %s]", name.c_str());
        // 2 x 2 opaque white RGBA8888, not premultiplied; the cache keeps the size, not the pixels.
        textures->addImage(kFallbackTexture, Size(2, 2));
    }
    return SpriteFrame::create(kFallbackTexture, Rect(0, 0, 2, 2));
}

SpriteFrame* HVRLoadSprite::getSF(const std::string& name) {
    return SpriteFrameCache::getInstance()->getSpriteFrameByName(name);
}

Scale9Sprite* HVRLoadSprite::createScale9Sprite(const std::string& name) {
    return Scale9Sprite::createWithSpriteFrame(loadResource(name));
}

Sprite* HVRLoadSprite::createSprite(const std::string& name) {
    std::string picture = name;
    if (HVRGlobalData::shared()->publishRegion == "common") {
        // Review builds show neutral pictures; the second test sees the result of the first.
        if (picture.find("oman_") != std::string::npos) picture = "Activities_Cloth.png";
        if (picture.find("item") != std::string::npos) picture = "item1021.png";
    }
    Sprite* sprite = Sprite::createWithSpriteFrame(loadResource(picture));
    if (sprite) {
        BlendFunc blend;
        blend.src = BlendFunc::SRC_ALPHA;
        blend.dst = BlendFunc::ONE_MINUS_SRC_ALPHA;
        sprite->setBlendFunc(blend);
    }
    return sprite;
}

Sprite* HVRLoadSprite::createSprite(const std::string& name, bool usePack) { return createSprite(name, usePack, 0); }

Sprite* HVRLoadSprite::createSprite(const std::string& name, bool usePack, int packType) {
    std::string picture = name;
    if (usePack && !getSF(picture)) {
        HVRDynamicResourceController* packs = HVRDynamicResourceController::getInstance();
        bool found = false;
        if (packType == HVRLoadSpriteType_Goods && packs->checkGoodsResource()) {
            packs->loadNameTypeResource("goods", false);
            found = getSF(picture) != nullptr;
        }
        if (!found) picture = "no_iconFlag.png";
    }
    return createSprite(picture);
}

bool HVRLoadSprite::setTexture(Sprite* sprite, const std::string& name) {
    if (!sprite) return false;
    FileUtils* files = FileUtils::getInstance();
    if (!name.empty() && files->isFileExist(files->fullPathForFilename(name))) {
        TextureCache* textures = TextureCache::getInstance();
        textures->addImage(name);
        Size size = textures->imageSize(name);
        sprite->setSpriteFrame(SpriteFrame::create(name, Rect(0, 0, size.width, size.height)));
        return true;
    }
    SpriteFrame* frame = getSF(name);
    if (!frame) return false;
    // Over the fallback picture the sprite is set up again from the frame; otherwise only its
    // frame changes. Without drawing both come to the same frame and size.
    sprite->setSpriteFrame(frame);
    return true;
}

Size HVRLoadSprite::getSpriteSize(const char* format, int index, const std::string& frameName) {
    if (!format) return Size::ZERO;
    FileUtils* files = FileUtils::getInstance();
    HVRSafeObject<Dictionary> sheet = readSheet(files->fullPathForFilename(formatName(format, index)));
    if (!sheet) return Size::ZERO;
    auto* frames = dynamic_cast<Dictionary*>(sheet->objectForKey("frames"));
    auto* frame = frames ? dynamic_cast<Dictionary*>(frames->objectForKey(frameName)) : nullptr;
    Size size;
    if (!frame || !readSize(frame->objectForKey("sourceSize"), size)) return Size::ZERO;
    return size;
}

// --- sheets ---

void HVRLoadSprite::doLoadResource(const char* format, int index) {
    if (!format) return;
    const std::string sheet = formatName(format, index);
    const std::string path = sheetPath(sheet);
    SpriteFrameCache* frames = SpriteFrameCache::getInstance();
    int& holders = SheetHolders::getInstance()->counts[path];
    // Frames that left the cache some other way (or were never read) leave no holders behind.
    if (!sheetLoaded(path)) {
        holders = 0;
        frames->addSpriteFramesFoundAt(sheet, path);
    }
    ++holders;
}

void HVRLoadSprite::doReleaseResource(const char* format, int index) {
    if (!format) return;
    const std::string sheet = formatName(format, index);
    const std::string path = sheetPath(sheet);
    SpriteFrameCache* frames = SpriteFrameCache::getInstance();
    std::map<std::string, int>& counts = SheetHolders::getInstance()->counts;
    auto held = counts.find(path);
    if (held != counts.end() && held->second > 1 && sheetLoaded(path)) {
        --held->second;
        return;
    }
    // The last holder, or a sheet nobody holds: it goes.
    if (held != counts.end()) counts.erase(held);
    frames->removeSpriteFramesFoundAt(path);
    TextureCache::getInstance()->removeUnusedTextures();
}

void HVRLoadSprite::doLoadResourceUnheld(const char* format, int index) {
    if (!format) return;
    SpriteFrameCache::getInstance()->addSpriteFramesWithFile(formatName(format, index));
}

int HVRLoadSprite::sheetHolders(const char* format, int index) {
    if (!format) return 0;
    const std::string sheet = formatName(format, index);
    if (!SpriteFrameCache::getInstance()->isSpriteFramesWithFileLoaded(sheet)) return 0;
    const std::map<std::string, int>& counts = SheetHolders::getInstance()->counts;
    auto held = counts.find(FileUtils::getInstance()->fullPathForFilename(sheet));
    return held == counts.end() ? 0 : held->second;
}

void HVRLoadSprite::doResourceByPathIndex(const char* format, int index, bool load) {
    loadOrRelease(format, index, load);
}

void HVRLoadSprite::doResourceByCommonIndex(int index, bool load) { loadOrRelease(kCommonFormat, index, load); }

void HVRLoadSprite::doResourceByWorldIndex(int index, bool load) { loadOrRelease(kWorldFormat, index, load); }

void HVRLoadSprite::doResourceByImperialIndex(int index, bool load) { loadOrRelease(kImperialFormat, index, load); }

void HVRLoadSprite::doResourceByGeneralIndex(int index, bool load) { loadOrRelease(kGeneralFormat, index, load); }

void HVRLoadSprite::doResourceByBattleIndex(int index, bool load) { loadOrRelease(kBattleFormat, index, load); }

void HVRLoadSprite::loadCommonResource() {
    static const std::pair<const char*, int> kCommonSet[] = {
        {kCommonFormat, 0},  {kCommonFormat, 1}, {kCommonFormat, 2}, {kCommonFormat, 3},
        {kGeneralFormat, 100}, {kBattleFormat, 2}, {kBattleFormat, 4}, {kCommonFormat, 308}};
    // The set holds each sheet once however often it is loaded again (after every battle): a sheet
    // it holds is read again only when its frames went.
    std::set<std::string>& held = SheetHolders::getInstance()->commonSet;
    for (const auto& [format, index] : kCommonSet) {
        const std::string sheet = formatName(format, index);
        if (held.count(sheet) && SpriteFrameCache::getInstance()->isSpriteFramesWithFileLoaded(sheet)) continue;
        doLoadResource(format, index);
        held.insert(sheet);
    }
}

void HVRLoadSprite::releaseCommonResourceForWorld() {
    std::set<std::string>& held = SheetHolders::getInstance()->commonSet;
    for (int index = 0; index <= 3; ++index) {
        // Only the set's own hold is given back.
        if (held.erase(formatName(kCommonFormat, index)) > 0) doResourceByCommonIndex(index, false);
    }
}

void HVRLoadSprite::releaseCommonResourceForBattle() {}

void HVRLoadSprite::loadGuideResource() {
    doResourceByBattleIndex(1, true);
    doResourceByBattleIndex(3, true);
}

// Sheets by scene; the same table loads and releases:
//   0 loading          loading 1 to 3
//   1, 10 city         city 0, 10 to 16, 300 to 303
//   2 battle           the sheets named (as keys) by the parameters
//   11 world           world 1 to 5 (without parameters), battle soldiers 1 and 3
//   13 tutorial world  world 1 to 5 (without parameters), battle soldier 1
//   987                generals 1
void HVRLoadSprite::parseLoadOrRelease(bool load, int sceneId, Dictionary* parameters) {
    switch (sceneId) {
        case 0:
            for (int index = 1; index <= 3; ++index) loadOrRelease(kLoadingFormat, index, load);
            break;
        case 1:
        case 10:
            doResourceByImperialIndex(0, load);
            for (int index = 10; index <= 16; ++index) doResourceByImperialIndex(index, load);
            for (int index = 300; index <= 303; ++index) doResourceByImperialIndex(index, load);
            break;
        case 2:
            // The replay's own sheets: released when the battle is left.
            if (parameters) {
                SpriteFrameCache* frames = SpriteFrameCache::getInstance();
                for (const std::string& sheet : parameters->allKeys()) {
                    if (load) {
                        frames->addSpriteFramesWithFile(sheet);
                    } else {
                        frames->removeSpriteFramesFromFile(sheet);
                    }
                }
                if (!load) TextureCache::getInstance()->removeUnusedTextures();
            }
            break;
        case 11:
        case 13:
            if (!parameters)
                for (int index = 1; index <= 5; ++index) doResourceByWorldIndex(index, load);
            doResourceByBattleIndex(1, load);
            if (sceneId == 11) doResourceByBattleIndex(3, load);
            break;
        case kGeneralsSceneId:
            doResourceByGeneralIndex(1, load);
            break;
        default:
            break;
    }
}

void HVRLoadSprite::loadResourceBySceneId(int sceneId, Dictionary* parameters) {
    if (sceneId != kGeneralsSceneId) m_currentResourceSceneId = sceneId;
    parseLoadOrRelease(true, sceneId, parameters);
}

void HVRLoadSprite::releaseResourceBySceneId(int sceneId, Dictionary* parameters) {
    parseLoadOrRelease(false, sceneId, parameters);
}

void HVRLoadSprite::releaseDynamicResourceByName(const std::string& name) {
    HVRDynamicResourceController::getInstance()->loadNameTypeResource(name, true);
}

void HVRLoadSprite::releaseDynamicResourceByType(int type) {
    if (type == HVRLoadSpriteType_Goods) releaseDynamicResourceByName("goods");
}

void HVRLoadSprite::doLoadResourceAsync(const char* format, CallFuncO* callback, int index) {
    if (!format) return;
    std::string sheet = formatName(format, index);
    if (SpriteFrameCache::getInstance()->isSpriteFramesWithFileLoaded(sheet)) {
        if (callback) {
            callback->setObject(nullptr);
            callback->execute();
        }
        return;
    }
    Dictionary* contents = readSheet(FileUtils::getInstance()->fullPathForFilename(sheet));
    if (!contents) return;
    std::string atlas = atlasOf(sheet, contents);

    HVRSafeObject<ImageLoadAsync> job = ImageLoadAsync::create();
    job->setSuccessCallback(callback);
    job->setPlistPath(sheet);
    job->setDic(contents);
    // No pixels to decode: the atlas is "loaded" on the main thread at the next drain. The queued
    // function holds the job, so a load dropped with the director is released too.
    Director::getInstance()->getScheduler()->runOnMainThread(
        [job, atlas] { job->addImageCallback(String::create(atlas)); });
}

// --- national flags ---

std::string HVRLoadSprite::flagCode(const std::string& code) {
    std::string flag;
    if (code == "zh_TW" || code == "zh-Hant") {
        flag = "TW";
    } else if (code == "zh_CN" || code == "zh-Hans") {
        flag = "CN";
    } else {
        size_t underscore = code.find('_');
        size_t dash = code.find('-');
        if (underscore != std::string::npos && underscore > 0)
            flag = code.substr(underscore + 1);
        else if (dash != std::string::npos && dash > 0)
            flag = code.substr(dash + 1);
        else
            flag = code;
    }
    return HVRCommonUtils::filterTWFlag(flag);
}

Sprite* HVRLoadSprite::loadNationalFlagNew(const std::string& code) {
    Sprite* flag = createSprite(flagCode(code) + ".png");
    if (!flag || !flag->getSpriteFrame() || flag->getSpriteFrame()->getOriginalSize().width < kMinFlagWidth)
        return nullptr;
    return flag;
}

SpriteFrame* HVRLoadSprite::loadNationalFlag(const std::string& code) {
    doLoadResourceUnheld(kCommonFormat, 208);
    SpriteFrame* frame = getSF(flagCode(code) + ".png");
    if (!frame || frame->getOriginalSize().width < kMinFlagWidth) return nullptr;
    return frame;
}
