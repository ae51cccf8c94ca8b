#pragma once

#include <functional>
#include <string>
#include <vector>

#include "Engine.h"

// A wrapping label of a markup text ("[color=…]…[/color]", "[u]", "[link …]…[/link]"). The
// headless rich text keeps the markup as its text; what it reads of the markup is its links: each
// "[link" tag (followed by "]" or a blank) up to the next "[/link]" is link n, counted from 0 in
// text order. A backslash takes the next character as text, so an escaped bracket
// (HVRCommonUtils::escapeMarkup) opens no tag and counts as no link. A tap on link n calls the
// link callback with n.
class HVRMarkupLabel : public engine::Label {
public:
    using LinkCallback = std::function<void(int index)>;

    static HVRMarkupLabel* create(const std::string& markup, float fontSize, float width,
                                  engine::TextHAlignment hAlign, engine::TextVAlignment vAlign);

    // Reads the links of the new text again.
    void setString(const std::string& text) override;

    int getLinkCount() const { return static_cast<int>(m_links.size()); }
    // The markup between link n's tags; empty past the list.
    std::string getLinkText(int index) const;
    void setLinkCallback(LinkCallback callback) { m_onLink = std::move(callback); }
    // A tap on link n: the callback hears n. False (nobody called) for a number past the links or
    // without a callback.
    bool tapLink(int index);

    // The links of a markup text, their texts in order.
    static std::vector<std::string> linksOf(const std::string& markup);

    std::string getDescription() const override { return "HVRMarkupLabel"; }

protected:
    HVRMarkupLabel() = default;

private:
    std::vector<std::string> m_links;
    LinkCallback m_onLink;
};
