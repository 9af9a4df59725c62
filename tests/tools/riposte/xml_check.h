/*
 * Scans the text once from left to right and stops at the first problem. One offset is shared by
 * the main loop and the helper lambdas, a stack of open tag names checks the nesting, and ids and
 * class words are gathered as the attributes go by. Values gathered before a problem stay in the
 * result.
 */
#pragma once

#include <cctype>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace riposte::testing {

// What CheckXml found: whether the text is well-formed XML and, if not, the first problem; the
// `id` values and the words of the `class` values of every element.
struct XmlCheck {
    // Set only at the very end of the scan, so an early return needs no extra step to report
    // failure.
    bool wellFormed = false;
    std::string problem;
    std::set<std::string, std::less<>> ids;
    std::set<std::string, std::less<>> classes;
};

// A small well-formedness check, enough for the documents the tools write: one root element,
// properly nested and closed tags, quoted attributes without '<', entities among the five
// predefined ones, processing instructions and comments.
inline XmlCheck CheckXml(std::string_view text) {
    XmlCheck check;
    std::vector<std::string> open;
    int roots = 0;
    std::size_t i = 0;
    // The offset reported is where the scan stands, which for a bad entity in an attribute is the
    // start of the value, not the '&'.
    const auto fail = [&](const std::string& problem) {
        check.problem = problem + " at offset " + std::to_string(i);
        return check;
    };
    // Moves the shared offset past the name. If no name character is there, the result is empty
    // and the offset stays put, which callers treat as an error.
    const auto name = [&] {
        const std::size_t start = i;
        while (i < text.size() && (std::isalnum(static_cast<unsigned char>(text[i])) ||
                                   text[i] == '-' || text[i] == '_' || text[i] == ':')) {
            ++i;
        }
        return std::string(text.substr(start, i - start));
    };
    // The semicolon is part of the match, so "&amp" without it is refused.
    const auto entityOk = [&](std::size_t at) {
        for (const std::string_view entity : {"&amp;", "&lt;", "&gt;", "&quot;", "&apos;"}) {
            if (text.substr(at, entity.size()) == entity) return true;
        }
        return false;
    };
    while (i < text.size()) {
        if (text[i] != '<') {
            if (text[i] == '&' && !entityOk(i)) return fail("bad entity");
            if (open.empty() && !std::isspace(static_cast<unsigned char>(text[i]))) {
                return fail("text outside the root");
            }
            ++i;
            continue;
        }
        if (text.substr(i, 2) == "<?" || text.substr(i, 4) == "<!--") {
            const std::string_view end = text[i + 1] == '?' ? "?>" : "-->";
            const std::size_t close = text.find(end, i);
            if (close == std::string_view::npos) return fail("unclosed declaration");
            i = close + end.size();
            continue;
        }
        ++i;
        const bool closing = i < text.size() && text[i] == '/';
        if (closing) ++i;
        const std::string tag = name();
        if (tag.empty()) return fail("expected a tag name");
        if (closing) {
            // The emptiness test must come first, as back() on an empty vector is undefined.
            if (open.empty() || open.back() != tag) return fail("mismatched </" + tag + ">");
            open.pop_back();
            if (i >= text.size() || text[i] != '>') return fail("expected '>'");
            ++i;
            continue;
        }
        std::set<std::string> attributes;
        for (;;) {
            while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
            if (i >= text.size()) return fail("unclosed tag");
            if (text[i] == '>' || text.substr(i, 2) == "/>") break;
            const std::string attribute = name();
            // The insert reports false for a name already seen on this tag.
            if (attribute.empty() || !attributes.insert(attribute).second) {
                return fail("bad or repeated attribute");
            }
            if (text.substr(i, 2) != "=\"") return fail("expected =\"");
            i += 2;
            const std::size_t end = text.find('"', i);
            if (end == std::string_view::npos) return fail("unclosed attribute");
            const std::string_view value = text.substr(i, end - i);
            if (value.find('<') != std::string_view::npos) return fail("'<' in an attribute");
            for (std::size_t at = value.find('&'); at != std::string_view::npos;
                 at = value.find('&', at + 1)) {
                // `at` counts from the start of the value, so adding i turns it into an offset in
                // the text.
                if (!entityOk(i + at)) return fail("bad entity");
            }
            if (attribute == "id") check.ids.insert(std::string(value));
            if (attribute == "class") {
                std::istringstream words{std::string(value)};
                for (std::string word; words >> word;) check.classes.insert(word);
            }
            i = end + 1;
        }
        // Only top-level elements are counted, since the increment is skipped while a tag is open:
        // <a><b/></a> counts one, <a/><b/> fails at b.
        if (open.empty() && ++roots > 1) return fail("a second root");
        // The attribute loop ends only at '>' or "/>", so a slash here means a self-closed tag,
        // which is not pushed.
        if (text[i] == '/') {
            i += 2;
        } else {
            open.push_back(tag);
            ++i;
        }
    }
    if (!open.empty()) return fail("unclosed <" + open.back() + ">");
    // A second root has already returned, so this catches zero: empty text or nothing but
    // comments.
    if (roots != 1) return fail("no root element");
    check.wellFormed = true;
    return check;
}

}  // namespace riposte::testing
