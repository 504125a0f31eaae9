#include "engine/log/Log.h"

int main() {
    engine::Log::Debug("Huefall");
    return 0;
}
