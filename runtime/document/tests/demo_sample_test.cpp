/*
 * Loads the demo sample that the build copies into the program folder, using the two-phase open,
 * and checks its header, text styles, scenes, objects and media. No message may be shown while
 * this happens.
 */
#include <gtest/gtest.h>

#include "doc_fixture.h"
#include "runtime/objects/vbutton.h"
#include "runtime/objects/vscene.h"

namespace {

using DemoSample = DocFixture;

TEST_F(DemoSample, LoadsWithTheGrammarAndFindsItsMedia) {
    // The build puts the sample, with the media its generator makes, into the program folder.
    const std::string path = std::string(TAVRIN_BIN_DIR) + "/Samples/Demo/demo.tvs";
    doc = std::make_unique<CVistrelDoc>();
    doc->Reader().SetErrorReport(&report);
    // The first call only remembers the path. The second reads and parses the file, so if it fails
    // the first recorded error is printed.
    ASSERT_TRUE(doc->OnOpenDocument(path));
    ASSERT_TRUE(doc->OnOpenDocument(path)) << FirstError();
    EXPECT_EQ(doc->appName_, "Tavrin Demo");
    EXPECT_TRUE(doc->run_.automatic);
    EXPECT_EQ(doc->TextStyles().Count(), 4);
    EXPECT_EQ(doc->SceneTable().size(), 6u);
    // The start scene is the first SCENE marker, which must be Intro.
    EXPECT_EQ(doc->startToken_, doc->FindScene("Intro"));
    EXPECT_EQ(Object<CVButton>("Exit").action_, Kind::ExitAction);
    EXPECT_EQ(Object<CVScene>("Credits").effect_, Kind::SlowIrisOpen);
    EXPECT_FALSE(doc->ResolveMediaFile("sunset.bmp").empty());
    EXPECT_FALSE(doc->ResolveMediaFile("CHIME.WAV").empty());
    EXPECT_FALSE(doc->ResolveMediaFile("tune.mid").empty());
    EXPECT_FALSE(doc->ResolveMediaFile("bounce.avi").empty());
    EXPECT_FALSE(doc->ResolveMediaFile("voyage.avi").empty());
    EXPECT_FALSE(doc->ResolveMediaFile("panorama.bmp").empty());
    // ResolveMediaFile shows a message for each missing file, so an empty list also means every
    // lookup above found its file.
    EXPECT_TRUE(messages.empty());
}

}  // namespace
