/*
 * Keeps sprite frames by name, the sheets they were loaded from and the sizes of known images, and
 * builds the sprites that show them. A sheet goes through addSheet, which parses its JSON, caches
 * a frame for every usable entry and makes the texture file known to the texture cache. A sprite
 * retains its frame and reads the frame's names in place, so the frame outlives its removal from
 * the cache. Frames count themselves per texture name, and removeUnusedTextures reads those counts
 * to decide which sheet images to drop.
 */
#include "scene/Sprite.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <unordered_map>

#include "platform/FileUtils.h"
#include "platform/Image.h"
#include "platform/KeptDocuments.h"
#include "platform/Log.h"
#include "renderer/GLProgram.h"
#include "renderer/Renderer.h"

namespace engine {

namespace {

// Live frames per texture name (main thread only). Never destroyed: frames are still released
// while the caches go at exit.
std::unordered_map<std::string, size_t>& liveFrames() {
    static auto* counts = new std::unordered_map<std::string, size_t>();
    return *counts;
}

}  // namespace

SpriteFrame::SpriteFrame(std::string textureName, const Rect& rect, bool rotated, const Vec2& offset,
                         const Size& originalSize)
    : _textureName(std::move(textureName)), _rect(rect), _rotated(rotated), _offset(offset),
      _originalSize(originalSize) {
    ++liveFrames()[_textureName];
}

SpriteFrame::~SpriteFrame() {
    auto& counts = liveFrames();
    auto it = counts.find(_textureName);
    // The entry goes with its last frame, so the map holds just the names with live frames and an
    // absent name means 0. With two frames on a texture the count goes from 2 to 1, then the entry
    // is erased.
    if (it != counts.end() && --it->second == 0) counts.erase(it);
}

SpriteFrame* SpriteFrame::create(const std::string& textureName, const Rect& rect) {
    return create(textureName, rect, false, Vec2::ZERO, rect.size);
}

SpriteFrame* SpriteFrame::create(const std::string& textureName, const Rect& rect, bool rotated, const Vec2& offset,
                                 const Size& originalSize) {
    auto* frame = new SpriteFrame(textureName, rect, rotated, offset, originalSize);
    frame->autorelease();
    return frame;
}

size_t SpriteFrame::liveFramesOnTexture(const std::string& textureName) {
    auto& counts = liveFrames();
    auto it = counts.find(textureName);
    return it == counts.end() ? 0 : it->second;
}

SpriteFrameCache* SpriteFrameCache::getInstance() {
    static SpriteFrameCache cache;
    return &cache;
}

SpriteFrameCache::~SpriteFrameCache() { removeSpriteFrames(); }

// A null frame is ignored. The name's sheet owner is forgotten first, so a frame put in by hand is
// not removed later along with the sheet that used the name before.
void SpriteFrameCache::addSpriteFrame(SpriteFrame* frame, const std::string& name) {
    if (!frame) return;
    forgetOwner(name);
    // A frame cached under a second name keeps its first one. Sprites point at this string in
    // place, so it must not change once set.
    if (frame->_name.empty()) frame->_name = name;
    // Retained before the old entry is released: when the same frame is added again under its
    // name, releasing first could drop its last reference and leave a dead pointer in the map.
    frame->retain();
    auto [it, inserted] = _frames.emplace(name, frame);
    if (!inserted) {
        it->second->release();
        it->second = frame;
    }
}

SpriteFrame* SpriteFrameCache::getSpriteFrameByName(const std::string& name) const {
    auto it = _frames.find(name);
    return it == _frames.end() ? nullptr : it->second;
}

void SpriteFrameCache::removeSpriteFrameByName(const std::string& name) {
    forgetOwner(name);
    auto it = _frames.find(name);
    if (it == _frames.end()) return;
    SpriteFrame* frame = it->second;
    _frames.erase(it);
    frame->release();
}

void SpriteFrameCache::removeSpriteFrames() {
    std::unordered_map<std::string, SpriteFrame*> frames;
    frames.swap(_frames);
    for (auto& [name, frame] : frames) frame->release();
    _sheets.clear();
    _sheetOrder.clear();
    _frameOwner.clear();
}

void SpriteFrameCache::forgetOwner(const std::string& frameName) { _frameOwner.erase(frameName); }

namespace {

using Json = nlohmann::json;

// n numbers from an array [a, b, ...] or a text such as "{a,b}" or "{{a,b},{c,d}}".
bool readNumbers(const Json& value, float* out, size_t n) {
    if (value.is_array()) {
        if (value.size() != n) return false;
        for (size_t i = 0; i < n; ++i) {
            if (!value[i].is_number()) return false;
            out[i] = value[i].get<float>();
        }
        return true;
    }
    if (!value.is_string()) return false;
    std::string text = value.get<std::string>();
    // "{{2,4},{30,40}}" becomes the numbers 2 4 30 40 with spaces around them, which strtof skips.
    // With n = 4 the loop takes all four, the trailing spaces are passed over and the end of the
    // text gives true; a fifth number or a stray letter would stop the cursor early and give
    // false.
    std::replace_if(
        text.begin(), text.end(), [](char c) { return c == '{' || c == '}' || c == ','; }, ' ');
    const char* cursor = text.c_str();
    for (size_t i = 0; i < n; ++i) {
        char* end = nullptr;
        out[i] = std::strtof(cursor, &end);
        if (end == cursor) return false;
        cursor = end;
    }
    while (*cursor == ' ') ++cursor;
    return *cursor == '\0';
}

std::string folderOf(const std::string& path) {
    size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

// The sheet's name with ".png" in place of its extension.
std::string defaultTextureName(const std::string& sheetFile) {
    size_t slash = sheetFile.rfind('/');
    size_t dot = sheetFile.rfind('.');
    // A dot before the last slash belongs to a folder: "v1.2/sheet" becomes "v1.2/sheet.png",
    // while "ui/Common_0.plist" is cut at its dot and becomes "ui/Common_0.png".
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return sheetFile + ".png";
    return sheetFile.substr(0, dot) + ".png";
}

// The parsed documents of sheet files: a sheet held and let go again and again is read and parsed
// once while its file stays as it was read.
constexpr size_t kMaxKeptSheets = 64;
constexpr size_t kMaxKeptSheetBytes = 8u * 1024 * 1024;

KeptDocuments<Json>& keptSheets() {
    static KeptDocuments<Json>* kept = KeptDocuments<Json>::make(kMaxKeptSheets, kMaxKeptSheetBytes);
    return *kept;
}

// Width and height from a PNG file's header; 0 by 0 when it is not a PNG.
Size pngSize(const std::string& fullPath) {
    // Only the header is read, so a large picture costs no more than a small one. A file that is
    // missing or shorter than the header fails the read and gives Size::ZERO.
    std::ifstream in(fullPath, std::ios::binary);
    unsigned char header[Image::kPngHeaderBytes] = {};
    if (!in.read(reinterpret_cast<char*>(header), sizeof header)) return Size::ZERO;
    int width = 0, height = 0;
    if (!Image::readPngSize(header, sizeof header, width, height)) return Size::ZERO;
    return Size(static_cast<float>(width), static_cast<float>(height));
}

}  // namespace

bool SpriteFrameCache::addSpriteFramesWithFile(const std::string& sheetFile) {
    return addSheet(sheetFile, nullptr, FileUtils::getInstance()->fullPathForFilename(sheetFile));
}

bool SpriteFrameCache::addSpriteFramesWithFile(const std::string& sheetFile, const std::string& textureName) {
    return addSheet(sheetFile, &textureName, FileUtils::getInstance()->fullPathForFilename(sheetFile));
}

bool SpriteFrameCache::addSpriteFramesFoundAt(const std::string& sheetFile, const std::string& fullPath) {
    return addSheet(sheetFile, nullptr, fullPath);
}

bool SpriteFrameCache::addSheet(const std::string& sheetFile, const std::string* textureName,
                                const std::string& fullPath) {
    FileUtils* files = FileUtils::getInstance();
    // Sheets are known by full path, so two names that resolve to one file load once. A loaded
    // sheet gives true even when the call names another texture, which is then not applied.
    if (_sheets.count(fullPath)) return true;
    if (sheetFile.empty() || !files->isFileExist(fullPath)) {
        logMessage("sprite sheet not found: %s", sheetFile.c_str());
        return false;
    }
    const KeptRead<Json> parsed = keptSheets().read(fullPath, nullptr);
    if (parsed.outcome != KeptOutcome::Document || !parsed.document->is_object() ||
        !parsed.document->contains("frames") || !(*parsed.document)["frames"].is_object()) {
        logMessage("sprite sheet unreadable: %s", sheetFile.c_str());
        return false;
    }
    // A reference into parsed, which has to stay alive while doc is read, down to the "size"
    // lookup near the end.
    const Json& doc = *parsed.document;

    // A name given by the caller is used as it stands, with no folder added. For the sheet
    // "ui/Common_0.plist", a "texture" of "Common_0.png" becomes "ui/Common_0.png"; "metadata" is
    // looked at when "texture" is absent or not a string.
    std::string texture;
    if (textureName) {
        texture = *textureName;
    } else {
        std::string named;
        if (doc.contains("texture") && doc["texture"].is_string()) {
            named = doc["texture"].get<std::string>();
        } else if (doc.contains("metadata") && doc["metadata"].is_object()) {
            const Json& metadata = doc["metadata"];
            if (metadata.contains("textureFileName") && metadata["textureFileName"].is_string())
                named = metadata["textureFileName"].get<std::string>();
        }
        if (named.empty())
            texture = defaultTextureName(sheetFile);
        else
            texture = files->isAbsolutePath(named) ? named : folderOf(sheetFile) + named;
    }

    std::vector<std::string> names;
    float extentW = 0, extentH = 0;
    for (const auto& [name, entry] : doc["frames"].items()) {
        float rect[4];
        if (!entry.is_object() || !entry.contains("rect") || !readNumbers(entry["rect"], rect, 4) || rect[2] < 0 ||
            rect[3] < 0) {
            logMessage("sprite sheet %s: frame %s has no rect", sheetFile.c_str(), name.c_str());
            continue;
        }
        bool rotated = entry.contains("rotated") && entry["rotated"].is_boolean() && entry["rotated"].get<bool>();
        float offset[2] = {0, 0};
        if (entry.contains("offset")) readNumbers(entry["offset"], offset, 2);
        float source[2] = {rect[2], rect[3]};
        if (entry.contains("sourceSize") && !readNumbers(entry["sourceSize"], source, 2)) {
            // A failed read may already have overwritten source[0]: "{50}" stores 50 and then
            // finds no second number. Both values go back to the rectangle's size.
            source[0] = rect[2];
            source[1] = rect[3];
        }
        SpriteFrame* frame = SpriteFrame::create(texture, Rect(rect[0], rect[1], rect[2], rect[3]), rotated,
                                                 Vec2(offset[0], offset[1]), Size(source[0], source[1]));
        addSpriteFrame(frame, name);
        // Must follow addSpriteFrame, which erases the owner entry of the name. A name taken over
        // from another sheet belongs to this one from here on.
        _frameOwner[name] = fullPath;
        names.push_back(name);
        // A rotated frame lies turned in the atlas.
        extentW = std::max(extentW, rect[0] + (rotated ? rect[3] : rect[2]));
        // With the rect 100, 0, 30, 50 a rotated frame reaches to x = 100 + 50 = 150 and y = 0 +
        // 30 = 30; unrotated it would reach to 130 and 50.
        extentH = std::max(extentH, rect[1] + (rotated ? rect[2] : rect[3]));
    }

    TextureCache* textures = TextureCache::getInstance();
    if (!textures->hasImage(texture) && files->isFileExist(texture)) {
        Size size = pngSize(files->fullPathForFilename(texture));
        float declared[2];
        if (size == Size::ZERO && doc.contains("size") && readNumbers(doc["size"], declared, 2))
            size = Size(declared[0], declared[1]);
        if (size == Size::ZERO) size = Size(extentW, extentH);
        textures->addSheetImage(texture, size);
    }

    // Recorded last, so the early failures leave the sheet unloaded and a later call tries again.
    // A sheet whose "frames" object is empty is recorded too and counts as loaded.
    _sheets[fullPath] = std::move(names);
    _sheetOrder.push_back(fullPath);
    return true;
}

void SpriteFrameCache::removeSpriteFramesFromFile(const std::string& sheetFile) {
    removeSpriteFramesFoundAt(FileUtils::getInstance()->fullPathForFilename(sheetFile));
}

void SpriteFrameCache::removeSpriteFramesFoundAt(const std::string& fullPath) {
    auto sheet = _sheets.find(fullPath);
    if (sheet == _sheets.end()) return;
    std::vector<std::string> names = std::move(sheet->second);
    _sheets.erase(sheet);
    _sheetOrder.erase(std::remove(_sheetOrder.begin(), _sheetOrder.end(), fullPath), _sheetOrder.end());
    for (const std::string& name : names) {
        auto owner = _frameOwner.find(name);
        // If sheets A and B both define "x.png" and B was loaded second, the owner is B: removing
        // A keeps the frame, and removing B drops it without bringing A's back.
        if (owner != _frameOwner.end() && owner->second == fullPath) removeSpriteFrameByName(name);
    }
}

bool SpriteFrameCache::isSpriteFramesWithFileLoaded(const std::string& sheetFile) const {
    return isSheetLoadedAt(FileUtils::getInstance()->fullPathForFilename(sheetFile));
}

std::vector<std::string> SpriteFrameCache::getLoadedSheets() const { return _sheetOrder; }

namespace {
bool g_pvrPremultiplied = false;
}

TextureCache* TextureCache::getInstance() {
    static TextureCache cache;
    return &cache;
}

TextureCache::~TextureCache() { removeAllTextures(); }

void TextureCache::setPVRImagesHavePremultipliedAlpha(bool premultiplied) { g_pvrPremultiplied = premultiplied; }
bool TextureCache::getPVRImagesHavePremultipliedAlpha() { return g_pvrPremultiplied; }

// Replaces the size of a known image and clears its sheet mark, so removeUnusedTextures leaves it
// alone. A texture object handed out earlier is updated in place, so its holders see the new size.
void TextureCache::addImage(const std::string& path, const Size& size) {
    _images[path] = size;
    _sheetImages.erase(path);
    auto texture = _textures.find(path);
    if (texture != _textures.end()) texture->second->_size = size;
}

Texture2D* TextureCache::addImage(Image* image, const std::string& key) {
    if (!image || image->getWidth() <= 0 || image->getHeight() <= 0) return nullptr;
    addImage(key, Size(static_cast<float>(image->getWidth()), static_cast<float>(image->getHeight())));
    return getTextureForKey(key);
}

Texture2D* TextureCache::getTextureForKey(const std::string& key) {
    auto known = _images.find(key);
    if (known == _images.end()) return nullptr;
    auto it = _textures.find(key);
    if (it != _textures.end()) return it->second;
    // The reference from new is the cache's own, released by dropTexture or removeAllTextures; a
    // caller that keeps the pointer must retain it.
    auto* texture = new Texture2D(key, known->second);
    _textures.emplace(key, texture);
    return texture;
}

void TextureCache::dropTexture(const std::string& key) {
    auto it = _textures.find(key);
    if (it == _textures.end()) return;
    it->second->release();
    _textures.erase(it);
}

bool TextureCache::addImage(const std::string& path) {
    FileUtils* files = FileUtils::getInstance();
    if (path.empty() || !files->isFileExist(path)) return false;
    if (!hasImage(path)) addImage(path, pngSize(files->fullPathForFilename(path)));
    return true;
}

void TextureCache::addSheetImage(const std::string& path, const Size& size) {
    if (hasImage(path)) return;
    _images[path] = size;
    _sheetImages.insert(path);
}

bool TextureCache::hasImage(const std::string& path) const { return _images.count(path) != 0; }

// Size::ZERO is also the answer for a known picture whose size could not be read; hasImage tells
// the two cases apart.
Size TextureCache::imageSize(const std::string& path) const {
    auto it = _images.find(path);
    return it == _images.end() ? Size::ZERO : it->second;
}

void TextureCache::removeTextureForKey(const std::string& path) {
    _images.erase(path);
    _sheetImages.erase(path);
    dropTexture(path);
}

void TextureCache::removeAllTextures() {
    _images.clear();
    _sheetImages.clear();
    for (auto& [key, texture] : _textures) texture->release();
    _textures.clear();
}

void TextureCache::removeUnusedTextures() {
    // A texture can outlast its sheet: sprites still holding its frames keep the count above 0,
    // and it goes at the first call after the last frame dies. Images without the sheet mark are
    // not looked at.
    for (auto it = _sheetImages.begin(); it != _sheetImages.end();) {
        if (SpriteFrame::liveFramesOnTexture(*it) == 0) {
            _images.erase(*it);
            dropTexture(*it);
            // The set element goes last, because *it is the key for the two calls above; erase
            // gives the next position to go on from.
            it = _sheetImages.erase(it);
        } else {
            ++it;
        }
    }
}

Sprite::Sprite() {
    setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    setGLProgram(GLProgramCache::getInstance()->getGLProgram(GLProgram::SHADER_TEXTURE_COLOR));
}

Sprite::~Sprite() {
    if (_frame) _frame->release();
}

Sprite* Sprite::create() {
    auto* sprite = new Sprite();
    return autoreleasedOrNull(sprite, sprite->init());
}

Sprite* Sprite::create(const std::string& fileName) {
    TextureCache* textures = TextureCache::getInstance();
    if (!textures->hasImage(fileName)) return nullptr;
    auto* sprite = new Sprite();
    bool ok = sprite->init();
    sprite->setOwnDisplayName(fileName);
    sprite->setOwnTextureName(fileName);
    sprite->setContentSize(textures->imageSize(fileName));
    sprite->_textureRect = Rect(Vec2::ZERO, sprite->getContentSize());
    return autoreleasedOrNull(sprite, ok);
}

Sprite* Sprite::createWithTexture(Texture2D* texture) {
    if (!texture) return nullptr;
    auto* sprite = new Sprite();
    bool ok = sprite->init() && sprite->initWithTexture(texture, Rect(Vec2::ZERO, texture->getContentSizeInPixels()));
    return autoreleasedOrNull(sprite, ok);
}

bool Sprite::initWithTexture(Texture2D* texture, const Rect& rect) {
    if (!texture) return false;
    if (_frame) _frame->release();
    _frame = nullptr;
    // These two calls also null the pointers to the released frame's names, which getTextureName
    // and getDisplayName would otherwise still read.
    setOwnTextureName(texture->getName());
    setOwnDisplayName(texture->getName());
    _textureRect = rect;
    setContentSize(rect.size);
    return true;
}

// The frame and its names stay as they are, so a later setSpriteFrame with that same frame returns
// early and does not bring the frame's rectangle back.
void Sprite::setTextureRect(const Rect& rect) {
    _textureRect = rect;
    setContentSize(rect.size);
}

Texture2D* Sprite::getTexture() const {
    const std::string& name = getTextureName();
    return name.empty() ? nullptr : TextureCache::getInstance()->getTextureForKey(name);
}

void Sprite::draw(Renderer* renderer) {
    if (renderer) renderer->drawNode(this, getDisplayName());
}

Sprite* Sprite::createWithSpriteFrameName(const std::string& frameName) {
    SpriteFrame* frame = SpriteFrameCache::getInstance()->getSpriteFrameByName(frameName);
    if (!frame) return nullptr;
    Sprite* sprite = createWithSpriteFrame(frame);
    if (sprite && frameName != frame->getName()) sprite->setOwnDisplayName(frameName);
    return sprite;
}

Sprite* Sprite::createWithSpriteFrame(SpriteFrame* frame) {
    if (!frame) return nullptr;
    auto* sprite = new Sprite();
    bool ok = sprite->init();
    sprite->setSpriteFrame(frame);
    return autoreleasedOrNull(sprite, ok);
}

void Sprite::setSpriteFrame(SpriteFrame* frame) {
    if (!frame || frame == _frame) return;
    // Held until the sprite changes frame or dies, which keeps the name pointers set below valid
    // even after the cache has removed the frame.
    frame->retain();
    if (_frame) _frame->release();
    _frame = frame;
    // Read in place: a frame changes places often (a spin, a timeline), its names never.
    _frameDisplayName = frame->getName().empty() ? &frame->getTextureName() : &frame->getName();
    _frameTextureName = &frame->getTextureName();
    _textureRect = frame->getRect();
    // The content size is that of the untrimmed picture: a 50 by 50 picture trimmed to a 30 by 40
    // rectangle still gives a sprite of 50 by 50.
    setContentSize(frame->getOriginalSize());
}

bool Sprite::setSpriteFrame(const std::string& frameName) {
    SpriteFrame* frame = SpriteFrameCache::getInstance()->getSpriteFrameByName(frameName);
    if (!frame) return false;
    setSpriteFrame(frame);
    // The call above returns early when the frame is already shown, so the display name is settled
    // here: going from a frame's second cache name back to its first must drop the sprite's own
    // copy.
    if (frameName == frame->getName()) _frameDisplayName = &frame->getName();
    else setOwnDisplayName(frameName);
    return true;
}

void Sprite::setOwnDisplayName(const std::string& name) {
    _displayName = name;
    _frameDisplayName = nullptr;
}

void Sprite::setOwnTextureName(const std::string& name) {
    _textureName = name;
    _frameTextureName = nullptr;
}

}  // namespace engine
