/*
 * Keeps a list of link texts in step with a label's markup and passes taps to a callback by link
 * number. Both create and setString have linksOf scan the whole text, so a link's number holds
 * only until the next text change.
 */
#include "Ext/GUI/HVRMarkupLabel.h"

using namespace engine;

namespace {

constexpr char kLinkOpen[] = "[link";
constexpr char kLinkClose[] = "[/link]";

bool startsAt(const std::string& text, size_t at, const char* word) {
    // at must not lie past the end, or compare throws; a tail shorter than word does not match.
    return text.compare(at, std::char_traits<char>::length(word), word) == 0;
}

}  // namespace

HVRMarkupLabel* HVRMarkupLabel::create(const std::string& markup, float fontSize, float width, TextHAlignment hAlign,
                                       TextVAlignment vAlign) {
    auto* label = new (std::nothrow) HVRMarkupLabel();
    if (!label) return nullptr;
    const bool made = label->initWithSystemFont(markup, "Helvetica", fontSize, Size(width, 0), hAlign, vAlign);
    if (made) label->m_links = linksOf(markup);
    return autoreleasedOrNull(label, made);
}

void HVRMarkupLabel::setString(const std::string& text) {
    Label::setString(text);
    m_links = linksOf(text);
}

std::string HVRMarkupLabel::getLinkText(int index) const {
    return index >= 0 && index < getLinkCount() ? m_links[static_cast<size_t>(index)] : std::string();
}

bool HVRMarkupLabel::tapLink(int index) {
    if (index < 0 || index >= getLinkCount() || !m_onLink) return false;
    // The callback may replace the label's text or the callback itself.
    LinkCallback call = m_onLink;
    call(index);
    return true;
}

// For "a[link x]Go[/link]b" the tag opens at 1 and its "]" is at 8, so the text starts at 9; the
// close tag at 11 gives substr(9, 2), "Go", and i moves on to 17. A link with no close tag is not
// listed.
std::vector<std::string> HVRMarkupLabel::linksOf(const std::string& markup) {
    std::vector<std::string> links;
    const size_t openLength = std::char_traits<char>::length(kLinkOpen);
    bool inLink = false;
    size_t linkStart = 0;
    for (size_t i = 0; i < markup.size(); ++i) {
        if (markup[i] == '\\') {
            ++i;  // the next character is text
            continue;
        }
        if (markup[i] != '[') continue;
        // The character after the word must fit, so "[linked]" opens nothing; within a link a
        // further "[link" is plain text.
        if (!inLink && startsAt(markup, i, kLinkOpen) && i + openLength < markup.size() &&
            (markup[i + openLength] == ']' || markup[i + openLength] == ' ')) {
            // The tag ends at its first unescaped "]".
            size_t end = i + openLength;
            while (end < markup.size() && markup[end] != ']') end += markup[end] == '\\' ? 2 : 1;
            // A backslash as the last character carries end one past the size, hence >= and not
            // ==.
            if (end >= markup.size()) break;
            inLink = true;
            linkStart = end + 1;
            i = end;
        } else if (inLink && startsAt(markup, i, kLinkClose)) {
            links.push_back(markup.substr(linkStart, i - linkStart));
            inLink = false;
            i += std::char_traits<char>::length(kLinkClose) - 1;
        }
    }
    return links;
}
