/*
 * Plays the showcase scene live, passing on the command line without the program's own name.
 */
#include "engine/app/Live.h"
#include "showcase/program/Showcase.h"

int main(int argc, char** argv) {
    return Engine::PlayLive(ShowcaseOptions(), {argv + 1, argv + argc});
}
