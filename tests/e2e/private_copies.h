#pragma once

#include <QString>

// The test works on copies: the project manager keeps its list (Tavrin.ini) and makes its Setup
// folder inside its program folder, and neither the build tree nor an installed prefix may change.
// False, with the reason reported, when the copy fails.
bool CopyFolder(const QString& from, const QString& to);

// A random picture (DoRandomImage) is one of a numbered series, name1.bmp, name2.bmp, ...; here
// every member of each series in the folder gets the first one's pixels, so that whichever the
// program picks, the screen can be compared exactly with the export.
bool MakeSeriesAlike(const QString& folder);
