#pragma once
// Base of the components that talk to the native services. Only the common plugin owns a service
// object (com.service.ad.AdManager); the others are initialised with an empty class name and
// send everything through that shared object (CommonService()).
#include <string>

#include "engine/bridge/NativeObject.h"
#include "engine/core/Component.h"

class NativePlugin : public engine::Component {
public:
    static constexpr const char* ANDROIND_CLASS_NAME_FORMAT = "com.service.ad.{0}";

    // With a class name, creates the service object "com.service.ad.<name>" (no constructor
    // arguments) and logs its name; an empty name does nothing. init is not used.
    void Init(bool init, const std::string& androindClassName);

protected:
    // The shared service object of CommonNativeManager; an empty handle (whose calls only warn)
    // when there is none.
    static engine::NativeObject CommonService();

    engine::NativeObject _androidPlugin;
};
