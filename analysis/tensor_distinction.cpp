/*
 * Computes how the operations of a point group act on tensor components, and from that which
 * tensor values a subgroup allows and how many domain states a tensor tells apart. Matrices and
 * characters are made once per form, axial flag and family, then looked up by element number.
 * distinguish takes the invariant basis of F, enlarges F by the cosets that leave the basis
 * unchanged, and counts states from the size of the result. The characters give the dimension of
 * an invariant space without building its basis.
 */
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
    // For the 2-fold along z, m = diag(-1, -1, 1): the pair (1,2) gets -1 * 1 + 0 = -1 and changes
    // sign, while (0,1) gets -1 * -1 + 0 = 1 and stays.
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

// The 3 x 3 block (i, a) of a matrix of the form W ⊗ X is W_ia X.
template <std::size_t N>
void tensorProduct(const Mat3& w, const std::array<std::array<Int, N>, N>& x, std::vector<Int>& r) {
    // r must already hold n * n zeros or values to overwrite. Component (i, p) sits at i * N + p,
    // so for N = 6 the pair i = 1, p = 2 is row 8 of 18.
    const std::size_t n = 3 * N;
    for (std::size_t i = 0; i < 3; ++i)
        for (std::size_t p = 0; p < N; ++p)
            for (std::size_t a = 0; a < 3; ++a)
                for (std::size_t q = 0; q < N; ++q) r[(i * N + p) * n + a * N + q] = w[i][a] * x[p][q];
}

// Builds the full n by n matrix, row by row, for one element; representation then keeps only its
// non-zero entries. The covariant case takes the inverse from the element table, so everything
// stays in integers. It differs from the contravariant case only in hexagonal axes, because a
// signed permutation equals its own inverse transpose.
std::vector<Int> denseRepresentation(TensorAction action, Family f, ElementNo e) {
    const Mat3& w = matrixOf(f, e);
    const int n = componentCount(action.form);
    std::vector<Int> r(static_cast<std::size_t>(n * n));
    auto copy = [&](const auto& m) {
        for (int p = 0; p < n; ++p)
            for (int q = 0; q < n; ++q) r[p * n + q] = m[p][q];
    };
    switch (action.form) {
        case TensorForm::Vector: copy(w); break;
        // Covariant: E' = W^-T E W^-1, the contravariant action of W^-T.
        case TensorForm::CovariantSymmetric: copy(symmetricSquare(transpose(matrixOf(f, inverse(f, e))))); break;
        case TensorForm::Symmetric: copy(symmetricSquare(w)); break;
        case TensorForm::VectorSymmetric: tensorProduct(w, symmetricSquare(w), r); break;
        case TensorForm::VectorVector: {
            // tensorProduct takes its second factor as a std::array, so the entries of w are
            // copied into one.
            std::array<std::array<Int, 3>, 3> x{};
            for (int i = 0; i < 3; ++i)
                for (int j = 0; j < 3; ++j) x[i][j] = w[i][j];
            tensorProduct(w, x, r);
            break;
        }
    }
    // Axial: an improper operation changes the sign.
    if (action.axial && determinant(w) < 0)
        for (Int& x : r) x = -x;
    return r;
}

// The loops leave the entries in ascending row order, and fixes depends on that order.
RepMatrix representation(TensorAction action, Family f, ElementNo e) {
    const std::vector<Int> dense = denseRepresentation(action, f, e);
    const int n = componentCount(action.form);
    RepMatrix r;
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j)
            if (dense[i * n + j] != 0)
                r.push_back({static_cast<std::int16_t>(i), static_cast<std::int16_t>(j), dense[i * n + j]});
    return r;
}

// Must equal the number of TensorForm values: the caches cast 0 to 4 to the enumeration and are
// indexed by it.
constexpr int kForms = 5;

