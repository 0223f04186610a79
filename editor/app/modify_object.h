#pragma once

// Modify Object: the declaration around the caret, read into the dialog of its keyword and, on OK,
// replaced by the dialog's text as one undoable edit.

class ScriptView;

// True when it did something: a declaration of an object was found and its dialog opened (also
// when the dialog was then cancelled). False leaves the right-button rule to Object Definition.
bool ModifyObject(ScriptView& view);
