/*
 * A click calls the stored function; an empty one does nothing.
 */
#include "autoplay/ClickAction.h"

void ClickAction::OnClick() {
    if (_action) _action();
}
