#pragma once

#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace emberlyn {

/// A number or a text; a text that spells a number serves as that number.
using Operand = std::variant<double, std::string>;

double numberOf(const Operand& operand);
std::string textOf(const Operand& operand);
/// False for 0 and for the empty text.
bool truthOf(const Operand& operand);

/// The names that a template sees: its own, then those of the templates that included it.
struct Scope {
    const Scope* outer = nullptr;
    std::map<std::string, Operand, std::less<>> names;

    const Operand& lookUp(std::string_view name) const;
};

/// What the expressions of one picture share.
struct PictureState {
    /// Gradients and filters made on the way: their markup, and the number in their id.
    std::map<std::string, int> definitions;
    unsigned randomState = 1;
    int includeCount = 0;
};

/// Evaluates what stands between "{{" and "}}". Throws SourceError.
Operand evaluate(std::string_view expression, const Scope& scope, PictureState& state);

/// Calls one of the functions that resources/README.md lists.
Operand callFunction(std::string_view name, const std::vector<Operand>& args, PictureState& state);

}  // namespace emberlyn
