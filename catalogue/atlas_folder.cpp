/*
 * Creates or opens the destination folder, decides whether it may be written to, and puts each
 * page in place through a temporary file and a rename. The constructor stores the top folder's
 * descriptor as the first entry of folders_, makeFolder appends an entry for a subfolder, and
 * write finds its folder there by name, so a subfolder must be made before a page goes into it.
 * System calls that fail while a folder is made or a page written end in fail, which does not
 * return; foreign content in the top folder raises a UsageError instead.
 */
#include "catalogue/atlas_folder.hpp"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/command_line.hpp"
#include "platform/escaped_text.hpp"
#include "platform/fatal.hpp"
#include "platform/stream_console.hpp"

namespace orv::catalogue {

namespace {

std::string kindOf(mode_t mode) {
    if (S_ISREG(mode)) return "a regular file";
    if (S_ISLNK(mode)) return "a symbolic link";
    if (S_ISDIR(mode)) return "a folder";
    if (S_ISFIFO(mode)) return "a FIFO";
    if (S_ISSOCK(mode)) return "a socket";
    if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
    return "a file of another kind";
}

// Whether the folder holds no entry at all, hidden ones included.
bool isEmpty(int folder) {
    // Opening "." gives a descriptor with its own read position, so listing leaves the caller's
    // untouched and closedir closes just this one.
    const int fd = ::openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // A folder that cannot be listed counts as not empty, so the constructor goes on to ask for
    // the marker.
    if (fd < 0) return false;
    DIR* d = ::fdopendir(fd);
    if (d == nullptr) {
        ::close(fd);
        return false;
    }
    bool empty = true;
    while (const dirent* e = ::readdir(d)) {
        if (std::strcmp(e->d_name, ".") != 0 && std::strcmp(e->d_name, "..") != 0) {
            empty = false;
            break;
        }
    }
    ::closedir(d);
    return empty;
}

// Whether the folder holds the style sheet of an atlas: a regular file (not a link, and never
// waited on) that starts with the marker.
bool holdsAtlas(int folder) {
    const std::string name(kAtlasStyleSheet);
    const int fd = ::openat(folder, name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return false;
    struct stat st {};
    std::string head(kAtlasMarker.size(), '\0');
    std::size_t got = 0;
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode)) {
        // read may deliver less than was asked, so the loop goes on until the marker's length is
        // reached; a shorter file ends it with n == 0 and fails the length test below.
        while (got < head.size()) {
            const ssize_t n = ::read(fd, head.data() + got, head.size() - got);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) break;
            got += static_cast<std::size_t>(n);
        }
    }
    ::close(fd);
    return got == head.size() && head == kAtlasMarker;
}

}  // namespace

AtlasFolder::AtlasFolder(std::string dir) : dir_(std::move(dir)) {
    while (dir_.size() > 1 && dir_.back() == '/') dir_.pop_back();
    // EEXIST is accepted for whatever bears the name; O_DIRECTORY in the open below then turns a
    // non-folder away with ENOTDIR.
    if (::mkdir(dir_.c_str(), 0755) != 0 && errno != EEXIST) fail("", std::strerror(errno));
    const int fd = ::open(dir_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) fail("", errno == ENOTDIR ? "not a folder" : std::strerror(errno));
    folders_.push_back({"", fd});
    // A constructor left by an exception gets no destructor call, so the descriptor is closed by
    // hand before the throw.
    if (!isEmpty(fd) && !holdsAtlas(fd)) {
        ::close(fd);
        folders_.clear();
        throw platform::UsageError("--atlas " + platform::escapedBytes(dir_) +
                                   ": the folder holds files but no atlas written before (no atlas.css of "
                                   "orvantis-catalogue): give a new or an empty folder");
    }
}

AtlasFolder::~AtlasFolder() {
    for (const Folder& f : folders_) ::close(f.fd);
}

void AtlasFolder::makeFolder(std::string_view name) {
    const std::string n(name);
    const int root = folders_.front().fd;
    if (::mkdirat(root, n.c_str(), 0755) != 0 && errno != EEXIST) fail(name, std::strerror(errno));
    struct stat st {};
    if (::fstatat(root, n.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) fail(name, std::strerror(errno));
    if (!S_ISDIR(st.st_mode)) fail(name, "not a folder but " + kindOf(st.st_mode));
    // O_NOFOLLOW: what is opened is the folder just looked at, or nothing.
    const int fd = ::openat(root, n.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) fail(name, std::strerror(errno));
    folders_.push_back({n, fd});
}

const AtlasFolder::Folder& AtlasFolder::folderOf(std::string_view name) const {
    for (const Folder& f : folders_)
        if (f.name == name) return f;
    fail(name, "no such folder made");
}

void AtlasFolder::write(std::string_view relative, std::string_view content) {
    // Splits at the last slash: "groups/1.html" gives folder "groups" and file "1.html", while
    // "atlas.css" gives "", the name of the top folder.
    const std::size_t slash = relative.rfind('/');
    const std::string_view folderName = slash == std::string_view::npos ? "" : relative.substr(0, slash);
    const std::string file(slash == std::string_view::npos ? relative : relative.substr(slash + 1));
    const int folder = folderOf(folderName).fd;

    struct stat st {};
    if (::fstatat(folder, file.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0) {
        if (!S_ISREG(st.st_mode)) fail(relative, "not a regular file but " + kindOf(st.st_mode));
    } else if (errno != ENOENT) {
        fail(relative, std::strerror(errno));
    }

    // A new name beside the page; O_EXCL and O_NOFOLLOW: a file made here, never one found.
    std::string temporary;
    int fd = -1;
    // temporaries_ grows with each try, so this object does not try a name twice; a taken name
    // leads to the next, and the attempt numbered 100, the 101st, is the last.
    for (int attempt = 0; fd < 0; ++attempt) {
        temporary = "." + file + ".new-" + std::to_string(::getpid()) + "-" + std::to_string(++temporaries_);
        fd = ::openat(folder, temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
        if (fd < 0 && (errno != EEXIST || attempt == 100)) fail(relative, std::strerror(errno));
    }
    bool ok = platform::writeAll(fd, content);
    // Saved at once because close and unlinkat may change errno. A close that fails counts as a
    // failed write too, but an earlier write error keeps precedence.
    int error = errno;
    if (::close(fd) != 0 && ok) {
        ok = false;
        error = errno;
    }
    // rename replaces the name: a link there is replaced, never written through.
    if (ok && ::renameat(folder, temporary.c_str(), folder, file.c_str()) != 0) {
        ok = false;
        error = errno;
    }
    if (!ok) {
        ::unlinkat(folder, temporary.c_str(), 0);
        fail(relative, std::strerror(error));
    }
    ++files_;
}

void AtlasFolder::fail(std::string_view relative, const std::string& why) const {
    const std::string path = relative.empty() ? dir_ : dir_ + "/" + std::string(relative);
    platform::fatal(platform::kExitDeviceWriteFault, "cannot write the atlas: ", platform::escapedBytes(path), ": ", why);
}

}  // namespace orv::catalogue
