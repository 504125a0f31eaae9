#pragma once
// Marks the settings column's root object; it has no behaviour of its own.
#include "engine/core/Component.h"

class SettingWidget : public engine::Component {};
