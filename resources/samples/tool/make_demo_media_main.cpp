// Writes the sample presentation's media into the folder given (the program folder's
// Samples/Demo/Media at build time).
#include <cstdio>
#include <fstream>
#include <string>

#include "resources/samples/demo_clips.h"
#include "resources/samples/demo_media.h"

int main(int argc, char** argv) {
    // The program ends with 2 for a wrong command line, 1 for the first file that cannot be
    // written (files already written stay), and 0 when all are written.
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_demo_media FOLDER\n");
        return 2;
    }
    const std::string folder = argv[1];
    // Each name begins with '/', so it is joined straight onto the folder given.
    for (auto [name, bytes] :
         {std::pair{"/sunset.bmp", MakeSunsetBmp()}, std::pair{"/chime.wav", MakeChimeWav()},
          std::pair{"/tile1.bmp", MakeTileBmp(1)}, std::pair{"/tile2.bmp", MakeTileBmp(2)},
          std::pair{"/tile3.bmp", MakeTileBmp(3)}, std::pair{"/tune.mid", MakeTuneMid()},
          std::pair{"/panorama.bmp", MakePanoramaBmp()}, std::pair{"/lakeside.bmp", MakePanoramaBmp(4)}}) {
        std::ofstream out(folder + name, std::ios::binary);
        // A stream that could not be opened also fails the write, so this one check covers opening
        // and writing.
        if (!(out << bytes)) {
            std::fprintf(stderr, "make_demo_media: cannot write %s%s\n", folder.c_str(), name);
            return 1;
        }
    }
    for (auto [name, clip] :
         {std::pair{"/bounce.avi", DemoClip::Bounce}, std::pair{"/voyage.avi", DemoClip::Voyage}}) {
        // WriteClipAvi reports failure as a non-zero code, which is printed with the file's name.
        if (const std::int32_t error = WriteClipAvi(clip, folder + name); error != 0) {
            std::fprintf(stderr, "make_demo_media: cannot write %s%s (error %d)\n", folder.c_str(), name,
                         error);
            return 1;
        }
    }
    return 0;
}
