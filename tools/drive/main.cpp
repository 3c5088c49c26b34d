/*
 * Hands the command line to the subcommands and returns their exit code.
 */
#include "drive/Subcommand.h"

int main(int argc, char** argv) { return Subcommand::Main(argc, argv); }
