// How a program ends on an analysis that failed. The analyses know no exit codes
// (analysis_error.hpp); the interactive program and the catalogue both end so.
#pragma once

#include <string_view>

#include "analysis/analysis_error.hpp"
#include "platform/fatal.hpp"

namespace orv::output {

// A fault of the data is error 201; a request that the analysis cannot answer is a command
// line that cannot be run (64), its message as the analysis wrote it.
inline platform::FatalExit exitFor(const AnalysisError& e) {
    if (e.kind() == ErrorKind::Input) return platform::FatalExit(platform::kExitUsage, e.what());
    return platform::fatalExit(platform::kExitRangeError, std::string_view(e.what()));
}

}  // namespace orv::output
