#pragma once

#include <functional>
#include <string>

#include "Engine.h"

// The programs of the shader sprites that are built once per process and kept in the engine's
// program cache under a fixed name.
namespace hvr_shaders {

// The cached program of that name; on first use `build` makes it (null when it cannot be built),
// the standard attributes are bound and it is linked and cached. Null when it cannot be built;
// a later call tries again.
engine::GLProgram* cachedProgram(const std::string& name, const std::function<engine::GLProgram*()>& build);

// Binds the engine's standard attribute names at their indexes.
void bindStandardAttributes(engine::GLProgram* program);

// The texture coordinates (0 to 1) of a frame's top-left and bottom-right corners in its texture;
// (0, 0) and (1, 1) when the texture's size is unknown.
struct TexCorners {
    float u0 = 0, v0 = 0, u1 = 1, v1 = 1;
};
TexCorners textureCorners(const engine::SpriteFrame* frame);
// The size of a frame's texture in pixels; 0 by 0 when unknown.
engine::Size textureSize(const engine::SpriteFrame* frame);

// The standard vertex stage of the sprite programs (position, colour and texture coordinates).
extern const char* const kSpriteVertexSource;

}  // namespace hvr_shaders
