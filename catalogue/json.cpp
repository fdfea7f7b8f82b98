// JSON Lines: one object per descent with everything options 1 to 5 show.
#include "catalogue/json.hpp"

#include <cstdio>

#include "catalogue/catalogue.hpp"

namespace orv::catalogue {

namespace json {

void appendString(std::string& out, std::string_view s) {
    out += '"';
    // The control-character test casts to unsigned char because a byte such as 0xC3 is negative
    // where char is signed, and would then compare below 0x20 and be escaped wrongly.
    for (char c : s) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (static_cast<unsigned char>(c) < 0x20) {
            char esc[8];
            std::snprintf(esc, sizeof esc, "\\u%04x", static_cast<unsigned char>(c));
            out += esc;
        } else {
            out += c;
        }
    }
    out += '"';
}

// Starts with a comma and leaves the object open, so the caller must already have written a member
// and must add the closing brace itself.
void appendSymbols(std::string& out, std::string_view international, std::string_view schoenflies) {
    out += ",\"international\":";
    appendString(out, international);
    out += ",\"schoenflies\":";
    appendString(out, schoenflies);
}

void appendElement(std::string& out, const Tables& t, Family f, ElementNo e) {
    out += "{\"number\":";
    out += std::to_string(e.value());
    appendSymbols(out, trimmed(t.symbol(f, Notation::International, e)), trimmed(t.symbol(f, Notation::Schoenflies, e)));
    out += '}';
}

// The value of s numbers the subgroup within G's family, while "position" is its place in G's own
// list, so the two numbers may differ.
void appendSubgroup(std::string& out, const Tables& t, PointGroupNo g, FamilySubgroupNo s) {
    const Family f = t.family(g);
    out += "{\"isG\":false,\"subgroup\":";
    out += std::to_string(s.value());
    out += ",\"position\":";
    out += std::to_string(t.listPosition(g, s).value());
    out += ",\"order\":";
    out += std::to_string(t.order(f, s));
    appendSymbols(out, trimmed(t.symbol(f, Notation::International, s)), trimmed(t.symbol(f, Notation::Schoenflies, s)));
    out += '}';
}

// Has the same keys in the same order as appendSubgroup, with null for the two numbers that G
// itself lacks. A reader can thus take either object for J or K and branch on "isG".
void appendG(std::string& out, const Tables& t, PointGroupNo g) {
    out += "{\"isG\":true,\"subgroup\":null,\"position\":null,\"order\":";
    out += std::to_string(t.order(g));
    appendSymbols(out, trimmed(t.symbol(Notation::International, g)), trimmed(t.symbol(Notation::Schoenflies, g)));
    out += '}';
}

// The member group.sub is read only when isG is false.
void appendGroup(std::string& out, const Tables& t, PointGroupNo g, const GroupOfG& group) {
    if (group.isG) {
        appendG(out, t, g);
    } else {
        appendSubgroup(out, t, g, group.sub);
    }
}

}  // namespace json

