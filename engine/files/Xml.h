// A SAX-style reader for XML that is not a property list.
#pragma once

#include <string>
#include <string_view>

namespace engine {

class XmlHandler {
public:
    virtual ~XmlHandler() = default;

    virtual void startElement(std::string_view name) = 0;
    virtual void endElement(std::string_view name) = 0;
    virtual void text(std::string_view text) = 0;
};

// The handler hears nothing of a file that is unreadable or malformed; that is reported as missing.
bool readXml(const std::string& file, XmlHandler& handler);

}  // namespace engine
