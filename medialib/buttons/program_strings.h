#pragma once

// The running program's string table as every bitmap button sees it: the c key of a caption
// loads its colour scheme from here. Each program installs its own table for as long as it runs;
// without one, c does nothing.

#include "medialib/buttons/caption.h"

// The table while the object lives, then the one before it again.
class ScopedProgramStrings {
public:
    explicit ScopedProgramStrings(CaptionStringLookup strings);
    ~ScopedProgramStrings();
    ScopedProgramStrings(const ScopedProgramStrings&) = delete;
    ScopedProgramStrings& operator=(const ScopedProgramStrings&) = delete;

private:
    CaptionStringLookup m_previous;
};

// The installed table; empty when the program installed none.
const CaptionStringLookup& ProgramStrings();
