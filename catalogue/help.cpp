/*
 * Keeps the command's help page as one constant text and returns it with the platform's section on
 * the documentation added at the end. Nothing in the page is computed: its option names, counts,
 * column names and exit codes are typed in by hand. A change to an output or an option elsewhere
 * in the program therefore has to be repeated in this text, or the help no longer describes what
 * the program does.
 */
#include "catalogue/catalogue.hpp"

#include "platform/documentation.hpp"

namespace orv::catalogue {

namespace {

// The raw string needs its delimiter HELP: the text itself holds a closing parenthesis followed by
// a quote, as in "D4h(C4h)", which would end a raw string without one. Everything up to the
// closing delimiter is printed as it stands, line breaks and leading blanks included, so the
// source layout is the layout on the screen and a backslash would not start an escape. The text
// begins right after the opening parenthesis, which avoids an empty first line, and ends with a
// line break. The names in the element table section must match those of appendDelimitedHeader,
// and --forms the digits 1 to 5 of writeForms.
constexpr std::string_view kHelp = R"HELP(Usage: orvantis-catalogue [OPTION]...

The catalogue of the symmetry descents G > F: for every parent point group G
and every subgroup F listed for it in the data (433 pairs with the shipped
data), the coset and double coset decomposition, the domain states with their
stabilisers, the permutations of the states, the classes of domain pairs and
the twin laws of their representative pairs {S(1),S(j)}: the analyses of menu
options 1 to 5 of orvantis, computed by the same code. With them come the
ferroic properties of each descent: its Aizu species, which domain states
differ in polarization, strain, piezoelectric and optical-activity tensors,
the direction of the polarization in each state, the permissible walls
between the states and the twin operations of each representative pair.

Output (one of these; the summary table is the default):
  --summary        the summary table, one row per (G, F); see below
  --json           JSON Lines, one JSON object per (G, F); see below
  --ferroic        the ferroic table, one block per (G, F); see below
  --forms[=LIST]   the printer forms of the menu options in LIST (digits 1 to
                   5, default 12345), for each (G, F) in turn and within it in
                   the order 1 to 5, byte for byte as orvantis sends them to
                   the printer: 66-line pages with CR LF line ends
  --elements       instead of the descents, the table of the elements of G
                   (with --group) or of both families: see below; with --json
                   one JSON object per element
  --format FORMAT  tsv or csv: the summary table, the ferroic table or the
                   element table for programs, one value a cell; see below
  --magnetic       the magnetic descents G1' > F instead: for every G its grey
                   group G1' and every proper subgroup F of it, ordinary, grey
                   or black-white (1690 with the shipped data); with the
                   summary, --json, --ferroic and --format, and the selection
                   options; see "The magnetic catalogue" below
  --magnetic-groups  the 122 magnetic point groups instead of the descents, a
                   table or, with --json, one object a line; see below
  --atlas DIR      the atlas: a static web site of every G and every listed F
                   in both notations, written into the folder DIR (created
                   when missing; a folder that holds anything but an atlas
                   written before is refused, an atlas is replaced page by
                   page), with the stereograms of each descent, its tables
                   and its ferroic properties, and the pages of the 122
                   magnetic point groups and of the magnetic descents; open
                   DIR/index.html in any browser, from the file system (no
                   server, no network). Takes none of the selection options
                   nor --notation

Selection (by default every G and every F listed for it):
  --group G        only the parent group G: its point-group number as in
                   International Tables (2 = -1, ..., 15 = 4/mmm, 27 = 6/mmm,
                   32 = m-3m) or its symbol in either notation (m-3m or Oh);
                   an oriented symbol (4z mx mxy) names the group of its type
  --subgroup F     only the subgroup F of G (needs --group): its position in
                   G's subgroup list, the number orvantis shows in its F list,
                   or its oriented symbol in either notation (quoted when it
                   holds blanks: "4z mx mxy"); or a point-group type (4mm or
                   C4v): every subgroup of that type in G's list, in its order
  --classes        only one F for each class of subgroups of G conjugate in G:
                   the first member of the class in G's subgroup list (247 of
                   the 433 pairs with the shipped data); not with --subgroup
  --species        only one F for each Aizu species: the first descent of the
                   species in the order of the catalogue (212 of the 433 pairs
                   with the shipped data); not with --subgroup. With
                   --classes both apply (the first of a species is also the
                   first of its class)
  --notation N     international (the default) or schoenflies: the symbols of
                   the summary table, the ferroic table and the printer forms;
                   JSON always carries both
  --data DIR       read the 20 data files from the folder DIR (see below)
  --help           this text
  --version        the version
Options that take a value accept it as the next argument or after '='
(--group=m-3m); every option may be given once. A value that is a whole
number in the range of the numbers or positions is taken as one, before any
symbol: --group 32 is m-3m, while the point group 32 is --group D3 or
--group 18; --subgroup 1 is the first subgroup in G's list, while the trivial
group is --subgroup C1. Where the digits are also a symbol of something else
(the point groups 2, 3, 4, 6, 23 and 32, and for F a symbol of G's list), a
note on standard error says how they were read and how to write each
reading so that it cannot be mistaken: No.32 is always a number (No.23 a
position), and the Schoenflies symbol (D3, T) always a symbol. A whole
number out of that range is looked up as a symbol (--group 222 is D2). An
oriented symbol of G's list is taken before a type: --subgroup -1 is the
subgroup -1 itself. Blanks around a symbol do not count; --group also takes
m3m and m3 and the full symbols (4/m -3 2/m), --subgroup them as types. A
symbol that names nothing is refused with the closest symbol, if one is
close. The Python module reads its text arguments in the same way.

The summary table
  Its first line is the column header; every further line is one (G, F), in
  the order of the point-group numbers of G and of G's subgroup list. Symbols
  are written without the blanks that pad them in the data files. Columns:
  G          the parent point group
  F          the subgroup, by its oriented symbol
  order      the order |F|
  index      the index [G:F], the number of domain states
  N:F        the number of domain states with the same symmetry as S(1), that
             is whose stabiliser F(i) is F itself: [N_G(F):F]
  classes    the number of classes of domain pairs {S(i),S(j)}, the trivial
             class of the pairs {S(i),S(i)} included; it equals the number of
             double cosets F g F
  twin laws  one entry for each class other than the trivial one, in the
             order of its representative pair {S(1),S(j)} as in menu option 5,
             entries separated by " | ":
               S(j): F(1,j); J(1,j); K(1,j)
             F(1,j) the intersection of F(1) = F and F(j);
             J(1,j) = F(1,j) + g(1,j)*F(1,j), the symmetry group of the pair,
             or None when no element of G exchanges S(1) and S(j);
             K(1,j) = < F(1), g(1,j) >, the twinning group.
             J and K can be G itself.
  So a row has classes - 1 twin-law entries. The columns are separated by
  blanks and the symbols themselves hold blanks: programs should read
  --format tsv, --format csv or --json.

The summary for programs (--format tsv or --format csv)
  One header line, then one record for each class of domain pairs other than
  the trivial one of each (G, F), in the order of the summary table and of its
  twin-law entries; every (G, F) has at least one. TSV separates the cells with
  tabs, which no cell holds, and ends a record with LF; CSV follows RFC 4180:
  commas, a cell in double quotes when it holds a comma or a quote (doubled),
  records ended with CR LF. Symbols in the notation of --notation. Columns:
  G, F, order, index, sameSymmetryStates (N:F), classCount (classes) as in the
  summary table; class, the number of the class (2, 3, ...: the trivial class
  is 1) as in the JSON; j, F1j, J (empty when no element of G exchanges S(1)
  and S(j)) and K of its representative pair {S(1),S(j)}.

The element table (--elements)
  One row per element: of G in G's order with --group, else every element of
  the cubic family (1 to 48) and then of the hexagonal family (1 to 24).
  family       cubic (the axes x, y, z) or hexagonal (a1, a2, c)
  number       the element number in the family
  international, schoenflies   its symbols
  triplet      its coordinate triplet as in International Tables ("-y,x-y,z")
  matrix       the integer matrix W in the family's axes, x' = W x: in the
               text table row by row, rows separated by |; in TSV and CSV
               nine cells w11, w12, ..., w33 (row, column); in JSON "matrix",
               the list of the three rows
  geometry     the kind, the sense of a 3, 4 or 6 and the axis [u v w] or the
               mirror plane (h k l), in the family's axes: "4+ [0 0 1]"; in
               TSV, CSV and JSON also apart: kind (1, 2, 3, 4, 6, -1, m, -3,
               -4, -6), sense (1, -1, or 0 for the others), axis and plane
               ("0 0 1" in TSV and CSV, [0,0,1] in JSON; empty or null when
               there is none)
  hkl          the action on reflection indices, (h k l) W^-1: "-k,h,l"
  order        the smallest n with g^n = 1
  inverse      the element number of g^-1
  JSON objects have the fields family (1 cubic, 2 hexagonal), number,
  international, schoenflies, triplet, matrix, kind, sense, axis, plane,
  geometry, hkl, order and inverse.

JSON Lines
  One JSON object per line for each (G, F), in the order of the summary table.
  An element is {"number", "international", "schoenflies"}, number being its
  element number in the list of the family (1 to 48 for m-3m, 1 to 24 for
  6/mmm). A group is {"isG", "subgroup", "position", "order",
  "international", "schoenflies"}: subgroup is its number in the family's
  subgroup list and position its position in G's subgroup list; both are null
  for G itself (isG true). Symbols are without padding blanks. The fields:
  G                   the point group G: {"number", "family" (1 cubic,
                      2 hexagonal), "order", "international", "schoenflies"}
  F                   the group F
  index               [G:F], the number of domain states
  sameSymmetryStates  [N_G(F):F], as the column N:F
  classCount          the number of classes of domain pairs, the trivial
                      class included
  cosets              the left cosets g(i)F, i = 1 ... index, in the order of
                      the decomposition (option 1): each the list of its
                      element numbers
  doubleCosets        the double cosets F g F, in the same order: each the
                      list of the indices i of its left cosets
  states              the domain states (option 2): {"i", "g": the element
                      g(i), "stabiliser": the group F(i) = g(i) F g(i)^-1}
  permutations        for every element of G, in G's order (option 3):
                      {"element", "images"}, where images[i-1] = j when the
                      element carries S(i) to S(j)
  classes             the classes of domain pairs (option 4), the trivial
                      class first: {"class", "trivial", "j", "pairs"}, where
                      {S(1),S(j)} is the representative pair and pairs lists
                      every ordered pair [i, k] of the class; every class but
                      the trivial one also has its twin law (option 5):
                      "F1j" the group F(1,j), "exchanging" the element
                      g(1,j)* or null, "J" the group J(1,j) or null when there
                      is no exchanging element, "g" the element
                      g(1,j) = g(j), "K" the group K(1,j); and its ferroic
                      fields: "differs" the names of the tensors in which
                      S(1) and S(j) differ (see ferroic), "ferroelectric" and
                      "ferroelastic" whether they differ in polarization and
                      in strain, "angle" the angle in degrees between the
                      polarizations of S(1) and S(j) (two decimals) when the
                      polarization has one direction, else null, "twin"
                      "merohedral" (the same strain) or "pseudo-merohedral",
                      null for a non-transposable pair (no element of G
                      exchanges S(1) and S(j): no twin law), "walls" "any"
                      when the pair is not ferroelastic (they meet along a
                      wall of any orientation), else the list of the
                      compatible walls, empty when there is none: {"kind":
                      "W", "normal": [h, k, l] the Miller indices of the
                      wall, "neutral"} for a wall fixed by symmetry,
                      {"kind": "S", "neutral"} for one that turns with the
                      strain, "neutral" being true when the wall carries no
                      bound charge for any polarization (and strain) F
                      allows, false when it does for all but particular
                      ones, null for a pair that is not ferroelectric;
                      "neutralZone" beside "any": the direction [u, v, w]
                      of P(j) - P(1) when it is one line (the 180-degree
                      pairs), the walls that contain it being the neutral
                      ones, else null; and "twinOperations" the elements
                      that exchange S(1) and S(j) (those of J(1,j) not in
                      F(1,j)), null when there is no exchanging element:
                      each an element with its "geometry" ("2 [1 1 0]",
                      "m (1 -1 0)", "-4+ [0 0 1]", "-1": the kind, the sense
                      of a 3, 4 or 6, then the axis [u v w] or the mirror
                      plane (h k l)), "hkl", its action on reflection
                      indices ("-k,h,l"), "hklMatrix" the same as the
                      integer matrix on the column (h, k, l), row by row,
                      and "shelxl" SHELXL's card of that twin law
                      ("TWIN 0 1 0 1 0 0 0 0 -1 2"), both in the parent's
                      axes
  ferroic             the ferroic properties: "species" {"symbol" G's symbol,
                      "F" and the symbol of F's point-group type, as
                      "m-3mF4mm", or where two species of G have F of one
                      type, F written in G's symmetry directions, as
                      International Tables write oriented site symmetries,
                      without the dots at the end ("4/mmmF2mm", "4/mmmFm2m",
                      "422F2", "422F.2"); "number" 1 to 212 in the order in
                      which the species first appear in the catalogue, this
                      program's own numbering}; "tensors"
                      one object for each of the tensors "polarization",
                      "strain", "piezoelectric" and "opticalActivity":
                      {"tensor", "dimension" the number of independent
                      components the tensor has in S(1), "stabiliser" the
                      group G_T of the elements of G that leave those values
                      unchanged, "states" [G:G_T] the number of states that
                      differ in the tensor, "kind" "full" (every state
                      differs), "partial" or "non"}; "polarization" for each
                      state the direction [u, v, w] of its polarization when
                      the polarization has one direction, else null;
                      "wallCounts" {"pairs" the pairs of distinct strain
                      states, "W" and "S" their walls of each kind in all,
                      "none" the pairs with no compatible wall}
  Directions [u, v, w] are in the axes of G's family (x, y, z for the cubic,
  a1, a2, c for the hexagonal family), planes (h, k, l) are Miller indices in
  the same axes; docs/physics.md, in the documentation (below), defines every
  ferroic quantity.

The ferroic table
  One block for each (G, F), in the order of the summary table, a blank line
  after each: G > F; the Aizu species with its number; the number of domain
  states; for each tensor (P polarization, e strain, d piezoelectric, g
  optical activity) the dimension, the number of states that differ in it
  (0 when F forbids the tensor, as International Tables write n_e = 0; the
  JSON keeps [G:G_T] = 1 there), the kind of descent and the stabiliser G_T;
  the polarization direction of every state S(i) when it has one; the
  number of strain states with the wall counts over their pairs. Then one
  row for each class of domain pairs but the trivial one: S(j); the angle
  between the polarizations of S(1) and S(j), or - ; the tensors that
  differ, or - ; merohedral, pseudo-merohedral or non-transposable (no
  element exchanges the two states: no twin law); the walls: "any" (with
  "(neutral in zone [u v w])" for a ferroelectric pair whose P(j) - P(1)
  has one direction), "none", or each wall as W with its plane, or S, and
  for a ferroelectric pair neutral or charged; the twin operations. The
  hexagonal family is written with four indices: directions [u v t w],
  planes (h k i l).

The ferroic table for programs (--ferroic --format tsv or csv)
  One header, then one record for each class of domain pairs other than the
  trivial one, as for the summary. Directions and planes with three indices
  in the family's axes, as in the JSON. Columns: G, F, species (its symbol),
  speciesNumber, index; for each tensor T of polarization, strain,
  piezoelectric and opticalActivity: TDimension, TStates, TKind (full,
  partial, non) and TStabiliser (G_T); wallPairs, wallsW, wallsS, wallsNone
  (the wall counts); then for the pair {S(1),S(j)}: class, j, polarization1
  and polarizationJ (P of S(1) and S(j), "0 0 1", empty when F allows no one
  polar direction), differs (the tensors that differ, separated by blanks),
  ferroelectric and ferroelastic (true or false), angle (empty without
  polarization directions), twin (empty for a non-transposable pair), walls
  ("any", "none", or the walls separated by ", ": "W (1 0 -1) charged",
  "S neutral"), neutralZone ("0 0 1", or empty), twinOperations (the symbols
  of the twin operations separated by blanks, empty when there are none),
  twinHklMatrices (the matrix of each on the column (h k l), row by row:
  "0 1 0 1 0 0 0 0 -1", separated by "; "), shelxlTwin (their SHELXL cards,
  separated by "; ").

The magnetic catalogue (--magnetic)
  The descents G1' > F: G in the order of its number, F through G1''s proper
  subgroups in this order: for K = G and then each subgroup of G's list, the
  grey K1' (not for K = G), the black-white K(H) for each H of G's list of
  index 2 in K, then the ordinary K. An element is (R, theta): R an operation
  of the family, theta -1 when it is combined with time reversal 1'. F is
  written with its oriented symbol and a prime after the kind of each
  operation that occurs in F only with 1' ("4z/mz m'x m'xy", "2'x'/mx'"), a
  grey group with 1' appended ("4z/mz mx mxy1'"); its Schoenflies symbol is
  K(H) for a black-white group ("D4h(z,x)(C4h(z))"). --subgroup takes the
  position of F in this list, its oriented symbol in either notation, or a
  magnetic type by its symbol or number ("4/mm'm'", "D4h(C4h)", "15.6.58"):
  every F of that type. --classes keeps the first F of each class of
  subgroups conjugate in G (938 of 1690), --species the first descent of
  each magnetic Aizu species (774). docs/physics.md defines every quantity.
  The summary has the columns G (G1'), F, kind (ordinary, grey or
  black-white), type (F's magnetic type), number (the type's number
  N1.N2.N3 as in magCIF), order, index, classes and the twin laws as in the
  summary table; with --format the records of the summary for programs with
  the columns G, F, kind, type, number, order, index, classCount, class, j,
  size (the states S(k) with (S(1),S(k)) in the class), F1j, J and K.
  JSON Lines, one object for each descent:
  group        {"number" G's point-group number, "international" and
               "schoenflies" of G1' ("m-3m1'", "Oh1'")}
  subgroup     F: {"international", "schoenflies", "type" its magnetic type
               ("4/mm'm'"), "number" the type's number ("15.6.58"), "kind"
               "ordinary", "grey" or "black-white", "elements" its elements
               [R, theta], R the element number in the family}
  index        [G1':F], the number of domain states
  states       {"number" i, "representative" g(i) as [R, theta]}
  classes      the classes of domain pairs but the trivial one, the orbits of
               G1' on ordered pairs of distinct states: {"representative" j
               of its pair (S(1),S(j)), "size" the states S(k) with
               (S(1),S(k)) in it (the sizes add up to index - 1), "differs"
               the tensors in which S(1) and S(j) differ, "ferroelectric",
               "ferromagnetic" and "ferroelastic" whether they differ in
               polarization, magnetization and strain, "walls" as in the
               point-group JSON}
  ferroic      {"species" {"symbol" ("m-3m1'F4/mm'm'"; where species of one
               G1' would share it, F in G's symmetry directions as for the
               point groups, with the primes of the type symbols and 1' for
               a grey F: "m-3m1'F-4'2.m'", "4221'F.21'"), "number" 1 to 774
               in catalogue order, this program's own numbering, "aizu"
               false for 11'F1 alone, which Aizu's 773 leave out},
               "tensors" one object for each of "polarization",
               "magnetization", "toroidalMoment", "strain",
               "magnetoelectric" and "piezomagnetic": {"tensor",
               "dimension", "states", "kind"}, "magnetization" for each
               state its magnetization [u, v, w] in the family's axes when
               it has one direction, else null}
  The ferroic table (--ferroic): one block per descent with its species,
  type, domain states, the six tensors (dimension, states, kind and G_T),
  the magnetization and polarization of every state where they have one
  direction and the strain states with their walls, then one row for each
  class: S(j), size, the tensors that differ (P M T e alpha Q) and the walls.
  With --format its records have the columns G, F, type, species,
  speciesNumber, aizu; for each tensor T: TDimension, TStates, TKind,
  TStabiliser; wallPairs, wallsW, wallsS, noWall; then class, j, size,
  differs, ferroelectric, ferromagnetic, ferrotoroidic, ferroelastic and
  walls (separated by "; ").

The magnetic point groups (--magnetic-groups)
  The 122 types in the order of their numbers: number (N1.N2.N3, N1 the
  point group, N2 1 for the ordinary group, 2 for the grey one, 3 on for the
  black-white ones), symbol (International Tables' with primes), kind,
  Schoenflies, order, and the dimensions of the values of P, M, T and alpha
  (the magnetoelectric tensor) that the group leaves invariant: 0 when it
  forbids the property. With --format the same columns, named number,
  symbol, kind, schoenflies, order, polarization, magnetization,
  toroidalMoment and magnetoelectric; with --json one object a line with
  these fields.

Space groups (the 530 settings of the 230 types, from spglib's database)
  --space-group G  a space group: its number 1 to 230 (the standard setting,
                   the first of the type), hall:N for spglib's Hall number N
                   = 1 to 530, or its Hermann-Mauguin symbol in any setting:
                   short (Pm-3m, Pbnm), spaced (P m -3 m) or full (P 4/m -3
                   2/m, P 1 21/c 1), 21 or 2_1 for a screw axis, with :choice
                   for an origin or axes (Fd-3m:2, R-3m:R); alone it lists the
                   t-subgroups of G, "all" those of every standard setting
  --subgroup F     with --space-group: the descent G > F, F named as G is
  --transformation P;p
                   F's setting in G's basis as International Tables write it,
                   a-b,a+b,2c;0,0,1/2: F's basis vectors in G's, then the
                   origin of F's setting in G's coordinates (default
                   a,b,c;0,0,0); det P > 0
  --structures PARENT CHILD
                   the descent of two crystal structures, each a JSON file
                   {"lattice": rows in Angstrom, "positions": fractional,
                   "numbers": atomic numbers} in one Cartesian frame, the
                   child's lattice a supercell of the parent's
  --symprec S      spglib's tolerance for the structures, in Angstrom (default
                   0.001); the child's lattice and operations are read as the
                   parent's within 2 S. The one tolerance of these outputs
  --json           the descent as one JSON object; the t-subgroups as JSON
                   Lines; --format tsv or csv the states or the t-subgroups as
                   a table for programs; --classes only the first t-subgroup
                   of each class of conjugate subgroups
  A descent gives the index [G:F] = orientation states [P_G:P_F] x lattice
  index [T_G:T_F]; the intermediate group Z = F T_G; the domain states S(i) =
  g_i S(1), each with its representative g_i (a triplet in G's basis) and its
  stabiliser g_i F g_i^-1 (type, Hall number and the transformation that
  rebuilds it exactly from that setting), grouped by orientation state; the
  classes of pairs (S(1), S(j)), ferroic or antiphase with the translation
  tau, S(j) = tau S(1); and the point descent P_G > P_F of the catalogue, in
  the catalogue's orientation of G (none when P_F = P_G). A t-subgroup is
  given for each subgroup K of P_G (K in the catalogue's orientation of G),
  with its type and its transformation from its standard setting, its index,
  and its class of subgroups conjugate in G (* the first of each class, as
  --classes keeps). catalogue/README.md lists the JSON fields;
  docs/physics.md defines everything and works the examples.

Data files and exit codes
  The 20 data files are read from the first of: the folder given with
  --data DIR; the folder named by the environment variable ORVANTIS_DATA; the
  current directory, when it holds any of the 20 files; data/ beside the
  executable (a build tree); <prefix>/share/orvantis (an installed program).
  All 20 are read from that one folder. orvantis looks for them in the same way.
  0            done
  2, 3, 4, 5   a data file cannot be opened (not found, path not found, too
               many open files, access denied or not a regular file)
  64           the command line is wrong, or names a G or an F that the data
               do not list, or a space group, transformation or structure
               that cannot be used (the message says why)
  100          a data file cannot be read, ends before all its values, or a
               symbol file misses a symbol
  106          a data file holds something other than what belongs there: not
               a number where a number belongs, a byte that is not printable
               ASCII in a symbol, or a symbol line longer than its fields
  160          the output cannot be written
  201          a data value lies outside its table, the tables are not those of
               a group, or the data miss a subgroup that an analysis needs (or
               the space-group database is at fault)
  203          out of memory
)HELP";

}  // namespace

// Builds a new string on each call and hands it to the caller by value. The view is copied into a
// std::string first so that + can join the parts. kHelp already ends with a line break, so the
// added "\n" yields one blank line between the help page and the documentation section rather than
// merely ending the last line.
std::string helpText() { return std::string(kHelp) + "\n" + platform::documentationHelp(); }

}  // namespace orv::catalogue
