#pragma once
// The stage table asset: every row of the level spreadsheet, in sheet order. The game reads one
// shared instance, loaded on first access from the resource "Excel/Color_Data_New" (a JSON object
// with "SheetName", "WorksheetName" and "dataArray"). Main thread only.
#include <string>
#include <string_view>
#include <vector>

#include "stages/Color_Data_NewData.h"

class Color_Data_New {
public:
    std::string SheetName;      // informational
    std::string WorksheetName;  // informational
    std::vector<Color_Data_NewData> dataArray;

    // The shared table. The first access loads it; a missing or damaged asset logs an error and
    // gives an empty table, which stays loaded (the game then has no levels rather than crashing).
    static Color_Data_New& Instance();

    // Reads a table from JSON text without throwing. Text that is not a JSON object logs an error and
    // gives an empty table; a missing "dataArray" gives no rows; a cell of the wrong type reads as
    // empty text or 0, so one bad cell costs one value, not the table.
    static Color_Data_New FromJson(std::string_view text);

    // Replaces the shared table (tests and tools that bring their own rows).
    static void SetInstance(Color_Data_New table);
    // Forgets the shared table, so the next access loads the asset again. Tests call it to isolate.
    static void ResetInstance();
};
