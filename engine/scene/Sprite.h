#pragma once

#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "scene/Node.h"
#include "scene/Texture2D.h"

namespace engine {

class Image;

// A named rectangle of a sprite sheet; no pixels are kept.
class SpriteFrame : public Ref {
public:
    static SpriteFrame* create(const std::string& textureName, const Rect& rect);
    // rotated: the atlas holds the rectangle turned by 90 degrees; offset: of the trimmed rectangle's
    // centre from the untrimmed picture's centre; originalSize: the untrimmed picture.
    static SpriteFrame* create(const std::string& textureName, const Rect& rect, bool rotated, const Vec2& offset,
                               const Size& originalSize);
    ~SpriteFrame() override;

    const std::string& getTextureName() const { return _textureName; }
    // The name the frame cache first took it under; empty for a frame never cached.
    const std::string& getName() const { return _name; }
    const Rect& getRect() const { return _rect; }
    bool isRotated() const { return _rotated; }
    const Vec2& getOffset() const { return _offset; }
    // The untrimmed picture's size (the rectangle's size unless the sheet says otherwise).
    const Size& getOriginalSize() const { return _originalSize; }

    // How many frames on the texture are alive (cached or held by sprites).
    static size_t liveFramesOnTexture(const std::string& textureName);

private:
    friend class SpriteFrameCache;
    SpriteFrame(std::string textureName, const Rect& rect, bool rotated, const Vec2& offset, const Size& originalSize);

    std::string _textureName;
    std::string _name;
    Rect _rect;
    bool _rotated = false;
    Vec2 _offset;
    Size _originalSize;
};

// Sprite frames by name, and the sheets they came from.
//
// A sheet file (the ".plist" names the game uses) holds JSON:
//   {"texture": "Common_0.png",
//    "frames": {"name.png": {"rect": [x, y, w, h], "rotated": false, "offset": [0, 0],
//                            "sourceSize": [w, h]}},
//    "size": [w, h]}
// "texture" is relative to the sheet's folder; without it the sheet's name with ".png" in place of
// its extension is used ("metadata": {"textureFileName": ...} is read as well). "rect" is required;
// "rotated" (false), "offset" (0, 0), "sourceSize" (the rectangle's size) and "size" are optional.
// Points and sizes may also be written as text: "{x,y}", "{w,h}", "{{x,y},{w,h}}". The texture file
// need not exist: the frames are made all the same. When it exists it is made known to the texture
// cache (its size from the PNG header, else "size", else the extent of the frames).
class SpriteFrameCache {
public:
    static SpriteFrameCache* getInstance();
    // Releases the frames it holds (otherwise lost at exit and reported as leaks).
    ~SpriteFrameCache();

    void addSpriteFrame(SpriteFrame* frame, const std::string& name);
    SpriteFrame* getSpriteFrameByName(const std::string& name) const;
    void removeSpriteFrameByName(const std::string& name);
    // Every frame and every sheet record.
    void removeSpriteFrames();
    size_t count() const { return _frames.size(); }

    // Adds the frames of a sheet; a frame of the same name is replaced. A sheet already loaded is
    // not read again (true). False, with a log line and nothing added, when the file is missing,
    // is not JSON or has no "frames" object; frames without a usable "rect" are skipped.
    bool addSpriteFramesWithFile(const std::string& sheetFile);
    // The same with the texture named by the caller instead of the sheet's own.
    bool addSpriteFramesWithFile(const std::string& sheetFile, const std::string& textureName);
    // Removes the frames the sheet added that are still the sheet's own (not since replaced by
    // another sheet or by addSpriteFrame) and forgets the sheet. Nothing for a sheet not loaded.
    void removeSpriteFramesFromFile(const std::string& sheetFile);
    // The same two for a sheet whose path FileUtils::fullPathForFilename gave, without looking for
    // it again (the sheet's name still names its texture and its log lines).
    bool addSpriteFramesFoundAt(const std::string& sheetFile, const std::string& fullPath);
    void removeSpriteFramesFoundAt(const std::string& fullPath);
    bool isSpriteFramesWithFileLoaded(const std::string& sheetFile) const;
    // The same for a path FileUtils::fullPathForFilename gave, without looking for it again.
    bool isSheetLoadedAt(const std::string& fullPath) const { return _sheets.count(fullPath) != 0; }
    // Sheets loaded, by full path, in loading order.
    std::vector<std::string> getLoadedSheets() const;

private:
    bool addSheet(const std::string& sheetFile, const std::string* textureName, const std::string& fullPath);
    void forgetOwner(const std::string& frameName);

