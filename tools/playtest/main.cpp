/*
 * Runs the playtest driver with the app's options and the command-line arguments after the program
 * name, and returns its result as the exit code.
 */
#include "app/Flattop.h"
#include "playtest/Driver.h"

int main(int argc, char** argv) {
    return Playtest::Drive(FlattopOptions(), {argv + 1, argv + argc});
}
