// Keeps the leak check to our own leaks.

extern "C" {

// A graphics driver that is unloaded takes the only pointers to its caches with it.
__attribute__((visibility("default"))) int dlclose(void*) {
    return 0;
}

const char* __lsan_default_suppressions() {
    return "leak:libdbus-1\n";
}

const char* __lsan_default_options() {
    return "print_suppressions=0";
}

const char* __ubsan_default_options() {
    return "print_stacktrace=1";
}
}
