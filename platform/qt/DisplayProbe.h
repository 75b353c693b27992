// Whether the window system can open its windows: asked before the toolkit starts, which aborts
// the whole process when it finds no display, and watched while it starts.
#pragma once

#include <memory>
#include <string>

class QApplication;

namespace polinom {

// Empty when a window can be opened, or when a Qt platform other than X was chosen (which then
// answers for itself as it starts); otherwise one sentence saying why not.
std::string WhyNoDisplay();

// What the program prints, on one line, when it cannot open a window for the reason why.
std::string NoDisplayLine(const std::string& why);

// Starts the toolkit. Should its platform fail to start, which the toolkit answers with an abort,
// the program prints its NoDisplayLine instead and ends with status 1; the toolkit's own messages
// of the start are then left out, and otherwise passed on once it has started.
std::unique_ptr<QApplication> StartApplication(int& argument_count, char** arguments);

}  // namespace polinom
