// The program: reads the command line and runs what it asks for (the game, help, version, or a save
// command). Returns the exit code: 0 done, 1 a file or service failed, 2 the command line was wrong.
#pragma once

namespace hk {

int RunApp(int _argc, char** _argv);

}  // namespace hk
