/*
 * Lays out label text from estimated advances instead of real glyphs, and finds the design size of
 * bitmap fonts. Setters store their value and call updateContent(), which breaks the text into
 * lines through layoutLines() and LineFiller, sizes the box and places each line in it.
 * readBMFontDesignSize() supplies the font size for bitmap labels, going through a per-frame cache
 * by name and then a cache by path that is checked against the file's identity. Those caches are
 * shared and locked by one mutex.
 */
#include "scene/Label.h"

#include <algorithm>
#include <cstdio>
#include <atomic>
#include <cstdlib>
#include <mutex>
#include <sstream>
#include <unordered_map>

#include "base/Utf8.h"
#include "platform/FileIdentity.h"
#include "platform/FileUtils.h"
#include "platform/FrameStamp.h"
#include "platform/ReplacedFiles.h"
#include "renderer/Renderer.h"

namespace engine {

namespace {

// Slack for float sums when testing whether text fits a line.
constexpr float kFitSlack = 0.001f;
// How far into a font file its "info" line is looked for.
constexpr size_t kBMFontHeadBytes = 64 * 1024;

bool isBlank(char32_t cp) { return cp == U' ' || cp == U'\t'; }

// Greedy line filling of one paragraph (no '\n' inside).
class LineFiller {
public:
    LineFiller(float fontSize, float maxWidth, std::vector<Label::Line>& out)
        : _fontSize(fontSize), _maxWidth(maxWidth), _out(out) {}

    // Blanks are held back in _pending until the next word shows whether they stay on the line. A
    // run of narrow characters is placed as one word, but each wide code point is a word of its
    // own, so a line may break between two of them: two narrow letters followed by two wide ones
    // make three words.
    void fill(const std::u32string& para) {
        _line.clear();
        _width = 0;
        _pending.clear();
        _pendingWidth = 0;
        size_t i = 0;
        while (i < para.size()) {
            char32_t cp = para[i];
            if (isBlank(cp)) {
                size_t j = i;
                while (j < para.size() && isBlank(para[j])) ++j;
                // Blanks right after a break belong to neither line.
                if (!_afterBreak || !_line.empty()) addPending(para, i, j);
                i = j;
            } else if (cp >= Label::kFirstWideCodePoint) {
                placeWord(para, i, i + 1);
                ++i;
            } else {
                size_t j = i;
                while (j < para.size() && !isBlank(para[j]) && para[j] < Label::kFirstWideCodePoint) ++j;
                placeWord(para, i, j);
                i = j;
            }
        }
        // Trailing blanks stay when they fit.
        if (!_pending.empty() && fits(_width + _pendingWidth)) {
            _line += _pending;
            _width += _pendingWidth;
        }
        // Runs even when nothing was placed, so an empty paragraph still yields a line of width 0
        // and keeps its height in the text.
        emit();
    }

private:
    bool wraps() const { return _maxWidth > 0; }
    // A maximum width of 0 or less means no wrapping, so everything fits.
    bool fits(float width) const { return !wraps() || width <= _maxWidth + kFitSlack; }

    float widthOf(const std::u32string& text, size_t from, size_t to) const {
        float width = 0;
        for (size_t k = from; k < to; ++k) width += Label::advanceOf(text[k], _fontSize);
        return width;
    }

    void addPending(const std::u32string& text, size_t from, size_t to) {
        _pending.append(text, from, to - from);
        _pendingWidth += widthOf(text, from, to);
    }

    // Places one word, breaking the line first if needed. With a maximum of 100, a line at 60,
    // pending blanks of 10 and a word of 40 make 110: the line is emitted at width 60, the blanks
    // are dropped and the word starts the next line at 40.
    void placeWord(const std::u32string& text, size_t from, size_t to) {
        float width = widthOf(text, from, to);
        if (!fits(_width + _pendingWidth + width)) {
            if (!_line.empty()) breakLine();
            // On an empty line the blanks before the word go.
            _pending.clear();
            _pendingWidth = 0;
        }
        _line += _pending;
        _width += _pendingWidth;
        _pending.clear();
        _pendingWidth = 0;
        if (fits(_width + width)) {
            _line.append(text, from, to - from);
            _width += width;
            return;
        }
        // Longer than a whole line: cut by code points, at least one per line.
        for (size_t k = from; k < to; ++k) {
            float advance = Label::advanceOf(text[k], _fontSize);
            if (!_line.empty() && !fits(_width + advance)) breakLine();
            _line.push_back(text[k]);
            _width += advance;
        }
    }

    void breakLine() {
        emit();
        _line.clear();
        _width = 0;
        _afterBreak = true;
    }

