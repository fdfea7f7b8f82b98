/*
 * Resolves the spglib functions into one table of pointers, and every call to the library goes
 * through it. The loading function walks the Hall numbers in order, copying each database entry
 * into a settings list and filing its number under its space-group type; the two lookup methods
 * then read those lists without calling spglib. The other two entry points convert the caller's
 * data to spglib's arrays, make one query and convert the answer back. Database faults end in
 * fatal(), whereas a failed guess gives 0 and a failed structure search gives an error text.
 */
#include "tables/space_group_source.hpp"

#include <cmath>
#include <cstring>
#include <memory>
#include <stdexcept>

#include <dlfcn.h>
#include <spglib.h>

#include "platform/fatal.hpp"

#ifndef ORVANTIS_SPGLIB_SONAME
#error "ORVANTIS_SPGLIB_SONAME is set by CMake from the spglib that pkg-config finds"
#endif

namespace orv {

using platform::fatal;
using platform::kExitRangeError;

namespace {

// spglib is loaded when a space group is first asked for, not linked: it brings OpenMP's
// runtime, whose start-up would cost every run of the programs that never use it (and ends a
// run under a tight memory limit before main). The functions, resolved once per process.
struct Spglib {
    // decltype takes each signature from spglib.h without using the function itself, so the header
    // is needed to compile but no symbol has to be linked.
    decltype(&spg_get_spacegroup_type) spacegroupType;
    decltype(&spg_get_symmetry_from_database) symmetryFromDatabase;
    decltype(&spg_get_spacegroup_type_from_symmetry) spacegroupTypeFromSymmetry;
    decltype(&spg_get_dataset) dataset;
    decltype(&spg_free_dataset) freeDataset;
    decltype(&spg_get_error_code) errorCode;
    decltype(&spg_get_error_message) errorMessage;
};

// F is deduced from the field passed in, so the cast gives the pointer that field's type. The
// compiler cannot check that the name string belongs to the same function: the two must be kept in
// step at each call.
template <class F>
void resolve(void* handle, const char* name, F& f) {
    f = reinterpret_cast<F>(::dlsym(handle, name));
    if (f == nullptr) fatal(kExitRangeError, "spglib (", ORVANTIS_SPGLIB_SONAME, ") lacks ", name);
}

// The static local is initialised on the first call, once even with several threads. The library
// handle is not closed, which keeps the pointers valid for the rest of the run.
const Spglib& spglib() {
    static const Spglib s = [] {
        void* handle = ::dlopen(ORVANTIS_SPGLIB_SONAME, RTLD_NOW | RTLD_LOCAL);
        // The bare soname leaves the search to the dynamic loader; the configured path is tried
        // when that search fails.
        if (handle == nullptr) handle = ::dlopen(ORVANTIS_SPGLIB_PATH, RTLD_NOW | RTLD_LOCAL);
        if (handle == nullptr) {
            // dlerror() describes the latest failure, here that of the second dlopen, and clears
            // it when read, hence the single call kept in a variable.
            const char* why = ::dlerror();
            fatal(kExitRangeError, "the space-group database, spglib (", ORVANTIS_SPGLIB_SONAME,
                  "), cannot be loaded: ", why ? why : "unknown reason", " (Debian: libsymspg-dev)");
        }
        Spglib f{};
        resolve(handle, "spg_get_spacegroup_type", f.spacegroupType);
        resolve(handle, "spg_get_symmetry_from_database", f.symmetryFromDatabase);
        resolve(handle, "spg_get_spacegroup_type_from_symmetry", f.spacegroupTypeFromSymmetry);
        resolve(handle, "spg_get_dataset", f.dataset);
        resolve(handle, "spg_free_dataset", f.freeDataset);
        resolve(handle, "spg_get_error_code", f.errorCode);
        resolve(handle, "spg_get_error_message", f.errorMessage);
        return f;
    }();
    return s;
}

// The 24ths of a translation of the database; the database writes them as doubles, which
// hold 1/24 multiples to well within 1e-9.
int twentyFourths(double value, int hall) {
    // A stored 1/3 scales to about 8 and returns 8, while 0.3 would scale to 7.2, lie 0.2 from the
    // nearest integer and be refused. The result is not reduced modulo 24, so -0.25 gives -6.
    const double scaled = value * kTranslationDenominator;
    const double nearest = std::round(scaled);
    if (std::fabs(scaled - nearest) > 1e-6) {
        fatal(kExitRangeError, "the space-group database gives Hall number ", hall,
              " a translation that is not a multiple of 1/24");
    }
    return static_cast<int>(nearest);
}

// strnlen bounds the scan by the array size, so a field filled to its last byte without a
// terminator is still read within bounds.
std::string text(const char* field, std::size_t size) { return std::string(field, strnlen(field, size)); }

}  // namespace

const SpaceGroupSetting& SpaceGroupSource::setting(int hall) const {
    if (hall < 1 || hall > kHallNumbers) throw std::out_of_range("Hall number out of range");
    return settings_[static_cast<std::size_t>(hall - 1)];
}

// The span views a vector inside this object, so it must not outlive the source.
std::span<const int> SpaceGroupSource::hallNumbersOf(int number) const {
    if (number < 1 || number > kSpaceGroupTypes) throw std::out_of_range("space-group type out of range");
    return hallsOfType_[static_cast<std::size_t>(number - 1)];
}

SpaceGroupSource loadSpaceGroupSource() {
    SpaceGroupSource s;
    s.settings_.resize(kHallNumbers);
    s.hallsOfType_.resize(kSpaceGroupTypes);
    // One pair of buffers serves all settings. 192 is the largest number of operations in a
    // conventional cell: 48 rotations times 4 centring translations.
    auto rotations = std::make_unique<int[][3][3]>(192);
    auto translations = std::make_unique<double[][3]>(192);
    for (int hall = 1; hall <= kHallNumbers; ++hall) {
        const SpglibSpacegroupType type = spglib().spacegroupType(hall);
        SpaceGroupSetting& g = s.settings_[static_cast<std::size_t>(hall - 1)];
        g.hall = hall;
        g.number = type.number;
        // Checked here because the number becomes an index into hallsOfType_ at the end of the
        // loop body.
        if (g.number < 1 || g.number > kSpaceGroupTypes) {
            fatal(kExitRangeError, "the space-group database has no type for Hall number ", hall);
        }
        g.international = text(type.international, sizeof type.international);
        g.shortSymbol = text(type.international_short, sizeof type.international_short);
        g.fullSymbol = text(type.international_full, sizeof type.international_full);
        g.choice = text(type.choice, sizeof type.choice);
        g.hallSymbol = text(type.hall_symbol, sizeof type.hall_symbol);
        g.pointGroup = text(type.pointgroup_international, sizeof type.pointgroup_international);
        // Entries from n onwards may be left from an earlier setting, so the copy below stops at
        // n.
        const int n = spglib().symmetryFromDatabase(rotations.get(), translations.get(), hall);
        if (n < 1 || n > 192) fatal(kExitRangeError, "the space-group database has no operations for Hall number ", hall);
        g.operations.resize(static_cast<std::size_t>(n));
        for (int k = 0; k < n; ++k) {
            DatabaseOperation& op = g.operations[static_cast<std::size_t>(k)];
            for (int i = 0; i < 3; ++i) {
                for (int j = 0; j < 3; ++j) op.rotation[i][j] = rotations[k][i][j];
                op.translation[i] = twentyFourths(translations[k][i], hall);
            }
        }
        // Hall numbers arrive in ascending order, so the front of each list, which standardHall
        // returns, is the smallest of its type.
        s.hallsOfType_[static_cast<std::size_t>(g.number - 1)].push_back(hall);
    }
    return s;
}

int candidateHallNumber(std::span<const ExactOperation> operations, const std::array<std::array<std::int64_t, 3>, 3>& gram) {
    if (operations.empty() || operations.size() > 192) return 0;
    // A Cartesian basis with that metric (Cholesky, columns as spglib takes them): only a
    // frame for spglib's own search, whose answer is checked exactly afterwards.
    double g[3][3];
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) g[i][j] = static_cast<double>(gram[i][j]);
    // Factors g = l · lᵀ row by row, reading just the lower triangle of g. For a metric with rows
    // (2,-1,0), (-1,2,0), (0,0,3): l[0][0] = √2 ≈ 1.414, l[1][0] = -1/1.414 ≈ -0.707, l[1][1] =
    // √(2 - 0.5) ≈ 1.225 and l[2][2] = √3.
    double l[3][3] = {};
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j <= i; ++j) {
            double sum = g[i][j];
            for (int k = 0; k < j; ++k) sum -= l[i][k] * l[j][k];
            if (i == j) {
                // A pivot that is not positive means the metric is not positive definite and no
                // real basis has it. Leaving here also keeps the square root and the later
                // division by l[j][j] defined.
                if (sum <= 0) return 0;
                l[i][i] = std::sqrt(sum);
            } else {
                l[i][j] = sum / l[j][j];
            }
        }
    }
    // Basis vector i is row i of l; spglib wants the vectors as columns.
    double lattice[3][3];
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) lattice[i][j] = l[j][i];
    const auto n = operations.size();
    auto rotations = std::make_unique<int[][3][3]>(n);
    auto translations = std::make_unique<double[][3]>(n);
    for (std::size_t k = 0; k < n; ++k) {
        for (int i = 0; i < 3; ++i) {
            for (int j = 0; j < 3; ++j) rotations[k][i][j] = operations[k].rotation[i][j];
            translations[k][i] = static_cast<double>(operations[k].numerator[i]) /
                                 static_cast<double>(operations[k].denominator);
        }
    }
    const SpglibSpacegroupType type =
        spglib().spacegroupTypeFromSymmetry(rotations.get(), translations.get(), static_cast<int>(n), lattice, 1e-5);
    // Anything outside 1..530 becomes 0, so a nonzero result can be passed to
    // SpaceGroupSource::setting.
    return type.hall_number >= 1 && type.hall_number <= kHallNumbers ? type.hall_number : 0;
}

