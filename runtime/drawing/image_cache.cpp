/*
 * Caches pictures by name, kind and key colour. Each load checks the held entries first, then the
 * names that already failed, and only then resolves and loads the file. A successful load is
 * stored through Insert, which empties the cache first when the memory load is 90 % or more.
 */
#include "runtime/drawing/image_cache.h"

#include "platform/system/memory_load.h"

namespace {

// At this memory load the cache gives up what it holds before it takes more.
constexpr int kFlushMemoryLoad = 90;

}  // namespace

ImageCache::ImageCache(Resolver resolve) : resolve_(std::move(resolve)) {}

CBmp* ImageCache::LoadCachedPicture(const std::string& name) {
    const Key key{name, Kind::Plain, 0};
    // A hit returns the held pointer without calling the resolver or checking memory.
    if (auto it = entries_.find(key); it != entries_.end()) return it->second.plain.get();
    if (failed_.contains(key)) return nullptr;
    auto picture = std::make_unique<CBmp>();
    // With no resolver, the path is empty and the name is recorded as failed, just like a missing
    // file.
    const std::string path = resolve_ ? resolve_(name) : std::string();
    if (path.empty() || !picture->Load(path)) {
        failed_.insert(key);
        return nullptr;
    }
    return Insert(key, Entry{std::move(picture), nullptr}).plain.get();
}

CMaskBmp* ImageCache::LoadCachedMaskedPicture(const std::string& name, gdi::COLORREF key) {
    const Key cacheKey{name, Kind::Masked, key};
    if (auto it = entries_.find(cacheKey); it != entries_.end()) return it->second.masked.get();
    if (failed_.contains(cacheKey)) return nullptr;
    auto picture = std::make_unique<CMaskBmp>();
    const std::string path = resolve_ ? resolve_(name) : std::string();
    if (path.empty() || !picture->Load(path, key)) {
        failed_.insert(cacheKey);
        return nullptr;
    }
    return Insert(cacheKey, Entry{nullptr, std::move(picture)}).masked.get();
}

// Flush keeps failed_, so failures are still remembered after the pictures are dropped.
void ImageCache::Flush() { entries_.clear(); }

ImageCache::Entry& ImageCache::Insert(const Key& key, Entry entry) {
    // A flush here invalidates every pointer handed out earlier, which is why a returned pointer
    // lasts only until the next load.
    if (SystemMemoryLoadPercent() >= kFlushMemoryLoad) Flush();
    return entries_.insert_or_assign(key, std::move(entry)).first->second;
}
