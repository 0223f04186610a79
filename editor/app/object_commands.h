#pragma once

// The Add commands of the object dialogs and Modify Object, registered with the editor window.

class EditorWindow;

void RegisterObjectDialogs(EditorWindow& window);
