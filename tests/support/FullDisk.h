#pragma once

#include <sys/resource.h>

#include <csignal>
#include <cstdio>

/// While it lives no file can grow, as on a full disk.
class FullDisk {
public:
    FullDisk() {
        getrlimit(RLIMIT_FSIZE, &_before);
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit none{1, _before.rlim_max};
        setrlimit(RLIMIT_FSIZE, &none);
    }
    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &_before);
        std::clearerr(stderr);
    }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

private:
    rlimit _before{};
};