// The representation matrices of every element of a family, made once for each form, polar
// and axial.
const std::vector<RepMatrix>& representations(TensorAction action, Family f) {
    using All = std::array<std::array<std::array<std::vector<RepMatrix>, 2>, 2>, kForms>;
    // A function-local static is initialised once, on first use, also when several threads arrive
    // together. Element e is stored at e - 1, since element numbers start at 1.
    static const All cache = [] {
        All c;
        for (int form = 0; form < kForms; ++form)
            for (int axial = 0; axial < 2; ++axial)
                for (int fam = 0; fam < 2; ++fam) {
                    const TensorAction a{static_cast<TensorForm>(form), axial == 1};
                    const Family family = fam == 0 ? Family::Cubic : Family::Hexagonal;
                    for (int e = 1; e <= elementCount(family); ++e)
                        c[form][axial][fam].push_back(representation(a, family, ElementNo{e}));
                }
        return c;
    }();
    return cache[static_cast<std::size_t>(action.form)][action.axial ? 1 : 0][f == Family::Cubic ? 0 : 1];
}

const std::vector<RepMatrix>& representations(Tensor t, Family f) { return representations(actionOf(t), f); }

Components times(const RepMatrix& r, const Components& v) {
    Components out(v.size(), 0);
    for (const Entry& x : r) out[x.row] = checkedAdd(out[x.row], checkedMul(x.value, v[x.column]));
    return out;
}

// Row by row (the entries are in row order), with no scratch vector: sign·r·v = v.
bool fixes(const RepMatrix& r, const Components& v, Int sign = 1) {
    // k passes through the entries once while row advances. A row without entries gives s = 0, so
    // v must be zero there, and the first row that differs ends the test.
    std::size_t k = 0;
    for (std::size_t row = 0; row < v.size(); ++row) {
        Int s = 0;
        for (; k < r.size() && static_cast<std::size_t>(r[k].row) == row; ++k)
            s = checkedAdd(s, checkedMul(r[k].value, v[r[k].column]));
        if (checkedMul(sign, s) != v[row]) return false;
    }
    return true;
}

// The names of each tensor, in the order of the enumeration.
struct TensorNames {
    std::string_view name, symbol, words, ferroic;
};
// namesOf indexes this table with the enumeration value, so a new tensor needs its row at the same
// position. An empty last field means that the tensor has no ferroic name.
constexpr std::array<TensorNames, 4> kTensorNames = {{
    {"polarization", "P", "polarization", "ferroelectric"},
    {"strain", "e", "strain", "ferroelastic"},
    {"piezoelectric", "d", "piezoelectric", ""},
    {"opticalActivity", "g", "optical activity", ""},
}};

const TensorNames& namesOf(Tensor t) { return kTensorNames[static_cast<std::size_t>(t)]; }

}  // namespace

std::string_view tensorName(Tensor t) { return namesOf(t).name; }
std::string_view tensorSymbol(Tensor t) { return namesOf(t).symbol; }
std::string_view tensorWords(Tensor t) { return namesOf(t).words; }
std::string_view ferroicName(Tensor t) { return namesOf(t).ferroic; }

int componentCount(Tensor t) { return componentCount(actionOf(t).form); }

int componentCount(TensorForm f) {
    switch (f) {
        case TensorForm::Vector: return 3;
        case TensorForm::CovariantSymmetric:
        case TensorForm::Symmetric: return 6;
        // Three vector components times six symmetric ones, in the order that tensorProduct lays
        // out.
        case TensorForm::VectorSymmetric: return 18;
        case TensorForm::VectorVector: return 9;
    }
    return 0;
}

TensorAction actionOf(Tensor t) {
    switch (t) {
        case Tensor::Polarization: return {TensorForm::Vector, false};
        case Tensor::Strain: return {TensorForm::CovariantSymmetric, false};
        case Tensor::Piezoelectric: return {TensorForm::VectorSymmetric, false};
        case Tensor::OpticalActivity: return {TensorForm::Symmetric, true};
    }
    return {};
}

std::string_view distinctionName(Distinction d) {
    switch (d) {
        case Distinction::Full: return "full";
        case Distinction::Partial: return "partial";
        case Distinction::Non: return "non";
    }
    return "";
}

