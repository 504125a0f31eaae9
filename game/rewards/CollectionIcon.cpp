/*
 * Stores the order number given to Init for Order().
 */
#include "rewards/CollectionIcon.h"

void CollectionIcon::Init(int order) { _order = order; }
