// The process entry: the program takes no command-line options of its own;
// Qt reads its own from the arguments.
#include "app/startup.h"

int main(int argc, char** argv) { return RunApplication(argc, argv); }
