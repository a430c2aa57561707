// Start-up and shut-down around the one event loop.
#pragma once

#include <memory>

class App;
class WindowMain;

// The whole run: brings Qt up, creates the application object, opens the main
// window, runs the event loop and tears down. Returns the process exit status:
// 0 after File > Exit or closing the main window, kUnhandledErrorStatus after
// an error that nothing caught.
int RunApplication(int& argc, char** argv);

// Platform settings that must precede the application object, then CreateApp.
std::unique_ptr<App> InitApplication(int& argc, char** argv);

// Creates (through WindowMainInstance) and shows the main window.
WindowMain* OpenMainWindow();
