// Reads JSON text from outside the program (files, settings, answers of services). Nesting deeper than
// MAX_JSON_DEPTH is dropped while the text is read: a value nested without end would otherwise overflow the
// stack later, when it is copied. Text that is not JSON gives the discarded value, as nlohmann's
// non-throwing parse does.
#pragma once

#include <nlohmann/json.hpp>

#include <utility>

namespace engine {

constexpr int MAX_JSON_DEPTH = 64;

template <class Json = nlohmann::json, class Text>
Json ParseJson(Text&& text) {
    return Json::parse(
        std::forward<Text>(text),
        [](int depth, typename Json::parse_event_t, Json&) { return depth <= MAX_JSON_DEPTH; }, false);
}

}  // namespace engine
