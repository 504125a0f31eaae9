/*
 * Answers from the mode flags alone, not from ThirdColor or ThirdRatio.
 */
#include "stages/StageDataObject.h"

bool StageDataObject::HasThirdColor() const {
    return BonusColor || ExtraPipe;
}
