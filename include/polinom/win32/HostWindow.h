/// @file
/// A form inside a window the program made itself with the Windows API: the form's window becomes
/// a child of that window, so the form's controls (a TPolinom's memo among them) sit in the
/// program's own window, take the keyboard there and show their boxes over it.
#pragma once

#include <windows.h>

namespace polinom {

class TForm;

/// Makes form's window (made now if it has none, with its controls' windows) a child of host at
/// place, in host's client coordinates, and shows it; a control put into the form later gets its
/// window at once. The form then no longer keeps itself on the screen's work area: the program moves
/// it, as any child, through the window returned. Destroying host destroys the form's window and its
/// controls' with it (and a message box open over host, whose loop then ends); the form and its
/// controls live on without windows until the program destroys them.
HWND PlaceFormInWindow(TForm& form, HWND host, const RECT& place);

}  // namespace polinom
