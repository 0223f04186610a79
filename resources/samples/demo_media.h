#pragma once

#include <string>

// The media of the bundled sample presentation, made from nothing but arithmetic so that the
// committed files can be regenerated and checked byte for byte.

// A 200 x 120 picture of a sun over hills, 8 bits with a 256-entry palette, as a BMP file. The
// sky's corners are magenta so that the sample can show the transparent colour.
std::string MakeSunsetBmp();

// A short two-note chime, 8-bit mono PCM at 11025 Hz, as a WAV file.
std::string MakeChimeWav();

// Picture k (1 to 3) of the random image: 96 x 64, 24 bits, a colour of its own with k + 1 dots.
std::string MakeTileBmp(int k);

// A short tune of eight notes as a standard MIDI file (format 0).
std::string MakeTuneMid();

// The page's picture: a 1280 x 720 mountain lake at dusk, 24 bits, larger than many screens so
// that the page viewer pans it. With a step above 1, every step-th pixel of it: a small copy that
// the first scene shows without loading and shrinking the large one.
std::string MakePanoramaBmp(int step = 1);
