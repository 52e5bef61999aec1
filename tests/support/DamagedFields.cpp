/*
 * Makes damaged copies of game data, both nested property lists and lines of comma-separated
 * fields, with one field and one kind of damage at a time. A caller lists the fields, asks which
 * damages fit each, and gets a changed copy for each pair; the original is not touched. A field is
 * known by its key and by whether it is a text or a list, not by its place, so damage strikes
 * every value that shares them. The empty key stands for the whole file. The walk that lists
 * fields and the walk that rebuilds a list name them by the same rule and must change together, or
 * a listed field would not be found again.
 */
#include "support/DamagedFields.h"

#include <sstream>

namespace test {
namespace {

Value emptied(const Value& list) {
    return list.isArray() ? Value::array() : Value::dictionary();
}

// Three times as long: a dictionary's entries come again under new keys.
Value overLong(const Value& list) {
    Value longer = emptied(list);
    for (int copy = 0; copy < 3; ++copy) {
        for (int i = 0; i < list.size(); ++i) {
            if (list.isArray()) {
                longer.append(list.at(i));
            } else {
                const std::string& key = list.keys()[i];
                // The first copy keeps its keys: a and b become a, b, "a 2", "b 2", "a 3" and "b
                // 3". Without new keys the later copies would only overwrite the first.
                longer.set(copy ? key + " " + std::to_string(copy + 1) : key, list.at(i));
            }
        }
    }
    return longer;
}

Value holding(const Value& text) {
    Value array = Value::array();
    array.append(text);
    return array;
}

// The name of an element of an array called `name`, where it is an array too.
std::string elementName(const std::string& name) {
    return name + "[]";
}

// Adds the fields below `value`, which is itself noted by the caller. For a key "points" that
// holds [["1", "2"], ["3"]] it finds the list "points", the list "points[]" and the text
// "points[]".
void collect(const Value& value, const std::string& name, std::vector<Field>& fields) {
    const auto note = [&](const std::string& key, const Value& field) {
        const Field found{key, !field.isArray() && !field.isDictionary()};
        // A key that returns in a hundred records is listed once, but a key that is a text in one
        // and a list in another gives two fields.
        if (std::ranges::none_of(fields, [&](const Field& known) { return known == found; }))
            fields.push_back(found);
    };
    if (value.isDictionary()) {
        for (const std::string& key : value.keys()) {
            note(key, value[key]);
            collect(value[key], key, fields);
        }
    } else if (value.isArray()) {
        // An array's texts share its key; its dictionaries are records, whose fields have keys of their own.
        for (const Value& element : value) {
            if (!element.isDictionary()) note(element.isArray() ? elementName(name) : name, element);
            collect(element, elementName(name), fields);
        }
    }
}

// Declared ahead because it and rebuilt call each other, one level deeper each time.
std::optional<Value> damagedField(const Value& field, const std::string& name, const std::string& key,
                                  const Damage& damage);

Value rebuilt(const Value& value, const std::string& name, const std::string& key, const Damage& damage) {
    if (value.isDictionary()) {
        Value copy = Value::dictionary();
        for (const std::string& each : value.keys()) {
            // No value means the field was removed, and its key is left out of the copy.
            if (auto field = damagedField(value[each], each, key, damage)) copy.set(each, std::move(*field));
        }
        return copy;
    }
    if (value.isArray()) {
        Value copy = Value::array();
        for (const Value& element : value) {
            const std::string elementKey = element.isArray() ? elementName(name) : "";
            if (auto field = damagedField(element, elementKey.empty() ? name : elementKey, key, damage)) {
                copy.append(std::move(*field));
            }
        }
        return copy;
    }
    return value;
}

// `name` is the field's own key; an element of an array that is not an array shares its array's.
std::optional<Value> damagedField(const Value& field, const std::string& name, const std::string& key,
                                  const Damage& damage) {
    const bool isText = !field.isArray() && !field.isDictionary();
    // A field that fits is damaged whole and not searched further. The kind must fit too, since a
    // list and the texts inside it can share a name.
    if (name == key && isText == damage.ofTexts) return damage.damaged(field);
    return rebuilt(field, name, key, damage);
}

// Splits at commas only, so a line break stays inside its field. "1,,3" gives three fields, the
// second empty.
Value fieldsOfTable(const std::string& table) {
    Value fields = Value::array();
    std::istringstream in(table);
    for (std::string field; std::getline(in, field, ',');) fields.append(Value(field));
    return fields;
}

}  // namespace

// The flag says whether a damage is for texts or for lists; two names occur under both, so a name
// alone does not tell them apart. A function that returns nothing removes the field.
const std::vector<Damage> kDamages = {
    {"removed", true, [](const Value&) { return std::nullopt; }},
    {"0", true, [](const Value&) { return Value("0"); }},
    {"negative", true, [](const Value&) { return Value("-1"); }},
    {"of the wrong type", true, [](const Value& text) { return holding(text); }},
    {"removed", false, [](const Value&) { return std::nullopt; }},
    {"of the wrong type", false, [](const Value&) { return Value("1"); }},
    {"empty", false, [](const Value& list) { return emptied(list); }},
    {"over-long", false, [](const Value& list) { return overLong(list); }},
};

std::vector<const Damage*> damagesOf(const Field& field) {
    std::vector<const Damage*> fitting;
    for (const Damage& damage : kDamages) {
        // The whole file must remain a list, so only these two fit the empty key. They are found
        // by name: renaming one in kDamages means changing it here.
        const bool keepsAFile =
            std::string_view(damage.name) == "empty" || std::string_view(damage.name) == "over-long";
        if (damage.ofTexts == field.isText && (!field.key.empty() || keepsAFile)) fitting.push_back(&damage);
    }
    return fitting;
}

std::vector<Field> fieldsOf(const Value& list) {
    std::vector<Field> fields{{"", false}};
    collect(list, "", fields);
    return fields;
}

Value damaged(const Value& list, const std::string& key, const Damage& damage) {
    // A damage that would remove the whole list leaves it as it was.
    if (key.empty()) return damage.damaged(list).value_or(list);
    return rebuilt(list, "", key, damage);
}

// The fields of a table have no keys, so they go by their place, counted from 1: "5,8,13" has the
// whole table and then "1", "2" and "3".
std::vector<Field> fieldsOf(const std::string& table) {
    std::vector<Field> fields{{"", false}};
    for (int i = 1; i <= fieldsOfTable(table).size(); ++i) fields.push_back({std::to_string(i), true});
    return fields;
}

// For "5,8,13" and key "2", the damage "removed" gives "5,13" and "0" gives "5,0,13". With the
// empty key, "over-long" turns "5,8" into "5,8,5,8,5,8".
std::string damaged(const std::string& table, const std::string& key, const Damage& damage) {
    const Value fields = fieldsOfTable(table);
    Value damagedFields = fields;
    if (key.empty()) {
        damagedFields = damage.damaged(fields).value_or(fields);
    } else {
        damagedFields = Value::array();
        for (int i = 0; i < fields.size(); ++i) {
            // Both branches become an optional, so a field that is not the one asked for is always
            // kept.
            const auto field = std::to_string(i + 1) == key ? damage.damaged(fields.at(i)) : fields.at(i);
            if (field) damagedFields.append(*field);
        }
    }
    std::string text;
    for (const Value& field : damagedFields) text += (text.empty() ? "" : ",") + field.text();
    return text;
}

// Property lists are told apart by their content, so each .plist is loaded to decide; other files
// are settled by their extension alone.
bool isGameTable(const std::string& path) {
    if (path.ends_with(".txt")) return true;
    if (!path.ends_with(".plist")) return false;
    const Value list = Value::load(path);
    return !list.contains("frames") && !list.contains("emitterType") && !list.contains("bodies");
}

}  // namespace test