    void emit() {
        Label::Line line;
        for (char32_t cp : _line) appendUtf8(line.text, cp);
        line.width = _width;
        _out.push_back(std::move(line));
    }

    float _fontSize;
    float _maxWidth;
    std::vector<Label::Line>& _out;
    std::u32string _line;
    float _width = 0;
    std::u32string _pending;
    float _pendingWidth = 0;
    bool _afterBreak = false;
};

}  // namespace

Label* Label::create() {
    auto* label = new Label();
    return autoreleasedOrNull(label, label->init());
}

Label* Label::createWithBMFont(const std::string& text, const std::string& fntFile, float maxLineWidth,
                               TextHAlignment hAlign, const Vec2& imageOffset) {
    auto* label = new Label();
    return autoreleasedOrNull(label, label->initWithBMFont(text, fntFile, maxLineWidth, hAlign, imageOffset));
}

Label* Label::createWithSystemFont(const std::string& text, const std::string& fontName, float fontSize,
                                   const Size& dimensions, TextHAlignment hAlign, TextVAlignment vAlign) {
    auto* label = new Label();
    return autoreleasedOrNull(label,
                              label->initWithSystemFont(text, fontName, fontSize, dimensions, hAlign, vAlign));
}

bool Label::init() {
    return initWithSystemFont("", "", kDefaultSystemFontSize, Size::ZERO, TextHAlignment::LEFT, TextVAlignment::TOP);
}

// The fields are set directly and laid out once at the end; going through the setters would repeat
// the layout, and setString() would skip it for an empty text. The design size must be read before
// updateContent() uses it.
bool Label::initWithBMFont(const std::string& text, const std::string& fntFile, float maxLineWidth,
                           TextHAlignment hAlign, const Vec2& imageOffset) {
    if (!Node::init()) return false;
    setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    _type = Type::BMFONT;
    _fntFile = fntFile;
    _imageOffset = imageOffset;
    _bmFontSize = readBMFontDesignSize(fntFile);
    _maxLineWidth = maxLineWidth;
    _dimensions = Size::ZERO;
    _hAlign = hAlign;
    _vAlign = TextVAlignment::TOP;
    _text = text;
    updateContent();
    return true;
}

bool Label::initWithSystemFont(const std::string& text, const std::string& fontName, float fontSize,
                               const Size& dimensions, TextHAlignment hAlign, TextVAlignment vAlign) {
    // A size of 0 is refused here, although setSystemFontSize() accepts it later.
    if (fontSize <= 0 || !Node::init()) return false;
    setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    _type = Type::SYSTEM_FONT;
    _systemFontName = fontName;
    _systemFontSize = fontSize;
    _maxLineWidth = 0;
    _dimensions = dimensions;
    _hAlign = hAlign;
    _vAlign = vAlign;
    _text = text;
    updateContent();
    return true;
}

void Label::setString(const std::string& text) {
    if (text == _text) return;
    _text = text;
    updateContent();
}

// Counts code points, not bytes, and decodes the whole text on each call.
size_t Label::getStringLength() const { return utf8ToUtf32(_text).size(); }

// Switches the label to a bitmap font. The fixed box is dropped, but the maximum line width stays
// in force.
void Label::setBMFontFilePath(const std::string& fntFile, const Vec2& imageOffset) {
    _type = Type::BMFONT;
    _fntFile = fntFile;
    _imageOffset = imageOffset;
    _bmFontSize = readBMFontDesignSize(fntFile);
    _dimensions = Size::ZERO;
    updateContent();
}

void Label::setSystemFontName(const std::string& fontName) {
    _type = Type::SYSTEM_FONT;
    _systemFontName = fontName;
    updateContent();
}

void Label::setSystemFontSize(float fontSize) {
    // A size of 0 is taken (the text then measures empty); a negative one is not a size.
    if (!(fontSize >= 0)) return;
    _type = Type::SYSTEM_FONT;
    _systemFontSize = fontSize;
    updateContent();
}

float Label::getRenderingFontSize() const { return _type == Type::BMFONT ? _bmFontSize : _systemFontSize; }

void Label::setMaxLineWidth(float width) {
    _maxLineWidth = width;
    updateContent();
}

// A bitmap label takes only the width, as its wrapping limit, and ignores the height; its box
// keeps following the text. A system font label takes both as a fixed box, where a side of 0
// follows the text.
void Label::setDimensions(const Size& dimensions) {
    if (_type == Type::BMFONT) {
        _maxLineWidth = dimensions.width;
    } else {
        _dimensions = dimensions;
    }
    updateContent();
}

void Label::setAlignment(TextHAlignment hAlign) { setHorizontalAlignment(hAlign); }

void Label::setAlignment(TextHAlignment hAlign, TextVAlignment vAlign) {
    _hAlign = hAlign;
    _vAlign = vAlign;
    updateContent();
}

void Label::setHorizontalAlignment(TextHAlignment hAlign) {
    _hAlign = hAlign;
    updateContent();
}

void Label::setVerticalAlignment(TextVAlignment vAlign) {
    _vAlign = vAlign;
    updateContent();
}

float Label::advanceOf(char32_t codePoint, float fontSize) {
    if (codePoint == U'\r' || codePoint == U'\n') return 0;
    return fontSize * (codePoint >= kFirstWideCodePoint ? kWideAdvance : kNarrowAdvance);
}

std::vector<Label::Line> Label::layoutLines(const std::string& text, float fontSize, float maxLineWidth) {
    std::vector<Line> lines;
    if (text.empty()) return lines;
    std::u32string all = utf8ToUtf32(text);
    std::u32string paragraph;
    // Runs one step past the end so that the last paragraph is filled without a closing newline:
    // "a\n" gives two lines, the second empty. Carriage returns are dropped, so "\r\n" breaks
    // once.
    for (size_t i = 0; i <= all.size(); ++i) {
        if (i < all.size() && all[i] != U'\n') {
            if (all[i] != U'\r') paragraph.push_back(all[i]);
            continue;
        }
        LineFiller(fontSize, maxLineWidth, lines).fill(paragraph);
        paragraph.clear();
    }
    float lineHeight = lineHeightFor(fontSize);
    // Origins count down from the top of the text at y = 0: with a line height of 20 they are -20,
    // -40 and so on. updateContent() replaces them with positions inside the label's box.
    for (size_t i = 0; i < lines.size(); ++i) lines[i].origin = Vec2(0, -lineHeight * static_cast<float>(i + 1));
    return lines;
}

// Uses the same line breaking as a label does. The width is that of the widest line, not the
// limit, and empty text measures 0 by 0.
Size Label::measureText(const std::string& text, float fontSize, float maxLineWidth) {
    std::vector<Line> lines = layoutLines(text, fontSize, maxLineWidth);
    float width = 0;
    for (const Line& line : lines) width = std::max(width, line.width);
    return Size(width, lineHeightFor(fontSize) * static_cast<float>(lines.size()));
}

namespace {

// The design sizes of font files read, by full path, while each file stays as it was read: a label
// costs one look at its font file, not an open and a read. A name found through the search paths
// is looked up once a frame: the labels of one frame share the first one's answer unless a file
// was replaced through the file system or the search paths changed in between.
constexpr size_t kMaxFontNames = 256;

// One mutex guards both maps. The replacement count is atomic instead, so the listener can raise
// it without taking the lock.
struct FontSizes {
    // An answer for a name holds only while the frame, the replacement count and the search paths
    // all equal those stored with it.
    struct Found {
        uint64_t frame = 0;
        uint64_t replaced = 0;
        std::vector<std::string> searchPaths;
        float size = 0;
    };
    std::mutex mutex;
    std::unordered_map<std::string, std::pair<FileIdentity, float>> sizes;
    std::unordered_map<std::string, Found> byName;
    std::atomic<uint64_t> replaced{0};
    static FontSizes& shared() {
        // The static initializer runs once even when threads race, so the listener is registered a
        // single time.
        static FontSizes* kept = [] {
            auto* made = new FontSizes();  // never destroyed: labels may outlive statics
            ReplacedFiles::listen([made](const std::string&) { made->replaced.fetch_add(1); });
            return made;
        }();
        return *kept;
    }
};

float designSizeFromFile(const std::string& path) {
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) return Label::kBMFontDesignSize;
    // The "info" line comes first: the head of the file is read, not its glyphs.
    std::string head;
    char buffer[4096];
    size_t got = 0;
    while (head.size() < kBMFontHeadBytes && (got = std::fread(buffer, 1, sizeof buffer, file)) > 0) {
        head.append(buffer, got);
        // Searches the whole head again after each read, because the info line may straddle two
        // buffers.
        if (head.find("info ") != std::string::npos && head.find('\n', head.find("info ")) != std::string::npos) break;
    }
    std::fclose(file);
    std::istringstream in(head);
    std::string line;
    while (std::getline(in, line)) {
        if (line.compare(0, 5, "info ") != 0) continue;
        // The blank before "size=" keeps a longer key with that ending from matching, and 6 is the
        // length of the search text. For " size=-32" the result is 32, as the sign is dropped; a
        // value of 0 or one that is not a number falls back to the default.
        size_t at = line.find(" size=");
        if (at == std::string::npos) break;
        int size = std::abs(std::atoi(line.c_str() + at + 6));
        return size > 0 ? static_cast<float>(size) : Label::kBMFontDesignSize;
    }
    return Label::kBMFontDesignSize;
}

// The design size of the file at a path, kept while the file stays as it was read.
float designSizeAt(const std::string& path) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return Label::kBMFontDesignSize;
    const FileIdentity identity = FileIdentity::of(info);
    FontSizes& kept = FontSizes::shared();
    {
        std::lock_guard<std::mutex> lock(kept.mutex);
        auto it = kept.sizes.find(path);
        if (it != kept.sizes.end() && it->second.first == identity) return it->second.second;
    }
    // Read without the lock, so a slow file does not hold up other threads. Two threads may read
    // the same file at once; the later one just stores its result over the other's.
    const float size = designSizeFromFile(path);
    // A file written just now may change again within its time stamp's tick: not kept yet.
    if (FileIdentity::isSettled(info)) {
        std::lock_guard<std::mutex> lock(kept.mutex);
        kept.sizes[path] = {identity, size};
    }
    return size;
}

}  // namespace

