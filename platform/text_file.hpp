// Reading a data file byte by byte, as the loader's reading rules need it.
#pragma once

#include <array>
#include <string>

namespace orv::platform {

class TextFile {
public:
    static constexpr int kEnd = -1;

    TextFile() = default;
    TextFile(const TextFile&) = delete;
    TextFile& operator=(const TextFile&) = delete;
    ~TextFile();

    struct OpenResult {
        // 0, or the error number: 2 file not found, 3 path not found, 4 too many open files,
        // 5 access denied.
        int error = 0;
        // With error 5 for a path that names something other than a regular file: what it
        // names ("a FIFO", "a directory", ...).
        const char* notRegular = nullptr;
    };

    // Opens `path` for reading; only a regular file is opened. Opening never blocks (a FIFO
    // without a writer) and never reads (a device).
    OpenResult open(const std::string& path);
    void close();
    bool isOpen() const { return fd_ >= 0; }

    // The next byte without consuming it, or kEnd. A read failure of the file system sets
    // failed() and is taken as the end. The loader reads every byte through these, so the
    // buffered case is inline.
    int peek() { return pos_ < len_ || fill() ? buf_[pos_] : kEnd; }
    int get() { return pos_ < len_ || fill() ? buf_[pos_++] : kEnd; }
    bool failed() const { return failed_; }

private:
    // Reads the next block when the buffer is used up; false at the end of the file.
    bool fill();

    int fd_ = -1;
    bool failed_ = false;
    bool atEnd_ = false;
    std::array<unsigned char, 4096> buf_{};
    std::size_t pos_ = 0;
    std::size_t len_ = 0;
};

// True when a regular file exists at `path`.
bool fileExists(const std::string& path);
// The directory that holds the running executable, or "" when it cannot be found.
std::string executableDir();

}  // namespace orv::platform
