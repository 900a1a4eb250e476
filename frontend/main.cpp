/*
 * Hands the command line to RunApp, whose result becomes the exit status.
 */
#include "frontend/App.h"

int main(int argc, char** argv) { return hk::RunApp(argc, argv); }
