#include "data/config/MyCSV.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Cells = std::vector<std::string>;

Cells Line(const std::string& line) { return MyCSV::_DeserializeRowCells(line, ',', '"', MyCSV::CELL_LINE_BREAK); }

}  // namespace

TEST(MyCsv, CutsCellsByItsOwnQuoting) {
    const struct {
        std::string line;
        Cells cells;
    } cases[] = {
        {R"(x,"a,b",y)", {"x", "a,b", "y"}},
        {R"("a""b")", {"ab"}},         // a doubled quote is no escape
        {R"(a"b,c"d)", {"ab,cd"}},     // a quote mid-cell opens a stretch
        {R"(a\nb,c)", {"a\nb", "c"}},  // backslash-n is a line break
        {"1,2,", {"1", "2", ""}},      // a trailing separator ends a last empty cell
        {"", {""}},                    // an empty line is one empty cell
        {" a , b", {" a ", " b"}},     // spaces stay
        {R"("unclosed,x)", {"unclosed,x"}},
    };
    for (const auto& [line, cells] : cases) EXPECT_EQ(Line(line), cells) << line;
}

TEST(MyCsv, SplitsLinesAtEveryLineEndAndKeysRowsByFirstCellInFirstAppearanceOrder) {
    const auto rows = MyCSV::DeserializeByRow("h\r\na,1\rb,2\nc,3\n", true, ',', '"', "\\n");
    EXPECT_EQ(rows, (std::vector<Cells>{{"a", "1"}, {"b", "2"}, {"c", "3"}}));

    const auto keyed = MyCSV::ReadTable("first,row,is,data\nk,1\nm\\n,2\nk,3\n");
    ASSERT_EQ(keyed.size(), 2u);
    auto it = keyed.begin();
    EXPECT_EQ(it->first, "k");
    EXPECT_EQ(it->second, (Cells{"k", "3"}));  // the later row, at the first one's place
    ++it;
    EXPECT_EQ(it->first, "m\n");  // the key is transformed too

    const auto withEmpty = MyCSV::ReadTable("h\na\n\nb\n");
    ASSERT_EQ(withEmpty.size(), 3u);
    EXPECT_EQ((withEmpty.begin() + 1)->first, "");

    EXPECT_EQ(MyCSV::DeserializeByCell("a,b\nc", false, ',', '"', "\\n"), (Cells{"a", "b", "c"}));
}
