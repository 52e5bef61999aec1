/*
 * Reads YAML into a tree of Items that remember their place, and expands brace patterns in names
 * into variants. Looking up a missing key gives a shared absent Item, so optional keys need no
 * test, while need, text, number and their like throw a ManifestError with the place. For
 * expansion, expand takes the brace groups of a key from left to right and collects a Pick for
 * each, and fillIn then puts the picks into the copied entry's texts where $1, $2 and so on stand.
 */
#include "Item.h"

#include <fmt/format.h>
#include <yaml-cpp/yaml.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>
#include <set>

namespace pack {
namespace {

// Compared with the difference of the ends, so 1..1001 still passes.
constexpr int kLongestRange = 1000;

Item convert(const YAML::Node& node, const std::function<std::string(int)>& place) {
    Item item{.where = place(node.Mark().line + 1)};
    if (node.IsScalar()) {
        item.kind = Item::Kind::Scalar;
        item.scalar = node.Scalar();
    } else if (node.IsSequence()) {
        item.kind = Item::Kind::List;
        for (const auto& child : node) item.children.push_back(convert(child, place));
    } else if (node.IsMap()) {
        item.kind = Item::Kind::Map;
        for (const auto& entry : node) {
            Item child = convert(entry.second, place);
            // Points errors at the name, since the value may begin on a later line.
            child.where = place(entry.first.Mark().line + 1);
            // YAML reads an unquoted leading brace as the start of a map, so such a name does not
            // arrive as a scalar.
            if (!entry.first.IsScalar()) child.fail("a name that begins with a brace needs quotes");
            child.key = entry.first.Scalar();
            if (!child)
                child.fail("'" + child.key + "' has no value (text with a comma or '#' needs quotes)");
            if (item[child.key]) child.fail("'" + child.key + "' is named twice");
            item.children.push_back(std::move(child));
        }
    }
    return item;
}

std::optional<double> parseNumber(std::string_view text) {
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be used up, so "12px" is no number. from_chars accepts "inf" and "nan",
    // which the last test turns away.
    if (error != std::errc{} || end != text.data() + text.size() || !std::isfinite(value)) return {};
    return value;
}

std::vector<std::string> split(const std::string& text, char separator) {
    // Starting with one piece means the result is never empty, even for an empty text; pickFrom's
    // modulo depends on that.
    std::vector<std::string> pieces(1);
    for (char c : text) {
        if (c == separator) {
            pieces.emplace_back();
        } else {
            pieces.back() += c;
        }
    }
    return pieces;
}

// What one brace group of a pattern stands for in one variant.
struct Pick {
    std::string text;
    int index;
    int count;
};

std::vector<std::string> groupMembers(const std::string& group, const Item& entry) {
    std::vector<std::string> members;
    for (const std::string& piece : split(group, ',')) {
        const size_t dots = piece.find("..");
        if (dots == std::string::npos) {
            members.push_back(piece);
            continue;
        }
        const auto first = parseNumber(piece.substr(0, dots)), last = parseNumber(piece.substr(dots + 2));
        if (!first || !last || *last < *first || *last - *first > kLongestRange) {
            entry.fail("bad range '" + piece + "'");
        }
        // A leading zero asks for padding to the width of the first number: 08..10 gives 08, 09,
        // 10, while 8..10 gives 8, 9, 10.
        const size_t digits = piece[0] == '0' ? dots : 1;
        for (int n = *first; n <= *last; ++n) members.push_back(fmt::format("{:0{}}", n, digits));
    }
    return members;
}

// "10~20" spreads evenly over the group: three members get 10, 15 and 20, and a single one gets
// 10. "a|b" is taken in turn, so four members get a, b, a, b. Ends that are not numbers fall
// through to the second form, as one choice.
std::string pickFrom(const std::string& options, const Pick& pick) {
    if (const auto ends = split(options, '~'); ends.size() == 2) {
        const auto from = parseNumber(ends[0]), to = parseNumber(ends[1]);
        const double share = pick.count > 1 ? pick.index / (pick.count - 1.0) : 0;
        if (from && to) return fmt::format("{:g}", std::lerp(*from, *to, share));
    }
    const auto choices = split(options, '|');
    return choices[pick.index % choices.size()];
}

std::string fillIn(const std::string& text, const std::vector<Pick>& picks) {
    std::string result;
    for (size_t i = 0; i < text.size(); ++i) {
        // A '$' followed by anything but the number of a group gives an index beyond the picks,
        // through unsigned wrap-around where needed, and is copied as it stands. At the end of the
        // text the next character read is the string's closing null.
        const size_t group = text[i] == '$' ? text[i + 1] - '1' : picks.size();
        if (group >= picks.size()) {
            result += text[i];
            continue;
        }
        // Without a closing parenthesis this is a plain $1, and the "(" stays in the text.
        const size_t close = text[i + 2] == '(' ? text.find(')', i) : std::string::npos;
        if (close == std::string::npos) {
            result += picks[group].text;
            i += 1;
        } else {
            result += pickFrom(text.substr(i + 3, close - i - 3), picks[group]);
            i = close;
        }
    }
    return result;
}

// Replaces the first brace group by each member and calls itself for the rest: a{1,2}_{x,y} gives
// a1_x, a1_y, a2_x, a2_y. The picks are passed by value, so each branch keeps its own.
void expand(const Item& entry, const std::string& name, std::vector<Pick> picks, std::vector<Variant>& out) {
    const size_t open = name.find('{');
    if (open == std::string::npos) {
        Variant variant{entry};
        // Set before the rewrite, which changes keys too: {a,b}/$1.png ends as a/a.png and
        // b/b.png.
        variant.item.key = name;
        if (!picks.empty()) {
            variant.item.rewrite([&](const std::string& text) { return fillIn(text, picks); });
            // With several groups, the index and count are those of the last one.
            variant.index = picks.back().index;
            variant.count = picks.back().count;
        }
        out.push_back(std::move(variant));
        return;
    }
    const size_t close = name.find('}', open);
    if (close == std::string::npos) entry.fail("'" + entry.key + "' lacks a closing brace");
    const auto members = groupMembers(name.substr(open + 1, close - open - 1), entry);
    picks.emplace_back();
    for (int i = 0, count = members.size(); i < count; ++i) {
        picks.back() = {members[i], i, count};
        expand(entry, name.substr(0, open) + members[i] + name.substr(close + 1), picks, out);
    }
}

}  // namespace

Item Item::load(const std::string& file) {
    // The least line is 1, because an error without a position, as for a file that cannot be
    // opened, carries line -1.
    const auto place = [&](int line) { return fmt::format("{}:{}", file, std::max(line, 1)); };
    try {
        return convert(YAML::LoadFile(file), place);
    } catch (const YAML::Exception& error) {
        throw ManifestError(place(error.mark.line + 1) + ": " + error.msg);
    }
}

Item Item::parse(const std::string& yaml, const Item& origin) {
    try {
        // Lines within generated text would mean nothing to the reader, so each item gets the
        // origin's place.
        return convert(YAML::Load(yaml), [&](int) { return origin.where; });
    } catch (const YAML::Exception& error) {
        origin.fail(error.msg);
    }
}

// The absent item has no children and passes entries(), so lookups can be chained. An item that is
// present but not a map fails instead.
const Item& Item::operator[](std::string_view name) const {
    static const Item absent;
    const auto found = std::ranges::find(entries(), name, &Item::key);
    return found == children.end() ? absent : *found;
}

const Item& Item::need(std::string_view name) const {
    const Item& item = (*this)[name];
    if (!item) fail(fmt::format("'{}' is missing", name));
    return item;
}

// Makes the item a map whatever it was, and keeps the position of an entry it replaces.
void Item::set(const std::string& name, Item value) {
    kind = Kind::Map;
    value.key = name;
    if (auto found = std::ranges::find(children, name, &Item::key); found != children.end()) {
        *found = std::move(value);
    } else {
        children.push_back(std::move(value));
    }
}

void Item::erase(std::string_view name) {
    std::erase_if(children, [&](const Item& child) { return child.key == name; });
}

const std::string& Item::text() const {
    if (kind != Kind::Scalar) fail("expected a text");
    return scalar;
}

double Item::number() const {
    const auto value = parseNumber(text());
    if (!value) fail("'" + scalar + "' is not a number");
    return *value;
}

// "25%" of 200 is 50; a plain number ignores `whole`.
double Item::length(double whole) const {
    if (!text().ends_with('%')) return number();
    const auto percent = parseNumber(std::string_view(scalar).substr(0, scalar.size() - 1));
    if (!percent) fail("'" + scalar + "' is not a percentage");
    return whole * *percent / 100;
}

// An absent item counts as false.
bool Item::flag() const {
    return *this && choose<bool>(*this, {{"true", true}, {"false", false}});
}

const std::vector<Item>& Item::entries() const {
    // An absent item passes and gives an empty list.
    if (*this && kind != Kind::Map) fail("expected names with values");
    return children;
}

const std::vector<Item>& Item::list() const {
    if (*this && kind != Kind::List) fail("expected a list");
    return children;
}

const std::vector<Item>& Item::pair() const {
    if (list().size() != 2) fail("expected a list of two");
    return children;
}

void Item::allowOnly(std::initializer_list<std::string_view> names) const {
    for (const Item& entry : entries()) {
        if (std::ranges::find(names, entry.key) == names.end()) entry.fail("unknown key '" + entry.key + "'");
    }
}

void Item::rewrite(const std::function<std::string(const std::string&)>& change) {
    key = change(key);
    scalar = change(scalar);
    for (Item& child : children) child.rewrite(change);
}

void Item::fail(const std::string& reason) const {
    throw ManifestError(where + ": " + reason);
}

std::vector<Variant> expandEntries(const Item& map) {
    std::vector<Variant> variants;
    for (const Item& entry : map.entries()) expand(entry, entry.key, {}, variants);
    // Names can be checked only after expansion: "{1..3}" and "2" differ as keys but both produce
    // 2.
    std::set<std::string> names;
    for (const Variant& variant : variants) {
        if (!names.insert(variant.item.key).second)
            variant.item.fail("'" + variant.item.key + "' is named twice");
    }
    return variants;
}

}  // namespace pack
