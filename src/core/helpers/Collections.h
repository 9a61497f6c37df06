// Small collection helpers: shuffling lists, enumeration values from text, and untyped lists
// (std::vector<engine::Any>) made typed or walked.
//
// An enumeration is readable from text when an EnumEntries(E) function, found beside it, lists its
// members and their names:
//
//   enum class Tint { Red, Yellow };
//   constexpr std::array<std::pair<Tint, const char*>, 2> EnumEntries(Tint) {
//       return {{{Tint::Red, "Red"}, {Tint::Yellow, "Yellow"}}};
//   }
#pragma once

#include "engine/core/Any.h"
#include "engine/core/World.h"

#include <cctype>
#include <cstdint>
#include <functional>
#include <random>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

// The shuffles' generator, one per world, seeded from the world's seed (and so apart from the world's
// own sequence).
struct ListUtilsState {
    static constexpr uint64_t STREAM = 0xD1B54A32D192ED03ull;
    std::mt19937_64 rng{engine::World::Current().Config().seed ^ STREAM};
};

class ListUtils {
public:
    static std::mt19937_64& Rng() { return engine::World::Current().Service<ListUtilsState>().rng; }

    // Fisher–Yates from the end; a list of one or none draws nothing.
    template <class T>
    static void Shuffle(std::vector<T>& list) {
        size_t n = list.size();
        while (n > 1) {
            std::uniform_int_distribution<size_t> draw(0, n - 1);
            const size_t k = draw(Rng());
            --n;
            std::swap(list[k], list[n]);
        }
    }
};

namespace enum_text {

inline bool SameIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

inline std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
    return text;
}

// A member by name ignoring case, or by its number; std::invalid_argument for anything else.
template <class E>
E Parse(std::string_view text) {
    static_assert(std::is_enum_v<E>);
    text = Trimmed(text);
    for (const auto& [value, name] : EnumEntries(E{}))
        if (SameIgnoringCase(text, name)) return value;
    if (!text.empty()) {
        size_t used = 0;
        try {
            const long long number = std::stoll(std::string(text), &used);
            if (used == text.size()) return static_cast<E>(number);
        } catch (const std::exception&) {
        }
    }
    throw std::invalid_argument("no member named " + std::string(text));
}

}  // namespace enum_text

class EnumUtils {
public:
    // Empty text gives the fallback.
    template <class E>
    static E ToEnum(std::string_view text, E fallback) {
        if (text.empty()) return fallback;
        return enum_text::Parse<E>(text);
    }
};

class VrxConstants {
public:
    template <class E>
    static E ParseEnum(std::string_view text) {
        return enum_text::Parse<E>(text);
    }
};

class ArrayListExtensions {
public:
    // The elements in order, each a T or none (a T made empty); another type throws std::bad_any_cast.
    template <class T>
    static std::vector<T> ToList(const std::vector<engine::Any>& list) {
        std::vector<T> typed;
        typed.reserve(list.capacity());
        for (const engine::Any& element : list) typed.push_back(element.has_value() ? std::any_cast<T>(element) : T{});
        return typed;
    }
};

namespace Korvane {

class AotSafe {
public:
    // Walks a collection held untyped: std::vector<engine::Any> or std::vector<T>. None does nothing;
    // a value that is no such collection is an error (std::invalid_argument).
    template <class T>
    static void ForEach(const engine::Any& collection, const std::function<void(const T&)>& action) {
        if (!collection.has_value()) return;
        if (const auto* untyped = std::any_cast<std::vector<engine::Any>>(&collection)) {
            for (const engine::Any& element : *untyped) action(std::any_cast<const T&>(element));
            return;
        }
        if (const auto* typed = std::any_cast<std::vector<T>>(&collection)) {
            for (const T& element : *typed) action(element);
            return;
        }
        throw std::invalid_argument("AotSafe.ForEach: not a collection");
    }
};

}  // namespace Korvane