// Appends to out without clearing it, and ends with a newline so that successive calls give one
// object a line. Members after the first bring their own leading comma.
void appendJsonLine(const Tables& t, const Descent& d, std::string& out) {
    using namespace json;
    auto number = [&out](long v) { out += std::to_string(v); };
    const Family f = d.family;

    out += "{\"G\":{\"number\":";
    number(d.g.value());
    out += ",\"family\":";
    number(static_cast<int>(f));
    out += ",\"order\":";
    number(t.order(d.g));
    appendSymbols(out, trimmed(t.symbol(Notation::International, d.g)), trimmed(t.symbol(Notation::Schoenflies, d.g)));
    out += "},\"F\":";
    appendSubgroup(out, t, d.g, d.famF);
    out += ",\"index\":";
    number(d.stateCount);
    out += ",\"sameSymmetryStates\":";
    number(statesWithSymmetryOfF(d));
    out += ",\"classCount\":";
    number(d.classCount());

    out += ",\"cosets\":";
    // The bounds of appendList are inclusive. Cosets and the places k within a coset both count
    // from 1.
    appendList(out, 1, d.stateCount, [&](int c) {
        appendList(out, 1, d.orderF, [&](int k) { number(d.coset(StateNo{c}, k).value()); });
    });

    // A double coset ends at a coset followed by a rule.
    out += ",\"doubleCosets\":[";
    // True while the array of a double coset still lacks its closing bracket. With four states and
    // separators after cosets 1 and 3 the loop writes [[1],[2,3],[4]].
    bool open = false;
    for (int c = 1; c <= d.stateCount; ++c) {
        if (!open) {
            if (c > 1) out += ',';
            out += '[';
            open = true;
        } else {
            out += ',';
        }
        number(c);
        // The last coset closes its array whatever its separator says, which keeps the brackets
        // balanced.
        if (d.separatorAfter(StateNo{c}) != CosetSeparator::SameDoubleCoset || c == d.stateCount) {
            out += ']';
            open = false;
        }
    }
    out += ']';

    out += ",\"states\":";
    appendList(out, 1, d.stateCount, [&](int i) {
        out += "{\"i\":";
        number(i);
        out += ",\"g\":";
        appendElement(out, t, f, d.rep(StateNo{i}));
        out += ",\"stabiliser\":";
        appendSubgroup(out, t, d.g, d.stabiliserOf(StateNo{i}));
        out += '}';
    });

    out += ",\"permutations\":";
    // One entry for each position in G; the i-th number of "images" is the state to which the
    // element takes S(i).
    appendList(out, 1, t.order(d.g), [&](int e) {
        out += "{\"element\":";
        appendElement(out, t, f, t.element(d.g, PositionInG{e}));
        out += ",\"images\":";
        appendList(out, 1, d.stateCount, [&](int i) { number(d.image(PositionInG{e}, StateNo{i}).value()); });
        out += '}';
    });

    out += ",\"classes\":";
    // The trivial class is not stored in d.classes, so x = 0 stands for it and x >= 1 reads index
    // x - 1 of classes and twinLaws. Two stored classes give x = 0, 1, 2, written as classes 1, 2,
    // 3.
    appendList(out, 0, static_cast<int>(d.classes.size()), [&](int x) {
        out += "{\"class\":";
        number(x + 1);
        out += ",\"trivial\":";
        out += x == 0 ? "true" : "false";
        out += ",\"j\":";
        number(x == 0 ? 1 : d.classes[x - 1].j.value());
        out += ",\"pairs\":";
        // The trivial class pairs each state with itself: (1,1), (2,2) and so on.
        if (x == 0) {
            appendList(out, 1, d.stateCount, [&](int p) {
                out += '[';
                number(p);
                out += ',';
                number(p);
                out += ']';
            });
        } else {
            const auto pairs = d.pairsOf(d.classes[x - 1]);
            // The size is cast before 1 is taken off, so an empty list gives the bound -1 and not
            // a huge unsigned number.
            appendList(out, 0, static_cast<int>(pairs.size()) - 1, [&](int p) {
                out += '[';
                number(pairs[p].first.value());
                out += ',';
                number(pairs[p].second.value());
                out += ']';
            });
        }
        // The trivial class has no twin law, so its object ends after "pairs" and lacks the keys
        // written here.
        if (x > 0) {
            const TwinLaw& law = d.twinLaws[x - 1];
            out += ",\"F1j\":";
            appendSubgroup(out, t, d.g, law.fij);
            out += ",\"exchanging\":";
            // Without an element that exchanges the two states there is no J either, so both keys
            // are null and law.J is not read.
            if (!law.exchanging.valid()) {
                out += "null,\"J\":null";
            } else {
                appendElement(out, t, f, t.element(d.g, law.exchanging));
                out += ",\"J\":";
                appendGroup(out, t, d.g, law.J);
            }
            out += ",\"g\":";
            appendElement(out, t, f, d.rep(law.j));
            out += ",\"K\":";
            appendGroup(out, t, d.g, law.K);
        }
        out += '}';
    });
    out += "}\n";
}

}  // namespace orv::catalogue
