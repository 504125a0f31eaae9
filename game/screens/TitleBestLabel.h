#pragma once
// The title's best-score label: a BestLabel under its own name.
#include "screens/BestLabel.h"

class TitleBestLabel : public BestLabel {};
