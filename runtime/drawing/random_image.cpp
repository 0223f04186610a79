/*
 * Picks one picture at random from a numbered series. It strips the trailing digits from SOURCE
 * (for example "card3.bmp" gives "card"), then counts card1.bmp, card2.bmp and so on in the media
 * folder. Roll and active variants add "r" or "a" after the chosen number.
 */
#include "runtime/drawing/random_image.h"

#include <cctype>

#include "base/path_lookup.h"
#include "medialib/images/number_util.h"

namespace {

bool InMediaFolder(const std::string& folder, const std::string& name) {
    return !FindExistingFile(folder, name).empty();
}

}  // namespace

std::optional<RandomImageChoice> ChooseRandomImage(const std::string& source,
                                                   const std::string& mediaFolder) {
    // The first dot starts the extension, so "a.b.bmp" gets the extension ".b.bmp".
    const size_t dot = source.find('.');
    if (dot == std::string::npos) return std::nullopt;
    std::string stem = source.substr(0, dot);
    const std::string extension = source.substr(dot);  // with its "."
    while (stem.size() > 1 && std::isdigit(static_cast<unsigned char>(stem.back()))) stem.pop_back();

    int count = 0;
    while (InMediaFolder(mediaFolder, stem + std::to_string(count + 1) + extension)) ++count;
    // A series needs at least two files; with fewer, there is no choice.
    if (count < 2) return std::nullopt;

    const std::string picked = stem + std::to_string(RandomBetween(1, count));
    RandomImageChoice choice;
    choice.source = picked + extension;
    if (InMediaFolder(mediaFolder, picked + "r" + extension)) choice.roll = picked + "r" + extension;
    if (InMediaFolder(mediaFolder, picked + "a" + extension)) choice.active = picked + "a" + extension;
    return choice;
}
