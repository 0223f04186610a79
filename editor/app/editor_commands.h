#pragma once

// The commands that the object dialogs, Insert Command, Modify Object and navigation bring. The
// window keeps their menu entries, accelerators and toolbar buttons; an entry is enabled once a
// handler is set for it with EditorWindow::SetCommandHandler.

#include <functional>

class ScriptView;

enum class EditorCommand {
    AddAnimation,
    AddButton,
    AddImage,
    AddPage,
    AddSound,
    AddTextbox,
    AddTextstyle,
    AddCommand,
    ModifyObject,
    ObjectDefinition,
    GoBack,
    GotoAnimation,
    GotoButton,
    GotoImage,
    GotoTextbox,
    GotoBookmark,
    SetBookmark,
    AddFrame,
    AddScene,
    GotoBaseFrame,
    GotoDoScene,
    GotoFrame,
    GotoScene,
    GotoTextstyle,
    GotoSound,
    GotoPage,
    GotoLearn,
    GotoDo,
};

// Runs on the active script; true when it did something (the right-button rule runs Object
// Definition when Modify Object did nothing).
using EditorCommandHandler = std::function<bool(ScriptView&)>;
