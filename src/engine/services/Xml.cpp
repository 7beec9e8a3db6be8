/*
 * Measures nesting in one pass without recursion, by counting start tags against end tags.
 */
#include "engine/services/Xml.h"

namespace emberlyn {

bool isShallowXml(std::string_view xml) {
    // 100 open elements pass; the 101st is refused.
    constexpr int kDeepest = 100;
    int depth = 0;
    for (auto at = xml.find('<'); at != xml.npos; at = xml.find('<', at)) {
        const std::string_view rest = xml.substr(at);
        // An unclosed section sets the position to npos, which ends the scan and leaves the
        // verdict to the parser.
        const auto skipTo = [&](std::string_view end) { at = xml.find(end, at + 1); };
        if (rest.starts_with("<!--")) {
            skipTo("-->");
        } else if (rest.starts_with("<![CDATA[")) {
            skipTo("]]>");
        } else if (rest.starts_with("<?")) {
            skipTo("?>");
        } else {
            // An end tag inside a quoted attribute closes nothing.
            while ((at = xml.find_first_of("\"'>", at + 1)) != xml.npos && xml[at] != '>') {
                // Jumps to the matching quote, so the ">" in <a b="x>y"> does not end the tag.
                at = xml.find(xml[at], at + 1);
                if (at == xml.npos) return false;
            }
            if (at == xml.npos) break;
            if (rest.starts_with("</")) {
                // Stops at zero, so that stray end tags cannot build up credit for deeper nesting
                // later.
                depth -= depth > 0;
            } else if (!rest.starts_with("<!") && xml[at - 1] != '/' && ++depth > kDeepest) {
                return false;
            }
        }
    }
    return true;
}

}  // namespace emberlyn
