#pragma once

// The characters the editor's searches skip between the letters of a marker or keyword.
inline bool IsBlank(char16_t c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f';
}
