// A property-list value: a text, an array or a dictionary. Asking for what is not there gives an empty
// value, so look-ups chain: info["red"]["position"].toPoint().
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Geometry.h"

namespace engine {

class Value {
public:
    Value() = default;
    explicit Value(std::string text) : kind_(Kind::Text), text_(std::move(text)) {}
    static Value array() { return Value(Kind::Array); }
    static Value dictionary() { return Value(Kind::Dictionary); }

    // Reads an XML property list; empty, and reported as missing, if that fails.
    static Value load(const std::string& file);
    // A property list's content.
    static Value parse(std::string_view xml);
    std::string toXml() const;

    explicit operator bool() const { return kind_ != Kind::Empty; }
    bool isArray() const { return kind_ == Kind::Array; }
    bool isDictionary() const { return kind_ == Kind::Dictionary; }

    // Numbers and booleans are kept as they were written; a text is read as far as it is a number.
    const std::string& text() const { return text_; }
    int toInt() const;
    float toFloat() const;
    // False for "", "0" and "false".
    bool toBool() const;
    Vec2 toPoint() const;  // "{x,y}"
    Rect toRect() const;   // "{{x,y},{w,h}}"

    const Value& operator[](std::string_view key) const;
    const Value& at(int index) const;
    bool contains(std::string_view key) const { return bool((*this)[key]); }
    int size() const { return int(items_.size()); }
    // A dictionary's keys, in the order of the file.
    const std::vector<std::string>& keys() const { return keys_; }
    // An array's elements, or a dictionary's values.
    std::vector<Value>::const_iterator begin() const { return items_.begin(); }
    std::vector<Value>::const_iterator end() const { return items_.end(); }

    void set(const std::string& key, Value value);
    void erase(std::string_view key);
    void append(Value value);

private:
    enum class Kind { Empty, Text, Array, Dictionary };
    explicit Value(Kind kind) : kind_(kind) {}

    Kind kind_ = Kind::Empty;
    std::string text_;
    std::vector<std::string> keys_;
    std::vector<Value> items_;
};

// The number that a text begins with, or 0. The result is finite and fits an int.
double leadingNumber(std::string_view text);

}  // namespace engine
