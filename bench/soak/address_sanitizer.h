// Whether the soak is built with AddressSanitizer: its memory bound and its printout differ.
#pragma once

#if defined(__SANITIZE_ADDRESS__)
#define TREDBOX_SOAK_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define TREDBOX_SOAK_ASAN 1
#endif
#endif

namespace tredbox::soak {

#ifdef TREDBOX_SOAK_ASAN
constexpr bool kAddressSanitizer = true;
#else
constexpr bool kAddressSanitizer = false;
#endif

}  // namespace tredbox::soak
