/*
 * Expands SVG templates into one finished document. The library parses a file on first use into a
 * tree of blocks and keeps it in a cache behind a mutex. Each call to expand makes its own
 * Expansion, which walks the blocks, evaluates expressions in linked scopes and appends markup.
 * Includes recurse through the same walk and share one picture state, so numbering runs on across
 * them. document() comes last, because it wraps the markup and definitions held at that moment.
 */
#include "resources/TemplateLibrary.h"

#include <fmt/core.h>

#include <span>

#include "resources/Expression.h"
#include "resources/Source.h"

namespace emberlyn {

namespace {

using Blocks = std::vector<TemplateBlock>;
using Words = std::span<const std::string>;

constexpr int kDeepestInclude = 40;

// Runs before parsing, so directives inside a comment vanish along with it.
std::string withoutComments(std::string text) {
    for (const auto& [open, close] : {std::pair{"<!--", "-->"}, std::pair{"<?xml", "?>"}}) {
        for (size_t start; (start = text.find(open)) != text.npos;) {
            const size_t end = text.find(close, start);
            if (end == text.npos) throw SourceError(fmt::format("unclosed {}", open));
            text.erase(start, end + std::string_view(close).size() - start);
        }
    }
    return text;
}

/// Reads blocks up to an "else" or "end", and returns which it was ("" at the end of the text).
std::string parseBlocks(std::string_view& rest, Blocks& blocks) {
    while (true) {
        const size_t start = rest.find("{%");
        // Plain text becomes a block with an empty directive, which is how run() recognises it.
        blocks.push_back({.text = std::string(rest.substr(0, start))});
        if (start == rest.npos) return "";
        const size_t end = rest.find("%}", start + 2);
        if (end == rest.npos) throw SourceError("unclosed {%");
        const std::string_view inside = trimmed(rest.substr(start + 2, end - start - 2));
        rest.remove_prefix(end + 2);

        TemplateBlock block{.directive =
                                std::string(inside.substr(0, inside.find_first_of(" \n")))};
        if (block.directive == "else" || block.directive == "end") return block.directive;
        block.text = trimmed(inside.substr(block.directive.size()));
        block.words = splitWords(block.text);
        // Every directive needs at least one word, and run() and repeat() rely on that when they
        // read words[0].
        if (block.words.empty()) throw SourceError(fmt::format("incomplete {{% {} %}}", inside));
        if (block.directive == "if" || block.directive == "for" || block.directive == "part") {
            std::string closer = parseBlocks(rest, block.body);
            // A second "else" is not "end" and is refused below, as is the "" returned when the
            // text runs out.
            if (closer == "else") closer = parseBlocks(rest, block.otherwise);
            if (closer != "end") throw SourceError(fmt::format("{{% {} %}} has no end", inside));
        }
        blocks.push_back(std::move(block));
    }
}

std::string escaped(const std::string& text) {
    std::string markup;
    for (const char c : text) {
        markup += c == '&' ? "&amp;" : c == '<' ? "&lt;" : std::string(1, c);
    }
    return markup;
}

/// The making of one picture's markup.
class Expansion final {
public:
    explicit Expansion(TemplateLibrary& library) : library_(library) {}

    // Runs a template in a new scope that links to the caller's. `placed` wraps the result in a
    // group that moves, turns and scales it, which is the difference between "draw" and "include".
    void include(const std::string& source, Words settings, const Scope& outer, bool placed) {
        Scope scope{.outer = &outer};
        for (const std::string& setting : settings) {
            const auto [key, value] = keyAndValue(setting);
            // Values are worked out in the caller's scope, so x={{x}} hands on the caller's x, and
            // settings do not see one another.
            scope.names[key] = substitute(value, outer);
        }
        // Numbered per include, so a template drawn twice can build element ids that do not clash.
        // Set after the settings, it replaces any id given there.
        scope.names["id"] = fmt::format("id{}", state_.includeCount++);
        if (++depth_ > kDeepestInclude) throw SourceError("includes itself without end");

        const std::string caller = file_;
        const size_t mark = source.find('#');
        // "tree#leaf" switches to the file tree, while "#leaf" stays in the current file and looks
        // for the part there.
        if (mark != 0) file_ = source.substr(0, mark);
        try {
            if (placed) openPlacement(scope);
            run(library_.blocksOf(file_, mark == source.npos ? "" : source.substr(mark + 1)),
                scope);
            if (placed) markup_ += "</g>";
        } catch (const SourceError& error) {
            // Each level puts its source in front, so the message reads as a path from the
            // outermost template to the faulty one.
            throw SourceError(fmt::format("{}: {}", source, error.what()));
        }
        // Restored only on the normal path: an exception leaves through expand() and ends this
        // Expansion with it.
        file_ = caller;
        --depth_;
    }

    std::string document(int width, int height) const {
        std::string definitions;
        for (const auto& [element, number] : state_.definitions) {
            // The id goes between the element's name and its attributes. The blank must exist,
            // since substr throws when given npos.
            const size_t blank = element.find(' ');
            definitions += fmt::format("<{} id=\"def{}\"{}", element.substr(0, blank), number,
                                       element.substr(blank));
        }
        return fmt::format(
            R"(<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" )"
            R"(width="{0}" height="{1}" viewBox="0 0 {0} {1}" font-family="Noto Sans CJK TC" )"
            R"(stroke-linejoin="round" stroke-linecap="round"><defs>{2}</defs>{3}</svg>)",
            width, height, definitions, markup_);
    }

private:
    static std::pair<std::string, std::string> keyAndValue(const std::string& setting) {
        const size_t equals = setting.find('=');
        if (equals == setting.npos) throw SourceError("'" + setting + "' is not key=value");
        return {setting.substr(0, equals), setting.substr(equals + 1)};
    }

