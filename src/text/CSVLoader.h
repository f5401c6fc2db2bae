#pragma once
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

// Reads the translation table, a CSV text resource: header row of language
// names, then one row per English key. Made, used and dropped by the build.
class CSVLoader {
public:
    CSVLoader();

    std::string csvFile;
    char lineSeparator;
    char surround;
    std::string fieldSeparator[1];

    // Sets csvFile to the text resource `fileName`. False (and csvFile empty)
    // when no such resource exists.
    bool LoadCSV(const std::string& fileName);

    // Key (cell 0) to cell of the first column whose header cell contains
    // `attributeId`, for every row; the first row with a key wins. Empty
    // when no header cell contains it.
    std::unordered_map<std::string, std::string> GetDictionaryValuies(const std::string& attributeId) const;

    // Index of the first header cell that contains `attributeId`, or -1.
    int FindColumn(const std::string& attributeId) const;

    // The cells of one row, untrimmed: split at every comma followed by an
    // even number of double quotes up to the end of the row, so commas inside
    // quoted cells stay. An empty row is one empty cell.
    static std::vector<std::string_view> SplitRow(std::string_view row);
};
