#include <cmath>
#include <cstdlib>
#include <string_view>

#include "analysis/analysis_error.hpp"
#include "catalogue/structure_file.hpp"
#include "fuzz/targets.hpp"

namespace orv::fuzz {

int structureJsonOne(const std::uint8_t* data, std::size_t size) {
    try {
        const CrystalCell c =
            catalogue::parseStructureJson(std::string_view(reinterpret_cast<const char*>(data), size));
        // What is read is a cell: finite numbers, one atomic number for each of 1 or more positions.
        if (c.positions.empty() || c.positions.size() != c.numbers.size()) std::abort();
        for (const auto& row : c.lattice)
            for (double x : row)
                if (!std::isfinite(x)) std::abort();
        for (const auto& p : c.positions)
            for (double x : p)
                if (!std::isfinite(x)) std::abort();
    } catch (const AnalysisError& e) {
        if (e.kind() != ErrorKind::Input) std::abort();
    }
    return 0;
}

}  // namespace orv::fuzz
