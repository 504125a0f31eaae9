/*
 * Only sets the flag that OverflowShown reports; no method clears it.
 */
#include "tutorial/ToturialController.h"

void ToturialController::ShowOverFlow() { _overflowShown = true; }
