/*
 * A test host that looks objects and styles up in its own vectors, resolves media against a
 * temporary folder, and records every name it is asked to resolve.
 */
#include "runtime/objects/tests/fake_host.h"

#include <filesystem>

// folder is declared before mediaFolder, so its path exists here. The "/" gives MediaFolderPath a
// trailing separator, and the cache's lookups go through ResolveMediaFile, so they are recorded
// too.
FakeHost::FakeHost(int clientWidth, int clientHeight)
    : mediaFolder(folder.path().toStdString() + "/"),
      surface(clientWidth, clientHeight),
      clientDc(gdi::CreateWindowDC(surface)),
      cache([this](const std::string& name) { return ResolveMediaFile(name); }) {}

int32_t FakeHost::IndexOf(const CVRect& object) const {
    for (size_t i = 0; i < objects.size(); ++i)
        if (objects[i].get() == &object) return static_cast<int32_t>(i);
    return -1;
}

void FakeHost::AddMedia(const std::string& name, const QImage& picture) {
    picture.convertToFormat(QImage::Format_RGB32).save(QString::fromStdString(mediaFolder + name), "BMP");
}

CVRect* FakeHost::ObjectAt(int32_t index) const {
    if (index < 0 || index >= static_cast<int32_t>(objects.size())) return nullptr;
    return objects[index].get();
}

const CVTextStyle* FakeHost::FindTextStyle(const std::string& name) const {
    for (const CVTextStyle& style : styles)
        if (style.name == name) return &style;
    return nullptr;
}

std::string FakeHost::ResolveMediaFile(const std::string& name) const {
    resolved.push_back(name);
    // A name longer than two characters that ends in '4', such as "a.mp4", is returned as given.
    // Any other name gives an empty string when the file is missing.
    if (name.size() > 2 && name.back() == '4') return name;
    const std::string path = mediaFolder + name;
    return std::filesystem::is_regular_file(path) ? path : std::string();
}
