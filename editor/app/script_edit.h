#pragma once

// Edits that the Add commands and Modify Object make in a script view, each one undoable step.

#include <QString>

class ScriptView;

// Writes `text` with `indent` TABs and a line end at the start of the caret's line (at the caret on
// the first line, over the selection there).
void InsertAtLineStart(ScriptView& view, const QString& text, int indent);

// Replaces the characters [from, to) with `text`.
void ReplaceRange(ScriptView& view, int from, int to, const QString& text);

// Sets an empty selection at `position` and scrolls it into view.
void JumpTo(ScriptView& view, int position);
