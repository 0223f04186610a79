#pragma once

#include <QString>
#include <QStringView>

#include <optional>

// Where an Add command writes: just after the nearest line break at or before the caret (one at
// position 0 does not count), or nothing on the first line, where the text goes in at the caret.
std::optional<int> LineStartForInsert(QStringView text, int caret);

// The indent's TABs, the text and a line end.
QString IndentedLine(QStringView text, int indent);
