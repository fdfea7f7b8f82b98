// Whether the test runs under AddressSanitizer, whose runtime takes address space, file handles
// and signals of its own (g++ says so with __SANITIZE_ADDRESS__, clang with __has_feature).
#pragma once

#if defined(__SANITIZE_ADDRESS__)
#define ORV_UNDER_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ORV_UNDER_SANITIZER 1
#endif
#endif

namespace orv::testing {

#ifdef ORV_UNDER_SANITIZER
inline constexpr bool kUnderSanitizer = true;
#else
inline constexpr bool kUnderSanitizer = false;
#endif

}  // namespace orv::testing
