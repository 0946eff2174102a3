// The check of a request's `sig`: the server rebuilds the text that the client signed from the body it
// received and compares digests.
//
// The text is "name=value" for each member of `public` but `sig`, joined by "&" in byte order of the names,
// then "&", then the same of `params`, then the secret. Null members are left out; strings go as they
// stand, booleans as "True" and "False", numbers with the digits they were sent with, arrays as compact
// JSON, and objects as compact JSON with their own members in byte order of the names. The "&" at the very
// start and end of each half is dropped. The signature is the lowercase hex MD5 of the UTF-8 text.
#pragma once

#include <string>
#include <string_view>

#include "core/Json.h"

namespace backend {

/// One half of the text, for an object of members; "" for anything else.
std::string SigningPairs(const core::Json& members);

/// The whole text, secret included; `sig` of `publicBlock` takes no part.
std::string SigningText(const core::Json& publicBlock, const core::Json& params, std::string_view secret);

std::string Signature(const core::Json& publicBlock, const core::Json& params, std::string_view secret);

/// Whether `body`'s public "sig" is the signature with this secret, compared in constant time.
bool SignedWith(const core::Json& body, std::string_view secret);

}  // namespace backend
