// The check of the classified token table for terms in the wrong place.
#pragma once

namespace orvane_module {

void CheckTokenSyntax();

}  // namespace orvane_module
