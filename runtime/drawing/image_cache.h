#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <tuple>

#include "medialib/images/cbmp.h"
#include "medialib/images/mask_bmp.h"
#include "platform/gdi/gdi_types.h"

// The pictures of a presentation, loaded once per name and kept. Entries are keyed by the name as
// the script writes it, the kind (plain or masked) and the key colour, so one file drawn plainly
// and with one or two transparent colours gives separate entries. Before an entry is stored while
// the system's memory load is 90 % or more, every picture is dropped first.
class ImageCache {
public:
    // Turns a script's file name into a path: empty (after the resolver's own message) when the
    // file is nowhere.
    using Resolver = std::function<std::string(const std::string& name)>;

    explicit ImageCache(Resolver resolve);
    ImageCache(const ImageCache&) = delete;
    ImageCache& operator=(const ImageCache&) = delete;

    // The plain picture of that name, loaded by its extension on first use; null when it cannot be
    // resolved or loaded. The pointer stays valid until the next call that loads a picture or Flush.
    CBmp* LoadCachedPicture(const std::string& name);
    // The same as a masked pair for the key colour; null when the picture or its mask cannot be made.
    CMaskBmp* LoadCachedMaskedPicture(const std::string& name, gdi::COLORREF key);

    // Drops every picture.
    void Flush();
    // The number of pictures held.
    size_t Size() const { return entries_.size(); }

private:
    enum class Kind { Plain, Masked };
    using Key = std::tuple<std::string, Kind, gdi::COLORREF>;
    struct Entry {
        std::unique_ptr<CBmp> plain;
        std::unique_ptr<CMaskBmp> masked;
    };

    // Flushes first when memory is short, then stores the entry.
    Entry& Insert(const Key& key, Entry entry);

    Resolver resolve_;
    std::map<Key, Entry> entries_;
    // Names that failed once are not tried again: a missing file would otherwise bring up its
    // message on every repaint of the scene, and the author could never get past it.
    std::set<Key> failed_;
};