StructureSymmetry structureSymmetry(const CrystalCell& cell, double symprec) {
    StructureSymmetry out;
    const auto n = cell.positions.size();
    // spglib receives one atom count for both arrays, so their lengths must agree before the call.
    if (n == 0 || cell.numbers.size() != n) {
        out.error = "a structure needs as many atomic numbers as positions, and at least one atom";
        return out;
    }
    double lattice[3][3];
    // spglib takes the lattice vectors as columns; the cell holds them as rows.
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) lattice[i][j] = cell.lattice[j][i];
    auto positions = std::make_unique<double[][3]>(n);
    for (std::size_t k = 0; k < n; ++k)
        for (int i = 0; i < 3; ++i) positions[k][i] = cell.positions[k][i];
    SpglibDataset* d = spglib().dataset(lattice, positions.get(), cell.numbers.data(), static_cast<int>(n), symprec);
    if (d == nullptr) {
        // The error code belongs to spglib's most recent failure, so it is read before any further
        // query.
        out.error = spglib().errorMessage(spglib().errorCode());
        return out;
    }
    out.found = true;
    out.hall = d->hall_number;
    out.number = d->spacegroup_number;
    // The operations are copied by value because the dataset's arrays belong to spglib and vanish
    // when it is freed.
    for (int k = 0; k < d->n_operations; ++k) {
        IntMatrix r{};
        std::array<double, 3> t{};
        for (int i = 0; i < 3; ++i) {
            for (int j = 0; j < 3; ++j) r[i][j] = d->rotations[k][i][j];
            t[i] = d->translations[k][i];
        }
        out.rotations.push_back(r);
        out.translations.push_back(t);
    }
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) out.transformation[i][j] = d->transformation_matrix[i][j];
        out.originShift[i] = d->origin_shift[i];
    }
    // Must follow the last read through d.
    spglib().freeDataset(d);
    return out;
}

}  // namespace orv
