// Starting the toolkit, watched: its platform can still fail to start after the display probe
// said yes, and the toolkit answers that with an abort.
#pragma once

#include <memory>

class QApplication;

namespace polinom {

// Starts the toolkit. Should its platform fail to start, the program prints its NoDisplayLine
// instead and ends with status 1; the toolkit's own messages of the start are then left out, and
// otherwise passed on once it has started.
std::unique_ptr<QApplication> StartApplication(int& argument_count, char** arguments);

}  // namespace polinom
