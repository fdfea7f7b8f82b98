// JSON Lines: one object per descent with everything options 1 to 5 show, and its ferroic
// properties; one object per element of a family.
#include "frontend/json.hpp"

#include <cstdio>

#include "analysis/element_geometry.hpp"
#include "analysis/element_order.hpp"
#include "analysis/polarization.hpp"
#include "tables/operations.hpp"

namespace orv::frontend {

namespace json {

void appendString(std::string& out, std::string_view s) {
    out += '"';
    for (char c : s) {
        if (c == '"' || c == '\\') {
            out += '\\';
            // Bytes from 0x80 up pass through unchanged, which keeps UTF-8 text whole. The cast
            // matters where char is signed: without it those bytes would be negative and would be
            // taken for control characters.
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

// Begins with a comma, so it can only follow a field already written in an open object.
void appendSymbols(std::string& out, std::string_view international, std::string_view schoenflies) {
    out += ",\"international\":";
    appendString(out, international);
    out += ",\"schoenflies\":";
    appendString(out, schoenflies);
}

void appendElement(std::string& out, const Tables& t, Family f, ElementNo e) {
    out += "{\"number\":";
    out += std::to_string(e.value());
    appendSymbols(out, trimmed(t.symbol(f, Notation::International, e)),
                  trimmed(t.symbol(f, Notation::Schoenflies, e)));
    out += '}';
}

// "subgroup" is the number within the family and "position" the place in the list of G, so the
// second depends on g while the first does not.
void appendSubgroup(std::string& out, const Tables& t, PointGroupNo g, FamilySubgroupNo s) {
    const Family f = t.family(g);
    out += "{\"isG\":false,\"subgroup\":";
    out += std::to_string(s.value());
    out += ",\"position\":";
    out += std::to_string(t.listPosition(g, s).value());
    out += ",\"order\":";
    out += std::to_string(t.order(f, s));
    appendSymbols(out, trimmed(t.symbol(f, Notation::International, s)),
                  trimmed(t.symbol(f, Notation::Schoenflies, s)));
    out += '}';
}

// Has the same keys as appendSubgroup, with null where a number would refer to a list of
// subgroups, so that a reader can take either object and tell them apart by "isG".
void appendG(std::string& out, const Tables& t, PointGroupNo g) {
    out += "{\"isG\":true,\"subgroup\":null,\"position\":null,\"order\":";
    out += std::to_string(t.order(g));
    appendSymbols(out, trimmed(t.symbol(Notation::International, g)), trimmed(t.symbol(Notation::Schoenflies, g)));
    out += '}';
}

void appendGroup(std::string& out, const Tables& t, PointGroupNo g, const GroupOfG& group) {
    // group.sub is read only when the group is not G itself.
    if (group.isG) {
        appendG(out, t, g);
    } else {
        appendSubgroup(out, t, g, group.sub);
    }
}

void appendVector(std::string& out, const ferroic::Vec3& v) {
    out += '[';
    for (std::size_t k = 0; k < v.size(); ++k) {
        if (k > 0) out += ',';
        out += std::to_string(v[k]);
    }
    out += ']';
}

// The value has two shapes: the string "any" for a pair without a strain difference, otherwise an
// array, which is empty when no wall is compatible. A reader has to test the type first.
void appendWalls(std::string& out, const ferroic::PairWalls& walls) {
    if (!walls.ferroelastic) {
        out += "\"any\"";
        return;
    }
    out += '[';
    for (std::size_t k = 0; k < walls.walls.size(); ++k) {
        const ferroic::Wall& w = walls.walls[k];
        if (k > 0) out += ',';
        if (w.kind == ferroic::WallKind::S) {
            out += "{\"kind\":\"S\"";
        } else {
            out += "{\"kind\":\"W\",\"normal\":";
            appendVector(out, w.normal);
        }
        out += ",\"neutral\":";
        // Three outcomes: null when the wall has no verdict on charge, otherwise the verdict. The
        // optional has to be tested before it is dereferenced.
        out += !w.neutral ? "null" : *w.neutral ? "true" : "false";
        out += '}';
    }
    out += ']';
}

}  // namespace json

namespace {

using namespace ferroic;
using json::appendVector;

// The ferroic fields of the representative pair of a class, after its twin law.
void appendFerroicPair(std::string& out, const Tables& t, const Descent& d, const FerroicPair& p) {
    // Every field here starts with a comma, as the object of the class is already open and is
    // closed by appendJsonLine.
    out += ",\"differs\":";
    json::appendDiffers(out, p.differs, kTensors, tensorName);
    out += ",\"ferroelectric\":";
    out += p.ferroelectric ? "true" : "false";
    out += ",\"ferroelastic\":";
    out += p.ferroelastic ? "true" : "false";
    out += ",\"angle\":";
    // Written without quotes, so the text from angleText has to be a JSON value by itself.
    out += p.cosine ? angleText(*p.cosine) : "null";
    out += ",\"twin\":";
    if (p.twin) {
        json::appendString(out, twinKindName(*p.twin));
    } else {
        out += "null";
    }
    out += ",\"walls\":";
    json::appendWalls(out, p.walls);
    // The zone of the neutral walls of a pair that meets along any wall, or null.
    out += ",\"neutralZone\":";
    if (isZero(p.walls.neutralZone)) {
        out += "null";
    } else {
        appendVector(out, p.walls.neutralZone);
    }
    out += ",\"twinOperations\":";
    // An empty list is written as null, not as [], and the function returns at once.
    // "twinOperations" therefore has to stay the last field: one added after the loop would be
    // missing for such pairs.
    if (p.twinOperations.empty()) {
        out += "null";
        return;
    }
    out += '[';
    for (std::size_t k = 0; k < p.twinOperations.size(); ++k) {
        const ElementNo e = p.twinOperations[k];
        if (k > 0) out += ',';
        // The element's fields, then the operation's.
        out += "{\"number\":";
        out += std::to_string(e.value());
        json::appendSymbols(out, trimmed(t.symbol(d.family, Notation::International, e)),
                            trimmed(t.symbol(d.family, Notation::Schoenflies, e)));
        const OperationDescription& op = describe(d.family, e);
        out += ",\"geometry\":";
        json::appendString(out, op.geometryText);
        out += ",\"hkl\":";
        json::appendString(out, op.hkl);
        out += ",\"hklMatrix\":";
        // The bounds given to appendList are the first and the last index, both included, so 0 to
        // 2 writes the three rows, each as an array of its own.
        json::appendList(out, 0, 2, [&](int r) { appendVector(out, op.hklMatrix[static_cast<std::size_t>(r)]); });
        out += ",\"shelxl\":";
        json::appendString(out, op.shelxlTwin);
        out += '}';
    }
    out += ']';
}

void appendFerroic(std::string& out, const Tables& t, const Descent& d, const FerroicProperties& p) {
    out += ",\"ferroic\":{\"species\":{\"symbol\":";
    json::appendString(out, p.species.symbol);
    out += ",\"number\":";
    out += std::to_string(p.species.number);
    out += "},\"tensors\":[";
    for (std::size_t k = 0; k < p.tensors.size(); ++k) {
        const FerroicTensor& x = p.tensors[k];
        if (k > 0) out += ',';
        out += "{\"tensor\":";
        json::appendString(out, tensorName(x.tensor));
        out += ",\"dimension\":";
        out += std::to_string(x.dimension);
        out += ",\"stabiliser\":";
        json::appendGroup(out, t, d.g, x.stabiliser);
        out += ",\"states\":";
        out += std::to_string(x.states);
        out += ",\"kind\":";
        json::appendString(out, distinctionName(x.kind));
        out += '}';
    }
    out += "],\"polarization\":[";
    // The array has one entry for each state in either case: without polarization vectors it is
    // filled with nulls, so entry i - 1 belongs to state i. When the vectors are present there
    // must be stateCount of them.
    for (int i = 1; i <= d.stateCount; ++i) {
        if (i > 1) out += ',';
        if (p.polarization.empty()) {
            out += "null";
        } else {
            appendVector(out, p.polarization[static_cast<std::size_t>(i - 1)]);
        }
    }
    const WallCounts& w = p.wallCounts;
    // The two closing braces end "wallCounts" and "ferroic"; the object of the line stays open for
    // the caller to close.
    out += "],\"wallCounts\":{\"pairs\":" + std::to_string(w.pairs) + ",\"W\":" + std::to_string(w.w) +
           ",\"S\":" + std::to_string(w.s) + ",\"none\":" + std::to_string(w.none) + "}}";
}

}  // namespace

// Appends one complete line to out and leaves what is there already, so several descents can share
// a buffer. The order of the calls is the order of the fields; the helpers that begin with a comma
// rely on a field before them.
void appendJsonLine(const Tables& t, const DescentAnalysis& a, std::string& out) {
    const Descent& d = a.descent;
    const FerroicProperties& ferroic = a.ferroic;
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

    // One inner list for each state, holding the orderF elements of its coset: index 3 with orderF
    // = 4 gives three lists of four numbers. States and places within a coset both count from 1.
    out += ",\"cosets\":";
    appendList(out, 1, d.stateCount,
               [&](int c) { appendList(out, 1, d.orderF, [&](int k) { number(d.coset(StateNo{c}, k).value()); }); });

    out += ",\"doubleCosets\":";
    // The outer and inner vectors count from 0, but the values in them are state numbers from 1,
    // so a value c refers to the c-th list of "cosets".
    const std::vector<std::vector<StateNo>> doubles = doubleCosets(d);
    appendList(out, 0, static_cast<int>(doubles.size()) - 1, [&](int k) {
        const std::vector<StateNo>& cosets = doubles[static_cast<std::size_t>(k)];
        appendList(out, 0, static_cast<int>(cosets.size()) - 1,
                   [&](int c) { number(cosets[static_cast<std::size_t>(c)].value()); });
    });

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
    // Runs over the positions of the elements in G, from 1 to its order; t.element turns each into
    // the element's number in the family, which is what gets written. "images" then lists, for i =
    // 1, 2, ..., the state to which the element takes S(i).
    appendList(out, 1, t.order(d.g), [&](int e) {
        out += "{\"element\":";
        appendElement(out, t, f, t.element(d.g, PositionInG{e}));
        out += ",\"images\":";
        appendList(out, 1, d.stateCount, [&](int i) { number(d.image(PositionInG{e}, StateNo{i}).value()); });
        out += '}';
    });

    out += ",\"classes\":";
    // The upper bound is size(), not size() - 1, because entry 0 is the trivial class, which
    // d.classes does not hold. Entry x > 0 is d.classes[x - 1] and is numbered x + 1: with two
    // classes in d.classes, x runs over 0, 1, 2 and the numbers are 1, 2, 3.
    appendList(out, 0, static_cast<int>(d.classes.size()), [&](int x) {
        out += "{\"class\":";
        number(x + 1);
        out += ",\"trivial\":";
        out += x == 0 ? "true" : "false";
        out += ",\"j\":";
        number(x == 0 ? 1 : d.classes[x - 1].j.value());
        out += ",\"pairs\":";
        if (x == 0) {
            // The trivial class pairs each state with itself: [1,1], [2,2] and so on up to
            // stateCount.
            appendList(out, 1, d.stateCount, [&](int p) {
                out += '[';
                number(p);
                out += ',';
                number(p);
                out += ']';
            });
        } else {
            const auto pairs = d.pairsOf(d.classes[x - 1]);
            appendList(out, 0, static_cast<int>(pairs.size()) - 1, [&](int p) {
                out += '[';
                number(pairs[p].first.value());
                out += ',';
                number(pairs[p].second.value());
                out += ']';
            });
        }
        // The trivial class has no twin law, so these keys are absent from it rather than null.
        // d.classes, d.twinLaws and ferroic.pairs are read with the same index x - 1 and have to
        // keep the same order and length.
        if (x > 0) {
            const TwinLaw& law = d.twinLaws[x - 1];
            out += ",\"F1j\":";
            appendSubgroup(out, t, d.g, law.fij);
            out += ",\"exchanging\":";
            // Without an exchanging element both "exchanging" and "J" are null, and law.J is not
            // read. A valid one is a position in G and is converted to the family's number before
            // it is written.
            if (!law.exchanging.valid()) {
                out += "null,\"J\":null";
            } else {
                appendElement(out, t, f, t.element(d.g, law.exchanging));
                out += ",\"J\":";
                appendGroup(out, t, d.g, law.J);
            }
            out += ",\"g\":";
            // The same representative that "states" gives as "g" for state law.j.
            appendElement(out, t, f, d.rep(law.j));
            out += ",\"K\":";
            appendGroup(out, t, d.g, law.K);
            appendFerroicPair(out, t, d, ferroic.pairs[static_cast<std::size_t>(x - 1)]);
        }
        out += '}';
    });
    // Adds its own leading comma; the brace after it closes the object opened at the start, and
    // the newline ends the record.
    appendFerroic(out, t, d, ferroic);
    out += "}\n";
}

// Needs only a family and one of its elements, no descent, and appends one complete line to out.
void appendElementJsonLine(const Tables& t, Family f, ElementNo e, std::string& out) {
    out += "{\"family\":";
    out += std::to_string(static_cast<int>(f));
    out += ",\"number\":";
    out += std::to_string(e.value());
    json::appendSymbols(out, trimmed(t.symbol(f, Notation::International, e)),
                        trimmed(t.symbol(f, Notation::Schoenflies, e)));
    out += ",\"triplet\":";
    json::appendString(out, tripletOf(f, e));
    out += ",\"matrix\":";
    const IntMatrix& m = operationMatrix(f, e);
    // Row by row: the outer list runs over r, the inner one over c, so the entry in row r and
    // column c is matrix[r][c] for the reader too.
    json::appendList(out, 0, 2,
                     [&](int r) { json::appendList(out, 0, 2, [&](int c) { out += std::to_string(m[r][c]); }); });
    const ferroic::OperationDescription& op = ferroic::describe(f, e);
    out += ",\"kind\":";
    json::appendString(out, ferroic::kindSymbol(op.geometry.kind));
    out += ",\"sense\":";
    out += std::to_string(op.geometry.sense);
    // A zero vector has no direction and is written as null, so a reader never meets [0,0,0] as an
    // axis or a plane.
    auto vector = [&](const ferroic::Vec3& v) {
        if (v == ferroic::Vec3{}) {
            out += "null";
        } else {
            json::appendList(out, 0, 2, [&](int k) { out += std::to_string(v[static_cast<std::size_t>(k)]); });
        }
    };
    out += ",\"axis\":";
    vector(op.geometry.axis);
    out += ",\"plane\":";
    vector(op.geometry.plane);
    out += ",\"geometry\":";
    json::appendString(out, op.geometryText);
    out += ",\"hkl\":";
    json::appendString(out, op.hkl);
    out += ",\"order\":";
    out += std::to_string(elementOrder(t, f, e));
    out += ",\"inverse\":";
    out += std::to_string(t.inverse(f, e).value());
    out += "}\n";
}

}  // namespace orv::frontend
