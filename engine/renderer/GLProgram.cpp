/*
 * Holds the shader sources of the built-in programs, the bookkeeping of a program's state and the
 * process-wide cache by name. The first GLProgramCache::getInstance() runs each built-in pair
 * through builtIn(), which creates, binds and links it, and addGLProgram() then retains it.
 * Programs come out of the create functions autoreleased, so the cache's retain is what keeps them
 * alive until they are replaced, removed or the cache is destroyed.
 */
#include "renderer/GLProgram.h"

#include "platform/FileUtils.h"

namespace engine {

namespace {

const char* const kVertexSource = R"(
attribute vec4 a_position;
attribute vec2 a_texCoord;
attribute vec4 a_color;
uniform mat4 u_MVPMatrix;
varying vec4 v_color;
varying vec2 v_texCoord;
void main() {
    gl_Position = u_MVPMatrix * a_position;
    v_color = a_color;
    v_texCoord = a_texCoord;
}
)";

// Positions arrive already transformed (batches of skeleton triangles).
const char* const kVertexNoMvpSource = R"(
attribute vec4 a_position;
attribute vec2 a_texCoord;
attribute vec4 a_color;
uniform mat4 u_PMatrix;
varying vec4 v_color;
varying vec2 v_texCoord;
void main() {
    gl_Position = u_PMatrix * a_position;
    v_color = a_color;
    v_texCoord = a_texCoord;
}
)";

const char* const kTextureColorSource = R"(
varying vec4 v_color;
varying vec2 v_texCoord;
uniform sampler2D u_texture;
void main() { gl_FragColor = v_color * texture2D(u_texture, v_texCoord); }
)";

const char* const kTextureSource = R"(
varying vec2 v_texCoord;
uniform sampler2D u_texture;
void main() { gl_FragColor = texture2D(u_texture, v_texCoord); }
)";

// The weighted sum goes into all three colour channels and alpha passes through: an opaque pure
// red (1, 0, 0) becomes (0.299, 0.299, 0.299). The weights repeat kGrayRed, kGrayGreen and
// kGrayBlue as literals, so a change must be made in both places.
const char* const kGraySource = R"(
varying vec4 v_color;
varying vec2 v_texCoord;
uniform sampler2D u_texture;
void main() {
    vec4 c = v_color * texture2D(u_texture, v_texCoord);
    gl_FragColor = vec4(vec3(dot(c.rgb, vec3(0.299, 0.587, 0.114))), c.a);
}
)";

// Colour comes from the first texture and alpha from the red channel of the second, both sampled
// at the same coordinates, so the two images must share one layout.
const char* const kEtc1Source = R"(
varying vec4 v_color;
varying vec2 v_texCoord;
uniform sampler2D u_texture;
uniform sampler2D u_texture1;
void main() {
    vec4 c = vec4(texture2D(u_texture, v_texCoord).rgb, texture2D(u_texture1, v_texCoord).r);
    gl_FragColor = v_color * c;
}
)";

const char* const kEtc1GraySource = R"(
varying vec4 v_color;
varying vec2 v_texCoord;
uniform sampler2D u_texture;
uniform sampler2D u_texture1;
void main() {
    vec4 c = v_color * vec4(texture2D(u_texture, v_texCoord).rgb, texture2D(u_texture1, v_texCoord).r);
    gl_FragColor = vec4(vec3(dot(c.rgb, vec3(0.299, 0.587, 0.114))), c.a);
}
)";

// Both sources must be non-empty, since the result of createWithByteArrays is used without a null
// test. The names bound here must match the attributes declared in the vertex sources. The
// returned program is only autoreleased; the caller has to retain it.
GLProgram* builtIn(const char* fragmentSource, const char* vertexSource = kVertexSource) {
    GLProgram* program = GLProgram::createWithByteArrays(vertexSource, fragmentSource);
    program->bindAttribLocation(GLProgram::ATTRIBUTE_NAME_POSITION, GLProgram::VERTEX_ATTRIB_POSITION);
    program->bindAttribLocation(GLProgram::ATTRIBUTE_NAME_COLOR, GLProgram::VERTEX_ATTRIB_COLOR);
    program->bindAttribLocation(GLProgram::ATTRIBUTE_NAME_TEX_COORD, GLProgram::VERTEX_ATTRIB_TEX_COORD);
    program->link();
    return program;
}

