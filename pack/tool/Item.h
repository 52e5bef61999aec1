// A manifest as a tree that remembers where each piece was written, and its name patterns.
#pragma once

#include <functional>
#include <initializer_list>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace pack {

// what() reads "file:line: reason".
struct ManifestError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct Item {
    enum class Kind { Absent, Scalar, List, Map };

    Kind kind = Kind::Absent;
    std::string key;  // its name in the map that holds it
    std::string scalar;
    std::vector<Item> children;
    std::string where;

    static Item load(const std::string& file);
    // Parses a piece of manifest made by the tool itself; its errors are laid at `origin`.
    static Item parse(const std::string& yaml, const Item& origin);

    explicit operator bool() const { return kind != Kind::Absent; }
    const Item& operator[](std::string_view name) const;
    const Item& need(std::string_view name) const;
    void set(const std::string& name, Item value);
    void erase(std::string_view name);

    const std::string& text() const;
    std::string textOr(std::string fallback) const { return *this ? text() : fallback; }
    double number() const;
    double numberOr(double fallback) const { return *this ? number() : fallback; }
    // A number, or a percentage of `whole`.
    double length(double whole) const;
    bool flag() const;
    const std::vector<Item>& entries() const;
    const std::vector<Item>& list() const;
    const std::vector<Item>& pair() const;

    void allowOnly(std::initializer_list<std::string_view> names) const;
    // Passes every key and scalar of the tree through `change`.
    void rewrite(const std::function<std::string(const std::string&)>& change);
    [[noreturn]] void fail(const std::string& reason) const;
};

// Looks the item's text up among the choices, or refuses it with a list of them.
template <class T>
const T& choose(const Item& item, const std::map<std::string, T>& choices) {
    if (auto found = choices.find(item.text()); found != choices.end()) return found->second;
    std::string names;
    for (const auto& choice : choices) names += " " + choice.first;
    item.fail("'" + item.text() + "' is none of:" + names);
}

// One of the names that a pattern such as "cat_{happy,sad}_{01..12}.png" stands for. The item's key is
// that name, and "$1", "$1(a|b)" and "$1(0~90)" in it are filled in.
struct Variant {
    Item item;
    int index = 0;  // place in the pattern's last group, which drives "motion"
    int count = 1;
};

// Every variant of every entry of a map. A name that comes twice is refused.
std::vector<Variant> expandEntries(const Item& map);

}  // namespace pack
