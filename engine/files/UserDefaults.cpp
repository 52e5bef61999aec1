/*
 * Keeps settings as a property list that is read from disk for every call. A setter loads the
 * list, changes one key and writes the whole file back; integers are stored as text.
 */
#include "engine/files/UserDefaults.h"

#include "engine/files/Files.h"
#include "engine/files/Value.h"

namespace engine::userDefaults {
namespace {

std::string path() {
    return files::writablePath() + "UserDefaults.plist";
}

Value stored() {
    // Before the first write there is no file, and load would report it as missing.
    return files::exists(path()) ? Value::load(path()) : Value();
}

}  // namespace

int integer(const std::string& key, int fallback) {
    const Value values = stored();
    // The fallback is for absent keys only: a stored "abc" gives 0.
    return values.contains(key) ? values[key].toInt() : fallback;
}

std::string text(const std::string& key, const std::string& fallback) {
    const Value values = stored();
    return values.contains(key) ? values[key].text() : fallback;
}

void setInteger(const std::string& key, int value) {
    setText(key, std::to_string(value));
}

void setText(const std::string& key, const std::string& value) {
    Value values = stored();
    values.set(key, Value(value));
    const std::string xml = values.toXml();
    files::writeWhole(path(), Bytes(xml.begin(), xml.end()));
}

}  // namespace engine::userDefaults
