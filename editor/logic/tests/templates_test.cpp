/*
 * Checks, for each shipped application kind and for two sets of wizard values, that writing a new
 * application from its template gives a script the runtime check loads, and that each name in the
 * filled template's copy list exists under the media folder beside the script. A second test
 * checks that the script text checker finds nothing in a minimal well-formed script, and reports
 * the first fault's line and column in a broken one.
 */
#include "base/file_read.h"
#include "editor/logic/new_application.h"
#include "editor/logic/script_findings.h"
#include "runtime/document/script_check.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

namespace {

// Every shipped template, filled the way the wizard fills it, is a script the runtime loads, and
// every media file it lists lands in the new media folder.
TEST(ShippedTemplates, FilledTemplatesPassTheRuntimeCheck) {
    const std::filesystem::path program = TAVRIN_BIN_DIR;
    // A fixed date, so the filled text is the same on each run; tm_mday is set to 1 because a day
    // of 0 is outside the valid range of 1 to 31.
    std::tm date{};
    date.tm_year = 126;
    date.tm_mday = 1;
    // With plain true the WizardValues defaults stay as they are; with false the position,
    // blackout, a two-line CRLF comment and the media folder name "Art" are all set.
    for (const bool plain : {true, false}) {
        WizardValues values;
        if (!plain) {
            values.centre = false;
            values.x = "10";
            values.y = "20";
            values.blackout = true;
            values.comment = "Two\r\nlines";
            values.media = "Art";
        }
        for (const ApplicationKind& kind : kApplicationKinds) {
            QTemporaryDir dir;
            const std::filesystem::path script = std::filesystem::path(dir.path().toStdString()) / "new.tvs";
            const NewApplicationResult result =
                WriteNewApplication(program, kind.templateName, values, script, date);
            ASSERT_TRUE(result.ok) << kind.templateName << ": " << result.error;
            const ScriptCheck check = CheckScriptFile(script.string());
            EXPECT_EQ(check.status, ScriptCheck::Status::Loaded)
                << kind.templateName << ": " << check.message;
            // The copy list comes from reading the template and filling it again with the same
            // values and date.
            std::string text;
            ASSERT_EQ(ReadWholeFile(TemplatePath(program, kind.templateName), text, kMaxTemplateSize),
                      FileReadResult::Ok);
            for (const std::string& name : FillTemplate(text, values, date).copyList)
                EXPECT_TRUE(std::filesystem::exists(script.parent_path() / values.media / name))
                    << kind.templateName << ": " << name;
        }
    }
}

}  // namespace

namespace {

TEST(CheckScriptText, ReportsWhereTheScriptGoesWrong) {
    EXPECT_TRUE(
        CheckScriptText("<APPLICATION NAME = \"a\">\r\n<LEARN>\r\n</LEARN>\r\n<DO>\r\n</DO>\r\n").empty());
    const auto findings = CheckScriptText(
        "<APPLICATION NAME = \"a\">\r\n<LEARN>\r\n<FRAME NAME = \"base\">\r\n\t<IMAGE NAME = >\r\n");
    ASSERT_FALSE(findings.empty());
    EXPECT_EQ(findings.front().line, 4);
    // The tab counts as one column: tab 1, "<IMAGE" 2 to 7, space 8, "NAME" 9 to 12, space 13, "="
    // 14, space 15, ">" 16.
    EXPECT_EQ(findings.front().column, 16);  // the ">" where a name should be, counted from 1
}

}  // namespace
