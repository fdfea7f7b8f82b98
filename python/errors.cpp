// The errors of the loader and of the analyses as Python exceptions.
#include "analysis/analysis_error.hpp"
#include "platform/fatal.hpp"
#include "python/bindings.hpp"

namespace orv::python {

namespace py = pybind11;

void registerErrors() {
    py::register_exception_translator([](std::exception_ptr p) {
        try {
            if (p) std::rethrow_exception(p);
        } catch (const AnalysisError& e) {
            // The message of a fault of the data is the programs' own, with their error number.
            if (e.kind() == ErrorKind::Input) {
                PyErr_SetString(PyExc_ValueError, e.what());
            } else {
                PyErr_SetString(PyExc_RuntimeError,
                                platform::fatalExit(platform::kExitRangeError, std::string_view(e.what())).what());
            }
        } catch (const platform::FatalExit& e) {
            PyObject* type = PyExc_RuntimeError;
            switch (e.code()) {
                case platform::kExitFileNotFound:
                case platform::kExitPathNotFound: type = PyExc_FileNotFoundError; break;
                case platform::kExitAccessDenied: type = PyExc_PermissionError; break;
                case platform::kExitTooManyOpenFiles: type = PyExc_OSError; break;
                default: break;
            }
            PyErr_SetString(type, e.what());
        }
    });
}

}  // namespace orv::python
