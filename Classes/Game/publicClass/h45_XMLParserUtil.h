// A reader for XML files of two levels. Every child element of the root is an entity: a map from the names
// of its own children to their texts. Entities are kept by element name, in the order of the file.
#pragma once

#include <tinyxml2.h>

#include "Prelude.h"

namespace game {

class h45_XMLParserUtil {
public:
    using Entity = std::map<std::string, std::string>;

    h45_XMLParserUtil() = default;
    // Reads the file at once. The name is relative to the unit's game folder and must outlive the reader.
    explicit h45_XMLParserUtil(const char* name) { XMLLoader(name); }
    h45_XMLParserUtil(const h45_XMLParserUtil&) = delete;
    virtual ~h45_XMLParserUtil() = default;

    bool XMLLoader(const char* name);
    // Appends what the file holds to the table, so it is called once.
    bool ParseXMLDom();
    std::vector<Entity> GetEntityListByName(const std::string& name) const;

private:
    bool loaded_ = false;
    const char* fileName_ = nullptr;
    tinyxml2::XMLDocument document_{true, tinyxml2::PRESERVE_WHITESPACE};
    tinyxml2::XMLElement* root_ = nullptr;
    std::multimap<std::string, Entity> entities_;
};

}  // namespace game
