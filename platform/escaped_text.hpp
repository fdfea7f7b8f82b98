// Text from outside the program (a data file, the command line, a path) as an error message
// may quote it: every byte outside printable ASCII as \xNN and the backslash as \\, so that no
// message sends a control code to the terminal and every byte can be read back from it.
#pragma once

#include <string>
#include <string_view>

namespace orv::platform {

// "\x1b" for the byte 0x1b.
inline std::string hexByte(int c) {
    constexpr char digits[] = "0123456789abcdef";
    return {'\\', 'x', digits[(c >> 4) & 15], digits[c & 15]};
}

inline std::string escapedBytes(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size());
    for (char ch : bytes) {
        const auto c = static_cast<unsigned char>(ch);
        if (c == '\\') {
            out += "\\\\";
        } else if (c < 0x20 || c > 0x7e) {
            out += hexByte(c);
        } else {
            out += ch;
        }
    }
    return out;
}

}  // namespace orv::platform
