/*
 * Evaluates the small expression language of the templates, from text straight to a value with no
 * syntax tree. Each Parser method handles one level of precedence and calls the next tighter one,
 * from choice down to primary, while all of them consume the same rest_. Names are looked up
 * through the chain of scopes, and calls go to callFunction with the picture's shared state.
 * Operands convert between number and text on demand, and evaluate adds the expression to any
 * SourceError.
 */
#include "resources/Expression.h"

#include <fmt/core.h>

#include <cctype>
#include <charconv>
#include <cmath>
#include <optional>

#include "resources/Source.h"

namespace emberlyn {

namespace {

std::optional<double> asNumber(const Operand& operand) {
    if (const double* number = std::get_if<double>(&operand)) return *number;
    const std::string& text = std::get<std::string>(operand);
    double number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The whole text must be a number: "12" passes, but "12px" and the empty text do not.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return number;
}

// Compares as numbers when both sides are numeric, so '1.0' equals 1; otherwise as texts.
bool same(const Operand& a, const Operand& b) {
    const auto x = asNumber(a), y = asNumber(b);
    return x && y ? *x == *y : textOf(a) == textOf(b);
}

Operand flag(bool value) {
    return value ? 1.0 : 0.0;
}

/// Recursive descent, evaluating as it reads.
class Parser final {
public:
    Parser(std::string_view text, const Scope& scope, PictureState& state)
        : rest_(text), scope_(scope), state_(state) {}

    Operand whole() {
        Operand value = choice();
        // Anything left over is an error. This also rejects chained comparisons: "1 < 2 < 3" stops
        // before the second "<".
        if (!trimmed(rest_).empty()) throw SourceError(fmt::format("unexpected '{}'", rest_));
        return value;
    }

private:
    bool take(std::string_view token) {
        rest_ = trimmed(rest_);
        if (!rest_.starts_with(token)) return false;
        rest_.remove_prefix(token.size());
        return true;
    }

    void expect(std::string_view token) {
        if (!take(token)) throw SourceError(fmt::format("expected '{}'", token));
    }

    Operand choice() {
        Operand condition = either();
        if (!take("?")) return condition;
        // Both branches have to be parsed to move rest_ past them, whichever one is wanted.
        Operand yes = branch(truthOf(condition));
        expect(":");
        Operand no = branch(!truthOf(condition));
        return truthOf(condition) ? yes : no;
    }

    /// The branch not taken is read, but its names and functions are left alone.
    Operand branch(bool taken) {
        // A counter rather than a flag, so that a taken branch nested inside a skipped one is
        // still skipped.
        skipping_ += !taken;
        Operand value = choice();
        skipping_ -= !taken;
        return value;
    }

    // The right side stands first in the C++ condition so that it is always parsed;
    // short-circuiting past it would leave its text unread. Its names must therefore have values
    // even when the left side is true. The same holds for both().
    Operand either() {
        Operand value = both();
        while (take("||")) value = flag(truthOf(both()) || truthOf(value));
        return value;
    }

    Operand both() {
        Operand value = comparison();
        while (take("&&")) value = flag(truthOf(comparison()) && truthOf(value));
        return value;
    }

    Operand comparison() {
        Operand left = sum();
        if (take("==")) return flag(same(left, sum()));
        if (take("!=")) return flag(!same(left, sum()));
        // The two-character operators are tried first, since "<" would also match the start of
        // "<=" and leave "=" behind.
        if (take("<=")) return flag(numberOf(left) <= numberOf(sum()));
        if (take(">=")) return flag(numberOf(left) >= numberOf(sum()));
        if (take("<")) return flag(numberOf(left) < numberOf(sum()));
        if (take(">")) return flag(numberOf(left) > numberOf(sum()));
        return left;
    }

    // Looping makes equal operators group from the left: "10 - 3 - 2" goes to 7, then 5.
    Operand sum() {
        for (Operand value = product();;) {
            if (take("+")) {
                value = numberOf(value) + numberOf(product());
            } else if (take("-")) {
                value = numberOf(value) - numberOf(product());
            } else {
                return value;
            }
        }
    }

