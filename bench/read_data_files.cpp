// The yardstick of the whole-process timings: a program that only reads the 20 data files
// from the current directory, as the catalogue's start-up does, and computes nothing.
#include <fcntl.h>
#include <unistd.h>

#include "tables/loader.hpp"

int main() {
    char buffer[65536];
    long total = 0;
    for (const char* name : orv::kDataFileNames) {
        const int fd = ::open(name, O_RDONLY);
        if (fd < 0) return 2;
        ssize_t n;
        while ((n = ::read(fd, buffer, sizeof buffer)) > 0) total += n;
        ::close(fd);
    }
    return total > 0 ? 0 : 1;
}
