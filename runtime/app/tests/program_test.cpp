#include <gtest/gtest.h>

#include <QFont>
#include <QFontInfo>
#include <QGuiApplication>
#include <QImage>
#include <QProcess>
#include <QProcessEnvironment>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <set>
#include <vector>

#include "platform/avi/avi_writer.h"

namespace {

namespace fs = std::filesystem;

struct ProgramRun {
    int code;
    std::string err;
};

ProgramRun Start(const std::string& program, const QStringList& arguments) {
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    process.setProcessEnvironment(environment);
    process.start(QString::fromStdString(std::string(TAVRIN_BIN_DIR) + "/" + program), arguments);
    EXPECT_TRUE(process.waitForFinished(20000)) << program;
    EXPECT_EQ(process.exitStatus(), QProcess::NormalExit) << program;
    return {process.exitCode(), process.readAllStandardError().toStdString()};
}

class Program : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() /
               ("vistrel_program_" +
                std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }
    QString Write(const std::string& name, const std::string& text) {
        std::string path = (dir_ / name).string();
        std::ofstream(path, std::ios::binary) << text;
        return QString::fromStdString(path);
    }
    fs::path dir_;
};

const char kGood[] =
    "<APP NAME = \"x\">\n<LEARN>\n<FRAME NAME = \"base\">\n</FRAME>\n</LEARN>\n<DO>\n</DO>\n";
const char kBad[] = "<APP>\n<LEARN>\n<FRAME NAME = \"base\">\n<BUTTON NAME Bogus>";
const char kBadText[] = "4.14 (15) Got 'ID' (Bogus) symbol, expected '='";

TEST_F(Program, CheckPrintsTheFirstErrorAndExits101) {
    ProgramRun good = Start("Vistrel.dll", {"--check", Write("good.tvs", kGood)});
    EXPECT_EQ(good.code, 0);
    EXPECT_EQ(good.err, "");
    ProgramRun bad = Start("vistrel", {"--check", Write("bad.tvs", kBad)});
    EXPECT_EQ(bad.code, 101);
    EXPECT_EQ(bad.err, std::string(kBadText) + "\n");
    ProgramRun missing =
        Start("Vistrel.dll", {"--check", QString::fromStdString((dir_ / "none.tvs").string())});
    EXPECT_EQ(missing.code, 101);
    EXPECT_NE(missing.err.find("cannot read"), std::string::npos) << missing.err;
}

TEST_F(Program, TvscriptCheckUsesTheSameGrammar) {
    ProgramRun bad = Start("tvscript", {"check", Write("bad.tvs", kBad)});
    EXPECT_EQ(bad.code, 101);
    EXPECT_EQ(bad.err, std::string(kBadText) + "\n");
    EXPECT_EQ(Start("tvscript", {"check", Write("good.tvs", kGood)}).code, 0);
}

TEST_F(Program, LoadFailuresEndThePresentationWith101) {
    // The path is the whole command line: blanks need no quotes, and quotes are taken off.
    Write("my show.tvs", kBad);
    const QString folder = QString::fromStdString(dir_.string());
    for (const QStringList& arguments :
         {QStringList{folder + "/my", "show.tvs"}, QStringList{"\"" + folder + "/my show.tvs\""}}) {
        ProgramRun run = Start("Vistrel.dll", arguments);
        EXPECT_EQ(run.code, 101);
        EXPECT_NE(run.err.find(std::string("Syntax error: ") + kBadText), std::string::npos) << run.err;
    }
    ProgramRun missing = Start("Vistrel.dll", {folder + "/none.tvs"});
    EXPECT_EQ(missing.code, 101);
    EXPECT_NE(missing.err.find("cannot be read"), std::string::npos) << missing.err;
    // A folder given as the script, and a TVData.bin far beyond any presentation (sparse, so it
    // costs no disk): both are refused before reading, with the reason.
    fs::create_directory(dir_ / "folder.tvs");
    {
        std::ofstream(dir_ / "TVData.bin", std::ios::binary) << "x";
        fs::resize_file(dir_ / "TVData.bin", std::uintmax_t{3} << 30);
    }
    for (const char* name : {"folder.tvs", "TVData.bin"}) {
        ProgramRun odd = Start("Vistrel.dll", {folder + "/" + name});
        EXPECT_EQ(odd.code, 101) << name;
        EXPECT_NE(odd.err.find("cannot be read"), std::string::npos) << odd.err;
        EXPECT_EQ(odd.err.find("Syntax error"), std::string::npos) << odd.err;
    }
    ProgramRun empty = Start("Vistrel.dll", {});
    EXPECT_EQ(empty.code, 101);
    EXPECT_NE(empty.err.find("No presentation"), std::string::npos) << empty.err;
}

