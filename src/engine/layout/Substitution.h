// Fills in the "${...}" of an attribute: a parameter's text, or the result of arithmetic on numbers and
// parameters with + - * / %, brackets, floor(), and sin() and cos() of degrees.
#pragma once

#include <map>
#include <string>
#include <string_view>

namespace engine {

using Parameters = std::map<std::string, std::string, std::less<>>;

/// Throws std::invalid_argument with the reason.
std::string Substitute(std::string_view text, const Parameters& parameters);

}  // namespace engine
