/*
 * Parses a whole XML file with tinyxml2, then walks the tree and calls the handler in document
 * order. Attributes, comments and declarations are passed over.
 */
#include "engine/files/Xml.h"

#include <tinyxml2.h>

#include "engine/core/Log.h"
#include "engine/files/Files.h"

namespace engine {
namespace {

// The views handed out point into the document that readXml owns, so a handler must copy what it
// keeps.
void walk(const tinyxml2::XMLNode& parent, XmlHandler& handler) {
    for (const auto* node = parent.FirstChild(); node; node = node->NextSibling()) {
        if (node->ToText()) handler.text(node->Value());
        if (!node->ToElement()) continue;
        handler.startElement(node->Value());
        walk(*node, handler);
        handler.endElement(node->Value());
    }
}

}  // namespace

bool readXml(const std::string& file, XmlHandler& handler) {
    const auto xml = files::readText(file);
    if (!xml) return false;
    tinyxml2::XMLDocument document;
    // A file with nothing but a comment parses, yet has no root.
    if (document.Parse(xml->data(), xml->size()) != tinyxml2::XML_SUCCESS || !document.RootElement()) {
        reportMissing(file);
        return false;
    }
    walk(document, handler);
    return true;
}

}  // namespace engine