// Finds the values that the elements of plus fix and those of minus reverse; plus and minus
// together must form a group, with the signs multiplying as its elements do. For plus = {1} and
// minus = {-1} a polar vector gives 1 - (-1) = 2 on the diagonal, hence the whole space, while a
// polar symmetric tensor gives 1 - 1 = 0 and an empty basis.
std::vector<Components> invariantBasis(TensorAction action, Family f, ElementSet plus, ElementSet minus) {
    const std::vector<RepMatrix>& rep = representations(action, f);
    const int n = componentCount(action.form);
    // V is the image of the sum of the signed representation matrices over the group (the
    // projector onto V up to the factor 1/|H|, which changes no image): its columns span it.
    std::vector<IntVector> columns(static_cast<std::size_t>(n), IntVector(static_cast<std::size_t>(n), 0));
    // The indices are swapped on purpose: each column of the sum is stored as a row, so that
    // rowSpaceBasis returns a basis of the image.
    auto add = [&](ElementSet s, Int sign) {
        for (ElementNo e : s)
            for (const Entry& x : rep[e.value() - 1])
                columns[x.column][x.row] = checkedAdd(columns[x.column][x.row], checkedMul(sign, x.value));
    };
    add(plus, 1);
    add(minus, -1);
    return rowSpaceBasis(std::move(columns));
}

std::vector<Components> invariantBasis(Tensor t, Family f, ElementSet h) {
    return invariantBasis(actionOf(t), f, h, {});
}

Int character(TensorAction action, Family f, ElementNo e) {
    const Mat3& w = matrixOf(f, e);
    // The trace on symmetric pairs is (tr(W)^2 + tr(W^2)) / 2, and the division leaves no
    // remainder. A 4-fold has traces 1 and -1, which gives 0. The covariant form shares the value,
    // because an operation of finite order and its inverse have the same real trace.
    const Int t1 = trace(w), symmetric = (t1 * t1 + trace(multiply(w, w))) / 2;
    Int c = 0;
    switch (action.form) {
        case TensorForm::Vector: c = t1; break;
        case TensorForm::CovariantSymmetric:
        case TensorForm::Symmetric: c = symmetric; break;
        case TensorForm::VectorSymmetric: c = t1 * symmetric; break;
        case TensorForm::VectorVector: c = t1 * t1; break;
    }
    return action.axial ? determinant(w) * c : c;
}

bool fixesAll(TensorAction action, Family f, ElementNo e, Int sign, const std::vector<Components>& values) {
    const RepMatrix& r = representations(action, f)[e.value() - 1];
    // With no values the answer is true: a tensor that must vanish is fixed by each element.
    return std::all_of(values.begin(), values.end(), [&](const Components& v) { return fixes(r, v, sign); });
}

Components actOn(TensorAction action, Family f, ElementNo e, Int sign, const Components& value) {
    Components out = times(representations(action, f)[e.value() - 1], value);
    if (sign < 0)
        for (Int& x : out) x = -x;
    return out;
}

TensorDistinction distinguish(const GroupPair& d, Tensor t) {
    const std::vector<RepMatrix>& rep = representations(t, d.family);
    TensorDistinction out;
    out.tensor = t;
    out.basis = invariantBasis(t, d.family, d.f);
    out.dimension = static_cast<int>(out.basis.size());
    // G_T is a union of left cosets gF (F fixes V^F(T)): one element decides for its coset.
    out.stabiliser = d.f;
    // Each round takes one element outside F, tests it, and removes its whole coset, so the loop
    // runs index - 1 times. With 48 elements in G and 8 in F that is 5 tests in place of 40.
    for (ElementSet rest = d.g - d.f; !rest.empty();) {
        const ElementNo g = rest.first();
        const ElementSet coset = leftCoset(d.family, g, d.f);
        rest = rest - coset;
        const bool fixesAll = std::all_of(out.basis.begin(), out.basis.end(),
                                          [&](const Components& b) { return fixes(rep[g.value() - 1], b); });
        if (fixesAll) out.stabiliser |= coset;
    }
    // Elements of G in one coset of the stabiliser give the same tensor value, so the quotient
    // counts distinct values. For m-3m > 4mm the strain is also fixed by the inversion, the
    // stabiliser grows from 8 to 16 elements, and 48 / 16 = 3 states remain of 6. An empty basis
    // makes the stabiliser G and leaves one state.
    out.states = d.g.size() / out.stabiliser.size();
    out.kind = distinctionOf(out.states, d.index());
    return out;
}

