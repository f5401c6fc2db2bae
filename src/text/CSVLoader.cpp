/*
 * Loads a CSV text and builds a dictionary from its first column to one chosen column. LoadCSV
 * must run first, since the lookups read csvFile, and FindColumn turns a header text into the
 * index that GetDictionaryValuies applies to the cells SplitRow returns for each later row.
 */
#include "text/CSVLoader.h"

#include "platform/Resources.h"

// The field separator is the three characters quote, comma, quote, and it splits only the header;
// SplitRow uses its own comma rule for the rows.
CSVLoader::CSVLoader() : lineSeparator('\n'), surround('"'), fieldSeparator{"\",\""} {}

bool CSVLoader::LoadCSV(const std::string& fileName) {
    auto text = engine::Resources::LoadText(fileName);
    csvFile = text ? std::move(*text) : std::string();
    return text.has_value();
}

// Splits the way the pattern ,(?=(?:[^"]*"[^"]*")*(?![^"]*")) does: a comma
// separates when the quotes after it, up to the end of the row, are even in
// number. Counting them in one pass keeps long rows linear.
std::vector<std::string_view> CSVLoader::SplitRow(std::string_view row) {
    size_t quotesAfter = 0;
    for (char c : row) quotesAfter += c == '"';
    std::vector<std::string_view> cells;
    size_t start = 0;
    for (size_t i = 0; i < row.size(); ++i) {
        // quotesAfter holds the quotes beyond position i. In "a,b",c the first comma has one quote
        // after it and stays in the cell, while the second has none and splits, giving "a,b" and
        // c.
        if (row[i] == '"') {
            --quotesAfter;
        } else if (row[i] == ',' && quotesAfter % 2 == 0) {
            cells.push_back(row.substr(start, i - start));
            start = i + 1;
        }
    }
    // The rest of the row is a cell even when empty, so a, yields two cells. The cells are views
    // and last only as long as the text behind row.
    cells.push_back(row.substr(start));
    return cells;
}

int CSVLoader::FindColumn(const std::string& attributeId) const {
    const std::string_view text = csvFile;
    const std::string_view header = text.substr(0, text.find(lineSeparator));
    const std::string_view separator = fieldSeparator[0];
    size_t start = 0;
    for (int column = 0;; ++column) {
        const size_t end = header.find(separator, start);
        // The match is by substring, so the outer quotes left on the first and last header cells
        // do no harm, but a name contained in an earlier cell picks that column. An empty
        // attributeId matches column 0.
        if (header.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start)
                .find(attributeId) != std::string_view::npos)
            return column;
        if (end == std::string_view::npos) return -1;
        start = end + separator.size();
    }
}

std::unordered_map<std::string, std::string> CSVLoader::GetDictionaryValuies(const std::string& attributeId) const {
    std::unordered_map<std::string, std::string> values;
    const int column = FindColumn(attributeId);
    if (column < 0) return values;
    const size_t index = static_cast<size_t>(column);

    // Leading spaces and quotes go, then trailing quotes; nothing else changes.
    auto trim = [this](std::string_view cell) {
        const char lead[] = {' ', surround, '\0'};
        const size_t b = cell.find_first_not_of(lead);
        if (b == std::string_view::npos) return std::string();
        cell.remove_prefix(b);
        const size_t e = cell.find_last_not_of(surround);
        return std::string(cell.substr(0, e == std::string_view::npos ? 0 : e + 1));
    };

    const std::string_view text = csvFile;
    // Starting at the first separator skips the header row; text without a separator gives an
    // empty result.
    size_t pos = text.find(lineSeparator);
    while (pos != std::string_view::npos) {
        const size_t start = pos + 1;
        pos = text.find(lineSeparator, start);
        const auto row = text.substr(start, pos == std::string_view::npos ? std::string_view::npos : pos - start);
        const auto cells = SplitRow(row);
        // Rows too short to reach the column are skipped, and try_emplace leaves the first value
        // of a repeated key in place.
        if (index < cells.size()) values.try_emplace(trim(cells[0]), trim(cells[index]));
    }
    return values;
}
