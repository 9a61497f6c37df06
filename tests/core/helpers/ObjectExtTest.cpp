/*
 * Checks helpers that reach properties by name, create and move scene objects, shuffle lists, walk
 * untyped lists, and read enums, colours, Base64, query texts and wildcard patterns. A small
 * component and a small enum stand in for real users of the name lookups. Much of the value lies
 * in the edges: which inputs fall back to a default, which yield null and which throw, since
 * callers depend on that difference.
 */
#include "core/helpers/Collections.h"
#include "core/helpers/ColorHelper.h"
#include "core/helpers/ObjectExt.h"
#include "core/helpers/StringExt.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "testing/TestWorld.h"

#include <gtest/gtest.h>

#include <array>

using namespace engine;
using namespace Korvane;

namespace {

// A component that answers property and field lookups by name. The two are kept apart: count is
// reachable only as a property and hidden only as a field. An unknown name throws
// std::invalid_argument, while a value of the wrong type throws std::bad_any_cast from the cast
// itself.
class Badge : public Component, public PropertyHost {
public:
    bool HasProperty(std::string_view name) const override { return name == "count"; }
    Any GetProperty(std::string_view name) const override {
        if (name != "count") throw std::invalid_argument("no property");
        return count;
    }
    void SetProperty(std::string_view name, const Any& value) override {
        if (name != "count") throw std::invalid_argument("no property");
        count = std::any_cast<int>(value);
    }
    void SetField(std::string_view name, const Any& value) override {
        if (name != "hidden") throw std::invalid_argument("no field");
        hidden = std::any_cast<bool>(value);
    }
    int count = 0;
    bool hidden = false;
};

// The values leave gaps on purpose for the number test: "5" can only mean the value of Yellow, as
// there is no fifth entry.
enum class Tint { Red = 1, Yellow = 5 };
// The unnamed parameter only selects the overload for this enum. The function sits in the same
// namespace as Tint so that argument-dependent lookup can find it from the helper templates.
constexpr std::array<std::pair<Tint, const char*>, 2> EnumEntries(Tint) {
    return {{{Tint::Red, "Red"}, {Tint::Yellow, "Yellow"}}};
}

}  // namespace

class HelpersTest : public ::testing::Test {
protected:
    testing_support::TestWorld test;
};

TEST_F(HelpersTest, PropertiesByNameThroughTheColourAndTheHostInterfaces) {
    Object& object = test.World().CreateObject("badge");
    auto& sprite = object.Add<SpriteRenderer>();
    auto& badge = object.Add<Badge>();

    // The sprite is reached through its colour and the badge through its host interface, so
    // neither answers to the other's property name.
    ObjectExt::SetPropValue(&sprite, "color", Color(1, 0, 0, 0.5f));
    EXPECT_EQ(ObjectExt::GetPropValue<Color>(&sprite, "color"), Color(1, 0, 0, 0.5f));
    EXPECT_TRUE(ObjectExt::HasProperty(&sprite, "color"));
    EXPECT_FALSE(ObjectExt::HasProperty(&sprite, "count"));

    ObjectExt::SetPropValue(&badge, "count", 3);
    EXPECT_EQ(ObjectExt::GetPropValue<int>(&badge, "count"), 3);
    ObjectExt::SetFieldValue(&badge, "hidden", true);
    EXPECT_TRUE(badge.hidden);
    EXPECT_TRUE(ObjectExt::HasProperty(&badge, "count"));
    EXPECT_FALSE(ObjectExt::HasProperty(&badge, "color"));

    EXPECT_THROW(ObjectExt::GetPropValue<int>(&sprite, "count"), std::invalid_argument);
    EXPECT_THROW(ObjectExt::SetPropValue(&badge, "missing", 1), std::invalid_argument);
    // The property exists but holds an int, and no conversion to float takes place. That is a
    // different exception from the one for a missing name.
    EXPECT_THROW(ObjectExt::GetPropValue<float>(&badge, "count"), std::bad_any_cast);
}

