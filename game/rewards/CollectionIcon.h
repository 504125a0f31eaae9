#pragma once
// The collection picture icon of the main screen, set up for the picture a collection level earns.
#include "engine/core/Component.h"

class CollectionIcon : public engine::Component {
public:
    void Init(int order);
    int Order() const { return _order; }

private:
    int _order = 0;
};
