#include "analysis/tensor_distinction.hpp"

#include <algorithm>

#include "analysis/element_products.hpp"

namespace orv::ferroic {

namespace {

// The index pairs of a symmetric rank-2 tensor, in component order.
constexpr std::array<std::array<int, 2>, 6> kPairs = {{{0, 0}, {1, 1}, {2, 2}, {1, 2}, {0, 2}, {0, 1}}};

// A representation matrix: its non-zero entries, row by row (most entries are zero: for the
// cubic family every matrix is a signed permutation).
struct Entry {
    std::int16_t row;
    std::int16_t column;
    Int value;
};
using RepMatrix = std::vector<Entry>;

// The action of A on the symmetric rank-2 components (contravariant): the image of the basis
// tensor (a,b) has the coefficient A_ja A_kb + A_jb A_ka on the basis tensor (j,k) when a != b,
// and A_ja A_ka when a = b.
std::array<std::array<Int, 6>, 6> symmetricSquare(const Mat3& m) {
    std::array<std::array<Int, 6>, 6> s{};
    for (int p = 0; p < 6; ++p) {
        const int j = kPairs[p][0], k = kPairs[p][1];
        for (int q = 0; q < 6; ++q) {
            const int a = kPairs[q][0], b = kPairs[q][1];
            s[p][q] = a == b ? m[j][a] * m[k][a] : m[j][a] * m[k][b] + m[j][b] * m[k][a];
        }
    }
    return s;
}

std::vector<Int> denseRepresentation(Tensor t, Family f, ElementNo e) {
    const Mat3& w = matrixOf(f, e);
    const int n = componentCount(t);
    std::vector<Int> r(static_cast<std::size_t>(n * n));
    switch (t) {
        case Tensor::Polarization:
            for (int i = 0; i < 3; ++i)
                for (int j = 0; j < 3; ++j) r[i * 3 + j] = w[i][j];
            break;
        case Tensor::Strain: {
            // Covariant: E' = W^-T E W^-1, the contravariant action of W^-T.
            const auto s = symmetricSquare(transpose(matrixOf(f, inverse(f, e))));
            for (int p = 0; p < 6; ++p)
                for (int q = 0; q < 6; ++q) r[p * 6 + q] = s[p][q];
            break;
        }
        case Tensor::Piezoelectric: {
            const auto s = symmetricSquare(w);
            for (int i = 0; i < 3; ++i)
                for (int p = 0; p < 6; ++p)
                    for (int a = 0; a < 3; ++a)
                        for (int q = 0; q < 6; ++q) r[(i * 6 + p) * 18 + a * 6 + q] = w[i][a] * s[p][q];
            break;
        }
        case Tensor::OpticalActivity: {
            // Axial: an improper operation changes the sign.
            const Int sign = determinant(w);
            const auto s = symmetricSquare(w);
            for (int p = 0; p < 6; ++p)
                for (int q = 0; q < 6; ++q) r[p * 6 + q] = sign * s[p][q];
            break;
        }
    }
    return r;
}

RepMatrix representation(Tensor t, Family f, ElementNo e) {
    const std::vector<Int> dense = denseRepresentation(t, f, e);
    const int n = componentCount(t);
    RepMatrix r;
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j)
            if (dense[i * n + j] != 0)
                r.push_back({static_cast<std::int16_t>(i), static_cast<std::int16_t>(j), dense[i * n + j]});
    return r;
}

// The representation matrices of every element of a family, made once.
const std::vector<RepMatrix>& representations(Tensor t, Family f) {
    auto build = [](Tensor t, Family f) {
        std::vector<RepMatrix> all;
        for (int e = 1; e <= elementCount(f); ++e) all.push_back(representation(t, f, ElementNo{e}));
        return all;
    };
    static const std::array<std::array<std::vector<RepMatrix>, 2>, 4> cache = [&] {
        std::array<std::array<std::vector<RepMatrix>, 2>, 4> c;
        for (Tensor t : kTensors) {
            c[static_cast<int>(t)][0] = build(t, Family::Cubic);
            c[static_cast<int>(t)][1] = build(t, Family::Hexagonal);
        }
        return c;
    }();
    return cache[static_cast<int>(t)][f == Family::Cubic ? 0 : 1];
}

Components times(const RepMatrix& r, const Components& v) {
    Components out(v.size(), 0);
    for (const Entry& x : r) out[x.row] = checkedAdd(out[x.row], checkedMul(x.value, v[x.column]));
    return out;
}

// Row by row (the entries are in row order), with no scratch vector.
bool fixes(const RepMatrix& r, const Components& v) {
    std::size_t k = 0;
    for (std::size_t row = 0; row < v.size(); ++row) {
        Int s = 0;
        for (; k < r.size() && static_cast<std::size_t>(r[k].row) == row; ++k)
            s = checkedAdd(s, checkedMul(r[k].value, v[r[k].column]));
        if (s != v[row]) return false;
    }
    return true;
}

}  // namespace

std::string_view tensorName(Tensor t) {
    switch (t) {
        case Tensor::Polarization: return "polarization";
        case Tensor::Strain: return "strain";
        case Tensor::Piezoelectric: return "piezoelectric";
        case Tensor::OpticalActivity: return "opticalActivity";
    }
    return "";
}

std::string_view tensorSymbol(Tensor t) {
    switch (t) {
        case Tensor::Polarization: return "P";
        case Tensor::Strain: return "e";
        case Tensor::Piezoelectric: return "d";
        case Tensor::OpticalActivity: return "g";
    }
    return "";
}

