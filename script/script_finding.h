#pragma once

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

// One problem a full check found in a script, where a compiler would point to it.
struct ScriptFinding {
    enum class Severity { Error, Warning };
    int32_t line = 0;    // from 1; 0 when the finding has no place in the text
    int32_t column = 0;  // from 1
    Severity severity = Severity::Error;
    std::string text;
};

// "FILE:LINE:COLUMN: error|warning: text", one line per finding.
void WriteFindingsText(const std::string& file, const std::vector<ScriptFinding>& findings,
                       std::ostream& out);
// A JSON array of objects with the fields file, line, column, severity and text.
void WriteFindingsJson(const std::string& file, const std::vector<ScriptFinding>& findings,
                       std::ostream& out);