const char kRunError[] =
    "<APP NAME = \"x\">\n<LEARN>\n<FRAME NAME = \"base\">\n<SCENE NAME = \"s\">\n</FRAME>\n</LEARN>\n"
    "<DO>\nSCENE(s) BUTTON(nothing) WAIT\n</DO>\n";

TEST_F(Program, ScriptErrorWhilePlayingEndsWith101) {
    const QString script = Write("run.tvs", kRunError);
    ProgramRun window = Start("Vistrel.dll", {script});
    EXPECT_EQ(window.code, 101);
    EXPECT_NE(window.err.find("nothing"), std::string::npos) << window.err;
    ProgramRun exported =
        Start("Vistrel.dll", {"--export", QString::fromStdString((dir_ / "out").string()), script});
    EXPECT_EQ(exported.code, 101);
    EXPECT_NE(exported.err.find("nothing"), std::string::npos) << exported.err;
}

std::string ReadText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Exports script into out and compares the storyboard and, when comparePictures, every picture
// with those in expected; exactly those pictures must have been written.
void ExpectExport(const fs::path& script, const fs::path& out, const fs::path& expected,
                  bool comparePictures) {
    // No display is needed: the export never opens a window.
    ProgramRun run = Start("Vistrel.dll", {"--export", QString::fromStdString(out.string()),
                                           QString::fromStdString(script.string())});
    ASSERT_EQ(run.code, 0) << run.err;
    EXPECT_EQ(ReadText(out / "storyboard.json"), ReadText(expected / "storyboard.json"));
    std::set<std::string> wanted, written;
    for (const fs::directory_entry& entry : fs::directory_iterator(expected))
        if (entry.path().extension() == ".png") wanted.insert(entry.path().filename().string());
    for (const fs::directory_entry& entry : fs::directory_iterator(out))
        if (entry.path().extension() == ".png") written.insert(entry.path().filename().string());
    EXPECT_EQ(written, wanted);
    if (!comparePictures) return;
    for (const std::string& name : wanted) {
        const QImage want(QString::fromStdString((expected / name).string()));
        const QImage got(QString::fromStdString((out / name).string()));
        EXPECT_EQ(got.convertToFormat(QImage::Format_RGB32), want.convertToFormat(QImage::Format_RGB32))
            << name;
    }
}

TEST_F(Program, ExportWritesTheExpectedPicturesAndStoryboard) {
    const fs::path fixture = fs::path(TAVRIN_TEST_DIR) / "export";
    ExpectExport(fixture / "show.tvs", dir_ / "out", fixture / "expected", true);
}

// Whether Arial and Times New Roman bring Liberation Sans and Liberation Serif on this machine.
bool LiberationFontsStandIn() {
    int argc = 1;
    char name[] = "program_test";
    char* argv[] = {name, nullptr};
    const QGuiApplication application(argc, argv);
    return QFontInfo(QFont("Arial")).family() == "Liberation Sans" &&
           QFontInfo(QFont("Times New Roman")).family() == "Liberation Serif";
}

TEST_F(Program, ExportOfTheSampleShowIsTheExpectedOne) {
    // The sample as the build puts it into the program folder, with the media it makes. Its random
    // picture comes from the export's fixed seed; its text is drawn with whatever fonts stand in
    // for Arial and Times New Roman, so the pictures are compared only where those are the fonts
    // the expected pictures were made with (scripts/install-deps.sh installs them). The
    // storyboard does not depend on fonts and is always compared.
    const bool sameFonts = LiberationFontsStandIn();
    if (!sameFonts) std::cout << "Other fonts than Liberation: the sample's pictures are not compared.\n";
    ExpectExport(fs::path(TAVRIN_BIN_DIR) / "Samples" / "Demo" / "demo.tvs", dir_ / "out",
                 fs::path(TAVRIN_TEST_DIR) / "sample_export", sameFonts);
}

// Uncompressed frames of solid colours (0xRRGGBB), ten a second.
void WriteClip(const fs::path& path, int width, int height, const std::vector<std::uint32_t>& colours) {
    avi::AviWriter writer;
    avi::CompressOptions options;
    options.handler = avi::kUncompressed;
    ASSERT_EQ(writer.Open(path), 0);
    ASSERT_EQ(writer.AddVideoStream(width, height, 24, 10, options), 0);
    for (std::uint32_t colour : colours) {
        avi::DibBytes dib = avi::MakeDib(width, height, 24, 0);
        const std::size_t stride = avi::DibRowBytes(width, 24);
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                std::uint8_t* pixel = dib.data() + avi::kDibHeaderSize + stride * y + x * 3;
                pixel[0] = static_cast<std::uint8_t>(colour);
                pixel[1] = static_cast<std::uint8_t>(colour >> 8);
                pixel[2] = static_cast<std::uint8_t>(colour >> 16);
            }
        }
        ASSERT_EQ(writer.WriteFrame(dib, 1), 0);
    }
    ASSERT_EQ(writer.Commit(), 0);
}