    // Looks only in the include's own scope. Were outer scopes searched as well, a drawing nested
    // in a moved one would take on the same offset again.
    void openPlacement(const Scope& scope) {
        const auto get = [&](const char* key, double fallback) {
            const auto found = scope.names.find(key);
            return found == scope.names.end() ? fallback : numberOf(found->second);
        };
        // The size is a percentage, and a flip negates only the horizontal scale: size=50 with
        // flip=1 scales by -0.5 and 0.5. SVG applies the list from right to left, so a drawing is
        // scaled, then turned about its own origin, then moved.
        const double scale = get("size", 100) / 100;
        markup_ += fmt::format(
            R"svg(<g transform="translate({} {}) rotate({}) scale({} {})" opacity="{}">)svg",
            get("x", 0), get("y", 0), get("rotate", 0), get("flip", 0) ? -scale : scale, scale,
            get("opacity", 1));
    }

    std::string substitute(std::string_view text, const Scope& scope, bool asMarkup = false) {
        std::string result;
        for (size_t start; (start = text.find("{{")) != text.npos;) {
            const size_t end = text.find("}}", start);
            if (end == text.npos) throw SourceError("unclosed {{");
            result += text.substr(0, start);
            const std::string value =
                textOf(evaluate(text.substr(start + 2, end - start - 2), scope, state_));
            // Only values bound for the markup are escaped. Settings and counts are used as values
            // again, and escaping them here would alter them or escape them twice.
            result += asMarkup ? escaped(value) : value;
            // The scan moves on past the expression, so a value that itself contains {{ is not
            // expanded again.
            text.remove_prefix(end + 2);
        }
        return result += text;
    }

    void assign(const TemplateBlock& block, Scope& scope) {
        for (const std::string& setting : block.words) {
            const auto [key, value] = keyAndValue(setting);
            // A default yields to a name already in this very scope, such as a setting of the
            // include, but not to one that exists only in an outer scope.
            if (block.directive == "set" || !scope.names.contains(key)) {
                // Stored one by one, so a later setting in the same directive can use an earlier
                // one.
                scope.names[key] = substitute(value, scope);
            }
        }
    }

    void repeat(const TemplateBlock& block, Scope& scope) {
        const std::string& name = block.words[0];
        // What follows the name is the count, filled in first and then evaluated as an expression.
        const std::string count = substitute(block.text.substr(name.size()), scope);
        const double times = numberOf(evaluate(count, scope, state_));
        for (double i = 0; i < times; ++i) {
            // Set from the loop's own counter on every pass, so a body that changes the name does
            // not change the number of passes. The body shares the surrounding scope: after a
            // count of 3 the name still holds 2, and names set inside remain.
            scope.names[name] = i;
            run(block.body, scope);
        }
    }

    void run(const Blocks& blocks, Scope& scope) {
        for (const TemplateBlock& block : blocks) {
            const std::string& directive = block.directive;
            if (directive.empty()) {
                markup_ += substitute(block.text, scope, true);
            } else if (directive == "default" || directive == "set") {
                assign(block, scope);
            } else if (directive == "include" || directive == "draw") {
                // The settings are passed on unexpanded, because include() fills them in from this
                // scope.
                include(substitute(block.words[0], scope), Words(block.words).subspan(1), scope,
                        directive == "draw");
            } else if (directive == "if") {
                const bool holds = truthOf(evaluate(block.text, scope, state_));
                run(holds ? block.body : block.otherwise, scope);
            } else if (directive == "for") {
                repeat(block, scope);
            } else if (directive == "seed") {
                // The state belongs to the whole picture, so a seed set inside an include stays in
                // force after it returns.
                state_.randomState = std::abs(numberOf(evaluate(block.text, scope, state_)));
            } else if (directive != "part") {
                // A part met on the walk is passed over without output; its body runs only when a
                // source names it after '#'.
                throw SourceError("no directive '" + directive + "'");
            }
        }
    }

    TemplateLibrary& library_;
    PictureState state_;
    std::string markup_;
    std::string file_;
    int depth_ = 0;
};

}  // namespace

const Blocks& TemplateLibrary::blocksOf(const std::string& file, const std::string& part) {
    const std::string name = file.ends_with(".svg") ? file : file + ".svg";
    // Held through reading and parsing, so two threads that want the same new file do not both
    // parse it. A file that fails is not stored, and the next call tries it again.
    const std::lock_guard lock(mutex_);
    auto found = files_.find(name);
    if (found == files_.end()) {
        const std::string text = withoutComments(readSource(folder_ / name));
        std::string_view rest = text;
        Blocks blocks;
        // At the top level only the end of the text may stop the parser; any other closer has no
        // opening directive.
        if (!parseBlocks(rest, blocks).empty()) throw SourceError("stray {% end %} or {% else %}");
        found = files_.emplace(name, std::move(blocks)).first;
    }
    if (part.empty()) return found->second;
    // Only parts at the file's top level are found, not those inside an "if" or "for", and the
    // first of two with the same name wins.
    for (const TemplateBlock& block : found->second) {
        if (block.directive == "part" && block.text == part) return block.body;
    }
    throw SourceError("no such part");
}

std::string TemplateLibrary::expand(const std::string& source, int width, int height,
                                    const std::vector<std::string>& settings) {
    Expansion expansion(*this);
    // The outermost scope, which gives templates the picture's size as w and h. Inner scopes point
    // to it, so it must outlive the include below.
    const Scope size{.names = {{"w", 1.0 * width}, {"h", 1.0 * height}}};
    // The picture's own template is not placed, so settings such as x or size are plain names to
    // it and do not move it.
    expansion.include(source, settings, size, false);
    return expansion.document(width, height);
}

}  // namespace emberlyn