// Guards removeGLProgram(). The list mirrors the names added in the GLProgramCache constructor: a
// program added there but not here could be removed.
bool isBuiltIn(const std::string& name) {
    return name == GLProgram::SHADER_TEXTURE_COLOR || name == GLProgram::SHADER_TEXTURE ||
           name == GLProgram::SHADER_GRAY || name == GLProgram::SHADER_ETC1 || name == GLProgram::SHADER_ETC1_GRAY ||
           name == GLProgram::SHADER_ETC1_ALPHA_NO_MVP;
}

}  // namespace

GLProgram* GLProgram::createWithByteArrays(const std::string& vertexSource, const std::string& fragmentSource) {
    if (vertexSource.empty() || fragmentSource.empty()) return nullptr;
    auto* program = new GLProgram();
    program->_vertexSource = vertexSource;
    program->_fragmentSource = fragmentSource;
    program->autorelease();
    return program;
}

GLProgram* GLProgram::createWithFilenames(const std::string& vertexFile, const std::string& fragmentFile) {
    FileUtils* files = FileUtils::getInstance();
    // An existing but empty file passes this test; createWithByteArrays then turns its empty
    // source into null.
    if (!files->isFileExist(vertexFile) || !files->isFileExist(fragmentFile)) return nullptr;
    return createWithByteArrays(files->getStringFromFile(vertexFile), files->getStringFromFile(fragmentFile));
}

void GLProgram::bindAttribLocation(const std::string& attribute, int index) { _attributes[attribute] = index; }

int GLProgram::getAttribLocation(const std::string& attribute) const {
    auto it = _attributes.find(attribute);
    return it == _attributes.end() ? -1 : it->second;
}

bool GLProgram::link() {
    _linked = !_vertexSource.empty() && !_fragmentSource.empty();
    return _linked;
}

// Replaces the whole value list and counts the call even when the values are unchanged.
void GLProgram::setUniform(const std::string& name, std::vector<float> values) {
    _uniforms[name] = std::move(values);
    ++_uniformUpdates;
}

// The pointer leads into the map, whose elements stay in place when it grows, so a later
// setUniform of the same name shows through it.
const std::vector<float>* GLProgram::getUniform(const std::string& name) const {
    auto it = _uniforms.find(name);
    return it == _uniforms.end() ? nullptr : &it->second;
}

GLProgramCache* GLProgramCache::getInstance() {
    static GLProgramCache cache;
    return &cache;
}

GLProgramCache::GLProgramCache() {
    addGLProgram(builtIn(kTextureColorSource), GLProgram::SHADER_TEXTURE_COLOR);
    addGLProgram(builtIn(kTextureSource), GLProgram::SHADER_TEXTURE);
    addGLProgram(builtIn(kGraySource), GLProgram::SHADER_GRAY);
    addGLProgram(builtIn(kEtc1Source), GLProgram::SHADER_ETC1);
    addGLProgram(builtIn(kEtc1GraySource), GLProgram::SHADER_ETC1_GRAY);
    addGLProgram(builtIn(kEtc1Source, kVertexNoMvpSource), GLProgram::SHADER_ETC1_ALPHA_NO_MVP);
}

GLProgramCache::~GLProgramCache() {
    for (auto& [name, program] : _programs) program->release();
}

GLProgram* GLProgramCache::getGLProgram(const std::string& name) const {
    auto it = _programs.find(name);
    return it == _programs.end() ? nullptr : it->second;
}

void GLProgramCache::addGLProgram(GLProgram* program, const std::string& name) {
    if (!program) return;
    // Retaining before the old entry is released keeps a program alive when it is added again
    // under its own name: its count goes up by one, then down by one.
    program->retain();
    program->setName(name);
    auto [it, inserted] = _programs.emplace(name, program);
    if (!inserted) {
        it->second->release();
        it->second = program;
    }
}

void GLProgramCache::removeGLProgram(const std::string& name) {
    if (isBuiltIn(name)) return;
    auto it = _programs.find(name);
    if (it == _programs.end()) return;
    // The release may destroy the program, and with it the string behind name if the caller passed
    // getName(). Erasing by iterator avoids reading name again.
    it->second->release();
    _programs.erase(it);
}

}  // namespace engine
