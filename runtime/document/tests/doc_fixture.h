#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/testing/message_recording_test.h"
#include "runtime/document/vistrel_doc.h"

// A document loaded from script text with a recording report, and every message shown meanwhile.
class DocFixture : public MessageRecordingTest {
protected:
    // Parses text; true when no error was reported.
    bool Load(const std::string& text) {
        doc = std::make_unique<CVistrelDoc>();
        report = RecordingErrorReport{};
        doc->Reader().SetErrorReport(&report);
        doc->Reader().OpenScriptText(text);
        return doc->ParseScript();
    }

    // The first error as "line.column message", or empty.
    std::string FirstError() const { return report.HasError() ? report.errors.front().Text() : ""; }

    template <class T>
    T& Object(const std::string& name) {
        CVRect* object = doc->FindObject(name);
        EXPECT_NE(object, nullptr) << name;
        T* typed = dynamic_cast<T*>(object);
        EXPECT_NE(typed, nullptr) << name;
        return *typed;
    }

    std::unique_ptr<CVistrelDoc> doc;
    RecordingErrorReport report;
};

// A script with the given declarations inside the frame named "f" (not "base", so no placement).
inline std::string InFrame(const std::string& declarations, const std::string& header = "<APP>") {
    return header + "\n<LEARN>\n<FRAME NAME = \"f\">\n" + declarations +
           "\n</FRAME>\n</LEARN>\n<DO>\n</DO>\n";
}
