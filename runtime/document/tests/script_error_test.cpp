// A script error at run time ends the program with 101, also where the handler that ran the
// failing command swallows the abandonment.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTimer>

#include "platform/message/message_display.h"
#include "runtime/document/runtime_strings.h"
#include "runtime/document/script_error.h"
#include "script/script_reader.h"

namespace {

TEST(RuntimeErrorReportTest, AnErrorInADeferredActionEndsTheProgramWith101) {
    int argc = 1;
    char name[] = "runtime_document_tests";
    char* argv[] = {name, nullptr};
    QCoreApplication app(argc, argv);
    std::string shown;
    ScopedMessageDisplay display([&](const std::string&, const std::string& text) { shown = text; });
    CScriptReader reader;
    RuntimeErrorReport report;
    reader.SetErrorReport(&report);
    reader.OpenScriptText("<APP>\n<LEARN>\n</LEARN>\n<DO>\n</DO>");
    reader.Next();

    QTimer::singleShot(0, [&] {
        try {
            ScriptError(reader, kStringObjectNotFound, "Nobody");
        } catch (const ScriptAbandoned&) {
            // as the command handler of a deferred action does
        }
    });
    QTimer::singleShot(5000, [] { QCoreApplication::exit(0); });  // only if the mend is missing
    EXPECT_EQ(QCoreApplication::exec(), kExitScriptError);
    EXPECT_NE(shown.find("Nobody"), std::string::npos);
}

}  // namespace
