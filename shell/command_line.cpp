/*
 * Reads the program's arguments into ProgramOptions and holds the help text. Parsing only records
 * what was asked for: it prints nothing and opens no folder, so acting on the options is left to
 * the caller.
 */
#include "shell/command_line.hpp"

#include "platform/command_line.hpp"

namespace orv {

// Options may come in any order. Each round has to use up an argument or leave by an exception,
// otherwise the loop would not end. Parsing goes on after --help or --version, so in "--help
// --bogus" the second argument still reaches unknown().
ProgramOptions parseProgramOptions(const std::vector<std::string>& args) {
    ProgramOptions o;
    platform::CommandLine line(args);
    while (!line.done()) {
        if (line.flag("--help", "-h")) {
            o.help = true;
        } else if (line.flag("--version")) {
            // Both flags can be set in one run; which of them wins is not decided here.
            o.version = true;
        } else if (!line.value("--data", o.dataDir)) {
            // Reached only when the argument is none of the three options, since the conditions
            // before it are tried in turn.
            line.unknown();
        }
    }
    return o;
}

namespace {

// A raw string: line breaks and blanks are printed as typed, and the text must not contain a
// closing parenthesis directly followed by a double quote, which would end it. The folder order
// and exit codes are typed by hand, so a change of either in the program has to be repeated here.
constexpr std::string_view kHelp = R"(Usage: orvantis [OPTION]...

Domain states, domain pairs and twin laws of ferroic phases. Choose a parent
point group G and a subgroup F at the keyboard; orvantis tabulates, on an
80 x 25 screen and on a line printer, the coset and double coset decomposition
of G with respect to F, the domain states S(i) with their stabilisers F(i), the
permutations of the states, the classes of domain pairs {S(i),S(j)} and their
twin laws J and K, in International or Schoenflies notation. The terminal
should have at least 80 columns and 25 lines. docs/guide.md is the user guide.

Options:
  --data DIR   read the 20 data files from the folder DIR
  --help       this text
  --version    the version
Options that take a value accept it as the next argument or after '='.

The data files (PGSIZE.DAT, ..., HEXSUBS.DAT) are read from the first of:
  1. the folder given with --data DIR;
  2. the folder named by the environment variable ORVANTIS_DATA;
  3. the current directory, when it holds any of the 20 files;
  4. data/ beside the program (in a build tree);
  5. <prefix>/share/orvantis, where 'cmake --install' puts them.
All 20 are read from that one folder: a file missing there is an error, never
taken from another folder.

Printed pages are appended to PRINTER.TXT in the current directory, as a line
printer receives them: 66-line pages with CR LF line ends. Nothing in it is
overwritten; 'lp PRINTER.TXT' prints it. Delete or rename it to start afresh:
the next report goes to a new PRINTER.TXT.

Exit codes:
  0            ended with E at the main menu
  1            the keyboard input ended
  2, 3, 4, 5   a data file cannot be opened (not found, path not found, too
               many open files, access denied or not a regular file)
  64           the command line is wrong
  100          a data file cannot be read, ends before all its values, or a
               symbol file misses a symbol
  106          a data file holds something other than what belongs there: not
               a number where a number belongs, or a byte that is not
               printable ASCII in a symbol
  160          the printer failed outside a printer block, or the screen
               (standard output) cannot be written or is closed
  201          a data value lies outside its table, the tables are not those of
               a group, or the data miss a subgroup an analysis needs
  203          out of memory
  128 + n      ended by signal n (130 for Ctrl-C, 143 for SIGTERM)
)";

}  // namespace

std::string_view programHelp() { return kHelp; }

}  // namespace orv
