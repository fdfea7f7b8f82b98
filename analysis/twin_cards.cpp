/*
 * Turns a 3x3 matrix of exact rationals into text for refinement programs, and words a remark for
 * crystals with several twin laws. Both matrix writers go row by row but format the entries
 * differently: appendTerm keeps fractions exact, while decimal rounds to six places. No state
 * survives between calls.
 */
#include "analysis/twin_cards.hpp"

#include <cstdio>

namespace orv::twin {

namespace {

using ferroic::Rational;

// Writes sign, numerator, letter, then denominator, so -1/2 on h gives -h/2 and 3/2 gives 3h/2.
// The plus sign depends on out already holding a term, so each component must start from an empty
// string.
void appendTerm(std::string& out, const Rational& c, char letter) {
    if (c == Rational(0)) return;
    if (c.sign() < 0) {
        out += '-';
    } else if (!out.empty()) {
        out += '+';
    }
    const ferroic::Int p = c.numerator() < 0 ? -c.numerator() : c.numerator();
    if (p != 1) out += std::to_string(p);
    out += letter;
    if (c.denominator() != 1) {
        out += '/';
        out += std::to_string(c.denominator());
    }
}

std::string decimal(const Rational& r) {
    if (r.denominator() == 1) return std::to_string(r.numerator());
    char text[32];
    std::snprintf(text, sizeof text, "%.6f", r.toDouble());
    // Trimming stops at the decimal point at the latest, so zeros of the integer part survive:
    // 0.500000 becomes 0.5.
    std::string s = text;
    while (s.back() == '0') s.pop_back();
    if (s.back() == '.') s.pop_back();
    return s;
}

}  // namespace

std::string indexTriplet(const ferroic::RMat3& m) {
    static constexpr char kLetters[3] = {'h', 'k', 'l'};
    std::string out;
    for (int j = 0; j < 3; ++j) {
        std::string component;
        for (int i = 0; i < 3; ++i) appendTerm(component, m[j][i], kLetters[i]);
        if (j > 0) out += ',';
        // A row of zeros leaves no terms, yet the triplet still needs three entries.
        out += component.empty() ? "0" : component;
    }
    return out;
}

std::string shelxTwinCard(const ferroic::RMat3& m, int components) {
    std::string out = "TWIN";
    for (const auto& row : m)
        for (const Rational& x : row) {
            out += ' ';
            out += decimal(x);
        }
    out += ' ';
    out += std::to_string(components);
    return out;
}

std::string hklf5Note(int laws) {
    if (laws < 2) return {};
    const std::string n = std::to_string(laws + 1);
    return "a full twin model has " + n + " components, one for each coset (the crystal and its " +
           std::to_string(laws) + " twin laws); one TWIN card describes two of them: refine all " + n +
           " from HKLF 5 data, which list for each reflection the components it overlaps";
}

}  // namespace orv::twin
