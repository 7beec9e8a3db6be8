/*
 * Turns XML property lists into Value trees and back. parse() checks the nesting, lets rapidxml
 * build its tree over a private copy of the text, and readValue() then copies that tree into
 * Values; one bad element anywhere makes the whole result empty. In the other direction
 * writeValue() and writeEntries() call each other down the tree and append to a single string.
 */
#include "engine/services/PropertyList.h"

#include <rapidxml/rapidxml.hpp>

#include "engine/base/Log.h"
#include "engine/services/Files.h"
#include "engine/services/Xml.h"

namespace emberlyn::PropertyList {
namespace {

using Element = rapidxml::xml_node<char>;

std::string_view nameOf(const Element& element) {
    return {element.name(), element.name_size()};
}

// Plain text and CDATA sections are separate nodes, so all of them are joined: "a<![CDATA[b]]>c"
// gives "abc".
std::string textOf(const Element& element) {
    std::string text;
    for (const Element* part = element.first_node(); part; part = part->next_sibling()) {
        text.append(part->value(), part->value_size());
    }
    return text;
}

std::optional<Value> readValue(const Element* element) {
    // A null element comes from an empty plist or from a key with no value after it, and both
    // count as damage.
    if (!element) return std::nullopt;
    const std::string_view name = nameOf(*element);
    if (name == "string" || name == "date" || name == "data") return Value(textOf(*element));
    // The inner Value holds the text and converts it; the outer one stores the number, so that the
    // type survives too.
    if (name == "integer") return Value(Value(textOf(*element)).asInt64());
    if (name == "real") return Value(Value(textOf(*element)).asDouble());
    if (name == "true" || name == "false") return Value(name == "true");
    if (name != "array" && name != "dict") return std::nullopt;

    Array array;
    Dictionary dictionary;
    for (const Element* child = element->first_node(); child; child = child->next_sibling()) {
        // A dictionary's children come in pairs. The exchange takes the key and moves child on to
        // its value, and the loop's own step then reaches the next key. After a last key without a
        // value, child is null, and the return below comes before that step would use it.
        const Element* key = name == "dict" ? std::exchange(child, child->next_sibling()) : nullptr;
        auto value = readValue(child);
        if (!value || (key && nameOf(*key) != "key")) return std::nullopt;
        if (key) {
            dictionary.set(textOf(*key), std::move(*value));
        } else {
            array.push_back(std::move(*value));
        }
    }
    return name == "dict" ? Value(std::move(dictionary)) : Value(std::move(array));
}

void writeText(std::string& out, std::string_view tag, std::string_view text) {
    out.append("<").append(tag).append(">");
    // A parser drops text that is all blank, and may normalise carriage returns.
    const bool blank = text.find_first_not_of(" \t\r\n") == text.npos;
    for (const char byte : text) {
        if (byte == '<') {
            out += "&lt;";
        } else if (byte == '>') {
            out += "&gt;";
        } else if (byte == '&') {
            out += "&amp;";
        } else if (blank || byte == '\r' || byte == 0) {
            // Two spaces become "&#32;&#32;", which the parser keeps. A raw zero byte would end
            // the text for rapidxml, so it is written as a number too.
            out += fmt::format("&#{};", static_cast<int>(byte));
        } else {
            out += byte;
        }
    }
    out.append("</").append(tag).append(">\n");
}

void writeValue(std::string& out, const Value& value, std::size_t depth);

void writeEntries(std::string& out, const Dictionary& dictionary, std::size_t depth) {
    out += "<dict>\n";
    for (const auto& [key, value] : dictionary) {
        writeText(out.append(depth + 1, '\t'), "key", key);
        writeValue(out, value, depth + 1);
    }
    out.append(depth, '\t') += "</dict>\n";
}

void writeValue(std::string& out, const Value& value, std::size_t depth) {
    out.append(depth, '\t');
    if (value.isDictionary()) {
        writeEntries(out, value.asDictionary(), depth);
    } else if (value.isArray()) {
        out += "<array>\n";
        for (const Value& element : value.asArray()) writeValue(out, element, depth + 1);
        out.append(depth, '\t') += "</array>\n";
    } else if (value.isBool()) {
        out += value.asBool() ? "<true/>\n" : "<false/>\n";
    } else {
        // Whatever is none of the kinds tested here is written as a string.
        writeText(out,
                  value.isInteger() ? "integer"
                  : value.isReal()  ? "real"
                                    : "string",
                  value.asString());
    }
}

}  // namespace

std::optional<Value> parse(std::string_view xml) {
    // rapidxml and readValue() both recurse for each level, so deep nesting must be refused before
    // either runs, or it could exhaust the stack.
    if (!isShallowXml(xml)) return std::nullopt;
    // rapidxml parses in place: it writes into this buffer and its nodes point there, so the
    // buffer must outlive the document. It also needs the closing zero that std::string provides.
    std::string buffer(xml);
    // The document carries a large memory pool inside itself, so it is kept off the stack.
    const auto document = std::make_unique<rapidxml::xml_document<char>>();
    try {
        // Without this flag rapidxml does not compare the name in an end tag with its start tag.
        document->parse<rapidxml::parse_validate_closing_tags>(buffer.data());
    } catch (const rapidxml::parse_error&) {
        return std::nullopt;
    }
    const Element* root = document->first_node("plist");
    // Only the first element inside the plist is read.
    return root ? readValue(root->first_node()) : std::nullopt;
}

std::string serialize(const Dictionary& dictionary) {
    std::string out = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n";
    writeEntries(out, dictionary, 0);
    out += "</plist>\n";
    return out;
}

std::optional<Value> read(const std::string& name) {
    const auto text = Files::read(name);
    if (!text) return std::nullopt;
    // A missing file returned quietly above; only text that does not parse is logged.
    auto value = parse(*text);
    if (!value) logWarning("the property list \"{}\" is damaged", name);
    return value;
}

std::optional<Dictionary> readDictionary(const std::string& name) {
    const auto value = read(name);
    if (!value || !value->isDictionary()) return std::nullopt;
    return value->asDictionary();
}

bool writeDictionary(const std::string& path, const Dictionary& dictionary) {
    return Files::write(path, serialize(dictionary));
}

}  // namespace emberlyn::PropertyList