    Operand product() {
        for (Operand value = primary();;) {
            if (take("*")) {
                value = numberOf(value) * numberOf(primary());
            } else if (take("/")) {
                // Dividing by zero throws nothing here; the infinite or undefined result is
                // refused when textOf writes it out.
                value = numberOf(value) / numberOf(primary());
            } else if (take("%")) {
                value = std::fmod(numberOf(value), numberOf(primary()));
            } else {
                return value;
            }
        }
    }

    Operand primary() {
        // Signs apply to a single primary, so they bind tighter than any binary operator: "!a ==
        // b" means "(!a) == b".
        if (take("-")) return -numberOf(primary());
        if (take("!")) return flag(!truthOf(primary()));
        if (take("(")) {
            Operand value = choice();
            expect(")");
            return value;
        }
        if (take("'")) {
            // There is no escape for a quote. If the closing one is missing, the text takes all
            // that remains and expect throws.
            std::string text(rest_.substr(0, rest_.find('\'')));
            rest_.remove_prefix(text.size());
            expect("'");
            return text;
        }
        // A colour needs no quotes: #ffcc00 becomes the text "#ffcc00".
        if (take("#")) return "#" + std::string(word());
        const std::string_view name = word();
        if (std::isdigit(name[0]) || name[0] == '.') return numberOf(std::string(name));
        // A name followed by "(" is a call. While skipping, 0 stands in for its value, so an
        // unknown name or function does no harm and no random number is used up.
        if (!take("(")) return skipping_ ? Operand(0.0) : scope_.lookUp(name);
        const std::vector<Operand> args = arguments();
        return skipping_ ? Operand(0.0) : callFunction(name, args, state_);
    }

    std::string_view word() {
        size_t length = 0;
        for (const unsigned char c : rest_) {
            if (!std::isalnum(c) && c != '_' && c != '.') break;
            ++length;
        }
        // This also guarantees that primary() can look at name[0].
        if (length == 0) throw SourceError(fmt::format("expected a value at '{}'", rest_));
        const std::string_view found = rest_.substr(0, length);
        rest_.remove_prefix(length);
        return found;
    }

    // At least one argument is required: "f()" throws at the ")".
    std::vector<Operand> arguments() {
        std::vector<Operand> args;
        do {
            args.push_back(choice());
        } while (take(","));
        expect(")");
        return args;
    }

    std::string_view rest_;
    const Scope& scope_;
    PictureState& state_;
    int skipping_ = 0;
};

}  // namespace

double numberOf(const Operand& operand) {
    if (const auto number = asNumber(operand)) return *number;
    throw SourceError(fmt::format("'{}' is not a number", textOf(operand)));
}

std::string textOf(const Operand& operand) {
    const double* number = std::get_if<double>(&operand);
    if (!number) return std::get<std::string>(operand);
    if (!std::isfinite(*number)) throw SourceError("the result is not a finite number");
    // Rounds to three decimals, so 2/3 becomes 0.667. Adding 0.0 turns a negative zero, as from
    // -0.0004, into plain zero.
    return fmt::format("{}", std::round(*number * 1000) / 1000 + 0.0);
}

bool truthOf(const Operand& operand) {
    const auto number = asNumber(operand);
    return number ? *number != 0 : !std::get<std::string>(operand).empty();
}

// The innermost scope wins, so a template's own name hides the same name further out.
const Operand& Scope::lookUp(std::string_view name) const {
    if (const auto found = names.find(name); found != names.end()) return found->second;
    if (!outer) throw SourceError(fmt::format("'{}' has no value", name));
    return outer->lookUp(name);
}

Operand evaluate(std::string_view expression, const Scope& scope, PictureState& state) {
    try {
        return Parser(expression, scope, state).whole();
    } catch (const SourceError& error) {
        // The doubled braces are fmt escapes; the message ends like "in {{w + 1}}".
        throw SourceError(fmt::format("{} in {{{{{}}}}}", error.what(), expression));
    }
}

}  // namespace emberlyn
