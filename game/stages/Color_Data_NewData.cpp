/*
 * Gives access to the cells of one stage row. Text getters return references into the row, text
 * setters take a value and move it in, and numbers are copied. No setter checks its value or
 * touches another field, so keeping each colour matched with its ratio is up to the caller.
 */
#include "stages/Color_Data_NewData.h"

#include <utility>

int Color_Data_NewData::Index() const {
    return index;
}
void Color_Data_NewData::SetIndex(int value) {
    index = value;
}

// The reference shows later changes made through the setter and ends with the row; copy the text
// to keep it longer.
const std::string& Color_Data_NewData::Backgroundcolor() const {
    return backgroundcolor;
}
// Taking the text by value lets a temporary be moved in without copying its characters.
void Color_Data_NewData::SetBackgroundcolor(std::string value) {
    backgroundcolor = std::move(value);
}

const std::string& Color_Data_NewData::Colorname() const {
    return colorname;
}
void Color_Data_NewData::SetColorname(std::string value) {
    colorname = std::move(value);
}

const std::string& Color_Data_NewData::Mode() const {
    return mode;
}
void Color_Data_NewData::SetMode(std::string value) {
    mode = std::move(value);
}

const std::string& Color_Data_NewData::Color_1() const {
    return color_1;
}
void Color_Data_NewData::SetColor_1(std::string value) {
    color_1 = std::move(value);
}

int Color_Data_NewData::Ratio_1() const {
    return ratio_1;
}
void Color_Data_NewData::SetRatio_1(int value) {
    ratio_1 = value;
}

const std::string& Color_Data_NewData::Color_2() const {
    return color_2;
}
void Color_Data_NewData::SetColor_2(std::string value) {
    color_2 = std::move(value);
}

int Color_Data_NewData::Ratio_2() const {
    return ratio_2;
}
void Color_Data_NewData::SetRatio_2(int value) {
    ratio_2 = value;
}

const std::string& Color_Data_NewData::Color_3() const {
    return color_3;
}
void Color_Data_NewData::SetColor_3(std::string value) {
    color_3 = std::move(value);
}

int Color_Data_NewData::Ratio_3() const {
    return ratio_3;
}
void Color_Data_NewData::SetRatio_3(int value) {
    ratio_3 = value;
}

int Color_Data_NewData::Order() const {
    return order;
}
void Color_Data_NewData::SetOrder(int value) {
    order = value;
}
