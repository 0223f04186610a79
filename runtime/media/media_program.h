#pragma once

#include "runtime/objects/vprogram.h"

// A program that DoProgram or RUN starts: SOURCE with PARAMETER as its argument line, or, for a
// SOURCE holding "$DEFAULT", the desktop's program for the parameter (its web browser when the
// parameter is an address). Nothing goes through a shell.
class MediaProgram final : public CVProgram {
public:
    void RunProgram() override;
};