TEST_F(Program, ExportShowsTheLastFrameOfAWaitedAnimationThatStays) {
    fs::create_directories(dir_ / "Media");
    WriteClip(dir_ / "Media" / "clip.avi", 30, 20, {0xFF0000, 0x00FF00, 0x0000FF});
    // At its own size; stretched to a size of its own; one that does not stay; one not waited for;
    // a video, which plays in a player of its own.
    const QString script =
        Write("anim.tvs",
              "<APP NAME = \"a\">\n<LEARN>\n<FRAME NAME = \"base\" SIZE = 200, 100 COLOUR = black>\n"
              "<SCENE NAME = \"s\">\n"
              "<ANIM NAME = \"Natural\" SRC = \"clip.avi\" POS = 10, 10>\n"
              "<ANIM NAME = \"Stretched\" SRC = \"clip.avi\" POS = 50, 10 SIZE = 60, 50>\n"
              "<ANIM NAME = \"Passing\" SRC = \"clip.avi\" POS = 120, 10 STAY = off>\n"
              "<ANIM NAME = \"Unwaited\" SRC = \"clip.avi\" POS = 120, 40 SYNC = off>\n"
              "<ANIM NAME = \"Movie\" SRC = \"clip.avi\" POS = 160, 10>\n"
              "</FRAME>\n</LEARN>\n<DO>\n"
              "SCENE(s) DoAnim(Natural) DoAnim(Stretched) DoAnim(Passing) DoAnim(Unwaited) DoVideo(Movie) "
              "WAIT\n</DO>\n");
    ProgramRun run =
        Start("Vistrel.dll", {"--export", QString::fromStdString((dir_ / "out").string()), script});
    ASSERT_EQ(run.code, 0) << run.err;
    // Each waited animation ends the list once: the last picture shows the whole scene.
    std::vector<fs::path> pictures;
    for (const fs::directory_entry& entry : fs::directory_iterator(dir_ / "out"))
        if (entry.path().extension() == ".png") pictures.push_back(entry.path());
    ASSERT_FALSE(pictures.empty());
    std::sort(pictures.begin(), pictures.end());
    const QImage screen =
        QImage(QString::fromStdString(pictures.back().string())).convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(screen.size(), QSize(200, 100));
    const auto colour = [&](int x, int y) { return screen.pixel(x, y) & 0xFFFFFF; };
    const struct {
        const char* what;
        int x, y;
        QRgb want;
    } points[] = {
        {"own size, first pixel", 10, 10, 0x0000FF},
        {"own size, last pixel", 39, 29, 0x0000FF},
        {"own size, beyond", 40, 30, 0x000000},
        {"stretched, first pixel", 50, 10, 0x0000FF},
        {"stretched, last pixel", 109, 59, 0x0000FF},
        {"stretched, beyond", 110, 60, 0x000000},
        {"not staying", 125, 15, 0x000000},
        {"not waited", 125, 45, 0x000000},
        {"video", 165, 15, 0x000000},
    };
    for (const auto& point : points) EXPECT_EQ(colour(point.x, point.y), point.want) << point.what;
}

TEST_F(Program, QuitInACompiledShowEndsWith0) {
    // A built show's quit leaves without asking; the start scene clicks it itself (AUTO is on).
    const QString script = Write("quit.tvs",
                                 "<APP NAME = \"q\" AUTO = on>\n<LEARN>\n<FRAME NAME = \"base\">\n"
                                 "<SCENE NAME = \"s\">\n<BUTTON NAME = \"quit\" POS = 10, 10 SIZE = 40, 20>\n"
                                 "</FRAME>\n</LEARN>\n<DO>\nSCENE(s) BUTTON(quit) CLICK(quit) WAIT\n</DO>\n");
    const QString data = QString::fromStdString((dir_ / "TVData.bin").string());
    ASSERT_EQ(Start("tvscript", {"compile", script, data}).code, 0);
    ProgramRun run = Start("Vistrel.dll", {data});
    EXPECT_EQ(run.code, 0) << run.err;
}

}  // namespace