    std::unordered_map<std::string, SpriteFrame*> _frames;
    // Full sheet path -> the frame names it added, and frame name -> full sheet path.
    std::unordered_map<std::string, std::vector<std::string>> _sheets;
    std::vector<std::string> _sheetOrder;
    std::unordered_map<std::string, std::string> _frameOwner;
};

// Which images are known and how large they are; no pixels are kept.
class TextureCache {
public:
    static TextureCache* getInstance();
    // Releases the texture objects it keeps.
    ~TextureCache();
    static void setPVRImagesHavePremultipliedAlpha(bool premultiplied);
    static bool getPVRImagesHavePremultipliedAlpha();

    void addImage(const std::string& path, const Size& size);
    // Makes a picture file known under its name, its size from the PNG header (0 by 0 for another
    // format); false when the file does not exist.
    bool addImage(const std::string& path);
    // Makes a checked picture known under the key, with its size; null for a null picture or one
    // without a size.
    Texture2D* addImage(Image* image, const std::string& key);
    bool hasImage(const std::string& path) const;
    Size imageSize(const std::string& path) const;
    // The texture object of a known image (made on first demand and kept with it); null when the
    // image is unknown.
    Texture2D* getTextureForKey(const std::string& key);
    void removeTextureForKey(const std::string& path);
    void removeAllTextures();
    // Drops the textures that sheets made known and that no live sprite frame uses any more.
    void removeUnusedTextures();

private:
    friend class SpriteFrameCache;
    void addSheetImage(const std::string& path, const Size& size);

    // Drops the texture object of a key, if one was made.
    void dropTexture(const std::string& key);

    std::unordered_map<std::string, Size> _images;
    std::unordered_set<std::string> _sheetImages;  ///< made known by sheet loading
    std::unordered_map<std::string, Texture2D*> _textures;  ///< retained, by key
};

// How a picture's pixels combine with those beneath (GL blend factors); only recorded.
struct BlendFunc {
    static constexpr uint32_t ZERO = 0;
    static constexpr uint32_t ONE = 1;
    static constexpr uint32_t SRC_ALPHA = 0x0302;
    static constexpr uint32_t ONE_MINUS_SRC_ALPHA = 0x0303;

    uint32_t src = ONE;
    uint32_t dst = ONE_MINUS_SRC_ALPHA;

    bool operator==(const BlendFunc& o) const { return src == o.src && dst == o.dst; }
};

// A picture: a texture or a sprite frame, remembered by name.
class Sprite : public Node {
public:
    static Sprite* create();
    // Null when the image is unknown to the texture cache.
    static Sprite* create(const std::string& fileName);
    // Null when the frame is not in the frame cache.
    static Sprite* createWithSpriteFrameName(const std::string& frameName);
    static Sprite* createWithSpriteFrame(SpriteFrame* frame);
    // The whole texture; null for a null texture.
    static Sprite* createWithTexture(Texture2D* texture);

    // Shows the rectangle of the texture (in points) in place of a frame; false for a null texture.
    virtual bool initWithTexture(Texture2D* texture, const Rect& rect);
    // The texture shown: the frame's, or the one the sprite was made from; null when the texture
    // cache does not know it.
    Texture2D* getTexture() const;
    const std::string& getTextureName() const { return _frameTextureName ? *_frameTextureName : _textureName; }
    // The rectangle of the texture shown (the frame's rectangle for a frame); setting it sets the
    // content size to its size.
    const Rect& getTextureRect() const { return _textureRect; }
    virtual void setTextureRect(const Rect& rect);

    // Records the sprite's quad.
    void draw(Renderer* renderer) override;

    void setSpriteFrame(SpriteFrame* frame);
    bool setSpriteFrame(const std::string& frameName);
    // The frame or texture name the sprite shows (for a frame given by object: its cache name, or
    // its texture's name when it was never cached); empty when none.
    const std::string& getDisplayName() const { return _frameDisplayName ? *_frameDisplayName : _displayName; }
    SpriteFrame* getSpriteFrame() const { return _frame; }
    bool isFlippedX() const { return _flippedX; }
    void setFlippedX(bool flipped) { _flippedX = flipped; }
    bool isFlippedY() const { return _flippedY; }
    void setFlippedY(bool flipped) { _flippedY = flipped; }
    const BlendFunc& getBlendFunc() const { return _blendFunc; }
    void setBlendFunc(const BlendFunc& blendFunc) { _blendFunc = blendFunc; }
    std::string getDescription() const override { return "Sprite"; }

    ~Sprite() override;

protected:
    Sprite();

private:
    // Sets the names the sprite shows as its own copies.
    void setOwnDisplayName(const std::string& name);
    void setOwnTextureName(const std::string& name);

    SpriteFrame* _frame = nullptr;
    // The names of the frame the sprite holds (a frame's texture name never changes, nor does a
    // name it was cached under), read in place while held; null: the sprite's own copies below.
    const std::string* _frameDisplayName = nullptr;
    const std::string* _frameTextureName = nullptr;
    std::string _displayName;
    std::string _textureName;
    Rect _textureRect;
    bool _flippedX = false;
    bool _flippedY = false;
    BlendFunc _blendFunc;
};

}  // namespace engine
