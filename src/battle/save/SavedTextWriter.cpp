/*
 * Writes a battle as two indented tag texts by walking the same field lists as the reader. Plain
 * values become one line, while records and lists become groups whose children are written one
 * level deeper. Values that the battle keeps in another shape are gathered into StateLists before
 * the walk. What the reader demands, such as the element around an empty list, has to be written
 * here each time.
 */
#include <array>
#include <charconv>

#include "battle/save/SavedFields.h"
#include "battle/save/SavedText.h"

namespace emberlyn {
namespace {

/// Appends one element a line to a single buffer. The battle is saved at every joined orb, so
/// nothing here allocates for a field or goes through a format string.
class TagWriter final {
public:
    TagWriter() { text_.reserve(kUsualSize); }

    std::string take() { return std::move(text_); }

    // The depth must be back at its old value before the closing tag, so that this lines up with
    // the opening one.
    void group(std::string_view name, const auto& writeChildren) {
        newLine();
        open(name);
        ++depth_;
        writeChildren();
        --depth_;
        newLine();
        close(name);
    }

    template <class T>
    void field(std::string_view name, const T& value) {
        if constexpr (std::is_scalar_v<T> || std::same_as<T, std::string>) {
            newLine();
            open(name);
            append(value);
            close(name);
        } else {
            group(name, [&] { saved::fields(*this, value); });
        }
    }
    // Chosen over the general overload for shared objects, so the object's fields are written and
    // not the Ref.
    template <class T>
    void field(std::string_view name, const Ref<T>& node) {
        group(name, [&] { saved::fields(*this, *node); });
    }
    void field(std::string_view name, const GameData::Wave& wave) { list(name, "Monster", wave); }

    // Drops the fallback and writes the value even when the two are equal.
    void optional(std::string_view name, const auto& value, const auto&) { field(name, value); }
    void property(std::string_view name, int value, const auto&) { field(name, value); }

    void list(std::string_view name, std::string_view itemName, const auto& items) {
        group(name, [&] {
            for (const auto& item : items) field(itemName, item);
        });
    }

    void skillTexts(const Monster& monster) {
        std::string used;
        // Joins the used skills with commas and removes the last one: "12" and "15" become
        // "12,15". With none used the text is empty, and pop_back must not run on it.
        for (const std::string& skill : monster.usedESkillInfo) used += skill + ",";
        if (!used.empty()) used.pop_back();
        field("PSkillInfo", monster.getPSkillInfo());
        field("ESkillInfo", monster.getESkillInfo());
        field("UsedESkillInfo", used);
    }

private:
    static constexpr size_t kUsualSize = 32 * 1024;

    // Takes the first depth_ + 1 characters of the literal: at depth 2 a line break and two tabs.
    // Its seven tabs set the limit. The deepest fields now, those of a debuffer in the constant
    // file, stand at 6, so deeper nesting needs a longer literal.
    void newLine() { text_.append("\n\t\t\t\t\t\t\t", depth_ + 1); }
    void open(std::string_view name) { (text_ += '<').append(name) += '>'; }
    void close(std::string_view name) { text_.append("</").append(name) += '>'; }

    void appendNumber(auto... numberAndFormat) {
        std::array<char, 64> digits;  // The largest float has 39 digits before its point.
        text_.append(digits.data(),
                     std::to_chars(digits.begin(), digits.end(), numberAndFormat...).ptr);
    }
    void append(int value) { appendNumber(value); }
    // Always six decimals and no exponent: 1.5 becomes 1.500000.
    void append(float value) { appendNumber(value, std::chars_format::fixed, 6); }
    void append(bool value) { text_ += value ? "true" : "false"; }
    template <class Enum>
    requires std::is_enum_v<Enum>
    void append(Enum value) { append(static_cast<int>(value)); }
    void append(const std::string& text) {
        // The reader would take a text of blanks only for the space between two elements, and a
        // zero byte for the end of the file, so those go as character references.
        const bool blank = text.find_first_not_of(" \t\r\n") == std::string::npos;
        for (const char character : text) {
            switch (character) {
                case '&': text_ += "&amp;"; break;
                case '<': text_ += "&lt;"; break;
                case '>': text_ += "&gt;"; break;
                case '"': text_ += "&quot;"; break;
                case '\'': text_ += "&apos;"; break;
                case '\0': text_ += "&#0;"; break;
                default:
                    if (blank) {
                        text_ += "&#";
                        // A single space becomes &#32;. Only blanks get this far, so the number is
                        // never negative. In a text such as "a b" the space is written as it is.
                        appendNumber(static_cast<int>(character));
                        text_ += ';';
                    } else {
                        text_ += character;
                    }
            }
        }
    }

    std::string text_;
    size_t depth_ = 0;
};

}  // namespace

std::string writeStateText(const GameData& data) {
    // Given by position, so the order must follow the members of StateLists.
    saved::StateLists lists{
        data.getCurrentHP(), data.pointsWithIDs(data.allRemainedTouchedPtsOrderInOneTurn),
        data.pointsWithIDs(data.extraComboRegenOrder), data.getCurrentWaveMonsters()};
    TagWriter writer;
    writer.group("GameData", [&] { saved::stateFields(writer, data, lists); });
    return writer.take();
}

std::string writeConstantText(const GameData& data) {
    TagWriter writer;
    writer.group("GameData", [&] { saved::constantFields(writer, data); });
    return writer.take();
}

}  // namespace emberlyn
