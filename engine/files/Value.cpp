/*
 * Reads property lists into trees of Value and writes them back. parse has tinyxml2 build a
 * document, which valueOf turns into values recursively; toXml goes the other way through print.
 * Scalars stay text and become numbers, points or rectangles only when asked for, by way of
 * leadingNumber. A dictionary keeps keys_ and items_ in step: the same index belongs to the same
 * entry.
 */
#include "engine/files/Value.h"

#include <tinyxml2.h>

#include <array>
#include <charconv>
#include <limits>

#include "engine/core/Log.h"
#include "engine/files/Files.h"

namespace engine {
namespace {

// Look-ups return references, so a miss needs a value that outlives the call.
const Value kEmpty;

// Skips braces and commas without checking how they nest: "{{1,2},{3,4}}" gives 1, 2, 3, 4, and
// "{5}" gives 5 and 0 when two are wanted.
template <size_t count>
std::array<float, count> numbersIn(std::string_view text) {
    std::array<float, count> numbers{};
    for (float& number : numbers) {
        text.remove_prefix(std::min(text.find_first_not_of("{ ,"), text.size()));
        number = leadingNumber(text);
        text.remove_prefix(std::min(text.find(','), text.size()));
    }
    return numbers;
}

std::string textOf(const tinyxml2::XMLElement& element) {
    return element.GetText() ? element.GetText() : "";
}

Value valueOf(const tinyxml2::XMLElement& element) {
    const std::string_view name = element.Name();
    if (name == "true" || name == "false") return Value(std::string(name));
    if (name != "dict" && name != "array") return Value(textOf(element));

    Value container = name == "dict" ? Value::dictionary() : Value::array();
    std::string key;
    for (auto* child = element.FirstChildElement(); child; child = child->NextSiblingElement()) {
        if (container.isArray()) {
            container.append(valueOf(*child));
        } else if (child->Name() == std::string_view("key")) {
            key = textOf(*child);
        } else {
            // A key holds for the value after it. If it occurs twice, the later value wins but
            // keeps the first one's place.
            container.set(key, valueOf(*child));
        }
    }
    return container;
}

// Whatever is not a container is written as a string, so a true element comes back as the text
// "true", which the conversions treat alike.
void print(const Value& value, tinyxml2::XMLPrinter& printer) {
    printer.OpenElement(value.isDictionary() ? "dict" : value.isArray() ? "array" : "string");
    if (!value.text().empty()) printer.PushText(value.text().c_str());
    for (int i = 0; i < value.size(); ++i) {
        if (value.isDictionary()) {
            printer.OpenElement("key");
            printer.PushText(value.keys()[i].c_str());
            printer.CloseElement();
        }
        print(value.at(i), printer);
    }
    printer.CloseElement();
}

}  // namespace

double leadingNumber(std::string_view text) {
    text.remove_prefix(std::min(text.find_first_not_of(" \t\r\n+"), text.size()));
    double number = 0;
    std::from_chars(text.data(), text.data() + text.size(), number);
    using Limits = std::numeric_limits<int>;
    // from_chars also reads "inf" and "nan", which become 0 here. The clamp keeps the cast in
    // toInt defined: "3000000000" gives 2147483647.
    return std::isfinite(number) ? std::clamp<double>(number, Limits::min(), Limits::max()) : 0;
}

Value Value::load(const std::string& file) {
    const auto xml = files::readText(file);
    if (!xml) return {};
    Value value = parse(*xml);
    // readText has already reported a file it could not read, so only bad content is reported
    // here.
    if (!value) reportMissing(file);
    return value;
}

Value Value::parse(std::string_view xml) {
    tinyxml2::XMLDocument document;
    if (document.Parse(xml.data(), xml.size()) != tinyxml2::XML_SUCCESS) return {};
    const auto* list = document.FirstChildElement("plist");
    const auto* root = list ? list->FirstChildElement() : nullptr;
    return root ? valueOf(*root) : Value();
}

std::string Value::toXml() const {
    tinyxml2::XMLPrinter printer;
    printer.PushHeader(false, true);
    printer.OpenElement("plist");
    print(*this, printer);
    printer.CloseElement();
    return printer.CStr();
}

int Value::toInt() const {
    return text_ == "true" ? 1 : int(leadingNumber(text_));
}

float Value::toFloat() const {
    return text_ == "true" ? 1 : float(leadingNumber(text_));
}

bool Value::toBool() const {
    // Compares text, not numbers: "0.0" is true. Arrays and dictionaries have no text and are
    // false.
    return !text_.empty() && text_ != "0" && text_ != "false";
}

Vec2 Value::toPoint() const {
    const auto [x, y] = numbersIn<2>(text_);
    return {x, y};
}

Rect Value::toRect() const {
    const auto [x, y, width, height] = numbersIn<4>(text_);
    return {x, y, width, height};
}

const Value& Value::operator[](std::string_view key) const {
    const auto found = std::ranges::find(keys_, key);
    return found == keys_.end() ? kEmpty : items_[found - keys_.begin()];
}

const Value& Value::at(int index) const {
    return index >= 0 && index < size() ? items_[index] : kEmpty;
}

void Value::set(const std::string& key, Value value) {
    // A value of another kind is replaced and loses its content.
    if (!isDictionary()) *this = dictionary();
    if (const auto found = std::ranges::find(keys_, key); found != keys_.end()) {
        items_[found - keys_.begin()] = std::move(value);
    } else {
        keys_.push_back(key);
        items_.push_back(std::move(value));
    }
}

void Value::erase(std::string_view key) {
    const auto found = std::ranges::find(keys_, key);
    if (found == keys_.end()) return;
    // The index comes from found, so keys_ has to change last.
    items_.erase(items_.begin() + (found - keys_.begin()));
    keys_.erase(found);
}

void Value::append(Value value) {
    if (!isArray()) *this = array();
    items_.push_back(std::move(value));
}

}  // namespace engine
