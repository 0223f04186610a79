/*
 * Finds the first MEDIA token and returns the name two tokens on, or three when NAME follows it;
 * otherwise, or at the script's end, returns "Media".
 */
#include "projects/media_folder.h"

#include "script/script_reader.h"
#include "script/token_kind.h"

std::string MediaFolderName(const CScriptReader& reader) {
    const auto& tokens = reader.Tokens();
    const int32_t count = tokens.Count();
    for (int32_t i = 0; i < count; ++i) {
        if (tokens.At(i)->kind != Kind::Media) continue;
        const CToken* next = tokens.At(i + 1);
        const CToken* name = tokens.At(next != nullptr && next->kind == Kind::Name ? i + 3 : i + 2);
        return name != nullptr && name->kind != Kind::End ? std::string(name->text) : std::string("Media");
    }
    return "Media";
}