TEST_F(HelpersTest, SceneObjectsAndTransforms) {
    // The new object takes its name from the component type and is marked persistent.
    Badge& made = SceneObjectExt::CreateTemporarySceneObjectWithComponent<Badge>();
    EXPECT_EQ(made.GetObject().Name(), "Badge");
    EXPECT_TRUE(made.GetObject().Persistent());

    Object& parent = test.World().CreateObject("parent");
    parent.SetLocalPosition({5, 5, 5});
    Object& child = SceneObjectExt::GetOrCreateSceneObjectWithName(&parent, "child");
    EXPECT_EQ(child.Parent(), &parent);
    // The parent stands at (5, 5, 5), yet the child's local position is zero: a created child sits
    // on its parent and not at the world origin.
    EXPECT_EQ(child.LocalPosition(), glm::vec3(0));
    EXPECT_EQ(&SceneObjectExt::GetOrCreateSceneObjectWithName(&parent, "child"), &child);
    Object& grandchild = SceneObjectExt::CreateSceneObjectWithName(&child, "leaf");
    // A slash steps down one level, so the path finds the existing leaf under child and creates
    // nothing.
    EXPECT_EQ(&SceneObjectExt::GetOrCreateSceneObjectWithName(&parent, "child/leaf"), &grandchild);

    child.SetLocalPosition({1, 2, 3});
    child.SetLocalScale({2, 2, 2});
    TransformExt::SetLocalPositionXY(child, 7, 8);
    // Setting x and y leaves z at 3, and the scale below likewise keeps its z of 2.
    EXPECT_EQ(child.LocalPosition(), glm::vec3(7, 8, 3));
    TransformExt::SetLocalScaleXY(child, 4, 5);
    EXPECT_EQ(child.LocalScale(), glm::vec3(4, 5, 2));
    TransformExt::SetLocalPositionZ(child, -1);
    TransformExt::AddLocalPositionX(child, 0.5f);
    TransformExt::AddLocalPositionY(child, -8);
    // The steps add up from (7, 8, 3): x is 7 + 0.5, y is 8 - 8, and z was replaced by -1.
    EXPECT_EQ(child.LocalPosition(), glm::vec3(7.5f, 0, -1));

    grandchild.Add<Badge>();
    EXPECT_NE(TransformExt::GetChildComponentNamed<Badge>(parent, "child/leaf"), nullptr);
    // Null covers both failures: a path that leads nowhere, and an object that lacks the wanted
    // component.
    EXPECT_EQ(TransformExt::GetChildComponentNamed<Badge>(parent, "child/none"), nullptr);
    EXPECT_EQ(TransformExt::GetChildComponentNamed<SpriteRenderer>(parent, "child/leaf"), nullptr);
}

TEST_F(HelpersTest, ShufflesArePermutationsAndAListOfOneDrawsNothing) {
    std::vector<int> list{1, 2, 3, 4, 5, 6, 7, 8};
    ListUtils::Shuffle(list);
    // Sorting a copy must give back 1 to 8, which shows that no element was lost or doubled.
    std::vector<int> sorted = list;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));
    EXPECT_NE(list, sorted);

    // This copies the generator's state. If it is still equal after shuffling lists of one and of
    // none, no number was drawn, so such lists do not shift the random sequence for later users.
    const auto before = ListUtils::Rng();
    std::vector<int> one{9};
    ListUtils::Shuffle(one);
    std::vector<int> none;
    ListUtils::Shuffle(none);
    EXPECT_EQ(one, std::vector<int>{9});
    EXPECT_TRUE(ListUtils::Rng() == before);
}

TEST_F(HelpersTest, EnumerationsFromText) {
    // The default serves empty text only. Unknown text such as "green" throws even though a
    // default was given, and ParseEnum, which has no default, throws on empty text as well.
    EXPECT_EQ(EnumUtils::ToEnum("", Tint::Red), Tint::Red);
    EXPECT_EQ(EnumUtils::ToEnum("yellow", Tint::Red), Tint::Yellow);
    EXPECT_EQ(EnumUtils::ToEnum("5", Tint::Red), Tint::Yellow);
    EXPECT_EQ(VrxConstants::ParseEnum<Tint>("RED"), Tint::Red);
    EXPECT_THROW(EnumUtils::ToEnum("green", Tint::Red), std::invalid_argument);
    EXPECT_THROW(VrxConstants::ParseEnum<Tint>(""), std::invalid_argument);
}

