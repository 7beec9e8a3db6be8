/*
 * Supplies the functions that template expressions can call: arithmetic, lists and texts, colours,
 * and SVG gradients and filters. callFunction finds the name in kFunctions, checks the number of
 * arguments and passes them on in a Call together with the picture's state. Colour functions go
 * from hex text to four channels and back. Gradients and filters leave their markup in the state's
 * definitions and return only a url(#def...) reference to it, while randomBetween advances the
 * state's random number.
 */
#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "resources/Expression.h"
#include "resources/Source.h"

namespace emberlyn {

namespace {

// Multiplying by this turns degrees into radians; sin and cos take degrees, so sin(90) is 1.
constexpr double kDegree = std::numbers::pi / 180;

struct Call {
    const std::vector<Operand>& args;
    PictureState& state;

    double number(size_t i) const { return numberOf(args[i]); }
    std::string text(size_t i) const { return textOf(args[i]); }
};

using Colour = std::array<double, 4>;

// Takes 3, 4, 6 or 8 hex digits and gives red, green, blue and alpha from 0 to 255, with alpha 255
// if absent. The empty text fails the '#' test, so the wrapped-around digit count does not matter.
Colour parseColour(const std::string& text) {
    const size_t digits = text.size() - 1;
    if (!text.starts_with('#') || (digits != 3 && digits != 4 && digits != 6 && digits != 8) ||
        text.find_first_not_of("0123456789abcdefABCDEF", 1) != text.npos) {
        throw SourceError("'" + text + "' is not a #hex colour");
    }
    const size_t width = digits <= 4 ? 1 : 2;
    Colour colour{0, 0, 0, 255};
    for (size_t i = 0; i < digits / width; ++i) {
        // A single digit stands for itself doubled, which is the same as times 17: "8" gives 136,
        // or 0x88.
        colour[i] =
            std::stoi(text.substr(1 + i * width, width), nullptr, 16) * (width == 1 ? 17 : 1);
    }
    return colour;
}

// Channels may arrive fractional or out of range, and are clamped and rounded only here. Alpha is
// written only when below 255.
std::string colourText(const Colour& colour) {
    std::string text = "#";
    for (size_t i = 0; i < (colour[3] < 255 ? 4 : 3); ++i) {
        text += fmt::format("{:02x}", std::lround(std::clamp(colour[i], 0.0, 255.0)));
    }
    return text;
}

// A share of 0 gives the first colour and 1 the second, with alpha mixed as well. Half way from
// #000 to #fff is 127.5 per channel, written as #808080.
Operand mix(const std::string& from, const std::string& to, double share) {
    Colour colour = parseColour(from);
    const Colour other = parseColour(to);
    for (size_t i = 0; i < colour.size(); ++i) colour[i] += (other[i] - colour[i]) * share;
    return colourText(colour);
}

Operand withAlpha(const Call& call) {
    Colour colour = parseColour(call.text(0));
    // Replaces any alpha the colour had: #fff with 0.5 becomes #ffffff80.
    colour[3] = 255 * call.number(1);
    return colourText(colour);
}

/// `element` is a definition without its id, as in "linearGradient ...</linearGradient>".
Operand define(const Call& call, const std::string& element) {
    auto& definitions = call.state.definitions;
    // The number is the count before insertion, so the first definition is def0. Markup that is
    // already there keeps its number, and equal definitions are shared.
    const int number = definitions.emplace(element, definitions.size()).first->second;
    return fmt::format("url(#def{})", number);
}

/// Colours are spread evenly, unless a number before one gives its place.
Operand gradient(const Call& call, std::string_view tag, std::string_view attributes) {
    const auto isColour = [](const Operand& arg) { return textOf(arg).starts_with('#'); };
    // At least 1, so that a single colour does not divide by zero.
    const double last = std::max<double>(1, std::ranges::count_if(call.args, isColour) - 1);
    std::string stops;
    // i walks the arguments and index the stops. Three plain colours land at 0, 0.5 and 1. A
    // placed colour still uses up its index: in '#f00', 0.2, '#0f0', '#00f' the last one stays at
    // 1.
    for (size_t i = 0, index = 0; i < call.args.size(); ++i, ++index) {
        const bool placed = !isColour(call.args[i]) && i + 1 < call.args.size();
        const double offset = placed ? call.number(i++) : index / last;
        stops += fmt::format(R"(<stop offset="{}" stop-color="{}"/>)", offset, call.text(i));
    }
    return define(call, fmt::format("{0} {1}>{2}</{0}>", tag, attributes, stops));
}

Operand ball(const Call& call) {
    // The centre sits up and to the left of the shape's middle, so the first colour looks like a
    // highlight there.
    return gradient(call, "radialGradient", R"(cx=".38" cy=".28" r=".8")");
}

// Makes a ball from one colour: a lighter mix at the highlight, the colour itself half way and a
// darker mix at the rim.
Operand shade(const Call& call) {
    const std::string colour = call.text(0);
    const std::vector<Operand> stops{mix(colour, "#fffdf0", 0.35), colour,
                                     mix(colour, "#301040", 0.28)};
    return ball({stops, call.state});
}

Operand filter(const Call& call, const std::string& steps) {
    // The region reaches half the shape's size beyond each side, because SVG's default margin of
    // 10% would cut off wide blurs. SVG filters also work in linear RGB unless told otherwise,
    // which would shift the colours.
    return define(call, R"(filter x="-50%" y="-50%" width="200%" height="200%" )"
                        R"(color-interpolation-filters="sRGB">)" +
                            steps + "</filter>");
}

Operand blur(const Call& call) {
    return filter(call, fmt::format(R"(<feGaussianBlur stdDeviation="{}"/>)", call.number(0)));
}

// Takes a colour, a blur and an optional downward offset. The blurred, shifted outline is filled
// with the colour, then merged beneath the original; the empty feMergeNode stands for the result
// of the step before it.
Operand shadow(const Call& call) {
    return filter(
        call,
        fmt::format(R"(<feGaussianBlur in="SourceAlpha" stdDeviation="{}"/>)"
                    R"(<feOffset dy="{}" result="shape"/><feFlood flood-color="{}"/>)"
                    R"(<feComposite in2="shape" operator="in"/><feMerge><feMergeNode/>)"
                    R"(<feMergeNode in="SourceGraphic"/></feMerge>)",
                    call.number(1), call.args.size() > 2 ? call.number(2) : 0.0, call.text(0)));
}

/// The same on every machine, which the standard distributions are not.
Operand randomBetween(const Call& call) {
    // Each call moves the state on by a fixed step, so a picture repeats its numbers as long as
    // its calls keep their order; an extra call changes those after it. Overflow wraps, as
    // unsigned arithmetic does.
    unsigned x = call.state.randomState += 0x9e3779b9u;
    x = (x ^ (x >> 16)) * 0x85ebca6bu;
    x = (x ^ (x >> 13)) * 0xc2b2ae35u;
    // The division turns 32 bits into a share from 0 up to, but not including, 1.
    return std::lerp(call.number(0), call.number(1), (x ^ (x >> 16)) / 4294967296.0);
}

std::vector<std::string> characters(const std::string& text) {
    std::vector<std::string> found;
    for (const char byte : text) {
        // UTF-8 continuation bytes have 10 as their top bits and join the character before them,
        // so "é" counts as one although it takes two bytes.
        if (found.empty() || (byte & 0xc0) != 0x80) found.emplace_back();
        found.back() += byte;
    }
    return found;
}

/// Roughly how many ems wide a line of bold text is.
Operand textWidth(const Call& call) {
    double ems = 0;
    for (const std::string& c : characters(call.text(0))) {
        const bool narrow = c.find_first_of(" .,:!'iIlj") != c.npos;
        const bool wide = c.find_first_of("MWmw%") != c.npos;
        // Any character of several bytes counts as a full em. "Hi" comes to 0.7 + 0.34 = 1.04.
        ems += c.size() > 1 || wide ? 1 : narrow ? 0.34 : c >= "A" && c <= "Z" ? 0.7 : 0.61;
    }
    // The minimum keeps an empty text from giving a width of 0, which a template might divide by.
    return std::max(ems, 0.1);
}

Operand element(const std::vector<std::string>& list, double index) {
    // Counting starts at 0 and fractions are cut off, so 1.9 picks item 1.
    if (index < 0 || index >= list.size()) throw SourceError(fmt::format("no item {}", index));
    return list[static_cast<size_t>(index)];
}

// Takes the number of tips, the outer radius and the inner one. With 5, 10 and 4 it gives ten
// points 36 degrees apart with radii 10, 4, 10 and so on, starting at (0, -10): straight up, since
// y grows downwards in SVG.
Operand starPoints(const Call& call) {
    std::string points;
    const int corners = static_cast<int>(call.number(0)) * 2;
    for (int i = 0; i < corners; ++i) {
        const double radius = call.number(1 + i % 2), angle = 360 * kDegree * i / corners;
        points += textOf(radius * std::sin(angle)) + "," + textOf(-radius * std::cos(angle)) + " ";
    }
    return points;
}

struct Function {
    // Bodies index their arguments without checking, so this must cover each one that they read
    // unconditionally. Further arguments are let through, which is how shadow gets its optional
    // offset and gradients their extra stops.
    size_t leastArguments;
    // A plain function pointer, so a lambda in the table cannot capture anything.
    Operand (*body)(const Call&);
};

using C = const Call&;
using R = Operand;

// clang-format off
const std::map<std::string_view, Function> kFunctions = {
    {"min", {2, [](C c) -> R { return std::min(c.number(0), c.number(1)); }}},
    {"max", {2, [](C c) -> R { return std::max(c.number(0), c.number(1)); }}},
    {"abs", {1, [](C c) -> R { return std::abs(c.number(0)); }}},
    {"floor", {1, [](C c) -> R { return std::floor(c.number(0)); }}},
    {"sqrt", {1, [](C c) -> R { return std::sqrt(c.number(0)); }}},
    {"sin", {1, [](C c) -> R { return std::sin(c.number(0) * kDegree); }}},
    {"cos", {1, [](C c) -> R { return std::cos(c.number(0) * kDegree); }}},
    {"rand", {2, randomBetween}},
    {"star", {3, starPoints}},
    {"len", {1, [](C c) -> R { return 1.0 * characters(c.text(0)).size(); }}},
    {"char", {2, [](C c) { return element(characters(c.text(0)), c.number(1)); }}},
    {"count", {1, [](C c) -> R { return 1.0 * splitAt(c.text(0), ',').size(); }}},
    {"item", {2, [](C c) { return element(splitAt(c.text(0), ','), c.number(1)); }}},
    {"ems", {1, textWidth}},
    {"mix", {3, [](C c) { return mix(c.text(0), c.text(1), c.number(2)); }}},
    {"light", {2, [](C c) { return mix(c.text(0), "#fffdf0", c.number(1)); }}},
    {"dark", {2, [](C c) { return mix(c.text(0), "#140a14", c.number(1)); }}},
    {"alpha", {2, withAlpha}},
    {"vgrad", {2, [](C c) { return gradient(c, "linearGradient", R"(x2="0" y2="1")"); }}},
    {"hgrad", {2, [](C c) { return gradient(c, "linearGradient", ""); }}},
    {"dgrad", {2, [](C c) { return gradient(c, "linearGradient", R"(y2="1")"); }}},
    {"radial", {2, [](C c) { return gradient(c, "radialGradient", ""); }}},
    {"ball", {2, ball}},
    {"shade", {1, shade}},
    {"blur", {1, blur}},
    {"shadow", {2, shadow}},
};
// clang-format on

}  // namespace

Operand callFunction(std::string_view name, const std::vector<Operand>& args, PictureState& state) {
    const auto found = kFunctions.find(name);
    if (found == kFunctions.end()) throw SourceError(fmt::format("no function '{}'", name));
    if (args.size() < found->second.leastArguments) {
        throw SourceError(fmt::format("too few arguments for '{}'", name));
    }
    return found->second.body({args, state});
}

}  // namespace emberlyn
