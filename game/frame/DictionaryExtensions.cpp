/*
 * Gives StringIntDict the same default lookup; a null dictionary counts as a missing key.
 */
#include "frame/DictionaryExtensions.h"

int DictionaryExtensions::GetValueOrDefault(const StringIntDict* source, const std::string& key, int defaultValue) {
    if (!source) return defaultValue;
    return source->TryGetValue(key).value_or(defaultValue);
}