TEST_F(HelpersTest, UntypedListsBecomeTypedOrAreWalked) {
    std::vector<Any> untyped{Any(1), Any(), Any(3)};
    // An empty entry becomes the default value of the type, here 0, and keeps its place in the
    // list.
    EXPECT_EQ(ArrayListExtensions::ToList<int>(untyped), (std::vector<int>{1, 0, 3}));
    untyped.push_back(Any(std::string("x")));
    // One entry of another type fails the whole conversion; it is not skipped.
    EXPECT_THROW(ArrayListExtensions::ToList<int>(untyped), std::bad_any_cast);

    std::vector<std::string> walked;
    const std::function<void(const std::string&)> collect = [&](const std::string& s) { walked.push_back(s); };
    // A typed list and a list of untyped entries are both walked in order, and an empty value
    // counts as an empty list. A value that is no list, such as 4, throws.
    AotSafe::ForEach<std::string>(Any(std::vector<std::string>{"a", "b"}), collect);
    AotSafe::ForEach<std::string>(Any(std::vector<Any>{Any(std::string("c"))}), collect);
    AotSafe::ForEach<std::string>(Any(), collect);
    EXPECT_EQ(walked, (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_THROW(AotSafe::ForEach<std::string>(Any(4), collect), std::invalid_argument);
}

TEST(StringExt, Base64InEachEncoding) {
    // The bytes 41 42 43 regroup into the six-bit values 16, 20, 9 and 3, which are Q, U, J and D.
    EXPECT_EQ(StringExt::Base64Encode("ABC"), "QUJD");
    EXPECT_EQ(StringExt::Base64Encode("Lumora"), "THVtb3Jh");
    EXPECT_EQ(StringExt::Base64Encode("Lu"), "THU=");
    // Here Unicode means UTF-16 with the low byte first: é is E9 00, which gives "6QA=".
    EXPECT_EQ(StringExt::Base64Encode("é", TextEncoding::Unicode), "6QA=");
    // The texts cover every remainder of a length divided by three, and the last one needs a
    // surrogate pair in UTF-16.
    for (const char* text : {"", "a", "ab", "abc", "麻雀 tiles", "🀄"}) {
        for (TextEncoding encoding : {TextEncoding::UTF8, TextEncoding::Unicode})
            EXPECT_EQ(StringExt::Base64Decode(StringExt::Base64Encode(text, encoding), encoding), text) << text;
    }
    // ASCII has no é, so the character turns into one question mark, byte 3F, and the round trip
    // would not restore it.
    EXPECT_EQ(StringExt::Base64Encode("é", TextEncoding::ASCII), "Pw==");
    // Padding may not be followed by more data, and the length must be a multiple of four.
    EXPECT_THROW(StringExt::Base64Decode("QU=D"), std::invalid_argument);
    EXPECT_THROW(StringExt::Base64Decode("abc"), std::invalid_argument);
}

TEST(StringExt, Base64Shape) {
    struct Case {
        const char* text;
        bool base64;
    };
    // This looks at the shape alone: a length divisible by four once outer spaces are ignored,
    // letters of the alphabet, and padding at the end. Two or three padding signs pass, four do
    // not, and empty text counts as well formed.
    const Case cases[] = {{"abc", false}, {"QUJD", true},  {" QUJD ", true}, {"", true},     {"QU==", true},
                          {"Q===", true}, {"====", false}, {"QU=D", false},  {"QU!D", false}};
    for (const Case& c : cases) EXPECT_EQ(StringExt::IsBase64String(c.text), c.base64) << c.text;
}

TEST(StringExt, QueryTexts) {
    // Names and values alternate, all parted by the same sign. A repeated name keeps its last
    // value, so a ends as 3, and an odd number of parts leaves a name without a value and throws.
    const auto table = StringExt::parseQueryString("a&1&b&2&a&3");
    EXPECT_EQ(table, (std::map<std::string, std::string>{{"a", "3"}, {"b", "2"}}));
    EXPECT_THROW(StringExt::parseQueryString("a&1&b"), std::invalid_argument);
}

TEST(StringExt, WildcardsIgnoreCase) {
    struct Case {
        const char* text;
        const char* pattern;
        bool like;
    };
    // The pattern must cover the whole text. A star matches any run, even an empty one, and a
    // question mark exactly one character, line breaks included. Dots and brackets stand for
    // themselves, so they must not gain a special meaning if the matching is built on regular
    // expressions.
    const Case cases[] = {
        {"Level12", "level*", true},
        {"Level12", "Level?", false},
        {"Level1", "Level?", true},
        {"Level12", "*12", true},
        {"Level12", "L*e*2", true},
        {"a.b", "a.b", true},
        {"axb", "a.b", false},
        {"line\nbreak", "line?break", true},
        {"", "*", true},
        {"", "?", false},
        {"abc", "a*c*", true},
        {"(x)", "(?)", true},
    };
    for (const Case& c : cases) EXPECT_EQ(StringExt::Like(c.text, c.pattern), c.like) << c.text << " " << c.pattern;
}

TEST(ColorHelper, HexTexts) {
    struct Case {
        const char* text;
        Color color;
    };
    // Eight digits carry an alpha, while the texts of six and ten come out opaque. Spaces are not
    // removed before pairing: " F0 000" reads as " F", "0 " and "00", so red is 15 and not 240.
    const Case cases[] = {
        {"#FF8000", {1, 128 / 255.f, 0, 1}},   {"0x00FF0080", {0, 1, 0, 128 / 255.f}},
        {"#00FF0080", {0, 1, 0, 128 / 255.f}}, {"FF8000AA11", {1, 128 / 255.f, 0, 1}},
        {"ff8000", {1, 128 / 255.f, 0, 1}},    {" F0 000", {15 / 255.f, 0, 0, 1}},
    };
    for (const Case& c : cases) EXPECT_EQ(ColorHelper::HexToColor(c.text), c.color) << c.text;
    // The three-digit short form is refused, not expanded.
    EXPECT_THROW(ColorHelper::HexToColor("#FFF"), std::invalid_argument);
    EXPECT_THROW(ColorHelper::HexToColor("#GG0000"), std::invalid_argument);
}
