/*
 * Turns an Item tree into property list text in one recursive walk that appends to a single
 * string, with the depth setting the indent. The builders at the end make such trees in code.
 * Items hold raw text, and escaping happens only as it is written.
 */
#include "PropertyList.h"

#include <fmt/format.h>

namespace pack {
namespace {

void write(const Item& item, int depth, std::string& out) {
    const std::string indent(depth, '\t');
    if (item.kind == Item::Kind::Map || item.kind == Item::Kind::List) {
        const char* element = item.kind == Item::Kind::Map ? "dict" : "array";
        out += fmt::format("{}<{}>\n", indent, element);
        for (const Item& child : item.children) {
            if (item.kind == Item::Kind::Map)
                out += fmt::format("{}\t<key>{}</key>\n", indent, escapeXml(child.key));
            write(child, depth + 1, out);
        }
        out += fmt::format("{}</{}>\n", indent, element);
    } else if (item.scalar == "true" || item.scalar == "false") {
        // The spelling alone makes a boolean, so a text that is exactly "true" cannot come out as
        // a string.
        out += fmt::format("{}<{}/>\n", indent, item.scalar);
    } else {
        out += fmt::format("{}<string>{}</string>\n", indent, escapeXml(item.scalar));
    }
}

}  // namespace

std::string writePropertyList(const Item& root) {
    std::string out = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n";
    write(root, 0, out);
    return out + "</plist>\n";
}

std::string escapeXml(std::string_view text) {
    // XML readers turn a bare carriage return into a newline, so it is written as a character
    // reference. Quotes pass unchanged, which suits element content but not attribute values.
    static const std::map<char, const char*> kEntities = {
        {'&', "&amp;"}, {'<', "&lt;"}, {'>', "&gt;"}, {'\r', "&#13;"}};
    std::string escaped;
    for (char c : text) {
        const auto entity = kEntities.find(c);
        escaped += entity == kEntities.end() ? std::string(1, c) : entity->second;
    }
    return escaped;
}

Item scalar(std::string text) {
    return {.kind = Item::Kind::Scalar, .scalar = std::move(text)};
}

Item scalar(double number) {
    // Six significant digits, no trailing zeros: 2 gives "2" and 0.50 gives "0.5".
    return scalar(fmt::format("{:g}", number));
}

Item listOf(std::vector<Item> items) {
    return {.kind = Item::Kind::List, .children = std::move(items)};
}

Item mapOf(std::vector<std::pair<std::string, Item>> entries) {
    Item map{.kind = Item::Kind::Map};
    for (auto& [key, value] : entries) map.set(key, std::move(value));
    return map;
}

}  // namespace pack
