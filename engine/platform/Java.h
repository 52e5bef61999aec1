// Calls to static Java methods, behind an interface that tests replace.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace engine::java {

using Void = std::monostate;
using Argument = std::variant<Void, bool, int, float, std::string>;

struct Call {
    std::string className;  // with slashes
    std::string method;
    std::string signature;
    std::vector<Argument> arguments;
};

class Bridge {
public:
    virtual ~Bridge() = default;
    // Nothing if the class or the method is missing. A method that throws gives Void.
    virtual std::optional<Argument> callStatic(const Call& call) = 0;
};

void setBridge(std::shared_ptr<Bridge> bridge);
std::optional<Argument> invoke(const std::string& className, const std::string& method,
                               std::vector<Argument> arguments, const Argument& resultType);

// The signature follows from the types. Nothing if the method is missing; zero, false or "" if it throws.
template <class Result = Void, class... Args>
std::optional<Result> call(const std::string& className, const std::string& method, const Args&... args) {
    const auto result = invoke(className, method, {Argument(args)...}, Result{});
    if (!result) return {};
    const Result* value = std::get_if<Result>(&*result);
    return value ? *value : Result{};
}

}  // namespace engine::java
