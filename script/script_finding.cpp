#include "script/script_finding.h"

#include <cstdio>

namespace {

const char* SeverityWord(ScriptFinding::Severity severity) {
    return severity == ScriptFinding::Severity::Error ? "error" : "warning";
}

// Names and messages come from the script, so any byte may need escaping to keep the JSON valid.
void WriteJsonString(const std::string& text, std::ostream& out) {
    out << '"';
    for (unsigned char c : text) {
        switch (c) {
        case '"': out << "\\\""; break;
        case '\\': out << "\\\\"; break;
        case '\n': out << "\\n"; break;
        case '\r': out << "\\r"; break;
        case '\t': out << "\\t"; break;
        default:
            if (c < 0x20 || c >= 0x80) {
                // Script text is in the system's 8-bit character set; each byte stands for the
                // character of the same number.
                char escaped[8];
                std::snprintf(escaped, sizeof escaped, "\\u%04x", c);
                out << escaped;
            } else {
                out << static_cast<char>(c);
            }
        }
    }
    out << '"';
}

}  // namespace

void WriteFindingsText(const std::string& file, const std::vector<ScriptFinding>& findings,
                       std::ostream& out) {
    for (const ScriptFinding& f : findings) {
        out << file << ':' << f.line << ':' << f.column << ": " << SeverityWord(f.severity) << ": " << f.text
            << '\n';
    }
}

void WriteFindingsJson(const std::string& file, const std::vector<ScriptFinding>& findings,
                       std::ostream& out) {
    out << '[';
    for (size_t i = 0; i < findings.size(); ++i) {
        const ScriptFinding& f = findings[i];
        out << (i == 0 ? "\n  {" : ",\n  {") << "\"file\": ";
        WriteJsonString(file, out);
        out << ", \"line\": " << f.line << ", \"column\": " << f.column << ", \"severity\": \""
            << SeverityWord(f.severity) << "\", \"text\": ";
        WriteJsonString(f.text, out);
        out << '}';
    }
    out << (findings.empty() ? "]\n" : "\n]\n");
}
