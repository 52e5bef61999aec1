/*
 * Builds the JNI signature of a static call from its argument types and passes the call to
 * whichever Bridge is set.
 */
#include "engine/platform/Java.h"

#include "engine/core/Ref.h"

namespace engine::java {
namespace {

// In the order of Argument's alternatives.
constexpr const char* kDescriptors[] = {"V", "Z", "I", "F", "Ljava/lang/String;"};

struct Connection {
    std::shared_ptr<Bridge> bridge;
};

}  // namespace

void setBridge(std::shared_ptr<Bridge> bridge) {
    processWide<Connection>().bridge = std::move(bridge);
}

std::optional<Argument> invoke(const std::string& className, const std::string& method,
                               std::vector<Argument> arguments, const Argument& resultType) {
    // This copy keeps the bridge alive during the call, even if setBridge() replaces it.
    const auto bridge = processWide<Connection>().bridge;
    if (!bridge) return {};
    std::string signature = "(";
    // An int and a string with a bool result give "(ILjava/lang/String;)Z".
    for (const Argument& argument : arguments) signature += kDescriptors[argument.index()];
    signature += std::string(")") + kDescriptors[resultType.index()];
    return bridge->callStatic({className, method, signature, std::move(arguments)});
}

}  // namespace engine::java