namespace {

// The characters of every element of a family, made once for each form, polar and axial.
using Characters = std::array<std::int8_t, kMaxElements>;
// A character is largest in size at the identity, where it is the component count, at most 18, so
// std::int8_t holds it. The initialiser must call the overload of character that takes a
// TensorAction, which computes directly; the Tensor overload reads this cache and would re-enter
// its own initialisation.
const Characters& characters(TensorAction action, Family f) {
    using All = std::array<std::array<std::array<Characters, 2>, 2>, kForms>;
    static const All cache = [] {
        All c{};
        for (int form = 0; form < kForms; ++form)
            for (int axial = 0; axial < 2; ++axial)
                for (int fam = 0; fam < 2; ++fam) {
                    const TensorAction a{static_cast<TensorForm>(form), axial == 1};
                    const Family family = fam == 0 ? Family::Cubic : Family::Hexagonal;
                    for (int e = 1; e <= elementCount(family); ++e)
                        c[form][axial][fam][static_cast<std::size_t>(e - 1)] =
                            static_cast<std::int8_t>(character(a, family, ElementNo{e}));
                }
        return c;
    }();
    return cache[static_cast<std::size_t>(action.form)][action.axial ? 1 : 0][f == Family::Cubic ? 0 : 1];
}

int characterSum(const Characters& c, ElementSet s) {
    int sum = 0;
    for (ElementNo e : s) sum += c[static_cast<std::size_t>(e.value() - 1)];
    return sum;
}

}  // namespace

Int character(Tensor t, Family f, ElementNo e) {
    return characters(actionOf(t), f)[static_cast<std::size_t>(e.value() - 1)];
}

// Averages the signed characters over the group, which gives the dimension of the space that
// invariantBasis spans. The division is exact only when plus and minus together form a group with
// consistent signs, and they must not both be empty. For a polar vector under the 2-fold group the
// characters are 3 and -1, so the result is 2 / 2 = 1.
int invariantDimension(TensorAction action, Family f, ElementSet plus, ElementSet minus) {
    const Characters& c = characters(action, f);
    return (characterSum(c, plus) - characterSum(c, minus)) / (plus.size() + minus.size());
}

int invariantDimension(Tensor t, Family f, ElementSet h) { return invariantDimension(actionOf(t), f, h, {}); }

std::array<TensorDistinction, 4> distinguishAll(const GroupPair& d) {
    return {distinguish(d, kTensors[0]), distinguish(d, kTensors[1]), distinguish(d, kTensors[2]),
            distinguish(d, kTensors[3])};
}

Components actOn(Tensor t, Family f, ElementNo g, const Components& value) {
    return times(representations(t, f)[g.value() - 1], value);
}

// at() throws std::out_of_range when c has fewer than three components.
Vec3 asVector(const Components& c) { return {c.at(0), c.at(1), c.at(2)}; }

Mat3 asSymmetricMatrix(const Components& c) {
    Mat3 m{};
    for (int p = 0; p < 6; ++p) {
        const int a = kPairs[p][0], b = kPairs[p][1];
        // Off-diagonal components are copied to both places without a factor of 2: component 3
        // fills (1,2) and (2,1).
        m[a][b] = m[b][a] = c.at(static_cast<std::size_t>(p));
    }
    return m;
}

}  // namespace orv::ferroic
