/*
 * Loads an XML document and flattens its two levels into a multimap from element name to field
 * map, from which lists are copied out by name. The walk needs a loaded document and loads it
 * itself when a name is set but nothing has been read yet.
 */
#include "Game/publicClass/h45_XMLParserUtil.h"

#include "common/PersonalApi.h"

namespace game {

bool h45_XMLParserUtil::XMLLoader(const char* name) {
    if (!name) {
        debugLog("-----xmlFile Name Is NULL-----");
        return false;
    }
    fileName_ = name;
    const std::optional<Bytes> content = files::read(files::fullPath(PersonalApi::getSystemPath(name)));
    if (!content || content->empty()) {
        debugLog("can not read xml file");
        return false;
    }
    // What the parser read before an error stays in the document.
    document_.Parse(reinterpret_cast<const char*>(content->data()), content->size());
    root_ = document_.FirstChildElement();
    loaded_ = true;
    return true;
}

bool h45_XMLParserUtil::ParseXMLDom() {
    if (!loaded_) {
        if (!fileName_) return false;
        XMLLoader(fileName_);
    }
    debugLog("XML File Name {} ---->ParseXMLDom()", fileName_ ? fileName_ : "");
    // A document without a root element still counts as success and adds nothing to the table.
    if (!root_) return true;
    for (auto* element = root_->FirstChildElement(); element; element = element->NextSiblingElement()) {
        Entity entity;
        for (auto* field = element->FirstChildElement(); field; field = field->NextSiblingElement()) {
            const tinyxml2::XMLNode* first = field->FirstChild();
            // An empty field, or one that does not begin with text, is stored as the word NULL, so
            // callers must not test for an empty string.
            const char* text = first && first->ToText() ? first->Value() : "NULL";
            // When a field name comes twice in one element, the first text is kept.
            entity.try_emplace(field->Name(), text);
        }
        entities_.emplace(element->Name(), std::move(entity));
    }
    return true;
}

std::vector<h45_XMLParserUtil::Entity> h45_XMLParserUtil::GetEntityListByName(const std::string& name) const {
    std::vector<Entity> list;
    const auto [from, to] = entities_.equal_range(name);
    for (auto it = from; it != to; ++it) list.push_back(it->second);
    return list;
}

}  // namespace game
