// Finding point groups and subgroups by what a user types: a number, or a symbol in either
// notation, for a subgroup oriented ("4z mx mxy", "C4v(z,x)") or only its type ("4mm", "C4v").
// The catalogue's --group and --subgroup and the Python module read their arguments with these,
// so that one text means one thing in both.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "tables/tables.hpp"

namespace orv::frontend {

// The text without the blanks (spaces, tabs, line ends) around it.
std::string_view withoutSurroundingBlanks(std::string_view text);

// G by its symbol in either notation ("m-3m", "Oh"), by an older or a full Hermann-Mauguin
// symbol ("m3m", "4/m -3 2/m"), or by the oriented symbol of a group of either family
// ("4z/mz mx mxy"), which names the point group of its type; blanks around the symbol do not
// count. Invalid when none.
PointGroupNo pointGroupBySymbol(const Tables& t, std::string_view symbol);

// The point-group type of a subgroup of the family.
PointGroupNo typeOf(const Tables& t, Family f, FamilySubgroupNo s);

// The subgroups of G's list that a value names: one by its position in the list, the one with
// an oriented symbol, or else every one whose type has that symbol (then `type` is that type).
struct SubgroupChoice {
    enum class By { Nothing, Position, Oriented, Type };
    By by = By::Nothing;
    PointGroupNo type;                    // when by == Type
    std::vector<ListPosition> positions;  // in G's list order; empty when G lists none of the type
};
// By a symbol alone, as pointGroupBySymbol reads it for the type.
SubgroupChoice subgroupsBySymbol(const Tables& t, PointGroupNo g, std::string_view symbol);

// A number as a user writes one: "No.32" (or "no. 32") is a number whatever follows, while
// "32" is a number when it is in range, and otherwise looked up as a symbol. Both front ends
// read text so; the Python module reads an int as a number too.
struct NumberText {
    bool present = false;  // the text is digits, or "No." and digits
    bool marked = false;   // "No.": a number by every reading
    long value = 0;        // beyond every range when the digits are too many
};
NumberText numberText(std::string_view text);

// G as a user's text names it: a whole number 1 to 32 is G's number in International Tables,
// anything else a symbol (pointGroupBySymbol). A text that is both ("32": m-3m, No. 32, and the
// point group 32, D3) is read as the number, and `asSymbol` is the other reading.
struct PointGroupReading {
    PointGroupNo g;         // invalid when the text names none
    NumberText number;      // read as a number when `number.present` and in range
    PointGroupNo asSymbol;  // for a bare number: the other point group its digits name as a symbol
};
PointGroupReading readPointGroup(const Tables& t, std::string_view text);

// F as a user's text names it in G's list: a whole number 1 to numSub(G) is its position,
// anything else a symbol (subgroupsBySymbol). For a bare number, `asSymbol` is what the digits
// name as a symbol when that is other subgroups of G's list ("23": position 23, or the 23).
struct SubgroupReading {
    SubgroupChoice choice;
    NumberText number;
    SubgroupChoice asSymbol;
};
SubgroupReading readSubgroups(const Tables& t, PointGroupNo g, std::string_view text);

// What a note says when a number was read as one though it is also a symbol: how it was read
// ("point group No. 32 (m-3m)"), the spelling that keeps that reading ("No.32"), the other
// reading ("the point group 32 (D3)") and a spelling of it that cannot be mistaken (the
// Schoenflies symbol, "D3", which never begins with a digit). Empty when there is no other
// reading.
struct ReadingNote {
    std::string readAs;
    std::string numberSpelling;
    std::string otherReading;
    std::string symbolSpelling;
    bool empty() const { return otherReading.empty(); }
};
ReadingNote readingNote(const Tables& t, const PointGroupReading& r);
ReadingNote readingNote(const Tables& t, PointGroupNo g, const SubgroupReading& r);

// The symbol closest to a text that names nothing, for "did you mean": the candidates are the
// symbols pointGroupBySymbol takes (for subgroupsBySymbol: the oriented symbols of G's list and
// the point-group types), compared by edit distance with letter case not counted. "" when none
// is close: at most two edits, and fewer than half the text's length.
std::string closestPointGroupSymbol(const Tables& t, std::string_view text);
std::string closestSubgroupSymbol(const Tables& t, PointGroupNo g, std::string_view text);

// True when the listed subgroups at these positions are all conjugate in G.
bool allConjugate(const Tables& t, PointGroupNo g, std::span<const ListPosition> positions);
// The positions grouped by conjugacy in G: each class in the order of its first member.
std::vector<std::vector<ListPosition>> conjugacyClasses(const Tables& t, PointGroupNo g,
                                                        std::span<const ListPosition> positions);

// Descents readers know, for a message that asks them to choose among the classes of a type:
// "orthorhombic BaTiO3 and KNbO3 (P along [1 1 0]) are 2xy mx-y mz" for m-3m and mm2; "" when
// none is known or the data do not list it.
std::string knownExample(const Tables& t, PointGroupNo g, PointGroupNo type);

// For messages: "4z mx mxy, 4x my myz" (the subgroups at these positions) and "m-3, 432, ..."
// (the types of the subgroups that G lists, each once, in the order of the point-group numbers).
std::string orientedSymbols(const Tables& t, PointGroupNo g, std::span<const ListPosition> positions, Notation n);
std::string typesListed(const Tables& t, PointGroupNo g, Notation n);

}  // namespace orv::frontend
