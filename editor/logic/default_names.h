#pragma once

// The default names that the object dialogs offer ("Page1", "Scene0", ...). One counter per kind
// lives for the whole editor process, shared by every open script, and is never read back from a
// script.

#include <QString>

#include <memory>

enum class NameKind { Page, Animation, Button, Image, Textbox, Sound, TextStyle, Frame, Scene };

// The name for a dialog being created, advancing the kind's counter. Every kind but the scene
// advances before its number is used; the scene's number is used first, so the first scene is
// Scene0. The Frame and Scene dialogs ask only when they open for Add; the others ask every time
// they are created, also for Modify and when they are then cancelled.
QString TakeDefaultName(NameKind kind);

// For tests: every counter starts from zero while the object lives, and the counts from before are
// put back afterwards.
class ScopedDefaultNameCounters {
public:
    ScopedDefaultNameCounters();
    ~ScopedDefaultNameCounters();
    ScopedDefaultNameCounters(const ScopedDefaultNameCounters&) = delete;
    ScopedDefaultNameCounters& operator=(const ScopedDefaultNameCounters&) = delete;

private:
    struct Saved;
    std::unique_ptr<Saved> saved_;
};
