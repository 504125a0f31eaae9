#pragma once
// A generic sheet holder: rows of texts, one text per column. Kept for content tools; no game logic
// reads it.
#include <string>
#include <vector>

class ExcelData {
public:
    class RowData {
    public:
        std::vector<std::string> DataList;  // one text per column
    };

    std::vector<RowData> RowDataList;

    // A new list with the text in column columnNo of every row, in row order. A row without that
    // column contributes an empty text, so the list always has one entry per row.
    std::vector<std::string> GetColumnDataList(int columnNo) const;
};