std::string_view tensorWords(Tensor t) {
    switch (t) {
        case Tensor::Polarization: return "polarization";
        case Tensor::Strain: return "strain";
        case Tensor::Piezoelectric: return "piezoelectric";
        case Tensor::OpticalActivity: return "optical activity";
    }
    return "";
}

std::string_view ferroicName(Tensor t) {
    switch (t) {
        case Tensor::Polarization: return "ferroelectric";
        case Tensor::Strain: return "ferroelastic";
        case Tensor::Piezoelectric:
        case Tensor::OpticalActivity: return "";
    }
    return "";
}

int componentCount(Tensor t) {
    switch (t) {
        case Tensor::Polarization: return 3;
        case Tensor::Strain: return 6;
        case Tensor::Piezoelectric: return 18;
        case Tensor::OpticalActivity: return 6;
    }
    return 0;
}

std::string_view distinctionName(Distinction d) {
    switch (d) {
        case Distinction::Full: return "full";
        case Distinction::Partial: return "partial";
        case Distinction::Non: return "non";
    }
    return "";
}

std::vector<Components> invariantBasis(Tensor t, Family f, ElementSet h) {
    const std::vector<RepMatrix>& rep = representations(t, f);
    const int n = componentCount(t);
    // V^H(T) is the image of the sum of the representation matrices over H (the average over
    // H up to the factor 1/|H|, which changes no image): its columns span it.
    std::vector<IntVector> columns(static_cast<std::size_t>(n), IntVector(static_cast<std::size_t>(n), 0));
    for (ElementNo e : h)
        for (const Entry& x : rep[e.value() - 1])
            columns[x.column][x.row] = checkedAdd(columns[x.column][x.row], x.value);
    return rowSpaceBasis(std::move(columns));
}

TensorDistinction distinguish(const GroupPair& d, Tensor t) {
    const std::vector<RepMatrix>& rep = representations(t, d.family);
    TensorDistinction out;
    out.tensor = t;
    out.basis = invariantBasis(t, d.family, d.f);
    out.dimension = static_cast<int>(out.basis.size());
    // G_T is a union of left cosets gF (F fixes V^F(T)): one element decides for its coset.
    out.stabiliser = d.f;
    for (ElementSet rest = d.g - d.f; !rest.empty();) {
        const ElementNo g = rest.first();
        const ElementSet coset = leftCoset(d.family, g, d.f);
        rest = rest - coset;
        const bool fixesAll = std::all_of(out.basis.begin(), out.basis.end(),
                                          [&](const Components& b) { return fixes(rep[g.value() - 1], b); });
        if (fixesAll) out.stabiliser |= coset;
    }
    out.states = d.g.size() / out.stabiliser.size();
    out.kind = out.states == 1 ? Distinction::Non : out.states == d.index() ? Distinction::Full : Distinction::Partial;
    return out;
}

namespace {

// The characters of every element of the family, made once.
using Characters = std::array<std::int8_t, kMaxElements>;
const Characters& characters(Tensor t, Family f) {
    using All = std::array<Characters, 4>;
    auto build = [](Family f) {
        All c{};
        for (int n = 1; n <= elementCount(f); ++n) {
            const Mat3& w = matrixOf(f, ElementNo{n});
            const Int t1 = trace(w), t2 = trace(multiply(w, w));
            const Int sym = (t1 * t1 + t2) / 2;
            const std::size_t k = static_cast<std::size_t>(n - 1);
            c[static_cast<std::size_t>(Tensor::Polarization)][k] = static_cast<std::int8_t>(t1);
            c[static_cast<std::size_t>(Tensor::Strain)][k] = static_cast<std::int8_t>(sym);
            c[static_cast<std::size_t>(Tensor::Piezoelectric)][k] = static_cast<std::int8_t>(t1 * sym);
            c[static_cast<std::size_t>(Tensor::OpticalActivity)][k] = static_cast<std::int8_t>(determinant(w) * sym);
        }
        return c;
    };
    static const All cubic = build(Family::Cubic);
    static const All hexagonal = build(Family::Hexagonal);
    return (f == Family::Cubic ? cubic : hexagonal)[static_cast<std::size_t>(t)];
}

}  // namespace

Int character(Tensor t, Family f, ElementNo e) { return characters(t, f)[static_cast<std::size_t>(e.value() - 1)]; }

int invariantDimension(Tensor t, Family f, ElementSet h) {
    const Characters& c = characters(t, f);
    int sum = 0;
    for (ElementNo e : h) sum += c[static_cast<std::size_t>(e.value() - 1)];
    return sum / h.size();
}

std::array<TensorDistinction, 4> distinguishAll(const GroupPair& d) {
    return {distinguish(d, kTensors[0]), distinguish(d, kTensors[1]), distinguish(d, kTensors[2]),
            distinguish(d, kTensors[3])};
}

Components actOn(Tensor t, Family f, ElementNo g, const Components& value) {
    return times(representations(t, f)[g.value() - 1], value);
}

Vec3 asVector(const Components& c) { return {c.at(0), c.at(1), c.at(2)}; }

Mat3 asSymmetricMatrix(const Components& c) {
    Mat3 m{};
    for (int p = 0; p < 6; ++p) {
        const int a = kPairs[p][0], b = kPairs[p][1];
        m[a][b] = m[b][a] = c.at(static_cast<std::size_t>(p));
    }
    return m;
}

}  // namespace orv::ferroic
