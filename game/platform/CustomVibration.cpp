/*
 * Reads the vibration setting on each call and keeps no state; only Vibrate reaches the device.
 */
#include "platform/CustomVibration.h"

#include "data/UserData.h"
#include "engine/device/Device.h"
#include "engine/log/Log.h"

void CustomVibration::Do(EVibrationType /*type*/, bool /*fallback*/) {
    if (!UserData::IsVibrate()) engine::Log::Debug("NO VIBRATE !!!");
}

void CustomVibration::Vibrate() {
    if (UserData::IsVibrate()) engine::Device::Vibrate(400);
}
