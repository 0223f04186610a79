#pragma once

#include <string>

#include "runtime/objects/vrect.h"

// A program that a presentation starts (PROGRAM).
class CVProgram : public CVRect {
public:
    void SetSource(const std::string& source) override { source_ = source; }

    std::string source_;
    std::string parameter_;

    // DoProgram and RUN: the command line of SOURCE and PARAMETER is started. The program start
    // lives with the other media objects' playing; this base does not start anything.
    virtual void RunProgram() {}
};
