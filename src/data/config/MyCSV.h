// The reader of the configuration tables. Its quoting differs from common CSV: a quote character only
// flips an inside-quotes flag and is dropped (so a doubled quote vanishes and a quote mid-cell opens a
// quoted stretch), a separator inside quotes belongs to the cell, a quoted stretch cannot span lines,
// spaces stay, and the two characters of `charCarriageReturnInCell` become a line feed in every cell.
// Lines end at CR, LF or CR LF; a line end at the very end starts no further line.
#pragma once

#include <nlohmann/json.hpp>

#include <sstream>
#include <string>
#include <string_view>
#include <vector>

class MyCSV {
public:
    using Row = std::vector<std::string>;
    // From each row's first cell to all its cells, in first-appearance order; a later row with the
    // same first cell replaces the cells and keeps the first one's place.
    using KeyedRows = nlohmann::ordered_map<std::string, Row>;

    static KeyedRows DeserializeByRowAndRowName(std::string_view input, bool isIgnoreFirstRow, char charComma,
                                                char charQuotationMarks, std::string_view charCarriageReturnInCell);
    static std::vector<Row> DeserializeByRow(std::string_view input, bool isIgnoreFirstRow, char charComma,
                                             char charQuotationMarks, std::string_view charCarriageReturnInCell);
    static std::vector<std::string> DeserializeByCell(std::string_view input, bool isIgnoreFirstRow, char charComma,
                                                      char charQuotationMarks,
                                                      std::string_view charCarriageReturnInCell);

    static Row _DeserializeRowCells(std::string_view input, char charComma, char charQuotationMarks,
                                    std::string_view charCarriageReturnInCell);
    static std::istringstream _ConvertStringToStream(std::string_view content);

    // The game's tables: first row dropped, comma, double quote, backslash-n as a line break.
    static KeyedRows ReadTable(std::string_view input);
    static constexpr const char* CELL_LINE_BREAK = "\\n";
};
