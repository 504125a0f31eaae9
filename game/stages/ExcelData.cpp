/*
 * Pulls one column out of a table whose rows may differ in length.
 */
#include "stages/ExcelData.h"

std::vector<std::string> ExcelData::GetColumnDataList(int columnNo) const {
    std::vector<std::string> column;
    column.reserve(RowDataList.size());
    for (const auto& row : RowDataList) {
        // A negative columnNo counts as absent in each row.
        bool present = columnNo >= 0 && static_cast<std::size_t>(columnNo) < row.DataList.size();
        column.push_back(present ? row.DataList[static_cast<std::size_t>(columnNo)] : std::string());
    }
    return column;
}
