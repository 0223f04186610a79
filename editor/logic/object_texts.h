#pragma once

// The declaration text that each object dialog writes when it is closed with OK. Line ends are
// CR LF and indents TABs, as in every generated text.

#include "editor/logic/object_fields.h"

QString PageText(const PageFields& fields);
QString SoundText(const SoundFields& fields);
QString AnimationText(const AnimationFields& fields);
QString ButtonText(const ButtonFields& fields);
QString SceneText(const SceneFields& fields);
// For Add the frame comes with its closing tag and a first scene named "Setup" + the frame name.
QString FrameText(const FrameFields& fields, bool add);
QString TextStyleText(const TextStyleFields& fields);
