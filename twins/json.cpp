// The JSON of one crystal's twin laws: compact, keys in a fixed order, exact matrices
// (integers as numbers, fractions as "p/q").
#include <charconv>
#include <cmath>
#include <cstdio>

#include "catalogue/json.hpp"
#include "twins/twins.hpp"

namespace orv::twins {

namespace {

void appendVector(std::string& out, const twin::Vec3& v) {
    out += '[';
    for (int i = 0; i < 3; ++i) {
        if (i > 0) out += ',';
        out += std::to_string(v[i]);
    }
    out += ']';
}

void appendMatrix(std::string& out, const twin::RMat3& m) {
    out += '[';
    for (int i = 0; i < 3; ++i) {
        if (i > 0) out += ',';
        out += '[';
        for (int j = 0; j < 3; ++j) {
            if (j > 0) out += ',';
            if (m[i][j].denominator() == 1) {
                out += std::to_string(m[i][j].numerator());
            } else {
                out += '"';
                out += m[i][j].text();
                out += '"';
            }
        }
        out += ']';
    }
    out += ']';
}

}  // namespace

std::string numberText(double x) {
    char text[64];
    const auto r = std::to_chars(text, text + sizeof text, x);
    return std::string(text, r.ptr);
}

std::string obliquityText(double degrees) {
    const long long n = twin::writtenObliquity(degrees);
    char text[64];
    std::snprintf(text, sizeof text, "%lld.%04lld", n / 10000, n % 10000);
    std::string s = text;
    while (s.back() == '0') s.pop_back();
    if (s.back() == '.') s.pop_back();
    return s;
}

void appendJson(const twin::TwinLaws& laws, std::string& out) {
    const twin::UnitCell& c = laws.cell;
    out += "{\"cell\":[";
    const double cell[6] = {c.a, c.b, c.c, c.alpha, c.beta, c.gamma};
    for (int i = 0; i < 6; ++i) {
        if (i > 0) out += ',';
        out += numberText(cell[i]);
    }
    out += "],\"spaceGroup\":{\"number\":";
    out += std::to_string(laws.number);
    out += ",\"hall\":";
    out += std::to_string(laws.hall);
    out += ",\"symbol\":";
    catalogue::json::appendString(out, laws.symbol);
    out += "},\"maxObliquity\":";
    out += numberText(laws.maxObliquity);
    out += ",\"latticeGroup\":{\"symbol\":";
    catalogue::json::appendString(out, laws.latticeSymbol);
    out += ",\"order\":";
    out += std::to_string(laws.latticeOrder);
    out += "},\"twinLaws\":[";
    for (std::size_t k = 0; k < laws.laws.size(); ++k) {
        const twin::TwinLaw& w = laws.laws[k];
        if (k > 0) out += ',';
        out += "{\"hkl\":";
        catalogue::json::appendString(out, w.representative().hkl);
        out += ",\"operators\":[";
        for (std::size_t i = 0; i < w.operators.size(); ++i) {
            if (i > 0) out += ',';
            catalogue::json::appendString(out, w.operators[i].hkl);
        }
        out += "],\"matrix\":";
        appendMatrix(out, w.representative().onIndices);
        out += ",\"obliquity\":";
        out += obliquityText(w.obliquity);
        out += ",\"kind\":";
        catalogue::json::appendString(out, twin::twinKindName(w.kind));
        out += ",\"axis\":";
        appendVector(out, w.axis);
        out += ",\"plane\":";
        appendVector(out, w.plane);
        out += ",\"shelx\":";
        catalogue::json::appendString(out, w.shelx);
        out += '}';
    }
    out += "]}";
}

void appendErrorJson(std::string_view message, int line, std::string& out) {
    out += "{\"error\":";
    catalogue::json::appendString(out, message);
    out += ",\"line\":";
    out += std::to_string(line);
    out += '}';
}

}  // namespace orv::twins
