#pragma once
// One row of the stage table, as the spreadsheet has it. Every level of the game is one row; a row
// with an empty background is not a level. Colours are hexadecimal digits without "#".
//
// The columns are public and keep the sheet's own lower-case names, so the table loader and the tools
// can fill them by name; game code reads and writes them through the properties below.
#include <string>

class Color_Data_NewData {
public:
    int index = 0;                  // row number in the sheet; no logic reads it
    std::string backgroundcolor{};  // empty: the row is not a level
    std::string colorname{};
    std::string mode{};  // "ob" collection, "x" piped third colour, "-" pre-filled third colour
    std::string color_1{};
    int ratio_1 = 0;
    std::string color_2{};
    int ratio_2 = 0;
    std::string color_3{};  // empty on a two-colour level
    int ratio_3 = 0;
    int order = 0;  // collection picture number (from 1) on a collection level

    int Index() const;
    void SetIndex(int value);
    const std::string& Backgroundcolor() const;
    void SetBackgroundcolor(std::string value);
    const std::string& Colorname() const;
    void SetColorname(std::string value);
    const std::string& Mode() const;
    void SetMode(std::string value);
    const std::string& Color_1() const;
    void SetColor_1(std::string value);
    int Ratio_1() const;
    void SetRatio_1(int value);
    const std::string& Color_2() const;
    void SetColor_2(std::string value);
    int Ratio_2() const;
    void SetRatio_2(int value);
    const std::string& Color_3() const;
    void SetColor_3(std::string value);
    int Ratio_3() const;
    void SetRatio_3(int value);
    int Order() const;
    void SetOrder(int value);
};
