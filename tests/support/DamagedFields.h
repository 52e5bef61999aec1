// Data tables with one field damaged: every occurrence of one key in a file at once, in one of the ways a
// hand-made pack goes wrong.
#pragma once

#include <optional>

#include "support/Device.h"

namespace test {

struct Damage {
    const char* name;
    bool ofTexts;  // a damage of a text field; otherwise of a list, an array or a dictionary
    // The field's new value, or none where it is removed.
    std::function<std::optional<Value>(const Value& field)> damaged;
};

// Removed, 0, negative and of the wrong type for a text; removed, of the wrong type, empty and over-long for
// a list. The file itself can only be empty or over-long.
extern const std::vector<Damage> kDamages;

// A key of a property list, where it occurs at any depth. An array within an array is named after the key of
// the outer one with "[]" after it, and the file's root is "".
struct Field {
    std::string key;
    bool isText;

    bool operator==(const Field&) const = default;
};

// The damages that fit the field.
std::vector<const Damage*> damagesOf(const Field& field);

// Every key of the list once, in the order it first comes, with the root first.
std::vector<Field> fieldsOf(const Value& list);
// The list with every occurrence of the key damaged.
Value damaged(const Value& list, const std::string& key, const Damage& damage);

// A text table is a line of fields between commas; its keys are the positions, counted from 1. Having no
// types, a field of the wrong type is an empty one.
std::vector<Field> fieldsOf(const std::string& table);
std::string damaged(const std::string& table, const std::string& key, const Damage& damage);

// The tables that a game reads as data: property lists that are not sprite sheets, particles or physics
// shapes (those the engine reads), and text tables.
bool isGameTable(const std::string& path);

}  // namespace test