float Label::readBMFontDesignSize(const std::string& fntFile) {
    if (fntFile.empty()) return kBMFontDesignSize;
    FileUtils* files = FileUtils::getInstance();
    if (files->isAbsolutePath(fntFile)) return designSizeAt(fntFile);
    FontSizes& kept = FontSizes::shared();
    const uint64_t frame = frameStamp();
    // Taken before the file is looked up: if a file is replaced meanwhile, the entry is stored
    // with the old count and the next call looks again.
    const uint64_t replaced = kept.replaced.load();
    {
        std::lock_guard<std::mutex> lock(kept.mutex);
        auto it = kept.byName.find(fntFile);
        if (it != kept.byName.end() && it->second.frame == frame && it->second.replaced == replaced &&
            it->second.searchPaths == files->getSearchPaths())
            return it->second.size;
    }
    // Must run outside the lock, because designSizeAt() takes the same mutex, which is not
    // recursive.
    const float size = designSizeAt(files->fullPathForFilename(fntFile));
    std::lock_guard<std::mutex> lock(kept.mutex);
    // Emptying the whole map keeps it bounded; the names dropped only cost another lookup.
    if (kept.byName.size() >= kMaxFontNames) kept.byName.clear();
    kept.byName[fntFile] = {frame, replaced, files->getSearchPaths(), size};
    return size;
}


