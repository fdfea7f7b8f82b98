/*
 * Appends magnetic analyses to a caller's string as JSON, one object and a line end per call. The
 * text is built by hand, so every brace and comma depends on the order of the appends: some
 * helpers write a leading comma and can only follow an earlier key. Shared pieces such as strings,
 * symbols, vectors and walls come from the json helpers, while integers and booleans have small
 * local writers.
 */
#include "frontend/magnetic_json.hpp"

#include <charconv>

#include "frontend/json.hpp"

namespace orv::frontend {

namespace {

using namespace ferroic;

// An integer, without a string of its own: the JSON holds some hundred thousand.
void appendInt(std::string& out, long v) {
    // A 64-bit long needs at most 20 characters with its sign, so to_chars cannot run out of room
    // and its error code is not checked.
    char digits[24];
    const auto end = std::to_chars(digits, digits + sizeof digits, v).ptr;
    out.append(digits, end);
}

// Starts with a comma, so it must follow another key of the same object. The key is written as it
// stands, without escaping.
void appendBool(std::string& out, std::string_view key, bool value) {
    out += ",\"";
    out += key;
    out += "\":";
    out += value ? "true" : "false";
}

// [R, theta].
void appendElement(std::string& out, MagneticElement x) {
    out += '[';
    appendInt(out, x.e.value());
    // The second entry is -1 with time reversal and 1 without: element 5 gives [5,-1] or [5,1].
    out += x.timeReversed() ? ",-1]" : ",1]";
}

}  // namespace

void appendMagneticJsonLine(const Tables& t, const MagneticDescentAnalysis& a, std::string& out) {
    const MagneticDescent& d = a.descent;
    const MagneticFerroicProperties& p = a.ferroic;
    // A reference into what magneticTypeOf returns; it supplies both the type's symbol and its
    // number below.
    const MagneticType& type = magneticTypeOf(t, d.g, d.f);
    out += "{\"group\":{\"number\":" + std::to_string(d.g.value());
    json::appendSymbols(out, greySymbol(t, d.g, Notation::International), greySymbol(t, d.g, Notation::Schoenflies));
    out += "},\"subgroup\":{";
    // appendSymbols writes a leading comma.
    std::string symbols;
    json::appendSymbols(symbols, magneticSymbol(t, d.g, d.f, Notation::International),
                        magneticSymbol(t, d.g, d.f, Notation::Schoenflies));
    // Copying from index 1 drops that comma, because the symbols are the first keys of the
    // subgroup object.
    out.append(symbols, 1);
    out += ",\"type\":";
    json::appendString(out, magneticTypeSymbol(t, type, Notation::International));
    out += ",\"number\":";
    json::appendString(out, magneticTypeNumber(type));
    out += ",\"kind\":";
    json::appendString(out, magneticKindName(d.f.kind));
    out += ",\"elements\":[";
    bool first = true;
    for (MagneticElement x : d.f.elements) {
        if (!first) out += ',';
        first = false;
        appendElement(out, x);
    }
    out += "]},\"index\":" + std::to_string(d.stateCount) + ",\"states\":";
    // The states are numbered from 1, so i is both the number written and the StateNo looked up.
    json::appendList(out, 1, d.stateCount, [&](int i) {
        out += "{\"number\":";
        appendInt(out, i);
        out += ",\"representative\":";
        appendElement(out, d.rep(StateNo{i}));
        out += '}';
    });
    out += ",\"classes\":[";
    for (std::size_t x = 0; x < d.classes.size(); ++x) {
        // p.pairs runs parallel to d.classes: entry x describes the pair belonging to class x, so
        // both must keep the same order and length.
        const MagneticFerroicPair& pair = p.pairs[x];
        if (x > 0) out += ',';
        out += "{\"representative\":" + std::to_string(d.classes[x].j.value()) +
               ",\"size\":" + std::to_string(d.classes[x].size()) + ",\"differs\":";
        json::appendDiffers(out, pair.differs, kMagneticTensors, magneticTensorName);
        // These three flags come after "differs", so the comma appendBool puts first is always in
        // place.
        appendBool(out, "ferroelectric", pair.ferroelectric);
        appendBool(out, "ferromagnetic", pair.ferromagnetic);
        appendBool(out, "ferroelastic", pair.ferroelastic);
        out += ",\"walls\":";
        json::appendWalls(out, pair.walls);
        out += '}';
    }
    out += "],\"ferroic\":{\"species\":{\"symbol\":";
    json::appendString(out, p.species.symbol);
    out += ",\"number\":" + std::to_string(p.species.number);
    appendBool(out, "aizu", p.species.aizu);
    out += "},\"tensors\":[";
    for (std::size_t k = 0; k < p.tensors.size(); ++k) {
        const MagneticFerroicTensor& x = p.tensors[k];
        if (k > 0) out += ',';
        out += "{\"tensor\":";
        json::appendString(out, magneticTensorName(x.tensor));
        out +=
            ",\"dimension\":" + std::to_string(x.dimension) + ",\"states\":" + std::to_string(x.states) + ",\"kind\":";
        json::appendString(out, distinctionName(x.kind));
        out += '}';
    }
    out += "],\"magnetization\":";
    json::appendList(out, 1, d.stateCount, [&](int i) {
        // An empty magnetization still gives one null for each state, so the array has stateCount
        // entries either way: with two states, [null,null].
        if (p.magnetization.empty()) {
            out += "null";
        } else {
            // State i is stored at index i - 1.
            json::appendVector(out, p.magnetization[static_cast<std::size_t>(i - 1)]);
        }
    });
    // Closes the ferroic object and then the whole one.
    out += "}}\n";
}

void appendMagneticGroupJsonLine(const Tables& t, const MagneticPointGroup& g, std::string& out) {
    out += "{\"number\":";
    json::appendString(out, magneticTypeNumber(*g.type));
    out += ",\"symbol\":";
    json::appendString(out, magneticTypeSymbol(t, *g.type, Notation::International));
    out += ",\"kind\":";
    json::appendString(out, magneticKindName(g.type->kind));
    out += ",\"schoenflies\":";
    json::appendString(out, magneticTypeSymbol(t, *g.type, Notation::Schoenflies));
    out += ",\"order\":" + std::to_string(g.order);
    // The tensor names serve as keys and their dimensions as values, in the order of this list;
    // changing it changes the order of the keys.
    for (MagneticTensor x : {MagneticTensor::Polarization, MagneticTensor::Magnetization,
                             MagneticTensor::ToroidalMoment, MagneticTensor::Magnetoelectric}) {
        out += ",\"";
        out += magneticTensorName(x);
        out += "\":" + std::to_string(g.dimension(x));
    }
    out += "}\n";
}

}  // namespace orv::frontend
