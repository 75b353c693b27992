// What a screen reader reads of the program's top-level windows: a form is a frame named by its
// caption, and a message box an alert, as Qt's own QMessageBox is, so that a screen reader speaks
// its message the moment it appears.
#pragma once

namespace polinom {

// Makes Qt's accessibility ask us for every form window and message box; the first call does it.
void InstallWindowAccessibility();

}  // namespace polinom
