/*
 * Keeps one record for the whole process, created on first access and handed out by reference. The
 * asset lookup only decides whether an error is logged; the values come from Refresh either way.
 */
#include "frame/CacheData.h"

#include <memory>

#include "Scripts/Constants/AutoCreating/ResourcesPath.h"
#include "engine/log/Log.h"
#include "engine/resources/Resources.h"

namespace {
std::unique_ptr<CacheData>& Loaded() {
    static std::unique_ptr<CacheData> data;
    return data;
}
}  // namespace

CacheData& CacheData::Entity() {
    if (!Loaded()) {
        if (!engine::Resources::Find(std::string(ResourcesPath::CACHE_DATA), {".json"}))
            engine::Log::Error("Data/CacheData not found");
        // A missing asset behaves as a fresh record.
        Loaded() = std::make_unique<CacheData>();
        Loaded()->Refresh();
    }
    return *Loaded();
}

// Destroys the record, so references taken from Entity earlier are no longer valid; the next
// Entity call makes a new one.
void CacheData::ResetForTests() { Loaded().reset(); }

void CacheData::Refresh() {
    IsClear = false;
    IsNewRecored = false;
    StageNo = 1;
    CurrentScore = 0;
}
