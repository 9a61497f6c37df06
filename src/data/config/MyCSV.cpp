/*
 * Turns table text into rows of cells in two passes: the text is first cut into lines, then a
 * row's characters are walked once with a single inside-quotes flag. The by-row, by-key and
 * by-cell readers share that path through `Rows` and differ only in how they gather the result.
 * Nothing is kept between calls, and malformed quoting is never reported.
 */
#include "data/config/MyCSV.h"

namespace {

// The views point into `input`, so its text must outlive them. A blank line in the middle still
// counts and later becomes a row with one empty cell.
std::vector<std::string_view> Lines(std::string_view input) {
    std::vector<std::string_view> lines;
    size_t start = 0;
    for (size_t i = 0; i < input.size(); ++i) {
        if (input[i] != '\r' && input[i] != '\n') continue;
        lines.push_back(input.substr(start, i - start));
        // Steps over the LF of a CR LF pair, which would otherwise add a blank line after every
        // row.
        if (input[i] == '\r' && i + 1 < input.size() && input[i + 1] == '\n') ++i;
        start = i + 1;
    }
    if (start < input.size()) lines.push_back(input.substr(start));
    return lines;
}

// One pass from left to right; the line feeds it writes are not searched again.
void ReplaceAll(std::string& cell, std::string_view from) {
    if (from.empty() || cell.find(from) == std::string::npos) return;
    std::string out;
    out.reserve(cell.size());
    for (size_t at = 0; at < cell.size();) {
        if (std::string_view(cell).substr(at, from.size()) == from) {
            out.push_back('\n');
            at += from.size();
        } else {
            out.push_back(cell[at++]);
        }
    }
    cell = std::move(out);
}

std::vector<MyCSV::Row> Rows(std::string_view input, bool isIgnoreFirstRow, char charComma, char charQuotationMarks,
                             std::string_view charCarriageReturnInCell) {
    std::vector<MyCSV::Row> rows;
    const auto lines = Lines(input);
    // With empty input and the first row ignored, the loop starts at 1 against a size of 0 and
    // gives no rows.
    for (size_t i = isIgnoreFirstRow ? 1 : 0; i < lines.size(); ++i)
        rows.push_back(MyCSV::_DeserializeRowCells(lines[i], charComma, charQuotationMarks, charCarriageReturnInCell));
    return rows;
}

}  // namespace

MyCSV::Row MyCSV::_DeserializeRowCells(std::string_view input, char charComma, char charQuotationMarks,
                                       std::string_view charCarriageReturnInCell) {
    Row cells;
    std::string cell;
    bool inside = false;
    auto end = [&] {
        ReplaceAll(cell, charCarriageReturnInCell);
        cells.push_back(std::move(cell));
        // A moved-from string has an unspecified value, so it is emptied before the next cell is
        // built.
        cell.clear();
    };
    for (const char c : input) {
        if (c == charComma && !inside)
            end();
        else if (c == charQuotationMarks || c == '\n')
            inside = !inside;
        else
            cell.push_back(c);
    }
    // The last cell has no separator after it. This call also gives an empty line one cell, which
    // `row.front()` in the keyed reader relies on; `a,"b,c",` gives `a`, `b,c` and an empty cell.
    end();
    return cells;
}

MyCSV::KeyedRows MyCSV::DeserializeByRowAndRowName(std::string_view input, bool isIgnoreFirstRow, char charComma,
                                                   char charQuotationMarks, std::string_view charCarriageReturnInCell) {
    KeyedRows keyed;
    for (Row& row : Rows(input, isIgnoreFirstRow, charComma, charQuotationMarks, charCarriageReturnInCell)) {
        // The key is copied because the row, first cell included, is moved away on the next line.
        std::string key = row.front();
        keyed[key] = std::move(row);
    }
    return keyed;
}

std::vector<MyCSV::Row> MyCSV::DeserializeByRow(std::string_view input, bool isIgnoreFirstRow, char charComma,
                                                char charQuotationMarks, std::string_view charCarriageReturnInCell) {
    return Rows(input, isIgnoreFirstRow, charComma, charQuotationMarks, charCarriageReturnInCell);
}

std::vector<std::string> MyCSV::DeserializeByCell(std::string_view input, bool isIgnoreFirstRow, char charComma,
                                                  char charQuotationMarks, std::string_view charCarriageReturnInCell) {
    std::vector<std::string> cells;
    for (Row& row : Rows(input, isIgnoreFirstRow, charComma, charQuotationMarks, charCarriageReturnInCell))
        for (std::string& cell : row) cells.push_back(std::move(cell));
    return cells;
}

std::istringstream MyCSV::_ConvertStringToStream(std::string_view content) {
    return std::istringstream(std::string(content));
}

MyCSV::KeyedRows MyCSV::ReadTable(std::string_view input) {
    return DeserializeByRowAndRowName(input, true, ',', '"', CELL_LINE_BREAK);
}
