// The folder an atlas is written into. Every file is opened relative to the descriptor of its
// folder and never through a link: the atlas writes only inside DIR, whatever was planted
// there.
//
//  - DIR itself is the user's: it may be a link, and is created when missing (its parent must
//    exist). It must be empty or hold an atlas written before, so that the user's own files
//    are never replaced: an atlas is known by its style sheet, a regular file `atlas.css`
//    whose first line is kAtlasMarker. Every atlas ever written starts with it, and the atlas
//    writes it first, so that a run cut short is known again.
//  - Below DIR nothing is followed: a subfolder must be a folder and a page a regular file,
//    and anything else (a symbolic link, a FIFO, a device) ends the run with error 160
//    naming it, before anything is opened there.
//  - A page goes to a new file beside it, which is then renamed over the old one: a failure
//    part-way leaves the old page whole, and a hard link at the page's name is replaced, not
//    written through.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace orv::catalogue {

// The first line of the atlas's style sheet, by which a folder is known to hold an atlas.
inline constexpr std::string_view kAtlasMarker = "/* orvantis atlas */\n";
inline constexpr std::string_view kAtlasStyleSheet = "atlas.css";

class AtlasFolder {
public:
    // Opens DIR (trailing slashes ignored), creating it when missing. Throws UsageError when
    // DIR holds anything but an atlas written before; ends the run with error 160 when it
    // cannot be created or opened, or is no folder.
    explicit AtlasFolder(std::string dir);
    ~AtlasFolder();
    AtlasFolder(const AtlasFolder&) = delete;
    AtlasFolder& operator=(const AtlasFolder&) = delete;

    // The subfolder `name` of DIR, created when missing.
    void makeFolder(std::string_view name);
    // Writes `content` as the page `relative` ("atlas.css", or "groups/1.html" in a folder
    // made before), replacing the page that was there. Error 160 when it cannot.
    void write(std::string_view relative, std::string_view content);

    const std::string& path() const { return dir_; }
    int files() const { return files_; }

private:
    // An open folder, closed with the AtlasFolder.
    struct Folder {
        std::string name;  // "" for DIR itself
        int fd = -1;
    };
    const Folder& folderOf(std::string_view name) const;
    [[noreturn]] void fail(std::string_view relative, const std::string& why) const;

    std::string dir_;
    std::vector<Folder> folders_;
    int files_ = 0;
    unsigned temporaries_ = 0;
};

}  // namespace orv::catalogue
