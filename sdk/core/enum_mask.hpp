#pragma once

namespace rodove::sdk {

// Marks an enumeration field that the content editor shows as a set of flags; it carries
// nothing at run time.
struct EnumMask {};

}  // namespace rodove::sdk