void Label::updateContent() {
    bool system = _type == Type::SYSTEM_FONT;
    float fontSize = getRenderingFontSize();
    // A system font label with a fixed width wraps at that width; otherwise the maximum line width
    // applies.
    float wrapWidth = system && _dimensions.width > 0 ? _dimensions.width : _maxLineWidth;
    _lines = layoutLines(_text, fontSize, wrapWidth);

    float lineHeight = getLineHeight();
    float textWidth = 0;
    for (const Line& line : _lines) textWidth = std::max(textWidth, line.width);
    float textHeight = lineHeight * static_cast<float>(_lines.size());
    Size box(system && _dimensions.width > 0 ? _dimensions.width : textWidth,
             system && _dimensions.height > 0 ? _dimensions.height : textHeight);

    // top is the upper edge of the text block, with y growing upwards. For a box 100 high and two
    // lines of 20, TOP gives 100 and origins at 80 and 60, CENTER gives 70 with 50 and 30, BOTTOM
    // gives 40 with 20 and 0. Text taller than a centred box spills over equally above and below.
    float top = box.height;
    if (_vAlign == TextVAlignment::CENTER)
        top = (box.height + textHeight) / 2;
    else if (_vAlign == TextVAlignment::BOTTOM)
        top = textHeight;
    for (size_t i = 0; i < _lines.size(); ++i) {
        Line& line = _lines[i];
        // x turns negative when a centred or right-aligned line is wider than the box.
        float x = 0;
        if (_hAlign == TextHAlignment::CENTER)
            x = (box.width - line.width) / 2;
        else if (_hAlign == TextHAlignment::RIGHT)
            x = box.width - line.width;
        line.origin = Vec2(x, top - lineHeight * static_cast<float>(i + 1));
    }
    setContentSize(box);
}

// The draw record carries the label's text as its displayName, and its rectangle comes from the
// content size set by updateContent().
void Label::draw(Renderer* renderer) {
    if (renderer) renderer->drawNode(this, _text);
}

}  // namespace engine
