#pragma once

#include <QStringView>

#include <optional>
#include <string_view>

// Where in the script the caret stands, as the Add commands check it before a dialog opens.

enum class SearchDirection { Backward, Forward };

// Finds `marker` (lower case) in `lower` (a lower-cased copy of the text), skipping blanks anywhere
// between its characters. Backward: the last match that ends before `start`; forward: the first
// that begins at or after it. Returns the match's first character, or -1.
int FindIgnoringBlanks(QStringView lower, std::u16string_view marker, int start, SearchDirection direction);

// The opening marker lies before the caret and the closing one after it.
bool IsInsideSection(QStringView lower, int caret, std::u16string_view open, std::u16string_view close);

bool IsInsideFrame(QStringView text, int caret);
bool IsInsideLearn(QStringView text, int caret);
bool IsInsideDo(QStringView text, int caret);
bool IsInsideSceneBlock(QStringView text, int caret);

// The Add commands and where each may write.
enum class AddKind { Command, Frame, Scene, Animation, Button, Image, Page, Sound, Textbox, Textstyle };

// The message that refuses the command at the caret, or nothing when the dialog may open.
std::optional<std::string_view> AddContextError(AddKind kind, QStringView text, int caret);

inline constexpr std::string_view kOnlyInsideFrame = "You can add objects only inside a frame.";
inline constexpr std::string_view kFrameInsideFrame = "You cannot define another frame inside of a frame.";
inline constexpr std::string_view kFrameOnlyInLearn = "You can define a frame only in the <LEARN> section.";
inline constexpr std::string_view kTextStyleInsideFrame = "TextStyle cannot be defined inside of a frame.";
inline constexpr std::string_view kTextStyleOnlyInLearn =
    "You can define a new TextStyle only in the <LEARN> section.";
inline constexpr std::string_view kCommandsOnlyInDo = "You can enter commands only in the <DO> section.";
