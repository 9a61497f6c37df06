// Untyped values passed with messages and screen parameters: a single value or a small array of them.
#pragma once

#include <any>
#include <optional>
#include <string>
#include <vector>

namespace engine {

using Any = std::any;
using Params = std::vector<Any>;

// The value as T when it holds exactly a T; none otherwise.
template <class T>
std::optional<T> AnyAs(const Any& value) {
    if (const T* held = std::any_cast<T>(&value)) return *held;
    return std::nullopt;
}

// Element `index` of a Params value, as T; none when the value is no Params, too short, or of another type.
template <class T>
std::optional<T> ParamAt(const Any& value, size_t index) {
    const Params* params = std::any_cast<Params>(&value);
    if (!params || index >= params->size()) return std::nullopt;
    return AnyAs<T>((*params)[index]);
}

}  // namespace engine
