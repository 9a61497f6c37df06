#include "engine/storage/JsonText.h"

#include <gtest/gtest.h>

#include <string>

namespace {

int Depth(const nlohmann::json& value) {
    int depth = 0;
    for (const nlohmann::json* at = &value; at->is_array() && !at->empty(); at = &at->front()) ++depth;
    return depth;
}

// Text nested far deeper than any of our files is read without the deep part, so copying it cannot run
// out of stack; ordinary text reads as it stands and broken text as discarded.
TEST(JsonText, NestingBeyondTheLimitIsDroppedAndTheRestReadsAsItStands) {
    constexpr int DEEP = 200000;
    const std::string deep = std::string(DEEP, '[') + std::string(DEEP, ']');
    const nlohmann::json read = engine::ParseJson(deep);
    ASSERT_FALSE(read.is_discarded());
    EXPECT_LE(Depth(read), engine::MAX_JSON_DEPTH);
    const nlohmann::json copy = read;
    EXPECT_EQ(copy, read);

    EXPECT_EQ(engine::ParseJson(std::string(R"({"a":[1,{"b":2}]})")), nlohmann::json::parse(R"({"a":[1,{"b":2}]})"));
    EXPECT_TRUE(engine::ParseJson<nlohmann::ordered_json>(std::string("{\"a\":")).is_discarded());
}

}  // namespace
