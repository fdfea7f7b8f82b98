#include <cstdlib>
#include <string_view>

#include "analysis/affine_text.hpp"
#include "analysis/analysis_error.hpp"
#include "analysis/space_group_symbols.hpp"
#include "fuzz/targets.hpp"

namespace orv::fuzz {

namespace {

std::string_view textOf(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

// A refusal must be the reader's own, of kind Input; anything else escaping is a fault.
template <class F>
void readOrRefuse(F&& read) {
    try {
        read();
    } catch (const AnalysisError& e) {
        if (e.kind() != ErrorKind::Input) std::abort();
    }
}

}  // namespace

int spaceGroupSymbolOne(const std::uint8_t* data, std::size_t size) {
    static const SpaceGroupSource db = loadSpaceGroupSource();
    int hall = 0;
    readOrRefuse([&] { hall = space::hallNumberOf(db, textOf(data, size)); });
    if (hall == 0) return 0;  // refused
    if (hall < 1 || hall > kHallNumbers) std::abort();
    // Every setting is found again by its own hall:N and by the symbol it is shown by; a
    // refusal here is a fault.
    try {
        if (space::hallNumberOf(db, "hall:" + std::to_string(hall)) != hall) std::abort();
        if (space::hallNumberOf(db, space::settingSymbol(db, hall)) != hall) std::abort();
    } catch (const AnalysisError&) {
        std::abort();
    }
    return 0;
}

int transformationOne(const std::uint8_t* data, std::size_t size) {
    readOrRefuse([&] {
        const space::Transformation t = space::parseTransformation(textOf(data, size));
        // What is written reads back as the same transformation.
        if (!(space::parseTransformation(space::transformationText(t)) == t)) std::abort();
        space::checkedTransformation(textOf(data, size));
    });
    return 0;
}

int tripletOne(const std::uint8_t* data, std::size_t size) {
    readOrRefuse([&] {
        const space::AffineOperation w = space::parseTriplet(textOf(data, size));
        if (!(space::parseTriplet(space::tripletText(w)) == w)) std::abort();
        const ferroic::Int det = ferroic::determinant(w.rotation);
        if (det != 1 && det != -1) std::abort();
    });
    return 0;
}

}  // namespace orv::fuzz
