#pragma once

#include <string>

#include "Engine.h"

// On-demand picture packs.
enum HVRLoadSpriteType {
    HVRLoadSpriteType_Goods = 1,      ///< the "goods" pack: item pictures downloaded after installation
    HVRLoadSpriteType_Equipment = 2,  ///< hero equipment pictures (no pack of their own yet)
};

// The one place where sprite sheets enter and leave the frame cache, and where sprites are made
// from frame names. A missing frame never fails a screen: it is logged and shown as a 2 x 2 white
// picture.
class HVRLoadSprite {
public:
    // Sheet families: formats with one decimal index.
    static constexpr const char* kCommonFormat = "Common/Common_%d.plist";
    static constexpr const char* kWorldFormat = "World/World_%d.plist";
    static constexpr const char* kImperialFormat = "Imperial/Imperial_%d.plist";
    static constexpr const char* kGeneralFormat = "General/General_%d.plist";
    static constexpr const char* kBattleFormat = "Battle/Battle_soldier_%d.plist";
    static constexpr const char* kLoadingFormat = "Loading/Loading_%d.plist";
    // Texture-cache key of the fallback picture.
    static constexpr const char* kFallbackTexture = "cc_2x2_white_image";
    // The scene id whose sheets loadResourceBySceneId loaded last; -1 before the first. 987 is never
    // stored.
    static int m_currentResourceSceneId;

    // --- frames and sprites ---
    // The cached frame, or a new frame over the whole fallback picture (logged).
    static engine::SpriteFrame* loadResource(const std::string& name);
    // The cached frame or null.
    static engine::SpriteFrame* getSF(const std::string& name);
    static engine::Scale9Sprite* createScale9Sprite(const std::string& name);
    // A sprite of the frame (or the fallback) blending with non-premultiplied alpha.
    static engine::Sprite* createSprite(const std::string& name);
    static engine::Sprite* createSprite(const std::string& name, bool usePack);
    // With usePack, a missing frame is looked for in the pack of that type, and becomes
    // "no_iconFlag.png" when it is not there.
    static engine::Sprite* createSprite(const std::string& name, bool usePack, int packType);
    // Shows a picture file of that name, or else a cached frame; false for a null sprite or when
    // neither exists.
    static bool setTexture(engine::Sprite* sprite, const std::string& name);
    // The "sourceSize" of a frame of the sheet named by format and index; 0 by 0 when missing.
    static engine::Size getSpriteSize(const char* format, int index, const std::string& frameName);

    // --- sheets ---
    // Each load holds the sheet until a release gives it back: the frames stay while a holder is
    // left, so a sheet loaded once and released once is gone.
    static void doLoadResource(const char* format, int index);
    // Gives back one hold; the last one (or the release of a sheet nobody holds) removes the
    // sheet's frames, then every texture nothing uses any more.
    static void doReleaseResource(const char* format, int index);
    // Reads the sheet when it is missing, without holding it: for a part showing frames of a sheet
    // that its screen holds and gives back (so that screen's release still removes it).
    static void doLoadResourceUnheld(const char* format, int index);
    // The holds on a sheet not given back yet; 0 for a sheet whose frames are not loaded.
    static int sheetHolders(const char* format, int index);
    static void doResourceByPathIndex(const char* format, int index, bool load);
    static void doResourceByCommonIndex(int index, bool load);
    static void doResourceByWorldIndex(int index, bool load);
    static void doResourceByImperialIndex(int index, bool load);
    static void doResourceByGeneralIndex(int index, bool load);
    static void doResourceByBattleIndex(int index, bool load);

    // Common 0 to 3, general 100, battle soldiers 2 and 4, common 308: at start-up and again after
    // each battle, holding each sheet once however often it runs.
    static void loadCommonResource();
    // Gives back the hold of loadCommonResource on common 0 to 3.
    static void releaseCommonResourceForWorld();
    // Nothing: the common sheets stay for the battle.
    static void releaseCommonResourceForBattle();
    // Battle soldiers 1 and 3 (the tutorial battle).
    static void loadGuideResource();
    // The sheets of a scene (see the table in the source). For the battle (2) the parameters name
    // the sheets its replay loaded, by key.
    static void loadResourceBySceneId(int sceneId, engine::Dictionary* parameters);
    static void releaseResourceBySceneId(int sceneId, engine::Dictionary* parameters);
    static void releaseDynamicResourceByName(const std::string& name);
    static void releaseDynamicResourceByType(int type);

    // Loads a sheet and then runs the callback with the texture (an engine::String naming it) as
    // its object; at once with a null object when the sheet is loaded already, never when the
    // sheet cannot be read. The engine decodes no pixels, so the "background" load is the next
    // frame's work on the main thread.
    static void doLoadResourceAsync(const char* format, engine::CallFuncO* callback, int index);

    // --- national flags ---
    // The flag sprite of a country or language code; null when its picture is missing or
    // narrower than 25 points.
    static engine::Sprite* loadNationalFlagNew(const std::string& code);
    // The same as a frame, after reading common sheet 208 (the flags) without holding it.
    static engine::SpriteFrame* loadNationalFlag(const std::string& code);
    // The flag code of a country or language code: "zh_TW" and "zh-Hant" give "TW", "zh_CN" and
    // "zh-Hans" give "CN", otherwise the part after "_" (or else "-"), then the TW filter.
    static std::string flagCode(const std::string& code);

private:
    static void parseLoadOrRelease(bool load, int sceneId, engine::Dictionary* parameters);
    static std::string formatName(const char* format, int index);
};
