#include "stages/Color_Data_New.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <utility>

#include "Scripts/Constants/AutoCreating/ResourcesPath.h"
#include "engine/log/Log.h"
#include "engine/resources/Resources.h"

namespace {

using Json = nlohmann::json;

std::optional<Color_Data_New>& Slot() {
    static std::optional<Color_Data_New> table;
    return table;
}

// Spreadsheet exports are loose about cell types: a number may arrive as text and a text column
// that only holds digits as a number. Both are read as the column means them.
std::string TextCell(const Json& row, const char* key) {
    auto it = row.find(key);
    if (it == row.end()) return {};
    if (it->is_string()) return it->get<std::string>();
    if (it->is_number_integer()) return std::to_string(it->get<long long>());
    return {};
}

// Whole numbers only, and only those an int holds; anything else reads as 0.
int IntCell(const Json& row, const char* key) {
    auto it = row.find(key);
    if (it == row.end()) return 0;
    if (it->is_number_integer() || it->is_number_float()) {
        double value = it->get<double>();
        bool fits = std::isfinite(value) && value >= std::numeric_limits<int>::min() &&
                    value <= std::numeric_limits<int>::max();
        return fits ? static_cast<int>(value) : 0;
    }
    if (it->is_string()) {
        const std::string& text = it->get_ref<const std::string&>();
        int value = 0;
        auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        return error == std::errc{} && end == text.data() + text.size() ? value : 0;
    }
    return 0;
}

Color_Data_NewData ReadRow(const Json& row) {
    Color_Data_NewData data;
    data.index = IntCell(row, "index");
    data.backgroundcolor = TextCell(row, "backgroundcolor");
    data.colorname = TextCell(row, "colorname");
    data.mode = TextCell(row, "mode");
    data.color_1 = TextCell(row, "color_1");
    data.ratio_1 = IntCell(row, "ratio_1");
    data.color_2 = TextCell(row, "color_2");
    data.ratio_2 = IntCell(row, "ratio_2");
    data.color_3 = TextCell(row, "color_3");
    data.ratio_3 = IntCell(row, "ratio_3");
    data.order = IntCell(row, "order");
    return data;
}

}  // namespace

Color_Data_New& Color_Data_New::Instance() {
    auto& table = Slot();
    if (!table) {
        auto text = engine::Resources::LoadText(std::string(ResourcesPath::COLOR_DATA_NEW));
        table = text ? FromJson(*text) : Color_Data_New{};
    }
    return *table;
}

Color_Data_New Color_Data_New::FromJson(std::string_view text) {
    Color_Data_New table;
    Json root = Json::parse(text.begin(), text.end(), nullptr, false);
    if (root.is_discarded() || !root.is_object()) {
        engine::Log::Error("Color_Data_New: the stage table is damaged; no levels are loaded");
        return table;
    }
    table.SheetName = TextCell(root, "SheetName");
    table.WorksheetName = TextCell(root, "WorksheetName");
    auto rows = root.find("dataArray");
    if (rows == root.end() || !rows->is_array()) return table;
    table.dataArray.reserve(rows->size());
    // A row that is not an object still takes its place, so that row numbers keep matching levels.
    for (const Json& row : *rows)
        table.dataArray.push_back(row.is_object() ? ReadRow(row) : Color_Data_NewData{});
    return table;
}

void Color_Data_New::SetInstance(Color_Data_New table) {
    Slot() = std::move(table);
}

void Color_Data_New::ResetInstance() {
    Slot().reset();
}
