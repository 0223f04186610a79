#pragma once

#include <QString>

// The test works on copies of a build's program folder: there the project manager keeps its list
// (Tavrin.ini) and makes its Setup folder, and the build tree must not change. (An installed folder
// is not copied: the programs write beside it, into the user's data folder.)
// False, with the reason reported, when the copy fails.
bool CopyFolder(const QString& from, const QString& to);

// A random picture (DoRandomImage) is one of a numbered series, name1.bmp, name2.bmp, ...; here
// every member of each series in the folder gets the first one's pixels, so that whichever the
// program picks, the screen can be compared exactly with the export.
bool MakeSeriesAlike(const QString& folder);
