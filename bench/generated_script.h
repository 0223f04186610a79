/*
 * Builds the text of one large script in memory, so the load and check benchmarks parse the same
 * input without a file. The LEARN section holds one text style and kFrames frames, each with
 * kScenesPerFrame scenes of kObjectsPerScene objects. The DO section then lists every scene again,
 * with one DoImage per object and a WAIT. Names are made from the loop counters, so each is
 * distinct and the DO section names exactly the objects declared above it.
 */
#pragma once

// The generated large presentation that the load and check benchmarks share.
#include <string>

namespace bench_script {

constexpr int kFrames = 50;
constexpr int kScenesPerFrame = 20;  // 1,000 scenes
constexpr int kObjectsPerScene = 5;  // 5,000 objects

// A script as the editor writes them: per frame its scenes, each with a few buttons, images,
// text boxes and sounds, and one command list per scene in the DO section.
inline std::string GeneratedScript() {
    std::string s = "<APP NAME = \"Bench\" AUTHOR = \"b\" VERSION = 1.0 MEDIA = \"Media\">\n<LEARN>\n";
    s += "<TEXTSTYLE NAME = \"T\" FONT = \"Arial\" TEXTSIZE = 18 BOLD = on COLOUR = 0, 0, 128>\n";
    for (int f = 0; f < kFrames; ++f) {
        const std::string frame = std::to_string(f);
        // Frame 0 is named "base" and the others "frame1" to "frame49"; each frame has its own
        // background, bg0.bmp to bg49.bmp.
        s += "<FRAME NAME = \"" + std::string(f == 0 ? "base" : "frame" + frame) +
             "\" SIZE = 640, 480 COLOUR = black BACKGROUND = \"bg" + frame + ".bmp\">\n";
        for (int c = 0; c < kScenesPerFrame; ++c) {
            // Frame 3, scene 7 gives "3_7", hence scene S3_7 with objects O3_7_0 to O3_7_4.
            const std::string scene = frame + "_" + std::to_string(c);
            s += "\t<SCENE NAME = \"S" + scene + "\" EFFECT = FastDissolve>\n";
            for (int o = 0; o < kObjectsPerScene; ++o) {
                const std::string name = "O" + scene + "_" + std::to_string(o);
                // The kind follows o: a text button running its own scene, an image, a text box, a
                // sound, and a picture button whose action is DoScene on S0_0, the first scene.
                switch (o) {
                case 0:
                    s += "\t\t<BUTTON NAME = \"" + name +
                         "\" POS = 20, 400 SIZE = 120, 40 TEXT = \"Next\" "
                         "TEXTSTYLE = \"T\" ACTION = DoScene(\"S" +
                         scene + "\")>\n";
                    break;
                case 1:
                    s += "\t\t<IMAGE NAME = \"" + name + "\" SRC = \"pic" + scene +
                         ".bmp\" POS = 10, 10 "
                         "TRANS = 255, 0, 255>\n";
                    break;
                case 2:
                    s += "\t\t<TEXTBOX NAME = \"" + name +
                         "\" TEXT = \"Some words of text\" POS = 100, 100>\n";
                    break;
                case 3:
                    s += "\t\t<SOUND NAME = \"" + name + "\" SRC = \"s" + scene + ".wav\" SYNC = off>\n";
                    break;
                default:
                    s += "\t\t<BUTTON NAME = \"" + name +
                         "\" SRC = \"b.bmp\" ROLL = \"r.bmp\" "
                         "POS = 300, 300 ACTION = DoScene(\"S0_0\")>\n";
                    break;
                }
            }
        }
        s += "</FRAME>\n";
    }
    s += "</LEARN>\n<DO>\n";
    for (int f = 0; f < kFrames; ++f) {
        for (int c = 0; c < kScenesPerFrame; ++c) {
            const std::string scene = std::to_string(f) + "_" + std::to_string(c);
            // Each scene adds seven lines here, SCENE(S3_7), five DoImage lines and WAIT, so 7,000
            // lines in all.
            s += "SCENE(S" + scene + ")\n";
            for (int o = 0; o < kObjectsPerScene; ++o) {
                s += "\tDoImage(O" + scene + "_" + std::to_string(o) + ")\n";
            }
            s += "\tWAIT\n";
        }
    }
    s += "</DO>\n";
    return s;
}

}  // namespace bench_script
