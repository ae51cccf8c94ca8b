#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "base/Ref.h"

namespace engine {

// A GPU program kept as state: its two sources, the attribute bindings and the uniform values last
// set. Headless: nothing is compiled; a program with two non-empty sources links. Main thread only.
class GLProgram : public Ref {
public:
    // The standard vertex attributes and the indexes they are bound at.
    static constexpr const char* ATTRIBUTE_NAME_POSITION = "a_position";
    static constexpr const char* ATTRIBUTE_NAME_COLOR = "a_color";
    static constexpr const char* ATTRIBUTE_NAME_TEX_COORD = "a_texCoord";
    static constexpr int VERTEX_ATTRIB_POSITION = 0;
    static constexpr int VERTEX_ATTRIB_COLOR = 1;
    static constexpr int VERTEX_ATTRIB_TEX_COORD = 2;

    // The built-in programs of the cache.
    static constexpr const char* SHADER_TEXTURE_COLOR = "PositionTextureColor";  ///< texture x vertex colour
    static constexpr const char* SHADER_TEXTURE = "PositionTexture";             ///< texture only
    static constexpr const char* SHADER_GRAY = "PositionTextureGray";            ///< grey of texture x colour
    // The same for textures whose alpha lies in the red channel of a second texture (unit 1).
    static constexpr const char* SHADER_ETC1 = "ETC1PositionTextureColor";
    static constexpr const char* SHADER_ETC1_GRAY = "ETC1PositionTextureGray";
    // The ETC1 program for positions already transformed (batched skeletons).
    static constexpr const char* SHADER_ETC1_ALPHA_NO_MVP = "ShaderPositionETC1_Alpha_noMVP";
    // The grey programs' weights of red, green and blue (they add up to 1).
    static constexpr float kGrayRed = 0.299f;
    static constexpr float kGrayGreen = 0.587f;
    static constexpr float kGrayBlue = 0.114f;

    // Null when a source is empty.
    static GLProgram* createWithByteArrays(const std::string& vertexSource, const std::string& fragmentSource);
    // The sources read from files through the search paths; null when one is missing or empty.
    static GLProgram* createWithFilenames(const std::string& vertexFile, const std::string& fragmentFile);

    const std::string& getVertexSource() const { return _vertexSource; }
    const std::string& getFragmentSource() const { return _fragmentSource; }
    // The key it was cached under, or the name given; empty otherwise.
    const std::string& getName() const { return _name; }
    void setName(const std::string& name) { _name = name; }

    void bindAttribLocation(const std::string& attribute, int index);
    // -1 for an attribute never bound.
    int getAttribLocation(const std::string& attribute) const;
    // Links with the bound attributes; false when a source is empty.
    bool link();
    bool isLinked() const { return _linked; }

    // --- uniforms (values as the program last received them) ---
    void setUniform(const std::string& name, std::vector<float> values);
    void setUniformInt(const std::string& name, int value) { setUniform(name, {static_cast<float>(value)}); }
    // Null for a uniform never set.
    const std::vector<float>* getUniform(const std::string& name) const;
    // How often any uniform was set (each draw sets its uniforms again).
    unsigned int getUniformUpdates() const { return _uniformUpdates; }

protected:
    GLProgram() = default;

private:
    std::string _vertexSource;
    std::string _fragmentSource;
    std::string _name;
    std::unordered_map<std::string, int> _attributes;
    std::unordered_map<std::string, std::vector<float>> _uniforms;
    unsigned int _uniformUpdates = 0;
    bool _linked = false;
};

// Programs by name, shared for the life of the process; holds the built-in programs from the start.
class GLProgramCache {
public:
    static GLProgramCache* getInstance();
    ~GLProgramCache();

    // Null for an unknown name.
    GLProgram* getGLProgram(const std::string& name) const;
    // Retains the program under the name (replacing another) and gives it that name.
    void addGLProgram(GLProgram* program, const std::string& name);
    // Forgets a program that is not built in (tests of programs compiled once per process).
    void removeGLProgram(const std::string& name);

private:
    GLProgramCache();

    std::unordered_map<std::string, GLProgram*> _programs;
};

}  // namespace engine
