/*
 * Plays the game live, passing on the command-line arguments that follow the program name.
 */
#include "app/Flattop.h"
#include "engine/app/Live.h"

int main(int argc, char** argv) {
    return Engine::PlayLive(FlattopOptions(), {argv + 1, argv + argc});
}
