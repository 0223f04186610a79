/*
 * Holds one process-wide caption string table; each ScopedProgramStrings swaps its table in on
 * construction and puts the previous one back on destruction.
 */
#include "medialib/buttons/program_strings.h"

#include <utility>

namespace {

CaptionStringLookup& Strings() {
    static CaptionStringLookup strings;
    return strings;
}

}  // namespace

ScopedProgramStrings::ScopedProgramStrings(CaptionStringLookup strings)
    : m_previous(std::exchange(Strings(), std::move(strings))) {}

ScopedProgramStrings::~ScopedProgramStrings() { Strings() = std::move(m_previous); }

const CaptionStringLookup& ProgramStrings() { return Strings(); }
