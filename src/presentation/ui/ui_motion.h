#pragma once

#include "engine/core/delegate.h"
#include "engine/scene/object.h"
#include "engine/tween/tween.h"

class Panel;

/// The ways in which popups, buttons and badges move, so that all screens feel alike.
namespace UIMotion {

/// Makes the panel opaque and bounces the body from 0.8 to full size in 0.5 s. Pausing or killing all tweens touches
/// neither this nor `PopOut`.
void PopIn(Object* body, Panel* panel);
/// Swells the body to 1.1 while the panel fades over 0.3 s, then makes the panel opaque again and calls `done`.
void PopOut(Object* body, Panel* panel, Callback done);

/// Plays "popup_below" and drops the popup from local y 740 to 0, bouncing, in 0.5 s.
Tween SlideIn(Object* popup);
/// Plays "button" and "popup_up", pulls the popup up to local y 800 in 0.5 s, then calls `done`.
Tween SlideOut(Object* popup, Callback done);

/// Bounces a claim button from nothing to full size in 0.3 s.
void BounceIn(Object* button);
/// Makes a "new" badge throb without end, in place of any value tween that it had: it shrinks to 0.8 in 0.5 s and
/// grows back to full size in 1 s, each step starting the next. `shrunk` tells which step comes next, flips at every
/// step and lives with the badge's screen, so that a restart carries on from where the badge stands.
void Pulse(Object* badge, bool& shrunk);

}  // namespace UIMotion
