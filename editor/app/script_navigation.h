#pragma once

// The Goto menu (section and list jumps, Object Definition and Go Back, the bookmark) and the Add
// menu's Insert Command, registered on the editor window.

class EditorWindow;

void RegisterNavigation(EditorWindow& window);
