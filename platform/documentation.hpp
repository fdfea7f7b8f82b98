// Where the documentation of both programs is: doc/ beside the executable in a build tree, or
// <prefix>/share/doc/orvantis where 'cmake --install' puts it. It holds README.md,
// catalogue/README.md and docs/ (guide.md, physics.md, ...) laid out as in the sources, so that
// their links hold.
#pragma once

#include <string>

namespace orv::platform {

// The first of the two folders that holds docs/guide.md, absolute and without a final '/'; the
// installed one, as the program would expect it, when neither does.
std::string documentationFolder();

// The lines of --help that point to it: the folder on a line of its own, two blanks in.
std::string documentationHelp();

}  // namespace orv::platform
