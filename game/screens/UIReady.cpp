#include "screens/UIReady.h"

void UIReady::SetLevels() {}
